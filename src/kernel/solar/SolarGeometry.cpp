/*
 * Finds the sun's altitude and azimuth for a place, a day number and a standard time, and supplies
 * the day-dependent terms of the clear-sky models. CalcDayOfYear turns a date into the day number
 * that drives the rest. The equation of time and the longitude correct clock time to solar time,
 * which becomes an hour angle and, with the declination, the altitude; the azimuth takes that
 * altitude as input and so comes after it. The functions keep no state.
 */
#include "solar/SolarGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kMonthsPerYear = 12;

/// Days of the year before the first of month 1..12, and after the last of it.
constexpr std::array<int, kMonthsPerYear + 1> kDaysBeforeMonth{0,   31,  59,  90,  120, 151, 181,
                                                               212, 243, 273, 304, 334, 365};

/// ASHRAE Handbook of Fundamentals 2005, chapter 31: A, B and C of the 21st of January to December.
constexpr std::array<Ashrae2005Coefficients, kMonthsPerYear> kAshrae2005{{
    {1202, 0.141, 0.103},
    {1187, 0.142, 0.104},
    {1164, 0.149, 0.109},
    {1130, 0.164, 0.120},
    {1106, 0.177, 0.130},
    {1092, 0.185, 0.137},
    {1093, 0.186, 0.138},
    {1107, 0.182, 0.134},
    {1136, 0.165, 0.121},
    {1166, 0.152, 0.111},
    {1190, 0.144, 0.106},
    {1204, 0.141, 0.103},
}};
// Serves both as the day assumed for an invalid one and as the anchor of the interpolation, so it
// must remain the day for which the table holds.
constexpr int kTabulatedDay = 21;

/// The angle 360° × fraction of the year, in radians.
double YearAngle(double days)
{
    return kTwoPi * days / kDaysPerYear;
}

double ClampUnit(double value)
{
    // Rounding can push a computed sine or cosine just past 1, where asin and acos would return
    // NaN.
    return std::clamp(value, -1.0, 1.0);
}

int DaysInMonth(int month)
{
    return kDaysBeforeMonth[month] - kDaysBeforeMonth[month - 1];
}

/// Row of a month counted cyclically: month 0 is December, month 13 January.
const Ashrae2005Coefficients& RowOfMonth(int month)
{
    return kAshrae2005[(month + kMonthsPerYear - 1) % kMonthsPerYear];
}

} // namespace

double DegreesToRadians(double degrees)
{
    return degrees * kPi / 180;
}

double RadiansToDegrees(double radians)
{
    return radians * 180 / kPi;
}

int CalcDayOfYear(int month, int day)
{
    if (day < 1 || day > 31)
        day = kTabulatedDay;
    if (month < 2 || month > kMonthsPerYear)
        return day;
    // Stays within 1..365, on which the day index of WdRadiation relies. An overlong day runs into
    // the next month: 30 February gives 31 + 30 = 61, as does 2 March.
    return kDaysBeforeMonth[month - 1] + day;
}

int CalcMonthOfDay(int dayOfYear)
{
    for (int month = 1; month <= kMonthsPerYear; ++month)
        if (dayOfYear <= kDaysBeforeMonth[month])
            return month;
    return 7;
}

double CalcEquationOfTime(int dayOfYear)
{
    const double g = YearAngle(dayOfYear - 1);
    return 2.2918 * (0.0075 + 0.1868 * std::cos(g) - 3.2077 * std::sin(g) - 1.4615 * std::cos(2 * g) -
                     4.089 * std::sin(2 * g));
}

double CalcDeclination(int dayOfYear)
{
    // On day 81 the angle is one full turn, so the declination passes zero.
    return DegreesToRadians(23.45) * std::sin(YearAngle(dayOfYear + 284));
}

double CalcExtraterrestrialIrradiance(int dayOfYear)
{
    return 1367 * (1 + 0.033 * std::cos(YearAngle(dayOfYear - 3)));
}

double CalcAirMass(double altitude)
{
    // The second term keeps the result finite at the horizon, about 38 at altitude 0. Below about
    // -6.08° the base of the power is negative and the result NaN.
    return 1 / (std::sin(altitude) + 0.50572 * std::pow(6.07995 + RadiansToDegrees(altitude), -1.6364));
}

double CalcBeamAirMassExponent(double tauBeam, double tauDiffuse)
{
    return 1.454 - 0.406 * tauBeam - 0.268 * tauDiffuse + 0.021 * tauBeam * tauDiffuse;
}

double CalcDiffuseAirMassExponent(double tauBeam, double tauDiffuse)
{
    return 0.507 + 0.205 * tauBeam - 0.080 * tauDiffuse - 0.190 * tauBeam * tauDiffuse;
}

