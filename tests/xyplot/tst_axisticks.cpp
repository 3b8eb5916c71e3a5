// Tick steps and tick positions of the painted XY plot's axes.
#include "axisticks.h"

#include <QTest>

namespace {

// Compares two lists of pixel positions to a hundredth of a pixel.
bool near(const QList<double> &actual, const QList<double> &expected)
{
    // A differing count fails before any element is read, so the loop can index both lists with
    // one counter.
    if (actual.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < actual.size(); ++i)
        if (std::abs(actual.at(i) - expected.at(i)) > 0.01)
            return false;
    return true;
}

QByteArray describe(const QList<double> &values)
{
    QByteArray text;
    for (double value : values)
        text += QByteArray::number(value, 'g', 8) + ' ';
    return text;
}

// Multiplies instead of adding up, so rounding errors do not pile up. The count is the number of
// values: range(0, 50, 10) ends at 450, not 500.
QList<double> range(double first, double step, int count)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values.append(first + step * i);
    return values;
}

} // namespace

class TestAxisTicks : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void ticks_data();
    void ticks();
    void lastValueSummingJustBelowTheMaximumGetsATick();
};

// In these rows the step is the smallest of 1, 2, 2.5, 5 or 10 times a power of ten that is not
// below span divided by divisions. For -3.7 to 12.2 in 5 divisions that is 15.9 / 5 = 3.18, hence
// 5. The first value is the first multiple of the step not below the minimum, here 0.
void TestAxisTicks::steps_data()
{
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("firstValue");

    QTest::newRow("tens") << 0.0 << 100.0 << 10 << 10.0 << 0.0;
    QTest::newRow("fives, base below a negative minimum") << -3.7 << 12.2 << 5 << 5.0 << 0.0;
    QTest::newRow("twos") << 0.0 << 9.0 << 5 << 2.0 << 0.0;
    QTest::newRow("two and a half") << 0.0 << 12.0 << 5 << 2.5 << 0.0;
    // 84 / 10 = 8.4 rounds up to a step of 10, and the first multiple of 10 above 13 is 20.
    QTest::newRow("first tick above an odd minimum") << 13.0 << 97.0 << 10 << 10.0 << 20.0;
    QTest::newRow("tenths") << 0.0 << 1.0 << 10 << 0.1 << 0.0;
    // 7531 / 4 = 1882.75 rounds up to 2000, which is also the first multiple above 1234.
    QTest::newRow("thousands") << 1234.0 << 8765.0 << 4 << 2000.0 << 2000.0;
    QTest::newRow("one division takes a whole power") << 0.0 << 7.0 << 1 << 10.0 << 0.0;
}

void TestAxisTicks::steps()
{
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(int, divisions);
    QFETCH(double, step);
    QFETCH(double, firstValue);

    // A scale other than 1 keeps a mix-up of values and pixels from passing unnoticed.
    const double pixelsPerUnit = 3.0;
    const TickStep result = computeTickStep(minValue, maxValue, pixelsPerUnit, divisions);
    QVERIFY2(qFuzzyCompare(result.majorStepValue, step), QByteArray::number(result.majorStepValue));
    // qFuzzyCompare is relative and of no use around zero, and several first values are 0, so an
    // absolute tolerance is used here.
    QVERIFY2(std::abs(result.firstMajorValue - firstValue) < 1e-9,
             QByteArray::number(result.firstMajorValue));
    QVERIFY(qFuzzyCompare(result.majorStepPixels, step * pixelsPerUnit));
    // The offset is measured from the minimum: with a minimum of 13 and a first tick at 20 it is 7
    // * 3 = 21 pixels.
    QVERIFY(std::abs(result.firstMajorPixelOffset - (firstValue - minValue) * pixelsPerUnit) <
            1e-9);
}

