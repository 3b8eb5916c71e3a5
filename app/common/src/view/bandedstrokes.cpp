#include "bandedstrokes.h"

#include "poolwork.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QThreadPool>
#include <qpa/qplatformpixmap.h>

namespace {

// Fewer rows than this per band and the pieces' set-up costs more than the band saves.
constexpr int minimumBandRows = 24;

// The image the painter's pixels are in, when it draws straight into one: an image, or a pixmap
// held in memory (as the software scene graph paints).
QImage *pixelsOf(QPainter &painter)
{
    QPaintDevice *device = painter.device();
    QImage *image = nullptr;
    if (device && device->devType() == QInternal::Image) {
        image = static_cast<QImage *>(device);
    } else if (device && device->devType() == QInternal::Pixmap) {
        QPlatformPixmap *held = static_cast<QPixmap *>(device)->handle();
        if (held && held->classId() == QPlatformPixmap::RasterClass)
            image = held->buffer();
    }
    return image && !image->isNull() ? image : nullptr;
}

// Runs work(i) for every i below count on this thread and on whichever threads of the global
// pool are free to help, and returns once every i is done. Never waits for a thread to come
// free, so it cannot stall when called from a thread of the pool itself.
template<typename Work>
void runShared(int count, const Work &work)
{
    std::atomic<int> next { 0 };
    const auto take = [&] {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1))
            work(i);
    };
    PoolWork helpers;
    for (int started = 0; started + 1 < count && helpers.tryStart(take);)
        ++started;
    take();
    helpers.wait();
}

void setUp(QPainter &band, const QPainter &painter, const QPen &pen)
{
    band.setRenderHint(QPainter::Antialiasing, true);
    band.setCompositionMode(painter.compositionMode());
    band.setOpacity(painter.opacity());
    band.setPen(pen);
    band.setBrush(Qt::NoBrush);
}

} // namespace

