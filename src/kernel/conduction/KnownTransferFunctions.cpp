#include "conduction/KnownTransferFunctions.h"

#include "conduction/WdWall.h"

#include <bit>

ResultCode KnownTransferFunctions::Compute(WdWall& wall)
{
    LayerBits key;
    layer_stack::ForEachLayer(wall, [&key](const WdSlab& layer) {
        for (const double value :
             {layer.thickness, layer.conductivity, layer.density, layer.specificHeat, layer.depthOffset})
            key.push_back(std::bit_cast<std::uint64_t>(value));
    });
    const std::lock_guard lock(m_mutex);
    if (const auto known = m_known.find(key); known != m_known.end()) {
        wall.ctf.insert(wall.ctf.end(), known->second.rows.begin(), known->second.rows.end());
        return known->second.code;
    }
    const auto first = std::ptrdiff_t(wall.ctf.size());
    const ResultCode code = CalcWallCTF(wall);
    m_known.emplace(std::move(key), Known{code, CTFRows(wall.ctf.begin() + first, wall.ctf.end())});
    return code;
}

std::size_t KnownTransferFunctions::GetCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_known.size();
}
