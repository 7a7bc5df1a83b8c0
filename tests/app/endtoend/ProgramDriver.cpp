/*
 * Turns the steps of a user into Qt mouse and key events for the end-to-end tests. Targets on a
 * picture page are computed from the button's polygons and mapped to the page's pixels, while
 * other controls are found in the live widget tree by class, object name or visible text. Several
 * actions end by processing events, so that posted work has run before the caller looks at the
 * result. AnswerFileDialog has to be called before the step that opens the dialog, because it arms
 * a timer that works while the dialog's own event loop runs. A missing target shows up as a gtest
 * failure, a null result or a std::runtime_error, depending on what the function can return.
 */
#include "ProgramDriver.h"

#include "../dialogs/DialogDriver.h"
#include "CNavPageFramework.h"
#include "HostWindow.h"
#include "PageFrame.h"
#include "metafile/MetafileGeometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

/// The frame of the pages' click maps, in their own units.
constexpr EmfFrame kClickMapFrame{0, 0, 1200, 800};

const CNavPageFramework& NavigationPageOf(HostWindow& window)
{
    QWidget* page = window.Pages().GetPage();
    // inherits() compares class names along the meta-object chain, so a subclass passes as well.
    // The static_cast below relies on this check.
    if (!page || !page->inherits("CNavPageFramework"))
        throw std::runtime_error("the window shows no navigation page");
    return static_cast<const CNavPageFramework&>(*window.Pages().GetPage());
}

// A button without polygons has no place on the picture and is passed over even when its number
// matches. PointOf depends on this when it takes the last polygon. A reference has no null to
// return, so a miss throws.
const emfbutton& ButtonOf(const CNavPageFramework& page, int command)
{
    for (const auto& button : page.Buttons())
        if (button->commandId == command && !button->polygons.empty())
            return *button;
    throw std::runtime_error("the page has no button " + std::to_string(command));
}

/// The centre of the corners of the button's last polygon (its icon), in the page's pixels.
QPoint PointOf(const CNavPageFramework& page, int command)
{
    const emfpoly& polygon = *ButtonOf(page, command).polygons.back();
    EmfPoint sum{0, 0};
    for (const EmfPoint& p : polygon)
        sum = {sum.x + p.x, sum.y + p.y};
    // Corners (100,100), (140,100), (140,120) and (100,120) sum to (480,440), which divided by 4
    // gives (120,110) in the units of the click map. The conversion to int below drops the
    // fraction of a pixel.
    const float n = float(polygon.size());
    const EmfPoint at = MapToClient(kClickMapFrame, {sum.x / n, sum.y / n}, page.ClickMapRect());
    return QPoint(int(at.x), int(at.y));
}

/// Moves onto the point from beside it, with the events sent to the page itself: the offscreen
/// platform does not scale the cursor's position, so that QTest's moves miss at twice the scale.
void MoveTo(QWidget& page, QPoint at)
{
    // For a target of (50,40) the page gets a move to (57,47) and then one to (50,40), so the last
    // position it sees is the target.
    for (const QPoint point : {at + QPoint(7, 7), at}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(point), page.mapToGlobal(QPointF(point)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QApplication::sendEvent(&page, &move);
    }
}

QWidget* FindShown(const char* className)
{
    // The whole class name must match, so unlike with inherits() a subclass is not found under its
    // base's name. The list holds child widgets as well as windows; with several matches the first
    // in the list wins.
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->isVisible() && qstrcmp(widget->metaObject()->className(), className) == 0)
            return widget;
    return nullptr;
}

QString WithoutMnemonic(QString text)
{
    // Every ampersand goes, so "&Datei" becomes "Datei". The parameter is a copy because remove()
    // changes the string in place.
    return text.remove('&');
}

QAction* ActionOf(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* action : actions)
        if (WithoutMnemonic(action->text()) == text)
            return action;
    return nullptr;
}

} // namespace

std::optional<std::filesystem::path> WalkWeatherFile()
{
    const char* folder = std::getenv("COOLLOAD_WEATHER_DIR");
    // An empty variable counts as unset; otherwise the file name would be looked up relative to
    // the current directory.
    if (!folder || !*folder)
        return std::nullopt;
    const auto file = std::filesystem::path(folder) / "USA_AZ_Phoenix-Sky.Harbor.Intl.AP.722780_TMY3.epw";
    return std::filesystem::exists(file) ? std::optional(file) : std::nullopt;
}

QWidget* WaitForShown(const char* className)
{
    QWidget* shown = nullptr;
    (void)QTest::qWaitFor([&] { return (shown = FindShown(className)) != nullptr; }, 10000);
    return shown;
}

void ClickPageButton(HostWindow& window, int command)
{
    const CNavPageFramework& page = NavigationPageOf(window);
    QWidget& widget = *window.Pages().GetPage();
    // The point is worked out once, so that the move and the click land on the same pixel.
    const QPoint at = PointOf(page, command);
    MoveTo(widget, at);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents(); // the button's command is posted
}

