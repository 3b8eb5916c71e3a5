/*
 * Paints a hue ring around a saturation and value square and turns left-button drags on them into
 * a new colour. A resize recomputes the geometry that painting, hit testing and the conversions
 * between points and colours share, in coordinates centred on the item. A press picks the drag
 * mode, moves keep to it even outside its shape, and the release ends it. Colour changes are
 * announced by colorChanged, which the constructor ties to a repaint.
 */
#include "colorwheel.h"

#include <QCursor>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

ColorWheel::ColorWheel(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);

    m_hueGradient = QConicalGradient(0, 0, 0);
    const Qt::GlobalColor stops[] = { Qt::red,  Qt::yellow,  Qt::green, Qt::cyan,
                                      Qt::blue, Qt::magenta, Qt::red };
    // Seven stops a sixth of a turn apart, so green (i = 2) lies at 120 degrees, its HSV hue. Red
    // stands at both ends to close the circle without a seam.
    for (int i = 0; i < 7; ++i)
        m_hueGradient.setColorAt(i / 6.0, stops[i]);

    connect(this, &ColorWheel::colorChanged, this, [this] { update(); });
}

void ColorWheel::setColor(const QColor &color)
{
    // Setting the same colour again stops here, so a two-way binding does not keep signalling.
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
}

void ColorWheel::setHue(double hue)
{
    // The hue is a fraction of a turn from 0 to 1 (0.5 is cyan). Unlike setColor, this signals
    // even when the colour stays the same.
    m_color = QColor::fromHsvF(float(hue), m_color.hsvSaturationF(), m_color.valueF(),
                               m_color.alphaF());
    emit colorChanged();
}

void ColorWheel::forceRepaint()
{
    update();
}

void ColorWheel::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    updateGeometry();
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    update();
}

void ColorWheel::updateGeometry()
{
    const double r = std::min(width(), height()) / 2.0;
    // One pixel of margin keeps the ring's antialiased edge inside the item. A 200 by 100 item has
    // r = 50, so the radii are 49 and 37.5.
    m_outerRadius = r - 1.0;
    m_innerRadius = 0.75 * r;

    const double k = double(0.01f) * r;
    // A triangle on the inner edge of the ring, pointing outwards, in its position for hue 0;
    // paint rotates it. For r = 100 its corners are about (75, 3), (81, 0) and (75, -3).
    m_hueMarker = QPolygonF({ QPointF(m_innerRadius, 3 * k), QPointF(m_innerRadius + 6 * k, 0),
                              QPointF(m_innerRadius, -3 * k) });

    m_markerRadius = std::max(0.04 * m_innerRadius, 1.0);

    // Half the side of the square inscribed in the inner circle. The 5% inset below keeps the
    // corners off the ring: an inner radius of 75 gives c = 53.0 and a half side of about 50.4.
    const double c = m_innerRadius * std::cos(M_PI / 4.0);
    const double e = 0.05 * c;
    m_squareRect = QRectF(QPointF(e - c, e - c), QPointF(c - e, c - e));
}

void ColorWheel::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemVisibleHasChanged && value.boolValue)
        update();
    QQuickPaintedItem::itemChange(change, value);
}

void ColorWheel::paint(QPainter *painter)
{
    painter->save();
    // Moves the origin to the centre, where the stored geometry and the conical gradient have
    // theirs.
    painter->translate(width() / 2.0, height() / 2.0);
    painter->setRenderHint(QPainter::Antialiasing);

    // The ring: the region between two circles.
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_hueGradient);
    QPainterPath ring;
    // With this rule the inner circle, enclosed by both ellipses, stays unfilled.
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(QPointF(0, 0), m_innerRadius, m_innerRadius);
    ring.addEllipse(QPointF(0, 0), m_outerRadius, m_outerRadius);
    painter->drawPath(ring);

    // The square: saturation grows to the right, then a darkening towards the bottom makes
    // value grow upwards.
    const float hue = m_color.hsvHueF();
    QLinearGradient saturation(0, 0, 1, 0);
    // Object mode stretches the gradient's 0 to 1 over the shape drawn, whatever the size of the
    // square.
    saturation.setCoordinateMode(QGradient::ObjectMode);
    saturation.setColorAt(0, QColor::fromHsvF(hue, 0, 1, 1));
    saturation.setColorAt(1, QColor::fromHsvF(hue, 1, 1, 1));
    painter->setBrush(saturation);
    painter->drawRect(m_squareRect);

    QLinearGradient value(0, 0, 0, 1);
    value.setCoordinateMode(QGradient::ObjectMode);
    value.setColorAt(0, Qt::transparent);
    value.setColorAt(1, Qt::black);
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(value);
    painter->drawRect(m_squareRect);

    // The hue marker: a colour without a hue has the integer hue -1.
    painter->save();
    // Positive angles turn the painter clockwise, while hues grow anticlockwise, hence the minus:
    // hue 90 puts the marker at the top.
    painter->rotate(-m_color.hsvHue());
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    painter->drawPolygon(m_hueMarker);
    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(QPointF(m_innerRadius + 1, 0), QPointF(m_outerRadius, 0));
    painter->restore();

    const QPointF marker = squarePointFromColor(m_color);
    // The restore brought back the square's black pen for this outer outline. The white one a
    // pixel inside it keeps the marker visible on light and dark colours alike.
    painter->drawEllipse(marker, m_markerRadius, m_markerRadius);
    painter->setBrush(m_color);
    painter->setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawEllipse(marker, m_markerRadius - 1, m_markerRadius - 1);

    painter->restore();
}

