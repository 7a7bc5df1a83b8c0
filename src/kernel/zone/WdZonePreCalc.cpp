// The pre-calculation chain of a zone: everything that the design-day iteration treats as fixed for
// the day, computed once before the first day.

#include "zone/WdZone.h"

#include "Checks.h"
#include "Physics.h"
#include "conduction/WdWallContainer.h"
#include "solar/WdRadiation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kLargestMagnitude = 273.15; ///< °C; beyond this a temperature is refused
constexpr double kDegree = std::numbers::pi / 180;
constexpr double kSmallestExchangeArea = 0.001; ///< m²
constexpr double kExchangePivotTolerance = 1e-12;

// Both limits are accepted: -273.15 and 273.15 pass, 273.16 does not. NaN and infinities are
// refused as well.
bool IsUsableTemperature(double t)
{
    return std::isfinite(t) && std::abs(t) <= kLargestMagnitude;
}

/// Sky temperature under a clear sky (Swinbank 1963) less the air temperature, K; the fit holds for
/// air from -30 to 50 °C, so the air is clamped to that range.
double SkyTemperatureDifference(double air)
{
    const double kelvin = std::clamp(air, -30.0, 50.0) + kZeroCelsius;
    const double sky = 0.0552 * kelvin * std::sqrt(kelvin) - kZeroCelsius;
    // Measured from the clamped air, not from the argument, so air at -40 °C gets the difference
    // that belongs to -30 °C. With kZeroCelsius at 273.15, air at 20 °C gives a sky of about 3.9
    // °C and a result of about -16.1 K.
    return sky - (kelvin - kZeroCelsius);
}

} // namespace

// Runs the steps in the listed order and stops at the first that fails; its code is returned and
// the later steps do not run. The order matters: InitInfiltration reads the zone air temperature
// set by the first step, and AssignCTFs asks for the walls that CheckEnvelope registers.
// CollectFaces comes first because the steps work on its lists.
ResultCode WdZone::PrepareCalculation()
{
    CollectFaces();
    Narrate("\n...starte Berechnungsvorbereitungen:...\n");
    for (const auto step :
         {&WdZone::CheckTemperaturesAndStart, &WdZone::CheckEnvelope, &WdZone::CalcSolarGains,
          &WdZone::DistributeTransmittedSolar, &WdZone::DistributeInternalLoads, &WdZone::InitInfiltration,
          &WdZone::CalcConductanceMatrix, &WdZone::AssignCTFs, &WdZone::CalcSkyLongWave})
        if (const ResultCode code = (this->*step)(); code != ResultCode::Success)
            return code;
    return ResultCode::Success;
}

// Clears and refills the lists, so a repeated call adds no duplicates. They hold plain pointers to
// the zone's surfaces and have to be rebuilt once surfaces are added or removed.
void WdZone::CollectFaces()
{
    m_surfaces.clear();
    m_outsideExchange.clear();
    m_faces.clear();
    for (int i = 0; i < GetSurfaceCount(); ++i) {
        WdSurface& s = GetSurface(i);
        m_surfaces.push_back(&s);
        if (s.kind == SurfaceKind::Outside || s.kind == SurfaceKind::AdjacentSpace)
            m_outsideExchange.push_back(&s);
        // The position in m_faces is also the row and column in the exchange matrix. With three
        // surfaces of which the middle one has a second face, there are four faces: 0, 1, 2 (the
        // second face of surface 1) and 3.
        m_faces.push_back({&s, false});
        if (s.HasSecondFace())
            m_faces.push_back({&s, true});
    }
    m_faceEmission.assign(m_faces.size(), 0.0);
}