void ClickPageButton(HostWindow& window, const QString& caption)
{
    window.Pages().GetPage()->grab(); // a paint builds the captions
    // The button is looked up again by its command, so if two drawn buttons share a command the
    // first one is clicked. Returning straight from the loop matters too: the click may change the
    // page, and the button list is not touched afterwards.
    for (const auto& button : NavigationPageOf(window).Buttons())
        if (QString::fromStdString(button->caption).startsWith(caption) && !button->polygons.empty())
            return ClickPageButton(window, button->commandId);
    ADD_FAILURE() << "the page has no button " << caption.toStdString();
}

QString PageButtonCaption(HostWindow& window, int command)
{
    window.Pages().GetPage()->grab(); // a paint builds the captions
    return QString::fromStdString(ButtonOf(NavigationPageOf(window), command).caption);
}

QStringList PageButtonCaptions(HostWindow& window)
{
    window.Pages().GetPage()->grab();
    QStringList captions;
    // Buttons without polygons are listed too, although the click functions pass them over.
    for (const auto& button : NavigationPageOf(window).Buttons())
        captions << QString::fromStdString(button->caption);
    return captions;
}

void ClickButton(const QWidget& window, const QString& text)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible() && WithoutMnemonic(button->text()) == text) {
            // A disabled button is reported, but as a non-fatal failure, so the click is still
            // sent and the test goes on.
            EXPECT_TRUE(button->isEnabled()) << text.toStdString();
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            QCoreApplication::processEvents();
            // The click may have closed and destroyed the window, so neither it nor the button is
            // used from here on.
            return;
        }
    ADD_FAILURE() << window.metaObject()->className() << " shows no button " << text.toStdString();
}

// Compares whole texts, not parts of them, and looks at visible widgets of four kinds. Text in
// other widgets, such as a line edit or a tree, does not count.
bool Shows(const QWidget& window, const QString& text)
{
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && WithoutMnemonic(label->text()) == text)
            return true;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible() && WithoutMnemonic(button->text()) == text)
            return true;
    for (QGroupBox* box : window.findChildren<QGroupBox*>())
        if (box->isVisible() && WithoutMnemonic(box->title()) == text)
            return true;
    // A hidden tab bar fails the loop condition at once, so its tabs are not examined. A single
    // tab can also be hidden in a visible bar, which isTabVisible covers.
    for (QTabBar* tabs : window.findChildren<QTabBar*>())
        for (int tab = 0; tabs->isVisible() && tab < tabs->count(); ++tab)
            if (tabs->isTabVisible(tab) && WithoutMnemonic(tabs->tabText(tab)) == text)
                return true;
    return false;
}

void ChooseFromCatalogue(QWidget& catalogue, const QString& name)
{
    auto* tree = catalogue.findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr) << "the catalogue shows no tree";
    const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    // Exactly one match is required, as with two items of the same name the click could take the
    // wrong one.
    ASSERT_EQ(found.size(), 1) << "the catalogue has no " << name.toStdString();
    // Scrolling comes before visualItemRect is asked: an item outside the viewport, or below a
    // collapsed parent, has no rectangle that a click could hit.
    tree->scrollToItem(found.front());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.front()).center());
    // Confirms that the click landed on the item before OK takes whatever is current.
    ASSERT_EQ(tree->currentItem(), found.front());
    ClickButton(catalogue, QStringLiteral("OK"));
}

QAbstractItemView& GridOf(const QWidget& dialog)
{
    // Other kinds of item view in the dialog, and hidden grids, are passed over; the class is
    // tested by name.
    for (auto* view : dialog.findChildren<QAbstractItemView*>())
        if (view->inherits("grid::GridView") && view->isVisible())
            return *view;
    throw std::runtime_error(std::string(dialog.metaObject()->className()) + " shows no grid");
}

QString CellText(const QAbstractItemView& grid, int column, int row)
{
    // The parameters are column first, while QAbstractItemModel::index takes the row first. A cell
    // without data yields an empty string.
    return grid.model()->data(grid.model()->index(row, column)).toString();
}

int ColumnOf(const QAbstractItemView& grid, const QString& header)
{
    // section() keeps what stands before the first line break, so a header "Area\nm²" is found as
    // "Area".
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        if (grid.model()->headerData(column, Qt::Horizontal).toString().section('\n', 0, 0) == header)
            return column;
    ADD_FAILURE() << "the grid has no column " << header.toStdString();
    return -1;
}

void ClickCell(QAbstractItemView& grid, int column, int row)
{
    // Offscreen, a closed modal dialog hands the activation back to no window: the click brings
    // the grid's window to the front, as a click does on a desktop.
    grid.window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&grid] { return HoldsTheFocus(*grid.window()); }));
    const QModelIndex index = grid.model()->index(row, column);
    // visualRect is relative to the viewport, so a cell that is scrolled out has to be brought
    // into view before its centre is a point to click.
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    QCoreApplication::processEvents();
}

void PressInCell(QAbstractItemView& grid, int column, int row, Qt::Key key)
{
    ClickCell(grid, column, row);
    // The key goes to the grid itself and acts on the current cell, which the click has just set.
    QTest::keyClick(&grid, key);
    QCoreApplication::processEvents();
}

