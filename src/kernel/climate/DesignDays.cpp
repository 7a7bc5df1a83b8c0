/*
 * Turns design temperatures and daily ranges into hourly dry-bulb and dew-point profiles. The
 * annual days take their temperatures from the design conditions, the monthly ones interpolate
 * theirs from the year's tables; both then go through FillDesignDay, which builds a dry-bulb and a
 * wet-bulb profile and derives the dew points from the two. The air pressure follows from the
 * site's elevation. The year and the site are only pointed to, so they must outlive the objects
 * here and be filled before days are built.
 */
#include "climate/DesignDays.h"

#include "Checks.h"
#include "Physics.h"
#include "air/MoistAir.h"
#include "climate/ClimateLocation.h"
#include "climate/ClimateYear.h"
#include "solar/SolarGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMonthsPerYear = ClimateYear::kMonths;

/// Fraction of the daily temperature range by clock hour 1..24 of apparent solar time (ASHRAE
/// Handbook of Fundamentals 2013, chapter 14).
constexpr std::array<double, kHoursPerDay> kDailyRangeFraction = {
    0.88, 0.92, 0.95, 0.98, 1.00, 0.98, 0.91, 0.74, 0.55, 0.38, 0.23, 0.13,
    0.05, 0.00, 0.00, 0.06, 0.14, 0.24, 0.39, 0.50, 0.59, 0.68, 0.75, 0.82};

// Enters only the equation of time; FillDesignDay stores the month in the day but not this number.
constexpr int kDesignDayOfMonth = 21;

/// The dew points of a day whose wet bulbs never lie above its dry bulbs.
DayProfile DewPoints(const CMoistAir& air, const DayProfile& dryBulbs, DayProfile wetBulbs)
{
    DayProfile dewPoints{};
    for (int h = 0; h < kHoursPerDay; ++h) {
        // The two profiles fall by different ranges and can cross: a dry bulb of 30 with range 15
        // reaches 15 at fraction 1.00, while a wet bulb of 20 with range 3 only reaches 17 and is
        // cut to 15.
        wetBulbs[h] = std::min(wetBulbs[h], dryBulbs[h]);
        // Saturated air's dew point is its dry bulb; the tables give it back a little above.
        dewPoints[h] = std::min(float(air.GetDewPointFromDryWetBulb(dryBulbs[h], wetBulbs[h])), dryBulbs[h]);
    }
    return dewPoints;
}

// Both callers fill this by position, so the order of the members must stay.
struct DesignTemperatures
{
    double dryBulb;
    double dryBulbRange;
    double wetBulb;
    double wetBulbRange;
};

/// Fills the profiles of a day of the given month from design temperatures and ranges.
void FillDesignDay(ClimateDay& day, const DesignTemperatures& design, int month, double longitude,
                   double timeZone, const CMoistAir& air)
{
    DayProfile dryBulbs{};
    DayProfile wetBulbs{};
    BuildDesignDayProfile(dryBulbs, design.dryBulb, design.dryBulbRange, month, kDesignDayOfMonth, longitude,
                          timeZone);
    // Month, day and site are the same as for the dry bulbs, so both profiles use the same
    // fraction in each hour.
    BuildDesignDayProfile(wetBulbs, design.wetBulb, design.wetBulbRange, month, kDesignDayOfMonth, longitude,
                          timeZone);
    day.SetMonth(month);
    day.SetDryBulbProfile(dryBulbs);
    day.SetDewPointProfile(DewPoints(air, dryBulbs, wetBulbs));
}

/// Linear through the points, the end value outside them.
double Interpolate(const std::array<double, kMonthlyLevels>& x, const std::array<double, kMonthlyLevels>& y,
                   double at)
{
    // With points 2 and 5 holding 30 and 27, a request at 3 gives 30 + (27 - 30) * (3 - 2) / (5 -
    // 2) = 29. The x values must rise strictly, or the division could be by zero.
    if (at <= x.front())
        return y.front();
    for (int i = 1; i < kMonthlyLevels; ++i)
        if (at <= x[i])
            return y[i - 1] + (y[i] - y[i - 1]) * (at - x[i - 1]) / (x[i] - x[i - 1]);
    return y.back();
}

double MonthlyDesignValue(const std::array<MonthlyValues, kMonthlyLevels>& table, int month, double percent)
{
    // The tables are stored by level, then month; this gathers one month's value from each level,
    // in the order of kMonthlyLevelPercents.
    std::array<double, kMonthlyLevels> values{};
    for (int level = 0; level < kMonthlyLevels; ++level)
        values[level] = table[level][month - 1];
    return Interpolate(kMonthlyLevelPercents, values, percent);
}

