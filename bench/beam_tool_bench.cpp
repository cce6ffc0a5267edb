// What the beam tool reads of a drawing before each run, and the beam under
// a click, in drawings of 1,000 to 100,000 graphics: a grid of beams 10
// long, each with a pier at either end and a load in its middle, as the tool
// makes them. The survey walks every top-level graphic once, so its time
// grows with the drawing; the pick goes through the view's spatial index.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/model/application.h"
#include "host/view/view.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "ostrel/beam_model.h"
#include "ostrel/beam_model_survey.h"
#include "ostrel/beam_pick.h"

namespace {

using korvane::host::Application;
using korvane::host::View;

constexpr double kLength = 10;

struct Scene {
    std::shared_ptr<Application> application;
    std::shared_ptr<View> view;
    std::vector<korvane::Point2> clicks;
};

// A graphic of the beam model's type made host-side: the survey and the
// pick read only type names, properties and vertices.
korvane::GraphicPtr Add(korvane::host::Drawing& drawing, const char* type,
                        std::vector<korvane::Point2> vertices) {
    const korvane::GraphicPtr graphic =
        drawing.Graphic(drawing.AddGraphicOfType(korvane::host::kNoGraphic, 11, type));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        ostrel::SetWorldVertex(*graphic, static_cast<std::int32_t>(i), vertices[i]);
    }
    return graphic;
}

Scene& SceneOf(std::int64_t graphics) {
    static std::map<std::int64_t, std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene>& scene = scenes[graphics];
    if (scene) return *scene;
    scene = std::make_unique<Scene>();
    scene->application =
        Application::Create([](const std::string& progId) -> korvane::ComPtr<korvane::IUnknown> {
            throw korvane::HostError("no component \"" + progId + "\" in the benchmark");
        });
    const std::shared_ptr<korvane::host::Drawing> host = scene->application->ActiveHostDrawing();
    korvane::host::Drawing& drawing = *host;
    const std::int64_t beams = graphics / 4;
    const std::int64_t perRow = 20;
    for (std::int64_t k = 0; k < beams; ++k) {
        const double x = double(k % perRow) * (kLength + 2);
        const double y = double(k / perRow) * 3;
        const korvane::GraphicPtr beam =
            Add(drawing, ostrel::kBeamProgId, {{x, y}, {x + kLength, y}});
        ostrel::WriteProperty(*beam, "BeamLength", kLength);
        ostrel::WriteProperty(*beam, "BeamAngle", 0.0);
        for (const double at : {x, x + kLength}) {
            const korvane::GraphicPtr pier = Add(drawing, ostrel::kPierProgId, {{at, y}});
            ostrel::WriteProperty(*pier, "PierSize", 0.3);
        }
        const korvane::GraphicPtr load =
            Add(drawing, ostrel::kLoadProgId, {{x + 5, y + 1}, {x + 5, y}});
        ostrel::WriteProperty(*load, "LoadType", korvane::Variant(std::int16_t{0}));
        if (k % 16 == 7) scene->clicks.push_back({x + 3.3, y + 0.05});
    }
    scene->view = View::Create(host, korvane::host::ViewWindow{{0, 0}, 20, 800, 600});
    return *scene;
}

void SurveyBeamModel(benchmark::State& state) {
    Scene& scene = SceneOf(state.range(0));
    const korvane::GraphicsPtr graphics = scene.application->ActiveDrawing()->Graphics();
    for (auto _ : state) benchmark::DoNotOptimize(ostrel::SurveyBeamModel(*graphics));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PickBeamAt(benchmark::State& state) {
    Scene& scene = SceneOf(state.range(0));
    std::size_t i = 0;
    std::int64_t found = 0;
    for (auto _ : state) {
        const korvane::Point2 click = scene.clicks[i++ % scene.clicks.size()];
        found += ostrel::PickBeamAt(*scene.view, click).has_value() ? 1 : 0;
    }
    state.counters["found per pick"] = double(found) / double(state.iterations());
}

}  // namespace

BENCHMARK(SurveyBeamModel)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PickBeamAt)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
