// Loading a pair of climate files as the climate dialog does: the weather file's 8760 hours, the
// statistics file's monthly tables and the three annual design days. The files are the real ones of
// the folder that COOLLOAD_WEATHER_DIR names; without it the benchmark says so and measures nothing.

#include "climate/ClimateData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

void LoadClimatePair(benchmark::State& state, const char* name)
{
    const char* folder = std::getenv("COOLLOAD_WEATHER_DIR");
    const std::filesystem::path epw = folder ? std::filesystem::path(folder) / name : std::filesystem::path();
    if (epw.empty() || !std::filesystem::exists(epw)) {
        state.SkipWithError("COOLLOAD_WEATHER_DIR names no folder with the weather file");
        return;
    }
    ClimateData data;
    for (auto _ : state) {
        if (!data.LoadClimateFiles(epw)) {
            state.SkipWithError(data.GetErrorText().c_str());
            return;
        }
        benchmark::DoNotOptimize(data.m_year.m_days.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(LoadClimatePair, Chicago, "USA_IL_Chicago-OHare.Intl.AP.725300_TMY3.epw")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadClimatePair, Phoenix, "USA_AZ_Phoenix-Sky.Harbor.Intl.AP.722780_TMY3.epw")
    ->Unit(benchmark::kMillisecond);

} // namespace
