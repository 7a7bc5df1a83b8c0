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
};

/// The German text of a code, the key of its translation; empty for a code outside the table.
std::string ClimateFileErrorText(int code);
