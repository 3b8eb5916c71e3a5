// The street map of the track setup page: web-mercator projection against known tiles, the tile
// cache against a tile server on loopback (request, disk cache, failure and retry), and the map
// item in a window: where it draws a position, tiles or the grid, and what picking, dragging and
// panning report.

#include "maptilecache.h"
#include "maptileservice.h"
#include "trackmap.h"
#include "webmercator.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QColor tileColour(200, 30, 160);

QVariantMap position(double latitude, double longitude)
{
    return { { QStringLiteral("lat"), latitude }, { QStringLiteral("long"), longitude } };
}

bool near(QRgb pixel, const QColor &colour, int tolerance = 12)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance
            && std::abs(qGreen(pixel) - colour.green()) <= tolerance
            && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

/// Requests of the cache still under way: a tile's request is made as the tile is asked for.
int requestsUnderWay(const QObject *cache)
{
    const QList<QNetworkReply *> replies = cache->findChildren<QNetworkReply *>();
    return int(std::count_if(replies.cbegin(), replies.cend(),
                             [](const QNetworkReply *reply) { return reply->isRunning(); }));
}

}

class TestTrackMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void projectionOfKnownPlaces_data();
    void projectionOfKnownPlaces();
    void metresPerPixel();
    void tileComesFromTheConfiguredServerAndStays();
    void failedTileIsAskedAgainAMinuteLater();
    void tilesOutsideTheWorldAreNeverAsked();
    void positionsDrawnWhereTheProjectionPutsThem();
    void placesBeyondTheWorldAreNotDrawn_data();
    void placesBeyondTheWorldAreNotDrawn();
    void tilesOrTheGrid();
    void dragOfALineEnd();
    void lineDrawnInItsTypesColour_data();
    void lineDrawnInItsTypesColour();
    void positionsReportedUnderTheTracksPath();
    void dragOfTheEmptyMapMovesTheView();
    void pickReportsTheClickedPosition();

private:
    TrackMap *showMap();
    std::unique_ptr<MapTileCache> cache(const QString &urlTemplate);

    QTemporaryDir m_folder;
    std::unique_ptr<MapTileService> m_service;
    std::unique_ptr<MapTileCache> m_tiles;
    std::unique_ptr<QQuickWindow> m_window;
    QString m_template;
};

void TestTrackMap::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
}

void TestTrackMap::init()
{
    m_service = std::make_unique<MapTileService>();
    QVERIFY(m_service->listen());
    m_service->setPlainColour(tileColour);
    m_template = m_service->baseUrl() + QStringLiteral("/tiles/{z}/{x}/{y}.png");
}

void TestTrackMap::cleanup()
{
    m_window.reset();
    m_tiles.reset();
    m_service.reset();
    QDir(m_folder.path()).removeRecursively();
}

std::unique_ptr<MapTileCache> TestTrackMap::cache(const QString &urlTemplate)
{
    auto tiles = std::make_unique<MapTileCache>();
    tiles->setCacheFolder(m_folder.filePath(QStringLiteral("tiles")));
    tiles->setUrlTemplate(urlTemplate);
    return tiles;
}

// A 400 x 300 map of a track with one line and one zone, at zoom 16.
TrackMap *TestTrackMap::showMap()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(400, 300);
    auto *map = new TrackMap(m_window->contentItem());
    map->setSize(QSizeF(400, 300));
    map->setLatitude(-33.79);
    map->setLongitude(150.88);
    map->setZoom(16);
    map->setTrackPath("location.locations[0]");
    map->setLines({ QVariantMap { { "name", "Start Line" },
                                  { "lineType", 0 },
                                  { "a", position(-33.7895, 150.8795) },
                                  { "b", position(-33.7905, 150.8805) } } });
    map->setZones({ QVariantMap { { "name", "Pits" },
                                  { "vertices", QVariantList { position(-33.7910, 150.8810),
                                                               position(-33.7910, 150.8815),
                                                               position(-33.7915, 150.8815) } } } });
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return map;
}

