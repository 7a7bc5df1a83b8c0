#pragma once
// The assignment tabs of air flows ("Infiltration") and mass flows ("Stoffdurchsatz"): the columns
// of the infiltration list behind the "genutzt in" column. An air flow's supply temperature is
// edited in the set-point dialog, a mass flow's temperatures are bound to the host's temperature
// variables.

#include "groups/AssignmentTab.h"

#include "loads/CInternalLoad.h"

class CInternalInfLoad;
class CTemperatur;
struct FlowCellContext;

class KXTabInfLoads : public AssignmentTab
{
    Q_OBJECT

public:
    static constexpr int kHelpId = 30313; ///< also the grid's number

    explicit KXTabInfLoads(QWidget* parent = nullptr) : AssignmentTab(int(LoadType::Infiltration), parent) {}

protected:
    int PageHelpId() const override { return kHelpId; }
    std::string_view Caption() const override { return "Infiltration"; }
    void AddColumns(grid::GridControl& grid) override;
    int StateColumn() const override;
    void ShowCell(grid::GridNotification& request, CInternalLoad& load) override;
    bool StoreCell(const grid::GridNotification& request, CInternalLoad& load) override;
    Action RunCellAction(int column, CInternalLoad& load) override;
    std::string CellTooltip(int column, CInternalLoad& load) override;
    CInternalLoad* AddLoad(CInternalLoads& loads, unsigned id) override;
    void CopyLoad(CInternalLoad& target, const CInternalLoad& source) override;

    /// The context of a load's cells: its room's size for an own load, none for a shared one.
    FlowCellContext Context(const CInternalLoad& load) const;

private:
    Action EditSupplyTemperature(CInternalInfLoad& load);
};

/// The mass flows take the air flows' rows, insert and delete, and their room sizes; only their
/// columns and cells differ.
class KXTabStoffdurch : public KXTabInfLoads
{
    Q_OBJECT

public:
    explicit KXTabStoffdurch(QWidget* parent = nullptr) : KXTabInfLoads(parent)
    {
        SetLoadType(kMassFlowType);
    }

protected:
    static constexpr int kMassFlowType = 4;

    int PageHelpId() const override { return 30314; }
    std::string_view Caption() const override { return "Stoffdurchsatz"; }
    void AddColumns(grid::GridControl& grid) override;
    int StateColumn() const override;
    void ShowCell(grid::GridNotification& request, CInternalLoad& load) override;
    bool StoreCell(const grid::GridNotification& request, CInternalLoad& load) override;
    Action RunCellAction(int column, CInternalLoad& load) override;
    std::string CellTooltip(int column, CInternalLoad& load) override;
    CInternalLoad* AddLoad(CInternalLoads& loads, unsigned id) override;
    void CopyLoad(CInternalLoad& target, const CInternalLoad& source) override;

private:
    Action PickTemperatureVariable(CTemperatur& temperature);
};
