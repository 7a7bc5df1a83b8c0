#pragma once
// The five load lists of a room record, and the room's answers to its loads: the building, the
// section, storey and dwelling above the room and the room itself, each resolved one step as the
// records resolve their own settings. The room record holds one RoomLoads, writes and reads it with
// its node (after the zone reader ran) and validates it before every calculation.

#include "loads/CInternalLoads.h"

class CProNodeBase;
class KXGebDaten;
class KXRaumDaten;
class KXZoneDaten;

/// A zone level's settings as a load reads them.
class ZoneLevelSettings : public LoadSettingLevel
{
public:
    KXZoneDaten* level = nullptr;

    operatingTime& GetUsageProfile() override;
    void SetUsageProfile(const operatingTime& profile) override;
    bool IsUsageProfileEditable() override;
    bool ResolvesUsageSourceTo(int mode) override;
    temperature GetCoolingSetpoint() override;
    temperature& EditCoolingSetpoint() override;
    int GetSetpointSource() override;
    bool IsSetpointEditable() override;
    bool ResolvesSetpointSourceTo(int mode) override;
    bool IsCoolingSetpointExtended() override;
    void SetCoolingSetpointExtended(bool extended) override;
};

/// The building's settings as a load reads them: its flags decide what the levels below may edit.
class BuildingSettings : public LoadSettingLevel
{
public:
    KXGebDaten* building = nullptr;

    operatingTime& GetUsageProfile() override;
    void SetUsageProfile(const operatingTime& profile) override;
    bool IsUsageProfileEditable() override;
    bool ResolvesUsageSourceTo(int mode) override { return mode == int(SettingSource::Building); }
    temperature GetCoolingSetpoint() override;
    temperature& EditCoolingSetpoint() override;
    int GetSetpointSource() override { return int(SettingSource::Building); }
    bool IsSetpointEditable() override;
    bool ResolvesSetpointSourceTo(int mode) override { return mode == int(SettingSource::Building); }
    bool IsCoolingSetpointExtended() override;
    void SetCoolingSetpointExtended(bool extended) override;
};

class RoomLoads : public LoadRoom
{
public:
    explicit RoomLoads(KXRaumDaten& room);
    // A level found for a load is used before the next one is asked for: the answers share one
    // adapter per kind.
    RoomLoads(const RoomLoads&) = delete;
    RoomLoads& operator=(const RoomLoads&) = delete;

    CInternalLoads& Get(LoadType type) { return m_lists[int(type)]; }
    const CInternalLoads& Get(LoadType type) const { return m_lists[int(type)]; }

    /// All "PERS" attributes, then "LIGHT", "EQUIP", "INF" and "INFM".
    void WriteToNode(CProNodeBase& node) const;
    /// Takes the loads' attributes off the node and registers their ids.
    void ReadFromNode(CProNodeBase& node);
    /// Every list's check, in type order; the findings are posted, the calculation goes on.
    void Validate() const;

    /// The project's building record; null when it has none.
    KXGebDaten* GetBuilding() const;

    Raum* GetLoadRoomElement() override;
    LoadSettingLevel* GetSettingLevel(SettingSource level) override;
    const ClimateDay* GetDesignDay() override;
    CInternalLoadsIDMgr* GetLoadIds() override;

private:
    KXRaumDaten& m_room;
    ZoneLevelSettings m_level;
    BuildingSettings m_building;
    CInternalLoads m_lists[kLoadTypeCount];
};
