#pragma once
// Constructions of the project: named build-ups of layers, or a U-value given directly.

#include <optional>
#include <string>
#include <vector>

/// One layer, listed from the inside face to the outside face.
struct Layer
{
    std::string material;
    double thickness = 0.0;    ///< m
    double conductivity = 0.0; ///< W/(m K)
    double density = 0.0;      ///< kg/m³
    double specificHeat = 0.0; ///< Wh/(kg K)
    bool isAirLayer = false;
};

struct Construction
{
    int id = 0;
    std::string name;             ///< what a component names in its U-value text
    std::string shortDesignation; ///< e.g. "AW1"
    std::vector<Layer> layers;    ///< inside to outside
    std::optional<double> uValue; ///< W/(m² K), when given directly instead of layers
};

/// A named value of the project that other values can be bound to.
struct Variable
{
    std::string name;
    std::string kind; ///< "T" temperature in °C, "H" height in m
    double value = 0.0;
};
