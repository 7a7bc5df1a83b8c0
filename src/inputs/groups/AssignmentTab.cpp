/*
 * Shows the internal loads of one type for several rooms in a single grid and applies an edit to
 * each selected room that shares the load. A load with id 0 belongs to one room and has its own
 * row; loads with the same nonzero id count as one row, represented by the first one found.
 * OnGridNotify finds the row's load and hands the request on, while hooks such as AddColumns,
 * ShowCell and StoreCell supply the columns. After a change the load is copied to its counterparts
 * and the rooms are marked. m_rows points into the rooms' load lists, so it must be renewed
 * whenever loads are added or removed.
 */
#include "groups/AssignmentTab.h"

#include "loads/HeatLoadCells.h"
#include "loads/InnerLoadColumns.h"
#include "loads/LoadErrorImages.h"
#include "profiles/TimeProfilWnd.h"

#include "loads/CInternalLoads.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "settings/RecordKeys.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "ControlIds.h"
#include "DataChanges.h"
#include "DataExchange.h"
#include "FormatText.h"
#include "LateControls.h"
#include "ModuleTranslation.h"
#include "ScaleHelper.h"
#include "TranslateWindow.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

namespace {

// The layout at 96 dpi, in pixels: margin, gap, hint height; below the smallest size the page
// keeps its layout.
constexpr int kMargin = 7;
constexpr int kGap = 4;
constexpr int kHintHeight = 13;
constexpr int kSmallestWidth = 400;
constexpr int kSmallestHeight = 200;
// The page's preferred size at 96 dpi: the template's 464 x 202 dialog units.
constexpr int kPreferredWidth = 700;
constexpr int kPreferredHeight = 330;

/// The grid's set-up value and name, as every assignment tab gives them.
constexpr int kSetupValue = 2;
constexpr const char* kGridName = "INNERLOADSTAB";

/// The "genutzt in" column.
constexpr std::string_view kUsedInHeader = "@Spalte@Last\ngenutzt in";
constexpr int kUsedInWidth = 15;

// Gives null both for a room without such a record and for a record of another type; callers have
// to check.
KXRaumDaten* RoomRecord(const Raum& room)
{
    return dynamic_cast<KXRaumDaten*>(room.GetRecord(KX_RAUM));
}

bool HoldsId(const CInternalLoads& loads, unsigned id)
{
    for (int i = 0; i < loads.GetCount(); ++i)
        if (loads.GetAt(i)->m_id == id)
            return true;
    return false;
}

} // namespace

AssignmentTab::AssignmentTab(int loadType, QWidget* parent)
    : KXZYTabPage(kTemplateId, parent), m_loadType(loadType)
{
    m_preferredWidth = ScaleHelper().Scale(kPreferredWidth);
    m_preferredHeight = ScaleHelper().Scale(kPreferredHeight);
}

const CTranslationModule& AssignmentTab::Translations() const
{
    return ModuleTranslation();
}

void AssignmentTab::BuildControls()
{
    SetControlId(*new QLabel(this), kHint);
    m_grid = CreateGrid(*this);
    // The page also works without a grid, which is why later uses of m_grid are guarded.
    if (!m_grid)
        return;
    SetControlId(*m_grid->Widget(), kGridControl);
    // OnGridNotify ignores notifications that carry a different control number.
    m_grid->SetListener(this, kGridControl);
}

bool AssignmentTab::OnInitDialog()
{
    TranslateWindow(*this, Translations());
    setWindowTitle(Tr(Caption(), Translations()));
    SetHelpIds(*this, PageHelpId());
    if (auto* hint = FindControlAs<QLabel>(*this, kHint))
        hint->setText(Tr("F5 Zeile einfügen, F6 Zeile löschen", Translations()));
    // The images must exist before SetupGrid passes them to the state column, and the columns
    // before UpdateData fills the rows.
    m_errorImages = MakeLoadErrorImages();
    SetupGrid();
    UpdateData(false);
    return true;
}

