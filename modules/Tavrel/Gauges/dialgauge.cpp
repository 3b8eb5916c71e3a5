#include "dialgauge.h"

#include "gaugeassets.h"
#include "gaugerules.h"
#include "messages.pb.h"

namespace {

// The image at its own size, centred in the gauge. The gauge is as large as its image where the
// editor sized it; a file may hold another size, and the needle still turns about its own pivot.
QRectF placeOf(const QImage &image, const QSizeF &gauge)
{
    if (image.isNull())
        return QRectF();
    return QRectF((gauge.width() - image.width()) / 2, (gauge.height() - image.height()) / 2,
                  image.width(), image.height());
}

}

DialGauge::DialGauge(GaugeScene *scene, QQuickItem *parent) : GaugeItem(api::Dial, scene, parent)
{
}

void DialGauge::redraw()
{
    const QPointF origin =
            placeOf(assets().image(QString::fromStdString(gauge().dialconfig().filename())), size())
                    .topLeft();
    if (origin != m_imageOrigin) {
        m_imageOrigin = origin;
        emit imageOriginChanged();
    }
    GaugeItem::redraw();
}

void DialGauge::draw(QList<Piece> &pieces) const
{
    const api::GaugeConfigDial &config = gauge().dialconfig();
    const QString fileName = QString::fromStdString(config.filename());
    const QImage image = assets().image(fileName);
    if (image.isNull()) {
        pieces.append(missingFile(fileName));
        return;
    }
    QList<GaugeRules::AnglePoint> points;
    for (const api::AngleToValueMap &point : config.map())
        points.append({ point.value(), point.angle() });
    double angle = GaugeRules::mappedAngle(value(), { config.minvalue(), config.minangle() },
                                           { config.maxvalue(), config.maxangle() }, points,
                                           config.mappingtype() == api::NonLinear);
    if (config.direction() == api::AntiClockwise)
        angle = -angle;
    const QRectF place = placeOf(image, size());
    // Turned about the pivot; with y growing downwards a positive angle turns clockwise.
    const QPointF pivot = place.topLeft() + QPointF(config.pivotx(), config.pivoty());
    const QTransform turn = QTransform()
                                    .translate(pivot.x(), pivot.y())
                                    .rotate(angle)
                                    .translate(-pivot.x(), -pivot.y());
    pieces.append(picture(image, place, QRectF(), turn));
}

#include "moc_dialgauge.cpp"
