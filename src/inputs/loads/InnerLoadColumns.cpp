/*
 * Defines the columns of the load grid and their help texts as two tables indexed by LoadColumn,
 * and adds them to a grid for a load type. One grid column is added per table entry, whatever the
 * type, so a LoadColumn value names the same position for people, lighting and machines. Code that
 * shows, stores or refreshes cells by column number relies on this. A change to the column order
 * must therefore be made in the enum and in both tables together.
 */
#include "loads/InnerLoadColumns.h"

#include "loads/CInternalLoad.h"

#include "ModuleTranslation.h"
#include "Translation.h"

namespace {

using grid::ColumnKind;
constexpr unsigned kPeople = kPeopleBit;
constexpr unsigned kLightingAndMachines = kLightingBit | kMachinesBit;
constexpr unsigned kPeopleAndMachines = kPeopleBit | kMachinesBit;
constexpr unsigned kAll = kAllHeatLoads;
/// Wide enough for "Nutzungsprofil (Individuell)" with its choice arrow.
constexpr int kSourceWidth = 30;
/// The narrow button cell that opens the load's usage profile.
constexpr unsigned kProfileButtonStyle = grid::kButton | grid::kActionOnClick | grid::kFixedWidth;
constexpr unsigned kCheckStyle = grid::kReadOnly | grid::kFixedWidth;
constexpr unsigned kIdStyle = grid::kReadOnly | grid::kHidden | grid::kAlignRight;
/// A placeholder stands where a column does not apply to the load type.
constexpr int kPlaceholderWidth = 1;

// The position in this array decides the grid column; AddLoadColumns does not read the column
// field, so an entry in the wrong place would put a header over another column's values. Too many
// entries do not compile, but a missing one does: it leaves a zeroed last entry that applies to no
// type and ends up as a hidden placeholder.
constexpr LoadColumnInfo kColumns[kLoadColumnCount] = {
    {LoadColumn::Count, "Anzahl", "", false, true, ColumnKind::Number, "%.1f", 5, grid::kAlignRight, kAll},
    {LoadColumn::PersonsPerArea, "Anzahl", " je m²", false, true, ColumnKind::Number, "%.2f", 7, 0, kPeople},
    {LoadColumn::UsageSource, "Nutzungsprofil", "", false, true, ColumnKind::Text, "", kSourceWidth, 0, kAll},
    {LoadColumn::ProfileButton, "", "", false, true, ColumnKind::Text, "", 1, kProfileButtonStyle, kAll},
    {LoadColumn::Name, "Name", "", false, true, ColumnKind::Text, "", 40, grid::kButton, kAll},
    {LoadColumn::UsageFactor, "Nutzung", "%", true, true, ColumnKind::Integer, "", 10, grid::kAlignRight,
     kAll},
    {LoadColumn::LoadPerUnit, "Last", "W", true, true, ColumnKind::Number, "%.0f", 10, 0, kAll},
    {LoadColumn::LoadPerArea, "Last/m²", "W/m²", true, true, ColumnKind::Number, "%.2f", 10, 0,
     kLightingAndMachines},
    {LoadColumn::ConvectiveShare, "Konvektion", "%", true, true, ColumnKind::Integer, "", 10,
     grid::kAlignRight, kAll},
    {LoadColumn::LatentLoad, "Latente Last", "W", true, true, ColumnKind::Number, "", 10, 0,
     kPeopleAndMachines},
    {LoadColumn::SpecificLatentLoad, "Latente Last/m²", "W/m²", true, true, ColumnKind::Number, "", 10, 0,
     kPeopleAndMachines},
    {LoadColumn::VapourRelease, "Dampfabg.", "g/h", true, true, ColumnKind::Number, "", 10, 0,
     kPeopleAndMachines},
    {LoadColumn::Check, "!", "", false, false, ColumnKind::Image, "", 3, kCheckStyle, kAll},
    {LoadColumn::Id, "Dbg Info", "ID", false, false, ColumnKind::Integer, "", 8, kIdStyle, kAll},
};

/// The help texts of the cells, by column; the vapour release differs for people.
constexpr std::string_view kHelp[kLoadColumnCount] = {
    "Anzahl der inneren Lasten",
    "Anzahl der Personen pro m²",
    "Tagesgang der inneren Lasten",
    "Tagesgang der inneren Lasten",
    "Bezeichnung der inneren Last",
    "Nutzungsfaktor, z.B. zur Gleichzeitigkeitsgewichtung",
    "Innere Last",
    "Last pro m²",
    "Konvektiver Anteil der sensiblen Last",
    "Latente Last (absolut)",
    "Latente Last (spezifisch)",
    "Wasserdampfabgabe der inneren Last",
    "Anzeige Eingabefehler",
    "",
};
constexpr std::string_view kPeopleVapourHelp = "Wasserdampfabgabe der Personenlast";

} // namespace

