/*
 * Checks the behaviour shared by the records of section, storey, dwelling and room, and the sums
 * up to the building. A record names a level as the source of its set points and another for its
 * usage profile, and that level may name a further one. Some calls take one step and use the named
 * level's own values, while others follow the chain to its end; several tests give the two ways
 * different answers to tell them apart. Results travel upwards instead, from the rooms to the
 * dwelling, storey and section, and need the Prepare phase before the sums.
 */
#include "RecordBuilding.h"

#include "TestDialogs.h"

#include "elements/ModuleFolders.h"
#include "records/RoomSizes.h"

#include <gtest/gtest.h>

#include <utility>

#include <stdexcept>

namespace {

// Fails for a set point with hourly values; the -999 then marks the comparison in the caller as
// having no real value.
float Constant(const temperature& setpoint)
{
    float value = -999.0f;
    EXPECT_TRUE(setpoint.GetConstant(value));
    return value;
}

std::vector<std::string> AttributeNames(const CProNodeBase& node)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < node.GetAttrCount(); ++i)
        names.push_back(node.GetAttr(i).GetName());
    return names;
}

/// A new record of the element's level in place of its present one, as loading a project makes it.
KXZoneDaten& NewRecordOf(CProElement& element, const std::string& key)
{
    for (const HostRegistry::DataClass& dataClass : RecordRegistry().DataClasses())
        if (dataClass.key == key)
            return dynamic_cast<KXZoneDaten&>(element.SetRecord(dataClass.factory()));
    throw std::logic_error("no record class " + key);
}

} // namespace

TEST(KXZoneDaten, ReadingLeavesUnknownAttributesOnTheNodeInTheirOrder)
{
    RecordBuilding project;
    CProNodeBase node{std::string(KX_GESCH)};
    node.AddAttr("OTHER_1", "a:");
    // Two sources come first, then five flags. The attribute stands between two unknown ones, so
    // taking it off must close the gap without changing their order.
    node.AddAttr(std::string(KX_ZONE), "2:3:1:1:1:1:1:");
    node.AddAttr("OTHER_2", "b:");
    KXGeschossDaten& storey = project.StoreyRecord();
    storey.ReadFromNode(node, 0);
    EXPECT_EQ(AttributeNames(node), (std::vector<std::string>{"OTHER_1", "OTHER_2"}));
    EXPECT_EQ(storey.m_setpointSource, 2);
    EXPECT_EQ(storey.m_usageSource, 3);
    EXPECT_EQ(storey.m_heatingLimitExtended, 1);
}

TEST(KXZoneDaten, EveryLevelReadsBackWhatItWrote)
{
    RecordBuilding project;
    Raum& room = project.AddRoom();
    KXZoneDaten* levels[] = {&project.SectionRecord(), &project.StoreyRecord(), &project.DwellingRecord(),
                             &RecordBuilding::RoomRecord(room)};
    for (KXZoneDaten* level : levels) {
        SCOPED_TRACE(level->GetKey());
        // The two sources get different numbers, so a read that swapped them would show in the
        // text comparison.
        level->m_setpointSource = 4;
        level->m_usageSource = 2;
        level->m_setpointsEditableBelow = level->m_usageProfileEditableBelow = 1;
        level->m_coolingLimitExtended = level->m_heatingLimitActive = level->m_heatingLimitExtended = 1;
        level->m_coolingSetpoint.SetHour(13, 27.5f);
        level->m_heatingSetpoint.SetConstant(-3.25f);
        level->m_usageProfile.SetRange(8, 17, 75);
        const std::unique_ptr<CProNodeBase> written = level->WriteToNode();
        // Reading takes attributes off the node it is given. The copy is used up, while the
        // written node stays whole for the comparison.
        std::unique_ptr<CProNodeBase> copy = std::make_unique<CProNodeBase>(*written);
        // The new record takes the place of the one that level points to, so level must not be
        // used after this line.
        KXZoneDaten& fresh = NewRecordOf(*level->GetElement(), level->GetKey());
        fresh.ReadFromNode(*copy, 0);
        EXPECT_EQ(fresh.WriteToNode()->WriteToString(), written->WriteToString());
        // Nothing may be left over: every attribute that a level writes has to be claimed by its
        // own reader.
        EXPECT_EQ(copy->GetAttrCount(), 0u);
    }
}

