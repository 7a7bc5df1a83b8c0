/*
 * Draws a checkable button as one picture from a strip plus an optional caption. QAbstractButton
 * handles mouse, keyboard and check state; GetState turns that into the picture's number, and
 * paintEvent cuts this picture out of the strip. PictureRect and CaptionRect share the control's
 * width between the two, on either side, and sizeHint reserves the matching room.
 */
#include "CCheckBox.h"

#include "DialogItems.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

/// The gap between picture and caption, in pixels.
constexpr int kCaptionGap = 5;

} // namespace

CCheckBox::CCheckBox(int bitmapId, int imageSize, QWidget* parent)
    : QAbstractButton(parent), m_bitmapId(bitmapId), m_imageSize(imageSize)
{
    // A QAbstractButton is not checkable by default; without this a click would not toggle it.
    setCheckable(true);
    QFont font;
    CreateMessageFont(font);
    setFont(font);
}

void CCheckBox::SetBackgroundColour(const QColor& colour)
{
    if (colour == m_background)
        return;
    m_background = colour;
    update();
}

void CCheckBox::SetTextOnLeft(bool onLeft)
{
    m_textOnLeft = onLeft;
    // A repaint is enough, as sizeHint does not depend on the side.
    update();
}

CheckPicture CCheckBox::GetState() const
{
    const bool checked = isChecked();
    // Disabled is tested before pushed, so a disabled box shows its pale picture whatever its down
    // state.
    if (!isEnabled())
        return checked ? CheckPicture::CheckedDisabled : CheckPicture::UncheckedDisabled;
    if (isDown())
        return checked ? CheckPicture::CheckedPushed : CheckPicture::UncheckedPushed;
    return checked ? CheckPicture::Checked : CheckPicture::Unchecked;
}

QSize CCheckBox::sizeHint() const
{
    const QSize caption = text().isEmpty() ? QSize(0, 0) : MeasureText(font(), text());
    const int gap = text().isEmpty() ? 0 : kCaptionGap + 1;
    // With a picture of 16 and a caption of 40 x 15 this gives 16 + 6 + 40 = 62 by 16; without a
    // caption just the picture's square.
    return {m_imageSize + gap + caption.width(), std::max(caption.height() + 1, m_imageSize)};
}

int CCheckBox::BoxHeight() const
{
    return std::max(fontMetrics().height() + 1, m_imageSize);
}

QRect CCheckBox::PictureRect() const
{
    const int top = (height() - m_imageSize) / 2;
    const int left = m_textOnLeft ? width() - m_imageSize : 0;
    return {left, top, m_imageSize, m_imageSize};
}

QRect CCheckBox::CaptionRect() const
{
    const int top = std::max(0, (height() - BoxHeight()) / 2);
    QRect area(0, top, width(), BoxHeight() - 1);
    // At width 100 and picture size 16 the caption starts at x = 21, or, on the left, ends before
    // x = 78 with the picture starting at 84.
    return m_textOnLeft ? area.adjusted(0, 0, -(m_imageSize + kCaptionGap + 1), 0)
                        : area.adjusted(m_imageSize + kCaptionGap, 0, 0, 0);
}

const QImage& CCheckBox::Strip()
{
    const qreal ratio = devicePixelRatioF();
    // The strip is kept between paints and made again when the ratio changes, as on a move to
    // another screen.
    if (m_strip.isNull() || m_strip.devicePixelRatio() != ratio)
        m_strip = PictureStrip(m_bitmapId, m_imageSize, ratio);
    return m_strip;
}

void CCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background.isValid() ? m_background : palette().color(QPalette::Window));
    const QImage& strip = Strip();
    if (!strip.isNull()) {
        // The source is measured in the strip's own pixels, the target in logical ones: size 16 at
        // ratio 1.5 gives a side of 24, so picture n starts at n x 24.
        const qreal side = m_imageSize * strip.devicePixelRatio();
        const QRectF source(int(GetState()) * side, 0, side, side);
        painter.drawImage(QRectF(PictureRect()), strip, source);
    }
    if (text().isEmpty())
        return;
    const Qt::Alignment align = Qt::AlignVCenter | (m_textOnLeft ? Qt::AlignRight : Qt::AlignLeft);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(CaptionRect(), int(align) | Qt::TextSingleLine, text());
    if (!hasFocus())
        return;
    QStyleOptionFocusRect focus;
    // initFrom also sets the rectangle to the whole control, so the caption's rectangle has to be
    // assigned after it.
    focus.initFrom(this);
    focus.rect =
        painter.boundingRect(CaptionRect(), int(align) | Qt::TextSingleLine, text()).adjusted(-1, 0, 1, 0);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void CCheckBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        update();
    QAbstractButton::changeEvent(event);
}
