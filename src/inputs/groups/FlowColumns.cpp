/*
 * Holds the layout of the air-flow and mass-flow grids as two constant tables and adds their
 * columns to a grid. The position of a row in its table is the value of its enumerator, and the
 * code that shows, stores and explains cells relies on this. A column is therefore inserted, moved
 * or removed in the table, the enumeration and the count together.
 */
#include "groups/FlowColumns.h"

#include "loads/InnerLoadColumns.h"

namespace {

using grid::ColumnKind;
/// Wide enough for "Nutzungsprofil (Individuell)" with its choice arrow, as in the internal loads.
constexpr int kSourceWidth = 30;
// For the narrow columns of their own that hold nothing but a button beside a text cell.
constexpr unsigned kButtonStyle = grid::kButton | grid::kActionOnClick | grid::kFixedWidth;
// The check image is computed from the load when shown, so the user cannot edit it.
constexpr unsigned kCheckStyle = grid::kReadOnly | grid::kFixedWidth;
// The id column stays in the grid though hidden, so the columns keep their numbers.
constexpr unsigned kIdStyle = grid::kReadOnly | grid::kHidden | grid::kAlignRight;
constexpr unsigned kRight = grid::kAlignRight;

// Row 9, "T(ein)", belongs to SupplyTemperature = 9, and its button is the separate row 10. Too
// many rows fail to compile, but a missing one leaves an empty row at the end without an error.
constexpr FlowColumnInfo kAirFlows[kAirFlowColumnCount] = {
    {"Anz", "", false, true, ColumnKind::Number, "%.1f", 5, kRight, "Anzahl der Luftvolumenströme"},
    {"Nutzungsprofil", "", false, true, ColumnKind::Text, "", kSourceWidth, 0,
     "Nutzungsprofil des Luftvolumenstroms"},
    {"", "", false, true, ColumnKind::Text, "", 1, kButtonStyle, "Nutzungsprofil des Luftvolumenstroms"},
    {"Name", "", false, true, ColumnKind::Text, "", 25, 0, "Bezeichnung/ Quelle des Luftvolumenstroms"},
    {"Volumenstrom", "m³/h", true, true, ColumnKind::Number, "%.1f", 15, 0, "Luftvolumenstrom"},
    {"Volumenstrom", "@spezifischer Volumenstrom@m³/(hm²)", false, true, ColumnKind::Number, "", 15, 0,
     "Luftvolumenstrom je m²"},
    {"Luftwechsel", "@Luftwechsel@1/h", false, true, ColumnKind::Number, "", 15, 0, "Luftwechsel je h"},
    {"Dichte", "kg/m³", true, true, ColumnKind::Number, "", 10, 0, "Dichte des Luftvolumenstroms"},
    {"Kapazität", "Wh/(kgK)", true, true, ColumnKind::Number, "", 10, 0,
     "Spezifische Wärmekapazität des Luftvolumenstroms"},
    {"T(ein)", "°C", true, true, ColumnKind::Text, "", 20, 0, "Eintrittstemperatur des Luftvolumenstroms"},
    {"", "", false, true, ColumnKind::Text, "", 1, kButtonStyle, "Eintrittstemperatur des Luftvolumenstroms"},
    {"rel. Luftfeuchte", "%", true, true, ColumnKind::Text, "", 10, 0,
     "relative Luftfeuchtigkeit des Luftvolumenstroms"},
    {"Nutzung", "%", true, true, ColumnKind::Integer, "", 10, kRight,
     "Gleichzeitigkeit des Luftvolumenstroms"},
    {"!", "", false, false, ColumnKind::Image, "", 3, kCheckStyle, "Anzeige Eingabefehler"},
    {"Dbg Info", "ID", false, false, ColumnKind::Integer, "", 8, kIdStyle, ""},
};

// Both temperatures carry their button inside the cell, so no button rows follow them as in the
// air flows: "T(aus)" is row 7, directly after "T(ein)" in row 6.
constexpr FlowColumnInfo kMassFlows[kMassFlowColumnCount] = {
    {"Anz", "", false, true, ColumnKind::Number, "%.1f", 5, kRight, "Anzahl der Massenströme"},
    {"Nutzungsprofil", "", false, true, ColumnKind::Text, "", kSourceWidth, 0, "Tagesgang des Massenstroms"},
    {"", "", false, true, ColumnKind::Text, "", 1, kButtonStyle, "Tagesgang des Massenstroms"},
    {"Name", "", false, true, ColumnKind::Text, "", 25, 0, "Bezeichnung/ Quelle des Massenstroms"},
    {"Massenstrom", "kg/h", true, true, ColumnKind::Number, "", 15, 0, "Massenstrom"},
    {"Kapazität", "Wh/(kgK)", true, true, ColumnKind::Number, "", 10, 0,
     "Spezifische Wärmekapazität des Massenstroms"},
    {"T(ein)", "°C", true, true, ColumnKind::Text, "", 10, grid::kButton,
     "Eintrittstemperatur des Massenstroms"},
    {"T(aus)", "°C", true, true, ColumnKind::Text, "", 10, grid::kButton,
     "Austrittstemperatur des Massenstroms"},
    {"Nutzung", "%", true, true, ColumnKind::Integer, "", 10, kRight, "Gleichzeitigkeit des Massenstroms"},
    {"Konvektion", "%", true, true, ColumnKind::Integer, "", 10, kRight,
     "Konvektiver Anteil der sensiblen Last durch den Massenstrom"},
    {"Dampfabg.", "g/h", true, true, ColumnKind::Number, "", 10, 0, "Wasserdampfabgabe der inneren Last"},
    {"!", "", false, false, ColumnKind::Image, "", 3, kCheckStyle, "Anzeige Eingabefehler"},
    {"Dbg Info", "ID", false, false, ColumnKind::Integer, "", 8, kIdStyle, ""},
};

// Taking the array by reference lets the compiler deduce N, so the loop covers the whole table
// whatever its length.
template <std::size_t N> void AddColumns(grid::GridControl& grid, const FlowColumnInfo (&columns)[N])
{
    for (const FlowColumnInfo& column : columns)
        grid.AddColumn(column.kind,
                       ColumnHeader(column.header, column.secondLine, column.units, column.translated),
                       column.format, column.width, column.style);
}

} // namespace

// Returns a reference to the array with its length in the type; the table is static and outlives
// every caller.
const FlowColumnInfo (&AirFlowColumns())[kAirFlowColumnCount]
{
    return kAirFlows;
}

const FlowColumnInfo (&MassFlowColumns())[kMassFlowColumnCount]
{
    return kMassFlows;
}

// The columns go behind those the grid already has, so a leading column must be added before this
// call.
void AddAirFlowColumns(grid::GridControl& grid)
{
    AddColumns(grid, kAirFlows);
}

void AddMassFlowColumns(grid::GridControl& grid)
{
    AddColumns(grid, kMassFlows);
}
