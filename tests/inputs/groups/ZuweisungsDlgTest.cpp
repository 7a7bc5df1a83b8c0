/*
 * Runs the room-group dialog over a real or a three-room project and checks what its input leaves
 * in the records. Ticks in the tree select rooms, a row inserted in a tab puts a load with one
 * shared id into each selected room, and the tests look the loads up by that id afterwards. The
 * modified flag is cleared right before a step whose effect on it is checked. The remaining tests
 * cover tab keys, layout and help texts.
 */
#include "GroupFixtures.h"

#include "groups/CEditBoxDlg.h"
#include "infiltration/FlowColumns.h"
#include "loads/CInnerLoadsDlg.h"
#include "loads/InnerLoadColumns.h"

#include "records/KXGebDaten.h"

#include "ControlIds.h"
#include "TestDialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

constexpr int kPeople = int(LoadType::People);
constexpr int kInfiltration = int(LoadType::Infiltration);
/// The tabs show the lists' columns behind their "genutzt in" column.
constexpr int kCount = int(LoadColumn::Count) + 1;
constexpr int kLoadPerUnit = int(LoadColumn::LoadPerUnit) + 1;
constexpr int kSupplyTemperature = int(AirFlowColumn::SupplyTemperature) + 1;

// The id must belong to a room of the document: the result of the search is dereferenced and cast
// without a check.
Raum& RoomById(const CQnDocument& document, int id)
{
    return static_cast<Raum&>(*document.FindElement(id));
}

std::vector<int> IdsOf(const std::vector<Raum*>& rooms)
{
    std::vector<int> ids;
    for (const Raum* room : rooms)
        ids.push_back(room->GetId());
    return ids;
}

} // namespace

TEST(ZuweisungsDlg, AGroupsPeopleAndSupplyTemperatureReachItsThreeRoomsAndSurviveSaving)
{
    OpenedProject project(COOLLOAD_SOURCE_DIR "/examples/office.clproj");
    const std::vector<int> offices = {16, 24, 33};
    // Kept outside the block below, because the ids are needed to find the loads again after the
    // dialog is gone and the project reopened.
    unsigned peopleId = 0;
    unsigned airId = 0;
    {
        GroupDialog groups(project);
        for (const int id : offices)
            groups.Tick(RoomById(project.Document(), id));
        EXPECT_EQ(IdsOf(groups.dialog.GetSelection()), offices);
        // Ticking came before this, so a modified flag seen below can only stem from the new
        // group.
        project.Document().SetModified(false);
        // The count before the insertion is also the index of the group about to be added at the
        // end, and the value its list entry carries.
        const std::size_t group = project.Building().m_roomGroups.GetCount(); // the office has its groups
        groups.NewGroup("Ostflügel");
        ASSERT_EQ(project.Building().m_roomGroups.GetCount(), group + 1);
        EXPECT_EQ(project.Building().m_roomGroups.GetGroup(group)->GetName(), "Ostflügel");
        EXPECT_TRUE(project.Document().IsModified());
        EXPECT_EQ(groups.dialog.ChosenValue(), int(group));

        const int people = groups.InsertRow(kPeople);
        peopleId = groups.Tab(kPeople).GetRows()[people]->m_id;
        EXPECT_EQ(CellText(groups.Grid(kPeople), AssignmentTab::kUsedInColumn, people), "3 von 3 Räumen");
        TypeIntoCell(groups.Grid(kPeople), kCount, people, "2");
        TypeIntoCell(groups.Grid(kPeople), kLoadPerUnit, people, "80");
        ClickCell(groups.Grid(kPeople), AssignmentTab::kUsedInColumn, people);
        SavePictureIfAsked(groups.dialog, "room-groups-people");

        const int air = groups.InsertRow(kInfiltration);
        airId = groups.Tab(kInfiltration).GetRows()[air]->m_id;
        TypeIntoCell(groups.Grid(kInfiltration), kSupplyTemperature, air, "18");
        SavePictureIfAsked(groups.dialog, "room-groups");
    }
    ASSERT_NE(peopleId, 0u);
    project.SaveAndReopen();
    const KXRaumgruppenContainer& stored = project.Building().m_roomGroups;
    // An empty container must not reach the index computation, where an unsigned 0 - 1 would wrap;
    // the null pointer then fails the assertion below.
    const Raumgruppe* group = stored.GetCount() > 0 ? stored.GetGroup(stored.GetCount() - 1) : nullptr;
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetName(), "Ostflügel");
    EXPECT_EQ(group->GetRooms(), offices);
    for (const int id : offices) {
        SCOPED_TRACE(id);
        // Looked up afresh by id in the reopened document instead of keeping room pointers from
        // before the saving.
        Raum& room = RoomById(project.Document(), id);
        const std::vector<CInternalLoad*> people = LoadsWithId(room, kPeople, peopleId);
        ASSERT_EQ(people.size(), 1u);
        EXPECT_EQ(people[0]->m_count, 2.0f);
        EXPECT_EQ(dynamic_cast<CInternalHeatLoad&>(*people[0]).m_loadPerUnit, 80.0f);
        const std::vector<CInternalLoad*> air = LoadsWithId(room, kInfiltration, airId);
        ASSERT_EQ(air.size(), 1u);
        auto& flow = dynamic_cast<CInternalInfLoad&>(*air[0]);
        // Typing 18 has to do two things: switch the source to an individual temperature and store
        // the value, read here at hour 12.
        EXPECT_EQ(flow.m_temperatureSource, int(SettingSource::Individual));
        EXPECT_FLOAT_EQ(float(flow.GetSupplyTemperature().GetHourValue(12).GetCelsius()), 18.0f);
    }
}

