#pragma once

#include "gaugeitem.h"

/// A Colour Fade gauge: the rectangle in a colour blended between three by the value.
class ColourFadeGauge : public GaugeItem
{
    Q_OBJECT

public:
    ColourFadeGauge(GaugeScene *scene, QQuickItem *parent);

protected:
    void draw(QList<Piece> &pieces) const override;
};
