/*
 * Formats a site's coordinates and time zone for print, converts a time-zone text to decimal hours
 * and fills a site from a "LOCATION" record. Reading a record runs in three steps: presence and
 * number checks, storing, then range checks. An error from the first step therefore leaves the
 * site as it was, while a range error is returned after the fields have been overwritten.
 */
#include "climate/ClimateLocation.h"

#include "climate/TextFields.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

/// Field numbers of the weather file's "LOCATION" record.
enum LocationField : int
{
    kCityField = 2,
    kRegionField = 3,
    kCountryField = 4,
    kLatitudeField = 7,
    kLongitudeField = 8,
    kTimeZoneField = 9,
    kElevationField = 10,
};

constexpr double kLargestLatitude = 90.0;    // °
constexpr double kLargestLongitude = 180.0;  // °
constexpr double kLargestTimeZone = 12.0;    // h
constexpr double kLowestElevation = -1000.0; // m
constexpr double kHighestElevation = 9999.9; // m

/// "50°30'N": the magnitude in whole degrees and rounded minutes, 60' carried into the degrees.
std::string DegreesAndMinutes(double angle, char positive, char negative)
{
    const double magnitude = std::abs(angle);
    double degrees = std::trunc(magnitude);
    double minutes = std::round((magnitude - degrees) * 60.0);
    // Rounding can reach 60: 87.999 gives 87 and 59.94 minutes, rounded to 60, and the carry
    // prints 88°0' instead of 87°60'.
    if (minutes >= 60.0) {
        degrees += 1.0;
        minutes -= 60.0;
    }
    char text[48];
    // The magnitude has lost its sign, so the letter alone carries it; an angle of 0 takes the
    // positive letter.
    std::snprintf(text, sizeof text, "%.0f°%.0f'%c", degrees, minutes, angle < 0.0 ? negative : positive);
    return text;
}

} // namespace

std::string ClimateLocation::FormatLatitudeDegMin() const
{
    return DegreesAndMinutes(m_latitude, 'N', 'S');
}

std::string ClimateLocation::FormatLongitudeDegMin() const
{
    return DegreesAndMinutes(m_longitude, 'E', 'W');
}

std::string ClimateLocation::FormatTimeZone() const
{
    const double zone = m_timeZone;
    // Cuts towards zero, so -3.5 gives -3 hours and 30 minutes; a plain floor would give -4.
    int hours = int(std::copysign(std::floor(std::abs(zone)), zone));
    int minutes = int(std::round(std::abs(zone - hours) * 60.0));
    // The carry goes away from zero: 5.995 gives 59.7 minutes, rounded to 60, and prints +06:00,
    // and -5.995 prints -06:00.
    if (minutes >= 60) {
        hours += zone < 0.0 ? -1 : 1;
        minutes -= 60;
    }
    char text[24];
    // The precision .2 counts digits without the sign, so -3 prints as -03; a width of 2 would
    // count the sign too.
    std::snprintf(text, sizeof text, "%+.2d:%.2d", hours, minutes);
    return text;
}

double ClimateLocation::ParseTimeZone(std::string_view text)
{
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        // The view cannot be changed, so the comma is replaced in a copy. A text without a number
        // gives 0.
        std::string decimal(text);
        for (char& c : decimal)
            c = c == ',' ? '.' : c;
        return ReadLeadingNumber(decimal).value_or(0.0);
    }
    const double hours = ReadLeadingNumber(text.substr(0, colon)).value_or(0.0);
    // The minutes' own sign is dropped and the hours decide: "-3:30" gives -3 - 30/60 = -3.5, and
    // "5:45" gives 5.75.
    const double minutes = std::abs(ReadLeadingNumber(text.substr(colon + 1)).value_or(0.0));
    return hours + (hours <= 0.0 ? -minutes : minutes) / 60.0;
}

ClimateFileError ClimateLocation::ParseEpwLocation(const TextFields& record)
{
    // The elevation has the highest number of the fields read here, so this one test stands for
    // them all.
    if (!record.Has(kElevationField))
        return ClimateFileError::MissingFields;
    const struct
    {
        int field;
        ClimateFileError error;
    } required[] = {{kLatitudeField, ClimateFileError::EmptyLatitude},
                    {kLongitudeField, ClimateFileError::EmptyLongitude},
                    {kTimeZoneField, ClimateFileError::EmptyTimeZone}};
    // With several bad fields the first in the list decides the error: latitude, then longitude,
    // then time zone.
    for (const auto& [field, error] : required)
        if (!record.Number(field)) // empty, or no number
            return error;

    m_city = Trimmed(record.Field(kCityField));
    m_region = Trimmed(record.Field(kRegionField));
    m_country = Trimmed(record.Field(kCountryField));
    // The range checks use the double as read: 90.000001 would round to exactly 90 as a float and
    // pass.
    const double latitude = record.Double(kLatitudeField);
    const double longitude = record.Double(kLongitudeField);
    m_latitude = float(latitude);
    m_longitude = float(longitude);
    const double timeZone = record.Double(kTimeZoneField);
    const double elevation = record.Double(kElevationField);
    m_timeZone = float(timeZone);
    m_elevation = float(elevation);

    // The negated comparison also rejects NaN, for which a plain > would be false.
    if (!(std::abs(latitude) <= kLargestLatitude))
        return ClimateFileError::InvalidLatitude;
    if (!(std::abs(longitude) <= kLargestLongitude))
        return ClimateFileError::InvalidLongitude;
    if (std::abs(timeZone) > kLargestTimeZone)
        return ClimateFileError::EmptyTimeZone;
    // A site at 0°, 0° keeps the clock of Greenwich; with another time zone the file has lost the
    // site's position, and its sun would rise at the wrong hours.
    if (latitude == 0.0 && longitude == 0.0 && timeZone != 0.0)
        return ClimateFileError::SiteWithoutPosition;
    if (elevation < kLowestElevation || elevation > kHighestElevation)
        return ClimateFileError::EmptyElevation;
    return ClimateFileError::None;
}
