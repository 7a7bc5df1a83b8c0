/*
 * Types into the two grids of the infiltration dialog, air flows above and mass flows below, and
 * checks the load records behind them. FlowList opens the dialog over the first room and gives
 * access to grids and records; tests also write fields directly where typing would have side
 * effects. Refused input is recognised by a recorded message together with an unchanged stored
 * text. A load's m_id serves as a probe: it is set to a nonzero number, and an accepted edit of a
 * cell resets it to 0.
 */
#include "../InputFixtures.h"

#include "infiltration/CInfiltrationDlg.h"
#include "infiltration/FlowColumns.h"
#include "infiltration/FlowValues.h"
#include "profiles/COperatingTimeDlg.h"

#include "loads/CInternalLoads.h"

#include "CQnDocument.h"
#include "Construction.h"
#include "ControlIds.h"
#include "DataTree.h"
#include "HelpKey.h"
#include "HostDialogs.h"
#include "TestDialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kAirFlows = int(LoadType::Infiltration);
constexpr int kMassFlows = int(LoadType::MassFlows);
// Background of a flow cell whose value is worked out from another input instead of entered.
const QColor kDerived(0xFF, 0xFF, 0x96);

/// The infiltration list of the project's first room, shown floating, as the room page makes it.
class FlowList
{
public:
    // The load types are set before the record, and the dialog is shown and active before a test
    // sends keys. The second grid is checked here because Air and Mass dereference their grids
    // without a check.
    explicit FlowList(OpenedProject& project)
    {
        dialog.SetLoadTypes(kAirFlows, kMassFlows);
        dialog.SetData(&project.FirstRoomRecord());
        dialog.Toggle(nullptr);
        dialog.resize(1300, 560);
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_NE(dialog.GetSecondGrid(), nullptr) << "the grid library is missing";
    }

    grid::GridControl& Air() { return *dialog.GetGrid(); }
    grid::GridControl& Mass() { return *dialog.GetSecondGrid(); }
    CInternalLoads& Loads(int type) { return dialog.GetRoomRecord()->GetInternalLoadsOfType(type); }
    CInternalInfLoad& AirFlow(int row)
    {
        // The cast to a reference throws if the list holds another kind of load, so a wrong type
        // ends the test instead of passing unnoticed.
        return dynamic_cast<CInternalInfLoad&>(*Loads(kAirFlows).GetAt(row));
    }
    CInternalInfMassLoad& MassFlow(int row)
    {
        return dynamic_cast<CInternalInfMassLoad&>(*Loads(kMassFlows).GetAt(row));
    }

    /// F5 in the grid: a new row at the end.
    int InsertRow(grid::GridControl& grid, int type)
    {
        // With an empty list the count is 0 and max(0, -1) gives row 0, so there is a cell
        // position to click in either case.
        ClickCell(grid, 0, std::max(0, Loads(type).GetCount() - 1));
        QTest::keyClick(&GridView(grid), Qt::Key_F5);
        QCoreApplication::processEvents();
        return Loads(type).GetCount() - 1;
    }

    /// The load's stored text, to tell whether anything of it changed.
    std::string Stored(int type, int row)
    {
        CProAttBase attribute;
        // The reset and the flush enclose the writing; the value is read only after the flush.
        // Comparing two such texts covers the fields that the load writes, not just the one a test
        // is about.
        attribute.setSubStringReset();
        Loads(type).GetAt(row)->WriteToText(attribute);
        attribute.setSubStringFlush();
        return attribute.GetValue();
    }

    CInfiltrationDlg dialog;
};

/// The host's variable chooser as a user answers it.
class ChoosingHost final : public HostDialogs
{
public:
    // Registers itself for as long as it lives, and the destructor leaves no host installed. The
    // object therefore has to outlive the key press that opens the chooser.
    ChoosingHost() { InstallHostDialogs(this); }
    ~ChoosingHost() override { InstallHostDialogs(nullptr); }
    // Both arguments are ignored. Until a test sets an answer the result is empty, as if nothing
    // had been chosen.
    std::optional<std::string> ChooseVariable(std::string_view, std::string_view) override { return answer; }
    std::optional<std::string> answer;
};

