// One analysis of a continuous beam (layout, stiffness solve, segment
// polynomials and exact extremes) with as many loads as supports: a point
// force, a trapezoid, a moment and a torsion moment in turn, each in a
// different span. And one regeneration of a beam graphic with as many tied
// piers and loads: reading the model from the graphics, the analysis, the
// result properties and the diagrams. Both should grow linearly with the
// supports.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/model/application.h"
#include "host/world/analysis/beam_analysis.h"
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
#include "platform/kit/tie_server_base.h"

namespace {

using korvane::ComPtr;
using korvane::GraphicPtr;
using korvane::IUnknown;
using korvane::Variant;

using korvane::host::world::analysis::AnalyzeBeam;
using korvane::host::world::analysis::BeamModel;
using korvane::host::world::analysis::Load;
using korvane::host::world::analysis::Sense;
using korvane::host::world::analysis::Support;
using korvane::host::world::analysis::SupportKind;

BeamModel ContinuousBeam(std::int64_t supports) {
    const double span = 120;
    BeamModel model;
    model.length = span * static_cast<double>(supports - 1);
    model.E = 29e6;
    model.Jz = 300;
    model.Z = 50;
    model.G = 11.2e6;
    model.Jp = 10;
    model.Zp = 5;
    model.selfWeight = 2.5;
    for (std::int64_t k = 0; k < supports; ++k) {
        // A clamp every tenth support, the others pins and rollers.
        const SupportKind kind = k % 10 == 0  ? SupportKind::Clamp
                                 : k % 2 == 0 ? SupportKind::Pin
                                              : SupportKind::Roller;
        Support support;
        support.position = span * static_cast<double>(k);
        support.kind = kind;
        model.supports.push_back(support);
    }
    for (std::int64_t k = 0; k < supports; ++k) {
        const double x = span * (static_cast<double>(k % (supports - 1)) + 0.3);
        switch (k % 4) {
            case 0:
                model.loads.push_back(Load::PointForce(x, 5000));
                break;
            case 1:
                model.loads.push_back(Load::Distributed(x, x + 0.5 * span, 20, 60));
                break;
            case 2:
                model.loads.push_back(Load::Moment(x, 2e5, Sense::Clockwise));
                break;
            default:
                model.loads.push_back(Load::TorsionMoment(x, 1e4, Sense::Counterclockwise));
                break;
        }
    }
    return model;
}

void Analysis(benchmark::State& state) {
    const BeamModel model = ContinuousBeam(state.range(0));
    if (!AnalyzeBeam(model).Solved()) {
        throw std::logic_error("the benchmark beam must be solvable");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnalyzeBeam(model));
    }
    state.SetComplexityN(state.range(0));
}

// The pier regen method is a component of its own: a pier here only declares
// the properties the beam reads.
class BenchPier final : public korvane::platform::RegenMethodBase<BenchPier> {
  public:
    korvane::HResult Description(std::string* description) noexcept override {
        *description = "Pier_Beam";
        return korvane::kOk;
    }
    korvane::HResult GetPropertyInfo(std::vector<std::string>* names,
                                     std::vector<std::int16_t>* types,
                                     std::vector<std::int32_t>* ids, std::vector<Variant>* defaults,
                                     std::int32_t* count) noexcept override {
        static const korvane::platform::DeclaredProperty kTable[] = {
            {"PierType", std::int16_t{1}}, {"XLocPier", 0.0}, {"TorsionFree", std::int16_t{0}}};
        return korvane::platform::FillPropertyInfo(kTable, names, types, ids, defaults, count);
    }
};

// Ties the members to the beam and does nothing else: the benchmark writes
// the fractions the tie server would.
class BenchTie final : public korvane::platform::TieServerBase<BenchTie> {
  public:
    korvane::HResult AddTie(const korvane::DrawingPtr&, std::int32_t, std::int32_t, const Variant&,
                            korvane::Bool16* result) noexcept override {
        *result = korvane::kTrue;
        return korvane::kOk;
    }
    korvane::HResult CopyTie(const korvane::DrawingPtr&, std::int32_t, std::int32_t, std::int32_t,
                             std::int32_t, korvane::Bool16* result) noexcept override {
        *result = korvane::kFalse;
        return korvane::kOk;
    }
};

struct Drawing {
    std::shared_ptr<korvane::host::Application> application;
    GraphicPtr beam;
};

// A beam of `piers` spans of 120 less one, a pier at each span's end (a pin
// first, then rollers) and a load in each span: point loads and linear
// distributed loads in turn.
Drawing BeamDrawing(std::int64_t piers) {
    const std::map<std::string, ComPtr<IUnknown>> components{
        {korvane::host::world::kBeamProgId,
         korvane::host::world::BeamDeflection::Make().As<IUnknown>()},
        {korvane::host::world::kForceProgId,
         korvane::host::world::ForceDeflection::Make().As<IUnknown>()},
        {"Pier.Deflection", BenchPier::Make().As<IUnknown>()},
        {"Bench.Tie", BenchTie::Make().As<IUnknown>()}};
    Drawing drawing;
    drawing.application = korvane::host::Application::Create([components](const std::string& id) {
        const auto it = components.find(id);
        if (it == components.end()) throw korvane::HostError("no component \"" + id + "\"");
        return it->second;
    });
    const korvane::DrawingPtr host = drawing.application->ActiveDrawing();
    const korvane::GraphicsPtr graphics = host->Graphics();
    const korvane::TiesPtr ties = host->Ties();
    const double span = 120;
    const double length = span * static_cast<double>(piers - 1);
    drawing.beam = graphics->Add(korvane::kKindNone, korvane::host::world::kBeamProgId);
    drawing.beam->Properties()->Item("BeamLength")->SetValue(Variant(length));
    drawing.beam->Vertices()->Item(1)->SetX(length);
    for (std::int64_t k = 0; k < piers; ++k) {
        const double x = span * static_cast<double>(k);
        const GraphicPtr pier = graphics->Add(korvane::kKindGraphic, "Pier.Deflection");
        pier->Vertices()->Add(x, 0, 0, korvane::kTrue);
        pier->Properties()
            ->Item("PierType")
            ->SetValue(Variant(static_cast<std::int16_t>(k == 0 ? 0 : 1)));
        pier->Properties()->Item("XLocPier")->SetValue(Variant(x / length));
        ties->Add("Bench.Tie", drawing.beam, pier, 0, 0);

        const double at = span * (static_cast<double>(k % (piers - 1)) + 0.3);
        const GraphicPtr load =
            graphics->Add(korvane::kKindGraphic, korvane::host::world::kForceProgId);
        load->Move(at, 0, 0);
        load->Properties()->Item("XLocLoad")->SetValue(Variant(at / length));
        if (k % 2 == 1) {
            load->Properties()->Item("LoadType")->SetValue(Variant(std::int16_t{1}));
            load->Properties()->Item("SizeNom")->SetValue(Variant(0.5 * span));
        }
        load->Regen();
        ties->Add("Bench.Tie", drawing.beam, load, 0, 0);
    }
    return drawing;
}

void Regen(benchmark::State& state) {
    const Drawing drawing = BeamDrawing(state.range(0));
    drawing.beam->Regen();
    if (drawing.beam->Properties()->Item("AnalysisStatus")->Value().AsString() != "Solved") {
        throw std::logic_error("the benchmark beam must be solvable");
    }
    for (auto _ : state) drawing.beam->Regen();
    state.SetComplexityN(state.range(0));
    drawing.application->Close();
}

}  // namespace

BENCHMARK(Regen)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

BENCHMARK(Analysis)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