QPointF ColorWheel::squarePointFromColor(const QColor &color) const
{
    // The inverse of colorFromSquarePoint: in a square 100 wide, full saturation and value give
    // (50, -50), the top right corner.
    const float x = float(m_squareRect.width() * (color.hsvSaturationF() - 0.5));
    const float y = float(-m_squareRect.height() * (color.valueF() - 0.5));
    return QPointF(x, y);
}

QColor ColorWheel::colorFromRingPoint(QPointF point) const
{
    const float x = float(point.x());
    const float y = float(point.y());
    const float distance = std::sqrt(x * x + y * y);
    // The centre has no angle: the hue stays as it is.
    if (distance == 0.0f)
        return m_color;
    // The arc cosine covers only 0 to 180 degrees, so points below the centre are mirrored: (0,
    // -10) gives 90, and (0, 10) gives 90 and then 270. The factor converts radians to degrees.
    float angle = std::acos(x / distance) * 57.29578f;
    if (y > 0)
        angle = 360.0f - angle;
    return QColor::fromHsvF(angle / 360.0f, m_color.hsvSaturationF(), m_color.valueF(),
                            m_color.alphaF());
}

QColor ColorWheel::colorFromSquarePoint(QPointF point) const
{
    // Clamping keeps both fractions within 0 to 1 when a drag leaves the square. Negating y makes
    // value grow upwards; the same bounds still fit because the square is centred on the origin.
    // With a side of 100, (25, -50) gives saturation 0.75 and value 1.
    const double x = std::clamp(point.x(), m_squareRect.left(), m_squareRect.right());
    const double y = std::clamp(-point.y(), m_squareRect.top(), m_squareRect.bottom());
    const double s = x / m_squareRect.width() + 0.5;
    const double v = y / m_squareRect.height() + 0.5;
    return QColor::fromHsvF(m_color.hsvHueF(), float(s), float(v), m_color.alphaF());
}

void ColorWheel::setMousePoint(const QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    m_mouseX = float(position.x() - width() / 2.0);
    m_mouseY = float(position.y() - height() / 2.0);
}

void ColorWheel::startDrag()
{
    const QPointF point(m_mouseX, m_mouseY);
    const double distance = std::hypot(point.x(), point.y());
    // The gap between ring and square belongs to neither, so a press there starts no drag and
    // changes no colour.
    if (m_innerRadius < distance && distance < m_outerRadius) {
        m_dragMode = Ring;
        m_color = colorFromRingPoint(point);
        setCursor(Qt::ClosedHandCursor);
    } else if (m_squareRect.contains(point)) {
        m_dragMode = Square;
        m_color = colorFromSquarePoint(point);
        setCursor(Qt::BlankCursor);
    } else {
        return;
    }
    emit colorChanged();
}

void ColorWheel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // Leaves the press to the items beneath.
        event->ignore();
        return;
    }
    setMousePoint(event);
    startDrag();
}

void ColorWheel::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_dragMode == None)
        return;
    setMousePoint(event);
    // The mode set by the press decides, not where the pointer is now, so a ring drag may cross
    // the square and still change only the hue.
    m_color = m_dragMode == Ring ? colorFromRingPoint(QPointF(m_mouseX, m_mouseY))
                                 : colorFromSquarePoint(QPointF(m_mouseX, m_mouseY));
    emit colorChanged();
}

void ColorWheel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Reported once at the end of a drag; a release after a press that hit neither shape reports
    // nothing.
    if (m_dragMode != None)
        emit editFinished();
    m_dragMode = None;
    setCursor(Qt::ArrowCursor);
}

#include "moc_colorwheel.cpp"
