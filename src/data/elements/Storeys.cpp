/*
 * Walks from an element up to its room, storey and section to work out the storey's heights, and
 * down from the sections to count storeys and rooms. Elevations are summed over the section's
 * storey list, which is read as running from the lowest storey upwards.
 */
#include "elements/Storeys.h"

#include "CQnDocument.h"
#include "elements/Ancestors.h"

#include <algorithm>
#include <vector>

namespace {

// Elements that are not Storey objects are dropped, so positions in this list can differ from
// those among the section's children.
std::vector<const Storey*> StoreysOf(const CProElement& section)
{
    std::vector<const Storey*> storeys;
    for (const CProElement* element : section.GetChildrenOfType(ElementType::Storey))
        if (const auto* storey = dynamic_cast<const Storey*>(element))
            storeys.push_back(storey);
    return storeys;
}

/// A storey's heights with the floor slab at the given elevation.
StoreyHeights HeightsOf(const Storey& storey, double floorElevation)
{
    return {storey.GetHeight() - storey.GetSlabThickness(), storey.GetSlabThickness(), floorElevation};
}

// Rooms are reached through dwellings only.
int RoomsBelow(const CProElement& storey)
{
    int rooms = 0;
    for (const CProElement* dwelling : storey.GetChildrenOfType(ElementType::Dwelling))
        rooms += int(dwelling->GetChildrenOfType(ElementType::Room).size());
    return rooms;
}

} // namespace

std::optional<StoreyHeights> GetStoreyHeights(const CProElement* element)
{
    const CProElement* room = FindAncestorElementOfType(element, ElementType::Room);
    // Each search starts at the previous result and passes null on, so testing the section covers
    // all three.
    const CProElement* roomStorey = FindAncestorElementOfType(room, ElementType::Storey);
    const CProElement* section = FindAncestorElementOfType(roomStorey, ElementType::Section);
    if (!section)
        return std::nullopt;
    const std::vector<const Storey*> storeys = StoreysOf(*section);
    if (storeys.empty())
        return StoreyHeights{};
    const auto index = std::find(storeys.begin(), storeys.end(), roomStorey) - storeys.begin();
    // Covers the lowest storey and also one that is not in the list, which then gets the lowest
    // storey's heights.
    if (index <= 0 || index == std::ssize(storeys))
        return HeightsOf(*storeys.front(), storeys.front()->GetSlabThickness());
    double elevation = storeys.front()->GetSlabThickness();
    // Adds full storey heights, slabs included: with 0.2 m for the lowest slab and two storeys of
    // 3 m below, the floor lies at 6.2 m.
    for (auto below = storeys.begin(); below != storeys.begin() + index; ++below)
        elevation += (*below)->GetHeight();
    return HeightsOf(*storeys[std::size_t(index)], elevation);
}

StoreyAndRoomCounts CountStoreysAndRooms(const CQnDocument& document)
{
    StoreyAndRoomCounts counts;
    for (const CProElement* section : document.GetElementsOfType(ElementType::Section)) {
        const std::vector<CProElement*> storeys = section->GetChildrenOfType(ElementType::Storey);
        counts.largestStoreyCount = std::max(counts.largestStoreyCount, int(storeys.size()));
        for (const CProElement* storey : storeys)
            counts.roomCount += RoomsBelow(*storey);
    }
    return counts;
}
