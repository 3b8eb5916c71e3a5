#pragma once

#include <QColor>
#include <QConicalGradient>
#include <QPolygonF>
#include <QQuickPaintedItem>
#include <QRectF>

/// A hue ring around a saturation and value square: dragging on the ring picks the hue, in the
/// square saturation and value. Alpha is never changed here.
class ColorWheel : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit ColorWheel(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    Q_INVOKABLE void setHue(double hue);
    Q_INVOKABLE void forceRepaint();

    void paint(QPainter *painter) override;

    // The geometry of the last size, in coordinates centred on the item (y grows downwards).
    double outerRadius() const { return m_outerRadius; }
    double innerRadius() const { return m_innerRadius; }
    double markerRadius() const { return m_markerRadius; }
    QRectF squareRect() const { return m_squareRect; }
    QPolygonF hueMarker() const { return m_hueMarker; }

    /// The colour with the hue at the point's angle, hue 0 at three o'clock growing
    /// anticlockwise; the point at the centre keeps the hue.
    QColor colorFromRingPoint(QPointF point) const;
    /// The colour with saturation and value at the point, clamped to the square.
    QColor colorFromSquarePoint(QPointF point) const;
    /// Where the colour's saturation and value lie in the square.
    QPointF squarePointFromColor(const QColor &color) const;

signals:
    void colorChanged();
    void editFinished();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum DragMode { None = 0, Ring = 1, Square = 2 };

    void setMousePoint(const QMouseEvent *event);
    void startDrag();
    void updateGeometry();

    QColor m_color { Qt::red };
    QConicalGradient m_hueGradient;
    QRectF m_squareRect;
    QPolygonF m_hueMarker;
    int m_dragMode = None;
    float m_mouseX = 0.0f;
    float m_mouseY = 0.0f;
    double m_outerRadius = 0.0;
    double m_innerRadius = 0.0;
    double m_markerRadius = 1.0;
};
