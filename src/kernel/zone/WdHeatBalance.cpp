// The heat balance of one surface for one hour, and the long-wave exchange of the faces that couples
// the surfaces between sweeps. This is the hot loop of a calculation: it allocates nothing, and the
// conduction histories, which depend only on past hours, are formed once per hour.

#include "zone/WdZone.h"

#include "zone/LargestChange.h"

#include "Checks.h"
#include "math/MatrixElimination.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kPivotTolerance = 1e-16;

/// ((T + 273.15) / 100)^4, with a temperature below absolute zero or not a number taken as 0 K. The
/// test follows the arithmetic, so that a loop of faces can run on pairs.
double Emission(double celsius)
{
    // At 20 °C this is 293.15 K, x is 2.9315 and the result about 73.85. Dividing by 100 keeps the
    // fourth power small; the radiance factor has to be scaled to match.
    const double kelvin = celsius + kZeroCelsius;
    const double x = kelvin / 100;
    const double square = x * x;
    // A comparison with a value that is not a number is false, so such a temperature also ends at
    // 0.
    return kelvin >= 0 ? square * square : 0.0;
}

// Runs before the solve, so the temperatures printed as old are still those of the previous sweep.
void TraceRightHandSides(std::string& trace, const SurfaceHour& w, double qo, double qi, double qRadO,
                         double qRadI)
{
    char line[256];
    std::snprintf(line, sizeof line,
                  "\nQo: % 8.1f = (ho %6.2f * AirOut % 5.1f) - fluxHistO % 8.1f + qRadO % 7.2f\t\t(old "
                  "SurfaceTempO: % 5.1f)",
                  qo, w.ho, w.airOut, w.surface->fluxHistoryOutside, qRadO, *w.tso);
    trace += line;
    std::snprintf(line, sizeof line,
                  "\nQi: % 8.1f = (hi %6.2f * AirIn  % 5.1f) - fluxHistI % 8.1f + qRadI % 7.2f\t\t(old "
                  "SurfaceTempI: % 5.1f)",
                  qi, w.hi, w.airIn, w.surface->fluxHistoryInside, qRadI, *w.tsi);
    trace += line;
}

void TraceResults(std::string& trace, const SurfaceHour& w)
{
    char line[128];
    std::snprintf(line, sizeof line, "\nTo\t%3.2f\t/\tqConvO %.2f", *w.tso, w.ho * (w.airOut - *w.tso));
    trace += line;
    std::snprintf(line, sizeof line, "\nTi\t%3.2f\t/\tqConvI %.2f", *w.tsi, w.hi * (w.airIn - *w.tsi));
    trace += line;
}

/// The sweep's balance of one surface, inlined where the sweep calls it without a trace.
[[gnu::always_inline]] inline void BalanceFaces(const SurfaceHour& w, double relaxInside, double relaxOutside,
                                                std::string* trace)
{
    // Radiant sources of the two faces, by the kind of back side.
    const double qRadI = *w.insideLongWave + w.shortWave + w.longWave + w.solar;
    // A back side in the surface's own room mirrors the inside face and keeps this value. A second
    // face has its own long-wave and solar parts but shares the room's other gains; an exterior
    // face takes only outside sources.
    double qRadO = qRadI;
    if (w.back == SurfaceHour::Back::SecondFace)
        qRadO = *w.outsideLongWave + w.shortWave + w.longWave + w.backSolar;
    else if (w.back == SurfaceHour::Back::Exterior)
        qRadO = *w.outsideLongWave + w.outsideSolar;
    // Each right-hand side is what does not depend on this sweep's face temperatures; the fixed
    // part was formed for the hour, the radiant part is read anew because the exchanges change it
    // between sweeps.
    const double qo = w.outsideFixed + qRadO;
    const double qi = w.insideFixed + qRadI;
    if (trace)
        TraceRightHandSides(*trace, w, qo, qi, qRadO, qRadI);

    double x[2];
    if (!w.surface->balanceSystem.Solve(qo, qi, x, kPivotTolerance))
        ReportUnintendedRoutine(false);
    // The solution holds the outside face in x[0] and the inside face in x[1]. With the own room
    // behind it, the back takes the inside solution.
    const double outsideNew = w.back == SurfaceHour::Back::OwnRoom ? x[1] : x[0];
    // A factor of 1 takes the solution, 0.5 goes half way: from 20 towards 24 gives 22. The fluxes
    // stored below use these relaxed temperatures, so that the histories of later hours read a
    // flux and a temperature that belong together.
    const double tsi = *w.tsi + relaxInside * (x[1] - *w.tsi);
    const double tso = *w.tso + relaxOutside * (outsideNew - *w.tso);
    *w.tsi = tsi;
    *w.tso = tso;
    *w.qo = w.ho * (w.airOut - tso) + qRadO;
    *w.qi = w.hi * (w.airIn - tsi) + qRadI;
    if (trace)
        TraceResults(*trace, w);
}

