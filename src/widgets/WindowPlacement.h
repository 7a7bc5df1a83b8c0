#pragma once
// Keeping windows on a screen, and the rectangles that a docked tool dialog takes over its page.

#include <QRect>
#include <QSize>

/// The rectangle moved, at its size, into the area: just enough to lie inside, the left and top
/// edges winning when it is larger than the area; or centred in it (halves toward zero).
QRect ClampRectToArea(const QRect& rect, const QRect& area, bool centre = false);

/// The work area (without panels) of the screen nearest to the rectangle; or the full area.
QRect NearestScreenArea(const QRect& rect, bool workArea = true);

/// A window of that size centred in the area, the margins rounded half away from zero.
QRect CentredIn(const QRect& area, QSize size);

/// The area less 7 % of its width on the left and right and 10 % of its height at the top and
/// bottom: where a resizable docked dialog without a preferred size lies over its page.
QRect InsetOverPage(const QRect& area);
