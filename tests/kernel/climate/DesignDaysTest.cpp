/*
 * Checks how design days get their 24 hourly temperatures: a design maximum less the daily range
 * times a fraction that depends on solar time. The first tests call the profile function with
 * fixed numbers; the fixture then loads a generated pair of weather files and checks the annual
 * and monthly days built from them. Expected dry bulbs are computed here from the same inputs, and
 * dew points from dry and wet bulb at the site's air pressure. Tests that change the loaded
 * statistics must build the days again before they read them.
 */
#include "climate/DesignDays.h"
#include "Physics.h"
#include "WeatherFiles.h"
#include "air/MoistAir.h"
#include "climate/ClimateData.h"

#include "TestDialogs.h"

#include <gtest/gtest.h>

namespace {

/// The fraction of the daily range by clock hour 1..24 of solar time (ASHRAE Handbook of
/// Fundamentals 2013, chapter 14, table 6).
constexpr double kFraction[24] = {0.88, 0.92, 0.95, 0.98, 1.00, 0.98, 0.91, 0.74, 0.55, 0.38, 0.23, 0.13,
                                  0.05, 0.00, 0.00, 0.06, 0.14, 0.24, 0.39, 0.50, 0.59, 0.68, 0.75, 0.82};

constexpr double kMaximum = 32.0; // °C
constexpr double kRange = 10.0;   // K

// The day of the month is fixed at 21, so tests vary just the month and the position relative to
// the time zone.
DayProfile Profile(int month, double longitude, double timeZone)
{
    DayProfile profile{};
    BuildDesignDayProfile(profile, kMaximum, kRange, month, 21, longitude, timeZone);
    return profile;
}

} // namespace

TEST(DesignDays, OnItsStandardMeridianEachHourTakesItsOwnFraction)
{
    // The equation of time never reaches 30 minutes, so clock and solar hour round alike.
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        // The sun covers 15° an hour, so 15° E is the meridian of GMT+1 and leaves no shift from
        // longitude.
        const DayProfile profile = Profile(month, 15.0, 1.0);
        for (int h = 0; h < 24; ++h)
            EXPECT_NEAR(profile[h], kMaximum - kRange * kFraction[h], 1e-5);
        // Index 4 is clock hour 5 with fraction 1.00, hence 32 - 10 = 22 °C; index 13 is hour 14
        // with fraction 0.00, the maximum itself.
        EXPECT_NEAR(profile[4], kMaximum - kRange, 1e-5);
        EXPECT_NEAR(profile[13], kMaximum, 1e-5);
    }
}

TEST(DesignDays, WestOfTheMeridianTheSunRunsBehindTheClock)
{
    // 6° E in GMT+1 lies 0.6 h behind; in July the equation of time adds about -6 minutes.
    const DayProfile profile = Profile(7, 6.0, 1.0);
    // Clock hour 1 is about 0.3 in solar time and rounds to 0, which wraps back to hour 24 with
    // fraction 0.82. Hours 15 and 16 become 14 and 15, the two entries of 0.00, and hour 6 becomes
    // 5, the coldest.
    EXPECT_NEAR(profile[0], kMaximum - kRange * 0.82, 1e-5);
    EXPECT_NEAR(profile[14], kMaximum, 1e-5);
    EXPECT_NEAR(profile[15], kMaximum, 1e-5);
    EXPECT_NEAR(profile[5], kMaximum - kRange, 1e-5);
    // 27° E in GMT+1 lies 0.8 h ahead: clock hour 24 rounds to solar hour 25, the first entry.
    EXPECT_NEAR(GetDailyRangeFraction(24, 27.0, 7, 21, 1.0), 0.88, 1e-12);
}

