#pragma once
// Plays the records that the pages' pictures use onto a QPainter: mapping mode, window and viewport,
// world transform, pens, brushes (the stock ones too), polygons, polylines, lines, rectangles and
// ellipses. Texts are left out: the pictures hold no words, the page writes its captions itself.

#include "ClickMap.h"

#include <QRect>

class QPainter;

/// Draws the metafile so that its frame fills `target`.
void PlayMetafile(QPainter& painter, const EmfFile& metafile, const QRectF& target);
