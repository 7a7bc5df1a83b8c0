/*
 * Works out, for the record a result page holds, its level and the building, room, hourly results
 * and humidity setting that go with it. LevelOf sorts the record by its key, and the lookups for
 * rooms, results and view states start from that level. No state is kept, and a null record is
 * accepted throughout.
 */
#include "ResultRecords.h"

#include "CProElement.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "settings/CViewStatesData.h"

ResultLevel LevelOf(const CProElex* record)
{
    if (!record)
        return ResultLevel::None;
    const std::string& key = record->GetKey();
    if (key == KX_BUILDING)
        return ResultLevel::Building;
    if (key == KX_RAUM)
        return ResultLevel::Room;
    if (key == KX_BAUAB || key == KX_GESCH || key == KX_WOHN)
        return ResultLevel::Zone;
    return ResultLevel::None;
}

KXGebDaten* BuildingOf(const CProElex* record)
{
    if (!record)
        return nullptr;
    // The pages hold their records as the host hands them; only the view states are written.
    if (const auto* building = dynamic_cast<const KXGebDaten*>(record))
        return const_cast<KXGebDaten*>(building);
    // A record below the building reaches it through its element's document; without an element
    // the result is null.
    const CProElement* element = record->GetElement();
    return element ? KXGebDaten::Of(element->GetDocument()) : nullptr;
}

const KXRaumDaten* RoomOf(const CProElex* record)
{
    // Key and type must both match: a record with the room key but another class gives null.
    return LevelOf(record) == ResultLevel::Room ? dynamic_cast<const KXRaumDaten*>(record) : nullptr;
}

const HourlyLoadResults* ResultsOf(const CProElex* record)
{
    switch (LevelOf(record)) {
    case ResultLevel::Building: {
        const auto* building = dynamic_cast<const KXGebDaten*>(record);
        return building ? &building->m_results : nullptr;
    }
    case ResultLevel::Zone:
    case ResultLevel::Room: {
        // Rooms share this cast to KXZoneDaten with the zones; a failed cast gives null.
        const auto* zone = dynamic_cast<const KXZoneDaten*>(record);
        return zone ? &zone->m_results : nullptr;
    }
    case ResultLevel::None:
        break;
    }
    return nullptr;
}

bool IsHumidityOn(const CProElex* record)
{
    if (const KXRaumDaten* room = RoomOf(record))
        return room->IsHumidityBalanceEnabled() != 0;
    // A null record also gets here; BuildingOf then gives null and the answer is false.
    const KXGebDaten* building = BuildingOf(record);
    return building && building->m_humidityKonfig.enabled != 0;
}

int ViewStateLevelOf(const CProElex* record)
{
    switch (LevelOf(record)) {
    case ResultLevel::Room:
        return CViewStatesData::Room;
    case ResultLevel::Building:
        return CViewStatesData::Building;
    // ResultLevel::None ends here too, so a null record yields Zone.
    default:
        return CViewStatesData::Zone;
    }
}

std::string_view RoomNameOf(const CProElex* record)
{
    const KXRaumDaten* room = RoomOf(record);
    const CProElement* element = room ? room->GetElement() : nullptr;
    return element ? std::string_view(element->GetName()) : std::string_view();
}
