/*
 * Runs the list dialog for one load type of a room: it prepares the grid from the load type, then
 * passes each grid notification to a handler along with the room's list of that type. The room
 * pointer is taken from the dialog's data record on loading and again at initialisation, and the
 * handlers are reached only once it is set. The load type has to be known before initialisation,
 * since the title, help id, grid number and columns are all chosen from it there.
 */
#include "loads/CInnerLoadsDlg.h"

#include "loads/InnerLoadColumns.h"
#include "loads/LoadErrorImages.h"

#include "loads/CInternalLoads.h"
#include "records/KXRaumDaten.h"
#include "settings/KXAusPageInfo.h"
#include "settings/RecordKeys.h"

#include "CProElement.h"
#include "Checks.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "TranslateWindow.h"

namespace {

/// What each load type gives the dialog: its numbers and its caption.
struct LoadTypeInfo
{
    int placementKey; ///< also the grid's number
    int helpId;
    std::string_view caption;
};

// Indexed by load type, so the order of the rows is fixed: 0 people, 1 lighting, 2 machines.
constexpr LoadTypeInfo kTypes[] = {
    {50500, 30302, "Personen"},
    {50300, 30300, "Beleuchtung"},
    {50400, 30301, "Maschinen und Geräte"},
};

const LoadTypeInfo* TypeInfo(int type)
{
    // The initial type -1 fails this test; the failure is reported and the caller gets null, which
    // each caller here tests before use.
    const bool known = type >= 0 && type < int(std::size(kTypes));
    ReportUnintendedRoutine(known);
    return known ? &kTypes[type] : nullptr;
}

/// The grid's set-up value and name, as every load list gives them.
constexpr int kSetupValue = 2;
constexpr const char* kGridName = "INNERLOADS";

} // namespace

CInnerLoadsDlg::CInnerLoadsDlg(QWidget* parent) : CListDlg(parent) {}

bool CInnerLoadsDlg::IsKnownType() const
{
    // The same range as in TypeInfo but without the report, because this runs for the
    // notifications of the grid.
    return m_loadType >= 0 && m_loadType < int(std::size(kTypes));
}

int CInnerLoadsDlg::GetPlacementKey() const
{
    const LoadTypeInfo* info = TypeInfo(m_loadType);
    return info ? info->placementKey : GetTemplateId();
}

void CInnerLoadsDlg::TakeRoomRecord()
{
    // m_room points at the dialog's own data record and is no copy, so edits made through it
    // change that record directly.
    if (GetData() && GetData()->GetKey() == KX_RAUM)
        m_room = dynamic_cast<KXRaumDaten*>(GetData());
}

void CInnerLoadsDlg::DoDataExchange(DataExchange& exchange)
{
    CListDlg::DoDataExchange(exchange);
    if (exchange.IsLoading())
        TakeRoomRecord();
}

bool CInnerLoadsDlg::OnInitDialog()
{
    CListDlg::OnInitDialog();
    TakeRoomRecord();
    // The images must exist before SetupGrid runs, which hands them to the check column.
    m_errorImages = MakeLoadErrorImages();
    if (const LoadTypeInfo* info = TypeInfo(m_loadType)) {
        SetHelpIds(*this, info->helpId);
        setWindowTitle(Tr(info->caption, Translations()));
    }
    SetupGrid();
    return true;
}

void CInnerLoadsDlg::SetupGrid()
{
    CListDlg::SetupGrid();
    grid::GridControl* control = GetGrid();
    if (!HasWindow() || !control)
        return;
    if (const LoadTypeInfo* info = TypeInfo(m_loadType))
        control->SetGridNumber(info->placementKey);
    control->SetSetupValue(kSetupValue);
    control->SetName(kGridName);
    // Every load type gets the same number of columns, with hidden ones where a column does not
    // apply. That is why the fixed number of the check column is right below for each type.
    AddLoadColumns(*control, m_loadType);
    control->FinishSetup(0, 0, 0);
    control->SetColumnImages(int(LoadColumn::Check), -1, m_errorImages, 0);
    // Column and row -1 stand for the whole grid, as in RedrawAll.
    control->RefreshCell(-1, -1);
}

