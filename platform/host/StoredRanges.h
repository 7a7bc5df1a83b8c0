#pragma once
// The values that the host's elements, constructions and variables may hold. The dialogs check what a
// user types against these ranges and the project file's reader refuses a value outside them, so that
// what one of them lets through the other reads back.

#include <limits>
#include <string>

/// A closed range; a value that was not entered may stand as 0 beside it.
struct StoredRange
{
    double low;
    double high;
    bool zeroForNotEntered = false; ///< 0 is allowed below low: a cell that was left empty
    const char* unit = "";

    bool Contains(double value) const
    {
        return (value >= low && value <= high) || (zeroForNotEntered && value == 0.0);
    }
    /// "0 to 1", "0.0001 to 10 m (or 0 for none)"; numbers in their shortest exact form.
    std::string Text() const;
};

inline constexpr double kUnbounded = std::numeric_limits<double>::max();

namespace StoredRanges {
// Rooms
inline constexpr StoredRange kRoomLength{0.0, 1000.0, false, "m"}; ///< length and width
/// What the room dialog takes. The reader takes any floor area: the module names a room without one.
inline constexpr StoredRange kFloorArea{0.0, 1.0e6, false, "m²"};
inline constexpr StoredRange kRoomHeight{0.0, 100.0, false, "m"}; ///< clear height
inline constexpr StoredRange kRoomVolume{0.0, 1.0e8, false, "m³"};
inline constexpr StoredRange kCoolingCapacity{0.0, 1.0e7, false, "W"};
/// A design temperature or a temperature variable, °C.
inline constexpr StoredRange kTemperature{-273.15, 273.15, false, "°C"};
// Storeys
inline constexpr StoredRange kStoreyHeight{0.1, 100.0, false, "m"}; ///< floor to floor
inline constexpr StoredRange kSlabThickness{0.0, 10.0, false, "m"};
/// A height variable, m.
inline constexpr StoredRange kHeightVariable{0.0, 1000.0, false, "m"};
// Components: sizes are not negative, a share of the area lies within the area.
inline constexpr StoredRange kComponentSize{0.0, kUnbounded, false, "m"};  ///< width and height
inline constexpr StoredRange kComponentArea{0.0, kUnbounded, false, "m²"}; ///< area, partial area
inline constexpr StoredRange kGlassShare{0.0, 1.0, false, ""};             ///< of the area
// Constructions
inline constexpr StoredRange kDirectUValue{0.001, 100.0, false, "W/(m² K)"};
inline constexpr StoredRange kLayerThickness{0.0001, 10.0, true, "m"};
inline constexpr StoredRange kLayerConductivity{0.001, 1000.0, true, "W/(m K)"};
inline constexpr StoredRange kLayerDensity{0.0, 30000.0, false, "kg/m³"};
/// Wh/(kg K), as stored; the layer table shows J/(kg K), 0 to 10000.
inline constexpr StoredRange kLayerSpecificHeat{0.0, 10000.0 / 3600.0, false, "Wh/(kg K)"};
} // namespace StoredRanges
