/*
 * Checks the questions asked across a whole project: whether some room, component or load takes
 * its settings from a given level, which shading configuration a component uses, whether humidity
 * is balanced anywhere, and how hours are shown. A null element widens a question to the whole
 * document, while a given one limits it to that element. For set points and usage profiles it
 * counts where the chain of sources ends, so the tests set both the room's source and that of the
 * level it names.
 */
#include "RecordBuilding.h"

#include "records/ProjectLookups.h"

#include "loads/CInternalInfLoad.h"

#include "TestDialogs.h"

#include <gtest/gtest.h>

TEST(ProjectLookups, ALevelsSetPointsAreInUseWhereARoomsChainEndsThere)
{
    RecordBuilding project;
    Raum& first = project.AddRoom();
    Raum& second = project.AddRoom();
    RecordBuilding::RoomRecord(first).m_setpointSource = int(SettingSource::Storey);
    // The storey names itself, which ends the chain there. The first room thus uses the storey,
    // while the second still has its own set points and accounts for the Room answer below.
    project.StoreyRecord().m_setpointSource = int(SettingSource::Storey);
    const CQnDocument& document = project.Document();
    EXPECT_TRUE(IsSetpointSourceInUse(document, nullptr, int(SettingSource::Storey)));
    EXPECT_TRUE(IsSetpointSourceInUse(document, &first, int(SettingSource::Storey)));
    EXPECT_FALSE(IsSetpointSourceInUse(document, &second, int(SettingSource::Storey)));
    EXPECT_TRUE(IsSetpointSourceInUse(document, nullptr, int(SettingSource::Room)));
    EXPECT_FALSE(IsSetpointSourceInUse(document, nullptr, int(SettingSource::Section)));

    // New rooms take their usage profile from the building, so no source needs to be set for this.
    EXPECT_TRUE(IsUsageProfileSourceInUse(document, nullptr, int(SettingSource::Building)));
    RecordBuilding::RoomRecord(second).m_usageSource = int(SettingSource::Dwelling);
    project.DwellingRecord().m_usageSource = int(SettingSource::Dwelling);
    EXPECT_TRUE(IsUsageProfileSourceInUse(document, &second, int(SettingSource::Dwelling)));
    EXPECT_FALSE(IsUsageProfileSourceInUse(document, &first, int(SettingSource::Dwelling)));
}

TEST(ProjectLookups, AComponentUsesALevelThroughItsAdjacentTemperature)
{
    RecordBuilding project;
    Raum& room = project.AddRoom();
    CQnBauteil& wall = project.AddComponent(room, ComponentType::InnerWall);
    RecordBuilding::ComponentRecord(wall).m_adjacentMode = int(AdjacentTemperatureMode::Room);
    EXPECT_TRUE(IsComponentTemperatureSourceInUse(project.Document(), nullptr, int(SettingSource::Room)));
    EXPECT_FALSE(IsComponentTemperatureSourceInUse(project.Document(), &wall, int(SettingSource::Building)));
    // An adiabatic component takes no temperature from a level, so the use of the room found above
    // ends with the change of mode.
    RecordBuilding::ComponentRecord(wall).m_adjacentMode = int(AdjacentTemperatureMode::AdiabaticSymmetric);
    EXPECT_FALSE(IsComponentTemperatureSourceInUse(project.Document(), nullptr, int(SettingSource::Room)));
}

TEST(ProjectLookups, ShadingConfigurationOfAComponent)
{
    RecordBuilding project;
    CreateDefaultShadingConfigs(project.Building().m_shadingConfigs);
    CQnBauteil& window = project.AddComponent(project.AddRoom(), ComponentType::OuterWindow);
    // A new component names no configuration, which gives null.
    EXPECT_EQ(GetComponentShadingConfig(&window), nullptr);
    // The number is read from the entry, not assumed from its index 1, because components refer to
    // configurations by number.
    const int number = project.Building().m_shadingConfigs.GetAt(1)->number;
    RecordBuilding::ComponentRecord(window).m_glazing.m_shadingConfigNumber = number;
    EXPECT_EQ(GetComponentShadingConfig(&window), project.Building().m_shadingConfigs.GetAt(1));
    // Unknown numbers quietly give null. The null component at the end is asked only after a
    // report has been announced.
    EXPECT_EQ(FindShadingConfigByNumber(project.Document(), -1), nullptr);
    EXPECT_EQ(FindShadingConfigByNumber(project.Document(), 77), nullptr);
    ExpectSupportReports expected;
    EXPECT_EQ(GetComponentShadingConfig(nullptr), nullptr);
}