void TestTrackMap::projectionOfKnownPlaces_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPointF>("pixel");
    QTest::addColumn<QPoint>("tile");
    // Pixels of the world map by the slippy-map formula; the tiles are those maps publish.
    QTest::newRow("null island") << 0.0 << 0.0 << 0.0 << QPointF(128, 128) << QPoint(0, 0);
    QTest::newRow("london") << 51.5074 << -0.1278 << 10.0
                            << QPointF(130978.93888, 87169.57060054861) << QPoint(511, 340);
    QTest::newRow("a new track's place") << -33.7925835 << 150.8847052 << 16.0
                                         << QPointF(15420344.91732423, 10063601.404543182)
                                         << QPoint(60235, 39310);
    QTest::newRow("home circuit") << 52.0712 << -1.0163 << 15.0
                                  << QPointF(4170622.493582222, 2768186.8977798456)
                                  << QPoint(16291, 10813);
    QTest::newRow("north-west corner") << 85.0511287798066 << -180.0 << 3.0 << QPointF(0, 0)
                                       << QPoint(0, 0);
    QTest::newRow("beyond the pole clamps") << 89.9 << -180.0 << 3.0 << QPointF(0, 0)
                                            << QPoint(0, 0);
}

void TestTrackMap::projectionOfKnownPlaces()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, zoom);
    QFETCH(QPointF, pixel);
    QFETCH(QPoint, tile);

    const QPointF projected = WebMercator::project({ latitude, longitude }, zoom);
    QVERIFY2(std::abs(projected.x() - pixel.x()) < 1e-4 && std::abs(projected.y() - pixel.y()) < 1e-4,
             qPrintable(QStringLiteral("%1, %2").arg(projected.x(), 0, 'f', 6).arg(projected.y(), 0, 'f', 6)));
    QCOMPARE(QPoint(int(std::floor(projected.x() / 256)), int(std::floor(std::max(0.0, projected.y()) / 256))),
             tile);
    // And back, within a millimetre.
    const WebMercator::Coordinate back = WebMercator::unproject(projected, zoom);
    QVERIFY(std::abs(back.latitude - std::min(latitude, WebMercator::maxLatitude)) < 1e-8);
    QVERIFY(std::abs(back.longitude - longitude) < 1e-8);
}

void TestTrackMap::metresPerPixel()
{
    QVERIFY(std::abs(WebMercator::metresPerPixel(0, 0) - 156543.03392804097) < 1e-6);
    QVERIFY(std::abs(WebMercator::metresPerPixel(60, 1) - 156543.03392804097 / 4) < 1e-6);
}

void TestTrackMap::tileComesFromTheConfiguredServerAndStays()
{
    m_tiles = cache(m_template);
    QSignalSpy arrived(m_tiles.get(), &MapTileCache::tileArrived);
    QVERIFY(m_tiles->tile({ 3, 4, 2 }).isNull());
    QVERIFY(arrived.wait(10000));
    QCOMPARE(m_service->requests(), QStringList { "GET /tiles/3/4/2.png" });
    const QImage tile = m_tiles->tile({ 3, 4, 2 });
    QCOMPARE(tile.size(), QSize(256, 256));
    QVERIFY(near(tile.pixel(100, 100), tileColour, 0));
    // West of the first tile the world goes on from its east end.
    QVERIFY(m_tiles->tile({ 3, 4 - 8, 2 }).cacheKey() == tile.cacheKey());
    QVERIFY(QFile::exists(m_tiles->cachedFilePath({ 3, 4, 2 })));

    // Another run reads it from the disk and asks nothing.
    auto later = cache(m_template);
    QVERIFY(near(later->tile({ 3, 4, 2 }).pixel(0, 0), tileColour, 0));
    QCOMPARE(m_service->requests().size(), 1);

    // Another server's tiles are its own.
    auto other = cache(m_template + QStringLiteral("?style=2"));
    QVERIFY(other->tile({ 3, 4, 2 }).isNull());
    QTRY_COMPARE(m_service->requests().size(), 2);
    QCOMPARE(m_service->requests().last(), QStringLiteral("GET /tiles/3/4/2.png?style=2"));
}