// Holds what was recorded since the last clear, so tests empty the list right before the input
// they check. The comparison with a list of one text then also proves that the message came only
// once.
std::vector<std::string> MessageTexts()
{
    std::vector<std::string> texts;
    for (const TestDialogs::Message& message : Dialogs().messages)
        texts.push_back(message.text);
    return texts;
}

} // namespace

TEST(InfiltrationDlg, AirChangesGiveTheDerivedFlowsAndASupplyAirOf300DegreesIsRefused)
{
    OpenedProject project;
    project.FirstRoom().SetFloorArea(40.0);
    project.FirstRoom().SetVolume(100.0);
    FlowList flows(project);
    const int row = flows.InsertRow(flows.Air(), kAirFlows);
    TypeIntoCell(flows.Air(), int(AirFlowColumn::AirChanges), row, "0,5");
    EXPECT_FLOAT_EQ(flows.AirFlow(row).m_airChanges, 0.5f);
    // 0.5/h of 100 m³ is 50 m³/h, which over 40 m² of floor is 1.25 m³/(h m²).
    EXPECT_EQ(CellText(flows.Air(), int(AirFlowColumn::VolumeFlow), row), "50,0");
    EXPECT_EQ(CellText(flows.Air(), int(AirFlowColumn::VolumeFlowPerArea), row), "1,25");
    EXPECT_EQ(CellText(flows.Air(), int(AirFlowColumn::AirChanges), row), "0,5");
    // Makes the name cell current before the backgrounds of the flow cells are read.
    ClickCell(flows.Air(), int(AirFlowColumn::Name), row);
    EXPECT_EQ(CellBackground(flows.Air(), int(AirFlowColumn::VolumeFlow), row), kDerived);
    EXPECT_EQ(CellBackground(flows.Air(), int(AirFlowColumn::VolumeFlowPerArea), row), kDerived);
    EXPECT_EQ(CellBackground(flows.Air(), int(AirFlowColumn::AirChanges), row), QColor(Qt::white));
    SavePictureIfAsked(flows.dialog, "infiltration-list");

    TypeIntoCell(flows.Air(), int(AirFlowColumn::SupplyTemperature), row, "18");
    EXPECT_EQ(flows.AirFlow(row).m_temperatureSource, int(SettingSource::Individual));
    EXPECT_FLOAT_EQ(float(flows.AirFlow(row).GetSupplyTemperature().GetHourValue(0).GetCelsius()), 18.0f);
    // Written directly, after the accepted input above. The refused inputs must keep the 4, which
    // the comparison of the stored texts covers, and the accepted one at the end must turn it into
    // 0.
    flows.AirFlow(row).m_id = 4;
    const std::string before = flows.Stored(kAirFlows, row);
    project.Document().SetModified(false);
    // Out of range, and a typo that would have become 0 °C.
    for (const char* refused : {"300", "achtzehn"}) {
        SCOPED_TRACE(refused);
        Dialogs().messages.clear();
        TypeIntoCell(flows.Air(), int(AirFlowColumn::SupplyTemperature), row, refused);
        EXPECT_EQ(MessageTexts(),
                  std::vector<std::string>{"Geben Sie eine Temperatur zwischen -273.15 und 273.15°C ein."});
        EXPECT_EQ(flows.Stored(kAirFlows, row), before);
    }
    EXPECT_FALSE(project.Document().IsModified());
    // The word is valid input for this column: it switches the source back from the individual
    // temperature to the outside air.
    TypeIntoCell(flows.Air(), int(AirFlowColumn::SupplyTemperature), row, "Außentemperatur");
    EXPECT_EQ(flows.AirFlow(row).m_temperatureSource, int(SettingSource::OutsideAir));
    EXPECT_EQ(flows.AirFlow(row).m_id, 0u);
    EXPECT_TRUE(project.Document().IsModified());
}

