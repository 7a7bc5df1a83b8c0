#pragma once
// What a room's internal loads ask of the levels above them. A load takes its usage profile, and an
// air flow its supply temperature, from the building, the section, storey or dwelling above its
// room, the room itself, its own setting or the outside air. The room record answers for the levels,
// so that the loads need no record class of their own.

#include "settings/SettingSources.h"

class CInternalLoadsIDMgr;
class ClimateDay;
class Raum;
class operatingTime;
class temperature;

/// Whether a stored source names one of the five levels.
inline bool IsLevelSource(int source)
{
    return source >= int(SettingSource::Building) && source <= int(SettingSource::Room);
}

/// One level's settings as the loads read and write them, each one step resolved by the level's own
/// reference (the zone levels follow their source; the building answers with its own).
class LoadSettingLevel
{
public:
    virtual ~LoadSettingLevel() = default;

    virtual operatingTime& GetUsageProfile() = 0;
    virtual void SetUsageProfile(const operatingTime& profile) = 0;
    /// Whether a load below may edit the profile (the building: its flag for the levels below).
    virtual bool IsUsageProfileEditable() = 0;
    /// Whether the usage profile ends at that level (0 building ... 4 room).
    virtual bool ResolvesUsageSourceTo(int mode) = 0;

    /// The cooling (upper) set point that applies at this level.
    virtual temperature GetCoolingSetpoint() = 0;
    /// The stored set point behind it, for an editor.
    virtual temperature& EditCoolingSetpoint() = 0;
    /// The level's own, unresolved set-point source (the building answers 0).
    virtual int GetSetpointSource() = 0;
    virtual bool IsSetpointEditable() = 0;
    virtual bool ResolvesSetpointSourceTo(int mode) = 0;
    virtual bool IsCoolingSetpointExtended() = 0;
    virtual void SetCoolingSetpointExtended(bool extended) = 0;
};

/// The room that holds a load list.
class LoadRoom
{
public:
    virtual ~LoadRoom() = default;

    /// The host's room element; null for a record without one.
    virtual Raum* GetLoadRoomElement() = 0;
    /// The level of a source from Building to Room; null when the room has no such level (or, for
    /// the building, no building record).
    virtual LoadSettingLevel* GetSettingLevel(SettingSource level) = 0;
    /// The design day of the project's climate setting; null without a building record.
    virtual const ClimateDay* GetDesignDay() = 0;
    /// The project's registry of load ids; null without a building record.
    virtual CInternalLoadsIDMgr* GetLoadIds() = 0;
};
