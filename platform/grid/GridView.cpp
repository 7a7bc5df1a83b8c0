/*
 * Turns the dialog's calls into changes of the model and the view. Cell styles, markings, images
 * and flags go into the model first, then the area concerned is repainted, which makes its cells
 * ask for their values again. Column widths take another path: they are looked up under a key made
 * from the grid's name, layout name or number, applied by the code, and stored when the user drags
 * a header. Setting either name applies the widths again, so the names may come before or after
 * the columns.
 */
#include "GridView.h"

#include "ColumnWidths.h"

#include <QApplication>
#include <QCursor>
#include <QHeaderView>

#include <algorithm>
#include <cmath>

namespace grid {

namespace {

constexpr int kCellPadding = 4; // px around a cell's text, and around a header's lines

} // namespace

GridView::GridView(QWidget* parent) : QTableView(parent), m_model(*this, this), m_delegate(m_model, this)
{
    setModel(&m_model);
    setItemDelegate(&m_delegate);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Double clicks are left out of the triggers because mouseDoubleClickEvent itself chooses
    // between opening the editor and sending CellActivate.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2 * kCellPadding);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    // The signal also fires for widths that the code sets, so StoreWidth tells these from the
    // user's by m_applyingWidths.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int pixels) { StoreWidth(column, pixels); });
    connect(&m_model, &GridModel::RowsCounted, viewport(), qOverload<>(&QWidget::update));
}

GridView::~GridView()
{
    // The listener is taken away while the model, the delegate and the base class still exist;
    // their teardown follows this body.
    m_model.SetListener(nullptr, 0);
}

void GridView::SetListener(GridListener* listener, int controlId)
{
    m_model.SetListener(listener, controlId);
    RefreshCell(-1, -1);
}

void GridView::Reset()
{
    // An open editor is dropped without a commit, and before Clear, because its cell goes away
    // with the columns.
    if (QWidget* editor = m_delegate.Editor()) {
        editor->removeEventFilter(&m_delegate);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    m_model.Clear();
    FitHeaderHeight();
}

void GridView::SetLayoutName(const std::string& name, int flag)
{
    m_layoutName = name;
    m_layoutFlag = flag;
    ApplyWidths();
}

void GridView::SetName(const std::string& name)
{
    m_name = name;
    ApplyWidths();
}

int GridView::AddColumn(ColumnKind kind, const QString& header, const std::string& format, int width,
                        unsigned style)
{
    // The model gets the column first: the calls below address a section that must exist by then.
    // A width of 0 or less counts as one character.
    const int column = m_model.AddColumn({kind, header, format, std::max(width, 1), style, {}, {}});
    setColumnHidden(column, (style & kHidden) != 0);
    horizontalHeader()->setSectionResizeMode(column, (style & kFixedWidth) != 0 ? QHeaderView::Fixed
                                                                                : QHeaderView::Interactive);
    ApplyWidth(column);
    FitHeaderHeight();
    return column;
}

void GridView::FinishSetup(int a, int b, int c)
{
    m_finishValues = {a, b, c};
    // Applied once more because SetGridNumber only stores its number, which may have come after
    // the columns.
    ApplyWidths();
    m_model.RequestRecount();
}

void GridView::SetColumnImages(int column, int row, const std::vector<QImage>& images, int)
{
    m_model.SetImages(column, row, images);
    RepaintCell(column, row);
}

void GridView::ApplyColours(const GridColours& colours, int)
{
    m_delegate.SetColours(colours);
    QPalette colouredPalette = palette();
    colouredPalette.setColor(QPalette::Base, ColourOf(colours.background));
    setPalette(colouredPalette);
    viewport()->update();
}

void GridView::RefreshCell(int column, int row)
{
    // Only a refresh of the whole grid counts the rows again; one of a cell, row or column keeps
    // the count.
    if (column < 0 && row < 0)
        m_model.RequestRecount();
    RepaintCell(column, row);
}

void GridView::SetCellStyle(int column, int row, unsigned flag, bool on)
{
    m_model.SetStyle(column, row, flag, on);
    RepaintCell(column, row);
}

void GridView::SetCellMarking(int column, int row, int marking)
{
    m_model.SetMarking(column, row, marking);
    RepaintCell(column, row);
}

void GridView::SetCellEditable(int column, int row, bool editable)
{
    m_model.SetEditable(column, row, editable);
    RepaintCell(column, row);
}

void GridView::SetRowFlag(int row, unsigned flag)
{
    m_model.SetRowFlag(row, flag);
    RepaintCell(-1, row);
}

/// Repaints a cell, a row (column -1), a column (row -1) or all. Asked for while cells are painted,
/// only a cell painted before the request needs it, and only once: a handler that asks again on
/// every paint would otherwise keep the grid painting.
void GridView::RepaintCell(int column, int row)
{
    // A whole row or column is not checked against the painted cells. The pass that follows a
    // request made here runs with m_paintAskedByPaint set and drops the repaints asked for in it,
    // which ends the chain.
    if (m_model.Painting()) {
        if ((column >= 0 && row >= 0 && !m_model.WasPainted(column, row)) || m_paintAskedByPaint)
            return;
        m_repaintAskedInPaint = true;
    }
    if (column < 0 && row < 0)
        return RepaintArea(viewport()->rect());
    // A negative index spans the viewport: RepaintCell(2, -1) gives top 0 and the full height,
    // with the left edge and width of column 2.
    const int top = row < 0 ? 0 : rowViewportPosition(row);
    const int height = row < 0 ? viewport()->height() : rowHeight(row);
    const int left = column < 0 ? 0 : columnViewportPosition(column);
    const int width = column < 0 ? viewport()->width() : columnWidth(column);
    const QRect area(left, top, width, height);
    RepaintArea(area);
}

void GridView::RepaintArea(const QRect& area)
{
    if (!m_model.Painting())
        return viewport()->update(area);
    // Queued, so that the update is asked for from the event loop and not from within the running
    // pass. With the grid as context, the call is dropped if the grid is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, area] { viewport()->update(area); }, Qt::QueuedConnection);
}

void GridView::GetHelpCell(int& column, int& row) const
{
    const QPoint mouse = viewport()->mapFromGlobal(QCursor::pos());
    // The cell under the mouse wins, the current cell is the fallback, and both results are -1
    // when there is neither.
    QModelIndex cell = viewport()->rect().contains(mouse) ? indexAt(mouse) : QModelIndex();
    if (!cell.isValid())
        cell = currentIndex();
    column = cell.isValid() ? cell.column() : -1;
    row = cell.isValid() ? cell.row() : -1;
}

int GridView::CurrentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int GridView::CurrentColumn() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void GridView::SetCurrentCell(int column, int row)
{
    // index() is invalid for a row or column out of range; then, as for a hidden column, the
    // current cell stays where it is.
    const QModelIndex cell = m_model.index(row, column);
    if (cell.isValid() && !isColumnHidden(column))
        setCurrentIndex(cell);
}

void GridView::SetCurrentRow(int row)
{
    int column = std::max(CurrentColumn(), 0);
    // Hidden columns are skipped to the right only. If none is left, column equals Columns() and
    // SetCurrentCell does nothing.
    while (column < m_model.Columns() && isColumnHidden(column))
        ++column;
    SetCurrentCell(column, row);
}

void GridView::EndEdit()
{
    if (QWidget* editor = m_delegate.Editor()) {
        // Committed before closing, since NoHint closes without writing the text. The flush below
        // then sends what waits, so that InsertRow and DeleteSelectedRows change rows only after
        // the edit is out.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    m_model.Flush();
}

void GridView::SetEditorText(const std::string& text)
{
    const QModelIndex cell = currentIndex();
    if (!cell.isValid() || !OpensEditor(cell))
        return;
    if (QWidget* editor = m_delegate.Editor()) {
        if (m_delegate.EditIndex() == cell && m_delegate.SetEditorText(text))
            return;
        editor->removeEventFilter(&m_delegate); // dropped: its losing the focus commits nothing
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    // The text is handed over before edit(), which creates the editor during the call. If none
    // opens, it is replaced by an empty one so that it does not turn up in a later editor.
    m_delegate.GiveEditorText(text);
    if (!QTableView::edit(cell, AllEditTriggers, nullptr))
        m_delegate.GiveEditorText({});
}

bool GridView::HasInputFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

void GridView::DeleteRow(int row)
{
    // The 1 is the number of rows to delete, not a column. The rows are counted again only if the
    // dialog handled the request.
    GridNotification request = MakeRequest(Code::RowDelete, 1, row);
    if (row >= 0 && m_model.SendNested(request))
        RowsChanged(row);
}

void GridView::RowsChanged(int atRow)
{
    // States are kept by row number, so those from the changed row on would now sit on the wrong
    // rows. After row 3 is deleted, rows 0 to 2 keep theirs.
    m_model.ForgetRowsFrom(atRow);
    m_model.RequestRecount(atRow);
    RepaintCell(-1, -1);
}

QString GridView::WidthKey() const
{
    // Number 7 without names gives "Grid7". An empty key means that widths are neither read nor
    // stored.
    if (!m_name.empty())
        return QString::fromStdString(m_name);
    if (!m_layoutName.empty())
        return QString::fromStdString(m_layoutName);
    return m_number != 0 ? QStringLiteral("Grid%1").arg(m_number) : QString();
}

int GridView::CharacterWidth() const
{
    // At least 1, because StoreWidth divides by it.
    return std::max(fontMetrics().horizontalAdvance(u'0'), 1);
}

/// The width in characters, but never narrower than the header's widest line.
int GridView::DefaultWidth(int column) const
{
    const GridModel::Column& source = m_model.ColumnAt(column);
    int header = 0;
    for (const QString& line : source.header.split(u'\n'))
        header = std::max(header, horizontalHeader()->fontMetrics().horizontalAdvance(line));
    if (header > 0)
        header += 4 * kCellPadding;
    // With 7 px digits, a width of 10 needs 70 + 8 = 78 px; a header line of 80 px needs 80 + 16 =
    // 96 px, so the column gets 96.
    return std::max(source.width * CharacterWidth() + 2 * kCellPadding, header);
}

void GridView::ApplyWidth(int column)
{
    const unsigned style = m_model.ColumnAt(column).style;
    // Fixed columns ignore stored widths. A stored width counts as the user's, so
    // WidenClippedColumns leaves that column alone.
    const std::optional<double> stored = (style & kFixedWidth) == 0 && !WidthKey().isEmpty()
                                             ? StoredColumnWidth(WidthKey(), column)
                                             : std::nullopt;
    m_applyingWidths = true;
    setColumnWidth(column, stored ? int(std::lround(*stored * CharacterWidth())) : DefaultWidth(column));
    m_applyingWidths = false;
    if (stored)
        m_userWidths.insert(column);
    else
        m_userWidths.erase(column);
}

void GridView::ApplyWidths()
{
    for (int column = 0; column < m_model.Columns(); ++column)
        ApplyWidth(column);
}

void GridView::StoreWidth(int column, int pixels)
{
    // Hiding a section reports a size of 0, which must not be stored as a width.
    if (m_applyingWidths || column >= m_model.Columns() || pixels <= 0 ||
        (m_model.ColumnAt(column).style & (kHidden | kFixedWidth)) != 0)
        return;
    m_userWidths.insert(column); // kept while shown, also where no width is stored
    if (WidthKey().isEmpty())
        return;
    // Stored in characters so that it follows the font: 100 px at 8 px a digit is 12.5, which
    // becomes 125 px at 10 px.
    StoreColumnWidth(WidthKey(), column, static_cast<double>(pixels) / CharacterWidth());
}

/// A column that a user did not size grows, once painted, to the widest text it showed cut off,
/// up to a limit: its values are read, not guessed from an ellipsis.
void GridView::WidenClippedColumns()
{
    constexpr int kWidestCharacters = 60;
    for (const auto& [column, lacking] : m_delegate.TakeShortfalls()) {
        if (column >= m_model.Columns() || m_userWidths.contains(column) ||
            (m_model.ColumnAt(column).style & (kHidden | kFixedWidth)) != 0)
            continue;
        // A 100 px column lacking 30 px goes to 130 px. With 8 px digits the limit is 480 px, and
        // a column already wider is skipped, never narrowed.
        const int wanted = std::min(columnWidth(column) + lacking, kWidestCharacters * CharacterWidth());
        if (wanted <= columnWidth(column))
            continue;
        m_applyingWidths = true;
        setColumnWidth(column, wanted);
        m_applyingWidths = false;
    }
}

/// Room for the header of most lines.
void GridView::FitHeaderHeight()
{
    int lines = 1;
    for (int column = 0; column < m_model.Columns(); ++column)
        lines = std::max(lines, static_cast<int>(m_model.ColumnAt(column).header.count(u'\n')) + 1);
    // Three lines of 16 px give 3 * 16 + 8 = 56 px.
    horizontalHeader()->setMinimumHeight(lines * horizontalHeader()->fontMetrics().height() +
                                         2 * kCellPadding);
}

} // namespace grid

grid::GridControl* CreateGridControl(QWidget* parent)
{
    // A parent deletes the grid with its other children; without one, the caller has to.
    return new grid::GridView(parent);
}
