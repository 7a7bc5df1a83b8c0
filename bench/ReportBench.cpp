// The printed reports of a generated building: `coolload print FILE REPORT -o PDF` as a process,
// loading and calculation included, with its wall time and peak resident memory.
//
// Aims: the room list of 1,000 rooms in at most 3 s; the room-by-room report with charts of 100 rooms
// in at most 20 s and 500 MB.

#include "ChildRun.h"
#include "GeneratedBuilding.h"

#include "CQnDocument.h"
#include "ProjectFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

/// This run's folder, removed at the end.
struct ReportScratch
{
    ReportScratch()
        : folder(std::filesystem::temp_directory_path() /
                 ("coolload-report-bench-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(folder / "data");
    }
    ~ReportScratch() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

const ReportScratch& Scratch()
{
    static const ReportScratch scratch;
    return scratch;
}

/// Runs the print on the benchmarks' threads, its output thrown away.
ProcessRun RunPrint(const std::filesystem::path& project, const char* report)
{
    return RunProgram(COOLLOAD_BINARY_DIR "/bin/coolload",
                      {"print", project.string(), report, "-o", (Scratch().folder / "report.pdf").string(),
                       "--data-dir", (Scratch().folder / "data").string(), "--threads",
                       std::to_string(BenchThreads())});
}

void PrintOfAGeneratedBuilding(benchmark::State& state, const char* report)
{
    const auto file = Scratch().folder / ("building-" + std::to_string(state.range(0)) + ".clproj");
    if (!std::filesystem::exists(file) && SaveProject(*BuildGeneratedBuilding(int(state.range(0))), file)) {
        state.SkipWithError("the building could not be written");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        const ProcessRun run = RunPrint(file, report);
        if (!run.done) {
            state.SkipWithError("coolload print failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
    state.counters["rooms"] = double(state.range(0));
    state.counters["threads"] = BenchThreads();
}
BENCHMARK_CAPTURE(PrintOfAGeneratedBuilding, RoomList, "Kühllast Raumliste")
    ->Arg(1000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(PrintOfAGeneratedBuilding, RoomByRoomWithCharts,
                  "Kühllast raumweise detailliert mit Grafik")
    ->Arg(100)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace
