/*
 * Pure arithmetic on rectangles, apart from the query for the connected screens; no window is
 * moved here. NearestScreenArea picks a screen and returns its area, which a caller can pass to
 * ClampRectToArea to bring a window onto it. CentredIn and InsetOverPage work from a page's
 * rectangle instead.
 */
#include "WindowPlacement.h"

#include "Rounding.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

/// The squared distance between the centres of two rectangles.
long long CentreDistance(const QRect& a, const QRect& b)
{
    const QPoint d = a.center() - b.center();
    return 1LL * d.x() * d.x() + 1LL * d.y() * d.y();
}

/// The new left (or top) edge that brings [low, low + length) into [areaLow, areaLow + areaLength).
int ClampEdge(int low, int length, int areaLow, int areaLength)
{
    // The outer max decides when the length does not fit: 500 in an area of 400 from 0 gives min
    // -100, then 0. An edge at 900 with length 300 in 0 to 1000 moves to 700.
    return std::max(areaLow, std::min(low, areaLow + areaLength - length));
}

int RoundedHalf(int length)
{
    return int(RoundToDecimals(length / 2.0, 0));
}

} // namespace

QRect ClampRectToArea(const QRect& rect, const QRect& area, bool centre)
{
    if (centre)
        return {area.left() + (area.width() - rect.width()) / 2,
                area.top() + (area.height() - rect.height()) / 2, rect.width(), rect.height()};
    return {ClampEdge(rect.left(), rect.width(), area.left(), area.width()),
            ClampEdge(rect.top(), rect.height(), area.top(), area.height()), rect.width(), rect.height()};
}

QRect NearestScreenArea(const QRect& rect, bool workArea)
{
    QScreen* nearest = nullptr;
    long long best = std::numeric_limits<long long>::max();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        // Overlap counts as a negative distance, so a screen that shares pixels with the rectangle
        // beats one that does not, and the larger overlap wins. On a tie the earlier screen stays.
        const long long distance = area.intersects(rect)
                                       ? -1LL * (area & rect).width() * (area & rect).height()
                                       : CentreDistance(area, rect);
        if (distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    // Without screens the rectangle is its own area, and clamping to it changes nothing.
    if (!nearest)
        return rect;
    return workArea ? nearest->availableGeometry() : nearest->geometry();
}

QRect CentredIn(const QRect& area, QSize size)
{
    return {area.left() + RoundedHalf(area.width() - size.width()),
            area.top() + RoundedHalf(area.height() - size.height()), size.width(), size.height()};
}

QRect InsetOverPage(const QRect& area)
{
    const int dx = int(RoundToDecimals(area.width() * 0.07, 0));
    const int dy = int(RoundToDecimals(area.height() * 0.10, 0));
    return area.adjusted(dx, dy, -dx, -dy);
}
