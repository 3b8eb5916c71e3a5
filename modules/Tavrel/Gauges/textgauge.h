#pragma once

#include "gaugeitem.h"

/// A Text gauge: a fixed text in its colour, font and size, placed by its alignment.
class TextGauge : public GaugeItem
{
    Q_OBJECT

public:
    TextGauge(GaugeScene *scene, QQuickItem *parent);

protected:
    void draw(QList<Piece> &pieces) const override;
};
