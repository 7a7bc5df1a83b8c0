// The benchmark office calculated from a cold start. This is a regression pin, not a physical check:
// the expected loads, days and sweeps were computed once with the kernel as it stood before the hot
// loop was made faster, and are written in here so that a change of how the iteration computes (data
// layout, work moved out of the sweep) is seen to leave what it computes alone. A change that means to
// alter the results must compute them again and say why.

#include "OfficeZone.h"

#include "TestDialogs.h"
#include "solar/WdRadiation.h"

#include <gtest/gtest.h>

namespace {

class OfficeRegression : public testing::Test
{};

/// W, hour 0 to 23.
constexpr double kPinnedLoads[24] = {
    257.8586407081383,  241.67234882247652, 226.9038528065343,  213.61774488831014, 205.9408537287531,
    208.51590595507872, 217.47449999555727, 245.29817064251756, 769.68271989712366, 877.48434376790669,
    971.58504323764384, 1043.6995516414995, 1086.3268155331687, 1095.1136214700782, 1069.9313797166196,
    1015.3690954020906, 941.21438523065069, 893.98288915732064, 416.55013169897154, 370.04574871080268,
    338.18705376669476, 314.86372217889374, 294.305713474416,   275.40294132187466,
};
constexpr int kPinnedDays = 19;
constexpr int kPinnedSweeps = 1564;

} // namespace

TEST_F(OfficeRegression, KeepsTheLoadsDaysAndSweepsOfTheColdStart)
{
    // The first office computes its walls' transfer functions; the second finds them in the wall
    // container, as the benchmark does.
    for (const char* run : {"walls new", "walls known"}) {
        SCOPED_TRACE(run);
        const auto zone = OfficeZone();
        ASSERT_EQ(zone->Calculate(), ResultCode::Success);
        EXPECT_EQ(zone->m_daysComputed, kPinnedDays);
        EXPECT_EQ(zone->m_sweepsComputed, kPinnedSweeps);
        for (std::size_t h = 0; h < 24; ++h)
            EXPECT_NEAR(zone->Qhvac[h], kPinnedLoads[h], 1e-9) << "hour " << h;
    }
}
