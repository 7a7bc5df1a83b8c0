/*
 * Writes text, numbers and matrices to a C stream, as plain bytes or as UTF-16. Open fixes the
 * direction and the encoding; everything written after it passes through WriteText, which drops
 * the output unless a file is open for writing. The numeric methods only work out a field width
 * and format into it.
 */
#include "conduction/WdTextFile.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

/// Digits before the decimal point that a magnitude needs: int(log10) + 1 from the threshold on.
int DigitsBeforePoint(double magnitude, bool atLeastTen)
{
    const bool large = atLeastTen ? magnitude >= 10 : magnitude > 1;
    // 250 has log10 2.39 and needs 3 digits. Infinity and NaN take 1, because converting their
    // logarithm to int would be undefined.
    return large && std::isfinite(magnitude) ? int(std::log10(magnitude)) + 1 : 1;
}

/// UTF-8 to UTF-16 little endian, as the Unicode text mode writes it.
std::u16string ToUtf16(std::string_view text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // The mask strips the length marker from the lead byte. For ü (C3 BC), C3 & 1F = 3, and 3
        // << 6 | 3C = FC.
        char32_t code = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + std::size_t(k) < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
        i += std::size_t(length);
        if (code >= 0x10000) {
            // Code points beyond 16 bits become a surrogate pair: 1F600 leaves F600, which splits
            // into D83D and DE00.
            code -= 0x10000;
            out += char16_t(0xD800 + (code >> 10));
            out += char16_t(0xDC00 + (code & 0x3FF));
        } else {
            out += char16_t(code);
        }
    }
    return out;
}

} // namespace

WdTextFile::WdTextFile(const std::filesystem::path& path)
{
    // With an empty path no file is opened, and every write does nothing.
    if (!path.empty())
        Open(false, true, path);
}

bool WdTextFile::Open(bool read, bool unicode, const std::filesystem::path& path)
{
    // Releases a stream still open from an earlier call before its pointer is overwritten.
    Close();
    m_mode = read ? 1 : 0;
    m_unicode = !read && unicode;
    // Binary mode keeps newline bytes untouched; a translated one would shift the two-byte units
    // that follow.
    m_file = std::fopen(path.c_str(), read ? "r" : "wb");
    // The byte order mark tells readers that the low byte comes first.
    if (m_file && m_unicode)
        std::fwrite("\xFF\xFE", 1, 2, m_file);
    return m_file != nullptr;
}

int WdTextFile::Close()
{
    if (!m_file)
        return 0;
    const int result = std::fclose(m_file);
    // Cleared so that a second Close returns 0 instead of closing the stream twice.
    m_file = nullptr;
    return result;
}

void WdTextFile::WriteText(std::string_view text, bool newline)
{
    if (!m_file || m_mode != 0)
        return;
    std::string line(text);
    if (newline)
        line += '\n';
    if (!m_unicode) {
        std::fwrite(line.data(), 1, line.size(), m_file);
        return;
    }
    for (const char16_t unit : ToUtf16(line)) {
        const unsigned char bytes[2] = {static_cast<unsigned char>(unit & 0xFF),
                                        static_cast<unsigned char>(unit >> 8)};
        std::fwrite(bytes, 1, 2, m_file);
    }
}

void WdTextFile::WriteWithWidth(double value, int width, int decimals)
{
    char format[32];
    // Builds the format first, for example %6.2f. A negative width would be read as the left-align
    // flag, hence the clamp.
    std::snprintf(format, sizeof format, "%%%d.%df", std::max(width, 0), std::max(decimals, 0));
    char number[512];
    std::snprintf(number, sizeof number, format, value);
    WriteText(number, false);
}

void WdTextFile::WriteNumber(double value, int decimals, bool newline)
{
    // -12.5 with 2 decimals needs 2 + 1 + 2 + 1 = 6 places. The point's place is counted even for
    // 0 decimals, so 2 is then written with a leading blank.
    const int width = DigitsBeforePoint(value, true) + (value < 0 ? 1 : 0) + decimals + 1;
    WriteWithWidth(value, width, decimals);
    if (newline)
        WriteText("", true);
}

void WdTextFile::WriteMatrix(const double* const* rows, int rowCount, int columnCount, int decimals)
{
    // A first pass finds the largest magnitude and any minus sign, so that all elements share one
    // width and the columns line up.
    double largest = 0;
    bool negative = false;
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < columnCount; ++c) {
            largest = std::max(largest, std::abs(rows[r][c]));
            negative = negative || rows[r][c] < 0;
        }
    const int width = DigitsBeforePoint(largest, false) + (negative ? 1 : 0) + decimals + 1;
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columnCount; ++c)
            WriteWithWidth(rows[r][c], width, decimals);
        WriteText("", true);
    }
    // The blank line sets the matrix apart from what follows; without rows it is the only output.
    WriteText("", true);
}
