// The heat balance of one surface for one hour, and the long-wave exchange of the faces that couples
// the surfaces between sweeps. This is the hot loop of a calculation: it allocates nothing, and the
// conduction histories, which depend only on past hours, are formed once per hour.

#include "zone/WdZone.h"

#include "Checks.h"
#include "math/MatrixElimination.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kPivotTolerance = 1e-16;

/// ((T + 273.15) / 100)^4, with a temperature below absolute zero or not a number taken as 0 K.
double Emission(double celsius)
{
    double kelvin = celsius + kZeroCelsius;
    if (!(kelvin >= 0))
        kelvin = 0;
    const double x = kelvin / 100;
    const double square = x * x;
    return square * square;
}

/// Radiant heat that reaches a face of the room, W/m².
double RoomRadiation(const WdSurface& surface, const Hourly<double>& longWave, int h, bool withSolar)
{
    const auto i = std::size_t(h);
    return longWave[i] + surface.qRadSW[i] + surface.qRadLW[i] + (withSolar ? surface.solarInside[i] : 0.0f);
}

/// Radiant sources of the outside face of the hour, by the kind of back side.
double OutsideRadiation(const WdSurface& surface, int h)
{
    switch (surface.kind) {
    case SurfaceKind::InternalMass:
        return RoomRadiation(surface, surface.backLongWave, h, !surface.IsType(KernelType::Fenestration));
    case SurfaceKind::AdiabaticSymmetric:
        return RoomRadiation(surface, surface.insideLongWave, h, true);
    default:
        return surface.outsideLongWave[std::size_t(h)] + surface.absorbedSolarOutside[std::size_t(h)];
    }
}

void TraceRightHandSides(std::string& trace, const WdSurface& s, int h, double airIn, double airOut,
                         double qo, double qi, double qRadO, double qRadI)
{
    char line[256];
    const auto i = std::size_t(h);
    std::snprintf(line, sizeof line,
                  "\nQo: % 8.1f = (ho %6.2f * AirOut % 5.1f) - fluxHistO % 8.1f + qRadO % 7.2f\t\t(old "
                  "SurfaceTempO: % 5.1f)",
                  qo, double(s.ho), airOut, s.fluxHistoryOutside, qRadO, s.outsideSurfaceTemperature[i]);
    trace += line;
    std::snprintf(line, sizeof line,
                  "\nQi: % 8.1f = (hi %6.2f * AirIn  % 5.1f) - fluxHistI % 8.1f + qRadI % 7.2f\t\t(old "
                  "SurfaceTempI: % 5.1f)",
                  qi, double(s.hi), airIn, s.fluxHistoryInside, qRadI, s.insideSurfaceTemperature[i]);
    trace += line;
}

void TraceResults(std::string& trace, const WdSurface& s, int h, double airIn, double airOut)
{
    char line[128];
    const auto i = std::size_t(h);
    const double tso = s.outsideSurfaceTemperature[i];
    const double tsi = s.insideSurfaceTemperature[i];
    std::snprintf(line, sizeof line, "\nTo\t%3.2f\t/\tqConvO %.2f", tso, s.ho * (airOut - tso));
    trace += line;
    std::snprintf(line, sizeof line, "\nTi\t%3.2f\t/\tqConvI %.2f", tsi, s.hi * (airIn - tsi));
    trace += line;
}

} // namespace

void FormFluxHistories(WdSurface& s, int hour)
{
    double inside = 0;
    double outside = 0;
    int past = hour;
    for (std::size_t j = 1; j < s.ctf.size(); ++j) {
        past = past == 0 ? 23 : past - 1; // the design day is periodic
        const CTF& row = s.ctf[j];
        const auto p = std::size_t(past);
        inside += row.m_Uinside * s.insideSurfaceTemperature[p] +
                  row.m_Ucross * s.outsideSurfaceTemperature[p] - row.m_phi * s.insideConductionFlux[p];
        outside += row.m_Uoutside * s.outsideSurfaceTemperature[p] +
                   row.m_Ucross * s.insideSurfaceTemperature[p] - row.m_phi * s.outsideConductionFlux[p];
    }
    s.fluxHistoryInside = inside;
    s.fluxHistoryOutside = outside;
}

void PrepareSurfaceBalance(WdSurface& s)
{
    const CTF& now = s.ctf.front();
    const double a[4] = {s.ho + now.m_Uoutside, now.m_Ucross, now.m_Ucross, s.hi + now.m_Uinside};
    s.balanceSystem.Prepare(a, kPivotTolerance);
}

void CalcSurfaceHeatBalance(WdSurface& s, double relaxInside, double relaxOutside, std::string* trace)
{
    auto* zone = static_cast<WdZone*>(s.FindAncestorOfType(KernelType::Zone));
    if (!zone || s.ctf.empty()) {
        ReportUnintendedRoutine(false);
        return;
    }
    PrepareSurfaceBalance(s);
    FormFluxHistories(s, zone->m_hour);
    BalanceSurface(s, zone->m_hour, zone->TmpZoneAir[std::size_t(zone->m_hour)], relaxInside, relaxOutside,
                   trace);
}

