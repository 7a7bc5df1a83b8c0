/*
 * Checks what the user types into a cell and either passes it on or puts the old text back. Each
 * cell carries its last accepted text under kAcceptedRole beside the text it shows. A change by
 * the user arrives in OnItemChanged, which asks Refusal and then restores the accepted text or
 * replaces it and calls `edited`. The setters block the table's signals and store the accepted
 * text themselves, so filling the table never takes that path.
 */
#include "CheckedTable.h"

#include "FormatText.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace {

/// The text, or the check state, that the cell held after its last accepted change.
constexpr int kAcceptedRole = Qt::UserRole + 1;
constexpr const char* kRangeMessage = "Geben Sie eine Zahl zwischen 1!%s und 2!%s ein.";
constexpr const char* kNumberMessage = "Geben Sie eine Zahl ein.";
constexpr int kShownRows = 6;             // rows that the table asks room for
constexpr int kLeastRows = 4;             // rows that it keeps in sight
constexpr int kTextColumnCharacters = 18; // a material's or a variable's name

} // namespace

// The base class is initialized before m_columns, so columns.size() is read before the vector is
// moved away. From here on only m_columns may be used.
CheckedTable::CheckedTable(std::vector<TableColumn> columns, QWidget* parent)
    : QTableWidget(0, int(columns.size()), parent), m_columns(std::move(columns))
{
    QStringList headers;
    for (const TableColumn& column : m_columns)
        headers << Tr(column.header.toStdString());
    setHorizontalHeaderLabels(headers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int column = 0; column < columnCount(); ++column)
        horizontalHeader()->setSectionResizeMode(column, column == 0 ? QHeaderView::Stretch
                                                                     : QHeaderView::ResizeToContents);
    connect(this, &QTableWidget::itemChanged, this, &CheckedTable::OnItemChanged);
}

// Creates the missing cells at once, so that each has the flags and the accepted text of its
// column's kind before the user can reach it. Rows that remain keep their contents.
void CheckedTable::SetRows(int rows)
{
    const QSignalBlocker blocker(this);
    setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columnCount(); ++column)
            Item(row, column);
}

// Gives the cell, creating it when the table has none there; the setters therefore work on any row
// within the row count.
QTableWidgetItem& CheckedTable::Item(int row, int column)
{
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        const QSignalBlocker blocker(this);
        cell = new QTableWidgetItem;
        if (m_columns[std::size_t(column)].kind == TableColumn::Kind::Check) {
            // Without Qt::ItemIsEditable the user can tick the cell but not type into it.
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            cell->setCheckState(Qt::Unchecked);
        } else if (m_columns[std::size_t(column)].kind == TableColumn::Kind::Number) {
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        cell->setData(kAcceptedRole, QString());
        setItem(row, column, cell);
    }
    return *cell;
}

// Text and accepted text change together. If only the text were set, the next refused entry would
// bring back an outdated one.
void CheckedTable::SetText(int row, int column, const QString& text)
{
    const QSignalBlocker blocker(this);
    QTableWidgetItem& cell = Item(row, column);
    cell.setText(text);
    cell.setData(kAcceptedRole, text);
}

void CheckedTable::SetNumber(int row, int column, double value, bool emptyWhenZero)
{
    // The test for zero is exact: with emptyWhenZero 0.0 gives an empty cell, while 0.001 is still
    // shown as a number.
    const NumberFormat format = m_columns[std::size_t(column)].format;
    SetText(row, column, emptyWhenZero && value == 0.0 ? QString() : DisplayNumber(value, format));
}