void AssignmentTab::SetupGrid()
{
    if (!HasWindow() || !m_grid)
        return;
    m_grid->Reset();
    m_grid->ApplyColours(grid::GridColours{}, 1);
    m_grid->SetGridNumber(PageHelpId());
    m_grid->SetSetupValue(kSetupValue);
    m_grid->SetName(kGridName);
    // Added ahead of the derived page's columns, so it takes the first place. OnCellText and
    // OnTooltip recognise it by kUsedInColumn.
    m_grid->AddColumn(grid::ColumnKind::Text, ColumnHeader(kUsedInHeader, {}, false), {}, kUsedInWidth,
                      grid::kReadOnly);
    AddColumns(*m_grid);
    m_grid->FinishSetup(0, 0, 0);
    m_grid->SetColumnImages(StateColumn(), -1, m_errorImages, 0);
    m_grid->RefreshCell(-1, -1);
}

void AssignmentTab::resizeEvent(QResizeEvent* event)
{
    KXZYTabPage::resizeEvent(event);
    const int cx = std::max(width(), kSmallestWidth);
    const int cy = std::max(height(), kSmallestHeight);
    // Gives up only if both dimensions are too small. If just one is, the clamped value applies: a
    // page of 300 x 500 is laid out as 400 x 500.
    if (width() < kSmallestWidth && height() < kSmallestHeight)
        return;
    const CScaleHelper& scale = ScaleHelper();
    const int m = scale.Scale(kMargin);
    const int g = scale.Scale(kGap);
    // A font taller than the scaled hint height wins, so the text is not cut off.
    const int t = std::max(scale.Scale(kHintHeight), fontMetrics().height());
    if (QWidget* hint = GetDlgItem(kHint))
        hint->setGeometry(m, g, cx - 2 * m, t);
    // The grid starts below the hint with a gap on either side. Unscaled, with a hint height of
    // 13, it begins at 2 * 4 + 13 = 21 and is 309 high on a page of 330.
    if (m_grid)
        m_grid->Widget()->setGeometry(0, 2 * g + t, cx, cy - 2 * g - t);
}

// Rooms and rows

void AssignmentTab::SetRooms(const std::vector<Raum*>& rooms)
{
    m_rooms = rooms;
    // Before the window exists the rooms are only kept; OnInitDialog loads them later.
    if (HasWindow())
        UpdateData(false);
}

void AssignmentTab::DoDataExchange(DataExchange& exchange)
{
    // Saving has nothing to do here, because OnCommit stores each cell as it is edited.
    if (!exchange.IsLoading())
        return;
    RebuildRows();
    RefreshAll();
}

// Null means that the room has no usable record. The loops over rooms skip such a room.
CInternalLoads* AssignmentTab::LoadsOf(const Raum& room) const
{
    KXRaumDaten* record = RoomRecord(room);
    return record ? &record->GetInternalLoadsOfType(m_loadType) : nullptr;
}

void AssignmentTab::RebuildRows()
{
    m_rows.clear();
    // The first pass collects the rooms' own loads, the second the shared ones, each id once. With
    // ids 0 and 7 in room A and 7 and 9 in room B, the rows are A's 0, A's 7 and B's 9.
    for (const bool own : {true, false})
        for (const Raum* room : m_rooms)
            if (const CInternalLoads* loads = LoadsOf(*room))
                for (int i = 0; i < loads->GetCount(); ++i) {
                    CInternalLoad* load = loads->GetAt(i);
                    // The test for a nonzero id has to come before FindRowById, which would take
                    // any two own loads for the same one since both have id 0.
                    if (own ? load->m_id == 0 : load->m_id != 0 && FindRowById(*load) < 0)
                        m_rows.push_back(load);
                }
}

int AssignmentTab::FindRowById(const CInternalLoad& load) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [&load](const CInternalLoad* row) { return row->m_id == load.m_id; });
    return found == m_rows.end() ? -1 : int(found - m_rows.begin());
}

int AssignmentTab::CountRoomsWithLoad(const CInternalLoad& load) const
{
    // Id 0 is no shared key: comparing it across rooms would count unrelated loads.
    if (load.m_id == 0)
        return 1;
    return int(std::count_if(m_rooms.begin(), m_rooms.end(), [&](const Raum* room) {
        const CInternalLoads* loads = LoadsOf(*room);
        return loads && HoldsId(*loads, load.m_id);
    }));
}

