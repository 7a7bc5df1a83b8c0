#pragma once
// Paints a chart with QPainter: the same drawing on screen and into an image.

#include "ChartLayout.h"
#include "ChartState.h"

#include <QPainter>

#include <optional>

namespace chart {

/// The whole chart inside the bounds.
void PaintChart(QPainter& painter, const ChartState& state, const ChartLayout& layout);

/// The bands between two curves, beneath the grid.
void PaintBands(QPainter& painter, const ChartState& state, const ChartLayout& layout);

/// The curves, bars and markers, clipped to the plot.
void PaintSeries(QPainter& painter, const ChartState& state, const ChartLayout& layout);

/// A point that the mouse is over.
struct PointHit
{
    int series = -1;
    DataPoint point;
    QPointF at; ///< its place in the chart
};

/// The point nearest to the position within a few pixels, or the bar under it.
std::optional<PointHit> FindPointAt(const ChartState& state, const ChartLayout& layout, QPointF position);

/// The box that names the point: its series, x and y in the axes' formats, on the info colour.
void PaintValueTip(QPainter& painter, const ChartState& state, const ChartLayout& layout,
                   const PointHit& hit);

} // namespace chart
