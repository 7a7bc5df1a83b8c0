/*
 * Lets the user pick a set of rooms, by ticks in a tree or by a named room group, and hands it to
 * five tabs that edit the loads of those rooms. OnInitDialog builds the tree, creates the pages,
 * fills the group list and then loads; a loading exchange passes m_selection to the pages that
 * have a window. Each entry of the group list carries a number, either the index of a group in the
 * project's m_roomGroups or one of two fixed values, and this number together with m_lock decides
 * which controls can be used.
 */
#include "groups/CZuweisungsDlg.h"

#include "loads/CInternalLoad.h"
#include "records/KXGebDaten.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "Translation.h"

#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "ModuleTranslation.h"
#include "Rounding.h"
#include "ScaleHelper.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>

#include <algorithm>

namespace {

// The layout at 96 dpi, in pixels: margin, gap, button height, hint height, button width, box
// height, the widest left column, and the first size (the template's 707 x 349 dialog units).
constexpr int kMargin = 7;
constexpr int kGap = 4;
constexpr int kButtonHeight = 23;
constexpr int kHintHeight = 13;
constexpr int kButtonWidth = 75;
constexpr int kBoxHeight = 17;
constexpr int kWidestColumn = 280;
constexpr double kColumnShare = 0.4;
constexpr int kListedEntries = 7; ///< the group list grows to show this many entries
constexpr int kWidth = 1060;
constexpr int kHeight = 570;
constexpr int kTabFrame = 4; ///< pixels beside the tab strip in the tab control

/// The tabs in their order, with the load type each one lists.
struct TabText
{
    int loadType;
    const char* caption;
};
// The order must match that of Pages(), because CreatePages pairs the two by index.
constexpr TabText kTabs[] = {
    {int(LoadType::People), "Personen"},
    {int(LoadType::Lighting), "Beleuchtung"},
    {int(LoadType::Machines), "Maschinen und Geräte"},
    {int(LoadType::Infiltration), "Infiltration"},
    {int(LoadType::MassFlows), "Stoffdurchsatz"},
};

/// The help texts, also the tool tips; the list's three lines are translated one by one.
struct HelpText
{
    int control;
    std::vector<std::string_view> lines;
};
const HelpText kHelp[] = {
    {CZuweisungsDlg::kNewGroupButton, {"Hinzufügen einer neuen Raumgruppe"}},
    {CZuweisungsDlg::kDeleteGroupButton, {"Entfernen der gerade ausgewählten Raumgruppe"}},
    {CZuweisungsDlg::kTree, {"Auswahl der zu berücksichtigenden Räume"}},
    {CZuweisungsDlg::kLockBox, {"Blockiert die Veränderung der Raumauswahl in dieser Raumgruppe"}},
    {CZuweisungsDlg::kGroupList,
     {"Liste der Raumgruppen.",
      "Doppelklick auf den Eintrag \"neue Gruppe anlegen\" legt eine neue Raumgruppe an",
      "Doppelklick auf eine Gruppe, um den Namen zu ändern"}},
};

constexpr int kValueRole = Qt::UserRole;

} // namespace

CZuweisungsDlg::CZuweisungsDlg(QWidget* parent) : CDialog(kTemplateId, parent), m_tree(this), m_tabs(this)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    // The filter sits on the application because a key event goes to the focused widget, which is
    // often a control deep inside a tab. It therefore sees the events of all windows and has to
    // sort out the foreign ones itself.
    qApp->installEventFilter(this);
}

CZuweisungsDlg::~CZuweisungsDlg()
{
    // Taken off first, so that no event reaches eventFilter while the members are being destroyed.
    qApp->removeEventFilter(this);
}

const CTranslationModule& CZuweisungsDlg::Translations() const
{
    return ModuleTranslation();
}

std::vector<AssignmentTab*> CZuweisungsDlg::Pages()
{
    return {&m_people, &m_lighting, &m_machines, &m_infiltration, &m_massFlow};
}

AssignmentTab& CZuweisungsDlg::Page(int loadType)
{
    // The load type serves directly as the index, so the LoadType values must equal the positions
    // in Pages(). Anything outside 0 to 4 makes at() throw, a negative value too, since it becomes
    // a huge std::size_t.
    return *Pages().at(std::size_t(loadType));
}

