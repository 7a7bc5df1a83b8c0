#pragma once
// The hourly solar optics that a window surface carries through the design day: its glazing's
// values (SHGCData) looked up at each hour's angle of incidence, the diffuse values, and the
// internal-shading values that the zone applies to the solar gains. All values are fractions.
//
// The zone's window surface, WdFenestration, is a WdSurface with these fields.

#include "solar/SHGCData.h"

#include "Hourly.h"

#include <array>
#include <vector>

class WindowOptics
{
public:
    using HourlyFraction = Hourly<float>;

    /// Takes the diffuse values of the glazing and, hour by hour, its values at the angle of incidence
    /// (radians, as the surface irradiance gives it). Percent become fractions. Running it again
    /// replaces what an earlier run filled.
    void FillHourlyOptics(const SHGCData& glazing, const HourlyFraction& incidence);

    std::size_t GetLayerCount() const { return layerDiffuseAbsorptance.size(); }

    float glazingFraction = 1.0f; ///< share of the window area that is glazing
    float convectiveShare = 0;    ///< share of the transmitted solar that is convective at once
    HourlyFraction shgcDirect{};  ///< SHGC for the beam
    HourlyFraction iacDirect{};   ///< internal shading: the share of the beam gain that it removes
    float shgcDiffuse = 0;        ///< SHGC for diffuse and ground-reflected radiation
    float iacDiffuse = 0;         ///< internal shading of the diffuse and ground-reflected gain
    HourlyFraction rfDirect{};    ///< front (outer) reflectance for the beam
    HourlyFraction rbDirect{};    ///< back (inner) reflectance for the beam
    HourlyFraction tDirect{};     ///< transmittance for the beam
    float tDiffuse = 0;
    float rfDiffuse = 0;
    float rbDiffuse = 0;
    std::vector<HourlyFraction> layerAbsorptance; ///< per glass layer, from the outside in
    std::vector<float> layerDiffuseAbsorptance;   ///< per glass layer
};
