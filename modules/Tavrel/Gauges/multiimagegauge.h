#pragma once

#include "gaugeitem.h"

/// A Multi Image gauge: the image of the first entry equal to the value, stretched.
class MultiImageGauge : public GaugeItem
{
    Q_OBJECT

public:
    MultiImageGauge(GaugeScene *scene, QQuickItem *parent);

protected:
    void draw(QList<Piece> &pieces) const override;
};
