/*
 * Sorts a record once, by dynamic_cast, into project, level or component, and then answers from
 * whichever pointer is set. A load, where given, goes before the record for source, flags and
 * upper target; the record then supplies the project that a shared load falls back on. Nothing is
 * copied: targets are pointers into the live objects, so an edit through them changes those
 * objects directly. Several methods take the source as an argument instead of reading the stored
 * one, so both have to agree when they are called.
 */
#include "SetpointAccess.h"

#include "Checks.h"
#include "loads/CInternalInfLoad.h"
#include "loads/LoadSettingLevels.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include "CProElement.h"

namespace {

using Mode = AdjacentTemperatureMode;

bool IsAdiabaticMode(int mode)
{
    return mode == int(Mode::AdiabaticBack) || mode == int(Mode::AdiabaticSymmetric);
}

/// The level whose source names the level itself: a section with 1, a storey 2, a dwelling 3, a room 4.
int OwnSource(const KXZoneDaten& zone)
{
    for (const ZoneLevel& level : kZoneLevels)
        if (zone.GetKey() == level.key)
            return int(level.source);
    // A key outside the table gives -1, so OwnsSetpoints does not mistake the level for one whose
    // source is in the table.
    return -1;
}

} // namespace

SetpointAccess::SetpointAccess(CProElex* record, CInternalInfLoad* load)
    : m_record(record), m_load(load), m_building(dynamic_cast<KXGebDaten*>(record)),
      m_zone(dynamic_cast<KXZoneDaten*>(record)), m_component(dynamic_cast<KXBauteilDaten*>(record))
{
    // A null record passes silently, since its casts are null too. For an unknown class m_record
    // is cleared, because UpperTarget and LowerTarget test only m_record before their last branch
    // dereferences a typed pointer.
    if (record && !m_building && !m_zone && !m_component) {
        ReportUnintendedRoutine(false);
        m_record = nullptr;
    }
}

bool SetpointAccess::IsSharedLoad() const
{
    // All three conditions count: a load with id 7 edited with a room's record is not shared, nor
    // is one with id 0 edited with the project.
    return m_load && m_load->m_id != 0 && m_building;
}

// Means something only for a shared load; callers test IsSharedLoad first.
bool SetpointAccess::SharedLoadHasTarget(int source) const
{
    return source == int(SettingSource::Building) || source == int(SettingSource::Individual) ||
           source == int(SettingSource::OutsideAir);
}

int SetpointAccess::ReadSource()
{
    if (m_load)
        return m_load->m_temperatureSource;
    if (m_zone)
        return m_zone->m_setpointSource;
    if (m_component) {
        // This read changes the record: the stored mode stays Individual afterwards, even if the
        // caller writes nothing.
        if (IsAdiabaticMode(m_component->m_adjacentMode))
            m_component->m_adjacentMode = int(Mode::Individual);
        return m_component->GetEffectiveAdjacentTemperatureMode();
    }
    return int(SettingSource::Building);
}

void SetpointAccess::WriteSource(int source)
{
    if (m_load)
        m_load->m_temperatureSource = source;
    else if (m_zone)
        m_zone->m_setpointSource = source;
    else if (m_component)
        m_component->m_adjacentMode = source;
}

// Null means there is nothing to edit at this source, so callers test the result before using it.
temperature* SetpointAccess::UpperTarget(int source)
{
    if (!m_record)
        return nullptr;
    if (m_load) {
        if (IsSharedLoad() && !SharedLoadHasTarget(source))
            return nullptr;
        // Runs before a target is chosen, so also when a level's setting is returned in the end.
        m_load->ResolveOwnTemperature();
        // The room's own chain of levels goes first. For the source Building without such a level,
        // the project record steps in; a level source that finds neither ends at the load's own
        // temperature, as do the sources that name no level.
        if (IsLevelSource(source)) {
            if (LoadRoom* room = m_load->GetRoom())
                if (LoadSettingLevel* level = room->GetSettingLevel(SettingSource(source)))
                    return &level->EditCoolingSetpoint();
            if (source == int(SettingSource::Building) && m_building)
                return &m_building->EditCoolingSetpoint();
        }
        return &m_load->m_ownTemperature;
    }
    if (m_zone)
        return &m_zone->EditCoolingSetpoint();
    if (m_building)
        return &m_building->EditCoolingSetpoint();
    // Only a component can be left here, as the constructor keeps no record of another class.
    return &m_component->EditAdjacentTemperatureProfile();
}

// Loads and components have a single temperature, which UpperTarget returns, so they have no lower
// one.
temperature* SetpointAccess::LowerTarget()
{
    if (!m_record || m_load || m_component)
        return nullptr;
    return m_zone ? &m_zone->EditHeatingSetpoint() : &m_building->EditHeatingSetpoint();
}

