#pragma once
// The grid's model: its columns, the states that the dialog gave its cells, its rows, and the one
// door to the dialog. It keeps no cell values: every value is asked for when it is shown.
//
// Requests wait while a handler runs (a repaint's cell requests excepted) and while a paint is under
// way, and are then sent in order; so a handler never meets the grid half-way through a change.

#include "GridControl.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace grid {

/// A request of the grid about a cell (for RowDelete `column` is the number of rows).
inline GridNotification MakeRequest(Code code, int column, int row)
{
    GridNotification request;
    request.code = code;
    request.column = column;
    request.row = row;
    return request;
}

class GridModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Column
    {
        ColumnKind kind = ColumnKind::Text;
        QString header;
        std::string format;
        int width = 10; ///< characters
        unsigned style = 0;
        std::vector<QImage> images;
        std::unordered_map<int, std::vector<QImage>> rowImages;

        bool IsCheckBox() const { return kind == ColumnKind::Image && images.empty() && rowImages.empty(); }
    };

    /// The dialog's answer to a cell request.
    struct Answer
    {
        bool answered = false;
        double number = 0.0;
        int integer = 0;
        std::string text;
    };

    /// How a cell is to be drawn and whether it may be edited.
    struct Look
    {
        unsigned columnStyle = 0;
        unsigned cellStyle = 0;
        int marking = 0;
        bool editable = false;
        unsigned rowFlags = 0;
    };

    GridModel(GridControl& grid, QObject* parent);

    void SetListener(GridListener* listener, int controlId);
    /// The cell request (-900); unanswered while another cell request runs.
    Answer Ask(int column, int row);
    /// Sends a request now, or queues it while a handler runs or a paint is under way. True when
    /// sent now and handled.
    bool Send(GridNotification& notification);
    /// Sends a request now, even inside a handler (the row delete request of DeleteRow).
    bool SendNested(GridNotification& notification);
    /// Queues a request for the next turn of the event loop (the editors' commits and reports).
    void Post(GridNotification notification);
    /// Sends what waits, when nothing runs.
    void Flush();
    bool Busy() const { return m_depth > 0 || m_painting; }
    /// A paint pass begins or ends; cells painted in it are noted, so that a refresh asked for by a
    /// handler repaints only the cells that were painted before it asked.
    void SetPainting(bool painting);
    bool Painting() const { return m_painting; }
    void NotePainted(int column, int row) { m_painted.insert(Key(column, row)); }
    bool WasPainted(int column, int row) const { return m_painted.contains(Key(column, row)); }

    void Clear();
    int AddColumn(Column column);
    int Columns() const { return static_cast<int>(m_columns.size()); }
    const Column& ColumnAt(int column) const { return m_columns.at(static_cast<std::size_t>(column)); }
    void SetImages(int column, int row, std::vector<QImage> images);
    const QImage* Image(int column, int row, int index) const;
    QString DisplayText(int column, const Answer& answer) const;

    void SetStyle(int column, int row, unsigned flag, bool on);
    void SetMarking(int column, int row, int marking);
    void SetEditable(int column, int row, bool editable);
    void SetRowFlag(int row, unsigned flag) { m_rowFlags[row] = flag; }
    Look LookOf(int column, int row) const;
    /// Drops the cell states and row flags from this row on, after rows were inserted or deleted.
    void ForgetRowsFrom(int row);

    /// A fixed row count, or -1 to ask until a row goes unanswered.
    void SetFixedRows(int rows);
    /// Counts the rows again, now when nothing runs, else as soon as possible. Rows that appear or
    /// vanish are taken as inserted or deleted at `atRow` (else at the end).
    void RequestRecount(int atRow = -1);
    int Rows() const { return m_rows; }
    /// True while rows or columns come or go: the current cell that moves with them is no move
    /// of the user's.
    bool Restructuring() const { return m_restructuring; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void RowsCounted();

private:
    struct CellState
    {
        unsigned styleBits = 0;
        unsigned styleMask = 0; ///< the bits that this cell sets itself
        std::optional<int> marking;
        std::optional<bool> editable;
    };

    static std::uint64_t Key(int column, int row);
    template <class Change> void ForCells(int column, int row, Change change);
    bool Answered(int row);
    int ProbeRows();
    void Recount();
    void ApplyRowCount(int rows);
    bool NameTheCurrentRow(GridNotification& notification);
    void ScheduleFlush();
    void ScheduleFlushAfterHandlers();

    GridControl& m_grid;
    GridListener* m_listener = nullptr;
    int m_controlId = 0;
    int m_depth = 0;
    bool m_asking = false;
    bool m_counting = false; ///< a recount asks; the refreshes that its requests ask for are moot
    bool m_painting = false;
    bool m_flushScheduled = false;
    bool m_recountWanted = false;
    bool m_restructuring = false;
    int m_recountRow = -1;
    std::deque<GridNotification> m_waiting;
    std::unordered_set<std::uint64_t> m_painted;

    std::vector<Column> m_columns;
    std::vector<CellState> m_columnStates;
    std::unordered_map<std::uint64_t, CellState> m_cells;
    std::unordered_map<int, unsigned> m_rowFlags;
    int m_fixedRows = -1;
    int m_rows = 0;
};

} // namespace grid
