/*
 * Checks how a glazing record answers for an angle of incidence and how a window turns those
 * answers into hourly values. The record holds diffuse percentages and curves over the angle in
 * degrees; the window takes 24 angles in radians and stores fractions from 0 to 1. A look-up
 * applies the 90 degree rule first, then interpolates between the points and holds the last value
 * beyond them. The remaining tests cover replaced, copied and unusable data.
 */
#include "solar/SHGCData.h"
#include "solar/WindowOptics.h"

#include "TestDialogs.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

namespace {

/// A curve falling linearly from 70 % at 0° to 20 % at 80°.
SHGCCurve FallingCurve()
{
    SHGCCurve curve;
    for (const double angle : {0.0, 20.0, 40.0, 60.0, 80.0})
        curve.Add(angle, 70 - 50 * angle / 80);
    return curve;
}

/// A double glazing with its two layers and angle-dependent T, Rf and Rb.
SHGCData DoubleGlazing()
{
    SHGCData glazing;
    glazing.name = "2-fach";
    glazing.shgcDiffuse = 55;
    glazing.shgcCurve = FallingCurve();
    glazing.tDiffuse = 45;
    glazing.tCurve = FallingCurve();
    glazing.rfCurve = FallingCurve();
    glazing.rbCurve = FallingCurve();
    for (const int diffuse : {12, 4}) {
        GlassLayer layer{diffuse, FallingCurve()};
        glazing.layers.push_back(layer);
    }
    return glazing;
}

} // namespace

// Up to just below 90 degrees a new record answers 100, and from 90 on it answers 0. The range
// text shows a single number when both ends agree.
TEST(SHGCData, ANewRecordPassesEverythingUpTo80Degrees)
{
    const SHGCData glazing;
    EXPECT_EQ(glazing.version, 2);
    EXPECT_TRUE(glazing.layers.empty());
    for (const double angle : {0.0, 35.0, 80.0, 89.9}) {
        EXPECT_EQ(glazing.GetSHGC(angle), 100) << angle;
        EXPECT_EQ(glazing.GetT(angle), 100) << angle;
        EXPECT_EQ(glazing.GetRf(angle), 100) << angle;
        EXPECT_EQ(glazing.GetRb(angle), 100) << angle;
    }
    for (const double angle : {90.0, 120.0}) {
        EXPECT_EQ(glazing.GetSHGC(angle), 0);
        EXPECT_EQ(glazing.GetT(angle), 0);
    }
    EXPECT_EQ(glazing.GetSHGCRangeText(), "100");
}

TEST(SHGCData, InterpolatesOverTheAngleAndTakesNegativeAnglesByMagnitude)
{
    const SHGCData glazing = DoubleGlazing();
    // 30 lies midway between the points at 20 (57.5) and 40 (45), which gives 51.25.
    EXPECT_DOUBLE_EQ(glazing.GetSHGC(30), 51.25);
    EXPECT_DOUBLE_EQ(glazing.GetT(-30), 51.25);
    // The 90 degree rule looks at the signed angle, so -95 passes it. Only then is the magnitude
    // taken, and the curve answers with its last value, 20.
    EXPECT_DOUBLE_EQ(glazing.GetRb(-95), 20) << "the value at 90°, not 0";
    EXPECT_EQ(glazing.GetRf(95), 0);
    EXPECT_DOUBLE_EQ(glazing.GetAf(10, 1), 63.75);
}

// The curve ends at 80 degrees and is not extended along its slope, which would give 16.875 at 85.
TEST(SHGCData, HoldsTheLastPointsValueUpTo90Degrees)
{
    const SHGCData glazing = DoubleGlazing();
    for (const double angle : {80.0, 85.0, 89.99}) {
        EXPECT_DOUBLE_EQ(glazing.GetSHGC(angle), 20) << angle;
        EXPECT_DOUBLE_EQ(glazing.GetT(angle), 20) << angle;
        EXPECT_DOUBLE_EQ(glazing.GetAf(angle, 0), 20) << angle;
    }
}

