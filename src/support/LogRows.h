#pragma once
// Rows of numbers for the diagnostic logs. Every value is written with one fixed-point format and
// followed by the separator, the last one too. The decimal separator is the logs' own
// (LogDecimalSeparator.h), whatever the process locale.

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Width −1 fits the field to the values: (1 when a value is negative) + the digits before the point
/// of the largest finite magnitude (1 up to 1) + 1 + decimals. A width of 0 or more gives the field
/// width + 1 + decimals. Negative field widths and decimals count as 0. No values give an empty text.
std::string FormatDoubleValuesRow(std::span<const double> values, int width, int decimals,
                                  std::string_view separator);
std::string FormatFloatValuesRow(std::span<const float> values, int width, int decimals,
                                 std::string_view separator);

inline std::string FormatDoubleArrayRow(const std::vector<double>& values, int width, int decimals,
                                        std::string_view separator)
{
    return FormatDoubleValuesRow(values, width, decimals, separator);
}
inline std::string FormatFloatArrayRow(const std::vector<float>& values, int width, int decimals,
                                       std::string_view separator)
{
    return FormatFloatValuesRow(values, width, decimals, separator);
}
