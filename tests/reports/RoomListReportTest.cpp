// The room list's tree: one table per storey (or section), each led by the project's line, the lines
// of the levels and rooms at their own peak hours, and the humidity layout.

#include "ReportProject.h"

#include "RoomListReport.h"

#include <gtest/gtest.h>

namespace {

using R = ResultArray;

/// The project of the first section, storey and dwelling, with a second storey and one room each.
class RoomList : public testing::Test
{
protected:
    // Both storeys lie in the same section, so the list has two tables by storey but one by
    // section. The second room has neither area nor volume, which tests the figures per unit. The
    // pointers refer to elements the document owns.
    RoomList()
    {
        secondStorey = &project.Add(project.First(ElementType::Section), ElementType::Storey);
        CProElement& secondDwelling = project.Add(*secondStorey, ElementType::Dwelling);
        office = &project.AddRoom(project.Dwelling(), 20.0, 60.0);
        store = &project.AddRoom(secondDwelling, 0.0, 0.0);
    }

    // A new build frees the trees of the last one, so a reference from an earlier call must not be
    // used after it.
    const CDataTree& Build() { return *project.Build(PrintRoomListReport).GetDataTrees().front(); }
    /// The tables of the list.
    static const CDataTree& List(const CDataTree& root) { return root.GetChild(0); }
    /// The value node of a room: the room line below the "Räume" heading of the table.
    static const CDataTree& RoomLine(const CDataTree& root, std::size_t table)
    {
        // Takes the last row of the table, which is the room heading of its last dwelling, and
        // that heading's first line. It needs at least one printed room there.
        const CDataTree& rows = List(root).GetChild(table);
        return rows.GetChild(rows.GetChildCount() - 1).GetChild(0);
    }

    ReportProject project;
    CProElement* secondStorey = nullptr;
    Raum* office = nullptr;
    Raum* store = nullptr;
};

TEST_F(RoomList, WithoutSectionsEachStoreysTableStartsWithTheProject)
{
    project.Document().SetDwellingsInUse(true);
    // This dwelling comes after the one with the office, so its rows are the last two of the first
    // table.
    project.Add(project.First(ElementType::Storey), ElementType::Dwelling); // without rooms

    const CDataTree& root = Build();

    ASSERT_EQ(List(root).GetChildCount(), 2u);
    std::vector<std::string> kinds;
    for (std::size_t i = 0; i < List(root).GetChild(0).GetChildCount(); ++i)
        kinds.push_back(*List(root).GetChild(0).GetChild(i).FindValue("UEB_ALLG"));
    // With dwellings in use each one brings its own line and its own room heading, even when it
    // has no rooms.
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"Projekt", "Geschoss", "Wohnung", "Räume", "Wohnung", "Räume"}));
    EXPECT_EQ(*List(root).GetChild(1).GetChild(0).FindValue("UEB_ALLG"), "Projekt");
    EXPECT_EQ(List(root).GetChild(0).GetChild(5).GetChildCount(), 0u); // the empty dwelling's rooms
}

TEST_F(RoomList, WithSectionsEachSectionHasOneTable)
{
    // Sections replace storeys as the ground for a new table, so the two storeys now share one and
    // the project's line appears once.
    project.Document().SetSectionsInUse(true);
    const CDataTree& root = Build();
    ASSERT_EQ(List(root).GetChildCount(), 1u);
    EXPECT_EQ(*List(root).GetChild(0).GetChild(1).FindValue("UEB_ALLG"), "Bauabschnitt");
    EXPECT_EQ(ValuesOf(root, "BEZ").size(), 1u + 1u + 2u + 2u); // project, section, storeys, rooms
}

TEST_F(RoomList, ALineShowsItsLevelAtItsOwnPeakHour)
{
    // Without summer time the shown hour is the index plus one, so index 23 reads as 24.
    project.Building().m_daylightSaving = 0;
    HourlyLoadResults& r = project.Results(*office);
    r[R::CoolingLoad].fill(100.0f);
    r[R::CoolingLoad][23] = 1500.0f; // the peak, calculation hour 23
    // The gains and the infiltration exist at the peak hour only: 200 + 150 + 300 + 50 - 25 = 675,
    // the value expected in 4_TAB. Read at another hour the column would be 0.
    r[R::PeopleGain][23] = 200.0f;
    r[R::LightingGain][23] = 150.0f;
    r[R::MachinesGain][23] = 300.0f;
    r[R::MassFlowGain][23] = 50.0f;
    r[R::InfiltrationLoad][23] = -25.0f;
    r[R::AirTemperature].fill(24.0f);
    // The warmest hour is not the peak hour of the load. The range still shows it, as it covers
    // the whole day: 24.0 to 26.6 prints as 24 - 27.
    r[R::AirTemperature][15] = 26.6f;

    const CDataTree& line = RoomLine(Build(), 0);

    EXPECT_EQ(*line.FindValue("BEZ"), ", "); // no number, no name
    EXPECT_EQ(*line.FindValue("1_TAB"), "20.0");
    EXPECT_EQ(*line.FindValue("2_TAB"), "60.0");
    EXPECT_EQ(*line.FindValue("3_TAB"), "24 - 27");
    EXPECT_EQ(*line.FindValue("4_TAB"), "675");
    EXPECT_EQ(*line.FindValue("TAB_KLTR"), "1500");
    // 1500 W over 20 m² gives 75.0, and over 60 m³ it gives 25.0.
    EXPECT_EQ(*line.FindValue("TAB_KLTRA"), "75.0");
    EXPECT_EQ(*line.FindValue("TAB_KLTRV"), "25.0");
    EXPECT_EQ(*line.FindValue("9_TAB"), "24");
    // Without a humidity balance the key is absent from the line, not present with an empty text.
    EXPECT_EQ(line.FindValue("TAB_KLFE"), nullptr);
}

