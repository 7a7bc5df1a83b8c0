// The line families of the h,x chart: constant humidity ratio, density, relative humidity,
// temperature and enthalpy. Curves are swept over the plot's pixel columns at every paint.

#include "CHxDiagrammCtrl.h"

#include "FormatText.h"

#include <QPainter>
#include <QPainterPath>

namespace {

/// The abscissa x of each plot column 1 .. width - 1.
template <class Visit> void SweepColumns(const QRectF& plot, Visit&& visit)
{
    // Pixels per kg/kg: a plot 500 wide gives 20000, so column 1 stands for x = 0.00005. Column 0
    // is left out, which keeps x above zero for the formulas. A visitor returning false ends the
    // sweep, while true moves on even if the column gave no point.
    const double scaleX = plot.width() / CHxDiagrammCtrl::kXMax;
    for (int i = 1; i < int(plot.width()); ++i)
        if (!visit(i / scaleX))
            return;
}

bool WithinHeight(const QRectF& plot, const QPointF& point)
{
    return point.y() >= plot.top() && point.y() <= plot.bottom();
}

} // namespace

void CHxDiagrammCtrl::DrawXGridLines(QPainter& painter, const QRectF& plot) const
{
    painter.setPen(QPen(Colour(HxColour::HumidityRatio), 1));
    // Draws i = 1 to 24; the 25th line would fall on the right edge at 0.025, and the epsilon
    // keeps rounding from letting it in.
    for (int i = 1; i * 0.001 < kXMax - DBL_EPSILON; ++i) {
        const double x = FromOrdinate(plot, i * 0.001, 0.0).x();
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.top()));
    }
}

void CHxDiagrammCtrl::DrawDensityLines(QPainter& painter, const QRectF& plot,
                                       std::vector<std::pair<QPointF, QString>>& labels) const
{
    const QFontMetricsF metrics(painter.font());
    painter.setPen(QPen(Colour(HxColour::Density), 1));
    painter.setBrush(Qt::NoBrush);
    // The bound lies a little above 1.6 because repeated adding of 0.05 gathers rounding errors
    // that could otherwise drop the last line.
    for (double rho = 0.60; rho <= 1.6000000000000003; rho += 0.05) {
        std::vector<QPointF> points;
        SweepColumns(plot, [&](double x) {
            const double t = m_air.GetTempFromXDensity(rho, x);
            const double phi = m_air.GetPhiFromEnthalpyX(CMoistAir::GetEnthalpy(t, x), x);
            // A negative humidity skips just this column, whereas passing saturation ends the
            // curve, as the chart shows no density line beyond 100 %.
            if (phi < 0.0)
                return true;
            if (phi > 1.0)
                return false;
            if (const QPointF point = ToScreen(plot, t, x); WithinHeight(plot, point))
                points.push_back(point);
            return true;
        });
        // Besides saving an empty path, this protects the front() below, which needs at least one
        // point.
        if (points.empty())
            continue;
        painter.drawPath(CardinalSpline(points));
        // The offset lifts the baseline by the descent, so the text's lower edge sits at the
        // curve's first point: height 14 and ascent 11 put the baseline 3 pixels above it.
        labels.emplace_back(points.front() + QPointF(2, -metrics.height() + metrics.ascent()),
                            QString::fromStdString(FormatText("%1.2f kg/m³", {rho})));
    }
}

void CHxDiagrammCtrl::DrawLabels(QPainter& painter, const std::vector<std::pair<QPointF, QString>>& labels)
{
    const QFontMetricsF metrics(painter.font());
    for (const auto& [at, text] : labels) {
        // boundingRect is relative to a baseline origin at (0, 0), hence the shift to the same
        // point that drawText gets. The ground must be filled before the text.
        painter.fillRect(metrics.boundingRect(text).translated(at).adjusted(-1, 0, 1, 0),
                         QColor(255, 255, 255, 220));
        painter.drawText(at, text);
    }
}