void TestTrackMap::failedTileIsAskedAgainAMinuteLater()
{
    qint64 now = 0;
    m_tiles = cache(m_template);
    m_tiles->setClock([&now] { return now; });
    auto *network = m_tiles->findChild<QNetworkAccessManager *>();
    QVERIFY(network);
    QSignalSpy answered(network, &QNetworkAccessManager::finished);
    m_service->setStatus(503);
    QVERIFY(m_tiles->tile({ 5, 1, 1 }).isNull());
    QVERIFY(answered.wait(10000));
    QCOMPARE(m_service->requests().size(), 1);

    // Until a minute has passed the tile is not asked for again.
    now += MapTileCache::retryAfterMs - 1;
    QVERIFY(m_tiles->tile({ 5, 1, 1 }).isNull());
    QCOMPARE(requestsUnderWay(m_tiles.get()), 0);
    QCOMPARE(answered.size(), 1);
    QCOMPARE(m_service->requests().size(), 1);

    m_service->setStatus(0);
    now += 1;
    QSignalSpy arrived(m_tiles.get(), &MapTileCache::tileArrived);
    QVERIFY(m_tiles->tile({ 5, 1, 1 }).isNull());
    QVERIFY(arrived.wait(10000));
    QCOMPARE(m_service->requests().size(), 2);
    QVERIFY(!m_tiles->tile({ 5, 1, 1 }).isNull());
    QVERIFY(QFile::exists(m_tiles->cachedFilePath({ 5, 1, 1 })));
}

void TestTrackMap::tilesOutsideTheWorldAreNeverAsked()
{
    m_tiles = cache(m_template);
    for (const MapTileCache::TileId id : { MapTileCache::TileId { 2, 0, -1 },
                                           MapTileCache::TileId { 2, 0, 4 },
                                           MapTileCache::TileId { -1, 0, 0 },
                                           MapTileCache::TileId { 23, 0, 0 } })
        QVERIFY(m_tiles->tile(id).isNull());
    // A template that is no web address fails without a request.
    auto broken = cache(QStringLiteral("file:///etc/{z}/{x}/{y}"));
    QVERIFY(broken->tile({ 1, 0, 0 }).isNull());
    QCOMPARE(requestsUnderWay(m_tiles.get()), 0);
    QCOMPARE(requestsUnderWay(broken.get()), 0);
    QVERIFY(m_service->requests().isEmpty());
}

void TestTrackMap::positionsDrawnWhereTheProjectionPutsThem()
{
    TrackMap *map = showMap();
    QVERIFY(map);
    // The track's position is the centre of the view; others lie off it by their world pixels.
    QCOMPARE(map->pointOf(-33.79, 150.88), QPointF(200, 150));
    const QPointF centre = WebMercator::project({ -33.79, 150.88 }, 16);
    const QPointF other = WebMercator::project({ -33.7895, 150.8795 }, 16);
    const QPointF shown = map->pointOf(-33.7895, 150.8795);
    QVERIFY(QLineF(shown, QPointF(200, 150) + other - centre).length() < 1e-6);
    const QVariantMap back = map->coordinateAt(shown);
    QVERIFY(std::abs(back.value("latitude").toDouble() - -33.7895) < 1e-9);
    QVERIFY(std::abs(back.value("longitude").toDouble() - 150.8795) < 1e-9);

    // At one zoom level more every offset doubles.
    map->setZoom(17);
    QVERIFY(QLineF(map->pointOf(-33.7895, 150.8795), QPointF(200, 150) + (other - centre) * 2)
                    .length() < 1e-6);
}

void TestTrackMap::placesBeyondTheWorldAreNotDrawn_data()
{
    QTest::addColumn<double>("trackLongitude");
    QTest::addColumn<double>("endLatitude");
    QTest::addColumn<double>("endLongitude");
    const double most = std::numeric_limits<double>::max();
    const double none = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("the track and a line end at the largest longitude")
            << most << -33.7895 << most;
    QTest::newRow("the track at no longitude") << none << -33.7895 << 150.8795;
    QTest::newRow("a line end and a vertex of no number") << 150.88 << none << none;
}

// A position a document holds far beyond the world's, or that is no number, has no place in the
// view: the map draws what has one and nothing where there is none, and asks for no tile it
// cannot number.
void TestTrackMap::placesBeyondTheWorldAreNotDrawn()
{
    QFETCH(double, trackLongitude);
    QFETCH(double, endLatitude);
    QFETCH(double, endLongitude);
    // Qt's word on a shape drawn at no place.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QPainterPath|NaN|invalid coordinates")));
    TrackMap *map = showMap();
    QVERIFY(map);
    m_tiles = cache(m_template);
    map->setTiles(m_tiles.get());
    map->setLongitude(trackLongitude);
    map->setDetectionRadius(50);
    map->setLines({ QVariantMap { { "name", "Start Line" },
                                  { "a", position(endLatitude, endLongitude) },
                                  { "b", position(-33.7905, 150.8805) } } });
    map->setZones({ QVariantMap { { "name", "Pits" },
                                  { "vertices", QVariantList { position(endLatitude, endLongitude),
                                                               position(-33.7910, 150.8815),
                                                               position(-33.7915, 150.8815) } } } });
    const QImage frame = m_window->grabWindow();
    QVERIFY(!frame.isNull());
    const QPointF b = map->pointOf(-33.7905, 150.8805);
    if (std::isfinite(b.x()) && std::isfinite(b.y())) {
        // The end that has a place keeps its white handle.
        QVERIFY(near(frame.pixel(b.toPoint()), Qt::white, 30));
    } else {
        // A view centred on no place: no tile, no request.
        QCOMPARE(map->tilesDrawn(), 0);
        QCOMPARE(requestsUnderWay(m_tiles.get()), 0);
    }
}

