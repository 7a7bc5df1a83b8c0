// The states that the dialog gives cells, columns and rows: style bits, markings, editability and
// row flags. A state given for a whole column (row -1) holds where a cell has none of its own.

#include "GridModel.h"

#include <algorithm>

namespace grid {

std::uint64_t GridModel::Key(int column, int row)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32) |
           static_cast<std::uint32_t>(column);
}

/// Runs the change on the state of each addressed cell; row -1 changes the column's own state and
/// hands it the cells of the column to clear.
template <class Change> void GridModel::ForCells(int column, int row, Change change)
{
    const int first = column < 0 ? 0 : column;
    const int last = column < 0 ? Columns() - 1 : std::min(column, Columns() - 1);
    for (int c = first; c <= last; ++c) {
        if (row >= 0) {
            change(m_cells[Key(c, row)], nullptr);
            continue;
        }
        for (auto& [key, state] : m_cells)
            if (static_cast<int>(key & 0xFFFFFFFFu) == c)
                change(state, &m_columnStates[static_cast<std::size_t>(c)]);
        change(m_columnStates[static_cast<std::size_t>(c)], nullptr);
    }
}

void GridModel::SetStyle(int column, int row, unsigned flag, bool on)
{
    ForCells(column, row, [&](CellState& state, const CellState* columnState) {
        if (columnState) {
            state.styleMask &= ~flag;
            return;
        }
        state.styleMask |= flag;
        state.styleBits = on ? state.styleBits | flag : state.styleBits & ~flag;
    });
}

void GridModel::SetMarking(int column, int row, int marking)
{
    ForCells(column, row, [&](CellState& state, const CellState* columnState) {
        if (columnState)
            state.marking.reset();
        else
            state.marking = marking;
    });
}

void GridModel::SetEditable(int column, int row, bool editable)
{
    ForCells(column, row, [&](CellState& state, const CellState* columnState) {
        if (columnState)
            state.editable.reset();
        else
            state.editable = editable;
    });
}

GridModel::Look GridModel::LookOf(int column, int row) const
{
    Look look;
    if (column < 0 || column >= Columns())
        return look;
    const CellState& own = m_columnStates[static_cast<std::size_t>(column)];
    look.columnStyle = ColumnAt(column).style;
    look.cellStyle = own.styleBits;
    look.marking = own.marking.value_or(0);
    look.editable = own.editable.value_or((look.columnStyle & (kReadOnly | kHidden)) == 0);
    if (const auto cell = m_cells.find(Key(column, row)); cell != m_cells.end()) {
        const CellState& state = cell->second;
        look.cellStyle = (look.cellStyle & ~state.styleMask) | (state.styleBits & state.styleMask);
        look.marking = state.marking.value_or(look.marking);
        look.editable = state.editable.value_or(look.editable);
    }
    if ((look.columnStyle & kHidden) != 0)
        look.editable = false;
    if (const auto flags = m_rowFlags.find(row); flags != m_rowFlags.end())
        look.rowFlags = flags->second;
    return look;
}

void GridModel::ForgetRowsFrom(int row)
{
    std::erase_if(m_cells, [row](const auto& entry) { return static_cast<int>(entry.first >> 32) >= row; });
    std::erase_if(m_rowFlags, [row](const auto& entry) { return entry.first >= row; });
}

} // namespace grid
