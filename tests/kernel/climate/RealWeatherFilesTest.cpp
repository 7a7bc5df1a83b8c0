// The weather files of real stations, which are not part of the sources: the tests read them from
// the folder that COOLLOAD_WEATHER_DIR names.

#include "Physics.h"
#include "air/MoistAir.h"
#include "climate/ClimateData.h"

#include "TestDialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

/// The annual 0.4 % design day of a station, from a calculation of its own (README of the folder).
struct Station
{
    // Name without extension; the test adds ".epw" to it.
    const char* file;
    int month;
    double pressure; // Pa
    double tauBeam;
    double tauDiffuse;
    double maximum; // °C, at the two hours below
    // Hours are indices from 0. Two neighbouring hours share the maximum because two entries of
    // the daily range table are 0.00.
    int maximumHours[2];
    double minimum; // °C
    int minimumHour;
    // Follows from maximum, minimum and fraction: Chicago has 33.30 - 0.88 * 10.5 = 24.06 °C at
    // index 0. Phoenix runs one hour later and takes 0.82 there: 43.40 - 0.82 * 12 = 33.56 °C.
    double dryBulb0;
    double dryBulb9;
    double dewPoint0;
    double dewPoint14;
};

// The values are matched to the members by position, so a new station must keep their order; two
// swapped temperatures would still compile.
constexpr Station kStations[] = {
    {"USA_IL_Chicago-OHare.Intl.AP.725300_TMY3",
     7,
     98934,
     0.455,
     2.050,
     33.30,
     {13, 14},
     22.80,
     4,
     24.06,
     29.31,
     16.46,
     20.02},
    {"USA_AZ_Phoenix-Sky.Harbor.Intl.AP.722780_TMY3",
     7,
     97342,
     0.588,
     1.653,
     43.40,
     {14, 15},
     31.40,
     5,
     33.56,
     36.80,
     8.48,
     8.98},
    {"USA_CO_Golden-NREL.724666_TMY3",
     7,
     81201,
     0.424,
     2.025,
     33.00,
     {13, 14},
     17.80,
     4,
     19.62,
     27.22,
     3.56,
     5.45},
};

constexpr double kTolerance = 0.01; // K, as the table gives them

std::filesystem::path WeatherFolder()
{
    // getenv returns null for an unset variable, and a path must not be built from null. The empty
    // path stands for "no folder", as does a variable that is set but empty.
    const char* folder = std::getenv("COOLLOAD_WEATHER_DIR");
    return folder ? folder : "";
}

} // namespace

TEST(RealWeatherFiles, AnnualDesignDayOfEachStation)
{
    // Skipping leaves the test body at once, so machines without the files report a skip and not a
    // failure. Once a folder is named, a station file that cannot be loaded does fail the test.
    if (WeatherFolder().empty())
        GTEST_SKIP() << "COOLLOAD_WEATHER_DIR names no folder of weather files";
    for (const Station& station : kStations) {
        SCOPED_TRACE(station.file);
        ClimateData data;
        ASSERT_TRUE(data.LoadClimateFiles(WeatherFolder() / (std::string(station.file) + ".epw")))
            << data.GetErrorText();
        EXPECT_EQ(data.m_year.m_days.size(), 365u);
        // The table gives whole pascals, hence half a pascal of tolerance.
        EXPECT_NEAR(StandardAtmospherePressure(data.m_site.m_elevation), station.pressure, 0.5);
        const ClimateDay& day = data.m_designConditions.m_days[ClimateDesignConditions::Percent04];
        EXPECT_EQ(day.GetMonth(), station.month);
        EXPECT_EQ(day.GetDay(), ClimateDay::kNotSet);
        EXPECT_NEAR(day.GetTauBeam(), station.tauBeam, 1e-6);
        EXPECT_NEAR(day.GetTauDiffuse(), station.tauDiffuse, 1e-6);
        for (const int hour : station.maximumHours)
            EXPECT_NEAR(day.GetDryBulb(hour), station.maximum, kTolerance) << hour;
        // Of the two equal hours the first must be returned.
        EXPECT_EQ(day.GetWarmestHour(), station.maximumHours[0]);
        EXPECT_EQ(day.GetColdestHour(), station.minimumHour);
        EXPECT_NEAR(day.GetDryBulb(station.minimumHour), station.minimum, kTolerance);
        EXPECT_NEAR(day.GetDryBulb(0), station.dryBulb0, kTolerance);
        EXPECT_NEAR(day.GetDryBulb(9), station.dryBulb9, kTolerance);
        EXPECT_NEAR(day.GetDewPoint(0), station.dewPoint0, kTolerance);
        // Dew points depend on the air pressure as well, so they also check that the elevation of
        // the station enters the calculation.
        EXPECT_NEAR(day.GetDewPoint(14), station.dewPoint14, kTolerance);
    }
}

TEST(RealWeatherFiles, AStationWithoutOpticalDepthsIsRefused)
{
    if (WeatherFolder().empty())
        GTEST_SKIP() << "COOLLOAD_WEATHER_DIR names no folder of weather files";
    ClimateData data;
    // The load has to fail with the code for absent optical depths; the second check tells this
    // from a file that was not found.
    EXPECT_FALSE(data.LoadClimateFiles(WeatherFolder() / "USA_CO_Denver-Stapleton_TMY.stat"));
    EXPECT_EQ(data.GetResultCode(), ClimateFileError::NoOpticalDepths);
}
