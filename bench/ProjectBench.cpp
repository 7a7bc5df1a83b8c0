// The whole program on generated buildings: `coolload calc` of 1,000 and of 10,000 rooms as a
// process, loading included, with its wall time and its peak resident memory; the loading of their
// project files and the recalculation of 1,000 rooms after one edit, in this process. Each room has
// 10 components and 4 loads.
//
// Aims, with 8 threads: 1,000 rooms in at most 1 s and 300 MB; 10,000 rooms in at most 10 s; the
// recalculation after one edit in at most 0.1 s. With one thread, each within 5 % of the program
// before the rooms ran side by side.

#include "ChildRun.h"
#include "GeneratedBuilding.h"
#include "ProjectBuilder.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "ProjectFile.h"
#include "QnHost.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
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

/// Runs `coolload calc FILE` on the benchmarks' threads.
ProcessRun RunCalc(const std::filesystem::path& project)
{
    return RunProgram(COOLLOAD_BINARY_DIR "/bin/coolload",
                      {"calc", project.string(), "--data-dir", (BenchFolder() / "data").string(), "--threads",
                       std::to_string(BenchThreads())});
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
    state.counters["threads"] = BenchThreads();
}
BENCHMARK(CalcOfAGeneratedBuilding)->Arg(1000)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(CalcOfAGeneratedBuilding)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void LoadOfAGeneratedBuilding(benchmark::State& state)
{
    const auto& file = BuildingFile(int(state.range(0)));
    if (file.empty()) {
        state.SkipWithError("the building could not be written");
        return;
    }
    for (auto _ : state) {
        auto loaded = LoadProject(file, BuilderRegistry());
        if (!std::holds_alternative<std::unique_ptr<CQnDocument>>(loaded)) {
            state.SkipWithError("the building could not be loaded");
            return;
        }
        state.PauseTiming(); // the document's destruction is not the load's
        loaded = ProjectFileError{};
        state.ResumeTiming();
    }
    state.counters["rooms"] = double(state.range(0));
}
BENCHMARK(LoadOfAGeneratedBuilding)->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadOfAGeneratedBuilding)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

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
    QnHost::Instance().Settings().threads = BenchThreads();
    int iteration = 0;
    for (auto _ : state) {
        EditOneWall(**document, iteration++);
        benchmark::DoNotOptimize((*document)->Calculate());
    }
    state.counters["threads"] = BenchThreads();
}
BENCHMARK(RecalculationAfterOneEdit)->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
