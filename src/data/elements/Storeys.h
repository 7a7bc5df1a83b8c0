#pragma once
// Heights of the storey that holds a room, and counts over the building's sections.

#include <optional>

class CProElement;
class CQnDocument;

/// Where a room's storey lies, in m.
struct StoreyHeights
{
    double clearHeight = 2.5;    ///< storey height less its slab
    double slabThickness = 0.2;  ///< of the room's storey
    double floorElevation = 0.2; ///< top of the room's floor slab above the base of the section
};

/// The heights of the storey of the room that holds the element; the defaults above when the
/// section has no storey; none when the element lies in no room, storey and section.
std::optional<StoreyHeights> GetStoreyHeights(const CProElement* element);

struct StoreyAndRoomCounts
{
    int largestStoreyCount = 0; ///< the most storeys of one section
    int roomCount = 0;          ///< the rooms of all sections
};

/// Counts the storeys of each section and the rooms of the whole project.
StoreyAndRoomCounts CountStoreysAndRooms(const CQnDocument& document);