TEST(KXZoneDaten, StoresItsSourcesAndFlagsInTheirOrder)
{
    RecordBuilding project;
    KXGeschossDaten& storey = project.StoreyRecord();
    storey.m_setpointSource = 2;
    storey.m_usageSource = 3;
    storey.m_setpointsEditableBelow = storey.m_heatingLimitActive = 1;
    const std::unique_ptr<CProNodeBase> node = storey.WriteToNode();
    // m_setpointsEditableBelow is the third field and m_heatingLimitActive the sixth. The flags
    // left at 0 are written too, so the positions stay fixed.
    EXPECT_EQ(node->findAttr(KX_ZONE)->GetValue(), "2:3:1:0:0:1:0:");
}

TEST(KXZoneDaten, DamagedSourcesAndFlagsKeepTheirValues)
{
    RecordBuilding project;
    KXGeschossDaten& storey = project.StoreyRecord();
    // The cases cover no field at all, sources outside 0 to 6, text in place of numbers, and
    // 2147483648, one more than a 32-bit int can hold. In the last one the sources 5 and 6 are in
    // range, but a flag of 2 is not and must leave the flag at 0.
    for (const char* damaged : {"", "9:", "-1:77:x:", "2147483648:1e9:nan:", "5:6:2:2:2:2:2:"}) {
        SCOPED_TRACE(damaged);
        // The record is reused for all cases, so the sources are set back to keep one case from
        // covering for the next.
        storey.m_setpointSource = storey.m_usageSource = 0;
        storey.ReadAttribute(std::string(KX_ZONE), damaged, 0);
        EXPECT_LE(storey.m_setpointSource, 6);
        EXPECT_GE(storey.m_setpointSource, 0);
        EXPECT_GE(storey.m_usageSource, 0);
        EXPECT_LE(storey.m_usageSource, 6);
        EXPECT_EQ(storey.m_setpointsEditableBelow, 0);
        EXPECT_EQ(storey.m_heatingLimitExtended, 0);
    }
}

TEST(KXZoneDaten, ARoomStartsFromTheHostsDesignTemperatureUnlessItsNodeHoldsOne)
{
    RecordBuilding project;
    Raum& room = project.AddRoom();
    room.CoolingDesignTemperature().SetCelsius(27.0);
    KXRaumDaten& record = RecordBuilding::RoomRecord(room);
    record.ReadAttribute("KX_RAUM_TEMP", "22.5:19:28:", 0);
    // The first field is the cooling set point, and a stored one wins over the host's 27 degrees.
    EXPECT_EQ(Constant(record.m_coolingSetpoint), 22.5f);
    // An empty value holds no set point, so the host's design temperature comes back in place of
    // the 22.5 read before.
    record.ReadAttribute("KX_RAUM_TEMP", "", 0);
    EXPECT_EQ(Constant(record.m_coolingSetpoint), 27.0f);
}

TEST(KXZoneDaten, OneStepResolversUseTheNamedLevelsOwnSettings)
{
    RecordBuilding project;
    KXRaumDaten& room = RecordBuilding::RoomRecord(project.AddRoom());
    KXGeschossDaten& storey = project.StoreyRecord();
    // The room names the storey and the storey names the building. The value 21 shows that the
    // getter stops at the storey, although the storey itself takes its set points from the
    // building.
    storey.m_setpointSource = int(SettingSource::Building);
    storey.m_coolingSetpoint.SetConstant(21.0f);
    storey.m_setpointsEditableBelow = 1;
    room.m_setpointSource = int(SettingSource::Storey);

    EXPECT_EQ(Constant(room.GetCoolingSetpoint()), 21.0f);
    // The room may be edited because the storey, the level it names, allows it with
    // m_setpointsEditableBelow.
    EXPECT_EQ(room.IsSetpointEditable(), 1);
    // In contrast to the getter, this question follows the chain to its end, so the answer is the
    // building and not the storey in between.
    EXPECT_TRUE(room.ResolvesSetpointSourceTo(int(SettingSource::Building)));
    EXPECT_FALSE(room.ResolvesSetpointSourceTo(int(SettingSource::Storey)));

    temperature warmer;
    warmer.SetConstant(25.0f);
    // Writing takes the same single step as reading: the storey gets the 25 and the building keeps
    // its 24.
    room.SetCoolingSetpoint(warmer);
    EXPECT_EQ(Constant(storey.m_coolingSetpoint), 25.0f);
    EXPECT_EQ(Constant(project.Building().m_coolingSetpoint), 24.0f);
}