bool SetpointAccess::IsUpperExtended(int source)
{
    if (m_load)
        return (!IsSharedLoad() || SharedLoadHasTarget(source)) && m_load->IsTemperatureExtended();
    if (m_zone)
        return m_zone->IsCoolingSetpointExtended() != 0;
    if (m_building)
        return m_building->IsCoolingSetpointExtended() != 0;
    // The outside temperature is never extended: there is nothing to ask the record.
    return m_component && source != int(SettingSource::OutsideAir) &&
           m_component->IsAdjacentTemperatureExtended();
}

// The flag is set first and then read back from the object, so the hours are dropped according to
// what the object reports and not according to `extended`. For a shared load without a target at
// this source, neither step changes anything, as UpperTarget gives null.
void SetpointAccess::SetUpperExtended(int source, bool extended)
{
    if (m_load) {
        if (!IsSharedLoad() || SharedLoadHasTarget(source))
            m_load->SetTemperatureExtended(extended);
    } else if (m_zone)
        m_zone->SetCoolingSetpointExtended(extended);
    else if (m_building)
        m_building->SetCoolingSetpointExtended(extended);
    else if (m_component && source != int(SettingSource::OutsideAir))
        m_component->SetAdjacentTemperatureExtended(extended);
    // A limit that is no longer extended keeps no hours: they would come back with the flag. The
    // outside air's hours are the outside air's.
    if (source != int(SettingSource::OutsideAir) && !IsUpperExtended(source))
        if (temperature* target = UpperTarget(source))
            target->MakeConstant();
}

bool SetpointAccess::IsLowerExtended()
{
    if (m_load || m_component)
        return false;
    if (m_zone)
        return m_zone->IsHeatingSetpointExtended() != 0;
    return m_building && m_building->IsHeatingSetpointExtended() != 0;
}

void SetpointAccess::SetLowerExtended(bool extended)
{
    if (m_load || m_component)
        return;
    if (m_zone)
        m_zone->SetHeatingSetpointExtended(extended);
    else if (m_building)
        m_building->SetHeatingSetpointExtended(extended);
    // Same order as for the upper limit: set the flag, read it back, then drop the hours.
    if (!IsLowerExtended())
        if (temperature* target = LowerTarget())
            target->MakeConstant();
}

bool SetpointAccess::IsLowerActive()
{
    if (m_load || m_component)
        return false;
    if (m_zone)
        return m_zone->IsHeatingSetpointActive() != 0;
    return m_building && m_building->m_heatingLimitActive != 0;
}

// Unlike SetLowerExtended this leaves the temperature alone, so a limit switched off and on again
// has its old values.
void SetpointAccess::SetLowerActive(bool active)
{
    if (m_load || m_component)
        return;
    if (m_zone)
        m_zone->SetHeatingSetpointActive(active);
    else if (m_building)
        m_building->m_heatingLimitActive = active;
}

bool SetpointAccess::IsEditableBelow()
{
    if (m_load)
        return m_load->IsTemperatureEditable();
    if (m_zone)
        return m_zone->IsSetpointEditable() != 0;
    if (m_building)
        return m_building->m_setpointsEditableBelow != 0;
    return m_component && m_component->IsAdjacentTemperatureEditable();
}

bool SetpointAccess::OwnsSetpoints() const
{
    // A room, whose own source is 4, owns its set points while 4 is stored; with 2 it takes the
    // storey's.
    return m_zone && m_zone->m_setpointSource == OwnSource(*m_zone);
}

void SetpointAccess::WriteEditableBelow(bool editable)
{
    if (m_load)
        return;
    // OwnsSetpoints is false without a level, so m_zone is set in the second branch, and a
    // component is left unchanged.
    if (m_building)
        m_building->m_setpointsEditableBelow = editable;
    else if (OwnsSetpoints())
        m_zone->m_setpointsEditableBelow = editable;
}

bool SetpointAccess::IsEditable(int source)
{
    if (!m_record)
        return false;
    if (m_load) {
        if (IsSharedLoad() && !SharedLoadHasTarget(source))
            return false;
        return source == int(SettingSource::Individual) || m_load->IsTemperatureEditable();
    }
    // The argument is ignored for a level: the stored source decides. A newly chosen source must
    // therefore go through WriteSource before this is asked.
    if (m_zone)
        return OwnsSetpoints() || m_zone->IsSetpointEditable();
    if (m_component)
        return source == int(SettingSource::Individual) || m_component->IsAdjacentTemperatureEditable();
    return true;
}

Raum* SetpointAccess::DesignRoom() const
{
    // The cast gives null for a missing level as well as for one that is no room, such as a
    // storey; both go on to the component.
    if (auto* room = dynamic_cast<KXRaumDaten*>(m_zone))
        return room->GetRoomElement();
    return m_component ? m_component->GetRoomElement() : nullptr;
}
