/*
 * Checks the calculator's hourly irradiances and incidence angles against reference series and
 * logs the differences. RunSolarReferenceTest opens the log and sets up one calculator, RunDay
 * prepares it for a day, and RunCase computes, compares and logs one surface. The verdicts are
 * joined with && on the way back, with the new result on the left, so a failure does not cut the
 * remaining hours, cases or days short. The calculator is shared by all cases and keeps its
 * prepared day and tracking flag between them.
 */
#include "SolarReferenceTest.h"

#include "SolarTestLog.h"

#include "records/KXGebDaten.h"

#include "LogRegistry.h"
#include "LogRows.h"
#include "Rounding.h"

#include <cmath>

namespace {

/// The test's site and days; fixed, not the project's.
constexpr double kLatitude = 50.033; // degrees north
constexpr double kLongitude = 8.6;   // degrees east
constexpr double kTimeZone = 1.0;    // hours east of UTC
constexpr double kGroundReflectance = 0.2;
constexpr int kDayOfMonth = 21;

struct ReferenceDay
{
    int month;
    double tauBeam;
    double tauDiffuse;
    void (*fill)(int, SolarSeries&);
};
// The numbers after the month are the beam depth and then the diffuse depth; RunDay hands them on
// in the opposite order.
constexpr ReferenceDay kDays[] = {
    {1, 0.338, 2.25, &FillSolarReferenceJanuary},
    {7, 0.467, 1.949, &FillSolarReferenceJuly},
};

// The index is the reference case, so the order has to match the fill functions. Azimuths run from
// south over west: 180 is north (case 2) and 270 is east (case 4).
constexpr SolarReferenceSurface kSurfaces[kSolarReferenceCases] = {
    {0, 90, true},    {0, 0, false},  {180, 90, false}, {225, 90, false}, {270, 90, false},
    {315, 90, false}, {0, 90, false}, {45, 90, false},  {90, 90, false},  {135, 90, false},
};

/// Limits of a passing hour.
constexpr double kPercentTolerance = 3.0;
constexpr double kIrradianceTolerance = 2.0; // W/m²
constexpr double kAngleTolerance = 1.0;      // degrees
constexpr double kNoSunAngle = 90.0;         // degrees

constexpr int kFitWidth = -1;
constexpr int kRowDecimals = 4;

struct CaseResult
{
    SolarSeries percent;
    bool passed = true;
};

/// The three irradiances of a series, judged alike.
constexpr HourlyDoubles SolarSeries::*kIrradiances[] = {&SolarSeries::direct, &SolarSeries::diffuse,
                                                        &SolarSeries::ground};

CaseResult Compare(const SolarSeries& computed, const SolarSeries& reference)
{
    CaseResult result;
    for (std::size_t h = 0; h < std::size_t(kHoursPerDay); ++h) {
        for (const auto series : kIrradiances) {
            const double value = (computed.*series)[h];
            const double expected = (reference.*series)[h];
            (result.percent.*series)[h] = IrradianceDifferencePercent(value, expected);
            // The check stands before result.passed, so it is evaluated for every hour even after
            // a failure.
            result.passed = IrradiancePasses(value, expected) && result.passed;
        }
        result.percent.incidence[h] = AngleDifferencePercent(computed.incidence[h], reference.incidence[h]);
        result.passed = AnglePasses(computed.incidence[h], reference.incidence[h]) && result.passed;
    }
    return result;
}

std::string Row(const char* label, const HourlyDoubles& values)
{
    return label + FormatDoubleValuesRow(values, kFitWidth, kRowDecimals, "\t") + "\n";
}

std::string DifferenceText(const CaseResult& result)
{
    return "\n" + Row("Differenz I dir.:     \t", result.percent.direct) +
           Row("Differenz I diff. Atm:\t", result.percent.diffuse) +
           Row("Differenz I diff. Gnd:\t", result.percent.ground) +
           Row("Differenz Einfallsw.: \t", result.percent.incidence) +
           (result.passed ? "Alles OK!!" : "ACHTUNG! DIFFERENZ VON ÜBER 3% GEFUNDEN!") + "\n";
}

std::string ReferenceText(const SolarSeries& reference)
{
    return "\nZum Vergleich: die Referenzdaten:\n" + Row("I direkt:             \t", reference.direct) +
           Row("I diffus Atmos:       \t", reference.diffuse) +
           Row("I diff Bodenrefl.:    \t", reference.ground) +
           Row("sol. Einfallswinkel:  \t", reference.incidence) + "\n";
}

/// Computes, compares and logs one case; true when it passed.
bool RunCase(WdRadiation& calculator, const ReferenceDay& day, int referenceCase)
{
    LogRegistry().Write(kSolarLogChannel, "\n" + std::string(kLogRuleLength, '/'));
    const SolarReferenceSurface surface = GetSolarReferenceSurface(referenceCase);
    // Set for each case because the calculator is reused: case 0 turns tracking on and case 1 has
    // to turn it off again.
    calculator.trackTheSun = surface.tracksTheSun;
    SolarSeries computed;
    calculator.CalcSurfaceIrradiance(day.month, kDayOfMonth, DegreesToRadians(surface.azimuth),
                                     DegreesToRadians(surface.tilt), computed.direct, computed.diffuse,
                                     computed.ground, computed.incidence);
    // The calculator delivers radians, while the reference and the tolerance of 1 are in degrees,
    // so the conversion must precede Compare.
    for (double& angle : computed.incidence)
        angle = RadiansToDegrees(angle);
    SolarSeries reference;
    day.fill(referenceCase, reference);
    const CaseResult result = Compare(computed, reference);
    LogRegistry().Write(kSolarLogChannel, DifferenceText(result));
    // The reference rows are added for a failed case only, below its differences.
    if (!result.passed)
        LogRegistry().Write(kSolarLogChannel, ReferenceText(reference));
    return result.passed;
}

bool RunDay(WdRadiation& calculator, const ReferenceDay& day)
{
    calculator.PrepareData(DegreesToRadians(kLatitude), DegreesToRadians(kLongitude), day.month, kDayOfMonth,
                           kTimeZone, day.tauDiffuse, day.tauBeam, kGroundReflectance);
    LogRegistry().Write(kSolarLogChannel, "\n\nAnmerkung: Orientierung 0° == Norden");
    LogRegistry().Write(kSolarLogChannel, "\n");
    bool passed = true;
    for (int referenceCase = 0; referenceCase < kSolarReferenceCases; ++referenceCase)
        passed = RunCase(calculator, day, referenceCase) && passed;
    return passed;
}

} // namespace

