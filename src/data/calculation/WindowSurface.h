#pragma once
// What a window or door surface takes from its component: the share of its area that is glazing,
// the convective share of the transmitted sun, the glazing's optics and its internal shading. Kept
// apart from the host's headers, which name the component types as the kernel's factory does.

class SHGCData;
class WdSurface;

struct WindowShares
{
    float glazingFraction = 1.0f;
    float convectiveShare = 0.0f; ///< of the transmitted solar radiation, 0..1
    float internalShading = 0.0f; ///< IAC, the share of the gain it removes, 0..1
};

/// Does nothing for a surface that is no window.
void SetWindowSurface(WdSurface& surface, const WindowShares& shares, const SHGCData& glazing);
