// The room-by-room report's tree of one room: the rows of its internal loads with their heat per
// unit, the heat flows of the kinds' charts, the header of each section, the humidity charts and
// the report without charts.

#include "PdfText.h"
#include "ReportProject.h"

#include "PrintDataTrees.h"
#include "RoomListReport.h"
#include "RoomReport.h"
#include "RoomReportParts.h"

#include "loads/CInternalHeatLoad.h"
#include "loads/CInternalInfLoad.h"
#include "loads/CInternalInfMassLoad.h"
#include "loads/CInternalLoads.h"
#include "records/KXRaumDaten.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Strings = std::vector<std::string>;

/// The tree's sections of the internal loads: the title, then one per kind.
constexpr std::size_t kLoadSection = 4;

// Prints a project with one room of 20 m² and 100 m³. Tests change the room or its record and then
// call Tree or Row, which build the report anew from the present state.
class RoomReport : public testing::Test
{
protected:
    // With summer time off, a printed hour is the index plus one.
    RoomReport() { project.Building().m_daylightSaving = 0; }

    // The reference holds until the next build, which frees the tree. Callers that need several
    // values keep one tree and use RowIn.
    const CDataTree& Tree(PrintCallback callback = PrintRoomReportWithoutCharts)
    {
        const auto& trees = project.Build(callback).GetDataTrees();
        EXPECT_EQ(trees.size(), 1u);
        return *trees.front();
    }
    /// The row of the first load of a kind (a new build; the last one's trees are gone).
    const CDataTree& Row(LoadType type) { return RowIn(Tree(), type); }
    // The value of LoadType is added to the section number, so the order of the kinds must match
    // the order of the sections. The section's first child is its table, whose first child is the
    // row of the first load.
    static const CDataTree& RowIn(const CDataTree& tree, LoadType type)
    {
        return tree.GetChild(kLoadSection + std::size_t(type)).GetChild(0).GetChild(0);
    }
    static std::string Value(const CDataTree& node, std::string_view key)
    {
        // A missing key becomes a visible text, so the comparison fails with a message and no null
        // pointer is read.
        const std::string* value = node.FindValue(key);
        return value ? *value : "(none)";
    }
    // Computes the 24 values straight from the record without building a report, so a tree in use
    // stays valid.
    HourlyLoadResults::Series HeatFlow(LoadType type)
    {
        return KindHeatFlow({project.Document(), project.Building(), room, record, nullptr}, int(type));
    }
    CInternalLoads& Loads(LoadType type) { return record.GetInternalLoadsOfType(int(type)); }

    // The order matters: members are initialised as declared, the room needs the project and the
    // record needs the room.
    ReportProject project;
    Raum& room = project.AddRoom(project.Dwelling(), 20.0, 100.0);
    KXRaumDaten& record = ReportProject::RoomRecord(room);
};

