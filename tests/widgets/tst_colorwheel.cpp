/*
 * Checks how ColorWheel maps points to colours and back, how it reacts to the mouse and what it
 * paints. The wheel takes points as offsets from its centre with y growing downwards, and polar()
 * builds such offsets from a radius and an anticlockwise angle, so the mapping and pixel tests
 * share one notion of angle. The mapping tests size a bare item and call its methods directly.
 * Mouse events go through a shown window, while painting is read back from an image that the
 * paint() helper fills without a scene.
 */
#include "colorwheel.h"

#include <cmath>
#include <memory>

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

// The sine is negated because y grows downwards: polar(87, 90) is about (0, -87), which is twelve
// o'clock.
QPointF polar(double radius, double degreesAnticlockwise)
{
    const double radians = degreesAnticlockwise * M_PI / 180.0;
    return { radius * std::cos(radians), -radius * std::sin(radians) };
}

// Within a few steps per channel: antialiasing and gradient interpolation round.
bool near(QRgb pixel, const QColor &expected, int tolerance = 6)
{
    return std::abs(qRed(pixel) - expected.red()) <= tolerance
            && std::abs(qGreen(pixel) - expected.green()) <= tolerance
            && std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

QString rgb(QRgb pixel)
{
    return QColor::fromRgba(pixel).name(QColor::HexArgb);
}

}

class TestColorWheel : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void ringMapsAngleToHue_data();
    void ringMapsAngleToHue();
    void ringCentreKeepsTheHue();
    void squareMapsSaturationAndValue_data();
    void squareMapsSaturationAndValue();
    void colourWithoutHueStaysGreyInTheSquare();
    void colourPropertyAndHue();
    void pressesAndDrags();
    void paintsRingSquareAndMarkers();

private:
    static QImage paint(ColorWheel &wheel);
};

void TestColorWheel::geometry_data()
{
    // The radii follow the shorter side. For 200 x 100 half of it is 50, which gives an outer
    // radius of 50 - 1 = 49, an inner one of 0.75 * 50 = 37.5 and a marker of 0.03 * 50 = 1.5. At
    // 20 x 20 the marker would come to 0.3, so the lower limit of 1 applies.
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("inner");
    QTest::addColumn<double>("marker");
    QTest::newRow("wide") << QSizeF(200, 100) << 49.0 << 37.5 << 1.5;
    QTest::newRow("tall") << QSizeF(100, 300) << 49.0 << 37.5 << 1.5;
    QTest::newRow("square") << QSizeF(260, 260) << 129.0 << 97.5 << 3.9;
    QTest::newRow("tiny: marker at least 1") << QSizeF(20, 20) << 9.0 << 7.5 << 1.0;
}

void TestColorWheel::geometry()
{
    QFETCH(QSizeF, size);
    QFETCH(double, outer);
    QFETCH(double, inner);
    QFETCH(double, marker);

    ColorWheel wheel;
    wheel.setSize(size);
    QCOMPARE(wheel.outerRadius(), outer);
    QCOMPARE(wheel.innerRadius(), inner);
    QVERIFY(qFuzzyCompare(wheel.markerRadius(), marker));

    // The square's corners lie on the diagonals at 0.95 of the inner radius, which leaves a gap to
    // the ring. An inner radius of 75 gives a half-side of about 50.4.
    const double half = 0.95 * inner * std::cos(M_PI / 4);
    const QRectF square = wheel.squareRect();
    QVERIFY(qFuzzyCompare(square.right(), half));
    QVERIFY(qFuzzyCompare(square.bottom(), half));
    QVERIFY(qFuzzyCompare(square.left(), -half));
    QVERIFY(qFuzzyCompare(square.top(), -half));

    // The float 0.01f differs from the double 0.01 by enough to break the 1e-9 limit below, so the
    // factor has to be the float here too. For a wheel of 200 x 200 k is about 1: the triangle's
    // base stands at x = 75 and its tip at x = 81.
    const double k = double(0.01f) * (outer + 1);
    const QPolygonF hueMarker = wheel.hueMarker();
    QCOMPARE(hueMarker.size(), 3);
    // The marker's corners are sums of products: compare them within rounding, not bit for bit.
    const QPointF corners[] = { QPointF(inner, 3 * k), QPointF(inner + 6 * k, 0), QPointF(inner, -3 * k) };
    for (int i = 0; i < 3; ++i)
        QVERIFY2(QLineF(hueMarker.at(i), corners[i]).length() < 1e-9, qPrintable(QString::number(i)));
}

