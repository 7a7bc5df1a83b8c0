/*
 * Exercises the load lists as a whole: issuing ids, storing loads as node attributes and reading
 * them back, summing gains and air flows, and posting findings. Loads travel from a list into a
 * CProNodeBase, one attribute each, and a second room reads them again, taking its attributes off
 * the node and registering their ids. The tests on sums and checks fill a list by hand and compare
 * its totals or messages with worked figures.
 */
#include "LoadFixtures.h"

#include "settings/KXAusPageInfo.h"

#include "DataTree.h"

#include <gtest/gtest.h>

TEST(LoadIds, AreIssuedPerTypeAboveTheLargestInUse)
{
    CInternalLoadsIDMgr ids;
    const int people = int(LoadType::People);
    const int lighting = int(LoadType::Lighting);
    // The first id of a type is 2, and the types count independently: lighting starts at 2 again
    // after two ids for people.
    EXPECT_EQ(ids.CreateID(people), 2u);
    EXPECT_EQ(ids.CreateID(people), 3u);
    EXPECT_EQ(ids.CreateID(lighting), 2u);

    CInternalLoadsIDMgr read;
    read.RegisterID(people, 2);
    read.RegisterID(people, 5);
    // Registering an id twice is harmless and is not counted: the single release of 5 below frees
    // it.
    read.RegisterID(people, 5);
    EXPECT_EQ(read.CreateID(people), 6u);
    // A released id at the top is issued again, since the next id follows the largest one still in
    // use.
    read.ReleaseID(people, 6);
    EXPECT_EQ(read.CreateID(people), 6u);
    read.ReleaseID(people, 5);
    read.ReleaseID(people, 6);
    EXPECT_FALSE(read.IsIdUsed(people, 5));
    // With 5 and 6 released, 2 is the largest left, so 3 follows.
    EXPECT_EQ(read.CreateID(people), 3u);
    // No id of type 9 was registered, so it gets the first one.
    EXPECT_EQ(read.GetNewID(9), 2u);

    CInternalLoadsIDMgr damaged; // a file may hold the largest id; none may follow as 0
    // 4294967295 + 1 would wrap round to 0 in 32 bits. The search for the next id has to pass over
    // this value and go on from 2.
    damaged.RegisterID(people, 4294967295u);
    damaged.RegisterID(people, 2);
    EXPECT_EQ(damaged.CreateID(people), 3u);
}

TEST(LoadIds, StayTakenWhileAnotherRoomHoldsTheSharedLoad)
{
    FakeRoom first;
    CInternalLoadsIDMgr& ids = first.ids;
    const int people = int(LoadType::People);
    const unsigned shared = ids.CreateID(people);
    // Two rooms of a group hold one load of that id.
    first.List(LoadType::People).AddHeatLoad(shared);
    // A second list with the same host plays the other room; both therefore work with the same id
    // registry.
    CInternalLoads second(&first, LoadType::People);
    second.AddHeatLoad(shared);

    // The editor deletes it from one room and releases the id.
    first.List(LoadType::People).RemoveAt(0);
    // The load has already left the first list, but the second still holds one of this id, so the
    // release must not free it. Otherwise a new load could get the id of the shared one.
    ids.ReleaseID(people, shared);
    EXPECT_TRUE(ids.IsIdUsed(people, shared));
    EXPECT_NE(ids.CreateID(people), shared);

    second.RemoveAt(0);
    // Now no list holds the id, and the same call frees it. The load has to be removed before its
    // id is released.
    ids.ReleaseID(people, shared);
    EXPECT_FALSE(ids.IsIdUsed(people, shared));
}

