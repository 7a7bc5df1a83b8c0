#include "zone/WdZone.h"

#include "zone/SurfaceFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kHourThreshold = 0.1;        ///< W/m², the loosest stop of an hour's sweeps
constexpr double kCollapsedThreshold = 1e-16; ///< below this the day thresholds have given up
constexpr double kCollapsedRelaxation = 1e-6;

/// The larger of the two, with a value that is not a number winning.
double LargerOf(double largest, double value)
{
    return value > largest || std::isnan(value) ? value : largest;
}

} // namespace

WdZone::WdZone() : WdBaseObject(KernelType::Zone) {}

WdSurface* WdZone::CreateSurface(int componentType)
{
    std::unique_ptr<WdSurface> surface = CreateSurfaceForComponentType(componentType);
    return surface ? AddSurface(std::move(surface)) : nullptr;
}

WdSurface* WdZone::AddSurface(std::unique_ptr<WdSurface> surface)
{
    return AddChild(std::move(surface));
}

void WdZone::SetTolerance(int exponent)
{
    m_tolerance = exponent >= 0 ? std::pow(0.1, exponent) : 1 / std::pow(0.1, -exponent);
}

void WdZone::CalcTotalInsideArea()
{
    m_totalInsideArea = 0;
    for (int i = 0; i < GetSurfaceCount(); ++i) {
        const WdSurface& s = GetSurface(i);
        m_totalInsideArea += s.HasSecondFace() ? 2.0 * s.Area : s.Area;
    }
}

void WdZone::SetInternalGains(const Hourly<float>& convective, const Hourly<float>& radiantLongWave,
                              const Hourly<float>& radiantShortWave)
{
    CalcTotalInsideArea();
    QLoadsConv = convective;
    for (std::size_t h = 0; h < 24; ++h) {
        const bool spread = m_totalInsideArea > 0;
        qRadLW[h] = spread ? float(radiantLongWave[h] / m_totalInsideArea) : 0.0f;
        qRadSW[h] = spread ? float(radiantShortWave[h] / m_totalInsideArea) : 0.0f;
    }
}

std::string WdZone::GetResultText(ResultCode code) const
{
    if (code != ResultCode::NoConvergence)
        return WdBaseObject::GetResultText(code);
    // 0.1^3 lies a rounding below 0.001, whose logarithm must still give 3 decimals.
    const int decimals = std::max(0, int(std::log10(1 / m_tolerance) + 1e-9));
    char error[64];
    std::snprintf(error, sizeof error, "%.*f", decimals, absDeltaT);
    return std::string("Die Berechnung führt nicht zu einer Lösung.\nDer max. Fehler liegt bei ") + error +
           " Kelvin";
}

void WdZone::StartDay()
{
    for (WdSurface* s : m_surfaces) {
        s->previousInsideTemperature = s->insideSurfaceTemperature;
        s->previousOutsideTemperature = s->outsideSurfaceTemperature;
        s->dailyChange = 0;
    }
    UpdateInsideLongWaveForDay();
    UpdateOutsideLongWaveForDay();
    if (m_excluded.infiltration)
        m_infiltrationDelta = 0;
    else
        updateInfiltrationLoads();
}

void WdZone::SweepHour(double thresholdInside, double thresholdOutside)
{
    for (WdSurface* s : m_surfaces)
        FormFluxHistories(*s, m_hour);
    double relaxInside = 1;
    double relaxOutside = 1;
    double previousInside = kLargest;
    double previousOutside = kLargest;
    for (int sweep = 1; sweep <= m_maxIterations; ++sweep) {
        ResetInsideChanges();
        ResetOutsideChanges();
        const double air = TmpZoneAir[std::size_t(m_hour)];
        for (WdSurface* s : m_surfaces)
            BalanceSurface(*s, m_hour, air, relaxInside, relaxOutside);
        UpdateInsideLongWave(m_hour);
        const double errorInside = GetMaxInsideChange();
        UpdateOutsideLongWave(m_hour);
        const double errorOutside = GetMaxOutsideChange();
        if (errorInside < thresholdInside && errorOutside < thresholdOutside)
            return;
        // A sweep that does not gain at least a little on the last one halves the step.
        relaxInside = errorInside >= (1 - 0.01 * relaxInside) * previousInside
                          ? 0.5 * relaxInside
                          : std::min(1.05 * relaxInside, 1.0);
        relaxOutside = errorOutside >= (1 - 0.01 * relaxOutside) * previousOutside
                           ? 0.5 * relaxOutside
                           : std::min(1.05 * relaxOutside, 1.0);
        if (relaxInside < kCollapsedRelaxation && relaxOutside < kCollapsedRelaxation)
            return;
        previousInside = errorInside;
        previousOutside = errorOutside;
    }
}

