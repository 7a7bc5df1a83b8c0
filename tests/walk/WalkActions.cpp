// The kinds of action of the walk, one row each in kActions: what a user can do with the mouse and
// the keys on the window, its tree, its menus and pages, and in any dialog that they open.

#include "Walk.h"

#include "CNavPageFramework.h"
#include "CProElement.h"
#include "HostWindow.h"
#include "PageDriving.h"
#include "PageFrame.h"
#include "StandIns.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

#include <array>
#include <set>

namespace {

/// What users type into a field or a cell: numbers in both notations, out of range, text, empty.
const std::vector<QString> kValues = {"0",    "1",     "12,5", "-3",   "25.5",  "100", "1000000",
                                      "-1e9", "abc",   "",     " ",    "1e400", "nan", "3,4,5",
                                      "Ä",    "0,001", "-0,5", "8760", "99999", "24",  "1.5e-3"};
/// The keys of the walk: the program's function keys and those of every dialog.
const std::vector<Qt::Key> kKeys = {Qt::Key_F3,     Qt::Key_F5,     Qt::Key_F6,     Qt::Key_F8,
                                    Qt::Key_Delete, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab};
/// What ends an entry in a field or cell.
const std::vector<Qt::Key> kEntryEnds = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape};
/// Menu entries that leave the walk's project or its program, by their bare names (see BareName);
/// the print menu is left out too.
const std::set<QString> kMenuEntriesLeftOut = {"Neu", "Öffnen", "Speichern unter", "Beenden"};

// Works on a copy, because QString::remove changes the string in place. Dropping each ampersand
// turns a caption such as "S&peichern" into "Speichern", so the trace reads as the user sees it.
std::string Text(const QString& text)
{
    return QString(text).remove('&').toStdString();
}

// QKeySequence gives its portable text here, so the trace does not depend on the language of the
// desktop: Key_Delete reads "Del" and Key_Escape "Esc".
std::string KeyName(Qt::Key key)
{
    return QKeySequence(key).toString().toStdString();
}

/// The widget in the target that has the focus, else the target.
QWidget& FocusIn(Walk& walk)
{
    // The focus may be null or lie in another window, and isAncestorOf is false for a widget of
    // another window. It is also false when the target itself has the focus, but then the fallback
    // returns that same widget.
    QWidget* focus = QApplication::focusWidget();
    return focus && walk.Target().isAncestorOf(focus) ? *focus : walk.Target();
}

// Appends the rows in depth-first order, each parent before its children, with the index of column
// 0. ClickTreeRow relies on that order: the first entry is the top row of the tree. The indexes
// hold only as long as the model does not change, so they are collected anew for each step.
void CollectRows(const QAbstractItemModel& model, const QModelIndex& parent, std::vector<QModelIndex>& rows)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        rows.push_back(index);
        CollectRows(model, index, rows);
    }
}

/// Clicks a random row of the building tree: project, section, storey, dwelling, room or component.
std::string ClickTreeRow(Walk& walk, bool projectToo)
{
    QTreeView& tree = walk.Window().Tree();
    std::vector<QModelIndex> rows;
    CollectRows(*tree.model(), {}, rows);
    if (!projectToo && !rows.empty())
        rows.erase(rows.begin());
    if (rows.empty())
        return {};
    const QModelIndex row = walk.Pick(rows);
    // Must come before visualRect: scrollTo opens collapsed parents and brings the row into view,
    // and only then does the rectangle give a point that a click can reach.
    tree.scrollTo(row);
    const QRect cell = tree.visualRect(row);
    if (!cell.isValid())
        return {};
    // visualRect is in viewport coordinates, so the viewport gets the click, not the tree. The
    // point lies 4 pixels inside the right edge: a cell from x = 40 with width 160 has right() =
    // 199 and is clicked at x = 195.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 4, cell.center().y()));
    return Text(row.data().toString());
}

std::string SelectElement(Walk& walk)
{
    return ClickTreeRow(walk, true);
}