int AssignmentTab::CollectRoomsOfRow(const CInternalLoad& load, std::vector<Raum*>& rooms) const
{
    // The caller's vector is emptied first, so it can be reused; the result is its new size.
    rooms.clear();
    if (load.m_id == 0) {
        if (Raum* room = OwnRoomOf(load))
            rooms.push_back(room);
        return int(rooms.size());
    }
    for (Raum* room : m_rooms)
        if (const CInternalLoads* loads = LoadsOf(*room); loads && HoldsId(*loads, load.m_id))
            rooms.push_back(room);
    return int(rooms.size());
}

// Copies the edited load over its counterpart in each other selected room. An own load has none,
// so id 0 ends the call.
void AssignmentTab::PropagateLoad(const CInternalLoad& load)
{
    if (load.m_id == 0)
        return;
    for (const Raum* room : m_rooms) {
        const CInternalLoads* loads = LoadsOf(*room);
        for (int i = 0; loads && i < loads->GetCount(); ++i) {
            CInternalLoad* other = loads->GetAt(i);
            // This room holds the edited load itself and needs no copy. As in the match below, the
            // search ends at the first hit, which relies on an id occurring once per room.
            if (other == &load)
                break;
            if (other->m_id == load.m_id) {
                CopyLoad(*other, load);
                break;
            }
        }
    }
}

void AssignmentTab::MarkRoomsChanged()
{
    // Covers all selected rooms, including those that do not hold the changed load.
    for (Raum* room : m_rooms)
        room->RequestRecalculation(0, 1);
    // Above the modal dialog there is no page to refresh: the project page rebuilds when it closes.
    NotifyDataModified(nullptr, this, true);
}

void AssignmentTab::Changed(const CInternalLoad& load)
{
    // The copies come first, so the other rooms already have the new values when they are marked
    // for recalculation.
    PropagateLoad(load);
    MarkRoomsChanged();
}

Raum* AssignmentTab::OwnRoomOf(const CInternalLoad& load) const
{
    // A shared load is refused even if it knows a room, because its row stands for several rooms.
    if (load.m_id != 0 || !load.GetRoom())
        return nullptr;
    return load.GetRoom()->GetLoadRoomElement();
}

KXRaumDaten* AssignmentTab::OwnRoomRecordOf(const CInternalLoad& load) const
{
    const Raum* room = OwnRoomOf(load);
    return room ? RoomRecord(*room) : nullptr;
}

bool AssignmentTab::EditUsageProfileOf(CInternalLoad& load)
{
    // Only an own load can name a room record for the profile; a shared one passes null and is
    // edited as a group load.
    return load.m_id == 0 ? EditLoadUsageProfile(this, load, OwnRoomRecordOf(load), ProfileKind::RoomLoad)
                          : EditLoadUsageProfile(this, load, nullptr, ProfileKind::GroupLoad);
}

KXGebDaten* AssignmentTab::Project() const
{
    // Uses the page's own node when that is the project record, and otherwise goes through the
    // first room's document. With neither, the result is null, and inserting a row does nothing.
    if (auto* project = dynamic_cast<KXGebDaten*>(GetNode()))
        return project;
    if (m_rooms.empty())
        return nullptr;
    return dynamic_cast<KXGebDaten*>(
        m_rooms.front()->GetDocument().GetProjectElement().GetRecord(KX_BUILDING));
}

void AssignmentTab::RefreshAll()
{
    if (m_grid)
        m_grid->RefreshCell(-1, -1);
}

// Grid requests

CInternalLoad* AssignmentTab::RowLoad(const grid::GridNotification& request) const
{
    // The row number comes from the grid and can lie outside the list, for instance when there are
    // no rows.
    return request.row >= 0 && request.row < int(m_rows.size()) ? m_rows[request.row] : nullptr;
}

void AssignmentTab::OnGridNotify(grid::GridNotification& notification)
{
    // Cleared up front, so a request that no handler below accepts goes back as unhandled.
    notification.handled = 0;
    if (notification.controlId != kGridControl)
        return;
    // Handled before the row lookup, because inserting needs no existing load and must work in an
    // empty grid.
    if (notification.code == grid::Code::RowInsert)
        return OnInsertRow(notification);
    CInternalLoad* load = RowLoad(notification);
    if (!load)
        return;
    switch (notification.code) {
    case grid::Code::CellText:
        return OnCellText(notification, *load);
    case grid::Code::CellCommitted:
        return OnCommit(notification, *load);
    case grid::Code::CellTooltip:
        return OnTooltip(notification, *load);
    case grid::Code::RowDelete:
        return OnDeleteRow(notification, *load);
    case grid::Code::CellAction:
    case grid::Code::CellActivate:
        return OnCellAction(notification, *load);
    default:
        return;
    }
}

