#pragma once

#include <functional>

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

/// The street map's tiles: taken from memory, then from the disk cache, then fetched from the tile
/// server whose URL template ("{z}", "{x}" and "{y}" in it) the settings name; a tile that cannot be
/// had is asked again a minute later. Made with the template and attribution of the settings and
/// the application's cache folder.
class MapTileCache : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString urlTemplate READ urlTemplate WRITE setUrlTemplate NOTIFY urlTemplateChanged)
    Q_PROPERTY(QString attribution READ attribution WRITE setAttribution NOTIFY attributionChanged)
    Q_PROPERTY(QString cacheFolder READ cacheFolder WRITE setCacheFolder NOTIFY cacheFolderChanged)

public:
    static constexpr char urlSetting[] = "services/mapTileUrl";
    static constexpr char defaultUrl[] = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";
    static constexpr char attributionSetting[] = "services/mapTileAttribution";
    static constexpr char defaultAttribution[] = "© OpenStreetMap contributors";
    /// Tiles larger than this are refused.
    static constexpr qint64 maxTileBytes = 2 * 1024 * 1024;
    static constexpr int maxParallelRequests = 4;
    static constexpr int maxQueuedRequests = 64;
    static constexpr int maxZoom = 22;
    static constexpr int retryAfterMs = 60000;

    /// One tile of the world map at a zoom level; x and y count from the north-west corner.
    struct TileId
    {
        int zoom = 0;
        int x = 0;
        int y = 0;
        friend bool operator==(const TileId &, const TileId &) = default;
    };

    explicit MapTileCache(QObject *parent = nullptr);
    ~MapTileCache() override;

    QString urlTemplate() const { return m_urlTemplate; }
    void setUrlTemplate(const QString &urlTemplate);
    QString attribution() const { return m_attribution; }
    void setAttribution(const QString &attribution);
    /// Tiles are kept under this folder, in a folder of their server's own.
    QString cacheFolder() const { return m_cacheFolder; }
    void setCacheFolder(const QString &folder);

    /// The tile, or a null image while it is being fetched or cannot be had; `tileArrived`
    /// follows when a fetched one is there. Tiles outside the world are null and never asked for.
    QImage tile(TileId id);
    /// The file a tile of the current server is kept in.
    QString cachedFilePath(TileId id) const;

    /// The clock of the retries, in ms; a steady clock unless a test gives its own.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

signals:
    void urlTemplateChanged(const QString &urlTemplate);
    void attributionChanged(const QString &attribution);
    void cacheFolderChanged(const QString &folder);
    void tileArrived();

private:
    void forgetTiles();
    void request(TileId id);
    void startRequests();
    void finished(QNetworkReply *reply, TileId id);
    QString key(TileId id) const;

    QString m_cacheFolder;
    QString m_urlTemplate;
    QString m_attribution;
    QNetworkAccessManager *m_network;
    QCache<QString, QImage> m_images;
    // Newest wish first: the tiles in view when the map last moved come before older ones.
    QList<TileId> m_queue;
    QHash<QString, QNetworkReply *> m_running;
    // When a tile last failed, by the clock.
    QHash<QString, qint64> m_failedAt;
    std::function<qint64()> m_clock;
};
