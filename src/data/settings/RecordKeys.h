#pragma once
// The module's records of the host's elements: the key that names each record and its stored node,
// and the host's class number under which its class is registered.

#include <string_view>

inline constexpr std::string_view KX_BUILDING = "KX_BUILDING"; ///< building, on the project element
inline constexpr std::string_view KX_BAUAB = "KX_BAUAB";       ///< building section
inline constexpr std::string_view KX_GESCH = "KX_GESCH";       ///< storey
inline constexpr std::string_view KX_WOHN = "KX_WOHN";         ///< dwelling
inline constexpr std::string_view KX_RAUM = "KX_RAUM";         ///< room
inline constexpr std::string_view KX_BT_DATEN = "KX_BT_DATEN"; ///< building component
/// The zone base's own key, which each zone level replaces by its own.
inline constexpr std::string_view KX_ZONE = "KX_ZONE";

/// The host's class numbers of the record classes.
enum class DataClassLevel : int
{
    Building = 1,
    Section = 2,
    Storey = 3,
    Dwelling = 4,
    Room = 5,
    Component = 6,
};
