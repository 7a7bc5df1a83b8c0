#pragma once
// The base of the tool dialogs that show their data in grids: the faces list, the internal-load and
// infiltration lists and the hourly results table. It holds two grids (the second hidden unless a
// dialog shows it), lays them out under a hint, gives them their colours, builds them again from the
// data each time the dialog is shown, and turns F8 in a grid into that grid's cell action.
//
// A derived dialog overrides SetupGrid (calling the base's first) to add its columns and rows, and
// OnGridNotify to answer the grids' requests. The grids come from the grid library; while it is
// missing both are null and the dialog shows only its hint and button.

#include "GridControl.h"
#include "ModelessBaseDlg.h"

class QLabel;

class CListDlg : public CModelessBaseDlg, public grid::GridListener
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12013;
    static constexpr int kFirstGrid = 1086;
    static constexpr int kSecondGrid = 1087;
    static constexpr int kHint = 1201;
    static constexpr int kSecondGridCaption = 1202;

    explicit CListDlg(QWidget* parent = nullptr);

    /// Empties each grid and applies its colours. Derived dialogs call it first, then add columns.
    virtual void SetupGrid();

    /// The grids; null without the grid library.
    grid::GridControl* GetGrid() const { return m_grid; }
    grid::GridControl* GetSecondGrid() const { return m_secondGrid; }
    /// Shows the second grid under its caption; the two share the area.
    void ShowSecondGrid(bool show, const QString& caption = {});
    bool IsSecondGridShown() const;
    /// Ends the grids' editing and sends the commit that waits for the event loop, so that a value
    /// typed just before the list goes is kept. A hidden list does it itself.
    void EndGridEditing();

    /// The grids' requests; the base answers none.
    void OnGridNotify(grid::GridNotification& notification) override;

    /// Loading redraws every cell of the grids that are shown.
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    /// Shown: the grids are built again from the data.
    void OnShowWindow(bool shown) override;
    void OnSize(int width, int height) override;

protected:
    /// Makes a grid; the grid library's, or a stand-in that a test gives.
    virtual grid::GridControl* MakeGrid();
    void BuildControls() override;

    grid::GridColours m_colours;       ///< of the first grid
    grid::GridColours m_secondColours; ///< of the second grid

private:
    grid::GridControl* AddGrid(int id);
    void RefreshShownGrids();
    /// The grid that holds the keyboard focus, the first before the second; null for none.

    grid::GridControl* m_grid = nullptr;
    grid::GridControl* m_secondGrid = nullptr;
};
