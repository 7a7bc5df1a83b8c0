#include "conduction/WdWallContainer.h"

#include <memory>

namespace {

std::unique_ptr<WdWallContainer>& Instance()
{
    static std::unique_ptr<WdWallContainer> instance;
    return instance;
}

} // namespace

WdWallContainer& WdWallContainer::GetInstance()
{
    if (!Instance())
        Instance() = std::make_unique<WdWallContainer>();
    return *Instance();
}

void WdWallContainer::DestroyInstance()
{
    Instance().reset();
}

int WdWallContainer::FindOrAddWall(const WdBaseObject& layers)
{
    if (layer_stack::CountLayers(layers) == 0)
        return -1;
    auto wall = std::make_unique<WdWall>();
    layer_stack::ForEachLayer(layers, [&](const WdSlab& layer) {
        auto copy = std::make_unique<WdSlab>();
        copy->CopyProperties(layer);
        wall->AddChild(std::move(copy));
    });
    for (int i = 0; i < GetWallCount(); ++i)
        if (GetWall(i).HasSameLayers(*wall))
            return i;
    AddChild(std::move(wall));
    return GetWallCount() - 1;
}

ResultCode WdWallContainer::GetWallCTF(int index, CTFRows& rows, bool steady)
{
    rows.clear();
    if (index < 0 || index >= GetWallCount())
        return ResultCode::NoTransferFunctions;
    WdWall& wall = GetWall(index);
    if (steady) {
        rows.push_back(SteadyRow(wall.GetUValue(0, 0)));
        return ResultCode::Success;
    }
    if (wall.ctfFailed)
        return ResultCode::NoTransferFunctions;
    if (wall.ctf.empty()) {
        const ResultCode code = CalcWallCTF(wall);
        wall.ctfFailed = code == ResultCode::NoTransferFunctions;
        if (code != ResultCode::Success)
            return code;
    }
    rows = wall.ctf;
    return ResultCode::Success;
}
