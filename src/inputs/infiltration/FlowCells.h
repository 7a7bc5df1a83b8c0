#pragma once
// The cells of one air flow or mass flow as a grid row shows them (FlowColumns): the values, which
// are derived from a partner column, which mark a missing input, and what a committed value
// stores. The infiltration list of a room and the room-group tabs of the same loads both show their
// rows through these; the tabs put one column of their own in front, so the columns may start at
// an offset. Drawing a cell never changes the load; the three air-flow inputs exclude each other
// when one is committed.

#include "GridControl.h"

#include <string>
#include <string_view>

class CInternalInfLoad;
class CInternalInfMassLoad;
class Raum;

/// Where and for what a row's cells are shown.
struct FlowCellContext
{
    grid::GridControl& grid;
    int firstColumn = 0;    ///< the grid column that shows the table's column 0: 0 in the list, 1 in the tabs
    double floorArea = 0.0; ///< m², of the load's room; 0 where no room's size applies
    double volume = 0.0;    ///< m³
    /// The room whose levels may hide a usage or supply-temperature source; null offers every source.
    const Raum* room = nullptr;
    /// The caption of the message boxes (a translation key).
    std::string_view caption;

    int ColumnOf(int gridColumn) const { return gridColumn - firstColumn; }
    int GridColumn(int column) const { return column + firstColumn; }
};

void ShowAirFlowCell(const FlowCellContext& context, grid::GridNotification& request, CInternalInfLoad& load);
/// False for a refused supply temperature or humidity, which changes nothing (after a message).
bool StoreAirFlowCell(const FlowCellContext& context, const grid::GridNotification& request,
                      CInternalInfLoad& load);

void ShowMassFlowCell(const FlowCellContext& context, grid::GridNotification& request,
                      const CInternalInfMassLoad& load);
/// False for a refused temperature, which changes nothing (after a message).
bool StoreMassFlowCell(const FlowCellContext& context, const grid::GridNotification& request,
                       CInternalInfMassLoad& load);
