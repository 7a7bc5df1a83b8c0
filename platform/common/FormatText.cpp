#include "FormatText.h"

#include "NumberText.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Length modifiers change nothing for typed arguments; they are skipped. Longest first.
constexpr std::string_view kLengthModifiers[] = {"I64", "I32", "hh", "ll", "h", "l",
                                                 "L",   "q",   "j",  "z",  "t", "I"};
constexpr std::string_view kConversions = "diuoxXcsSfFeEgGaA";
constexpr int kDefaultPrecision = 6;

/// One placeholder: "%", flags, width, precision, length modifier and conversion.
struct Placeholder
{
    bool left = false, plus = false, zero = false, alternate = false;
    std::size_t width = 0;
    std::optional<int> precision;
    char conversion = 's';
    std::size_t length = 0; ///< characters of the format that the placeholder takes
};

std::size_t ReadDigits(std::string_view text, std::size_t& at)
{
    std::size_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min<std::size_t>(value * 10 + (text[at] - '0'), 1000);
    return value;
}

bool TakeFlag(Placeholder& placeholder, char flag)
{
    bool* const target = flag == '-'   ? &placeholder.left
                         : flag == '+' ? &placeholder.plus
                         : flag == '0' ? &placeholder.zero
                         : flag == '#' ? &placeholder.alternate
                                       : nullptr;
    if (target)
        *target = true;
    return target != nullptr;
}

/// The placeholder at the start of the text (which starts with "%"), if it is one.
std::optional<Placeholder> ParsePlaceholder(std::string_view text)
{
    Placeholder placeholder;
    std::size_t at = 1;
    while (at < text.size() && TakeFlag(placeholder, text[at]))
        ++at;
    placeholder.width = ReadDigits(text, at);
    if (at < text.size() && text[at] == '.')
        placeholder.precision = static_cast<int>(ReadDigits(text, ++at));
    for (const std::string_view modifier : kLengthModifiers)
        if (text.substr(at).starts_with(modifier)) {
            at += modifier.size();
            break;
        }
    if (at >= text.size() || kConversions.find(text[at]) == std::string_view::npos)
        return std::nullopt;
    placeholder.conversion = text[at];
    placeholder.length = at + 1;
    return placeholder;
}

// ----- Rendering one argument -----

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string Uppercase(std::string text)
{
    for (char& c : text)
        c = Upper(c);
    return text;
}

double ToDouble(const FmtPar& argument)
{
    return std::visit(
        [](const auto& value) -> double {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                return 0.0;
            else
                return static_cast<double>(value);
        },
        argument.Value());
}

long long ToInteger(const FmtPar& argument)
{
    if (const auto* integer = std::get_if<long long>(&argument.Value()))
        return *integer;
    const double value = ToDouble(argument);
    constexpr double kLimit = 9.2e18; // just inside the range of long long
    return std::isnan(value) ? 0 : static_cast<long long>(std::clamp(value, -kLimit, kLimit));
}

std::string FixedOrExponent(double value, const Placeholder& placeholder)
{
    const char lower = static_cast<char>(placeholder.conversion | 0x20);
    const auto format = lower == 'f'   ? std::chars_format::fixed
                        : lower == 'e' ? std::chars_format::scientific
                        : lower == 'g' ? std::chars_format::general
                                       : std::chars_format::hex;
    std::array<char, 512> buffer{}; // 309 digits of the largest double, a point and 100 places
    const int precision = std::min(placeholder.precision.value_or(kDefaultPrecision), 100);
    const auto result =
        lower == 'a' && !placeholder.precision
            ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format)
            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    std::string text(buffer.data(), result.ptr);
    if (lower == 'a' && std::isfinite(value))
        text.insert(text.front() == '-' ? 1 : 0, "0x");
    return placeholder.conversion == lower ? text : Uppercase(text);
}

/// An integer's digits with at least `precision` of them.
std::string Digits(std::string digits, const Placeholder& placeholder)
{
    const std::size_t minimum = static_cast<std::size_t>(placeholder.precision.value_or(1));
    const bool negative = !digits.empty() && digits.front() == '-';
    const std::size_t count = digits.size() - (negative ? 1 : 0);
    if (count < minimum)
        digits.insert(negative ? 1 : 0, minimum - count, '0');
    return digits;
}

/// %u, %o, %x, %X: a negative int as its 32 bits, as printf shows it.
std::string Unsigned(long long value, const Placeholder& placeholder)
{
    const bool fitsInt = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    const unsigned long long bits =
        fitsInt ? static_cast<unsigned>(static_cast<int>(value)) : static_cast<unsigned long long>(value);
    const int base = placeholder.conversion == 'o' ? 8 : placeholder.conversion == 'u' ? 10 : 16;
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), bits, base);
    std::string text = Digits(std::string(buffer.data(), result.ptr), placeholder);
    if (placeholder.alternate && base == 16 && bits != 0)
        text.insert(0, "0x");
    return placeholder.conversion == 'X' ? Uppercase(text) : text;
}

