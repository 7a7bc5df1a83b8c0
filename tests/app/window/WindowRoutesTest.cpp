// The routes from the window into the modules: pages and the help line, going to a message,
// activation, the bulk editor, the options sheet, the print menu and the wait cursor.

#include "BuildingTreeModel.h"
#include "BulkEditor.h"
#include "ControlIds.h"
#include "HelpKey.h"
#include "MessageListView.h"
#include "OptionsSheet.h"
#include "PageFrame.h"
#include "QnHost.h"
#include "RoomDialog.h"
#include "StandIns.h"
#include "WindowDialogs.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>

#include <chrono>
#include <thread>

namespace {

TEST_F(WindowTest, ShowsTheSelectedElementsPageWithItsSummaryAndTheHelpLine)
{
    Raum& room = AddRoom(20.0);
    window->Select(room);
    auto* page = dynamic_cast<StandInPage*>(window->Pages().GetPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetElement(), &room);
    EXPECT_TRUE(window->Pages().findChild<QLabel*>() != nullptr);
    window->Select(*Document().GetElementsOfType(ElementType::Storey).front()); // none for storeys
    EXPECT_EQ(window->Pages().GetPage(), nullptr);
    window->Select(room);

    QWidget* edit = window->Pages().GetPage()->GetDlgItem(kNameEdit);
    // The mouse comes over the edit (sent to it: the offscreen platform does not scale the cursor).
    const QPointF inside(5, 5);
    QEnterEvent enter(inside, edit->mapTo(edit->window(), inside), edit->mapToGlobal(inside));
    QApplication::sendEvent(edit, &enter);
    const auto* help = window->statusBar()->findChild<QLabel*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), "Der Name des Elements");
    // The label already shows this text from the first enter event, so the second check proves
    // that the line break is turned into a space and not shown.
    edit->setToolTip("Der Name\ndes Elements"); // a tool tip broken into lines is one help line
    QApplication::sendEvent(edit, &enter);
    EXPECT_EQ(help->text(), "Der Name des Elements");
}

TEST_F(WindowTest, TheSummaryOfEachElementChosenStartsAtItsTop)
{
    // Eighty lines make the summary taller than its area; without a scroll range the positions
    // below would all be 0 and prove nothing.
    StandInPage::summaryLines = 80;
    Raum& first = AddRoom(20.0);
    Raum& second = AddRoom(30.0);
    window->Select(first);
    QScrollArea* summary = nullptr;
    // The frame may hold several scroll areas; the summary is the one whose widget is a label.
    for (QScrollArea* area : window->Pages().findChildren<QScrollArea*>())
        if (qobject_cast<QLabel*>(area->widget()))
            summary = area;
    ASSERT_NE(summary, nullptr);
    // The layout runs from the event loop, so the bar's range is known after this.
    QApplication::processEvents();
    QScrollBar& bar = *summary->verticalScrollBar();
    ASSERT_GT(bar.maximum(), 0);
    bar.setValue(bar.maximum()); // read down to the last line
    window->Refresh();           // the same element: the summary stays where it was
    EXPECT_EQ(bar.value(), bar.maximum());
    // The second room comes first because the first one is still selected. Scrolling to the end
    // after each check gives the next selection a position to reset.
    for (Raum* room : {&second, &first}) {
        window->Select(*room);
        QApplication::processEvents();
        EXPECT_EQ(bar.value(), 0);
        bar.setValue(bar.maximum());
    }
}

TEST_F(WindowTest, GoingToAMessageHandsItToItsRoomPageElseToTheProjectPage)
{
    Raum& room = AddRoom(20.0);
    CQnBauteil& pane = AddComponent(room, ComponentType::OuterWindow, 0.8);
    // The message belongs to the window pane, yet the room's page takes it, since the control is
    // the one that page answers to. Column 2 and row 3 must arrive unchanged.
    Document().AddError(pane, kStandInModuleId, "Fenster ohne U-Wert", kRoomMessageControl, nullptr, 2, 3);
    // Control 0 is not the room page's, so this one ends at the project page although it is about
    // the room.
    Document().AddWarning(room, kStandInModuleId, "Raum ohne Lasten", 0, nullptr, -1, -1);
    window->Refresh();
    MessageListView& list = window->MessageList();
    ASSERT_EQ(list.topLevelItemCount(), 2);

    list.setFocus();
    list.setCurrentItem(list.topLevelItem(0));
    QTest::keyClick(&list, Qt::Key_Return);
    ASSERT_EQ(StandInPage::Received().size(), 1u);
    EXPECT_EQ(StandInPage::Received()[0].first, room.GetId());
    EXPECT_EQ(StandInPage::Received()[0].second.column, 2);
    EXPECT_EQ(StandInPage::Received()[0].second.row, 3);
    EXPECT_EQ(window->SelectedElement(), &room);

    list.setCurrentItem(list.topLevelItem(1));
    QTest::keyClick(&list, Qt::Key_Return);
    ASSERT_EQ(StandInPage::Received().size(), 2u);
    EXPECT_EQ(StandInPage::Received()[1].first, Document().GetProjectElement().GetId());
    EXPECT_EQ(StandInPage::Received()[1].second.text, "Raum ohne Lasten");
}

