#pragma once
// "Projektergebnisse": the results of the whole building in one document. The site and design day,
// the building's measures, the calculation settings with a note for every project-wide switch that
// changes the calculation, the loads at the hour of the building's peak by source, the 24 hours of
// the design day and up to five charts.

class CPrintEngine;
class SurfaceResistanceSet;

inline constexpr const char* kProjectResultsLayout = "XKAZusammenstellung.prx";

/// The print callback: mode 0 asks whether the project can be reported; otherwise the report is
/// built into the engine.
bool PrintProjectResultsReport(int mode, void* unused, CPrintEngine* engine);

/// Whether the surface resistances are those of DIN EN ISO 6946 (0.13, 0.13, 0.13, 0.04 m²K/W) or
/// of ASHRAE (0.12, 0.12, 0.12, 0.044 m²K/W), compared exactly.
bool IsIso6946ResistanceSet(const SurfaceResistanceSet& resistances);
bool IsAshraeResistanceSet(const SurfaceResistanceSet& resistances);
