/*
 * Turns four hourly temperature series into tables that wrap round the day, reads them at one
 * clock time and paints the profile. SetSeries fills the tables and finds the range over the whole
 * day; SetTime only moves the moment that is read. Painting goes through Render, which asks
 * CurrentValues for the four temperatures and ValueToY for their pixel rows. The largest double
 * stands for missing data, both as a table's answer and as a range not found.
 */
#include "CMyWallDiag.h"

#include "FormatText.h"
#include "Hours.h"
#include "ModuleTranslation.h"
#include "ScaleHelper.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <limits>

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kNoDataValue = -10.0; // °C shown while a series is missing

/// A periodic day: (0, last hour), (i + 1, hour i), (n + 1, first hour).
void FillDay(CLinearInterpolation& table, const std::vector<float>& values)
{
    table.reset();
    if (values.empty())
        return;
    // The two extra points make the day wrap. With 24 values the table runs from 0 to 25: x = 0
    // repeats the value at 24 and x = 25 the one at 1, so a time between 0 and 1 has a neighbour
    // on both sides.
    table.Add(0.0, values.back());
    for (std::size_t i = 0; i < values.size(); ++i)
        table.Add(double(i + 1), values[i]);
    table.Add(double(values.size() + 1), values.front());
}

} // namespace

CMyWallDiag::CMyWallDiag(QWidget* parent) : QWidget(parent)
{
    // Qt then does not clear the background first, so Render has to cover its whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CMyWallDiag::SetSeries(const std::vector<float>& outsideBoundary, const std::vector<float>& roomAir,
                            const std::vector<float>& outsideSurface, const std::vector<float>& insideSurface)
{
    FillDay(m_outsideBoundary, outsideBoundary);
    FillDay(m_roomAir, roomAir);
    FillDay(m_outsideSurface, outsideSurface);
    FillDay(m_insideSurface, insideSurface);
    FindRange();
}

void CMyWallDiag::SetTime(double hours)
{
    m_time = hours < 0.0 || hours > 24.0 ? 0.0 : hours;
    update();
}

void CMyWallDiag::FindRange()
{
    // Starts inverted, so that the first value replaces both ends. If the sizes differ or the
    // tables are empty it stays inverted, and Render then uses 20 to 29.
    m_minimum = kLargest;
    m_maximum = -kLargest;
    if (m_insideSurface.getSize() != m_outsideSurface.getSize() ||
        m_roomAir.getSize() != m_outsideBoundary.getSize())
        return;
    for (const CLinearInterpolation* table :
         {&m_insideSurface, &m_outsideSurface, &m_roomAir, &m_outsideBoundary}) {
        for (std::size_t i = 0; i < table->getSize(); ++i) {
            m_minimum = std::min(m_minimum, table->GetAtYArray(i));
            m_maximum = std::max(m_maximum, table->GetAtYArray(i));
        }
    }
}

QString CMyWallDiag::ValueText(double celsius)
{
    constexpr double kHalfLastPlace = 0.05; // below it in magnitude, one decimal shows zero
    // -0.04 would otherwise print as -0.0; -0.05 still prints as -0.1.
    return QString::fromStdString(
        FormatText("%4.1f °C", {std::abs(celsius) < kHalfLastPlace ? 0.0 : celsius}));
}

int CMyWallDiag::ValueToY(int bottom, int height, double value, double lower, double upper)
{
    // The floor of 0.1 avoids dividing by zero on a flat range. For 20 to 29 over 400 px, 24.5
    // gives bottom - 200; the placeholder -10 gives bottom + 1333, well below the picture.
    return bottom - int((value - lower) / std::max(upper - lower, 0.1) * height);
}

CMyWallDiag::Values CMyWallDiag::CurrentValues() const
{
    const double t = DisplayTimeToCalcTime(m_shift.daylightSaving, m_shift.offset, m_time);
    const Values values{m_outsideBoundary.GetY(t, false), m_roomAir.GetY(t, false),
                        m_outsideSurface.GetY(t, false), m_insideSurface.GetY(t, false)};
    // One missing value discards all four, so that real and placeholder temperatures never mix in
    // one profile.
    for (const double v : {values.outside, values.roomAir, values.outsideSurface, values.insideSurface})
        if (v == kLargest)
            return {kNoDataValue, kNoDataValue, kNoDataValue, kNoDataValue};
    return values;
}

void CMyWallDiag::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Render(painter, rect());
}

