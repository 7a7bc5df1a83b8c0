/*
 * Shows an element's hourly results in a grid that asks for its contents instead of being filled.
 * SetupGrid creates the columns; afterwards OnGridNotify answers requests for cell text, copies
 * and help, taking numbers from CellValue, which turns a row into a calculation hour. RefreshMarks
 * sets the marks on the extremes and runs when DoDataExchange loads. Because set-up clears marks,
 * OnShowWindow sets the grid up first and exchanges data last. Without results, cells are left
 * unanswered, copies are empty and no marks are set.
 */
#include "CResultFrameTab.h"

#include "ResultRecords.h"
#include "ResultTableColumns.h"

#include "Checks.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "FormatText.h"
#include "HourlyArrays.h"
#include "ModuleTranslation.h"
#include "TranslateWindow.h"
#include "Translation.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/ProjectLookups.h"

#include <QKeyEvent>

#include <cmath>
#include <limits>

namespace {

/// The grid's set-up value and the arguments of its set-up call after the columns.
constexpr int kSetupValue = 0;
constexpr int kFinishSetup[] = {0, 1, 1};
constexpr int kApplyColoursFlag = 1;
/// A series whose largest step between hours is at most this gets no marks.
constexpr double kFlatStep = 0.001;

/// The grid's report that an editor opened; the table only acknowledges it.
constexpr auto kEditStarted = grid::Code(-908);

// NaN is unequal even to itself, so callers have to test for it with std::isnan.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

/// The colours of the table: background, alternate rows, current row, derived values, then none.
constexpr grid::GridColours kTableColours{0xFFFFFF, 0xFFAAAA, 0xAAAAFF, 0x96FFFF, 0, 0, 0, 0};

bool InTable(int column, int row)
{
    return column >= 0 && column < CResultFrameTab::kColumns && row >= 0 && row < CResultFrameTab::kRows;
}

} // namespace

CResultFrameTab::CResultFrameTab(QWidget* parent) : CListDlg(parent)
{
    // SetupGrid hands m_colours to the grid, so they are chosen before any set-up can run.
    m_colours = kTableColours;
}

bool CResultFrameTab::OnInitDialog()
{
    const bool result = CListDlg::OnInitDialog();
    SetHelpId(*this, kHelpId);
    ShowDlgItem(this, kSecondGrid, false);
    ShowDlgItem(this, kHint, false);
    setWindowTitle(Tr("Ergebnisse", Translations()));
    ShowDlgItem(this, kOkButton, false);
    // A plain child of its tab: no caption and no frame of its own.
    setWindowFlags(Qt::Widget);
    return result;
}

// Set-up

void CResultFrameTab::SetupGrid()
{
    CListDlg::SetupGrid();
    grid::GridControl* table = GetGrid();
    const CProElex* record = GetData();
    if (!record || !HasWindow() || !table)
        return;
    const ResultTableFormats formats = TableFormats(record);
    table->SetGridNumber(kGridNumber);
    table->SetSetupValue(kSetupValue);
    // The level only selects one of two style sets. Columns that a level does not show are added
    // as hidden ones, so a column index means the same at each level.
    const bool room = LevelOf(record) == ResultLevel::Room;
    for (const ResultTableColumn& column : ResultTableColumns())
        table->AddColumn(column.kind, ColumnHeader(column), formats.Of(column.format), column.width,
                         room ? column.roomStyle : column.levelStyle);
    table->FinishSetup(kFinishSetup[0], kFinishSetup[1], kFinishSetup[2]);
    table->ApplyColours(m_colours, kApplyColoursFlag);
    table->RefreshCell(-1, -1);
}

// Cells

double CResultFrameTab::CellValue(int column, int row) const
{
    const CProElex* record = GetData();
    // The results are tested here because TableCellValue dereferences them without a check.
    if (!InTable(column, row) || !ResultsOf(record))
        return kNoValue;
    // With a daylight saving shift the calculation hour differs from the row. Column 0 would then
    // show the calculation hour plus 1, which is why the callers label that column from the row
    // themselves.
    return TableCellValue(record, column, DisplayHourToCalcHour(BuildingOf(record), row));
}

std::string CResultFrameTab::ClipboardText(int column, int row) const
{
    if (!InTable(column, row) || !ResultsOf(GetData()))
        return {};
    const double value = column == 0 ? row + 1.0 : CellValue(column, row);
    return FormatText(ClipboardFormat(column), {value});
}

