#pragma once
// The codes of the host's building tree. The stored value of each is the enumerator's value.

#include "ComponentType.h"

#include <cstdint>
#include <optional>

/// The type of an element of the building tree.
enum class ElementType : int
{
    All = 0,     ///< filter for child walks: every type
    Project = 1, ///< the root; its record is the building's
    Section = 2,
    Storey = 3,
    Dwelling = 4,
    Room = 5,
    Component = 6,
};

/// How a component is placed.
enum class ComponentKind : int
{
    Normal = 0,
    Roof = 5,
    Horizontal = 9, ///< lies flat; tilt 0
    Inserted = 10,  ///< sits in its parent component and takes its orientation
};

/// What lies behind a component (codes 0 to 21). Codes 1 and 5 to 14 are unheated spaces whose
/// temperature follows the outside air.
enum class Medium : int
{
    OutsideAir = 0,
    UnheatedRoom = 1,
    Ground = 2,
    OtherRoom = 3,
    HeatedNeighbourBuilding = 4,
    UnheatedCellar = 5,
    UnheatedAttic = 6,
    UnheatedStairwell = 7,
    Garage = 8,
    Conservatory = 9,
    VentilatedCavity = 10,
    CrawlSpace = 11,
    UnheatedNeighbourBuilding = 12,
    OpenPassage = 13,
    UnheatedShaft = 14,
    GroundWater = 15,
    OtherUsageUnit = 16,
    ColdStore = 17,
    PlantRoom = 18,
    Water = 19,
    Undefined = 20,
    SameRoom = 21, ///< the room itself on both faces
};
inline constexpr int kMediumCount = 22;

/// The phases of one calculation, each run over the whole project.
enum class CalculationPhase : int
{
    Prepare = 0, ///< clear results, check and prepare
    Rooms = 1,   ///< calculate every room
    Sums = 2,    ///< sum children into parents, post-process
};

/// An entry of the message list.
enum class MessageKind : int
{
    Error,
    Warning,
};

/// Identifier of the cooling-load module in every registration, record and message.
inline constexpr int kCoolingLoadModuleId = 0x300;

/// The value id with which a room record answers its peak cooling load in W (rounded; -1 without
/// results).
inline constexpr int kPeakCoolingLoadValueId = 0x7A7A7AA7;
/// The value ids of a room's cooling capacities in W, which the host keeps with the room.
inline constexpr int kSurfaceCoolingValueId = 0x7A7A7AA8;
inline constexpr int kCoolingCeilingValueId = 0x7A7A7AA9;

/// The type of the children an element of this type holds; none for a type that holds none.
inline constexpr std::optional<ElementType> ChildLevel(ElementType type)
{
    switch (type) {
    case ElementType::Project:
        return ElementType::Section;
    case ElementType::Section:
        return ElementType::Storey;
    case ElementType::Storey:
        return ElementType::Dwelling;
    case ElementType::Dwelling:
        return ElementType::Room;
    case ElementType::Room:
    case ElementType::Component:
        return ElementType::Component;
    default:
        return std::nullopt;
    }
}
