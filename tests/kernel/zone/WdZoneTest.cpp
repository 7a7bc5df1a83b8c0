#include "ZoneBuilder.h"

#include "TestDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

class Zone : public testing::Test
{
protected:
    static double DailyMean(const Hourly<double>& values)
    {
        return std::accumulate(values.begin(), values.end(), 0.0) / 24;
    }
};

} // namespace

TEST_F(Zone, RemovesTheDailyGainOfARoomWithAdiabaticWalls)
{
    for (const Material& walls : {kGypsumBoard, kConcrete}) {
        SCOPED_TRACE(walls.thickness);
        ZoneBuilder room;
        room.AdiabaticBox(walls).Gains(100, 0, 8, 10);
        ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
        EXPECT_NEAR(DailyMean(room.zone->Qhvac), 1000.0 / 24, 0.05);
        for (const double air : room.zone->TmpZoneAir)
            EXPECT_NEAR(air, 24.0, 1e-9);
    }
}

TEST_F(Zone, ConservesEnergyBetweenGainsLoadAndStorage)
{
    // With radiant gains the walls take heat in and give it back later; what the last day left in
    // them closes the balance of gains and load.
    for (const Material& walls : {kGypsumBoard, kConcrete}) {
        SCOPED_TRACE(walls.thickness);
        ZoneBuilder room;
        room.AdiabaticBox(walls).Gains(60, 40, 8, 10);
        ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
        double stored = 0;
        for (int i = 0; i < room.zone->GetSurfaceCount(); ++i) {
            const WdSurface& s = room.zone->GetSurface(i);
            for (std::size_t h = 0; h < 24; ++h)
                stored += s.Area * (s.insideConductionFlux[h] + s.outsideConductionFlux[h]);
        }
        EXPECT_NEAR(DailyMean(room.zone->Qhvac) + stored / 24, 1000.0 / 24, 1e-3);
    }
}

TEST_F(Zone, StoresHeatInHeavyWalls)
{
    ZoneBuilder light, heavy;
    light.AdiabaticBox(kGypsumBoard).Gains(60, 40, 8, 10);
    heavy.AdiabaticBox(kConcrete).Gains(60, 40, 8, 10);
    ASSERT_EQ(light.zone->Calculate(), ResultCode::Success);
    ASSERT_EQ(heavy.zone->Calculate(), ResultCode::Success);
    const double lightPeak = *std::max_element(light.zone->Qhvac.begin(), light.zone->Qhvac.end());
    const double heavyPeak = *std::max_element(heavy.zone->Qhvac.begin(), heavy.zone->Qhvac.end());
    EXPECT_LT(heavyPeak, lightPeak);
    EXPECT_GT(heavy.zone->Qhvac[3], 0.0) << "heat stored by day leaves at night";
}

TEST_F(Zone, ConductsTheSteadyFlowThroughAWallToAHeldSpace)
{
    // Only conduction and convection: no emissivity, the neighbour held at 34 °C, the room at 24 °C.
    ZoneBuilder room;
    room.AdiabaticBox(kConcrete, 0);
    WdSurface& wall = room.Add(SurfaceKind::AdjacentSpace, 10, kConcrete, 0);
    wall.adjacentTemperature.fill(34);
    wall.outsideSurfaceTemperature.fill(34);
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
    // The days stop once they change the faces by less than 0.001 K, which leaves the concrete a few
    // mW/m² short of its steady flow.
    const double u = 1 / (1 / 2.5 + 0.2 / 2.1 + 1 / 8.0);
    for (const double load : room.zone->Qhvac)
        EXPECT_NEAR(load, u * 10 * 10, 0.02);
}

TEST_F(Zone, FloatsFreelyWithoutASystem)
{
    // 1000 Wh a day leave through 10 m² of wall to a space held at 24 °C: the room settles at a mean
    // above it by the daily mean gain over the wall's conductance, 41.67 W / (U A).
    ZoneBuilder room;
    room.AdiabaticBox(kConcrete);
    room.Add(SurfaceKind::AdjacentSpace, 10, kConcrete, 0.9f).adjacentTemperature.fill(24);
    room.Gains(60, 40, 8, 10);
    room.zone->m_method = CalculationMethod::FreeFloating;
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
    for (const double load : room.zone->Qhvac)
        EXPECT_EQ(load, 0.0);
    EXPECT_GT(room.zone->TmpZoneAir[16], room.zone->TmpZoneAir[4]);

    // What the gains brought in left through the wall's outside face or stayed in the walls.
    double leaving = 0;
    double stored = 0;
    for (int i = 0; i < room.zone->GetSurfaceCount(); ++i) {
        const WdSurface& s = room.zone->GetSurface(i);
        for (std::size_t h = 0; h < 24; ++h) {
            stored += s.Area * (s.insideConductionFlux[h] + s.outsideConductionFlux[h]);
            leaving -= s.Area * s.outsideConductionFlux[h];
        }
    }
    // The faces saw the air of the day before, which may differ from the day's by the tolerance.
    const double airToFaces = 2.5 * room.zone->m_totalInsideArea; // W/K
    EXPECT_NEAR((leaving + stored) / 24, 1000.0 / 24, airToFaces * room.zone->m_tolerance);
}

TEST_F(Zone, HeatsAndCoolsToItsTargets)
{
    ZoneBuilder room;
    room.AdiabaticBox(kGypsumBoard);
    room.Add(SurfaceKind::AdjacentSpace, 10, kConcrete, 0.9f).adjacentTemperature.fill(10);
    room.Gains(1500, 0, 8, 10);
    room.zone->TrgtTmpCool.fill(26);
    room.zone->TrgtTmpHeat.fill(20);
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
    EXPECT_GT(room.zone->Qhvac[16], 0.0);
    EXPECT_NEAR(room.zone->TmpZoneAir[16], 26.0, 1e-9);
    EXPECT_LT(room.zone->Qhvac[4], 0.0);
    EXPECT_NEAR(room.zone->TmpZoneAir[4], 20.0, 1e-9);
    for (std::size_t h = 0; h < 24; ++h)
        EXPECT_GE(room.zone->QhvacFK[h], 0.0);
}
