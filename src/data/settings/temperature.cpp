/*
 * Holds a day's temperature as m_constant while m_hours is empty, or as hourly floats, next to a
 * lower and an upper bound. Setting a constant drops the hours and widens the bounds; a single
 * hour may lie outside them until ClampToBounds pulls it in. Text and attribute are made from a
 * compacted copy, so writing leaves the setting as it is. Reading goes back through the setters,
 * which is why ReadFromText has to protect the bounds it has just read.
 */
#include "settings/temperature.h"

#include "Checks.h"
#include "DataTree.h"
#include "FormatText.h"
#include "ModuleTranslation.h"
#include "NumberText.h"
#include "TextFields.h"
#include "Translation.h"

#include <algorithm>
#include <cmath>

namespace {

/// Hours closer than this are one value when a profile is compacted, °C.
constexpr double kCompactTolerance = 1e-5;
/// Hours closer than this form one range of a description, °C.
constexpr double kDescribeTolerance = 0.001;

constexpr char kVariableMark = '$';

/// The number of an hour's field; a field that is no number reads as 0.
float HourNumber(std::string_view field)
{
    // A number such as 1e300 is too large for a float, so the check comes after the conversion and
    // it reads as 0 too.
    const float value = static_cast<float>(ParseEditNumber(field).value_or(0.0));
    return std::isfinite(value) ? value : 0.0f;
}

/// The double that a float stands for in its shortest text: 22.1f becomes 22.1, so that a constant
/// set as a float is stored as the user typed it.
double ShortestDouble(float value)
{
    // Plain widening turns 22.1f into about 22.1000004, which the detour through the text avoids.
    double shortest = value;
    ParseNumber(FormatNumber(value), shortest);
    return shortest;
}

std::string Celsius(double value)
{
    return FormatText("%.1f", {value}) + ModuleTranslation().TranslateUnits("°C");
}

} // namespace

void temperature::WidenBoundsFor(const CTemperatur& value)
{
    // Only the bound that the value passes is moved: with 19 and 24, a value of 26 makes the upper
    // bound 26 and leaves 19.
    if (value < m_lower)
        m_lower = value;
    else if (value > m_upper)
        m_upper = value;
}

void temperature::SetConstant(float celsius)
{
    SetConstantFromUnit(CTemperatur(ShortestDouble(celsius)));
}

void temperature::SetConstantFromText(std::string_view text)
{
    if (const std::optional<CTemperatur> parsed = CTemperatur::Parse(text))
        m_constant = *parsed;
    WidenBoundsFor(m_constant);
    m_hours.clear();
}

void temperature::SetConstantFromUnit(CTemperatur value)
{
    // The parameter is a copy, so MakeConstant can pass m_constant itself. After the move only
    // m_constant may be used.
    m_constant = std::move(value);
    WidenBoundsFor(m_constant);
    m_hours.clear();
}

void temperature::MakeConstant()
{
    SetConstantFromUnit(m_constant);
}

void temperature::SetAllHours(float celsius)
{
    m_constant.SetCelsius(ShortestDouble(celsius));
    WidenBoundsFor(m_constant);
    m_hours.assign(kHours, static_cast<float>(m_constant.GetCelsius()));
}

void temperature::SetHour(int hour, float celsius)
{
    if (hour < 0 || hour >= kHours)
        return ReportUnintendedRoutine(false);
    if (m_hours.empty()) {
        // Compared as floats, because a constant of 22.1 and the float 22.1f differ as doubles and
        // would expand the setting for nothing.
        if (celsius == static_cast<float>(m_constant.GetCelsius()))
            return;
        SetAllHours(static_cast<float>(m_constant.GetCelsius()));
    }
    m_hours[static_cast<std::size_t>(hour)] = celsius;
}

