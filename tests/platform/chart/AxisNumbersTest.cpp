/*
 * Checks the arithmetic behind a chart axis without drawing anything, so plain values go in and
 * texts, steps or lists of positions come out. DrawnRange turns an axis state and its data into a
 * range, StepValues lists the positions in that range, and NumberedValues and GridValues choose
 * which of them get a number or a line. GridValues takes the list from NumberedValues as input, so
 * the numbers have to be worked out first. FormatAxisNumber and ShowsExactly cover the text of a
 * single number.
 */
#include "AxisMarks.h"

#include <gtest/gtest.h>

using namespace chart;

TEST(AxisNumbers, ShowsThePassedFormatWithADecimalComma)
{
    // A result that rounds to zero loses its minus sign, so -0.4 under "%.0f" reads "0" and not
    // "-0". An empty format still shows the number, and "%d" cuts 2.7 down to 2 instead of
    // rounding it.
    const struct
    {
        const char* format;
        double value;
        const char* shown;
    } cases[] = {
        {"%.2f", 1.5, "1,50"},    {"%.0f", 1234.4, "1234"},     {"%g", 0.25, "0,25"},
        {"%.0f", -0.4, "0"},      {"%.2f", -0.001, "0,00"},     {"%.1f", -12.26, "-12,3"},
        {"%.0f W", 12.0, "12 W"}, {"Std. %g", 7.5, "Std. 7,5"}, {"", 2.5, "2,5"},
        {"%d", 2.7, "2"},         {"%s", 0.5, "0,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatAxisNumber(c.format, c.value).toStdString(), c.shown);
    }
}

TEST(AxisNumbers, ShowsADecimalPointWhenAskedFor)
{
    const struct
    {
        const char* format;
        double value;
        const char* shown;
    } cases[] = {{"%.2f", 1.5, "1.50"},
                 {"%.2f", -0.001, "0.00"},
                 {"%.1f", -12.26, "-12.3"},
                 {"Std. %g", 7.5, "Std. 7.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatAxisNumber(c.format, c.value, true).toStdString(), c.shown);
    }
}

TEST(AxisNumbers, RoundStepsAreOneTwoTwoAndAHalfOrFiveTimesAPowerOfTen)
{
    EXPECT_DOUBLE_EQ(RoundStep(100.0, 6), 20.0);    // 16.7 -> 20
    EXPECT_DOUBLE_EQ(RoundStep(12.0, 6), 2.0);      // exactly 2
    EXPECT_DOUBLE_EQ(RoundStep(13.0, 6), 2.5);      // 2.17 -> 2.5
    EXPECT_DOUBLE_EQ(RoundStep(0.27, 6), 0.05);     // 0.045 -> 0.05
    EXPECT_DOUBLE_EQ(RoundStep(8000.0, 6), 2000.0); // 1333 -> 2000
    // A span of zero still gives a usable step, so callers that divide by the step or count with
    // it need no case of their own.
    EXPECT_DOUBLE_EQ(RoundStep(0.0, 6), 1.0);
}

TEST(AxisNumbers, AnAxisFollowsTheLastScaleSetUnlessItsStyleLetsAnEndFollowTheData)
{
    AxisState axis;
    axis.scale = {0.0, 150.0, 12.5, 12.5};
    axis.scaleSet = true;
    const AxisData percent{0.0, 100.0, true};

    // The axis keeps its set scale through the whole test and only the style changes. That is why
    // 150 can come back as the maximum after the automatic scale has shown 100.
    AxisRange range = DrawnRange(axis, percent);
    EXPECT_EQ(range.maximum, 150.0);
    EXPECT_EQ(range.secondStep, 12.5);

    axis.style = kAxisAutoScale;
    range = DrawnRange(axis, percent);
    EXPECT_EQ(range.minimum, 0.0);
    EXPECT_EQ(range.maximum, 100.0);
    EXPECT_EQ(range.secondStep, 20.0);

    axis.style = kAxisAutoMinimum; // the upper end and the steps stay as set
    range = DrawnRange(axis, {3.0, 9.0, false});
    EXPECT_EQ(range.minimum, 0.0); // 3 down to the step of 12.5
    EXPECT_EQ(range.maximum, 150.0);
}

TEST(AxisNumbers, ARangeWithoutSpanOrWithTooFineStepsStaysDrawable)
{
    AxisState axis;
    axis.scaleSet = true;
    axis.scale = {5.0, 5.0, 0.0, 0.0};
    AxisRange range = DrawnRange(axis, {});
    EXPECT_GT(range.maximum, range.minimum);
    EXPECT_GT(range.secondStep, 0.0);

    axis.scale = {0.0, 1e6, 1e-3, 1e-3}; // a billion numbers would hang the paint
    range = DrawnRange(axis, {});
    // A hundred steps have 101 ends, hence the odd limits. The scale as set would give 1e6 / 1e-3,
    // a billion values.
    EXPECT_LE(StepValues(range, range.secondStep).size(), 101u);
    EXPECT_LE(StepValues(range, range.firstStep).size(), 501u);
}

TEST(AxisNumbers, StepValuesAreTheMultiplesOfTheStepWithinTheRange)
{
    // Counting starts at a multiple of the step and not at the lower end, so -11 leads to -10
    // first, and 5 is the last multiple below 9.
    const std::vector<double> values = StepValues({-11.0, 9.0, 5.0, 5.0}, 5.0);
    EXPECT_EQ(values, (std::vector<double>{-10.0, -5.0, 0.0, 5.0}));
    // Both ends are multiples here and both count: 15 is 12 steps and 30 is 24 steps, which makes
    // 13 values.
    EXPECT_EQ(StepValues({15.0, 30.0, 1.25, 1.25}, 1.25).size(), 13u);
}

TEST(AxisNumbers, WritesOnlyNumbersThatTheFormatShowsAsTheyAre)
{
    EXPECT_TRUE(ShowsExactly("%.0f", 15.0, 1e-6));
    EXPECT_FALSE(ShowsExactly("%.0f", 17.5, 1e-6)); // would read "18"
    EXPECT_TRUE(ShowsExactly("%.2f W", 17.5, 1e-6));
    EXPECT_TRUE(ShowsExactly("Zeit", 17.5, 1e-6)); // no number to compare

    // Steps 30 px apart have room for numbers of 20 px, so the format alone does the thinning:
    // 12.5 has no exact text under "%.0f", and 10, 15 and 20 do.
    const std::vector<double> written = NumberedValues({10.0, 35.0, 2.5, 2.5}, "%.0f", 30.0, 20.0);
    EXPECT_EQ(written, (std::vector<double>{10.0, 15.0, 20.0, 25.0, 30.0, 35.0}));
    EXPECT_EQ(GridValues({10.0, 35.0, 2.5, 2.5}, written, 30.0).size(), 11u); // the grid keeps every step
}

TEST(AxisNumbers, ThinsCrowdedNumbersToRoundMultiples)
{
    // Hours 1 to 24, 5 px apart, numbers that need 12 px: every third would do, the fifth is round.
    const std::vector<double> written = NumberedValues({1.0, 24.0, 1.0, 1.0}, "%.0f", 5.0, 12.0);
    EXPECT_EQ(written, (std::vector<double>{5.0, 10.0, 15.0, 20.0}));
    // Loads in steps of 125 W with room for every third: every fourth, at 500 W.
    EXPECT_EQ(NumberedValues({0.0, 1500.0, 125.0, 125.0}, "%.0f", 5.0, 12.0),
              (std::vector<double>{0.0, 500.0, 1000.0, 1500.0}));
    EXPECT_EQ(GridValues({1.0, 24.0, 1.0, 1.0}, written, 5.0), written); // lines too close: at the numbers
}
