#pragma once
// The page "Tabelle" of the results dialog: a read-only grid of the 24 shown hours with the loads,
// temperatures and gains of the page's element. The smallest and the largest value of the load and
// temperature columns are marked; copied cells carry their own number formats. Row r holds the
// calculation hour DisplayHourToCalcHour(r) and is labelled r + 1.
//
// The results dialog shows it for a room; it serves the other levels too (there the cooling and
// heating loads stand in two columns and the temperatures read 0).

#include "ListDlg.h"

#include <string>

class CResultFrameTab : public CListDlg
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12022;
    static constexpr int kHelpId = 30322;
    static constexpr int kGridNumber = 30323;
    static constexpr int kRows = 24;
    static constexpr int kColumns = 19;

    explicit CResultFrameTab(QWidget* parent = nullptr);

    /// As a tab page the table is neither placed beside a page nor switched between docked and
    /// floating.
    void Reposition() override {}
    void ApplyWindowMode() override {}

    void SetupGrid() override;
    /// The min and max marks of the load and temperature columns, renewed.
    void RefreshMarks();
    void OnGridNotify(grid::GridNotification& notification) override;
    /// The help text of the grid's cell that a help request names; false for another control, and
    /// without a record or grid.
    bool GetHelpText(int controlId, std::string& text) const;
    /// The help text of a column of the grid; false outside it.
    bool GetHelpTextAt(int column, std::string& text) const;

    /// The value of a cell as the grid shows it; NaN outside the table or without a record.
    double CellValue(int column, int row) const;
    /// A cell as it is copied; empty outside the table or without a record.
    std::string ClipboardText(int column, int row) const;

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnShowWindow(bool shown) override;
    void OnSize(int width, int height) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
