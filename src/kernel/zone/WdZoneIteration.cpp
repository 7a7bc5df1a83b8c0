/*
 * Repeats the periodic design day until two days agree, and sets up the surfaces, gains and
 * tolerance it works with. After the preparation, each day saves the old face temperatures, sweeps
 * the surface balances and the long-wave exchange hour by hour, and then balances the room air
 * once. The sweeps of a day thus see the air of the day before. The largest change of faces and
 * air decides whether to stop, and also tightens or loosens the stopping thresholds of the next
 * day's sweeps.
 */
#include "zone/WdZone.h"

#include "zone/LargestChange.h"
#include "zone/SurfaceFactory.h"

#include "conduction/WdWallContainer.h"
#include "solar/WdRadiation.h"

#include "FormatText.h"
#include "ModuleTranslation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace {

// Serves as the start value for "previous error", so that a first sweep or day counts as a gain,
// and as the mark for a change that is not finite.
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kHourThreshold = 0.1;        ///< W/m², the loosest stop of an hour's sweeps
constexpr double kCollapsedThreshold = 1e-16; ///< below this the day thresholds have given up
constexpr double kCollapsedRelaxation = 1e-6;

} // namespace

WdZone::WdZone() : WdBaseObject(KernelType::Zone) {}

WdZone::~WdZone() = default;

// The pointer may be null until walls are handed over or first needed, so go through this
// accessor.
WdWallContainer& WdZone::Walls()
{
    if (!m_walls)
        m_walls = std::make_shared<WdWallContainer>();
    return *m_walls;
}

WdRadiation& WdZone::Sun()
{
    if (!m_sun)
        m_sun = std::make_shared<WdRadiation>();
    return *m_sun;
}

void WdZone::RegisterWalls()
{
    WdWallContainer& walls = Walls();
    for (int i = 0; i < GetSurfaceCount(); ++i)
        walls.RegisterSurface(&GetSurface(i));
}

WdSurface* WdZone::CreateSurface(int componentType)
{
    std::unique_ptr<WdSurface> surface = CreateSurfaceForComponentType(componentType);
    return surface ? AddSurface(std::move(surface)) : nullptr;
}

// The zone takes ownership; the returned pointer holds only until the surface is deleted, for
// example by DeleteSurfaces.
WdSurface* WdZone::AddSurface(std::unique_ptr<WdSurface> surface)
{
    return AddChild(std::move(surface));
}

void WdZone::SetTolerance(int exponent)
{
    // Exponent 3 gives 0.001 and -1 gives 10.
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
    // The area must be current, as it is the divisor below: 300 W over 30 m² become 10 W/m².
    // Without area the radiant gains drop to 0, while the convective ones still count.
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
    // A tolerance of 0 or less shows as many decimals as a double holds.
    constexpr int kMostDecimals = 17;
    const double exponent = m_tolerance > 0 ? std::log10(1 / m_tolerance) + 1e-9 : kMostDecimals;
    const int decimals = int(std::clamp(exponent, 0.0, double(kMostDecimals)));
    // Days that ran away can leave an error of hundreds of digits; all of them are shown.
    std::string error(std::size_t(std::max(0, std::snprintf(nullptr, 0, "%.*f", decimals, absDeltaT))), '\0');
    // The first call only measured the length. The extra 1 covers the terminator, which lands on
    // the string's own closing null.
    std::snprintf(error.data(), error.size() + 1, "%.*f", decimals, absDeltaT);
    return FormatText(
        TranslateText("Die Berechnung führt nicht zu einer Lösung.\nDer max. Fehler liegt bei %s Kelvin"),
        {error});
}

// Saves the face temperatures before the sweeps overwrite them, for EndDay to compare. The
// infiltration load is refreshed here from the air that the previous EndDay left.
void WdZone::StartDay(int day)
{
    for (WdSurface* s : m_surfaces) {
        s->previousInsideTemperature = s->insideSurfaceTemperature;
        s->previousOutsideTemperature = s->outsideSurfaceTemperature;
        s->dailyChange = 0;
    }
    // Later days find every hour exchanged by its last sweep, from the face temperatures that still
    // stand (only the sweeps write them), so an exchange for the day would repeat the same digits.
    if (day == 1)
        ExchangeForDay();
    // JudgeDay demands a small infiltration change, so a value left from an earlier run must not
    // stand.
    if (m_excluded.infiltration)
        m_infiltrationDelta = 0;
    else
        updateInfiltrationLoads();
}

