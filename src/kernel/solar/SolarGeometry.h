#pragma once
// Solar geometry and the clear-sky coefficients of the ASHRAE Handbook of Fundamentals (2013,
// chapter 14; 2005, chapter 31 for the older A, B, C model).
//
// Conventions of the whole solar kernel: angles in radians unless a name says degrees; latitude
// positive north, longitude and time zone positive east; times in hours of local standard time;
// azimuths measured from south, positive towards west ("Süden über West"); a tilt of 0 faces up,
// pi/2 is vertical, pi faces down. The year has 365 days.

#include "Hourly.h"

#include <array>

inline constexpr int kDaysPerYear = 365;

/// Day of the year 1..365. A day outside 1..31 counts as the 21st; a month outside 2..12 gives the
/// day itself (as in January). The day is not checked against the length of its month.
int CalcDayOfYear(int month, int day);

/// The month 1..12 in which a day of the year lies; a day beyond 365 gives 7.
int CalcMonthOfDay(int dayOfYear);

/// Equation of time in minutes (Spencer's series in the form of ASHRAE 2013).
double CalcEquationOfTime(int dayOfYear);

/// Declination in radians, 23.45° sin(360° (n + 284) / 365) (Cooper 1969, as in ASHRAE 2013).
double CalcDeclination(int dayOfYear);

/// Extraterrestrial normal irradiance in W/m², 1367 (1 + 0.033 cos(360° (n - 3) / 365)).
double CalcExtraterrestrialIrradiance(int dayOfYear);

/// Relative air mass after Kasten and Young (1989) for a solar altitude in radians.
double CalcAirMass(double altitude);

/// Air-mass exponents ab (beam) and ad (diffuse) of the tau model (ASHRAE 2013).
double CalcBeamAirMassExponent(double tauBeam, double tauDiffuse);
double CalcDiffuseAirMassExponent(double tauBeam, double tauDiffuse);

/// Apparent solar time in hours; longitude and standard meridian in degrees.
double CalcApparentSolarTime(double longitudeDegrees, double meridianDegrees, double standardTime,
                             int dayOfYear);

/// Hour angle in radians, 15° per hour from apparent solar noon; longitude and meridian in radians.
double CalcHourAngle(double longitude, double meridian, double standardTime, int dayOfYear);

/// Solar altitude in radians, without refraction.
double CalcSolarAltitude(double latitude, double longitude, int dayOfYear, double meridian,
                         double standardTime);

/// Solar azimuth in radians from south, positive towards west: negative before apparent solar noon.
double CalcSolarAzimuth(double altitude, double latitude, double longitude, int dayOfYear, double meridian,
                        double standardTime);

/// The clear-sky coefficients of the 2005 model for the 21st of a month.
struct Ashrae2005Coefficients
{
    double A = 0; ///< apparent solar irradiation at air mass zero, W/m²
    double B = 0; ///< atmospheric extinction coefficient
    double C = 0; ///< sky diffuse factor
};

/// The row of month 1..12; any other month gives zeros.
void GetASHRAE2005Coefficients(int month, double& A, double& B, double& C);

/// The coefficients of any day of the year, linear between the rows of the 21st of each month.
void GetASHRAE2005CoefficientsForDay(int dayOfYear, double& A, double& B, double& C);
Ashrae2005Coefficients GetASHRAE2005CoefficientsForDay(int dayOfYear);

/// A south-based azimuth turned into the plane angle of the shading geometry: counter-clockwise from
/// east, 0 < angle <= 2 pi (south 1.5 pi, west pi, east 2 pi).
double AzimuthToPlaneAngle(double azimuth);

/// Degrees and radians.
double DegreesToRadians(double degrees);
double RadiansToDegrees(double radians);
