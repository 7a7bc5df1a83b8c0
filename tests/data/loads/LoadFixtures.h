/*
 * Stands in for a room and its setting levels, so that load lists can run without the project's
 * records. The lists call back into FakeRoom for levels, design day and ids, while the tests write
 * to the same public members.
 */
#pragma once
// A room for load tests: a host room with its levels, each level's usage profile and cooling set
// point set by the test, a design day and the project's id registry.

#include "loads/CInternalLoads.h"
#include "loads/CInternalLoadsIDMgr.h"
#include "settings/operatingTime.h"
#include "settings/temperature.h"

#include "../elements/TestBuildings.h"
#include "climate/ClimateDay.h"

#include <map>
#include <memory>

class FakeLevel : public LoadSettingLevel
{
public:
    operatingTime& GetUsageProfile() override { return usage; }
    void SetUsageProfile(const operatingTime& profile) override { usage = profile; }
    bool IsUsageProfileEditable() override { return usageEditable; }
    // One field answers for usage profile and set point alike; it does not follow the values set
    // on the level.
    bool ResolvesUsageSourceTo(int mode) override { return mode == resolvesTo; }
    temperature GetCoolingSetpoint() override { return cooling; }
    temperature& EditCoolingSetpoint() override { return cooling; }
    int GetSetpointSource() override { return setpointSource; }
    bool IsSetpointEditable() override { return setpointEditable; }
    bool ResolvesSetpointSourceTo(int mode) override { return mode == resolvesTo; }
    bool IsCoolingSetpointExtended() override { return extended; }
    void SetCoolingSetpointExtended(bool value) override { extended = value; }

    operatingTime usage;
    temperature cooling;
    bool usageEditable = true;
    bool setpointEditable = true;
    bool extended = false;
    int setpointSource = 4;
    int resolvesTo = 4;
};

class FakeRoom : public LoadRoom
{
public:
    explicit FakeRoom(double floorArea = 20.0, double volume = 60.0) : room(building.OfficeRoom())
    {
        room.SetFloorArea(floorArea);
        room.SetVolume(volume);
        for (int type = 0; type < kLoadTypeCount; ++type)
            lists[type] = std::make_unique<CInternalLoads>(this, LoadType(type));
        // Indexing creates these two levels. The others stay absent, and GetSettingLevel returns
        // null for them.
        levels[SettingSource::Building];
        levels[SettingSource::Room];
    }

    Raum* GetLoadRoomElement() override { return &room; }
    LoadSettingLevel* GetSettingLevel(SettingSource level) override
    {
        const auto found = levels.find(level);
        return found == levels.end() ? nullptr : &found->second;
    }
    const ClimateDay* GetDesignDay() override { return &designDay; }
    CInternalLoadsIDMgr* GetLoadIds() override { return &ids; }

    CInternalLoads& List(LoadType type) { return *lists[int(type)]; }
    // Creates a level that is missing, so naming another source here ends its fallback to the
    // load's own value.
    FakeLevel& Level(SettingSource source) { return levels[source]; }
    const MessageList& Messages() { return building.Document().Messages(); }

    // Must stay declared before room, which is a reference into it and is bound during
    // construction.
    TestBuilding building;
    Raum& room;
    std::map<SettingSource, FakeLevel> levels;
    ClimateDay designDay;
    CInternalLoadsIDMgr ids;
    // Declared last and so destroyed first, while the ids and levels the lists may reach through
    // their host still exist.
    std::unique_ptr<CInternalLoads> lists[kLoadTypeCount];
};

/// 24 zeros to add into.
struct GainArrays
{
    // The braces zero the values; without them the gains would be added to indeterminate floats.
    std::array<float, 24> longWave{};
    std::array<float, 24> shortWave{};
    std::array<float, 24> convective{};
};