void TypeIntoCell(QAbstractItemView& grid, int column, int row, const QString& text)
{
    ClickCell(grid, column, row);
    QTest::keyClick(&grid, Qt::Key_F2);
    // If F2 opened an editor that took the focus, the keys go there, otherwise to the grid.
    QWidget* target = &grid;
    if (QWidget* editor = QApplication::focusWidget(); editor && editor != &grid)
        target = editor;
    // Selecting all first makes the text replace the old content: "20" typed over "15" gives "20",
    // not "1520".
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    TypeKeys(text, target);
    QTest::keyClick(target, Qt::Key_Return);
    for (int turn = 0; turn < 4; ++turn) // the grid posts the commit
        QCoreApplication::processEvents();
}

// Expects a window with a menu bar and a path that is not empty. The first text is clicked in the
// bar and each further one in the menu that the click before it opened.
void ClickMenuPath(QWidget& window, const QStringList& path)
{
    auto* bar = window.findChild<QMenuBar*>();
    QAction* action = ActionOf(bar->actions(), path.front());
    ASSERT_NE(action, nullptr) << "no menu " << path.front().toStdString();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    for (int i = 1; i < path.size(); ++i) {
        // The action is still the one clicked in the previous round, so each entry before the last
        // must lead to a submenu. Its popup must be visible before its entries have a place to
        // click.
        QMenu* menu = action->menu();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << path[i - 1].toStdString();
        action = ActionOf(menu->actions(), path[i]);
        ASSERT_NE(action, nullptr) << "no menu entry " << path[i].toStdString();
        ASSERT_TRUE(action->isEnabled()) << path[i].toStdString();
        // If the entry runs a modal dialog with exec(), this call returns after that dialog has
        // closed, so its answer must be armed beforehand.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
}

void AnswerFileDialog(const std::filesystem::path& file)
{
    constexpr int kPollsBeforeGivingUp = 2000; // 20 s
    auto* timer = new QTimer;
    // Shared pointers hold the state because this function returns before the timer first fires;
    // the count and the dialog seen have to survive from tick to tick.
    auto polls = std::make_shared<int>(0);
    auto answered = std::make_shared<std::optional<QPointer<QFileDialog>>>();
    // Each tick takes at most one step and returns to the event loop, so that the dialog can
    // react. With nothing in the way, one tick opens the folder, a later one types the name,
    // another clicks the button, and a last one sees the dialog closed and ends the timer.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, polls, answered, file] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The optional tells "no dialog seen yet" from "seen and gone". Once it is set, a QPointer
        // cleared by the dialog's destruction, or a hidden dialog, means that it was answered.
        const bool closed = *answered && (!**answered || !(**answered)->isVisible());
        const bool giveUp = ++*polls > kPollsBeforeGivingUp;
        if (closed || giveUp) {
            timer->stop();
            // deleteLater rather than delete, because this code runs in the timer's own signal and
            // its captures must live until it returns.
            timer->deleteLater();
            if (!giveUp)
                return;
            auto* name = chooser ? chooser->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            std::string states;
            if (chooser)
                for (QAbstractButton* button : chooser->findChild<QDialogButtonBox*>()->buttons())
                    states += " " + button->text().toStdString() + (button->isEnabled() ? "+" : "-");
            ADD_FAILURE() << "no file dialog took " << file << "; its name field holds "
                          << (name ? name->text().toStdString() : std::string("nothing")) << states << " in "
                          << (chooser ? chooser->directory().absolutePath().toStdString() : "");
            // Open modal dialogs are rejected one after another, so that their nested event loops
            // end and the test can go on to fail instead of hanging.
            while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
            return;
        }
        if (!chooser || !chooser->isVisible())
            return;
        *answered = QPointer<QFileDialog>(chooser);
        // The name field's completion list, which the folder's listing may open at any time, takes
        // the keys and the clicks: it is closed first. In the file's folder the name is typed and the
        // accept button clicked once the dialog enables it, each again until the dialog takes it.
        if (QWidget* completion = QApplication::activePopupWidget())
            return QTest::keyClick(completion, Qt::Key_Escape);
        auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        const QString folder = QString::fromStdString(file.parent_path().string());
        // Comparing QFileInfo objects compares the files they refer to, so two spellings of the
        // same folder can count as equal.
        const bool inFolder = QFileInfo(chooser->directory().absolutePath()) == QFileInfo(folder);
        const QString wanted = QString::fromStdString(file.filename().string());
        if (inFolder && name->text() != wanted) {
            name->setFocus();
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            return TypeKeys(wanted, name);
        }
        // The folder is opened directly, where a user would click through the folders: the
        // dialog opens where the last one closed, which a former run may have removed.
        if (!inFolder)
            return chooser->setDirectory(folder);
        auto* buttons = chooser->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        // The button is found by its role, not its text, so opening and saving work alike. While
        // it is disabled nothing is clicked and the next tick tries again.
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole && button->isEnabled())
                return QTest::mouseClick(button, Qt::LeftButton);
    });
    timer->start(10);
}
