// Rows, commits and the requests that keys and the mouse send, driven by real key and mouse events.

#include "GridFixture.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

namespace gridtest {
namespace {

using grid::Code;

// The grid has no call to learn its length. It asks for row after row and takes the first
// unanswered one as the end, so five rows 0 to 4 end at row 5. The list itself is the only source
// of the count.
TEST(Grid, AsksForRowsUntilOneGoesUnansweredAndFollowsTheList)
{
    GridFixture fixture(5);
    EXPECT_EQ(fixture.Rows(), 5);
    EXPECT_EQ(fixture.list.HighestRowAsked(), 5) << "row 5 goes unanswered; no row past it is asked";

    // The sizes grow, shrink, empty and refill the list: 5 to 8, to 2, to 0, to 3. Growing from 0
    // matters because an empty grid has no last row to start counting from.
    for (const int rows : {8, 2, 0, 3}) {
        SCOPED_TRACE(rows);
        fixture.list.rows.resize(static_cast<std::size_t>(rows), Row{"x"});
        // The list was resized without telling the grid, so this refresh with -1 for both column
        // and row is what makes it count again.
        fixture.grid->RefreshCell(-1, -1);
        EXPECT_EQ(fixture.Rows(), rows);
        EXPECT_EQ(fixture.View().model()->rowCount(), rows);
    }

    // The list still holds 3 rows here, so rows 3 to 23 exist in the grid alone and show empty
    // text, as row 10 does.
    fixture.grid->SetRowCount(24);
    EXPECT_EQ(fixture.Rows(), 24) << "a fixed row count holds even where rows go unanswered";
    EXPECT_EQ(fixture.Shown(kName, 10), "");
}

// One commit is expected for four edits. The first changes the value; the others leave the text
// alone, retype the stored number or type something that is no number.
TEST(Grid, TypingIntoANumberCellCommitsOnceAndOnlyWhenTheValueChanged)
{
    GridFixture fixture;
    fixture.Focus(kNumber, 1); // shows 1,5
    EXPECT_EQ(fixture.Shown(kNumber, 1), "1,5");

    fixture.Type("2,25");
    fixture.Key(Qt::Key_Return);
    ASSERT_EQ(fixture.list.Count(Code::CellCommitted), 1);
    EXPECT_EQ(fixture.list.Last(Code::CellCommitted)->number, 2.25);
    EXPECT_EQ(fixture.list.Last(Code::CellCommitted)->row, 1);
    EXPECT_EQ(fixture.list.rows[1].number, 2.25);
    // 2.25 is exact in binary and lies halfway between 2.2 and 2.3, so printf rounding goes to the
    // even digit and gives 2.2. The stored value keeps both decimals.
    EXPECT_EQ(fixture.Shown(kNumber, 1), "2,2") << "shown with the column's \"%.1f\"";

    // Written straight into the list, so it adds no commit to the count.
    fixture.list.rows[1].number = 1.0 / 3.0;
    fixture.Key(Qt::Key_F2); // opened and left unchanged: the shown "0,3" must not replace 1/3
    fixture.Key(Qt::Key_Return);
    // Sixteen digits are enough to parse to the same double as 1.0 / 3.0, so comparing the numbers
    // finds no change although the text differs from what the cell showed.
    fixture.Type("0.3333333333333333");
    fixture.Key(Qt::Key_Return); // typed with a point, and what is stored already
    fixture.Type("abc");
    fixture.Key(Qt::Key_Return); // no number
    // Still the single commit from "2,25". The exact comparison below would also catch a 0.3
    // written back from the rounded display.
    EXPECT_EQ(fixture.list.Count(Code::CellCommitted), 1);
    EXPECT_EQ(fixture.list.rows[1].number, 1.0 / 3.0);
}

TEST(Grid, ARefusedCommitKeepsTheStoredValueAndTheDialogSaysSo)
{
    GridFixture fixture;
    fixture.Focus(kName, 2);
    fixture.Key(Qt::Key_F2);
    // After F2 the focus is in the cell's editor, so select-all and delete go there and leave an
    // empty name to commit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    fixture.Key(Qt::Key_Return);
    // The request is sent even though the value is refused: the refusal is the list's answer to
    // it, and the message comes from there.
    ASSERT_EQ(fixture.list.Count(Code::CellCommitted), 1);
    EXPECT_EQ(fixture.list.messages, std::vector<std::string>{"Ungültige Eingabe!"});
    EXPECT_EQ(fixture.Shown(kName, 2), "Zeile 3");
    fixture.Key(Qt::Key_F2);
    // The cast gives null if no line edit has the focus, for example when F2 opened nothing; the
    // assertion then stops the test before the text is read.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "Zeile 3") << "the next edit starts from the stored value";
}

TEST(Grid, FunctionKeysSendTheirRequestsOnceWithTheCurrentCell)
{
    struct Case
    {
        int key;
        Code code;
        int column; // the column field: for F6 the number of rows
        // Counted from the five rows of the default fixture: an insert gives 6, a delete 4, and
        // the action leaves 5.
        int rowsAfter;
        // What row 3 shows afterwards. The insert puts "neu" there, the delete lets "Zeile 5" move
        // up from row 4, and the action leaves "Zeile 4", since the names count from 1 and the
        // rows from 0.
        const char* currentRowShows;
    };
    for (const Case& test : {Case{Qt::Key_F5, Code::RowInsert, kCount, 6, "neu"},
                             Case{Qt::Key_F6, Code::RowDelete, 1, 4, "Zeile 5"},
                             Case{Qt::Key_F8, Code::CellAction, kCount, 5, "Zeile 4"}}) {
        SCOPED_TRACE(test.key);
        GridFixture fixture;
        fixture.Focus(kCount, 3);
        // Drops what Focus caused, so that the counts below cover the key alone.
        fixture.list.Forget();
        fixture.Key(test.key);
        EXPECT_EQ(fixture.list.Count(test.code), 1);
        ASSERT_NE(fixture.list.Last(test.code), nullptr);
        EXPECT_EQ(fixture.list.Last(test.code)->column, test.column);
        EXPECT_EQ(fixture.list.Last(test.code)->row, 3);
        EXPECT_EQ(fixture.list.Last(test.code)->controlId, 1086);
        EXPECT_EQ(fixture.Rows(), test.rowsAfter);
        // The current row keeps its number through insert and delete, even though another record
        // now stands there.
        EXPECT_EQ(fixture.grid->CurrentRow(), 3);
        EXPECT_EQ(fixture.Shown(kName, 3), test.currentRowShows);
    }
}

// Qt turns a key into a window shortcut unless the focused widget first accepts the
// ShortcutOverride event for it. One request and no triggered action together show that the grid
// claims the key.
TEST(Grid, FunctionKeysReachTheGridBeforeTheWindowsShortcutsForThem)
{
    for (const auto& [key, code] :
         {std::pair{Qt::Key_F5, Code::RowInsert}, std::pair{Qt::Key_F6, Code::RowDelete},
          std::pair{Qt::Key_F8, Code::CellAction}}) {
        SCOPED_TRACE(key);
        GridFixture fixture;
        int triggered = 0;
        // The window is the parent and deletes the action, so each pass starts without the
        // shortcut of the pass before.
        QAction* calculate = new QAction(&fixture.window); // as the host's "Berechnen" on F5
        calculate->setShortcut(key);
        fixture.window.addAction(calculate);
        QObject::connect(calculate, &QAction::triggered, [&triggered] { ++triggered; });
        fixture.Focus(kCount, 3);
        fixture.list.Forget();
        fixture.Key(key);
        EXPECT_EQ(fixture.list.Count(code), 1);
        EXPECT_EQ(triggered, 0);
    }
}

TEST(Grid, AHeldFunctionKeyActsOnce)
{
    for (const auto& [key, code] :
         {std::pair{Qt::Key_F5, Code::RowInsert}, std::pair{Qt::Key_F6, Code::RowDelete},
          std::pair{Qt::Key_F8, Code::CellAction}}) {
        SCOPED_TRACE(key);
        GridFixture fixture;
        fixture.Focus(kCount, 3);
        fixture.list.Forget();
        // Taken once before the first press, so that all the events of the held key go to the same
        // widget even if a request moves the focus.
        QWidget* target = QApplication::focusWidget();
        // One real press and three auto-repeats, as a held key sends them. Without a check of the
        // repeat flag, F6 would delete four rows.
        for (const bool repeated : {false, true, true, true}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeated);
            QApplication::sendEvent(target, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        EXPECT_EQ(fixture.list.Count(code), 1);
    }
}

TEST(Grid, F6DeletesTheSelectedRowsAndTheRowsBelowMoveUp)
{
    GridFixture fixture;
    fixture.Focus(kName, 1);
    // The shift click extends the selection from row 1 to row 3. Rows 1, 2 and 3 go, two of five
    // remain, and the former row 4, "Zeile 5", becomes row 1.
    QTest::mouseClick(&fixture.Viewport(), Qt::LeftButton, Qt::ShiftModifier, fixture.CellCentre(kCount, 3));
    fixture.Key(Qt::Key_F6);
    ASSERT_NE(fixture.list.Last(Code::RowDelete), nullptr);
    // For this request the column field carries the number of rows and the row field the first of
    // them.
    EXPECT_EQ(fixture.list.Last(Code::RowDelete)->column, 3) << "three rows";
    EXPECT_EQ(fixture.list.Last(Code::RowDelete)->row, 1);
    EXPECT_EQ(fixture.Rows(), 2);
    EXPECT_EQ(fixture.Shown(kName, 1), "Zeile 5");
}

// Moving from row 0 to row 2 sends two requests, each with its own row: the old one in RowLeft,
// the new one in CurrentRowChanged.
TEST(Grid, LeavingARowReportsItAndTheNewOne)
{
    GridFixture fixture;
    fixture.Focus(kCount, 0);
    fixture.list.Forget();
    QTest::mouseClick(&fixture.Viewport(), Qt::LeftButton, {}, fixture.CellCentre(kCount, 2));
    fixture.Settle();
    ASSERT_NE(fixture.list.Last(Code::RowLeft), nullptr);
    EXPECT_EQ(fixture.list.Last(Code::RowLeft)->row, 0);
    ASSERT_NE(fixture.list.Last(Code::CurrentRowChanged), nullptr);
    EXPECT_EQ(fixture.list.Last(Code::CurrentRowChanged)->row, 2);
    EXPECT_EQ(fixture.grid->CurrentRow(), 2);
}

// The click aims at row 2, but the handler for leaving row 0 deletes that row first. The clicked
// record then stands in row 1, and the later request has to carry 1 and not the number taken at
// the click.
TEST(Grid, TheNewRowIsNamedAsItStandsAfterTheLeftRowsHandlerDeletedARowAbove)
{
    GridFixture fixture;
    fixture.Focus(kCount, 0);
    // Set only after Focus, so that moving to the start cell cannot run it.
    fixture.list.hook = [](grid::GridNotification& request) {
        if (request.code == Code::RowLeft && request.row == 0)
            request.grid->DeleteRow(0); // as a list drops a row that was left empty
    };
    fixture.list.Forget();
    QTest::mouseClick(&fixture.Viewport(), Qt::LeftButton, {}, fixture.CellCentre(kCount, 2));
    fixture.Settle();
    EXPECT_EQ(fixture.grid->CurrentRow(), 1);
    ASSERT_NE(fixture.list.Last(Code::CurrentRowChanged), nullptr);
    EXPECT_EQ(fixture.list.Last(Code::CurrentRowChanged)->row, 1);
}

TEST(Grid, CopiesARowThroughTheDialogAndPastesItOntoAnother)
{
    GridFixture fixture;
    fixture.list.rows[0] = {"Büro Süd", 3.0, 42};
    fixture.Focus(kNumber, 0);
    fixture.Key(Qt::Key_C, Qt::ControlModifier);
    // The text holds name and count, joined by a bar; the number 3.0 is not part of it. So only
    // those two fields are compared after the paste.
    EXPECT_EQ(QApplication::clipboard()->text(), "Büro Süd|42");
    fixture.Focus(kNumber, 4);
    fixture.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(fixture.list.rows[4].name, "Büro Süd");
    EXPECT_EQ(fixture.list.rows[4].count, 42);
    EXPECT_EQ(fixture.Shown(kName, 4), "Büro Süd");
}

// CellText requests arrive while the grid paints, so the rows vanish in the middle of its loop
// over them. The two passes remove them through the grid and behind its back.
TEST(Grid, AHandlerThatDeletesRowsWhileACellIsAskedForLeavesASoundGrid)
{
    for (const bool throughTheGrid : {false, true}) {
        SCOPED_TRACE(throughTheGrid);
        GridFixture fixture(40);
        fixture.Focus(kNumber, 5);
        fixture.list.rows.resize(30);
        fixture.grid->RefreshCell(-1, -1);
        bool deleted = false;
        fixture.list.hook = [&](grid::GridNotification& request) {
            // Acts once, on row 3. DeleteRow and the repaint cause more CellText requests, and
            // without the flag each one for row 3 would delete again.
            if (request.code != Code::CellText || request.row != 3 || deleted)
                return;
            deleted = true;
            if (throughTheGrid) {
                fixture.grid->DeleteRow(0); // arrives as a row delete request, inside this one
            } else {
                fixture.list.rows.resize(2);
                fixture.grid->RefreshCell(-1, -1);
            }
        };
        // repaint paints at once instead of queuing, so the handler runs inside this call.
        fixture.Viewport().repaint();
        fixture.Settle();
        fixture.Viewport().grab();
        EXPECT_TRUE(deleted);
        // The list went from 40 to 30 rows before the hook was set. One row deleted through the
        // grid leaves 29; the direct resize leaves 2 and sends no delete request.
        EXPECT_EQ(fixture.Rows(), throughTheGrid ? 29 : 2);
        EXPECT_EQ(fixture.list.Count(Code::RowDelete), throughTheGrid ? 1 : 0);
        // The current row was 5, which no longer exists when 2 rows remain. Moving and acting
        // afterwards shows that the grid brought it back into range.
        fixture.Key(Qt::Key_Down);
        fixture.Key(Qt::Key_F8);
        EXPECT_LT(fixture.grid->CurrentRow(), fixture.Rows());
    }
}

// dialog.exec runs an event loop of its own inside the handler, so paints and keys reach the grid
// before its first request has been answered. Paints must work then, while a second action has to
// wait.
TEST(Grid, AHandlerMayOpenADialogAndRestyleCellsInsideACellAction)
{
    GridFixture fixture;
    int actions = 0;
    bool inside = false;
    fixture.list.hook = [&](grid::GridNotification& request) {
        if (request.code != Code::CellAction)
            return;
        EXPECT_FALSE(inside) << "a request while a handler runs waits for it";
        inside = true;
        ++actions;
        fixture.grid->SetCellMarking(kName, request.row, 1);
        fixture.grid->RefreshCell(-1, -1);
        QDialog dialog(&fixture.window);
        // The dialog is the timer's context, so the callback runs in the dialog's loop and is
        // dropped if the dialog is gone.
        QTimer::singleShot(0, &dialog, [&] {
            fixture.Viewport().repaint(); // the grid repaints behind the dialog
            // Only the first handler sends another F8. Without this condition each action would
            // queue the next and the test would never settle.
            if (actions == 1)
                QTest::keyClick(&fixture.View(), Qt::Key_F8);
            dialog.accept();
        });
        dialog.exec();
        request.handled = 1;
        inside = false;
    };
    fixture.Focus(kCount, 1);
    fixture.Key(Qt::Key_F8);
    fixture.Settle();
    EXPECT_EQ(actions, 2) << "the second F8 runs after the first handler returned";
    EXPECT_EQ(fixture.Shown(kName, 1), "Zeile 2");
    EXPECT_EQ(fixture.Rows(), 5);
}

TEST(Grid, TheButtonOfACellAndAnActionColumnRunTheCellAction)
{
    GridFixture fixture;
    const QRect name = fixture.View().visualRect(fixture.View().model()->index(1, kName));
    // visualRect is in viewport coordinates, like the clicks. 4 pixels from the right edge lies on
    // the button, 8 from the left edge on the text.
    QTest::mouseClick(&fixture.Viewport(), Qt::LeftButton, {}, QPoint(name.right() - 4, name.center().y()));
    QTest::mouseClick(&fixture.Viewport(), Qt::LeftButton, {}, QPoint(name.left() + 8, name.center().y()));
    ASSERT_EQ(fixture.list.Count(Code::CellAction), 1) << "only the button, not the text beside it";
    EXPECT_EQ(fixture.list.Last(Code::CellAction)->column, kName);
    EXPECT_EQ(fixture.list.Last(Code::CellAction)->row, 1);
    // In this column the centre of the cell is enough: the whole cell acts, with no button to hit.
    QTest::mouseClick(&fixture.Viewport(), Qt::LeftButton, {}, fixture.CellCentre(kChoice, 2));
    EXPECT_EQ(fixture.list.Count(Code::CellAction), 2);
    EXPECT_EQ(fixture.list.Last(Code::CellAction)->column, kChoice);
}

TEST(Grid, ACheckBoxCellTogglesOnAClickAndOnSpace)
{
    GridFixture fixture;
    // The click also makes the cell current, so the space key needs no Focus before it.
    QTest::mouseClick(&fixture.Viewport(), Qt::LeftButton, {}, fixture.CellCentre(kCheck, 2));
    EXPECT_EQ(fixture.list.rows[2].check, 1);
    fixture.Key(Qt::Key_Space);
    EXPECT_EQ(fixture.list.rows[2].check, 0);
    fixture.grid->SetCellEditable(kCheck, 2, false);
    fixture.Key(Qt::Key_Space);
    EXPECT_EQ(fixture.list.rows[2].check, 0) << "a read-only check box stays";
    // Click and first space commit 1 and then 0; the space on the read-only cell sends nothing.
    EXPECT_EQ(fixture.list.Count(Code::CellCommitted), 2);
}

TEST(Grid, ReadOnlyCellsAreActivatedInsteadOfEdited)
{
    GridFixture fixture;
    // Row -1 sets the whole column. The setting for the single cell further down overrides it.
    fixture.grid->SetCellEditable(kNumber, -1, false);
    fixture.Focus(kNumber, 1);
    fixture.Type("7");
    fixture.Key(Qt::Key_Return);
    QTest::mouseDClick(&fixture.Viewport(), Qt::LeftButton, {}, fixture.CellCentre(kNumber, 2));
    fixture.Settle();
    EXPECT_EQ(fixture.list.Count(Code::CellCommitted), 0);
    EXPECT_EQ(fixture.list.Count(Code::EditStarted), 0);
    // One from Return on row 1 and one from the double click on row 2; the typed "7" neither opens
    // an editor nor activates.
    EXPECT_EQ(fixture.list.Count(Code::CellActivate), 2);
    fixture.grid->SetCellEditable(kNumber, 2, true);
    QTest::mouseDClick(&fixture.Viewport(), Qt::LeftButton, {}, fixture.CellCentre(kNumber, 2));
    fixture.Settle();
    EXPECT_EQ(fixture.list.Count(Code::EditStarted), 1) << "a cell made editable in a read-only column";
}

TEST(Grid, AsksTheDialogForAToolTip)
{
    GridFixture fixture;
    // Sent directly, so the test need not wait for the hover delay. The event needs the same point
    // twice, in viewport and in screen coordinates.
    QHelpEvent help(QEvent::ToolTip, fixture.CellCentre(kCount, 3),
                    fixture.Viewport().mapToGlobal(fixture.CellCentre(kCount, 3)));
    QApplication::sendEvent(&fixture.Viewport(), &help);
    ASSERT_NE(fixture.list.Last(Code::CellTooltip), nullptr);
    EXPECT_EQ(fixture.list.Last(Code::CellTooltip)->column, kCount);
    EXPECT_EQ(fixture.list.Last(Code::CellTooltip)->row, 3);
    // The tooltip text counts from 0, unlike the names: row 3 is "Zeile 3" here but is named
    // "Zeile 4".
    EXPECT_EQ(QToolTip::text(), "Spalte 2, Zeile 3");
}

} // namespace
} // namespace gridtest

namespace gridtest {
namespace {

// Nothing is expected explicitly: the test fails by crashing if the grid touches its own members
// after the handler has deleted it.
TEST(Grid, AHandlerMayCloseTheGridsWindowFromInsideARequest)
{
    for (const int key : {Qt::Key_F8, Qt::Key_F5, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        auto fixture = std::make_unique<GridFixture>();
        fixture->list.hook = [&](grid::GridNotification& request) {
            // These four codes also come from painting and from Focus. Leaving them out makes the
            // grid live until the request of the key itself.
            if (request.code != grid::Code::CellText && request.code != grid::Code::RowShown &&
                request.code != grid::Code::CurrentRowChanged && request.code != grid::Code::RowLeft) {
                request.handled = 1;
                delete request.grid; // the grid and its window go while the grid still waits for the answer
            }
        };
        // On a check box cell all three keys send a request, space included.
        fixture->Focus(kCheck, 1);
        fixture->Key(key);
        fixture->Settle();
        // The pointer names the deleted grid, so it is cleared before the fixture is destroyed at
        // the end of the pass.
        fixture->grid = nullptr;
    }
}

} // namespace
} // namespace gridtest

namespace gridtest {
namespace {

TEST(Grid, APaintOfAThousandRowsAsksOnlyForTheCellsInView)
{
    GridFixture fixture(1000);
    EXPECT_EQ(fixture.Rows(), 1000);
    fixture.list.Forget();
    fixture.grid->RefreshCell(-1, -1);
    // Two requests suffice for 1000 rows: one for row 999, which is answered, and one for row
    // 1000, which is not.
    EXPECT_LE(fixture.list.Count(grid::Code::CellText), 2) << "a recount after a refresh checks the last row";
    fixture.list.Forget();
    fixture.View().scrollTo(fixture.View().model()->index(600, kName), QAbstractItemView::PositionAtTop);
    fixture.Viewport().repaint();
    // The division drops a part row, and a scrolled view can cut a row at either end, hence 2
    // more. A viewport 300 high with rows of 30 allows 12.
    const int rowsInView = fixture.Viewport().height() / fixture.View().rowHeight(0) + 2;
    EXPECT_GT(fixture.list.Count(grid::Code::CellText), 0);
    EXPECT_LE(fixture.list.Count(grid::Code::CellText), rowsInView * 5);
    // Checks requests of every code, so a stray one for a row above 600 fails as well.
    for (const auto& request : fixture.list.received)
        EXPECT_TRUE(request.row >= 600 && request.row < 600 + rowsInView) << request.row;
}

} // namespace
} // namespace gridtest

namespace gridtest {
namespace {

/// Counts the F8 keys that reach a widget.
class F8Counter : public QObject
{
public:
    // Press and release count separately, so a stroke that gets through adds 2.
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type is tested first because the cast is valid only for key events.
        const bool f8 = (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F8;
        count += f8 ? 1 : 0;
        // False lets the event go on, so counting does not change what the window does with it.
        return false;
    }
};

// Qt hands a key event that a widget ignores on to its parent. A count of 0 at the window shows
// that the grid accepts both the press and the release.
TEST(Grid, KeepsF8ToItselfSoThatItsDialogCannotRunTheCellActionAgain)
{
    GridFixture fixture;
    F8Counter dialog;
    fixture.window.installEventFilter(&dialog);
    fixture.Focus(kName, 2);
    fixture.Key(Qt::Key_F8);
    EXPECT_EQ(dialog.count, 0);
    ASSERT_EQ(fixture.list.Count(grid::Code::CellAction), 1);
    EXPECT_EQ(fixture.list.Last(grid::Code::CellAction)->integer, 1) << "1 marks the keyboard's action";
}

} // namespace
} // namespace gridtest