TEST(SHGCData, KeepsTheSHGCWithin0To100Percent)
{
    SHGCData glazing;
    glazing.shgcCurve.reset();
    EXPECT_EQ(glazing.GetSHGC(30), 100) << "no points";
    glazing.shgcCurve.Add(10, 37);
    EXPECT_EQ(glazing.GetSHGC(60), 37) << "one point holds at every angle";
    glazing.shgcCurve.Add(50, -20);
    // Values outside 0 to 100 are not moved to the nearer limit: -20 gives 100 just as 130 does,
    // and so does NaN.
    EXPECT_EQ(glazing.GetSHGC(50), 100) << "a negative value";
    glazing.shgcCurve.SetAtYArray(1, 130);
    EXPECT_EQ(glazing.GetSHGC(50), 100);
    glazing.shgcCurve.SetAtYArray(1, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(glazing.GetSHGC(50), 100) << "not a number";
}

// An empty T curve makes the look-up fail. The answer is then 100 and one report is filed, and the
// second look-up on an intact curve must leave the count at 1.
TEST(SHGCData, ReportsALookUpThatFailsAndAnswers100Percent)
{
    ExpectSupportReports expected;
    SHGCData glazing;
    glazing.tCurve.reset();
    EXPECT_EQ(glazing.GetT(30), 100);
    EXPECT_EQ(Dialogs().reports.size(), 1u);
    EXPECT_EQ(glazing.GetRb(30), 100) << "an intact curve reports nothing";
    EXPECT_EQ(Dialogs().reports.size(), 1u);
}

// The lowest double marks a layer index that is too high or negative, so callers can tell it from
// a real percentage. From 90 degrees on the answer is 0 before the index is looked at.
TEST(SHGCData, GivesTheLowestDoubleForALayerItDoesNotHave)
{
    const SHGCData glazing = DoubleGlazing();
    EXPECT_EQ(glazing.GetAf(30, 2), std::numeric_limits<double>::lowest());
    EXPECT_EQ(glazing.GetAf(30, -1), std::numeric_limits<double>::lowest());
    EXPECT_EQ(glazing.GetAf(90, 2), 0) << "the angle rule comes first";
}

// The argument is limited to 0 and 100, so 150 becomes 100 and -5 becomes 0. Other curves go back
// to their new state as well, but the layers are kept.
TEST(SHGCData, SetsAConstantSHGCWithinItsLimits)
{
    SHGCData glazing = DoubleGlazing();
    glazing.SetConstantSHGC(150);
    EXPECT_EQ(glazing.GetSHGC(0), 100);
    EXPECT_EQ(glazing.GetSHGC(75), 100);
    EXPECT_EQ(glazing.GetSHGCRangeText(), "100");
    EXPECT_EQ(glazing.GetT(30), 100) << "T is reset too";
    EXPECT_EQ(glazing.layers.size(), 2u) << "the layers stay";
    glazing.SetConstantSHGC(-5);
    EXPECT_EQ(glazing.shgcDiffuse, 0);
    EXPECT_EQ(glazing.GetSHGC(40), 0);
    EXPECT_EQ(glazing.GetSHGCRangeText(), "0");
}

// The range spans the curve's end values and the diffuse value: 55 lies within 20 to 70 and
// changes nothing, while 75 lifts the upper end. Without points the diffuse value stands alone.
TEST(SHGCData, NamesItsRangeFromTheDiffuseValueAndTheCurvesEnds)
{
    SHGCData glazing;
    glazing.shgcCurve = FallingCurve();
    glazing.shgcDiffuse = 55;
    EXPECT_EQ(glazing.GetSHGCRangeText(), "20...70");
    glazing.shgcDiffuse = 75;
    EXPECT_EQ(glazing.GetSHGCRangeText(), "20...75");
    glazing.shgcCurve.reset();
    EXPECT_EQ(glazing.GetSHGCRangeText(), "75");
}

TEST(SHGCData, CopiesEveryLayer)
{
    SHGCData three = DoubleGlazing();
    three.layers.push_back({2, FallingCurve()});
    SHGCData one;
    // The target already owns a layer, so the assignment has to replace the list and not append to
    // it.
    one.layers.push_back({9, SHGCCurve()});
    one = three;
    EXPECT_EQ(one, three);
    ASSERT_EQ(one.layers.size(), 3u);
    EXPECT_EQ(one.layers[2].diffuseAbsorptance, 2);
    // Changing the source after the copy must not show in the copy, whose first layer still gives
    // 70 at 0 degrees.
    three.layers[0].absorptance.SetAtYArray(0, 1);
    EXPECT_DOUBLE_EQ(one.GetAf(0, 0), 70) << "the copy owns its own curves";
}

TEST(WindowOptics, LooksUpTheGlazingAtEachHoursAngle)
{
    const SHGCData glazing = DoubleGlazing();
    WindowOptics window;
    WindowOptics::HourlyFraction incidence{};
    // Hour h stands for 5h degrees, so index 6 is 30 degrees and index 18 is 90. The float nearest
    // to pi/2 lies slightly above it, which puts hour 18 on the zero side of the limit.
    for (std::size_t h = 0; h < incidence.size(); ++h)
        incidence[h] = static_cast<float>(h * 5 * std::numbers::pi / 180); // 0°, 5°, ... 115°
    window.FillHourlyOptics(glazing, incidence);

    EXPECT_FLOAT_EQ(window.shgcDiffuse, 0.55f);
    EXPECT_FLOAT_EQ(window.tDiffuse, 0.45f);
    // Rb has no diffuse value of its own in this glazing, so the default of 100 % arrives as 1.0.
    EXPECT_FLOAT_EQ(window.rbDiffuse, 1.0f);
    ASSERT_EQ(window.GetLayerCount(), 2u);
    ASSERT_EQ(window.layerAbsorptance.size(), 2u);
    EXPECT_FLOAT_EQ(window.layerDiffuseAbsorptance[1], 0.04f);
    EXPECT_NEAR(window.shgcDirect[6], 0.5125, 1e-6) << "30°";
    EXPECT_NEAR(window.tDirect[8], 0.45, 1e-6) << "40°";
    // The first index is the layer and the second the hour. At 80 degrees the curve gives 20 %,
    // stored as 0.20.
    EXPECT_NEAR(window.layerAbsorptance[1][16], 0.20, 1e-6) << "80°";
    for (std::size_t h = 18; h < 24; ++h) {
        SCOPED_TRACE(h); // 90° and beyond
        EXPECT_EQ(window.shgcDirect[h] + window.tDirect[h] + window.rfDirect[h] + window.rbDirect[h], 0);
        EXPECT_EQ(window.layerAbsorptance[0][h] + window.layerAbsorptance[1][h], 0);
    }
}

TEST(WindowOptics, AGlazingWithoutLayersGivesNoneAndARepeatReplaces)
{
    WindowOptics window;
    const WindowOptics::HourlyFraction incidence{};
    window.FillHourlyOptics(DoubleGlazing(), incidence);
    // The second call with the same glazing must leave two layers and not four, so the lists are
    // rebuilt on each call. A glazing without layers then empties them.
    window.FillHourlyOptics(DoubleGlazing(), incidence);
    EXPECT_EQ(window.layerDiffuseAbsorptance.size(), 2u);
    EXPECT_EQ(window.layerAbsorptance.size(), 2u);
    window.FillHourlyOptics(SHGCData(), incidence);
    EXPECT_EQ(window.GetLayerCount(), 0u);
    EXPECT_TRUE(window.layerAbsorptance.empty());
    EXPECT_FLOAT_EQ(window.shgcDirect[0], 1.0f);
}
