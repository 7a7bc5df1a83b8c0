/*
 * Turns a StoredRange into words: both bounds, the unit once at the end, and a note where 0 may
 * stand for an empty cell.
 */
#include "StoredRanges.h"

#include <charconv>

namespace {

/// Ten significant digits at most, without the process locale: "0.0001", "30000", "2.777777778".
std::string Shown(double value)
{
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 10).ptr;
    return std::string(digits, end);
}

} // namespace

std::string StoredRange::Text() const
{
    const std::string unit = *this->unit ? std::string(" ") + this->unit : std::string();
    // An upper bound equal to kUnbounded is left out: 0 and "m" give "0 m or more".
    std::string text =
        high == kUnbounded ? Shown(low) + unit + " or more" : Shown(low) + " to " + Shown(high) + unit;
    return zeroForNotEntered ? text + " (or 0 for none)" : text;
}
