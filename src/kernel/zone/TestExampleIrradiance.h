#pragma once
// The irradiance that the standards' validation examples prescribe for the test room's outside
// surfaces, in place of the sun's, W/m² per hour 0..23.

#include "Hourly.h"

/// A window of the test example of that number, facing the azimuth (degrees as the host gives it).
/// Cases the tables do not cover give zeros.
void GetTestExampleWindowIrradiance(int example, double azimuth, Hourly<float>& direct,
                                    Hourly<float>& diffuse);
/// An opaque surface of the test example.
void GetTestExampleWallIrradiance(int example, double azimuth, Hourly<float>& direct, Hourly<float>& diffuse);
/// The direct irradiance of the EN 15255 test room; it has no diffuse part.
void GetEN15255Irradiance(Hourly<float>& values);

/// Finite and of a magnitude below the tolerance.
bool IsNearZero(double value, double tolerance);
/// a - b finite and of a magnitude below the tolerance.
bool IsNearlyEqual(double a, double b, double tolerance);
