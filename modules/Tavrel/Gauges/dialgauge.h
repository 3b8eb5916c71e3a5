#pragma once

#include "gaugeitem.h"

#include <QPointF>

/// A Dial gauge: an image, such as a needle, turned about the pivot by the mapped angle.
class DialGauge : public GaugeItem
{
    Q_OBJECT
    /// Where the image's top-left corner lies in the gauge, from which the pivot is measured.
    Q_PROPERTY(QPointF imageOrigin READ imageOrigin NOTIFY imageOriginChanged)

public:
    DialGauge(GaugeScene *scene, QQuickItem *parent);

    QPointF imageOrigin() const { return m_imageOrigin; }
    void redraw() override;

signals:
    void imageOriginChanged();

protected:
    void draw(QList<Piece> &pieces) const override;

private:
    QPointF m_imageOrigin;
};
