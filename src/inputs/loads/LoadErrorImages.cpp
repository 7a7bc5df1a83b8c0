/*
 * Paints both check-column images in code, at one common size taken from the screen scale.
 */
#include "loads/LoadErrorImages.h"

#include "ScaleHelper.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int kImageSize = 16; // pixels at 96 dpi
const QColor kMarkRed(0xD9, 0x30, 0x25);

QImage BlankImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without the fill the blank image would show garbage.
    image.fill(Qt::transparent);
    return image;
}

/// The red disc, and on it the white stroke and dot of the exclamation mark.
QImage MarkImage(int size)
{
    QImage image = BlankImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shapes are given in 16-pixel units: at size 32, s is 2 and the disc spans 1 to 31.
    const double s = size / double(kImageSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkRed);
    painter.drawEllipse(QRectF(0.5 * s, 0.5 * s, 15.0 * s, 15.0 * s));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(6.75 * s, 3.0 * s, 2.5 * s, 6.5 * s), 1.0 * s, 1.0 * s);
    painter.drawEllipse(QRectF(6.75 * s, 10.75 * s, 2.5 * s, 2.5 * s));
    return image;
}

} // namespace

std::vector<QImage> MakeLoadErrorImages()
{
    const int size = std::max(kImageSize, ScaleHelper().Scale(kImageSize));
    // The order has to match kSoundLoadImage (0) and kLoadErrorImage (1).
    return {BlankImage(size), MarkImage(size)};
}
