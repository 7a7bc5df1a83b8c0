#pragma once
// An office for a cold load calculation: eight surfaces whose constructions are known, the July design
// day, the sun on an outside wall and through its window, and the day's internal gains. The benchmarks
// time it and a regression test pins its result.

#include "ZoneBuilder.h"

#include "zone/SurfaceFactory.h"
#include "zone/WdFenestration.h"

#include <cmath>
#include <initializer_list>
#include <memory>

namespace office {

inline constexpr Material kBrick{0.24, 0.6, 900, 1400};
inline constexpr Material kInsulation{0.12, 0.035, 1450, 20};
inline constexpr Material kPlaster{0.015, 0.7, 1000, 1400};

struct Face
{
    SurfaceKind kind;
    float area, azimuth, tilt;
    std::initializer_list<Material> layers;
};

inline void AddFace(WdZone& zone, const Face& face)
{
    auto s = std::make_unique<WdSurface>();
    s->kind = face.kind;
    s->Area = face.area;
    s->FacingAngle = face.azimuth;
    s->TiltAngle = face.tilt;
    s->hi = 2.5f;
    const bool adiabatic = face.kind == SurfaceKind::AdiabaticBack;
    s->ho = adiabatic ? 0.0f : face.kind == SurfaceKind::Outside ? 20.0f : 2.5f;
    s->epsilonI = 0.9f;
    s->epsilonO = adiabatic ? 0.0f : 0.9f;
    s->alphaO = 0.6f;
    for (const Material& l : face.layers)
        s->AddSlab(l.thickness, l.conductivity, l.specificHeat / 3600, l.density);
    s->insideSurfaceTemperature.fill(26);
    s->outsideSurfaceTemperature.fill(26);
    // Outside air behind an outside wall, the corridor's 26 °C behind the others.
    s->adjacentTemperature = face.kind == SurfaceKind::Outside ? zone.TmpExtAir : Hourly<double>{};
    if (face.kind != SurfaceKind::Outside)
        s->adjacentTemperature.fill(26);
    zone.AddSurface(std::move(s));
}

/// 4 m² of double glazing facing south, U about 1.1 W/(m²K) with its films.
inline void AddWindow(WdZone& zone)
{
    auto& window = static_cast<WdFenestration&>(*zone.CreateSurface(int(ComponentType::OuterWindow)));
    window.kind = SurfaceKind::Outside;
    window.Area = 4;
    window.FacingAngle = 180;
    window.TiltAngle = 90;
    window.hi = 2.5f;
    window.ho = 20;
    window.epsilonI = window.epsilonO = 0.84f;
    window.AddSlab(0.024, 0.0264, 0, 0);
    window.insideSurfaceTemperature.fill(26);
    window.outsideSurfaceTemperature.fill(26);
    window.adjacentTemperature = zone.TmpExtAir;
    window.glazing.emplace();
    window.glazing->SetConstantSHGC(60);
    window.glazingFraction = 0.8f;
    window.convectiveShare = 0.1f;
}

} // namespace office

/// The office, ready to calculate. The radiation calculator must be set to time mode 0, the 2013
/// model and one sub-step.
inline std::unique_ptr<WdZone> OfficeZone()
{
    using namespace office;
    auto zone = std::make_unique<WdZone>();
    zone->TrgtTmpCool.fill(26);
    zone->TrgtTmpHeat.fill(20);
    for (int h = 0; h < 24; ++h)
        zone->TmpExtAir[std::size_t(h)] = 24 + 8 * std::sin((h - 9) * 3.14159265 / 12);
    zone->m_month = 7;
    zone->m_day = 21;
    zone->m_latitude = 50.1f;
    zone->m_longitude = 8.7f;
    zone->m_timeZone = 1;
    zone->m_tauBeam = 0.45f;
    zone->m_tauDiffuse = 2.2f;
    zone->m_groundReflectance = 0.2f;
    const Face faces[] = {
        {SurfaceKind::Outside, 10, 180, 90, {kPlaster, kBrick, kInsulation, kPlaster}},
        {SurfaceKind::AdiabaticSymmetric, 20, 0, 180, {kConcrete}},
        {SurfaceKind::AdiabaticSymmetric, 20, 0, 0, {kConcrete}},
        {SurfaceKind::AdiabaticSymmetric, 12, 90, 90, {kGypsumBoard}},
        {SurfaceKind::AdiabaticSymmetric, 10, 0, 90, {kPlaster, kBrick, kPlaster}},
        {SurfaceKind::AdjacentSpace, 8, 0, 90, {kGypsumBoard}},
        {SurfaceKind::InternalMass, 4, 0, 90, {kGypsumBoard}},
    };
    for (const Face& face : faces)
        AddFace(*zone, face);
    AddWindow(*zone);
    Hourly<float> convective{}, radiant{}, none{};
    for (std::size_t h = 8; h < 18; ++h) {
        convective[h] = 400;
        radiant[h] = 300;
    }
    zone->SetInternalGains(convective, radiant, none);
    return zone;
}