void temperature::SetRange(int from, int to, float celsius)
{
    from = std::max(from, 0);
    to = std::min(to, kHours - 1);
    ReportUnintendedRoutine(to >= from);
    // SetAllHours overwrites the constant as well: from a constant of 24 with bounds 19 and 24,
    // setting hours 7 to 17 to 22 leaves the other hours and m_constant at 19.
    if (m_hours.empty())
        SetAllHours(static_cast<float>(m_lower.GetCelsius()));
    for (int hour = from; hour <= to; ++hour)
        m_hours[static_cast<std::size_t>(hour)] = celsius;
}

bool temperature::GetConstant(float& celsius) const
{
    // Equal hours do not count as a constant until Compact has folded them.
    if (!m_hours.empty())
        return false;
    celsius = static_cast<float>(m_constant.GetCelsius());
    return true;
}

bool temperature::GetConstantUnit(CTemperatur& value) const
{
    if (!m_hours.empty())
        return false;
    value = m_constant;
    return true;
}

CTemperatur temperature::GetHourValue(int hour) const
{
    const bool known = hour >= 0 && hour < kHours;
    ReportUnintendedRoutine(known);
    if (m_hours.empty() || !known)
        return m_constant;
    return CTemperatur(m_hours[static_cast<std::size_t>(hour)]);
}

void temperature::GetHourlyValues(std::vector<float>& values) const
{
    if (m_hours.empty())
        values.assign(kHours, static_cast<float>(m_constant.GetCelsius()));
    else
        values = m_hours;
}

void temperature::ClampToBounds()
{
    if (m_hours.empty())
        return WidenBoundsFor(m_constant);
    // Crossed bounds meet at the upper one: 26 and 24 become 24 and 24, and each hour then becomes
    // 24.
    if (m_lower > m_upper)
        m_lower = m_upper;
    const auto lower = static_cast<float>(m_lower.GetCelsius());
    const auto upper = static_cast<float>(m_upper.GetCelsius());
    for (float& hour : m_hours)
        hour = hour < lower ? lower : hour > upper ? upper : hour;
    if (m_constant < m_lower)
        m_constant = m_lower;
    else if (m_constant > m_upper)
        m_constant = m_upper;
}

void temperature::Compact()
{
    if (m_hours.empty())
        return;
    // Neighbours are compared, not the extremes, so 23 steps just under 1e-5 can add up to nearly
    // 0.00023 °C and still fold. The first hour then becomes the constant.
    for (std::size_t i = 0; i + 1 < m_hours.size(); ++i)
        if (std::fabs(m_hours[i] - m_hours[i + 1]) > kCompactTolerance)
            return;
    SetConstant(m_hours.front());
}

std::string temperature::ToString() const
{
    temperature compacted(*this);
    compacted.Compact();
    if (compacted.m_hours.empty()) {
        const CTemperatur& constant = compacted.m_constant;
        return constant.IsBound() ? kVariableMark + constant.GetVariable() + "=" + constant.ToText()
                                  : constant.ToText();
    }
    std::string text;
    // The format keeps six significant digits, so 21.123456 is written as 21.1235.
    for (const float hour : compacted.m_hours)
        text += FormatText("%g", {hour}) + ",";
    return text;
}

void temperature::FromString(std::string_view text)
{
    if (text.empty())
        return;
    if (text.front() == kVariableMark) {
        // A constant bound to a variable, in the host's stored form of a value.
        CProAttBase attribute;
        attribute.setSubStringReset();
        attribute.setSubString(text);
        attribute.setSubStringFlush();
        attribute.getSubStringReset();
        // Read into a copy, so that a failed read leaves m_constant alone; the text then goes on
        // to the plain forms below.
        CTemperatur constant = m_constant;
        if (constant.ReadSubString(attribute))
            return SetConstantFromUnit(constant);
    }
    if (text.find(',') == std::string_view::npos)
        return SetConstantFromText(text);
    for (int hour = 0; hour < kHours; ++hour) {
        const std::string field = tevStrUtil::GetSubStr(text, static_cast<std::size_t>(hour) + 1, ',');
        if (field.empty())
            break;
        // SetHour expands the setting at the first value that differs from the constant. Equal
        // hours are not folded here, unlike in operatingTime::FromString.
        SetHour(hour, HourNumber(field));
    }
}

