// Import of a DXF drawing of 100,000 entities (half lines, the rest closed
// polylines, circles, arcs and texts on ten layers), the file written once by
// the export. Reports the time of one import and the process's peak resident
// memory while it runs.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "host/dxf/dxf_export.h"
#include "host/dxf/dxf_import.h"
#include "host/kinds/circles.h"
#include "host/kinds/curves.h"
#include "host/kinds/outlines.h"
#include "host/kinds/text_outline.h"
#include "host/model/application.h"
#include "host_model/host_error.h"

namespace {

namespace kinds = korvane::host::kinds;
using korvane::host::Application;

constexpr std::int64_t kEntities = 100'000;

std::shared_ptr<Application> NewApplication() {
    return Application::Create([](const std::string& progId) -> korvane::ComPtr<korvane::IUnknown> {
        throw korvane::HostError("no component \"" + progId + "\" in the benchmark");
    });
}

// A grid of small figures, one per cell, each kind in its share of cells.
void Draw(korvane::host::Drawing& drawing) {
    for (int layer = 1; layer <= 10; ++layer) drawing.AddLayer("Layer " + std::to_string(layer));
    const auto side = static_cast<std::int64_t>(std::ceil(std::sqrt(double(kEntities))));
    for (std::int64_t k = 0; k < kEntities; ++k) {
        const double x = double(k % side) * 10;
        const double y = double(k / side) * 10;
        drawing.SetActiveLayer("Layer " + std::to_string(k % 10 + 1));
        switch (k % 10) {
            case 5:
            case 6:
                kinds::AddPolyline(drawing, {{{x, y}, {x + 6, y}, {x + 6, y + 4}, {x, y + 4}}},
                                   true);
                break;
            case 7:
                kinds::AddCircle(drawing, kinds::Circle({x + 3, y + 3}, 2));
                break;
            case 8:
                kinds::AddArc(drawing, kinds::CircularArc({x + 3, y + 3}, 2, 0.3, 2.5));
                break;
            case 9:
                kinds::AddText(drawing, {"P" + std::to_string(k), {x, y}, 1.5, 0.2});
                break;
            default:
                kinds::AddLine(drawing, {x, y}, {x + 7, y + 3});
        }
    }
}

// Writes the file in a child process, so that the drawing made for it adds
// nothing to the memory this process reports.
const std::filesystem::path& DrawingFile() {
    static const std::filesystem::path file = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / "bench_dxf_import_100000.dxf";
        const pid_t child = fork();
        if (child == 0) {
            const std::shared_ptr<Application> application = NewApplication();
            Draw(*application->ActiveHostDrawing());
            korvane::host::dxf::ExportDxf(*application->ActiveHostDrawing(), path);
            application->Close();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error("the benchmark's drawing could not be written");
        }
        return path;
    }();
    return file;
}

// The process's resident memory at its peak since the last reset, in MB
// (Linux: VmHWM, reset by writing 5 to clear_refs).
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
double PeakMemoryMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

void BM_ImportDxf(benchmark::State& state) {
    const std::filesystem::path& file = DrawingFile();
    double peak = 0;
    std::size_t graphics = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::shared_ptr<Application> application = NewApplication();
        ResetPeakMemory();
        state.ResumeTiming();
        const korvane::host::dxf::ImportResult result =
            korvane::host::dxf::ImportDxf(file, *application->ActiveHostDrawing());
        state.PauseTiming();
        peak = std::max(peak, PeakMemoryMegabytes());
        graphics = result.graphics.size();
        application->Close();
        application.reset();
        state.ResumeTiming();
    }
    state.counters["entities"] = double(graphics);
    state.counters["peak_MB"] = peak;
    state.counters["file_MB"] = double(std::filesystem::file_size(file)) / (1024 * 1024);
}
BENCHMARK(BM_ImportDxf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