ResultCode WdZone::CheckTemperaturesAndStart()
{
    // All hours are checked before anything is assigned, so a refused input leaves the earlier
    // temperatures untouched. The cooling target is checked because it serves as start value
    // below.
    for (std::size_t h = 0; h < 24; ++h) {
        if (!IsUsableTemperature(TmpExtAir[h]))
            return ResultCode::InvalidOutsideTemperature;
        if (!IsUsableTemperature(TrgtTmpCool[h]))
            return ResultCode::InvalidTargetTemperature;
    }
    if (!m_hasResults) {
        TmpOperativ = TmpZoneAir = TSurfaceAvg = TrgtTmpCool;
    } else if (m_method == CalculationMethod::LoadsAtTargets) {
        (m_targetOperative ? TmpOperativ : TmpZoneAir) = TrgtTmpCool;
    } else if (m_method == CalculationMethod::LoadsWithinLimits ||
               m_method == CalculationMethod::FreeFloating) {
        // Keep the earlier results, except hours that hold no usable temperature.
        Hourly<double>& start =
            m_targetOperative && m_method == CalculationMethod::LoadsWithinLimits ? TmpOperativ : TmpZoneAir;
        // An earlier 24.5 stays, while a stored 999 is replaced by that hour's cooling target.
        // Free floating repairs the zone air temperature even if the operative flag is set.
        for (std::size_t h = 0; h < 24; ++h)
            if (std::abs(start[h]) > kLargestMagnitude)
                start[h] = TrgtTmpCool[h];
    } else {
        ReportUnintendedRoutine(false);
    }
    // Taken only after the start values are settled, so both arrays begin the iteration equal.
    TmpZoneAirUsed = TmpZoneAir;
    return ResultCode::Success;
}

ResultCode WdZone::CheckEnvelope()
{
    Narrate("\n...Prüfung der Hüllflächen...\n");
    // The area has to be positive because DistributeTransmittedSolar and CalcConductanceMatrix
    // divide by it.
    if (m_surfaces.empty() || m_totalInsideArea <= 0)
        return ResultCode::NoSurfaces;
    WdWallContainer& walls = Walls();
    for (WdSurface* s : m_surfaces) {
        if (const ResultCode code = s->Validate(); code != ResultCode::Success)
            return code;
        // Registration comes before the layer check, which looks the wall up by the surface's
        // wallIndex.
        if (!walls.RegisterSurface(s))
            return ResultCode::NoLayers;
        if (const ResultCode code = walls.CheckWallLayers(s->wallIndex); code != ResultCode::Success)
            return code;
    }
    return ResultCode::Success;
}

ResultCode WdZone::CalcSolarGains()
{
    const ResultCode code = CheckSite();
    if (code != ResultCode::Success) {
        Narrate("\n...Abbruch der Berechnung der solaren Strahlungsleistung auf Grund von falschen "
                "Eingangswerten.\n");
        return code;
    }
    WdRadiation& sun = Sun();
    // Latitude and longitude are converted to radians. The diffuse value is passed before the beam
    // value; both are plain numbers, so the compiler would not notice a swap.
    sun.PrepareData(m_latitude * kDegree, m_longitude * kDegree, m_month, m_day, m_timeZone, m_tauDiffuse,
                    m_tauBeam, m_groundReflectance);
    // For each outside surface the irradiance must be filled before the gain is computed from it,
    // and the log reads both.
    for (int i = GetSurfaceCount() - 1; i >= 0; --i) {
        WdSurface& s = GetSurface(i);
        if (s.kind != SurfaceKind::Outside)
            continue;
        FillIrradiance(s);
        CalcSurfaceSolarGain(s);
        LogSolarGain(i, s);
    }
    return ResultCode::Success;
}

ResultCode WdZone::CheckSite()
{
    // The ranges are written as negated comparisons so that NaN, for which every comparison is
    // false, is refused too.
    if (!(std::abs(m_longitude) <= 180) || !(std::abs(m_latitude) <= 90))
        return ResultCode::InvalidSite;
    if (m_month < 1 || m_month > 12 || m_day > 31 || !(m_timeZone >= -12 && m_timeZone <= 14))
        return ResultCode::InvalidTime;
    const WdRadiation& sun = Sun();
    const auto inRange = [](float tau) { return tau >= 0 && tau <= 10; };
    // The two tau values matter only to this solar model; under another one they are not checked.
    if (sun.GetSolarModel() == SolarModel::Ashrae2013Tau && (!inRange(m_tauBeam) || !inRange(m_tauDiffuse)))
        return ResultCode::InvalidTurbidity;
    if (!(m_groundReflectance >= 0 && m_groundReflectance <= 1))
        return ResultCode::InvalidGroundReflectance;
    return ResultCode::Success;
}

ResultCode WdZone::DistributeTransmittedSolar()
{
    // The sums are cleared first because the surfaces add to them one after another; without this
    // a second run would count on top of the first.
    QSolTrnsRad.fill(0);
    qSolTrnsRad.fill(0);
    QSolConv.fill(0);
    for (const WdSurface* s : m_surfaces)
        AddTransmittedSolar(*s);
    // 600 W in one hour over 60 m² become 10 W/m². Afterwards solarInside holds this even share on
    // windows too, in place of the window's own gain.
    for (std::size_t h = 0; h < 24; ++h)
        qSolTrnsRad[h] = float(QSolTrnsRad[h] / m_totalInsideArea);
    // The radiant part is absorbed evenly by every inside face, windows included.
    for (WdSurface* s : m_surfaces)
        s->solarInside = qSolTrnsRad;
    return ResultCode::Success;
}

