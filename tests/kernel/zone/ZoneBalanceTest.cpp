// The pieces of the zone's balance: one surface's hour, the radiant exchange, the sky, the mean
// radiant temperature, infiltration, the methods and targets of the system.

#include "ZoneBuilder.h"

#include "TestDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Adds no state of its own; it only gathers the tests under one name.
class ZoneBalance : public testing::Test
{
protected:
};

/// Black-body emission, W/m², written out with the SI constant.
double BlackBody(double celsius)
{
    // The fourth power needs kelvin, so the shift by 273.15 comes first.
    return 5.670373e-8 * std::pow(celsius + 273.15, 4);
}

} // namespace

TEST_F(ZoneBalance, SolvesASteadyWallAsTwoNodes)
{
    // One steady row {U, -U, U, 0}: the faces are the two nodes between the air films.
    WdZone zone;
    auto* wall = zone.AddSurface(std::make_unique<WdSurface>());
    wall->kind = SurfaceKind::AdjacentSpace;
    wall->hi = 2.5f;
    wall->ho = 8;
    const double u = 2.0;
    wall->ctf = {SteadyRow(u)};
    zone.TmpZoneAir.fill(24);
    wall->adjacentTemperature.fill(34);
    // The balance takes its hour and its room air from the zone that holds the surface, so both
    // must be set before the call.
    zone.m_hour = 5;
    CalcSurfaceHeatBalance(*wall, 1, 1);

    // The resistances 0.4 + 0.5 + 0.125 = 1.025 m²K/W let 9.76 W/m² through, which puts the inside
    // face at 27.90 °C and the outside face at 32.78 °C.
    const double total = 1 / (1 / 2.5 + 1 / u + 1 / 8.0);
    const double flux = total * (34 - 24); // towards the room
    EXPECT_NEAR(wall->insideSurfaceTemperature[5], 24 + flux / 2.5, 1e-12);
    EXPECT_NEAR(wall->outsideSurfaceTemperature[5], 34 - flux / 8.0, 1e-12);
    // Conduction counts as positive into the wall at either face. A steady flow to the room is
    // therefore negative inside and positive outside, and the two add up to zero because nothing
    // is stored.
    EXPECT_NEAR(wall->insideConductionFlux[5], -flux, 1e-12);
    EXPECT_NEAR(wall->outsideConductionFlux[5], flux, 1e-12);

    // Half a step moves the faces half-way from where they stand.
    wall->insideSurfaceTemperature[6] = 20;
    // A single row has no past hours, so hour 6 aims at the same 27.90 °C as hour 5; half the way
    // from 20 is 23.95 °C.
    zone.m_hour = 6;
    CalcSurfaceHeatBalance(*wall, 0.5, 0.5);
    EXPECT_NEAR(wall->insideSurfaceTemperature[6], 20 + 0.5 * (24 + flux / 2.5 - 20), 1e-12);
}

TEST_F(ZoneBalance, TakesTheHistoryFromThePreviousHoursOfThePeriodicDay)
{
    WdSurface wall;
    // Each row holds the outside, cross, inside and flux coefficients. Row 0 belongs to the
    // current hour and must stay out of the history; row k goes with the values k hours back.
    wall.ctf = {{1, -1, 1, 0}, {0.5, -0.25, 0.75, 0.1}, {0.2, -0.1, 0.3, 0.05}};
    // The four series differ at each hour used, so a mixed-up face or hour changes the sums.
    for (std::size_t h = 0; h < 24; ++h) {
        wall.insideSurfaceTemperature[h] = double(h);
        wall.outsideSurfaceTemperature[h] = 100.0 + double(h);
        wall.insideConductionFlux[h] = 10.0 * double(h);
        wall.outsideConductionFlux[h] = -10.0 * double(h);
    }
    FormFluxHistories(wall, 0); // hours 23 and 22
    // Past temperatures enter with their own coefficients and past fluxes are subtracted: -36.5
    // from hour 23 and -16.6 from hour 22 make -53.1. Outside, the past fluxes are negative, so
    // subtracting them adds.
    EXPECT_DOUBLE_EQ(wall.fluxHistoryInside,
                     0.75 * 23 - 0.25 * 123 - 0.1 * 230 + 0.3 * 22 - 0.1 * 122 - 0.05 * 220);
    EXPECT_DOUBLE_EQ(wall.fluxHistoryOutside,
                     0.5 * 123 - 0.25 * 23 + 0.1 * 230 + 0.2 * 122 - 0.1 * 22 + 0.05 * 220);
}