void TestTrackMap::tilesOrTheGrid()
{
    TrackMap *map = showMap();
    QVERIFY(map);
    const QPoint corner(5, 5);
    // No tiles to be had: the plain grid's background.
    QVERIFY(!near(m_window->grabWindow().pixel(corner), tileColour));
    QCOMPARE(map->tilesDrawn(), 0);

    // From the server: every tile in view, requested from the configured template.
    m_tiles = cache(m_template);
    map->setTiles(m_tiles.get());
    QTRY_VERIFY(map->tilesDrawn() >= 4);
    const QPointF world = WebMercator::project({ -33.79, 150.88 }, 16);
    const QString centreTile = QStringLiteral("GET /tiles/16/%1/%2.png")
                                       .arg(int(world.x() / 256))
                                       .arg(int(world.y() / 256));
    QVERIFY2(m_service->requests().contains(centreTile), qPrintable(m_service->requests().join(", ")));
    QTRY_VERIFY(near(m_window->grabWindow().pixel(corner), tileColour));

    // The geometry lies over the tiles: the handles of the line ends are white.
    const QPointF end = map->pointOf(-33.7895, 150.8795);
    QTRY_VERIFY(near(m_window->grabWindow().pixel(end.toPoint()), Qt::white, 30));

    // The server stops answering: tiles of a zoom never fetched show the grid again.
    m_service->setStatus(404);
    map->setZoom(12);
    QTRY_COMPARE(map->tilesDrawn(), 0);
    QTRY_VERIFY(!near(m_window->grabWindow().pixel(corner), tileColour));
}

void TestTrackMap::dragOfALineEnd()
{
    TrackMap *map = showMap();
    QVERIFY(map);
    QSignalSpy started(map, &TrackMap::dragStarted);
    QSignalSpy dragged(map, &TrackMap::positionDragged);
    QSignalSpy finished(map, &TrackMap::dragFinished);
    const QPoint from = map->pointOf(-33.7905, 150.8805).toPoint();
    const QPoint to = from + QPoint(60, 25);
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, from);
    QTest::mouseMove(m_window.get(), from + QPoint(10, 5));
    QTest::mouseMove(m_window.get(), to);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, to);

    const QString end = QStringLiteral("location.locations[0].lines[0].b");
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().first().toString(), end);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toString(), end);
    QVERIFY(dragged.size() >= 1);
    // The last move puts the end under the pointer (less the press's distance from its centre).
    const QVariantMap expected = map->coordinateAt(QPointF(to) + (map->pointOf(-33.7905, 150.8805) - QPointF(from)));
    const QList<QVariant> last = dragged.last();
    QCOMPARE(last.at(0).toString(), end);
    QVERIFY(std::abs(last.at(1).toDouble() - expected.value("latitude").toDouble()) < 1e-9);
    QVERIFY(std::abs(last.at(2).toDouble() - expected.value("longitude").toDouble()) < 1e-9);

    // A vertex of the zone is a handle too; a click without moving drags nothing.
    const QPoint vertex = map->pointOf(-33.7915, 150.8815).toPoint();
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, vertex);
    QCOMPARE(started.size(), 1);
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, vertex);
    QTest::mouseMove(m_window.get(), vertex + QPoint(-20, -20));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, vertex + QPoint(-20, -20));
    QCOMPARE(started.size(), 2);
    QCOMPARE(started.last().first().toString(), QStringLiteral("location.locations[0].zones[0].vertices[2]"));
    QCOMPARE(finished.size(), 2);
}

