/*
 * Keeps one wall per distinct layer stack, addressed by index, and hands out copies of its
 * transfer functions. A surface first gets its index from FindOrAddWall, and GetWallCTF later
 * takes that index. Public methods take m_mutex and then use the Locked helpers, which expect it
 * to be held, because one thread cannot lock a std::mutex twice.
 */
#include "conduction/WdWallContainer.h"

#include <memory>

int WdWallContainer::GetWallCount() const
{
    const std::lock_guard lock(m_mutex);
    return int(GetChildCount());
}

WdWall& WdWallContainer::GetWall(int index)
{
    const std::lock_guard lock(m_mutex);
    return WallLocked(index);
}

ResultCode WdWallContainer::CheckWallLayers(int index)
{
    const std::lock_guard lock(m_mutex);
    return WallLocked(index).CheckLayers();
}

int WdWallContainer::FindOrAddWall(const WdBaseObject& layers)
{
    const std::lock_guard lock(m_mutex);
    return FindOrAddWallLocked(layers);
}

int WdWallContainer::FindOrAddWallLocked(const WdBaseObject& layers)
{
    if (layer_stack::CountLayers(layers) == 0)
        return -1;
    const int count = int(GetChildCount());
    for (int i = 0; i < count; ++i)
        if (WallLocked(i).HasSameLayers(layers))
            return i;
    auto wall = std::make_unique<WdWall>();
    layer_stack::ForEachLayer(layers, [&](const WdSlab& layer) {
        auto copy = std::make_unique<WdSlab>();
        copy->CopyProperties(layer);
        wall->AddChild(std::move(copy));
    });
    AddChild(std::move(wall));
    // The child count from before the insertion is the new wall's index: with walls 0 to 2
    // present, it is 3.
    return count;
}

// The transfer functions are computed under the lock: a calculation has few distinct walls, and a
// room that needs one that another room is computing waits for it.
ResultCode WdWallContainer::GetWallCTF(int index, CTFRows& rows, bool steady)
{
    rows.clear();
    const std::lock_guard lock(m_mutex);
    if (index < 0 || index >= int(GetChildCount()))
        return ResultCode::NoTransferFunctions;
    WdWall& wall = WallLocked(index);
    if (steady) {
        rows.push_back(SteadyRow(wall.GetUValue(0, 0)));
        return ResultCode::Success;
    }
    if (wall.ctfFailed)
        return ResultCode::NoTransferFunctions;
    // CalcWallCTF appends to wall.ctf, so it runs only while that is empty. Only
    // NoTransferFunctions is remembered in ctfFailed; after another error the next request
    // computes again.
    if (wall.ctf.empty()) {
        const ResultCode code = m_known ? m_known->Compute(wall) : CalcWallCTF(wall);
        wall.ctfFailed = code == ResultCode::NoTransferFunctions;
        if (code != ResultCode::Success)
            return code;
    }
    rows = wall.ctf;
    return ResultCode::Success;
}
