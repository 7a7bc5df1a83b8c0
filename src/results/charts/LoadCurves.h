#pragma once
// The curves of the cooling-load chart: which hourly value each draws, by level. A room shows its
// net dry load, its humid load and its total load; the other levels show cooling and heating apart.
// The five internal gains follow on every level.

#include <span>

class HourlyLoadResults;

/// The curves by their switch and colour index.
enum class LoadCurve : int
{
    DryCooling = 0,   ///< a room: the net load, cooling plus heating
    DryHeating,       ///< not for a room
    Dehumidification, ///< a room: its humid cooling load
    Humidification,   ///< not for a room
    TotalCooling,
    TotalHeating, ///< not for a room
    Machines,
    People,
    Lighting,
    Infiltration,
    MassFlow,
};

inline constexpr int kLoadCurveCount = 11;

/// Points of a curve: the shown hours 1 … 24.
inline constexpr int kLoadCurvePoints = 24;

struct LoadCurveRule
{
    const char* name; ///< the translation key of the legend text
    LoadCurve curve;
    /// The value in W of a calculation hour 0 … 23.
    double (*value)(const HourlyLoadResults& results, int hour);
};

/// The curves of a room or of another level, in the order they are drawn.
std::span<const LoadCurveRule> LoadCurveRules(bool room);

/// A room's total load of an hour: while it heats (the heating load below -0.001 W) heating plus
/// humidification less dehumidification, otherwise cooling plus dehumidification less humidification.
double RoomTotalLoad(const HourlyLoadResults& results, int hour);
