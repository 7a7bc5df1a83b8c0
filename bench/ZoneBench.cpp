// A cold load calculation of an office: eight surfaces whose wall constructions already have their
// transfer functions, the July design day, the sun on an outside wall and through its window, and the
// day's internal gains.

#include "OfficeZone.h"

#include "conduction/WdWallContainer.h"
#include "solar/WdRadiation.h"

#include <benchmark/benchmark.h>

namespace {

void ColdLoadOfAnOffice(benchmark::State& state)
{
    WdRadiation::GetInstance().SetConfig(0, int(SolarModel::Ashrae2013Tau), 1);
    OfficeZone()->Calculate(); // the wall constructions get their transfer functions once
    int days = 0;
    for (auto _ : state) {
        auto zone = OfficeZone();
        benchmark::DoNotOptimize(zone->Calculate());
        days += 1;
        benchmark::DoNotOptimize(zone->Qhvac);
    }
    state.SetItemsProcessed(days);
    WdWallContainer::DestroyInstance();
}
BENCHMARK(ColdLoadOfAnOffice)->Unit(benchmark::kMillisecond);

} // namespace
