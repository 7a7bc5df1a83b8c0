/*
 * Joins the calls of a dialog to Qt's table view. Calls through GridControl change the model or
 * the view, while the overridden event handlers turn keys, clicks and focus changes into requests
 * that the model passes to the listener. Values travel the other way: a paint pass asks for them
 * cell by cell. The flags at the end of the class connect these paths, marking changes that the
 * code makes itself so that they are not taken for the user's.
 */
#pragma once
// The grid control: a QTableView over a GridModel, painted and edited by a CellDelegate. Its
// set-up and cell operations are in GridView.cpp, keys, mouse and paint passes in GridViewInput.cpp.

#include "CellDelegate.h"
#include "GridControl.h"
#include "GridModel.h"

#include <QTableView>

#include <array>
#include <set>

namespace grid {

class GridView final : public QTableView, public GridControl
{
    Q_OBJECT

public:
    explicit GridView(QWidget* parent);
    ~GridView() override;

    QWidget* Widget() override { return this; }
    void SetListener(GridListener* listener, int controlId) override;

    void Reset() override;
    // Only stored. It matters to WidthKey when both names are empty, and takes effect the next
    // time widths are applied.
    void SetGridNumber(int number) override { m_number = number; }
    void SetSetupValue(int value) override { m_setupValue = value; }
    void SetLayoutName(const std::string& name, int flag) override;
    void SetName(const std::string& name) override;
    int AddColumn(ColumnKind kind, const QString& header, const std::string& format, int width,
                  unsigned style) override;
    void FinishSetup(int a, int b, int c) override;
    void SetColumnImages(int column, int row, const std::vector<QImage>& images, int flag) override;
    void ApplyColours(const GridColours& colours, int flag) override;
    void SetRowCount(int rows) override { m_model.SetFixedRows(rows); }

    void RefreshCell(int column, int row) override;
    void SetCellStyle(int column, int row, unsigned flag, bool on) override;
    void SetCellMarking(int column, int row, int marking) override;
    void SetCellEditable(int column, int row, bool editable) override;
    void SetRowFlag(int row, unsigned flag) override;
    void GetHelpCell(int& column, int& row) const override;
    int CurrentRow() const override;
    int CurrentColumn() const override;
    void SetCurrentCell(int column, int row) override;
    void SetCurrentRow(int row) override;
    void EndEdit() override;
    void SetEditorText(const std::string& text) override;
    bool HasInputFocus() const override;
    void DeleteRow(int row) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // Does nothing, so that typed characters never move the current cell to a row with matching
    // text, as Qt's own search would.
    void keyboardSearch(const QString&) override {}
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // True only when the request was sent at once and handled. A queued one gives false, so
    // callers such as InsertRow then leave the rows as they are.
    bool Request(Code code, int column, int row, std::string text = {});
    void KeyboardAction(const QModelIndex& cell);
    void InsertRow();
    void DeleteSelectedRows();
    void Copy();
    void Paste();
    void ToggleCheck(const QModelIndex& index);
    bool IsCheckCell(const QModelIndex& index) const;
    bool OpensEditor(const QModelIndex& index) const;
    void RowsChanged(int atRow);
    void PlaceCurrent(int column, int row);

    void RepaintCell(int column, int row);
    void RepaintArea(const QRect& area);
    QString WidthKey() const;
    int CharacterWidth() const;
    int DefaultWidth(int column) const;
    void ApplyWidth(int column);
    void ApplyWidths();
    void StoreWidth(int column, int pixels);
    void FitHeaderHeight();
    void WidenClippedColumns();

    // Declared before the delegate, which is constructed with a reference to it and must be
    // destroyed first.
    GridModel m_model;
    CellDelegate m_delegate;
    std::string m_name;
    std::string m_layoutName;
    int m_number = 0;
    int m_setupValue = 0;
    int m_layoutFlag = 0;
    std::array<int, 3> m_finishValues{};
    // Set around each setColumnWidth call of the grid, so that StoreWidth does not record the
    // result as the user's choice.
    bool m_applyingWidths = false;
    std::set<int> m_userWidths; ///< columns that a user sized, now or in an earlier session
    // Silences currentChanged while PlaceCurrent moves the current cell; PlaceCurrent then posts a
    // single CurrentRowChanged itself, without a RowLeft for a row that may be gone.
    bool m_placingCurrent = false;
    bool m_repaintAskedInPaint = false; ///< a handler asked for a repaint while cells were painted
    bool m_paintAskedByPaint = false;   ///< this paint was asked for by the one before
};

} // namespace grid
