#pragma once

#include "gaugeitem.h"

/// A Cropped Image gauge: an image uncovered as far as a bar of the value would fill.
class CroppedImageGauge : public GaugeItem
{
    Q_OBJECT

public:
    CroppedImageGauge(GaugeScene *scene, QQuickItem *parent);

protected:
    void draw(QList<Piece> &pieces) const override;
};
