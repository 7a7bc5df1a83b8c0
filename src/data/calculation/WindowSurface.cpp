/*
 * Copies a component's glazing shares and optics into a kernel surface of fenestration type.
 */
#include "calculation/WindowSurface.h"

#include "zone/WdFenestration.h"

void SetWindowSurface(WdSurface& surface, const WindowShares& shares, const SHGCData& glazing)
{
    if (!surface.IsType(KernelType::Fenestration))
        return;
    // The type check above makes this unchecked cast valid.
    auto& window = static_cast<WdFenestration&>(surface);
    window.glazingFraction = shares.glazingFraction;
    window.convectiveShare = shares.convectiveShare;
    window.internalShading = shares.internalShading;
    window.glazing = glazing;
}