void CResultFrameTab::OnGridNotify(grid::GridNotification& notification)
{
    if (notification.controlId != kFirstGrid)
        return;
    switch (notification.code) {
    case grid::Code::CellText:
        if (!InTable(notification.column, notification.row) || !ResultsOf(GetData()))
            return;
        // The time column is a text column and gets its label from the row, 1 for row 0 and 24 for
        // row 23; the others hand over a number.
        if (notification.column == 0)
            notification.text = FormatText("1!%d", {notification.row + 1});
        else
            notification.number = CellValue(notification.column, notification.row);
        notification.handled = 1;
        return;
    case grid::Code::Clipboard:
        // Only negative indices and a missing record are turned away here. For a column past the
        // last one ClipboardText gives an empty text, and the request still counts as handled.
        if (notification.row < 0 || notification.column < 0 || !GetData())
            return;
        notification.text = ClipboardText(notification.column, notification.row);
        notification.handled = 1;
        return;
    case grid::Code::CellTooltip: // the mouse's cell, or the current one for F1
        if (GetData() && GetHelpTextAt(notification.column, notification.text))
            notification.handled = 1;
        return;
    case kEditStarted:
        notification.handled = 1;
        return;
    default:
        // The table is read only: edits, insertions, deletions and cell actions change nothing.
        notification.handled = 0;
        return;
    }
}

// Marks

void CResultFrameTab::RefreshMarks()
{
    grid::GridControl* table = GetGrid();
    const CProElex* record = GetData();
    if (!table || !ResultsOf(record))
        return;
    // The old marks go first, since the extremes of new results can lie at other hours.
    for (int column = 0; column < kColumns; ++column)
        table->SetCellMarking(column, -1, 0);
    table->RefreshCell(-1, -1);
    const KXGebDaten* building = BuildingOf(record);
    const bool daylightSaving = building && building->m_daylightSaving != 0;
    const int offset = building ? building->m_daylightSavingHours : 0;
    for (const MarkedSeries& series : MarkedSeriesOf(record)) {
        // A series that never moves by more than 0.001 from one hour to the next, such as a
        // cooling load of 0 all day, has no meaningful extreme.
        if (series.values.size() != std::size_t(kRows) || MaxAbsStepDouble(series.values) <= kFlatStep)
            continue;
        // The values are ordered by calculation hour, but marks are set by row, so both searches
        // get the daylight saving data and return a displayed hour. A negative result means that
        // there is none.
        const int smallest = ArgMinDoubleDisplayHour(series.values, daylightSaving, offset);
        const int largest = ArgMaxDoubleDisplayHour(series.values, daylightSaving, offset);
        if (smallest < 0 || largest < 0)
            continue;
        // For heating, -800 W is the smallest value and -100 W the largest. Reversed, -800 W gets
        // kMarkLargest and -100 W kMarkSmallest, so the marks follow the size of the load.
        table->SetCellMarking(series.column, smallest, series.reversed ? kMarkLargest : kMarkSmallest);
        table->SetCellMarking(series.column, largest, series.reversed ? kMarkSmallest : kMarkLargest);
    }
}

// Help

bool CResultFrameTab::GetHelpText(int controlId, std::string& text) const
{
    const grid::GridControl* table = GetGrid();
    if (controlId != kFirstGrid)
        return false;
    // A missing record is reported only when the request is for this grid; requests for other
    // controls have already left quietly.
    if (!GetData()) {
        ReportNullPointer(GetData());
        return false;
    }
    if (!table)
        return false;
    int column = -1;
    int row = -1;
    // Only the column matters, as the help text is the same for all rows. If the grid names no
    // cell, the column stays -1 and GetHelpTextAt returns false.
    table->GetHelpCell(column, row);
    return GetHelpTextAt(column, text);
}

bool CResultFrameTab::GetHelpTextAt(int column, std::string& text) const
{
    if (column < 0)
        return false;
    text = Tr(ColumnHelpText(column), Translations()).toStdString();
    return true;
}

// The window

void CResultFrameTab::DoDataExchange(DataExchange& exchange)
{
    // The page is read only, so the saving direction has nothing to write back.
    if (exchange.IsLoading())
        RefreshMarks();
}

void CResultFrameTab::OnShowWindow(bool shown)
{
    // The base sets the grid up anew, which clears the marks: the table's own set-up comes after.
    CListDlg::OnShowWindow(shown);
    // When the first exchange fails, the page's own set-up and the renewal of the marks are both
    // left out.
    if (shown && UpdateData(true)) {
        SetupGrid();
        UpdateData(false);
    }
}

void CResultFrameTab::OnSize(int width, int height)
{
    CListDlg::OnSize(width, height);
    // Done after the base class, so that the grid fills the whole page whatever layout the base
    // has made.
    if (grid::GridControl* table = GetGrid())
        table->Widget()->setGeometry(0, 0, width, height);
}

void CResultFrameTab::keyPressEvent(QKeyEvent* event)
{
    // Escape and Enter belong to the grid: neither closes the page.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // An accepted key event is not passed on to the parent widget, so the surrounding dialog
        // does not see the key either.
        event->accept();
        return;
    }
    CListDlg::keyPressEvent(event);
}
