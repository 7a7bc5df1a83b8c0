/*
 * Runs the dialog that shows two load lists of one room in two grids and routes their
 * notifications. OnGridNotify turns the control id into a load type, the notification code into a
 * handler, and calls that handler with the room's matching list. Nothing is answered until
 * SetLoadTypes has given valid types and a room record has been taken. Both grids must be visible
 * before SetupGrid, which skips a second grid that is not shown. Handlers set handled to 1 once
 * they have dealt with a request.
 */
#include "infiltration/CInfiltrationDlg.h"
#include "infiltration/FlowCells.h"

#include "infiltration/FlowColumns.h"
#include "loads/LoadErrorImages.h"

#include "loads/CInternalLoads.h"
#include "records/KXRaumDaten.h"
#include "settings/RecordKeys.h"

#include "CProElement.h"
#include "Checks.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "FormatText.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

/// The grids' set-up value, as every load list gives it.
constexpr int kSetupValue = 2;
/// The key of the air-flow grid's stored column widths. The mass-flow grid has columns of its own
/// and keeps its widths under a key of its own.
constexpr const char* kAirFlowGridName = "INNERLOADSINF";
// Must differ from the air-flow key, or the two grids would share stored widths.
constexpr const char* kMassFlowGridName = "INNERLOADSINFM";

constexpr const char* kCaption = "Infiltration und Stoffdurchsatz";
constexpr const char* kAirFlowCaption = "Luftvolumenstrom";
constexpr const char* kMassFlowCaption = "Stoffdurchsatz";

bool IsLoadType(int type)
{
    // Also turns away -1, the value of both types before SetLoadTypes.
    return type >= 0 && type < kLoadTypeCount;
}

} // namespace

CInfiltrationDlg::CInfiltrationDlg(QWidget* parent) : CListDlg(parent) {}

void CInfiltrationDlg::SetLoadTypes(int upper, int lower)
{
    m_upperType = upper;
    m_lowerType = lower;
}

void CInfiltrationDlg::TakeRoomRecord()
{
    // A record with another key leaves m_room as it was. With the right key but another class the
    // cast makes m_room null, and the grids then answer nothing.
    if (GetData() && GetData()->GetKey() == KX_RAUM)
        m_room = dynamic_cast<KXRaumDaten*>(GetData());
}

void CInfiltrationDlg::DoDataExchange(DataExchange& exchange)
{
    CListDlg::DoDataExchange(exchange);
    // The room is taken only while data is loaded into the dialog, after the base class has done
    // its part.
    if (exchange.IsLoading())
        TakeRoomRecord();
}

/// "Luftvolumenstrom (F5 Zeile einfügen, F6 Zeile löschen)".
QString CInfiltrationDlg::CaptionWithHint(std::string_view caption) const
{
    // Hint, caption and bracket pattern are translated separately; the hint then replaces the
    // placeholder in the pattern.
    const std::string hint = Tr("F5 Zeile einfügen, F6 Zeile löschen", Translations()).toStdString();
    return Tr(caption, Translations()) +
           QString::fromStdString(FormatText(Tr(" (1!%s)", Translations()).toStdString(), {hint}));
}

bool CInfiltrationDlg::OnInitDialog()
{
    CListDlg::OnInitDialog();
    // Comes before SetupGrid, which would otherwise leave the mass-flow grid without columns.
    ShowMassFlowGrid();
    if (auto* hint = FindControlAs<QLabel>(*this, kHint))
        hint->setText(CaptionWithHint(kAirFlowCaption));
    TakeRoomRecord();
    // Has to precede SetupGrid, which hands these images to the check columns.
    m_errorImages = MakeLoadErrorImages();
    setWindowTitle(Tr(kCaption, Translations()));
    SetHelpIds(*this, kHelpId);
    SetupGrid();
    return true;
}

void CInfiltrationDlg::ShowMassFlowGrid()
{
    // Does nothing if the grid is already shown, so repeated calls from OnSize are harmless.
    if (GetSecondGrid() && !IsSecondGridShown())
        ShowSecondGrid(true, CaptionWithHint(kMassFlowCaption));
}

void CInfiltrationDlg::OnSize(int width, int height)
{
    // A size event can arrive before the window exists; then only the base class handles it.
    if (HasWindow())
        ShowMassFlowGrid(); // lays the dialog out itself
    CListDlg::OnSize(width, height);
}

void CInfiltrationDlg::SetupGrid()
{
    CListDlg::SetupGrid();
    if (!HasWindow())
        return;
    struct GridSetup
    {
        grid::GridControl* grid;
        int number;
        const char* name;
        std::span<const FlowColumnInfo> columns;
        int checkColumn;
    };
    // The check columns carry no offset here, unlike in the assignment tabs, because these grids
    // start directly with the flow columns. A hidden second grid is entered as null and skipped in
    // the loop.
    const GridSetup grids[] = {
        {GetGrid(), kPlacementKey, kAirFlowGridName, AirFlowColumns(), int(AirFlowColumn::Check)},
        {IsSecondGridShown() ? GetSecondGrid() : nullptr, kMassFlowGridNumber, kMassFlowGridName,
         MassFlowColumns(), int(MassFlowColumn::Check)},
    };
    for (const GridSetup& setup : grids) {
        if (!setup.grid)
            continue;
        setup.grid->SetGridNumber(setup.number);
        setup.grid->SetSetupValue(kSetupValue);
        setup.grid->SetName(setup.name);
        // Columns are added before FinishSetup, and the check column gets its images only after
        // that.
        AddFlowColumns(*setup.grid, setup.columns);
        setup.grid->FinishSetup(0, 0, 0);
        setup.grid->SetColumnImages(setup.checkColumn, -1, m_errorImages, 0);
        setup.grid->RefreshCell(-1, -1);
    }
}

