// The legend box of the h,x chart, in the plot's bottom-right corner.

#include "CHxDiagrammCtrl.h"

#include "FormatText.h"
#include "ModuleTranslation.h"

#include <QPainter>

namespace {

QFont Arial12(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

} // namespace

// Works in two passes, because the box hangs from the plot's bottom-right corner: its size has to
// be known before its top-left corner, from which the rows are then drawn downwards. The height
// sum and the steps of y must therefore change together.
void CHxDiagrammCtrl::DrawLegend(QPainter& painter, const QRectF& plot) const
{
    const QFont entryFont = Arial12(false);
    const QFont titleFont = Arial12(true);
    const QFontMetricsF entry(entryFont);
    const QFontMetricsF titleMetrics(titleFont);
    const auto text = [](std::string_view key) { return QString::fromStdString(TranslateText(key)); };
    const QString title = text("Legende");
    struct Row
    {
        QString text;
        HxColour colour;
    };
    const std::vector<Row> families = {
        {text("Isohygren (x)"), HxColour::HumidityRatio},
        {text("Isothermen (t)"), HxColour::Isotherm},
        {text("Isenthalpen (h)"), HxColour::Isenthalp},
        {QString::fromStdString(FormatText(TranslateText("Luftdichte (%c)"), {char32_t(0x03C1)})),
         HxColour::Density},
        {QString::fromStdString(FormatText(TranslateText("rel. Feuchte (%c)"), {char32_t(0x03C6)})),
         HxColour::RelativeHumidity},
    };
    const QString field = text("Betriebsfeld");
    // Holds pointers into m_points, valid as long as that vector is left alone during the call.
    // Unset quantities do not exclude a point here, since their -DBL_MAX and -1 defaults are
    // finite.
    std::vector<const zustandsPunkt*> listed;
    for (const zustandsPunkt& point : m_points)
        if (point.kind != 0 && IsStatePointDefined(point) && HasFiniteValues(point))
            listed.push_back(&point);

    double widest = 0.0, tallest = 0.0, marker = 5.0;
    const auto measure = [&](const QString& s) {
        widest = std::max(widest, entry.horizontalAdvance(s));
        tallest = std::max(tallest, entry.height());
    };
    for (const Row& row : families)
        measure(row.text);
    measure(field);
    for (const zustandsPunkt* point : listed) {
        measure(QString::fromStdString(point->name));
        marker = std::max(marker, double(point->size));
    }
    // One edge length serves as row height and sample size, so the largest marker fits: text 14
    // high with radius 5 gives 14, with radius 10 it gives 20.
    const double s = std::max(tallest, 2.0 * marker);
    // The 34 is 7 above the title, 4 below it, five row gaps of 4 and 3 more; with the last row's
    // own gap that leaves 7 at the bottom.
    double height = 5 * s + titleMetrics.height() + 34;
    if (m_showLimits)
        height += entry.height() + 4;
    height += double(listed.size()) * (4 + s);
    // With text 14 high and radius 5, a label starts at 7 + 14 + 4 = 25 and the box is widest + 32
    // wide, which leaves 7 on the right.
    const double width = widest + 14 + 8 + 2 * marker;
    const QRectF box(plot.right() - 7 - width, plot.bottom() - 7 - height, width, height);

    // The shadow, two half-transparent lines offset by 2 pixels, goes first so that the frame is
    // painted over it.
    painter.setPen(QPen(QColor::fromRgba(0x7F000000), 2));
    painter.drawLine(box.bottomLeft() + QPointF(2, 2), box.bottomRight() + QPointF(2, 2));
    painter.drawLine(box.topRight() + QPointF(2, 2), box.bottomRight() + QPointF(2, 2));
    painter.setPen(QPen(Colour(HxColour::Frame), 2));
    painter.setBrush(QColor::fromRgba(0xC0FFFFFF));
    painter.drawRect(box);

    painter.setFont(titleFont);
    painter.setPen(Colour(HxColour::Text));
    painter.drawText(QPointF(box.left() + 7, box.top() + 7 + titleMetrics.ascent()), title);
    const double x0 = box.left() + 7;
    double y = box.top() + 7 + titleMetrics.height() + 4;
    painter.setFont(entryFont);
    // A row's text stands right of its sample, centred in the row's height.
    const auto label = [&](const QString& s, double rowHeight) {
        // y is captured by reference, so a row must call this before it advances y. The ascent is
        // added because drawText takes the baseline.
        painter.setPen(Colour(HxColour::Text));
        painter.drawText(QPointF(x0 + rowHeight + 4, y + (rowHeight - entry.height()) / 2 + entry.ascent()),
                         s);
    };
    for (const Row& row : families) {
        painter.setPen(QPen(Colour(row.colour), 3));
        painter.drawLine(QPointF(x0, y), QPointF(x0 + s, y + s));
        label(row.text, s);
        y += s + 4;
    }
    if (m_showLimits) {
        // This sample is as high as the text, not s; the height sum adds the same amount.
        const double side = entry.height();
        painter.setPen(QPen(Colour(HxColour::FieldOutline), 2));
        painter.setBrush(Colour(HxColour::FieldFill));
        painter.drawRect(QRectF(x0, y, side, side));
        label(field, side);
        y += side + 4;
    }
    for (const zustandsPunkt* point : listed) {
        painter.setPen(QPen(Colour(HxColour::Frame), 1));
        painter.setBrush(point->colour);
        painter.drawEllipse(QRectF(x0, y, s, s));
        label(QString::fromStdString(point->name), s);
        y += s + 4;
    }
}