TEST_F(ZoneBalance, BalancesAnHourWithTheConductionOfItsPastHours)
{
    WdZone zone;
    auto* wall = zone.AddSurface(std::make_unique<WdSurface>());
    wall->kind = SurfaceKind::AdjacentSpace;
    wall->hi = 2.5f;
    wall->ho = 8;
    wall->ctf = {{1, -1, 1, 0}, {0.5, -0.25, 0.75, 0.1}};
    wall->insideSurfaceTemperature.fill(20);
    wall->outsideSurfaceTemperature.fill(30);
    wall->insideConductionFlux.fill(4);
    wall->outsideConductionFlux.fill(-4);
    wall->adjacentTemperature.fill(34);
    zone.TmpZoneAir.fill(24);
    zone.m_hour = 0;
    // No history is formed beforehand: the balance does that itself, and at hour 0 it has to wrap
    // round to hour 23.
    CalcSurfaceHeatBalance(*wall, 1, 1);

    // Hour 23 as the past hour; then (8 + 1) Tso - Tsi = Qo and -Tso + (2.5 + 1) Tsi = Qi by hand.
    const double historyInside = 0.75 * 20 - 0.25 * 30 - 0.1 * 4;
    const double historyOutside = 0.5 * 30 - 0.25 * 20 + 0.1 * 4;
    const double qo = 8 * 34 - historyOutside;
    const double qi = 2.5 * 24 - historyInside;
    // With histories of 7.1 inside and 10.4 outside, qi is 52.9 and qo is 261.6. The determinant
    // of 30.5 then gives 31.75 °C outside and 24.19 °C inside.
    const double determinant = 9 * 3.5 - 1;
    EXPECT_NEAR(wall->outsideSurfaceTemperature[0], (3.5 * qo + qi) / determinant, 1e-12);
    EXPECT_NEAR(wall->insideSurfaceTemperature[0], (qo + 9 * qi) / determinant, 1e-12);
}

TEST_F(ZoneBalance, GivesASymmetricNeighbourItsOwnInsideTemperature)
{
    ZoneBuilder room;
    room.AdiabaticBox(kConcrete);
    WdSurface& shared = room.Add(SurfaceKind::AdiabaticSymmetric, 10, kConcrete);
    room.Gains(200, 100, 8, 10);
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
    // Compared without a tolerance: the two faces must hold the same number, not merely close
    // ones. The test never sets the neighbour's air, so the zone has to fill it in.
    for (std::size_t h = 0; h < 24; ++h)
        EXPECT_EQ(shared.insideSurfaceTemperature[h], shared.outsideSurfaceTemperature[h]);
    EXPECT_EQ(shared.adjacentTemperature, room.zone->TmpZoneAir);
}

TEST_F(ZoneBalance, ExchangesLongWaveWithoutCreatingEnergy)
{
    ZoneBuilder room;
    room.AdiabaticBox(kConcrete);
    room.Add(SurfaceKind::InternalMass, 8, kConcrete, 0.6f);
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
    const WdMatrix& m = room.zone->m_matLeitf;
    ASSERT_EQ(m.GetRows(), 8); // six faces, and two of the internal mass
    // Column g shows how the radiation of face g changes the heat of each face. Its own loss and
    // the gains of the others must cancel, or the exchange would create or destroy heat.
    for (int g = 0; g < m.GetCols(); ++g) {
        double column = 0;
        for (int f = 0; f < m.GetRows(); ++f)
            column += m.GetAt(f, g);
        EXPECT_NEAR(column, 0.0, 1e-9);
    }
    // Faces at equal temperature exchange nothing.
    for (int i = 0; i < room.zone->GetSurfaceCount(); ++i)
        EXPECT_NEAR(room.zone->GetSurface(i).insideLongWave[0], 0.0, 1e-4);
}

TEST_F(ZoneBalance, ExchangesNothingWhenNoFaceEmits)
{
    ZoneBuilder room;
    room.AdiabaticBox(kGypsumBoard, 0);
    // Both faces of an internal mass are in the room, so the outside emissivity must be zero as
    // well.
    room.Add(SurfaceKind::InternalMass, 8, kConcrete, 0).epsilonO = 0;
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
    EXPECT_EQ(room.zone->m_matLeitf.GetRows(), 8);
    // A norm of exactly 0 also rules out NaN, which a division by the missing emissivity could
    // bring in. The matrix keeps its full size.
    EXPECT_EQ(room.zone->m_matLeitf.Norm(1), 0.0);
}

