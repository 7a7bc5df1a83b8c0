#pragma once
// The grid control: a table whose model asks its dialog for every cell. The control lives in its
// own shared library, "cl_grid", which the module loads at first use; this header is all that the
// module sees of it. Every operation is virtual, so that only the factory function is looked up.
//
// The dialog answers the grid's requests (GridNotification) in GridListener::OnGridNotify. Unless it
// was told a row count, the grid asks for rows until a row goes unanswered. Handlers may restyle
// cells, ask for a refresh, open modal dialogs or delete rows from inside a request: the grid defers
// and merges its repaints. A value is committed only when it changed. Cells are addressed as
// (column, row); -1 stands for every column or row where an operation says so.

#include <QImage>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace grid {

/// The library and its factory, as the module's loader looks them up.
inline constexpr const char* kLibraryName = "cl_grid";
inline constexpr const char* kCreateFunctionName = "CreateGridControl";

enum class ColumnKind
{
    Integer = 1,
    Number = 2,
    Text = 3,
    Image = 4, ///< an image of the column's image list by the cell's integer; or a check box
};

/// Requests and reports that the grid sends to its dialog.
enum class Code : int
{
    CellText = -900,          ///< the dialog fills the cell's value (and may style the cell)
    CellCommitted = -901,     ///< an edited value, for the dialog to check and store
    RowLeft = -902,           ///< the current row is being left
    RowShown = -903,          ///< a row is about to be shown
    RowInsert = -904,         ///< F5: insert a row at `row`
    CurrentRowChanged = -905, ///< the current row changed to `row`
    CellActivate = -906,      ///< a cell was activated (double click, Enter on a read-only cell)
    Acknowledge = -908,       ///< a report that the dialogs only acknowledge
    RowDelete = -911,         ///< F6: delete `column` rows from `row`
    Clipboard = -912,         ///< copy: the dialog puts the row's text into `text`
    Paste = -913,             ///< paste: `text` holds the row to read
    CellAction = -918,        ///< F8 or the cell's button
    CellTooltip = -919,       ///< the dialog puts the cell's tool tip into `text`
};

/// One request. The handler sets `handled` when it dealt with it. The value travels in the member of
/// the column's kind: `number` for number columns, `integer` for integer, image and check-box
/// columns, `text` for text columns (and for the clipboard, paste and tool-tip requests).
struct GridNotification
{
    class GridControl* grid = nullptr;
    int controlId = 0;
    Code code = Code::CellText;
    int handled = 0;
    int column = -1; ///< for RowDelete the number of rows
    int row = -1;
    int extra = 0;
    double number = 0.0;
    int integer = 0;
    std::string text; ///< UTF-8
};

class GridListener
{
public:
    virtual ~GridListener() = default;
    virtual void OnGridNotify(GridNotification& notification) = 0;
};

/// The eight colours of a grid, as 0xBBGGRR values, in the order the dialogs fill them.
struct GridColours
{
    unsigned background = 0xFFFFFF;
    unsigned alternateBackground = 0xFFFFFF;
    unsigned currentRow = 0xAAAAFF;
    unsigned derived = 0x96FFFF;
    unsigned text = 0x000000;
    unsigned marking = 0x0000FF;
    unsigned header = 0x000000;
    unsigned lines = 0x000000;
};

/// Cell style bits.
inline constexpr unsigned kDerivedFromPartner = 0x400000; ///< the value was derived from its partner column

/// Cell markings.
enum class Marking
{
    None = 0,
    Invalid = 1, ///< missing or invalid input
};

class GridControl
{
public:
    virtual ~GridControl() = default;

    /// The control's widget, a child of the parent given to the factory.
    virtual QWidget* Widget() = 0;
    virtual void SetListener(GridListener* listener, int controlId) = 0;

    // Set-up, in this order.
    virtual void Reset() = 0; ///< removes all rows and columns
    virtual void SetGridNumber(int number) = 0;
    virtual void SetSetupValue(int value) = 0;
    virtual void SetLayoutName(const std::string& name, int flag) = 0;
    virtual void SetName(const std::string& name) = 0; ///< the key of the stored column widths
    /// A column; the header may hold a line break; `format` a printf format such as "%.1f" or empty;
    /// `width` in characters.
    virtual int AddColumn(ColumnKind kind, const QString& header, const std::string& format, int width,
                          unsigned style) = 0;
    virtual void FinishSetup(int a, int b, int c) = 0;
    /// The images of a column's image cells (row -1: every row).
    virtual void SetColumnImages(int column, int row, const std::vector<QImage>& images, int flag) = 0;
    virtual void ApplyColours(const GridColours& colours, int flag) = 0;
    /// A fixed number of rows; without it the grid asks until a row goes unanswered.
    virtual void SetRowCount(int rows) = 0;

    // Cells.
    virtual void RefreshCell(int column, int row) = 0; ///< (-1, -1) refreshes every cell
    virtual void SetCellStyle(int column, int row, unsigned flag, bool on) = 0;
    virtual void SetCellMarking(int column, int row, int marking) = 0; ///< row -1: every row
    virtual void SetCellEditable(int column, int row, bool editable) = 0;
    virtual void SetRowFlag(int row, unsigned flag) = 0;
    /// The cell that a help request refers to; -1, -1 when none.
    virtual void GetHelpCell(int& column, int& row) const = 0;
    virtual int CurrentRow() const = 0;
    virtual int CurrentColumn() const = 0;
    virtual void SetCurrentCell(int column, int row) = 0;
    virtual void SetCurrentRow(int row) = 0;
    virtual void EndEdit() = 0;
    /// Text for the current cell's editor; for a choice cell "current|choice 1|choice 2...".
    virtual void SetEditorText(const std::string& text) = 0;
    virtual bool HasInputFocus() const = 0;
    virtual void DeleteRow(int row) = 0;
};

} // namespace grid

/// The factory that the library exports: a grid as a child of the parent widget, owned by it.
extern "C" grid::GridControl* CreateGridControl(QWidget* parent);
using CreateGridControlFunction = grid::GridControl* (*)(QWidget*);
