#pragma once
// The base of the load-assignment tabs of the room-group dialog. A tab lists the loads of one type
// that the selected rooms hold, and edits them for all those rooms at once. A load that several
// rooms share carries one id (from the project's CInternalLoadsIDMgr) in each room's list and has
// one row, which shows the load of the first selected room that holds it; an edit of the row is
// copied into the load of that id in every selected room. A room's own load (id 0) has a row of its
// own and is never copied. The first column tells in how many selected rooms a row's load exists.
//
// Rows: first every room's own loads, room by room, then one row per shared id in the order of
// first appearance. They are rebuilt from the rooms at every loading exchange; between two rebuilds
// only the tab itself deletes a row's load, and rebuilds at once.
//
// A derived tab gives the columns after the first, their cells, commits, cell actions and tool tips,
// and makes and copies the loads of its kind.

#include "GridControl.h"
#include "KXZYTabPage.h"

#include <QImage>

#include <string>
#include <string_view>
#include <vector>

class CInternalLoad;
class CInternalLoads;
class KXGebDaten;
class KXRaumDaten;
class Raum;

class AssignmentTab : public KXZYTabPage, public grid::GridListener
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12042;
    static constexpr int kGridControl = 1086;
    static constexpr int kHint = 1201;
    /// "genutzt in": in how many of the selected rooms the row's load exists.
    static constexpr int kUsedInColumn = 0;

    explicit AssignmentTab(int loadType, QWidget* parent = nullptr);

    void SetLoadType(int type) { m_loadType = type; }
    int GetLoadType() const { return m_loadType; }

    /// The dialog's selection; a tab with a window loads again, which rebuilds the rows.
    void SetRooms(const std::vector<Raum*>& rooms);
    const std::vector<Raum*>& GetRooms() const { return m_rooms; }
    const std::vector<CInternalLoad*>& GetRows() const { return m_rows; }
    /// Null without the grid library.
    grid::GridControl* GetGrid() const { return m_grid; }

    void RebuildRows();
    /// The first row whose load carries the load's id; -1 for none.
    int FindRowById(const CInternalLoad& load) const;
    /// 1 for a room's own load, else the selected rooms that hold a load of its id.
    int CountRoomsWithLoad(const CInternalLoad& load) const;
    /// The room of an own load, else the selected rooms that hold its id, in room order.
    int CollectRoomsOfRow(const CInternalLoad& load, std::vector<Raum*>& rooms) const;
    /// Copies a shared load's values into the load of its id in every other selected room.
    void PropagateLoad(const CInternalLoad& load);
    /// Asks every selected room to recalculate and marks the project modified.
    void MarkRoomsChanged();

    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    void OnGridNotify(grid::GridNotification& notification) override;
    virtual void SetupGrid();

protected:
    /// What a cell action did.
    enum class Action
    {
        Unhandled, ///< the request stays unhandled and nothing is refreshed
        Unchanged,
        Changed, ///< the load is copied into the other rooms, which recalculate
    };

    const CTranslationModule& Translations() const override;
    void BuildControls() override;
    void resizeEvent(QResizeEvent* event) override;

    /// The page's help id, also the grid's number.
    virtual int PageHelpId() const = 0;
    virtual std::string_view Caption() const = 0;
    /// The columns after the first, and the one that shows the state images.
    virtual void AddColumns(grid::GridControl& grid) = 0;
    virtual int StateColumn() const = 0;
    /// The value of a cell after the first.
    virtual void ShowCell(grid::GridNotification& request, CInternalLoad& load) = 0;
    /// Stores a committed value; false for a refused input, which changes nothing.
    virtual bool StoreCell(const grid::GridNotification& request, CInternalLoad& load) = 0;
    virtual Action RunCellAction(int column, CInternalLoad& load) = 0;
    /// The tool tip of a cell after the first; empty for none.
    virtual std::string CellTooltip(int column, CInternalLoad& load) = 0;
    virtual CInternalLoad* AddLoad(CInternalLoads& loads, unsigned id) = 0;
    /// The values of one load of the tab's kind into another; id and owner stay.
    virtual void CopyLoad(CInternalLoad& target, const CInternalLoad& source) = 0;

    /// The room element of a room's own load; null for a shared load, whose rooms differ.
    Raum* OwnRoomOf(const CInternalLoad& load) const;
    /// The room record of a room's own load; null for a shared one.
    KXRaumDaten* OwnRoomRecordOf(const CInternalLoad& load) const;
    /// Edits the usage profile of a load: a room's own load with its room, a shared one as the
    /// group's. True when the profile changed.
    bool EditUsageProfileOf(CInternalLoad& load);
    KXGebDaten* Project() const;
    void RefreshAll();

private:
    CInternalLoads* LoadsOf(const Raum& room) const;
    CInternalLoad* RowLoad(const grid::GridNotification& request) const;
    void OnCellText(grid::GridNotification& request, CInternalLoad& load);
    void OnCommit(grid::GridNotification& request, CInternalLoad& load);
    void OnTooltip(grid::GridNotification& request, CInternalLoad& load);
    void OnCellAction(grid::GridNotification& request, CInternalLoad& load);
    void OnInsertRow(grid::GridNotification& request);
    void OnDeleteRow(grid::GridNotification& request, CInternalLoad& load);
    void Changed(const CInternalLoad& load);

    int m_loadType;
    grid::GridControl* m_grid = nullptr;
    std::vector<Raum*> m_rooms;
    std::vector<CInternalLoad*> m_rows;
    std::vector<QImage> m_errorImages;
};
