#pragma once
// A table whose cells the user edits in place, each column with its check. A typed text that fails
// its check shows the message and the cell goes back to what it held; one that passes reaches the
// owner through `edited`, which stores it. Filling cells from the program raises nothing.

#include "DataExchange.h"

#include <QTableWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TableColumn
{
    enum class Kind
    {
        Text,
        Number, ///< an empty cell stands for "not entered"
        Check,
    };

    QString header;
    Kind kind = Kind::Text;
    NumberRange range = {};   ///< Number: the allowed values
    NumberFormat format = {}; ///< Number: how a value is shown
    std::string unit = {};    ///< Number: the third argument of the range message
    /// Text: the message that refuses a typed text of a row, or nothing.
    std::function<std::optional<std::string>(int row, const std::string& text)> check = {};
};

class CheckedTable : public QTableWidget
{
    Q_OBJECT

public:
    CheckedTable(std::vector<TableColumn> columns, QWidget* parent);

    /// Sets the number of rows; new cells are empty.
    void SetRows(int rows);
    void SetText(int row, int column, const QString& text);
    /// Shows the number; with `emptyWhenZero` a 0 shows an empty cell (not entered yet).
    void SetNumber(int row, int column, double value, bool emptyWhenZero = false);
    void SetCheck(int row, int column, bool checked);

    QString Text(int row, int column) const;
    std::optional<double> Number(int row, int column) const;
    bool Checked(int row, int column) const;

    /// Called after the user changed a cell and the change passed its check.
    std::function<void(int row, int column)> edited;
    /// The caption of the refusal messages.
    QString caption;

    QSize sizeHint() const override;
    /// Room for the header and a few rows, so that a small screen does not squeeze the rows away.
    QSize minimumSizeHint() const override;

private:
    void OnItemChanged(QTableWidgetItem* item);
    std::optional<std::string> Refusal(const QTableWidgetItem& item) const;
    QTableWidgetItem& Item(int row, int column);

    std::vector<TableColumn> m_columns;
};
