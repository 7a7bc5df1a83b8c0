/*
 * Checks the solar geometry functions against known values and at the inputs where they could
 * break down: bad dates, the pole, the zenith and a site near the date line. Angles are in
 * radians, and a solar azimuth counts from south, negative towards east and positive towards west.
 * CalcSolarAzimuth takes the altitude as an argument, so the date line and zenith tests get it
 * from CalcSolarAltitude for the same site, day and hour first.
 */
#include "solar/SolarGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;
}

TEST(SolarGeometry, CountsTheDayOfTheYear)
{
    struct Case
    {
        int month, day, expected;
    };
    // Bad input falls back instead of failing. Days 0 and 32 become 21, so 7/0 gives 181 + 21 =
    // 202; months 0 and 13 add no days, so 13/40 gives 21. The length of the month is not checked:
    // 2/30 gives 31 + 30 = 61, the same as 3/2.
    for (const Case& c : {Case{1, 1, 1}, Case{3, 1, 60}, Case{12, 31, 365}, Case{2, 30, 61}, Case{7, 0, 202},
                          Case{7, 32, 202}, Case{0, 5, 5}, Case{13, 5, 5}, Case{13, 40, 21}}) {
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.day);
        EXPECT_EQ(CalcDayOfYear(c.month, c.day), c.expected);
    }
}

TEST(SolarGeometry, FindsTheMonthOfADay)
{
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(CalcMonthOfDay(CalcDayOfYear(month, 1)), month);
        EXPECT_EQ(CalcMonthOfDay(CalcDayOfYear(month, 28)), month);
    }
    EXPECT_EQ(CalcMonthOfDay(365), 12);
    // Past the 365-day year the month falls back to July.
    EXPECT_EQ(CalcMonthOfDay(366), 7);
}

// Hand calculation of the handbook's formulas.
TEST(SolarGeometry, GivesDeclinationEquationOfTimeAndOrbitalIrradiance)
{
    EXPECT_NEAR(RadiansToDegrees(CalcDeclination(80)), -0.40, 0.005);
    EXPECT_NEAR(CalcEquationOfTime(80), -7.86, 0.005);
    EXPECT_NEAR(RadiansToDegrees(CalcDeclination(172)), 23.45, 0.005);
    EXPECT_NEAR(CalcExtraterrestrialIrradiance(1), 1412.08, 0.005);
}

TEST(SolarGeometry, GivesTheAirMassOfKastenAndYoung)
{
    EXPECT_NEAR(CalcAirMass(kPi / 2), 0.99971, 5e-6);
    EXPECT_NEAR(CalcAirMass(kPi / 6), 1.99429, 5e-6);
}

TEST(SolarGeometry, TurnsAzimuthsIntoPlaneAngles)
{
    EXPECT_DOUBLE_EQ(AzimuthToPlaneAngle(0), 1.5 * kPi);
    EXPECT_DOUBLE_EQ(AzimuthToPlaneAngle(kPi / 2), kPi);
    EXPECT_DOUBLE_EQ(AzimuthToPlaneAngle(-kPi / 2), 2 * kPi) << "east stays 2 pi, not 0";
    EXPECT_DOUBLE_EQ(AzimuthToPlaneAngle(kPi), 0.5 * kPi);
    // 1.5 pi + 0.75 pi = 2.25 pi is more than a full turn, so 2 pi comes off, which costs some
    // rounding.
    EXPECT_NEAR(AzimuthToPlaneAngle(-0.75 * kPi), 0.25 * kPi, 1e-15);
}

TEST(SolarGeometry, KeepsTheAzimuthDenominatorAwayFromZeroAtThePole)
{
    // In doubles cos(kPi / 2) is about 6e-17, so a quotient with the cosine of the latitude below
    // the line would blow up.
    const double azimuth = CalcSolarAzimuth(DegreesToRadians(20), kPi / 2, 0, 172, 0, 10);
    EXPECT_TRUE(std::isfinite(azimuth));
    EXPECT_LE(azimuth, 0) << "before noon";
}

