/*
 * Pins down decimal rounding for double and float, and a comparison with a tolerance. Tables of
 * cases cover ties, negative places, values too large for an integer, infinities and NaN.
 */
#include "Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Rounding, HalvesRoundAwayFromZeroAtAnyPlace)
{
    struct Case
    {
        double value;
        int decimals;
        double rounded;
    };
    // Negative places round left of the point: 1234.5 at -2 is 12.345 hundreds, so 12, so 1200. A
    // tie moves away from zero: -0.125 at 2 is -12.5 hundredths, so -13, so -0.13.
    for (const Case& c :
         {Case{2.5, 0, 3.0}, Case{-2.5, 0, -3.0}, Case{1234.5, -2, 1200.0}, Case{-0.125, 2, -0.13},
          Case{0.4999, 0, 0.0}, Case{21.04999, 1, 21.0}, Case{-7.0, 3, -7.0}}) {
        EXPECT_DOUBLE_EQ(RoundToDecimals(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;
        EXPECT_FLOAT_EQ(RoundToDecimalsFloat(float(c.value), c.decimals), float(c.rounded))
            << c.value << " to " << c.decimals;
    }
}

TEST(Rounding, FloatRoundingWorksOnTheFloatsOwnValue)
{
    // 2.36f is 2.3599998950958252, 0.125f exact: the rounding sees the stored float, not a decimal.
    EXPECT_EQ(RoundToDecimalsFloat(2.36f, 1), 2.4f);
    EXPECT_EQ(RoundToDecimalsFloat(12.5f, 0), 13.0f);
    EXPECT_EQ(RoundToDecimalsFloat(-12.5f, 0), -13.0f);
    EXPECT_EQ(RoundToDecimalsFloat(1234.0f, -2), 1200.0f);
    EXPECT_EQ(RoundToDecimalsFloat(7.0395f, 3), 7.04f); // 7.0395f lies just above 7.0395
    EXPECT_EQ(RoundToDecimalsFloat(0.125f, 2), 0.13f);
}

TEST(Rounding, ValuesBeyondAnIntegerComeBackUnchanged)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // The finite values lie beyond the 64-bit integer range of about ±9.2e18, so a detour through
    // an integer would spoil them.
    for (const double huge : {1e30, -3e19, std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(RoundToDecimals(huge, 0), huge);
        EXPECT_EQ(RoundToDecimalsFloat(float(huge), 2), float(huge));
    }
    // NaN is unequal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(RoundToDecimals(kNaN, 2)));
    EXPECT_TRUE(std::isnan(RoundToDecimalsFloat(float(kNaN), 2)));
}

TEST(Rounding, LessOrNearlyEqualAllowsTheTolerance)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case
    {
        double a, b, tolerance;
        bool expected;
    };
    // The results match a - b strictly below the tolerance: 1 against 1 with tolerance 0 fails
    // since 0 < 0 is false, and infinity minus infinity is NaN, which compares false.
    for (const Case& c : {Case{1e-11, 0, 1e-10, true}, Case{2e-10, 0, 1e-10, false}, Case{-5, 0, 0, true},
                          Case{1, 1, 0, false}, Case{1, 1, 1e-12, true}, Case{kInfinity, kInfinity, 1, false},
                          Case{-kInfinity, kInfinity, 0, true}})
        EXPECT_EQ(IsLessOrNearlyEqual(c.a, c.b, c.tolerance), c.expected)
            << c.a << " " << c.b << " " << c.tolerance;
}
