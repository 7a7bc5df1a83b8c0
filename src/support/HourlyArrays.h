#pragma once
// Searches and steps over series of values, most often the 24 hours of the design day.

#include <span>
#include <vector>

/// Index of the smallest value; the first of equal values wins, NaN never does. 0 for no values and
/// when no value is below the largest finite value of the type.
int ArgMinFloat(std::span<const float> values);
int ArgMinDouble(std::span<const double> values);
/// Index of the largest value, by the same rules from the smallest finite value of the type.
int ArgMaxFloat(std::span<const float> values);
int ArgMaxDouble(std::span<const double> values);

inline int ArgMinFloatArray(const std::vector<float>& values)
{
    return ArgMinFloat(values);
}
inline int ArgMaxFloatArray(const std::vector<float>& values)
{
    return ArgMaxFloat(values);
}

/// The same searches over calculation hours, giving the shown hour of the value found (Hours.h).
int ArgMinFloatDisplayHour(std::span<const float> values, bool daylightSaving, int offset);
int ArgMaxFloatDisplayHour(std::span<const float> values, bool daylightSaving, int offset);
int ArgMinDoubleDisplayHour(std::span<const double> values, bool daylightSaving, int offset);
int ArgMaxDoubleDisplayHour(std::span<const double> values, bool daylightSaving, int offset);
inline int ArgMinDoubleArrayDisplayHour(const std::vector<double>& values, bool daylightSaving, int offset)
{
    return ArgMinDoubleDisplayHour(values, daylightSaving, offset);
}
inline int ArgMaxDoubleArrayDisplayHour(const std::vector<double>& values, bool daylightSaving, int offset)
{
    return ArgMaxDoubleDisplayHour(values, daylightSaving, offset);
}

/// The largest |v[i] − v[i−1]|; 0 for fewer than two values.
double MaxAbsStepFloat(std::span<const float> values);
double MaxAbsStepDouble(std::span<const double> values);
inline double MaxAbsStepDoubleArray(const std::vector<double>& values)
{
    return MaxAbsStepDouble(values);
}

/// The target takes the source's size and values.
void CopyDoublesToFloats(const std::vector<double>& source, std::vector<float>& target);
void CopyFloatsToDoubles(const std::vector<float>& source, std::vector<double>& target);
