#pragma once
// The two solar test functions of the tests dialog: they ask for a site, a day and a clear sky
// (pre-filled from the project's design day), let the calculator compute a fixed set of surfaces
// with its log switched on, and leave its rows in a log file of the user's standards folder. They
// compare nothing; the log is their output. A cancelled input writes nothing.

#include <vector>

class ClimateSetting;
class KXGebDaten;
class KXSolarTestInputDlg;
class QWidget;

inline constexpr const char* kSolarTestDetailedLogName = "Sonnenstrahlungstest01.txt";
inline constexpr const char* kSolarTestAllDirectionsLogName = "Sonnenstrahlungstest02.txt";

/// A surface as the calculator takes it: azimuth from south, positive toward west, and tilt from
/// horizontal facing up (0) over vertical (90) to facing down (180), both in degrees.
struct SolarTestSurface
{
    double azimuth;
    double tilt;
};

/// The detailed test's surfaces: walls facing north and south, the roof and the floor.
std::vector<SolarTestSurface> DetailedTestSurfaces();
/// 16 azimuths from north (180) in steps of 22.5° for the tilts 135, 90 and 45, and one surface at
/// azimuth 180 for each of the tilts 180 and 0: 50 surfaces, in the order of the log.
std::vector<SolarTestSurface> AllDirectionsTestSurfaces();

/// Takes site, month, day and optical depths into the dialog when the design day holds its 24
/// hours; a day of 0 or less becomes the 21st and a negative optical depth 0.
void PrefillSolarTestInput(const ClimateSetting& setting, KXSolarTestInputDlg& dialog);

/// Detailed rows of every step on the four surfaces of DetailedTestSurfaces.
void RunSolarTestDetailed(const KXGebDaten& building, QWidget* parent);
/// The hourly rows of the 50 surfaces of AllDirectionsTestSurfaces.
void RunSolarTestAllDirections(const KXGebDaten& building, QWidget* parent);
