// The data part of the chart: curves, markers, grouped bars and the bands between two curves.

#include "ChartPainter.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>

namespace chart {

namespace {

constexpr double kBarGroupShare = 0.8; ///< of a slot that the bars of one x take together
constexpr double kMarkerRadius = 3.0;  ///< px
constexpr double kHitDistance = 8.0;   ///< px: how near the mouse must be to a point

// Infinity counts as no number too. Drawing and the hit test share this check, so both skip the
// same points.
bool IsNumber(const DataPoint& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// The curve through the points; a point that is no number ends one stretch of the curve and starts the next.
QPainterPath CurvePath(const SeriesState& series, const PlotMapping& mapping)
{
    QPainterPath path;
    bool open = false;
    for (const DataPoint& point : series.points) {
        if (!IsNumber(point)) {
            // The points A, B, NaN, C, D give two pieces, A-B and C-D. A lone point between two
            // gaps adds no line segment and shows only through its marker.
            open = false;
            continue;
        }
        const QPointF at = mapping.Map(point.x, point.y);
        open ? path.lineTo(at) : path.moveTo(at);
        open = true;
    }
    return path;
}

// The outline follows the upper curve in point order and comes back along the lower one in
// reverse; with both in the same direction it would cross itself. Points that are no numbers are
// left out without ending the area, so the band spans a gap that the curve leaves open.
void PaintBand(QPainter& painter, const SeriesState& upper, const SeriesState& lower,
               const PlotMapping& mapping)
{
    QPolygonF area;
    for (const DataPoint& point : upper.points)
        if (IsNumber(point))
            area << mapping.Map(point.x, point.y);
    for (auto it = lower.points.rbegin(); it != lower.points.rend(); ++it)
        if (IsNumber(*it))
            area << mapping.Map(it->x, it->y);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(upper.band));
    painter.drawPolygon(area);
}

void PaintCurve(QPainter& painter, const SeriesState& series, const PlotMapping& mapping, bool markers)
{
    QPen pen(ToQColor(series.colour), double(series.line));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // drawPath would fill the curve with the brush still set, such as the one left by the previous
    // series' markers.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(CurvePath(series, mapping));
    if (!markers)
        return;
    painter.setPen(Qt::NoPen);
    for (const DataPoint& point : series.points)
        if (IsNumber(point)) {
            painter.setBrush(ToQColor(point.colour));
            painter.drawEllipse(mapping.Map(point.x, point.y), kMarkerRadius, kMarkerRadius);
        }
}

/// The rectangle of a bar: side by side with the other series' bars of its x, from zero.
QRectF BarRect(const ChartLayout& layout, std::size_t series, std::size_t count, const DataPoint& point)
{
    const PlotMapping& mapping = layout.mapping;
    // With a slot of 1 and two series, the bars of x = 3 take 0.8 together and 0.4 each: series 0
    // covers 2.6 to 3.0, series 1 covers 3.0 to 3.4.
    const double group = layout.slot * kBarGroupShare;
    const double width = group / double(count);
    const double left = point.x - group / 2 + width * double(series);
    // Zero may lie outside the axis, so the base is clamped as well: on an axis from 10 to 20 the
    // bars rise from 10, and the value 5 gives a bar without height.
    const double base = std::clamp(0.0, mapping.yLow, mapping.yHigh);
    const double top = std::clamp(point.y, mapping.yLow, mapping.yHigh);
    QRectF rect(QPointF(mapping.X(left), mapping.Y(std::max(base, top))),
                QPointF(mapping.X(left + width), mapping.Y(std::min(base, top))));
    if (rect.width() > 3.0)
        rect.adjust(0.5, 0.0, -0.5, 0.0); // a hair of background between neighbours
    return rect;
}

void PaintBars(QPainter& painter, const ChartState& state, const ChartLayout& layout)
{
    painter.setPen(Qt::NoPen);
    for (std::size_t s = 0; s < state.series.size(); ++s)
        for (const DataPoint& point : state.series[s].points)
            if (IsNumber(point)) {
                painter.setBrush(ToQColor(point.colour));
                painter.drawRect(BarRect(layout, s, state.series.size(), point));
            }
}

double Distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

void PaintSeries(QPainter& painter, const ChartState& state, const ChartLayout& layout)
{
    const PlotMapping& mapping = layout.mapping;
    painter.save();
    // The clip is one marker radius wider than the plot, so that a marker centred on the edge is
    // drawn whole.
    painter.setClipRect(mapping.plot.adjusted(-kMarkerRadius, -kMarkerRadius, kMarkerRadius, kMarkerRadius));
    if (state.type == ChartType::Bars) {
        PaintBars(painter, state, layout);
    } else {
        for (const SeriesState& series : state.series)
            PaintCurve(painter, series, mapping, state.type == ChartType::PointsWithLines);
    }
    painter.restore();
}

void PaintBands(QPainter& painter, const ChartState& state, const ChartLayout& layout)
{
    if (state.type == ChartType::Bars)
        return;
    painter.save();
    painter.setClipRect(layout.mapping.plot);
    // A band fills the area between a series and the next one in the list, so the last series has
    // no partner and its band colour is not used.
    for (std::size_t i = 0; i + 1 < state.series.size(); ++i)
        if (state.series[i].band != kNoBand)
            PaintBand(painter, state.series[i], state.series[i + 1], layout.mapping);
    painter.restore();
}

std::optional<PointHit> FindPointAt(const ChartState& state, const ChartLayout& layout, QPointF position)
{
    std::optional<PointHit> nearest;
    double best = kHitDistance;
    for (std::size_t s = 0; s < state.series.size(); ++s)
        for (const DataPoint& point : state.series[s].points) {
            if (!IsNumber(point))
                continue;
            const QPointF at = layout.mapping.Map(point.x, point.y);
            // The rectangle grows by 1 px on each side, so that a bar without height, such as that
            // of the value 0, can still be hit.
            const bool onBar =
                state.type == ChartType::Bars &&
                BarRect(layout, s, state.series.size(), point).adjusted(-1, -1, 1, 1).contains(position);
            // The limit shrinks with each find, so the nearest point wins. On a tie the later one
            // wins, which is also painted later and lies on top.
            if (const double distance = onBar ? 0.0 : Distance(at, position); distance <= best) {
                best = distance;
                nearest = PointHit{int(s), point, at};
            }
        }
    return nearest;
}

void PaintValueTip(QPainter& painter, const ChartState& state, const ChartLayout& layout, const PointHit& hit)
{
    // One arg call fills all five places in a single pass, so a "%2" inside a series name or title
    // stays plain text. The hit must belong to this state, as its series number indexes
    // state.series.
    const QString text = QStringLiteral("%1\n%2: %3\n%4: %5")
                             .arg(state.series[std::size_t(hit.series)].name,
                                  state.x.title.isEmpty() ? QStringLiteral("x") : state.x.title,
                                  FormatAxisNumber(state.x.format, hit.point.x, state.decimalPoint),
                                  state.y.title.isEmpty() ? QStringLiteral("y") : state.y.title,
                                  FormatAxisNumber(state.y.format, hit.point.y, state.decimalPoint));
    painter.setFont(ChartFont(state.Font(TextKind::ValueTip)));
    const QFontMetricsF metrics(painter.font());
    const QSizeF size = metrics.size(0, text) + QSizeF(2 * kGap, 2 * kGap);
    // For a point at (100, 100) and a size of 60 by 40 the box starts at (108, 52) and ends 8 px
    // above the point. The two moves below then shift it, without resizing, back from the right
    // and top edges.
    QRectF box(hit.at + QPointF(kHitDistance, -size.height() - kHitDistance), size);
    box.moveRight(std::min(box.right(), layout.bounds.right() - 1.0));
    box.moveTop(std::max(box.top(), layout.bounds.top() + 1.0));
    painter.setPen(ToQColor(state.gridColour));
    painter.setBrush(ToQColor(state.infoColour));
    painter.drawRect(box);
    painter.setPen(TextColour(state.Font(TextKind::ValueTip).style));
    painter.drawText(box.adjusted(kGap, kGap, -kGap, -kGap), Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace chart
