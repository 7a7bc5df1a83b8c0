// The codes with which a zone refuses its inputs or reports a failed iteration.

#include "ZoneBuilder.h"

#include "TestDialogs.h"
#include "solar/WdRadiation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

class ZoneChecks : public testing::Test
{
protected:
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Each case spoils one input of a room that is otherwise complete, so the code returned can be put
// down to that input, and Calculate must also leave m_hasResults false.
TEST_F(ZoneChecks, RefusesItsInputsWithTheirCodes)
{
    struct Case
    {
        const char* what;
        std::function<void(WdZone&)> spoil;
        ResultCode expected;
    };
    // Several values sit just outside a limit: -273.16 lies 0.01 below the -273.15 that
    // AcceptsTemperaturesUpToTheirBound lets through, and latitude 91 and longitude -181 are one
    // degree past the globe. Surfaces 0 to 5 are the faces of AdiabaticBox in the order it adds
    // them.
    const Case cases[] = {
        {"outside air not a number", [](WdZone& z) { z.TmpExtAir[5] = kNaN; },
         ResultCode::InvalidOutsideTemperature},
        {"outside air below absolute zero", [](WdZone& z) { z.TmpExtAir[5] = -273.16; },
         ResultCode::InvalidOutsideTemperature},
        {"cooling target infinite",
         [](WdZone& z) { z.TrgtTmpCool[0] = std::numeric_limits<double>::infinity(); },
         ResultCode::InvalidTargetTemperature},
        {"no inside area", [](WdZone& z) { z.m_totalInsideArea = 0; }, ResultCode::NoSurfaces},
        {"latitude 91", [](WdZone& z) { z.m_latitude = 91; }, ResultCode::InvalidSite},
        {"longitude -181", [](WdZone& z) { z.m_longitude = -181; }, ResultCode::InvalidSite},
        {"month 0", [](WdZone& z) { z.m_month = 0; }, ResultCode::InvalidTime},
        {"day 32", [](WdZone& z) { z.m_day = 32; }, ResultCode::InvalidTime},
        {"time zone 15", [](WdZone& z) { z.m_timeZone = 15; }, ResultCode::InvalidTime},
        {"optical depth 11", [](WdZone& z) { z.m_tauBeam = 11; }, ResultCode::InvalidTurbidity},
        {"ground reflectance 1.5", [](WdZone& z) { z.m_groundReflectance = 1.5f; },
         ResultCode::InvalidGroundReflectance},
        {"adiabatic wall with an outside coefficient", [](WdZone& z) { z.GetSurface(0).ho = 2; },
         ResultCode::AdiabaticOutsideCoefficient},
        {"wall without layers", [](WdZone& z) { z.GetSurface(1).DeleteChildren(); }, ResultCode::NoLayers},
        {"layer without thickness",
         [](WdZone& z) { static_cast<WdSlab*>(z.GetSurface(1).GetChild(0))->thickness = 0; },
         ResultCode::ZeroThickness},
        {"outer layer without mass", [](WdZone& z) { z.GetSurface(2).AddSlab(0.1, 0.04, 0.25, 10); },
         ResultCode::NoTransferFunctions},
        {"neighbour not a number",
         [](WdZone& z) {
             // The box made this face adiabatic, with ho and epsilonO at 0; both are raised along
             // with the kind so that the NaN is the one thing wrong with it. The code expected is
             // NoResult, not one of the temperature codes that TmpExtAir and the targets get.
             z.GetSurface(2).kind = SurfaceKind::AdjacentSpace;
             z.GetSurface(2).ho = 8;
             z.GetSurface(2).epsilonO = 0.9f;
             z.GetSurface(2).adjacentTemperature[7] = kNaN;
         },
         ResultCode::NoResult},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh room for each case, since spoil changes the zone for good.
        ZoneBuilder room;
        room.AdiabaticBox(kConcrete);
        c.spoil(*room.zone);
        EXPECT_EQ(room.zone->Calculate(), c.expected);
        EXPECT_FALSE(room.zone->m_hasResults);
    }
}

TEST_F(ZoneChecks, AcceptsTemperaturesUpToTheirBound)
{
    ZoneBuilder room;
    room.AdiabaticBox(kGypsumBoard);
    // Exactly the bound, which counts as valid.
    room.zone->TmpExtAir[3] = -273.15;
    EXPECT_EQ(room.zone->Calculate(), ResultCode::Success);
    EXPECT_TRUE(room.zone->m_hasResults);
}

TEST_F(ZoneChecks, NamesTheLargestErrorWhenTheDaysDoNotAgree)
{
    ZoneBuilder room;
    room.AdiabaticBox(kConcrete);
    // A neighbour held at 40 against a room at 24 keeps heat flowing into the concrete, so three
    // days are too few to agree within 0.001.
    room.Add(SurfaceKind::AdjacentSpace, 10, kConcrete).adjacentTemperature.fill(40);
    room.zone->m_maxDays = 3;
    room.zone->SetTolerance(3);
    ASSERT_EQ(room.zone->Calculate(), ResultCode::NoConvergence);
    char expected[32];
    // Three decimals because of SetTolerance(3) above: the text must show the error with as many
    // decimals as the tolerance has.
    std::snprintf(expected, sizeof expected, "%.3f", room.zone->absDeltaT);
    EXPECT_EQ(room.zone->GetResultText(ResultCode::NoConvergence),
              std::string("Die Berechnung führt nicht zu einer Lösung.\nDer max. Fehler liegt bei ") +
                  expected + " Kelvin");
    EXPECT_EQ(room.zone->GetResultText(ResultCode::NoLayers), "Eine Hüllfläche hat keine Schichten.");

    room.zone->absDeltaT = 1e100; // days that ran away
    char runaway[128];
    // 1e100 has 101 digits before the point, so with ".000 Kelvin" and the closing null it takes
    // 113 of the 128 bytes.
    std::snprintf(runaway, sizeof runaway, "%.3f Kelvin", 1e100);
    const std::string text = room.zone->GetResultText(ResultCode::NoConvergence);
    EXPECT_EQ(text.substr(text.size() - std::strlen(runaway)), runaway);

    room.zone->absDeltaT = 0.5;
    for (const double tolerance : {0.0, -1.0, 1e300}) {
        room.zone->m_tolerance = tolerance; // no number of decimals to be had from it
        EXPECT_NE(room.zone->GetResultText(ResultCode::NoConvergence).find(" Kelvin"), std::string::npos);
    }
}

TEST_F(ZoneChecks, AlwaysComputesASecondDay)
{
    // Everything at the target already: the first day changes nothing, yet a success needs two.
    ZoneBuilder room;
    room.AdiabaticBox(kGypsumBoard);
    room.zone->m_maxDays = 1;
    EXPECT_EQ(room.zone->Calculate(), ResultCode::NoConvergence);
    room.zone->m_maxDays = 2;
    EXPECT_EQ(room.zone->Calculate(), ResultCode::Success);
}

TEST_F(ZoneChecks, SetsItsToleranceByDecimals)
{
    WdZone zone;
    zone.SetTolerance(3);
    // The tolerance is ten to the power of minus the argument, so a negative count widens it: 3
    // gives 0.001 and -2 gives 100.
    EXPECT_NEAR(zone.m_tolerance, 0.001, 1e-18);
    zone.SetTolerance(-2);
    EXPECT_NEAR(zone.m_tolerance, 100, 1e-12);
    zone.SetAirWeightPercent(35);
    EXPECT_DOUBLE_EQ(zone.m_airWeight, 0.35);
}
