// Rebuilding one pier's symbol in drawings of 12 to 12,000 piers, each type
// fixed and free to twist, half of them turned under a beam. A rebuild
// touches only its own pier and the beam it names, so its time should not
// grow with the drawing.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/model/application.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "pier/deflection.h"

namespace {

using korvane::GraphicPtr;
using korvane::Variant;

class BeamStand final : public korvane::platform::RegenMethodBase<BeamStand> {};

struct Scene {
    std::shared_ptr<korvane::host::Application> application;
    std::vector<GraphicPtr> piers;
};

Scene& SceneOf(std::int64_t count) {
    static std::map<std::int64_t, std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene>& scene = scenes[count];
    if (scene) return *scene;
    scene = std::make_unique<Scene>();
    scene->application = korvane::host::Application::Create([](const std::string& progId) {
        if (progId == pier::Deflection::kProgId)
            return pier::Deflection::Make().As<korvane::IUnknown>();
        if (progId == "Beam.Deflection") return BeamStand::Make().As<korvane::IUnknown>();
        throw korvane::HostError("no component \"" + progId + "\" in the benchmark");
    });
    const korvane::GraphicsPtr graphics = scene->application->ActiveHostDrawing()->Graphics();
    const std::int32_t beam = graphics->Add(korvane::kKindNone, "Beam.Deflection")->ID();
    for (std::int64_t i = 0; i < count; ++i) {
        const GraphicPtr made = graphics->Add(korvane::kKindGraphic, pier::Deflection::kProgId);
        made->Vertices()->Item(0)->SetX(static_cast<double>(i));
        const auto set = [&](const char* name, const Variant& value) {
            made->Properties()->Item(name)->SetValue(value);
        };
        set("PierType", Variant(static_cast<std::int16_t>(i % 3)));
        set("TorsionFree", Variant(static_cast<std::int16_t>((i / 3) % 2)));
        if (i % 2 == 0) {
            set("BeamID", Variant(beam));
            set("AngleBeam", Variant(0.5));
        }
        made->Regen();
        scene->piers.push_back(made);
    }
    return *scene;
}

// One rebuild, going round all piers so that every type is measured.
void BM_RebuildPier(benchmark::State& state) {
    Scene& scene = SceneOf(state.range(0));
    std::size_t next = 0;
    for (auto _ : state) {
        scene.piers[next]->Regen();
        next = (next + 1) % scene.piers.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RebuildPier)->Arg(12)->Arg(1200)->Arg(12000);

}  // namespace

BENCHMARK_MAIN();
