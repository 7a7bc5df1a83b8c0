#pragma once
// The internal-loads list: the tool dialog in which the user edits one kind of a room's internal
// loads (people, lighting or machines) as the rows of grid 1086. Row i is load i of the room's list
// of that kind; the dialog keeps no copy and no row count, and answers every request from the list.
// Every edit is written into the load at once and reported through NotifyModified; it also gives
// the load the id 0, so that an edited load leaves the common load of its room group.
//
// The room page constructs one dialog per kind, calls SetLoadType and hands it the room's record
// with SetData:
//
//     CInnerLoadsDlg people;
//     people.SetLoadType(int(LoadType::People));
//     people.SetData(roomRecord);
//     people.Toggle(this);

#include "ListDlg.h"

#include <QImage>

#include <string>
#include <vector>

class CInternalHeatLoad;
struct HeatLoadCellContext;
class CInternalLoads;
class KXRaumDaten;
struct MessageEntry;

class CInnerLoadsDlg : public CListDlg
{
    Q_OBJECT

public:
    explicit CInnerLoadsDlg(QWidget* parent = nullptr);

    /// 0 people, 1 lighting, 2 machines; called once, before the window exists.
    void SetLoadType(int type) { m_loadType = type; }
    int GetLoadType() const { return m_loadType; }

    /// 50500 people, 50300 lighting, 50400 machines.
    int GetPlacementKey() const override;
    void SetupGrid() override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnGridNotify(grid::GridNotification& notification) override;

    /// The help text of the grid cell that a help request refers to (under the mouse, else the
    /// current one); false when there is none.
    bool GetHelpText(int controlId, std::string& text) const;
    /// The help text of a cell of the grid; false when there is none.
    bool GetHelpTextAt(int column, int row, std::string& text) const;
    /// Makes the cell that a message of this list names the current one; false when the message
    /// belongs to another grid or its cell lies outside the list.
    bool GoToMessageCell(const MessageEntry& entry);

    KXRaumDaten* GetRoomRecord() const { return m_room; }

protected:
private:
    using Handler = void (CInnerLoadsDlg::*)(grid::GridNotification&, CInternalLoads&);
    static Handler HandlerOf(grid::Code code);
    void TakeRoomRecord();
    bool IsKnownType() const;
    double FloorArea() const;
    void RedrawAll();
    CInternalHeatLoad* HeatLoadAt(CInternalLoads& loads, int row) const;

    // Grid requests (InnerLoadCells.cpp, InnerLoadRows.cpp).
    void OnCellText(grid::GridNotification& request, CInternalLoads& loads);
    void OnCommit(grid::GridNotification& request, CInternalLoads& loads);
    void OnRowInsert(grid::GridNotification& request, CInternalLoads& loads);
    void OnRowDelete(grid::GridNotification& request, CInternalLoads& loads);
    void OnEditStarted(grid::GridNotification& request, CInternalLoads& loads);
    void OnCopy(grid::GridNotification& request, CInternalLoads& loads);
    void OnPaste(grid::GridNotification& request, CInternalLoads& loads);
    void OnCellAction(grid::GridNotification& request, CInternalLoads& loads);
    /// The tool tip of the mouse's cell, or F1's text of the current one.
    void OnCellHelp(grid::GridNotification& request, CInternalLoads& loads);

    HeatLoadCellContext CellContext() const;

    // Cell actions (InnerLoadRows.cpp).
    void EditUsageProfile(CInternalHeatLoad& load);
    void PickFromCatalogue(CInternalHeatLoad& load);

    int m_loadType = -1;
    KXRaumDaten* m_room = nullptr;
    std::vector<QImage> m_errorImages;
};