TEST(InfiltrationDlg, EachFlowCellShowsItsInputOrWhatTheOtherInputsGive)
{
    struct Case
    {
        float flow, perArea, airChanges;
        double area, volume;
        FlowCell shown[3]; ///< volume flow, per area, air changes
    };
    // By hand: 2 m³/(h m²) on 20 m² is 40 m³/h, and over 50 m³ 0.8/h; a room without volume shows no
    // air changes; 30 m³/h wins over the other two inputs, as in the calculation.
    const Case cases[] = {
        {0.0f, 2.0f, 0.0f, 20.0, 50.0, {{40.0, false}, {2.0, true}, {0.8, false}}},
        {0.0f, 2.0f, 0.0f, 20.0, 0.0, {{40.0, false}, {2.0, true}, {0.0, false}}},
        {30.0f, 2.0f, 1.0f, 20.0, 50.0, {{30.0, true}, {2.0, true}, {1.0, true}}},
        {30.0f, 0.0f, 0.0f, 20.0, 50.0, {{30.0, true}, {1.5, false}, {0.6, false}}},
    };
    OpenedProject project;
    // One load serves for all cases, as each case overwrites the three inputs.
    CInternalInfLoad& load =
        *project.FirstRoomRecord().GetInternalLoadsOfType(kAirFlows).AddInfiltrationLoad(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.flow << " " << c.perArea << " " << c.airChanges << " V " << c.volume);
        load.m_volumeFlow = c.flow;
        load.m_volumeFlowPerArea = c.perArea;
        load.m_airChanges = c.airChanges;
        for (const FlowInput input :
             {FlowInput::VolumeFlow, FlowInput::VolumeFlowPerArea, FlowInput::AirChanges}) {
            // An input other than 0 is shown as it stands and marked as entered, even if another
            // one wins in the calculation. An input of 0 is derived: in the last case 30 m³/h over
            // 20 m² gives 1.5 and over 50 m³ gives 0.6, both marked as not entered. The expected
            // cells are indexed by the input's enum value.
            const FlowCell cell = ShownFlow(load, input, c.area, c.volume);
            EXPECT_NEAR(cell.value, c.shown[int(input)].value, 1e-5);
            EXPECT_EQ(cell.entered, c.shown[int(input)].entered);
        }
    }
}

TEST(InfiltrationDlg, AFlowInputClearsTheOtherTwoAndZeroClearsOnlyItself)
{
    OpenedProject project;
    FlowList flows(project);
    const int row = flows.InsertRow(flows.Air(), kAirFlows);
    CInternalInfLoad& load = flows.AirFlow(row);
    // Set directly, because typing them one after the other would clear the earlier ones and never
    // give three inputs at once.
    load.m_volumeFlow = 30.0f;
    load.m_volumeFlowPerArea = 2.0f;
    load.m_airChanges = 1.0f;
    // A 0 takes back only its own input, so 2 and 1 stay. The 3 typed next is a real value and
    // clears the air changes; the last 0 then leaves no input at all.
    TypeIntoCell(flows.Air(), int(AirFlowColumn::VolumeFlow), row, "0");
    EXPECT_EQ(std::tuple(load.m_volumeFlow, load.m_volumeFlowPerArea, load.m_airChanges),
              std::tuple(0.0f, 2.0f, 1.0f));
    TypeIntoCell(flows.Air(), int(AirFlowColumn::VolumeFlowPerArea), row, "3");
    EXPECT_EQ(std::tuple(load.m_volumeFlow, load.m_volumeFlowPerArea, load.m_airChanges),
              std::tuple(0.0f, 3.0f, 0.0f));
    TypeIntoCell(flows.Air(), int(AirFlowColumn::VolumeFlowPerArea), row, "0");
    EXPECT_EQ(std::tuple(load.m_volumeFlow, load.m_volumeFlowPerArea, load.m_airChanges),
              std::tuple(0.0f, 0.0f, 0.0f));
}

