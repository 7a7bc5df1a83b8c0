#pragma once
// The infiltration list ("Infiltration und Stoffdurchsatz"): the tool dialog in which the user edits
// two of a room's load lists at once, the air flows that enter the room (load type 3) in the upper
// grid 1086 and the mass flows through it (load type 4) in the lower grid 1087. Row i of a grid is
// load i of its list; the dialog keeps no copy and answers every request from the list.
//
// It follows the internal-loads list: every edit goes into the load at once, gives it the id 0, so
// that it leaves the common load of its room group, and is reported through NotifyModified.
//
//     CInfiltrationDlg flows;
//     flows.SetLoadTypes(int(LoadType::Infiltration), int(LoadType::MassFlows));
//     flows.SetData(roomRecord);
//     flows.Toggle(this);

#include "ListDlg.h"

#include <QImage>

#include <string>
#include <string_view>
#include <vector>

class CInternalInfLoad;
class CInternalInfMassLoad;
class CInternalLoads;
struct FlowCellContext;
class KXRaumDaten;

class CInfiltrationDlg : public CListDlg
{
    Q_OBJECT

public:
    static constexpr int kPlacementKey = 50600; ///< also the number of the air-flow grid
    static constexpr int kMassFlowGridNumber = 50700;
    static constexpr int kHelpId = 30303;

    explicit CInfiltrationDlg(QWidget* parent = nullptr);

    /// The load types of the upper and the lower grid; called once, before the window exists.
    void SetLoadTypes(int upper, int lower);
    int GetUpperLoadType() const { return m_upperType; }
    int GetLowerLoadType() const { return m_lowerType; }

    int GetPlacementKey() const override { return kPlacementKey; }
    void SetupGrid() override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    /// The mass-flow grid is always shown.
    void OnSize(int width, int height) override;
    void OnGridNotify(grid::GridNotification& notification) override;

    /// The help text of the grid cell that a help request refers to (under the mouse, else the
    /// current one); false when there is none.
    bool GetHelpText(int controlId, std::string& text) const;
    /// The help text of a cell of one of the grids; false when there is none.
    bool GetHelpTextAt(int controlId, int column, int row, std::string& text) const;

    KXRaumDaten* GetRoomRecord() const { return m_room; }

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    using Handler = void (CInfiltrationDlg::*)(grid::GridNotification&, CInternalLoads&);
    static Handler HandlerOf(int controlId, grid::Code code);
    grid::GridControl* GridOf(int controlId) const;
    /// The load type of a grid's rows; -1 for another control or a type that is none.
    int LoadTypeOf(int controlId) const;
    void TakeRoomRecord();
    void ShowMassFlowGrid();
    QString CaptionWithHint(std::string_view caption) const;
    void Redraw(grid::GridControl* grid);
    /// The cells of a grid's rows, in the room's size, their columns from the grid's first.
    FlowCellContext CellContext(grid::GridControl& grid) const;

    // Air flows (AirFlowCells.cpp).
    void OnAirFlowText(grid::GridNotification& request, CInternalLoads& loads);
    void OnAirFlowCommit(grid::GridNotification& request, CInternalLoads& loads);
    void OnAirFlowAction(grid::GridNotification& request, CInternalLoads& loads);
    void EditSupplyTemperature(CInternalInfLoad& load);

    // Mass flows (MassFlowCells.cpp).
    void OnMassFlowText(grid::GridNotification& request, CInternalLoads& loads);
    void OnMassFlowCommit(grid::GridNotification& request, CInternalLoads& loads);
    void OnMassFlowAction(grid::GridNotification& request, CInternalLoads& loads);
    bool PickTemperatureVariable(CInternalInfMassLoad& load, int column);

    // Rows of either grid (InfiltrationRows.cpp).
    void OnRowInsert(grid::GridNotification& request, CInternalLoads& loads);
    void OnRowDelete(grid::GridNotification& request, CInternalLoads& loads);
    void OnEditStarted(grid::GridNotification& request, CInternalLoads& loads);
    void OnCopy(grid::GridNotification& request, CInternalLoads& loads);
    void OnPaste(grid::GridNotification& request, CInternalLoads& loads);
    /// The tool tip of the mouse's cell, or F1's text of the current one.
    void OnCellHelp(grid::GridNotification& request, CInternalLoads& loads);

    int m_upperType = -1;
    int m_lowerType = -1;
    KXRaumDaten* m_room = nullptr;
    std::vector<QImage> m_errorImages;
};