// A case outside the table gives a horizontal surface that does not track the sun, the same as
// case 1.
SolarReferenceSurface GetSolarReferenceSurface(int referenceCase)
{
    if (referenceCase < 0 || referenceCase >= kSolarReferenceCases)
        return {0, 0, false};
    return kSurfaces[referenceCase];
}

// A computed 100.4 against 98 is rounded to 100 and gives 2 / 98, about 2.04 %. The test for a
// positive reference also prevents a division by zero.
double IrradianceDifferencePercent(double computed, double reference)
{
    return reference > 0 ? (RoundToDecimals(computed, 0) - reference) / reference * 100.0 : 0.0;
}

// The absolute limit helps small values: 11.6 against 10 is rounded to 12 and differs by 20 %, yet
// passes because 1.6 is within 2 W/m².
bool IrradiancePasses(double computed, double reference)
{
    return std::fabs(IrradianceDifferencePercent(computed, reference)) <= kPercentTolerance ||
           std::fabs(computed - reference) <= kIrradianceTolerance;
}

double AngleDifferencePercent(double computed, double reference)
{
    // Both values are compared exactly: a reference of 89.9 still goes through the division.
    if (reference == 0.0 || reference == kNoSunAngle)
        return 0.0;
    return (computed - reference) / reference * 100.0;
}

// Either limit is enough. 10.8 against 10 is 8 % off but within 1 degree; 82 against 80 is 2
// degrees off but only 2.5 %.
bool AnglePasses(double computed, double reference)
{
    return std::fabs(AngleDifferencePercent(computed, reference)) <= kPercentTolerance ||
           std::fabs(computed - reference) <= kAngleTolerance;
}

bool RunSolarReferenceTest(const KXGebDaten& building, std::filesystem::path& logPath)
{
    // Owns the calculator and closes the log when it goes out of scope, so the reference below is
    // valid only within this function.
    SolarTestLog log(kSolarReferenceLogName);
    logPath = log.Path();
    WdRadiation& calculator = log.StartCalculator(building, false);
    bool passed = true;
    for (const ReferenceDay& day : kDays)
        passed = RunDay(calculator, day) && passed;
    return passed;
}
