/*
 * Projects beam, sky-diffuse and ground-reflected radiation onto a tilted surface with stateless
 * functions; the incidence angle found first feeds the sky-diffuse ratio.
 */
#include "solar/SurfaceIrradiance.h"

#include "solar/SolarGeometry.h"

#include "MachineConstants.h"

#include <algorithm>
#include <cmath>

bool IsVerticalTilt(double tilt)
{
    return std::abs(RadiansToDegrees(tilt) - 90) < DoubleMachineEpsilon();
}

double CalcIncidenceAngle(double altitude, double solarAzimuth, double tilt, double surfaceAzimuth)
{
    const double cosine = std::cos(altitude) * std::cos(solarAzimuth - surfaceAzimuth) * std::sin(tilt) +
                          std::sin(altitude) * std::cos(tilt);
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

double getY(double incidence)
{
    const double cosine = std::cos(incidence);
    // Runs from 1.3 for a beam along the normal down to the floor of 0.45, which holds when the
    // sun is well behind the surface.
    return std::max(0.45, 0.55 + 0.437 * cosine + 0.313 * cosine * cosine);
}

double CalcSkyDiffuseOnSurface(double diffuseHorizontal, double incidence, double tilt)
{
    const double y = getY(incidence);
    if (IsVerticalTilt(tilt))
        return diffuseHorizontal * y;
    // The cosine term adds the horizontal share, so tilt 0 returns diffuseHorizontal itself; past
    // vertical it would turn negative and is dropped.
    if (RadiansToDegrees(tilt) <= 90)
        return diffuseHorizontal * (y * std::sin(tilt) + std::cos(tilt));
    return diffuseHorizontal * y * std::sin(tilt);
}

double CalcGroundReflectedIrradiance(double beamNormal, double diffuseHorizontal, double altitude,
                                     double tilt, double groundReflectance)
{
    return (beamNormal * std::sin(altitude) + diffuseHorizontal) * groundReflectance * (1 - std::cos(tilt)) /
           2;
}
