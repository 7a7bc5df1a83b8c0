/*
 * Builds a row in two passes: the first settles one field width for all values, the second pads
 * each value on the left to that width and adds the separator. Float rows are widened to double
 * and take the same path.
 */
#include "LogRows.h"

#include "LogDecimalSeparator.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int kFitToValues = -1;

/// Digits before the point of the largest finite magnitude: 1 up to 1, else ⌊log10 m⌋ + 1.
int IntegerDigits(std::span<const double> values)
{
    double largest = 0.0;
    for (const double value : values)
        if (std::isfinite(value))
            largest = std::max(largest, std::fabs(value));
    // 1000 has log10 3 and so 4 digits. The test for 1 also covers an empty or wholly non-finite
    // span, where log10(0) would give no usable int.
    return largest <= 1.0 ? 1 : int(std::floor(std::log10(largest))) + 1;
}

int FieldWidth(std::span<const double> values, int width, int decimals)
{
    if (width != kFitToValues)
        return std::max(width + 1 + decimals, 0);
    // The sign takes a column even if the longest value is positive: -12.5 and 3 with 2 decimals
    // give 1 + 2 + 1 + 2 = 6.
    const bool negative = std::any_of(values.begin(), values.end(), [](double v) { return v < 0.0; });
    return int(negative) + IntegerDigits(values) + 1 + decimals;
}

/// Like printf "%W.Df", without the locale, with the logs' decimal separator.
void AppendFixed(std::string& row, double value, int fieldWidth, int decimals)
{
    constexpr int kMostIntegerDigits = 310; // sign and digits of the largest double
    std::string digits(std::size_t(kMostIntegerDigits + 1 + decimals), '\0');
    const auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals)
            .ptr;
    digits.resize(std::size_t(end - digits.data()));
    digits = WithLogDecimalSeparator(std::move(digits));
    // A value longer than its field is written in full; the max keeps a negative difference from
    // turning into a huge unsigned count.
    row.append(std::size_t(std::max(fieldWidth - int(digits.size()), 0)), ' ');
    row += digits;
}

std::string FormatRow(std::span<const double> values, int width, int decimals, std::string_view separator)
{
    // Must come first, since both the field width and the digit buffer are sized from decimals.
    decimals = std::max(decimals, 0);
    const int fieldWidth = FieldWidth(values, width, decimals);
    std::string row;
    for (const double value : values) {
        AppendFixed(row, value, fieldWidth, decimals);
        row += separator;
    }
    return row;
}

} // namespace

std::string FormatDoubleValuesRow(std::span<const double> values, int width, int decimals,
                                  std::string_view separator)
{
    return FormatRow(values, width, decimals, separator);
}

std::string FormatFloatValuesRow(std::span<const float> values, int width, int decimals,
                                 std::string_view separator)
{
    const std::vector<double> widened(values.begin(), values.end());
    return FormatRow(widened, width, decimals, separator);
}
