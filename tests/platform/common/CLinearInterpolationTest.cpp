/*
 * Tests a table of points that is read by straight-line interpolation, mostly on one falling curve
 * with six points. Points may be added in any order and the table keeps them sorted by x, which
 * both the reading and the index access rely on. One special value stands for every missing
 * answer: an empty table, an x outside the points when clamping is off, or an index past the end.
 */
#include "CLinearInterpolation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// The default SHGC curve of a window: angle of incidence in degrees, SHGC in percent.
CLinearInterpolation ShgcCurve()
{
    CLinearInterpolation curve;
    for (const auto& [angle, shgc] :
         {std::pair{0.0, 80.0}, {40.0, 78.0}, {50.0, 74.0}, {60.0, 66.0}, {70.0, 50.0}, {80.0, 26.0}})
        curve.Add(angle, shgc);
    return curve;
}

// The tests compare this with ==, so it is an ordinary number and not NaN, which would never equal
// itself.
constexpr double kNone = CLinearInterpolation::kNoValue;

} // namespace

TEST(CLinearInterpolation, InterpolatesLinearlyBetweenPoints)
{
    // 45 lies halfway between 40 and 50 and gives (78 + 74) / 2 = 76. Outside the points, clamping
    // returns the nearest end, 80 for -5 and 26 for 90. NaN has no nearest end and gives no value
    // either way.
    const CLinearInterpolation curve = ShgcCurve();
    const struct
    {
        double x, clamped, unclamped;
    } cases[] = {
        {0, 80, 80},  {20, 79, 79},    {45, 76, 76},    {65, 58, 58},        {80, 26, 26},
        {75, 38, 38}, {-5, 80, kNone}, {90, 26, kNone}, {NAN, kNone, kNone},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(curve.GetY(c.x, true), c.clamped) << c.x;
        EXPECT_DOUBLE_EQ(curve.GetY(c.x, false), c.unclamped) << c.x;
    }
}

TEST(CLinearInterpolation, AnEmptyOrSinglePointTable)
{
    CLinearInterpolation table;
    EXPECT_TRUE(table.isEmpty());
    EXPECT_EQ(table.GetY(1, true), kNone);
    EXPECT_EQ(table.firstY(), kNone);
    EXPECT_EQ(table.lastY(), kNone);
    table.Add(5, 42);
    EXPECT_EQ(table.GetY(5, false), 42);
    // A single point has no line to follow: clamped it answers for every x, unclamped only for its
    // own.
    EXPECT_EQ(table.GetY(7, true), 42);
    EXPECT_EQ(table.GetY(7, false), kNone);
}

TEST(CLinearInterpolation, KeepsItsPointsOrderedAndReplacesAPointAtTheSameX)
{
    CLinearInterpolation curve = ShgcCurve();
    curve.Add(90, 0);
    curve.Add(10, 79.5);
    curve.Add(40, 77);
    // Six points plus 90 and 10 make eight, since 40 overwrites its y and a NaN x is refused.
    curve.Add(NAN, 1);
    ASSERT_EQ(curve.getSize(), 8u);
    const double xs[] = {0, 10, 40, 50, 60, 70, 80, 90};
    for (std::size_t i = 0; i < curve.getSize(); ++i)
        EXPECT_EQ(curve.GetAtXArray(i), xs[i]);
    EXPECT_EQ(curve.GetAtYArray(2), 77);
    EXPECT_EQ(curve.firstY(), 80);
    EXPECT_EQ(curve.lastY(), 0);
    EXPECT_TRUE(curve.SetAtYArray(7, 5));
    // Index 7 is the point at 90, now 5, so 85 gives (26 + 5) / 2 = 15.5.
    EXPECT_EQ(curve.GetY(85, false), 15.5);
    EXPECT_FALSE(curve.SetAtYArray(8, 1));
    EXPECT_EQ(curve.GetAtXArray(8), kNone);
    curve.reset();
    EXPECT_TRUE(curve.isEmpty());
}

TEST(CLinearInterpolation, ChangingXAndYGivesTheInverse)
{
    CLinearInterpolation curve = ShgcCurve();
    const CLinearInterpolation copy = curve;
    curve.changeXandY();
    ASSERT_EQ(curve.getSize(), 6u);
    // The y values fall as the angle rises, so the swapped table has to be put in order again and
    // begins with the last y, 26.
    EXPECT_EQ(curve.GetAtXArray(0), 26);
    for (const double angle : {0.0, 20.0, 45.0, 65.0, 79.0})
        EXPECT_NEAR(curve.GetY(copy.GetY(angle, false), false), angle, 1e-12) << angle;
    curve.changeXandY();
    EXPECT_EQ(curve, copy);
}
