/*
 * Drives the list of a room's internal loads with real key presses, clicks and hand-built grid
 * notifications, then compares the stored records with what the cells show. Each test opens its
 * own project and puts one or more LoadList objects over the first room. The dialog edits the
 * room's record in place, so a test can read an edit back through Load(), or plant a value there
 * that the grid learns of only when it is refreshed. Two further pieces of state are checked
 * throughout: the document's modified mark and the load's m_id, which an edit resets to 0.
 */
#include "../InputFixtures.h"

#include "loads/CInnerLoadsDlg.h"
#include "loads/InnerLoadColumns.h"
#include "loads/LoadListFlags.h"
#include "profiles/COperatingTimeDlg.h"

#include "catalogues/CDataDlg.h"
#include "loads/CInternalLoads.h"

#include "CQnExtensionModule.h"
#include "ControlIds.h"
#include "DataTree.h"
#include "HelpKey.h"
#include "QnHost.h"
#include "TestDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kPeople = int(LoadType::People);
constexpr int kLighting = int(LoadType::Lighting);
constexpr int kMachines = int(LoadType::Machines);

/// A load list of the project's first room, shown floating.
class LoadList
{
public:
    // Type and record are set before Toggle shows the dialog, and the window has to be active
    // before the tests send keys to it. The checks are EXPECT, since the fatal ASSERT macros
    // cannot be used in a constructor; a missing grid is therefore reported here, but construction
    // goes on.
    LoadList(OpenedProject& project, int type)
    {
        dialog.SetLoadType(type);
        dialog.SetData(&project.FirstRoomRecord());
        dialog.Toggle(nullptr);
        dialog.resize(1100, 300);
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_NE(dialog.GetGrid(), nullptr) << "the grid library is missing";
    }

    grid::GridControl& Grid() { return *dialog.GetGrid(); }
    // Looks the list up anew on each call, from the dialog's current record and load type, so the
    // count and the rows are those of this moment.
    CInternalLoads& Loads() { return dialog.GetRoomRecord()->GetInternalLoadsOfType(dialog.GetLoadType()); }
    // Casting to a reference throws std::bad_cast when the row holds another kind of load, so a
    // wrong type ends the test instead of giving a null pointer.
    CInternalHeatLoad& Load(int row) { return dynamic_cast<CInternalHeatLoad&>(*Loads().GetAt(row)); }

    /// F5 in the grid: a new row at the end, which becomes the current one.
    int InsertRow()
    {
        // With three rows this clicks row 2, the last one. With an empty list the count less one
        // would be -1, so max keeps the click on row 0.
        ClickCell(Grid(), 0, std::max(0, Loads().GetCount() - 1));
        QTest::keyClick(&GridView(Grid()), Qt::Key_F5);
        QCoreApplication::processEvents();
        // Counted again after the events have run. If F5 added nothing, this is the old last row,
        // or -1 for an empty list.
        return Loads().GetCount() - 1;
    }

    /// The load's stored text, to tell whether anything of it changed.
    std::string Stored(int row)
    {
        CProAttBase attribute;
        attribute.setSubStringReset();
        Load(row).WriteToText(attribute);
        attribute.setSubStringFlush();
        return attribute.GetValue();
    }

    CInnerLoadsDlg dialog;
};

/// The module as the host holds it, for its flag word.
class FlaggedModule final : public CQnExtensionModule
{
public:
    FlaggedModule() { moduleId = kCoolingLoadModuleId; }
    void RegisterPrintEntries(HostRegistry&) override {}
    void RegisterWithHost(HostRegistry&) override {}
};

// Returns copies in the order of the entries, so a list taken earlier can be compared with the
// messages as they are after later steps.
std::vector<std::string> MessageTexts(const CQnDocument& document)
{
    std::vector<std::string> texts;
    for (const MessageEntry& entry : document.Messages().Entries())
        texts.push_back(entry.text);
    return texts;
}

} // namespace

