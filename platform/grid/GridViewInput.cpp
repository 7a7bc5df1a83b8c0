#include "GridView.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QToolTip>

#include <algorithm>

namespace grid {

bool GridView::Request(Code code, int column, int row, std::string text)
{
    GridNotification request = MakeRequest(code, column, row);
    request.text = std::move(text);
    return m_model.Send(request);
}

/// F5, F6 and F8 without modifiers are the grid's own keys.
static bool IsRowKey(const QKeyEvent& event)
{
    return event.modifiers() == Qt::NoModifier &&
           (event.key() == Qt::Key_F5 || event.key() == Qt::Key_F6 || event.key() == Qt::Key_F8);
}

// The grid's keys reach keyPressEvent even where its window holds a shortcut of the same key (the
// host's F5 calculates): a focused grid claims them before the shortcuts are looked up.
bool GridView::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && IsRowKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex cell = currentIndex();
    if (event->matches(QKeySequence::Copy))
        return Copy();
    if (event->matches(QKeySequence::Paste))
        return Paste();
    // A held F5, F6 or F8 acts once: its repeats would insert or delete row after row without asking.
    const bool rowKey =
        event->key() == Qt::Key_F5 || event->key() == Qt::Key_F6 || event->key() == Qt::Key_F8;
    if (rowKey && event->isAutoRepeat())
        return event->accept();
    switch (event->key()) {
    case Qt::Key_F5:
        return InsertRow();
    case Qt::Key_F6:
        return DeleteSelectedRows();
    case Qt::Key_F8:
        if (cell.isValid())
            KeyboardAction(cell);
        return;
    case Qt::Key_Space:
        if (IsCheckCell(cell))
            return ToggleCheck(cell);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (state() != EditingState && cell.isValid()) {
            if (!OpensEditor(cell) || !QTableView::edit(cell, AllEditTriggers, event))
                Request(Code::CellActivate, cell.column(), cell.row());
            return;
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

/// F8's release stays here too: the grid has run the cell action on the press.
void GridView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F8)
        return event->accept();
    QTableView::keyReleaseEvent(event);
}

void GridView::KeyboardAction(const QModelIndex& cell)
{
    GridNotification request = MakeRequest(Code::CellAction, cell.column(), cell.row());
    request.integer = 1;
    m_model.Send(request);
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (cell.isValid() && event->button() == Qt::LeftButton) {
        const unsigned style = m_model.ColumnAt(cell.column()).style;
        const bool onButton =
            (style & kButton) != 0 &&
            CellDelegate::ButtonRect(visualRect(cell)).contains(event->position().toPoint());
        if (onButton || (style & kActionOnClick) != 0 || IsCheckCell(cell)) {
            setCurrentIndex(cell);
            if (IsCheckCell(cell))
                return ToggleCheck(cell);
            Request(Code::CellAction, cell.column(), cell.row());
            return;
        }
    }
    QTableView::mousePressEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (!cell.isValid() || event->button() != Qt::LeftButton || IsCheckCell(cell))
        return;
    if (!OpensEditor(cell) || !QTableView::edit(cell, AllEditTriggers, event))
        Request(Code::CellActivate, cell.column(), cell.row());
}

bool GridView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex cell = indexAt(help->pos());
    GridNotification request = MakeRequest(Code::CellTooltip, cell.column(), cell.row());
    if (cell.isValid() && m_model.Send(request) && !request.text.empty())
        QToolTip::showText(help->globalPos(), QString::fromStdString(request.text), viewport(),
                           visualRect(cell));
    else
        QToolTip::hideText();
    return true;
}

void GridView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool fromOutside = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                             reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
                             reason == Qt::ActiveWindowFocusReason;
    if (fromOutside && currentIndex().isValid())
        m_model.Post(MakeRequest(Code::RowShown, currentIndex().column(), currentIndex().row()));
}

