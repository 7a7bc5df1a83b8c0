#include "catalogues/LeadingNumbers.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

/// The text after leading blanks and a "+" (from_chars takes a "-" itself, but no "+").
std::string_view NumberStart(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string_view::npos)
        return {};
    text.remove_prefix(start);
    if (text.starts_with('+') && !text.substr(1).starts_with('-'))
        text.remove_prefix(1);
    return text;
}

} // namespace

int LeadingInteger(std::string_view text)
{
    text = NumberStart(text);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return text.starts_with('-') ? INT_MIN : INT_MAX;
    if (error != std::errc())
        return 0;
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

double LeadingNumber(std::string_view text)
{
    text = NumberStart(text);
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || !std::isfinite(value))
        return 0; // neither a number nor "inf" or "nan" that a catalogue could smuggle in
    return value;
}
