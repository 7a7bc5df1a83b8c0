/*
 * Holds the column tables of the air-flow and mass-flow grids and serves everything that is read
 * from them. An entry's position is its column number, so the tables must keep the order of
 * AirFlowColumn and MassFlowColumn, by which the cell code tells columns apart. AddFlowColumns
 * builds a grid's columns from either table, and the two help functions look up the same entries
 * by index. The tables are constant, so nothing here changes at run time.
 */
#include "infiltration/FlowColumns.h"

#include "loads/InnerLoadColumns.h"

#include "loads/CInternalInfMassLoad.h"

#include "FormatText.h"
#include "ModuleTranslation.h"
#include "Translation.h"

namespace {

using grid::ColumnKind;
/// Wide enough for "Nutzungsprofil (Individuell)" with its choice arrow.
constexpr int kSourceWidth = 30;
/// The narrow button cells that open the usage profile and the supply temperature's editor.
constexpr unsigned kEditorButton = grid::kButton | grid::kActionOnClick | grid::kFixedWidth;
// The cell holds an image number that the show functions work out from the load's check, so there
// is nothing to type.
constexpr unsigned kCheckStyle = grid::kReadOnly | grid::kFixedWidth;
// Hidden, but still a real column: it keeps its index and is filled like the others.
constexpr unsigned kIdStyle = grid::kReadOnly | grid::kHidden | grid::kAlignRight;

// Shared by both tables, as the last entry but one. Its header is a bare sign and is not
// translated, while its help text is.
constexpr FlowColumnInfo kCheck = {
    "!", "", false, false, ColumnKind::Image, "", 3, kCheckStyle, "Anzeige Eingabefehler"};
// Ends both tables. "ID" is a plain second line and not a unit, and the empty help text makes the
// help functions return nothing for it.
constexpr FlowColumnInfo kId = {"Dbg Info", "ID", false, false, ColumnKind::Integer, "", 8, kIdStyle, ""};

// Entry n describes the AirFlowColumn with value n. A new column needs its enum value, the count
// and its entry changed together: one entry too many does not compile, but one too few does and
// leaves an empty last entry with a null format. The button entries have no header and repeat the
// help of the cell to their left.
constexpr FlowColumnInfo kAirFlows[kAirFlowColumnCount] = {
    {"Anz", "", false, true, ColumnKind::Number, "%.1f", 5, grid::kAlignRight,
     "Anzahl der Luftvolumenströme"},
    {"Nutzungsprofil", "", false, true, ColumnKind::Text, "", kSourceWidth, 0,
     "Nutzungsprofil des Luftvolumenstroms"},
    {"", "", false, true, ColumnKind::Text, "", 1, kEditorButton, "Nutzungsprofil des Luftvolumenstroms"},
    {"Name", "", false, true, ColumnKind::Text, "", 25, 0, "Bezeichnung/ Quelle des Luftvolumenstroms"},
    {"Volumenstrom", "m³/h", true, true, ColumnKind::Number, "%.1f", 15, 0, "Luftvolumenstrom"},
    {"Volumenstrom", "@spezifischer Volumenstrom@m³/(hm²)", true, true, ColumnKind::Number, "", 15, 0,
     "Luftvolumenstrom je m²"},
    {"Luftwechsel", "@Luftwechsel@1/h", true, true, ColumnKind::Number, "", 15, 0, "Luftwechsel je h"},
    {"Dichte", "kg/m³", true, true, ColumnKind::Number, "", 10, 0, "Dichte des Luftvolumenstroms"},
    {"Kapazität", "Wh/(kgK)", true, true, ColumnKind::Number, "", 10, 0,
     "Spezifische Wärmekapazität des Luftvolumenstroms"},
    {"T(ein)", "°C", true, true, ColumnKind::Text, "", 20, 0, "Eintrittstemperatur des Luftvolumenstroms"},
    {"", "", false, true, ColumnKind::Text, "", 1, kEditorButton,
     "Eintrittstemperatur des Luftvolumenstroms"},
    {"rel. Luftfeuchte", "%", true, true, ColumnKind::Text, "", 10, 0,
     "relative Luftfeuchtigkeit des Luftvolumenstroms"},
    {"Nutzung", "%", true, true, ColumnKind::Integer, "", 10, grid::kAlignRight,
     "Gleichzeitigkeit des Luftvolumenstroms"},
    kCheck,
    kId,
};

// Ordered by MassFlowColumn, under the same rule as the table above. The two temperatures carry
// their button inside the cell instead of in a column of its own, so the numbers differ between
// the tables: heat capacity is 5 here and 8 for air flows.
constexpr FlowColumnInfo kMassFlows[kMassFlowColumnCount] = {
    {"Anz", "", false, true, ColumnKind::Number, "%.1f", 5, grid::kAlignRight, "Anzahl der Massenströme"},
    {"Nutzungsprofil", "", false, true, ColumnKind::Text, "", kSourceWidth, 0, "Tagesgang des Massenstroms"},
    {"", "", false, true, ColumnKind::Text, "", 1, kEditorButton, "Tagesgang des Massenstroms"},
    {"Name", "", false, true, ColumnKind::Text, "", 35, 0, "Bezeichnung/ Quelle des Massenstroms"},
    {"Massenstrom", "kg/h", true, true, ColumnKind::Number, "", 15, 0, "Massenstrom"},
    {"Kapazität", "Wh/(kgK)", true, true, ColumnKind::Number, "", 10, 0,
     "Spezifische Wärmekapazität des Massenstroms"},
    {"T(ein)", "°C", true, true, ColumnKind::Text, "", 10, grid::kButton,
     "Eintrittstemperatur des Massenstroms"},
    {"T(aus)", "°C", true, true, ColumnKind::Text, "", 10, grid::kButton,
     "Austrittstemperatur des Massenstroms"},
    {"Nutzung", "%", true, true, ColumnKind::Integer, "", 10, grid::kAlignRight,
     "Gleichzeitigkeit des Massenstroms"},
    {"Konvektion", "%", true, true, ColumnKind::Integer, "", 10, grid::kAlignRight,
     "Konvektiver Anteil der sensiblen Last durch den Massenstrom"},
    {"Dampfabg.", "g/h", true, true, ColumnKind::Number, "", 10, 0, "Wasserdampfabgabe der inneren Last"},
    kCheck,
    kId,
};

/// The temperature of a help text's second line: "1!%.1f2!%s" with the unit of °C.
std::string CelsiusText(double celsius)
{
    // The digit before each exclamation mark picks the argument, so the value and its unit must
    // stay in this order in the list.
    return FormatText("1!%.1f2!%s", {celsius, ModuleTranslation().TranslateUnits("°C")});
}

} // namespace