void CZuweisungsDlg::BuildControls()
{
    const auto button = [this](int id, const char* text, auto handler) {
        auto* created = new QPushButton(QString::fromUtf8(text), this);
        SetControlId(*created, id);
        // Without this, Enter in another control of the dialog could press one of these buttons.
        created->setAutoDefault(false);
        connect(created, &QPushButton::clicked, this, handler);
        return created;
    };
    button(kCloseButton, "Schließen", [this] { OnOK(); });
    button(kNewGroupButton, "+", [this] { OnNewGroup(); });
    button(kDeleteGroupButton, "-", [this] { OnDeleteGroup(); });
    m_groups = new QListWidget(this);
    SetControlId(*m_groups, kGroupList);
    // Sorting places entries by their text, so a row number says nothing about the group; code
    // that needs the group reads kValueRole instead.
    m_groups->setSortingEnabled(true);
    connect(m_groups, &QListWidget::itemSelectionChanged, this, [this] { OnGroupSelected(); });
    connect(m_groups, &QListWidget::itemDoubleClicked, this, [this] { OnGroupDoubleClick(); });
    auto* hint = new QLabel(QStringLiteral("Doppelklick auf eine Gruppe, um den Namen zu ändern"), this);
    hint->setWordWrap(true);
    SetControlId(*hint, kHint);
    auto* lock = new QCheckBox(QStringLiteral("Bearbeitung der Raumgruppe sperren"), this);
    SetControlId(*lock, kLockBox);
    // clicked comes only from the user, unlike toggled, so setting the box from m_lock while
    // loading does not call OnLockClicked.
    connect(lock, &QCheckBox::clicked, this, [this] { OnLockClicked(); });
    SetControlId(m_tree, kTree);
    connect(&m_tree, &CGebTreeCtrl::ItemCheckChanged, this,
            [this](QTreeWidgetItem* item) { OnTreeItemChanged(item); });
    SetControlId(m_tabs, kTabControl);
    resize(ScaleHelper().Scale(kWidth), ScaleHelper().Scale(kHeight));
}

bool CZuweisungsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDialogIcons(this);
    setWindowTitle(Tr("Dialog für Raumgruppen und gemeinsame Lastenzuweisung", Translations()));
    EnableDlgItem(this, kLockBox, false);
    if (m_project && m_project->GetElement())
        m_tree.BuildTree(&m_project->GetElement()->GetDocument());
    // The pages must exist before the width is computed, since the size hint of the tab strip
    // depends on their captions.
    CreatePages();
    // Wide enough that the five tabs stand side by side beside the widest left column.
    const CScaleHelper& scale = ScaleHelper();
    const int needed = scale.Scale(kWidestColumn) + 3 * scale.Scale(kMargin) +
                       m_tabs.TabBar()->sizeHint().width() + 2 * kTabFrame;
    // The window only grows here. At scale 1 the need is 280 + 21 + 8 = 309 pixels plus the strip:
    // a strip of 700 needs 1009 and leaves a width of 1060 alone, one of 800 widens it to 1109.
    resize(std::max(width(), needed), height());
    // The help number carries the template id above the lower 16 bits and the control id within
    // them.
    SetHelpId(m_tabs, kTemplateId * 65536 + kTabControl);
    if (m_project) {
        m_tabs.SetNode(m_project);
        m_tabs.InitPages();
    }
    FillGroupList();
    for (const HelpText& help : kHelp)
        if (std::string text; OnHelpText(help.control, text))
            AddDlgItemTool(this, help.control, QString::fromStdString(text));
    // Comes last, because the control states it sets depend on the entry that FillGroupList has
    // chosen.
    UpdateData(false);
    return true;
}

void CZuweisungsDlg::CreatePages()
{
    const std::vector<AssignmentTab*> pages = Pages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        AssignmentTab& page = *pages[i];
        page.SetLoadType(kTabs[i].loadType);
        if (!page.Create(&m_tabs)) {
            CurrentUserDialogs().ShowMessage("coolload", "TabPage could not be created.", MessageIcon::Error);
            // A page that fails is reported and left out, while the others still get their tabs.
            // Tab positions then no longer equal the indices in Pages().
            continue;
        }
        // Qt::Widget makes the page a plain child inside the tab control instead of a window of
        // its own.
        page.setWindowFlags(Qt::Widget);
        m_tabs.AddPage(&page, true, Tr(kTabs[i].caption, Translations()));
    }
}

