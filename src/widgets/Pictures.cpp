/*
 * Paints the small symbols with QPainter onto transparent images. StripPicture turns the picture
 * number into a painter function and the state into a set of colours, then paints one cell;
 * PictureStrip runs it for each state and sets the results side by side. ButtonBitmap takes a path
 * of its own, with one fixed size and one colour. The painters work in window pixels throughout,
 * since the device pixel ratio is set on the image before painting starts. An unknown number gives
 * a null image.
 */
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// PaintDoubleArrow divides its drawing into 23 units, so at this size one unit is one pixel.
constexpr int kButtonBitmapSize = 23;

/// The colours of one look of a picture.
struct Look
{
    QColor ink;   ///< the symbol
    QColor fill;  ///< the box or disc behind it
    QColor frame; ///< its outline
};

/// Flat and light: blue when on, grey when off, a shade darker while pushed, pale when disabled.
Look LookOf(CheckPicture state)
{
    switch (state) {
    case CheckPicture::Checked:
        return {QColor(0xFFFFFF), QColor(0x2F6FB5), QColor(0x2F6FB5)};
    case CheckPicture::Unchecked:
        return {QColor(0x4A4A4A), QColor(0xFFFFFF), QColor(0x8A8A8A)};
    case CheckPicture::CheckedPushed:
        return {QColor(0xFFFFFF), QColor(0x22538A), QColor(0x22538A)};
    case CheckPicture::UncheckedPushed:
        return {QColor(0x333333), QColor(0xDCDCDC), QColor(0x6E6E6E)};
    case CheckPicture::CheckedDisabled:
        return {QColor(0xFFFFFF), QColor(0xB8B8B8), QColor(0xB8B8B8)};
    case CheckPicture::UncheckedDisabled:
        return {QColor(0xB8B8B8), QColor(0xF2F2F2), QColor(0xC8C8C8)};
    }
    // Reached only by a number cast to CheckPicture from outside the list; the three colours are
    // then invalid ones.
    return {};
}

bool IsChecked(CheckPicture state)
{
    // Rests on the order of the enumeration: 0, 2 and 4 are the checked states, 1, 3 and 5 the
    // unchecked. A state added out of this rhythm would get the wrong symbol.
    return int(state) % 2 == 0;
}

bool IsPushed(CheckPicture state)
{
    return state == CheckPicture::CheckedPushed || state == CheckPicture::UncheckedPushed;
}

/// A rounded box with a tick when checked: the pages' check box.
void PaintCheckBox(QPainter& painter, const QRectF& cell, CheckPicture state, const Look& look)
{
    // In a cell of 30 pixels the side is 19.8, so the box runs from 5.1 to 24.9 both ways.
    const qreal side = cell.width() * 0.66;
    const QRectF box(cell.center() - QPointF(side, side) / 2, QSizeF(side, side));
    painter.setPen(QPen(look.frame, 1.5));
    painter.setBrush(look.fill);
    painter.drawRoundedRect(box, side * 0.18, side * 0.18);
    if (!IsChecked(state))
        return;
    // The corners are fractions of the box's side, so the tick keeps its place and weight in the
    // box at other sizes.
    QPainterPath tick;
    tick.moveTo(box.left() + side * 0.22, box.top() + side * 0.52);
    tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.72);
    tick.lineTo(box.left() + side * 0.78, box.top() + side * 0.30);
    painter.setPen(QPen(look.ink, side * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

/// A disc with two bars when standing still (checked), else with a play triangle.
void PaintPause(QPainter& painter, const QRectF& cell, CheckPicture state, const Look& look)
{
    // The inset leaves room for half the outline (0.6) plus the shift of a pushed picture (0.5);
    // with less, the edge of the disc would be cut off.
    const QRectF disc = cell.adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(look.frame, 1.2));
    painter.setBrush(look.fill);
    painter.drawEllipse(disc);
    // A cell of 23 pixels gives a disc of 20 and a unit of 2: bars 3.2 wide and 10.4 high, 2.4
    // apart.
    const qreal u = disc.width() / 10;
    const QPointF c = disc.center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.ink);
    if (IsChecked(state)) {
        painter.drawRect(QRectF(c.x() - 2.2 * u, c.y() - 2.6 * u, 1.6 * u, 5.2 * u));
        painter.drawRect(QRectF(c.x() + 0.6 * u, c.y() - 2.6 * u, 1.6 * u, 5.2 * u));
        return;
    }
    // The triangle reaches further right than left because its weight lies at the base; its centre
    // of area thus falls close to the disc's centre.
    const QPointF play[] = {
        {c.x() - 1.6 * u, c.y() - 2.8 * u}, {c.x() + 2.8 * u, c.y()}, {c.x() - 1.6 * u, c.y() + 2.8 * u}};
    painter.drawPolygon(play, 3);
}

