/*
 * Shows the part of an image that lies under the bar the value would fill, using the same fraction
 * and rectangle rules as a bar gauge.
 */
#include "croppedimagegauge.h"

#include "gaugeassets.h"
#include "gaugerules.h"
#include "messages.pb.h"

CroppedImageGauge::CroppedImageGauge(GaugeScene *scene, QQuickItem *parent)
    : GaugeItem(api::CroppedImage, scene, parent)
{
}

void CroppedImageGauge::draw(QList<Piece> &pieces) const
{
    const api::GaugeConfigCroppedImage &config = gauge().croppedimageconfig();
    const QString fileName = QString::fromStdString(config.filename());
    const QImage image = assets().image(fileName);
    // Null also covers a file still being read or one that is no image.
    if (image.isNull()) {
        pieces.append(missingFile(fileName));
        return;
    }
    const double fraction = GaugeRules::fillFraction(value(), config.minvalue(), config.maxvalue(),
                                                     config.invert());
    const QRectF uncovered = GaugeRules::fillRect(config.direction(), fraction, size());
    const QRectF place = GaugeRules::croppedImagePlace(config.direction(), uncovered, image.size());
    const QRectF shown = place.intersected(uncovered);
    if (shown.isEmpty())
        return;
    // Moves the shown part into coordinates counted from the image's corner: with place at y 20, a
    // part starting at y 50 is taken from y 30.
    pieces.append(picture(image, shown, shown.translated(-place.topLeft())));
}

#include "moc_croppedimagegauge.cpp"