TEST(InfiltrationDlg, AHumidityIsAPercentUpTo100OrTheRoomsAndTheOutsideAirBringsItsOwn)
{
    // Three outcomes: a percentage from 0 to 100, -1 for the room's own humidity, and no value for
    // input to be refused. A bare number out of range is refused, while "150%", a word and an
    // empty text all give -1.
    const std::pair<const char*, std::optional<int>> typed[] = {
        {"55", 55},   {"55 %", 55},        {"0", 0}, {"150", std::nullopt},
        {"150%", -1}, {"Raumfeuchte", -1}, {"", -1},
    };
    for (const auto& [text, stored] : typed)
        EXPECT_EQ(ReadHumidity(text), stored) << text;

    OpenedProject project;
    FlowList flows(project);
    const int row = flows.InsertRow(flows.Air(), kAirFlows);
    CInternalInfLoad& load = flows.AirFlow(row);
    EXPECT_EQ(CellText(flows.Air(), int(AirFlowColumn::Humidity), row),
              "extern"); // a new flow is outside air
    // The flow has to leave the outside air first, since with outside air a humidity is not
    // accepted, as the end of this test shows.
    TypeIntoCell(flows.Air(), int(AirFlowColumn::SupplyTemperature), row, "20");
    TypeIntoCell(flows.Air(), int(AirFlowColumn::Humidity), row, "45");
    EXPECT_EQ(load.m_relativeHumidity, 45);
    Dialogs().messages.clear();
    TypeIntoCell(flows.Air(), int(AirFlowColumn::Humidity), row, "150");
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Geben Sie eine relative Luftfeuchtigkeit zwischen 0% und 100% ein."});
    EXPECT_EQ(load.m_relativeHumidity, 45);
    TypeIntoCell(flows.Air(), int(AirFlowColumn::Humidity), row, "150%");
    EXPECT_EQ(CellText(flows.Air(), int(AirFlowColumn::Humidity), row), "Raumfeuchte");

    // Gives the load a humidity that outside air does not use: the cell must show "extern", yet
    // the stored 45 has to stay.
    load.m_relativeHumidity = 45;
    TypeIntoCell(flows.Air(), int(AirFlowColumn::SupplyTemperature), row, "Außentemperatur");
    EXPECT_EQ(CellText(flows.Air(), int(AirFlowColumn::Humidity), row), "extern");
    // The notification is handed to the dialog directly, without going through a cell editor. The
    // handler itself has to ignore the 70 while the flow is outside air.
    grid::GridNotification commit;
    commit.controlId = CListDlg::kFirstGrid;
    commit.code = grid::Code::CellCommitted;
    commit.column = int(AirFlowColumn::Humidity);
    commit.row = row;
    commit.text = "70";
    flows.dialog.OnGridNotify(commit);
    EXPECT_EQ(load.m_relativeHumidity, 45);
}

TEST(InfiltrationDlg, AMassFlowTakesTemperaturesUpTo10000DegreesAndTemperatureVariables)
{
    OpenedProject project;
    // Added before the dialog opens; choosing it further down must bring both its name and its 55
    // °C into the cell's temperature.
    project.Document().Variables().push_back({"TVL", std::string(kTemperatureVariable), 55.0});
    FlowList flows(project);
    const int row = flows.InsertRow(flows.Mass(), kMassFlows);
    ASSERT_EQ(flows.Loads(kMassFlows).GetCount(), 1);
    // The limit itself is still accepted; 10000,5 below is the first value tried beyond it.
    TypeIntoCell(flows.Mass(), int(MassFlowColumn::EntryTemperature), row, "10000");
    EXPECT_EQ(flows.MassFlow(row).m_entryTemperature.GetCelsius(), 10000.0);
    const std::string before = flows.Stored(kMassFlows, row);
    Dialogs().messages.clear();
    TypeIntoCell(flows.Mass(), int(MassFlowColumn::EntryTemperature), row, "10000,5");
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Geben Sie eine Temperatur zwischen -273.15 und 10000.0°C ein."});
    EXPECT_EQ(flows.Stored(kMassFlows, row), before);

    // A convective share changes the convective share alone.
    TypeIntoCell(flows.Mass(), int(MassFlowColumn::ConvectiveShare), row, "40");
    // Putting the share back to 100 has to give the earlier text again. Had the edit touched
    // another stored field, the texts would still differ. This relies on a new mass flow starting
    // with a share of 100.
    flows.MassFlow(row).m_convectiveShare = 100;
    EXPECT_EQ(flows.Stored(kMassFlows, row), before);

    ChoosingHost host;
    host.answer = "TVL";
    flows.MassFlow(row).m_id = 3;
    ClickCell(flows.Mass(), int(MassFlowColumn::ExitTemperature), row);
    // F8 opens the variable chooser for the current cell, hence the click on the exit temperature
    // before it. The installed host answers at once with "TVL".
    QTest::keyClick(&GridView(flows.Mass()), Qt::Key_F8);
    QCoreApplication::processEvents();
    EXPECT_EQ(flows.MassFlow(row).m_exitTemperature.GetVariable(), "TVL");
    EXPECT_EQ(flows.MassFlow(row).m_exitTemperature.GetCelsius(), 55.0);
    EXPECT_EQ(flows.MassFlow(row).m_id, 0u);
    EXPECT_EQ(CellText(flows.Mass(), int(MassFlowColumn::ExitTemperature), row), "TVL");
    SavePictureIfAsked(flows.dialog, "infiltration-mass-flows");

    project.SaveAndReopen();
    // Fetched again from the reopened project, so the limit temperature and the variable's name
    // are read from what was saved.
    const auto& reopened = dynamic_cast<const CInternalInfMassLoad&>(
        *project.FirstRoomRecord().GetInternalLoadsOfType(kMassFlows).GetAt(0));
    EXPECT_EQ(reopened.m_entryTemperature.GetCelsius(), 10000.0);
    EXPECT_EQ(reopened.m_exitTemperature.GetVariable(), "TVL");
}

