/*
 * Draws a slippy map with a track's detection circle, zones, lines, reference position and
 * vehicle, and lets the user pan it, drag handles and pick positions. Setters store a value,
 * signal it and call refresh(), which schedules updatePolish() to collect the tiles in view and
 * then paint() to draw them. Everything is placed through pointOf() and coordinateOf(), which
 * convert between coordinates and item pixels from the current centre and zoom. Edits are only
 * reported, by element path: the lines and zones change when new lists are set. A mouse gesture
 * keeps its state from press until endDrag().
 */
#include "trackmap.h"

#include "constants.pb.h"

#include <algorithm>
#include <cmath>

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleHints>

namespace {

const QColor backgroundColour(0x12, 0x16, 0x1c);
const QColor gridColour(0x2a, 0x31, 0x3c);
const QColor fineGridColour(0x1c, 0x22, 0x2a);
const QColor circleColour(0x3d, 0x8b, 0xfd);
const QColor zoneColour(0xff, 0x8c, 0x1a);
const QColor trackColour(0xe0, 0x30, 0x30);
const QColor vehicleColour(0x2f, 0x9b, 0xff);

// The colour of a line by its role: start and finish green, finish red, sectors yellow, the
// user's own lines violet.
QColor lineColour(int type)
{
    switch (type) {
    case 0:
    case 1:
        return QColor(0x2e, 0xcc, 0x71);
    case 2:
        return QColor(0xe7, 0x4c, 0x3c);
    case 3:
        return QColor(0xf1, 0xc4, 0x0f);
    default:
        return QColor(0xb0, 0x6c, 0xe6);
    }
}

// A line's type as its configuration gives it: by its number, or by the schema's name of it, as
// the document's text spells it.
int lineTypeOf(const QVariant &value)
{
    // A missing or unconvertible value gives 0 from toInt(), the same type that an unknown name
    // gets below.
    if (value.typeId() != QMetaType::QString)
        return value.toInt();
    api::SectorLineType type = api::StartFinishLine;
    return api::SectorLineType_Parse(value.toString().toStdString(), &type) ? int(type) : 0;
}

WebMercator::Coordinate coordinateValue(const QVariant &value)
{
    // Reads the keys "lat" and "long". A missing key counts as 0, so an empty map becomes the
    // point 0, 0.
    const QVariantMap map = value.toMap();
    return { map.value(QStringLiteral("lat")).toDouble(),
             map.value(QStringLiteral("long")).toDouble() };
}

// Text with a dark outline, readable over any tile.
void outlinedText(QPainter *painter, QPointF at, const QString &text, const QColor &colour)
{
    // The stroke goes first and the fill covers its inner half, so a pen 3 wide leaves about 1.5
    // pixels of dark rim around the letters.
    QPainterPath path;
    path.addText(at, painter->font(), text);
    painter->strokePath(path, QPen(QColor(0, 0, 0, 200), 3));
    painter->fillPath(path, colour);
}

// Whether a point of the view has a place in it: a position far beyond the world's (a longitude
// near the largest a document holds, or no number at all) has no finite pixel, and is not drawn.
bool placed(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

void dot(QPainter *painter, QPointF at, double radius, const QColor &fill, const QColor &border)
{
    // The check sits here so that callers can pass a point without testing it, as the vehicle and
    // the zone vertices do.
    if (!placed(at))
        return;
    painter->setPen(QPen(border, 2));
    painter->setBrush(fill);
    painter->drawEllipse(at, radius, radius);
}

}

TrackMap::TrackMap(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    // Presses of other buttons are not taken and can go on to items beneath.
    setAcceptedMouseButtons(Qt::LeftButton);
    // Without this no hoverMoveEvent() arrives, and the cursor would not change over a handle.
    setAcceptHoverEvents(true);
    setAntialiasing(true);
    // An opaque item must cover its whole area at every paint, which the background fill at the
    // start of paint() does.
    setOpaquePainting(true);
    setCursor(Qt::OpenHandCursor);
}

void TrackMap::setTiles(MapTileCache *tiles)
{
    if (m_tiles == tiles)
        return;
    // Drops the previous cache's connection first, so that only the current cache can trigger a
    // refresh.
    disconnect(m_tileConnection);
    m_tiles = tiles;
    // An arriving tile is not drawn directly: the refresh makes updatePolish() ask the cache again
    // for the tiles in view.
    if (tiles)
        m_tileConnection = connect(tiles, &MapTileCache::tileArrived, this, [this] { refresh(); });
    emit tilesChanged();
    refresh();
}

void TrackMap::setLatitude(double latitude)
{
    if (m_position.latitude == latitude)
        return;
    m_position.latitude = latitude;
    // A new reference position ends any panning, so the view goes back to following m_position.
    m_movedCentre.reset();
    emit latitudeChanged(latitude);
    refresh();
}

void TrackMap::setLongitude(double longitude)
{
    if (m_position.longitude == longitude)
        return;
    m_position.longitude = longitude;
    m_movedCentre.reset();
    emit longitudeChanged(longitude);
    refresh();
}

void TrackMap::setZoom(double zoom)
{
    // Clamped before the comparison, so asking for -3 while already at 0 counts as no change and
    // emits nothing.
    zoom = std::clamp(zoom, 0.0, double(MapTileCache::maxZoom));
    if (m_zoom == zoom)
        return;
    m_zoom = zoom;
    emit zoomChanged(zoom);
    refresh();
}

void TrackMap::setDetectionRadius(double radius)
{
    if (m_detectionRadius == radius)
        return;
    m_detectionRadius = radius;
    emit detectionRadiusChanged(radius);
    refresh();
}

void TrackMap::setTrackPath(const QString &path)
{
    if (m_trackPath == path)
        return;
    m_trackPath = path;
    emit trackPathChanged();
    // The element paths start with the track path, so they are all rebuilt even though the lists
    // are the same.
    readGeometry();
    refresh();
}

void TrackMap::setLines(const QVariantList &lines)
{
    if (m_linesValue == lines)
        return;
    m_linesValue = lines;
    emit linesChanged();
    readGeometry();
    refresh();
}

void TrackMap::setZones(const QVariantList &zones)
{
    if (m_zonesValue == zones)
        return;
    m_zonesValue = zones;
    emit zonesChanged();
    readGeometry();
    refresh();
}

// Rebuilds the drawn lines and zones from the stored lists. Entry i always comes from list element
// i, even when that element is empty, because the selected indexes and the element paths both
// count on the same positions.
void TrackMap::readGeometry()
{
    const auto elementPath = [this](const char *list, qsizetype index) {
        // For the track path "track", the third line gets "track.lines[2]".
        return QStringLiteral("%1.%2[%3]").arg(m_trackPath, QLatin1String(list)).arg(index);
    };
    m_lines.clear();
    for (qsizetype i = 0; i < m_linesValue.size(); ++i) {
        const QVariantMap line = m_linesValue.at(i).toMap();
        m_lines.append({ elementPath("lines", i), line.value(QStringLiteral("name")).toString(),
                         lineTypeOf(line.value(QStringLiteral("lineType"))),
                         coordinateValue(line.value(QStringLiteral("a"))),
                         coordinateValue(line.value(QStringLiteral("b"))) });
    }
    m_zones.clear();
    for (qsizetype i = 0; i < m_zonesValue.size(); ++i) {
        const QVariantMap zone = m_zonesValue.at(i).toMap();
        Zone entry { elementPath("zones", i), zone.value(QStringLiteral("name")).toString(), {} };
        for (const QVariant &vertex : zone.value(QStringLiteral("vertices")).toList())
            entry.vertices.append(coordinateValue(vertex));
        m_zones.append(entry);
    }
}

void TrackMap::setSelectedLine(int line)
{
    if (m_selectedLine == line)
        return;
    m_selectedLine = line;
    emit selectedLineChanged(line);
    refresh();
}

void TrackMap::setSelectedZone(int zone)
{
    if (m_selectedZone == zone)
        return;
    m_selectedZone = zone;
    emit selectedZoneChanged(zone);
    refresh();
}

void TrackMap::setVehicleVisible(bool visible)
{
    if (m_vehicleVisible == visible)
        return;
    m_vehicleVisible = visible;
    emit vehicleVisibleChanged(visible);
    refresh();
}

void TrackMap::setVehicleLatitude(double latitude)
{
    if (m_vehicle.latitude == latitude)
        return;
    m_vehicle.latitude = latitude;
    emit vehicleLatitudeChanged(latitude);
    // The signal goes out even while the vehicle is hidden, but a redraw would then change
    // nothing. setVehicleVisible() refreshes when it is shown again.
    if (m_vehicleVisible)
        refresh();
}

void TrackMap::setVehicleLongitude(double longitude)
{
    if (m_vehicle.longitude == longitude)
        return;
    m_vehicle.longitude = longitude;
    emit vehicleLongitudeChanged(longitude);
    if (m_vehicleVisible)
        refresh();
}

void TrackMap::setPickTarget(const QString &path)
{
    if (m_pickTarget == path)
        return;
    m_pickTarget = path;
    // The cross stays for the whole pick, since hoverMoveEvent() leaves the cursor alone while a
    // target is set.
    setCursor(path.isEmpty() ? Qt::OpenHandCursor : Qt::CrossCursor);
    emit pickTargetChanged(path);
}

WebMercator::Coordinate TrackMap::viewCentre() const
{
    // The centre is the reference position until the user pans, then the panned centre until
    // recentre() or a new position clears it.
    return m_movedCentre.value_or(m_position);
}

QPointF TrackMap::topLeftInWorld() const
{
    // World pixels are counted at the current zoom. A centre at 5000, 3000 in an item of 800 by
    // 600 puts the top left corner at 4600, 2700.
    return WebMercator::project(viewCentre(), m_zoom) - QPointF(width() / 2, height() / 2);
}

QPointF TrackMap::pointOf(WebMercator::Coordinate coordinate) const
{
    return WebMercator::project(coordinate, m_zoom) - topLeftInWorld();
}

WebMercator::Coordinate TrackMap::coordinateOf(QPointF point) const
{
    // The exact reverse of pointOf(): the corner is added back before unprojecting, so both must
    // use the same centre and zoom.
    return WebMercator::unproject(point + topLeftInWorld(), m_zoom);
}

QPointF TrackMap::pointOf(double latitude, double longitude) const
{
    return pointOf(WebMercator::Coordinate { latitude, longitude });
}

QVariantMap TrackMap::coordinateAt(QPointF point) const
{
    const WebMercator::Coordinate coordinate = coordinateOf(point);
    // These keys are "latitude" and "longitude", not the "lat" and "long" that coordinateValue()
    // reads, so the result cannot be fed back as a line end unchanged.
    return { { QStringLiteral("latitude"), coordinate.latitude },
             { QStringLiteral("longitude"), coordinate.longitude } };
}

void TrackMap::recentre()
{
    if (!m_movedCentre)
        return;
    m_movedCentre.reset();
    refresh();
}

// Lists the line ends and zone vertices that can be grabbed, each with its element path and its
// pixel in the current view. The order matters: the selected line and zone come first, because
// handleAt() takes the first match.
QList<TrackMap::Handle> TrackMap::handles() const
{
    QList<Handle> found;
    const auto addLine = [&](const Line &line) {
        found.append({ line.path + QStringLiteral(".a"), pointOf(line.a) });
        found.append({ line.path + QStringLiteral(".b"), pointOf(line.b) });
    };
    const auto addZone = [&](const Zone &zone) {
        for (qsizetype i = 0; i < zone.vertices.size(); ++i)
            found.append({ zone.path + QStringLiteral(".vertices[%1]").arg(i),
                           pointOf(zone.vertices.at(i)) });
    };
    // A selection of -1 or past the end adds nothing here, and the loops below then list every
    // element.
    if (m_selectedLine >= 0 && m_selectedLine < m_lines.size())
        addLine(m_lines.at(m_selectedLine));
    if (m_selectedZone >= 0 && m_selectedZone < m_zones.size())
        addZone(m_zones.at(m_selectedZone));
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (i != m_selectedLine)
            addLine(m_lines.at(i));
    }
    for (qsizetype i = 0; i < m_zones.size(); ++i) {
        if (i != m_selectedZone)
            addZone(m_zones.at(i));
    }
    return found;
}

