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

UsableRoomSizes SumUsableRoomSizes(const CProElement& element)
{
    UsableRoomSizes sum;
    const auto add = [&sum](const CProElement& room) {
        if (const auto& sized = static_cast<const Raum&>(room); HasUsableSizes(sized)) {
            sum.floorArea += sized.GetFloorArea();
            sum.volume += sized.GetVolume();
        }
    };
    if (element.GetType() == ElementType::Room)
        add(element);
    for (const CProElement* room : element.GetDescendantsOfType(ElementType::Room))
        add(*room);
    return sum;
}