void strokePolylines(QPainter &painter, const QPen &pen, const QList<QPolygonF> &lines)
{
    QImage *pixels = pixelsOf(painter);
    const QTransform toDevice = painter.deviceTransform();
    // The pen's width on the device: the transform's largest stretch of it.
    const qreal a = toDevice.m11(), b = toDevice.m12(), c = toDevice.m21(), d = toDevice.m22();
    const qreal squares = a * a + b * b + c * c + d * d;
    const qreal determinant = a * d - b * c;
    const qreal stretch = std::sqrt(
            (squares +
             std::sqrt(std::max<qreal>(squares * squares - 4 * determinant * determinant, 0))) /
            2);
    const qreal penWidth = pen.widthF() * stretch;
    // Pens of a pixel or less are drawn by a line algorithm, and ends cut square by another path
    // of the raster engine, whose pixels both change with where the clip cuts a line: bands
    // would show seams. Round ends give the same pixels in a band as whole. A dash pattern runs
    // along the whole line, which a piece would start again; under a perspective the pen's reach
    // has no bound the pieces could keep to.
    const bool divisible = pixels && pen.style() == Qt::SolidLine &&
            pen.capStyle() == Qt::RoundCap && !pen.isCosmetic() && penWidth > 1 &&
            toDevice.type() != QTransform::TxProject;
    const int bands = divisible ? std::min(QThreadPool::globalInstance()->maxThreadCount(),
                                           pixels->height() / minimumBandRows)
                                : 1;
    if (bands < 2) {
        painter.save();
        setUp(painter, painter, pen);
        for (const QPolygonF &line : lines)
            if (line.size() > 1)
                painter.drawPolyline(line);
        painter.restore();
        return;
    }

    // Each point's row on the device, and the work of each row: every segment's length (and a
    // little for its set-up) spread over the rows it crosses, so that each band takes about as
    // long as the others.
    const int height = pixels->height();
    QList<QList<qreal>> rows(lines.size());
    QList<double> workChange(height + 1, 0.0);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QPolygonF &line = lines.at(i);
        QList<qreal> &y = rows[i];
        y.reserve(line.size());
        QPointF previous;
        for (qsizetype k = 0; k < line.size(); ++k) {
            const QPointF point = toDevice.map(line.at(k));
            y.append(point.y());
            // A point that is no number weighs on no row.
            if (k > 0 && !std::isnan(previous.y()) && !std::isnan(point.y())) {
                const int from =
                        int(std::clamp(std::min(previous.y(), point.y()), 0.0, height - 1.0));
                const int to =
                        int(std::clamp(std::max(previous.y(), point.y()), 0.0, height - 1.0));
                const QPointF step = point - previous;
                const double share =
                        (std::abs(step.x()) + std::abs(step.y()) + 8) / (to - from + 1);
                workChange[from] += share;
                workChange[to + 1] -= share;
            }
            previous = point;
        }
    }
    QList<double> workUpTo(height + 1, 0.0);
    double work = 0;
    for (int r = 0; r < height; ++r) {
        work += workChange.at(r);
        workUpTo[r + 1] = workUpTo.at(r) + work + 0.01;
    }
    QList<int> edges { 0 };
    for (int r = 1; r < height && edges.size() < bands; ++r)
        if (workUpTo.at(r) >= workUpTo.at(height) * double(edges.size()) / bands)
            edges.append(r);
    edges.append(height);

    // A piece of a line ends one segment past its band's edge and the pen's reach, so its cap or
    // join there lies wholly outside the band, which then shows what one stroke would.
    const bool mitred = pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin;
    const qreal reach = penWidth / 2 * (mitred ? std::max<qreal>(pen.miterLimit(), 1) : 1) + 2;

    const bool clipped = painter.hasClipping();
    const QPainterPath clip = clipped ? painter.clipPath() : QPainterPath();
    QPainterPath clipAsRect;
    clipAsRect.addRect(clip.boundingRect());
    const bool rectangularClip = clipped && clip == clipAsRect;
    uchar *bits = pixels->bits();

    runShared(int(edges.size()) - 1, [&](int band) {
        const int top = edges.at(band);
        const int bottom = edges.at(band + 1);
        QImage bandPixels(bits + qsizetype(top) * pixels->bytesPerLine(), pixels->width(),
                          bottom - top, pixels->bytesPerLine(), pixels->format());
        QPainter bandPainter(&bandPixels);
        bandPainter.setTransform(toDevice * QTransform::fromTranslate(0, -top));
        if (rectangularClip)
            bandPainter.setClipRect(clip.boundingRect());
        else if (clipped)
            bandPainter.setClipPath(clip);
        setUp(bandPainter, painter, pen);
        const qreal low = top - reach;
        const qreal high = bottom + reach;
        // The pieces of one line in this band, stroked together: where they overlap, the line
        // is blended once, as one stroke would be.
        QList<std::pair<qsizetype, qsizetype>> pieces;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QPolygonF &line = lines.at(i);
            const QList<qreal> &y = rows.at(i);
            pieces.clear();
            qsizetype start = -1;
            for (qsizetype k = 0; k + 1 < line.size(); ++k) {
                const bool reaches = std::max(y.at(k), y.at(k + 1)) >= low &&
                        std::min(y.at(k), y.at(k + 1)) <= high;
                if (reaches && start < 0)
                    start = k;
                if (!reaches && start >= 0) {
                    pieces.append({ start, k });
                    start = -1;
                }
            }
            if (start >= 0)
                pieces.append({ start, line.size() - 1 });
            if (pieces.size() == 1) {
                const auto [first, last] = pieces.first();
                bandPainter.drawPolyline(line.constData() + first, int(last - first + 1));
            } else if (!pieces.isEmpty()) {
                QPainterPath path;
                for (const auto &[first, last] : pieces) {
                    path.moveTo(line.at(first));
                    for (qsizetype k = first + 1; k <= last; ++k)
                        path.lineTo(line.at(k));
                }
                bandPainter.drawPath(path);
            }
        }
    });
}
