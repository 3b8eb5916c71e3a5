#pragma once

#include <QList>
#include <QPolygonF>

class QPainter;
class QPen;

/// Strokes each line, antialiased, as the painter's own drawPolyline would in its current
/// transform, clip, opacity and composition mode; lines of fewer than two points draw nothing.
/// When the painter draws into an image and the pen is solid, the image's rows are split into bands
/// painted at once by the threads of the global pool, each with a painter of its own and only the
/// pieces of the lines that reach its band: wide antialiased strokes cost the raster engine tens of
/// milliseconds for a large wire grid, nearly all of it spent per covered row.
void strokePolylines(QPainter &painter, const QPen &pen, const QList<QPolygonF> &lines);