// Reading a set point changes no record: a level whose limit is not extended gives a constant, and
// the hours that it stores come back when the limit is extended again.
TEST(KXZoneDaten, ASetPointThatIsNotExtendedAtItsLevelReadsAsAConstantAndStaysStored)
{
    RecordBuilding project;
    KXRaumDaten& room = RecordBuilding::RoomRecord(project.AddRoom());
    KXAbschnittDaten& section = project.SectionRecord();
    section.m_coolingSetpoint.SetHour(15, 28.0f);
    // A copy, so that a read that changed the section's hours would be noticed.
    const temperature stored = section.m_coolingSetpoint;
    room.m_setpointSource = int(SettingSource::Section);
    EXPECT_TRUE(room.GetCoolingSetpoint().IsConstant());
    // The const access is checked as well, since it can't flatten the stored hours in place and
    // has to give the constant some other way.
    EXPECT_TRUE(std::as_const(section).GetCoolingSetpoint().IsConstant());
    EXPECT_EQ(section.m_coolingSetpoint, stored);

    // Set through the room, the flag lands at the section, and the 28 degrees of hour 15 are
    // visible again.
    room.SetCoolingSetpointExtended(1);
    EXPECT_EQ(section.m_coolingLimitExtended, 1);
    EXPECT_EQ(room.GetCoolingSetpoint().GetHourValue(15).GetCelsius(), 28.0);

    KXGebDaten& building = project.Building();
    // The same rule is checked for the heating set point and for the building, which is a record
    // of another class.
    building.m_heatingSetpoint.SetHour(2, 17.0f);
    const temperature buildingStored = building.m_heatingSetpoint;
    room.m_setpointSource = int(SettingSource::Building);
    EXPECT_TRUE(room.GetHeatingSetpoint().IsConstant());
    EXPECT_EQ(building.m_heatingSetpoint, buildingStored);
}

// The flag is written where it is read: a room that takes the section's set points, while the section
// takes the project's, must not switch the project's flag and so wipe the section's hourly values.
TEST(KXZoneDaten, ExtendingASetPointWritesTheFlagAtTheLevelItIsReadFrom)
{
    RecordBuilding project;
    KXRaumDaten& room = RecordBuilding::RoomRecord(project.AddRoom());
    KXAbschnittDaten& section = project.SectionRecord();
    section.m_setpointSource = int(SettingSource::Building);
    room.m_setpointSource = int(SettingSource::Section);
    room.SetHeatingSetpointExtended(1);
    EXPECT_EQ(room.IsHeatingSetpointExtended(), 1);
    EXPECT_EQ(section.m_heatingLimitExtended, 1);
    EXPECT_EQ(project.Building().m_heatingLimitExtended, 0);

    // The heating limit's active flag follows the chain to the project.
    room.SetHeatingSetpointActive(1);
    EXPECT_EQ(project.Building().m_heatingLimitActive, 1);
    EXPECT_EQ(section.m_heatingLimitActive, 0);
    EXPECT_EQ(room.IsHeatingSetpointActive(), 1);
}

TEST(KXZoneDaten, AUsageSourceWithoutItsLevelIsReportedAndUsesTheOwnProfile)
{
    RecordBuilding project;
    // This room hangs directly under the storey. The project does have a dwelling, but it isn't
    // above this room, so the source set next leads nowhere.
    KXRaumDaten& room = RecordBuilding::RoomRecord(project.AddRoomTo(project.Storey()));
    room.m_usageSource = int(SettingSource::Dwelling);
    room.m_usageProfile.Reset(40);
    operatingTime other;
    other.Reset(70);
    {
        // The block ends before the setter is called, so the one expected report belongs to the
        // getter alone.
        ExpectSupportReports expected;
        EXPECT_EQ(&room.GetUsageProfile(), &room.m_usageProfile);
        EXPECT_EQ(Dialogs().reports.size(), 1u);
    }
    room.SetUsageProfile(other);
    // The getter falls back to the room's own profile, but the setter doesn't write there: the
    // room keeps 40, and the dwelling that isn't its parent keeps 100.
    EXPECT_EQ(room.m_usageProfile.GetHour(0), 40);
    EXPECT_EQ(project.DwellingRecord().m_usageProfile.GetHour(0), 100);
    EXPECT_FALSE(room.ResolvesUsageSourceTo(int(SettingSource::Dwelling)));
}

