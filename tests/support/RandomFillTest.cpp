/*
 * Checks random fills by their size, their range and how far they spread, since the values
 * themselves cannot be predicted.
 */
#include "RandomFill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

TEST(RandomFill, DoublesFillTheHalfOpenRange)
{
    // The old element must vanish: the fill replaces the content and does not append to it.
    std::vector<double> values{1.0};
    FillRandomDoubleArray(values, -2.0, 3.0, 2000);
    ASSERT_EQ(values.size(), 2000u);
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](double v) { return v >= -2.0 && v < 3.0; }));
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    EXPECT_LT(*low, -1.9); // each fails with a chance of 0.98^2000
    EXPECT_GT(*high, 2.9);
    // A negative count empties the vector.
    FillRandomDoubleArray(values, 0.0, 1.0, -3);
    EXPECT_TRUE(values.empty());
}

TEST(RandomFill, IntsReachBothEndsAndNothingBeyond)
{
    std::vector<int> values;
    FillRandomIntArray(values, -1, 2, 1000);
    ASSERT_EQ(values.size(), 1000u);
    // Both bounds are inclusive. One of the four values is missing from 1000 draws with a chance
    // of about 4 · 0.75^1000.
    EXPECT_EQ(std::set<int>(values.begin(), values.end()), (std::set<int>{-1, 0, 1, 2}));
    int one[1] = {};
    FillUniformRandomInts(one, 7, 7);
    EXPECT_EQ(one[0], 7);
}

TEST(RandomFill, EachFillDrawsAnewSequence)
{
    std::vector<double> first, second;
    FillRandomDoubleArray(first, 0.0, 1.0, 8);
    FillRandomDoubleArray(second, 0.0, 1.0, 8);
    EXPECT_NE(first, second);
}