void CMyWallDiag::Render(QPainter& painter, const QRect& client) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(client, palette().button());
    QFont normal(QStringLiteral("Arial"));
    normal.setPixelSize(std::max(1, int(14 * ScaleHelper().GetFactor())));
    QFont bold = normal;
    bold.setBold(true);
    const double f = QFontMetricsF(normal).height();

    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    painter.drawRect(client);
    const int inset = int(0.18 * client.width());
    const QRect wall = client.adjusted(inset, 0, -inset, 0);
    painter.setBrush(QColor(0xC8, 0xC8, 0xC8));
    painter.drawRect(wall);
    painter.setPen(QPen(Qt::black, 1));
    // At least 1, as a step of 0 would keep the loop below from ending. A height of 300 gives
    // lines at 0, 100 and 200.
    const int d = std::max(wall.height() / 3, 1);
    for (int k = 0; (k + 1) * d <= wall.height(); ++k)
        painter.drawLine(wall.left(), wall.top() + k * d, wall.left() + wall.width(), wall.top() + k * d);

    double lower = 20.0, upper = 29.0;
    if (m_minimum != kLargest && m_maximum != -kLargest) {
        // Two text heights converted to degrees, but at least 2, leave room for the labels beyond
        // the extremes. A range of 30 with 16 px text on 320 px adds 3 at each end.
        const double spread =
            std::max(2.0, std::abs(m_maximum - m_minimum) * 2.0 * f / std::max(client.height(), 1));
        lower = m_minimum - spread;
        upper = m_maximum + spread;
    }
    const int bottom = client.top() + client.height();
    const auto y = [&](double v) { return ValueToY(bottom, client.height(), v, lower, upper); };

    painter.setFont(bold);
    const QFontMetricsF boldMetrics(bold);
    const QString outside = QString::fromStdString(TranslateText("Außen"));
    const QString inside = QString::fromStdString(TranslateText("Innen"));
    painter.drawText(QPointF(client.left() + 8, client.top() + 8 + boldMetrics.ascent()), outside);
    painter.drawText(QPointF(client.left() + client.width() - boldMetrics.horizontalAdvance(inside) - 8,
                             client.top() + 8 + boldMetrics.ascent()),
                     inside);

    const Values v = CurrentValues();
    const int wallLeft = wall.left(), wallRight = wall.left() + wall.width();
    painter.setFont(normal);
    const double ascent = QFontMetricsF(normal).ascent();

    painter.setPen(QPen(QColor(255, 0, 0), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(client.left(), y(v.outside), wallLeft - 20, y(v.outside));
    painter.drawLine(wallRight + 20, y(v.roomAir), client.left() + client.width(), y(v.roomAir));
    QPainterPath layers;
    layers.moveTo(wallLeft - 20, y(v.outside));
    // The control points make the curve leave the air line horizontally and meet the wall
    // vertically; the inside curve mirrors it.
    layers.cubicTo(wallLeft - 20, y(v.outside), wallLeft, y(v.outside), wallLeft, y(v.outsideSurface));
    layers.moveTo(wallRight, y(v.insideSurface));
    layers.cubicTo(wallRight, y(v.insideSurface), wallRight, y(v.roomAir), wallRight + 20, y(v.roomAir));
    painter.drawPath(layers);
    painter.setPen(QPen(QColor(255, 0, 0), 1, Qt::DashLine));
    painter.drawLine(wallLeft, y(v.outsideSurface), wallRight, y(v.insideSurface));

    // The labels last, each on the colour of its area, so that no curve runs through its digits.
    painter.setPen(Qt::black);
    const auto label = [&](QPointF at, double celsius, const QColor& ground) {
        const QString text = ValueText(celsius);
        const QRectF box = QFontMetricsF(normal).boundingRect(text).translated(at).adjusted(-2, 0, 2, 0);
        painter.fillRect(box, ground);
        painter.drawText(at, text);
    };
    const QColor wallColour(0xC8, 0xC8, 0xC8);
    // Adding the ascent turns the top of the text into the baseline that drawText expects. This
    // label starts half a text height below its line; the room air's ends half a height above its
    // own.
    label(QPointF(client.left() + 8, int(y(v.outside) + 0.5 * f) + ascent), v.outside, Qt::white);
    label(QPointF(wallLeft + 8, y(v.outsideSurface) - 20 + ascent), v.outsideSurface, wallColour);
    // Inside the wall also where the text is wider than the 50 px it is given.
    const double insideX =
        std::min(wallRight - 50.0,
                 wallRight - QFontMetricsF(normal).horizontalAdvance(ValueText(v.insideSurface)) - 4);
    label(QPointF(insideX, y(v.insideSurface) + 4 + ascent), v.insideSurface, wallColour);
    label(QPointF(wallRight + 20, int(y(v.roomAir) - 1.5 * f) + ascent), v.roomAir, Qt::white);
    painter.restore();
}