TEST(SolarGeometry, TakesTheHalfOfTheDayFromTheWrappedSolarTime)
{
    // 175° W in UTC+13: the local standard meridian lies 195° east of the site, so the apparent solar
    // time runs a day behind. The sun must still rise in the east and set in the west.
    const double longitude = DegreesToRadians(-175);
    // At 15° an hour, -175 - 195 = -370° shifts the clock by -24.67 h: 8 h becomes about -16.7 h
    // and wraps to 7.3 h.
    const double meridian = DegreesToRadians(13 * 15);
    const double latitude = DegreesToRadians(-15);
    const int day = 172;
    for (const double hour : {8.0, 10.0}) {
        const double altitude = CalcSolarAltitude(latitude, longitude, day, meridian, hour);
        ASSERT_GT(altitude, 0);
        EXPECT_LT(CalcSolarAzimuth(altitude, latitude, longitude, day, meridian, hour), 0) << hour << " h";
    }
    // 14 h becomes about -10.7 h. Compared with noon unwrapped it would count as morning and turn
    // the sign; wrapped it is 13.3 h.
    for (const double hour : {14.0, 16.0}) {
        const double altitude = CalcSolarAltitude(latitude, longitude, day, meridian, hour);
        ASSERT_GT(altitude, 0);
        EXPECT_GT(CalcSolarAzimuth(altitude, latitude, longitude, day, meridian, hour), 0) << hour << " h";
    }
}

TEST(SolarGeometry, ClampsTheCosinesOfAltitudeAndAzimuth)
{
    // At the subsolar point the sine of the altitude rounds above 1 and its cosine to about 0.
    const int day = 80;
    const double latitude = CalcDeclination(day);
    // The clock time at which solar time is 12 on the meridian: 12 + 7.86 / 60, about 12.13 h.
    const double noon = 12 - CalcEquationOfTime(day) / 60;
    const double altitude = CalcSolarAltitude(latitude, 0, day, 0, noon);
    EXPECT_NEAR(altitude, kPi / 2, 1e-6);
    EXPECT_FALSE(std::isnan(CalcSolarAzimuth(altitude, latitude, 0, day, 0, noon)));
    EXPECT_FALSE(std::isnan(CalcSolarAzimuth(kPi / 2, latitude, 0, day, 0, noon)));
}

TEST(SolarGeometry, Ashrae2005CoefficientsAreTheTableOnThe21st)
{
    // ASHRAE Handbook of Fundamentals 2005, chapter 31.
    const double A[] = {1202, 1187, 1164, 1130, 1106, 1092, 1093, 1107, 1136, 1166, 1190, 1204};
    const double B[] = {0.141, 0.142, 0.149, 0.164, 0.177, 0.185, 0.186, 0.182, 0.165, 0.152, 0.144, 0.141};
    const double C[] = {0.103, 0.104, 0.109, 0.120, 0.130, 0.137, 0.138, 0.134, 0.121, 0.111, 0.106, 0.103};
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        double a = 0, b = 0, c = 0;
        GetASHRAE2005Coefficients(month, a, b, c);
        EXPECT_EQ(a, A[month - 1]);
        EXPECT_EQ(b, B[month - 1]);
        EXPECT_EQ(c, C[month - 1]);
        const Ashrae2005Coefficients day = GetASHRAE2005CoefficientsForDay(CalcDayOfYear(month, 21));
        EXPECT_DOUBLE_EQ(day.A, A[month - 1]);
        EXPECT_DOUBLE_EQ(day.B, B[month - 1]);
        EXPECT_DOUBLE_EQ(day.C, C[month - 1]);
    }
    // Starting from 1 shows that an invalid month overwrites the outputs with zeros.
    double a = 1, b = 1, c = 1;
    GetASHRAE2005Coefficients(13, a, b, c);
    EXPECT_EQ(a + b + c, 0);
}

TEST(SolarGeometry, Ashrae2005CoefficientsRunLinearlyBetweenThe21sts)
{
    // 31 July: 10 of the 31 days from 21 July to 21 August.
    const Ashrae2005Coefficients july31 = GetASHRAE2005CoefficientsForDay(CalcDayOfYear(7, 31));
    EXPECT_NEAR(july31.A, 1093 + (1107 - 1093) * 10.0 / 31, 1e-9);
    // 1 January lies 11 of the 31 days after 21 December.
    const Ashrae2005Coefficients january1 = GetASHRAE2005CoefficientsForDay(1);
    EXPECT_NEAR(january1.A, 1204 + (1202 - 1204) * 11.0 / 31, 1e-9);
    EXPECT_NEAR(january1.B, 0.141, 1e-12);
    // No step from one day to the next anywhere in the year.
    for (int day = 1; day <= 365; ++day) {
        const Ashrae2005Coefficients today = GetASHRAE2005CoefficientsForDay(day);
        // Day 365 is followed by day 1, so the turn of the year is covered too.
        const Ashrae2005Coefficients next = GetASHRAE2005CoefficientsForDay(day % 365 + 1);
        // The steepest stretch is March to April, 34 / 31 = 1.1 a day; a table held constant over
        // each month would jump by 34.
        EXPECT_LT(std::abs(next.A - today.A), 1.5) << day;
        EXPECT_LT(std::abs(next.C - today.C), 0.0005) << day;
    }
}
