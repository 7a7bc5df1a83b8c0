/*
 * Feeds screen resolutions to one scale helper and checks the factor it keeps between calls, so
 * the order of the updates matters.
 */
#include "ScaleHelper.h"

#include <gtest/gtest.h>

TEST(ScaleHelper, FactorIsTheMeanLogicalDpiOverNinetySix)
{
    CScaleHelper scale;
    EXPECT_EQ(scale.GetFactor(), 1.0);
    struct Case
    {
        int x, y;
        double factor;
    };
    // The mean is cut to an integer first: 192 and 193 give 192, so 2.0 and not 2.005.
    for (const Case& c :
         {Case{96, 96, 1.0}, Case{144, 144, 1.5}, Case{192, 193, 2.0}, Case{120, 121, 1.25}}) {
        EXPECT_TRUE(scale.UpdateScaleFactor(c.x, c.y));
        EXPECT_DOUBLE_EQ(scale.GetFactor(), c.factor) << c.x << " × " << c.y;
    }
    EXPECT_FALSE(scale.UpdateScaleFactor(0, 96));
    EXPECT_FALSE(scale.UpdateScaleFactor(96, -1));
    EXPECT_DOUBLE_EQ(scale.GetFactor(), 1.25) << "an unreadable screen keeps the factor";
    EXPECT_EQ(scale.Scale(7), 8); // 8.75 truncated
    // 23 · 1.25 = 28.75, truncated as well.
    EXPECT_EQ(scale.Scale(23), 28);
}