void WdZone::EndDay()
{
    CalculateAirBalanceForDay();
    for (WdSurface* s : m_surfaces) {
        if (s->kind == SurfaceKind::AdiabaticSymmetric || s->kind == SurfaceKind::InternalMass)
            s->adjacentTemperature = TmpZoneAir;
        double change = 0;
        for (std::size_t h = 0; h < 24; ++h) {
            change =
                LargerOf(change, std::abs(s->insideSurfaceTemperature[h] - s->previousInsideTemperature[h]));
            change = LargerOf(change,
                              std::abs(s->outsideSurfaceTemperature[h] - s->previousOutsideTemperature[h]));
        }
        s->dailyChange = change;
    }
}

double WdZone::LargestDayChange() const
{
    double surfaces = 0;
    for (const WdSurface* s : m_surfaces)
        surfaces = std::isfinite(s->dailyChange) ? std::max(surfaces, s->dailyChange) : kLargest;
    double air = 0;
    for (std::size_t h = 0; h < 24 && air < kLargest; ++h)
        air = std::isfinite(TmpZoneAir[h]) ? std::max(air, std::abs(TmpZoneAirUsed[h] - TmpZoneAir[h]))
                                           : kLargest;
    return std::max(surfaces, air);
}

ResultCode WdZone::Calculate()
{
    if (const ResultCode code = PrepareCalculation(); code != ResultCode::Success)
        return code;

    for (WdSurface* s : m_surfaces)
        PrepareSurfaceBalance(*s);
    OpenIterationLog();
    ResultCode code = ResultCode::NoResult;
    double previousChange = kLargest;
    double thresholdInside = std::min(m_thresholdInside, kHourThreshold);
    double thresholdOutside = std::min(m_thresholdOutside, kHourThreshold);
    int day = 1;
    for (; day <= m_maxDays; ++day) {
        LogDayHeader(day);
        StartDay();
        for (m_hour = 0; m_hour < 24; ++m_hour)
            SweepHour(thresholdInside, thresholdOutside);
        m_hour = 0;
        EndDay();

        absDeltaT = LargestDayChange();
        LogDayChange(day);
        if (absDeltaT == kLargest) {
            code = ResultCode::NoResult;
            break;
        }
        if (day > 1 && absDeltaT < m_tolerance && m_infiltrationDelta < m_tolerance) {
            code = ResultCode::Success;
            break;
        }
        // The hour thresholds tighten while the days stop gaining on each other, and relax otherwise.
        const bool stalled = absDeltaT >= (1 - 0.01 * thresholdInside) * previousChange;
        thresholdInside = stalled ? 0.1 * thresholdInside : std::min(2 * thresholdInside, 1.0);
        const bool stalledOutside = absDeltaT >= (1 - 0.01 * thresholdOutside) * previousChange;
        thresholdOutside = stalledOutside ? 0.1 * thresholdOutside : std::min(2 * thresholdOutside, 1.0);
        if (thresholdInside < kCollapsedThreshold && thresholdOutside < kCollapsedThreshold) {
            code = absDeltaT < 10 * m_tolerance ? ResultCode::Success : ResultCode::NoConvergence;
            break;
        }
        previousChange = absDeltaT;
    }
    if (day > m_maxDays)
        code = ResultCode::NoConvergence;
    m_thresholdInside = thresholdInside;
    m_thresholdOutside = thresholdOutside;
    CloseIterationLog(std::min(day, int(m_maxDays)));

    for (int h = 0; h < 24; ++h)
        CalcMeanRadiantAndOperative(h);
    CalcQhvacFK();
    m_hasResults = code == ResultCode::Success;
    return code;
}