TEST(InfiltrationDlg, TheMassFlowsProfileEditorReportsAChangeEvenWhenClosedAsItCame)
{
    OpenedProject project;
    FlowList flows(project);
    const int row = flows.InsertRow(flows.Mass(), kMassFlows);
    flows.MassFlow(row).m_id = 6;
    project.Document().SetModified(false);
    int shown = 0;
    // The callback changes nothing and presses OK. The counter proves that the editor did open;
    // without it, a click that missed the button would be harder to tell from a missing report.
    WhenModalShown<COperatingTimeDlg>([&shown](COperatingTimeDlg& editor) {
        ++shown;
        QTest::mouseClick(editor.GetDlgItem(CModelessBaseDlg::kOkButton), Qt::LeftButton);
    });
    QTest::mouseClick(GridView(flows.Mass()).viewport(), Qt::LeftButton, {},
                      CellCentre(flows.Mass(), int(MassFlowColumn::ProfileButton), row));
    // Runs the event loop for a moment, so that an editor opened after the click can appear and be
    // answered.
    QTest::qWait(50);
    EXPECT_EQ(shown, 1);
    // Unlike an edit of a cell, closing the editor keeps the id, although the project is marked as
    // modified.
    EXPECT_EQ(flows.MassFlow(row).m_id, 6u);
    EXPECT_TRUE(project.Document().IsModified());
}

