#include "Physics.h"

#include <cmath>

namespace {

constexpr double kSeaLevelPressure = 101325.0;       // Pa
constexpr double kSeaLevelTemperature = 288.15;      // K
constexpr double kLapseRate = 0.0065;                // K/m
constexpr double kPressureExponent = 5.255;          // g M / (R L)
constexpr double kZeroCelsius = 273.15;              // K
constexpr double kStefanBoltzmannPer100K = 5.670373; // W/(m²K⁴) · 100⁴

} // namespace

double StandardAtmospherePressure(double elevation)
{
    if (elevation == 0.0)
        return kSeaLevelPressure;
    return kSeaLevelPressure *
           std::pow(1.0 - kLapseRate * elevation / kSeaLevelTemperature, kPressureExponent);
}

double BlackBodyEmission(double celsius)
{
    // Two squares: as exact as pow and quicker in the zone's long-wave sums, which call it per face.
    const double x = (celsius + kZeroCelsius) / 100.0;
    return kStefanBoltzmannPer100K * (x * x) * (x * x);
}
