#pragma once

#include "gaugeitem.h"

/// A Time gauge: the value, in seconds, as minutes, seconds and milliseconds.
class TimeGauge : public GaugeItem
{
    Q_OBJECT

public:
    TimeGauge(GaugeScene *scene, QQuickItem *parent);

protected:
    void draw(QList<Piece> &pieces) const override;
};