TEST(ZuweisungsDlg, DeletingTheRowInOneRoomAndAddingANewOneLeavesTheOtherTwoAlone)
{
    OpenedProject project(ThreeRooms());
    const std::vector<Raum*> rooms = RoomsOf(project.Document());
    GroupDialog groups(project);
    // A tick on the project spreads down to its three rooms, so the row inserted next lands in all
    // of them under one id.
    groups.Tick(project.Document().GetProjectElement());
    ASSERT_EQ(groups.dialog.GetSelection().size(), 3u);
    const int row = groups.InsertRow(kPeople);
    const unsigned shared = groups.Tab(kPeople).GetRows()[row]->m_id;
    TypeIntoCell(groups.Grid(kPeople), kCount, row, "3");

    // The space key toggles, so these two calls take the ticks away again and leave the first room
    // alone in the selection.
    groups.Tick(*rooms[1]);
    groups.Tick(*rooms[2]);
    ASSERT_EQ(groups.dialog.GetSelection(), std::vector<Raum*>{rooms[0]});
    groups.DeleteRow(kPeople, 0);
    EXPECT_TRUE(LoadsWithId(*rooms[0], kPeople, shared).empty());
    // The new row must get an id of its own. With the old id it could not be told from the load
    // that the other two rooms still hold.
    const int added = groups.InsertRow(kPeople);
    const unsigned fresh = groups.Tab(kPeople).GetRows()[added]->m_id;
    TypeIntoCell(groups.Grid(kPeople), kCount, added, "7");

    EXPECT_NE(fresh, shared);
    EXPECT_EQ(LoadsWithId(*rooms[0], kPeople, fresh).size(), 1u);
    for (Raum* other : {rooms[1], rooms[2]}) {
        SCOPED_TRACE(other->GetNumber());
        const std::vector<CInternalLoad*> kept = LoadsWithId(*other, kPeople, shared);
        ASSERT_EQ(kept.size(), 1u);
        // Still the 3 typed for all three rooms; the 7 typed later belongs to the first room's new
        // load only.
        EXPECT_EQ(kept[0]->m_count, 3.0f);
        EXPECT_TRUE(LoadsWithId(*other, kPeople, fresh).empty());
    }
}

