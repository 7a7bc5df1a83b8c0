#pragma once
// Irradiance on a tilted surface from the sun's position (ASHRAE Handbook of Fundamentals 2013,
// chapter 14). Angles in radians; conventions: SolarGeometry.h.

/// Angle between the beam and the surface's outward normal, 0..pi.
double CalcIncidenceAngle(double altitude, double solarAzimuth, double tilt, double surfaceAzimuth);

/// Ratio Y of sky-diffuse irradiance on a vertical surface to that on a horizontal one (Threlkeld).
double getY(double incidence);

/// Sky-diffuse irradiance on the surface from the diffuse horizontal irradiance, W/m².
double CalcSkyDiffuseOnSurface(double diffuseHorizontal, double incidence, double tilt);

/// Ground-reflected irradiance on the surface, W/m², from beam normal and diffuse horizontal values.
double CalcGroundReflectedIrradiance(double beamNormal, double diffuseHorizontal, double altitude,
                                     double tilt, double groundReflectance);

/// Whether a tilt is vertical within the machine epsilon of doubles, compared in degrees.
bool IsVerticalTilt(double tilt);
