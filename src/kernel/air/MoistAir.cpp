/*
 * Converts between temperature, humidity, vapour pressure, enthalpy and density of moist air at
 * the total pressure the object holds. Conversions involving relative humidity or dew point go
 * through the saturation pressure, read from two interpolation tables that the first lookup builds
 * and every model shares. The enthalpy balance needs no pressure, so its functions are static. Its
 * solutions for temperature are iterative, because the heat capacity of dry air itself depends on
 * temperature.
 */
#include "air/MoistAir.h"

#include "CLinearInterpolation.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kFirstTableTemperature = -60; // °C
constexpr int kLastTableTemperature = 60;   // °C
constexpr double kMagnusPressure = 611.2;   // Pa at 0 °C

/// Magnus formula with the coefficients of the WMO guide: over ice below 0 °C, over water above.
double MagnusSaturationPressure(double t)
{
    // Both branches give 611.2 Pa at 0 °C, so the curve has no jump where ice changes to water.
    if (t < 0.0)
        return kMagnusPressure * std::exp(22.46 * t / (t + 272.62));
    return kMagnusPressure * std::exp(17.62 * t / (t + 243.12));
}

/// The saturation pressure at whole degrees, and the same points with the axes exchanged. Built
/// once for all models.
struct SaturationTables
{
    CLinearInterpolation pressureOverTemperature;
    CLinearInterpolation temperatureOverPressure;
};

const SaturationTables& Tables()
{
    static const SaturationTables tables = [] {
        SaturationTables built;
        for (int t = kFirstTableTemperature; t <= kLastTableTemperature; ++t)
            built.pressureOverTemperature.Add(t, MagnusSaturationPressure(t));
        // Exchanging the axes works because the pressure rises with every degree. Sharing the
        // points makes the two lookups inverse to each other within the table, which the curved
        // formula between whole degrees would not.
        built.temperatureOverPressure = built.pressureOverTemperature;
        built.temperatureOverPressure.changeXandY();
        return built;
    }();
    return tables;
}

/// Linear between the points, the end value outside them; NaN stays NaN.
double LookUp(const CLinearInterpolation& table, double x)
{
    return std::isnan(x) ? x : table.GetY(x, true);
}

constexpr double kEnthalpyTolerance = 1e-5; // K
constexpr int kMostEnthalpyPasses = 100;

} // namespace

CMoistAir::CMoistAir(double totalPressure) : m_pressure(totalPressure) {}

double CMoistAir::GetSatPressure(double t) const
{
    const double pressure = LookUp(Tables().pressureOverTemperature, t);
    // NaN fails the comparison and passes through.
    return pressure < 0.0 ? 0.0 : pressure;
}

double CMoistAir::GetTempFromSatPressure(double saturationPressure) const
{
    return LookUp(Tables().temperatureOverPressure, saturationPressure);
}

double CMoistAir::GetXFromPhiSatPressure(double phi, double saturationPressure) const
{
    // The vapour pressure must stay below the total pressure, or the denominator reaches zero or
    // turns negative. At 101325 Pa, phi 0.5 and 2000 Pa give 1000 Pa of vapour and x = 0.0062.
    const double vapourPressure = phi * saturationPressure;
    return kMolarMassRatio * vapourPressure / (m_pressure - vapourPressure);
}

double CMoistAir::GetXFromPhiTemp(double phi, double t) const
{
    return GetXFromPhiSatPressure(phi, GetSatPressure(t));
}

double CMoistAir::GetPhiFromXSatPressure(double x, double saturationPressure) const
{
    return m_pressure * x / ((kMolarMassRatio + x) * saturationPressure);
}

double CMoistAir::GetSatPressureFromXPhi(double x, double phi) const
{
    // Avoids dividing by zero. The huge result lies beyond the table, so GetEnthalpyFromXPhi then
    // works with its upper end, 60 °C.
    if (phi < std::numeric_limits<double>::epsilon())
        return std::numeric_limits<double>::max();
    return m_pressure * x / ((kMolarMassRatio + x) * phi);
}

double CMoistAir::GetDewPointFromTempPhi(double t, double phi) const
{
    // Cooling to the dew point keeps x constant, so the same x is taken as saturated.
    const double x = GetXFromPhiTemp(phi, t);
    return GetTempFromSatPressure(GetSatPressureFromXPhi(x, 1.0));
}

