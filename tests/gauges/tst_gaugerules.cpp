// What the display makes of a gauge's fields, apart from drawing: texts, fractions, angles and
// colours.
#include "constants.pb.h"
#include "gaugerules.h"

#include <limits>

#include <QTest>

// Checks the pure functions of GaugeRules against tables of inputs and expected results, with no
// window or gauge item involved. Qt Test pairs each slot with the slot of the same name ending in
// _data: the _data slot declares typed columns and adds named rows, then the test slot runs once
// per row and fetches that row's values. The class holds no state, so neither rows nor tests
// depend on the order they run in. To cover a new case, add a row; a new column also needs a
// matching QFETCH in the test slot.
class TestGaugeRules : public QObject
{
    Q_OBJECT

private slots:
    void timeText_data();
    void timeText();
    void valueText_data();
    void valueText();
    void thresholdColour_data();
    void thresholdColour();
    void fillFraction_data();
    void fillFraction();
    void mappedAngle_data();
    void mappedAngle();
    void mappedAngleExtremes_data();
    void mappedAngleExtremes();
    void fadeColour_data();
    void fadeColour();
    void colour_data();
    void colour();
};

void TestGaugeRules::timeText_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("75.5 s") << 75.5 << "1:15.500";
    // The sign goes once in front of the whole text, and minutes and seconds are those of the
    // absolute value.
    QTest::newRow("negative") << -75.5 << "-1:15.500";
    QTest::newRow("zero") << 0.0 << "0:00.000";
    QTest::newRow("under a second") << 0.042 << "0:00.042";
    // Rounding to milliseconds has to come before the split into minutes and seconds: 59.9996 s is
    // 60000 ms, hence 1:00.000. Split first, the seconds would round up to 60 with the minute
    // still at 0.
    QTest::newRow("rounds up into the next minute") << 59.9996 << "1:00.000";
    // Only the minutes within the hour.
    QTest::newRow("an hour and a bit") << 3661.25 << "1:01.250";
    QTest::newRow("ten minutes") << 600.0 << "10:00.000";
}

void TestGaugeRules::timeText()
{
    // QFETCH finds a column by the variable's name and checks its type at run time, so name and
    // type must match the addColumn call exactly.
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(GaugeRules::timeText(seconds), text);
}

void TestGaugeRules::valueText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("rounded") << 12.345 << 1 << "12.3";
    QTest::newRow("padded") << 7.0 << 2 << "7.00";
    QTest::newRow("none") << 99.5 << 0 << "100";
    // A negative count of decimals acts as 0, so 3.7 becomes 4; it does not round to tens or
    // hundreds.
    QTest::newRow("negative places read as none") << 3.7 << -2 << "4";
}

void TestGaugeRules::valueText()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(GaugeRules::valueText(value, decimals), text);
}

void TestGaugeRules::thresholdColour_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("below low") << 9.99 << 10.0 << 20.0 << "low";
    // Both thresholds belong to the normal band: only a value strictly below low or strictly above
    // high changes colour.
    QTest::newRow("at low") << 10.0 << 10.0 << 20.0 << "norm";
    QTest::newRow("at high") << 20.0 << 10.0 << 20.0 << "norm";
    QTest::newRow("above high") << 20.01 << 10.0 << 20.0 << "high";
    // Thresholds both at zero: negative values low, positive high, exactly 0 normal.
    QTest::newRow("zero thresholds, negative") << -0.5 << 0.0 << 0.0 << "low";
    QTest::newRow("zero thresholds, zero") << 0.0 << 0.0 << 0.0 << "norm";
    QTest::newRow("zero thresholds, positive") << 0.5 << 0.0 << 0.0 << "high";
    // Overlapping thresholds: low is looked at first.
    QTest::newRow("below both, crossed") << 5.0 << 10.0 << 0.0 << "low";
}

void TestGaugeRules::thresholdColour()
{
    QFETCH(double, value);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, chosen);
    // The three colours must differ, because the result is turned back into a name by comparing it
    // with them.
    const QColor lowColour(Qt::blue), norm(Qt::white), highColour(Qt::red);
    const QColor result = GaugeRules::thresholdColour(value, lowColour, low, norm, highColour, high);
    QCOMPARE(result == lowColour ? "low" : result == highColour ? "high" : "norm", chosen);
}