// A room without floor area: no page has a dialog for it, so the double click leads to the room
// and its properties, where the sizes are typed.
TEST_F(WindowTest, AMessageThatNoPageOpensLeadsToItsElementsProperties)
{
    Raum& room = AddRoom(0.0); // its calculation says so
    Document().AddError(Document().GetProjectElement(), kStandInModuleId,
                        "Chart konnte nicht erzeugt werden.", kUnhandledMessageControl, nullptr, 0, 0);
    window->Refresh();
    MessageListView& list = window->MessageList();
    ASSERT_EQ(list.topLevelItemCount(), 2);
    QString opened;
    // The watch is set before the clicks because a modal dialog holds the click that opens it
    // until it closes. It waits for the next dialog whichever click brings it, so it also covers
    // the first double click, which must open none.
    WhenModal([&](QWidget& dialog) {
        opened = dialog.windowTitle();
        // The dialog opens on a room of 0 m²; the typed 4 and 5 give the 20 m² checked at the end.
        for (const int id : {int(RoomDialog::kLengthEdit), int(RoomDialog::kWidthEdit)}) {
            auto* edit = FindControlAs<QLineEdit>(dialog, id);
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, id == RoomDialog::kLengthEdit ? "4" : "5");
        }
        ClickButton(dialog, "OK");
    });
    // A double click as the mouse gives it: a click, then the second press within the interval.
    const auto doubleClick = [&list](int row) {
        const QPoint line = list.visualItemRect(list.topLevelItem(row)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, line);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, line);
    };
    // The project's own message stays with the project: it has no properties that mend it.
    doubleClick(1);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(window->SelectedElement(), &Document().GetProjectElement());

    // Row 0 is the room's own message, posted by its calculation before the project's was listed.
    doubleClick(0); // the sizes typed, the room calculates again
    EXPECT_EQ(opened, "Raum");
    EXPECT_EQ(window->SelectedElement(), &room);
    EXPECT_DOUBLE_EQ(room.GetFloorArea(), 20.0);
}

// The module's prompt is answered with its deactivate button. The room is then inactive for this
// module, and the tree shows it in italics with an empty peak load instead of an old value.
TEST_F(WindowTest, ActivationAsksTheModulesQuestion)
{
    Raum& room = AddRoom(20.0);
    window->Select(room);
    QString asked;
    WhenModal([&asked](QWidget& box) {
        asked = static_cast<QMessageBox&>(box).text();
        ClickButton(box, "Deaktivieren");
    });
    ClickMenu(*window, "Gebäude", "Aktivieren/Deaktivieren …");
    EXPECT_EQ(asked, "Möchten Sie die Kühllast dieses Raumes aktivieren oder deaktivieren?");
    EXPECT_FALSE(room.IsActiveFor(kStandInModuleId));
    const QModelIndex index = static_cast<BuildingTreeModel*>(window->Tree().model())->IndexOf(&room);
    EXPECT_TRUE(index.data(Qt::FontRole).value<QFont>().italic());
    EXPECT_TRUE(index.siblingAtColumn(BuildingTreeModel::kPeakLoadColumn).data().toString().isEmpty());
}

