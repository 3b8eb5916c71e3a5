/*
 * Draws map tiles on request and sends them as PNG. serve() checks the path and the range, then
 * either fills the tile with the plain colour or calls townTile(), which takes its block colours
 * from blockHash(). Both depend only on the zoom and the place in the world, so a tile looks the
 * same each time and its streets meet those of its neighbours, with nothing stored between
 * requests.
 */
#include "maptileservice.h"

#include <QBuffer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPainter>
#include <QRegularExpression>

namespace {

constexpr int tileSize = 256;
// Streets every this many pixels of the world map, at every zoom level.
constexpr int blockPixels = 64;

// The same pseudo-random number for the same block wherever it is drawn from.
quint32 blockHash(qint64 column, qint64 row, int zoom)
{
    // Unsigned arithmetic wraps on overflow, which is well defined, so large products are fine
    // here. The multiplications bind tighter than the xors.
    quint64 h = quint64(column) * 0x9E3779B97F4A7C15ull ^ quint64(row) * 0xC2B2AE3D27D4EB4Full
            ^ quint64(zoom) * 0x165667B19E3779F9ull;
    h ^= h >> 29;
    // Takes the upper half of the product, since its bits depend on more of the input than the
    // lower ones.
    return quint32(h * 0xBF58476D1CE4E5B9ull >> 32);
}

// The made-up town's tile at a place of the world.
QImage townTile(int zoom, qint64 x, qint64 y)
{
    QImage image(tileSize, tileSize, QImage::Format_RGB32);
    image.fill(QColor(0xe8, 0xe4, 0xda));
    QPainter painter(&image);
    // World pixel of the tile's left edge: x = 3 gives 768, so its blocks are columns 12 to 15.
    const qint64 left = x * tileSize;
    const qint64 top = y * tileSize;
    // Blocks: mostly built-up, some parks.
    for (int by = 0; by < tileSize / blockPixels; ++by) {
        for (int bx = 0; bx < tileSize / blockPixels; ++bx) {
            const quint32 h = blockHash(left / blockPixels + bx, top / blockPixels + by, zoom);
            // The order decides ties: a hash divisible by both 7 and 11, such as 77, gets the
            // first colour.
            const QColor fill = h % 7 == 0 ? QColor(0xc4, 0xe2, 0xb0)
                    : h % 11 == 0         ? QColor(0xaa, 0xd3, 0xdf)
                                          : QColor(0xdd, 0xd7, 0xcc);
            painter.fillRect(bx * blockPixels + 6, by * blockPixels + 6, blockPixels - 12,
                             blockPixels - 12, fill);
        }
    }
    // Streets along the block edges; every fourth one a main road.
    for (int i = 0; i <= tileSize / blockPixels; ++i) {
        // Runs to 4 inclusive, so at = 256 paints the near half of the street on the far edge; the
        // next tile paints the other half at its own 0.
        const int at = i * blockPixels;
        // Counted in world blocks, not tile blocks. With four blocks to a tile, the main roads
        // fall on the tile edges: left = 256 and at = 0 give 4, a main road, while at = 64 gives
        // 5.
        const bool mainX = ((left + at) / blockPixels) % 4 == 0;
        const bool mainY = ((top + at) / blockPixels) % 4 == 0;
        painter.fillRect(at - (mainX ? 4 : 2), 0, mainX ? 8 : 4, tileSize,
                         mainX ? QColor(0xf7, 0xd4, 0x8a) : Qt::white);
        painter.fillRect(0, at - (mainY ? 4 : 2), tileSize, mainY ? 8 : 4,
                         mainY ? QColor(0xf7, 0xd4, 0x8a) : Qt::white);
    }
    return image;
}

}

MapTileService::MapTileService(QObject *parent) : LoopbackHttpServer(parent) { }

bool MapTileService::serve(const QHttpServerRequest &request, QTcpSocket *socket)
{
    static const QRegularExpression path(
            QStringLiteral("^/tiles/(\\d{1,2})/(\\d{1,8})/(\\d{1,8})\\.png$"));
    const QRegularExpressionMatch match = path.match(request.url().path());
    if (!match.hasMatch())
        return false;
    const int zoom = match.captured(1).toInt();
    const qint64 x = match.captured(2).toLongLong();
    const qint64 y = match.captured(3).toLongLong();
    // A zoom level has 2^zoom tiles per side, so zoom 1 takes 0 and 1 and answers 404 for 2.
    // Testing the zoom first bounds the shifts. The result is still true, because the path belongs
    // to this service and has been answered.
    if (zoom > 22 || x >= (qint64(1) << zoom) || y >= (qint64(1) << zoom)) {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
        return true;
    }
    QImage image;
    // A default QColor is invalid, so the town is drawn until a colour is set.
    if (m_plainColour.isValid()) {
        image = QImage(tileSize, tileSize, QImage::Format_RGB32);
        image.fill(m_plainColour);
    } else {
        image = townTile(zoom, x, y);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    makeResponder(request, socket).write(png, "image/png");
    return true;
}

#include "moc_maptileservice.cpp"
