#pragma once
// Result codes of loading a pair of climate files, each with its own German text.

#include <string>

enum class ClimateFileError : int
{
    None = 0,
    InvalidPath = 1,
    EpwNotFound = 2,
    StatNotFound = 3,
    NotLoaded = 4,
    NoContent = 5,
    MissingFields = 6,
    EmptyFields = 7,         ///< has a text, never returned
    MissingDesignFields = 8, ///< has a text, never returned
    EmptyDesignFields = 9,
    NoDays = 10,
    EmptyCity = 11,    ///< has a text, never returned
    EmptyRegion = 12,  ///< has a text, never returned
    EmptyCountry = 13, ///< has a text, never returned
    EmptyLatitude = 14,
    EmptyLongitude = 15,
    EmptyTimeZone = 16,  ///< also a time zone outside -12..12
    EmptyElevation = 17, ///< also an elevation outside -1000..9999.9 m
    EmptyMonth = 18,     ///< also a hottest month outside 1..12
    NoOpticalDepths = 19,
    // Values that no weather file can hold; the reader names the line and field.
    InvalidHour = 20,          ///< an hour outside 1..24
    InvalidDate = 21,          ///< a month or day that does not exist, or a day given twice
    IncompleteYear = 22,       ///< the hourly records do not cover every day of a year
    InvalidLatitude = 23,      ///< outside -90..90
    InvalidLongitude = 24,     ///< outside -180..180
    SiteWithoutPosition = 25,  ///< 0° latitude and longitude, yet a time zone other than 0
    InvalidOpticalDepths = 26, ///< an optical depth not above 0
    InvalidDesignValue = 27,   ///< a design temperature or range outside what the air can have
    RepeatedHour = 28,         ///< an hour given twice in its day
};

/// The German text of a code, the key of its translation; empty for a code outside the table.
std::string ClimateFileErrorText(int code);
