/*
 * Draws a finished layout in layers, so that what is painted later covers what came before: bands
 * lie under the grid, curves over the grid and zero lines, and axis lines, numbers and texts on
 * top. PaintChart fixes that order and fills the background first. Places come from the
 * ChartLayout and looks from the ChartState; both must belong to the same chart. The helpers leave
 * their pen and font set on the shared painter, so each sets what it needs, while changes to clip
 * or rotation are saved and restored.
 */
#include "ChartPainter.h"

#include <QFontMetricsF>

#include <cmath>

namespace chart {

namespace {

constexpr double kEdgeTolerance = 0.5; ///< px: a grid line this near an axis line is left out
constexpr double kNumberRoom = 1000.0; ///< px: a box larger than any number, centred on its place

// Widths below 1 are raised to 1. The flat cap ends a line exactly at its end point, so grid lines
// do not stick out of the plot.
QPen Pen(unsigned colour, double width)
{
    QPen pen(ToQColor(colour), std::max(1.0, width));
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Sets the pen too, because drawText takes its colour from it; a pen chosen earlier is lost.
void UseFont(QPainter& painter, const ChartState& state, TextKind kind)
{
    const TextFont& font = state.Font(kind);
    painter.setFont(ChartFont(font));
    painter.setPen(TextColour(font.style));
}

void PaintGrid(QPainter& painter, const ChartState& state, const ChartLayout& layout)
{
    const QRectF& plot = layout.mapping.plot;
    painter.setPen(Pen(state.gridColour, state.gridWeight));
    // Lines at the left or bottom edge would crowd the axis line. With the plot's left at 50, a
    // line at 50.4 is skipped and one at 51 is drawn.
    if (state.x.style & kAxisGridLines)
        for (const double value : layout.xGrid)
            if (const double x = layout.mapping.X(value); x > plot.left() + kEdgeTolerance)
                painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    if (state.y.style & kAxisGridLines)
        for (const double value : layout.yGrid)
            if (const double y = layout.mapping.Y(value); y < plot.bottom() - kEdgeTolerance)
                painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
}

/// The zero lines, where 0 lies inside a range.
void PaintZeroLines(QPainter& painter, const ChartState& state, const ChartLayout& layout)
{
    const PlotMapping& mapping = layout.mapping;
    painter.setPen(Pen(state.axisColour, 1.0));
    // Both comparisons are strict: a range from -5 to 10 gets the line, one from 0 to 10 does not,
    // as 0 is then the plot's edge. The y axis' zero line runs horizontally, the x axis'
    // vertically.
    if ((state.y.style & kAxisZeroLine) && mapping.yLow < 0.0 && mapping.yHigh > 0.0)
        painter.drawLine(QPointF(mapping.plot.left(), mapping.Y(0.0)),
                         QPointF(mapping.plot.right(), mapping.Y(0.0)));
    if ((state.x.style & kAxisZeroLine) && mapping.xLow < 0.0 && mapping.xHigh > 0.0)
        painter.drawLine(QPointF(mapping.X(0.0), mapping.plot.top()),
                         QPointF(mapping.X(0.0), mapping.plot.bottom()));
}

void PaintAxisLines(QPainter& painter, const ChartState& state, const ChartLayout& layout)
{
    const QRectF& plot = layout.mapping.plot;
    // Moving the lines out by half their weight keeps them off the plot: with weight 2 and the
    // plot's left at 50, the line is centred on 49 and covers 48 to 50.
    const double half = std::max(1, state.axisWeight) / 2.0;
    QPen pen = Pen(state.axisColour, state.axisWeight);
    // Both lines end at the same corner point; square caps extend them by half the weight and so
    // fill the corner.
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(plot.left() - half, plot.top()),
                     QPointF(plot.left() - half, plot.bottom() + half));
    painter.drawLine(QPointF(plot.left() - half, plot.bottom() + half),
                     QPointF(plot.right(), plot.bottom() + half));
}

void PaintTickMarks(QPainter& painter, const ChartState& state, const ChartLayout& layout)
{
    const QRectF& plot = layout.mapping.plot;
    // The marks begin at the outer side of the axis line. With weight 2 and the plot's left at 50,
    // a y mark runs from 44 to 48.
    const double outside = std::max(1, state.axisWeight);
    painter.setPen(Pen(state.axisColour, 1.0));
    // Marks follow the first step and numbers the second, so there can be marks without a number.
    if (state.x.style & kAxisTickMarks)
        for (const double value : StepValues(layout.x, layout.x.firstStep)) {
            const double x = layout.mapping.X(value);
            painter.drawLine(QPointF(x, plot.bottom() + outside),
                             QPointF(x, plot.bottom() + outside + kTickLength));
        }
    if (state.y.style & kAxisTickMarks)
        for (const double value : StepValues(layout.y, layout.y.firstStep)) {
            const double y = layout.mapping.Y(value);
            painter.drawLine(QPointF(plot.left() - outside - kTickLength, y),
                             QPointF(plot.left() - outside, y));
        }
}

void PaintNumbers(QPainter& painter, const ChartState& state, const ChartLayout& layout)
{
    const QRectF& plot = layout.mapping.plot;
    UseFont(painter, state, TextKind::XNumbers);
    const double top = plot.bottom() + kTickLength + kGap;
    for (const double value : layout.xNumbers) {
        // Only the middle and the top of the box matter: a value at 300 px gets a box from -200 to
        // 800, and the text is centred in it without being measured.
        const QRectF box(layout.mapping.X(value) - kNumberRoom / 2, top, kNumberRoom, kNumberRoom);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop,
                         FormatAxisNumber(state.x.format, value, state.decimalPoint));
    }
    UseFont(painter, state, TextKind::YNumbers);
    const double right = plot.left() - kTickLength - kGap;
    for (const double value : layout.yNumbers) {
        // The box ends where the numbers should end and is centred on the value's height, so
        // numbers of different length line up on the right.
        const QRectF box(right - kNumberRoom, layout.mapping.Y(value) - kNumberRoom / 2, kNumberRoom,
                         kNumberRoom);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter,
                         FormatAxisNumber(state.y.format, value, state.decimalPoint));
    }
}

