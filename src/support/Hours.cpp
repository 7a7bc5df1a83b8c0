/*
 * Shifts hours between calculation and display and brings them back into the day; with daylight
 * saving off, each function returns its input unchanged. Whole hours from 0 wrap by modulo, the
 * other forms by a single step of 24, which is enough for inputs within the day and offsets of at
 * most 12 hours.
 */
#include "Hours.h"
#include "Hourly.h"

namespace {

int WrapHour(int hour)
{
    // % keeps the sign of the dividend: -1 % 24 is -1, and adding 24 before the second % makes it
    // 23.
    return ((hour % kHoursPerDay) + kHoursPerDay) % kHoursPerDay;
}

} // namespace

int AddHourOffset(bool daylightSaving, int offset, int hour)
{
    return daylightSaving ? WrapHour(hour + offset) : hour;
}

int SubtractHourOffset(bool daylightSaving, int offset, int hour)
{
    return daylightSaving ? WrapHour(hour - offset) : hour;
}

int AddHourOffsetOneBased(bool daylightSaving, int offset, int hour)
{
    if (!daylightSaving)
        return hour;
    // Here 24 is a valid hour and 0 is not: 24 + 1 = 25 becomes 1, and 1 - 1 = 0 becomes 24.
    const int shifted = hour + offset;
    if (shifted > kHoursPerDay)
        return shifted - kHoursPerDay;
    return shifted < 1 ? shifted + kHoursPerDay : shifted;
}

double CalcTimeToDisplayTime(bool daylightSaving, int offset, double time)
{
    if (!daylightSaving)
        return time;
    const double shifted = time + offset;
    // Includes equality, so that 23 + 1 = 24 is shown as 0.
    if (shifted >= kHoursPerDay)
        return shifted - kHoursPerDay;
    return shifted < 0 ? shifted + kHoursPerDay : shifted;
}

double DisplayTimeToCalcTime(bool daylightSaving, int offset, double time)
{
    if (!daylightSaving)
        return time;
    const double shifted = time - offset;
    if (shifted > kHoursPerDay)
        return shifted - kHoursPerDay;
    return shifted < 1 ? shifted + kHoursPerDay : shifted;
}
