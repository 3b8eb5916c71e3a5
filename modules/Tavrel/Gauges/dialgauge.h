#pragma once

#include "gaugeitem.h"

/// A Dial gauge: an image, such as a needle, turned about the pivot by the mapped angle.
class DialGauge : public GaugeItem
{
    Q_OBJECT

public:
    DialGauge(GaugeScene *scene, QQuickItem *parent);

protected:
    void draw(QList<Piece> &pieces) const override;
};
