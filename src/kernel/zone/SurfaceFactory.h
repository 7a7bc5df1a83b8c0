#pragma once
// The kernel surface of each kind of host component, and the window optics of a window surface.

#include "ComponentType.h"
#include "zone/WdSurface.h"

#include <memory>

class WindowOptics;

/// A window surface for windows and doors, a plain surface for the other types, none for an unknown
/// type.
std::unique_ptr<WdSurface> CreateSurfaceForComponentType(int type);

/// The hourly optics of a window surface; null for any other surface.
WindowOptics* GetWindowOptics(WdSurface& surface);
const WindowOptics* GetWindowOptics(const WdSurface& surface);

/// Fills a window's hourly optics from its glazing at each hour's angle of incidence, and both of its
/// internal-shading values from its component.
void PrepareWindowOptics(WdSurface& window);
