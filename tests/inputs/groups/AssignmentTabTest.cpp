/*
 * Checks the tabs of the room group dialog, in which one grid row can stand for a load that
 * several rooms hold under the same id. The tests tick rooms, insert a row, and type, pick or
 * choose a value in one of its cells. They then look the load up by id in the rooms' own records,
 * because each room has its own copy and an edit must reach them all. Many of them clear the
 * document's modified flag just before a step, so that the flag afterwards speaks for that step
 * alone.
 */
#include "GroupFixtures.h"

#include "infiltration/FlowColumns.h"
#include "loads/InnerLoadColumns.h"
#include "profiles/COperatingTimeDlg.h"
#include "setpoints/CTempVerlaufDlg.h"
#include "setpoints/SetpointControls.h"

#include "catalogues/CDataDlg.h"
#include "records/KXGebDaten.h"

#include "Construction.h"
#include "ControlIds.h"
#include "HostDialogs.h"
#include "TestDialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Tabs, room records and the id register take the load type as a plain int.
constexpr int kPeople = int(LoadType::People);
constexpr int kLighting = int(LoadType::Lighting);
constexpr int kInfiltration = int(LoadType::Infiltration);
constexpr int kMassFlows = int(LoadType::MassFlows);

/// A table's column as the tabs show it, behind "genutzt in".
template <class Column> int Tab(Column column)
{
    // The leading column shifts the table's own columns by one, so a column with the value 0 is
    // grid column 1.
    return int(column) + 1;
}

// Reads the painted cell, not the load, so it tells what the user sees. It compares with a default
// GridColours and therefore fits only a grid that paints in the default colours.
bool Derived(grid::GridControl& grid, int column, int row)
{
    // The grid paints a value derived from its partner on its own background.
    const grid::GridColours colours;
    // The colour has red in its lowest byte and blue in the third, so 0x0000FF is red here,
    // whereas QColor takes the parts in the order red, green, blue.
    const QColor derived(int(colours.derivedBackground & 0xFF), int((colours.derivedBackground >> 8) & 0xFF),
                         int((colours.derivedBackground >> 16) & 0xFF));
    return CellBackground(grid, column, row) == derived;
}

/// The three rooms ticked in the dialog, with a load of the type in each.
class Selected
{
public:
    Selected() : project(ThreeRooms()), rooms(RoomsOf(project.Document())), groups(project)
    {
        // Ticking the project's element takes in the rooms below it, so a row inserted afterwards
        // goes to all three.
        groups.Tick(project.Document().GetProjectElement());
    }

    // Goes to the room's record directly and past the tab, to add a load or count what the tab has
    // done.
    CInternalLoads& Loads(int room, int type)
    {
        return RecordBuilding::RoomRecord(*rooms[room]).GetInternalLoadsOfType(type);
    }

    // The order of these members matters: rooms and groups are both initialised from project, and
    // members are constructed in the order of their declaration.
    OpenedProject project;
    std::vector<Raum*> rooms;
    GroupDialog groups;
};

} // namespace

