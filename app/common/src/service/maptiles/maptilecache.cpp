/*
 * Hands out map tile images without waiting for the network. A lookup goes through the decoded
 * images in memory, then the files on disk, and only then puts the tile in a queue of wishes that
 * a limited number of parallel downloads work off. A finished download is saved, kept in memory
 * and announced, so a caller that got a null image asks again on the signal. Images, queue,
 * running replies and failure times carry only zoom, column and row, not the server, so a change
 * of template or folder has to empty them all.
 */
#include "maptilecache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

// About a hundred tiles of 256 x 256 pixels, in kilobytes of pixels.
constexpr int memoryCacheKb = 100 * 256;
// A transfer that moves no data for this long is aborted, which frees its place among the parallel
// requests.
constexpr int transferTimeoutMs = 15000;

qint64 steadyMs()
{
    // Started by the first call and shared by all caches, so only differences between its values
    // mean anything.
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

}

MapTileCache::MapTileCache(QObject *parent)
    : QObject(parent),
      m_cacheFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                    + QStringLiteral("/maptiles")),
      m_network(new QNetworkAccessManager(this)),
      m_images(memoryCacheKb),
      m_clock(steadyMs)
{
    QSettings settings;
    m_urlTemplate = settings.value(QLatin1String(urlSetting)).toString().trimmed();
    if (m_urlTemplate.isEmpty())
        m_urlTemplate = QString::fromUtf8(defaultUrl);
    // The default applies only when the key is missing: an attribution stored as empty stays
    // empty, while an empty template above falls back to its default.
    m_attribution = settings.value(QLatin1String(attributionSetting),
                                   QString::fromUtf8(defaultAttribution))
                            .toString();
}

MapTileCache::~MapTileCache()
{
    // Aborting a reply emits its finished signal at once. Without the disconnect, finished() would
    // remove entries from m_running during this loop and start new downloads.
    for (QNetworkReply *reply : std::as_const(m_running)) {
        reply->disconnect(this);
        reply->abort();
    }
}

void MapTileCache::setUrlTemplate(const QString &urlTemplate)
{
    if (m_urlTemplate == urlTemplate)
        return;
    m_urlTemplate = urlTemplate;
    // What the old server gave or refused says nothing of the new one.
    forgetTiles();
    emit urlTemplateChanged(m_urlTemplate);
}

void MapTileCache::setCacheFolder(const QString &folder)
{
    if (m_cacheFolder == folder)
        return;
    m_cacheFolder = folder;
    forgetTiles();
    emit cacheFolderChanged(m_cacheFolder);
}

// A download's path is worked out when it ends, not when it starts, so a reply left running across
// a change would store the old server's tile in the new server's folder.
void MapTileCache::forgetTiles()
{
    for (QNetworkReply *reply : std::as_const(m_running)) {
        reply->disconnect(this);
        reply->abort();
        // finished() normally schedules this deletion, but it is disconnected here.
        reply->deleteLater();
    }
    m_running.clear();
    m_queue.clear();
    m_failedAt.clear();
    m_images.clear();
}

void MapTileCache::setAttribution(const QString &attribution)
{
    if (m_attribution == attribution)
        return;
    m_attribution = attribution;
    emit attributionChanged(m_attribution);
}

QString MapTileCache::key(TileId id) const
{
    return QStringLiteral("%1/%2/%3").arg(id.zoom).arg(id.x).arg(id.y);
}

QString MapTileCache::cachedFilePath(TileId id) const
{
    // Part of the template's hash names the folder, which keeps servers apart and the URL's
    // characters out of the path: folder, 16 hex digits, then 3/4/2.tile.
    const QByteArray server =
            QCryptographicHash::hash(m_urlTemplate.toUtf8(), QCryptographicHash::Sha1).toHex();
    return m_cacheFolder + QLatin1Char('/') + QLatin1String(server.left(16)) + QLatin1Char('/')
            + key(id) + QStringLiteral(".tile");
}