// Pixels follow from start + (value - minimum) * length / span. In the offset row, value 0 lands
// at 40 + 3.7 * 300 / 15.9 = 109.81. Two minor divisions halve the step to 2.5, so a minor tick at
// -2.5 precedes it at 62.64. Minor positions include those of the major ticks.
void TestAxisTicks::ticks_data()
{
    QTest::addColumn<double>("pixelStart");
    QTest::addColumn<double>("pixelLength");
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("flip");
    QTest::addColumn<QList<double>>("majorPixels");
    QTest::addColumn<QList<double>>("majorValues");
    QTest::addColumn<QList<double>>("minorPixels");

    // The maximum itself gets no tick: the loop stops at the first value not below it.
    QTest::newRow("x axis 0..100 over 500 px")
            << 0.0 << 500.0 << 0.0 << 100.0 << 10 << 5 << false << range(0, 50, 10)
            << range(0, 10, 10) << range(0, 10, 50);
    // The minor ticks of the last interval run past the span's end at 340.
    QTest::newRow("offset span with a negative minimum")
            << 40.0 << 300.0 << -3.7 << 12.2 << 5 << 2 << false
            << QList<double> { 109.8113, 204.1509, 298.4906 }
            << QList<double> { 0, 5, 10 } << QList<double> { 62.6415,  109.8113, 156.9811, 204.1509,
                                                             251.3208, 298.4906, 345.6604 };
    QTest::newRow("no minor divisions") << 0.0 << 500.0 << 0.0 << 100.0 << 10 << 0 << false
                                        << range(0, 50, 10) << range(0, 10, 10) << QList<double>();
    // A span of zero would mean dividing by zero when scaling to pixels; the expected answer is
    // three empty lists. The rows after it treat other unusable input the same way.
    QTest::newRow("equal limits") << 0.0 << 100.0 << 5.0 << 5.0 << 5 << 2 << false
                                  << QList<double>() << QList<double>() << QList<double>();
    QTest::newRow("maximum below minimum") << 0.0 << 100.0 << 5.0 << 1.0 << 5 << 2 << false
                                           << QList<double>() << QList<double>() << QList<double>();
    QTest::newRow("no major divisions") << 0.0 << 100.0 << 0.0 << 10.0 << 0 << 2 << false
                                        << QList<double>() << QList<double>() << QList<double>();
    // One division above the limit of 100 gives no ticks at all, not a list cut down to the limit.
    QTest::newRow("over 100 major divisions")
            << 0.0 << 100.0 << 0.0 << 10.0 << 101 << 2 << false << QList<double>()
            << QList<double>() << QList<double>();
    QTest::newRow("no pixels") << 0.0 << 0.0 << 0.0 << 10.0 << 5 << 2 << false << QList<double>()
                               << QList<double>() << QList<double>();
}

void TestAxisTicks::ticks()
{
    QFETCH(double, pixelStart);
    QFETCH(double, pixelLength);
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, flip);
    QFETCH(QList<double>, majorPixels);
    QFETCH(QList<double>, majorValues);
    QFETCH(QList<double>, minorPixels);

    const AxisTicks ticks =
            generateTicks(pixelStart, pixelLength, minValue, maxValue, major, minor, flip);
    // The actual positions are printed on failure, because near() itself reports only true or
    // false.
    QVERIFY2(near(ticks.majorTickPixelPositions, majorPixels),
             describe(ticks.majorTickPixelPositions));
    QVERIFY2(near(ticks.majorTickValues, majorValues), describe(ticks.majorTickValues));
    QVERIFY2(near(ticks.minorTickPixelPositions, minorPixels),
             describe(ticks.minorTickPixelPositions));
}

void TestAxisTicks::lastValueSummingJustBelowTheMaximumGetsATick()
{
    // 0.1 added ten times stays just below 1, so a flipped y axis gets its eleventh tick at the
    // top, printed as 1.
    const AxisTicks ticks = generateTicks(0, 200, 0, 1, 10, 0, true);
    // The values 0 to 0.9 make ten ticks. The eleventh exists because the running sum is still
    // below the maximum of 1.
    QCOMPARE(ticks.majorTickValues.size(), 11);
    QCOMPARE(ticks.majorTickPixelPositions.size(), 11);
    // With flip set, the minimum sits at the far end of the 200 pixels and larger values move
    // towards 0.
    QCOMPARE(ticks.majorTickPixelPositions.first(), 200.0);
    QVERIFY(std::abs(ticks.majorTickPixelPositions.last()) < 1e-6);
    QCOMPARE(QString::number(ticks.majorTickValues.last(), 'g', 6), QStringLiteral("1"));
    // One step of 0.1 is a tenth of 200 pixels, so the second tick lies at 200 - 20.
    QVERIFY(std::abs(ticks.majorTickPixelPositions.at(1) - 180.0) < 1e-6);
}

// Needs no GUI application, since the tick functions take and return plain numbers.
QTEST_GUILESS_MAIN(TestAxisTicks)
#include "tst_axisticks.moc"
