#pragma once
// The columns of the air-flow and mass-flow grids, one table each: header, kind, format, width,
// style and the help text of their cells. A room's infiltration list shows them from column 0; the
// room-group assignment tabs show them behind their "genutzt in" column.

#include "GridControl.h"

#include <string_view>

/// The columns of an air-flow grid, in their order.
enum class AirFlowColumn : int
{
    Count = 0,
    UsageSource = 1,
    ProfileButton = 2,
    Name = 3,
    VolumeFlow = 4,        ///< m³/h
    VolumeFlowPerArea = 5, ///< m³/(h m²)
    AirChanges = 6,        ///< 1/h
    Density = 7,           ///< kg/m³
    HeatCapacity = 8,      ///< Wh/(kg K)
    SupplyTemperature = 9, ///< a choice of sources, or a number in °C
    TemperatureButton = 10,
    Humidity = 11, ///< % of the supply air, or the room's
    UsageFactor = 12,
    Check = 13,
    Id = 14,
};
inline constexpr int kAirFlowColumnCount = 15;

/// The columns of a mass-flow grid, in their order.
enum class MassFlowColumn : int
{
    Count = 0,
    UsageSource = 1,
    ProfileButton = 2,
    Name = 3,
    MassFlow = 4,     ///< kg/h
    HeatCapacity = 5, ///< Wh/(kg K)
    EntryTemperature = 6,
    ExitTemperature = 7,
    UsageFactor = 8,
    ConvectiveShare = 9,
    VapourRelease = 10, ///< g/h
    Check = 11,
    Id = 12,
};
inline constexpr int kMassFlowColumnCount = 13;

struct FlowColumnInfo
{
    std::string_view header;
    std::string_view secondLine; ///< units when `units` is set, else a text with its context
    bool units;
    bool translated; ///< the header passes through the translation
    grid::ColumnKind kind;
    const char* format;
    int width; ///< characters
    unsigned style;
    std::string_view help; ///< the help text of its cells; empty for none
};

const FlowColumnInfo (&AirFlowColumns())[kAirFlowColumnCount];
const FlowColumnInfo (&MassFlowColumns())[kMassFlowColumnCount];

/// Adds the columns of the table to the grid, in their order.
void AddAirFlowColumns(grid::GridControl& grid);
void AddMassFlowColumns(grid::GridControl& grid);
