/*
 * Finds the position of the extreme value and the largest step in a series, and converts series
 * between float and double. The public functions are thin, typed entries to the templates above
 * them: both searches run through ArgBest and differ only in start value and comparison. The
 * DisplayHour forms pass the index found on to AddHourOffset, so their result is an hour to show
 * and no longer an index into the series.
 */
#include "HourlyArrays.h"

#include "Hours.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

/// Index of the first value that beats every earlier one by `better`, starting from `start`.
template <class T, class Better> int ArgBest(std::span<const T> values, T start, Better better)
{
    // Stays 0 if nothing beats the start value, so an empty series looks the same as a hit at
    // index 0; callers that care must test for emptiness first.
    int found = 0;
    T best = start;
    // The comparison is strict, so a tie keeps the earlier index: the minimum of {3, 1, 1} is
    // found at 1. Comparisons with NaN are false, which skips it.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (better(values[i], best)) {
            best = values[i];
            found = int(i);
        }
    return found;
}

template <class T> int ArgMin(std::span<const T> values)
{
    return ArgBest(values, std::numeric_limits<T>::max(), std::less<T>());
}

template <class T> int ArgMax(std::span<const T> values)
{
    // lowest() is needed here: min() of a floating type is its smallest positive normal value,
    // which no value of an all-negative series would beat.
    return ArgBest(values, std::numeric_limits<T>::lowest(), std::greater<T>());
}

template <class T> double MaxAbsStep(std::span<const T> values)
{
    double largest = 0.0;
    // Starting at 1 gives each value a predecessor; {20, 23, 21} has the steps 3 and 2 and yields
    // 3. The step from the last value back to the first is not looked at. A NaN step loses the
    // comparison in std::max and leaves the result as it was.
    for (std::size_t i = 1; i < values.size(); ++i)
        largest = std::max(largest, std::abs(double(values[i]) - double(values[i - 1])));
    return largest;
}

template <class Target, class Source>
void CopyConverted(const std::vector<Source>& source, std::vector<Target>& target)
{
    // Replaces the old content and converts element by element; going to float rounds, so a round
    // trip need not restore the doubles.
    target.assign(source.begin(), source.end());
}

} // namespace

int ArgMinFloat(std::span<const float> values)
{
    return ArgMin(values);
}

int ArgMinDouble(std::span<const double> values)
{
    return ArgMin(values);
}

int ArgMaxFloat(std::span<const float> values)
{
    return ArgMax(values);
}

int ArgMaxDouble(std::span<const double> values)
{
    return ArgMax(values);
}

int ArgMinFloatDisplayHour(std::span<const float> values, bool daylightSaving, int offset)
{
    // With the switch on and an offset of 1, a minimum at index 23 gives hour 0.
    return AddHourOffset(daylightSaving, offset, ArgMin(values));
}

int ArgMaxFloatDisplayHour(std::span<const float> values, bool daylightSaving, int offset)
{
    return AddHourOffset(daylightSaving, offset, ArgMax(values));
}

int ArgMinDoubleDisplayHour(std::span<const double> values, bool daylightSaving, int offset)
{
    return AddHourOffset(daylightSaving, offset, ArgMin(values));
}

int ArgMaxDoubleDisplayHour(std::span<const double> values, bool daylightSaving, int offset)
{
    return AddHourOffset(daylightSaving, offset, ArgMax(values));
}

double MaxAbsStepFloat(std::span<const float> values)
{
    return MaxAbsStep(values);
}

double MaxAbsStepDouble(std::span<const double> values)
{
    return MaxAbsStep(values);
}

void CopyDoublesToFloats(const std::vector<double>& source, std::vector<float>& target)
{
    CopyConverted(source, target);
}

void CopyFloatsToDoubles(const std::vector<float>& source, std::vector<double>& target)
{
    CopyConverted(source, target);
}