TEST(LoadLists, WriteOneAttributePerLoadAndReadThemBackInOrder)
{
    FakeRoom room;
    CInternalHeatLoad& lamp = *room.List(LoadType::Lighting).AddHeatLoad(3);
    lamp.SetName("Pendelleuchte: Flur");
    lamp.m_loadPerUnit = 36.5f;
    lamp.m_convectiveShare = 40;
    lamp.m_usageProfile.SetRange(8, 17, 100);
    lamp.m_usageSource = int(SettingSource::Individual);
    lamp.SetLatentLoad(1.25f);
    // A load without a name must survive the round trip too, as a second LIGHT attribute with id
    // 4.
    room.List(LoadType::Lighting).AddHeatLoad(4)->SetName("");
    CInternalInfLoad& air = *room.List(LoadType::Infiltration).AddInfiltrationLoad(2);
    air.m_airChanges = 0.5f;
    air.m_relativeHumidity = 45;
    air.m_temperatureSource = int(SettingSource::Individual);
    air.m_ownTemperature.SetConstant(18.0f);
    air.m_ownTemperature.SetHour(6, 12.5f);
    air.m_temperatureExtended = 1;

    CProNodeBase node("KX_RAUM");
    // An attribute that belongs to no load list; writing and reading must both leave it in place.
    node.AddAttr("OTHER", "1:");
    for (int type = 0; type < kLoadTypeCount; ++type)
        room.List(LoadType(type)).WriteToNode(node);
    ASSERT_EQ(node.GetAttrCount(), 4u);
    EXPECT_EQ(node.GetAttr(1).GetName(), "LIGHT");
    EXPECT_EQ(node.GetAttr(2).GetName(), "LIGHT");
    EXPECT_EQ(node.GetAttr(3).GetName(), "INF");
    // Usage profile, count, usage, convective share, source, name; per unit, per area, persons per
    // area, vapour, id, -1, latent load, specific latent load.
    EXPECT_EQ(node.GetAttr(1).GetValue().substr(node.GetAttr(1).GetValue().find(",100,0,0,0,0,0,0,") + 17),
              ":1:100:40:5:Pendelleuchte\\: Flur:36.5:0:0:0:3:-1:1.25:0:");

    FakeRoom read;
    // Reading also succeeds for the types that have no attribute on the node.
    for (int type = 0; type < kLoadTypeCount; ++type)
        EXPECT_TRUE(read.List(LoadType(type)).ReadFromNode(&node));
    // The three load attributes are gone after reading; a second read of this node would find no
    // loads.
    ASSERT_EQ(node.GetAttrCount(), 1u);
    EXPECT_EQ(node.GetAttr(0).GetName(), "OTHER");
    ASSERT_EQ(read.List(LoadType::Lighting).GetCount(), 2);
    const auto& lampRead = *static_cast<CInternalHeatLoad*>(read.List(LoadType::Lighting).GetAt(0));
    EXPECT_EQ(lampRead.m_name, lamp.m_name);
    EXPECT_EQ(lampRead.m_id, 3u);
    // 36.5, like the other fractions in this test, is exact in binary, so the values can be
    // compared for equality after the trip through text.
    EXPECT_EQ(lampRead.m_loadPerUnit, 36.5f);
    EXPECT_EQ(lampRead.m_latentLoad, 1.25f);
    EXPECT_EQ(lampRead.m_usageProfile, lamp.m_usageProfile);
    EXPECT_EQ(read.List(LoadType::Lighting).GetAt(1)->m_id, 4u);
    const auto& airRead = *static_cast<CInternalInfLoad*>(read.List(LoadType::Infiltration).GetAt(0));
    EXPECT_EQ(airRead.m_airChanges, 0.5f);
    EXPECT_EQ(airRead.m_relativeHumidity, 45);
    EXPECT_EQ(airRead.m_temperatureExtended, 1);
    EXPECT_EQ(airRead.m_ownTemperature.GetHourValue(6).GetCelsius(), 12.5);
    EXPECT_EQ(airRead.m_id, 2u);
    // Reading registers the ids with the reading room's own registry, so new loads there cannot
    // take them again.
    EXPECT_TRUE(read.ids.IsIdUsed(int(LoadType::Lighting), 4));
    EXPECT_TRUE(read.ids.IsIdUsed(int(LoadType::Infiltration), 2));
}