bool CZuweisungsDlg::OnHelpText(int controlId, std::string& text) const
{
    for (const HelpText& help : kHelp) {
        if (help.control != controlId)
            continue;
        text.clear();
        for (std::string_view line : help.lines)
            text += (text.empty() ? "" : "\n") + Translations().TranslateText(line);
        return true;
    }
    return false;
}

// Exchange and states

void CZuweisungsDlg::DoDataExchange(DataExchange& exchange)
{
    if (exchange.IsLoading()) {
        for (AssignmentTab* page : Pages())
            if (page->HasWindow())
                page->SetRooms(m_selection);
        UpdateControlStates();
    }
    exchange.Check(kLockBox, m_lock);
    // The pages are stored after the dialog's own lock box; in the other direction they receive
    // their rooms before the box is set.
    if (exchange.IsSaving())
        m_tabs.UpdateData(true);
}

int CZuweisungsDlg::ChosenValue() const
{
    const QList<QListWidgetItem*> chosen = m_groups ? m_groups->selectedItems() : QList<QListWidgetItem*>();
    // A missing list or an empty selection counts as the free selection, so callers need no case
    // of their own for it.
    return chosen.isEmpty() ? kFreeSelectionEntry : chosen.front()->data(kValueRole).toInt();
}

void CZuweisungsDlg::UpdateControlStates()
{
    if (!m_project || !m_groups)
        return;
    const int value = ChosenValue();
    EnableDlgItem(this, kLockBox, value >= 0);
    // The tree is open for the free selection and for an unlocked group. With group 2 chosen and
    // m_lock 1, the box can be clicked but the tree is disabled; with m_lock 0 both can be used.
    // On the entry for a new group both are disabled.
    m_tree.setEnabled(value == kFreeSelectionEntry || (value >= 0 && m_lock == 0));
}

void CZuweisungsDlg::FillGroupList()
{
    // Read before clear() deletes the items. The choice is kept by number: with 2 remembered and
    // only groups 0 and 1 left, no entry matches and ChooseValue falls back to the free selection.
    const int remembered = ChosenValue();
    const QSignalBlocker quiet(m_groups);
    m_groups->clear();
    const auto add = [this](const QString& text, int value) {
        auto* item = new QListWidgetItem(text);
        item->setData(kValueRole, value);
        m_groups->addItem(item);
    };
    add(Tr("- neue Gruppe anlegen (Doppelklick) -", Translations()), kNewGroupEntry);
    add(Tr("- freie Auswahl (nicht gespeichert) -", Translations()), kFreeSelectionEntry);
    for (std::size_t i = 0; m_project && i < m_project->m_roomGroups.GetCount(); ++i)
        add(QString::fromStdString(m_project->m_roomGroups.GetGroup(i)->GetName()), int(i));
    ChooseValue(remembered);
}

/// Chooses the first entry of the value, else the free selection; no selection change is reported.
void CZuweisungsDlg::ChooseValue(int value)
{
    // A blocker restores the state it found, so when FillGroupList calls this, the signals stay
    // blocked until that function ends too.
    const QSignalBlocker quiet(m_groups);
    QListWidgetItem* chosen = nullptr;
    QListWidgetItem* free = nullptr;
    for (int row = 0; row < m_groups->count(); ++row) {
        QListWidgetItem* item = m_groups->item(row);
        const int itemValue = item->data(kValueRole).toInt();
        if (!chosen && itemValue == value)
            chosen = item;
        if (!free && itemValue == kFreeSelectionEntry)
            free = item;
    }
    m_groups->setCurrentItem(chosen ? chosen : free);
}

// Layout and keys

void CZuweisungsDlg::showEvent(QShowEvent* event)
{
    CDialog::showEvent(event);
    UpdateData(false);
    Layout(width(), height());
}

void CZuweisungsDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    Layout(width(), height());
}