// Returns a reference to the array and not a pointer, so its length stays part of the type and a
// range-based loop works on it.
const LoadColumnInfo (&LoadColumns())[kLoadColumnCount]
{
    return kColumns;
}

unsigned LoadTypeBit(int loadType)
{
    switch (LoadType(loadType)) {
    case LoadType::People:
        return kPeopleBit;
    case LoadType::Lighting:
        return kLightingBit;
    case LoadType::Machines:
        return kMachinesBit;
    default:
        // No bit matches no column, so AddLoadColumns gives an unknown type nothing but hidden
        // placeholders.
        return 0;
    }
}

// Builds a header of one or two lines. "Name" without a second line stays as it is, "Anzahl" with
// " je m²" gets the second text below it, and "Last" with the unit "W" becomes "Last" above "[W]",
// if the unit translates to itself.
QString ColumnHeader(std::string_view header, std::string_view secondLine, bool units, bool translated)
{
    const CTranslationModule& texts = ModuleTranslation();
    const auto text = [&](std::string_view key) {
        // Untranslated headers such as "Dbg Info" show their key as it stands. The flag covers
        // both texts but not units, which are translated in either case.
        return QString::fromStdString(translated ? texts.TranslateText(key) : std::string(key));
    };
    if (secondLine.empty())
        return text(header);
    if (!units)
        return text(header) + "\n" + text(secondLine);
    // A unit with a context ("@Luftwechsel@1/h") is a text of the module's table.
    const std::string unit =
        secondLine.starts_with('@') ? texts.TranslateText(secondLine) : texts.TranslateUnits(secondLine);
    return text(header) + "\n[" + QString::fromStdString(unit) + "]";
}

QString LoadColumnHeader(const LoadColumnInfo& info)
{
    return ColumnHeader(info.header, info.secondLine, info.units, info.translated);
}

void AddLoadColumns(grid::GridControl& grid, int loadType)
{
    const unsigned typeBit = LoadTypeBit(loadType);
    for (const LoadColumnInfo& column : LoadColumns()) {
        // For lighting (bit 2), the persons per m² (bit 1) give 0 and become a placeholder, while
        // the W/m² column (bits 2 and 4) is added in full.
        if ((column.types & typeBit) != 0)
            grid.AddColumn(column.kind, LoadColumnHeader(column), column.format, column.width, column.style);
        else
            grid.AddColumn(grid::ColumnKind::Number, {}, {}, kPlaceholderWidth, grid::kHidden);
    }
}

std::string_view LoadColumnHelp(int column, int loadType)
{
    // Guards the array access below; a column of -1, as for a cell in front of the table, has no
    // help.
    if (column < 0 || column >= kLoadColumnCount)
        return {};
    // The only text that depends on the load type; it has to be chosen before the general table is
    // read.
    if (column == int(LoadColumn::VapourRelease) && loadType == int(LoadType::People))
        return kPeopleVapourHelp;
    return kHelp[column];
}
