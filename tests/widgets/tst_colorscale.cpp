/*
 * Checks the arithmetic behind a colour scale: mapping a number from one range to another,
 * blending two colours, picking a colour for a value from a list of stops, and choosing a text
 * colour that can be read on a background. Apart from the blending test, each test takes its cases
 * from a data table. The functions under test are called with plain values, and the tests share no
 * state.
 */
#include "colorscale.h"

#include <QTest>

class TestColorScale : public QObject
{
    Q_OBJECT

private slots:
    void linearMapping_data();
    void linearMapping();
    void interpolationIsOpaque();
    void scaleColour_data();
    void scaleColour();
    void contrastingText_data();
    void contrastingText();
};

void TestColorScale::linearMapping_data()
{
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y0");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("midpoint") << 0.0 << 10.0 << 100.0 << 200.0 << 5.0 << 150.0;
    // The output range may run downwards: 2.5 lies 0.75 of the way from 1 to 3, so y is 1 - 0.75 =
    // 0.25.
    QTest::newRow("falling") << 1.0 << 3.0 << 1.0 << 0.0 << 2.5 << 0.25;
    QTest::newRow("beyond the end") << 0.0 << 1.0 << 0.0 << 2.0 << 2.0 << 4.0;
    // With x0 equal to x1 there is no slope to compute, so the result is y0 whatever x is.
    QTest::newRow("empty span") << 4.0 << 4.0 << 7.0 << 9.0 << 100.0 << 7.0;
}

void TestColorScale::linearMapping()
{
    QFETCH(double, x0);
    QFETCH(double, x1);
    QFETCH(double, y0);
    QFETCH(double, y1);
    QFETCH(double, x);
    QFETCH(double, y);
    QCOMPARE(linearMap(x0, x1, y0, y1, x), y);
}

void TestColorScale::interpolationIsOpaque()
{
    const QColor translucentRed = QColor::fromRgbF(1, 0, 0, 0.2f);
    const QColor translucentBlue = QColor::fromRgbF(0, 0, 1, 0.4f);
    const QColor half = interpolateColor(0, 2, translucentRed, translucentBlue, 1);
    QCOMPARE(half.alphaF(), 1.0f);
    QCOMPARE(half.green(), 0);
    // QColor holds 16 bits a channel and cannot store 0.5 exactly, hence the small tolerance here
    // and for blue.
    QVERIFY(qAbs(half.redF() - 0.5f) < 0.0001f);
    QVERIFY(qAbs(half.blueF() - 0.5f) < 0.0001f);
    // Equal ends give the first colour as it is, alpha included.
    QCOMPARE(interpolateColor(3, 3, translucentRed, translucentBlue, 3), translucentRed);
}

void TestColorScale::scaleColour_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QList<QColor>>("stops");
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("colour");

    const QList<QColor> bgr { Qt::blue, Qt::green, Qt::red };
    QTest::newRow("middle stop") << 0.0 << 10.0 << bgr << 5.0 << QColor(Qt::green);
    // Three stops over 0 to 10 sit at 0, 5 and 10, so 2.5 is halfway between the first two.
    QTest::newRow("between blue and green") << 0.0 << 10.0 << bgr << 2.5
                                            << QColor::fromRgbF(0, 0.5f, 0.5f);
    QTest::newRow("minimum") << 0.0 << 10.0 << bgr << 0.0 << QColor(Qt::blue);
    QTest::newRow("below the minimum") << 0.0 << 10.0 << bgr << -3.0 << QColor(Qt::blue);
    QTest::newRow("maximum") << 0.0 << 10.0 << bgr << 10.0 << QColor(Qt::red);
    // The ends differ: values below the minimum take the first stop, values above the maximum turn
    // black.
    QTest::newRow("above the maximum") << 0.0 << 10.0 << bgr << 10.5 << QColor(Qt::black);

    // 0.3 * 3 is 0.8999999999999999: the largest cell must still get the last stop.
    const QList<QColor> four { Qt::blue, Qt::cyan, Qt::green, Qt::red };
    QTest::newRow("maximum after rounding") << 0.0 << 0.9 << four << 0.9 << QColor(Qt::red);
    // The allowance for rounding must not widen the range: the slightest step past 0.9 is already
    // black.
    QTest::newRow("just above that maximum")
            << 0.0 << 0.9 << four << 0.9000000000000001 << QColor(Qt::black);

    const QList<QColor> two { Qt::yellow, Qt::magenta };
    QTest::newRow("flat scale at its value") << 4.0 << 4.0 << two << 4.0 << QColor(Qt::yellow);
    QTest::newRow("flat scale above") << 4.0 << 4.0 << two << 4.5 << QColor(Qt::black);

    QTest::newRow("no stops") << 0.0 << 1.0 << QList<QColor>() << 0.5 << QColor(Qt::black);
    const QColor translucent = QColor::fromRgb(10, 20, 30, 40);
    // A single stop is returned as it is, alpha included, even for 99, far above the maximum of 1.
    QTest::newRow("one stop, any value") << 0.0 << 1.0 << QList<QColor> { translucent } << 99.0
                                         << translucent;
}

void TestColorScale::scaleColour()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(QList<QColor>, stops);
    QFETCH(double, value);
    QFETCH(QColor, colour);
    // The maximum comes before the minimum in this call, the reverse of the order of the data
    // columns.
    const QColor result = colorScaleColor(maximum, minimum, stops, value);
    // Names hold 8 bits a channel, so tiny differences from blending, which a direct QColor
    // comparison could notice, do not count.
    QCOMPARE(result.name(QColor::HexArgb), colour.name(QColor::HexArgb));
}

void TestColorScale::contrastingText_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("light");
    QTest::newRow("white") << QColor(Qt::white) << true;
    QTest::newRow("black") << QColor(Qt::black) << false;
    QTest::newRow("mid grey") << QColor::fromRgbF(0.5f, 0.5f, 0.5f) << true;
    // Full green counts as light while full red and full blue count as dark, so the channels
    // cannot weigh the same.
    QTest::newRow("pure green") << QColor(Qt::green) << true;
    QTest::newRow("pure red") << QColor(Qt::red) << false;
    QTest::newRow("pure blue") << QColor(Qt::blue) << false;
}

void TestColorScale::contrastingText()
{
    QFETCH(QColor, background);
    QFETCH(bool, light);
    const QColor onLight(Qt::black);
    const QColor onDark(Qt::white);
    QCOMPARE(contrastingTextColor(background, onLight, onDark), light ? onLight : onDark);
}

QTEST_MAIN(TestColorScale)
#include "tst_colorscale.moc"
