#pragma once
// The solar self-test: the process-wide calculator's clear-sky irradiance at one site (Frankfurt) on
// 21 January and 21 July, for ten orientations, compared hour by hour with reference values that
// come from a separate calculation. The percent differences and a verdict per orientation go to the
// log "Solarstrahlung Frankfurt Ref-Daten-Vergleich.txt" in the user's standards folder, between
// the calculator's own rows. The comparison runs with the project's time mode, solar model and
// sub-steps, so it passes only with the defaults (at the hour's end, the 2013 tau model).

#include "solar/WdRadiation.h"

#include <filesystem>
#include <string>

class KXGebDaten;

/// Direct, sky-diffuse and ground-reflected irradiance (W/m²) and angle of incidence of a surface,
/// per hour index 0..23 (hour h + 1 of the day).
struct SolarSeries
{
    HourlyDoubles direct{};
    HourlyDoubles diffuse{};
    HourlyDoubles ground{};
    HourlyDoubles incidence{};
};

/// Orientation cases 0..9: 0 always facing the sun, 1 horizontal, 2..9 vertical walls from north
/// (2) over east (4), south (6) and west (8) to north-west (9).
inline constexpr int kSolarReferenceCases = 10;

/// The reference values of a case, angles in degrees; a case outside 0..9 writes nothing.
void FillSolarReferenceJanuary(int referenceCase, SolarSeries& series);
void FillSolarReferenceJuly(int referenceCase, SolarSeries& series);

/// The surface of a case as the calculator takes it: azimuth from south, positive toward west, and
/// tilt, in degrees; whether the surface follows the sun.
struct SolarReferenceSurface
{
    double azimuth;
    double tilt;
    bool tracksTheSun;
};
SolarReferenceSurface GetSolarReferenceSurface(int referenceCase);

/// The difference of a computed irradiance, rounded to whole W/m², from the reference, in percent of
/// it; 0 where the reference is 0 (night, shade).
double IrradianceDifferencePercent(double computed, double reference);
/// Within 3 % or within 2 W/m² of the unrounded value.
bool IrradiancePasses(double computed, double reference);
/// The difference of a computed angle (degrees) from the reference, in percent of it; 0 where the
/// reference is 0 (facing the sun) or 90 (no sun, horizontal).
double AngleDifferencePercent(double computed, double reference);
/// Within 3 % or within 1 degree.
bool AnglePasses(double computed, double reference);

/// The log's file name in the user's standards folder.
inline constexpr const char* kSolarReferenceLogName = "Solarstrahlung Frankfurt Ref-Daten-Vergleich.txt";

/// Runs the comparison of both days with the building's solar settings. The log's path goes to
/// `logPath` first; true when every hour of every case of both days passes.
bool RunSolarReferenceTest(const KXGebDaten& building, std::filesystem::path& logPath);