double CalcApparentSolarTime(double longitudeDegrees, double meridianDegrees, double standardTime,
                             int dayOfYear)
{
    // Each degree is worth 4 minutes: a place at 10° in a zone on 15° runs 20 minutes behind. The
    // sum is not wrapped to 0..24 h.
    return standardTime + CalcEquationOfTime(dayOfYear) / 60 + (longitudeDegrees - meridianDegrees) / 15;
}

double CalcHourAngle(double longitude, double meridian, double standardTime, int dayOfYear)
{
    const double solarTime = CalcApparentSolarTime(RadiansToDegrees(longitude), RadiansToDegrees(meridian),
                                                   standardTime, dayOfYear);
    return DegreesToRadians(15 * (solarTime - 12));
}

double CalcSolarAltitude(double latitude, double longitude, int dayOfYear, double meridian,
                         double standardTime)
{
    const double declination = CalcDeclination(dayOfYear);
    const double hourAngle = CalcHourAngle(longitude, meridian, standardTime, dayOfYear);
    const double sine = std::cos(latitude) * std::cos(declination) * std::cos(hourAngle) +
                        std::sin(latitude) * std::sin(declination);
    return std::asin(ClampUnit(sine));
}

double CalcSolarAzimuth(double altitude, double latitude, double longitude, int dayOfYear, double meridian,
                        double standardTime)
{
    constexpr double kSmallestDenominator = 1e-6; // at the poles cos L vanishes
    double denominator = std::cos(altitude) * std::cos(latitude);
    if (std::abs(denominator) < kSmallestDenominator)
        denominator = kSmallestDenominator;
    const double cosine =
        (std::sin(altitude) * std::sin(latitude) - std::sin(CalcDeclination(dayOfYear))) / denominator;
    // The arc cosine gives only the size, 0..pi; morning or afternoon decides the sign below.
    const double azimuth = std::acos(ClampUnit(cosine));
    // Near the date line the apparent solar time leaves 0..24 h; the half of the day counts after wrapping.
    const double solarTime =
        std::fmod(CalcApparentSolarTime(RadiansToDegrees(longitude), RadiansToDegrees(meridian), standardTime,
                                        dayOfYear),
                  kHoursPerDay);
    // fmod keeps the sign, so -1 h must become 23 h to count as afternoon.
    const double wrappedTime = solarTime < 0 ? solarTime + kHoursPerDay : solarTime;
    return wrappedTime >= 12 ? azimuth : -azimuth;
}

void GetASHRAE2005Coefficients(int month, double& A, double& B, double& C)
{
    const Ashrae2005Coefficients row =
        month >= 1 && month <= kMonthsPerYear ? kAshrae2005[month - 1] : Ashrae2005Coefficients{};
    A = row.A;
    B = row.B;
    C = row.C;
}

Ashrae2005Coefficients GetASHRAE2005CoefficientsForDay(int dayOfYear)
{
    // The last 21st on or before the day, and the days since then over the days to the next 21st.
    int month = CalcMonthOfDay(dayOfYear);
    int daysSince = dayOfYear - (kDaysBeforeMonth[month - 1] + kTabulatedDay);
    // 10 January lies -11 days from the 21st; stepping back to month 0 and adding December's 31
    // days gives 20 days since 21 December. The weight is 20/31 and A about 1202.7, between 1204
    // and 1202.
    if (daysSince < 0) {
        --month;
        daysSince += DaysInMonth(month == 0 ? kMonthsPerYear : month);
    }
    // The length of the month holding the earlier 21st is the distance to the next one: 28 days
    // from 21 February.
    const double weight = static_cast<double>(daysSince) / DaysInMonth(month == 0 ? kMonthsPerYear : month);
    const Ashrae2005Coefficients& row = RowOfMonth(month);
    const Ashrae2005Coefficients& next = RowOfMonth(month + 1);
    return {row.A + (next.A - row.A) * weight, row.B + (next.B - row.B) * weight,
            row.C + (next.C - row.C) * weight};
}

void GetASHRAE2005CoefficientsForDay(int dayOfYear, double& A, double& B, double& C)
{
    const Ashrae2005Coefficients day = GetASHRAE2005CoefficientsForDay(dayOfYear);
    A = day.A;
    B = day.B;
    C = day.C;
}

double AzimuthToPlaneAngle(double azimuth)
{
    double angle = 1.5 * kPi - azimuth;
    // One turn is enough for azimuths within -pi..pi: north as -pi gives 2.5 pi, then 0.5 pi.
    if (angle > kTwoPi)
        angle -= kTwoPi;
    else if (angle < 0)
        angle += kTwoPi;
    return angle;
}
