// The closed-area pick in large and in hostile drawings.
//
// BM_ClickInsideACell: a square grid of about 1,000, 10,000 and 100,000 line
// segments, every cell edge a separate line, clicked inside a cell in the
// middle. The search looks only at the graphics near the click, so its time
// should hardly grow with the drawing.
//
// BM_ClickThatFindsNoArea: 100,000 parallel lines as long as the drawing is
// wide, clicked between two of them; and clicks far outside a drawing, which
// must fail at once. Each must end within a second (kHostileClickBound), far
// inside the search's 30-second limit; a slower click fails the benchmark.
//
// BM_DegenerateFigure: figures whose boundary has a piece too thin for the
// tolerances (a dangling line that rises less than the tolerance, an
// ellipse of ratio 1e-9): the search must move past them at once.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "host/kinds/circles.h"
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
    std::shared_ptr<korvane::host::Drawing> drawing;
    std::shared_ptr<View> view;
    vantric::SectionSession session;
    std::int64_t graphics = 0;
};

void AddLine(korvane::IGraphics& graphics, double x1, double y1, double x2, double y2) {
    const korvane::GraphicPtr line = graphics.Add(korvane::kKindGraphic, "");
    line->Vertices()->Add(x1, y1, 0, korvane::kTrue);
    line->Vertices()->Add(x2, y2, 0, korvane::kTrue);
}

// A drawing made by `draw`, in a view fitted to it.
std::unique_ptr<Scene> MakeScene(const std::function<void(Scene&)>& draw) {
    auto scene = std::make_unique<Scene>();
    scene->application =
        Application::Create([](const std::string& progId) -> korvane::ComPtr<korvane::IUnknown> {
            throw korvane::HostError("no component \"" + progId + "\" in the benchmark");
        });
    scene->drawing = scene->application->ActiveHostDrawing();
    draw(*scene);
    scene->graphics = static_cast<std::int64_t>(scene->drawing->Store().TopLevel().size());
    scene->view = View::Create(scene->drawing, korvane::host::ViewWindow{{0, 0}, 10, 800, 600});
    scene->drawing->SetActiveView(scene->view);
    scene->view->FitToDrawing();
    scene->session.drawing = scene->drawing;
    scene->session.graphics = scene->drawing->Graphics();
    scene->session.view = scene->view;
    return scene;
}

// A grid of side x side cells: 2 * side * (side + 1) segments.
Scene& GridOf(std::int64_t side) {
    static std::map<std::int64_t, std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene>& scene = scenes[side];
    if (!scene) {
        scene = MakeScene([side](Scene& s) {
            const korvane::GraphicsPtr graphics = s.drawing->Graphics();
            for (std::int64_t i = 0; i <= side; ++i) {
                for (std::int64_t j = 0; j < side; ++j) {
                    const auto a = static_cast<double>(i);
                    const auto b = static_cast<double>(j);
                    AddLine(*graphics, b, a, b + 1, a);  // along x at y = i
                    AddLine(*graphics, a, b, a, b + 1);  // along y at x = i
                }
            }
        });
    }
    return *scene;
}

bool Click(Scene& scene, double x, double y) {
    scene.session.pickStartTime = korvane::ui::SecondsSinceMidnight();
    return vantric::FindClosedArea(scene.session, x, y).has_value();
}

// A hostile click must end well inside the search's 30-second limit: one
// that takes longer than this, in processor time (a busy machine's waits
// are not the search's), fails the benchmark.
constexpr double kHostileClickBound = 1.0;

// Clicks once, timed against kHostileClickBound; false (the benchmark
// skipped with the reason) when the click took too long.
bool BoundedClick(benchmark::State& state, Scene& scene, double x, double y, bool& found) {
    const std::clock_t started = std::clock();
    found = Click(scene, x, y);
    if (static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC > kHostileClickBound) {
        state.SkipWithError("a hostile click took longer than a second");
        return false;
    }
    return true;
}

