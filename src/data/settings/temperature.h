#pragma once
// A temperature setting over the 24 hours of the design day: one constant or 24 hourly values, with
// a lower and an upper admissible bound. It carries the cooling (upper) and heating (lower) set
// points, an infiltration load's supply temperature and a component's adjacent temperature.
//
// The constant and the bounds are host values, so that they can be bound to the project's
// temperature variables; the hours are plain floats in °C. Setting a constant widens the bounds to
// hold it; setting hours does not, and ClampToBounds pulls the hours back into the bounds.

#include "CTemperatur.h"

#include <string>
#include <string_view>
#include <vector>

class CProAttBase;
class CProNodeBase;

class temperature
{
public:
    static constexpr int kHours = 24;

    temperature() = default;
    temperature(const temperature&) = default;
    temperature& operator=(const temperature&) = default;
    virtual ~temperature() = default;

    int GetNumHours() const { return kHours; }

    // Constants: the bounds widen to hold the new value, the hours are dropped.
    void SetConstant(float celsius);
    /// Parses the text as the host does (comma or point); a text that is no temperature leaves the
    /// constant, but the hours are dropped all the same.
    void SetConstantFromText(std::string_view text);
    void SetConstantFromUnit(CTemperatur value);
    /// Drops the hours and keeps the constant.
    void MakeConstant();

    // Hours: the bounds stay.
    /// Widens the bounds as SetConstant does, then 24 hours of v.
    void SetAllHours(float celsius);
    void SetHour(int hour, float celsius);
    /// Hours from..to (clamped to 0..23) become v; the other hours of a constant setting take the
    /// lower bound. to < from is reported.
    void SetRange(int from, int to, float celsius);

    bool GetConstant(float& celsius) const;
    bool IsConstant() const { return m_hours.empty(); }
    bool GetConstantUnit(CTemperatur& value) const;
    /// The value of one hour; an hour outside 0..23 is reported and gives the constant.
    CTemperatur GetHourValue(int hour) const;
    /// 24 values, °C.
    void GetHourlyValues(std::vector<float>& values) const;

    const CTemperatur& GetLowerBound() const { return m_lower; }
    const CTemperatur& GetUpperBound() const { return m_upper; }
    void SetLowerBound(CTemperatur value) { m_lower = std::move(value); }
    void SetUpperBound(CTemperatur value) { m_upper = std::move(value); }

    /// Moves the bounds to hold a constant, or pulls hours and constant into the bounds.
    void ClampToBounds();
    /// Hours that are equal within 1e-5 from one to the next become a constant.
    void Compact();

    /// The profile's text form, compacted: the constant's text, or 24 values as "%g", each followed
    /// by a comma. A constant bound to a variable is "$name=value".
    std::string ToString() const;
    /// Reads the text form; an empty text changes nothing, fewer than 24 values set only theirs.
    void FromString(std::string_view text);

    virtual void ReadFromAttribute(const CProAttBase* attribute);
    /// Reads the profile text and the two bounds; what is missing keeps its value.
    virtual void ReadFromText(std::string_view value);
    /// Adds an attribute of that name: profile text, lower bound, upper bound.
    virtual void WriteToNode(CProNodeBase& node, std::string_view name) const;

    bool operator==(const temperature& other) const;
    bool operator!=(const temperature& other) const { return !(*this == other); }

    /// The short description of lists, pages and reports: "24h (24.0°C)", "1-8h (20.0°C), ...",
    /// "20.0-26.0°C" as a range.
    std::string Describe(bool showValue, bool asRange) const;

private:
    void WidenBoundsFor(const CTemperatur& value);
    std::string DescribeHours(bool showValue) const;

    CTemperatur m_lower{19.0};
    CTemperatur m_upper{24.0};
    CTemperatur m_constant{24.0};
    std::vector<float> m_hours; ///< empty, or the hours 0 to 23 in °C
};