void CZuweisungsDlg::Layout(int cx, int cy)
{
    // A resize can arrive before BuildControls has made the list; without this test the code below
    // would use null pointers.
    if (!m_groups || cx < 1 || cy < 1)
        return;
    const CScaleHelper& s = ScaleHelper();
    auto* close = GetDlgItem(kCloseButton);
    auto* hint = GetDlgItem(kHint);
    auto* lock = GetDlgItem(kLockBox);
    const int m = s.Scale(kMargin);
    const int g = s.Scale(kGap);
    const int h = std::max(s.Scale(kButtonHeight), close->sizeHint().height());
    const int w = std::max(s.Scale(kButtonWidth), close->sizeHint().width());
    const int k = std::max(s.Scale(kBoxHeight), lock->sizeHint().height());
    const int edges = 2 * m_groups->frameWidth();
    const int itemHeight = m_groups->count() > 0 ? m_groups->sizeHintForRow(0) : fontMetrics().height();
    // The list shows up to seven entries without scrolling, but is never lower than the two
    // buttons beside it with the margin between them. At scale 1 that floor is 7 + 2 * 23 = 53
    // pixels; with rows of 17 and edges of 2, ten entries give 7 * 17 + 2 = 121.
    const int listHeight =
        std::max(edges + std::min(m_groups->count(), kListedEntries) * itemHeight, m + 2 * h);
    close->setGeometry(cx - w - m, cy - h - m, w, h);
    const int bottom = cy - 2 * m - h;
    // r is the right edge of the left column: 40 percent of the width up to a limit. At scale 1 a
    // width of 600 gives 240, while 1060 would give 424 and is held at 280; the tabs then start at
    // 287 and are 1060 - 280 - 14 = 766 wide.
    const int r = std::min(int(RoundToDecimals(kColumnShare * cx, 0)), s.Scale(kWidestColumn));
    MoveDlgItem(this, kNewGroupButton, r - h, m, h, h);
    MoveDlgItem(this, kDeleteGroupButton, r - h, 2 * m + h, h, h);
    m_groups->setGeometry(m, m, r - h - 2 * m, listHeight);
    // The hint wraps, so a narrow column makes it taller and pushes the lock box and the tree
    // down.
    const int t = std::max(s.Scale(kHintHeight), hint->heightForWidth(r - m));
    hint->setGeometry(m, m + listHeight + g, r - m, t);
    // QRect's bottom() is the last row inside the rectangle, hence the 1 before the margin.
    const int lockTop = hint->geometry().bottom() + 1 + m;
    lock->setGeometry(m, lockTop, r - m, k);
    // In a low window the space left can turn negative; the tree then gets a height of 0.
    m_tree.setGeometry(m, lockTop + k + m, r - m, std::max(0, bottom - lockTop - k - m));
    m_tabs.setGeometry(r + m, m, std::max(0, cx - r - 2 * m), std::max(0, bottom - m));
}

/// Ctrl+Tab goes to the next tab, Ctrl+Shift+Tab to the previous one, wrapping at both ends,
/// wherever the focus stands in the dialog.
bool CZuweisungsDlg::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!key || !widget || (widget != this && !isAncestorOf(widget)))
        return CDialog::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    const bool tab = press->key() == Qt::Key_Tab || press->key() == Qt::Key_Backtab;
    if (!tab || !(press->modifiers() & Qt::ControlModifier))
        return CDialog::eventFilter(watched, event);
    // The press is swallowed without effect, so it does not move the focus, and the tab changes on
    // release. Releases made by auto-repeat are skipped, so a key held down moves one tab only,
    // and Ctrl must still be down when Tab is released. Qt delivers Shift+Tab as Key_Backtab,
    // which is why both forms mean backwards.
    if (event->type() == QEvent::KeyRelease && !press->isAutoRepeat())
        MoveToTab(press->key() == Qt::Key_Backtab || (press->modifiers() & Qt::ShiftModifier));
    return true;
}

void CZuweisungsDlg::MoveToTab(bool backwards)
{
    const int count = m_tabs.GetItemCount();
    if (count == 0)
        return;
    // Going back adds count - 1 instead of subtracting 1, which keeps the sum from turning
    // negative: with five tabs, back from 0 gives 4 % 5 = 4 and forward from 4 gives 5 % 5 = 0.
    // The test above keeps the divisor from being 0.
    const int next = (m_tabs.GetCurSel() + (backwards ? count - 1 : 1)) % count;
    m_tabs.SetCurSel(next);
    m_tabs.ShowSelectedPage();
    m_tabs.update();
}
