#pragma once
// "Kühllast der Abschnitte": one sheet for each marked building section, storey and dwelling, with
// the level's hourly loads over the design day, its load curve and, where the humidity balance is
// used, its humid load curve and its moisture balance.

#include "ReportChart.h"

#include <string>
#include <vector>

class CDataTree;
class CPrintEngine;
class CProElement;
class KXGebDaten;
class KXZoneDaten;

inline constexpr const char* kLevelLoadsLayout = "XKAZusammenstellungAbschnitte.prx";

/// The print callback: mode 0 asks whether the project can be reported; otherwise the report is
/// built into the engine.
bool PrintSectionsReport(int mode, void* unused, CPrintEngine* engine);

/// Whether the humidity balance is used: in the project or in any room.
bool IsHumidityBalanceUsed(const KXGebDaten& building);

/// The charts of a level's sheet: its load curve and, where the humidity balance is used, its humid
/// load curve and its moisture balance.
std::vector<ReportChartPlan> LevelCharts(const HourlyLoadResults& results, const KXGebDaten& building);

/// The humid load curve (dehumidification, humidification where there is any, and the total) and
/// the moisture balance (to remove, and to add where there is any), with their peak lines.
ReportChartPlan HumidLoadChart(const HourlyLoadResults& results, const KXGebDaten& building, int height);
ReportChartPlan MoistureBalanceChart(const HourlyLoadResults& results, const KXGebDaten& building,
                                     int height);

/// One sheet: a new child of the root, handed to the engine.
void PrintLevelSummary(CPrintEngine& engine, CDataTree& root, ReportChart& chart, KXGebDaten& building,
                       const CProElement& level, KXZoneDaten& record, const std::string& title);