TEST_F(RoomReport, PeopleByAreaPrintTheirCountAndTheHeatOfOnePerson)
{
    CInternalHeatLoad& people = *Loads(LoadType::People).AddHeatLoad(0);
    // The count is zero, so the number of people comes from the area: 0.1 per m² × 20 m² = 2.0.
    // The row gives the heat of one person, 60 W radiant and 40 W convective, and 100 W / 20 m² =
    // 5.0 per area. The chart counts both people, 200 W.
    people.m_count = 0.0f;
    people.m_personsPerArea = 0.1f;
    people.m_loadPerUnit = 100.0f;
    people.m_convectiveShare = 40;
    const CDataTree& row = Row(LoadType::People);
    for (const auto& [key, value] : {std::pair{"ANZAHL", "2.0"},
                                     {"ANZAHL_M2", "0.10"},
                                     {"WABGABE_RAD", "60"},
                                     {"WABGABE_KON", "40"},
                                     {"WABGABE_GES", "100"},
                                     {"WABGABE_SPEZ", "5.0"}})
        EXPECT_EQ(Value(row, key), value) << key;
    for (const float watts : HeatFlow(LoadType::People))
        EXPECT_FLOAT_EQ(watts, 200.0f); // two persons in full use
    // Skipping ends the test here, but the checks above have already run and their failures still
    // count.
    if (!HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // This builds again, so the row read above must not be used from here on.
    const std::string text = PrintedText(project.Build(PrintRoomReportWithoutCharts), project.DataFolder());
    Strings words = Words(LineWith(text, "<Unbenannt>"));
    std::erase(words, "(100%)"); // the usage time's percent may wrap onto the next line
    EXPECT_EQ(words, (Strings{"2.0", "0.10", "24h", "100", "<Unbenannt>", "0.0", "60", "40", "100", "5.0"}))
        << text;
}

TEST_F(RoomReport, AnAirFlowInAirChangesPrintsItsFlowAndHeatAndItsChartCountsUnitsAndUsage)
{
    record.m_setpointSource = int(SettingSource::Room);
    // The room is kept at 26 °C and the air enters at 32 °C, which gives the 6 K of the heat. Half
    // an air change of 100 m³ is the flow of 50 m³/h.
    record.m_coolingSetpoint.SetConstant(26.0f);
    CInternalInfLoad& air = *Loads(LoadType::Infiltration).AddInfiltrationLoad(0);
    air.m_airChanges = 0.5f;
    air.m_temperatureSource = int(SettingSource::Individual);
    air.m_ownTemperature.SetConstant(32.0f);
    // The row shows the heat of one unit in full use, about 100.4 W. Only the chart applies the
    // two units and the 50 percent of use.
    air.m_count = 2.0f;
    air.m_usageSource = int(SettingSource::Individual);
    air.m_usageProfile.Reset(50);
    const CDataTree& row = Row(LoadType::Infiltration);
    EXPECT_EQ(Value(row, "VOLSTROM"), "50.00");
    EXPECT_EQ(Value(row, "WABGABE_GES"), "100"); // 6 K × 1.2 kg/m³ × 0.2788 Wh/(kg K) × 50 m³/h
    const double perUnit = 6.0 * 1.2 * 0.2788 * 50.0;
    for (const float watts : HeatFlow(LoadType::Infiltration))
        EXPECT_NEAR(watts, perUnit * 2.0 * 0.5, 1e-3);
    if (!HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string text = PrintedText(project.Build(PrintRoomReportWithoutCharts), project.DataFolder());
    const Strings words = Words(LineWith(text, air.GetName()));
    const auto flow = std::find(words.begin(), words.end(), "50.00");
    // Ends the test when fewer than five words follow the flow, so that flow[5] stays within the
    // line.
    ASSERT_LT(flow + 5, words.end()) << text;
    EXPECT_EQ(flow[5], "100") << text; // after the flow: per m², density, capacity, supply temperature
}

TEST_F(RoomReport, AMassFlowsChartTakesItsUsageFactorOnce)
{
    CInternalInfMassLoad& flow = *Loads(LoadType::MassFlows).AddMassFlowLoad(0);
    flow.m_massFlow = 10.0f;
    flow.m_heatCapacity = 0.5f;
    flow.m_entryTemperature = CTemperatur(40.0);
    flow.m_exitTemperature = CTemperatur(20.0);
    // 20 × 0.5 × 10 is 100 W, and half use makes it 50 W. The row already includes this factor,
    // unlike that of the air flow, so a chart that applied it again would show 25 W.
    flow.m_usageFactor = 50;
    EXPECT_EQ(Value(Row(LoadType::MassFlows), "WABGABE_GES"), "50"); // 20 K × 0.5 Wh/(kg K) × 10 kg/h × 50 %
    for (const float watts : HeatFlow(LoadType::MassFlows))
        EXPECT_FLOAT_EQ(watts, 50.0f);
}

TEST_F(RoomReport, ARoomWithoutAreaPrintsZeroPerArea)
{
    // The area is set to zero after the room was made, and the 100 W of light and the 500 W of
    // load then have no area to be divided by. Both must print as zero.
    room.SetFloorArea(0.0);
    CInternalHeatLoad& light = *Loads(LoadType::Lighting).AddHeatLoad(0);
    light.m_loadPerUnit = 100.0f;
    project.Results(room)[ResultArray::CoolingLoad][3] = 500.0f;
    const CDataTree& tree = Tree();
    EXPECT_EQ(Value(RowIn(tree, LoadType::Lighting), "WABGABE_SPEZ"), "0.0");
    EXPECT_EQ(Value(RowIn(tree, LoadType::Lighting), "ANZAHL_M2"), "0.00");
    EXPECT_EQ(ValuesOf(tree.GetChild(2), "TK0"), Strings{"0W/m²"});
    // The peak at index 3 is shown as 4 o'clock, as the time does not depend on the area.
    EXPECT_EQ(ValuesOf(tree.GetChild(2), "MAX_ZEIT"), Strings{"Höchste Kühllast um 4Uhr"});
}

TEST_F(RoomReport, EachSectionOpensWithTheRoomsPlace)
{
    room.SetNumber("0.07");
    room.SetName("Archiv");
    project.Storey().SetNumber("2");
    project.Document().SetDwellingsInUse(false);
    const CDataTree& tree = Tree();
    // The first three sections each carry a header of their own, so the same values are expected
    // in each.
    const CDataTree* headers[] = {&tree.GetChild(0).GetChild(0), &tree.GetChild(1).GetChild(0),
                                  &tree.GetChild(2).GetChild(0)};
    for (const CDataTree* header : headers) {
        EXPECT_EQ(Value(*header, "BABSCHNITT"), "-"); // a section without number
        EXPECT_EQ(Value(*header, "GESCHOSSNR"), "2");
        EXPECT_EQ(Value(*header, "WOHNEINHEIT"), "-"); // dwellings not in use
        EXPECT_EQ(Value(*header, "RAUMNR"), "0.07");
        EXPECT_EQ(Value(*header, "RAUMBEZ"), "Archiv");
    }
    // Sections without loads stay in the tree as empty nodes, so the positions of the others do
    // not move and kLoadSection holds for every room.
    for (std::size_t section = 3; section < 9; ++section)
        EXPECT_EQ(tree.GetChild(section).GetChildCount(), 0u) << "no internal loads";
    EXPECT_EQ(ValuesOf(tree.GetChild(0), "ZUS_INFO"), Strings{"-"});
}

TEST_F(RoomReport, TheHeaderNamesTheShortNameOnlyWhenTheRoomHasOne)
{
    if (!HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    room.SetNumber("0.07");
    // One pass without and one with a short name, each printed anew. The trace tells which pass
    // failed.
    for (const std::string shortName : {"", "AR-07"}) {
        SCOPED_TRACE("short name \"" + shortName + "\"");
        room.SetShortName(shortName);
        const std::string text =
            PrintedText(project.Build(PrintRoomReportWithoutCharts), project.DataFolder());
        const std::string header = LineWith(text, "Bauabschnitt");
        ASSERT_FALSE(header.empty()) << text;
        // Compares two truth values: the label must be there exactly when the name is not empty.
        EXPECT_EQ(header.find("Kurzbezeichnung") != std::string::npos, !shortName.empty()) << header;
        if (!shortName.empty()) {
            EXPECT_EQ(Words(header).back(), shortName) << header;
        }
    }
}

TEST_F(RoomReport, TheHumidityBalanceOfOneRoomSwitchesTheRoomListAndAddsItsCharts)
{
    // Enabling the balance in the room's own settings counts only together with the flag set next.
    record.m_ownHumidityKonfig.enabled = 1;
    record.m_ownHumidity = 1;
    EXPECT_EQ(project.Build(PrintRoomListReport).GetMaskFilePath().filename(), kRoomListHumidityLayout);
    // Child 9 exists only in the report with charts, behind the nine sections at 0 to 8.
    const CDataTree& page = Tree(PrintRoomReportWithCharts).GetChild(9).GetChild(0);
    EXPECT_EQ(ValuesOf(page, "CHART_TITLE"),
              (Strings{"Temperaturverlauf", "Kühllastverlauf", "Kühllastverlauf - feuchte Kühllast",
                       "Feuchtebilanz"}));
    // Each of the four titles has its own picture.
    EXPECT_EQ(ValuesOf(page, "VAR_GRAFIK").size(), 4u);
}

TEST_F(RoomReport, WithoutChartsTheReportHoldsNoPicture)
{
    Loads(LoadType::People).AddHeatLoad(0)->m_loadPerUnit = 80.0f;
    const CDataTree& tree = Tree(PrintRoomReportWithoutCharts);
    // Nine children are the sections up to the last kind of load, without the one for the charts.
    EXPECT_EQ(tree.GetChildCount(), 9u);
    EXPECT_TRUE(ValuesOf(tree, "VAR_GRAFIK").empty());
    // No chart may be drawn and then dropped, since its bitmap would be listed here.
    EXPECT_TRUE(project.Document().TemporaryFiles().empty());
}

TEST_F(RoomReport, IsAvailableWhileARoomIsMarkedForPrint)
{
    // Mode 0 only asks, so the engine may be null.
    EXPECT_TRUE(PrintRoomReportWithCharts(0, nullptr, nullptr));
    room.SetMarkedForPrint(false);
    EXPECT_FALSE(PrintRoomReportWithCharts(0, nullptr, nullptr));
    EXPECT_FALSE(PrintRoomReportWithoutCharts(0, nullptr, nullptr));
    // A tree is left in the keeper by hand to stand for an earlier build. With no room marked the
    // callback still answers true, as Build expects, adds no tree to the engine and empties the
    // keeper all the same.
    GetPrintDataKeeper().AddPrintDataTree(std::make_unique<CDataTree>());
    EXPECT_TRUE(project.Build(PrintRoomReportWithoutCharts).GetDataTrees().empty());
    EXPECT_EQ(GetPrintDataKeeper().GetPrintDataTreeCount(), 0u) << "the last build's trees are freed";
}

} // namespace

TEST_F(RoomReport, AComponentIsNamedAsTheFacesListShowsIt)
{
    // The designation and the name are joined by a space. An empty part leaves no space behind,
    // and a name equal to the designation is printed once.
    const struct
    {
        const char* designation;
        const char* name;
        const char* printed;
    } cases[] = {
        {"AW", "", "AW"}, // as the example faces are made
        {"AF", "Fenster Süd", "AF Fenster Süd"},
        {"", "Innenwand", "Innenwand"},
        {"DE", "DE", "DE"},
    };
    for (const auto& c : cases) {
        CProElement& component = project.Add(room, ElementType::Component);
        component.SetShortName(c.designation);
        component.SetName(c.name);
    }
    // The rows come in the order in which the components were added, so row i is compared with
    // case i.
    const CDataTree& table = Tree().GetChild(1).GetChild(0).GetChild(0);
    // Must match before the loop, which reads one row per case.
    ASSERT_EQ(table.GetChildCount(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Value(table.GetChild(i), "BAUTEIL"), cases[i].printed);
}

TEST_F(RoomReport, ALoadThatRoundsToZeroPrintsWithoutSign)
{
    HourlyLoadResults& results = project.Results(room);
    for (std::size_t h = 0; h < 24; ++h) {
        // The one high hour fixes the peak at index 14, while the small negative values are the
        // same in every hour.
        results[ResultArray::CoolingLoad][h] = h == 14 ? 800.0f : 100.0f;
        results[ResultArray::SurfaceConvection][h] = -0.3f; // the inside faces, slightly cooler
        results[ResultArray::LightingRadiative][h] = -0.2f;
        results[ResultArray::LightingGain][h] = -0.4f;
        // At one decimal -0.04 would round to -0.0.
        results[ResultArray::AirTemperature][h] = -0.04f;
    }
    const CDataTree& tree = Tree();
    // The search looks at the start of the text only, so a real value such as -10 would pass and
    // -0 or -0.0 would not.
    for (const std::string_view key : {"LAST_RAD", "LAST_KONV", "LAST_GES", "ITEMP_MIN", "ITEMP_MAX"})
        for (const std::string& value : ValuesOf(tree, key))
            EXPECT_NE(value.rfind("-0", 0), 0u) << key << " " << value;
    EXPECT_EQ(ValuesOf(tree, "ITEMP_MAX"), Strings{"0.0"});
    const Strings konv = ValuesOf(tree.GetChild(2), "LAST_KONV");
    // Makes sure the seventh row exists before it is read.
    ASSERT_GE(konv.size(), 7u);
    EXPECT_EQ(konv[6], "0"); // the inside faces' convection
}
