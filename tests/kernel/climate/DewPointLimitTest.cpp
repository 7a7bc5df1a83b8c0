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
    dewPoints[17] = 9999.0f;
    dewPoints[20] = 26.0f;
    EXPECT_EQ(FirstImpossibleDewPointHour(dryBulbs, dewPoints), 17);
    EXPECT_EQ(FirstImpossibleDewPointHour(dryBulbs, std::vector<float>{}), std::nullopt);
}

} // namespace