void TestGaugeRules::fillFraction_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("invert");
    QTest::addColumn<double>("fraction");
    QTest::newRow("quarter") << 25.0 << 0.0 << 100.0 << false << 0.25;
    QTest::newRow("inverted") << 25.0 << 0.0 << 100.0 << true << 0.75;
    // The fraction is measured from min, not from zero: (60 - 40) / (120 - 40) = 0.25.
    QTest::newRow("offset range") << 60.0 << 40.0 << 120.0 << false << 0.25;
    QTest::newRow("below the range") << -5.0 << 0.0 << 100.0 << false << 0.0;
    QTest::newRow("above the range") << 500.0 << 0.0 << 100.0 << false << 1.0;
    // With min equal to max there is no span to divide by, so the fraction is 0 even though 50
    // lies above both. Inverting still applies afterwards, which makes the next row 1.
    QTest::newRow("empty range") << 50.0 << 10.0 << 10.0 << false << 0.0;
    QTest::newRow("empty range inverted") << 50.0 << 10.0 << 10.0 << true << 1.0;
    // NaN fails every ordered comparison, so clamping by comparisons alone could let it through;
    // the expected result is a plain 0.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0 << 100.0
                                  << false << 0.0;
    // A min above max is a usable range that runs downwards, not an empty one: (25 - 100) / (0 -
    // 100) = 0.75.
    QTest::newRow("falling range") << 25.0 << 100.0 << 0.0 << false << 0.75;
}

void TestGaugeRules::fillFraction()
{
    QFETCH(double, value);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(bool, invert);
    QFETCH(double, fraction);
    QCOMPARE(GaugeRules::fillFraction(value, min, max, invert), fraction);
}

void TestGaugeRules::mappedAngle_data()
{
    using Points = QList<GaugeRules::AnglePoint>;
    QTest::addColumn<double>("value");
    QTest::addColumn<Points>("points");
    QTest::addColumn<bool>("nonLinear");
    QTest::addColumn<double>("angle");
    // End points (0, -90) and (100, 90).
    const Points bend { { 80, 0 }, { 20, -60 } };
    QTest::newRow("linear middle") << 50.0 << Points() << false << 0.0;
    // The same value and points as the "between points" row, which gives -30; here the flag is
    // off, so only the end points count and 50 maps to 0.
    QTest::newRow("linear ignores the points") << 50.0 << bend << false << 0.0;
    QTest::newRow("below the first point") << -20.0 << Points() << false << -90.0;
    QTest::newRow("above the last point") << 130.0 << Points() << false << 90.0;
    QTest::newRow("on a point, sorted by value") << 20.0 << bend << true << -60.0;
    // The points are listed with 80 before 20, so they must be sorted before a segment is picked.
    // 50 is half way from (20, -60) to (80, 0), which gives -30.
    QTest::newRow("between points") << 50.0 << bend << true << -30.0;
    QTest::newRow("last segment") << 90.0 << bend << true << 45.0;
    const Points beyond { { 150, 180 } };
    // The end points are sorted in with the others rather than bounding them: 125 is half way from
    // (100, 90) to (150, 180), which gives 135.
    QTest::newRow("a point beyond the end points") << 125.0 << beyond << true << 135.0;
    QTest::newRow("beyond the outermost point keeps its angle") << 400.0 << beyond << true << 180.0;
}

void TestGaugeRules::mappedAngle()
{
    using Points = QList<GaugeRules::AnglePoint>;
    QFETCH(double, value);
    QFETCH(Points, points);
    QFETCH(bool, nonLinear);
    QFETCH(double, angle);
    QCOMPARE(GaugeRules::mappedAngle(value, { 0, -90 }, { 100, 90 }, points, nonLinear), angle);
}

