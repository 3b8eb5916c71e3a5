#pragma once

#include <QList>
#include <QPolygonF>

class QPainter;
class QPen;

/// Strokes each line, antialiased, as the painter's own drawPolyline would in its current
/// transform, clip, opacity and composition mode; lines of fewer than two points draw nothing.
/// When the painter draws into an image (or a pixmap held in memory) with a solid, round-ended
/// pen wider than a pixel, the image's rows are split into bands painted at once by the threads
/// of the global pool, each with a painter of its own and only the pieces of the lines that
/// reach its band, giving the same pixels: the wide antialiased strokes of a large wire grid cost
/// the raster engine tens of milliseconds on one thread.
void strokePolylines(QPainter &painter, const QPen &pen, const QList<QPolygonF> &lines);
