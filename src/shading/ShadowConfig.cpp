/*
 * Compares the shading keys of two windows within a small tolerance.
 */
#include "ShadowConfig.h"

#include <cmath>

namespace {
constexpr double kKeyTolerance = 1e-5; ///< m and degrees
}

// The series takes no part; a NaN size or angle matches nothing.
bool ShadowConfig::Matches(const ShadowConfig& other) const
{
    return configurationNumber == other.configurationNumber &&
           std::abs(width - other.width) <= kKeyTolerance &&
           std::abs(height - other.height) <= kKeyTolerance && std::abs(tilt - other.tilt) <= kKeyTolerance &&
           std::abs(azimuth - other.azimuth) <= kKeyTolerance;
}
