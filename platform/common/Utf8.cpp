/*
 * Walks UTF-8 text character by character and encodes single code points. One strict check of the
 * character at the front serves all the reading functions: the line search stops where it fails,
 * while counting and cutting go on by one byte and so get through damaged text.
 */
#include "Utf8.h"

namespace {

/// The length in bytes of the well-formed character at the start of the text, 0 when there is none
/// (RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF).
std::size_t CharacterLength(std::string_view text)
{
    // The text must not be empty, since its first byte is read at once.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only start overlong forms, so
    // none of them can lead.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    // The second byte decides: E0 80 80 would spell U+0000 in three bytes, ED A0 80 is the
    // surrogate U+D800, and F4 90 80 80 is U+110000.
    const bool overlong = (lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xF0 && byte(1) < 0x90);
    const bool outside = (lead == 0xED && byte(1) >= 0xA0) || (lead == 0xF4 && byte(1) >= 0x90);
    return overlong || outside ? 0 : length;
}

/// Steps over one character, or one stray byte.
std::size_t Step(std::string_view text)
{
    const std::size_t length = CharacterLength(text);
    return length == 0 ? 1 : length;
}

} // namespace

std::optional<int> FirstInvalidUtf8Line(std::string_view text)
{
    int line = 1;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharacterLength(text.substr(i));
        if (length == 0)
            return line;
        line += text[i] == '\n' ? 1 : 0;
        i += length;
    }
    return std::nullopt;
}

std::size_t Utf8Length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += Step(text.substr(i)))
        ++count;
    return count;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes)
{
    // With 2 bytes allowed, "aé" gives "a", since "é" takes two bytes and would end at 3.
    std::size_t end = 0;
    while (end < text.size() && end + Step(text.substr(end)) <= maxBytes)
        end += Step(text.substr(end));
    return text.substr(0, end);
}

std::string_view Utf8PrefixOfLength(std::string_view text, std::size_t maxCharacters)
{
    std::size_t end = 0;
    for (std::size_t count = 0; end < text.size() && count < maxCharacters; ++count)
        end += Step(text.substr(end));
    return text.substr(0, end);
}

std::string EncodeUtf8(char32_t c)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    // Takes the six bits at `shift`: U+20AC becomes E2 82 AC, from 2, 2 and 0x2C.
    const auto at = [c](int shift, unsigned lead) { return static_cast<char>(lead | ((c >> shift) & 0x3F)); };
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    if (c < 0x800)
        return {static_cast<char>(0xC0 | (c >> 6)), at(0, 0x80)};
    if (c < 0x10000)
        return {static_cast<char>(0xE0 | (c >> 12)), at(6, 0x80), at(0, 0x80)};
    return {static_cast<char>(0xF0 | (c >> 18)), at(12, 0x80), at(6, 0x80), at(0, 0x80)};
}