/// Fills the block in place, as the zone does for every surface at the start of each hour.
[[gnu::always_inline]] inline void FillHour(SurfaceHour& w, WdSurface& s, int hour, double roomAir)
{
    using Back = SurfaceHour::Back;
    const auto h = std::size_t(hour);
    w.surface = &s;
    w.back = s.kind == SurfaceKind::InternalMass         ? Back::SecondFace
             : s.kind == SurfaceKind::AdiabaticSymmetric ? Back::OwnRoom
                                                         : Back::Exterior;
    w.hi = s.hi;
    w.ho = s.ho;
    // Air temperatures and gains are copied, so a later change of the room air reaches the sweeps
    // only when the block is filled again.
    w.airIn = roomAir;
    w.airOut = s.adjacentTemperature[h];
    // Uses the histories, so FormFluxHistories must have run for this hour.
    w.insideFixed = w.hi * w.airIn - s.fluxHistoryInside;
    w.outsideFixed = w.ho * w.airOut - s.fluxHistoryOutside;
    w.shortWave = s.qRadSW[h];
    w.longWave = s.qRadLW[h];
    w.solar = s.solarInside[h];
    // The second face of a window of internal mass takes no transmitted sun.
    w.backSolar = s.IsType(KernelType::Fenestration) ? 0.0f : s.solarInside[h];
    w.outsideSolar = s.absorbedSolarOutside[h];
    // Pointers, not copies: the balance writes its results straight into the surface's series, and
    // reads the long-wave values that the latest exchange left there.
    w.tsi = &s.insideSurfaceTemperature[h];
    w.tso = &s.outsideSurfaceTemperature[h];
    w.qi = &s.insideConductionFlux[h];
    w.qo = &s.outsideConductionFlux[h];
    w.insideLongWave = &s.insideLongWave[h];
    // The inside exchange writes backLongWave for second faces, the outside exchange writes
    // outsideLongWave. Reading the wrong one would cut the face off from its exchange.
    w.outsideLongWave = w.back == Back::SecondFace ? &s.backLongWave[h] : &s.outsideLongWave[h];
}

} // namespace

void FormFluxHistories(WdSurface& s, int hour)
{
    double inside = 0;
    double outside = 0;
    int past = hour;
    // Row 0 belongs to the current hour and sits in the matrix of PrepareSurfaceBalance, so the
    // history starts at row 1. At hour 1, rows 1, 2 and 3 read hours 0, 23 and 22.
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
    // The first row is the outside face, the second the inside face, each with its film
    // coefficient added to its own conduction term. The matrix holds no hourly value, but must be
    // prepared again when hi, ho or the current conduction row changes. The row list must not be
    // empty.
    const double a[4] = {s.ho + now.m_Uoutside, now.m_Ucross, now.m_Ucross, s.hi + now.m_Uinside};
    s.balanceSystem.Prepare(a, kPivotTolerance);
}

void CalcSurfaceHeatBalance(WdSurface& s, double relaxInside, double relaxOutside, std::string* trace)
{
    auto* zone = static_cast<WdZone*>(s.FindAncestorOfType(KernelType::Zone));
    // The hour and the room air come from the zone, and the matrix needs a conduction row; without
    // either the surface stays as it is.
    if (!zone || s.ctf.empty()) {
        ReportUnintendedRoutine(false);
        return;
    }
    PrepareSurfaceBalance(s);
    FormFluxHistories(s, zone->m_hour);
    BalanceSurface(s, zone->m_hour, zone->TmpZoneAir[std::size_t(zone->m_hour)], relaxInside, relaxOutside,
                   trace);
}

// Expects the matrix and this hour's histories to be ready, as CalcSurfaceHeatBalance arranges; it
// forms neither itself.
void BalanceSurface(WdSurface& s, int h, double airIn, double relaxInside, double relaxOutside,
                    std::string* trace)
{
    SurfaceHour hour;
    FillHour(hour, s, h, airIn);
    BalanceFaces(hour, relaxInside, relaxOutside, trace);
}

