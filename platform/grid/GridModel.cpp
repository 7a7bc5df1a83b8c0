/*
 * Connects Qt's table model to a dialog that holds the values. Cell values are not kept: data()
 * fetches them through Ask and turns the answer into text. Other notifications pass through Send,
 * or wait in a queue that Flush empties through SendNested. Row changes are only noted by
 * RequestRecount; Flush later lets Recount find the new number and announce it to the views.
 * Handlers may call back into the model or destroy it, so Ask and SendNested count the running
 * handlers and check a QPointer before touching members again.
 */
#include "GridModel.h"

#include "CellText.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace grid {

namespace {

/// A listener that answers every row would otherwise be asked for ever.
constexpr int kMostRows = 1'000'000;

} // namespace

GridModel::GridModel(GridControl& grid, QObject* parent) : QAbstractTableModel(parent), m_grid(grid) {}

void GridModel::SetListener(GridListener* listener, int controlId)
{
    m_listener = listener;
    m_controlId = controlId;
    m_waiting.clear();
}

GridModel::Answer GridModel::Ask(int column, int row)
{
    Answer answer;
    // A cell request made while another is being answered returns the empty answer at once, so
    // asking cannot recurse.
    if (!m_listener || m_asking || column < 0 || column >= Columns() || row < 0)
        return answer;
    GridNotification request = MakeRequest(Code::CellText, column, row);
    request.grid = &m_grid;
    request.controlId = m_controlId;
    const QPointer<GridModel> alive(this);
    m_asking = true;
    ++m_depth;
    m_listener->OnGridNotify(request);
    // The model is gone, so even the counters must stay untouched; only the local answer may be
    // used.
    if (!alive)
        return answer;
    --m_depth;
    m_asking = false;
    answer = {request.handled != 0, request.number, request.integer, std::move(request.text)};
    ScheduleFlushAfterHandlers();
    return answer;
}

bool GridModel::Send(GridNotification& notification)
{
    if (!m_listener)
        return false;
    Flush(); // what waited goes first
    // The queue takes a copy, so the caller's notification never receives the dialog's reply, and
    // false means "not handled yet" here.
    if (Busy() || !m_waiting.empty()) {
        Post(notification);
        return false;
    }
    const QPointer<GridModel> alive(this);
    const bool handled = SendNested(notification);
    if (alive)
        Flush();
    return handled;
}

// Sends at once, past the queue and without asking Busy; the caller has to settle the order first.
bool GridModel::SendNested(GridNotification& notification)
{
    if (!m_listener)
        return false;
    notification.grid = &m_grid;
    notification.controlId = m_controlId;
    const QPointer<GridModel> alive(this);
    ++m_depth;
    m_listener->OnGridNotify(notification);
    if (!alive)
        return false; // the handler closed the grid's window: nothing more may touch it
    --m_depth;
    ScheduleFlushAfterHandlers();
    return notification.handled != 0;
}

void GridModel::Post(GridNotification notification)
{
    m_waiting.push_back(std::move(notification));
    ScheduleFlush();
}

/// Sends what waits. While a handler runs nothing is sent; the outermost one schedules this when it
/// returns, so that a dialog that a handler runs meets no request and no busy wait.
void GridModel::Flush()
{
    if (Busy())
        return;
    // Listener and Busy are tested again for every entry, since the handler just run may have
    // changed either.
    while (!m_waiting.empty() && m_listener && !Busy()) {
        GridNotification next = std::move(m_waiting.front());
        // The entry leaves the queue before it is sent, so a nested call cannot send it twice.
        m_waiting.pop_front();
        if (!NameTheCurrentRow(next))
            continue;
        const QPointer<GridModel> alive(this);
        SendNested(next);
        if (!alive)
            return;
    }
    // Counting comes after the queue, so one count covers the changes of all the handlers that
    // ran.
    if (m_recountWanted && !Busy())
        Recount();
}

/// A report of the current row names the row that is current when it is sent: a handler of a
/// report before it may have deleted a row above. Without a current row there is nothing to report.
bool GridModel::NameTheCurrentRow(GridNotification& notification)
{
    if (notification.code != Code::CurrentRowChanged && notification.code != Code::RowShown)
        return true;
    if (m_recountWanted)
        Recount(); // rows that went take the current row with them
    const int row = m_grid.CurrentRow();
    if (row < 0)
        return false;
    notification.row = row;
    notification.column = std::max(m_grid.CurrentColumn(), 0);
    return true;
}

void GridModel::ScheduleFlush()
{
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    // The flag merges many calls into one timer. It is cleared before Flush, so that work arriving
    // during the flush can schedule another. With the model as context, the timer does not fire
    // after its destruction.
    QTimer::singleShot(0, this, [this] {
        m_flushScheduled = false;
        Flush();
    });
}

void GridModel::ScheduleFlushAfterHandlers()
{
    if (m_depth == 0 && (!m_waiting.empty() || m_recountWanted))
        ScheduleFlush();
}

void GridModel::SetPainting(bool painting)
{
    m_painting = painting;
    if (painting)
        m_painted.clear();
    // What waited during the paint goes out from the event loop, not from inside the paint call.
    if (!painting && (m_recountWanted || !m_waiting.empty()))
        ScheduleFlush();
}

void GridModel::Clear()
{
    m_restructuring = true;
    beginResetModel();
    m_columns.clear();
    m_columnStates.clear();
    m_cells.clear();
    m_rowFlags.clear();
    // -1 returns to counting by requests; a recount still pending for the old rows is dropped
    // below.
    m_fixedRows = -1;
    m_rows = 0;
    m_recountWanted = false;
    endResetModel();
    m_restructuring = false;
}

