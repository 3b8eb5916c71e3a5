/*
 * Each draw looks the configured file name up in the assets and appends one piece over the gauge's
 * whole area: the picture, or a missing-file piece when the image is null.
 */
#include "imagegauge.h"

#include "gaugeassets.h"
#include "messages.pb.h"

ImageGauge::ImageGauge(GaugeScene *scene, QQuickItem *parent)
    : GaugeItem(api::Image, scene, parent)
{
}

void ImageGauge::draw(QList<Piece> &pieces) const
{
    const QString fileName = QString::fromStdString(gauge().imageconfig().filename());
    const QImage image = assets().image(fileName);
    pieces.append(image.isNull() ? missingFile(fileName)
                                 : picture(image, QRectF(0, 0, width(), height())));
}

#include "moc_imagegauge.cpp"