void CheckedTable::SetCheck(int row, int column, bool checked)
{
    const QSignalBlocker blocker(this);
    Item(row, column).setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QString CheckedTable::Text(int row, int column) const
{
    // A cell that was never created reads as empty here and as unchecked in Checked.
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

std::optional<double> CheckedTable::Number(int row, int column) const
{
    return ReadDisplayNumber(Text(row, column));
}

bool CheckedTable::Checked(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell && cell->checkState() == Qt::Checked;
}

// Gives the message that refuses the cell's text, or nothing when it passes. A text column without
// a check takes everything.
std::optional<std::string> CheckedTable::Refusal(const QTableWidgetItem& cell) const
{
    const TableColumn& column = m_columns[std::size_t(cell.column())];
    const std::string text = cell.text().trimmed().toStdString();
    if (column.kind == TableColumn::Kind::Text)
        return column.check ? column.check(cell.row(), text) : std::nullopt;
    const std::optional<double> number = ReadDisplayNumber(cell.text());
    if (!number)
        return Tr(kNumberMessage).toStdString();
    // Both bounds are allowed values: with a range of 1 to 10, 1 and 10 pass and 10.5 is refused.
    if (*number < column.range.minimum || *number > column.range.maximum) {
        // The unit goes along as third argument, but kRangeMessage has places for the two bounds
        // only; the unit can appear just in a column's own message.
        const std::string format = column.range.message.empty() ? kRangeMessage : column.range.message;
        return FormatText(Tr(format).toStdString(),
                          {DisplayNumber(column.range.minimum).toStdString(),
                           DisplayNumber(column.range.maximum).toStdString(), column.unit});
    }
    return std::nullopt;
}

// Example with a range of 1 to 10 and a cell that holds "5": typing "50" brings back "5", shows
// the message and leaves `edited` uncalled; typing "7" makes "7" the accepted text and then calls
// `edited`.
void CheckedTable::OnItemChanged(QTableWidgetItem* cell)
{
    const bool check = m_columns[std::size_t(cell->column())].kind == TableColumn::Kind::Check;
    // The signal also comes for changes other than the text, such as a colour; with the accepted
    // text still in place there is nothing to check. Check cells are not compared, since their
    // state is not kept under kAcceptedRole.
    if (!check && cell->text() == cell->data(kAcceptedRole).toString())
        return;
    if (const std::optional<std::string> refusal = check ? std::nullopt : Refusal(*cell)) {
        // The old text is back before the message appears. SetText blocks the signals, so
        // restoring does not lead here again.
        SetText(cell->row(), cell->column(), cell->data(kAcceptedRole).toString());
        CurrentUserDialogs().ShowMessage(caption.toStdString(), *refusal, MessageIcon::Warning);
        return;
    }
    if (!check) {
        // setData raises itemChanged as well and would enter this method a second time.
        const QSignalBlocker blocker(this);
        cell->setData(kAcceptedRole, cell->text());
    }
    // The new text is already the accepted one, so the owner may set this cell again from the
    // callback, for example to show the number in its format.
    if (edited)
        edited(cell->row(), cell->column());
}

QSize CheckedTable::sizeHint() const
{
    // Room for the scroll bar is included even while none is shown, so that its appearance does
    // not cover a column.
    int width =
        verticalHeader()->sizeHint().width() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < columnCount(); ++column) {
        const bool text = m_columns[std::size_t(column)].kind == TableColumn::Kind::Text;
        // At an average character width of 7 pixels a text column asks for at least 126, or more
        // if its header or contents need it.
        const int least = text ? fontMetrics().averageCharWidth() * kTextColumnCharacters : 0;
        width += std::max({least, horizontalHeader()->sectionSizeHint(column), sizeHintForColumn(column)});
    }
    const int height = horizontalHeader()->sizeHint().height() +
                       kShownRows * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
    return {width, height};
}

QSize CheckedTable::minimumSizeHint() const
{
    // Same sum as in sizeHint with 4 rows in place of 6: at 30 pixels a row that is 120 against
    // 180, plus header and frame.
    const int height = horizontalHeader()->sizeHint().height() +
                       kLeastRows * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
    return {QTableWidget::minimumSizeHint().width(), height};
}