void PaintTitles(QPainter& painter, const ChartState& state, const ChartLayout& layout)
{
    if (!layout.header.isEmpty()) {
        UseFont(painter, state, TextKind::Header);
        // Centred over the plot where it fits there, else over the whole chart.
        const QRectF& plot = layout.mapping.plot;
        const bool overPlot = painter.fontMetrics().horizontalAdvance(state.header) <= plot.width();
        const QRectF box =
            overPlot ? QRectF(plot.left(), layout.header.top(), plot.width(), layout.header.height())
                     : layout.header;
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, state.header);
    }
    UseFont(painter, state, TextKind::AxisTitles);
    if (!layout.xTitle.isEmpty())
        painter.drawText(layout.xTitle, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, state.x.title);
    if (!layout.yTitle.isEmpty()) {
        painter.save();
        // With the origin at the strip's lower left corner and a turn of -90 degrees, the text's x
        // axis runs up the page. The box therefore takes the strip's height as its width and the
        // strip's width as its height.
        painter.translate(layout.yTitle.left(), layout.yTitle.bottom());
        painter.rotate(-90.0);
        painter.drawText(QRectF(0.0, 0.0, layout.yTitle.height(), layout.yTitle.width()),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, state.y.title);
        painter.restore();
    }
}

void PaintLegendSwatch(QPainter& painter, const ChartState& state, const QRectF& row, unsigned colour)
{
    const double middle = row.center().y();
    // Without an outline the shapes keep their exact size and show only the series' colour.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(colour));
    if (state.type == ChartType::Bars) {
        // The square stays 2 px below the row height and at most 10 px; at 10 px it has 4 px on
        // either side within the 18 px swatch.
        const double side = std::min(10.0, row.height() - 2.0);
        painter.drawRect(QRectF(row.left() + (kLegendSwatch - side) / 2, middle - side / 2, side, side));
        return;
    }
    painter.drawRect(QRectF(row.left(), middle - 1.0, kLegendSwatch, 2.0));
    if (state.type == ChartType::PointsWithLines)
        painter.drawEllipse(QPointF(row.left() + kLegendSwatch / 2, middle), 3.0, 3.0);
}

void PaintLegend(QPainter& painter, const ChartState& state, const ChartLayout& layout)
{
    if (!layout.LegendShown())
        return;
    painter.save();
    // When the legend's height was cut to the area, the clip hides the rows that no longer fit.
    painter.setClipRect(layout.legend);
    for (std::size_t i = 0; i < state.legend.size(); ++i) {
        const QRectF row(layout.legend.left(), layout.legend.top() + double(i) * layout.legendRowHeight,
                         layout.legend.width(), layout.legendRowHeight);
        PaintLegendSwatch(painter, state, row, state.legend[i].colour);
        // Has to follow the swatch in every row, because PaintLegendSwatch leaves the painter
        // without a pen and the name would not show.
        UseFont(painter, state, TextKind::Legend);
        const QRectF text = row.adjusted(kLegendSwatch + kGap, 0.0, 0.0, 0.0);
        // Names wider than the row, as when the legend was cut to its largest share, end in an
        // ellipsis.
        painter.drawText(
            text, Qt::AlignLeft | Qt::AlignVCenter,
            painter.fontMetrics().elidedText(state.legend[i].name, Qt::ElideRight, int(text.width())));
    }
    painter.restore();
}

} // namespace

void PaintChart(QPainter& painter, const ChartState& state, const ChartLayout& layout)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Covers every pixel of the bounds, which ChartWidget relies on, since it tells Qt not to
    // erase the background.
    painter.fillRect(layout.bounds, ToQColor(state.windowColour));
    if (state.frame) {
        painter.setPen(Pen(state.gridColour, 1.0));
        // The inset of half a pixel puts the 1 px line on pixel centres; on whole coordinates,
        // antialiasing would smear it over two pixels.
        painter.drawRect(layout.bounds.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    PaintBands(painter, state, layout);
    PaintGrid(painter, state, layout);
    PaintZeroLines(painter, state, layout);
    PaintSeries(painter, state, layout);
    PaintAxisLines(painter, state, layout);
    PaintTickMarks(painter, state, layout);
    PaintNumbers(painter, state, layout);
    PaintTitles(painter, state, layout);
    PaintLegend(painter, state, layout);
}

} // namespace chart
