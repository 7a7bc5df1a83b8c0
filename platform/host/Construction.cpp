/*
 * Works out the U-value of a construction from a given value or from its layers, and checks the
 * names of variables.
 */
#include "Construction.h"

#include <algorithm>

namespace {

/// Inside and outside surface resistances in m² K/W (DIN EN ISO 6946, table 7).
struct SurfaceResistances
{
    double inside;
    double outside;
};

SurfaceResistances ResistancesFor(ComponentType type)
{
    switch (type) {
    case ComponentType::Roof:
    case ComponentType::RoofWindow:
    case ComponentType::Ceiling:
        return {0.10, 0.04}; // heat flow upwards
    case ComponentType::Floor:
        return {0.17, 0.04}; // heat flow downwards
    default:
        return {0.13, 0.04}; // horizontal heat flow
    }
}

} // namespace

bool Construction::FillLayers(ComponentType, std::vector<Layer>& filled) const
{
    // Overwrites the caller's list even when there are no layers, so it is empty when false is
    // returned.
    filled = layers;
    return !layers.empty();
}

std::optional<double> Construction::ComputeUValue(ComponentType type) const
{
    // A given U-value takes precedence, whatever the layers say.
    if (uValue)
        return uValue;
    if (layers.empty())
        return std::nullopt;
    const SurfaceResistances surfaces = ResistancesFor(type);
    double resistance = surfaces.inside + surfaces.outside; // m² K/W
    for (const Layer& layer : layers) {
        // Written as a negation so that NaN is refused along with zero and negative values.
        if (!(layer.conductivity > 0.0))
            return std::nullopt;
        resistance += layer.thickness / layer.conductivity;
    }
    // With the default resistances, one layer of 0.2 m at 0.04 W/(m K) gives 0.13 + 0.04 + 5 =
    // 5.17, so about 0.19 W/(m² K).
    return 1.0 / resistance;
}

bool IsValidVariableName(std::string_view name)
{
    // Taking the character as unsigned lets the bytes of non-ASCII letters pass, which as negative
    // values would fall below 0x20. "$" and "=" are the marks CTemperatur puts around a stored
    // name.
    const auto forbidden = [](unsigned char c) {
        return c < 0x20 || std::string_view(":,=$\\").find(char(c)) != std::string_view::npos;
    };
    return !name.empty() && std::none_of(name.begin(), name.end(), forbidden);
}