/// A padlock: closed when checked (linked), its shackle open otherwise.
void PaintPadlock(QPainter& painter, const QRectF& cell, CheckPicture state, const Look& look)
{
    const qreal w = cell.width();
    // The padlock has no box behind it, so the white ink of the checked look would not show on a
    // light page. The closed lock takes the fill colour instead, the open one a darkened frame
    // colour, as its own fill is nearly white.
    const QColor ink = IsChecked(state) ? look.fill : look.frame.darker(115);
    const QRectF body(cell.left() + w * 0.15, cell.top() + w * 0.45, w * 0.7, w * 0.5);
    const QRectF shackle(cell.left() + w * 0.28, cell.top() + w * 0.08, w * 0.44, w * 0.6);
    painter.setPen(QPen(ink, w * 0.12));
    painter.setBrush(Qt::NoBrush);
    // Open, the shackle moves right and slightly up, and below only its left leg is drawn, so that
    // its right end hangs free.
    const QRectF arc = IsChecked(state) ? shackle : shackle.translated(w * 0.2, -w * 0.06);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this is
    // the upper half. The legs start at the ellipse's middle height, where the arc ends.
    painter.drawArc(arc, 0, 180 * 16);
    painter.drawLine(QPointF(arc.left(), arc.center().y()), QPointF(arc.left(), body.top()));
    if (IsChecked(state))
        painter.drawLine(QPointF(arc.right(), arc.center().y()), QPointF(arc.right(), body.top()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRoundedRect(body, w * 0.08, w * 0.08);
}

using StripPainter = void (*)(QPainter&, const QRectF&, CheckPicture, const Look&);

// The null result doubles as the test for a known strip; a new strip needs its case here to be
// drawn at all.
StripPainter StripPainterOf(int id)
{
    switch (id) {
    case kPageCheckBoxStrip:
        return PaintCheckBox;
    case kPauseStrip:
        return PaintPause;
    case kDepthLinkStrip:
        return PaintPadlock;
    default:
        return nullptr;
    }
}

QImage TransparentImage(QSize size, qreal ratio)
{
    // The buffer is in device pixels, rounded: 13 pixels at a ratio of 1.5 give 20. A new QImage
    // holds undefined memory, hence the fill.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

/// Two triangles pointing right (fast forward) or left (rewind).
void PaintDoubleArrow(QPainter& painter, qreal size, bool forward)
{
    const qreal u = size / 23;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3C3C3C));
    // The triangles span 4 to 11.5 and 11.5 to 19 units, touching in the middle with equal margins
    // outside. The direction only swaps tip and base.
    for (const qreal left : {4.0 * u, 11.5 * u}) {
        const QPointF tip(forward ? left + 7.5 * u : left, 11.5 * u);
        const qreal base = forward ? left : left + 7.5 * u;
        const QPointF arrow[] = {{base, 5.0 * u}, tip, {base, 18.0 * u}};
        painter.drawPolygon(arrow, 3);
    }
}

} // namespace

QImage StripPicture(int id, int size, CheckPicture state, qreal devicePixelRatio)
{
    const StripPainter paint = StripPainterOf(id);
    if (!paint || size < 1)
        return {};
    QImage image = TransparentImage(QSize(size, size), devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal offset = IsPushed(state) ? 0.5 : 0.0;
    paint(painter, QRectF(offset, offset, size, size), state, LookOf(state));
    return image;
}

QImage PictureStrip(int id, int size, qreal devicePixelRatio)
{
    if (!StripPainterOf(id) || size < 1)
        return {};
    // Six cells of 30 pixels at a ratio of 2 make an image of 360 x 60 device pixels.
    QImage strip = TransparentImage(QSize(size * kCheckPictureCount, size), devicePixelRatio);
    QPainter painter(&strip);
    // The state's number is also its cell from the left, so code that cuts the strip can use it as
    // an index.
    for (int state = 0; state < kCheckPictureCount; ++state)
        painter.drawImage(QPointF(state * size, 0),
                          StripPicture(id, size, CheckPicture(state), devicePixelRatio));
    return strip;
}

QImage ButtonBitmap(int id, qreal devicePixelRatio)
{
    if (id != kFastForwardBitmap && id != kRewindBitmap)
        return {};
    QImage image = TransparentImage(QSize(kButtonBitmapSize, kButtonBitmapSize), devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintDoubleArrow(painter, kButtonBitmapSize, id == kFastForwardBitmap);
    return image;
}
