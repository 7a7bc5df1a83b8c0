/*
 * Paints an h,x diagram of moist air and keeps the settings it depends on. The setters store a
 * value and ask for a repaint only when it differs; paintEvent then calls Render, which computes
 * the layout once and passes it to the title, the axis labels and the plot. Points reach the
 * screen through FromOrdinate, which maps humidity ratio and ordinate to the plot rectangle.
 * Render takes a painter and a rectangle, so it is not bound to the widget's own surface.
 */
#include "CHxDiagrammCtrl.h"

#include "Checks.h"
#include "FormatText.h"
#include "ModuleTranslation.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr double kOrdinateSpan = CHxDiagrammCtrl::kOrdinateMax - CHxDiagrammCtrl::kOrdinateMin;

QFont ArialPixels(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString Text(std::string_view key)
{
    return QString::fromStdString(TranslateText(key));
}

/// Stores a switch; true when it changed.
bool Change(int& stored, int value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

} // namespace

CHxDiagrammCtrl::CHxDiagrammCtrl(QWidget* parent)
    : QWidget(parent), m_colours{QColor(0, 0, 0),     QColor(0, 0, 0),   QColor(100, 100, 100),
                                 QColor(250, 50, 50), QColor(0, 150, 0), QColor(0, 0, 255),
                                 QColor(0, 0, 0),     QColor(255, 0, 0), QColor(200, 0, 0, 40)}
{
    // Lets the widget take the keyboard focus by click or tab; without focus keyReleaseEvent would
    // not receive F6.
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before painting, so Render has to cover the whole
    // rectangle, which its white fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CHxDiagrammCtrl::SetSkewed(int skewed)
{
    if (Change(m_skewed, skewed))
        update();
}

void CHxDiagrammCtrl::SetShowLimits(int show)
{
    if (Change(m_showLimits, show))
        update();
}

void CHxDiagrammCtrl::SetUseSetpointLimits(int use)
{
    if (Change(m_useSetpointLimits, use))
        update();
}

void CHxDiagrammCtrl::SetPressure(double pressure)
{
    // Rebuilding the air model changes the curves computed from it, so differences below 1e-6 are
    // ignored. The pressure is in Pa; Title divides it by 100 for mbar.
    if (std::abs(pressure - m_air.GetPressure()) < 1e-6)
        return;
    m_air = CMoistAir(pressure);
    update();
}

void CHxDiagrammCtrl::SetHumidityLimits(double phiMin, double phiMax, double xMin, double xMax)
{
    const auto same = [](double a, double b) { return std::abs(a - b) <= 1e-6; };
    if (same(phiMin, m_phiMin) && same(phiMax, m_phiMax) && same(xMin, m_xMin) && same(xMax, m_xMax))
        return;
    m_phiMin = phiMin;
    // The upper limits are kept just above the lower ones, so the ranges never become empty or
    // reversed: phiMin 0.5 with phiMax 0.4 is stored as 0.5 and 0.501.
    m_phiMax = std::max(phiMax, phiMin + 0.001);
    m_xMin = xMin;
    m_xMax = std::max(xMax, xMin + 1e-6);
    update();
}

void CHxDiagrammCtrl::SetSetpointRange(double lower, double upper)
{
    if (std::abs(lower - m_setpointLower) <= 1e-6 && std::abs(upper - m_setpointUpper) <= 1e-6)
        return;
    m_setpointLower = lower;
    // A reversed range collapses to the lower value; unlike the humidity limits, the two set
    // points may be equal.
    m_setpointUpper = std::max(lower, upper);
    update();
}

zustandsPunkt& CHxDiagrammCtrl::AddStatePoint()
{
    // Appends a default point for the caller to fill in. No repaint is requested here, unlike in
    // the setters.
    return m_points.emplace_back();
}

CHxDiagrammCtrl::Layout CHxDiagrammCtrl::ComputeLayout(const QRectF& client) const
{
    // The sample mixes an umlaut and descenders, so the measured height covers tall and deep
    // letters alike.
    const QString sample = QStringLiteral("QWERTZUIOPÜXqp");
    const double large = QFontMetricsF(ArialPixels(20)).boundingRect(sample).height();
    const double small = QFontMetricsF(ArialPixels(10)).boundingRect(sample).height();
    Layout layout;
    layout.client = client;
    layout.title =
        QRectF(client.left(), client.top(), client.width(), std::ceil(large) + 8 + std::ceil(small));
    const double xTop = client.bottom() - 40;
    const double yTop = layout.title.bottom() + 1;
    // Label band and plot share top and bottom, which lets DrawYAxisLabels place its numbers with
    // the plot's scale. In a client area 600 wide and 400 high starting at 0, the plot runs from x
    // = 61 to 567 and ends at y = 359, above the 40 pixels for the x labels.
    layout.yLabels = QRectF(client.left(), yTop, 60, xTop - 1 - yTop);
    layout.plot = QRectF(QPointF(layout.yLabels.right() + 1, yTop),
                         QPointF(client.right() - 33, layout.yLabels.bottom()));
    layout.xLabels = QRectF(layout.plot.left(), xTop, layout.plot.width(), 40);
    return layout;
}

QPointF CHxDiagrammCtrl::FromOrdinate(const QRectF& plot, double x, double ordinate) const
{
    const double scaleX = plot.width() / kXMax;
    const double scaleY = plot.height() / kOrdinateSpan;
    // Screen y grows downwards, so the ordinate is subtracted from the bottom edge: kOrdinateMin
    // lies on it and kOrdinateMax on the top edge.
    return {plot.left() + x * scaleX, plot.bottom() - (ordinate - kOrdinateMin) * scaleY};
}

QPointF CHxDiagrammCtrl::ToScreen(const QRectF& plot, double t, double x) const
{
    return FromOrdinate(plot, x, Ordinate(CMoistAir::GetEnthalpy(t, x), x));
}

double CHxDiagrammCtrl::YOnPhiCurve(const QRectF& plot, double x, double phi) const
{
    // At a given humidity ratio, a relative humidity near 0 would need an unbounded temperature,
    // so the curve is put at the top edge without computing it.
    if (phi <= DBL_EPSILON)
        return plot.top();
    // Values beyond the ordinate range stick to the plot's edge, so callers get a height inside
    // the plot.
    const double ordinate =
        std::clamp(Ordinate(m_air.GetEnthalpyFromXPhi(x, phi), x), kOrdinateMin, kOrdinateMax);
    return std::clamp(FromOrdinate(plot, x, ordinate).y(), plot.top(), plot.bottom());
}

// Moves the ends along their line, in place; each step works with the ends as already moved. Only
// the top is tested for s, so s must not lie beyond the other edges, nor e beyond the left. With
// the top at 0, s (0, -10) and e (100, 90) give s (10, 0). If both ends lie above the plot, they
// fall together in one point on the top edge's height.
void CHxDiagrammCtrl::ClipSegment(const QRectF& plot, QPointF& s, QPointF& e)
{
    // The point at height y, or at abscissa x, of the line through `from` and `to`.
    const auto atY = [](const QPointF& from, const QPointF& to, double y) {
        const double dy = to.y() - from.y();
        // A horizontal line never reaches another height; taking the x of `to` avoids dividing by
        // zero.
        return dy == 0.0 ? QPointF(to.x(), y)
                         : QPointF(from.x() + (to.x() - from.x()) / dy * (y - from.y()), y);
    };
    const auto atX = [](const QPointF& from, const QPointF& to, double x) {
        const double dx = to.x() - from.x();
        return dx == 0.0 ? QPointF(x, to.y())
                         : QPointF(x, from.y() + (to.y() - from.y()) / dx * (x - from.x()));
    };
    if (s.y() < plot.top())
        s = atY(s, e, plot.top());
    if (e.y() < plot.top())
        e = atY(s, e, plot.top());
    if (e.x() > plot.right())
        e = atX(s, e, plot.right());
    if (e.y() > plot.bottom())
        e = atY(s, e, plot.bottom());
}

void CHxDiagrammCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Render(painter, QRectF(rect()));
}

void CHxDiagrammCtrl::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F6) {
        SetSkewed(m_skewed ? 0 : 1);
        return;
    }
    // Other keys go on to the base class, so that parent widgets can still handle them.
    QWidget::keyReleaseEvent(event);
}

