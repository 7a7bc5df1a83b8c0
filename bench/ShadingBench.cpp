// A window's hourly shaded fractions under the two ready-made shading configurations, and the cost
// of finding a computed series in a full cache.

#include "CEnvironment.h"
#include "CShadowManager.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

/// The site of the cache's look-ups and the two ready-made configurations, by their stored values.
class DefaultShadingProject : public ShadingProject
{
public:
    DefaultShadingProject()
    {
        // The keys 0 and 1 are the numbers that FindConfiguration looks up and that the first
        // benchmark passes as its arguments, so the two must stay in step.
        ShadingConfiguration& blinds = m_configurations[0];
        // The lateral distance runs from -0.1 down to -1.1 in steps of 0.2.
        for (int i = 0; i < 6; ++i) { // "Außenjalousien"
            blinds.elements.push_back(Slat(-0.1 - 0.2 * i, -0.1, 0.0, 15.0, 0.02));
        }
        ShadingConfiguration& louvres = m_configurations[1];
        // Here the wall distance grows instead, from 0.1 to 0.5, at one lateral distance.
        for (int i = 0; i < 5; ++i) { // "Lamellarer Überhang"
            louvres.elements.push_back(Slat(0.1, 0.1, 0.1 * (i + 1), 80.0, 0.02));
        }
        // The two plates stand at opposite shifts. Slat sets a relative length of 1.0, so it has
        // to be zeroed for the plate to have only its absolute length of 0.02.
        for (double shift : {-0.5, 0.5}) {
            ShadingElement plate = Slat(0.0, 0.52, 0.0, 0.0, 0.1);
            plate.relativeLength = 0.0;
            plate.absoluteLength = 0.02;
            plate.relativeShift = shift;
            louvres.elements.push_back(plate);
        }
    }
    ShadingSite GetSite() const override { return {50.0, 10.0, 1.0, 7, 21}; }
    int GetSubSteps() const override { return 6; }
    const ShadingConfiguration* FindConfiguration(int number) const override
    {
        // The pointer leads into the map, so it is valid only while the project lives. A number
        // without an entry, such as 7, gives null.
        const auto found = m_configurations.find(number);
        return found == m_configurations.end() ? nullptr : &found->second;
    }

private:
    static ShadingElement Slat(double lateral, double depth, double wallDistance, double tilt,
                               double thickness)
    {
        ShadingElement slat;
        slat.lateralDistance = lateral;
        slat.relativeLength = 1.0;
        slat.depth1 = depth;
        slat.depth2 = depth;
        slat.wallDistance = wallDistance;
        slat.tilt = tilt;
        slat.thickness = thickness;
        return slat;
    }
    mutable std::map<int, ShadingConfiguration> m_configurations;
};

void HourlySeriesOfADefaultConfiguration(benchmark::State& state)
{
    const DefaultShadingProject project;
    CEnvironment scene;
    std::vector<float> series;
    for (auto _ : state) {
        // One scene serves all iterations, so the site, the window and the shading objects are set
        // up anew before each calculation, and their cost is part of the measured time.
        scene.SetSiteAndDate(project.GetSite());
        scene.SetWindow({2.0, 1.5, 90.0, 180.0, static_cast<int>(state.range(0)), {}}, &project);
        scene.BuildShadingObjects();
        scene.CalcHourlyShading(series, project.GetSubSteps());
        benchmark::DoNotOptimize(series.data());
    }
}
BENCHMARK(HourlySeriesOfADefaultConfiguration)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// A hit on the oldest of n cached windows (unshaded ones, which are quick to fill).
void CacheHitAmongCachedWindows(benchmark::State& state)
{
    const DefaultShadingProject project;
    CShadowManager cache;
    for (int i = 0; i < state.range(0); ++i) {
        // The widths 1.00, 1.01, 1.02 and so on make each window differ from the others.
        ShadowConfig window{1.0 + 0.01 * i, 1.5, 90.0, 180.0, 7, {}};
        cache.LookupOrCompute(project, window);
    }
    std::vector<float> series;
    for (auto _ : state) {
        // These values equal those of the window with i = 0, the first one put in before the
        // timing starts.
        benchmark::DoNotOptimize(cache.AssignWindowShading(project, {1.0, 1.5, 90.0, 180.0, 7, {}}, &series));
    }
}
// Each count is eight times the one before, which shows how the cost of a hit grows with the
// number of windows.
BENCHMARK(CacheHitAmongCachedWindows)->Arg(8)->Arg(64)->Arg(512)->Arg(4096);

} // namespace