ResultCode WdZone::DistributeInternalLoads()
{
    for (WdSurface* s : m_surfaces) {
        s->qRadLW = qRadLW;
        s->qRadSW = qRadSW;
    }
    return ResultCode::Success;
}

ResultCode WdZone::InitInfiltration()
{
    // Cleared before the exclusion is tested, so a zone without infiltration ends with loads of
    // zero and not with those of an earlier run.
    QLoadInf.fill(0);
    if (m_excluded.infiltration)
        return ResultCode::Success;
    // First estimate, made with the start temperature of the zone air: Tavg 10 and air 20 give
    // -10. It must be in place before the loads are updated.
    for (std::size_t h = 0; h < 24; ++h)
        dTA2Aused[h] = Tavg[h] - TmpZoneAir[h];
    updateInfiltrationLoads();
    return ResultCode::Success;
}

// Builds the net long-wave exchange between all faces as one matrix whose indices follow m_faces.
// Each column of the view matrix sums to 1, so each column of identity minus view, and with it
// each column of the result, sums to 0: what one face loses the others gain.
ResultCode WdZone::CalcConductanceMatrix()
{
    if (m_surfaces.empty())
        return ResultCode::NoSurfaces;
    const int n = int(m_faces.size());
    std::vector<double> emissivity, area;
    for (const Face& face : m_faces) {
        emissivity.push_back(face.second ? face.surface->epsilonO : face.surface->epsilonI);
        area.push_back(face.surface->Area);
    }
    m_matLeitf = WdMatrix(n, n);
    // If no face emits, every reflectance is 1 and the system becomes identity minus view, which
    // is singular. Leaving here keeps this valid case from ending as a failed inversion.
    if (std::none_of(emissivity.begin(), emissivity.end(),
                     [](double e) { return e >= std::numeric_limits<float>::epsilon(); })) {
        if (m_diagnostic)
            Narrate("\nEpsilon aller Oberflächen gleich Null. m_matLeitf wurde auf Null gesetzt.");
        LogConductanceMatrix({{"Leitfähigkeitsmatrix (matLeitf):", &m_matLeitf}});
        return ResultCode::Success; // no long-wave exchange
    }
    if (m_totalInsideArea < kSmallestExchangeArea)
        return ResultCode::NoArea;

    // Grey diffuse faces, each seeing every face in proportion to its area: F(j, i) = A_j / A.
    const WdMatrix identity = WdMatrix::Identity(n);
    // Only the diagonals of e, reflectance and areas are set below, so a new matrix has to start
    // out filled with zeros.
    WdMatrix e(n, n), reflectance(n, n), areas(n, n), view(n, n);
    for (int i = 0; i < n; ++i) {
        e.SetAt(i, i, emissivity[std::size_t(i)]);
        reflectance.SetAt(i, i, 1 - emissivity[std::size_t(i)]);
        areas.SetAt(i, i, area[std::size_t(i)]);
        // Faces of 10 and 30 m² in a total of 40 m² give 0.25 and 0.75 in every column. A face
        // also sees itself with its own share.
        for (int j = 0; j < n; ++j)
            view.SetAt(j, i, area[std::size_t(j)] / m_totalInsideArea);
    }
    const WdMatrix reflected = reflectance * view;
    const WdMatrix system = identity - reflected;
    WdMatrix inverse;
    const bool inverted = WdMatrix::Inverse(system, inverse, true, kExchangePivotTolerance);
    // Read from right to left: areas and emissivities give what each face emits, the inverse adds
    // all repeated reflections and so yields what leaves each face, and identity minus view
    // subtracts what arrives there.
    if (inverted)
        m_matLeitf = kStefanBoltzmann100 * ((identity - view) * inverse * e * areas);
    // The extra products serve only the log. It is written before the result is returned, so a
    // failed inversion is logged too.
    if (m_diagnostic) {
        if (inverted)
            CheckViewFactors(view, areas);
        const WdMatrix viewArea = view * areas;
        const WdMatrix test = inverse * system;
        LogConductanceMatrix(
            {{"matRefl*matF:", &reflected},
             {"(matI-(matRefl*matF)):", &system},
             {"Emission:", &e},
             {"Reflexion:", &reflectance},
             {"Area/Fläche:", &areas},
             {"Identity:", &identity},
             {"Flächenverhältnis:", &view},
             {"F*A:", &viewArea},
             {"\ninverseMatrixGauss von matIden - (matRefl * matFlächenverhältnis)", &system},
             {"Inverse:", &inverse},
             {"Leitfähigkeitsmatrix (matLeitf):", &m_matLeitf},
             {"testMat = (matInv * (matI-(matRefl*matF))):", &test}});
    }
    return inverted ? ResultCode::Success : ResultCode::InversionFailed;
}

