/*
 * Tests dew points against their dry bulbs, for one pair or along two series.
 */
#include "climate/DewPointLimit.h"

#include <algorithm>
#include <cmath>

bool IsPossibleDewPoint(double dryBulb, double dewPoint)
{
    // Beside a dry bulb of 20.0 a dew point of 20.004 passes and 20.01 does not.
    return std::isfinite(dryBulb) && std::isfinite(dewPoint) && dewPoint <= dryBulb + kDewPointTolerance;
}

std::optional<int> FirstImpossibleDewPointHour(std::span<const float> dryBulbs,
                                               std::span<const float> dewPoints)
{
    const std::size_t hours = std::min(dryBulbs.size(), dewPoints.size());
    for (std::size_t hour = 0; hour < hours; ++hour)
        if (!IsPossibleDewPoint(dryBulbs[hour], dewPoints[hour]))
            return int(hour);
    return std::nullopt;
}
