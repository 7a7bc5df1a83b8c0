#pragma once
// One surface of a zone: its kind of back side, geometry, radiation factors and film coefficients,
// its layers (children, inside face first), the transfer functions of its construction and the hourly
// values of its heat balance. Temperatures in °C, fluxes in W/m².

#include "Hourly.h"
#include "conduction/CTF.h"
#include "conduction/LayerStack.h"
#include "math/MatrixElimination.h"

#include <cstdint>
#include <vector>

/// What lies behind a surface.
enum class SurfaceKind : std::int32_t
{
    Unresolved = 0,         ///< only while the builder resolves it
    Outside = 1,            ///< outside air ("Extern")
    Ground = 2,             ///< the ground
    AdjacentSpace = 3,      ///< a space of prescribed temperature
    AdiabaticSymmetric = 4, ///< an identical room: same air and radiation as inside
    AdiabaticBack = 5,      ///< no heat exchange at the back side
    InternalMass = 6,       ///< both faces in this room
};

class WdSurface : public WdBaseObject
{
public:
    WdSurface() : WdSurface(KernelType::Surface) {}

    /// Success, or the first finding: NoArea, UndefinedCoefficients, AdiabaticOutsideCoefficient,
    /// GroundOutsideEmissivity, AdiabaticOutsideEmissivity.
    ResultCode Validate() const;

    /// W: the convective heat of the hour that a warmer face gives off over its share of area; 0
    /// without a share or when the face is not warmer than the air.
    double GetSharedConvectiveRelease(int hour) const;

    /// Appends a layer behind the present ones.
    WdSlab& AddSlab(double thickness, double conductivity, double specificHeat, double density);
    void SetSingleSlab(double thickness, double conductivity, double specificHeat, double density);
    void RemoveLastSlab();
    int GetLayerCount() const { return layer_stack::CountLayers(*this); }
    double GetUValue(double hiFilm, double hoFilm) const
    {
        return layer_stack::GetUValue(*this, hiFilm, hoFilm);
    }

    bool HasSecondFace() const { return kind == SurfaceKind::InternalMass; }

    SurfaceKind kind = SurfaceKind::Unresolved;
    Hourly<double> adjacentTemperature{}; ///< °C at the back side ("AirOut")
    Hourly<float> externalShading{};      ///< shaded fraction by external shading (EAC), 0..1
    CTFRows ctf;
    double dailyChange = 0;           ///< K against the previous iterated day
    double insideLongWaveChange = 0;  ///< W/m² in the present sweep
    double outsideLongWaveChange = 0; ///< W/m² in the present sweep
    int wallIndex = -1;               ///< construction in the wall container; -1 none

    float Area = 0;        ///< m², net, count included
    float shareOfArea = 0; ///< the component's partial area / Area
    float FacingAngle = 0; ///< degrees, as the host gives it
    float TiltAngle = 0;   ///< degrees, 0 faces up
    float alphaO = 1;      ///< solar absorptance outside
    float alphaI = 1;      ///< solar absorptance inside
    float epsilonO = 1;    ///< long-wave emissivity outside
    float epsilonI = 1;    ///< long-wave emissivity inside
    float hi = 0;          ///< W/(m²K), convective, inside
    float ho = 0;          ///< W/(m²K), convective, outside

    Hourly<double> insideSurfaceTemperature{};
    Hourly<double> outsideSurfaceTemperature{};
    Hourly<double> insideConvectiveFlux{};  ///< hi (room air - inside face)
    Hourly<double> outsideConvectiveFlux{}; ///< ho (room air - outside face), internal mass only
    Hourly<double> insideConductionFlux{};  ///< entering the wall at the inside face
    Hourly<double> outsideConductionFlux{}; ///< entering the wall at the outside face
    Hourly<double> previousInsideTemperature{};
    Hourly<double> previousOutsideTemperature{};
    Hourly<double> insideLongWave{};           ///< net long-wave gain from the room's other faces
    Hourly<double> backLongWave{};             ///< the same for the second face of internal mass
    Hourly<float> qRadLW{};                    ///< long-wave radiant internal gains
    Hourly<float> qRadSW{};                    ///< short-wave radiant internal gains
    Hourly<float> solarInside{};               ///< transmitted solar per m² of inside face
    Hourly<double> outsideLongWave{};          ///< outside: incoming minus own emission
    std::vector<double> outsideLongWaveSource; ///< incoming long wave; sized by the zone
    Hourly<float> absorbedSolarOutside{};

    Hourly<float> irradianceDirect{};  ///< W/m²
    Hourly<float> irradianceDiffuse{}; ///< W/m², from the sky
    Hourly<float> irradianceGround{};  ///< W/m², reflected from the ground
    Hourly<float> incidenceAngle{};    ///< of the beam on the surface

    /// Conduction histories of the present hour, formed once per hour (see CalcSurfaceHeatBalance).
    double fluxHistoryInside = 0;
    double fluxHistoryOutside = 0;
    /// The surface's 2x2 balance of the present hour, eliminated once per calculation.
    Eliminated2x2 balanceSystem;

protected:
    explicit WdSurface(KernelType type) : WdBaseObject(type) {}
};