void TestTrackMap::lineDrawnInItsTypesColour_data()
{
    QTest::addColumn<QVariant>("lineType");
    QTest::addColumn<QColor>("colour");
    const QColor startFinish(0x2e, 0xcc, 0x71);
    QTest::newRow("start and finish, by its number") << QVariant(0) << startFinish;
    // The document's text leaves out a value of 0.
    QTest::newRow("start and finish, left out") << QVariant() << startFinish;
    QTest::newRow("start, by its name") << QVariant("StartLine") << startFinish;
    QTest::newRow("finish, by its name") << QVariant("FinishLine") << QColor(0xe7, 0x4c, 0x3c);
    QTest::newRow("sector, by its name") << QVariant("SectorLine") << QColor(0xf1, 0xc4, 0x0f);
    QTest::newRow("the user's own, by its number") << QVariant(100) << QColor(0xb0, 0x6c, 0xe6);
}

// A line's type as the track's configuration holds it, by number or by the schema's name.
void TestTrackMap::lineDrawnInItsTypesColour()
{
    QFETCH(QVariant, lineType);
    QFETCH(QColor, colour);
    TrackMap *map = showMap();
    QVERIFY(map);
    QVariantMap line { { "a", position(-33.7895, 150.8795) }, { "b", position(-33.7905, 150.8805) } };
    if (lineType.isValid())
        line.insert("lineType", lineType);
    map->setLines({ line });
    // A quarter of the way from A: clear of the ends' handles and of the name.
    const QPointF on = (3 * map->pointOf(-33.7895, 150.8795) + map->pointOf(-33.7905, 150.8805)) / 4;
    QTRY_VERIFY2(near(m_window->grabWindow().pixel(on.toPoint()), colour),
                 qPrintable(QColor(m_window->grabWindow().pixel(on.toPoint())).name()));
}

// Each line and zone is reported as the element of the track's lists it is, under the track's
// path as it is now.
void TestTrackMap::positionsReportedUnderTheTracksPath()
{
    TrackMap *map = showMap();
    QVERIFY(map);
    map->setTrackPath("location.locations[3]");
    QSignalSpy started(map, &TrackMap::dragStarted);
    for (const QPoint from : { map->pointOf(-33.7895, 150.8795).toPoint(),
                               map->pointOf(-33.7910, 150.8810).toPoint() }) {
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, from);
        QTest::mouseMove(m_window.get(), from + QPoint(10, 5));
        QTest::mouseMove(m_window.get(), from + QPoint(20, 10));
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, from + QPoint(20, 10));
    }
    QCOMPARE(started.size(), 2);
    QCOMPARE(started.at(0).first().toString(), QStringLiteral("location.locations[3].lines[0].a"));
    QCOMPARE(started.at(1).first().toString(),
             QStringLiteral("location.locations[3].zones[0].vertices[0]"));
}

void TestTrackMap::dragOfTheEmptyMapMovesTheView()
{
    TrackMap *map = showMap();
    QVERIFY(map);
    QSignalSpy started(map, &TrackMap::dragStarted);
    const QPoint from(60, 260);
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, from);
    QTest::mouseMove(m_window.get(), from + QPoint(-20, -10));
    QTest::mouseMove(m_window.get(), from + QPoint(-40, -30));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, from + QPoint(-40, -30));
    QCOMPARE(started.size(), 0);
    QVERIFY(QLineF(map->pointOf(-33.79, 150.88), QPointF(160, 120)).length() < 1e-6);
    map->recentre();
    QCOMPARE(map->pointOf(-33.79, 150.88), QPointF(200, 150));
}

void TestTrackMap::pickReportsTheClickedPosition()
{
    TrackMap *map = showMap();
    QVERIFY(map);
    QSignalSpy picked(map, &TrackMap::positionPicked);
    QSignalSpy started(map, &TrackMap::dragStarted);
    map->setPickTarget(QStringLiteral("location.locations[0]"));
    // Even over a handle the click places the position.
    const QPoint at = map->pointOf(-33.7905, 150.8805).toPoint();
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, at);
    QCOMPARE(picked.size(), 1);
    QCOMPARE(started.size(), 0);
    const QVariantMap expected = map->coordinateAt(at);
    QCOMPARE(picked.first().at(0).toString(), QStringLiteral("location.locations[0]"));
    QCOMPARE(picked.first().at(1).toDouble(), expected.value("latitude").toDouble());
    QCOMPARE(picked.first().at(2).toDouble(), expected.value("longitude").toDouble());

    // Without a target a click picks nothing.
    map->setPickTarget(QString());
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(picked.size(), 1);
}

QTEST_MAIN(TestTrackMap)
#include "tst_trackmap.moc"