TEST(ZuweisungsDlg, StoresEachChangeOfAGroupAndMarksTheProjectModified)
{
    OpenedProject project(ThreeRooms());
    const std::vector<Raum*> rooms = RoomsOf(project.Document());
    KXRaumgruppenContainer& stored = project.Building().m_roomGroups;
    GroupDialog groups(project);
    auto* lock = FindControlAs<QCheckBox>(groups.dialog, CZuweisungsDlg::kLockBox);
    EXPECT_FALSE(lock->isEnabled()); // the free selection is chosen

    groups.Tick(*rooms[0]);
    // The new group takes over the rooms ticked so far, here the first one, and becomes the chosen
    // entry.
    groups.NewGroup("A");
    groups.Tick(*rooms[1]); // the chosen group takes the tick
    EXPECT_EQ(stored.GetGroup(0)->GetRooms(), (std::vector<int>{rooms[0]->GetId(), rooms[1]->GetId()}));

    project.Document().SetModified(false);
    QTest::mouseClick(lock, Qt::LeftButton);
    EXPECT_TRUE(stored.GetGroup(0)->IsSelectionLocked());
    EXPECT_TRUE(project.Document().IsModified());
    EXPECT_FALSE(groups.dialog.Tree().isEnabled());

    // Works only while the group is called "A", as the callback expects that text in the box. The
    // two calls below fit: the first keeps "A", the second starts from "A" and ends with "a".
    const auto rename = [&](const QString& name) {
        WhenModalShown<CEditBoxDlg>([name](CEditBoxDlg& ask) {
            auto* edit = FindControlAs<QLineEdit>(ask, CEditBoxDlg::kEdit);
            EXPECT_EQ(edit->text(), "A");
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QListWidget* list = groups.dialog.GroupList();
        const QPoint place = list->visualItemRect(list->currentItem()).center();
        // A click on the entry comes first, then the double click that opens the box; the callback
        // has to be in place by then.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place);
        groups.dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&groups.dialog));
    };
    project.Document().SetModified(false);
    rename("A"); // the same name changes nothing
    EXPECT_FALSE(project.Document().IsModified());
    // A change of case alone counts as a new name.
    rename("a");
    EXPECT_EQ(stored.GetGroup(0)->GetName(), "a");
    EXPECT_TRUE(project.Document().IsModified());

    // This entry stands for no stored group, so there are no rooms to show and nothing to tick.
    groups.Choose(CZuweisungsDlg::kNewGroupEntry);
    EXPECT_TRUE(groups.dialog.GetSelection().empty());
    EXPECT_FALSE(groups.dialog.Tree().isEnabled());
    // Value 0 is the index of the only group. Coming back to it must restore both its rooms and
    // its lock.
    groups.Choose(0);
    EXPECT_EQ(groups.dialog.GetSelection(), (std::vector<Raum*>{rooms[0], rooms[1]}));
    EXPECT_EQ(lock->isChecked(), true);

    project.Document().SetModified(false);
    QTest::mouseClick(FindControlAs<QPushButton>(groups.dialog, CZuweisungsDlg::kDeleteGroupButton),
                      Qt::LeftButton);
    EXPECT_EQ(stored.GetCount(), 0u);
    EXPECT_TRUE(project.Document().IsModified());
    EXPECT_EQ(groups.dialog.ChosenValue(), CZuweisungsDlg::kFreeSelectionEntry);
    // With the last group deleted, the free selection and the entry for a new group remain.
    EXPECT_EQ(groups.dialog.GroupList()->count(), 2);
    // Groups were added, changed, locked, renamed and deleted by now, and none of it may ask for a
    // new calculation.
    EXPECT_FALSE(project.Document().IsRecalculationRequested());
}

