#pragma once
// The set-up that every hourly chart of the module shares: texts, axis style, the automatic scaling
// of both axes, an hourly series in shown hours, and the look of a chart for a printed report. Each
// function takes the chart as the late-loaded library gave it and does nothing with a null chart.

#include "ChartControl.h"

#include <QString>

#include <span>
#include <string>

class KXGebDaten;

/// The axis titles, the header (at the top) and the number formats, in this order.
void SetChartTexts(chart::ChartControl* chart, const QString& xTitle, const QString& yTitle,
                   const QString& header, const std::string& xFormat, const std::string& yFormat);

/// Sets and then clears style bits of the x or y axis (kAxisX, kAxisY) and redraws; another axis
/// code only redraws.
void SetChartAxisStyle(chart::ChartControl* chart, unsigned axis, unsigned bitsToSet, unsigned bitsToClear);

/// Scales both axes to the chart's data: y to round steps with margin, x from the smallest to the
/// largest x in whole units. A chart without points gets y 1 … 9 and x 0 … 24.
void AutoScaleChartAxes(chart::ChartControl* chart);

/// A legend item and a data series of the name and colour; the series' index, -1 without a chart.
int AddChartSeries(chart::ChartControl* chart, const QString& name, unsigned colour, chart::SeriesLine line,
                   unsigned bandColour = chart::kNoBand);

/// A series of values with its legend item, then both axes scaled. Without x values, point i stands
/// at x = i + 1; a day of 24 values is read in shown hours (point i holds the value of calculation
/// hour DisplayHourToCalcHour(i) of the building). With x values, point i is (x[i], y[i]). With the
/// flag the y axis then follows the data itself (kAxisAutoScale), as a percentage wants. False, and
/// nothing added, without a chart, without values or with x values of another count.
bool AddHourlyChartSeries(chart::ChartControl* chart, const KXGebDaten* building, std::span<const double> y,
                          std::span<const double> x, const QString& name, unsigned colour, bool yFollowsData);
bool AddHourlyChartSeries(chart::ChartControl* chart, const KXGebDaten* building, std::span<const float> y,
                          std::span<const double> x, const QString& name, unsigned colour, bool yFollowsData);

/// The look of a chart for a printed report: type, lines, colours, axis styles, fonts, the legend
/// (shown and hiding when it would crowd the plot, or hidden), then the two display settings
/// (outer margin and frame, 0 for none).
void SetupReportChart(chart::ChartControl* chart, chart::ChartType type, bool withLegend, int outerMargin,
                      int frame);
