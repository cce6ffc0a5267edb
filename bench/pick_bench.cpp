// Picks in drawings of 1,000 to 100,000 graphics: a square grid of short
// line segments, one per unit cell. With the spatial index the time of a
// pick grows with the depth of the tree, not with the size of the drawing.

#include <benchmark/benchmark.h>

#include <cmath>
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
#include "host_model/vertices.h"

namespace {

using korvane::host::Application;
using korvane::host::View;

struct Scene {
    std::shared_ptr<Application> application;
    std::shared_ptr<View> view;
    // Where the picks land, spread over the whole grid.
    std::vector<korvane::Point2> targets;
};

Scene& SceneOf(std::int64_t count) {
    static std::map<std::int64_t, std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene>& scene = scenes[count];
    if (scene) return *scene;
    scene = std::make_unique<Scene>();
    scene->application =
        Application::Create([](const std::string& progId) -> korvane::ComPtr<korvane::IUnknown> {
            throw korvane::HostError("no component \"" + progId + "\" in the benchmark");
        });
    const auto drawing = scene->application->ActiveHostDrawing();
    const korvane::GraphicsPtr graphics = drawing->Graphics();
    const auto side = static_cast<std::int64_t>(std::ceil(std::sqrt(double(count))));
    for (std::int64_t k = 0; k < count; ++k) {
        const double x = double(k % side);
        const double y = double(k / side);
        const korvane::GraphicPtr line = graphics->Add(korvane::kKindGraphic, "");
        line->Vertices()->Add(x, y, 0, korvane::kTrue);
        line->Vertices()->Add(x + 0.6, y + 0.3, 0, korvane::kTrue);
    }
    scene->view = View::Create(drawing, korvane::host::ViewWindow{{0, 0}, 10, 800, 600});
    scene->view->FitToDrawing();
    // Half of the picks land on the middle of a segment, half in the gap
    // beside it.
    for (int i = 0; i < 16; ++i) {
        const double cx = double((i * 7919) % side);
        const double cy = double((i * 104729) % side);
        scene->targets.push_back(i % 2 == 0 ? korvane::Point2{cx + 0.3, cy + 0.15}
                                            : korvane::Point2{cx + 0.8, cy + 0.6});
    }
    return *scene;
}

void PickAt(benchmark::State& state) {
    Scene& scene = SceneOf(state.range(0));
    std::size_t i = 0;
    std::int64_t found = 0;
    for (auto _ : state) {
        const korvane::Point2 p = scene.targets[i++ % scene.targets.size()];
        found += scene.view->PickAt(p.x, p.y, 0.05)->Count();
    }
    state.counters["found per pick"] = double(found) / double(state.iterations());
}

void PickCircle(benchmark::State& state) {
    Scene& scene = SceneOf(state.range(0));
    std::size_t i = 0;
    std::int64_t found = 0;
    for (auto _ : state) {
        const korvane::Point2 p = scene.targets[i++ % scene.targets.size()];
        found += scene.view->PickCircle(p.x, p.y, 1.5)->Count();
    }
    state.counters["found per pick"] = double(found) / double(state.iterations());
}

void PickRect(benchmark::State& state) {
    Scene& scene = SceneOf(state.range(0));
    std::size_t i = 0;
    std::int64_t found = 0;
    for (auto _ : state) {
        const korvane::Point2 p = scene.targets[i++ % scene.targets.size()];
        found += scene.view->PickRect(p.x - 0.2, p.y - 0.2, p.x + 0.2, p.y + 0.2)->Count();
    }
    state.counters["found per pick"] = double(found) / double(state.iterations());
}

// A drag: one graphic moves, and the next pick sees it where it went.
void MoveThenPick(benchmark::State& state) {
    Scene& scene = SceneOf(state.range(0));
    const auto drawing = scene.application->ActiveHostDrawing();
    const korvane::GraphicPtr moved = drawing->Graphics()->Item(0);
    double dy = 0.5;
    for (auto _ : state) {
        moved->Move(0, dy, 0);
        dy = -dy;
        benchmark::DoNotOptimize(scene.view->PickAt(0.3, 0.15, 0.05)->Count());
    }
}

// A view made over a drawing that is already there measures every graphic
// and packs the tree in one pass.
void IndexBuild(benchmark::State& state) {
    Scene& scene = SceneOf(state.range(0));
    const auto drawing = scene.application->ActiveHostDrawing();
    for (auto _ : state) benchmark::DoNotOptimize(View::Create(drawing));
}

}  // namespace

BENCHMARK(PickAt)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PickCircle)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PickRect)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoveThenPick)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(IndexBuild)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
