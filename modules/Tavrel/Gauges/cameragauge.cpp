/*
 * Draws a still test picture, fitted into the gauge and mirrored as the configuration asks,
 * whatever the gauge's value.
 */
#include "cameragauge.h"

#include "gaugeassets.h"
#include "gaugerules.h"
#include "messages.pb.h"

CameraGauge::CameraGauge(GaugeScene *scene, QQuickItem *parent)
    : GaugeItem(api::Camera, scene, parent)
{
}

void CameraGauge::draw(QList<Piece> &pieces) const
{
    const api::GaugeConfigCamera &config = gauge().cameraconfig();
    const QImage image = GaugeAssets::testPicture();
    const QRectF place = GaugeRules::fittedRect(image.size(), size());
    const QPointF centre = place.center();
    // QTransform applies the last call first: centre to origin, flip, then back. With the centre
    // at x 100, a point at 30 goes to -70, 70 and 170.
    const QTransform mirror = QTransform()
                                      .translate(centre.x(), centre.y())
                                      .scale(config.fliphorizontal() ? -1 : 1,
                                             config.flipvertical() ? -1 : 1)
                                      .translate(-centre.x(), -centre.y());
    pieces.append(picture(image, place, QRectF(), mirror));
}

#include "moc_cameragauge.cpp"
