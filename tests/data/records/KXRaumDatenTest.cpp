/*
 * Checks a room's record by itself and against its host room: what it stores on a node and reads
 * back, what it answers to the host's lists, and where its effective settings come from. The tests
 * build their own RecordBuilding and reach the record by reference through a room added to it, so
 * one test's changes can't reach another. Getters and setters of the method and humidity settings
 * work on the building's record until m_ownMethod or m_ownHumidity is set, then on the room's own
 * members. The room's own set points are tied to the design temperatures of the host room.
 */
#include "RecordBuilding.h"

#include "TestDialogs.h"

#include "elements/ModuleFolders.h"

#include <gtest/gtest.h>

namespace {

// Writes a fresh node for every call, so a test can change a member and ask again. A missing
// attribute gives "(none)", which keeps it apart from one stored with an empty value.
std::string Stored(const KXRaumDaten& room, std::string_view name)
{
    const std::unique_ptr<CProNodeBase> node = room.WriteToNode();
    const CProAttBase* attribute = node->findAttr(name);
    return attribute ? attribute->GetValue() : "(none)";
}

// A set point with hourly values fails the check, and -999 then shows up in the caller's
// comparison. EXPECT_TRUE is needed here because GoogleTest's ASSERT macros can't be used in a
// function that returns a value.
float Constant(const temperature& setpoint)
{
    float value = -999.0f;
    EXPECT_TRUE(setpoint.GetConstant(value));
    return value;
}

} // namespace

TEST(KXRaumDaten, ANewRoomIsItsOwnSourceOfSetPoints)
{
    RecordBuilding project;
    KXRaumDaten& room = RecordBuilding::RoomRecord(project.AddRoom());
    CProNodeBase node{std::string(KX_RAUM)};
    // The node holds no attributes, so the sources checked below are those of a room without
    // stored data.
    room.ReadFromNode(node, 0);
    EXPECT_EQ(room.m_setpointSource, int(SettingSource::Room));
    EXPECT_EQ(room.m_usageSource, int(SettingSource::Building));
    EXPECT_EQ(Stored(room, KX_RAUM), "0:1:0:0:");
    room.m_ownHumidity = 1;
    // Only the fourth field has changed, so that is the place of m_ownHumidity in the stored text.
    EXPECT_EQ(Stored(room, KX_RAUM), "0:1:0:1:");
}

TEST(KXRaumDaten, ReadsBackEveryOwnFieldAndItsLoads)
{
    RecordBuilding project;
    KXRaumDaten& room = RecordBuilding::RoomRecord(project.AddRoom());
    room.m_ownMethod = 1;
    room.m_useOperatingProfile = 1;
    room.m_ownHumidity = 1;
    room.m_marker = 7;
    room.m_ownCalculationKonfig.coolingLimit = 1500.0f;
    room.m_ownOperatingProfile.SetRange(6, 18, 100);
    room.m_ownHumidityKonfig.maxRelativeHumidity = 0.55;
    room.GetInternalLoads(int(LoadType::People)).AddHeatLoad(0)->m_count = 4.0f;
    room.GetInternalLoads(int(LoadType::Lighting)).AddHeatLoad(0);
    std::unique_ptr<CProNodeBase> node = room.WriteToNode();
    // An attribute that the room doesn't know must still be on the node after the read, while
    // those it does know are taken off.
    node->AddAttr("OTHER", "kept:");

    KXRaumDaten& fresh = RecordBuilding::RoomRecord(project.AddRoom());
    fresh.ReadFromNode(*node, 0);
    // ASSERT stops the test here, because GetAttr(0) below needs an attribute to be left.
    ASSERT_EQ(node->GetAttrCount(), 1u);
    EXPECT_EQ(node->GetAttr(0).GetName(), "OTHER");
    EXPECT_EQ(fresh.GetInternalLoadCount(int(LoadType::People)), 4.0f);
    EXPECT_EQ(fresh.GetInternalLoads(int(LoadType::Lighting)).GetCount(), 1);
    // Results aren't restored by the read. Without this flag GetValue would answer -1 instead of
    // the 4 people.
    fresh.m_hasResults = true;
    double people = 0.0;
    EXPECT_TRUE(fresh.GetValue(int(RoomValueId::People), people));
    EXPECT_EQ(people, 4.0);
    EXPECT_EQ(project.Building().GetInternalLoadCount(int(LoadType::People)), 8.0f); // both rooms
    // Comparing the whole text also covers the fields that have no check of their own here.
    EXPECT_EQ(fresh.WriteToNode()->WriteToString(), room.WriteToNode()->WriteToString());
    EXPECT_EQ(fresh.m_marker, 7u);
    EXPECT_EQ(fresh.GetOperatingProfile(), room.m_ownOperatingProfile);
}