TEST(ProjectLookups, HumidityBalanceOfAnyRoom)
{
    RecordBuilding project;
    KXRaumDaten& room = RecordBuilding::RoomRecord(project.AddRoom());
    EXPECT_FALSE(IsHumidityBalanceOnInAnyRoom(project.Document()));
    room.m_ownHumidity = 1;
    room.m_ownHumidityKonfig.enabled = 1;
    EXPECT_TRUE(IsHumidityBalanceOnInAnyRoom(project.Document()));
    // The room's own settings still say enabled but no longer apply, so the answer now has to come
    // from the building.
    room.m_ownHumidity = 0;
    project.Building().m_humidityKonfig.enabled = 1;
    EXPECT_TRUE(IsHumidityBalanceOnInAnyRoom(project.Document()));
}

TEST(ProjectLookups, ShownHoursFollowTheProjectsDaylightSaving)
{
    RecordBuilding project;
    KXGebDaten& building = project.Building();
    // With the building's starting values the shown hour is one ahead and wraps at midnight: 23 is
    // shown as 0, and 0 leads back to 23.
    EXPECT_EQ(CalcHourToDisplayHour(&building, 23), 0);
    EXPECT_EQ(DisplayHourToCalcHour(&building, 0), 23);
    building.m_daylightSavingHours = -1;
    EXPECT_EQ(CalcHourToDisplayHour(&building, 0), 23);
    building.m_daylightSaving = 0;
    // Every offset from -12 to 12 is tried with daylight saving off and on, for all 24 hours.
    // Converting there and back must give the same hour, also where the sum falls below 0 or above
    // 23.
    for (int offset = -12; offset <= 12; ++offset) {
        building.m_daylightSavingHours = offset;
        for (const int saving : {0, 1}) {
            building.m_daylightSaving = saving;
            for (int hour = 0; hour < 24; ++hour)
                ASSERT_EQ(DisplayHourToCalcHour(&building, CalcHourToDisplayHour(&building, hour)), hour);
        }
    }
    // The loop leaves the offset at 12. With daylight saving off it must have no effect, so 5
    // stays 5.
    building.m_daylightSaving = 0;
    EXPECT_EQ(CalcHourToDisplayHour(&building, 5), 5);
}

TEST(ProjectLookups, ALevelIsInUseByTheLoadsThatTakeItsSettings)
{
    RecordBuilding project;
    Raum& room = project.AddRoom();
    Raum& other = project.AddRoom();
    KXRaumDaten& record = RecordBuilding::RoomRecord(room);
    // The load names the room, and the room's own usage source set next names the room again, so
    // the chain ends there.
    record.GetInternalLoads(int(LoadType::Machines)).AddHeatLoad(0)->m_usageSource = int(SettingSource::Room);
    record.m_usageSource = int(SettingSource::Room);
    CInternalInfLoad& air = *record.GetInternalLoads(int(LoadType::Infiltration)).AddInfiltrationLoad(0);
    const CQnDocument& document = project.Document();
    EXPECT_TRUE(IsLoadUsageProfileSourceInUse(document, &room, int(SettingSource::Room)));
    EXPECT_TRUE(IsLoadUsageProfileSourceInUse(document, nullptr, int(SettingSource::Room)));
    EXPECT_FALSE(IsLoadUsageProfileSourceInUse(document, &other, int(SettingSource::Room)));
    // The infiltration load hasn't been given a source, so this shows that a new one takes the
    // outside air.
    EXPECT_TRUE(IsLoadTemperatureSourceInUse(document, nullptr, int(SettingSource::OutsideAir)));
    air.m_temperatureSource = int(SettingSource::Individual);
    // The room's only load with that source has been switched to its own temperature, so the
    // outside air is no longer in use there.
    EXPECT_FALSE(IsLoadTemperatureSourceInUse(document, &room, int(SettingSource::OutsideAir)));
    // The other room has no loads at all, so the answer is false even for a source that is in use
    // next door.
    EXPECT_FALSE(IsLoadTemperatureSourceInUse(document, &other, int(SettingSource::Individual)));
}
