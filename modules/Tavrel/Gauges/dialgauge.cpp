#include "dialgauge.h"

#include "gaugeassets.h"
#include "gaugerules.h"
#include "messages.pb.h"

DialGauge::DialGauge(GaugeScene *scene, QQuickItem *parent) : GaugeItem(api::Dial, scene, parent)
{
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
    // Turned about the pivot; with y growing downwards a positive angle turns clockwise.
    const QTransform turn = QTransform()
                                    .translate(config.pivotx(), config.pivoty())
                                    .rotate(angle)
                                    .translate(-config.pivotx(), -config.pivoty());
    const QRectF place((width() - image.width()) / 2, (height() - image.height()) / 2,
                       image.width(), image.height());
    pieces.append(picture(image, place, QRectF(), turn));
}

#include "moc_dialgauge.cpp"
