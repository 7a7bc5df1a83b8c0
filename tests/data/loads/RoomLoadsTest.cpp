/*
 * Runs the load lists of a room inside a real project, where settings, messages and ids come from
 * the records of building, section and storey. The tests give the levels distinct values, add
 * loads through RoomLoads and check which level answers. They also check that findings reach the
 * document and that rooms share the building's id registry.
 */
#include "records/RoomLoads.h"

#include "../records/RecordBuilding.h"

#include <gtest/gtest.h>

TEST(RoomLoads, ResolveTheirSettingsAtTheLevelsOfTheProject)
{
    RecordBuilding project;
    KXRaumDaten& office = RecordBuilding::RoomRecord(project.AddRoom(25.0));
    RoomLoads loads(office);
    project.Building().GetUsageProfile().Reset(70);
    project.StoreyRecord().m_usageProfile.Reset(40);
    // The storey has to name itself as the source for its own 40 to count; the section's set point
    // below is set up in the same way.
    project.StoreyRecord().m_usageSource = int(SettingSource::Storey);
    project.SectionRecord().m_coolingSetpoint.SetConstant(24.5f);
    project.SectionRecord().m_setpointSource = int(SettingSource::Section);
    ClimateDay& day = project.Building().GetClimateSetting().m_designDay;
    // The temperature rises by half a degree per hour, so a value tells its hour: 23 °C belongs to
    // 6 h.
    for (int h = 0; h < 24; ++h)
        day.SetDryBulb(h, 20.0f + float(h) / 2.0f);

    CInternalHeatLoad& people = *loads.Get(LoadType::People).AddHeatLoad(0);
    EXPECT_EQ(people.GetUsageProfile().GetHour(10), 70);
    people.m_usageSource = int(SettingSource::Storey);
    EXPECT_EQ(people.GetUsageProfile().GetHour(10), 40);
    EXPECT_TRUE(people.ResolvesUsageSourceTo(int(SettingSource::Storey)));

    CInternalInfLoad& air = *loads.Get(LoadType::Infiltration).AddInfiltrationLoad(0);
    EXPECT_EQ(air.GetSupplyTemperature().GetHourValue(6).GetCelsius(), 23.0); // the outside air at 6 h
    air.m_temperatureSource = int(SettingSource::Section);
    EXPECT_EQ(air.GetSupplyTemperature().GetHourValue(6).GetCelsius(), 24.5);
    air.m_temperatureSource = int(SettingSource::Building);
    // Compared with the building's own answer instead of a fixed number, as this test does not set
    // that set point.
    EXPECT_EQ(air.GetSupplyTemperature().GetHourValue(6).GetCelsius(),
              project.Building().GetCoolingSetpoint().GetHourValue(6).GetCelsius());
    // The section passes its own set point on; the dwelling passes the building's, so it is no choice.
    const std::string list = air.BuildTemperatureSourceList(office.GetRoomElement());
    EXPECT_NE(list.find("Temperaturvorgabe (Bauabschnitt)"), std::string::npos);
    EXPECT_EQ(list.find("Temperaturvorgabe (Wohnung)"), std::string::npos);
}

TEST(RoomLoads, PostTheirFindingsOnTheRoom)
{
    RecordBuilding project;
    Raum& room = project.AddRoom();
    RoomLoads loads(RecordBuilding::RoomRecord(room));
    // A newly added mass flow load is incomplete and yields exactly one error.
    loads.Get(LoadType::MassFlows).AddMassFlowLoad(0);
    // Validates all the room's lists; those without loads post nothing, so one message is
    // expected.
    loads.Validate();
    ASSERT_EQ(project.Document().Messages().Entries().size(), 1u);
    EXPECT_EQ(project.Document().Messages().Entries()[0].controlId, 1087);
    EXPECT_EQ(room.GetErrorCount(), 1);
}

TEST(RoomLoads, RegisterTheIdsTheyReadWithTheProject)
{
    RecordBuilding project;
    RoomLoads first(RecordBuilding::RoomRecord(project.AddRoom()));
    RoomLoads second(RecordBuilding::RoomRecord(project.AddRoom()));
    CProNodeBase node("KX_RAUM");
    node.AddAttr("EQUIP", "100:1:100:100:0:PC:120:0:0:0:4:-1:0:0:");
    // Must be copied before the first read, which takes the attribute off its node and would leave
    // nothing for the second room.
    CProNodeBase copy = node;
    first.ReadFromNode(node);
    second.ReadFromNode(copy);
    CInternalLoadsIDMgr& ids = project.Building().GetLoadIds();
    const int machines = int(LoadType::Machines);
    // Both rooms registered id 4 with the one registry of the building, so the next free id is 5.
    EXPECT_EQ(ids.GetNewID(machines), 5u);
    // Deleted in one room of the group, the shared load keeps its id for the other.
    first.Get(LoadType::Machines).RemoveAt(0);
    // The release finds the second room's load still using id 4 and therefore keeps it taken; a
    // new machine load cannot get the same id.
    ids.ReleaseID(machines, 4);
    EXPECT_TRUE(ids.IsIdUsed(machines, 4));
}