void WdZone::CheckViewFactors(const WdMatrix& view, const WdMatrix& areas) const
{
    // Every face sends all it sends to some face, and reciprocity holds: A_i F(j, i) = A_j F(i, j).
    const WdMatrix viewArea = view * areas;
    // For 10 and 30 m² in 40 m² both mirrored entries are 10 * 30 / 40 = 7.5.
    bool sound = viewArea.IsSymmetric(1e-3);
    for (int i = 0; i < view.GetCols(); ++i) {
        double column = 0;
        for (int j = 0; j < view.GetRows(); ++j)
            column += view.GetAt(j, i);
        // Fails when m_totalInsideArea does not match the faces: 40 m² of faces against a total of
        // 41 give a column of 0.976. The finding is only reported; the calculation goes on.
        sound = sound && std::abs(column - 1) <= 1e-3;
    }
    ReportUnintendedRoutine(sound);
}

// Fills the ctf rows of each surface from the wall container, passing on whether thermal capacity
// is excluded. The first wall that fails ends the loop.
ResultCode WdZone::AssignCTFs()
{
    Narrate("\n...CTF Zuteilung...\n");
    WdWallContainer& walls = Walls();
    for (int i = GetSurfaceCount() - 1; i >= 0; --i) {
        WdSurface& s = GetSurface(i);
        if (const ResultCode code = walls.GetWallCTF(s.wallIndex, s.ctf, m_excluded.thermalCapacity);
            code != ResultCode::Success)
            return code;
    }
    return ResultCode::Success;
}

ResultCode WdZone::CalcSkyLongWave()
{
    for (int i = GetSurfaceCount() - 1; i >= 0; --i) {
        WdSurface& s = GetSurface(i);
        // Surfaces that are neither outside nor next to an adjacent space keep an empty list, so a
        // reader must not index it without knowing the kind. The other two kinds get 24 values.
        s.outsideLongWaveSource.clear();
        if (s.kind == SurfaceKind::Outside)
            s.outsideLongWaveSource = SkyLongWave(s);
        else if (s.kind == SurfaceKind::AdjacentSpace)
            for (std::size_t h = 0; h < 24; ++h)
                s.outsideLongWaveSource.push_back(
                    s.epsilonO > 0 ? s.epsilonO * BlackBodyEmission(s.adjacentTemperature[h]) : 0.0);
    }
    return ResultCode::Success;
}

std::vector<double> WdZone::SkyLongWave(const WdSurface& s) const
{
    // View factors of sky, ground and the air layer near the ground for a surface of that tilt.
    const float c = float(std::cos(s.TiltAngle * kDegree));
    // A horizontal surface (tilt 0) sees only sky. At 90° sky and ground halves are 0.5 each, and
    // the sky half splits into about 0.354 for the sky proper and 0.146 for the air layer.
    const float toSky = (1 + c) / 2;
    const float toGround = (1 - c) / 2;
    const float b = std::sqrt(toSky);
    const float sky = toSky * b;
    const float air = toSky * (1 - b);
    ReportUnintendedRoutine(std::abs(sky + toGround + air - 1) < 1e-6);
    std::vector<double> incoming(24, 0.0);
    // Without emissivity nothing is absorbed. The result is still 24 zeros and not an empty list.
    if (!(s.epsilonO > 0))
        return incoming;
    for (std::size_t h = 0; h < 24; ++h) {
        // Ground and air layer radiate at the outside air temperature; only the sky share uses the
        // shifted one.
        const double outside = TmpExtAir[h];
        const double received = toGround * BlackBodyEmission(outside) +
                                sky * BlackBodyEmission(outside + SkyTemperatureDifference(outside)) +
                                air * BlackBodyEmission(outside);
        incoming[h] = float(s.epsilonO * received);
    }
    return incoming;
}
