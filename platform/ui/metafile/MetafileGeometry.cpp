/*
 * Works out where a metafile's picture lies in a window and converts points between the two.
 * GetMetafileFrame turns the header's frame into reference pixels, FitFrameIntoRect places that
 * frame in a client rectangle, and MapToClient and MapFromClient scale points by the ratio of the
 * two sizes. The hit tests work on click-map coordinates, so a client point has to be converted
 * first.
 */
#include "MetafileGeometry.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

/// A length in pixels, held within what a window can span, so that a frame of extreme proportions
/// gives a rectangle mostly outside the window rather than an undefined number.
int Pixels(double value)
{
    constexpr double kMaxPixels = 1 << 24;
    return int(std::clamp(value, -kMaxPixels, kMaxPixels));
}

/// A QRect from its edges (QRect's own right and bottom are one pixel short of them).
QRect FromEdges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

} // namespace

EmfPoint GetScreenPixelsPerMm(const QWidget& widget)
{
    const QScreen* screen = widget.screen();
    // Without a screen, or with one that reports no physical size, 96 dots per inch are assumed,
    // about 3.78 pixels per millimetre.
    if (!screen)
        return {96.0f / 25.4f, 96.0f / 25.4f};
    const QSizeF millimetres = screen->physicalSize();
    const QSize pixels = screen->size();
    if (millimetres.width() <= 0 || millimetres.height() <= 0)
        return {96.0f / 25.4f, 96.0f / 25.4f};
    return {float(pixels.width() / millimetres.width()), float(pixels.height() / millimetres.height())};
}

EmfFrame GetMetafileFrame(const EmfFile& metafile)
{
    const EmfHeader& header = metafile.Header();
    if (header.deviceMillimetres.cx <= 0 || header.deviceMillimetres.cy <= 0)
        return {};
    const float fx = float(header.devicePixels.cx) / float(header.deviceMillimetres.cx);
    const float fy = float(header.devicePixels.cy) / float(header.deviceMillimetres.cy);
    const float x = fx * float(header.frame.left) / 100.0f;
    const float y = fy * float(header.frame.top) / 100.0f;
    return {x, y, fx * float(header.frame.right) / 100.0f - x, fy * float(header.frame.bottom) / 100.0f - y};
}

// Gives the largest rectangle of the frame's proportions, kept at the top left and not centred. A
// frame at 0, 0 of 400 x 200 in a client of 800 x 600 becomes 800 x 400; in 800 x 300 the height
// limits it to 600 x 300.
QRect FitFrameIntoRect(const QRect& client, const EmfFrame& frame)
{
    if (frame.height < 0.00001f || frame.width < 0.00001f)
        return client;
    const int rLeft = client.left(), rTop = client.top();
    const int rRight = client.left() + client.width(), rBottom = client.top() + client.height();
    const float aspect = frame.width / frame.height;
    // The empty margin's share of the way from the origin to the frame's far edge: x 100 and width
    // 400 give 0.2.
    const float fx = frame.x / (frame.x + frame.width);
    const float fy = frame.y / (frame.y + frame.height);
    // Written as a negated test so that NaN fails too; below 1, the shares keep 1 - fx and 1 - fy
    // from being zero divisors.
    if (!(fx >= 0.0f && fx < 1.0f && fy >= 0.0f && fy < 1.0f) || !std::isfinite(aspect))
        return client; // a damaged frame: left of or above its origin

    int left = rLeft + Pixels((rRight - rLeft) * fx);
    int right = rRight;
    const int total = Pixels(float(right - left) / aspect / (1.0f - fy));
    int bottom = rTop + total;
    int top = rTop + Pixels(float(total) * fy);
    // Too tall at full width: start from the client's height and derive the width instead.
    if (bottom > rBottom) {
        bottom = rBottom;
        top = rTop + Pixels(fy * float(rBottom - rTop));
        const int width = Pixels(aspect * float(bottom - top) / (1.0f - fx));
        right = rLeft + width;
        left = rLeft + Pixels(fx * float(width));
    }
    return FromEdges(left, top, right, bottom);
}

EmfPoint MapToClient(const EmfFrame& frame, EmfPoint point, const QRect& rectangle)
{
    return {float(rectangle.left()) + point.x * (float(rectangle.width()) / frame.width),
            float(rectangle.top()) + point.y * (float(rectangle.height()) / frame.height)};
}

std::optional<EmfPoint> MapFromClient(const EmfFrame& frame, QPoint point, const QRect& rectangle)
{
    if (rectangle.width() == 0 || rectangle.height() == 0)
        return std::nullopt;
    return EmfPoint{float(point.x() - rectangle.left()) * (frame.width / float(rectangle.width())),
                    float(point.y() - rectangle.top()) * (frame.height / float(rectangle.height()))};
}

// Casts a ray 8000 units to the right and counts the edges it meets; an odd count means inside.
// Edges farther away than that are not seen.
bool IsPointInPolygon(const emfpoly& polygon, EmfPoint p)
{
    const EmfPoint q{p.x + 8000.0f, p.y};
    const float ex = p.x - q.x;
    const float ey = p.y - q.y;
    int crossings = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const EmfPoint& a = polygon[i];
        // The remainder joins the last point to the first, so the polygon need not repeat it.
        const EmfPoint& b = polygon[(i + 1) % polygon.size()];
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float d = ey * dx - dy * ex;
        // An edge parallel to the ray, or of no length, has no single crossing.
        if (d == 0.0f)
            continue;
        // t is the position along the edge and s along the ray, both from 0 to 1. For (5, 5) in a
        // square from 0 to 10, the right edge gives t 0.5 and s 5 / 8000, a crossing; the left
        // edge gives a negative s.
        const float t = (ey * (p.x - a.x) - ex * (p.y - a.y)) / d;
        const float s = (dx * (p.y - a.y) - (p.x - a.x) * dy) / d;
        if (t >= 0.0f && t <= 1.0f && s >= 0.0f && s <= 1.0f)
            ++crossings;
    }
    return crossings % 2 == 1;
}

bool IsPointInButton(const emfbutton& button, EmfPoint point)
{
    // Polygons are tested one by one, so a point where two overlap still hits the button.
    for (const auto& polygon : button.polygons)
        if (IsPointInPolygon(*polygon, point))
            return true;
    return false;
}
