#pragma once
// A site: names, latitude and longitude in degrees (north and east positive), time zone in hours
// from GMT (east positive) and elevation in m above mean sea level.

#include "climate/ClimateFileError.h"

#include <string>
#include <string_view>

class CProNodeBase;
class TextFields;

class ClimateLocation
{
public:
    static constexpr float kDefaultLatitude = 50.5f;
    static constexpr float kDefaultLongitude = 6.0f;
    static constexpr float kDefaultTimeZone = 1.0f;

    bool operator==(const ClimateLocation&) const = default;
    /// Back to four empty texts, 50.5° N, 6.0° E, GMT+1 and 0 m.
    void Reset() { *this = ClimateLocation(); }

    std::string m_ownName;
    std::string m_city;
    std::string m_region;
    std::string m_country;
    float m_latitude = kDefaultLatitude;
    float m_longitude = kDefaultLongitude;
    float m_timeZone = kDefaultTimeZone;
    float m_elevation = 0.0f;

    /// The own name, or the city when there is none.
    const std::string& GetDisplayName() const { return m_ownName.empty() ? m_city : m_ownName; }

    /// The site, in the module's language, in four lines joined by "\r\n": name and country, elevation,
    /// latitude and longitude, time zone.
    std::string GetDescription() const;

    /// Degrees and minutes for printed reports, as 50°30'N or 87°55'W: the magnitude with N/S or
    /// E/W, the minutes rounded, 60' carried into the degrees.
    std::string FormatLatitudeDegMin() const;
    std::string FormatLongitudeDegMin() const;
    /// "+01:00", "-03:30", "+05:45".
    std::string FormatTimeZone() const;
    /// Decimal hours ("1,5" or "1.5") or hours:minutes ("-3:30"); minutes take the sign of the hours,
    /// and a negative sign also when the hours are 0 ("-0:30" and "0:30" both give -0.5).
    static double ParseTimeZone(std::string_view text);

    /// The attribute "KX_BUILDING_CLIMLOC": elevation, latitude, longitude, country, city, region,
    /// time zone, own name. A missing sub-string leaves its field.
    void WriteToNode(CProNodeBase& node) const;
    void ReadFromNode(const CProNodeBase& node);
    void ReadFromText(std::string_view value);

    /// Reads the weather file's "LOCATION" record: fields 2 city, 3 region, 4 country, 7 latitude,
    /// 8 longitude, 9 time zone, 10 elevation.
    ClimateFileError ParseEpwLocation(const TextFields& record);
};