void CInnerLoadsDlg::RedrawAll()
{
    if (GetGrid())
        GetGrid()->RefreshCell(-1, -1);
}

double CInnerLoadsDlg::FloorArea() const
{
    const Raum* room = m_room ? m_room->GetRoomElement() : nullptr;
    // Without a room or its element the area is 0, and the values per m² derived from it are then
    // shown as 0.
    return room ? room->GetFloorArea() : 0.0;
}

CInternalHeatLoad* CInnerLoadsDlg::HeatLoadAt(CInternalLoads& loads, int row) const
{
    // Gives null for an entry that is not a heat load; the cell handlers then leave the request
    // unhandled.
    return dynamic_cast<CInternalHeatLoad*>(loads.GetAt(row));
}

CInnerLoadsDlg::Handler CInnerLoadsDlg::HandlerOf(grid::Code code)
{
    using grid::Code;
    switch (code) {
    case Code::CellText:
        return &CInnerLoadsDlg::OnCellText;
    case Code::CellCommitted:
        return &CInnerLoadsDlg::OnCommit;
    case Code::RowInsert:
        return &CInnerLoadsDlg::OnRowInsert;
    case Code::RowDelete:
        return &CInnerLoadsDlg::OnRowDelete;
    case Code::EditStarted:
        return &CInnerLoadsDlg::OnEditStarted;
    case Code::Clipboard:
        return &CInnerLoadsDlg::OnCopy;
    case Code::Paste:
        return &CInnerLoadsDlg::OnPaste;
    case Code::CellActivate:
    case Code::CellAction:
        return &CInnerLoadsDlg::OnCellAction;
    case Code::CellTooltip:
        return &CInnerLoadsDlg::OnCellHelp;
    // Null makes OnGridNotify return with the notification marked as unhandled.
    default:
        return nullptr;
    }
}

void CInnerLoadsDlg::OnGridNotify(grid::GridNotification& notification)
{
    // Cleared first, so that each early return below leaves the request unhandled; a handler sets
    // it to 1 when it has answered.
    notification.handled = 0;
    const Handler handler = HandlerOf(notification.code);
    if (notification.controlId != kFirstGrid || !handler || !IsKnownType())
        return;
    if (!m_room) {
        // A commit without a room would lose the user's input, so it alone is reported; other
        // requests are dropped quietly.
        if (notification.code == grid::Code::CellCommitted)
            ReportNullPointer(m_room);
        return;
    }
    (this->*handler)(notification, m_room->GetInternalLoadsOfType(m_loadType));
}

bool CInnerLoadsDlg::GetHelpText(int controlId, std::string& text) const
{
    ReportNullPointer(GetData());
    if (!m_room || controlId != kFirstGrid || !GetGrid())
        return false;
    // If no cell is filled in, the row stays -1.
    int column = -1;
    int row = -1;
    GetGrid()->GetHelpCell(column, row);
    return GetHelpTextAt(column, row, text);
}

bool CInnerLoadsDlg::GetHelpTextAt(int column, int row, std::string& text) const
{
    if (!m_room || !m_room->GetInternalLoadsOfType(m_loadType).IsValidIndex(row))
        return false;
    const std::string_view help = LoadColumnHelp(column, m_loadType);
    // Reached for a column outside the table and for the id column, whose help is empty; the text
    // is left unchanged.
    if (help.empty())
        return false;
    text = Tr(help, Translations()).toStdString();
    return true;
}

void CInnerLoadsDlg::OnCellHelp(grid::GridNotification& request, CInternalLoads&)
{
    if (GetHelpTextAt(request.column, request.row, request.text))
        request.handled = 1;
}

bool CInnerLoadsDlg::GoToMessageCell(const MessageEntry& entry)
{
    if (entry.controlId != kFirstGrid || !m_room || !GetGrid() ||
        !m_room->GetInternalLoadsOfType(m_loadType).IsValidIndex(entry.row))
        return false;
    // A message without a column, given as a negative number, selects the first column of its row.
    GetGrid()->SetCurrentCell(std::max(entry.column, 0), entry.row);
    GetGrid()->Widget()->setFocus(Qt::OtherFocusReason);
    return true;
}