void CHxDiagrammCtrl::DrawRelativeHumidityCurves(QPainter& painter, const QRectF& plot) const
{
    const QFontMetricsF metrics(painter.font());
    painter.setPen(QPen(Colour(HxColour::RelativeHumidity), 1));
    painter.setBrush(Qt::NoBrush);
    QRectF lastLabel; // orthogonal, the curves leave the plot close together: no label over another
    for (double phi = 0.1; phi <= 1.0000000000000002; phi += 0.1) {
        std::vector<QPointF> points;
        SweepColumns(plot, [&](double x) {
            const double ordinate = Ordinate(m_air.GetEnthalpyFromXPhi(x, phi), x);
            // Out-of-range columns are skipped without ending the sweep, so a curve that enters
            // the range later is still found.
            if (ordinate < kOrdinateMin || ordinate > kOrdinateMax)
                return true;
            if (const QPointF point = FromOrdinate(plot, x, ordinate); WithinHeight(plot, point))
                points.push_back(point);
            return true;
        });
        if (points.empty())
            continue;
        painter.drawPath(CardinalSpline(points));
        const QString label = QString::fromStdString(FormatText("%3.0f %%", {phi * 100.0}));
        const QPointF topLeft = points.back() + QPointF(1, -(metrics.height() + 1));
        const QRectF box(topLeft, QSizeF(metrics.horizontalAdvance(label), metrics.height()));
        // Compared with the last label drawn, not the last curve: with labels 14 high and curve
        // ends 6 pixels apart, the next two are dropped and the third, 18 away, appears. The
        // initial empty rectangle intersects nothing.
        if (box.intersects(lastLabel))
            continue;
        painter.drawText(topLeft + QPointF(0, metrics.ascent()), label);
        lastLabel = box;
    }
}

void CHxDiagrammCtrl::DrawIsotherms(QPainter& painter, const QRectF& plot) const
{
    painter.setPen(QPen(Colour(HxColour::Isotherm), 1));
    for (int t = -30; t <= 50; t += 5) {
        QPointF start = ToScreen(plot, t, 0.0);
        // Each isotherm is one straight segment from dry air to its saturation point at 100 %.
        QPointF end = ToScreen(plot, t, m_air.GetXFromPhiTemp(1.0, t));
        // A segment with both ends beyond the same edge cannot cross the plot. One with its ends
        // on different sides can, so it goes on to clipping.
        const bool bothAbove = start.y() < plot.top() && end.y() < plot.top();
        const bool bothBelow = start.y() > plot.bottom() && end.y() > plot.bottom();
        if (bothAbove || bothBelow)
            continue;
        ClipSegment(plot, start, end);
        if (WithinHeight(plot, start) && WithinHeight(plot, end))
            painter.drawLine(start, end);
    }
}

void CHxDiagrammCtrl::DrawIsenthalps(QPainter& painter, const QRectF& plot) const
{
    painter.setPen(QPen(Colour(HxColour::Isenthalp), 1));
    for (int h = -30; h <= 100; h += 5) {
        // An isenthalp starts at x = 0 with ordinate h, so those up to -20 start on or below the
        // plot's lower edge; the first one drawn is -15.
        if (h <= -20)
            continue;
        const double tSaturated = m_air.GetTempFromEnthalpyPhi(h, 1.0);
        const double xSaturated = CMoistAir::GetXFromEnthalpyTemp(h, tSaturated);
        QPointF start(plot.left(), FromOrdinate(plot, 0.0, h).y());
        // In the skewed chart lines above 40 can still enter: with r0 near 2500 kJ/kg, h = 60 has
        // the ordinate 60 - 25 = 35 at x = 0.01.
        QPointF end = FromOrdinate(plot, xSaturated, Ordinate(h, xSaturated));
        // Orthogonal, an isenthalp above 40 kJ/kg lies wholly above the plot: nothing to clip.
        if (start.y() < plot.top() && end.y() < plot.top())
            continue;
        ClipSegment(plot, start, end);
        painter.drawLine(start, end);
    }
}
