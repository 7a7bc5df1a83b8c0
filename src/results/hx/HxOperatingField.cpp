// The operating field of the h,x chart: where a room's air may lie, between the set-point
// temperatures, the relative-humidity limits and the humidity-ratio limits, drawn translucent with a
// red outline.

#include "CHxDiagrammCtrl.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using Curve = std::vector<QPointF>;

} // namespace

// Finds the corners and the two humidity edges first, trims them against each other, then fills
// one polygon and strokes its edges singly. a and b lie on the lower set-point isotherm, c and d
// on the upper one; r1 and r2 bound the right edge, l1 and l2 the left. Without set-point limits
// the isotherm edges drop out and humidity alone bounds the field.
void CHxDiagrammCtrl::DrawOperatingField(QPainter& painter, const QRectF& plot) const
{
    const double scaleX = plot.width() / kXMax;
    const auto xAt = [&](double screenX) { return (screenX - plot.left()) / scaleX; };
    const auto screenX = [&](double x) { return plot.left() + x * scaleX; };
    const double lo = m_setpointLower, hi = m_setpointUpper;
    const bool bySetpoints = m_useSetpointLimits != 0;

    QPointF a = ToScreen(plot, lo, m_xMin), b = ToScreen(plot, lo, m_xMax);
    QPointF c = ToScreen(plot, hi, m_xMin), d = ToScreen(plot, hi, m_xMax);
    QPointF r1(screenX(m_xMax), YOnPhiCurve(plot, m_xMax, m_phiMin));
    QPointF r2(screenX(m_xMax), YOnPhiCurve(plot, m_xMax, m_phiMax));
    QPointF l1(screenX(m_xMin), YOnPhiCurve(plot, m_xMin, m_phiMin));
    QPointF l2(screenX(m_xMin), YOnPhiCurve(plot, m_xMin, m_phiMax));
    // Must run while a to d still sit at xmin and xmax, as they are moved further down. If both
    // humidity curves pass outside the isotherms, both ends clamp to one point and the edge
    // vanishes: with isotherms at y 100 and 300, curves at 40 and 70 both become 100. The min and
    // max give std::clamp its bounds in ascending order.
    if (bySetpoints) {
        for (QPointF* right : {&r1, &r2})
            right->setY(std::clamp(right->y(), std::min(d.y(), b.y()), std::max(d.y(), b.y())));
        for (QPointF* left : {&l1, &l2})
            left->setY(std::clamp(left->y(), std::min(c.y(), a.y()), std::max(c.y(), a.y())));
    }

    // The two relative-humidity edges, column by column from xmin to xmax.
    const auto walk = [&](double phi) {
        Curve curve;
        for (double column = screenX(m_xMin); column <= screenX(m_xMax); column += 1.0) {
            const double y = YOnPhiCurve(plot, xAt(column), phi);
            // The point that reaches the top or right edge is kept before stopping, so the curve
            // runs up to that edge. Columns below the plot are merely skipped, since the curve may
            // rise into it later.
            if (y <= plot.top() || column >= plot.right()) {
                curve.emplace_back(column, y);
                break;
            }
            if (y < plot.bottom())
                curve.emplace_back(column, y);
        }
        return curve;
    };
    Curve upper = walk(m_phiMax); // M
    Curve lower = walk(m_phiMin); // N

    if (bySetpoints) {
        const auto outside = [&](const QPointF& point) {
            const double x = xAt(point.x());
            // Screen y grows downwards, so a smaller y than the upper isotherm's means too warm.
            return point.y() < ToScreen(plot, hi, x).y() || point.y() > ToScreen(plot, lo, x).y();
        };
        for (Curve* curve : {&upper, &lower})
            std::erase_if(*curve, outside);
        // Where the humidity curves cross the set-point isotherms.
        const auto crossing = [&](double phi, double t, Curve& curve, bool atFront) {
            const double x = m_air.GetXFromPhiTemp(phi, t);
            // A crossing beyond the humidity-ratio limits is no corner of the field; there the
            // vertical edge bounds it.
            if (x <= m_xMin || x >= m_xMax)
                return;
            const QPointF point = FromOrdinate(plot, x, Ordinate(m_air.GetEnthalpyFromXPhi(x, phi), x));
            if (point.y() <= plot.top() || point.y() >= plot.bottom() || point.x() >= plot.right())
                return;
            curve.insert(atFront ? curve.begin() : curve.end(), point);
        };
        // Inserted after the trimming, these points end the curves on the isotherms instead of up
        // to a column short. At constant relative humidity x rises with temperature (50 % at
        // standard pressure: about 0.0073 at 20 °C, 0.0111 at 27 °C), so the lower set point goes
        // to the front and the curve stays ordered by x.
        crossing(m_phiMin, lo, lower, true);
        crossing(m_phiMin, hi, lower, false);
        crossing(m_phiMax, lo, upper, true);
        crossing(m_phiMax, hi, upper, false);
        // The isotherm edges now shrink to where the humidity curves begin and end, so that the
        // outline closes without overshooting.
        if (!upper.empty()) {
            if (upper.front().x() <= screenX(m_xMax))
                b = ToScreen(plot, lo, xAt(upper.front().x()));
            if (upper.back().x() <= screenX(m_xMax))
                d = ToScreen(plot, hi, xAt(upper.back().x()));
        }
        if (!lower.empty()) {
            if (lower.front().x() > screenX(m_xMin))
                a = ToScreen(plot, lo, xAt(lower.front().x()));
            if (lower.back().x() > screenX(m_xMin))
                c = ToScreen(plot, hi, xAt(lower.back().x()));
        }
        ClipSegment(plot, a, b);
        ClipSegment(plot, c, d);
    }

    // The vertices must go round the field in order: right edge, upper isotherm, lower-humidity
    // curve backwards, left edge, lower isotherm, higher-humidity curve forwards.
    QPolygonF field;
    if (!(bySetpoints && r1 == r2))
        field << r1;
    if (bySetpoints)
        field << d << c;
    for (auto point = lower.rbegin(); point != lower.rend(); ++point)
        field << *point;
    if (m_xMin > DBL_EPSILON && !(bySetpoints && l1 == l2))
        field << l2;
    if (bySetpoints)
        field << a << b;
    else if (m_phiMin < DBL_EPSILON)
        field << plot.bottomLeft();
    for (const QPointF& point : upper)
        field << point;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(HxColour::FieldFill));
    painter.drawPolygon(field, Qt::OddEvenFill);

    painter.setPen(QPen(Colour(HxColour::FieldOutline), 2));
    painter.setBrush(Qt::NoBrush);
    if (r2 != r1)
        painter.drawLine(r2, r1);
    if (bySetpoints && (c.y() > plot.top() || d.y() > plot.top()))
        painter.drawLine(d, c);
    painter.drawPath(CardinalSpline(lower));
    // With xmin at zero the left side coincides with the axis and gets no line.
    if (m_xMin > DBL_EPSILON && l2 != l1)
        painter.drawLine(l2, l1);
    if (bySetpoints && (a.y() > plot.top() || b.y() > plot.top()))
        painter.drawLine(a, b);
    painter.drawPath(CardinalSpline(upper));
}
