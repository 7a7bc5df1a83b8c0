// The number texts of the reports, by hand: ranges of hourly values, moisture flows and the cooling
// balance of a room.

#include "CoolingBalanceReport.h"
#include "ReportFrame.h"
#include "RoomListReport.h"

#include <gtest/gtest.h>

#include <array>

namespace {

/// 24 hourly values from low at midnight to high at noon and back.
std::array<float, 24> Day(float low, float high)
{
    // The weight 12 - |12 - h| rises from 0 at index 0 to 12 at noon and falls to 1 at index 23.
    // With 22.4 and 26.6 the day starts at 22.4, reaches 26.6 at index 12 and ends near 22.75.
    std::array<float, 24> values{};
    for (int h = 0; h < 24; ++h)
        values[std::size_t(h)] = low + (high - low) * float(12 - std::abs(12 - h)) / 12.0f;
    return values;
}

TEST(ReportFormats, AnHourlyRangeRoundsEachEndHalfAwayFromZero)
{
    struct Case
    {
        float low, high;
        int decimals;
        const char* text;
    };
    // The ends are compared after rounding: 23.5 and 24.4 both become 24 and print as one number,
    // while 21.04 and 21.06 differ at one decimal. The half at -2.5 goes to -3, not to -2.
    for (const Case& c :
         {Case{22.4f, 26.6f, 0, "22 - 27"}, Case{23.5f, 24.4f, 0, "24"}, Case{-5.2f, 2.0f, 0, "-5 - 2"},
          Case{-2.5f, -2.5f, 0, "-3"}, Case{21.04f, 21.06f, 1, "21.0 - 21.1"}, Case{26.0f, 26.0f, 1, "26.0"}})
        EXPECT_EQ(FormatHourlyRangeText(Day(c.low, c.high), c.decimals), c.text) << c.low << " " << c.high;
}

TEST(ReportFormats, AMoistureFlowTakesTheDecimalsOfItsSize)
{
    struct Case
    {
        double flow;
        const char* text;
    };
    // From 100 on there is one decimal, from 10 on two, below that three. The cases 100.0 and 10.0
    // sit on the limits. The sign counts, so -20 falls in the lowest range and gets three.
    for (const Case& c : {Case{150.0, "150.0"}, Case{100.0, "100.0"}, Case{12.5, "12.50"},
                          Case{10.0, "10.00"}, Case{0.5, "0.500"}, Case{-20.0, "-20.000"}})
        EXPECT_EQ(FormatMoistureFlow(c.flow), c.text) << c.flow;
}

TEST(ReportFormats, TheBalanceOfARoomHasAHalfWattDeadBand)
{
    struct Case
    {
        double load, ceiling, surface, remaining, covered;
    };
    // 1000 - 700 - 300.3 leaves -0.3 W, which counts as 0 and as 100 percent, not 100.03. The 4.8
    // W left by 995.2 is outside the band and stays. More cooling than load gives a negative
    // remainder and over 100 percent. Without a load the percentage is -1, as there is nothing to
    // divide by.
    for (const Case& c : {Case{1000.0, 600.0, 300.0, 100.0, 90.0}, Case{1000.0, 700.0, 300.3, 0.0, 100.0},
                          Case{1000.0, 800.0, 400.0, -200.0, 120.0}, Case{0.0, 0.0, 0.0, 0.0, -1.0},
                          Case{1000.0, 0.0, 0.0, 1000.0, 0.0}, Case{1000.0, 995.2, 0.0, 4.8, 99.52}}) {
        const CoolingBalance balance = BalanceOf(c.load, c.ceiling, c.surface);
        EXPECT_NEAR(balance.remaining, c.remaining, 1e-9) << c.load << " " << c.ceiling << " " << c.surface;
        EXPECT_NEAR(balance.coveredPercent, c.covered, 1e-9)
            << c.load << " " << c.ceiling << " " << c.surface;
    }
}

TEST(ReportFormats, ALevelWithoutAreaOrVolumeHasNoSpecificLoad)
{
    // A divisor of zero or less gives exactly 0, so no infinite or negative figure reaches a
    // report.
    EXPECT_EQ(PerUnit(500.0, 0.0), 0.0);
    EXPECT_EQ(PerUnit(500.0, -2.0), 0.0);
    EXPECT_EQ(PerUnit(500.0, 20.0), 25.0);
}

} // namespace
