#pragma once

#include "gaugeitem.h"

/// A Cropped Circular Image gauge: an image uncovered by a circular sector whose sweep follows the value.
class CroppedCircularGauge : public GaugeItem
{
    Q_OBJECT

public:
    CroppedCircularGauge(GaugeScene *scene, QQuickItem *parent);

protected:
    void draw(QList<Piece> &pieces) const override;
};
