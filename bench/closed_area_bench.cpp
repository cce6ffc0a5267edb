// The closed-area pick in drawings of about 1,000, 10,000 and 100,000 line
// segments: a square grid whose every cell edge is a separate line, clicked
// inside a cell in the middle. The search looks only at the graphics near
// the click, so its time should hardly grow with the drawing.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "host/model/application.h"
#include "host/view/view.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/vertices.h"
#include "platform_ui/clock.h"
#include "vantric/section_picks.h"
#include "vantric/section_session.h"

namespace {

using korvane::host::Application;
using korvane::host::View;

struct Scene {
    std::shared_ptr<Application> application;
    std::shared_ptr<View> view;
    vantric::SectionSession session;
    std::int64_t segments = 0;
    double clickX = 0;
    double clickY = 0;
};

void AddLine(korvane::IGraphics& graphics, double x1, double y1, double x2, double y2) {
    const korvane::GraphicPtr line = graphics.Add(korvane::kKindGraphic, "");
    line->Vertices()->Add(x1, y1, 0, korvane::kTrue);
    line->Vertices()->Add(x2, y2, 0, korvane::kTrue);
}

// A grid of side x side cells: 2 * side * (side + 1) segments.
Scene& SceneOf(std::int64_t side) {
    static std::map<std::int64_t, std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene>& scene = scenes[side];
    if (scene) return *scene;
    scene = std::make_unique<Scene>();
    scene->application =
        Application::Create([](const std::string& progId) -> korvane::ComPtr<korvane::IUnknown> {
            throw korvane::HostError("no component \"" + progId + "\" in the benchmark");
        });
    const auto drawing = scene->application->ActiveHostDrawing();
    const korvane::GraphicsPtr graphics = drawing->Graphics();
    for (std::int64_t i = 0; i <= side; ++i) {
        for (std::int64_t j = 0; j < side; ++j) {
            const auto a = static_cast<double>(i);
            const auto b = static_cast<double>(j);
            AddLine(*graphics, b, a, b + 1, a);  // along x at y = i
            AddLine(*graphics, a, b, a, b + 1);  // along y at x = i
        }
    }
    scene->segments = 2 * side * (side + 1);
    scene->view = View::Create(drawing, korvane::host::ViewWindow{{0, 0}, 10, 800, 600});
    drawing->SetActiveView(scene->view);
    scene->view->FitToDrawing();
    scene->session.drawing = drawing;
    scene->session.graphics = graphics;
    scene->session.view = scene->view;
    scene->clickX = static_cast<double>(side / 2) + 0.37;
    scene->clickY = static_cast<double>(side / 2) + 0.61;
    return *scene;
}

void BM_ClickInsideACell(benchmark::State& state) {
    Scene& scene = SceneOf(state.range(0));
    for (auto _ : state) {
        scene.session.pickStartTime = korvane::ui::SecondsSinceMidnight();
        if (!vantric::FindClosedArea(scene.session, scene.clickX, scene.clickY)) {
            state.SkipWithError("the click found no closed area");
            break;
        }
        state.PauseTiming();
        scene.session.sections.RemoveLast();
        state.ResumeTiming();
    }
    state.counters["segments"] = static_cast<double>(scene.segments);
}

// Sides 22, 70 and 223 give 1,012, 9,940 and 99,904 segments.
BENCHMARK(BM_ClickInsideACell)->Arg(22)->Arg(70)->Arg(223)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
