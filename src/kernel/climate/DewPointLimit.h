#pragma once
// Air holds at most as much water vapour as saturated air of its own temperature, so its dew point
// lies at or below its dry bulb. Both the project's design day and the weather-file reader keep to it.

#include "climate/ClimateDay.h"

#include <optional>
#include <span>

/// K. The stored profiles carry two decimals, and a dew point formed from a relative humidity of
/// 100 % may come out a rounding step above its dry bulb.
inline constexpr double kDewPointTolerance = 0.005;

/// Whether a dew point (°C) is possible beside a dry bulb (°C): both finite, the dew point not
/// above the dry bulb.
bool IsPossibleDewPoint(double dryBulb, double dewPoint);

/// The first hour (0..23) of two hourly series whose dew point is not possible beside its dry bulb;
/// none when every hour is possible. Series of unequal length are compared over the shorter.
std::optional<int> FirstImpossibleDewPointHour(std::span<const float> dryBulbs,
                                               std::span<const float> dewPoints);
