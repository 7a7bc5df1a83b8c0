#pragma once
// Where the parts of a chart stand for a given size: header, legend, axis titles, numbers and the
// plot, and how values map into the plot. Sizes are logical pixels (1/96 inch); texts are measured
// in the chart's own fonts, so that nothing is clipped at any screen scale.

#include "AxisNumbers.h"
#include "ChartState.h"

#include <QPaintDevice>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace chart {

/// Values to positions inside the plot.
struct PlotMapping
{
    QRectF plot;
    double xLow = 0.0; ///< the value at the plot's left edge (for bars half a slot before the first)
    double xHigh = 1.0;
    double yLow = 0.0;
    double yHigh = 1.0;

    double X(double x) const { return plot.left() + (x - xLow) / (xHigh - xLow) * plot.width(); }
    double Y(double y) const { return plot.bottom() - (y - yLow) / (yHigh - yLow) * plot.height(); }
    QPointF Map(double x, double y) const { return {X(x), Y(y)}; }
};

struct ChartLayout
{
    QRectF bounds;
    QRectF header;
    QRectF legend; ///< empty while the legend is hidden
    QRectF xTitle;
    QRectF yTitle;
    PlotMapping mapping;
    AxisRange x;
    AxisRange y;
    std::vector<double> xNumbers; ///< the values written along the axis
    std::vector<double> yNumbers;
    std::vector<double> xGrid; ///< the values of the grid lines
    std::vector<double> yGrid;
    double slot = 1.0; ///< the smallest distance between the x of two points, in x units
    double legendRowHeight = 0.0;
    const QPaintDevice* device = nullptr; ///< whose resolution the texts are measured in

    bool LegendShown() const { return !legend.isEmpty(); }
};

/// Lays the chart out inside the bounds of the device that it will be painted on.
ChartLayout LayOutChart(const ChartState& state, const QRectF& bounds, const QPaintDevice* device);

/// The extents of all points that are numbers.
DataExtents MeasureExtents(const ChartState& state);

// Fixed measures, in logical pixels.
inline constexpr double kMargin = 8.0;
inline constexpr double kGap = 4.0;
inline constexpr double kTickLength = 4.0;
inline constexpr double kLegendSwatch = 18.0;
inline constexpr double kLegendGap = 12.0;     ///< between the plot and the legend
inline constexpr double kLegendMaxShare = 0.4; ///< of the chart's width; longer names are cut short

} // namespace chart
