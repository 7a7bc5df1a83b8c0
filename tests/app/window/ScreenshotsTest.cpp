// A picture of each window, page, tab and dialog of the host on the example office: `make
// screenshots` saves them in build/screenshots (COOLLOAD_SCREENSHOT_DIR names the folder); otherwise
// they go to a folder that is removed again, and the test shows only that each window opens.
// A new window joins with one row of kShots.

#include "BulkEditor.h"
#include "HelpKey.h"
#include "HostWindow.h"
#include "OptionsSheet.h"
#include "QnHost.h"
#include "QtTranslations.h"
#include "StandIns.h"
#include "TestDialogs.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QTableWidget>
#include <QTreeView>
#include <QWhatsThis>

#include <gtest/gtest.h>

#include <functional>

namespace {

/// One picture: its file name, and how to show the window that it takes, which it returns.
struct Shot
{
    const char* name;
    // May return the window itself, its print menu, or a new widget that the test deletes after
    // taking the picture.
    std::function<QWidget*(HostWindow&)> show;
};

CProElement& FirstRoom(HostWindow& window)
{
    // Needs a document with at least one room, which the example office supplies.
    return *window.GetDocument()->GetElementsOfType(ElementType::Room).front();
}

/// Takes the first modal dialog shown and cancels it and every later one.
void TakeAndCancel(const QString& cancel, std::unique_ptr<QPixmap>& taken, QPointer<QObject>& watch)
{
    // WhenModal answers a single dialog, so the answer arms the next one itself, before the click,
    // because the click may lead straight to another dialog. Both references must outlive the
    // waiting timer; watch follows the newest one.
    watch = WhenModal([cancel, &taken, &watch](QWidget& box) {
        // Only the first dialog is kept, and it is taken before the click that closes it.
        if (!taken)
            taken = std::make_unique<QPixmap>(box.grab());
        TakeAndCancel(cancel, taken, watch);
        ClickButton(box, cancel);
    });
}

/// The (first) modal dialog that an action of the window opens, taken; it and any later are cancelled.
QWidget* TakeModal(HostWindow& window, const std::function<void()>& ask, const QString& cancel)
{
    std::unique_ptr<QPixmap> taken;
    QPointer<QObject> watch;
    TakeAndCancel(cancel, taken, watch);
    ask();
    // One timer is still waiting for a dialog that does not come. Left alive, it would write to
    // the locals of this function after its end and cancel the dialog of a later shot. The
    // QPointer is null if the timer has already gone, and deleting null does nothing.
    delete watch.data();
    // The dialog is closed by now, so its picture stands in for it: a label in a window of its
    // own, at the same size, which the test can show, grab and delete like any other widget.
    auto* label = new QLabel(&window, Qt::Window);
    label->setPixmap(*taken);
    label->resize(taken->size());
    return label;
}

// The rows run in this order on one window and one document, so what a row changes is still there
// for those after it. The questions are therefore cancelled or answered with "Nein".
const Shot kShots[] = {
    {"window-project",
     [](HostWindow& window) {
         window.Select(window.GetDocument()->GetProjectElement());
         return &window;
     }},
    {"window-storey",
     [](HostWindow& window) {
         // The storey is reached from the room, two levels up in the tree.
         window.Select(*FirstRoom(window).GetParent()->GetParent());
         return &window;
     }},
    {"window-room",
     [](HostWindow& window) {
         window.Select(FirstRoom(window));
         return &window;
     }},
    {"bulk-editor",
     [](HostWindow& window) {
         auto* editor = new BulkEditor(*window.GetDocument(), window.GetHost().Registry(), &window);
         editor->Table().selectAll();
         return static_cast<QWidget*>(editor);
     }},
    {"options",
     [](HostWindow& window) {
         return static_cast<QWidget*>(new OptionsSheet(window.GetHost().Registry(),
                                                       window.GetDocument()->GetProjectElement(), &window));
     }},
    {"print-menu",
     [](HostWindow& window) {
         // popup() returns at once, where exec() would wait for a choice, so the menu is still
         // open when the picture is taken. It expects screen coordinates, hence the mapping.
         window.PrintMenu().popup(window.mapToGlobal(QPoint(40, 40)));
         return static_cast<QWidget*>(&window.PrintMenu());
     }},
    {"question-remove",
     [](HostWindow& window) {
         window.Select(FirstRoom(window));
         return TakeModal(
             window, [&window] { window.RemoveSelectedElement(); }, "Nein");
     }},
    {"question-activation",
     [](HostWindow& window) {
         window.Select(FirstRoom(window));
         return TakeModal(
             window, [&window] { window.ToggleSelectedActivation(); }, "Abbrechen");
     }},
    {"question-unsaved",
     [](HostWindow& window) {
         window.GetDocument()->SetModified();
         return TakeModal(
             window, [&window] { window.MayDiscardChanges(); }, "Abbrechen");
     }},
    {"room-properties",
     [](HostWindow& window) {
         window.Select(FirstRoom(window));
         return TakeModal(
             window, [&window] { window.EditSelectedProperties(); }, "Abbrechen");
     }},
    {"storey-properties",
     [](HostWindow& window) {
         window.Select(*FirstRoom(window).GetParent()->GetParent());
         return TakeModal(
             window, [&window] { window.EditSelectedProperties(); }, "Abbrechen");
     }},
    {"constructions",
     [](HostWindow& window) {
         return TakeModal(
             window, [&window] { window.OpenConstructionEditor(); }, "Abbrechen");
     }},
    {"variables",
     [](HostWindow& window) {
         return TakeModal(
             window, [&window] { window.OpenVariableEditor(); }, "Abbrechen");
     }},
    {"window-calculated",
     [](HostWindow& window) {
         window.Select(FirstRoom(window));
         window.CalculateOnRequest();
         return &window;
     }},
    {"help-f1",
     [](HostWindow& window) {
         window.Select(FirstRoom(window));
         // A control has the keyboard focus only in the active window, and the help is asked for
         // the focused control. So the window is activated and waited for before the tree gets the
         // focus.
         window.activateWindow();
         EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
         window.Tree().setFocus();
         EXPECT_TRUE(ShowFocusedHelp());
         // The help stands beside the control: the window with the help drawn where it shows.
         QApplication::processEvents();
         QPixmap picture = window.grab();
         for (QWidget* shown : QApplication::topLevelWidgets())
             if (shown->isVisible() && shown->inherits("QWhatsThat")) {
                 // The help is a top-level window of a private Qt class, found by its class name,
                 // and grabbing the main window does not include it. It is painted in at its place
                 // on the screen: with the window's contents starting at (100, 100) and the help
                 // at (180, 260), it lands at (80, 160) in the picture.
                 QPainter painter(&picture);
                 painter.drawPixmap(window.mapFromGlobal(shown->pos()), shown->grab());
             }
         auto* label = new QLabel(&window, Qt::Window);
         label->setPixmap(picture);
         label->resize(picture.size());
         // Closed only after it has been drawn, so that it does not stay open over the next shots.
         QWhatsThis::hideText();
         return label;
     }},
    {"file-dialog",
     [](HostWindow& window) {
         EXPECT_TRUE(InstallQtTranslations());
         auto* dialog = new QFileDialog(&window, "Projekt öffnen");
         dialog->setOption(QFileDialog::DontUseNativeDialog);
         return static_cast<QWidget*>(dialog);
     }},
    {"window-new-project", // last: it leaves the example office
     [](HostWindow& window) {
         // An earlier row marked the document as modified. Without this reset NewProject could ask
         // about unsaved changes, and no answer is armed here.
         window.GetDocument()->SetModified(false);
         EXPECT_TRUE(window.NewProject());
         window.Select(window.GetDocument()->GetProjectElement());
         return &window;
     }},
};

class Screenshots : public testing::Test
{
protected:
    void SetUp() override
    {
        const char* wanted = std::getenv("COOLLOAD_SCREENSHOT_DIR");
        // A variable that is set but empty counts as not set.
        keep = wanted && *wanted;
        // The process id keeps test runs at the same time out of each other's folder.
        folder = keep ? std::filesystem::path(wanted)
                      : std::filesystem::temp_directory_path() /
                            ("coolload-shots-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::create_directories(folder / "data");
        QnHost& host = QnHost::Instance();
        LoadBuiltModule(host, folder / "data");
        // A fatal failure in a called function leaves only that function, so SetUp has to stop by
        // itself before it opens a window.
        if (HasFatalFailure())
            return;
        window = std::make_unique<HostWindow>(host);
        window->show();
        ASSERT_TRUE(window->OpenProject(COOLLOAD_SOURCE_DIR "/examples/office.clproj"));
    }
    void TearDown() override
    {
        // The window works on the host, so it goes first; the module's data folder is removed only
        // after the host has shut down. With a wanted folder, the pictures in it stay.
        window.reset();
        QnHost::Instance().Shutdown();
        std::filesystem::remove_all(folder / "data");
        if (!keep)
            std::filesystem::remove_all(folder);
    }

    bool keep = false;
    std::filesystem::path folder;
    std::unique_ptr<HostWindow> window;
};

TEST_F(Screenshots, EveryWindowOpensOnTheExampleOffice)
{
    for (const Shot& shot : kShots) {
        // Names the shot in each failure reported inside the loop.
        SCOPED_TRACE(shot.name);
        QWidget* shown = shot.show(*window);
        shown->show();
        QApplication::processEvents();
        const QPixmap picture = shown->grab();
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(
            picture.save(QString::fromStdString((folder / (std::string(shot.name) + ".png")).string())));
        if (shown != window.get()) {
            shown->hide();
            // The print menu belongs to the window and is only hidden. Any other widget was made
            // for this shot; it is deleted now so that it does not pile up under the window.
            if (shown != &window->PrintMenu())
                delete shown;
        }
    }
}

} // namespace
