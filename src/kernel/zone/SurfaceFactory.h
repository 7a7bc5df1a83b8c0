#pragma once
// The kernel surface of each kind of host component, and the window optics of a window surface.

#include "zone/WdSurface.h"

#include <memory>

class WindowOptics;

/// The host's component types.
enum class ComponentType : int
{
    OuterWindow = 1, ///< "Außenfenster"
    OuterDoor = 2,   ///< "Außentür"
    OuterWall = 3,   ///< "Außenwand"
    Roof = 4,        ///< "Dach"
    InnerWindow = 5, ///< "Innenfenster"
    InnerDoor = 6,   ///< "Innentür"
    InnerWall = 7,   ///< "Innenwand"
    Floor = 8,       ///< "Fußboden"
    Ceiling = 9,     ///< "Decke"
    Unnamed = 10,
    Conservatory = 11, ///< "Wintergarten"
    RoofWindow = 12,   ///< "Dachfenster"
    Deduction = 13,    ///< "Abzugsfläche"
};

/// A window surface for windows and doors, a plain surface for the other types, none for an unknown
/// type.
std::unique_ptr<WdSurface> CreateSurfaceForComponentType(int type);

/// The hourly optics of a window surface; null for any other surface.
WindowOptics* GetWindowOptics(WdSurface& surface);
const WindowOptics* GetWindowOptics(const WdSurface& surface);

/// Fills a window's hourly optics from its glazing at each hour's angle of incidence, and both of its
/// internal-shading values from its component.
void PrepareWindowOptics(WdSurface& window);