std::optional<TrackMap::Handle> TrackMap::handleAt(QPointF point) const
{
    for (const Handle &handle : handles()) {
        // The first handle within reach wins, not the nearest, so a selected handle is preferred
        // where several overlap.
        if (QLineF(handle.point, point).length() <= handleReach)
            return handle;
    }
    return std::nullopt;
}

void TrackMap::mousePressEvent(QMouseEvent *event)
{
    m_pressPoint = event->position();
    m_lastPoint = m_pressPoint;
    m_moved = false;
    // Picking takes the click wherever it lands; otherwise a press on a handle grabs it.
    m_grabbed = m_pickTarget.isEmpty() ? handleAt(m_pressPoint) : std::nullopt;
    // Keeps the handle from jumping to the pointer: one at 100, 100 pressed at 103, 98 has the
    // offset -3, 2, and moving to 110, 98 puts it at 107, 100.
    if (m_grabbed)
        m_grabOffset = m_grabbed->point - m_pressPoint;
    // Stops an ancestor that filters mouse events, such as a Flickable, from taking over the drag.
    // endDrag() releases this again.
    setKeepMouseGrab(true);
    // Escape, which ends a pick, comes here.
    forceActiveFocus(Qt::MouseFocusReason);
    event->accept();
}

void TrackMap::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF point = event->position();
    if (!m_moved) {
        // Small movements still count as a click. m_lastPoint stays at the press meanwhile, so the
        // first pan step covers the whole distance and the map does not lag behind the pointer.
        if (QLineF(point, m_pressPoint).length() < QGuiApplication::styleHints()->startDragDistance())
            return;
        m_moved = true;
        if (m_grabbed)
            emit dragStarted(m_grabbed->path);
    }
    if (m_grabbed) {
        const WebMercator::Coordinate at = coordinateOf(point + m_grabOffset);
        // The item does not move its own copy; the handle follows once the receiver sets new lines
        // or zones. m_grabbed holds the path by value, so rebuilding the lists in between does not
        // disturb the drag.
        emit positionDragged(m_grabbed->path, at.latitude, at.longitude);
    } else {
        // The centre moves against the pointer: 10 pixels to the right shifts it 10 world pixels
        // to the left, so the ground stays under the pointer.
        m_movedCentre = WebMercator::unproject(
                WebMercator::project(viewCentre(), m_zoom) - (point - m_lastPoint), m_zoom);
        refresh();
    }
    m_lastPoint = point;
    event->accept();
}

