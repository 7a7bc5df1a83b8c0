/*
 * Runs a hold signal pair alongside the normal QPushButton handling. Mouse and key events lead to
 * Press and Release, which share the flag m_pressed, so that repeated or overlapping events do not
 * send a signal twice; losing the focus, being disabled and being hidden end a hold as well. The
 * event handlers pass their event on to the base class, which still looks after isDown() and
 * clicked(). Painting is done here entirely, from a cached bitmap or the caption.
 */
#include "ZYButton.h"

#include "Pictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

/// The veil over the picture's square while the mouse is over it: mid-grey at 80 of 255.
constexpr QRgb kVeilColour = 0x808080;
constexpr qreal kVeilOpacity = 80.0 / 255.0;

bool IsPressKey(const QKeyEvent& event)
{
    const int key = event.key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

ZYButton::ZYButton(int bitmapId, QWidget* parent) : QPushButton(parent), m_bitmapId(bitmapId)
{
    setAttribute(Qt::WA_Hover);
}

const QImage& ZYButton::Bitmap()
{
    const qreal ratio = devicePixelRatioF();
    // The cache is renewed when the window moves to a screen of another scale, or the picture
    // would be drawn blurred there.
    if (m_bitmapId > 0 && (m_bitmap.isNull() || m_bitmap.devicePixelRatio() != ratio))
        m_bitmap = ButtonBitmap(m_bitmapId, ratio);
    return m_bitmap;
}

QSize ZYButton::sizeHint() const
{
    // Asked for at a ratio of 1, so that the image's size is in window pixels: 23 x 23 gives a
    // hint of 29 x 29.
    const QImage picture = m_bitmapId > 0 ? ButtonBitmap(m_bitmapId) : QImage();
    if (!picture.isNull())
        return picture.size() + QSize(6, 6);
    return QPushButton::sizeHint();
}

void ZYButton::Press()
{
    if (m_pressed)
        return;
    // Set before the signal, so that a slot asking IsHeld() already gets true; Release clears it
    // first in the same way.
    m_pressed = true;
    emit HoldStarted();
}

void ZYButton::Release()
{
    if (!m_pressed)
        return;
    m_pressed = false;
    emit HoldEnded();
}

void ZYButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Press();
    QPushButton::mousePressEvent(event);
}

void ZYButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Comes before the base class, so HoldEnded reaches its slots ahead of clicked().
    if (event->button() == Qt::LeftButton)
        Release();
    QPushButton::mouseReleaseEvent(event);
}

void ZYButton::keyPressEvent(QKeyEvent* event)
{
    // A held key may send further press and release events marked as auto-repeat; taken as real,
    // they would break one hold into many.
    if (IsPressKey(*event) && !event->isAutoRepeat())
        Press();
    QPushButton::keyPressEvent(event);
}

void ZYButton::keyReleaseEvent(QKeyEvent* event)
{
    if (IsPressKey(*event) && !event->isAutoRepeat())
        Release();
    QPushButton::keyReleaseEvent(event);
}

void ZYButton::focusOutEvent(QFocusEvent* event)
{
    // A key held while the focus moves on is released elsewhere: the hold ends here, or a
    // repeating dialog would never stop.
    Release();
    QPushButton::focusOutEvent(event);
}

/// A button that is disabled or hidden while held gets no release: the hold ends here.
void ZYButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        Release();
    QPushButton::changeEvent(event);
}

void ZYButton::hideEvent(QHideEvent* event)
{
    Release();
    QPushButton::hideEvent(event);
}

void ZYButton::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    update();
    QPushButton::enterEvent(event);
}

void ZYButton::leaveEvent(QEvent* event)
{
    m_hovering = false;
    update();
    QPushButton::leaveEvent(event);
}

void ZYButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (!Bitmap().isNull())
        PaintBitmap(painter);
    else if (!text().isEmpty())
        PaintCaption(painter);
}

void ZYButton::PaintBitmap(QPainter& painter)
{
    const QImage& picture = Bitmap();
    const QSizeF size = picture.deviceIndependentSize();
    const int shift = isDown() ? 1 : 0;
    // Cut to whole pixels to keep the picture sharp: 23 in a width of 30 starts at 3, or at 4
    // while down.
    const QPointF at(int(0.5 * (width() - size.width())) + shift,
                     int(0.5 * (height() - size.height())) + shift);
    painter.drawImage(at, picture);
    if (!m_hovering)
        return;
    QColor veil(kVeilColour);
    veil.setAlphaF(float(kVeilOpacity));
    painter.fillRect(QRectF(at, size), veil);
}

void ZYButton::PaintCaption(QPainter& painter)
{
    const int shift = isDown() ? 1 : 0;
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().translated(shift, shift), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
