/*
 * Turns the chart's state and a rectangle into positions by cutting a working area down from the
 * outside in: header, legend, axis titles, then numbers, and what is left becomes the plot.
 * LayOutChart runs four steps over one ChartLayout, and later steps read what earlier ones stored,
 * so their order matters. The ranges come before the plot because the width of the y numbers
 * decides its left edge. Once the plot's pixel size is known, the numbers are chosen again.
 * Nothing is kept between calls.
 */
#include "ChartLayout.h"

#include "AxisMarks.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <set>

namespace chart {

namespace {

// Binding the metrics to the device makes text sizes follow its resolution, so a layout holds only
// for the device it was measured on.
QFontMetricsF Metrics(const ChartLayout& layout, const ChartState& state, TextKind kind)
{
    return QFontMetricsF(ChartFont(state.Font(kind)), layout.device);
}

// Infinities are turned away along with NaN, and one bad coordinate takes the whole point out of
// the extents and the slot.
bool IsNumber(const DataPoint& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// The smallest distance between two different x, or 1 with fewer than two.
double SmallestSlot(const ChartState& state)
{
    // The set sorts the x of all series together and drops exact duplicates, so only neighbours
    // need comparing: 1, 2 and 4 give distances 1 and 2, and the slot is 1.
    std::set<double> xs;
    for (const SeriesState& series : state.series)
        for (const DataPoint& point : series.points)
            if (IsNumber(point))
                xs.insert(point.x);
    double slot = 0.0;
    for (auto it = xs.begin(); it != xs.end() && std::next(it) != xs.end(); ++it)
        if (const double distance = *std::next(it) - *it; slot == 0.0 || distance < slot)
            slot = distance;
    return slot > 0.0 ? slot : 1.0;
}

double WidestNumber(const ChartLayout& layout, const ChartState& state, TextKind kind,
                    const std::string& format, const std::vector<double>& values)
{
    const QFontMetricsF metrics = Metrics(layout, state, kind);
    double widest = 0.0;
    for (const double value : values)
        widest =
            std::max(widest, metrics.horizontalAdvance(FormatAxisNumber(format, value, state.decimalPoint)));
    return widest;
}

// Also stores the row height in the layout, where PaintLegend reads it. A longest name of 50.3 px
// gives a width of 18 + 4 + 51 + 1 = 74.
QSizeF LegendSize(const ChartState& state, ChartLayout& layout)
{
    const QFontMetricsF metrics = Metrics(layout, state, TextKind::Legend);
    const double rowHeight = layout.legendRowHeight = std::ceil(metrics.height() + 3.0);
    double widest = 0.0;
    for (const LegendItem& item : state.legend)
        widest = std::max(widest, metrics.horizontalAdvance(item.name));
    return {kLegendSwatch + kGap + std::ceil(widest) + 1.0, rowHeight * double(state.legend.size())};
}

bool LegendFits(const ChartState& state, const QSizeF& size, const QRectF& bounds)
{
    // The share is taken of the whole chart, not of the area left: 30 % of 400 px allows up to and
    // including 120 px.
    const auto within = [](double length, int percent, double whole) {
        return percent <= 0 || length <= whole * percent / 100.0;
    };
    return within(size.width(), state.legendMaxWidthPercent, bounds.width()) &&
           within(size.height(), state.legendMaxHeightPercent, bounds.height());
}

/// Takes the legend from the right of the area when it is shown and fits.
void PlaceLegend(const ChartState& state, ChartLayout& layout, QRectF& area)
{
    if (!state.legendVisible || state.legend.empty())
        return;
    QSizeF size = LegendSize(state, layout);
    if (!LegendFits(state, size, layout.bounds))
        return;
    // The size is cut only after the hide test, so that the limits judge what the names really
    // need. Cut names are shortened and surplus rows clipped when painted.
    size.setWidth(std::min(size.width(), layout.bounds.width() * kLegendMaxShare));
    size.setHeight(std::min(size.height(), area.height()));
    layout.legend = QRectF(area.right() - size.width(), area.top(), size.width(), size.height());
    area.setRight(layout.legend.left() - kLegendGap);
}

// Each part leaves the area before the next is placed, so the legend starts below the header and
// the titles keep to its left. An empty text takes no room and leaves its rectangle empty, which
// PaintTitles takes as nothing to draw.
void PlaceTexts(const ChartState& state, ChartLayout& layout, QRectF& area)
{
    if (!state.header.isEmpty()) {
        const double height = std::ceil(Metrics(layout, state, TextKind::Header).height());
        layout.header = QRectF(area.left(), area.top(), area.width(), height);
        area.setTop(area.top() + height + 2 * kGap);
    }
    PlaceLegend(state, layout, area);
    const double titleHeight = std::ceil(Metrics(layout, state, TextKind::AxisTitles).height());
    if (!state.y.title.isEmpty()) {
        // The y title is painted turned by 90 degrees, so its text height is the width of its
        // strip.
        layout.yTitle = QRectF(area.left(), area.top(), titleHeight, area.height());
        area.setLeft(area.left() + titleHeight + kGap);
    }
    if (!state.x.title.isEmpty()) {
        layout.xTitle = QRectF(area.left(), area.bottom() - titleHeight, area.width(), titleHeight);
        area.setBottom(layout.xTitle.top() - kGap);
    }
}

void MeasureRanges(const ChartState& state, ChartLayout& layout)
{
    const DataExtents extents = MeasureExtents(state);
    const bool bars = state.type == ChartType::Bars;
    layout.x = DrawnRange(state.x, {extents.minX, extents.maxX, false});
    layout.y = DrawnRange(state.y, {extents.minY, extents.maxY, bars});
    // These numbers are provisional: PlacePlot needs them to reserve room, and MapValues replaces
    // them once the pixel size of a step is known.
    layout.xNumbers = StepValues(layout.x, layout.x.secondStep);
    layout.yNumbers = StepValues(layout.y, layout.y.secondStep);
    layout.slot = SmallestSlot(state);
}

/// The plot: the area less the numbers, with room for half a number beyond its ends.
void PlacePlot(const ChartState& state, ChartLayout& layout, QRectF area)
{
    const QFontMetricsF xMetrics = Metrics(layout, state, TextKind::XNumbers);
    const QFontMetricsF yMetrics = Metrics(layout, state, TextKind::YNumbers);
    const double xWidest = WidestNumber(layout, state, TextKind::XNumbers, state.x.format, layout.xNumbers);
    const double yWidest = WidestNumber(layout, state, TextKind::YNumbers, state.y.format, layout.yNumbers);
    // A widest y number of 23.4 px takes 24 + 4 + 4 = 32 px. PaintNumbers uses the same tick
    // length and gap, so the two must change together.
    area.setLeft(area.left() + std::ceil(yWidest) + kTickLength + kGap);
    area.setBottom(area.bottom() - std::ceil(xMetrics.height()) - kTickLength - kGap);
    // A y number is centred on its value, so the topmost one can stand half its height above the
    // plot.
    area.setTop(area.top() + std::ceil(yMetrics.height() / 2));
    // The last x number can reach half its width past the plot. With a legend shown, the edge
    // stays where PlaceLegend put it.
    if (!layout.LegendShown())
        area.setRight(std::min(area.right(), layout.bounds.right() - kMargin - std::ceil(xWidest / 2)));
    // A very small chart can use up the whole area; the 1 by 1 plot keeps the mapping's width and
    // height above 0.
    layout.mapping.plot = area.isValid() ? area : QRectF(area.topLeft(), QSizeF(1.0, 1.0));
    // The titles were laid along the larger area and are fitted to the plot here, so that they
    // centre on it.
    if (!layout.yTitle.isEmpty())
        layout.yTitle = QRectF(layout.yTitle.left(), area.top(), layout.yTitle.width(), area.height());
    if (!layout.xTitle.isEmpty())
        layout.xTitle = QRectF(area.left(), layout.xTitle.top(), area.width(), layout.xTitle.height());
}

/// Bars of whole categories have their grid lines between the groups.
std::vector<double> BetweenBars(const ChartState& state, const ChartLayout& layout,
                                std::vector<double> values)
{
    // The tolerance is relative to the slot because computed steps rarely match bit for bit. With
    // slot and step both 1, lines at 1, 2 and 3 move to 1.5, 2.5 and 3.5.
    if (state.type != ChartType::Bars || std::fabs(layout.x.secondStep - layout.slot) > 1e-9 * layout.slot)
        return values;
    for (double& value : values)
        value += layout.slot / 2;
    return values;
}

void MapValues(const ChartState& state, ChartLayout& layout)
{
    PlotMapping& mapping = layout.mapping;
    // Bars get half a slot beyond the first and last x: values from 1 to 5 with slot 1 map 0.5 to
    // 5.5 onto the plot.
    const double pad = state.type == ChartType::Bars ? layout.slot / 2 : 0.0;
    mapping.xLow = layout.x.minimum - pad;
    mapping.xHigh = layout.x.maximum + pad;
    mapping.yLow = layout.y.minimum;
    mapping.yHigh = layout.y.maximum;
    // A step of 1 in a mapped width of 5 on a 400 px plot is 80 px, which is then weighed against
    // the room one number needs.
    const double xStepPixels = layout.x.secondStep / (mapping.xHigh - mapping.xLow) * mapping.plot.width();
    const double yStepPixels = layout.y.secondStep / layout.y.Span() * mapping.plot.height();
    const double xRoom =
        WidestNumber(layout, state, TextKind::XNumbers, state.x.format, layout.xNumbers) + kGap;
    const double yRoom = Metrics(layout, state, TextKind::YNumbers).height() + kGap;
    layout.xNumbers = NumberedValues(layout.x, state.x.format, xStepPixels, xRoom);
    layout.yNumbers = NumberedValues(layout.y, state.y.format, yStepPixels, yRoom);
    layout.xGrid = BetweenBars(state, layout, GridValues(layout.x, layout.xNumbers, xStepPixels));
    layout.yGrid = GridValues(layout.y, layout.yNumbers, yStepPixels);
}

} // namespace

DataExtents MeasureExtents(const ChartState& state)
{
    // The extents start reversed, so the first usable point replaces all four ends. Without one
    // they stay reversed, with minX above maxX.
    DataExtents extents;
    for (const SeriesState& series : state.series)
        for (const DataPoint& point : series.points)
            if (IsNumber(point)) {
                extents.minX = std::min(extents.minX, point.x);
                extents.maxX = std::max(extents.maxX, point.x);
                extents.minY = std::min(extents.minY, point.y);
                extents.maxY = std::max(extents.maxY, point.y);
            }
    return extents;
}

ChartLayout LayOutChart(const ChartState& state, const QRectF& bounds, const QPaintDevice* device)
{
    ChartLayout layout;
    layout.device = device;
    layout.bounds = bounds;
    const double margin = kMargin + std::max(0, state.outerMargin);
    QRectF area = bounds.adjusted(margin, margin, -margin, -margin);
    PlaceTexts(state, layout, area);
    MeasureRanges(state, layout);
    PlacePlot(state, layout, area);
    MapValues(state, layout);
    return layout;
}

} // namespace chart
