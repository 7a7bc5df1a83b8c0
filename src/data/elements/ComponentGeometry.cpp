/*
 * Derives width, height, azimuth and tilt from the host's component and substitutes defaults for
 * missing values. Sizes come from the component itself, while azimuth and tilt come from the
 * component that PlacingComponent finds.
 */
#include "elements/ComponentGeometry.h"

#include "CProElement.h"
#include "Checks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kUnsetSize = 0.001;          ///< m; a width or height below it is not given
constexpr double kSmallestDefaultArea = 0.75; ///< m²
constexpr double kSouth = 180.0;              ///< degrees from north
constexpr double kVertical = 90.0;            ///< degrees of tilt
constexpr double kFacingDown = 180.0;
constexpr double kFacingUp = 0.0;

/// The component itself, or for an inserted one the first holder up the chain that is not inserted.
const CQnBauteil* PlacingComponent(const CQnBauteil* component)
{
    // Ends with null when an inserted component has no holder, so callers must test the result.
    while (component && component->GetKind() == ComponentKind::Inserted)
        component = component->GetParentComponent();
    return component;
}

} // namespace

double GetComponentWidth(const CQnBauteil* component, double minimum)
{
    if (!component)
        return minimum;
    double width = component->GetWidth();
    // With an area of 4 m² the width becomes 2 m; with no area it is √0.75, about 0.87 m.
    if (width < kUnsetSize)
        width = std::sqrt(std::max(component->GetArea(), kSmallestDefaultArea));
    return std::max(width, minimum);
}

double GetComponentHeight(const CQnBauteil* component, double minimum)
{
    if (!component)
        return minimum;
    double height = component->GetHeight();
    // With an area of 4 m² this gives √3, about 1.73 m; with no area about 0.87 m, the same as the
    // default width.
    if (height < kUnsetSize)
        height = std::sqrt(kSmallestDefaultArea * std::max(component->GetArea(), 1.0));
    return std::max(height, minimum);
}

double GetComponentAzimuth(const CQnBauteil* component)
{
    const CQnBauteil* placing = PlacingComponent(component);
    return placing ? std::round(placing->GetOrientation()) : kSouth;
}

double GetComponentTilt(const CQnBauteil* component)
{
    const CQnBauteil* placing = PlacingComponent(component);
    ReportNullPointer(placing);
    if (!placing)
        return kVertical;
    // The type is tested before the kind, so a floor of horizontal kind still faces down.
    if (placing->GetComponentType() == ComponentType::Floor)
        return kFacingDown;
    if (placing->GetComponentType() == ComponentType::Ceiling ||
        placing->GetKind() == ComponentKind::Horizontal)
        return kFacingUp;
    return std::clamp(placing->GetTilt(), kFacingUp, kFacingDown);
}
