#pragma once
// The levels from which a level, a load or a component takes a setting, as the records store them.

#include "settings/RecordKeys.h"

#include "HostTypes.h"

#include <array>
#include <span>
#include <string_view>

/// The level whose setting a level, a load or a component uses. The stored value is the enumerator's.
enum class SettingSource : int
{
    Building = 0,
    Section = 1,
    Storey = 2,
    Dwelling = 3,
    Room = 4,
    Individual = 5, ///< the load's or the component's own
    OutsideAir = 6, ///< the components' adjacent temperature and the supply air of a load
};

/// A level that a source 1 to 4 names: its element type and the key of its record.
struct ZoneLevel
{
    SettingSource source;
    ElementType type;
    std::string_view key;
};
/// Section, storey, dwelling and room, downwards: the sources 1 to 4 in their order.
inline constexpr std::array<ZoneLevel, 4> kZoneLevels = {{
    {SettingSource::Section, ElementType::Section, KX_BAUAB},
    {SettingSource::Storey, ElementType::Storey, KX_GESCH},
    {SettingSource::Dwelling, ElementType::Dwelling, KX_WOHN},
    {SettingSource::Room, ElementType::Room, KX_RAUM},
}};
/// The levels between the project and the rooms.
inline constexpr std::span<const ZoneLevel, 3> kLevelsAboveRooms{kZoneLevels.data(), 3};
