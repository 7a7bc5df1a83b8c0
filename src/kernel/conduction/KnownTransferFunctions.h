#pragma once
// The transfer functions that the calculations of one document have computed, by the exact layers of
// their walls, so that a recalculation does not compute a construction's rows again. A wall's rows
// depend on its layers alone, and a wall found here gets the very rows that computing it would give.
// The rooms of a calculation reach it from several threads: every member locks.

#include "conduction/CTF.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

class KnownTransferFunctions
{
public:
    /// Appends the wall's rows to its set and gives CalcWallCTF's result: the rows and the result of
    /// an earlier wall with exactly the same layers, or those of CalcWallCTF, computed now and kept.
    ResultCode Compute(WdWall& wall);

    /// The constructions computed so far.
    std::size_t GetCount() const;

private:
    struct Known
    {
        ResultCode code = ResultCode::Success;
        CTFRows rows;
    };
    /// The bits of every number of every layer that the rows depend on, in the wall's order.
    using LayerBits = std::vector<std::uint64_t>;

    mutable std::mutex m_mutex;
    std::map<LayerBits, Known> m_known;
};