TEST(InnerLoadsDlg, F5AppendsADefaultRowThatMarksNothingUntilItIsEdited)
{
    // The host is a single instance shared by the whole process, so the module is static to
    // outlive this test, and it is added only while the host has none.
    static FlaggedModule module;
    if (QnHost::Instance().Modules().empty())
        QnHost::Instance().AddModule(module);
    // Cleared before the list opens. The check at the end compares the whole word, so a missing
    // flag and an extra one both fail.
    module.flags = 0;
    OpenedProject project;
    // Cleared before the list is opened, so the final check covers opening the list as well as
    // adding the row.
    project.Document().SetModified(false);
    LoadList machines(project, kMachines);
    ASSERT_EQ(machines.Loads().GetCount(), 0);
    // Sent without InsertRow, which clicks a cell first: here F5 has to work in an empty list that
    // nobody has clicked.
    QTest::keyClick(&GridView(machines.Grid()), Qt::Key_F5);
    QCoreApplication::processEvents();
    ASSERT_EQ(machines.Loads().GetCount(), 1);
    EXPECT_EQ(machines.Load(0).m_id, 0u);
    EXPECT_EQ(machines.Load(0).m_count, 1.0f);
    EXPECT_EQ(CellText(machines.Grid(), int(LoadColumn::Name), 0), "<Unbenannt>");
    machines.Grid().SetCurrentCell(int(LoadColumn::Name), 0); // F1 shows the current cell's help
    std::string help;
    ASSERT_TRUE(machines.dialog.GetHelpTextAt(int(LoadColumn::Name), 0, help));
    EXPECT_FALSE(help.empty());
    EXPECT_EQ(HelpTextOf(GridView(machines.Grid())).toStdString(), help);
    EXPECT_EQ(module.flags, kLoadListHoldsLoads);
    EXPECT_FALSE(project.Document().IsModified());
}

TEST(InnerLoadsDlg, TwoPeopleOf80WattRaiseThePeakByTheirConvectiveGain)
{
    OpenedProject project;
    // Taken before the list adds its row, so the later difference is the effect of this one load,
    // whatever else the room contains.
    const double before = PeakCoolingLoad(project.FirstRoomRecord());
    LoadList people(project, kPeople);
    const int row = people.InsertRow();
    TypeIntoCell(people.Grid(), int(LoadColumn::Count), row, "2");
    TypeIntoCell(people.Grid(), int(LoadColumn::LoadPerUnit), row, "80");
    TypeIntoCell(people.Grid(), int(LoadColumn::Name), row, "Büro");
    EXPECT_EQ(people.Load(row).m_count, 2.0f);
    EXPECT_EQ(people.Load(row).m_loadPerUnit, 80.0f);
    EXPECT_TRUE(project.Document().IsModified());
    // The edits themselves must have asked for the recalculation. Calculate is called by hand
    // below and would otherwise hide a missing request.
    ASSERT_TRUE(project.Document().IsRecalculationRequested());
    SavePictureIfAsked(people.dialog, "people-list");

    // The two typed values give 2 x 80 W = 160 W, which is the rise expected in the peak, within
    // 0.5 W.
    project.Document().Calculate();
    // A gain that is all convective, all day, enters the room air at once: against a fixed set
    // point the load rises by the gain itself in every hour.
    EXPECT_NEAR(PeakCoolingLoad(project.FirstRoomRecord()) - before, 160.0, 0.5);
}

TEST(InnerLoadsDlg, ShowsTheCountDerivedFromPersonsPerSquareMetre)
{
    OpenedProject project;
    // The area is the other factor of the derived count: 50 m² x 0.1 persons per m² = 5 persons.
    project.FirstRoom().SetFloorArea(50.0);
    LoadList people(project, kPeople);
    const int row = people.InsertRow();
    TypeIntoCell(people.Grid(), int(LoadColumn::PersonsPerArea), row, "0,1");
    // A new row starts with a count of 1. Entering persons per area sets the stored count to 0,
    // and the 5,0 in the count cell is worked out for display only.
    EXPECT_EQ(people.Load(row).m_count, 0.0f);
    EXPECT_FLOAT_EQ(people.Load(row).m_personsPerArea, 0.1f);
    EXPECT_EQ(CellText(people.Grid(), int(LoadColumn::Count), row), "5,0");
    EXPECT_EQ(CellText(people.Grid(), int(LoadColumn::PersonsPerArea), row), "0,10");
    EXPECT_EQ(CellBackground(people.Grid(), int(LoadColumn::Count), row), QColor(0xFF, 0xFF, 0x96));
    // Makes the name the current cell, so that the white checked next belongs to an input cell
    // that is not the current one.
    ClickCell(people.Grid(), int(LoadColumn::Name), row);
    EXPECT_EQ(CellBackground(people.Grid(), int(LoadColumn::PersonsPerArea), row), QColor(Qt::white));
}

