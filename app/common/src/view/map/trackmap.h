#pragma once

#include "maptilecache.h"
#include "webmercator.h"

#include <optional>

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariant>

/// A street map of one track: its position, detection circle, lines and zones and the vehicle's
/// live position over the tiles of a tile cache (or a plain grid), on which positions are picked
/// and line ends and zone vertices dragged. Positions are reported by the configuration path of
/// the message holding their "lat" and "long": a line's or zone's under the track's path.
class TrackMap : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(MapTileCache *tiles READ tiles WRITE setTiles NOTIFY tilesChanged)
    Q_PROPERTY(double latitude READ latitude WRITE setLatitude NOTIFY latitudeChanged)
    Q_PROPERTY(double longitude READ longitude WRITE setLongitude NOTIFY longitudeChanged)
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(double detectionRadius READ detectionRadius WRITE setDetectionRadius NOTIFY
                       detectionRadiusChanged)
    /// The track's path in the configuration: line `i` stands at `<trackPath>.lines[i]`, zone `i`
    /// at `<trackPath>.zones[i]`.
    Q_PROPERTY(QString trackPath READ trackPath WRITE setTrackPath NOTIFY trackPathChanged)
    /// The track's lines and zones as its configuration holds them: a line's "name", "lineType"
    /// (its number, or the schema's name of it), "a" and "b"; a zone's "name" and "vertices".
    Q_PROPERTY(QVariantList lines READ lines WRITE setLines NOTIFY linesChanged)
    Q_PROPERTY(QVariantList zones READ zones WRITE setZones NOTIFY zonesChanged)
    Q_PROPERTY(int selectedLine READ selectedLine WRITE setSelectedLine NOTIFY selectedLineChanged)
    Q_PROPERTY(int selectedZone READ selectedZone WRITE setSelectedZone NOTIFY selectedZoneChanged)
    Q_PROPERTY(bool vehicleVisible READ vehicleVisible WRITE setVehicleVisible NOTIFY
                       vehicleVisibleChanged)
    Q_PROPERTY(double vehicleLatitude READ vehicleLatitude WRITE setVehicleLatitude NOTIFY
                       vehicleLatitudeChanged)
    Q_PROPERTY(double vehicleLongitude READ vehicleLongitude WRITE setVehicleLongitude NOTIFY
                       vehicleLongitudeChanged)
    Q_PROPERTY(QString pickTarget READ pickTarget WRITE setPickTarget NOTIFY pickTargetChanged)
    Q_PROPERTY(int tilesDrawn READ tilesDrawn NOTIFY tilesDrawnChanged)

public:
    /// The deepest zoom level of the tiles; deeper views scale them up.
    static constexpr int maxTileZoom = 19;
    /// How near the pointer a handle is taken, in pixels.
    static constexpr double handleReach = 9.0;

    explicit TrackMap(QQuickItem *parent = nullptr);

    MapTileCache *tiles() const { return m_tiles; }
    void setTiles(MapTileCache *tiles);
    double latitude() const { return m_position.latitude; }
    void setLatitude(double latitude);
    double longitude() const { return m_position.longitude; }
    void setLongitude(double longitude);
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    double detectionRadius() const { return m_detectionRadius; }
    void setDetectionRadius(double radius);
    QString trackPath() const { return m_trackPath; }
    void setTrackPath(const QString &path);
    QVariantList lines() const { return m_linesValue; }
    void setLines(const QVariantList &lines);
    QVariantList zones() const { return m_zonesValue; }
    void setZones(const QVariantList &zones);
    int selectedLine() const { return m_selectedLine; }
    void setSelectedLine(int line);
    int selectedZone() const { return m_selectedZone; }
    void setSelectedZone(int zone);
    bool vehicleVisible() const { return m_vehicleVisible; }
    void setVehicleVisible(bool visible);
    double vehicleLatitude() const { return m_vehicle.latitude; }
    void setVehicleLatitude(double latitude);
    double vehicleLongitude() const { return m_vehicle.longitude; }
    void setVehicleLongitude(double longitude);
    QString pickTarget() const { return m_pickTarget; }
    void setPickTarget(const QString &path);
    int tilesDrawn() const { return m_tilesDrawn; }

    /// The item's pixel at a position, in the current view.
    Q_INVOKABLE QPointF pointOf(double latitude, double longitude) const;
    /// The position at an item pixel, as "latitude" and "longitude".
    Q_INVOKABLE QVariantMap coordinateAt(QPointF point) const;
    /// Centres the view on the track's position again after the user moved it.
    Q_INVOKABLE void recentre();

    void paint(QPainter *painter) override;