int GridModel::AddColumn(Column column)
{
    const int index = Columns();
    beginInsertColumns({}, index, index);
    m_columns.push_back(std::move(column));
    // The states are indexed by column number, so both lists must have grown before
    // endInsertColumns tells the views, which may ask for the new column's look.
    m_columnStates.emplace_back();
    endInsertColumns();
    return index;
}

void GridModel::SetImages(int column, int row, std::vector<QImage> images)
{
    if (column < 0 || column >= Columns())
        return;
    Column& target = m_columns[static_cast<std::size_t>(column)];
    if (row < 0)
        target.images = std::move(images);
    else
        target.rowImages[row] = std::move(images);
}

const QImage* GridModel::Image(int column, int row, int index) const
{
    const Column& source = ColumnAt(column);
    const auto own = source.rowImages.find(row);
    // A row's own list replaces the column's even when it is empty, and then the cell has no
    // image. The returned pointer leads into these lists, so use it before SetImages or Clear
    // changes them.
    const std::vector<QImage>& images = own != source.rowImages.end() ? own->second : source.images;
    if (index < 0 || index >= static_cast<int>(images.size()))
        return nullptr;
    return &images[static_cast<std::size_t>(index)];
}

QString GridModel::DisplayText(int column, const Answer& answer) const
{
    if (!answer.answered)
        return {};
    switch (ColumnAt(column).kind) {
    case ColumnKind::Number:
        return CellNumberText(answer.number, ColumnAt(column).format);
    case ColumnKind::Integer:
    case ColumnKind::Image:
        return QString::number(answer.integer);
    case ColumnKind::Text:
        break;
    }
    // "red|green|blue" shows as "red".
    return SplitChoices(answer.text).current;
}

void GridModel::SetFixedRows(int rows)
{
    // Any negative number means "not fixed", while 0 fixes an empty grid.
    m_fixedRows = std::max(rows, -1);
    RequestRecount();
}

void GridModel::RequestRecount(int atRow)
{
    // A handler asked during the count may request a refresh; obeying it would start count after
    // count.
    if (m_counting)
        return;
    // A known row outlives a later request without one: 5 and then -1 keeps 5, but 5 and then 2
    // gives 2.
    if (!m_recountWanted || atRow >= 0)
        m_recountRow = atRow;
    m_recountWanted = true;
    if (Busy())
        ScheduleFlush();
    else
        Flush();
}

bool GridModel::Answered(int row)
{
    return Ask(0, row).answered;
}

/// The first row that goes unanswered, starting from the rows known: a recount after a refresh
/// costs two requests, a grown list one per new row, a shrunk one a bisection.
int GridModel::ProbeRows()
{
    if (Columns() == 0 || !m_listener)
        return 0;
    int rows = m_rows;
    if (rows > 0 && !Answered(rows - 1)) {
        int answered = 0; // rows below this one are answered
        // Row rows - 1 is known to be unanswered throughout, and answered rows must form an
        // unbroken run from 0. With 10 known rows and 4 left, row 4 fails (rows = 5), row 2
        // answers (answered = 3), row 3 answers (answered = 4), and 4 is returned.
        while (answered < rows - 1) {
            const int middle = (answered + rows - 1) / 2;
            if (Answered(middle))
                answered = middle + 1;
            else
                rows = middle + 1;
        }
        return answered;
    }
    while (rows < kMostRows && Answered(rows))
        ++rows;
    return rows;
}

void GridModel::Recount()
{
    m_recountWanted = false;
    m_counting = true;
    const int rows = m_fixedRows >= 0 ? m_fixedRows : ProbeRows();
    m_counting = false;
    ApplyRowCount(rows);
    m_recountRow = -1;
    emit RowsCounted();
}

void GridModel::ApplyRowCount(int rows)
{
    const int before = m_rows;
    if (rows == before)
        return;
    // Selections and persistent indexes below this row shift with the change, so it should be
    // where the change happened; without a known row the end is used. Going from 10 to 12 rows at
    // 3 inserts 3 to 4. Going from 10 to 8 at 9 is clamped to 8 and removes 8 to 9.
    const int at = std::clamp(m_recountRow < 0 ? before : m_recountRow, 0, std::min(before, rows));
    m_restructuring = true;
    if (rows > before) {
        beginInsertRows({}, at, at + rows - before - 1);
        // Qt expects the count to change between the begin and end calls, as views read rowCount
        // again at the end.
        m_rows = rows;
        endInsertRows();
    } else {
        beginRemoveRows({}, at, at + before - rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
    m_restructuring = false;
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns();
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::WhatsThisRole && index.isValid()) {
        // The cell's help text, as its tool tip shows it.
        GridNotification request = MakeRequest(Code::CellTooltip, index.column(), index.row());
        // A request that has to wait returns false, so the help text is then empty.
        if (const_cast<GridModel*>(this)->Send(request) && !request.text.empty())
            return QString::fromStdString(request.text);
        return {};
    }
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const Answer answer = const_cast<GridModel*>(this)->Ask(index.column(), index.row());
    return DisplayText(index.column(), answer);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= Columns())
        return {};
    if (role == Qt::DisplayRole)
        return ColumnAt(section).header;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Image cells, check boxes included, never get the flag, even when SetEditable allows them, so
    // the view opens no editor on them.
    if (ColumnAt(index.column()).kind != ColumnKind::Image && LookOf(index.column(), index.row()).editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

} // namespace grid