TEST(AssignmentTab, ListsOwnLoadsFirstThenOneRowPerSharedId)
{
    // Selected is not used here, because the rooms have to be ticked one after another to see the
    // row's room count change.
    OpenedProject project(ThreeRooms());
    const std::vector<Raum*> rooms = RoomsOf(project.Document());
    const auto add = [&](int room, unsigned id, float count) {
        CInternalHeatLoad* load =
            RecordBuilding::RoomRecord(*rooms[room]).GetInternalLoadsOfType(kPeople).AddHeatLoad(id);
        // A count of 0 with 0.1 persons per m² leaves the count to be derived from the floor area:
        // 0.1 × 20 m² gives the "2,0" expected below.
        load->m_count = count;
        load->m_personsPerArea = 0.1f;
        // Id 0 marks a load that belongs to its room alone, so only other ids are entered in the
        // building's register.
        if (id != 0)
            project.Building().GetLoadIds().RegisterID(kPeople, id);
        return load;
    };
    add(0, 7, 0.0f);
    add(1, 7, 0.0f);
    // Added last but expected in the first row, so the order of the rows cannot simply be that of
    // insertion.
    CInternalHeatLoad* own = add(1, 0, 0.0f);
    GroupDialog groups(project);
    groups.Tick(*rooms[0]);
    groups.Tick(*rooms[1]);
    AssignmentTab& tab = groups.Tab(kPeople);
    grid::GridControl& grid = *tab.GetGrid();
    ASSERT_EQ(tab.GetRows().size(), 2u);
    // Compares pointers: the row refers to the room's own record, not to a copy of it.
    EXPECT_EQ(tab.GetRows()[0], own);
    EXPECT_EQ(tab.GetRows()[1]->m_id, 7u);
    EXPECT_EQ(CellText(grid, AssignmentTab::kUsedInColumn, 1), "2 von 2 Räumen");
    // A shared load's rooms differ: no floor area derives its count. The own one has 20 m².
    EXPECT_EQ(CellText(grid, Tab(LoadColumn::Count), 1), "0,0");
    EXPECT_EQ(CellText(grid, Tab(LoadColumn::Count), 0), "2,0");
    EXPECT_TRUE(Derived(grid, Tab(LoadColumn::Count), 0));

    // The third room has no load with id 7, so only the total rises, from 2 to 3. The tooltip then
    // names just the two rooms that have it.
    groups.Tick(*rooms[2]);
    EXPECT_EQ(CellText(grid, AssignmentTab::kUsedInColumn, 1), "2 von 3 Räumen");
    QWidget* viewport = GridView(grid).viewport();
    const QPoint place = CellCentre(grid, AssignmentTab::kUsedInColumn, 1);
    // Sent by hand, so the test does not depend on a real mouse resting over the cell. The event
    // needs the place both in the viewport and on the screen.
    QHelpEvent help(QEvent::ToolTip, place, viewport->mapToGlobal(place));
    QCoreApplication::sendEvent(viewport, &help);
    EXPECT_EQ(QToolTip::text(),
              "Diese innere Last ist in 2 von 3 der ausgewählten Räume vorhanden.\n1.01 - Büro\n1.02 - Büro");
}

TEST(AssignmentTab, ACommitReachesEveryRoomOfTheRowAndMarksThemChanged)
{
    Selected selected;
    AssignmentTab& tab = selected.groups.Tab(kLighting);
    const int row = selected.groups.InsertRow(kLighting);
    const unsigned id = tab.GetRows()[row]->m_id;
    // An id other than 0 shows that the inserted row is a shared load, which the lookups by id
    // below rely on.
    ASSERT_NE(id, 0u);
    struct Case
    {
        LoadColumn column;
        const char* typed;
        // Lets one loop check different fields. A pointer to a member of the base class, such as
        // m_count, converts to one of the derived class.
        float CInternalHeatLoad::*field;
        float stored;
    };
    // The cases edit the same load and depend on their order: the last one types W/m² and checks
    // that the 60 W of the case before it has become 0. The first shows that a count loses its
    // sign, -5 being stored as 5.
    const Case cases[] = {
        {LoadColumn::Count, "-5", &CInternalLoad::m_count, 5.0f},
        {LoadColumn::LoadPerArea, "12,5", &CInternalHeatLoad::m_loadPerArea, 12.5f},
        {LoadColumn::LoadPerUnit, "60", &CInternalHeatLoad::m_loadPerUnit, 60.0f},
        {LoadColumn::LoadPerArea, "60", &CInternalHeatLoad::m_loadPerUnit, 0.0f}, // W/m² clears W
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeIntoCell(*tab.GetGrid(), Tab(c.column), row, c.typed);
        for (int room = 0; room < 3; ++room)
            EXPECT_EQ(
                dynamic_cast<CInternalHeatLoad&>(*LoadsWithId(*selected.rooms[room], kLighting, id)[0]).*
                    c.field,
                c.stored);
    }
    // Both W and W/m² count; drawing the row keeps both.
    auto& load = dynamic_cast<CInternalHeatLoad&>(*tab.GetRows()[row]);
    // Written past the grid, because the last case has just cleared the W and typing it there
    // would not leave the drawing as the only thing under test.
    load.m_loadPerUnit = 30.0f;
    tab.GetGrid()->RefreshCell(-1, -1);
    EXPECT_EQ(CellText(*tab.GetGrid(), Tab(LoadColumn::LoadPerUnit), row), "30");
    EXPECT_EQ(CellText(*tab.GetGrid(), Tab(LoadColumn::LoadPerArea), row), "60,00");
    EXPECT_EQ(load.m_loadPerUnit, 30.0f);
    EXPECT_EQ(load.m_loadPerArea, 60.0f);

    selected.project.Document().SetModified(false);
    // A usage factor above 100 is capped, so 101 is stored as 100.
    TypeIntoCell(*tab.GetGrid(), Tab(LoadColumn::UsageFactor), row, "101");
    EXPECT_EQ(tab.GetRows()[row]->m_usageFactor, 100);
    EXPECT_TRUE(selected.project.Document().IsModified());
    EXPECT_TRUE(selected.project.Document().IsRecalculationRequested());
}