/// The argument as the placeholder's kind of text, without sign flags and width.
std::string Render(const FmtPar& argument, const Placeholder& placeholder)
{
    if (const auto* text = std::get_if<std::string>(&argument.Value())) {
        const bool cut =
            placeholder.precision && (placeholder.conversion == 's' || placeholder.conversion == 'S');
        return std::string(cut ? Utf8PrefixOfLength(*text, static_cast<std::size_t>(*placeholder.precision))
                               : *text);
    }
    switch (placeholder.conversion) {
    case 'd':
    case 'i':
        return Digits(FormatNumber(ToInteger(argument)), placeholder);
    case 'u':
    case 'o':
    case 'x':
    case 'X':
        return Unsigned(ToInteger(argument), placeholder);
    case 'c':
        return EncodeUtf8(static_cast<char32_t>(ToInteger(argument)));
    case 's':
    case 'S':
        if (const auto* single = std::get_if<float>(&argument.Value()))
            return FormatNumber(*single);
        return std::holds_alternative<double>(argument.Value())
                   ? FormatNumber(std::get<double>(argument.Value()))
                   : FormatNumber(ToInteger(argument));
    default:
        return FixedOrExponent(ToDouble(argument), placeholder);
    }
}

bool IsNumeric(const FmtPar& argument, const Placeholder& placeholder)
{
    return !std::holds_alternative<std::string>(argument.Value()) &&
           std::string_view("diuoxXfFeEgGaA").find(placeholder.conversion) != std::string_view::npos;
}

/// Sign flags, then the width: blanks before or after, or zeros after the sign.
std::string Fill(const FmtPar& argument, const Placeholder& placeholder)
{
    std::string text = Render(argument, placeholder);
    const bool numeric = IsNumeric(argument, placeholder);
    const bool signedKind = std::string_view("uoxX").find(placeholder.conversion) == std::string_view::npos;
    if (numeric && signedKind && placeholder.plus && text.front() != '-')
        text.insert(0, 1, '+');
    const std::size_t length = Utf8Length(text);
    if (length >= placeholder.width)
        return text;
    const std::size_t pad = placeholder.width - length;
    if (placeholder.left)
        return text + std::string(pad, ' ');
    const bool zeros = placeholder.zero && numeric && std::isfinite(ToDouble(argument));
    if (!zeros)
        return std::string(pad, ' ') + text;
    const std::size_t afterSign = text.find_first_not_of("+- ");
    const std::size_t afterPrefix =
        text.compare(afterSign, 2, "0x") == 0 || text.compare(afterSign, 2, "0X") == 0 ? afterSign + 2
                                                                                       : afterSign;
    return text.insert(afterPrefix, pad, '0');
}

/// Walks the format once, copying literal text and filling each placeholder.
class Formatter
{
public:
    Formatter(std::string_view format, const std::vector<FmtPar>& arguments)
        : m_format(format), m_arguments(arguments)
    {}

    std::string Run()
    {
        while (m_at < m_format.size()) {
            const char c = m_format[m_at];
            if (c >= '0' && c <= '9')
                Numbered();
            else if (c == '%')
                Plain();
            else
                m_out += m_format[m_at++];
        }
        return m_out;
    }

private:
    /// "12!%d": argument 12; digits that start no placeholder stand as they are.
    void Numbered()
    {
        std::size_t end = m_at;
        const std::size_t number = ReadDigits(m_format, end);
        const std::optional<Placeholder> placeholder =
            end + 1 < m_format.size() && m_format[end] == '!' && m_format[end + 1] == '%'
                ? ParsePlaceholder(m_format.substr(end + 1))
                : std::nullopt;
        if (!placeholder) {
            m_out += m_format.substr(m_at, end - m_at);
            m_at = end;
            return;
        }
        const std::size_t placeholderEnd = end + 1 + placeholder->length;
        const bool hasArgument = number >= 1 && number <= m_arguments.size();
        if (hasArgument)
            m_out += Fill(m_arguments[number - 1], *placeholder);
        else
            m_out += m_format.substr(m_at, placeholderEnd - m_at);
        m_at = placeholderEnd;
    }

    void Plain()
    {
        if (m_format.substr(m_at, 2) == "%%") {
            m_out += '%';
            m_at += 2;
            return;
        }
        const std::optional<Placeholder> placeholder = ParsePlaceholder(m_format.substr(m_at));
        if (!placeholder || m_next >= m_arguments.size()) {
            const std::size_t length = placeholder ? placeholder->length : 1;
            m_out += m_format.substr(m_at, length);
            m_at += length;
            return;
        }
        m_out += Fill(m_arguments[m_next++], *placeholder);
        m_at += placeholder->length;
    }

    std::string_view m_format;
    const std::vector<FmtPar>& m_arguments;
    std::string m_out;
    std::size_t m_at = 0;
    std::size_t m_next = 0;
};

} // namespace

std::string FormatText(std::string_view format, const std::vector<FmtPar>& arguments)
{
    return Formatter(format, arguments).Run();
}

std::string EscapeMarkup(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}