// Alternates surface balances and long-wave exchange until both changes fall below their
// thresholds. It also ends when both relaxation factors collapse or the sweeps run out, and does
// not tell the caller which; the comparison of the days has to show whether the hour had settled.
void WdZone::SweepHour(double thresholdInside, double thresholdOutside)
{
    PrepareHour(m_hour);
    double relaxInside = 1;
    double relaxOutside = 1;
    double previousInside = kLargest;
    double previousOutside = kLargest;
    for (int sweep = 1; sweep <= m_maxIterations; ++sweep) {
        ++m_sweepsComputed;
        BalanceSurfaces(relaxInside, relaxOutside);
        // Each sweep's changes start from 0, so the largest of this sweep is the largest of any surface.
        const double errorInside = ExchangeInsideOfHour(true);
        const double errorOutside = ExchangeOutsideOfHour(true);
        if (errorInside < thresholdInside && errorOutside < thresholdOutside)
            return;
        // A sweep that does not gain at least a little on the last one halves the step.
        relaxInside = errorInside >= (1 - 0.01 * relaxInside) * previousInside
                          ? 0.5 * relaxInside
                          : std::min(1.05 * relaxInside, 1.0);
        // Inside and outside are steered separately. At factor 1 an error must fall below 0.99 of
        // the last: from 10, 9.95 halves the factor to 0.5, and 9.8 keeps it at 1. A gain at 0.5
        // raises it to 0.525.
        relaxOutside = errorOutside >= (1 - 0.01 * relaxOutside) * previousOutside
                           ? 0.5 * relaxOutside
                           : std::min(1.05 * relaxOutside, 1.0);
        // Twenty halvings in a row from 1 get below the limit. Both factors must be there, so one
        // side that can still move keeps the hour going.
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
        // Behind these surfaces lies the room's own air, so the copy must follow the air balance;
        // the next day's sweeps then find the new values.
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
    // Once a change is not finite the maximum sits at kLargest, and no later surface can lower it.
    for (const WdSurface* s : m_surfaces)
        surfaces = std::isfinite(s->dailyChange) ? std::max(surfaces, s->dailyChange) : kLargest;
    double air = 0;
    for (std::size_t h = 0; h < 24 && air < kLargest; ++h)
        air = std::isfinite(TmpZoneAir[h]) ? std::max(air, std::abs(TmpZoneAirUsed[h] - TmpZoneAir[h]))
                                           : kLargest;
    return std::max(surfaces, air);
}

std::optional<ResultCode> WdZone::JudgeDay(int day, double previousChange, HourThresholds& thresholds) const
{
    // The exact comparison holds because LargestDayChange assigns this constant as a mark.
    if (absDeltaT == kLargest)
        return ResultCode::NoResult;
    // The first day has only start values to compare with, so it cannot succeed however small its
    // change.
    if (day > 1 && absDeltaT < m_tolerance && m_infiltrationDelta < m_tolerance)
        return ResultCode::Success;
    // The hour thresholds tighten while the days stop gaining on each other, and loosen otherwise.
    for (double* threshold : {&thresholds.inside, &thresholds.outside}) {
        // At a threshold of 0.1 the day must fall below 0.999 of the last change: after 0.5 K,
        // 0.4998 K is a stall and gives 0.01, while 0.4 K gives 0.2. The changed thresholds go
        // back to the caller for the next day.
        const bool stalled = absDeltaT >= (1 - 0.01 * *threshold) * previousChange;
        *threshold = stalled ? 0.1 * *threshold : std::min(2 * *threshold, 1.0);
    }
    // When tighter sweeps bring nothing more, ten times the tolerance is accepted: at 0.001 K, an
    // error of 0.008 K passes and 0.02 K does not.
    if (thresholds.inside < kCollapsedThreshold && thresholds.outside < kCollapsedThreshold)
        return absDeltaT < 10 * m_tolerance ? ResultCode::Success : ResultCode::NoConvergence;
    return std::nullopt;
}

ResultCode WdZone::Calculate()
{
    if (const ResultCode code = PrepareCalculation(); code != ResultCode::Success)
        return code;
    for (WdSurface* s : m_surfaces)
        PrepareSurfaceBalance(*s);
    PrepareSweeps();
    OpenIterationLog();
    m_sweepsComputed = 0;

    std::optional<ResultCode> verdict;
    double previousChange = kLargest;
    // The thresholds of the previous run carry over, capped at 0.1: 0.4 starts as 0.1, 0.01 stays.
    HourThresholds thresholds{std::min(m_thresholdInside, kHourThreshold),
                              std::min(m_thresholdOutside, kHourThreshold)};
    int day = 1;
    for (; day <= m_maxDays && !verdict; ++day) {
        LogDayHeader(day);
        StartDay(day);
        // The loop runs on the member because SweepHour reads the hour from it. It ends at 24,
        // outside the hourly arrays, hence the reset before EndDay.
        for (m_hour = 0; m_hour < 24; ++m_hour)
            SweepHour(thresholds.inside, thresholds.outside);
        m_hour = 0;
        EndDay();
        absDeltaT = LargestDayChange();
        LogDayChange(day);
        verdict = JudgeDay(day, previousChange, thresholds);
        // Only after the verdict, which needs the change of the day before.
        previousChange = absDeltaT;
    }
    // Out of days: no convergence; no day at all: no result.
    const ResultCode code = verdict.value_or(day > 1 ? ResultCode::NoConvergence : ResultCode::NoResult);
    m_thresholdInside = thresholds.inside;
    m_thresholdOutside = thresholds.outside;
    // The loop still advances the day after a verdict: one reached on day 5 leaves 6.
    m_daysComputed = day - 1;
    CloseIterationLog(m_daysComputed);

    // RelaxOperativeAir may have moved the air after the day's operative temperatures were set, so
    // they are formed again from the final air.
    for (int h = 0; h < 24; ++h)
        CalcMeanRadiantAndOperative(h);
    CalcQhvacFK();
    // The results above are filled in after a failed run too; this flag tells StoreSurfaceResults
    // whether to hand out the series.
    m_hasResults = code == ResultCode::Success;
    return code;
}
