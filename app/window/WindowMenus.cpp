// The window's menus: file, building, project and print, and the tree's context menu.

#include "BuildingTreeModel.h"
#include "CQnDocument.h"
#include "HostWindow.h"
#include "PrintMenuBuilder.h"
#include "QnHost.h"
#include "TranslateWindow.h"

#include <QMenu>
#include <QMenuBar>
#include <QTreeView>

namespace {

// Text and hint both pass through Tr. The default empty key sequence leaves the action without a
// shortcut.
QAction* AddAction(QMenu& menu, std::string_view text, std::string_view hint, QKeySequence keys = {})
{
    QAction* action = menu.addAction(Tr(text));
    action->setStatusTip(Tr(hint));
    action->setShortcut(keys);
    return action;
}

} // namespace

// Needs m_tree to exist, because BuildEditMenu adds actions to it. The order of the calls is the
// order of the menus in the bar.
void HostWindow::BuildMenus()
{
    BuildFileMenu();
    BuildEditMenu();
    BuildProjectMenu();
    m_printMenu = menuBar()->addMenu(Tr("&Drucken"));
    // Whether a report can be produced may change with the data, so the entries are made again
    // each time the menu opens.
    connect(m_printMenu, &QMenu::aboutToShow, this,
            [this] { FillPrintMenu(*m_printMenu, m_host.Registry(), *this); });
    FillPrintMenu(*m_printMenu, m_host.Registry(), *this);
}

void HostWindow::BuildFileMenu()
{
    QMenu& menu = *menuBar()->addMenu(Tr("&Datei"));
    connect(AddAction(menu, "&Neu", "Legt ein neues Projekt an.", QKeySequence::New), &QAction::triggered,
            this, &HostWindow::NewProject);
    connect(AddAction(menu, "Ö&ffnen …", "Öffnet ein gespeichertes Projekt.", QKeySequence::Open),
            &QAction::triggered, this, &HostWindow::OpenProjectFromDialog);
    connect(AddAction(menu, "&Speichern", "Speichert das Projekt.", QKeySequence::Save), &QAction::triggered,
            this, &HostWindow::SaveProject);
    connect(AddAction(menu, "Speichern &unter …", "Speichert das Projekt unter einem neuen Namen.",
                      QKeySequence::SaveAs),
            &QAction::triggered, this, &HostWindow::SaveProjectAs);
    menu.addSeparator();
    // Goes through close(), so the window gets its close event as with the title bar's button.
    connect(AddAction(menu, "&Beenden", "Beendet das Programm.", QKeySequence::Quit), &QAction::triggered,
            this, &QWidget::close);
}

void HostWindow::BuildEditMenu()
{
    QMenu& menu = *menuBar()->addMenu(Tr("&Gebäude"));
    // The type is captured by value because the slot runs long after adder has returned; menu is
    // used only during the build.
    const auto adder = [this, &menu](std::string_view text, std::string_view hint, ElementType type) {
        QAction* action = AddAction(menu, text, hint);
        connect(action, &QAction::triggered, this, [this, type] { AddElement(type); });
        return action;
    };
    m_actions.addSection =
        adder("Neuer &Bauabschnitt", "Fügt dem Projekt einen Bauabschnitt hinzu.", ElementType::Section);
    m_actions.addStorey = adder("Neues &Geschoss", "Fügt ein Geschoss hinzu.", ElementType::Storey);
    m_actions.addDwelling =
        adder("Neue &Wohnung", "Fügt dem Geschoss eine Wohnung hinzu.", ElementType::Dwelling);
    m_actions.addRoom = adder("Neuer &Raum", "Fügt einen Raum hinzu.", ElementType::Room);
    m_actions.addRoom->setShortcut(Qt::CTRL | Qt::Key_R);
    menu.addSeparator();
    m_actions.rename = AddAction(menu, "&Umbenennen", "Ändert den Namen des Elements.", Qt::Key_F2);
    connect(m_actions.rename, &QAction::triggered, this, [this] { m_tree->edit(m_tree->currentIndex()); });
    m_actions.remove = AddAction(menu, "&Entfernen", "Entfernt das Element mit allem, was darunter liegt.",
                                 QKeySequence::Delete);
    connect(m_actions.remove, &QAction::triggered, this, &HostWindow::RemoveSelectedElement);
    m_actions.properties = AddAction(menu, "&Eigenschaften …", "Maße, Höhen und Auslegungstemperaturen.",
                                     Qt::ALT | Qt::Key_Return);
    connect(m_actions.properties, &QAction::triggered, this, &HostWindow::EditSelectedProperties);
    m_actions.activation = AddAction(menu, "&Aktivieren/Deaktivieren …",
                                     "Nimmt das Element in die Berechnung auf oder aus ihr heraus.");
    connect(m_actions.activation, &QAction::triggered, this, &HostWindow::ToggleSelectedActivation);
    // Sets the context of every action made so far, so the two narrower ones below must come after
    // this loop.
    for (QAction* action : menu.actions())
        action->setShortcutContext(Qt::WindowShortcut);
    // F2 and Delete act only while the tree or a child of it has the focus. With the window-wide
    // context, Delete pressed in another widget could remove the selected element.
    m_actions.rename->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_actions.remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A shortcut with this context works for the widgets that hold the action, so the tree must
    // hold both.
    m_tree->addAction(m_actions.rename);
    m_tree->addAction(m_actions.remove);
}