void CHxDiagrammCtrl::Render(QPainter& painter, const QRectF& client)
{
    // Saved and restored so that the caller's painter keeps its own pen, brush, font and render
    // hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(client, Qt::white);
    painter.setPen(QPen(Colour(HxColour::Frame), 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the one-pixel pen on whole pixels; on the edge itself
    // antialiasing would smear the frame and half of it would be cut off.
    painter.drawRect(client.adjusted(0.5, 0.5, -0.5, -0.5));
    const Layout layout = ComputeLayout(client);
    DrawTitle(painter, layout);
    DrawXAxisLabels(painter, layout);
    DrawYAxisLabels(painter, layout);
    DrawPlot(painter, layout.plot);
    painter.restore();
}

QString CHxDiagrammCtrl::Title() const
{
    return QString::fromStdString(
        FormatText(TranslateText("h,x-Diagramm (%0.2f mbar)"), {m_air.GetPressure() / 100.0}));
}

void CHxDiagrammCtrl::DrawTitle(QPainter& painter, const Layout& layout) const
{
    painter.setFont(ArialPixels(20));
    painter.setPen(Colour(HxColour::Text));
    const QString title = Title();
    painter.drawText(
        QRectF(layout.title.left(), layout.title.top() + 4, layout.title.width(), layout.title.height()),
        Qt::AlignHCenter | Qt::AlignTop, title);
}

void CHxDiagrammCtrl::DrawXAxisLabels(QPainter& painter, const Layout& layout) const
{
    const QFont font = ArialPixels(12);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(Colour(HxColour::HumidityRatio));
    const double scaleX = layout.plot.width() / kXMax;
    double last = -1e9;
    for (int i = 0; i <= 25; ++i) {
        const QString label = QString::number(i);
        const double x = layout.plot.left() + i * 0.001 * scaleX;
        const double width = metrics.horizontalAdvance(label);
        // A label is left out when it is closer to the last drawn one than its own width. At 10
        // pixels per g/kg, with digits 7 pixels wide and two-digit labels 13, 0 to 9 all appear,
        // then 11, 13 and so on.
        if (i > 0 && x - last < width)
            continue;
        painter.drawText(QPointF(x - width / 2, layout.xLabels.top() + 1 + metrics.ascent()), label);
        last = x;
    }
    const QString unit = Text("x/(g/kg)");
    painter.drawText(QPointF(layout.xLabels.right() - metrics.horizontalAdvance(unit),
                             layout.xLabels.top() + 1 + metrics.height() + metrics.ascent()),
                     unit);
}

void CHxDiagrammCtrl::DrawYAxisLabels(QPainter& painter, const Layout& layout) const
{
    const QFont font = ArialPixels(12);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const QRectF& band = layout.yLabels;
    const double column = band.width() / 2;
    const double scaleY = layout.plot.height() / kOrdinateSpan;
    double last = 1e9;
    for (int v = -20; v <= 40; v += 5) {
        // This is the upper edge of the text; the 6 pixels are half the font size and centre the
        // number on its ordinate. The offset of 20 puts the first label, -20, at the foot of the
        // band.
        const double y = band.bottom() - (v + 20) * scaleY - 6;
        if (v > -20 && last - y < metrics.height())
            continue;
        const QString label = QString::number(v);
        const double width = metrics.horizontalAdvance(label);
        painter.setPen(Colour(HxColour::Isotherm));
        painter.drawText(QPointF(band.left() + column - width - 2, y + metrics.ascent()), label);
        painter.setPen(Colour(HxColour::Isenthalp));
        painter.drawText(QPointF(band.right() - width - 2, y + metrics.ascent()), label);
        last = y;
    }
    // The axis titles stand above the band, in the lower part of the title strip, so they do not
    // meet the topmost number.
    const double y = band.top() - 1.5 * metrics.height() + metrics.ascent();
    painter.setPen(Colour(HxColour::Isotherm));
    painter.drawText(QPointF(band.left() + 2, y), Text("@Temperatur@t/°C"));
    painter.setPen(Colour(HxColour::Isenthalp));
    painter.drawText(QPointF(band.left() + column, y), Text("@spezifische Enthalpie@h/(kJ/kg)"));
}

void CHxDiagrammCtrl::DrawPlot(QPainter& painter, const QRectF& plot)
{
    painter.setPen(QPen(Colour(HxColour::Frame), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    painter.setFont(ArialPixels(10));
    DrawXGridLines(painter, plot);
    // The density labels are collected while their lines are drawn and painted after the humidity
    // curves, isotherms and isenthalps, which would otherwise run across the text.
    std::vector<std::pair<QPointF, QString>> densityLabels;
    DrawDensityLines(painter, plot, densityLabels);
    DrawRelativeHumidityCurves(painter, plot);
    DrawIsotherms(painter, plot);
    DrawIsenthalps(painter, plot);
    painter.setPen(QPen(Colour(HxColour::Density), 1));
    DrawLabels(painter, densityLabels);
    if (m_showLimits)
        DrawOperatingField(painter, plot);
    // Drawn after the operating field so that its fill does not cover the state points.
    DrawStatePoints(painter, plot);
    DrawLegend(painter, plot);
}

// Joins the points by cubic Bézier pieces that pass through each of them with a common tangent. A
// tension of 0 gives straight lines. An empty list gives an empty path, and a single point only a
// start position with nothing to draw.
QPainterPath CardinalSpline(const std::vector<QPointF>& points, double tension)
{
    QPainterPath path;
    if (points.empty())
        return path;
    path.moveTo(points.front());
    const double k = tension / 3.0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // The first and last points stand in for their missing neighbours, which also keeps the
        // indexes in range. For (0, 0), (30, 0), (60, 30) and tension 0.5, k is 1/6 and the first
        // piece has the control points (5, 0) and (20, -5).
        const QPointF& before = points[i == 0 ? 0 : i - 1];
        const QPointF& from = points[i];
        const QPointF& to = points[i + 1];
        const QPointF& after = points[std::min(i + 2, points.size() - 1)];
        path.cubicTo(from + (to - before) * k, to - (after - from) * k, to);
    }
    return path;
}
