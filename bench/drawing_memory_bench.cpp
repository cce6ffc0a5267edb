// What a graphic of the stand-in drawing costs in memory: a drawing of
// 100,000 closed squares (each a closed outline of five vertices) made
// through the host's builders, with a view fitted to it so that the pick
// index holds them too. The counter "bytes_per_graphic" is the heap the
// drawing and its view hold once built, divided by the graphics; the
// target is well under 1 KB (100,000 squares under 100 MB).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "host/kinds/outlines.h"
#include "host/model/application.h"
#include "host/view/view.h"
#include "host_model/host_error.h"

namespace {

using korvane::host::Application;
using korvane::host::View;

// Bytes the heap has handed out and not taken back.
std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

void BM_DrawingOfClosedSquares(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    double bytesPerGraphic = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        auto application = Application::Create(
            [](const std::string& progId) -> korvane::ComPtr<korvane::IUnknown> {
                throw korvane::HostError("no component \"" + progId + "\" in the benchmark");
            });
        const auto drawing = application->ActiveHostDrawing();
        for (std::int64_t i = 0; i < count; ++i) {
            const auto x = static_cast<double>(2 * (i % 300));
            const auto y = static_cast<double>(2 * (i / 300));
            korvane::host::kinds::AddOutline(
                *drawing, {{{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}}, true);
        }
        const auto view = View::Create(drawing, korvane::host::ViewWindow{{0, 0}, 10, 800, 600});
        drawing->SetActiveView(view);
        view->FitToDrawing();
        bytesPerGraphic = static_cast<double>(HeapInUse() - before) / static_cast<double>(count);
        state.PauseTiming();
        application->Close();
        state.ResumeTiming();
    }
    state.counters["bytes_per_graphic"] = bytesPerGraphic;
    state.counters["graphics"] = static_cast<double>(count);
}

BENCHMARK(BM_DrawingOfClosedSquares)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