void TestColorWheel::ringMapsAngleToHue_data()
{
    // Hue is the angle divided by 360, so 135 degrees give 0.375.
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("hue");
    QTest::newRow("three o'clock") << 0.0 << 0.0;
    QTest::newRow("twelve o'clock") << 90.0 << 0.25;
    QTest::newRow("upper left") << 135.0 << 0.375;
    QTest::newRow("nine o'clock") << 180.0 << 0.5;
    QTest::newRow("six o'clock") << 270.0 << 0.75;
    QTest::newRow("just below three o'clock") << 350.0 << 350.0 / 360.0;
}

void TestColorWheel::ringMapsAngleToHue()
{
    QFETCH(double, degrees);
    QFETCH(double, hue);

    ColorWheel wheel;
    wheel.setSize(QSizeF(200, 200));
    const QColor current = QColor::fromHsvF(0.6f, 0.4f, 0.7f, 0.3f);
    wheel.setColor(current);
    // The hue comes from the angle alone, at any distance.
    for (const double radius : { 5.0, 87.0, 500.0 }) {
        // At this size the ring runs from 75 to 99, so the three radii lie inside it, on it and
        // beyond it.
        const QColor picked = wheel.colorFromRingPoint(polar(radius, degrees));
        QVERIFY2(std::abs(picked.hsvHueF() - hue) < 0.0005, qPrintable(QString::number(picked.hsvHueF())));
        QCOMPARE(picked.hsvSaturationF(), current.hsvSaturationF());
        QCOMPARE(picked.valueF(), current.valueF());
        QCOMPARE(picked.alphaF(), current.alphaF());
    }
}

void TestColorWheel::ringCentreKeepsTheHue()
{
    ColorWheel wheel;
    wheel.setSize(QSizeF(200, 200));
    const QColor current = QColor::fromHsvF(0.3f, 1, 1);
    wheel.setColor(current);
    // The centre has no angle to derive a hue from, so the current colour has to come back
    // unchanged rather than jump to hue 0.
    QCOMPARE(wheel.colorFromRingPoint(QPointF(0, 0)), current);
}

void TestColorWheel::squareMapsSaturationAndValue_data()
{
    QTest::addColumn<QPointF>("fraction"); // of the square's half-side
    QTest::addColumn<double>("saturation");
    QTest::addColumn<double>("value");
    // In these units saturation is (x + 1) / 2 and value is (1 - y) / 2: (0.5, 0.5) gives 0.75 and
    // 0.25. Outside points are clamped on each axis separately, so (9, 0) counts as (1, 0) and
    // keeps its value of 0.5.
    QTest::newRow("centre") << QPointF(0, 0) << 0.5 << 0.5;
    QTest::newRow("top right") << QPointF(1, -1) << 1.0 << 1.0;
    QTest::newRow("top left") << QPointF(-1, -1) << 0.0 << 1.0;
    QTest::newRow("bottom left") << QPointF(-1, 1) << 0.0 << 0.0;
    QTest::newRow("halfway right, lower") << QPointF(0.5, 0.5) << 0.75 << 0.25;
    QTest::newRow("far outside to the right") << QPointF(9, 0) << 1.0 << 0.5;
    QTest::newRow("far outside below") << QPointF(0, 9) << 0.5 << 0.0;
}

void TestColorWheel::squareMapsSaturationAndValue()
{
    QFETCH(QPointF, fraction);
    QFETCH(double, saturation);
    QFETCH(double, value);

    ColorWheel wheel;
    wheel.setSize(QSizeF(200, 200));
    wheel.setColor(QColor::fromHsvF(0.6f, 0.1f, 0.1f, 0.5f));
    const double half = wheel.squareRect().width() / 2;
    const QColor picked = wheel.colorFromSquarePoint(fraction * half);
    QVERIFY(std::abs(picked.hsvSaturationF() - saturation) < 0.001);
    QVERIFY(std::abs(picked.valueF() - value) < 0.001);
    // The hue has to survive in the rows with saturation 0 or value 0 as well. A QColor in HSV
    // form keeps it there, while a trip through RGB would lose it for white or black.
    QVERIFY(std::abs(picked.hsvHueF() - 0.6) < 0.001);
    QCOMPARE(picked.alpha(), wheel.color().alpha());

    // The marker goes back to the same place.
    const QPointF clamped(qBound(-1.0, fraction.x(), 1.0), qBound(-1.0, fraction.y(), 1.0));
    // squarePointFromColor inverts the mapping, but an outside point comes back as the edge point
    // it was clamped to: (9, 0) returns as (half, 0).
    const QPointF marker = wheel.squarePointFromColor(picked);
    QVERIFY(std::abs(marker.x() - clamped.x() * half) < 0.01);
    QVERIFY(std::abs(marker.y() - clamped.y() * half) < 0.01);
}

