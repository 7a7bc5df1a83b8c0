#pragma once
// The grid control: a table whose model asks its dialog for every cell. The control lives in its
// own shared library, "cl_grid", which the module loads at first use; this header (with GridStyle.h)
// is all that the module sees of it. Every operation is virtual, so that only the factory function
// is looked up.
//
// The dialog answers the grid's requests (GridNotification) in GridListener::OnGridNotify. Unless it
// was told a row count, the grid asks for rows until a row goes unanswered. Handlers may restyle
// cells, ask for a refresh, open modal dialogs or delete rows from inside a request: the grid defers
// and merges its repaints and sends no request of its own while a handler runs, except the cell
// requests of a repaint and the row delete request of DeleteRow. A value is committed only when it
// changed. Cells are addressed as (column, row); -1 stands for every column or row where an
// operation says so.
//
// Keys: F5 asks to insert a row, F6 to delete the selected rows, F8 runs the cell action: the grid
// sends it and keeps the key, press and release, to itself, so a dialog need not and cannot turn F8
// into a cell action too. Ctrl+C and Ctrl+V copy and paste the current row through the dialog; F2,
// Enter or typing edit a cell; Space toggles a check box.

#include "GridStyle.h"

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
    Number = 2, ///< shown with the column's printf format and a decimal comma; comma or point typed
    Text = 3,   ///< a text "current|choice 1|choice 2" is a choice cell
    Image = 4,  ///< an image of the column's images by the cell's integer; without images a check box
};

/// Requests and reports that the grid sends to its dialog.
enum class Code : int
{
    CellText = -900,          ///< the dialog fills the cell's value (and may style the cell)
    CellCommitted = -901,     ///< a changed value, for the dialog to check and store
    RowLeft = -902,           ///< the current row `row` is being left for another one
    RowShown = -903,          ///< the grid took the focus: the dialog may show the current `row`
    RowInsert = -904,         ///< F5: insert a row at `row` (the row count when the grid is empty)
    CurrentRowChanged = -905, ///< the current row changed to `row`
    CellActivate = -906,      ///< double click or Enter on a cell that the grid does not edit
    EditStarted = -908,       ///< an editor opened on the cell; the dialog may only acknowledge it,
                              ///< or give the editor its text with SetEditorText
    RowDelete = -911,         ///< F6 or DeleteRow: delete `column` rows from `row`
    Clipboard = -912,         ///< copy: the dialog puts the text of the cell's row into `text`
    Paste = -913,             ///< paste: `text` holds what to read into row `row`
    CellAction = -918,        ///< F8 (`integer` 1), the cell's button or a click in an action column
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
    unsigned invalidBackground = 0xFFFFFF; ///< behind a cell marked Invalid (results: the smallest value)
    unsigned peakBackground = 0xAAAAFF;    ///< behind a cell marked Peak (results: the largest value)
    unsigned derivedBackground = 0x96FFFF; ///< behind a value derived from its partner column
    unsigned text = 0x000000;
    unsigned invalidText = 0x0000FF; ///< text and frame of a cell marked Invalid; 0: the normal text
    unsigned unused6 = 0;            ///< every dialog passes 0 in the last two
    unsigned unused7 = 0;
};

class GridControl
{
public:
    virtual ~GridControl() = default;

    /// The control's widget, a child of the parent given to the factory.
    virtual QWidget* Widget() = 0;
    /// The dialog that answers the requests; null stops all requests.
    virtual void SetListener(GridListener* listener, int controlId) = 0;

    // Set-up, in this order.
    virtual void Reset() = 0; ///< removes all rows and columns, their states and a fixed row count
    /// The grid's number, its help id; it keys the stored column widths while the grid has no name.
    virtual void SetGridNumber(int number) = 0;
    /// The dialogs' set-up value; kept, it changes nothing in this grid.
    virtual void SetSetupValue(int value) = 0;
    /// The layout name keys the stored column widths while the grid has no name; `flag` is kept.
    virtual void SetLayoutName(const std::string& name, int flag) = 0;
    virtual void SetName(const std::string& name) = 0; ///< the key of the stored column widths
    /// A column; returns its index. The header may hold a line break; `format` a printf format with
    /// one floating conversion such as "%.1f", or empty; `width` in characters; `style` ColumnStyle.
    virtual int AddColumn(ColumnKind kind, const QString& header, const std::string& format, int width,
                          unsigned style) = 0;
    /// Ends the set-up: stored widths applied, rows counted. The three values are kept.
    virtual void FinishSetup(int a, int b, int c) = 0;
    /// The images of a column's image cells (row -1: every row); `flag` is kept.
    virtual void SetColumnImages(int column, int row, const std::vector<QImage>& images, int flag) = 0;
    virtual void ApplyColours(const GridColours& colours, int flag) = 0;
    /// A fixed number of rows; without it (or with -1) the grid asks until a row goes unanswered.
    virtual void SetRowCount(int rows) = 0;

    // Cells. Styles, markings, editability and row flags belong to a row number: when rows are
    // inserted or deleted, those from the changed row on are dropped, and the dialog sets them again
    // as the grid asks for the rows (-900).
    virtual void RefreshCell(int column, int row) = 0; ///< (-1, -1) refreshes every cell and the rows
    /// Sets or clears CellStyle bits (row or column -1: every row or column).
    virtual void SetCellStyle(int column, int row, unsigned flag, bool on) = 0;
    virtual void SetCellMarking(int column, int row, int marking) = 0;    ///< a Marking; -1: every
    virtual void SetCellEditable(int column, int row, bool editable) = 0; ///< -1: every
    virtual void SetRowFlag(int row, unsigned flag) = 0;                  ///< RowFlag bits
    /// The cell that a help request refers to: the one under the mouse, else the current one;
    /// -1, -1 when none.
    virtual void GetHelpCell(int& column, int& row) const = 0;
    virtual int CurrentRow() const = 0;    ///< -1 when none
    virtual int CurrentColumn() const = 0; ///< -1 when none
    virtual void SetCurrentCell(int column, int row) = 0;
    virtual void SetCurrentRow(int row) = 0;
    /// Ends the editing of the current cell, committing a changed value now (or, inside a request,
    /// as soon as the handler returns).
    virtual void EndEdit() = 0;
    /// Text for the current cell's editor, which opens when it is closed; for a choice cell
    /// "current|choice 1|choice 2...". A cell that cannot be edited ignores it.
    virtual void SetEditorText(const std::string& text) = 0;
    virtual bool HasInputFocus() const = 0;
    /// Asks the dialog to delete the row (a RowDelete request of one row) and drops it when done.
    virtual void DeleteRow(int row) = 0;
};

} // namespace grid

/// The factory that the library exports: a grid as a child of the parent widget, owned by it.
extern "C" grid::GridControl* CreateGridControl(QWidget* parent);
using CreateGridControlFunction = grid::GridControl* (*)(QWidget*);