namespace {

/// q = -m e for a matrix stored column after column; each row sums in the order of its columns,
/// starting from 0 - m(f, 0) e(0). Four columns per pass cut the trips through q.
void NegativeProduct(const double* __restrict columns, const double* __restrict e, double* __restrict q,
                     std::size_t n)
{
    for (std::size_t f = 0; f < n; ++f)
        q[f] = 0 - columns[f] * e[0];
    std::size_t g = 1;
    // With 10 faces the passes take columns 1 to 4 and 5 to 8, and the loop after them takes
    // column 9. The subtractions run in column order in both, so the split does not change the
    // order of summing. The arrays must not overlap.
    for (; g + 3 < n; g += 4) {
        const double* __restrict c = columns + g * n;
        const double e0 = e[g], e1 = e[g + 1], e2 = e[g + 2], e3 = e[g + 3];
        for (std::size_t f = 0; f < n; ++f)
            q[f] = q[f] - c[f] * e0 - c[n + f] * e1 - c[2 * n + f] * e2 - c[3 * n + f] * e3;
    }
    for (; g < n; ++g)
        for (std::size_t f = 0; f < n; ++f)
            q[f] -= columns[g * n + f] * e[g];
}

void Emissions(const double* __restrict celsius, double* __restrict e, std::size_t n)
{
    for (std::size_t f = 0; f < n; ++f)
        e[f] = Emission(celsius[f]);
}

/// Per m² of face, rounded to single precision as the exchange stores it.
void PerArea(double* __restrict q, const double* __restrict inverseArea, std::size_t n)
{
    for (std::size_t f = 0; f < n; ++f)
        q[f] = float(q[f] * inverseArea[f]);
}

} // namespace

// Gathers what stays the same over the sweeps into flat arrays. Run it again when faces, areas,
// emissivities or the exchange matrix change, and before PrepareHour, which fills the blocks sized
// here.
void WdZone::PrepareSweeps()
{
    const std::size_t n = m_faces.size();
    m_exchangeByColumn.clear();
    // A matrix that does not fit the faces leaves the array empty, which ExchangeInsideOfHour
    // recognises by its size.
    if (m_matLeitf.GetRows() == int(n) && m_matLeitf.GetCols() == int(n))
        for (std::size_t g = 0; g < n; ++g)
            for (std::size_t f = 0; f < n; ++f)
                m_exchangeByColumn.push_back(m_matLeitf.GetAt(int(f), int(g)));
    m_faceInverseArea.clear();
    for (const Face& face : m_faces)
        m_faceInverseArea.push_back(1.0 / double(face.surface->Area));
    m_faceEmission.assign(n, 0.0);
    m_faceScratch.assign(n, 0.0);
    // The pointers stay null until PointExchangeAt sets them for an hour.
    m_faceTemperature.assign(n, nullptr);
    m_faceLongWave.assign(n, nullptr);
    m_outsideRadiance.clear();
    for (const WdSurface* s : m_outsideExchange)
        m_outsideRadiance.push_back(s->epsilonO * kStefanBoltzmann100);
    m_outsideIncoming.assign(m_outsideExchange.size(), 0.0);
    m_outsideTemperature.assign(m_outsideExchange.size(), nullptr);
    m_outsideLongWave.assign(m_outsideExchange.size(), nullptr);
    m_sweep.assign(m_surfaces.size(), SurfaceHour{});
}

// Sets the hour for the inside and the outside exchange together; both OfHour methods work on
// whichever hour was pointed at last.
void WdZone::PointExchangeAt(int hour)
{
    const auto h = std::size_t(hour);
    for (std::size_t f = 0; f < m_faces.size(); ++f) {
        WdSurface& s = *m_faces[f].surface;
        const bool second = m_faces[f].second;
        m_faceTemperature[f] = second ? &s.outsideSurfaceTemperature[h] : &s.insideSurfaceTemperature[h];
        m_faceLongWave[f] = second ? &s.backLongWave[h] : &s.insideLongWave[h];
    }
    for (std::size_t i = 0; i < m_outsideExchange.size(); ++i) {
        WdSurface& s = *m_outsideExchange[i];
        // A source series that is too short for the hour counts as no incoming radiation.
        m_outsideIncoming[i] = s.outsideLongWaveSource.size() > h ? s.outsideLongWaveSource[h] : 0.0;
        m_outsideTemperature[i] = &s.outsideSurfaceTemperature[h];
        m_outsideLongWave[i] = &s.outsideLongWave[h];
    }
}

void WdZone::PrepareHour(int hour)
{
    for (std::size_t i = 0; i < m_surfaces.size(); ++i) {
        // The order matters: FillHour subtracts the histories formed here.
        FormFluxHistories(*m_surfaces[i], hour);
        FillHour(m_sweep[i], *m_surfaces[i], hour, TmpZoneAir[std::size_t(hour)]);
    }
    PointExchangeAt(hour);
}

// Needs PrepareHour for the hour and a prepared matrix in every surface. Each balance touches only
// its own surface's series and the long-wave values stand still meanwhile, so surfaces do not see
// each other's new temperatures until the next exchange.
void WdZone::BalanceSurfaces(double relaxInside, double relaxOutside)
{
    for (const SurfaceHour& w : m_sweep)
        BalanceFaces(w, relaxInside, relaxOutside, nullptr);
}