TEST(DesignDays, AFullTurnOfLongitudeGivesTheSameDay)
{
    // The far time zones force more than one wrap: 500° in GMT-12 is 680° from the meridian, or
    // about 45.3 hours. The comparison is exact because a full turn has to pick the same table
    // entries.
    for (const double longitude : {-170.0, 7.0, 140.0}) {
        SCOPED_TRACE(longitude);
        EXPECT_EQ(Profile(7, longitude + 360.0, -12.0), Profile(7, longitude, -12.0));
        EXPECT_EQ(Profile(7, longitude - 720.0, 12.0), Profile(7, longitude, 12.0));
    }
}

class DesignDaysFromFiles : public testing::Test
{
protected:
    // A failed assertion here keeps the test body from running, so the tests below can rely on
    // loaded data.
    void SetUp() override
    {
        ASSERT_TRUE(data.LoadClimateFiles(folder.WritePair("site", files))) << data.GetErrorText();
    }

    // Declared first and therefore destroyed last, after the data that was loaded from it.
    TemporaryFolder folder;
    WeatherFiles files = WeatherFiles::Year();
    ClimateData data;
};

TEST_F(DesignDaysFromFiles, AnnualDaysFollowTheDesignConditionsOfTheHottestMonth)
{
    const ClimateDesignConditions& design = data.m_designConditions;
    EXPECT_EQ(design.m_hottestMonth, 7);
    EXPECT_FLOAT_EQ(design.m_dailyRange, 11.5f);
    EXPECT_FLOAT_EQ(design.m_dewPoint[1], 17.0f);
    EXPECT_FLOAT_EQ(design.m_enthalpy[0], 60.0f);
    const CMoistAir air(StandardAtmospherePressure(150.0));
    // The wet bulb has a daily range of its own, smaller than that of the dry bulb, but follows
    // the same fractions.
    const double wetBulbRange = WeatherFiles::WetBulbRange(7);
    const float dryBulbs[] = {32.0f, 30.5f, 29.0f};
    const float wetBulbs[] = {20.0f, 19.5f, 19.0f};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        const ClimateDay& day = design.m_days[level];
        EXPECT_EQ(day.GetMonth(), 7);
        // The day stays unset although the fractions below are those of the 21st.
        EXPECT_EQ(day.GetDay(), ClimateDay::kNotSet);
        EXPECT_FLOAT_EQ(day.GetTauBeam(), float(WeatherFiles::TauBeam(7)));
        EXPECT_FLOAT_EQ(day.GetTauDiffuse(), float(WeatherFiles::TauDiffuse(7)));
        for (int h = 0; h < 24; ++h) {
            // Hours are stored from 0 and fractions asked for from 1, hence h + 1. At 7.15° E
            // index 5 falls on solar hour 5 with fraction 1.00, so level 0 has 32 - 11.5 = 20.5 °C
            // there and a wet bulb of 20 - 6.4 = 13.6 °C.
            const double dryBulb = dryBulbs[level] - 11.5 * GetDailyRangeFraction(h + 1, 7.15, 7, 21, 1.0);
            const double wetBulb =
                wetBulbs[level] - wetBulbRange * GetDailyRangeFraction(h + 1, 7.15, 7, 21, 1.0);
            EXPECT_NEAR(day.GetDryBulb(h), dryBulb, 1e-5);
            EXPECT_NEAR(day.GetDewPoint(h), air.GetDewPointFromDryWetBulb(dryBulb, wetBulb), 1e-4);
        }
    }
}

