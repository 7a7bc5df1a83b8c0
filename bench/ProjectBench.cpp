// The whole program on generated buildings: `coolload calc` of 1,000 and of 10,000 rooms as a
// process, loading included, with its wall time and its peak resident memory; and the recalculation
// of 1,000 rooms after one edit, in this process. Each room has 10 components and 4 loads.
//
// Aims: 1,000 rooms in at most 2 s and 300 MB; 10,000 rooms in at most 12 times the time of 1,000;
// the recalculation after one edit in at most 0.5 s.

#include "GeneratedBuilding.h"
#include "ProjectBuilder.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "ProjectFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

/// A folder of this run's files, removed at the end.
class Scratch
{
public:
    Scratch()
        : m_folder(std::filesystem::temp_directory_path() / ("coolload-bench-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(m_folder / "data");
    }
    ~Scratch() { std::filesystem::remove_all(m_folder); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

std::filesystem::path BenchFolder()
{
    static const Scratch scratch;
    return scratch.Folder();
}

/// The project of that many rooms, written once per run of the benchmarks; empty when it failed.
const std::filesystem::path& BuildingFile(int rooms)
{
    static std::map<int, std::filesystem::path> files;
    auto [entry, added] =
        files.try_emplace(rooms, BenchFolder() / ("building-" + std::to_string(rooms) + ".clproj"));
    if (added && SaveProject(*BuildGeneratedBuilding(rooms), entry->second))
        entry->second.clear();
    return entry->second;
}

struct ProcessRun
{
    bool done = false; ///< exited with status 0
    double seconds = 0;
    double peakMegabytes = 0;
};

/// Runs `coolload calc FILE` with its output thrown away.
ProcessRun RunCalc(const std::filesystem::path& project)
{
    const std::string program = COOLLOAD_BINARY_DIR "/bin/coolload";
    const std::string data = (BenchFolder() / "data").string();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "calc", project.c_str(), "--data-dir", data.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    ProcessRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMegabytes = double(usage.ru_maxrss) / 1024; // ru_maxrss is in KiB
    run.done = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void CalcOfAGeneratedBuilding(benchmark::State& state)
{
    const auto& file = BuildingFile(int(state.range(0)));
    if (file.empty()) {
        state.SkipWithError("the building could not be written");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        const ProcessRun run = RunCalc(file);
        if (!run.done) {
            state.SkipWithError("coolload calc failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
    state.counters["rooms"] = double(state.range(0));
}
BENCHMARK(CalcOfAGeneratedBuilding)->Arg(1000)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(CalcOfAGeneratedBuilding)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

/// A wall of the middle room, made 10 cm wider and narrower by turns.
void EditOneWall(CQnDocument& document, int iteration)
{
    const std::vector<CProElement*> rooms = document.GetElementsOfType(ElementType::Room);
    CQnBauteil& wall = *rooms[rooms.size() / 2]->GetComponents().front();
    wall.SetWidth(wall.GetWidth() + (iteration % 2 == 0 ? 0.1 : -0.1));
}

void RecalculationAfterOneEdit(benchmark::State& state)
{
    const auto& file = BuildingFile(int(state.range(0)));
    if (file.empty()) {
        state.SkipWithError("the building could not be written");
        return;
    }
    auto loaded = LoadProject(file, BuilderRegistry());
    auto* document = std::get_if<std::unique_ptr<CQnDocument>>(&loaded);
    if (!document || !(*document)->Calculate()) {
        state.SkipWithError("the building could not be loaded and calculated");
        return;
    }
    int iteration = 0;
    for (auto _ : state) {
        EditOneWall(**document, iteration++);
        benchmark::DoNotOptimize((*document)->Calculate());
    }
}
BENCHMARK(RecalculationAfterOneEdit)->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