void CInfiltrationDlg::Redraw(grid::GridControl* grid)
{
    if (grid)
        grid->RefreshCell(-1, -1);
}

FlowCellContext CInfiltrationDlg::CellContext(grid::GridControl& grid) const
{
    const Raum* room = m_room ? m_room->GetRoomElement() : nullptr;
    // The 0 after the grid is the column offset: grid column and list column are the same here.
    // Without a room element, area and volume are 0.
    return {grid, 0, room ? room->GetFloorArea() : 0.0, room ? room->GetVolume() : 0.0, room, kCaption};
}

CInfiltrationDlg::Handler CInfiltrationDlg::HandlerOf(int controlId, grid::Code code)
{
    using grid::Code;
    // Any control other than the first grid counts as mass flow here; OnGridNotify drops foreign
    // controls because LoadTypeOf gives -1 for them.
    const bool air = controlId == kFirstGrid;
    switch (code) {
    case Code::CellText:
        return air ? &CInfiltrationDlg::OnAirFlowText : &CInfiltrationDlg::OnMassFlowText;
    case Code::CellCommitted:
        return air ? &CInfiltrationDlg::OnAirFlowCommit : &CInfiltrationDlg::OnMassFlowCommit;
    case Code::CellActivate:
    // Activating a cell and its explicit action run the same editor.
    case Code::CellAction:
        return air ? &CInfiltrationDlg::OnAirFlowAction : &CInfiltrationDlg::OnMassFlowAction;
    // From here on one handler serves both grids, since it receives the list that belongs to the
    // notifying grid.
    case Code::RowInsert:
        return &CInfiltrationDlg::OnRowInsert;
    case Code::RowDelete:
        return &CInfiltrationDlg::OnRowDelete;
    case Code::EditStarted:
        return &CInfiltrationDlg::OnEditStarted;
    case Code::Clipboard:
        return &CInfiltrationDlg::OnCopy;
    case Code::Paste:
        return &CInfiltrationDlg::OnPaste;
    case Code::CellTooltip:
        return &CInfiltrationDlg::OnCellHelp;
    default:
        return nullptr;
    }
}

grid::GridControl* CInfiltrationDlg::GridOf(int controlId) const
{
    return controlId == kFirstGrid ? GetGrid() : controlId == kSecondGrid ? GetSecondGrid() : nullptr;
}

int CInfiltrationDlg::LoadTypeOf(int controlId) const
{
    const int type = controlId == kFirstGrid ? m_upperType : controlId == kSecondGrid ? m_lowerType : -1;
    // An upper or lower type outside 0 to kLoadTypeCount - 1 ends as -1, just like an unknown
    // control.
    return IsLoadType(type) ? type : -1;
}

void CInfiltrationDlg::OnGridNotify(grid::GridNotification& notification)
{
    // Cleared first, so that every early return reports the request as not handled.
    notification.handled = 0;
    const int type = LoadTypeOf(notification.controlId);
    const Handler handler = HandlerOf(notification.controlId, notification.code);
    if (type < 0 || !handler || !m_room)
        return;
    // Handlers such as OnAirFlowText give up without a grid, so a missing one is filled in from
    // the control id.
    if (!notification.grid)
        notification.grid = GridOf(notification.controlId);
    (this->*handler)(notification, m_room->GetInternalLoadsOfType(type));
}

bool CInfiltrationDlg::GetHelpText(int controlId, std::string& text) const
{
    ReportNullPointer(GetData());
    const grid::GridControl* grid = GridOf(controlId);
    const int type = LoadTypeOf(controlId);
    if (!m_room || !grid || type < 0)
        return false;
    int column = -1;
    int row = -1;
    // The grid supplies the cell that help was asked for; both indices start at -1.
    grid->GetHelpCell(column, row);
    return GetHelpTextAt(controlId, column, row, text);
}

bool CInfiltrationDlg::GetHelpTextAt(int controlId, int column, int row, std::string& text) const
{
    const int type = LoadTypeOf(controlId);
    if (!m_room || type < 0)
        return false;
    const CInternalLoad* load = m_room->GetInternalLoadsOfType(type).GetAt(row);
    // A null load makes both casts null, so the method ends with false.
    const auto* air = dynamic_cast<const CInternalInfLoad*>(load);
    const auto* mass = dynamic_cast<const CInternalInfMassLoad*>(load);
    // Grid and load class must agree: a mass flow in the upper grid gets no help text.
    if (controlId == kFirstGrid && air)
        text = AirFlowHelp(column, air->GetTemperatureSourceText(-1));
    else if (controlId == kSecondGrid && mass)
        text = MassFlowHelp(column, *mass);
    else
        return false;
    // An empty text counts as no help, although text has then already been overwritten.
    return !text.empty();
}

void CInfiltrationDlg::OnCellHelp(grid::GridNotification& request, CInternalLoads&)
{
    // The passed list is not needed, because GetHelpTextAt finds it again through the control id.
    // Without a text, handled stays 0.
    if (GetHelpTextAt(request.controlId, request.column, request.row, request.text))
        request.handled = 1;
}

/// The grid sends F8 as it is pressed; the list's own turn of a released F8 into a cell action
/// would run the action a second time.
void CInfiltrationDlg::keyReleaseEvent(QKeyEvent* event)
{
    // Accepting the event ends it here; other keys, and F8 without a grid, go on to the base
    // class.
    if (event->key() == Qt::Key_F8 && GetGrid()) {
        event->accept();
        return;
    }
    CListDlg::keyReleaseEvent(event);
}