TEST(AssignmentTab, InsertingAndDeletingASharedRowMarksTheRoomsChangedAndReleasesItsId)
{
    Selected selected;
    CQnDocument& document = selected.project.Document();
    document.SetModified(false);
    const int row = selected.groups.InsertRow(kPeople);
    const unsigned id = selected.groups.Tab(kPeople).GetRows()[row]->m_id;
    // One row means one load in each ticked room, not one load for the group.
    for (int room = 0; room < 3; ++room)
        EXPECT_EQ(selected.Loads(room, kPeople).GetCount(), 1);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(document.IsRecalculationRequested());

    // Cleared again, as the insertion has set it and would hide whether the deletion does so too.
    document.SetModified(false);
    selected.groups.DeleteRow(kPeople, row);
    for (int room = 0; room < 3; ++room)
        EXPECT_EQ(selected.Loads(room, kPeople).GetCount(), 0);
    // No room holds the load any more, so its id must not remain in use in the register either.
    EXPECT_FALSE(selected.project.Building().GetLoadIds().IsIdUsed(kPeople, id));
    EXPECT_TRUE(document.IsModified());
}

TEST(AssignmentTab, AnAirFlowOfARoomShowsItsFlowsDerivedFromItsSize)
{
    Selected selected;
    // With id 0 the flow belongs to the first room alone, so there is one floor area and one
    // volume to derive from.
    CInternalInfLoad* flow = selected.Loads(0, kInfiltration).AddInfiltrationLoad(0);
    // The only flow that is set. At 20 m² it gives 2 × 20 = 40 m³/h, and in 50 m³ that is 40 / 50
    // = 0.8 air changes per hour.
    flow->m_volumeFlowPerArea = 2.0f;
    selected.rooms[0]->SetVolume(50.0);
    AssignmentTab& tab = selected.groups.Tab(kInfiltration);
    // The load and the volume were changed behind the tab's back; handing it the same rooms again
    // makes it take them in.
    tab.SetRooms(tab.GetRooms());
    grid::GridControl& grid = *tab.GetGrid();
    EXPECT_EQ(CellText(grid, Tab(AirFlowColumn::VolumeFlow), 0), "40,0");
    EXPECT_TRUE(Derived(grid, Tab(AirFlowColumn::VolumeFlow), 0));
    // Only the first digits are compared, so the number of decimals shown does not matter.
    EXPECT_EQ(CellText(grid, Tab(AirFlowColumn::AirChanges), 0).left(3), "0,8");
    EXPECT_TRUE(Derived(grid, Tab(AirFlowColumn::AirChanges), 0));
    EXPECT_FALSE(Derived(grid, Tab(AirFlowColumn::VolumeFlowPerArea), 0));
    SavePictureIfAsked(tab, "room-groups-air-flows");
}

