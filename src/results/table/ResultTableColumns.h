#pragma once
// The columns of the hourly results table: headers, formats, widths and styles, what each cell
// holds, how it is copied, which columns mark their extremes, and the help text of each.

#include "GridControl.h"

#include <QString>

#include <span>
#include <string>
#include <vector>

class CProElex;

/// The cell markings of the table: the hour of the smallest and of the largest value.
inline constexpr int kMarkSmallest = 1;
inline constexpr int kMarkLargest = 2;
/// The style bit that hides a column.
inline constexpr unsigned kHiddenColumn = 0x0400;

enum class ColumnFormat
{
    None,
    Load,        ///< W and shares
    Temperature, ///< °C
};

struct ResultTableColumn
{
    const char* header; ///< the translation key; may hold a line break
    const char* unit;   ///< shown on a second line; null for none
    grid::ColumnKind kind;
    ColumnFormat format;
    int width; ///< characters
    unsigned roomStyle;
    unsigned levelStyle; ///< sections, storeys, dwellings and the building
    const char* help;
};

/// The 19 columns, in their order.
std::span<const ResultTableColumn> ResultTableColumns();

/// The header as shown: the translated key and, on a second line, the translated unit.
QString ColumnHeader(const ResultTableColumn& column);

struct ResultTableFormats
{
    std::string load = "%.0f";
    std::string temperature = "%.1f"; ///< "%.2f" for a record made in diagnostic mode
    std::string Of(ColumnFormat format) const;
};
ResultTableFormats TableFormats(const CProElex* record);

/// The value of a column at a calculation hour; the record must hold results. Column 0 has none.
double TableCellValue(const CProElex* record, int column, int hour);
/// The FormatText format of a copied cell.
const char* ClipboardFormat(int column);

/// A series whose smallest and largest value a column marks. Reversed: marking 1 on the largest
/// value (heating loads are negative, so that marking 2 stands on the largest by magnitude).
struct MarkedSeries
{
    int column;
    std::vector<double> values; ///< by calculation hour
    bool reversed = false;
};
std::vector<MarkedSeries> MarkedSeriesOf(const CProElex* record);

/// The translation key of a column's help text; empty above the last column.
const char* ColumnHelpText(int column);