TEST(KXRaumDaten, StoresItsPeakLoadForOtherProgramsOnlyWhenActiveAndAboveZero)
{
    struct Case
    {
        bool active;
        float peak;
        const char* stored;
    };
    // The stored load is rounded to whole numbers and left empty unless it comes out above zero:
    // 0.4 rounds to 0 and gives ":", 1234.5 gives "1235:", and -20 gives ":". The first case has a
    // good load of 800 but belongs to an inactive room.
    for (const Case c : {Case{false, 800.0f, ":"}, Case{true, 0.0f, ":"}, Case{true, 0.4f, ":"},
                         Case{true, 1234.5f, "1235:"}, Case{true, -20.0f, ":"}}) {
        SCOPED_TRACE(c.peak);
        RecordBuilding project;
        Raum& element = project.AddRoom();
        element.SetActiveFor(kCoolingLoadModuleId, c.active);
        KXRaumDaten& room = RecordBuilding::RoomRecord(element);
        // One hour of the array is enough, as the peak is taken over the hours.
        room.m_results[ResultArray::CoolingLoad][9] = c.peak;
        EXPECT_EQ(Stored(room, "KX_EXP_KL"), c.stored);
        EXPECT_EQ(Stored(room, "KX_EXP_HL"), ":");
    }
}

TEST(KXRaumDaten, AnswersTheHostsListsOnlyWithResults)
{
    RecordBuilding project;
    Raum& element = project.AddRoom();
    KXRaumDaten& room = RecordBuilding::RoomRecord(element);
    room.m_results[ResultArray::CoolingLoad][14] = 1234.5f;
    room.m_results[ResultArray::AdjustedCoolingLoad][14] = 999.4f;
    const int ids[] = {int(RoomValueId::AdjustedCoolingLoad), int(RoomValueId::PeakCoolingLoad),
                       int(RoomValueId::People)};
    for (const int id : ids) {
        double value = 0.0;
        // A known id is answered with true even without results; the value -1 is what tells the
        // host that there is nothing to show.
        EXPECT_TRUE(room.GetValue(id, value));
        EXPECT_EQ(value, -1.0);
    }
    room.m_hasResults = true;
    double value = 0.0;
    EXPECT_TRUE(room.GetValue(int(RoomValueId::PeakCoolingLoad), value));
    // The two loads are rounded to the nearest whole number, 1234.5 up to 1235 and 999.4 down to
    // 999.
    EXPECT_EQ(value, 1235.0);
    EXPECT_TRUE(room.GetValue(int(RoomValueId::AdjustedCoolingLoad), value));
    EXPECT_EQ(value, 999.0);
    // m_hasResults is still set, so this shows that an inactive room gives -1 whatever results it
    // holds.
    element.SetActiveFor(kCoolingLoadModuleId, false);
    EXPECT_TRUE(room.GetValue(int(RoomValueId::PeakCoolingLoad), value));
    EXPECT_EQ(value, -1.0);
    // The 5 is a marker: an unknown id must return false and leave the caller's variable
    // untouched.
    value = 5.0;
    EXPECT_FALSE(room.GetValue(0x7A7A7AA8, value));
    EXPECT_EQ(value, 5.0);
}

TEST(KXRaumDaten, OwnSetPointMirrorsTheHostRoomsDesignTemperature)
{
    RecordBuilding project;
    Raum& element = project.AddRoom();
    KXRaumDaten& room = RecordBuilding::RoomRecord(element);
    element.CoolingDesignTemperature().SetCelsius(23.0);
    // This has to be a copy. A reference would follow the member and the comparison below could
    // never fail.
    const temperature own = room.m_coolingSetpoint;
    EXPECT_EQ(Constant(room.GetCoolingSetpoint()), 23.0f);
    // Reading leaves the room's own set point alone; the host room is the set point's one home.
    EXPECT_EQ(room.m_coolingSetpoint, own);
    // An editor's object starts from the host's value; the setter writes what it is given there.
    temperature& edited = room.EditCoolingSetpoint();
    EXPECT_EQ(Constant(edited), 23.0f);
    edited.SetConstant(25.5f);
    room.SetCoolingSetpoint(edited);
    EXPECT_EQ(element.CoolingDesignTemperature().GetCelsius(), 25.5);
    // The setter must also take an object that isn't the room's own member, and still reach the
    // host room.
    temperature other;
    other.SetConstant(30.0f);
    room.SetCoolingSetpoint(other);
    EXPECT_EQ(element.CoolingDesignTemperature().GetCelsius(), 30.0);
    EXPECT_EQ(Constant(room.GetCoolingSetpoint()), 30.0f);

    element.HeatingDesignTemperature().SetCelsius(19.0);
    // With the limit extended, the hourly value set for hour 2 has to survive the read. The host's
    // single 19 degrees must not flatten the profile to a constant.
    room.m_heatingLimitExtended = 1;
    room.m_heatingSetpoint.SetHour(2, 16.0f);
    EXPECT_FALSE(room.GetHeatingSetpoint().IsConstant());
}

