/*
 * Runs the calculation phases of the building record and checks what the user gets to see:
 * messages about the climate and the lines of the result summary. Prepare checks the climate,
 * provided that a room has components; Sums carries results from the rooms up through dwelling,
 * storey and section to the building. Tests of the summary alone write room results directly and
 * call BuildResultSummary without running a calculation.
 */
#include "RecordBuilding.h"

#include "TestDialogs.h"

#include "QnHost.h"
#include "settings/KXAusPageInfo.h"

#include <gtest/gtest.h>

#include <array>

namespace {

/// A project with one room that has a wall, so that the climate is checked.
struct CheckedProject
{
    RecordBuilding building;
    Raum& room = building.AddRoom(25.0);

    // Without this wall the climate check would stay silent and the tests for missing messages
    // would pass for the wrong reason.
    CheckedProject() { building.AddComponent(room, ComponentType::OuterWall); }

    ClimateDay& DesignDay() { return building.Building().m_climateSetting.m_designDay; }
    // Gives the design day temperatures that are not zero throughout, so that the zero-degree
    // message does not mix with the ones under test.
    void SetDryBulbs(float warmest)
    {
        std::array<float, 24> hours{};
        for (std::size_t hour = 0; hour < 24; ++hour)
            hours[hour] = warmest - 8.0f + float(hour % 12);
        DesignDay().SetDryBulbProfile(hours);
    }
    // Reading the messages also runs Prepare, so the climate has to be set up beforehand.
    std::vector<std::string> Messages()
    {
        building.Building().Calculate(CalculationPhase::Prepare);
        std::vector<std::string> texts;
        for (const MessageEntry& entry : building.Document().Messages().Entries())
            texts.push_back(entry.text);
        return texts;
    }
};

bool StartsWith(const std::string& text, std::string_view start)
{
    // A text shorter than start compares as unequal, and position 0 is valid even for an empty
    // text, so compare cannot throw here.
    return text.compare(0, start.size(), start) == 0;
}

} // namespace

TEST(BuildingCalculation, ADesignDayAtZeroDegreesIsReportedOnceWithoutTurbidity)
{
    CheckedProject project;
    project.DesignDay().SetDryBulbProfile(std::array<float, 24>{});
    // A diffuse value of -1 can raise a message of its own, as the next test shows; here the
    // zero-degree message has to stand alone.
    project.DesignDay().SetTauDiffuse(-1.0f);
    const std::vector<std::string> messages = project.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "Alle Temperaturen des eingestellten Auslegungstages liegen bei Null. Bitte prüfen.");
    const MessageEntry& entry = project.building.Document().Messages().Entries()[0];
    EXPECT_EQ(entry.elementId, project.building.Project().GetId());
    EXPECT_EQ(entry.column, 0);
    // A cast to a reference throws on another type, which fails the test without a separate null
    // check.
    EXPECT_EQ(dynamic_cast<const KXAusPageInfo&>(*entry.info).GetTopic(),
              KXAusPageInfo::Topic::ClimateAndSite);
    EXPECT_EQ(project.building.Project().GetErrorCount(), 1);
}