void TestColorWheel::colourWithoutHueStaysGreyInTheSquare()
{
    ColorWheel wheel;
    wheel.setSize(QSizeF(200, 200));
    // White has no hue, and hsvHueF() reports -1 for it. Were that taken as hue 0, the picks below
    // would be shades of red instead of greys.
    wheel.setColor(Qt::white);
    const double half = wheel.squareRect().width() / 2;
    for (const QPointF &point : { QPointF(half, -half), QPointF(half / 2, 0), QPointF(-half, half) }) {
        const QColor picked = wheel.colorFromSquarePoint(point).toRgb();
        QCOMPARE(picked.red(), picked.green());
        QCOMPARE(picked.green(), picked.blue());
    }
    // Once a hue is picked on the ring, the square gives colours again.
    wheel.setColor(wheel.colorFromRingPoint(polar(87, 120)));
    // The ring pick kept saturation 0, so the colour still looks white but now carries the hue 120
    // / 360, which this corner shows at full strength. toRgb() is needed because QColor's
    // comparison includes the colour model, and Qt::green is RGB.
    const QColor coloured = wheel.colorFromSquarePoint(QPointF(half, -half)).toRgb();
    QCOMPARE(coloured, QColor(Qt::green));
}

void TestColorWheel::colourPropertyAndHue()
{
    ColorWheel wheel;
    QCOMPARE(wheel.color(), QColor(Qt::red));
    QSignalSpy changed(&wheel, &ColorWheel::colorChanged);
    wheel.setColor(Qt::red);
    QCOMPARE(changed.size(), 0);
    wheel.setColor(QColor::fromRgbF(0.2f, 0.4f, 0.6f, 0.8f));
    QCOMPARE(changed.size(), 1);

    const float hue = wheel.color().hsvHueF();
    // Passing the hue that the colour already has is still expected to signal, unlike setColor
    // with an equal colour above.
    wheel.setHue(hue);
    QCOMPARE(changed.size(), 2);
    wheel.setHue(0.5);
    QCOMPARE(changed.size(), 3);
    QVERIFY(std::abs(wheel.color().hsvHueF() - 0.5f) < 0.0001f);
    QVERIFY(std::abs(wheel.color().alphaF() - 0.8f) < 0.0001f);
}

void TestColorWheel::pressesAndDrags()
{
    QQuickWindow window;
    window.resize(200, 200);
    // The content item is the wheel's parent as well as its visual parent, so the wheel is deleted
    // with the window.
    auto *wheel = new ColorWheel(window.contentItem());
    wheel->setSize(QSizeF(200, 200));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy changed(wheel, &ColorWheel::colorChanged);
    QSignalSpy finished(wheel, &ColorWheel::editFinished);
    const QPoint centre(100, 100);

    // Gap between square and ring, beyond the ring, the ring's inner edge: nothing happens.
    for (const QPoint &miss : { centre + QPoint(0, -70), centre + QPoint(99, 0),
                                centre + QPoint(75, 0), QPoint(2, 2) }) {
        // The square reaches to about 50 and the ring from 75 to 99, with both limits themselves
        // outside the ring, so offsets of 70, 75 and 99 miss. No drag begins, and so the release
        // must not report a finished edit.
        QTest::mousePress(&window, Qt::LeftButton, {}, miss);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, miss);
    }
    QCOMPARE(changed.size(), 0);
    QCOMPARE(finished.size(), 0);

    // Only the left button picks.
    QTest::mouseClick(&window, Qt::RightButton, {}, centre + QPoint(0, -87));
    QCOMPARE(changed.size(), 0);

    // A ring drag starts at twelve o'clock and follows the angle into the square.
    QTest::mousePress(&window, Qt::LeftButton, {}, centre + QPoint(0, -87));
    QCOMPARE(changed.size(), 1);
    QVERIFY(std::abs(wheel->color().hsvHueF() - 0.25f) < 0.001f);
    // The offset (-10, 0) lies over the square but is read as an angle of 180 degrees, because the
    // press decides which part is dragged until the release.
    QTest::mouseMove(&window, centre + QPoint(-10, 0));
    QVERIFY(std::abs(wheel->color().hsvHueF() - 0.5f) < 0.001f);
    QCOMPARE(finished.size(), 0);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centre + QPoint(-10, 0));
    QCOMPARE(finished.size(), 1);

    // A square drag pins saturation and value at the edges when it leaves the square.
    wheel->setColor(QColor::fromHsvF(0.5f, 0.5f, 0.5f));
    // The setColor call above changes the colour too, so the spy is emptied before the press is
    // counted.
    changed.clear();
    QTest::mousePress(&window, Qt::LeftButton, {}, centre);
    QCOMPARE(changed.size(), 1);
    QVERIFY(std::abs(wheel->color().hsvSaturationF() - 0.5f) < 0.01f);
    // The offset (99, -99) is clamped on both axes to the top right corner, hence exactly 1 for
    // saturation and value.
    QTest::mouseMove(&window, QPoint(199, 1));
    QCOMPARE(wheel->color().hsvSaturationF(), 1.0f);
    QCOMPARE(wheel->color().valueF(), 1.0f);
    QVERIFY(std::abs(wheel->color().hsvHueF() - 0.5f) < 0.001f);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(199, 1));
    QCOMPARE(finished.size(), 2);
}

