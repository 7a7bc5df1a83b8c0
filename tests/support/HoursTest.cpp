/*
 * Checks the shift between calculated and shown hours for whole hours from 0, for clock hours from
 * 1 and for fractional times. With the switch off, the offset must have no effect.
 */
#include "Hours.h"

#include <gtest/gtest.h>

#include <set>

TEST(Hours, ShownHoursAreAOneToOneShiftForEveryOffset)
{
    for (const bool daylightSaving : {false, true})
        for (int offset = -12; offset <= 12; ++offset) {
            SCOPED_TRACE(testing::Message() << "switch " << daylightSaving << ", offset " << offset);
            std::set<int> shown;
            for (int hour = 0; hour < 24; ++hour) {
                const int display = AddHourOffset(daylightSaving, offset, hour);
                EXPECT_EQ(SubtractHourOffset(daylightSaving, offset, display), hour);
                EXPECT_EQ(
                    AddHourOffset(daylightSaving, offset, SubtractHourOffset(daylightSaving, offset, hour)),
                    hour);
                // Adding 24 keeps the dividend from going negative: hour 0 with offset -12 gives
                // 12.
                EXPECT_EQ(display, daylightSaving ? (hour + offset + 24) % 24 : hour);
                shown.insert(display);
            }
            // Twenty-four different values between 0 and 23 mean that each hour is shown exactly
            // once.
            EXPECT_EQ(shown.size(), 24u);
            EXPECT_EQ(*shown.begin(), 0);
            EXPECT_EQ(*shown.rbegin(), 23);
        }
}

TEST(Hours, ShiftsWrapAroundMidnight)
{
    struct Case
    {
        int offset, hour, shown;
    };
    for (const Case& c : {Case{1, 23, 0}, Case{-1, 0, 23}, Case{12, 12, 0}, Case{-12, 11, 23}}) {
        EXPECT_EQ(AddHourOffset(true, c.offset, c.hour), c.shown) << c.offset << " " << c.hour;
        EXPECT_EQ(SubtractHourOffset(true, c.offset, c.shown), c.hour) << c.offset << " " << c.hour;
    }
}

TEST(Hours, OneBasedClockHoursStayWithinOneToTwentyFour)
{
    struct Case
    {
        bool daylightSaving;
        int offset, hour, shown;
    };
    // Midnight is 24 here, never 0: 24 + 1 gives 1, 1 - 1 gives 24 and 12 - 12 gives 24.
    for (const Case& c : {Case{true, 1, 24, 1}, Case{true, 1, 23, 24}, Case{true, -1, 1, 24},
                          Case{true, 12, 13, 1}, Case{true, -12, 12, 24}, Case{false, 5, 24, 24}})
        EXPECT_EQ(AddHourOffsetOneBased(c.daylightSaving, c.offset, c.hour), c.shown)
            << c.offset << " " << c.hour;
}

// The two directions wrap into different ranges. Shown times start at 0, so 23.5 + 1 becomes 0.5;
// calculation times start at 1, so a shown 1.5 less 1 becomes 24.5, not 0.5. With the switch off a
// time passes unchanged, even 0.5.
TEST(Hours, FractionalTimesWrapIntoTheirRanges)
{
    struct Case
    {
        bool daylightSaving;
        int offset;
        double time, expected;
    };
    for (const Case& c : {Case{true, 1, 23.5, 0.5}, Case{true, 1, 22.5, 23.5}, Case{true, -1, 0.5, 23.5},
                          Case{false, 1, 23.5, 23.5}})
        EXPECT_DOUBLE_EQ(CalcTimeToDisplayTime(c.daylightSaving, c.offset, c.time), c.expected) << c.time;
    // Calculation times are the clock times 1 … 24 of the hourly values.
    for (const Case& c : {Case{true, 0, 0.5, 24.5}, Case{true, 1, 1.5, 24.5}, Case{true, 1, 2.0, 1.0},
                          Case{true, -1, 24.5, 1.5}, Case{false, 3, 0.5, 0.5}})
        EXPECT_DOUBLE_EQ(DisplayTimeToCalcTime(c.daylightSaving, c.offset, c.time), c.expected) << c.time;
}
