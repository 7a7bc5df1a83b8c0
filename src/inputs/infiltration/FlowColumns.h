#pragma once
// The columns of a room's air flows and mass flows, each described once: header, kind, format,
// width, style and the help text of its cells. The infiltration list shows them as they stand; the
// room-group tabs of the same loads put their column of rooms in front of them.

#include "GridControl.h"

#include <span>
#include <string>
#include <string_view>

class CInternalInfMassLoad;

/// The columns of the air flows (load type 3), in their order.
enum class AirFlowColumn : int
{
    Count = 0,
    UsageSource = 1,
    ProfileButton = 2,
    Name = 3,
    VolumeFlow = 4,
    VolumeFlowPerArea = 5,
    AirChanges = 6,
    Density = 7,
    HeatCapacity = 8,
    SupplyTemperature = 9,
    TemperatureButton = 10,
    Humidity = 11,
    UsageFactor = 12,
    Check = 13,
    Id = 14,
};
inline constexpr int kAirFlowColumnCount = 15;

/// The columns of the mass flows (load type 4), in their order.
enum class MassFlowColumn : int
{
    Count = 0,
    UsageSource = 1,
    ProfileButton = 2,
    Name = 3,
    MassFlow = 4,
    HeatCapacity = 5,
    EntryTemperature = 6,
    ExitTemperature = 7,
    UsageFactor = 8,
    ConvectiveShare = 9,
    VapourRelease = 10,
    Check = 11,
    Id = 12,
};
inline constexpr int kMassFlowColumnCount = 13;

struct FlowColumnInfo
{
    std::string_view header;
    std::string_view secondLine; ///< a unit where `units` is set, else a text; may be empty
    bool units;                  ///< the second line is a unit, shown in brackets
    bool translated;             ///< the texts pass through the translation
    grid::ColumnKind kind;
    const char* format;
    int width; ///< characters
    unsigned style;
    std::string_view help; ///< translated; empty for none
};

std::span<const FlowColumnInfo, kAirFlowColumnCount> AirFlowColumns();
std::span<const FlowColumnInfo, kMassFlowColumnCount> MassFlowColumns();

/// Adds the columns to a grid, in their order.
void AddFlowColumns(grid::GridControl& grid, std::span<const FlowColumnInfo> columns);

/// The help text of an air flow's cell: the column's text, and for the supply temperature on a
/// second line the text of the load's temperature source. Empty for none.
std::string AirFlowHelp(int column, std::string_view temperatureSourceText);
/// The help text of a mass flow's cell: the column's text, and for the two temperatures on a
/// second line the temperature in °C. Empty for none.
std::string MassFlowHelp(int column, const CInternalInfMassLoad& load);
