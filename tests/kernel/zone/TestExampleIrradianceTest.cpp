/*
 * Checks that each test example puts a prescribed hourly series in place of the sun, split into a
 * direct and a diffuse part. The first test asks the lookup functions directly. The second runs a
 * whole zone twice and shows that, for a room with a matching text, the diagnostic switch decides
 * whether the series reaches a wall. The last covers the comparisons within a tolerance.
 */
#include "zone/TestExampleIrradiance.h"

#include "ZoneBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <string>

TEST(TestExampleIrradiance, PrescribesTheSeriesOfEachExample)
{
    Hourly<float> direct, diffuse;
    GetTestExampleWindowIrradiance(5, 123.4, direct, diffuse);
    // The direct part is the total less the diffuse part: 385 - 129 = 256 W/m².
    EXPECT_EQ(direct[11], 385 - 129);
    EXPECT_EQ(diffuse[11], 129);
    EXPECT_EQ(direct[4] + direct[5] + direct[6], 0);
    EXPECT_EQ(diffuse[4], 17);

    Hourly<float> south, southDiffuse;
    // Example 8 goes by the facing angle: 180 gives the very series of example 5, while 200 gives
    // zeros.
    GetTestExampleWindowIrradiance(8, 180, south, southDiffuse);
    EXPECT_EQ(south, direct);
    GetTestExampleWindowIrradiance(8, 200, direct, diffuse);
    EXPECT_EQ(std::accumulate(direct.begin(), direct.end(), 0.0f) +
                  std::accumulate(diffuse.begin(), diffuse.end(), 0.0f),
              0);
    GetTestExampleWindowIrradiance(9, 270, direct, diffuse);
    EXPECT_EQ(direct[15], 528 - 128);

    GetTestExampleWallIrradiance(5, 180, direct, diffuse);
    EXPECT_EQ(std::accumulate(direct.begin(), direct.end(), 0.0f), 0);
    GetTestExampleWallIrradiance(9, 270, direct, diffuse);
    EXPECT_EQ(direct[14], 685 - 191);
    EXPECT_EQ(diffuse[18], 53);

    GetEN15255Irradiance(direct);
    EXPECT_EQ(direct[15], 778);
    EXPECT_EQ(direct[19], 0);
}

TEST(TestExampleIrradiance, AppliesOnlyInDiagnosticModeToARoomSoNamed)
{
    for (const bool diagnostic : {false, true}) {
        SCOPED_TRACE(diagnostic);
        ZoneBuilder room;
        room.zone->m_roomText = "Testbeispiel 09";
        room.zone->m_diagnostic = diagnostic;
        room.zone->m_logFolder = std::filesystem::temp_directory_path();
        room.zone->m_logPrefix = "coolload-test-example - ";
        room.AdiabaticBox(kGypsumBoard);
        WdSurface& wall = room.Add(SurfaceKind::Outside, 10, kConcrete);
        wall.FacingAngle = 270;
        wall.TiltAngle = 90;
        room.zone->m_month = 12; // a winter day: the sun's west wall gets far less than the example's
        ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
        // Comparing two bools checks both rounds in one line: 494 W/m² must appear with the switch
        // on and must not with it off.
        EXPECT_EQ(wall.irradianceDirect[14] == 685 - 191, diagnostic);
    }
    // Both rounds share the log prefix, so one clean-up after the loop covers them; removing a
    // file that does not exist is no error.
    for (const char* log :
         {"Ausgabe Berechnungsvorgang detailliert.txt", "Ausgabe Berechnung Leitfähigkeitsmatrix.txt"})
        std::filesystem::remove(std::filesystem::temp_directory_path() /
                                (std::string("coolload-test-example - ") + log));
}

TEST(TestExampleIrradiance, ComparesWithinATolerance)
{
    EXPECT_TRUE(IsNearZero(1e-11, 1e-10));
    // Ordered comparisons with NaN are false, so NaN must not pass as near zero.
    EXPECT_FALSE(IsNearZero(std::numeric_limits<double>::quiet_NaN(), 1e-10));
    EXPECT_TRUE(IsNearlyEqual(270, 270 + 1e-11, 1e-10));
    EXPECT_FALSE(IsNearlyEqual(270, 270.001, 1e-10));
}