TEST(ZuweisungsDlg, CtrlTabWrapsAroundTheTabs)
{
    OpenedProject project(ThreeRooms());
    GroupDialog groups(project);
    CZyTabCtrl& tabs = groups.dialog.Tabs();
    tabs.SetCurSel(4);
    // The keys go to the tree, not to the tabs, so the shortcut has to work from another control
    // of the dialog. Index 4 is the last tab: forward from it leads to 0, and backward from 0 to
    // 4.
    QTest::keyClick(&groups.dialog.Tree(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    QTest::keyClick(&groups.dialog.Tree(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs.GetCurSel(), 4);
}

TEST(ZuweisungsDlg, GivesTheLeftColumnFortyPercentUpTo280Pixels)
{
    OpenedProject project(ThreeRooms());
    GroupDialog groups(project);
    struct Case
    {
        int width;
        int treeRight; ///< the left column's right edge
    };
    // 40 % of 600 is 240. Of 699 it is 279.6, which rounds to 280, and of 1200 it is 480, which
    // the limit cuts to 280.
    for (const Case c : {Case{600, 240}, Case{699, 280}, Case{1200, 280}}) {
        SCOPED_TRACE(c.width);
        groups.dialog.resize(c.width, 500);
        QCoreApplication::processEvents();
        // QRect::right() is left + width - 1, so 1 is added to get the edge itself. The tabs start
        // 7 pixels behind it.
        EXPECT_EQ(groups.dialog.Tree().geometry().right() + 1, c.treeRight);
        EXPECT_EQ(groups.dialog.Tabs().geometry().left(), c.treeRight + 7);
    }
}

TEST(ZuweisungsDlg, ShowsItsHelpTextsAsToolTips)
{
    OpenedProject project(ThreeRooms());
    GroupDialog groups(project);
    EXPECT_EQ(FindControl(groups.dialog, CZuweisungsDlg::kNewGroupButton)->toolTip(),
              "Hinzufügen einer neuen Raumgruppe");
    // Two line breaks, so the list's help has three lines.
    EXPECT_EQ(FindControl(groups.dialog, CZuweisungsDlg::kGroupList)->toolTip().count('\n'), 2);
    std::string text;
    // The tab control has no help text, which the method reports by returning false.
    EXPECT_FALSE(groups.dialog.OnHelpText(CZuweisungsDlg::kTabControl, text));
}

TEST(ZuweisungsDlg, ARowDeletedAndAddedInOneRoomsOwnListLeavesTheGroupsLoadInTheOthers)
{
    OpenedProject project(ThreeRooms());
    const std::vector<Raum*> rooms = RoomsOf(project.Document());
    unsigned shared = 0;
    {
        GroupDialog groups(project);
        groups.Tick(project.Document().GetProjectElement());
        const int row = groups.InsertRow(kPeople);
        shared = groups.Tab(kPeople).GetRows()[row]->m_id;
        TypeIntoCell(groups.Grid(kPeople), kCount, row, "3");
    }
    {
        // The same room is now edited in its own load dialog, after the group dialog is destroyed.
        // F6 removes the shared load from this room and F5 adds a new one in its place.
        CInnerLoadsDlg own;
        own.SetLoadType(kPeople);
        own.SetData(&RecordBuilding::RoomRecord(*rooms[0]));
        own.Toggle(nullptr);
        own.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&own));
        ClickCell(*own.GetGrid(), int(LoadColumn::Count), 0);
        QTest::keyClick(&GridView(*own.GetGrid()), Qt::Key_F6);
        QTest::keyClick(&GridView(*own.GetGrid()), Qt::Key_F5);
        QCoreApplication::processEvents();
        TypeIntoCell(*own.GetGrid(), int(LoadColumn::Count), 0, "1");
    }
    GroupDialog groups(project);
    groups.Tick(project.Document().GetProjectElement());
    const std::vector<CInternalLoad*>& rows = groups.Tab(kPeople).GetRows();
    // The tab lists each distinct load of the selected rooms: the first room brings its new one
    // with id 0, the other two share the one of the group. An id taken over from the deleted row
    // would merge them into one.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->m_id, 0u); // the room's own new load
    EXPECT_EQ(rows[1]->m_id, shared);
    EXPECT_EQ(CellText(groups.Grid(kPeople), AssignmentTab::kUsedInColumn, 1), "2 von 3 Räumen");
    for (Raum* other : {rooms[1], rooms[2]})
        EXPECT_EQ(LoadsWithId(*other, kPeople, shared)[0]->m_count, 3.0f);
}