TEST_F(ZoneBalance, ReceivesTheSkyAndTheGroundOnAWall)
{
    ZoneBuilder room;
    // Without sun, and with room and outside air both at 20 °C, the sky is the only thing left
    // that can move the wall's temperature.
    room.zone->m_excluded.solar = true;
    room.zone->TrgtTmpCool.fill(20);
    room.zone->TrgtTmpHeat.fill(20);
    room.zone->TmpExtAir.fill(20);
    room.AdiabaticBox(kGypsumBoard);
    WdSurface& wall = room.Add(SurfaceKind::Outside, 10, kConcrete, 0.9f);
    wall.TiltAngle = 90;
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);

    // Swinbank's sky at 20 °C; a vertical wall sees half sky (of it, the share sqrt(0.5) clear sky, the
    // rest air near the horizon) and half ground.
    const double sky = 0.0552 * std::pow(293.15, 1.5) - 273.15;
    const double sqrtHalf = std::sqrt(0.5);
    // The sky comes to about 3.9 °C, and the wall receives about 350 W/m². At 20 °C it would emit
    // 0.9 * 418.8 = 377 W/m², so it must cool below the air.
    const double expected =
        0.9 * (0.5 * BlackBody(20) + 0.5 * sqrtHalf * BlackBody(sky) + 0.5 * (1 - sqrtHalf) * BlackBody(20));
    // Stops the test before the next line could read past the end of a shorter vector.
    ASSERT_EQ(wall.outsideLongWaveSource.size(), 24u);
    EXPECT_NEAR(wall.outsideLongWaveSource[12], expected, 1e-3);
    EXPECT_LT(wall.outsideSurfaceTemperature[12], 20.0)
        << "the clear sky cools a wall in air at room temperature";
}

TEST_F(ZoneBalance, AveragesFourthPowersOfAbsoluteTemperatures)
{
    ZoneBuilder room;
    room.Add(SurfaceKind::AdiabaticBack, 10, kConcrete).insideSurfaceTemperature.fill(-10);
    room.Add(SurfaceKind::AdiabaticBack, 10, kConcrete).insideSurfaceTemperature.fill(10);
    // Called by hand because this test does not run Calculate. The face temperatures set above
    // survive it.
    room.zone->PrepareCalculation();
    room.zone->CalcMeanRadiantAndOperative(0);
    // Equal areas weigh equally. The mean of the fourth powers of 263.15 K and 283.15 K gives
    // about 0.55 °C, slightly above the plain mean of 0 because the warmer face counts for more.
    const double kelvin = std::pow((std::pow(263.15, 4) + std::pow(283.15, 4)) / 2, 0.25) - 273.15;
    EXPECT_NEAR(room.zone->TSurfaceAvg[0], kelvin, 1e-9);
    EXPECT_LT(room.zone->TSurfaceAvg[0], 1.0) << "not the 10 °C of averaged Celsius powers";
}

TEST_F(ZoneBalance, LoadsTheInfiltratingAir)
{
    ZoneBuilder room;
    room.AdiabaticBox(kGypsumBoard);
    room.zone->HV.fill(10);   // W/K
    room.zone->Tavg.fill(34); // °C
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
    for (std::size_t h = 0; h < 24; ++h) {
        // 10 W/K times the 10 K between 34 °C and the room's 24 °C. The walls stand at room
        // temperature, so the system has to remove the same 100 W.
        EXPECT_NEAR(room.zone->QLoadInf[h], 100.0, 0.05);
        EXPECT_NEAR(room.zone->Qhvac[h], 100.0, 0.05);
    }
    EXPECT_LT(room.zone->m_infiltrationDelta, room.zone->m_tolerance);
}

TEST_F(ZoneBalance, LeavesHoursOutOfOperationFreeFloating)
{
    ZoneBuilder room;
    room.AdiabaticBox(kGypsumBoard);
    room.Add(SurfaceKind::AdjacentSpace, 10, kConcrete).adjacentTemperature.fill(32);
    // Sizes the list to 24 hours, all off, before the loop switches on hours 8 to 17 by index.
    room.zone->m_operatingHours.assign(24, 0);
    for (int h = 8; h < 18; ++h)
        room.zone->m_operatingHours[std::size_t(h)] = 1;
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
    // Out of operation the load is exactly zero and the neighbour at 32 °C warms the air. Hour 8,
    // the first in operation, must already be back on target.
    EXPECT_EQ(room.zone->Qhvac[3], 0.0);
    EXPECT_GT(room.zone->TmpZoneAir[3], 24.0);
    EXPECT_GT(room.zone->Qhvac[8], 0.0);
    EXPECT_NEAR(room.zone->TmpZoneAir[8], 24.0, 1e-9);
}

