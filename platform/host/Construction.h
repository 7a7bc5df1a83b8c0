#pragma once
// Constructions of the project: named build-ups of layers, or a U-value given directly.

#include "HostTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One layer, listed from the inside face to the outside face.
struct Layer
{
    std::string material;
    double thickness = 0.0;    ///< m
    double conductivity = 0.0; ///< W/(m K); for an air layer its equivalent conductivity
    double density = 0.0;      ///< kg/m³
    double specificHeat = 0.0; ///< Wh/(kg K)
    bool isAirLayer = false;

    bool operator==(const Layer&) const = default;
};

struct Construction
{
    int id = 0;
    std::string name;             ///< what a component names in its U-value text
    std::string shortDesignation; ///< e.g. "AW1"
    std::vector<Layer> layers;    ///< inside to outside
    std::optional<double> uValue; ///< W/(m² K), when given directly instead of layers

    bool UValueGivenDirectly() const { return uValue.has_value(); }
    /// The layers for a component of a type, inside to outside; false when there are none.
    bool FillLayers(ComponentType type, std::vector<Layer>& layers) const;
    /// The U-value in W/(m² K): the one given, else from the layers with the surface resistances
    /// of DIN EN ISO 6946 for the component's type; none without layers or with a layer that
    /// conducts nothing.
    std::optional<double> ComputeUValue(ComponentType type) const;
};

/// A named value of the project that other values can be bound to.
struct Variable
{
    std::string name;
    std::string kind; ///< "T" temperature in °C, "H" height in m
    double value = 0.0;
};

inline constexpr std::string_view kTemperatureVariable = "T";
inline constexpr std::string_view kHeightVariable = "H";

/// A variable's name is stored inside values: it must be non-empty and free of ":", ",", "=", "$",
/// "\" and control characters.
bool IsValidVariableName(std::string_view name);