QImage MapTileCache::tile(TileId id)
{
    if (id.zoom < 0 || id.zoom > maxZoom)
        return {};
    // At zoom 2 there are 4 columns and rows: x = -1 becomes 3 and x = 5 becomes 1, while y = 4 is
    // refused.
    const int count = 1 << id.zoom;
    if (id.y < 0 || id.y >= count)
        return {};
    // East of the last tile the world starts again.
    id.x = ((id.x % count) + count) % count;
    const QString name = key(id);
    if (const QImage *image = m_images.object(name))
        return *image;
    const QImage stored(cachedFilePath(id));
    if (!stored.isNull()) {
        // The cost is in kilobytes, plus one so that no image is free. The cache owns the copy and
        // may drop it at once, so the local image is returned.
        m_images.insert(name, new QImage(stored), int(stored.sizeInBytes() / 1024) + 1);
        return stored;
    }
    if (m_running.contains(name))
        return {};
    // A tile that failed at 10000 ms is asked for again from 70000 ms on.
    const auto failed = m_failedAt.constFind(name);
    if (failed != m_failedAt.constEnd() && m_clock() - *failed < retryAfterMs)
        return {};
    request(id);
    return {};
}

void MapTileCache::request(TileId id)
{
    // A repeated wish moves to the front instead of being queued twice; what falls off the end
    // comes back when it is next asked for.
    m_queue.removeOne(id);
    m_queue.prepend(id);
    if (m_queue.size() > maxQueuedRequests)
        m_queue.resize(maxQueuedRequests);
    startRequests();
}

void MapTileCache::startRequests()
{
    while (m_running.size() < maxParallelRequests && !m_queue.isEmpty()) {
        const TileId id = m_queue.takeFirst();
        const QString name = key(id);
        QString text = m_urlTemplate;
        text.replace(QLatin1String("{z}"), QString::number(id.zoom))
                .replace(QLatin1String("{x}"), QString::number(id.x))
                .replace(QLatin1String("{y}"), QString::number(id.y));
        const QUrl url(text);
        if (!url.isValid()
            || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
            // Without a failure time, each lookup would queue the same unusable address again.
            m_failedAt.insert(name, m_clock());
            continue;
        }
        QNetworkRequest request(url);
        // Tile servers ask every program to name itself.
        request.setHeader(QNetworkRequest::UserAgentHeader,
                          QStringLiteral("%1/%2").arg(QCoreApplication::applicationName(),
                                                      QCoreApplication::applicationVersion()));
        request.setTransferTimeout(transferTimeoutMs);
        QNetworkReply *reply = m_network->get(request);
        m_running.insert(name, reply);
        // Stops an oversized download early; the abort still ends in finished(), which records the
        // failure.
        connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
            if (received > maxTileBytes)
                reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, id] { finished(reply, id); });
    }
}

void MapTileCache::finished(QNetworkReply *reply, TileId id)
{
    reply->deleteLater();
    const QString name = key(id);
    m_running.remove(name);
    // An error or a status other than 200 leaves the bytes empty, which decode to a null image and
    // so count as a failure.
    const QByteArray bytes = reply->error() == QNetworkReply::NoError
                    && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200
            ? reply->readAll()
            : QByteArray();
    const QImage image = bytes.size() <= maxTileBytes ? QImage::fromData(bytes) : QImage();
    if (image.isNull()) {
        m_failedAt.insert(name, m_clock());
    } else {
        m_failedAt.remove(name);
        const QString path = cachedFilePath(id);
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The file replaces an older one only on commit, so a failed write leaves no partial tile;
        // the image is still served from memory.
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
            file.commit();
        m_images.insert(name, new QImage(image), int(image.sizeInBytes() / 1024) + 1);
        emit tileArrived();
    }
    // Success and failure both free a place for the next wish.
    startRequests();
}

#include "moc_maptilecache.cpp"
