#pragma once
// Numbers as texts, independent of the process locale: a German desktop must not change a stored
// byte. Stored numbers are written in the shortest form that reads back to the same bits, without
// exponent ("-0.1", "0.02", "15", "-0"); reading takes the whole text or nothing.

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

/// The shortest text without exponent that reads back to exactly this value.
std::string FormatNumber(double value);
std::string FormatNumber(float value);
std::string FormatNumber(long long value);
std::string FormatNumber(unsigned long long value);
inline std::string FormatNumber(int value)
{
    return FormatNumber(static_cast<long long>(value));
}
inline std::string FormatNumber(unsigned value)
{
    return FormatNumber(static_cast<unsigned long long>(value));
}

/// Reads a stored number: the whole text must be one finite number in the C form ("-12", "0.5",
/// "1e-300"). False leaves the target as it is.
template <class T> bool ParseNumber(std::string_view text, T& value)
{
    T parsed{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (error != std::errc() || stop != end || text.empty())
        return false;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(parsed)) // "nan" and "inf" are no stored value
            return false;
    value = parsed;
    return true;
}

/// Reads what a user typed into an edit: blanks around it are ignored, a decimal comma counts as a
/// point, a leading "+" is allowed. Refuses an empty text, NaN, infinity, a number too large for a
/// double, and texts with two separators ("1.234,5"), which could mean two different numbers.
std::optional<double> ParseEditNumber(std::string_view text);

/// A formatted number without the sign of a value that rounded to zero: "-0" and "-0.00 W" become "0" and
/// "0.00 W"; "-0.01" stays.
std::string WithoutNegativeZero(std::string text);