TEST(AssignmentTab, RefusesASupplyTemperatureOrHumidityOutOfRangeAndATypo)
{
    Selected selected;
    const int row = selected.groups.InsertRow(kInfiltration);
    AssignmentTab& tab = selected.groups.Tab(kInfiltration);
    auto& flow = dynamic_cast<CInternalInfLoad&>(*tab.GetRows()[row]);
    // Outside air brings its own humidity: the cell says so and takes nothing.
    EXPECT_EQ(CellText(*tab.GetGrid(), Tab(AirFlowColumn::Humidity), row), "extern");
    TypeIntoCell(*tab.GetGrid(), Tab(AirFlowColumn::Humidity), row, "40");
    // -1 stands for no humidity of its own. The typed 40 must not replace it while the air comes
    // from outside.
    EXPECT_EQ(flow.m_relativeHumidity, -1);
    // Typing a temperature switches the source to Individual, and from then on the humidity cell
    // takes values.
    TypeIntoCell(*tab.GetGrid(), Tab(AirFlowColumn::SupplyTemperature), row, "21,5");
    ASSERT_EQ(flow.m_temperatureSource, int(SettingSource::Individual));
    struct Case
    {
        AirFlowColumn column;
        const char* typed;
        bool refused;
        int humidity; ///< afterwards
    };
    // These run in order on one flow. A refused entry shows one message and leaves the humidity as
    // it was. "150%" is different: it shows none and takes the 50 before it back to -1, as
    // "Raumfeuchte" does with the 55.
    const Case cases[] = {
        {AirFlowColumn::SupplyTemperature, "300", true, -1},
        {AirFlowColumn::SupplyTemperature, "warm", true, -1},
        {AirFlowColumn::Humidity, "150", true, -1},
        {AirFlowColumn::Humidity, "50%", false, 50},
        {AirFlowColumn::Humidity, "150%", false, -1},
        {AirFlowColumn::Humidity, "55", false, 55},
        {AirFlowColumn::Humidity, "Raumfeuchte", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Dialogs().messages.clear();
        TypeIntoCell(*tab.GetGrid(), Tab(c.column), row, c.typed);
        EXPECT_EQ(Dialogs().messages.size(), c.refused ? 1u : 0u);
        EXPECT_EQ(flow.m_relativeHumidity, c.humidity);
        // Holds after every case, so neither "300" nor "warm" has touched the 21.5 typed before
        // the loop.
        EXPECT_FLOAT_EQ(float(flow.GetSupplyTemperature().GetHourValue(0).GetCelsius()), 21.5f);
        for (int room = 1; room < 3; ++room)
            EXPECT_EQ(dynamic_cast<CInternalInfLoad&>(
                          *LoadsWithId(*selected.rooms[room], kInfiltration, flow.m_id)[0])
                          .m_relativeHumidity,
                      c.humidity);
    }
}

TEST(AssignmentTab, AMassFlowKeepsWholeCountsAndTakesHotMaterial)
{
    Selected selected;
    const int row = selected.groups.InsertRow(kMassFlows);
    AssignmentTab& tab = selected.groups.Tab(kMassFlows);
    auto& flow = dynamic_cast<CInternalInfMassLoad&>(*tab.GetRows()[row]);
    grid::GridControl& grid = *tab.GetGrid();
    // The fraction is cut off, not rounded: 2.7 becomes 2, not 3.
    TypeIntoCell(grid, Tab(MassFlowColumn::Count), row, "2,7");
    EXPECT_EQ(flow.m_count, 2.0f);
    TypeIntoCell(grid, Tab(MassFlowColumn::Count), row, "40000");
    EXPECT_EQ(flow.m_count, 40000.0f);
    // 300 is taken without a message here, while the supply temperature of an air flow refuses the
    // same number.
    TypeIntoCell(grid, Tab(MassFlowColumn::EntryTemperature), row, "300");
    EXPECT_EQ(flow.m_entryTemperature.GetCelsius(), 300.0);
    EXPECT_TRUE(Dialogs().messages.empty());
    // Just above the limit that the message names. The entry is dropped, and the exit temperature
    // keeps its 22.
    TypeIntoCell(grid, Tab(MassFlowColumn::ExitTemperature), row, "10001");
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_NE(Dialogs().messages[0].text.find("10000.0"), std::string::npos);
    EXPECT_EQ(Dialogs().messages[0].icon, MessageIcon::Warning); // a plain box, as in the room's list
    EXPECT_EQ(flow.m_exitTemperature.GetCelsius(), 22.0);
    // Kept to show that the convective share goes into its own field and leaves the usage factor
    // alone.
    const int before = flow.m_usageFactor;
    TypeIntoCell(grid, Tab(MassFlowColumn::ConvectiveShare), row, "40");
    EXPECT_EQ(flow.m_convectiveShare, 40);
    EXPECT_EQ(flow.m_usageFactor, before);
    EXPECT_EQ(dynamic_cast<CInternalInfMassLoad&>(*LoadsWithId(*selected.rooms[2], kMassFlows, flow.m_id)[0])
                  .m_convectiveShare,
              40);
}

TEST(AssignmentTab, APickedCatalogueSetAndAnEditedProfileReachEveryRoomOfTheRow)
{
    ShippedCatalogues catalogues;
    Selected selected;
    const int row = selected.groups.InsertRow(kPeople);
    AssignmentTab& tab = selected.groups.Tab(kPeople);
    grid::GridControl& grid = *tab.GetGrid();
    const unsigned id = tab.GetRows()[row]->m_id;
    // Set up before F8 is pressed, since the picker opens modally and the key press alone would
    // leave it waiting.
    WhenModalShown<CDataDlg>([](CDataDlg& picker) { ChooseInPicker(picker, "Büroarbeit"); });
    // F8 acts on the current cell, so the name cell is clicked first.
    ClickCell(grid, Tab(LoadColumn::Name), row);
    QTest::keyClick(&GridView(grid), Qt::Key_F8);
    QTest::qWait(50);

    WhenModalShown<COperatingTimeDlg>([](COperatingTimeDlg& editor) {
        auto* presets = FindControlAs<QComboBox>(editor.Editor(), TimeProfilWnd::kPresetList);
        presets->setFocus();
        // End selects the last preset, whichever it is; the test only needs a profile other than
        // the one the load has now.
        QTest::keyClick(presets, Qt::Key_End);
        QTest::mouseClick(editor.GetDlgItem(CModelessBaseDlg::kOkButton), Qt::LeftButton);
    });
    // The catalogue choice has already changed the document, so the flag is cleared to see the
    // effect of the profile edit.
    selected.project.Document().SetModified(false);
    QTest::mouseClick(GridView(grid).viewport(), Qt::LeftButton, {},
                      CellCentre(grid, Tab(LoadColumn::ProfileButton), row));
    QTest::qWait(50);
    EXPECT_TRUE(selected.project.Document().IsModified());

    const CInternalLoad& first = *tab.GetRows()[row];
    EXPECT_EQ(first.GetName(), "Büroarbeit");
    // Guards the comparisons in the loop, which would also hold if the profile had never been
    // changed in any room.
    EXPECT_FALSE(first.GetUsageProfile() == operatingTime());
    for (int room = 1; room < 3; ++room) {
        const CInternalLoad& copy = *LoadsWithId(*selected.rooms[room], kPeople, id)[0];
        EXPECT_EQ(copy.GetName(), "Büroarbeit");
        EXPECT_EQ(copy.m_usageSource, first.m_usageSource);
        EXPECT_TRUE(copy.GetUsageProfile() == first.GetUsageProfile());
    }
}

TEST(AssignmentTab, ASupplyTemperatureSourceChosenInTheSetPointDialogReachesEveryRoom)
{
    Selected selected;
    const int row = selected.groups.InsertRow(kInfiltration);
    AssignmentTab& tab = selected.groups.Tab(kInfiltration);
    auto& first = dynamic_cast<CInternalInfLoad&>(*tab.GetRows()[row]);
    // The starting point has to be outside air, otherwise the inequality after the dialog would
    // prove nothing.
    ASSERT_EQ(first.m_temperatureSource, int(SettingSource::OutsideAir));
    WhenModalShown<CTempVerlaufDlg>([](CTempVerlaufDlg& editor) {
        auto* sources = FindControlAs<QComboBox>(editor.Editor(), kSourceList);
        sources->setFocus();
        // Takes the last source in the list. The test does not name it, and only asks that it is
        // not outside air and is the same in all rooms.
        QTest::keyClick(sources, Qt::Key_End);
        QTest::mouseClick(editor.GetDlgItem(CModelessBaseDlg::kOkButton), Qt::LeftButton);
    });
    selected.project.Document().SetModified(false);
    ClickCell(*tab.GetGrid(), Tab(AirFlowColumn::TemperatureButton), row);
    QTest::keyClick(&GridView(*tab.GetGrid()), Qt::Key_F8);
    QTest::qWait(50);
    EXPECT_NE(first.m_temperatureSource, int(SettingSource::OutsideAir));
    EXPECT_TRUE(selected.project.Document().IsModified());
    for (int room = 1; room < 3; ++room)
        EXPECT_EQ(
            dynamic_cast<CInternalInfLoad&>(*LoadsWithId(*selected.rooms[room], kInfiltration, first.m_id)[0])
                .m_temperatureSource,
            first.m_temperatureSource);
}

namespace {

/// The host's variable chooser, choosing one name (or none).
class ChoosingHost final : public HostDialogs
{
public:
    explicit ChoosingHost(std::optional<std::string> name) : m_name(std::move(name))
    {
        // Registers itself for as long as it lives. The destructor installs null and does not
        // bring back an earlier host, so two of these must not overlap.
        InstallHostDialogs(this);
    }
    ~ChoosingHost() override { InstallHostDialogs(nullptr); }
    // Ignores what it is asked for and gives the prepared answer; an empty optional plays a user
    // who chooses nothing.
    std::optional<std::string> ChooseVariable(std::string_view, std::string_view) override { return m_name; }

private:
    std::optional<std::string> m_name;
};

} // namespace

TEST(AssignmentTab, AMassFlowTemperatureBoundToAVariableReachesEveryRoom)
{
    Selected selected;
    // The variable has to exist in the document with its value, as the cells below find it by name
    // and take 180 °C from it.
    selected.project.Document().Variables().push_back({"T_Ofen", std::string(kTemperatureVariable), 180.0});
    const int row = selected.groups.InsertRow(kMassFlows);
    AssignmentTab& tab = selected.groups.Tab(kMassFlows);
    grid::GridControl& grid = *tab.GetGrid();
    auto& flow = dynamic_cast<CInternalInfMassLoad&>(*tab.GetRows()[row]);
    // The empty choice comes first, while the temperature is still unbound: it must leave the 22
    // °C as they are. After "T_Ofen" the 22 could no longer be expected.
    for (const std::optional<std::string>& chosen :
         {std::optional<std::string>(), std::optional<std::string>("T_Ofen")}) {
        SCOPED_TRACE(chosen.value_or("none"));
        // Lives for one pass, so it is uninstalled before the next pass installs its own.
        ChoosingHost host(chosen);
        ClickCell(grid, Tab(MassFlowColumn::EntryTemperature), row);
        QTest::keyClick(&GridView(grid), Qt::Key_F8);
        QCoreApplication::processEvents();
        const double celsius = chosen ? 180.0 : 22.0;
        // A bound cell shows the variable's name, not its 180 °C; the value is checked in the
        // rooms' records.
        EXPECT_EQ(CellText(grid, Tab(MassFlowColumn::EntryTemperature), row), chosen ? "T_Ofen" : "22");
        for (int room = 0; room < 3; ++room)
            EXPECT_EQ(dynamic_cast<CInternalInfMassLoad&>(
                          *LoadsWithId(*selected.rooms[room], kMassFlows, flow.m_id)[0])
                          .m_entryTemperature.GetCelsius(),
                      celsius);
    }
    // Typed as in the room's list: a variable's name binds, a number shows with a decimal comma.
    TypeIntoCell(grid, Tab(MassFlowColumn::ExitTemperature), row, "T_Ofen");
    // The loop left this temperature bound to T_Ofen. Typing a number has to release it, which the
    // IsBound check below confirms for each room.
    TypeIntoCell(grid, Tab(MassFlowColumn::EntryTemperature), row, "22,5");
    EXPECT_EQ(CellText(grid, Tab(MassFlowColumn::ExitTemperature), row), "T_Ofen");
    EXPECT_EQ(CellText(grid, Tab(MassFlowColumn::EntryTemperature), row), "22,5");
    for (int room = 0; room < 3; ++room) {
        const auto& shared = dynamic_cast<CInternalInfMassLoad&>(
            *LoadsWithId(*selected.rooms[room], kMassFlows, flow.m_id)[0]);
        EXPECT_EQ(shared.m_exitTemperature.GetVariable(), "T_Ofen");
        EXPECT_EQ(shared.m_exitTemperature.GetCelsius(), 180.0);
        EXPECT_EQ(shared.m_entryTemperature.GetCelsius(), 22.5);
        EXPECT_FALSE(shared.m_entryTemperature.IsBound());
    }
    SavePictureIfAsked(tab, "room-groups-mass-flows");
}
