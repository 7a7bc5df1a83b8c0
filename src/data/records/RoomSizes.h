#pragma once
// Whether a room's floor area and volume can be calculated with. A room without them is still
// calculated, so that its own results show what its envelope gives, but it is named in the messages
// and left out of the sums of its dwelling and the building.

#include <optional>
#include <string_view>

class Raum;

/// The translation key of the error that names the room, or none for a room of usable sizes:
/// a floor area of at least 0.001 m², and a volume of at least 0.001 m³ beside it.
std::optional<std::string_view> RoomSizeFault(const Raum& room);

inline bool HasUsableSizes(const Raum& room)
{
    return !RoomSizeFault(room);
}
