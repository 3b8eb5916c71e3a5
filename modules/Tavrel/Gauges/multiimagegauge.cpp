/*
 * Walks the configured entries in order and appends one piece for the value: its picture, or a
 * missing-file piece when the image is null. A value that equals no entry exactly appends nothing,
 * so the gauge adds no picture.
 */
#include "multiimagegauge.h"

#include "gaugeassets.h"
#include "messages.pb.h"

MultiImageGauge::MultiImageGauge(GaugeScene *scene, QQuickItem *parent)
    : GaugeItem(api::MultiImage, scene, parent)
{
}

void MultiImageGauge::draw(QList<Piece> &pieces) const
{
    for (const api::ValueWithFilename &entry : gauge().multiimageconfig().images()) {
        if (entry.value() != value())
            continue;
        const QString fileName = QString::fromStdString(entry.filename());
        const QImage image = assets().image(fileName);
        pieces.append(image.isNull() ? missingFile(fileName)
                                     : picture(image, QRectF(0, 0, width(), height())));
        return;
    }
}

#include "moc_multiimagegauge.cpp"
