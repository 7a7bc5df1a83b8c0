#pragma once
// The process-wide list of distinct wall constructions. A surface refers to its construction by index;
// the transfer functions of a construction are computed once and serve every surface that shares its
// layers. Used from one thread only.

#include "conduction/WdWall.h"

class WdWallContainer final : public WdBaseObject
{
public:
    WdWallContainer() : WdBaseObject(KernelType::WallContainer) {}

    /// The container, created on first use.
    static WdWallContainer& GetInstance();
    /// Deletes the container with its walls; the next use starts empty.
    static void DestroyInstance();

    /// The index of the construction with the same layers as the stack, added when new; -1 for a
    /// stack without layers.
    int FindOrAddWall(const WdBaseObject& layers);
    /// Sets the surface's wall index; false for no surface or no layers.
    template <class Surface> bool RegisterSurface(Surface* surface)
    {
        if (!surface)
            return false;
        surface->wallIndex = FindOrAddWall(*surface);
        return surface->wallIndex >= 0;
    }

    /// Empties the rows, then appends the rows of the wall at the index: one steady row of its U-value
    /// when steady (nothing is stored), else its transfer functions, computed on first use.
    ResultCode GetWallCTF(int index, CTFRows& rows, bool steady);

    int GetWallCount() const { return int(GetChildCount()); }
    WdWall& GetWall(int index) { return static_cast<WdWall&>(*GetChild(std::size_t(index))); }
};