// The click comes first because the Delete key acts on what is selected in the tree. The top row
// is never a candidate, so the project itself stays. The name is taken before the key, while the
// row still exists.
std::string DeleteElement(Walk& walk)
{
    const std::string name = ClickTreeRow(walk, false);
    if (name.empty())
        return {};
    QTest::keyClick(&walk.Window().Tree(), Qt::Key_Delete);
    return name;
}

std::string AddElement(Walk& walk)
{
    // Room stands three times among six entries, so a draw of 3, 4 or 5 adds a room, half of all
    // draws, and the other types get one sixth each.
    static const std::array kTypes = {ElementType::Section, ElementType::Storey, ElementType::Dwelling,
                                      ElementType::Room,    ElementType::Room,   ElementType::Room};
    const ElementType type = kTypes[std::size_t(walk.Below(kTypes.size()))];
    const CProElement* added = walk.Window().AddElement(type);
    // A null result means that nothing was added; the empty text then lets the walk draw another
    // kind of action.
    return added ? "type " + std::to_string(int(type)) + ", " + added->GetName() : std::string();
}

std::string ClickPageButton(Walk& walk)
{
    auto* page = dynamic_cast<CNavPageFramework*>(walk.Window().Pages().GetPage());
    if (!page || !page->isVisible())
        return {};
    std::vector<const emfbutton*> buttons;
    // Buttons without polygons are passed over, so PointOf is only asked for a button that has a
    // shape. The collected pointers are borrowed from the page.
    for (const auto& button : page->Buttons())
        if (!button->polygons.empty())
            buttons.push_back(button.get());
    if (buttons.empty())
        return {};
    const emfbutton& button = *walk.Pick(buttons);
    // Put together before the click, since the click may change the page and with it the button
    // that the reference names.
    const std::string said = std::to_string(button.commandId) + " " + button.caption;
    Click(*page, PointOf(*page, button.commandId));
    return said;
}

/// A menu entry's text without its mnemonic and without the ellipsis of an entry that asks more, with
/// or without a space before it: "Ö&ffnen …" is "Öffnen".
QString BareName(const QString& text)
{
    // "Ö&ffnen …" becomes "Öffnen …" here, loses one character in the loop and ends as "Öffnen "
    // with a space, which the second trim removes. Without that trim the entry would not match
    // kMenuEntriesLeftOut and the walk could choose it.
    QString bare = QString(text).remove('&').trimmed();
    for (const QString& ellipsis : {QStringLiteral("…"), QStringLiteral("...")})
        if (bare.endsWith(ellipsis))
            bare.chop(ellipsis.size());
    return bare.trimmed();
}

// Goes down into submenus and collects only the entries that act. An action that carries a submenu
// is never collected itself, and the left-out names are compared only for the entries at the ends.
void CollectEntries(const QMenu& menu, std::vector<QAction*>& entries)
{
    for (QAction* action : menu.actions()) {
        if (action->menu())
            CollectEntries(*action->menu(), entries);
        else if (!action->isSeparator() && action->isEnabled() &&
                 !kMenuEntriesLeftOut.contains(BareName(action->text())))
            entries.push_back(action);
    }
}

std::string ChooseMenuEntry(Walk& walk)
{
    std::vector<QAction*> entries;
    for (QAction* top : walk.Window().menuBar()->actions())
        if (top->menu() && top->menu() != &walk.Window().PrintMenu())
            CollectEntries(*top->menu(), entries);
    if (entries.empty())
        return {};
    QAction* entry = walk.Pick(entries);
    const std::string said = Text(entry->text());
    // Triggers the action directly, without opening the menu, so no popup is left waiting. If the
    // entry opens a modal dialog, this call returns only after that dialog has closed.
    entry->trigger();
    return said;
}

std::string PressKey(Walk& walk)
{
    const Qt::Key key = kKeys[std::size_t(walk.Below(kKeys.size()))];
    QWidget& into = FocusIn(walk);
    // Noted before the key is sent: Return or Escape can close the dialog, and the widget may be
    // gone afterwards.
    const std::string said = KeyName(key) + " in " + into.metaObject()->className();
    QTest::keyClick(&into, key);
    return said;
}

