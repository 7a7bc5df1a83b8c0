/*
 * Derives display texts and the flat test for a component from its orientation, names, type and
 * tilt.
 */
#include "ComponentTexts.h"

#include "CProElement.h"
#include "Designations.h"

#include <cmath>

namespace {

constexpr double kFlatTolerance = 1.0; ///< degrees of tilt from 0 or 180

} // namespace

std::string CompassPoint(double degrees)
{
    static const char* const kPoints[] = {"N", "NO", "O", "SO", "S", "SW", "W", "NW"};
    // The double fmod brings negative angles into 0 to 360: -100 becomes 260, rounds to index 6
    // and gives "W". 350 rounds to 8, which the last modulo turns into 0, "N".
    const int index = int(std::lround(std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0) / 45.0)) % 8;
    return kPoints[index];
}

std::string ShortCode(const CQnBauteil& component)
{
    if (!component.GetShortName().empty())
        return component.GetShortName();
    // The first designation with the matching type wins; without one the code is empty.
    for (const Designation& designation : AllDesignations())
        if (designation.type == component.GetComponentType())
            return std::string(designation.code);
    return {};
}

bool LiesFlat(const CQnBauteil& component)
{
    const double tilt = component.GetTilt();
    return component.GetKind() == ComponentKind::Horizontal || std::fabs(tilt) < kFlatTolerance ||
           std::fabs(tilt - 180.0) < kFlatTolerance;
}
