#pragma once

#include "gaugeitem.h"

/// An Image gauge: a picture stretched to the gauge.
class ImageGauge : public GaugeItem
{
    Q_OBJECT

public:
    ImageGauge(GaugeScene *scene, QQuickItem *parent);

protected:
    void draw(QList<Piece> &pieces) const override;
};