QImage TestColorWheel::paint(ColorWheel &wheel)
{
    QImage image(int(wheel.width()), int(wheel.height()), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels. Clearing it makes alpha 0 mean that the wheel
    // painted nothing there.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    wheel.paint(&painter);
    painter.end();
    // In the premultiplied format pixel() would return channels scaled by alpha; after the
    // conversion they can be compared with plain colours.
    return image.convertToFormat(QImage::Format_ARGB32);
}

void TestColorWheel::paintsRingSquareAndMarkers()
{
    ColorWheel wheel;
    wheel.setSize(QSizeF(200, 200));
    wheel.setColor(QColor::fromHsvF(0.25f, 1, 1)); // hue 90: marker at twelve o'clock
    const QImage image = paint(wheel);
    const QPointF centre(100, 100);
    const double ring = (wheel.innerRadius() + wheel.outerRadius()) / 2;
    const auto pixel = [&](QPointF at) { return image.pixel((centre + at).toPoint()); };

    QCOMPARE(qAlpha(pixel(QPointF(-99, -99))), 0);
    QCOMPARE(qAlpha(pixel(QPointF(0, -65))), 0); // the gap between square and ring
    const struct
    {
        double degrees;
        QColor colour;
    } ringColours[] = { { 0, Qt::red },  { 60, Qt::yellow }, { 180, Qt::cyan },
                        { 240, Qt::blue }, { 300, Qt::magenta } };
    // The angles leave out 90 degrees, where the hue line crosses the ring.
    for (const auto &expected : ringColours)
        QVERIFY2(near(pixel(polar(ring, expected.degrees)), expected.colour),
                 qPrintable(QStringLiteral("%1 degrees: %2")
                                    .arg(expected.degrees)
                                    .arg(rgb(pixel(polar(ring, expected.degrees))))));
    // The triangle stands on the ring's inner edge at the colour's hue, and the hue line darkens
    // the ring there.
    QVERIFY2(near(pixel(polar(77, 90)), Qt::black, 10), qPrintable(rgb(pixel(polar(77, 90)))));
    // Radius 77 falls between the triangle's base at 75 and its tip at 81. At 0 degrees no
    // triangle stands there, so the ring's own red shows.
    QVERIFY(near(pixel(polar(77, 0)), Qt::red));
    QVERIFY2(qGreen(pixel(polar(ring, 90))) < 200, qPrintable(rgb(pixel(polar(ring, 90)))));

    // The square: white at the top left, the pure hue at the top right, black at the bottom.
    const double inset = wheel.squareRect().width() / 2 - 3;
    // Three pixels inside the edge, saturation and value are about 3 / 100.8 away from their
    // extremes, some 8 steps of 255, which the tolerance of 20 allows for.
    QVERIFY2(near(pixel(QPointF(-inset, -inset)), Qt::white, 20), qPrintable(rgb(pixel(QPointF(-inset, -inset)))));
    QVERIFY2(near(pixel(QPointF(inset, -inset)), QColor::fromHsvF(0.25f, 1, 1), 20),
             qPrintable(rgb(pixel(QPointF(inset, -inset)))));
    QVERIFY(near(pixel(QPointF(0, inset)), Qt::black, 20));

    // The marker at full saturation and value sits in the top right corner, filled with the
    // colour inside a white ring.
    // The colour passes through single precision on the way, so the corner is met within 0.01.
    const QPointF marker = wheel.squarePointFromColor(wheel.color());
    QVERIFY(std::abs(marker.x() - wheel.squareRect().right()) < 0.01);
    QVERIFY(std::abs(marker.y() - wheel.squareRect().top()) < 0.01);

    // Another colour moves the hue line and the marker.
    wheel.setColor(QColor::fromHsvF(0.0f, 0.5f, 0.5f));
    const QImage red = paint(wheel);
    const auto redPixel = [&](QPointF at) { return red.pixel((centre + at).toPoint()); };
    // Hue 0 moves the triangle to three o'clock, and twelve o'clock shows the bare ring again: hue
    // 90, or (127, 255, 0).
    QVERIFY(near(redPixel(polar(77, 0)), Qt::black, 10));
    QVERIFY(near(redPixel(polar(77, 90)), QColor(127, 255, 0), 8));
    QVERIFY2(near(redPixel(QPointF(0, 0)), QColor::fromHsvF(0, 0.5f, 0.5f), 8),
             qPrintable(rgb(redPixel(QPointF(0, 0)))));
}

QTEST_MAIN(TestColorWheel)
#include "tst_colorwheel.moc"
