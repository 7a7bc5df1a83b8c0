// The printed reports of a generated building: `coolload print FILE REPORT -o PDF` as a process,
// loading and calculation included, with its wall time and peak resident memory.
//
// Aims: the room list of 1,000 rooms in at most 3 s; the room-by-room report with charts of 100 rooms
// in at most 20 s and 500 MB.

#include "GeneratedBuilding.h"

#include "CQnDocument.h"
#include "ProjectFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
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

/// Runs the print with its output thrown away; the seconds and the peak MB, or a negative time when
/// it failed.
std::pair<double, double> RunPrint(const std::filesystem::path& project, const char* report)
{
    const std::string program = COOLLOAD_BINARY_DIR "/bin/coolload";
    const std::string data = (Scratch().folder / "data").string();
    const std::string pdf = (Scratch().folder / "report.pdf").string();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "print", project.c_str(), report, "-o", pdf.c_str(),
              "--data-dir", data.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool done = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return {done ? seconds : -1.0, double(usage.ru_maxrss) / 1024}; // ru_maxrss is in KiB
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
        const auto [seconds, megabytes] = RunPrint(file, report);
        if (seconds < 0) {
            state.SkipWithError("coolload print failed");
            return;
        }
        state.SetIterationTime(seconds);
        peak = std::max(peak, megabytes);
    }
    state.counters["peak_MB"] = peak;
    state.counters["rooms"] = double(state.range(0));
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