TEST(InnerLoadsDlg, DrawingARowWithWattsAndWattsPerSquareMetreKeepsBoth)
{
    OpenedProject project;
    LoadList lighting(project, kLighting);
    const int row = lighting.InsertRow();
    // Written straight into the record, because the aim is a row that holds both values without
    // either having passed through a cell's commit.
    lighting.Load(row).m_loadPerUnit = 60.0f; // as a file may hold them: the calculation adds both
    lighting.Load(row).m_loadPerArea = 5.0f;
    lighting.Grid().RefreshCell(-1, -1);
    // grab() paints the dialog at once. Repeating it shows whether one paint changes a value that
    // the next paint, or the record, would then show differently.
    for (int i = 0; i < 3; ++i)
        lighting.dialog.grab();
    EXPECT_EQ(CellText(lighting.Grid(), int(LoadColumn::LoadPerUnit), row), "60");
    EXPECT_EQ(CellText(lighting.Grid(), int(LoadColumn::LoadPerArea), row), "5,00");
    EXPECT_EQ(lighting.Load(row).m_loadPerUnit, 60.0f);
    EXPECT_EQ(lighting.Load(row).m_loadPerArea, 5.0f);
}

TEST(InnerLoadsDlg, F8OnTheNamePicksALoadFromTheCatalogueOnce)
{
    ShippedCatalogues catalogues;
    OpenedProject project;
    LoadList people(project, kPeople);
    const int row = people.InsertRow();
    // A new row already has the id 0, so a different value is planted to make the reset by the
    // catalogue choice visible.
    people.Load(row).m_id = 7;
    int shown = 0;
    // Registered before the key press, as the picker is modal and the test cannot act on it from
    // the lines after F8. The counter is captured by reference and also reveals a picker that
    // opens a second time.
    WhenModalShown<CDataDlg>([&shown](CDataDlg& picker) {
        ++shown;
        ChooseInPicker(picker, "Büroarbeit");
    });
    ClickCell(people.Grid(), int(LoadColumn::Name), row);
    QTest::keyClick(&GridView(people.Grid()), Qt::Key_F8);
    QTest::qWait(50);
    EXPECT_EQ(shown, 1);
    const CInternalHeatLoad& load = people.Load(row);
    EXPECT_EQ(load.m_name, "Büroarbeit");
    // The shipped set: 75 W sensible, 60 % of it radiant, 79 g/h of vapour per person.
    EXPECT_EQ(load.m_count, 1.0f);
    EXPECT_EQ(load.m_loadPerUnit, 75.0f);
    // The record keeps the convective part in percent, which is what the radiant part leaves: 100
    // - 60 = 40.
    EXPECT_EQ(load.m_convectiveShare, 40);
    EXPECT_EQ(load.m_vapourRelease, 79.0f);
    EXPECT_EQ(load.m_id, 0u);
    EXPECT_EQ(CellText(people.Grid(), int(LoadColumn::Name), row), "Büroarbeit");
}

TEST(InnerLoadsDlg, ANameWithAColonSurvivesSavingTheProject)
{
    OpenedProject project;
    {
        // The list lives in an inner block so that its dialog is gone before the project is saved
        // and reopened; it must not be left showing a record of the earlier document.
        LoadList machines(project, kMachines);
        const int row = machines.InsertRow();
        TypeIntoCell(machines.Grid(), int(LoadColumn::Name), row, "Büro: PC");
        TypeIntoCell(machines.Grid(), int(LoadColumn::LoadPerUnit), row, "120");
        ASSERT_EQ(machines.Load(row).m_name, "Büro: PC");
    }
    project.SaveAndReopen();
    const CInternalLoads& machines = project.FirstRoomRecord().GetInternalLoadsOfType(kMachines);
    ASSERT_EQ(machines.GetCount(), 1);
    EXPECT_EQ(machines.GetAt(0)->m_name, "Büro: PC");
    // The wattage is checked along with the name, so a colon that damaged the rest of the stored
    // load would show as well.
    EXPECT_EQ(dynamic_cast<const CInternalHeatLoad&>(*machines.GetAt(0)).m_loadPerUnit, 120.0f);
}