/// A paint pass asks for each cell it paints. A paint that starts inside another one (a handler
/// that runs a dialog while it is asked) waits for the outer one to end.
void GridView::paintEvent(QPaintEvent* event)
{
    if (m_model.Painting())
        return RepaintArea(event->rect());
    m_paintAskedByPaint = m_repaintAskedInPaint;
    m_repaintAskedInPaint = false;
    m_model.SetPainting(true);
    QTableView::paintEvent(event);
    m_model.SetPainting(false);
    // Widened after the paint, which then paints again with the text in full.
    QMetaObject::invokeMethod(
        this, [this] { WidenClippedColumns(); }, Qt::QueuedConnection);
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (trigger != AllEditTriggers && (trigger & editTriggers()) == 0)
        return QTableView::edit(index, trigger, event);
    if (!index.isValid() || !OpensEditor(index))
        return false;
    return QTableView::edit(index, trigger, event);
}

/// Whether the cell can be typed into: editable, no image or check box, and in a choices-only
/// column only with choices.
bool GridView::OpensEditor(const QModelIndex& index) const
{
    const GridModel::Column& column = m_model.ColumnAt(index.column());
    if (column.kind == ColumnKind::Image || !m_model.LookOf(index.column(), index.row()).editable)
        return false;
    if ((column.style & kChoicesOnly) == 0 || m_delegate.Editor())
        return true;
    auto& model = const_cast<GridModel&>(m_model);
    return model.Ask(index.column(), index.row()).text.find('|') != std::string::npos;
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (m_placingCurrent || m_model.Restructuring() ||
        (current.row() == previous.row() && current.isValid() == previous.isValid()))
        return;
    if (previous.isValid())
        m_model.Post(MakeRequest(Code::RowLeft, previous.column(), previous.row()));
    if (current.isValid())
        m_model.Post(MakeRequest(Code::CurrentRowChanged, current.column(), current.row()));
}

void GridView::InsertRow()
{
    EndEdit();
    const int row = CurrentRow() >= 0 ? CurrentRow() : m_model.Rows();
    const int column = std::max(CurrentColumn(), 0);
    if (!Request(Code::RowInsert, column, row))
        return;
    RowsChanged(row);
    PlaceCurrent(column, row); // the new row, which moved the old one down
}

/// Makes the cell current after rows came or went there, and reports only the row it shows now.
void GridView::PlaceCurrent(int column, int row)
{
    if (row < 0 || row >= m_model.Rows())
        return;
    m_placingCurrent = true;
    SetCurrentCell(column, row);
    m_placingCurrent = false;
    m_model.Post(MakeRequest(Code::CurrentRowChanged, column, row));
}

void GridView::DeleteSelectedRows()
{
    EndEdit();
    if (CurrentRow() < 0)
        return;
    int first = CurrentRow();
    int last = first;
    for (const QModelIndex& cell : selectionModel()->selectedIndexes()) {
        first = std::min(first, cell.row());
        last = std::max(last, cell.row());
    }
    const int column = CurrentColumn();
    GridNotification request = MakeRequest(Code::RowDelete, last - first + 1, first);
    if (!m_model.Send(request))
        return;
    RowsChanged(first);
    PlaceCurrent(column, std::min(first, m_model.Rows() - 1)); // the row that took their place
}

void GridView::Copy()
{
    const QModelIndex cell = currentIndex();
    GridNotification request = MakeRequest(Code::Clipboard, cell.column(), cell.row());
    if (cell.isValid() && m_model.Send(request))
        QApplication::clipboard()->setText(QString::fromStdString(request.text));
}

void GridView::Paste()
{
    const QModelIndex cell = currentIndex();
    const QString text = QApplication::clipboard()->text();
    if (cell.isValid() && !text.isEmpty() &&
        Request(Code::Paste, cell.column(), cell.row(), text.toStdString()))
        RefreshCell(-1, -1);
}

bool GridView::IsCheckCell(const QModelIndex& index) const
{
    return index.isValid() && m_model.ColumnAt(index.column()).IsCheckBox();
}

void GridView::ToggleCheck(const QModelIndex& index)
{
    if (!m_model.LookOf(index.column(), index.row()).editable)
        return;
    const GridModel::Answer answer = m_model.Ask(index.column(), index.row());
    GridNotification commit = MakeRequest(Code::CellCommitted, index.column(), index.row());
    commit.integer = answer.integer != 0 ? 0 : 1;
    const QPointer<GridView> alive(this);
    if (answer.answered)
        m_model.Send(commit);
    if (alive)
        RepaintCell(index.column(), index.row());
}

} // namespace grid
