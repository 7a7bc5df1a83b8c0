// A cold load calculation of an office: eight surfaces whose wall constructions already have their
// transfer functions, the July design day, the sun on an outside wall and through its window, and the
// day's internal gains.

#include "OfficeZone.h"

#include "conduction/WdWallContainer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void ColdLoadOfAnOffice(benchmark::State& state)
{
    const auto walls = std::make_shared<WdWallContainer>();
    const auto warm = OfficeZone();
    warm->UseWalls(walls);
    warm->Calculate(); // the wall constructions get their transfer functions once
    int days = 0;
    for (auto _ : state) {
        auto zone = OfficeZone();
        zone->UseWalls(walls);
        benchmark::DoNotOptimize(zone->Calculate());
        days += 1;
        benchmark::DoNotOptimize(zone->Qhvac);
    }
    state.SetItemsProcessed(days);
}
BENCHMARK(ColdLoadOfAnOffice)->Unit(benchmark::kMillisecond);

} // namespace
