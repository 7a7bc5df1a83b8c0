/*
 * Hands out ids for each load type and tracks two separate things: which ids are taken, and how
 * many loads hold each. New ids follow from the taken ones. Releasing an id consults the holder
 * counts, so a load list must drop its hold before an editor releases the id.
 */
#include "loads/CInternalLoadsIDMgr.h"

#include "loads/CInternalLoad.h"

#include "Checks.h"

#include <algorithm>
#include <limits>
#include <set>

namespace {

/// The registry's own order of the types.
constexpr std::array<LoadType, 5> kListOrder = {LoadType::People, LoadType::Machines, LoadType::Lighting,
                                                LoadType::Infiltration, LoadType::MassFlows};

} // namespace

std::vector<unsigned>* CInternalLoadsIDMgr::ListOf(int type)
{
    // The const_cast removes only the const that as_const adds here to reach the shared lookup.
    return const_cast<std::vector<unsigned>*>(std::as_const(*this).ListOf(type));
}

// The position in kListOrder, not the type number, selects the list in m_ids. A type not found
// there gives null.
const std::vector<unsigned>* CInternalLoadsIDMgr::ListOf(int type) const
{
    const auto found = std::find(kListOrder.begin(), kListOrder.end(), LoadType(type));
    return found == kListOrder.end() ? nullptr : &m_ids[std::size_t(found - kListOrder.begin())];
}

// Gaps are not filled: with 2 and 5 registered the result is 6. An empty list gives 2. Nothing is
// registered, so a second call returns the same id.
unsigned CInternalLoadsIDMgr::GetNewID(const int& type) const
{
    unsigned largest = 1;
    const auto* ids = ListOf(type);
    if (ids)
        for (const unsigned id : *ids)
            largest = std::max(largest, id);
    if (largest < std::numeric_limits<unsigned>::max())
        return largest + 1;
    // A damaged file may hold the largest id: the next would be 0, which means none. Take the
    // smallest free one above 1 instead.
    const std::set<unsigned> used(ids->begin(), ids->end());
    unsigned candidate = 2;
    while (used.contains(candidate))
        ++candidate;
    return candidate;
}

bool CInternalLoadsIDMgr::IsIdUsed(const int& type, const unsigned& id) const
{
    ReportUnintendedRoutine(id != 0);
    const auto* ids = ListOf(type);
    return id != 0 && ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

void CInternalLoadsIDMgr::RegisterID(const int& type, const unsigned& id)
{
    ReportUnintendedRoutine(id != 0);
    auto* ids = ListOf(type);
    // Loads in several rooms may share an id, so a repeated registration is normal and leaves the
    // list unchanged.
    if (id != 0 && ids && std::find(ids->begin(), ids->end(), id) == ids->end())
        ids->push_back(id);
}

unsigned CInternalLoadsIDMgr::CreateID(const int& type)
{
    const unsigned id = GetNewID(type);
    RegisterID(type, id);
    return id;
}

void CInternalLoadsIDMgr::ReleaseID(const int& type, const unsigned& id)
{
    auto* ids = ListOf(type);
    // With two rooms holding the id, the first release does nothing; it succeeds once both holds
    // are dropped.
    if (!ids || GetHolderCount(type, id) > 0)
        return;
    if (const auto found = std::find(ids->begin(), ids->end(), id); found != ids->end())
        ids->erase(found);
}

void CInternalLoadsIDMgr::HoldID(int type, unsigned id)
{
    // A missing entry starts at 0 and becomes 1. The key includes the type, so equal numbers of
    // different types are counted apart.
    if (id != 0)
        ++m_holders[{type, id}];
}

void CInternalLoadsIDMgr::DropID(int type, unsigned id)
{
    const auto found = m_holders.find({type, id});
    // The entry goes with its last hold, and a drop without a hold is ignored, so a stored count
    // stays above 0.
    if (found != m_holders.end() && --found->second <= 0)
        m_holders.erase(found);
}

int CInternalLoadsIDMgr::GetHolderCount(int type, unsigned id) const
{
    const auto found = m_holders.find({type, id});
    return found == m_holders.end() ? 0 : found->second;
}