void TrackMap::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a click picks; a drag while a target is set pans the map and leaves the pick open.
    if (!m_moved && !m_pickTarget.isEmpty()) {
        const WebMercator::Coordinate at = coordinateOf(event->position());
        emit positionPicked(m_pickTarget, at.latitude, at.longitude);
    }
    endDrag();
    event->accept();
}

void TrackMap::mouseUngrabEvent()
{
    // The grab can be lost without a release, and a drag in progress must still be closed.
    endDrag();
}

void TrackMap::endDrag()
{
    setKeepMouseGrab(false);
    // dragFinished pairs with dragStarted, which also needs both a grabbed handle and a real
    // movement. The state is cleared afterwards, so a second call, after release and then ungrab,
    // emits nothing.
    if (m_grabbed && m_moved)
        emit dragFinished(m_grabbed->path);
    m_grabbed.reset();
    m_moved = false;
}

void TrackMap::hoverMoveEvent(QHoverEvent *event)
{
    if (m_pickTarget.isEmpty())
        setCursor(handleAt(event->position()) ? Qt::SizeAllCursor : Qt::OpenHandCursor);
    QQuickPaintedItem::hoverMoveEvent(event);
}

void TrackMap::refresh()
{
    // Both calls are needed: polish() has the tile list rebuilt, and update() has it painted. With
    // update() alone, a pan would draw the tiles at their old places.
    polish();
    update();
}

