#pragma once
// The assignment tabs of people, lighting and machines: the columns of the internal-loads list
// behind the "genutzt in" column, with the same cells, commits and cell actions. A room's own load
// shows its room's floor area where a value is derived; a shared load, whose rooms differ, shows 0.

#include "groups/AssignmentTab.h"

struct HeatLoadCellContext;

class KXTabInnerLoads : public AssignmentTab
{
    Q_OBJECT

public:
    /// The load type (0 people, 1 lighting, 2 machines) is set before the page is created.
    explicit KXTabInnerLoads(QWidget* parent = nullptr) : AssignmentTab(-1, parent) {}

protected:
    int PageHelpId() const override;
    std::string_view Caption() const override;
    void AddColumns(grid::GridControl& grid) override;
    int StateColumn() const override;
    void ShowCell(grid::GridNotification& request, CInternalLoad& load) override;
    bool StoreCell(const grid::GridNotification& request, CInternalLoad& load) override;
    Action RunCellAction(int column, CInternalLoad& load) override;
    std::string CellTooltip(int column, CInternalLoad& load) override;
    CInternalLoad* AddLoad(CInternalLoads& loads, unsigned id) override;
    void CopyLoad(CInternalLoad& target, const CInternalLoad& source) override;

private:
    HeatLoadCellContext Context(const CInternalLoad& load) const;
};
