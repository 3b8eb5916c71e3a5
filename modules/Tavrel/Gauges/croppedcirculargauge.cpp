#include "croppedcirculargauge.h"

#include "gaugeassets.h"
#include "gaugerules.h"
#include "messages.pb.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

CroppedCircularGauge::CroppedCircularGauge(GaugeScene *scene, QQuickItem *parent)
    : GaugeItem(api::CroppedCircularImage, scene, parent)
{
}

void CroppedCircularGauge::draw(QList<Piece> &pieces) const
{
    const api::GaugeConfigCroppedCircularImage &config = gauge().croppedcircularimageconfig();
    const QString fileName = QString::fromStdString(config.filename());
    const QImage image = assets().image(fileName);
    if (image.isNull()) {
        pieces.append(missingFile(fileName));
        return;
    }
    QList<GaugeRules::AnglePoint> points;
    for (const api::AngleToValueMap &point : config.map())
        points.append({ point.value(), point.angle() });
    const double sweep = GaugeRules::mappedAngle(value(), { config.minvalue(), 0 },
                                                 { config.maxvalue(), config.sweepangle() }, points,
                                                 config.mappingtype() == api::NonLinear);
    if (sweep == 0)
        return;
    // Painter angles run anticlockwise from three o'clock; the gauge's from twelve o'clock in
    // its own direction.
    const bool clockwise = config.direction() != api::AntiClockwise;
    // Within one turn, so that the arc's segments stay countable for any stored angle.
    const double turned = std::fmod(config.startangle(), 360.0);
    if (!std::isfinite(turned))
        return;
    const double start = clockwise ? 90 - turned : 90 + turned;
    const double span = clockwise ? -sweep : sweep;
    // The image at its own size, centred, and the sector's radius the image's: a file may hold
    // another size than the image's, which the gauge otherwise follows.
    const QRectF place((width() - image.width()) / 2, (height() - image.height()) / 2,
                       image.width(), image.height());
    const QPointF centre = place.center();
    const double radius = std::max(image.width(), image.height()) / 2.0;
    QPainterPath sector(centre);
    sector.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), start,
                 std::clamp(span, -360.0, 360.0));
    sector.closeSubpath();
    pieces.append(painted(place, [&](QPainter &painter) {
        painter.setClipPath(sector);
        painter.drawImage(place, image);
    }));
}

#include "moc_croppedcirculargauge.cpp"
