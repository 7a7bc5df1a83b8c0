/*
 * Checks the limits that tell a possible dew point from an impossible one, first for single pairs
 * and whole profiles, then for a stored climate setting. The pair check accepts air up to
 * saturation, the profile check returns the first hour that breaks the limit, and the setting
 * check turns such values into German sentences. The tables pair values just inside a limit with
 * values just outside it.
 */
#include "climate/DewPointLimit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(DewPointLimit, AllowsSaturatedAirAndRefusesMoreThanItCanHold)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double dryBulb, dewPoint;
        bool possible;
    };
    // Stored values have two decimals, so a dew point may exceed its dry bulb by a rounding error:
    // 0.004 K passes and 0.01 K does not. Comparisons with NaN are false, which makes NaN on
    // either side a case to test.
    for (const Case& c : std::vector<Case>{{32.0, 17.0, true},
                                           {20.0, 20.0, true},   // saturated
                                           {20.0, 20.004, true}, // a rounding step above
                                           {20.0, 20.01, false},
                                           {33.0, 45.0, false},
                                           {32.0, 99.9, false}, // a weather file's missing marker
                                           {-10.0, -40.0, true},
                                           {nan, 10.0, false},
                                           {20.0, nan, false},
                                           {inf, 10.0, false}}) {
        SCOPED_TRACE(testing::Message() << c.dryBulb << " / " << c.dewPoint);
        EXPECT_EQ(IsPossibleDewPoint(c.dryBulb, c.dewPoint), c.possible);
    }
}

TEST(DewPointLimit, NamesTheFirstHourAboveItsDryBulb)
{
    std::vector<float> dryBulbs(24, 25.0f);
    std::vector<float> dewPoints(24, 15.0f);
    EXPECT_EQ(FirstImpossibleDewPointHour(dryBulbs, dewPoints), std::nullopt);
    // Two hours break the limit and the earlier one must be named, as an index from 0.
    dewPoints[17] = 9999.0f;
    dewPoints[20] = 26.0f;
    EXPECT_EQ(FirstImpossibleDewPointHour(dryBulbs, dewPoints), 17);
    // Without dew points there is nothing to compare, so the result is no hour rather than a read
    // past the end.
    EXPECT_EQ(FirstImpossibleDewPointHour(dryBulbs, std::vector<float>{}), std::nullopt);
}

} // namespace

#include "climate/DesignDayCheck.h"

namespace {

TEST(DesignDayCheck, NamesEachKindOfImpossibleStoredValueOnce)
{
    struct Case
    {
        const char* what;
        int hour; ///< the hour changed, or -1 for the elevation
        float dryBulb, dewPoint;
        std::vector<const char*> findings; ///< a part of each finding, in order
    };
    // The hour is an index from 0 while the sentence counts from 1, so index 14 appears as "Stunde
    // 15". A dew point of 9999 is named once as beyond any weather and not again as above its dry
    // bulb. Equal temperatures, as in the first row, are sound.
    for (const Case& c : std::vector<Case>{
             {"sound", 3, 25.0f, 25.0f, {}},
             {"dew point above its dry bulb",
              14,
              30.0f,
              30.5f,
              {"in Stunde 15 mit 30.50°C über der Außentemperatur von 30.00°C"}},
             {"dew point beyond any weather",
              16,
              30.0f,
              9999.0f,
              {"in Stunde 17 eine Taupunkttemperatur von 9999°C"}},
             {"both beyond",
              0,
              -150.0f,
              9999.0f,
              {"eine Außentemperatur von -150°C", "Taupunkttemperatur von 9999°C"}},
             {"an elevation above any site", -1, 0.0f, 0.0f, {"Höhe des Standorts von 20000 m"}}}) {
        SCOPED_TRACE(c.what);
        ClimateSetting setting;
        ClimateDay& day = setting.m_designDay;
        // The other hours hold plausible values, so a finding can come only from the changed hour
        // or the elevation.
        day.SetDryBulbProfile(std::vector<float>(24, 20.0f));
        day.SetDewPointProfile(std::vector<float>(24, 12.0f));
        if (c.hour >= 0) {
            day.SetDryBulb(c.hour, c.dryBulb);
            day.SetDewPoint(c.hour, c.dewPoint);
        } else {
            setting.m_site.m_elevation = 20000.0f;
        }
        const std::vector<std::string> findings = FindImpossibleDesignDayValues(setting);
        // Has to stop the test on a mismatch, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(findings.size(), c.findings.size());
        for (std::size_t i = 0; i < findings.size(); ++i)
            EXPECT_NE(findings[i].find(c.findings[i]), std::string::npos) << findings[i];
    }
}

} // namespace
