#pragma once
// The one typed formatter of the program's texts. Placeholders are printf's (%d, %i, %u, %s, %f,
// %.1f, %g, %x, %X, %c, ...) plain or numbered: "1!%.0f°C (2!%dUhr)" takes argument 1 and then 2,
// and a number may stand twice. A lone "%" stands for itself. The text is formed in one pass: an
// argument is never scanned again, so a user's text that holds "%" or "!" stays as it is.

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
    FmtPar(double value) : m_value(value) {}
    FmtPar(float value) : m_value(static_cast<double>(value)) {}
    FmtPar(std::string_view text) : m_value(std::string(text)) {}
    FmtPar(const std::string& text) : m_value(text) {}
    FmtPar(const char* text) : m_value(std::string(text)) {}

    const std::variant<long long, double, std::string>& Value() const { return m_value; }

private:
    std::variant<long long, double, std::string> m_value;
};

/// Fills the format with the arguments. Numbers are written without the process locale.
std::string FormatText(std::string_view format, const std::vector<FmtPar>& arguments);
