/*
 * Checks searches for the smallest and largest hourly value, the largest step and the copies
 * between float and double, with small series whose results can be worked out by hand.
 */
#include "HourlyArrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

} // namespace

TEST(HourlyArrays, ArgSearchesTakeTheFirstOfEqualValuesAndSkipNaN)
{
    struct Case
    {
        std::vector<float> values;
        int min, max;
    };
    // An empty series and one of NaN alone both give index 0, so 0 does not prove that a value was
    // found. Since -0.0 equals 0, the earlier index stays the minimum.
    const Case cases[] = {
        {{3, 5, 5, 1}, 3, 1},        {{}, 0, 0},        {{kNaN, kNaN}, 0, 0},
        {{kNaN, 2, kNaN, -7}, 3, 1}, {{4, 4, 4}, 0, 0}, {{-1e30f, 1e30f}, 0, 1},
        {{0, -0.0f, 2, 2}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.values));
        EXPECT_EQ(ArgMinFloat(c.values), c.min);
        EXPECT_EQ(ArgMaxFloat(c.values), c.max);
        const std::vector<double> doubles(c.values.begin(), c.values.end());
        EXPECT_EQ(ArgMinDouble(doubles), c.min);
        EXPECT_EQ(ArgMaxDouble(doubles), c.max);
    }
}

TEST(HourlyArrays, DisplayHourSearchesShiftTheIndexFound)
{
    std::vector<double> loads(24, 100.0);
    loads[23] = 900.0;
    loads[0] = 10.0;
    // The index is shifted after the search: 23 + 1 wraps to 0, and below 23 - 2 gives 21 while 0
    // - 2 wraps to 22.
    EXPECT_EQ(ArgMaxDoubleArrayDisplayHour(loads, true, 1), 0);
    EXPECT_EQ(ArgMinDoubleArrayDisplayHour(loads, true, 1), 1);
    EXPECT_EQ(ArgMaxDoubleArrayDisplayHour(loads, false, 1), 23);
    const std::vector<float> floats(loads.begin(), loads.end());
    EXPECT_EQ(ArgMaxFloatDisplayHour(floats, true, -2), 21);
    EXPECT_EQ(ArgMinFloatDisplayHour(floats, true, -2), 22);
}

TEST(HourlyArrays, MaxAbsStepIsTheLargestJumpBetweenNeighbours)
{
    EXPECT_EQ(MaxAbsStepDoubleArray({}), 0.0);
    EXPECT_EQ(MaxAbsStepDoubleArray({42.0}), 0.0);
    // The steps are 3, 6.5 and 1.5; falls count like rises.
    EXPECT_DOUBLE_EQ(MaxAbsStepDoubleArray({1.0, 4.0, -2.5, -1.0}), 6.5);
    const float temperatures[] = {20.5f, 20.25f, 22.0f};
    EXPECT_DOUBLE_EQ(MaxAbsStepFloat(temperatures), 1.75);
}

TEST(HourlyArrays, CopiesTakeTheSourcesSize)
{
    std::vector<float> floats(30, 9.0f);
    CopyDoublesToFloats({0.5, -1.25}, floats);
    EXPECT_EQ(floats, (std::vector<float>{0.5f, -1.25f}));
    std::vector<double> doubles{1, 2, 3};
    CopyFloatsToDoubles({}, doubles);
    EXPECT_TRUE(doubles.empty());
}