double WdZone::ExchangeInsideLongWave(int hour, bool fresh)
{
    PointExchangeAt(hour);
    return ExchangeInsideOfHour(fresh);
}

double WdZone::ExchangeInsideOfHour(bool fresh)
{
    const std::size_t n = m_faces.size();
    // Without a fitting matrix, or with faces changed since PrepareSweeps, the stored long-wave
    // values stay and the reported change is 0.
    if (m_exchangeByColumn.size() != n * n || m_faceScratch.size() != n) {
        if (fresh)
            ResetInsideChanges();
        return 0;
    }
    // The scratch array first holds the temperatures and then the fluxes. The emissions need an
    // array of their own, because the product reads them while it writes the fluxes.
    double* values = m_faceScratch.data();
    for (std::size_t f = 0; f < n; ++f)
        values[f] = *m_faceTemperature[f];
    Emissions(values, m_faceEmission.data(), n);
    NegativeProduct(m_exchangeByColumn.data(), m_faceEmission.data(), values, n);
    PerArea(values, m_faceInverseArea.data(), n);
    Largest largest;
    for (std::size_t f = 0; f < n; ++f) {
        WdSurface& s = *m_faces[f].surface;
        double& stored = *m_faceLongWave[f];
        // A surface's first face comes before its second, so a fresh change starts at the first.
        const double before = fresh && !m_faces[f].second ? 0.0 : s.insideLongWaveChange;
        // A surface keeps the larger change of its faces: 2 on the first and 0.5 on the second
        // give 2. When not fresh, the changes of earlier calls count as well.
        s.insideLongWaveChange = LargerOf(before, std::abs(values[f] - stored));
        largest.Add(s.insideLongWaveChange);
        stored = values[f];
    }
    return largest.Get();
}

double WdZone::ExchangeOutsideLongWave(int hour, bool fresh)
{
    PointExchangeAt(hour);
    return ExchangeOutsideOfHour(fresh);
}

double WdZone::ExchangeOutsideOfHour(bool fresh)
{
    Largest largest;
    for (std::size_t i = 0; i < m_outsideExchange.size(); ++i) {
        WdSurface& s = *m_outsideExchange[i];
        // A surface without outside emissivity has no radiance and exchanges nothing.
        const double radiance = m_outsideRadiance[i];
        // Net gain is incoming less emitted. It depends on the surface's own temperature alone, so
        // no matrix is needed here.
        const double updated =
            radiance > 0 ? m_outsideIncoming[i] - radiance * Emission(*m_outsideTemperature[i]) : 0.0;
        double& stored = *m_outsideLongWave[i];
        const double before = fresh ? 0.0 : s.outsideLongWaveChange;
        s.outsideLongWaveChange = LargerOf(before, std::abs(updated - stored));
        largest.Add(s.outsideLongWaveChange);
        stored = updated;
    }
    return largest.Get();
}

// Clearing once and then exchanging with fresh off makes each surface's change its largest over
// the 24 hours. PrepareSweeps must have run. Afterwards the pointers stand at hour 23, so an hour
// has to be pointed at again before an OfHour exchange.
void WdZone::ExchangeForDay()
{
    ResetInsideChanges();
    for (int h = 0; h < 24; ++h)
        ExchangeInsideLongWave(h, false);
    ResetOutsideChanges();
    for (int h = 0; h < 24; ++h)
        ExchangeOutsideLongWave(h, false);
}

void WdZone::UpdateInsideLongWave(int hour)
{
    // Rebuilds the arrays, so it can be called without earlier preparation, but it also blanks the
    // sweep blocks: PrepareHour must follow before BalanceSurfaces. The change adds to the maximum
    // already held, as nothing is reset.
    PrepareSweeps();
    ExchangeInsideLongWave(hour, false);
}

void WdZone::UpdateOutsideLongWave(int hour)
{
    PrepareSweeps();
    ExchangeOutsideLongWave(hour, false);
}

void WdZone::UpdateInsideLongWaveForDay()
{
    PrepareSweeps();
    ResetInsideChanges();
    for (int h = 0; h < 24; ++h)
        ExchangeInsideLongWave(h, false);
}

void WdZone::UpdateOutsideLongWaveForDay()
{
    PrepareSweeps();
    ResetOutsideChanges();
    for (int h = 0; h < 24; ++h)
        ExchangeOutsideLongWave(h, false);
}

// Covers all surfaces of the zone, also those without a face in the exchange, since
// GetMaxInsideChange looks at all of them.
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
    // Once a change that is not a number is taken, a later ordinary value cannot displace it,
    // because comparing with it is false.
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
