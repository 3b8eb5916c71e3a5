#pragma once

#include "gaugeitem.h"

/// A Status gauge: the text and colours of the first entry equal to the value.
class StatusGauge : public GaugeItem
{
    Q_OBJECT

public:
    StatusGauge(GaugeScene *scene, QQuickItem *parent);

protected:
    void draw(QList<Piece> &pieces) const override;
};