TEST_F(DesignDaysFromFiles, AWetBulbAboveTheDryBulbMakesSaturatedAir)
{
    ClimateDesignConditions& design = data.m_designConditions;
    design.m_wetBulb[0] = 40.0f; // the wet-bulb range of July (6.4 K) is smaller than the dry-bulb range
    // Changing the field alone does not touch the finished days. After the rebuild the wet bulb is
    // at least 40 - 6.4 = 33.6 °C, above the highest dry bulb of 32 °C, so the limit applies in
    // all 24 hours.
    design.BuildAnnualDesignDays(7.15, 1.0);
    const ClimateDay& day = design.m_days[0];
    for (int h = 0; h < 24; ++h) {
        EXPECT_NEAR(day.GetDewPoint(h), day.GetDryBulb(h), 1e-4) << h;
        EXPECT_LE(day.GetDewPoint(h), day.GetDryBulb(h)) << "saturated air's dew point is its dry bulb";
    }
    // The same for the monthly days: row 0 holds the wet bulbs of the 0.4 % column, the one that
    // Build(0.4) reads.
    data.m_year.m_coincidentWetBulb[0].fill(45.0f);
    data.m_monthlyDesignDays.Build(0.4);
    for (const ClimateDay& monthly : data.m_monthlyDesignDays.m_days)
        for (int h = 0; h < 24; ++h)
            EXPECT_LE(monthly.GetDewPoint(h), monthly.GetDryBulb(h)) << monthly.GetMonth() << " " << h;
}

TEST_F(DesignDaysFromFiles, MonthlyDaysInterpolateBetweenTheColumnsOfTheStatistics)
{
    ClimateMonthlyDesignDays& monthly = data.m_monthlyDesignDays;
    // Each call builds the twelve days anew for its percentage. The day is returned as a copy, so
    // it outlasts the next build.
    const auto dayAt = [&](double percent, int month) {
        monthly.Build(percent);
        EXPECT_EQ(monthly.m_days.size(), 12u);
        return monthly.m_days[month - 1];
    };
    const CMoistAir air(StandardAtmospherePressure(150.0));
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        const double range = WeatherFiles::DailyRange(month);
        // Clock hour 14 belongs to index 13, the hour read in the checks below.
        const double fraction = GetDailyRangeFraction(14, 7.15, month, 21, 1.0);
        // 5 % is a column of the statistics, index 2, so its value is taken without interpolation.
        const double expected5 = WeatherFiles::DesignDryBulb(2, month) - range * fraction;
        EXPECT_NEAR(dayAt(5.0, month).GetDryBulb(13), expected5, 1e-5);
        // 1 % lies 0.375 of the way from the 0.4 % to the 2 % column.
        const double designAt1 =
            WeatherFiles::DesignDryBulb(0, month) +
            0.375 * (WeatherFiles::DesignDryBulb(1, month) - WeatherFiles::DesignDryBulb(0, month));
        const ClimateDay day = dayAt(1.0, month);
        EXPECT_NEAR(day.GetDryBulb(13), designAt1 - range * fraction, 1e-5);
        // The wet bulb is interpolated with the same weight, (1 - 0.4) / (2 - 0.4) = 0.375, before
        // its own daily range is taken off.
        const double wetAt1 =
            WeatherFiles::CoincidentWetBulb(0, month) +
            0.375 * (WeatherFiles::CoincidentWetBulb(1, month) - WeatherFiles::CoincidentWetBulb(0, month));
        const double wetBulb = wetAt1 - WeatherFiles::WetBulbRange(month) * fraction;
        EXPECT_NEAR(day.GetDewPoint(13), air.GetDewPointFromDryWetBulb(designAt1 - range * fraction, wetBulb),
                    1e-4);
        EXPECT_EQ(day.GetMonth(), month);
        EXPECT_FLOAT_EQ(day.GetTauBeam(), float(WeatherFiles::TauBeam(month)));
        EXPECT_NEAR(dayAt(20.0, month).GetDryBulb(13),
                    WeatherFiles::DesignDryBulb(3, month) - range * fraction, 1e-5)
            << "beyond the last column its value";
    }
    ExpectSupportReports expected;
    // A percentage of 100 is reported once for the build, not once per month, and still gives
    // twelve days.
    monthly.Build(100.0);
    EXPECT_EQ(Dialogs().reports.size(), 1u);
    EXPECT_EQ(monthly.m_days.size(), 12u) << "the build goes on";
}
