/*
 * Stores what CalcWallCTF gave for each exact layer stack, failures included, and appends the
 * stored rows when the same stack comes again.
 */
#include "conduction/KnownTransferFunctions.h"

#include "conduction/WdWall.h"

#include <bit>

ResultCode KnownTransferFunctions::Compute(WdWall& wall)
{
    // Bit patterns make the match exact: even 0.0 and -0.0 give different keys.
    LayerBits key;
    layer_stack::ForEachLayer(wall, [&key](const WdSlab& layer) {
        for (const double value :
             {layer.thickness, layer.conductivity, layer.density, layer.specificHeat, layer.depthOffset})
            key.push_back(std::bit_cast<std::uint64_t>(value));
    });
    // Held during the computation too, so a second thread with the same stack waits and then finds
    // the rows.
    const std::lock_guard lock(m_mutex);
    auto known = m_known.find(key);
    if (known == m_known.end()) {
        // The wall may already hold rows; only those appended after this point belong to the key.
        const std::size_t before = wall.ctf.size();
        const ResultCode code = CalcWallCTF(wall);
        known = m_known
                    .emplace(std::move(key),
                             Known{code, CTFRows(wall.ctf.begin() + std::ptrdiff_t(before), wall.ctf.end())})
                    .first;
        return code;
    }
    wall.ctf.insert(wall.ctf.end(), known->second.rows.begin(), known->second.rows.end());
    return known->second.code;
}

std::size_t KnownTransferFunctions::GetCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_known.size();
}