TEST(InnerLoadsDlg, AnUnsoundLoadKeepsItsMessagesThroughRepaintsAndEachLeadsToItsCell)
{
    OpenedProject project;
    LoadList lighting(project, kLighting);
    lighting.InsertRow();
    const int row = lighting.InsertRow(); // a second row, so that the cells have rows to tell apart
    // Row 0 gets a name and a wattage and keeps the default count of 1, so it has no findings. The
    // other row keeps its default name, has no wattage and gets a count of 0, which makes the
    // three messages.
    lighting.Load(0).m_name = "Decke";
    lighting.Load(0).m_loadPerUnit = 40.0f;
    lighting.Load(row).m_count = 0.0f;
    project.Document().Calculate();
    const std::vector<std::string> messages = MessageTexts(project.Document());
    ASSERT_EQ(messages.size(), 3u);

    // A paint that ran the checks again and added its findings would make the list grow beyond
    // three entries.
    for (int i = 0; i < 5; ++i) {
        lighting.Grid().RefreshCell(-1, -1);
        lighting.dialog.grab();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(MessageTexts(project.Document()), messages);
    EXPECT_EQ(CellText(lighting.Grid(), int(LoadColumn::Name), row), "<Unbenannt>");
    // The red mark, on the row with findings only.
    EXPECT_EQ(CellPixel(lighting.Grid(), int(LoadColumn::Check), row, {-5, 0}), QColor(0xD9, 0x30, 0x25));
    EXPECT_EQ(CellPixel(lighting.Grid(), int(LoadColumn::Check), 0, {-5, 0}), QColor(Qt::white));
    SavePictureIfAsked(lighting.dialog, "lighting-list");

    // An entry's column is a grid column, so after the jump the current cell must match it. All
    // three entries belong to the second row.
    for (const MessageEntry& entry : project.Document().Messages().Entries()) {
        SCOPED_TRACE(entry.text);
        ASSERT_TRUE(lighting.dialog.GoToMessageCell(entry));
        EXPECT_EQ(lighting.Grid().CurrentRow(), row);
        EXPECT_EQ(lighting.Grid().CurrentColumn(), entry.column);
    }
    std::vector<int> columns;
    for (const MessageEntry& entry : project.Document().Messages().Entries())
        columns.push_back(entry.column);
    // The comparison includes the order: the name first, then the load per unit, then the count.
    EXPECT_EQ(columns, (std::vector<int>{int(LoadColumn::Name), int(LoadColumn::LoadPerUnit),
                                         int(LoadColumn::Count)}));
}

TEST(InnerLoadsDlg, PastesOnlyRowsOfItsOwnKind)
{
    OpenedProject project;
    // Both lists stand over the same room at the same time and differ only in their load type, so
    // the type alone decides whether a paste is accepted.
    LoadList people(project, kPeople);
    LoadList lighting(project, kLighting);
    const int copied = people.InsertRow();
    const int target = people.InsertRow();
    people.Load(copied).m_name = "Besucher";
    people.Load(copied).m_loadPerUnit = 90.0f;
    // A nonzero id, unlike the 0 of the target row, so that the comparison after the paste proves
    // the id was carried over.
    people.Load(copied).m_id = 12;
    const int lamp = lighting.InsertRow();
    lighting.Load(lamp).m_name = "Stehleuchte";
    lighting.Load(lamp).m_loadPerUnit = 30.0f;
    const std::string lampBefore = lighting.Stored(lamp);

    ClickCell(people.Grid(), int(LoadColumn::Name), copied);
    QTest::keyClick(&GridView(people.Grid()), Qt::Key_C, Qt::ControlModifier);
    // Fatal on purpose: with nothing useful on the clipboard, the lighting list would stay
    // unchanged for the wrong reason.
    ASSERT_NE(QApplication::clipboard()->text().indexOf("PERS"), -1);

    project.Document().SetModified(false);
    ClickCell(lighting.Grid(), int(LoadColumn::Name), lamp);
    QTest::keyClick(&GridView(lighting.Grid()), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(lighting.Stored(lamp), lampBefore);
    EXPECT_FALSE(project.Document().IsModified());

    // The clipboard still holds the same text. That it is accepted here shows that the lighting
    // list turned it down for its kind and not for its content.
    ClickCell(people.Grid(), int(LoadColumn::Name), target);
    QTest::keyClick(&GridView(people.Grid()), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(people.Stored(target), people.Stored(copied)); // the id included
    EXPECT_EQ(people.Load(target).m_id, 12u);
    EXPECT_TRUE(project.Document().IsModified());
}

TEST(InnerLoadsDlg, CommitsStoreMagnitudesAndRangesAndAlwaysLeaveTheGroup)
{
    OpenedProject project;
    LoadList machines(project, kMachines);
    const int row = machines.InsertRow();
    struct Case
    {
        LoadColumn column;
        const char* typed;
        // A pointer to member, so that one loop can check a different field of the load in each
        // case.
        float CInternalHeatLoad::*field;
        float stored;
    };
    // Count and load per unit drop the sign, so -3 is stored as 3. The latent load keeps it and
    // stores -3.
    for (const Case& c : {Case{LoadColumn::Count, "-3", &CInternalHeatLoad::m_count, 3.0f},
                          Case{LoadColumn::LoadPerUnit, "-3", &CInternalHeatLoad::m_loadPerUnit, 3.0f},
                          Case{LoadColumn::LatentLoad, "-3", &CInternalHeatLoad::m_latentLoad, -3.0f}}) {
        SCOPED_TRACE(c.typed);
        // Planted again in each round, since the commit before has set it to 0.
        machines.Load(row).m_id = 5;
        TypeIntoCell(machines.Grid(), int(c.column), row, c.typed);
        EXPECT_EQ(machines.Load(row).*c.field, c.stored);
        EXPECT_EQ(machines.Load(row).m_id, 0u);
    }
    machines.Load(row).m_id = 5;
    project.Document().SetModified(false);
    TypeIntoCell(machines.Grid(), int(LoadColumn::UsageFactor), row, "150");
    // 150 is above the range and is stored as its upper limit, 100.
    EXPECT_EQ(machines.Load(row).m_usageFactor, 100);
    EXPECT_EQ(machines.Load(row).m_id, 0u);
    EXPECT_TRUE(project.Document().IsModified());
}

TEST(InnerLoadsDlg, DeletesTheSelectedRowsAndOffersTheUsageSourcesOfTheLevels)
{
    OpenedProject project;
    LoadList people(project, kPeople);
    // Each row is appended at the end, so A to E stand at the indices 0 to 4.
    for (const char* name : {"A", "B", "C", "D", "E"})
        people.Load(people.InsertRow()).m_name = name;
    grid::GridNotification remove;
    remove.code = grid::Code::RowDelete;
    remove.controlId = CListDlg::kFirstGrid;
    // Together with row 1 this takes out the indices 1 to 3, that is B, C and D. A and E remain,
    // and E moves up to index 1.
    remove.column = 3;
    remove.row = 1;
    people.dialog.OnGridNotify(remove);
    ASSERT_EQ(people.Loads().GetCount(), 2);
    EXPECT_EQ(people.Load(1).m_name, "E");

    // The example's levels take their set points from the project, but for the storey, which has its own.
    CProElement& storey = *project.Document().GetElementsOfType(ElementType::Storey).front();
    RecordBuilding::Record<KXZoneDaten>(storey, KX_GESCH).m_setpointSource = int(SettingSource::Storey);
    people.Load(0).m_usageSource = int(SettingSource::Room);
    grid::GridNotification text;
    text.code = grid::Code::CellText;
    text.controlId = CListDlg::kFirstGrid;
    text.column = int(LoadColumn::UsageSource);
    text.row = 0;
    // The answer comes back in the notification's text, split by bars: first the source that row 0
    // uses, here the room, then the sources on offer. The storey is among them because it was
    // given its own set points above.
    people.dialog.OnGridNotify(text);
    EXPECT_EQ(text.text, "Nutzungsprofil (Raum)|Nutzungsprofil (Projekt)|Nutzungsprofil (Geschoss)|"
                         "Nutzungsprofil (Raum)|Nutzungsprofil (Individuell)");
}

TEST(InnerLoadsDlg, TheProfileButtonEditsTheLoadsProfileAndOnlyAChangeLeavesTheGroup)
{
    OpenedProject project;
    LoadList people(project, kPeople);
    const int row = people.InsertRow();
    // With this source the load uses a profile of its own, which is the one read back at the end.
    people.Load(row).m_usageSource = int(SettingSource::Individual);
    // Closed as it came; then with the last preset chosen, 8-12h and 14-19h.
    for (const bool choose : {false, true}) {
        SCOPED_TRACE(choose);
        // Set in both rounds. The editor is closed with OK each time, so only the changed hours
        // can explain why the id becomes 0 in the second round and stays 9 in the first.
        people.Load(row).m_id = 9;
        WhenModalShown<COperatingTimeDlg>([choose](COperatingTimeDlg& editor) {
            auto* presets = FindControlAs<QComboBox>(editor.Editor(), TimeProfilWnd::kPresetList);
            presets->setFocus();
            if (choose)
                QTest::keyClick(presets, Qt::Key_End);
            QTest::mouseClick(editor.GetDlgItem(CModelessBaseDlg::kOkButton), Qt::LeftButton);
        });
        QTest::mouseClick(GridView(people.Grid()).viewport(), Qt::LeftButton, {},
                          CellCentre(people.Grid(), int(LoadColumn::ProfileButton), row));
        QTest::qWait(50);
        EXPECT_EQ(people.Load(row).m_id, choose ? 0u : 9u);
    }
    const operatingTime& profile = people.Load(row).m_usageProfile;
    // Looks at both sides of the edges: the ranges include their last hour, so 12 and 19 are at
    // 100 while 13 and 20 are at 0.
    for (const auto& [hour, percent] :
         {std::pair{7, 0}, {8, 100}, {12, 100}, {13, 0}, {14, 100}, {19, 100}, {20, 0}})
        EXPECT_EQ(profile.GetHour(hour), percent) << hour;
}