void temperature::ReadFromAttribute(const CProAttBase* attribute)
{
    if (attribute)
        ReadFromText(attribute->GetValue());
}

void temperature::ReadFromText(std::string_view value)
{
    CProAttBase attribute;
    attribute.getSubStringReset(value);
    std::string profile;
    attribute.getSubString(profile);
    // The sub-strings are taken one after the other, in the order in which WriteToNode puts them.
    m_lower.ReadSubString(attribute);
    m_upper.ReadSubString(attribute);
    // With a former constant of 24 and stored bounds 18 and 21, the expansion would push the upper
    // bound to 24; these copies bring 21 back.
    const CTemperatur lower = m_lower, upper = m_upper;
    FromString(profile);
    // Reading hours expands the former constant first, which would widen the stored bounds to hold
    // a value that the hours then replace: the bounds read back as they were written.
    if (!IsConstant()) {
        m_lower = lower;
        m_upper = upper;
    }
}

void temperature::WriteToNode(CProNodeBase& node, std::string_view name) const
{
    temperature compacted(*this);
    // Compacting may widen the bounds, so text and bounds have to come from this one copy: 24
    // hours of 26 under an upper bound of 24 are written as a constant of 26 with an upper bound
    // of 26.
    compacted.Compact();
    CProAttBase& attribute = node.AddAttr(std::string(name));
    attribute.setSubStringReset();
    attribute.setSubString(compacted.ToString());
    compacted.m_lower.WriteSubString(attribute);
    compacted.m_upper.WriteSubString(attribute);
    attribute.setSubStringFlush();
}

bool temperature::operator==(const temperature& other) const
{
    // The constant counts for hourly settings too, and hours have to match exactly, without the
    // tolerance of Compact.
    return m_hours.size() == other.m_hours.size() && m_upper == other.m_upper && m_lower == other.m_lower &&
           m_constant == other.m_constant && m_hours == other.m_hours;
}

std::string temperature::Describe(bool showValue, bool asRange) const
{
    if (m_hours.empty()) {
        if (!showValue)
            return TranslateText("24h");
        const std::string value = Celsius(m_constant.GetCelsius());
        return asRange ? value : TranslateText("24h") + " (" + value + ")";
    }
    if (!asRange)
        return DescribeHours(showValue);
    const auto [smallest, largest] = std::minmax_element(m_hours.begin(), m_hours.end());
    if (*largest - *smallest > kDescribeTolerance)
        return FormatText("%.1f-%.1f°C", {*smallest, *largest});
    return FormatText("%.1f°C", {*largest});
}

std::string temperature::DescribeHours(bool showValue) const
{
    const std::string hours = ModuleTranslation().TranslateUnits("h");
    std::string text;
    std::size_t first = 0;
    for (std::size_t i = 0; i < m_hours.size(); ++i) {
        const bool last = i + 1 == m_hours.size();
        // Testing for the last hour first keeps i + 1 in range. With hours 0 to 7 at 20 °C and
        // hour 8 at 22 °C, the first range closes at i = 7 and covers the hours 1 to 8 as shown.
        if (!last && std::fabs(m_hours[i + 1] - m_hours[i]) < kDescribeTolerance)
            continue;
        std::string range =
            first == i
                ? FormatText("1!%d2!%s", {static_cast<int>(i) + 1, hours})
                : FormatText("1!%d-2!%d3!%s", {static_cast<int>(first) + 1, static_cast<int>(i) + 1, hours});
        if (showValue)
            range += " (" + Celsius(m_hours[i]) + ")";
        text += (text.empty() ? "" : ", ") + range;
        first = i + 1;
    }
    return text;
}