void BalanceSurface(WdSurface& s, int h, double airIn, double relaxInside, double relaxOutside,
                    std::string* trace)
{
    const auto i = std::size_t(h);
    const double airOut = s.adjacentTemperature[i];
    const double qRadI = RoomRadiation(s, s.insideLongWave, h, true);
    const double qRadO = OutsideRadiation(s, h);
    const double qo = s.ho * airOut - s.fluxHistoryOutside + qRadO;
    const double qi = s.hi * airIn - s.fluxHistoryInside + qRadI;
    if (trace)
        TraceRightHandSides(*trace, s, h, airIn, airOut, qo, qi, qRadO, qRadI);

    double x[2];
    ReportUnintendedRoutine(s.balanceSystem.Solve(qo, qi, x, kPivotTolerance));
    const double outsideNew = s.kind == SurfaceKind::AdiabaticSymmetric ? x[1] : x[0];

    double& tsi = s.insideSurfaceTemperature[i];
    double& tso = s.outsideSurfaceTemperature[i];
    tsi += relaxInside * (x[1] - tsi);
    tso += relaxOutside * (outsideNew - tso);
    s.outsideConductionFlux[i] = s.ho * (airOut - tso) + qRadO;
    s.insideConductionFlux[i] = s.hi * (airIn - tsi) + qRadI;
    if (trace)
        TraceResults(*trace, s, h, airIn, airOut);
}

/// The larger of the two, with a value that is not a number winning.
static double LargerOf(double largest, double value)
{
    return value > largest || std::isnan(value) ? value : largest;
}

double WdZone::ExchangeInsideLongWave(int hour)
{
    const auto h = std::size_t(hour);
    const std::size_t n = m_faces.size();
    for (std::size_t f = 0; f < n; ++f) {
        const Face& face = m_faces[f];
        m_faceEmission[f] = Emission(face.second ? face.surface->outsideSurfaceTemperature[h]
                                                 : face.surface->insideSurfaceTemperature[h]);
    }
    double largest = 0;
    if (m_matLeitf.GetRows() != int(n) || m_matLeitf.GetCols() != int(n))
        return largest;
    for (std::size_t f = 0; f < n; ++f) {
        const double* row = m_matLeitf.Row(int(f));
        double q = 0;
        for (std::size_t g = 0; g < n; ++g)
            q -= row[g] * m_faceEmission[g];
        WdSurface& s = *m_faces[f].surface;
        const double gain = float(q / s.Area);
        double& stored = m_faces[f].second ? s.backLongWave[h] : s.insideLongWave[h];
        s.insideLongWaveChange = LargerOf(s.insideLongWaveChange, std::abs(gain - stored));
        largest = LargerOf(largest, s.insideLongWaveChange);
        stored = gain;
    }
    return largest;
}

double WdZone::ExchangeOutsideLongWave(int hour)
{
    const auto h = std::size_t(hour);
    double largest = 0;
    for (WdSurface* s : m_outsideExchange) {
        const double incoming = s->outsideLongWaveSource.size() > h ? s->outsideLongWaveSource[h] : 0.0;
        const double updated = s->epsilonO > 0 ? incoming - s->epsilonO * kStefanBoltzmann100 *
                                                                Emission(s->outsideSurfaceTemperature[h])
                                               : 0.0;
        s->outsideLongWaveChange =
            LargerOf(s->outsideLongWaveChange, std::abs(updated - s->outsideLongWave[h]));
        largest = LargerOf(largest, s->outsideLongWaveChange);
        s->outsideLongWave[h] = updated;
    }
    return largest;
}

void WdZone::UpdateInsideLongWave(int hour)
{
    ExchangeInsideLongWave(hour);
}

void WdZone::UpdateOutsideLongWave(int hour)
{
    ExchangeOutsideLongWave(hour);
}

void WdZone::UpdateInsideLongWaveForDay()
{
    ResetInsideChanges();
    for (int h = 0; h < 24; ++h)
        UpdateInsideLongWave(h);
}

void WdZone::UpdateOutsideLongWaveForDay()
{
    ResetOutsideChanges();
    for (int h = 0; h < 24; ++h)
        UpdateOutsideLongWave(h);
}

void WdZone::ResetInsideChanges()
{
    for (WdSurface* s : m_surfaces)
        s->insideLongWaveChange = 0;
}

void WdZone::ResetOutsideChanges()
{
    for (WdSurface* s : m_surfaces)
        s->outsideLongWaveChange = 0;
}

double WdZone::GetMaxInsideChange() const
{
    double largest = 0;
    for (const WdSurface* s : m_surfaces)
        largest = LargerOf(largest, s->insideLongWaveChange);
    return largest;
}

double WdZone::GetMaxOutsideChange() const
{
    double largest = 0;
    for (const WdSurface* s : m_surfaces)
        largest = LargerOf(largest, s->outsideLongWaveChange);
    return largest;
}
