/*
 * Keeps a temperature together with the name of the variable it may follow, and converts it to and
 * from text. The number is stored beside the name, so a value can be read back without the
 * document; Refresh then takes the variable's current value.
 */
#include "CTemperatur.h"

#include "CQnDocument.h"
#include "DataTree.h"
#include "NumberText.h"

#include <cmath>

namespace {

constexpr char kVariableMark = '$';
constexpr char kValueMark = '=';

} // namespace

void CTemperatur::SetCelsius(double celsius)
{
    m_celsius = celsius;
    m_variable.clear();
}

bool CTemperatur::BindToVariable(const CQnDocument& document, std::string_view name)
{
    const Variable* variable = document.FindVariable(name, kTemperatureVariable);
    if (!variable)
        return false;
    m_variable = variable->name;
    m_celsius = variable->value;
    return true;
}

void CTemperatur::Refresh(const CQnDocument& document)
{
    // If the variable no longer exists, the last value and the binding both stay.
    if (const Variable* variable =
            IsBound() ? document.FindVariable(m_variable, kTemperatureVariable) : nullptr)
        m_celsius = variable->value;
}

std::string CTemperatur::ToText() const
{
    return FormatNumber(m_celsius);
}

std::optional<CTemperatur> CTemperatur::Parse(std::string_view text)
{
    if (const auto celsius = ParseEditNumber(text))
        return CTemperatur(*celsius);
    return std::nullopt;
}

void CTemperatur::WriteSubString(CProAttBase& attribute) const
{
    if (IsBound())
        attribute.setSubString(kVariableMark + m_variable + kValueMark + ToText());
    else
        attribute.setSubString(ToText());
}

bool CTemperatur::ReadSubString(CProAttBase& attribute, bool zeroPastEnd)
{
    std::string text;
    if (!attribute.getSubString(text)) {
        // Past the end the result is false even when the flag has set the value to 0 and dropped
        // the binding.
        if (zeroPastEnd)
            *this = CTemperatur(0.0);
        return false;
    }
    if (text.empty() || text.front() != kVariableMark) {
        double celsius = 0.0;
        if (!ParseNumber(text, celsius) || !std::isfinite(celsius))
            return false;
        SetCelsius(celsius);
        return true;
    }
    const std::size_t mark = text.rfind(kValueMark);
    double celsius = 0.0;
    // A mark below 2 means an empty name, as in "$=22". For "$Tsum=26" the mark is at 5, giving
    // the name "Tsum" and the value 26. Nothing is assigned until all checks have passed.
    if (mark == std::string::npos || mark < 2 ||
        !ParseNumber(std::string_view(text).substr(mark + 1), celsius) || !std::isfinite(celsius))
        return false;
    m_variable = text.substr(1, mark - 1);
    m_celsius = celsius;
    return true;
}
