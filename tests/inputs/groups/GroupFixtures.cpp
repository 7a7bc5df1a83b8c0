/*
 * Builds a small project and drives the room-group dialog with key and mouse events, so the tests
 * pass through the handlers that a user's input reaches. The constructor shows and activates the
 * dialog first, as the keys depend on the focus. The row methods go through Tab to bring their
 * grid forward, click a cell in it and then press the key.
 */
#include "GroupFixtures.h"

#include "groups/CEditBoxDlg.h"

#include "ControlIds.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

std::unique_ptr<CQnDocument> ThreeRooms()
{
    auto document = std::make_unique<CQnDocument>(RecordRegistry());
    CProElement& dwelling = *document->GetElementsOfType(ElementType::Dwelling).front();
    for (const char* number : {"1.01", "1.02", "1.03"}) {
        auto& room = static_cast<Raum&>(document->AddElement(dwelling, ElementType::Room));
        room.SetNumber(number);
        room.SetName("Büro");
        room.SetFloorArea(20.0);
        room.SetVolume(60.0);
    }
    return document;
}

std::vector<Raum*> RoomsOf(const CQnDocument& document)
{
    std::vector<Raum*> rooms;
    for (CProElement* room : document.GetElementsOfType(ElementType::Room))
        rooms.push_back(static_cast<Raum*>(room));
    return rooms;
}

// Duplicates are returned too, so a test can tell one load with the id from two; without a match
// the result is empty.
std::vector<CInternalLoad*> LoadsWithId(Raum& room, int type, unsigned id)
{
    std::vector<CInternalLoad*> found;
    CInternalLoads& loads = RecordBuilding::RoomRecord(room).GetInternalLoadsOfType(type);
    for (int i = 0; i < loads.GetCount(); ++i)
        if (loads.GetAt(i)->m_id == id)
            found.push_back(loads.GetAt(i));
    return found;
}

GroupDialog::GroupDialog(OpenedProject& project)
{
    dialog.SetData(&project.Building());
    // EXPECT rather than ASSERT, because the fatal forms return from the function and do not
    // compile in a constructor.
    EXPECT_TRUE(dialog.Create());
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_NE(dialog.Page(0).GetGrid(), nullptr) << "the grid library is missing";
}

void GroupDialog::Tick(const CProElement& element)
{
    QTreeWidgetItem* item = dialog.Tree().ItemOf(element);
    ASSERT_NE(item, nullptr);
    dialog.Tree().setFocus(Qt::MouseFocusReason);
    // The space key acts on the current item of the focused tree, so both are set before it is
    // sent.
    dialog.Tree().setCurrentItem(item);
    QTest::keyClick(&dialog.Tree(), Qt::Key_Space);
    QCoreApplication::processEvents();
}

AssignmentTab& GroupDialog::Tab(int type)
{
    dialog.Tabs().SetCurSel(type);
    QCoreApplication::processEvents();
    return dialog.Page(type);
}

int GroupDialog::InsertRow(int type)
{
    grid::GridControl& grid = Grid(type);
    // The last row is clicked; with no rows, max(0, 0 - 1) gives row 0. The size is cast to int
    // before the subtraction, since an unsigned 0 - 1 would wrap.
    ClickCell(grid, 1, std::max(0, int(Tab(type).GetRows().size()) - 1));
    QTest::keyClick(&GridView(grid), Qt::Key_F5);
    QCoreApplication::processEvents();
    return int(Tab(type).GetRows().size()) - 1;
}

void GroupDialog::DeleteRow(int type, int row)
{
    grid::GridControl& grid = Grid(type);
    ClickCell(grid, 1, row);
    QTest::keyClick(&GridView(grid), Qt::Key_F6);
    QCoreApplication::processEvents();
}

void GroupDialog::NewGroup(const QString& name)
{
    // Set up before the button is clicked, as that click opens the modal box. Ctrl+A selects the
    // proposed name, so the typing replaces it.
    WhenModalShown<CEditBoxDlg>([name](CEditBoxDlg& ask) {
        auto* edit = FindControlAs<QLineEdit>(ask, CEditBoxDlg::kEdit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        for (const QChar character : name) {
            // The "ü" of "Ostflügel" is 0xFC and takes the second branch, where it travels as the
            // text of a key event without a known key.
            if (character.unicode() < 0x80)
                QTest::keyClick(edit, char(character.unicode()));
            else // as an input method sends it
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), {});
        }
        QTest::mouseClick(FindControlAs<QPushButton>(ask, 1), Qt::LeftButton);
    });
    QTest::mouseClick(FindControlAs<QPushButton>(dialog, CZuweisungsDlg::kNewGroupButton), Qt::LeftButton);
    dialog.activateWindow(); // as the window manager gives it back
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

void GroupDialog::Choose(int value)
{
    QListWidget* list = dialog.GroupList();
    for (int row = 0; row < list->count(); ++row) {
        // Entries are found by their stored value, not by their row, so the order of the list does
        // not matter to the caller.
        if (list->item(row)->data(Qt::UserRole).toInt() != value)
            continue;
        const QRect place = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QCoreApplication::processEvents();
        return;
    }
    ADD_FAILURE() << "no entry of value " << value;
}
