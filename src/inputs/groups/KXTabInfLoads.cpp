/*
 * Serves the air-flow and mass-flow assignment tabs by passing each grid request on to the flow
 * cell helpers, together with the load it concerns. The load arrives as a CInternalLoad, and the
 * cell methods first cast it to the flow class of their tab; a load of another class is left
 * untouched. Grid columns are one higher than the columns of the flow list, so the offset is taken
 * off here or handed on in the cell context. Editors report through an Action whether the load
 * really changed. The mass-flow tab inherits Context and replaces the columns and cell handling.
 */
#include "groups/KXTabInfLoads.h"

#include "infiltration/FlowCells.h"
#include "infiltration/FlowColumns.h"
#include "loads/HeatLoadCells.h"
#include "profiles/TimeProfilWnd.h"
#include "setpoints/CTempVerlaufDlg.h"

#include "loads/CInternalLoads.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include "CProElement.h"
#include "elements/TemperatureVariables.h"

#include <cmath>

namespace {

/// The infiltration list's columns stand one to the right, behind "genutzt in".
constexpr int kFirstFlowColumn = 1;

// Expects a list column, with kFirstFlowColumn already subtracted.
bool IsProfileColumn(int column)
{
    // The usage source and its button stand at the same places in both tables.
    return column == int(AirFlowColumn::UsageSource) || column == int(AirFlowColumn::ProfileButton);
}

} // namespace

// Air flows

FlowCellContext KXTabInfLoads::Context(const CInternalLoad& load) const
{
    // Without an own room the floor area and volume go out as 0 and the room pointer as null. The
    // grid is dereferenced, so it must exist by now. Caption() is virtual: the mass-flow tab
    // inherits this method, and its cells get "Stoffdurchsatz".
    const Raum* room = OwnRoomOf(load);
    return {*GetGrid(), kFirstFlowColumn, room ? room->GetFloorArea() : 0.0, room ? room->GetVolume() : 0.0,
            room,       Caption()};
}

void KXTabInfLoads::AddColumns(grid::GridControl& grid)
{
    AddFlowColumns(grid, AirFlowColumns());
}

int KXTabInfLoads::StateColumn() const
{
    // Counted in grid columns, hence the offset on top of the list's own index.
    return int(AirFlowColumn::Check) + kFirstFlowColumn;
}

void KXTabInfLoads::ShowCell(grid::GridNotification& request, CInternalLoad& load)
{
    if (auto* flow = dynamic_cast<CInternalInfLoad*>(&load))
        ShowAirFlowCell(Context(load), request, *flow);
}

bool KXTabInfLoads::StoreCell(const grid::GridNotification& request, CInternalLoad& load)
{
    auto* flow = dynamic_cast<CInternalInfLoad*>(&load);
    // False for a load of another class; otherwise the cell helper decides whether the value was
    // taken.
    return flow && StoreAirFlowCell(Context(load), request, *flow);
}

AssignmentTab::Action KXTabInfLoads::RunCellAction(int gridColumn, CInternalLoad& load)
{
    // Grid column 1 becomes list column 0, and the leading column 0 becomes -1.
    const int column = gridColumn - kFirstFlowColumn;
    auto* flow = dynamic_cast<CInternalInfLoad*>(&load);
    if (!flow)
        return Action::Unhandled;
    if (IsProfileColumn(column))
        return EditUsageProfileOf(load) ? Action::Changed : Action::Unchanged;
    if (column == int(AirFlowColumn::SupplyTemperature) || column == int(AirFlowColumn::TemperatureButton))
        return EditSupplyTemperature(*flow);
    // A column without an editor is Unchanged; Unhandled is kept for a load of the wrong class.
    return Action::Unchanged;
}

/// The set-point dialog edits the supply temperature on the room's record for a room's own load,
/// on the project's for a shared one.
AssignmentTab::Action KXTabInfLoads::EditSupplyTemperature(CInternalInfLoad& load)
{
    // Both values are noted before the dialog opens because the editor works on this very load.
    // The result of DoModal is not used; only the comparison afterwards tells whether something
    // changed. Switching the source counts as a change even if the temperature stays, say, at 20.
    const temperature before = load.GetSupplyTemperature();
    const int sourceBefore = load.m_temperatureSource;
    CTempVerlaufDlg editor(this);
    editor.Editor().SetLoad(&load);
    // Id 0 marks a room's own load. The cast gives both branches one pointer type, and SetData is
    // skipped when the chosen record is null.
    if (CProElex* record = load.m_id == 0 ? static_cast<CProElex*>(OwnRoomRecordOf(load)) : Project())
        editor.SetData(record);
    editor.DoModal();
    const bool changed = load.GetSupplyTemperature() != before || load.m_temperatureSource != sourceBefore;
    return changed ? Action::Changed : Action::Unchanged;
}