void BM_ClickInsideACell(benchmark::State& state) {
    const std::int64_t side = state.range(0);
    Scene& scene = GridOf(side);
    const double x = static_cast<double>(side / 2) + 0.37;
    const double y = static_cast<double>(side / 2) + 0.61;
    for (auto _ : state) {
        if (!Click(scene, x, y)) {
            state.SkipWithError("the click found no closed area");
            break;
        }
        state.PauseTiming();
        scene.session.sections.RemoveLast();
        state.ResumeTiming();
    }
    state.counters["segments"] = static_cast<double>(scene.graphics);
}

// Sides 22, 70 and 223 give 1,012, 9,940 and 99,904 segments.
BENCHMARK(BM_ClickInsideACell)->Arg(22)->Arg(70)->Arg(223)->Unit(benchmark::kMillisecond);

constexpr int kParallelLines = 100000;

Scene& ParallelLines() {
    static const std::unique_ptr<Scene> scene = MakeScene([](Scene& s) {
        const korvane::GraphicsPtr graphics = s.drawing->Graphics();
        for (int i = 0; i < kParallelLines; ++i) {
            AddLine(*graphics, i, 0, i, kParallelLines);
        }
    });
    return *scene;
}

// Where the clicks that find no area go in the parallel lines' drawing.
enum class Miss { BetweenTheLines, FarRight, FarAbove, FarLeft };

void BM_ClickThatFindsNoArea(benchmark::State& state) {
    Scene& scene = ParallelLines();
    const double middle = kParallelLines / 2.0;
    double x = middle + 0.5;
    double y = middle;
    switch (static_cast<Miss>(state.range(0))) {
        case Miss::BetweenTheLines:
            break;
        case Miss::FarRight:
            x = 1e12;
            break;
        case Miss::FarAbove:
            y = 1e12;
            break;
        case Miss::FarLeft:
            x = -1e12;
            break;
    }
    for (auto _ : state) {
        bool found = false;
        if (!BoundedClick(state, scene, x, y, found)) break;
        if (found) {
            state.SkipWithError("the click found an area where there is none");
            break;
        }
    }
    state.counters["lines"] = static_cast<double>(scene.graphics);
}

BENCHMARK(BM_ClickThatFindsNoArea)
    ->Arg(static_cast<int>(Miss::BetweenTheLines))
    ->Arg(static_cast<int>(Miss::FarRight))
    ->Arg(static_cast<int>(Miss::FarAbove))
    ->Arg(static_cast<int>(Miss::FarLeft))
    ->ArgName("miss")
    ->Unit(benchmark::kMillisecond);

enum class Degenerate { FlatDanglingLine, FlatEllipse };

// A 40 x 40 box with something too thin for the tolerances in it, clicked
// right of it, level with it within the tolerance. Whether the box is found
// or the search gives up, it must be at once.
Scene& DegenerateFigure(Degenerate which) {
    static std::map<Degenerate, std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene>& scene = scenes[which];
    if (!scene) {
        scene = MakeScene([which](Scene& s) {
            const korvane::GraphicsPtr graphics = s.drawing->Graphics();
            AddLine(*graphics, 0, 0, 40, 0);
            AddLine(*graphics, 40, 0, 40, 40);
            AddLine(*graphics, 40, 40, 0, 40);
            AddLine(*graphics, 0, 40, 0, 0);
            if (which == Degenerate::FlatDanglingLine) {
                AddLine(*graphics, 0, 20, 30, 20 + 1e-7);
            } else {
                korvane::host::kinds::AddCircle(
                    *s.drawing, korvane::host::kinds::Ellipse({20, 20}, 10, 1e-9, 0));
            }
        });
    }
    return *scene;
}

void BM_DegenerateFigure(benchmark::State& state) {
    Scene& scene = DegenerateFigure(static_cast<Degenerate>(state.range(0)));
    for (auto _ : state) {
        bool found = false;
        if (!BoundedClick(state, scene, 35, 20 + 5e-8, found)) break;
        if (found) {
            state.PauseTiming();
            scene.session.sections.RemoveLast();
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_DegenerateFigure)
    ->Arg(static_cast<int>(Degenerate::FlatDanglingLine))
    ->Arg(static_cast<int>(Degenerate::FlatEllipse))
    ->ArgName("figure")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