void AssignmentTab::OnCellText(grid::GridNotification& request, CInternalLoad& load)
{
    request.handled = 1;
    if (request.column != kUsedInColumn)
        return ShowCell(request, load);
    request.text = FormatText(Tr("%d von %d Räumen", Translations()).toStdString(),
                              {CountRoomsWithLoad(load), int(m_rooms.size())});
}

void AssignmentTab::OnCommit(grid::GridNotification& request, CInternalLoad& load)
{
    // A rejected value leaves handled at 0 and touches neither the other rooms nor the grid.
    if (!StoreCell(request, load))
        return;
    request.handled = 1;
    Changed(load);
    RefreshAll();
}

void AssignmentTab::OnTooltip(grid::GridNotification& request, CInternalLoad& load)
{
    request.handled = 1;
    if (request.column != kUsedInColumn) {
        request.text = CellTooltip(request.column, load);
        return;
    }
    std::vector<Raum*> rooms;
    const int count = CollectRoomsOfRow(load, rooms);
    request.text =
        FormatText(Tr("Diese innere Last ist in %d von %d der ausgewählten Räume vorhanden.", Translations())
                       .toStdString(),
                   {count, int(m_rooms.size())});
    // One line per room, for example "101 - Büro", below the sentence with the counts.
    for (const Raum* room : rooms)
        request.text += "\n" + room->GetNumber() + " - " + room->GetName();
}

void AssignmentTab::OnCellAction(grid::GridNotification& request, CInternalLoad& load)
{
    const Action action = RunCellAction(request.column, load);
    if (action == Action::Unhandled)
        return;
    // Only a real change is copied and marks the rooms. Any other handled action just refreshes
    // the grid.
    if (action == Action::Changed)
        Changed(load);
    RefreshAll();
    request.handled = 1;
}

/// One new id for all selected rooms: the row is one load in each of them.
void AssignmentTab::OnInsertRow(grid::GridNotification& request)
{
    KXGebDaten* project = Project();
    if (m_rooms.empty() || !project)
        return;
    // Created once before the loop: separate ids per room would give separate rows instead of a
    // shared one.
    const unsigned id = project->GetLoadIds().CreateID(m_loadType);
    for (auto room = m_rooms.rbegin(); room != m_rooms.rend(); ++room)
        if (CInternalLoads* loads = LoadsOf(**room))
            AddLoad(*loads, id);
    request.handled = 1;
    // m_rows does not contain the new loads yet; this reload goes through RebuildRows and picks
    // them up.
    UpdateData(false);
    MarkRoomsChanged();
}

/// Deletes the first row that the request names, without asking: a room's own load from its room,
/// a shared one from every selected room, whose id is then released unless another room holds it.
void AssignmentTab::OnDeleteRow(grid::GridNotification& request, CInternalLoad& load)
{
    // Copied because the loop below removes the very load that the reference stands for.
    const unsigned id = load.m_id;
    if (id == 0) {
        CInternalLoads* owner = load.GetOwner();
        // The row goes only if the owner really removed the load. Erasing this one entry is
        // enough, as no other row refers to an own load.
        if (owner && owner->RemoveAt(owner->IndexOf(&load)))
            m_rows.erase(m_rows.begin() + request.row);
    } else {
        for (const Raum* room : m_rooms)
            if (CInternalLoads* loads = LoadsOf(*room))
                for (int i = 0; i < loads->GetCount(); ++i)
                    if (loads->GetAt(i)->m_id == id) {
                        loads->RemoveAt(i);
                        // Leaves the list right after the removal, since the later entries have
                        // moved up and the loop index no longer fits them.
                        break;
                    }
        // Comes after the loop, when the id has been taken out of the selected rooms.
        if (KXGebDaten* project = Project())
            project->GetLoadIds().ReleaseID(m_loadType, id);
        // The row still points at a removed load, so the list is built anew before the grid asks
        // for cells again.
        RebuildRows();
    }
    request.handled = 1;
    RefreshAll();
    MarkRoomsChanged();
}