std::string KXTabInfLoads::CellTooltip(int column, CInternalLoad& load)
{
    const auto* flow = dynamic_cast<const CInternalInfLoad*>(&load);
    return flow ? AirFlowHelp(column - kFirstFlowColumn, flow->GetTemperatureSourceText(-1)) : std::string();
}

CInternalLoad* KXTabInfLoads::AddLoad(CInternalLoads& loads, unsigned id)
{
    return loads.AddInfiltrationLoad(id);
}

void KXTabInfLoads::CopyLoad(CInternalLoad& target, const CInternalLoad& source)
{
    // The load is assigned as a whole, and only if both sides are air flows; otherwise the target
    // keeps its content.
    auto* to = dynamic_cast<CInternalInfLoad*>(&target);
    const auto* from = dynamic_cast<const CInternalInfLoad*>(&source);
    if (to && from)
        *to = *from;
}

// Mass flows

void KXTabStoffdurch::AddColumns(grid::GridControl& grid)
{
    AddFlowColumns(grid, MassFlowColumns());
}

int KXTabStoffdurch::StateColumn() const
{
    // The mass-flow list has a check column of its own, so the inherited position cannot be used.
    return int(MassFlowColumn::Check) + kFirstFlowColumn;
}

void KXTabStoffdurch::ShowCell(grid::GridNotification& request, CInternalLoad& load)
{
    if (const auto* flow = dynamic_cast<const CInternalInfMassLoad*>(&load))
        ShowMassFlowCell(Context(load), request, *flow);
}

bool KXTabStoffdurch::StoreCell(const grid::GridNotification& request, CInternalLoad& load)
{
    auto* flow = dynamic_cast<CInternalInfMassLoad*>(&load);
    if (!flow)
        return false;
    // The count is stored here and does not reach StoreMassFlowCell. An entry of 2.9 stores 2 and
    // 0.4 stores 0; a negative entry keeps the old count but is still answered with true.
    if (request.column - kFirstFlowColumn == int(MassFlowColumn::Count)) {
        // A whole number of flows, truncated; a large count stays as large.
        if (request.number >= 0.0)
            flow->m_count = float(std::trunc(request.number));
        return true;
    }
    return StoreMassFlowCell(Context(load), request, *flow);
}

AssignmentTab::Action KXTabStoffdurch::RunCellAction(int gridColumn, CInternalLoad& load)
{
    const int column = gridColumn - kFirstFlowColumn;
    auto* flow = dynamic_cast<CInternalInfMassLoad*>(&load);
    if (!flow)
        return Action::Unhandled;
    if (IsProfileColumn(column))
        return EditUsageProfileOf(load) ? Action::Changed : Action::Unchanged;
    // The temperature goes in by reference, so the choice is written straight into the load.
    if (column == int(MassFlowColumn::EntryTemperature))
        return PickTemperatureVariable(flow->m_entryTemperature);
    if (column == int(MassFlowColumn::ExitTemperature))
        return PickTemperatureVariable(flow->m_exitTemperature);
    return Action::Unchanged;
}

/// The host's temperature variables; the temperature takes the one chosen.
AssignmentTab::Action KXTabStoffdurch::PickTemperatureVariable(CTemperatur& temperature)
{
    // The variables come from the document of the project's element; without a project or element
    // there is nothing to choose from.
    const KXGebDaten* project = Project();
    const CProElement* element = project ? project->GetElement() : nullptr;
    if (!element)
        return Action::Unhandled;
    // A copy is needed because the picker below overwrites the temperature in place.
    const CTemperatur before = temperature;
    // The leading :: selects the free function; without it the name would find this method. An
    // empty answer means that no variable was chosen.
    if (::PickTemperatureVariable(temperature, element->GetDocument()).empty())
        return Action::Unhandled;
    // Binding to another variable counts as a change even if both give the same temperature.
    const bool changed = temperature.GetVariable() != before.GetVariable() || temperature != before;
    return changed ? Action::Changed : Action::Unchanged;
}

std::string KXTabStoffdurch::CellTooltip(int column, CInternalLoad& load)
{
    const auto* flow = dynamic_cast<const CInternalInfMassLoad*>(&load);
    return flow ? MassFlowHelp(column - kFirstFlowColumn, *flow) : std::string();
}

CInternalLoad* KXTabStoffdurch::AddLoad(CInternalLoads& loads, unsigned id)
{
    return loads.AddMassFlowLoad(id);
}

void KXTabStoffdurch::CopyLoad(CInternalLoad& target, const CInternalLoad& source)
{
    // Assigns only between two mass flows; any other pairing leaves the target as it was.
    auto* to = dynamic_cast<CInternalInfMassLoad*>(&target);
    const auto* from = dynamic_cast<const CInternalInfMassLoad*>(&source);
    if (to && from)
        *to = *from;
}
