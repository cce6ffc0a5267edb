// Moves in beam models of 10 to 1,000 tied graphics: a beam carrying as many
// piers and loads in turn, spread along it. Dragging the beam updates every
// tie from it, so its time per tied graphic should stay flat as the model
// grows; dragging one pier updates one tie, so its time should not grow at
// all.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/model/application.h"
#include "host/view/view.h"
#include "host/world/beam_deflection.h"
#include "host/world/force_deflection.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "host_model/ties.h"
#include "host_model/vertices.h"
#include "platform/kit/declared_properties.h"
#include "platform/kit/regen_method_base.h"
#include "platform_ui/event_log.h"
#include "tessil/pier_load.h"

namespace {

using korvane::ComPtr;
using korvane::GraphicPtr;
using korvane::IUnknown;

// The pier regen method is a component of its own; the benchmark measures
// the ties, so a pier here only declares its properties and rebuilds nothing.
class BenchPier final : public korvane::platform::RegenMethodBase<BenchPier> {
  public:
    korvane::HResult Description(std::string* description) noexcept override {
        *description = "Pier_Beam";
        return korvane::kOk;
    }
    korvane::HResult GetPropertyInfo(std::vector<std::string>* names,
                                     std::vector<std::int16_t>* types,
                                     std::vector<std::int32_t>* ids,
                                     std::vector<korvane::Variant>* defaults,
                                     std::int32_t* count) noexcept override {
        static const korvane::platform::DeclaredProperty kTable[] = {
            {"PierType", std::int16_t{1}}, {"PierSize", 0.3}, {"XLocPier", 0.0}};
        return korvane::platform::FillPropertyInfo(kTable, names, types, ids, defaults, count);
    }
};

struct Model {
    std::shared_ptr<korvane::host::Application> application;
    std::shared_ptr<korvane::host::Drawing> drawing;
    std::shared_ptr<korvane::host::View> view;
    GraphicPtr beam;
    GraphicPtr pier;
};

// A beam of length `tied` with `tied` members, piers and loads in turn, one
// unit apart; kept for the whole run.
Model& ModelOf(std::int64_t tied) {
    static std::map<std::int64_t, std::unique_ptr<Model>> models;
    std::unique_ptr<Model>& model = models[tied];
    if (model) return *model;
    model = std::make_unique<Model>();
    const std::map<std::string, ComPtr<IUnknown>> components{
        {korvane::host::world::kBeamProgId,
         korvane::host::world::BeamDeflection::Make().As<IUnknown>()},
        {korvane::host::world::kForceProgId,
         korvane::host::world::ForceDeflection::Make().As<IUnknown>()},
        {"Pier.Deflection", BenchPier::Make().As<IUnknown>()},
        {tessil::PierLoad::kProgId, tessil::PierLoad::Make().As<IUnknown>()}};
    model->application = korvane::host::Application::Create([components](const std::string& id) {
        const auto it = components.find(id);
        if (it == components.end()) throw korvane::HostError("no component \"" + id + "\"");
        return it->second;
    });
    model->drawing = model->application->ActiveHostDrawing();
    const korvane::GraphicsPtr graphics = model->drawing->Graphics();
    const double length = static_cast<double>(tied);
    model->beam = graphics->Add(korvane::kKindNone, korvane::host::world::kBeamProgId);
    model->beam->Properties()->Item("BeamLength")->SetValue(korvane::Variant(length));
    model->beam->Vertices()->Item(1)->SetX(length);
    for (std::int64_t i = 0; i < tied; ++i) {
        const double x = static_cast<double>(i) + 0.5;
        GraphicPtr member;
        if (i % 2 == 0) {
            member = graphics->Add(korvane::kKindGraphic, "Pier.Deflection");
            member->Vertices()->Add(x, 0, 0, korvane::kTrue);
            if (!model->pier) model->pier = member;
        } else {
            member = graphics->Add(korvane::kKindGraphic, korvane::host::world::kForceProgId);
            member->Move(x, 0, 0);
        }
        model->drawing->Ties()->Add(tessil::PierLoad::kProgId, model->beam, member, 0, 0);
    }
    model->view = korvane::host::View::Create(model->drawing);
    model->drawing->SetActiveView(model->view);
    return *model;
}

// Anything the server went on past means the benchmark measured a failure.
void RequireNothingDropped(benchmark::State& state) {
    if (!korvane::ui::Log().OfKind(korvane::ui::LogKind::Dropped).empty()) {
        state.SkipWithError("the tie server dropped a failure");
    }
}

void DragBeam(benchmark::State& state) {
    Model& model = ModelOf(state.range(0));
    double dy = 1.0;
    for (auto _ : state) {
        model.drawing->UserMove(model.beam->ID(), 0.5, dy, 0);
        dy = -dy;
    }
    state.counters["per tied graphic"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    RequireNothingDropped(state);
}

// The pier is dragged off the beam, sideways and along, and put back.
void DragPier(benchmark::State& state) {
    Model& model = ModelOf(state.range(0));
    bool out = true;
    for (auto _ : state) {
        model.drawing->UserMoveVertex(model.pier->ID(), 0, out ? 0.75 : 0.5, out ? 1.0 : -1.0);
        out = !out;
    }
    RequireNothingDropped(state);
}

}  // namespace

BENCHMARK(DragBeam)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DragPier)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
