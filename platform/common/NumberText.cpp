#include "NumberText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace {

/// Room for the longest fixed-point text of a double: 309 integer digits, or 324 places behind the
/// point for the smallest subnormal, with sign and point.
constexpr std::size_t kNumberBuffer = 400;

template <class T> std::string FormatWith(T value, auto... format)
{
    std::array<char, kNumberBuffer> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
    return std::string(buffer.data(), result.ptr);
}

std::string_view TrimBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string FormatNumber(double value)
{
    return FormatWith(value, std::chars_format::fixed);
}

std::string FormatNumber(float value)
{
    return FormatWith(value, std::chars_format::fixed);
}

std::string FormatNumber(long long value)
{
    return FormatWith(value);
}

std::string FormatNumber(unsigned long long value)
{
    return FormatWith(value);
}

std::optional<double> ParseEditNumber(std::string_view typed)
{
    std::string text(TrimBlanks(typed));
    if (std::count(text.begin(), text.end(), ',') + std::count(text.begin(), text.end(), '.') > 1)
        return std::nullopt;
    std::replace(text.begin(), text.end(), ',', '.');
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.erase(0, 1);
    double value = 0.0;
    if (!ParseNumber(text, value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string WithoutNegativeZero(std::string text)
{
    const auto isAlnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t minus = text.find('-'); minus != std::string::npos; minus = text.find('-', minus + 1)) {
        if (minus > 0 && (isAlnum(text[minus - 1]) || text[minus - 1] == '.' || text[minus - 1] == ','))
            continue; // a hyphen within a word or a number, not a sign
        std::size_t end = minus + 1;
        bool digits = false;
        while (end < text.size() && (text[end] == '0' || text[end] == '.' || text[end] == ',')) {
            digits = digits || text[end] == '0';
            ++end;
        }
        const bool moreDigits = end < text.size() && text[end] >= '1' && text[end] <= '9';
        if (digits && !moreDigits)
            text.erase(minus, 1);
    }
    return text;
}
