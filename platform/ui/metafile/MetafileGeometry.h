#pragma once
// Where a page's metafiles lie on the page, the mapping of points between the page and the click
// map, and the hit test of buttons.

#include "ClickMap.h"

#include <QPoint>
#include <QRect>

class QWidget;

/// The screen's pixels per millimetre, horizontally and vertically.
EmfPoint GetScreenPixelsPerMm(const QWidget& widget);

/// The metafile's frame in pixels of its reference device; all zero for a header without device size.
EmfFrame GetMetafileFrame(const EmfFile& metafile);

/// The rectangle in which the frame lies on the page: the metafile, with the margin between its
/// origin and its frame, fills the client's width (or its height when that would be too tall), keeps
/// its aspect ratio and is anchored at the top-left corner.
QRect FitFrameIntoRect(const QRect& client, const EmfFrame& frame);

/// A click-map point on the page, and a page point in the click map. The frame's own X and Y are not
/// used: (0, 0) of the click map is the rectangle's top-left corner.
EmfPoint MapToClient(const EmfFrame& frame, EmfPoint point, const QRect& rectangle);
/// Nothing when the rectangle has no width or height.
std::optional<EmfPoint> MapFromClient(const EmfFrame& frame, QPoint point, const QRect& rectangle);

/// Crossings of the segment from the point 8000 units to the right, ends included; odd is inside.
bool IsPointInPolygon(const emfpoly& polygon, EmfPoint point);
bool IsPointInButton(const emfbutton& button, EmfPoint point);
