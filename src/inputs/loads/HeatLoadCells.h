#pragma once
// The cells of one people, lighting or machines load as a grid row shows them: what each column of
// InnerLoadColumns shows, whether it shows an input or a value derived from its partner column,
// whether it marks a missing input, and what a committed value stores. The internal-loads list of a
// room and the room-group assignment tabs both show their rows through these; the tabs put one
// column of their own in front, so the columns may start at an offset.
//
// Cell actions that both share are here too: the usage-profile editor and the catalogue pick.

#include "loads/InnerLoadColumns.h"

#include "GridControl.h"

#include <string>

class CInternalHeatLoad;
class CInternalLoad;
class CProElement;
class CProElex;
class QWidget;
enum class ProfileKind : int;

/// Where and for what a row's cells are shown.
struct HeatLoadCellContext
{
    grid::GridControl& grid;
    int loadType;        ///< 0 people, 1 lighting, 2 machines
    int firstColumn = 0; ///< the grid column that shows LoadColumn::Count: 0 in a room's list, 1 in the tabs
    double floorArea = 0.0; ///< m², of the load's room; 0 where no room's area applies
    /// The element from which a section, storey or dwelling that passes the project's set points on
    /// hides its usage-source entry; null offers every source.
    const CProElement* levelsFrom = nullptr;

    /// The column of the table that a grid column shows; -1 before the table's first.
    int ColumnOf(int gridColumn) const { return gridColumn - firstColumn; }
    int GridColumn(LoadColumn column) const { return int(column) + firstColumn; }
};

/// Fills the request's value for its cell and styles the cell. A cell that shows an input clears
/// its partner's input (count and persons per m²), as the calculation takes the input that shows.
void ShowHeatLoadCell(const HeatLoadCellContext& context, grid::GridNotification& request,
                      CInternalHeatLoad& load);

/// Stores a committed value. A usage-source text that names no source is refused with a message
/// and changes nothing.
void StoreHeatLoadCell(const HeatLoadCellContext& context, const grid::GridNotification& request,
                       CInternalHeatLoad& load);

/// The load's usage-source text, then the sources 0 to 5 that may be chosen, each after a "|".
std::string UsageSourceChoices(const CInternalLoad& load, const CProElement* levelsFrom);

/// Runs the usage-profile editor on the load, modally; true when the load's effective profile or
/// its usage source then differ.
bool EditLoadUsageProfile(QWidget* parent, CInternalLoad& load, CProElex* record, ProfileKind kind);

/// Runs the catalogue of the load type's predefined loads, prefilled with the load; true when the
/// user picked a set, which the load then holds. A catalogue that cannot be read is reported.
bool PickHeatLoadFromCatalogue(QWidget* parent, CInternalHeatLoad& load, int loadType);
