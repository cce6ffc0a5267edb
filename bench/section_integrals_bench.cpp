// Section parameters of a star-shaped outline: the engine's strip sweep
// against the edge-by-edge reading that tests every edge on every strip.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

#include "reference_integrator.h"
#include "vantric/geometry/section_parameters.h"

namespace {

using vantric::geometry::Contour;
using vantric::geometry::Point;

// A five-pointed star with rounded points, `count` vertices, the last equal
// to the first. Nearly every vertex has a height of its own, so the strips
// number about count + 1000.
std::vector<Contour> Star(std::int64_t count) {
    std::vector<Point> points;
    for (std::int64_t k = 0; k + 1 < count; ++k) {
        const double t =
            2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(count - 1);
        const double r = 100 * (0.65 + 0.35 * std::cos(5 * t));
        points.push_back({r * std::cos(t), r * std::sin(t)});
    }
    points.push_back(points.front());
    return {Contour{std::move(points), std::nullopt}};
}

void Reference(benchmark::State& state) {
    const std::vector<Contour> star = Star(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            vantric::geometry::reference::ComputeSectionParameters(star, 0, {}));
    }
}

void Library(benchmark::State& state) {
    const std::vector<Contour> star = Star(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(vantric::geometry::ComputeSectionParameters(star, 0, {}));
    }
}

}  // namespace

// The reference takes seconds per call beyond 10,000 vertices: it stops there.
BENCHMARK(Reference)->Arg(61)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Library)->Arg(61)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