void TrackMap::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Moving the item within its parent changes neither the tiles in view nor their places.
    if (newGeometry.size() != oldGeometry.size())
        refresh();
}

// The tiles in view are looked up here, on the item's own thread: painting runs on the scene
// graph's, where the cache may neither be asked nor fetch.
void TrackMap::updatePolish()
{
    // Tiles exist only at whole zoom levels, so the level below is taken and enlarged. At zoom 3.5
    // with level 3 the scale is 2^0.5, about 1.41, and the world is 8 tiles wide. Above
    // maxTileZoom the last level is stretched further.
    const int tileZoom = std::clamp(int(std::floor(m_zoom)), 0, maxTileZoom);
    const double tilePixels = WebMercator::tileSize * std::exp2(m_zoom - tileZoom);
    const int count = 1 << tileZoom;
    const QPointF origin = topLeftInWorld();
    // With tiles of 256 pixels, an origin at 600 and a width of 800, the columns run from
    // floor(2.34) = 2 to floor(5.47) = 5.
    const double left = std::floor(origin.x() / tilePixels);
    const double right = std::floor((origin.x() + width()) / tilePixels);
    const double top = std::floor(origin.y() / tilePixels);
    const double bottom = std::floor((origin.y() + height()) / tilePixels);
    m_placedTiles.clear();
    int drawn = 0;
    // A view far off the world's columns (a longitude near the largest a document holds, or no
    // number at all) shows no tiles: their numbers would not fit, and no server has them.
    constexpr double columnsReach = 1 << 30;
    // Comparisons with NaN are false, so a view without a number also fails here and gets the
    // empty ranges 0 to -1 below.
    const bool inReach = std::abs(left) < columnsReach && std::abs(right) < columnsReach &&
            std::isfinite(top) && std::isfinite(bottom);
    const int firstX = inReach ? int(left) : 0;
    const int lastX = inReach ? int(right) : -1;
    // Rows exist only from 0 to count - 1. The bounds differ so that a view wholly outside leaves
    // the loop empty: with 8 rows, a top of 9 gives 8 to 7, and a bottom of -2 gives 0 to -1.
    // Columns are not clamped and can be negative or beyond count.
    const int firstY = inReach ? int(std::clamp(top, 0.0, double(count))) : 0;
    const int lastY = inReach ? int(std::clamp(bottom, -1.0, double(count - 1))) : -1;
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x) {
            const QRectF cell(x * tilePixels - origin.x(), y * tilePixels - origin.y(),
                              tilePixels, tilePixels);
            const QImage image = m_tiles ? m_tiles->tile({ tileZoom, x, y }) : QImage();
            drawn += image.isNull() ? 0 : 1;
            // A cell without an image is kept too, since paintTiles() draws the grid in its place.
            m_placedTiles.append({ cell, image });
        }
    }
    m_attribution = m_tiles ? m_tiles->attribution() : QString();
    if (m_tilesDrawn != drawn) {
        m_tilesDrawn = drawn;
        emit tilesDrawnChanged(drawn);
    }
}