TEST(BuildingCalculation, TurbidityFactorsAreCheckedForTheTauModelOnly)
{
    struct Case
    {
        float beam;
        float diffuse;
        int solarModel;
        std::string_view start;
        // Zero lines means that no message is expected at all.
        std::size_t lines;
    };
    // A diffuse value of -1 is reported as not found, a beam value of 0 as not yet defined. Solar
    // model 1 does not use the factors, so the same poor values pass there without a message.
    const Case cases[] = {
        {0.48f, -1.0f, 0, "Orts-/Klimadaten: Trübungsfaktoren τb und τd wurden nicht gefunden.", 4},
        {0.0f, 0.48f, 0, "Orts-/Klimadaten: Trübungsfaktoren τb und τd wurden noch nicht definiert.", 3},
        {0.0f, -1.0f, 1, "", 0},
        {0.4f, 2.1f, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        CheckedProject project;
        project.SetDryBulbs(32.0f);
        project.DesignDay().SetTauBeam(c.beam);
        project.DesignDay().SetTauDiffuse(c.diffuse);
        project.building.Building().m_solarModel = c.solarModel;
        const std::vector<std::string> messages = project.Messages();
        ASSERT_EQ(messages.size(), c.lines ? 1u : 0u);
        if (c.lines) {
            EXPECT_TRUE(StartsWith(messages[0], c.start)) << messages[0];
            // Lines are the breaks plus one: a text of four lines holds three.
            EXPECT_EQ(std::count(messages[0].begin(), messages[0].end(), '\n') + 1, std::ptrdiff_t(c.lines));
        }
    }
}

TEST(BuildingCalculation, MissingClimateIsReportedOnlyWhenARoomHasComponents)
{
    CheckedProject project;
    EXPECT_EQ(project.Messages(),
              std::vector<std::string>{
                  "Noch keine Orts-/Klimadaten gefunden. Bitte Orts- und Klimadaten einstellen"});
    // The same missing climate, but the room has no components, so nothing is posted.
    RecordBuilding empty;
    empty.AddRoom();
    empty.Building().Calculate(CalculationPhase::Prepare);
    EXPECT_TRUE(empty.Document().Messages().Entries().empty());
}

TEST(BuildingCalculation, SummaryCountsTheConsideredRooms)
{
    RecordBuilding project;
    Raum& small = project.AddRoom(10.0);
    Raum& large = project.AddRoom(40.0);
    // The inactive room still counts in the totals, 3 rooms and 10 + 40 + 50 = 100 m², but not
    // among the considered rooms or in the load ranges.
    project.AddRoom(50.0).SetActiveFor(kCoolingLoadModuleId, false);
    RecordBuilding::RoomRecord(small).m_results[ResultArray::CoolingLoad][15] = 500.0f;
    RecordBuilding::RoomRecord(large).m_results[ResultArray::CoolingLoad][16] = 1000.0f;
    project.Building().BuildResultSummary();
    const ResultSummary& summary = project.Building().GetResultSummary();
    ASSERT_EQ(summary.lines.size(), 6u);
    EXPECT_EQ(summary.lines[0], "Berücksichtigte Räume: 2 von 3");
    EXPECT_EQ(summary.lines[1], "Gekühlte Fläche: 0.0 m² von 100.0 m²");
    // Both ranges are sorted separately: 1000 W / 40 m² = 25 and 500 W / 10 m² = 50. The large
    // room thus has the lowest load per area and the highest in watts.
    EXPECT_EQ(summary.lines[3], "Trockene Raumkühllast (min, max): 25.0 W/m² ... 50.0 W/m²");
    EXPECT_EQ(summary.lines[4], "Trockene Raumkühllast (min, max): 500 W ... 1000 W");
    EXPECT_TRUE(summary.notes.empty());
}

TEST(BuildingCalculation, SummaryWithoutActiveRoomsOrModule)
{
    RecordBuilding project;
    for (int i = 0; i < 3; ++i)
        project.AddRoom().SetActiveFor(kCoolingLoadModuleId, false);
    project.Building().BuildResultSummary();
    const ResultSummary& summary = project.Building().GetResultSummary();
    ASSERT_EQ(summary.lines.size(), 6u);
    EXPECT_EQ(summary.lines[0], "Berücksichtigte Räume: 0 von 3");
    // With no room to compare, the range has to read 0 to 0 and must not show the starting values
    // of a minimum search.
    EXPECT_EQ(summary.lines[4], "Trockene Raumkühllast (min, max): 0 W ... 0 W");

    // Switching off the module for the whole project replaces the six earlier lines by a single
    // note.
    project.Project().SetActiveFor(kCoolingLoadModuleId, false);
    project.Building().BuildResultSummary();
    EXPECT_TRUE(project.Building().GetResultSummary().lines.empty());
    EXPECT_EQ(project.Building().GetResultSummary().notes, std::vector<std::string>{"Modul ist deaktiviert"});
}

TEST(BuildingCalculation, TheHostsCalculationSumsRoomsUpToTheBuilding)
{
    RecordBuilding project;
    KXRaumDaten& room = RecordBuilding::RoomRecord(project.AddRoom(12.0));
    project.Document().Calculate();
    // The figures are written after the document's calculation, so that the sums work on them and
    // not on what it found for the room.
    room.m_results[ResultArray::CoolingLoad][10] = 321.0f;
    room.m_results.m_floorArea = 12.0;
    room.m_hasResults = true;
    // The order runs from the inside out, because each level adds up the one below it. With the
    // building first, it would sum a section that does not hold the 321 W yet.
    for (auto* level : std::initializer_list<CProElex*>{&project.DwellingRecord(), &project.StoreyRecord(),
                                                        &project.SectionRecord(), &project.Building()})
        level->Calculate(CalculationPhase::Sums);
    EXPECT_EQ(project.Building().m_results.GetPeakCoolingLoad(), 321.0f);
    EXPECT_EQ(project.Building().GetResultSummary().lines[5], "Trockene Gebäudekühllast: 321 W (0.3 kW)");
}

TEST(BuildingCalculation, DiagnosticModeIsAnnouncedOncePerProject)
{
    // The setting is on only while the project is created, so the record must take it over then.
    // Switching it back at once also protects other tests, which share the same host instance.
    QnHost::Instance().Settings().diagnostic = true;
    RecordBuilding project;
    QnHost::Instance().Settings().diagnostic = false;
    project.Building().Calculate(CalculationPhase::Prepare);
    project.Building().Calculate(CalculationPhase::Prepare);
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_NE(Dialogs().messages[0].text.find("User-Standards"), std::string::npos);
}
