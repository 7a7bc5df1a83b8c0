#pragma once
// A temperature value of the host: a value in °C, optionally bound to a temperature variable of the
// project, so that a change of the variable reaches every value bound to it.

#include <optional>
#include <string>
#include <string_view>

class CProAttBase;
class CQnDocument;

class CTemperatur
{
public:
    CTemperatur() = default;
    explicit CTemperatur(double celsius) : m_celsius(celsius) {}

    double GetCelsius() const { return m_celsius; }
    /// Sets a plain value and unbinds the variable.
    void SetCelsius(double celsius);

    /// Binds the value to a temperature variable and takes its value; false when the document has
    /// no temperature variable of that name.
    bool BindToVariable(const CQnDocument& document, std::string_view name);
    const std::string& GetVariable() const { return m_variable; }
    bool IsBound() const { return !m_variable.empty(); }
    /// Takes the bound variable's current value again.
    void Refresh(const CQnDocument& document);

    /// The value as the user reads it: the shortest exact number, no unit ("22", "-3.5").
    std::string ToText() const;
    /// Reads a number (comma or point); NaN, infinity and other text are refused.
    static std::optional<CTemperatur> Parse(std::string_view text);

    /// Stored as one sub-string without comma or colon: the number, or "$" and the variable's name
    /// followed by its value.
    void WriteSubString(CProAttBase& attribute) const;
    /// Reads what WriteSubString wrote; past the end, with the flag, 0 °C; false leaves the value.
    bool ReadSubString(CProAttBase& attribute, bool zeroPastEnd = false);

    auto operator<=>(const CTemperatur& other) const { return m_celsius <=> other.m_celsius; }
    bool operator==(const CTemperatur& other) const { return m_celsius == other.m_celsius; }

private:
    double m_celsius = 0.0;
    std::string m_variable;
};
