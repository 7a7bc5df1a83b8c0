/*
 * Tests the floor area before the volume, so a room lacking both is named for its area; exactly
 * 0.001 passes either test.
 */
#include "records/RoomSizes.h"

#include "CProElement.h"

namespace {

constexpr double kSmallestArea = 0.001;   // m²
constexpr double kSmallestVolume = 0.001; // m³

} // namespace

std::optional<std::string_view> RoomSizeFault(const Raum& room)
{
    if (room.GetFloorArea() < kSmallestArea)
        return "Raum hat noch keine Fläche!";
    if (room.GetVolume() < kSmallestVolume)
        return "Raum hat noch kein Volumen!";
    return std::nullopt;
}