signals:
    void tilesChanged();
    void latitudeChanged(double latitude);
    void longitudeChanged(double longitude);
    void zoomChanged(double zoom);
    void detectionRadiusChanged(double radius);
    void trackPathChanged();
    void linesChanged();
    void zonesChanged();
    void selectedLineChanged(int line);
    void selectedZoneChanged(int zone);
    void vehicleVisibleChanged(bool visible);
    void vehicleLatitudeChanged(double latitude);
    void vehicleLongitudeChanged(double longitude);
    void pickTargetChanged(const QString &path);
    void tilesDrawnChanged(int count);
    /// A click on the map while a pick target was set.
    void positionPicked(const QString &path, double latitude, double longitude);
    /// A drag of the handle of the position at `path` began, moved it, and ended (or was cut).
    void dragStarted(const QString &path);
    void positionDragged(const QString &path, double latitude, double longitude);
    void dragFinished(const QString &path);

protected:
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void hoverMoveEvent(QHoverEvent *event) override;

private:
    struct Line
    {
        QString path;
        QString name;
        int type = 0;
        WebMercator::Coordinate a;
        WebMercator::Coordinate b;
    };
    struct Zone
    {
        QString path;
        QString name;
        QList<WebMercator::Coordinate> vertices;
    };
    struct Handle
    {
        QString path;
        QPointF point;
    };
    struct PlacedTile
    {
        QRectF cell;
        QImage image; ///< null where no tile can be had yet
    };

    WebMercator::Coordinate viewCentre() const;
    QPointF topLeftInWorld() const;
    QPointF pointOf(WebMercator::Coordinate coordinate) const;
    WebMercator::Coordinate coordinateOf(QPointF point) const;
    /// The draggable handles, the selected line's and zone's first.
    QList<Handle> handles() const;
    std::optional<Handle> handleAt(QPointF point) const;
    /// The lines and zones drawn, from their values under the track's path.
    void readGeometry();
    void refresh();
    void paintTiles(QPainter *painter) const;
    void paintGeometry(QPainter *painter) const;
    void endDrag();

    QPointer<MapTileCache> m_tiles;
    QMetaObject::Connection m_tileConnection;
    WebMercator::Coordinate m_position;
    // Where the user moved the view; none while it is centred on the track.
    std::optional<WebMercator::Coordinate> m_movedCentre;
    double m_zoom = 4;
    double m_detectionRadius = 0;
    QString m_trackPath;
    QVariantList m_linesValue;
    QVariantList m_zonesValue;
    QList<Line> m_lines;
    QList<Zone> m_zones;
    int m_selectedLine = -1;
    int m_selectedZone = -1;
    bool m_vehicleVisible = false;
    WebMercator::Coordinate m_vehicle;
    QString m_pickTarget;
    int m_tilesDrawn = 0;
    // What the last polish found in view, for the painting.
    QList<PlacedTile> m_placedTiles;
    QString m_attribution;

    // The pointer's gesture: a press, then a handle drag, a pan or (without moving) a click.
    QPointF m_pressPoint;
    QPointF m_lastPoint;
    bool m_moved = false;
    std::optional<Handle> m_grabbed;
    QPointF m_grabOffset;
};
