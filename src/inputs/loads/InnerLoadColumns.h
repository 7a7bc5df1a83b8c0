#pragma once
// The columns of the internal-loads grid, one table for people, lighting and machines: what each
// column shows, for which load types it applies, and the help text of its cells. The room-group
// assignment tabs show the same columns behind one of their own.

#include "GridControl.h"

#include <string_view>

/// The columns of the grid, in their order.
enum class LoadColumn : int
{
    Count = 0,
    PersonsPerArea = 1,
    UsageSource = 2,
    ProfileButton = 3,
    Name = 4,
    UsageFactor = 5,
    LoadPerUnit = 6,
    LoadPerArea = 7,
    ConvectiveShare = 8,
    LatentLoad = 9,
    SpecificLatentLoad = 10,
    VapourRelease = 11,
    Check = 12,
    Id = 13,
};
inline constexpr int kLoadColumnCount = 14;

/// The load types of the list as bits, so that a column names those it applies to.
enum LoadTypeBits : unsigned
{
    kPeopleBit = 1u << 0,
    kLightingBit = 1u << 1,
    kMachinesBit = 1u << 2,
    kAllHeatLoads = kPeopleBit | kLightingBit | kMachinesBit,
};

struct LoadColumnInfo
{
    LoadColumn column;
    std::string_view header;     ///< translated
    std::string_view secondLine; ///< translated text, or units when `units` is set
    bool units;                  ///< the second line is a unit, shown in brackets
    bool translated;             ///< the header passes through the translation
    grid::ColumnKind kind;
    const char* format;
    int width; ///< characters
    unsigned style;
    unsigned types; ///< LoadTypeBits of the types it applies to; a placeholder for the others
};

/// The fourteen columns in their order.
const LoadColumnInfo (&LoadColumns())[kLoadColumnCount];

/// The bit of a load type 0 (people), 1 (lighting), 2 (machines); 0 for another type.
unsigned LoadTypeBit(int loadType);

/// The header of a column as the grid shows it: the translated text, a line break and the second
/// line (units in brackets) where there is one.
QString LoadColumnHeader(const LoadColumnInfo& info);
/// The same from its parts, for the columns of the other load lists: a unit is translated as a
/// unit, or as a text of the module's table where it carries a context between at-signs.
QString ColumnHeader(std::string_view header, std::string_view secondLine, bool units,
                     bool translated = true);

/// Adds the fourteen columns for the load type to the grid, in their order; a column that does not
/// apply to the type stands there as a hidden placeholder.
void AddLoadColumns(grid::GridControl& grid, int loadType);

/// The help text of a column's cells for a load type; empty for none.
std::string_view LoadColumnHelp(int column, int loadType);
