// A cold load calculation of an office: eight surfaces whose wall constructions already have their
// transfer functions, the July design day, the sun on an outside wall and through its window, and the
// day's internal gains.

#include "conduction/WdWallContainer.h"
#include "solar/WdRadiation.h"
#include "zone/SurfaceFactory.h"
#include "zone/WdFenestration.h"
#include "zone/WdZone.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

struct Layer
{
    double thickness, conductivity, specificHeat, density; // m, W/(m K), J/(kg K), kg/m³
};

constexpr Layer kConcrete{0.20, 2.1, 1000, 2400};
constexpr Layer kBrick{0.24, 0.6, 900, 1400};
constexpr Layer kInsulation{0.12, 0.035, 1450, 20};
constexpr Layer kPlaster{0.015, 0.7, 1000, 1400};
constexpr Layer kGypsum{0.025, 0.25, 1000, 900};

struct Face
{
    SurfaceKind kind;
    float area, azimuth, tilt;
    std::initializer_list<Layer> layers;
};

void AddFace(WdZone& zone, const Face& face)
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
    for (const Layer& l : face.layers)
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
void AddWindow(WdZone& zone)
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

std::unique_ptr<WdZone> Office()
{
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
        {SurfaceKind::AdiabaticSymmetric, 12, 90, 90, {kGypsum}},
        {SurfaceKind::AdiabaticSymmetric, 10, 0, 90, {kPlaster, kBrick, kPlaster}},
        {SurfaceKind::AdjacentSpace, 8, 0, 90, {kGypsum}},
        {SurfaceKind::InternalMass, 4, 0, 90, {kGypsum}},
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

void ColdLoadOfAnOffice(benchmark::State& state)
{
    WdRadiation::GetInstance().SetConfig(0, int(SolarModel::Ashrae2013Tau), 1);
    Office()->Calculate(); // the wall constructions get their transfer functions once
    int days = 0;
    for (auto _ : state) {
        auto zone = Office();
        benchmark::DoNotOptimize(zone->Calculate());
        days += 1;
        benchmark::DoNotOptimize(zone->Qhvac);
    }
    state.SetItemsProcessed(days);
    WdWallContainer::DestroyInstance();
}
BENCHMARK(ColdLoadOfAnOffice)->Unit(benchmark::kMillisecond);

} // namespace