TEST(LoadLists, KeepTheHoursOfAnAirFlowWhenTheyLieOutsideTheOutsideAirsBounds)
{
    FakeRoom room;
    for (int h = 0; h < 24; ++h)
        room.designDay.SetDryBulb(h, 20.0f + 0.25f * float(h)); // 20 .. 25.75 °C
    CProNodeBase node("KX_RAUM");
    // An air flow of its own with hours between 8 and 40 °C.
    CProAttBase& stored = node.AddAttr("INF");
    stored.SetValue("100:1:100:100:0:Zuluft:100:1.2:0.2788:0:"
                    "8,8,8,8,8,8,8,8,40,40,40,40,40,40,40,40,20,20,20,20,20,20,20,20,:5:0:-1:1:0:");
    room.List(LoadType::Infiltration).ReadFromNode(&node);
    auto& air = *static_cast<CInternalInfLoad*>(room.List(LoadType::Infiltration).GetAt(0));
    // Clamping shows which bounds the load got when it was read. With those of the outside air, 8
    // °C would be raised to 20 and 40 °C lowered to 25.75.
    temperature edited = air.m_ownTemperature;
    edited.ClampToBounds();
    EXPECT_EQ(edited.GetHourValue(0).GetCelsius(), 8.0);
    EXPECT_EQ(edited.GetHourValue(10).GetCelsius(), 40.0);
}

TEST(LoadLists, MergeImportedLoadsOfOneNameAndKeepTheOthers)
{
    for (const std::string imported : {"Imported from Revit", "Imported from IFC"}) {
        SCOPED_TRACE(imported);
        FakeRoom room;
        CProNodeBase node("KX_RAUM");
        node.AddAttr("PERS", "100:1:100:100:0:A:80:0:0:0:2:-1:0:0:");
        node.AddAttr("PERS", "100:2:100:100:0:" + imported + ":80:0:0:0:5:-1:0:0:");
        node.AddAttr("PERS", "100:7:100:100:0:" + imported + ":90:0:0:0:6:-1:0:0:");
        room.List(LoadType::People).ReadFromNode(&node);
        // The first of the two names marks loads that merge, the second does not. Merged, the list
        // holds A and one imported load.
        const bool merges = imported.find("Revit") != std::string::npos;
        ASSERT_EQ(room.List(LoadType::People).GetCount(), merges ? 2 : 3);
        const auto& second = *static_cast<CInternalHeatLoad*>(room.List(LoadType::People).GetAt(1));
        // The merged load keeps the place and id of the first entry, 5, but ends with the figures
        // of the second: a count of 7, not the sum 9, and 90 W per unit instead of 80.
        EXPECT_EQ(second.m_id, 5u);
        EXPECT_EQ(second.m_count, merges ? 7.0f : 2.0f);
        EXPECT_EQ(second.m_loadPerUnit, merges ? 90.0f : 80.0f);
    }
}

TEST(LoadLists, ReadDamagedValuesWithoutHarm)
{
    // Empty and missing fields, text in place of numbers, values beyond the range of float and
    // int, more fields than a load has, a profile of 100000 empty hours, and nan and infinity.
    const std::string values[] = {"",
                                  ":",
                                  "x:y:z:",
                                  "100:1e300:99999999999:-5:77:",
                                  "::::::::::::::::::::::::",
                                  "100:1:100:100:0:n:1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:",
                                  std::string(100000, ',') + ":",
                                  "1,2,3:nan:inf:-inf:"};
    for (const std::string& value : values)
        for (const char* key : {"PERS", "LIGHT", "EQUIP", "INF", "INFM"}) {
            // A new room and node for each pair of value and key keep one damaged load from
            // affecting the next.
            FakeRoom room;
            CProNodeBase node("KX_RAUM");
            node.AddAttr(key, value);
            for (int type = 0; type < kLoadTypeCount; ++type)
                room.List(LoadType(type)).ReadFromNode(&node);
            // A damaged attribute is taken off the node like a sound one.
            EXPECT_EQ(node.GetAttrCount(), 0u);
            GainArrays gains;
            // The sums are not compared with anything; adding them up only has to get through with
            // whatever was read.
            for (int type : {0, 1, 2, 4})
                room.List(LoadType(type))
                    .AddHourlyGains(20, gains.longWave, gains.shortWave, gains.convective);
        }
}

