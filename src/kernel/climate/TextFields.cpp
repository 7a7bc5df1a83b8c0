/*
 * Splits a record into numbered fields, reads numbers from them and loads code page 1252 files as
 * UTF-8 lines. The fields are views into the record's text, so that text must outlive the
 * TextFields object. Int and Double both go through Number and ReadLeadingNumber, and so share its
 * rules on blanks, signs and range.
 */
#include "climate/TextFields.h"

#include "Utf8.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

TextFields::TextFields(std::string_view record, char separator)
{
    // Empty fields are kept so that the numbering holds: "a,,b" gives three fields, and "a," gives
    // two, the last one empty.
    for (;;) {
        const size_t end = record.find(separator);
        m_fields.push_back(record.substr(0, end));
        if (end == std::string_view::npos)
            break;
        record.remove_prefix(end + 1);
    }
}

std::string_view TextFields::Field(int number) const
{
    return Has(number) ? m_fields[number - 1] : std::string_view();
}

bool TextFields::IsEmpty(int number) const
{
    return Trimmed(Field(number)).empty();
}

int TextFields::Int(int number) const
{
    const double value = Double(number);
    // A float-range value can exceed an int, where the cast would be undefined; such a value gives
    // 0. Fractions are cut off, so 12.9 gives 12.
    return std::abs(value) < 2147483647.0 ? int(value) : 0;
}

double TextFields::Double(int number) const
{
    return Number(number).value_or(0.0);
}

std::optional<double> TextFields::Number(int number) const
{
    return ReadLeadingNumber(Field(number));
}

int TextFields::Find(std::string_view text) const
{
    for (int number = 1; number <= Count(); ++number)
        if (Trimmed(m_fields[number - 1]) == text)
            return number;
    return 0;
}

std::optional<double> ReadLeadingNumber(std::string_view text)
{
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    // from_chars accepts a minus sign but no plus sign.
    if (text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    // Reading stops at the first character that does not belong to the number, so "12abc" gives
    // 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Climate records are kept in floats: a value beyond their range is no number of theirs.
    if (error != std::errc() || !(std::abs(value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return value;
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const size_t start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos)
        return {};
    // A character that is not blank was found above, so the search from the end succeeds too.
    return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

namespace {

/// Code points of 0x80..0x9F in code page 1252; the five unassigned bytes keep their own value.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

std::string Windows1252ToUtf8(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only 0x80 to 0x9F differ from Unicode: 0x80 becomes U+20AC, while 0xE4 is already its
        // own code point.
        if (byte >= 0x80 && byte < 0xA0)
            result += EncodeUtf8(kWindows1252High[byte - 0x80]);
        else
            result += EncodeUtf8(byte);
    }
    return result;
}

std::optional<std::vector<std::string>> ReadWindows1252Lines(const std::filesystem::path& path)
{
    // Binary mode leaves the line ends as stored, for the loop below to split.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return std::nullopt;
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = content.size();
        lines.push_back(Windows1252ToUtf8(std::string_view(content).substr(start, end - start)));
        // CRLF counts as one line end: in "a\r\nb" the first line ends at 1 and the next starts at
        // 3. Empty lines in between are kept, but a line end closing the file adds none.
        start = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}
