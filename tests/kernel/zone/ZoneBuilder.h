#pragma once
// Small builders of zones from plain values, for the zone's tests and benchmarks.

#include "conduction/WdWallContainer.h"
#include "zone/WdZone.h"

#include <memory>

struct Material
{
    double thickness;    // m
    double conductivity; // W/(m K)
    double specificHeat; // J/(kg K)
    double density;      // kg/m³
};

inline constexpr Material kConcrete{0.20, 2.1, 1000, 2400};
inline constexpr Material kGypsumBoard{0.025, 0.25, 1000, 900};

class ZoneBuilder
{
public:
    ZoneBuilder()
    {
        zone->TrgtTmpCool.fill(24);
        zone->TrgtTmpHeat.fill(24);
        zone->TmpExtAir.fill(24);
        zone->m_month = 7;
        zone->m_day = 21;
        zone->m_latitude = 50;
        zone->m_longitude = 8.6f;
        zone->m_timeZone = 1;
        zone->m_tauBeam = 0.4f;
        zone->m_tauDiffuse = 2.3f;
        zone->m_groundReflectance = 0.2f;
    }

    /// A surface of one material with the given kind of back side; an adiabatic back side gets no
    /// outside coefficient and no outside emissivity.
    WdSurface& Add(SurfaceKind kind, float area, const Material& m, float emissivity = 0.9f)
    {
        auto surface = std::make_unique<WdSurface>();
        surface->kind = kind;
        surface->Area = area;
        surface->hi = 2.5f;
        const bool adiabatic = kind == SurfaceKind::AdiabaticBack;
        surface->ho = adiabatic ? 0.0f : 8.0f;
        surface->epsilonI = emissivity;
        surface->epsilonO = adiabatic ? 0.0f : emissivity;
        surface->AddSlab(m.thickness, m.conductivity, m.specificHeat / 3600, m.density);
        // Start values as the surface builder sets them: both faces at the cooling set point, the
        // outside air behind an outside surface.
        surface->insideSurfaceTemperature = zone->TrgtTmpCool;
        surface->outsideSurfaceTemperature = zone->TrgtTmpCool;
        surface->adjacentTemperature = kind == SurfaceKind::Outside ? zone->TmpExtAir : zone->TrgtTmpCool;
        WdSurface& added = *zone->AddSurface(std::move(surface));
        zone->CalcTotalInsideArea();
        return added;
    }

    /// A closed box of six adiabatic faces of one material, 5 x 4 x 3 m.
    ZoneBuilder& AdiabaticBox(const Material& m, float emissivity = 0.9f)
    {
        for (const float area : {15.0f, 15.0f, 12.0f, 12.0f, 20.0f, 20.0f})
            Add(SurfaceKind::AdiabaticBack, area, m, emissivity);
        return *this;
    }

    /// Convective and radiant gains of the same hours, W; after the last surface, since the radiant
    /// gains are spread over the inside area.
    ZoneBuilder& Gains(float convective, float radiant, int firstHour, int hours)
    {
        Hourly<float> conv{}, radiantLw{}, none{};
        for (int h = firstHour; h < firstHour + hours; ++h) {
            conv[std::size_t(h)] = convective;
            radiantLw[std::size_t(h)] = radiant;
        }
        zone->SetInternalGains(conv, radiantLw, none);
        return *this;
    }

    std::unique_ptr<WdZone> zone = std::make_unique<WdZone>();
};