TEST(LoadLists, MixTheSupplyTemperaturesOfTheirAirFlowsByHeatTransfer)
{
    FakeRoom room;
    CInternalLoads& flows = room.List(LoadType::Infiltration);
    for (const float supply : {20.0f, 30.0f}) {
        CInternalInfLoad& flow = *flows.AddInfiltrationLoad(0);
        flow.m_volumeFlow = 100.0f;
        flow.m_temperatureSource = int(SettingSource::Individual);
        flow.m_ownTemperature.SetConstant(supply);
        // The load must use its own profile, or the zero set for hour 3 would have no effect.
        flow.m_usageSource = int(SettingSource::Individual);
        flow.m_usageProfile.SetHour(3, 0);
    }
    std::array<float, 24> supply{};
    std::array<float, 24> heatTransfer{};
    // Marks hour 3 with values that no calculation here yields, to show whether the list writes to
    // it.
    supply[3] = -7.0f;
    heatTransfer[3] = 9.0f;
    flows.AddHourlyInfiltrationGains(20, 60, supply, heatTransfer);
    // Each flow transfers 100 x 1.2 x 0.2788 = 33.46 W/K.
    EXPECT_NEAR(heatTransfer[0], 2 * 100 * 1.2 * 0.2788, 1e-4); // 66.91 W/K
    // Equal flows at 20 and 30 °C mix to (33.46 x 20 + 33.46 x 30) / 66.91 = 25 °C.
    EXPECT_NEAR(supply[0], 25.0, 1e-5);
    // With both flows off, the weights add up to 0 and there is no mean to form, so both arrays
    // keep what they held.
    EXPECT_EQ(supply[3], -7.0f); // no flow in that hour
    EXPECT_EQ(heatTransfer[3], 9.0f);
    double total = 0;
    flows.GetTotalVolumeFlow(total);
    // The total adds the entered flows, 100 + 100 m³/h, without their profiles.
    EXPECT_NEAR(total, 200.0, 1e-9);
}

TEST(LoadChecks, PostWhatIsMissingOnTheRoomsLoadGrid)
{
    FakeRoom room;
    CInternalHeatLoad& nameless = *room.List(LoadType::People).AddHeatLoad(0);
    nameless.m_count = 0;
    CInternalHeatLoad& negative = *room.List(LoadType::People).AddHeatLoad(0);
    negative.SetName("Gäste");
    negative.m_count = -2;
    negative.m_loadPerUnit = 80;
    CInternalInfLoad& air = *room.List(LoadType::Infiltration).AddInfiltrationLoad(0);
    air.m_density = 0;

    // No name, no output and a count of 0 are three separate findings.
    EXPECT_EQ(nameless.Check().size(), 3u);
    EXPECT_TRUE(room.Messages().Entries().empty()); // checking alone posts nothing

    // Validate answers true although it posts findings, so its result does not say whether the
    // loads are complete; the messages and the room's counts do.
    EXPECT_TRUE(room.List(LoadType::People).Validate());
    EXPECT_TRUE(room.List(LoadType::Infiltration).Validate());
    const auto& entries = room.Messages().Entries();
    // Three findings for the nameless load, one for the negative count and one for the air flow,
    // in the order in which the lists were validated.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].kind, MessageKind::Warning);
    EXPECT_EQ(entries[0].column, 4);
    EXPECT_EQ(entries[1].text, "Innere Last \"\" hat keine Leistung.");
    EXPECT_EQ(entries[2].text, "Innere Last \"\" hat eine Anzahl von 0.");
    EXPECT_EQ(entries[3].text, "Innere Last \"Gäste\" hat eine negative Anzahl.");
    // Rows count from 0 in the order of the list, so the second load is row 1.
    EXPECT_EQ(entries[3].row, 1);
    EXPECT_EQ(entries[3].controlId, 1086);
    EXPECT_EQ(dynamic_cast<const KXAusPageInfo&>(*entries[3].info).GetTopic(), KXAusPageInfo::Topic::People);
    EXPECT_EQ(entries[4].text, "Infiltrationslast \"Luftvolumenstrom\" hat keinen gültigen Volumenstrom.");
    EXPECT_EQ(entries[4].column, 4);
    // The missing name is a warning; the other four findings are errors.
    EXPECT_EQ(room.room.GetErrorCount(), 4);
    EXPECT_EQ(room.room.GetWarningCount(), 1);
}