void TestGaugeRules::mappedAngleExtremes_data()
{
    using Point = GaugeRules::AnglePoint;
    using Points = QList<GaugeRules::AnglePoint>;
    QTest::addColumn<double>("value");
    QTest::addColumn<Point>("first");
    QTest::addColumn<Point>("last");
    QTest::addColumn<Points>("points");
    QTest::addColumn<double>("angle");
    const double most = std::numeric_limits<double>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // An empty range gives the first point's angle on either side of it, here and in the next row.
    QTest::newRow("empty range below") << 5.0 << Point { 10, 30 } << Point { 10, 180 } << Points() << 30.0;
    QTest::newRow("empty range above") << 50.0 << Point { 10, 30 } << Point { 10, 180 } << Points() << 30.0;
    // Here max - min overflows to infinity, so the position within the range has to be worked out
    // without forming that difference directly. The angles in the third of these rows have the
    // same problem.
    QTest::newRow("middle of a double's whole range")
            << 0.0 << Point { -most, 0 } << Point { most, 180 } << Points() << 90.0;
    QTest::newRow("quarter of a double's whole range")
            << -most / 2 << Point { -most, 0 } << Point { most, 180 } << Points() << 45.0;
    QTest::newRow("angles at a double's limits")
            << 50.0 << Point { 0, -most } << Point { 100, most } << Points() << 0.0;
    // If an end point's value or the last angle is not finite, the first angle is the fallback.
    // When the first angle is itself infinite, the result is 0.
    QTest::newRow("minimum not a number") << 50.0 << Point { nan, 10 } << Point { 100, 180 } << Points() << 10.0;
    QTest::newRow("maximum not a number") << 50.0 << Point { 0, 10 } << Point { nan, 180 } << Points() << 10.0;
    QTest::newRow("minimum infinite") << 50.0 << Point { -inf, 10 } << Point { 100, 180 } << Points() << 10.0;
    QTest::newRow("last angle not a number") << 50.0 << Point { 0, 10 } << Point { 100, nan } << Points() << 10.0;
    QTest::newRow("first angle infinite") << 50.0 << Point { 0, inf } << Point { 100, 180 } << Points() << 0.0;
    // One point has a NaN value and the other a NaN angle, and either is enough to drop it. What
    // remains is the line from (0, 0) to (100, 180), so 25 gives 45.
    QTest::newRow("a point not a number is left out")
            << 25.0 << Point { 0, 0 } << Point { 100, 180 } << Points { { nan, 90 }, { 50, nan } } << 45.0;
}

void TestGaugeRules::mappedAngleExtremes()
{
    using Point = GaugeRules::AnglePoint;
    using Points = QList<GaugeRules::AnglePoint>;
    QFETCH(double, value);
    QFETCH(Point, first);
    QFETCH(Point, last);
    QFETCH(Points, points);
    QFETCH(double, angle);
    // The flag is on throughout, so the rows without points also show that the non-linear path
    // works with the end points alone.
    QCOMPARE(GaugeRules::mappedAngle(value, first, last, points, true), angle);
}

void TestGaugeRules::fadeColour_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("colour");
    // 0 red, 40 to 60 green, 100 blue.
    QTest::newRow("minimum") << 0.0 << QColor::fromRgbF(1, 0, 0);
    QTest::newRow("below the minimum") << -50.0 << QColor::fromRgbF(1, 0, 0);
    // 20 is half way from 0 to 40, so red and green mix in equal parts; 80 is likewise half way
    // from 60 to 100.
    QTest::newRow("half way up to the band") << 20.0 << QColor::fromRgbF(0.5, 0.5, 0);
    QTest::newRow("in the band") << 50.0 << QColor::fromRgbF(0, 1, 0);
    QTest::newRow("half way up from the band") << 80.0 << QColor::fromRgbF(0, 0.5, 0.5);
    QTest::newRow("above the maximum") << 180.0 << QColor::fromRgbF(0, 0, 1);
}

void TestGaugeRules::fadeColour()
{
    QFETCH(double, value);
    QFETCH(QColor, colour);
    const QColor faded = GaugeRules::fadeColour(value, 0, 40, 60, 100, Qt::red, Qt::green, Qt::blue);
    // rgba() has eight bits per channel, while QColor keeps sixteen, so tiny rounding differences
    // in the blend do not fail the test.
    QCOMPARE(faded.rgba(), colour.rgba());
}

void TestGaugeRules::colour_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("six digits") << "#3080ff" << QColor(0x30, 0x80, 0xff);
    // Eight digits read as #AARRGGBB, so the leading 80 is the alpha, which QColor's constructor
    // takes last.
    QTest::newRow("alpha first") << "#803080ff" << QColor(0x30, 0x80, 0xff, 0x80);
    QTest::newRow("unset is black") << "" << QColor(Qt::black);
    // QColor's comparison tells an invalid colour from black, so this row passes only if a valid,
    // opaque black comes back.
    QTest::newRow("unreadable is black") << "#12" << QColor(Qt::black);
}

void TestGaugeRules::colour()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QCOMPARE(GaugeRules::colour(text), colour);
}

// This main creates no application object, so code tested here must not need one, nor an event
// loop.
QTEST_APPLESS_MAIN(TestGaugeRules)

#include "tst_gaugerules.moc"
