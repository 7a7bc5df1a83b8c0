#pragma once
// What the result pages read of the record that their page hands them: the building's record, or a
// section's, storey's, dwelling's or room's. The pages only read.

#include <string_view>

class CProElex;
class HourlyLoadResults;
class KXGebDaten;
class KXRaumDaten;

/// The level of a record by its key.
enum class ResultLevel
{
    None,     ///< no record, or a record of another kind
    Building, ///< KX_BUILDING
    Zone,     ///< KX_BAUAB, KX_GESCH, KX_WOHN
    Room,     ///< KX_RAUM
};
ResultLevel LevelOf(const CProElex* record);

/// The building's record of the project that holds the record (the record itself for the building);
/// null without one.
KXGebDaten* BuildingOf(const CProElex* record);
/// The room's record; null for any other level.
const KXRaumDaten* RoomOf(const CProElex* record);
/// The hourly results of the record; null for no record or one of another kind.
const HourlyLoadResults* ResultsOf(const CProElex* record);

/// Whether the humidity balance applies: for a room its effective settings, else the building's.
bool IsHumidityOn(const CProElex* record);

/// The level of the view-state store that keeps a page's settings for the record: 2 for a room,
/// 0 for the building, 1 otherwise.
int ViewStateLevelOf(const CProElex* record);

/// The name of the room that the record belongs to; empty for any other level.
std::string_view RoomNameOf(const CProElex* record);