TEST_F(ZoneBalance, FloatsWhereTheSystemHasNoPower)
{
    ZoneBuilder room;
    room.AdiabaticBox(kGypsumBoard);
    room.Add(SurfaceKind::AdjacentSpace, 10, kConcrete).adjacentTemperature.fill(32);
    // No limit has been set yet, so the system has no cooling power and the air floats above its
    // target all day.
    room.zone->m_method = CalculationMethod::LoadsWithinLimits;
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
    for (std::size_t h = 0; h < 24; ++h) {
        EXPECT_EQ(room.zone->Qhvac[h], 0.0);
        EXPECT_GT(room.zone->TmpZoneAir[h], 24.0);
    }

    room.zone->m_maxCooling = 50;
    // Makes the second run start afresh instead of from the faces of the floating room.
    room.zone->m_hasResults = false;
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
    // Holding 24 °C would take more than 50 W: the films and the concrete alone pass about 1.61 *
    // 10 * 8 = 129 W. The load therefore sits at its limit in each hour.
    for (std::size_t h = 0; h < 24; ++h)
        EXPECT_NEAR(room.zone->Qhvac[h], 50.0, 1e-9);
}

TEST_F(ZoneBalance, HoldsAnOperativeTargetAtLowAirWeights)
{
    // Light walls follow the air within the day: without damping the days diverge below 50 %.
    for (const Material& walls : {kGypsumBoard, kConcrete})
        for (const int percent : {30, 40, 50}) {
            SCOPED_TRACE(testing::Message() << walls.thickness << " m, " << percent << " %");
            ZoneBuilder room;
            room.AdiabaticBox(walls);
            room.Add(SurfaceKind::AdjacentSpace, 12, walls).adjacentTemperature.fill(40);
            room.Gains(300, 200, 8, 10);
            // The targets now apply to the operative temperature, a weighted mean of air and
            // faces. At 30 % air, faces at 25 °C need air at (24 - 0.7 * 25) / 0.3 = 21.7 °C, so 1
            // K on the faces moves the air by 2.3 K; at 50 % it is only 1 K.
            room.zone->m_targetOperative = true;
            room.zone->SetAirWeightPercent(percent);
            ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
            const WdZone& z = *room.zone;
            for (std::size_t h = 0; h < 24; ++h) {
                EXPECT_NEAR(z.TmpOperativ[h], 24.0, 0.01);
                EXPECT_LT(z.TmpZoneAir[h], 24.0) << "warm faces need cooler air";
            }
        }
}

TEST_F(ZoneBalance, MakesEveryWallSteadyWithoutThermalCapacity)
{
    ZoneBuilder room;
    room.AdiabaticBox(kConcrete);
    room.zone->m_excluded.thermalCapacity = true;
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
    for (int i = 0; i < room.zone->GetSurfaceCount(); ++i) {
        const CTFRows& rows = room.zone->GetSurface(i).ctf;
        ASSERT_EQ(rows.size(), 1u);
        // What remains is the plain conductance of the concrete without air films, 10.5 W/m²K. One
        // row means that no past hour counts any more.
        EXPECT_NEAR(rows[0].m_Uinside, 2.1 / 0.2, 1e-12);
    }
}

TEST_F(ZoneBalance, HandsEachSurfaceItsResults)
{
    ZoneBuilder room;
    room.AdiabaticBox(kGypsumBoard);
    room.Add(SurfaceKind::AdiabaticSymmetric, 10, kConcrete);
    room.Gains(200, 100, 8, 10);
    // Before any success there is already an entry for each surface, filled with zeros, so a
    // caller may index it.
    EXPECT_EQ(room.zone->StoreSurfaceResults()[0].insideTemperature[9], 0.0f)
        << "no results before a success";
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
    const std::vector<SurfaceResults> results = room.zone->StoreSurfaceResults();
    ASSERT_EQ(results.size(), 7u);
    // The results are kept as float while the zone works in double, so the expected value is
    // rounded the same way before the exact comparison.
    EXPECT_EQ(results[0].insideTemperature[9], float(room.zone->GetSurface(0).insideSurfaceTemperature[9]));
    EXPECT_FALSE(results[0].hasAdjacentTemperature);
    // Index 6 is the symmetric surface, added after the six of the box. Its neighbour's air is the
    // zone's own.
    ASSERT_TRUE(results[6].hasAdjacentTemperature);
    EXPECT_EQ(results[6].adjacentTemperature[12], float(room.zone->TmpZoneAir[12]));
}

TEST_F(ZoneBalance, StartsAgainFromItsLastResults)
{
    ZoneBuilder room;
    room.AdiabaticBox(kConcrete);
    room.Add(SurfaceKind::AdjacentSpace, 10, kConcrete).adjacentTemperature.fill(34);
    room.Gains(200, 100, 8, 10);
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
    ASSERT_TRUE(room.zone->m_hasResults);
    // Has to be a copy: the second run overwrites Qhvac, and a reference would compare the new
    // loads with themselves.
    const Hourly<double> first = room.zone->Qhvac;
    room.zone->m_maxDays = 3; // a warm start needs only a few days
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
    for (std::size_t h = 0; h < 24; ++h)
        EXPECT_NEAR(room.zone->Qhvac[h], first[h], 0.5);
}