TEST_F(RoomList, DaylightSavingShiftsThePeakHour)
{
    project.Building().m_daylightSaving = 1;
    project.Building().m_daylightSavingHours = 1;
    // Index 23 would be hour 24, and one hour of summer time takes it past midnight to hour 1.
    project.Results(*office)[R::CoolingLoad][23] = 1500.0f;
    EXPECT_EQ(*RoomLine(Build(), 0).FindValue("9_TAB"), "1");
}

TEST_F(RoomList, ALoadFreeRoomWithoutAreaPeaksAtTheFirstHourWithNoSpecificLoad)
{
    project.Building().m_daylightSaving = 0;
    // Table 1 holds the room without area. All its hours are 0, so the first one counts as the
    // peak and is shown as 1.
    const CDataTree& line = RoomLine(Build(), 1);
    EXPECT_EQ(*line.FindValue("9_TAB"), "1");
    EXPECT_EQ(*line.FindValue("TAB_KLTRA"), "0.0");
    EXPECT_EQ(*line.FindValue("TAB_KLTRV"), "0.0");
}

TEST_F(RoomList, TheHumidityBalanceOfOneRoomSwitchesTheLayoutAndItsColumns)
{
    // The first build shows the plain layout while no balance is on, so the change below comes
    // from this one room.
    EXPECT_EQ(project.Build(PrintRoomListReport).GetMaskFilePath().filename(), "XKARaumliste.prx");
    // The room needs both the flag for settings of its own and settings in which the balance is
    // enabled.
    ReportProject::RoomRecord(*office).m_ownHumidity = 1;
    HumidityKonfigData own;
    own.enabled = 1;
    ReportProject::RoomRecord(*office).m_ownHumidityKonfig = own;
    HourlyLoadResults& r = project.Results(*office);
    // The three values share index 10, the peak hour: 1000 + 250 gives the total of 1250, and 0.36
    // prints with three decimals because it is below 10.
    r[R::CoolingLoad][10] = 1000.0f;
    r[R::LatentDehumidification][10] = 250.0f;
    r[R::MoistureToRemove][10] = 0.36f;

    const CPrintEngine& engine = project.Build(PrintRoomListReport);
    const CDataTree& root = *engine.GetDataTrees().front();

    EXPECT_EQ(engine.GetMaskFilePath().filename(), "XKARaumlistemitFeuchte.prx");
    const CDataTree& line = RoomLine(root, 0);
    EXPECT_EQ(*line.FindValue("TAB_KLFE"), "250");
    EXPECT_EQ(*line.FindValue("TAB_KLGES"), "1250");
    EXPECT_EQ(*line.FindValue("TAB_FB"), "0.360");
    EXPECT_EQ(RoomLine(root, 1).FindValue("TAB_KLFE"), nullptr); // its own balance is off
    // The line of the second storey has the column, although the line of its only room has not.
    EXPECT_NE(List(root).GetChild(1).GetChild(1).GetChild(0).FindValue("TAB_KLFE"), nullptr); // a storey
}

TEST_F(RoomList, UnmarkedOrInactiveLevelsAreLeftOutWithEverythingBelow)
{
    // The storey takes its whole table with it, whereas the inactive office only leaves the room
    // heading, row 2 of the first table, without lines.
    secondStorey->SetMarkedForPrint(false);
    office->SetActiveFor(kCoolingLoadModuleId, false);
    const CDataTree& root = Build();
    ASSERT_EQ(List(root).GetChildCount(), 1u);
    EXPECT_EQ(List(root).GetChild(0).GetChild(2).GetChildCount(), 0u);
}

TEST_F(RoomList, ASecondBuildShowsOnlyTheNewContents)
{
    Build();
    store->SetMarkedForPrint(false);
    // Two tables with a project line and a storey line each, plus the office, make five. Lines
    // left over from the first build would raise the count.
    EXPECT_EQ(ValuesOf(Build(), "BEZ").size(), 1u + 1u + 1u + 1u + 1u);
}

} // namespace
