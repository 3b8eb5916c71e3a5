#pragma once

#include "gaugeitem.h"

/// A Bar gauge: the part of the rectangle the value fills, in one colour or by value bands.
class BarGauge : public GaugeItem
{
    Q_OBJECT

public:
    BarGauge(GaugeScene *scene, QQuickItem *parent);

protected:
    void draw(QList<Piece> &pieces) const override;
};
