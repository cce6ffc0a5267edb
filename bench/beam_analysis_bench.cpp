// One analysis of a continuous beam (layout, stiffness solve, segment
// polynomials and exact extremes) with as many loads as supports: a point
// force, a trapezoid, a moment and a torsion moment in turn, each in a
// different span. The work should grow linearly with the supports.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>

#include "host/world/analysis/beam_analysis.h"

namespace {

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

}  // namespace

BENCHMARK(Analysis)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