TEST(KXRaumDaten, HourlyOwnSetPointIsMadeConstantBeforeItIsWrittenBack)
{
    RecordBuilding project;
    Raum& element = project.AddRoom();
    KXRaumDaten& room = RecordBuilding::RoomRecord(element);
    // The host room holds one design temperature and can't take an hourly profile. The setter
    // therefore reports once, makes the member constant and writes 26; the 21 of hour 3 is
    // dropped.
    room.EditCoolingSetpoint().SetHour(3, 21.0f);
    ExpectSupportReports expected;
    room.SetCoolingSetpoint(room.m_coolingSetpoint);
    EXPECT_EQ(Dialogs().reports.size(), 1u);
    EXPECT_TRUE(room.m_coolingSetpoint.IsConstant());
    EXPECT_EQ(element.CoolingDesignTemperature().GetCelsius(), 26.0);
}

TEST(KXRaumDaten, EffectiveSettingsAreTheRoomsOwnOnlyWhenItHasThem)
{
    RecordBuilding project;
    KXRaumDaten& room = RecordBuilding::RoomRecord(project.AddRoom());
    KXGebDaten& building = project.Building();
    // The room has no method of its own yet, so the setter changes the building's flag and leaves
    // the room's at 0.
    room.SetUseOperatingProfile(1);
    EXPECT_EQ(building.m_useOperatingProfile, 1);
    EXPECT_EQ(room.m_useOperatingProfile, 0);
    // Addresses are compared, not contents: the getters must hand out the very object in force,
    // since equal copies would hide a wrong choice.
    EXPECT_EQ(&room.GetCalculationKonfig(), &building.m_calculationKonfig);
    EXPECT_EQ(&room.GetHumidityKonfig(), &building.m_humidityKonfig);

    room.m_ownMethod = 1;
    room.m_ownHumidity = 1;
    room.m_ownHumidityKonfig.enabled = 1;
    // Now the same setter stops at the room, and the building keeps the 1 written above.
    room.SetUseOperatingProfile(0);
    EXPECT_EQ(building.m_useOperatingProfile, 1);
    EXPECT_EQ(&room.GetCalculationKonfig(), &room.m_ownCalculationKonfig);
    EXPECT_EQ(&room.GetOperatingProfile(), &room.m_ownOperatingProfile);
    EXPECT_EQ(room.IsHumidityBalanceEnabled(), 1);
}

TEST(KXRaumDaten, OnlyFullHoursOfTheOperatingProfileAreOperatingHours)
{
    RecordBuilding project;
    KXRaumDaten& room = RecordBuilding::RoomRecord(project.AddRoom());
    operatingTime profile;
    profile.SetRange(8, 17, 100);
    // An hour at 99 percent isn't a full one, so hour 12 drops out of the range, whose ends 8 and
    // 17 both count.
    profile.SetHour(12, 99);
    room.SetOperatingProfile(profile);
    // Wrong in size and content on purpose: the call must replace the vector with 24 entries of 0
    // or 1, not fill or extend what it finds.
    std::vector<int> hours(3, 7);
    room.GetOperatingHours(hours);
    std::vector<int> expected(24, 0);
    for (int hour = 8; hour <= 17; ++hour)
        expected[std::size_t(hour)] = hour == 12 ? 0 : 1;
    EXPECT_EQ(hours, expected);
}

TEST(KXRaumDaten, LogFileNamesStayInTheUserStandardsFolder)
{
    RecordBuilding project;
    Raum& element = project.AddRoom();
    // Path separators, a parent folder, a format specifier and a line break in the names must not
    // lead out of the folder or be interpreted; "%s" has to come through as plain text.
    element.SetName("../x%s");
    element.SetShortName("a/b\\c\n");
    const std::filesystem::path path = RecordBuilding::RoomRecord(element).MakeLogFileName(kHumidityLogTitle);
    // Appending "" puts back the trailing separator that parent_path() drops. Paths are compared
    // part by part, so without it the two would differ.
    EXPECT_EQ(path.parent_path() / "", GetUserStandardsFolder());
    const std::string name = path.filename().string();
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_NE(name.find("x%s"), std::string::npos);
    EXPECT_NE(name.find("Feuchte"), std::string::npos);
}

TEST(KXRaumDaten, LogFileNamesOfALongRoomNameKeepTheirTitles)
{
    RecordBuilding project;
    Raum& element = project.AddRoom();
    // The name alone is longer than the 255 allowed for a file name. The cut has to fall on the
    // room's name: if it took the title at the end, both logs would get the same name and share
    // one file.
    element.SetName(std::string(300, 'n'));
    const KXRaumDaten& room = RecordBuilding::RoomRecord(element);
    const std::string preparation = room.MakeLogFileName(kPreparationLogTitle).filename().string();
    const std::string humidity = room.MakeLogFileName(kHumidityLogTitle).filename().string();
    EXPECT_TRUE(preparation.ends_with(kPreparationLogTitle)) << preparation;
    EXPECT_TRUE(humidity.ends_with(kHumidityLogTitle)) << humidity;
    EXPECT_NE(preparation, humidity);
    EXPECT_LE(humidity.size(), 255u); // a file system's limit of a name
}