/// Ends an entry with Tab, Return or Escape, in the widget that has the focus now.
std::string EndEntry(Walk& walk, QWidget& fallback)
{
    const Qt::Key key = kEntryEnds[std::size_t(walk.Below(kEntryEnds.size()))];
    // Asked again at this point because typing may have moved the focus, for instance into a
    // cell's editor. The fallback serves only when no widget has the focus.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &fallback, key);
    return KeyName(key);
}

std::string TypeIntoField(Walk& walk)
{
    std::vector<QWidget*> fields;
    for (QLineEdit* edit : walk.InTarget<QLineEdit>())
        if (!edit->isReadOnly())
            fields.push_back(edit);
    // A spin box's inner line edit is a QLineEdit child and may already be in the list, so such a
    // box can be drawn through either entry.
    for (QAbstractSpinBox* box : walk.InTarget<QAbstractSpinBox>())
        fields.push_back(box);
    if (fields.empty())
        return {};
    QWidget& field = *walk.Pick(fields);
    const QString& value = kValues[std::size_t(walk.Below(kValues.size()))];
    const std::string said = "\"" + value.toStdString() + "\" into " + field.objectName().toStdString() + " ";
    QTest::mouseClick(&field, Qt::LeftButton);
    // Selects the old content, so that the typed value replaces it rather than being added to it.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    TypeText(field, value);
    return said + EndEntry(walk, field);
}

std::string TypeIntoCell(Walk& walk)
{
    std::vector<QAbstractItemView*> views;
    // The building tree is left to the actions made for it. Views without rows are dropped because
    // Below needs a count above zero.
    for (QAbstractItemView* view : walk.InTarget<QAbstractItemView>())
        if (view != &walk.Window().Tree() && view->model() && view->model()->rowCount() > 0)
            views.push_back(view);
    if (views.empty())
        return {};
    QAbstractItemView& view = *walk.Pick(views);
    const QAbstractItemModel& model = *view.model();
    // The column count is raised to at least 1 for the same reason. With no columns the index is
    // invalid, its rectangle too, and the action reports that it found nothing.
    const QModelIndex cell = model.index(walk.Below(std::size_t(model.rowCount())),
                                         walk.Below(std::size_t(std::max(1, model.columnCount()))));
    view.scrollTo(cell);
    const QRect rect = view.visualRect(cell);
    if (!rect.isValid())
        return {};
    const QString& value = kValues[std::size_t(walk.Below(kValues.size()))];
    const std::string said = "\"" + value.toStdString() + "\" into " + view.metaObject()->className() + " (" +
                             std::to_string(cell.row()) + ", " + std::to_string(cell.column()) + ") ";
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rect.center());
    // The click may have opened an editor, which then has the focus and takes the text; otherwise
    // the keys go to the focused widget or the view.
    QWidget* focus = QApplication::focusWidget();
    TypeText(focus ? *focus : view, value);
    return said + EndEntry(walk, view);
}

std::string ClickAnyButton(Walk& walk)
{
    std::vector<QAbstractButton*> buttons = walk.InTarget<QAbstractButton>();
    if (buttons.empty())
        return {};
    QAbstractButton& button = *walk.Pick(buttons);
    // Read before the click, which may close the dialog that owns the button.
    const std::string said = Text(button.text()) + " (" + button.metaObject()->className() + ")";
    QTest::mouseClick(&button, Qt::LeftButton);
    return said;
}

std::string SwitchTab(Walk& walk)
{
    std::vector<QTabBar*> bars;
    for (QTabBar* bar : walk.InTarget<QTabBar>())
        if (bar->count() > 1)
            bars.push_back(bar);
    if (bars.empty())
        return {};
    QTabBar& bar = *walk.Pick(bars);
    // The tab already shown can be drawn too; the click then changes nothing.
    const int tab = walk.Below(std::size_t(bar.count()));
    const std::string said = Text(bar.tabText(tab));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(tab).center());
    return said;
}