double CMoistAir::GetPhiFromTempDewPoint(double t, double dewPoint) const
{
    // Not limited to 1: a dew point above t gives a larger phi.
    return GetPhiFromXSatPressure(GetXFromPhiTemp(1.0, dewPoint), GetSatPressure(t));
}

/// Polynomial fit of the specific heat of dry air, kJ/(kg K).
double CMoistAir::GetDryAirHeatCapacity(double t)
{
    return 1.0065 + 5.309587e-6 * t + 4.758596e-7 * t * t - 1.136145e-10 * t * t * t;
}

double CMoistAir::GetEnthalpy(double t, double x)
{
    return GetDryAirHeatCapacity(t) * t + (kEvaporationHeat + kVapourHeatCapacity * t) * x;
}

double CMoistAir::GetXFromEnthalpyTemp(double h, double t)
{
    return (h - GetDryAirHeatCapacity(t) * t) / (kEvaporationHeat + kVapourHeatCapacity * t);
}

double CMoistAir::GetTempFromEnthalpyX(double h, double x)
{
    const auto next = [h, x](double t) {
        // The enthalpy equation solved for t, with the heat capacity taken at the previous
        // estimate. It varies little with t, so the estimates settle quickly.
        return (h - kEvaporationHeat * x) / (GetDryAirHeatCapacity(t) + kVapourHeatCapacity * x);
    };
    double t = next(20.0);
    // Counts from 1 because the estimate from 20 °C was the first pass.
    for (int pass = 1; pass < kMostEnthalpyPasses; ++pass) {
        const double previous = t;
        t = next(t);
        if (std::abs(t - previous) < kEnthalpyTolerance)
            break;
    }
    return t;
}

double CMoistAir::GetPhiFromEnthalpyX(double h, double x) const
{
    return GetPhiFromXSatPressure(x, GetSatPressure(GetTempFromEnthalpyX(h, x)));
}

double CMoistAir::GetTempFromEnthalpyPhi(double h, double phi) const
{
    double t = -30.0;
    double step = -100.0;
    double deviation = -100.0;
    for (;;) {
        step /= 2.0;
        // The step is negative, so a positive deviation (t too warm for h) lowers t. The starting
        // values make the first move +50, to 20 °C; the next goes to -5 or 45 °C.
        t += deviation > 0.0 ? step : -step;
        const double x = GetXFromPhiTemp(phi, t);
        const double tAtEnthalpy =
            (h - kEvaporationHeat * x) / (GetDryAirHeatCapacity(t) + kVapourHeatCapacity * x);
        deviation = t - tAtEnthalpy;
        // The step limit ends the search after 54 halvings even if the deviation never gets small,
        // as with NaN.
        if (std::abs(deviation) < kEnthalpyTolerance || std::abs(step) < 1e-14)
            return tAtEnthalpy;
    }
}

double CMoistAir::GetEnthalpyFromXPhi(double x, double phi) const
{
    return GetEnthalpy(GetTempFromSatPressure(GetSatPressureFromXPhi(x, phi)), x);
}

double CMoistAir::GetDewPointFromDryWetBulb(double t, double tWetBulb) const
{
    const double saturatedX = GetXFromPhiTemp(1.0, tWetBulb);
    // Air at t has the enthalpy of saturated air at the wet bulb; that fixes x.
    const double x = GetXFromEnthalpyTemp(GetEnthalpy(tWetBulb, saturatedX), t);
    return GetTempFromSatPressure(GetSatPressureFromXPhi(x, 1.0));
}

/// Ideal-gas mixture: rho = p (1 + x) / ((R_L + R_D x) T), R in J/(kg K).
double CMoistAir::GetTempFromXDensity(double rho, double x) const
{
    // The factor 1000 turns kJ into J to match Pa. Dry air of 1.2 kg/m³ at 101325 Pa gives 294.10
    // K, or 20.95 °C.
    return (1.0 + x) * m_pressure / ((kGasConstantVapour * x + kGasConstantDryAir) * 1000.0) / rho -
           kZeroCelsius;
}