TEST(KXZoneDaten, ADwellingSumsItsActiveRoomsWithResults)
{
    RecordBuilding project;
    Raum& inactive = project.AddRoom(10.0);
    Raum& withoutResults = project.AddRoom(20.0);
    Raum& calculated = project.AddRoom(30.0);
    inactive.SetActiveFor(kCoolingLoadModuleId, false);
    for (Raum* room : {&inactive, &withoutResults, &calculated}) {
        KXRaumDaten& record = RecordBuilding::RoomRecord(*room);
        // All three rooms get the same loads, so the sums depend only on which rooms are counted.
        record.m_results[ResultArray::CoolingLoad].fill(100.0f);
        record.m_results.m_floorArea = room->GetFloorArea();
        record.m_hasResults = room != &withoutResults;
    }
    KXWohnungDaten& dwelling = project.DwellingRecord();
    // Prepare has to run before the sums are formed.
    dwelling.Calculate(CalculationPhase::Prepare);
    dwelling.Calculate(CalculationPhase::Sums);
    // Of 60 in total only the last room's 30 counts: the first room is inactive and the second has
    // no results, and either condition alone is enough to leave a room out.
    EXPECT_EQ(dwelling.m_results.m_floorArea, 30.0);
    EXPECT_EQ(dwelling.m_results.GetPeakCoolingLoad(), 100.0f);

    // The sums are called from the inside outwards, storey before section, so the dwelling's 30
    // arrives at the top.
    project.StoreyRecord().Calculate(CalculationPhase::Sums);
    project.SectionRecord().Calculate(CalculationPhase::Sums);
    EXPECT_EQ(project.SectionRecord().m_results.m_floorArea, 30.0);
}

TEST(KXZoneDaten, EachLevelAsksItsOwnActivationQuestion)
{
    RecordBuilding project;
    const Raum& room = project.AddRoom();
    // The records are held as pointers to their common base, so the text has to come from each
    // class's own override.
    const std::pair<const CProElex*, const char*> prompts[] = {
        {&project.Building(), "Möchten Sie die Kühllast dieses Projektes aktivieren oder deaktivieren?"},
        {&project.SectionRecord(),
         "Möchten Sie die Kühllast in diesem Bauabschnitt aktivieren oder deaktivieren?"},
        {&project.StoreyRecord(), "Möchten Sie die Kühllast dieses Geschosses aktivieren oder deaktivieren?"},
        {&project.DwellingRecord(), "Möchten Sie die Kühllast dieser Zone aktivieren oder deaktivieren?"},
        {room.GetRecord(KX_RAUM), "Möchten Sie die Kühllast dieses Raumes aktivieren oder deaktivieren?"},
    };
    for (const auto& [record, prompt] : prompts)
        EXPECT_EQ(record->GetActivationPrompt(), prompt);
}

TEST(KXZoneDaten, TheBuildingSumsTheSectionsAreasAndVolumes)
{
    RecordBuilding project;
    project.AddRoom(20.0);
    CProElement& second = project.Add(project.Project(), ElementType::Section);
    CProElement& storey = project.Add(second, ElementType::Storey);
    project.AddRoomTo(project.Add(storey, ElementType::Dwelling), 30.0);
    EXPECT_EQ(project.Building().SumSectionAreas(), 50.0);
    // The rooms are added with a volume of three times their floor area: 20 and 30 give 60 + 90 =
    // 150. The second section has to be included in both sums.
    EXPECT_EQ(project.Building().SumSectionVolumes(), 150.0);
}

TEST(KXZoneDaten, ARoomWithoutUsableSizesLeavesTheLevelsAreasVolumesAndPeople)
{
    struct Case
    {
        const char* what;
        double floorArea;
        double volume;
    };
    // A room counts only with both a floor area and a volume above zero. Each case breaks one of
    // the two and keeps the other usable.
    for (const Case& damaged : {Case{"negative area", -40.0, 120.0}, Case{"no area", 0.0, 120.0},
                                Case{"no volume beside an area", 40.0, 0.0}}) {
        RecordBuilding project;
        KXRaumDaten& usable = RecordBuilding::RoomRecord(project.AddRoom(20.0));
        usable.GetInternalLoads(int(LoadType::People)).AddHeatLoad(0)->m_count = 2.0f;
        Raum& room = project.AddRoom(damaged.floorArea);
        // Set after the room was added, to replace the volume it got from its area.
        room.SetVolume(damaged.volume);
        RecordBuilding::RoomRecord(room).GetInternalLoads(int(LoadType::People)).AddHeatLoad(0)->m_count =
            5.0f;
        // All sums must show the usable room alone: area 20, volume 60 and 2 people. The 5 people
        // of the damaged room are left out with its sizes, so counts and areas keep describing the
        // same rooms.
        EXPECT_EQ(project.Building().SumSectionAreas(), 20.0) << damaged.what;
        EXPECT_EQ(project.Building().SumSectionVolumes(), 60.0) << damaged.what;
        EXPECT_EQ(SumUsableRoomSizes(project.Dwelling()).floorArea, 20.0) << damaged.what;
        EXPECT_EQ(project.Building().GetInternalLoadCount(int(LoadType::People)), 2.0f) << damaged.what;
        EXPECT_EQ(project.DwellingRecord().GetInternalLoadCount(int(LoadType::People)), 2.0f) << damaged.what;
    }
}
