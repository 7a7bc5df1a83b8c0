#pragma once
// What the stored design day and its site may hold. The climate dialogs check what a user types
// against these limits, and the project's climate check names a stored value beyond them.

#include "climate/ClimateSetting.h"

#include <string>
#include <vector>

namespace DesignDayLimits {
inline constexpr double kHourlyTemperature = 100.0; ///< °C, both signs: dry bulbs and dew points
inline constexpr double kLowestElevation = -5000.0; ///< m
inline constexpr double kHighestElevation = 10000.0;
} // namespace DesignDayLimits

/// The findings about stored values of the design day and its site that cannot be right, in the
/// module's language: an hourly temperature beyond the limits, a dew point above its dry bulb (the
/// first hour of each), an elevation beyond the limits. Empty for a sound day; the date, the time
/// zone and the optical depths are the zone's to check.
std::vector<std::string> FindImpossibleDesignDayValues(const ClimateSetting& setting);
