#pragma once

#include "gaugeitem.h"

/// A Layer Group gauge: the gauges of the group's default layer at the layer's own size, the
/// layer's corner on the gauge's, cut to the gauge. Nothing when no entry is the default or no
/// layer has its identifier.
class LayerGroupGauge : public GaugeItem
{
    Q_OBJECT

public:
    LayerGroupGauge(GaugeScene *scene, QQuickItem *parent);

    /// Finds the layer again, after the layers changed.
    void refresh();
    void redraw() override;

protected:
    void gaugeUpdated() override;

private:
    GaugeScene *m_layer = nullptr;
};