bool IsMonth(int month)
{
    return month >= 1 && month <= kMonthsPerYear;
}

} // namespace

double GetDailyRangeFraction(int clockHour, double longitude, int month, int day, double timeZone)
{
    // The equation of time is divided from minutes into hours, and 15 degrees of longitude make
    // one hour. At longitude 0 in time zone 1 the sun is an hour behind the clock, so apart from
    // the equation of time clock hour 15 is solar hour 14.
    const double solarTime = clockHour + CalcEquationOfTime(CalcDayOfYear(month, day)) / 60.0 +
                             (longitude - 15.0 * timeZone) / 15.0;
    // Converting a NaN or infinite index to int would be undefined.
    if (!std::isfinite(solarTime))
        return kDailyRangeFraction.front();
    // A longitude far from the time zone's meridian can move the index more than a day.
    const double index = std::fmod(std::round(solarTime) - 1.0, double(kHoursPerDay));
    // fmod keeps the sign of its first operand: solar hour 0 gives index -1, which becomes 23, the
    // entry of hour 24.
    return kDailyRangeFraction[int(index < 0.0 ? index + kHoursPerDay : index)];
}

void BuildDesignDayProfile(DayProfile& profile, double designTemperature, double dailyRange, int month,
                           int day, double longitude, double timeZone)
{
    for (int h = 0; h < kHoursPerDay; ++h)
        profile[h] = float(designTemperature -
                           dailyRange * GetDailyRangeFraction(h + 1, longitude, month, day, timeZone));
}

void ClimateDesignConditions::Reset()
{
    m_hottestMonth = 0;
    m_dailyRange = 0.0f;
    for (auto* values : {&m_dryBulb, &m_wetBulb, &m_dewPoint, &m_enthalpy})
        values->fill(0.0f);
    m_days.fill(ClimateDay());
}

void ClimateDesignConditions::BuildAnnualDesignDays(double longitude, double timeZone)
{
    ReportNullPointer(m_year);
    ReportNullPointer(m_site);
    if (!m_year || !m_site)
        return;
    const int month = m_hottestMonth;
    // Checked before the month indexes the tables. With an unknown month, such as the 0 left by
    // Reset, the days are still filled, with a wet-bulb range of 0 and optical depths of -1.
    const bool known = IsMonth(month);
    ReportUnintendedRoutine(known);
    const double wetBulbRange = known ? m_year->m_wetBulbRangeAt5[month - 1] : 0.0;
    const CMoistAir air(StandardAtmospherePressure(m_site->m_elevation));
    for (int level = 0; level < kLevels; ++level) {
        ClimateDay& day = m_days[level];
        FillDesignDay(day, {m_dryBulb[level], m_dailyRange, m_wetBulb[level], wetBulbRange}, month, longitude,
                      timeZone, air);
        day.SetTauBeam(known ? m_year->m_tauBeam[month - 1] : -1.0f);
        day.SetTauDiffuse(known ? m_year->m_tauDiffuse[month - 1] : -1.0f);
    }
}

void ClimateMonthlyDesignDays::Build(double percent)
{
    if (!m_year || !m_site)
        return;
    // Only reported: the build goes on, and Interpolate then uses an end column.
    ReportUnintendedRoutine(percent > 0.0 && percent < 100.0);
    // Building again for another percentage must replace the twelve days, not add to them.
    m_days.clear();
    const CMoistAir air(StandardAtmospherePressure(m_site->m_elevation));
    for (int month = 1; month <= kMonthsPerYear; ++month) {
        const DesignTemperatures design{MonthlyDesignValue(m_year->m_designDryBulb, month, percent),
                                        m_year->m_dryBulbRange[month - 1],
                                        MonthlyDesignValue(m_year->m_coincidentWetBulb, month, percent),
                                        m_year->m_wetBulbRangeAt5[month - 1]};
        // The reference holds only until the next emplace_back, which may move the days.
        ClimateDay& day = m_days.emplace_back();
        FillDesignDay(day, design, month, m_site->m_longitude, m_site->m_timeZone, air);
        day.SetTauBeam(m_year->m_tauBeam[month - 1]);
        day.SetTauDiffuse(m_year->m_tauDiffuse[month - 1]);
    }
}