// Only the actions that UpdateActions later enables or checks are kept in m_actions.
void HostWindow::BuildProjectMenu()
{
    QMenu& menu = *menuBar()->addMenu(Tr("&Projekt"));
    connect(AddAction(menu, "&Konstruktionen …", "Bauteilaufbauten mit ihren Schichten oder U-Werten."),
            &QAction::triggered, this, &HostWindow::OpenConstructionEditor);
    connect(AddAction(menu, "&Variablen …", "Benannte Temperaturen und Höhen des Projekts."),
            &QAction::triggered, this, &HostWindow::OpenVariableEditor);
    m_actions.bulkEditor = AddAction(menu, "Bauteildaten &gemeinsam bearbeiten …",
                                     "Setzt einen Wert für viele Elemente auf einmal.");
    connect(m_actions.bulkEditor, &QAction::triggered, this, &HostWindow::OpenBulkEditor);
    menu.addSeparator();
    m_actions.sectionsInUse = AddAction(menu, "Bau&abschnitte verwenden", "Zeigt die Bauabschnitte im Baum.");
    m_actions.dwellingsInUse = AddAction(menu, "&Wohnungen verwenden", "Zeigt die Wohnungen im Baum.");
    for (QAction* action : {m_actions.sectionsInUse, m_actions.dwellingsInUse}) {
        action->setCheckable(true);
        // toggled fires for setChecked in UpdateActions as well as for a click, so SetLevelInUse
        // must return early on an unchanged value.
        connect(action, &QAction::toggled, this, [this, action](bool on) {
            SetLevelInUse(action == m_actions.sectionsInUse ? ElementType::Section : ElementType::Dwelling,
                          on);
        });
    }
    menu.addSeparator();
    connect(AddAction(menu, "&Berechnen", "Berechnet das Projekt neu.", Qt::Key_F5), &QAction::triggered,
            this, &HostWindow::CalculateOnRequest);
    m_actions.options = AddAction(menu, "&Optionen …", "Die Einstellungen der Module.");
    connect(m_actions.options, &QAction::triggered, this, &HostWindow::OpenOptions);
}

// The tree shows or hides the sections or the dwellings; the selection stays where it can.
void HostWindow::SetLevelInUse(ElementType level, bool inUse)
{
    CQnDocument& document = *GetDocument();
    const bool sections = level == ElementType::Section;
    if ((sections ? document.SectionsInUse() : document.DwellingsInUse()) == inUse)
        return;
    sections ? document.SetSectionsInUse(inUse) : document.SetDwellingsInUse(inUse);
    // The id is noted before the views are detached, since the selection is read through the tree
    // and its model. 0 stands for no selection.
    const int selected = SelectedElement() ? SelectedElement()->GetId() : 0;
    DetachViews();
    AttachViews();
    if (const CProElement* element = document.FindElement(selected))
        Select(*element);
    // Comes last, so that the calculation and refresh meet the rebuilt views and the restored
    // selection.
    DataChanged();
}

// The position is in the coordinates of the tree's viewport. The menu borrows the menu bar's
// actions without owning them, so they outlive it and appear with the enabled state that
// UpdateActions last gave them.
void HostWindow::ShowTreeMenu(const QPoint& position)
{
    QMenu menu;
    for (QAction* action :
         {m_actions.addSection, m_actions.addStorey, m_actions.addDwelling, m_actions.addRoom})
        if (action->isVisible())
            menu.addAction(action);
    menu.addSeparator();
    for (QAction* action : {m_actions.rename, m_actions.remove, m_actions.properties, m_actions.activation})
        menu.addAction(action);
    menu.exec(m_tree->viewport()->mapToGlobal(position));
}

// Brings the actions in line with the document and the selected element. It must not run between
// BuildEditMenu and BuildProjectMenu: addSection, the first action made, stands for all of them in
// the test below.
void HostWindow::UpdateActions()
{
    const CQnDocument* document = GetDocument();
    const CProElement* element = SelectedElement();
    if (!document || !m_actions.addSection)
        return;
    m_actions.addSection->setVisible(document->SectionsInUse());
    m_actions.addDwelling->setVisible(document->DwellingsInUse());
    // The project can be renamed but not removed; RemoveSelectedElement refuses it too.
    const bool belowProject = element && element->GetType() != ElementType::Project;
    m_actions.rename->setEnabled(element != nullptr);
    m_actions.remove->setEnabled(belowProject);
    m_actions.properties->setEnabled(element != nullptr);
    // ToggleSelectedActivation asks one question per record, so without records there is nothing
    // to ask.
    m_actions.activation->setEnabled(element && !element->GetRecords().empty());
    // A change of the check mark emits toggled. With sections in use and the mark still off,
    // setChecked(true) calls SetLevelInUse with true, which equals the document's value and
    // changes nothing.
    m_actions.sectionsInUse->setChecked(document->SectionsInUse());
    m_actions.dwellingsInUse->setChecked(document->DwellingsInUse());
    m_actions.bulkEditor->setEnabled(!m_host.Registry().Modifiers().empty());
    m_actions.options->setEnabled(!m_host.Registry().OptionPages().empty());
}