// The bulk editor lists the four components, but the glass share is written to the windows alone,
// so the count of changes differs from the count of selected rows.
TEST_F(WindowTest, BulkEditingThreeOutsideWindowsAndAWallChangesThree)
{
    Raum& room = AddRoom(20.0);
    std::vector<CQnBauteil*> windows;
    for (int i = 0; i < 3; ++i)
        windows.push_back(&AddComponent(room, ComponentType::OuterWindow, 0.5));
    CQnBauteil& wall = AddComponent(room, ComponentType::OuterWall, 0.0);
    QString result;
    QString chosen;
    WhenModal([&](QWidget& dialog) {
        auto& editor = dynamic_cast<BulkEditor&>(dialog);
        EXPECT_EQ(editor.Table().rowCount(), 4);
        // A second watch inside the first: the choose button opens a popup menu that blocks the
        // mouse click, so its answer has to be waiting beforehand.
        WhenModal([](QWidget& menu) {
            QTest::keyClick(&menu, Qt::Key_Down), QTest::keyClick(&menu, Qt::Key_Return);
        });
        QTest::mouseClick(&editor.ChooseButton(), Qt::LeftButton);
        // Read now, because the edit is cleared for the typed value further down.
        chosen = editor.ValueEdit().text();
        editor.Table().setFocus();
        QTest::keyClick(&editor.Table(), Qt::Key_A, Qt::ControlModifier);
        editor.ValueEdit().clear();
        // The editor takes percent and the component stores a share: 80 becomes 0.8.
        QTest::keyClicks(&editor.ValueEdit(), "80");
        QTest::mouseClick(&editor.SetButton(), Qt::LeftButton);
        result = editor.ResultLabel().text();
        ClickButton(editor, "Schließen");
    });
    ClickMenu(*window, "Projekt", "Bauteildaten gemeinsam bearbeiten …");
    EXPECT_FALSE(chosen.isEmpty());
    EXPECT_EQ(result, "3 von 4 Elementen geändert.");
    for (const CQnBauteil* pane : windows)
        EXPECT_DOUBLE_EQ(pane->GetGlassShare(), 0.8);
    // The wall was in the selection too and must keep its 0.
    EXPECT_EQ(wall.GetGlassShare(), 0.0);
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(WindowTest, TheOptionsSheetShowsEachModulesPageAsATab)
{
    int tabs = 0;
    QString title;
    WhenModal([&](QWidget& dialog) {
        auto& sheet = dynamic_cast<OptionsSheet&>(dialog);
        tabs = sheet.Tabs().count();
        title = sheet.Tabs().tabText(0);
        ClickButton(sheet, "OK");
    });
    ClickMenu(*window, "Projekt", "Optionen …");
    EXPECT_EQ(tabs, 1);
    EXPECT_EQ(title, "Probemodul");
}

TEST_F(WindowTest, ThePrintMenuRunsTheEntrysCallback)
{
    ClickMenu(*window, "Drucken", "Probebericht");
    EXPECT_EQ(StandInModule::printRuns, 1);
}

TEST_F(WindowTest, TheWaitCursorShowsWhileTheProjectCalculates)
{
    AddRoom(20.0);
    AddRoom(30.0);
    WindowDialogs dialogs;
    // The dialogs installed here live on this stack frame, so the earlier ones are put back before
    // the test ends; the program would otherwise keep a pointer to a dead object.
    UserDialogs& before = CurrentUserDialogs();
    InstallUserDialogs(&dialogs);
    // Adding the rooms may have calculated them already; just the run started by F5 is to be
    // counted.
    StandInModule::waitCursorSeen.clear();
    PressInWindow(Qt::Key_F5);
    InstallUserDialogs(&before);
    EXPECT_EQ(StandInModule::waitCursorSeen, std::vector<bool>({true, true}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The status line follows the numbers: 0 and 2 take the plural of the room count, 1 the singular.
// Without messages it says so; with them it counts errors and warnings separately.
TEST_F(WindowTest, CalculatingSaysInTheStatusBarWhatWasDone)
{
    ClickMenu(*window, "Projekt", "Berechnen");
    EXPECT_EQ(window->statusBar()->currentMessage(), "Projekt berechnet: 0 Räume, keine Meldungen.");
    AddRoom(20.0);
    PressInWindow(Qt::Key_F5);
    EXPECT_EQ(window->statusBar()->currentMessage(), "Projekt berechnet: 1 Raum, keine Meldungen.");
    AddRoom(0.0); // a room without floor area is warned of
    PressInWindow(Qt::Key_F5);
    EXPECT_EQ(window->statusBar()->currentMessage(),
              "Projekt berechnet: 2 Räume, 0 Fehler und 1 Warnung, siehe Meldungen.");
    // Without unsaved changes the new project can replace this one at once.
    Document().SetModified(false);
    ASSERT_TRUE(window->NewProject());
    EXPECT_EQ(window->statusBar()->currentMessage(), ""); // it spoke of the project before
}

TEST_F(WindowTest, TheProjectMenusEditorsGoFirstToThePageThatTakesThem)
{
    // Triggers the action whose text matches exactly, mnemonic sign included. An unknown text
    // fails the test here, since otherwise nothing would happen and the cause would be hard to
    // find.
    const auto trigger = [this](const QString& text) {
        for (QAction* action : window->findChildren<QAction*>())
            if (action->text() == text)
                return action->trigger();
        ADD_FAILURE() << text.toStdString();
    };
    Raum& room = AddRoom(20.0);
    window->Select(room);
    auto* page = dynamic_cast<StandInPage*>(window->Pages().GetPage());
    ASSERT_NE(page, nullptr);
    page->takesHostCommands = true;
    trigger("&Konstruktionen …");
    trigger("&Variablen …");
    // The page took both commands, so no host dialog opened; a modal one would have blocked the
    // trigger, as no watch was set for it.
    EXPECT_EQ(page->hostCommands, (std::vector<int>{kConstructionsCommand, kVariablesCommand}));

    page->takesHostCommands = false; // a page that leaves them to the host
    QString editor;
    WhenModal([&editor](QWidget& dialog) {
        editor = dialog.windowTitle();
        dialog.close();
    });
    trigger("&Konstruktionen …");
    EXPECT_FALSE(editor.isEmpty());
    // Two commands taken and a third refused: the page is asked first even when the host ends up
    // opening its own editor.
    EXPECT_EQ(page->hostCommands.size(), 3u);
}

// Update calls made within an edit are gathered: two of them lead to one calculation, which runs
// from the event loop after the edit has returned.
TEST_F(WindowTest, AModulesUpdatesCalculateOnceTheEditIsDone)
{
    Raum& room = AddRoom(20.0);
    // Drops the entries that adding the room may have made.
    StandInModule::waitCursorSeen.clear();
    room.RequestRecalculation(0, 0);
    Document().Update();
    Document().Update();
    EXPECT_TRUE(StandInModule::waitCursorSeen.empty()); // not inside the module's edit
    QApplication::processEvents();
    EXPECT_EQ(StandInModule::waitCursorSeen.size(), 1u); // one calculation of the one room
}

TEST_F(WindowTest, F1ShowsTheHelpTextOfTheFocusedControlBesideIt)
{
    const auto shownHelp = [] {
        // Qt's help popup has a private class, so it can be found just by its class name among the
        // visible top-level widgets.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->inherits("QWhatsThat"))
                return widget;
        return static_cast<QWidget*>(nullptr);
    };
    Raum& room = AddRoom(20.0);
    window->Select(room);
    QWidget* edit = window->Pages().GetPage()->GetDlgItem(kNameEdit);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    edit->setFocus();
    EXPECT_EQ(HelpTextOf(*edit), "Der Name des Elements");
    ASSERT_EQ(shownHelp(), nullptr);
    PressInWindow(Qt::Key_F1);
    QWidget* help = shownHelp();
    ASSERT_NE(help, nullptr);
    // The popup starts at or beneath the edit's lower edge, with one pixel of tolerance.
    EXPECT_GE(help->geometry().top(), edit->mapToGlobal(QPoint(0, edit->height())).y() - 1);
    QTest::keyClick(help, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(shownHelp(), nullptr);
}

// After a second the status bar tells how far the rooms are. Nothing else runs meanwhile: a close
// asked for waits until they are done, so that the document outlives the calculation, and no timer
// reads results that the rooms are writing.
TEST_F(WindowTest, ALongCalculationShowsItsProgressAndACloseWaitsForIt)
{
    // The test calls the host's listener itself, in place of a calculation: 0 of 5 starts it, 5 of
    // 5 ends it.
    const auto& progress = QnHost::Instance().GetProgressListener();
    ASSERT_TRUE(progress);
    progress(0, 5);
    // Goes past the second before which no progress is shown.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    // Queued, so that the close waits in the event loop and could come through while the next
    // progress call updates the window.
    QMetaObject::invokeMethod(window.get(), &QWidget::close, Qt::QueuedConnection);
    bool timerRan = false; // a view's timer would read results that the rooms are writing
    QTimer::singleShot(0, window.get(), [&timerRan] { timerRan = true; });
    progress(1, 5);
    EXPECT_EQ(window->statusBar()->currentMessage(), "Berechnung: 1 von 5 Räumen berechnet");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(timerRan);
    // The last room ends the calculation and clears the line; the close that was held back takes
    // effect once events run again.
    progress(5, 5);
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
}

} // namespace

// A line without a tab spans both columns; a line with one becomes a label cell and a
// right-aligned value cell. Markup characters in names are escaped, so a room called <b>Lager</b>
// shows its brackets instead of turning bold.
TEST(PageSummary, AlignsEachValueAtItsTabAndShowsNamesAsTyped)
{
    const QString table = SummaryTable("Raum: <b>Lager</b> & Co\n- Personen (16Uhr)\t75 W");
    EXPECT_TRUE(table.contains("<td colspan=\"2\">Raum: &lt;b&gt;Lager&lt;/b&gt; &amp; Co</td>"))
        << table.toStdString();
    EXPECT_TRUE(table.contains(
        "<td>- Personen (16Uhr)</td><td align=\"right\" style=\"padding-left:16px\">75 W</td>"))
        << table.toStdString();
    // Without text there is no empty table either.
    EXPECT_TRUE(SummaryTable({}).isEmpty());
}
