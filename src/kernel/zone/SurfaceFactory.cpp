#include "zone/SurfaceFactory.h"

#include "solar/WindowOptics.h"

std::unique_ptr<WdSurface> CreateSurfaceForComponentType(int type)
{
    switch (ComponentType(type)) {
    case ComponentType::OuterWall:
    case ComponentType::Roof:
    case ComponentType::InnerWall:
    case ComponentType::Floor:
    case ComponentType::Ceiling:
    case ComponentType::Unnamed:
    case ComponentType::Conservatory:
    case ComponentType::Deduction:
        return std::make_unique<WdSurface>();
    default:
        return nullptr;
    }
}

WindowOptics* GetWindowOptics(WdSurface&)
{
    return nullptr;
}

const WindowOptics* GetWindowOptics(const WdSurface&)
{
    return nullptr;
}

void PrepareWindowOptics(WdSurface&) {}