TEST(LoadChecks, FindMassFlowsWithoutFlowOrWithImpossibleTemperatures)
{
    // Check needs no list or room, since it looks at the load's own fields and returns its
    // findings to the caller.
    CInternalInfMassLoad load(nullptr);
    load.m_massFlow = -3;
    // -300 °C lies below absolute zero, -273.15 °C, and gives the second finding.
    load.m_entryTemperature = CTemperatur(-300.0);
    const auto findings = load.Check();
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].text, "Stoffdurchsatz \"Massenstrom\" hat einen negativen Volumenstrom.");
    EXPECT_EQ(findings[1].column, 6);
}

TEST(LoadLists, SumTheUnweightedGainsAndCountsThatTheRoomPageShows)
{
    FakeRoom room(20.0);
    CInternalHeatLoad& counted = *room.List(LoadType::People).AddHeatLoad(0);
    counted.m_count = 2.0f;
    counted.m_loadPerUnit = 75.0f;
    counted.m_convectiveShare = 60;
    CInternalHeatLoad& perArea = *room.List(LoadType::People).AddHeatLoad(0);
    perArea.m_count = 0.0f;
    perArea.m_personsPerArea = 0.1f; // 2 persons in 20 m²
    perArea.m_loadPerUnit = 70.0f;
    perArea.m_usageFactor = 50;
    perArea.m_usageProfile.Reset(0); // the page's sums take no profile
    // Starting at -1 shows that GetHeatSplit sets its results and does not add to them.
    double convective = -1.0, radiant = -1.0;
    room.List(LoadType::People).GetHeatSplit(int(LoadType::People), convective, radiant);
    // 2 x 75 W x 60 % = 90 W, plus 2 x 70 W x 50 % = 70 W that are wholly convective, make 160 W.
    // The radiant 60 W come from the first load alone.
    EXPECT_NEAR(convective, 2 * 75 * 0.6 + 2 * 70 * 0.5, 1e-4);
    EXPECT_NEAR(radiant, 2 * 75 * 0.4, 1e-4);
    // The count takes 2 entered persons and 0.1 x 20 m² = 2 more; the usage factor does not reduce
    // it.
    EXPECT_NEAR(room.List(LoadType::People).GetTotalCount(), 4.0f, 1e-5f);
    // Asking a list for a type other than its own gives zeros and overwrites the earlier results.
    room.List(LoadType::People).GetHeatSplit(int(LoadType::Lighting), convective, radiant);
    EXPECT_EQ(convective, 0.0);
    EXPECT_EQ(radiant, 0.0);

    CInternalInfMassLoad& goods = *room.List(LoadType::MassFlows).AddMassFlowLoad(0);
    goods.m_massFlow = 100.0f;
    goods.m_entryTemperature = CTemperatur(30.0);
    goods.m_exitTemperature = CTemperatur(20.0);
    goods.m_convectiveShare = 80;
    room.List(LoadType::MassFlows).GetHeatSplit(int(LoadType::MassFlows), convective, radiant);
    // 278.8 W in all, split into 223.04 W convective and 55.76 W radiant.
    EXPECT_NEAR(convective, 100 * 0.2788 * 10 * 0.8, 1e-3); // W
    EXPECT_NEAR(radiant, 100 * 0.2788 * 10 * 0.2, 1e-3);
}
