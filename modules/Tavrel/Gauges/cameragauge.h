#pragma once

#include "gaugeitem.h"

/// A Camera gauge: a fixed test picture in place of the camera's, fitted into the gauge.
class CameraGauge : public GaugeItem
{
    Q_OBJECT

public:
    CameraGauge(GaugeScene *scene, QQuickItem *parent);

protected:
    void draw(QList<Piece> &pieces) const override;
};
