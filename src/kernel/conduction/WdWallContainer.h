#pragma once
// The distinct wall constructions of one calculation. A surface refers to its construction by index;
// the transfer functions of a construction are computed once and serve every surface that shares its
// layers. The zones of a calculation share one container from several threads: every member locks.

#include "conduction/KnownTransferFunctions.h"
#include "conduction/WdWall.h"

#include <memory>
#include <mutex>

class WdWallContainer final : public WdBaseObject
{
public:
    /// The transfer functions are taken from `known` where it has them, and kept there.
    explicit WdWallContainer(std::shared_ptr<KnownTransferFunctions> known = nullptr)
        : WdBaseObject(KernelType::WallContainer), m_known(std::move(known))
    {}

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

    /// The layer check of the wall at the index (WdWall::CheckLayers).
    ResultCode CheckWallLayers(int index);

    int GetWallCount() const;
    /// A wall stays where it is while the container lives; only reading it needs no lock.
    WdWall& GetWall(int index);

private:
    int FindOrAddWallLocked(const WdBaseObject& layers);
    WdWall& WallLocked(int index) { return static_cast<WdWall&>(*GetChild(std::size_t(index))); }

    std::shared_ptr<KnownTransferFunctions> m_known;
    mutable std::mutex m_mutex;
};