TEST(InfiltrationDlg, PastesOnlyRowsOfTheGridsOwnKindWithTheirTemperatures)
{
    OpenedProject project;
    FlowList flows(project);
    const int copied = flows.InsertRow(flows.Air(), kAirFlows);
    const int target = flows.InsertRow(flows.Air(), kAirFlows);
    const int mass = flows.InsertRow(flows.Mass(), kMassFlows);
    CInternalInfLoad& source = flows.AirFlow(copied);
    source.m_name = "Zuluft";
    source.m_volumeFlow = 120.0f;
    source.m_relativeHumidity = 50;
    source.m_id = 12;
    TypeIntoCell(flows.Air(), int(AirFlowColumn::SupplyTemperature), copied, "17,5");
    // Needed a second time: typing the temperature has just reset the id to 0.
    source.m_id = 12;
    const std::string massBefore = flows.Stored(kMassFlows, mass);

    ClickCell(flows.Air(), int(AirFlowColumn::Name), copied);
    QTest::keyClick(&GridView(flows.Air()), Qt::Key_C, Qt::ControlModifier);
    ASSERT_NE(QApplication::clipboard()->text().indexOf("INF"), -1);
    project.Document().SetModified(false);
    // The clipboard now holds an air flow. Pasting it into the mass flow grid must leave the row
    // as it was and the project unmodified.
    ClickCell(flows.Mass(), int(MassFlowColumn::Name), mass);
    QTest::keyClick(&GridView(flows.Mass()), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(flows.Stored(kMassFlows, mass), massBefore);
    EXPECT_FALSE(project.Document().IsModified());

    ClickCell(flows.Air(), int(AirFlowColumn::Name), target);
    QTest::keyClick(&GridView(flows.Air()), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // The whole stored text is compared, so name, flow, humidity and temperature have all been
    // taken over. The id comes along as well: 12 is kept and not reset as after typing.
    EXPECT_EQ(flows.Stored(kAirFlows, target), flows.Stored(kAirFlows, copied));
    EXPECT_EQ(flows.AirFlow(target).m_id, 12u);
    EXPECT_FLOAT_EQ(float(flows.AirFlow(target).GetSupplyTemperature().GetHourValue(0).GetCelsius()), 17.5f);
    EXPECT_TRUE(project.Document().IsModified());
}

TEST(InfiltrationDlg, GivesTheHelpOfEachGridsCellsUnderItsCaption)
{
    OpenedProject project;
    FlowList flows(project);
    flows.InsertRow(flows.Air(), kAirFlows);
    const int mass = flows.InsertRow(flows.Mass(), kMassFlows);
    flows.MassFlow(mass).m_entryTemperature.SetCelsius(35.0);
    std::string text;
    // The help depends on the current cell, so each query is preceded by a click. The first line
    // names the column's quantity, the second gives the cell's present value.
    ClickCell(flows.Mass(), int(MassFlowColumn::EntryTemperature), mass);
    ASSERT_TRUE(flows.dialog.GetHelpText(CListDlg::kSecondGrid, text));
    EXPECT_EQ(text, "Eintrittstemperatur des Massenstroms\n35.0°C");
    // The same text must come out by both ways, from the dialog by control id and from the grid's
    // widget.
    EXPECT_EQ(HelpTextOf(*flows.Mass().Widget()).toStdString(), text); // what F1 shows of the current cell
    ClickCell(flows.Air(), int(AirFlowColumn::SupplyTemperature), 0);
    ASSERT_TRUE(flows.dialog.GetHelpText(CListDlg::kFirstGrid, text));
    EXPECT_EQ(text, "Eintrittstemperatur des Luftvolumenstroms\nAußentemperatur");
    EXPECT_EQ(HelpTextOf(*flows.Air().Widget()).toStdString(), text);
    // The id column has no help, so the result is empty even though a value is passed in.
    EXPECT_EQ(AirFlowHelp(int(AirFlowColumn::Id), "Außentemperatur"), "");
    EXPECT_EQ(flows.dialog.windowTitle(), "Infiltration und Stoffdurchsatz");
    EXPECT_EQ(FindControlAs<QLabel>(flows.dialog, CListDlg::kSecondGridCaption)->text(),
              "Stoffdurchsatz (F5 Zeile einfügen, F6 Zeile löschen)");
}

TEST(InfiltrationDlg, TabbingThroughARowAndLeavingItsEditorsStoresNothing)
{
    OpenedProject project;
    FlowList flows(project);
    const int row = flows.InsertRow(flows.Air(), kAirFlows);
    TypeIntoCell(flows.Air(), int(AirFlowColumn::SupplyTemperature), row, "21,5");
    // The cell shows fewer digits than are stored. If leaving the editor stored the shown text,
    // 0.27881 would become 0.279 and the comparison at the end would fail.
    flows.AirFlow(row).m_heatCapacity = 0.27881f; // shown rounded to 0,279
    // A second probe: an edit wrongly taken as a change would reset the 8 to 0.
    flows.AirFlow(row).m_id = 8;
    const std::string before = flows.Stored(kAirFlows, row);
    project.Document().SetModified(false);
    ClickCell(flows.Air(), int(AirFlowColumn::Count), row);
    for (int column = 0; column < kAirFlowColumnCount; ++column) {
        QWidget* view = &GridView(flows.Air());
        QTest::keyClick(view, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        // Where F2 opened an editor it has the focus and gets the Return. In a column without one,
        // the focus is still on the view or nowhere, and the key goes to the view.
        QTest::keyClick(editor && editor != view ? editor : view, Qt::Key_Return);
        QCoreApplication::processEvents();
        // Moves on to the next column, so the loop tries an editor in each column of the row.
        QTest::keyClick(&GridView(flows.Air()), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(flows.Stored(kAirFlows, row), before);
    EXPECT_FALSE(project.Document().IsModified());
}
