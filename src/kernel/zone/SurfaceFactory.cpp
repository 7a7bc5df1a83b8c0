/*
 * Maps a host's component type to a surface object, and reaches the window part of a surface
 * through its type tag rather than a dynamic cast. Optics are filled after the incidence angles
 * are set.
 */
#include "zone/SurfaceFactory.h"

#include "zone/WdFenestration.h"

std::unique_ptr<WdSurface> CreateSurfaceForComponentType(int type)
{
    switch (ComponentType(type)) {
    case ComponentType::OuterWindow:
    case ComponentType::OuterDoor:
    case ComponentType::InnerWindow:
    case ComponentType::InnerDoor:
    case ComponentType::RoofWindow:
        return std::make_unique<WdFenestration>();
    case ComponentType::OuterWall:
    case ComponentType::Roof:
    case ComponentType::InnerWall:
    case ComponentType::Floor:
    case ComponentType::Ceiling:
    case ComponentType::Other:
    case ComponentType::Conservatory:
    case ComponentType::Deduction:
        return std::make_unique<WdSurface>();
    case ComponentType::None:
        break;
    }
    return nullptr;
}

WindowOptics* GetWindowOptics(WdSurface& surface)
{
    // The tag vouches for the downcast. WindowOptics is a second base beside WdSurface, so the
    // pointer has to come by way of WdFenestration.
    return surface.IsType(KernelType::Fenestration) ? &static_cast<WdFenestration&>(surface) : nullptr;
}

const WindowOptics* GetWindowOptics(const WdSurface& surface)
{
    return surface.IsType(KernelType::Fenestration) ? &static_cast<const WdFenestration&>(surface) : nullptr;
}

void PrepareWindowOptics(WdSurface& surface)
{
    if (!surface.IsType(KernelType::Fenestration))
        return;
    auto& window = static_cast<WdFenestration&>(surface);
    if (window.glazing)
        window.FillHourlyOptics(*window.glazing, window.incidenceAngle);
    // Shading is set even without a glazing record, one value for all hours.
    window.iacDirect.fill(window.internalShading);
    window.iacDiffuse = window.internalShading;
}
