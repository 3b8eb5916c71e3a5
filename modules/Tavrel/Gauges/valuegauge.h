#pragma once

#include "gaugeitem.h"

/// A Value gauge: the value as a number, coloured by the thresholds.
class ValueGauge : public GaugeItem
{
    Q_OBJECT

public:
    ValueGauge(GaugeScene *scene, QQuickItem *parent);

protected:
    void draw(QList<Piece> &pieces) const override;
};