// The span refers to the constant table itself, so it stays valid for the whole run and copies
// nothing. Its length is part of the type.
std::span<const FlowColumnInfo, kAirFlowColumnCount> AirFlowColumns()
{
    return kAirFlows;
}

std::span<const FlowColumnInfo, kMassFlowColumnCount> MassFlowColumns()
{
    return kMassFlows;
}

// Appends to whatever columns the grid already has. With one column in front, table column 0
// becomes grid column 1, and FlowCellContext::firstColumn must then be 1 for the cells to match
// their headers.
void AddFlowColumns(grid::GridControl& grid, std::span<const FlowColumnInfo> columns)
{
    for (const FlowColumnInfo& column : columns)
        grid.AddColumn(column.kind,
                       ColumnHeader(column.header, column.secondLine, column.units, column.translated),
                       column.format, column.width, column.style);
}

// Expects the table's column number; a grid with columns in front has to subtract its offset
// first.
std::string AirFlowHelp(int column, std::string_view temperatureSourceText)
{
    // The range tests must stand before the lookup, which would otherwise read outside the table.
    // Columns -1 and 15 end here by range, column 14 by its empty help.
    if (column < 0 || column >= kAirFlowColumnCount || kAirFlows[column].help.empty())
        return {};
    std::string text = ModuleTranslation().TranslateText(kAirFlows[column].help);
    // The button beside the temperature gets the same second line. The source text is added after
    // the translation and so appears just as the caller passed it.
    if (column == int(AirFlowColumn::SupplyTemperature) || column == int(AirFlowColumn::TemperatureButton))
        text += "\n" + std::string(temperatureSourceText);
    return text;
}

// The temperature is given in °C even where the cell itself shows the name of a bound variable, so
// the help reveals the number behind the name.
std::string MassFlowHelp(int column, const CInternalInfMassLoad& load)
{
    if (column < 0 || column >= kMassFlowColumnCount || kMassFlows[column].help.empty())
        return {};
    std::string text = ModuleTranslation().TranslateText(kMassFlows[column].help);
    if (column == int(MassFlowColumn::EntryTemperature))
        text += "\n" + CelsiusText(load.m_entryTemperature.GetCelsius());
    if (column == int(MassFlowColumn::ExitTemperature))
        text += "\n" + CelsiusText(load.m_exitTemperature.GetCelsius());
    return text;
}