void TrackMap::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(QRectF(0, 0, width(), height()), backgroundColour);
    paintTiles(painter);
    paintGeometry(painter);
}

void TrackMap::paintTiles(QPainter *painter) const
{
    bool missing = false;
    painter->save();
    // The smoothing is for tiles drawn at a fractional scale; restore() takes it back along with
    // the pens and brushes.
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PlacedTile &tile : m_placedTiles) {
        if (!tile.image.isNull()) {
            painter->drawImage(tile.cell, tile.image);
            continue;
        }
        // No tile: the cell as a plain grid, so that the geometry still has a scale.
        missing = true;
        const QRectF &cell = tile.cell;
        painter->setPen(QPen(fineGridColour, 1));
        // Three lines each way split the cell into quarters: a 256 pixel cell gets them at 64, 128
        // and 192.
        for (int i = 1; i < 4; ++i) {
            const double dx = cell.left() + cell.width() * i / 4;
            const double dy = cell.top() + cell.height() * i / 4;
            painter->drawLine(QPointF(dx, cell.top()), QPointF(dx, cell.bottom()));
            painter->drawLine(QPointF(cell.left(), dy), QPointF(cell.right(), dy));
        }
        painter->setPen(QPen(gridColour, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(cell);
    }
    painter->restore();

    QFont font = painter->font();
    font.setPixelSize(11);
    painter->setFont(font);
    // One drawn tile is enough to show the attribution. The missing note appears only when cells
    // are in view and none has an image, and a view without cells shows neither.
    const QString note = m_tilesDrawn > 0 ? m_attribution
            : missing                     ? tr("No map tiles")
                                          : QString();
    if (!note.isEmpty()) {
        const QRectF box = painter->boundingRect(QRectF(0, 0, width(), height()),
                                                 Qt::AlignRight | Qt::AlignBottom, note)
                                   .adjusted(-4, -2, 0, 0);
        painter->fillRect(box, QColor(0, 0, 0, 150));
        painter->setPen(QColor(0xd0, 0xd4, 0xda));
        painter->drawText(box.adjusted(2, 1, 0, 0), Qt::AlignRight | Qt::AlignBottom, note);
    }
}

void TrackMap::paintGeometry(QPainter *painter) const
{
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);

    // Taken from the reference position, not the view centre, so the circle and ring stay on the
    // ground while the map is panned.
    const QPointF track = pointOf(m_position);
    if (m_detectionRadius > 0 && placed(track)) {
        // Metres per pixel vary with latitude in this projection, so the track's own is used: 100
        // m at 0.5 m per pixel gives a radius of 200.
        const double radius =
                m_detectionRadius / WebMercator::metresPerPixel(m_position.latitude, m_zoom);
        QColor fill = circleColour;
        fill.setAlpha(35);
        painter->setPen(QPen(circleColour, 2, Qt::DashLine));
        painter->setBrush(fill);
        painter->drawEllipse(track, radius, radius);
    }

    for (qsizetype i = 0; i < m_zones.size(); ++i) {
        const Zone &zone = m_zones.at(i);
        const bool selected = i == m_selectedZone;
        QPolygonF polygon;
        for (const WebMercator::Coordinate &vertex : zone.vertices)
            polygon.append(pointOf(vertex));
        QColor fill = zoneColour;
        fill.setAlpha(selected ? 90 : 45);
        painter->setPen(QPen(zoneColour, selected ? 3 : 2));
        painter->setBrush(fill);
        // Its outline and name only where every vertex has a place in the view.
        const bool whole = std::all_of(polygon.cbegin(), polygon.cend(), placed);
        // One or two vertices enclose no area, so a zone still being built shows as an open line
        // with its dots.
        if (whole && polygon.size() >= 3)
            painter->drawPolygon(polygon);
        else if (whole)
            painter->drawPolyline(polygon);
        for (const QPointF &point : std::as_const(polygon))
            dot(painter, point, selected ? 5 : 4, Qt::white, zoneColour);
        if (whole && !polygon.isEmpty()) {
            QPointF centre;
            for (const QPointF &point : std::as_const(polygon))
                centre += point;
            // The name sits at the mean of the vertices: corners 0,0 100,0 100,100 and 0,100 give
            // 50,50. The emptiness check above keeps this from dividing by zero.
            centre /= double(polygon.size());
            outlinedText(painter, centre, zone.name.isEmpty() ? tr("Zone") : zone.name, zoneColour);
        }
    }

    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines.at(i);
        const bool selected = i == m_selectedLine;
        const QColor colour = lineColour(line.type);
        const QPointF a = pointOf(line.a);
        const QPointF b = pointOf(line.b);
        // The line and its name where both ends have a place in the view; each end where it has.
        if (placed(a) && placed(b)) {
            // The white line goes beneath the coloured one, 7 wide against 4, and leaves a rim of
            // 1.5 pixels on each side.
            if (selected) {
                painter->setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
                painter->drawLine(a, b);
            }
            painter->setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
            painter->drawLine(a, b);
            outlinedText(painter, (a + b) / 2 + QPointF(8, 14), line.name, colour);
        }
        for (const auto &[end, letter] :
             { std::pair { a, QStringLiteral("A") }, std::pair { b, QStringLiteral("B") } }) {
            if (!placed(end))
                continue;
            dot(painter, end, selected ? 6 : 5, Qt::white, colour);
            outlinedText(painter, end + QPointF(8, -6), letter, Qt::white);
        }
    }

    // The track's reference position: a ring with a centre dot.
    if (placed(track)) {
        painter->setPen(QPen(Qt::white, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(track, 9, 9);
        dot(painter, track, 4, trackColour, trackColour);
        painter->setPen(QPen(trackColour, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(track, 7, 7);
    }

    // Painted last so that it lies over the zones, lines and reference ring.
    if (m_vehicleVisible)
        dot(painter, pointOf(m_vehicle), 7, vehicleColour, Qt::white);
}

#include "moc_trackmap.cpp"
