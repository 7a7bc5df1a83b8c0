#pragma once
// A window surface of a zone: a surface with the hourly solar optics of its glazing, the glazing's
// optics record, and the internal shading of its component.

#include "solar/SHGCData.h"
#include "solar/WindowOptics.h"
#include "zone/WdSurface.h"

#include <optional>

class WdFenestration final : public WdSurface, public WindowOptics
{
public:
    WdFenestration() : WdSurface(KernelType::Fenestration) {}

    /// The optics record of the component's glazing; without one the hourly optics stay as set.
    std::optional<SHGCData> glazing;
    /// The component's effective internal shading value (IAC, the share of the gain it removes).
    float internalShading = 0;
};