std::string ChooseInList(Walk& walk)
{
    std::vector<QComboBox*> lists;
    for (QComboBox* list : walk.InTarget<QComboBox>())
        if (list->count() > 0)
            lists.push_back(list);
    if (lists.empty())
        return {};
    QComboBox& list = *walk.Pick(lists);
    const int item = walk.Below(std::size_t(list.count()));
    const std::string said = Text(list.itemText(item));
    list.setFocus();
    // Home gives a known start, so the number of Down keys equals the index: item 3 takes three,
    // item 0 none. The list passes through the items between, and whatever reacts to a change runs
    // for those as well.
    QTest::keyClick(&list, Qt::Key_Home);
    for (int down = 0; down < item; ++down)
        QTest::keyClick(&list, Qt::Key_Down);
    return said;
}

std::string CloseDialog(Walk& walk)
{
    // A target that is not a QDialog yields nothing, although the table offers this action in the
    // window scope too, where a floating tool dialog may be the target.
    auto* dialog = qobject_cast<QDialog*>(&walk.Target());
    if (!dialog)
        return {};
    if (walk.Below(2) == 0) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        return "Escape";
    }
    dialog->close();
    return "the window's cross";
}

/// A message box takes its first button; a file chooser is cancelled; a menu gets a click on one of
/// its entries or goes with Escape.
std::string Answer(Walk& walk)
{
    QWidget& box = walk.Target();
    if (auto* message = qobject_cast<QMessageBox*>(&box); message && !message->buttons().empty()) {
        const QString first = QString(message->buttons().front()->text()).remove('&');
        ClickButton(*message, first);
        return Text(message->text()) + " -> " + first.toStdString();
    }
    if (auto* chooser = qobject_cast<QFileDialog*>(&box)) {
        chooser->reject();
        return "file chooser cancelled";
    }
    if (auto* menu = qobject_cast<QMenu*>(&box)) {
        std::vector<QAction*> entries;
        for (QAction* action : menu->actions())
            if (action->isEnabled() && !action->isSeparator() && !action->menu())
                entries.push_back(action);
        // Draws 1 and 2 click an entry and 0 falls through to Escape, so two menus in three are
        // answered with a click. A menu without usable entries makes no draw at all.
        if (!entries.empty() && walk.Below(3) > 0) {
            QAction* entry = walk.Pick(entries);
            const std::string said = Text(entry->text());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            return said;
        }
    }
    // Reached by menus not clicked, by message boxes without buttons and by any other popup.
    QTest::keyClick(&box, Qt::Key_Escape);
    return "Escape";
}

// The weights count relative to the rows that fit the scope. In the window scope they add up to
// 92, in a dialog to 57, so "type into field" with 12 comes first in about 13 % of draws there and
// 21 % here. "answer" is the only row for a box, so its weight has no effect. A new row shifts
// these shares and the course of every seed.
const std::vector<WalkAction> kActions = {
    {"select in tree", 12, Scope::Window, &SelectElement},
    {"delete element", 2, Scope::Window, &DeleteElement},
    {"add element", 3, Scope::Window, &AddElement},
    {"page button", 14, Scope::Window, &ClickPageButton},
    {"menu entry", 4, Scope::Window, &ChooseMenuEntry},
    {"key", 8, Scope::Anywhere, &PressKey},
    {"type into field", 12, Scope::Anywhere, &TypeIntoField},
    {"type into cell", 12, Scope::Anywhere, &TypeIntoCell},
    {"click button", 10, Scope::Anywhere, &ClickAnyButton},
    {"switch tab", 6, Scope::Anywhere, &SwitchTab},
    {"choose in list", 5, Scope::Anywhere, &ChooseInList},
    {"close dialog", 4, Scope::Anywhere, &CloseDialog},
    {"answer", 1, Scope::Box, &Answer},
};

} // namespace

// The reference stays valid for the whole run, but the table is built during static
// initialisation, so initialisers in other source files must not call this.
const std::vector<WalkAction>& WalkActions()
{
    return kActions;
}
