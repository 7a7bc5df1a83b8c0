/*
 * Passes what an internal load asks about its room on to the record that answers it.
 * GetSettingLevel points one of two adapters at a zone level or at the building and hands it out,
 * or gives null when that record is not found. The adapters' methods use their pointer untested,
 * so it must be set before they are called. What they return is resolved again by the record
 * itself, through its own source. Saving, loading and checking run through the load lists in type
 * order.
 */
#include "records/RoomLoads.h"

#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include "CProElement.h"
#include "CQnDocument.h"

namespace {

/// The building's registry of load ids, where the building record holds one.
template <class Building> CInternalLoadsIDMgr* LoadIdsOf(Building* building)
{
    // The branch is chosen at compile time: in a template, the call to a GetLoadIds that the class
    // lacks is discarded instead of failing to compile.
    if constexpr (requires { building->GetLoadIds(); })
        return building ? &building->GetLoadIds() : nullptr;
    else
        return nullptr;
}

} // namespace

// A zone level

operatingTime& ZoneLevelSettings::GetUsageProfile()
{
    return level->GetUsageProfile();
}

// The profile lands where the level's own source leads, which can be the building or a higher
// level instead of this one.
void ZoneLevelSettings::SetUsageProfile(const operatingTime& profile)
{
    level->SetUsageProfile(profile);
}

bool ZoneLevelSettings::IsUsageProfileEditable()
{
    return level->IsUsageProfileEditable() != 0;
}

bool ZoneLevelSettings::ResolvesUsageSourceTo(int mode)
{
    return level->ResolvesUsageSourceTo(mode);
}

temperature ZoneLevelSettings::GetCoolingSetpoint()
{
    return level->GetCoolingSetpoint();
}

temperature& ZoneLevelSettings::EditCoolingSetpoint()
{
    return level->EditCoolingSetpoint();
}

// The stored number, not followed to where it leads.
int ZoneLevelSettings::GetSetpointSource()
{
    return level->m_setpointSource;
}

bool ZoneLevelSettings::IsSetpointEditable()
{
    return level->IsSetpointEditable() != 0;
}

bool ZoneLevelSettings::ResolvesSetpointSourceTo(int mode)
{
    return level->ResolvesSetpointSourceTo(mode);
}

bool ZoneLevelSettings::IsCoolingSetpointExtended()
{
    return level->IsCoolingSetpointExtended() != 0;
}

void ZoneLevelSettings::SetCoolingSetpointExtended(bool extended)
{
    level->SetCoolingSetpointExtended(extended ? 1 : 0);
}

// The building

operatingTime& BuildingSettings::GetUsageProfile()
{
    return building->GetUsageProfile();
}

void BuildingSettings::SetUsageProfile(const operatingTime& profile)
{
    building->SetUsageProfile(profile);
}

bool BuildingSettings::IsUsageProfileEditable()
{
    return building->m_usageProfileEditableBelow != 0;
}

temperature BuildingSettings::GetCoolingSetpoint()
{
    return building->GetEffectiveCoolingSetpoint();
}

temperature& BuildingSettings::EditCoolingSetpoint()
{
    return building->EditCoolingSetpoint();
}

bool BuildingSettings::IsSetpointEditable()
{
    return building->m_setpointsEditableBelow != 0;
}

bool BuildingSettings::IsCoolingSetpointExtended()
{
    return building->IsCoolingSetpointExtended() != 0;
}

void BuildingSettings::SetCoolingSetpointExtended(bool extended)
{
    building->SetCoolingSetpointExtended(extended ? 1 : 0);
}

// The room

RoomLoads::RoomLoads(KXRaumDaten& room) : m_room(room)
{
    // The list's index doubles as its load type, which Get relies on. Each list is handed this
    // object's address, so the object must stay in place.
    for (int type = 0; type < kLoadTypeCount; ++type) {
        m_lists[type].SetRoom(this);
        m_lists[type].SetType(LoadType(type));
    }
}

void RoomLoads::WriteToNode(CProNodeBase& node) const
{
    for (const CInternalLoads& list : m_lists)
        list.WriteToNode(node);
}

void RoomLoads::ReadFromNode(CProNodeBase& node)
{
    for (CInternalLoads& list : m_lists)
        list.ReadFromNode(&node);
}

void RoomLoads::Validate() const
{
    for (const CInternalLoads& list : m_lists)
        list.Validate();
}

KXGebDaten* RoomLoads::GetBuilding() const
{
    const CProElement* element = m_room.GetElement();
    return element
               ? dynamic_cast<KXGebDaten*>(element->GetDocument().GetProjectElement().GetRecord(KX_BUILDING))
               : nullptr;
}

Raum* RoomLoads::GetLoadRoomElement()
{
    return m_room.GetRoomElement();
}

LoadSettingLevel* RoomLoads::GetSettingLevel(SettingSource level)
{
    if (level == SettingSource::Building) {
        m_building.building = GetBuilding();
        return m_building.building ? &m_building : nullptr;
    }
    // The room is answered directly, the others by a search from its element. Asking for the
    // section and then the dwelling leaves both returned pointers on the dwelling's data.
    m_level.level = level == SettingSource::Room ? &m_room : FindSourceLevel(m_room.GetElement(), int(level));
    return m_level.level ? &m_level : nullptr;
}

const ClimateDay* RoomLoads::GetDesignDay()
{
    KXGebDaten* building = GetBuilding();
    return building ? &building->GetClimateSetting().m_designDay : nullptr;
}

CInternalLoadsIDMgr* RoomLoads::GetLoadIds()
{
    return LoadIdsOf(GetBuilding());
}
