#pragma once
// An hourly profile in whole percent over the 24 hours of the design day: the usage profile of the
// building, of each level and of each internal load, and the plant's operating profile. It is one
// constant percent or 24 hourly values; 24 equal values become a constant again on every assignment
// and every reading.

#include <string>
#include <string_view>
#include <vector>

class CProNodeBase;

/// The daylight-saving shift between calculation and shown hours (Hours.h), as the project has it.
struct HourShift
{
    bool daylightSaving = false;
    int offset = 0; ///< h
};

class operatingTime
{
public:
    static constexpr int kHours = 24;

    operatingTime() = default;
    operatingTime(const operatingTime& other) { *this = other; }
    operatingTime& operator=(const operatingTime& other);
    virtual ~operatingTime() = default;

    /// A constant profile of p percent, taken as given.
    void Reset(int percent);
    /// 24 hours of p, clamped to 0..100; the constant becomes 100.
    void ExpandToHours(int percent);
    int GetHour(int hour) const;
    /// Sets one hour, clamped to 0..100; a constant profile is expanded first unless p is its value.
    void SetHour(int hour, int percent);
    /// Sets the hours from..to (clamped to 0..23) to p, taken as given; the other hours of a
    /// constant profile become 0 %. from > to is reported.
    void SetRange(int from, int to, int percent);
    /// The one percent of every hour, when there is one (hours within 0.001 of each other).
    bool GetConstantPercent(float& percent) const;
    bool IsConstant() const { return m_hours.empty(); }
    /// Whether the profile cannot be right: the text last read held a field that is no percent
    /// (read as 0), or the constant is negative. Setting a value takes the first mark away.
    bool HasImpossibleValues() const { return m_unreadFields || (m_hours.empty() && m_constant < 0); }
    /// 24 equal hours become a constant.
    void Compact();
    /// Appends the other profile's hourly values.
    void Append(const operatingTime& other);

    bool operator==(const operatingTime& other) const;
    bool operator!=(const operatingTime& other) const { return !(*this == other); }

    /// "100" for a constant; "0,0,...,100,100,...," (24 values, each followed by a comma) otherwise.
    std::string ToString() const;
    /// Reads the text form; an empty text changes nothing, fewer than 24 values set only theirs.
    void FromString(std::string_view text);
    /// Reads the text form from the first sub-string of an attribute value.
    void ReadAttr(std::string_view value);
    /// Adds an attribute of that name holding the text form as its one sub-string.
    void WriteAttr(CProNodeBase& node, std::string_view name) const;

    /// The short description of lists, pages and reports ("8-17h", "24h (80%)"), in shown hours.
    /// Compacts the profile first.
    std::string Describe(bool withPercent, HourShift shift = {});

private:
    std::string DescribeHours(bool withPercent, HourShift shift) const;

    int m_constant = 100;        ///< % of every hour while there are no hourly values
    std::vector<int> m_hours;    ///< empty, or the % of the hours 0 to 23
    bool m_unreadFields = false; ///< the text last read held a field that is no percent
};
