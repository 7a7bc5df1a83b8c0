#pragma once
// The one typed formatter of the program's texts. Placeholders are printf's (%d, %i, %u, %x, %X,
// %o, %c, %s, %f, %e, %g, %a, with the flags "-", "+", "0" and "#", a width, a precision and a
// length modifier, which is skipped), plain or numbered: "1!%.0f°C (2!%dUhr)" takes argument 1 and then 2,
// "VK1!%d" gives "VK3", "1!%sb" is argument 1 followed by "b", and a number may stand twice. Plain
// placeholders take the arguments in order. "%%" is one "%"; a "%" that starts no placeholder ("50% sind"; a
// blank is no flag here), and a placeholder without its argument, stand as they are.
//
// The text is formed in one pass: an argument is never scanned again, so a user's text that holds
// "%s" or "1!%d" stays as it is. Numbers are written without the process locale (a decimal point).
// An argument of another kind than its placeholder is converted: %d of 2.7 gives 2, %f of 3 gives
// 3.000000, %s of 0.1 gives "0.1", %c of 0x3C4 gives "τ", and a text stands as it is for any kind.
// Widths and precisions of texts count characters, not bytes.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// One argument of FormatText.
class FmtPar
{
public:
    FmtPar(int value) : m_value(static_cast<long long>(value)) {}
    FmtPar(long value) : m_value(static_cast<long long>(value)) {}
    FmtPar(long long value) : m_value(value) {}
    FmtPar(unsigned value) : m_value(static_cast<long long>(value)) {}
    FmtPar(unsigned long value) : m_value(static_cast<long long>(value)) {}      ///< a count, a size
    FmtPar(unsigned long long value) : m_value(static_cast<long long>(value)) {} ///< up to 2^63 - 1
    FmtPar(char32_t character) : m_value(static_cast<long long>(character)) {}   ///< for %c
    FmtPar(double value) : m_value(value) {}
    FmtPar(float value) : m_value(value) {}
    FmtPar(std::string_view text) : m_value(std::string(text)) {}
    FmtPar(const std::string& text) : m_value(text) {}
    FmtPar(const char* text) : m_value(std::string(text ? text : "")) {}

    const std::variant<long long, float, double, std::string>& Value() const { return m_value; }

private:
    std::variant<long long, float, double, std::string> m_value;
};

/// Fills the format with the arguments.
std::string FormatText(std::string_view format, const std::vector<FmtPar>& arguments);

/// The text with "&", "<", ">", '"' and "'" written as entities, so that a user's text can stand in
/// a link or other markup and is shown as typed.
std::string EscapeMarkup(std::string_view text);
