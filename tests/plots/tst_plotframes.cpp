// The plots' frames without a GPU: the axes, the grids, the cursor lines, and the single line
// strip of the time plot and the line and point lists of the XY plot.

#include "timeplotframe.h"
#include "xyplotframe.h"

#include <cmath>
#include <limits>

#include <QtTest>

using namespace PlotVertices;

namespace {

using Points = QList<QPointF>;

// Reads x and y alternately; a last value without a partner is dropped by the i + 1 bound.
Points pointsOf(const QList<float> &pairs)
{
    Points points;
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
        points.append({ pairs.at(i), pairs.at(i + 1) });
    return points;
}

// One decoded vertex. The colour is packed as red, green, blue, alpha from the highest byte to the
// lowest, so a zero low byte means invisible.
struct Vertex
{
    float x;
    float y;
    quint32 colour;
};

// Goes through the accessors of PlotVertices, so the tests do not repeat the word layout. The
// integer division ignores an incomplete vertex at the end.
QList<Vertex> verticesOf(const QList<quint32> &words)
{
    QList<Vertex> vertices;
    for (int i = 0; i < words.size() / wordsPerVertex; ++i)
        vertices.append({ PlotVertices::x(words, i), PlotVertices::y(words, i), colour(words, i) });
    return vertices;
}

/// Every segment of a line strip that changes pixels joins two vertices of one colour: a
/// segment from a transparent vertex to a visible one must have no length, or a line would fade
/// in across the plot. Returns the first offending segment, or -1.
int firstFadingSegment(const QList<quint32> &words)
{
    const QList<Vertex> v = verticesOf(words);
    for (int i = 0; i + 1 < v.size(); ++i) {
        const bool a = (v[i].colour & 0xFF) != 0;
        const bool b = (v[i + 1].colour & 0xFF) != 0;
        // Going from hidden to visible, or back, is allowed only on the spot, where the segment
        // covers no pixels. Two hidden vertices may lie any distance apart, which is how a strip
        // jumps from one part to the next.
        if (a != b && (v[i].x != v[i + 1].x || v[i].y != v[i + 1].y))
            return i;
        // Two neighbouring visible vertices must share a colour even at the same position, so a
        // change of colour has to pass through hidden vertices.
        if (a && b && v[i].colour != v[i + 1].colour)
            return i;
    }
    return -1;
}

/// The visible segments of a line strip, in order, each with its colour.
struct Segment
{
    QPointF from;
    QPointF to;
    quint32 colour;
    // Compares the end points with the tolerant equality of QPointF and the colour exactly.
    // Direction counts: a segment drawn the other way round is not equal.
    bool operator==(const Segment &) const = default;
};

// Drops segments with a hidden end as well as those without length. The colour comes from the
// first vertex, which speaks for the whole segment only if firstFadingSegment() finds nothing in
// the same words.
QList<Segment> visibleSegments(const QList<quint32> &words)
{
    const QList<Vertex> v = verticesOf(words);
    QList<Segment> segments;
    for (int i = 0; i + 1 < v.size(); ++i) {
        if ((v[i].colour & 0xFF) == 0 || (v[i + 1].colour & 0xFF) == 0)
            continue;
        const QPointF from(v[i].x, v[i].y);
        const QPointF to(v[i + 1].x, v[i + 1].y);
        if (from != to)
            segments.append({ from, to, v[i].colour });
    }
    return segments;
}

// Despite its name, yValues takes alternating times and values here, with times in milliseconds
// relative to the window's end. The other fields keep their defaults.
TraceData trace(const QList<float> &pairs)
{
    TraceData data;
    data.yValues = pairs;
    return data;
}

// The packed form of gridColour below, written out so that expected segments do not depend on
// packColour(). Change the two together.
constexpr quint32 gridPacked = 0x405060FFu;
const QColor gridColour(0x40, 0x50, 0x60);

}

// The tests feed a frame in a fixed order: the x series if there is one, then the axes, then the
// grid or cursor, and buildVertices() last, as it joins the parts already set. The XY axes need
// the x series first because autoscaling reads it.
class TestPlotFrames : public QObject
{
    Q_OBJECT

private slots:
    void packedColours_data();
    void packedColours();
    void axesNeverDivideByZero_data();
    void axesNeverDivideByZero();
    void verticalGrid_data();
    void verticalGrid();
    void horizontalGridDividesTheAxisIntoTenBands_data();
    void horizontalGridDividesTheAxisIntoTenBands();
    void cursorLine();
    void stripDrawsEachPartAndNothingBetween_data();
    void stripDrawsEachPartAndNothingBetween();
    void stripKeepsItsStorage();

    void xyPairsByPosition_data();
    void xyPairsByPosition();
    void xyAxes_data();
    void xyAxes();
    void xyCursorAtTheNearestSample_data();
    void xyCursorAtTheNearestSample();
    void xyLinesDrawNothingBetweenParts();
};

void TestPlotFrames::packedColours_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<quint32>("packed");
    QTest::newRow("opaque") << QColor(0x12, 0x34, 0x56) << 0x123456FFu;
    // 255, 0, 128 and alpha 64 become the bytes FF, 00, 80 and 40.
    QTest::newRow("translucent") << QColor(255, 0, 128, 64) << 0xFF008040u;
    // A default QColor is invalid but reads as 0, 0, 0 with alpha 255, hence the FF in the low
    // byte.
    QTest::newRow("invalid is opaque black") << QColor() << 0x000000FFu;
    QTest::newRow("transparent") << QColor(Qt::transparent) << 0x00000000u;
}

void TestPlotFrames::packedColours()
{
    QFETCH(QColor, colour);
    QFETCH(quint32, packed);
    QCOMPARE(packColour(colour), packed);
}

// The uniform holds the start and end of the time axis, then the low and high edge of the value
// axis. Time runs from minus the window to 0, so 10000 gives -10000 and 0.
void TestPlotFrames::axesNeverDivideByZero_data()
{
    QTest::addColumn<double>("window");
    QTest::addColumn<float>("low");
    QTest::addColumn<float>("high");
    QTest::addColumn<QList<float>>("uniform");

    QTest::newRow("plain") << 10000.0 << 0.0f << 100.0f << QList<float> { -10000, 0, 0, 100 };
    // Equal edges move apart by half a unit each: 42 and 42 become 41.5 and 42.5.
    QTest::newRow("equal edges widen") << 10000.0 << 42.0f << 42.0f
                                       << QList<float> { -10000, 0, 41.5f, 42.5f };
    QTest::newRow("zero window is 1 ms") << 0.0 << 0.0f << 1.0f << QList<float> { -1, 0, 0, 1 };
    QTest::newRow("negative window is 1 ms") << -50.0 << 0.0f << 1.0f
                                             << QList<float> { -1, 0, 0, 1 };
    // NaN fails every ordered comparison, so a plain test for "less than 1" would let it through;
    // this row holds the clamp to that case.
    QTest::newRow("NaN window is 1 ms") << std::numeric_limits<double>::quiet_NaN() << 0.0f
                                        << 1.0f << QList<float> { -1, 0, 0, 1 };
    // Inverted edges differ by -20, which is no zero divisor, so they are kept and the axis is
    // turned over.
    QTest::newRow("inverted edges stay") << 500.0 << 10.0f << -10.0f
                                         << QList<float> { -500, 0, 10, -10 };
}

void TestPlotFrames::axesNeverDivideByZero()
{
    QFETCH(double, window);
    QFETCH(float, low);
    QFETCH(float, high);
    QFETCH(QList<float>, uniform);

    TimePlotFrame frame;
    frame.setAxes(window, low, high);
    const auto &u = frame.uniform();
    QCOMPARE(QList<float>(u.begin(), u.end()), uniform);
    // These two differences are the extents of the axes and must not be zero, whatever the row
    // expects.
    QVERIFY(u[1] - u[0] != 0);
    QVERIFY(u[3] - u[2] != 0);
}

// The rows fit one rule: truncate window and division to whole milliseconds, divide as integers
// and draw one line fewer than the quotient. 10000 / 3000 gives 3, so two lines, and -9000 gets
// none although it lies inside the window.
void TestPlotFrames::verticalGrid_data()
{
    QTest::addColumn<double>("window");
    QTest::addColumn<double>("division");
    QTest::addColumn<QList<float>>("times");

    QTest::newRow("nine lines") << 10000.0 << 1000.0
                                << QList<float> { -1000, -2000, -3000, -4000, -5000, -6000,
                                                  -7000, -8000, -9000 };
    QTest::newRow("one division, none") << 1500.0 << 1000.0 << QList<float> {};
    QTest::newRow("whole divisions back from the end") << 10000.0 << 3000.0
                                                       << QList<float> { -3000, -6000 };
    // 2999 / 1000 gives 2 and so one line. It stands at -1000 and not at -1000.9, which shows that
    // the division is truncated before it is used as a position.
    QTest::newRow("truncated window and division") << 2999.9 << 1000.9
                                                   << QList<float> { -1000 };
    QTest::newRow("division truncating to zero, none") << 10000.0 << 0.5 << QList<float> {};
    QTest::newRow("no window, none") << 0.0 << 1000.0 << QList<float> {};
    QTest::newRow("NaN division, none") << 10000.0 << std::numeric_limits<double>::quiet_NaN()
                                        << QList<float> {};
}

void TestPlotFrames::verticalGrid()
{
    QFETCH(double, window);
    QFETCH(double, division);
    QFETCH(QList<float>, times);

    TimePlotFrame frame;
    frame.setAxes(window, 0, 100);
    // Takes the window as given and not as widened by setAxes(): in the zero window row the axis
    // is 1 ms long, but the grid still sees 0.
    frame.buildGrid(window, division);
    const Points points = pointsOf(frame.verticalGrid());
    QCOMPARE(points.size(), times.size() * 2);
    for (qsizetype i = 0; i < times.size(); ++i) {
        const QPointF from = points.at(2 * i);
        const QPointF to = points.at(2 * i + 1);
        QCOMPARE(from.x(), times.at(i));
        QCOMPARE(to.x(), times.at(i));
        // Odd lines run upwards, even ones downwards, each from beyond one edge to beyond the
        // other, so the runs between them lie outside the plot.
        const bool odd = i % 2 == 0;
        // The index starts at 0, so an even index is an odd line. With edges at 0 and 100, the
        // ends -1000 and 1100 lie 1000 beyond each edge.
        QCOMPARE(from.y(), odd ? -1000.0 : 1100.0);
        QCOMPARE(to.y(), odd ? 1100.0 : -1000.0);
    }
}

void TestPlotFrames::horizontalGridDividesTheAxisIntoTenBands_data()
{
    QTest::addColumn<float>("low");
    QTest::addColumn<float>("high");
    QTest::newRow("0 to 100") << 0.0f << 100.0f;
    QTest::newRow("-40 to 160") << -40.0f << 160.0f;
    QTest::newRow("a fraction") << 0.25f << 0.75f;
}

void TestPlotFrames::horizontalGridDividesTheAxisIntoTenBands()
{
    QFETCH(float, low);
    QFETCH(float, high);

    TimePlotFrame frame;
    frame.setAxes(8000, low, high);
    frame.buildGrid(8000, 1000);
    const Points points = pointsOf(frame.horizontalGrid());
    // Nine lines with two points each; the edges of the axis get no line of their own.
    QCOMPARE(points.size(), 18);
    for (int j = 1; j <= 9; ++j) {
        const QPointF from = points.at(2 * (j - 1));
        const QPointF to = points.at(2 * (j - 1) + 1);
        // From -40 to 160 the first line is at 1 × 200 / 10 - 40 = -20 and the ninth at 140.
        const float y = float(j) * (high - low) / 10.0f + low;
        QCOMPARE(from.y(), y);
        QCOMPARE(to.y(), y);
        // The window covers -8000 to 0, so each line reaches 1000 ms past both sides. Alternating
        // directions put the link to the next line outside the plot as well.
        QCOMPARE(from.x(), j % 2 == 1 ? -9000.0 : 1000.0);
        QCOMPARE(to.x(), j % 2 == 1 ? 1000.0 : -9000.0);
    }
}

void TestPlotFrames::cursorLine()
{
    TimePlotFrame frame;
    frame.setAxes(10000, -5, 5);
    // The window's end comes before the cursor time in this call, so 17500 - 20000 puts the line
    // at -2500. While following there is no line at all.
    frame.buildCursor(true, 20000, 17500);
    QVERIFY(frame.cursor().isEmpty());

    frame.buildCursor(false, 20000, 17500);
    QCOMPARE(pointsOf(frame.cursor()), (Points { { -2500, 5 }, { -2500, -5 } }));
}

// Id 0 marks an empty slot. It still takes up its position, so in the row 7, 0, 9 the last series
// gets the third colour, blue, and green is not drawn.
void TestPlotFrames::stripDrawsEachPartAndNothingBetween_data()
{
    QTest::addColumn<QList<quint32>>("ids");
    QTest::addColumn<QList<QColor>>("colours");
    QTest::addColumn<bool>("following");
    QTest::addColumn<QList<QColor>>("drawnColours");

    const QColor red(Qt::red);
    const QColor blue(Qt::blue);
    QTest::newRow("every slot empty: grid and cursor only")
            << QList<quint32> { 0, 0, 0 } << QList<QColor> { red, blue } << false
            << QList<QColor> {};
    QTest::newRow("empty slot skipped, colours by position")
            << QList<quint32> { 7, 0, 9 } << QList<QColor> { red, Qt::green, blue } << false
            << QList<QColor> { red, blue };
    QTest::newRow("beyond the colours: opaque white")
            << QList<quint32> { 7, 9 } << QList<QColor> { red } << true
            << QList<QColor> { red, Qt::white };
    QTest::newRow("no ids") << QList<quint32> {} << QList<QColor> {} << true << QList<QColor> {};
}

void TestPlotFrames::stripDrawsEachPartAndNothingBetween()
{
    QFETCH(QList<quint32>, ids);
    QFETCH(QList<QColor>, colours);
    QFETCH(bool, following);
    QFETCH(QList<QColor>, drawnColours);

    TimePlotFrame frame;
    frame.setAxes(10000, 0, 100);
    const QList<float> samples { -9000, 10, -5000, 60, -1000, 30 };
    frame.series().resize(ids.size());
    for (qsizetype i = 0; i < ids.size(); ++i) {
        frame.series()[i].id = ids.at(i);
        // The frame receives a colour with each series, so the loop itself supplies white where
        // the list is too short.
        frame.series()[i].colour = i < colours.size() ? colours.at(i) : QColor(Qt::white);
        frame.series()[i].trace = trace(ids.at(i) ? samples : QList<float> {});
    }
    frame.buildGrid(10000, 1000);
    frame.buildCursor(following, 20000, 15000);
    const QList<quint32> &words = frame.buildVertices(gridColour);

    // Checked first, because visibleSegments() relies on both ends of a visible segment having one
    // colour.
    QCOMPARE(firstFadingSegment(words), -1);

    // What shows: nine horizontal and nine vertical grid lines, then each series' two
    // segments, then the cursor.
    QList<Segment> expected;
    const Points horizontal = pointsOf(frame.horizontalGrid());
    // Steps by one point and not by two, so the links between lines are expected too: 18 points
    // give 17 segments, nine lines and eight links that lie beyond the edges.
    for (qsizetype i = 0; i + 1 < horizontal.size(); ++i)
        expected.append({ horizontal.at(i), horizontal.at(i + 1), gridPacked });
    const Points vertical = pointsOf(frame.verticalGrid());
    for (qsizetype i = 0; i + 1 < vertical.size(); ++i)
        expected.append({ vertical.at(i), vertical.at(i + 1), gridPacked });
    // Three samples make two segments per series. The comparison below covers order as well, so
    // the parts must come as grid, series, cursor.
    for (const QColor &colour : drawnColours) {
        expected.append({ { -9000, 10 }, { -5000, 60 }, packColour(colour) });
        expected.append({ { -5000, 60 }, { -1000, 30 }, packColour(colour) });
    }
    if (!following)
        expected.append({ { -5000, 100 }, { -5000, 0 }, cursorColour });
    QCOMPARE(visibleSegments(words), expected);
}

void TestPlotFrames::stripKeepsItsStorage()
{
    TimePlotFrame frame;
    frame.setAxes(10000, 0, 100);
    frame.series().resize(1);
    frame.series()[0].id = 1;
    QList<float> samples;
    for (int i = 0; i < 5000; ++i)
        samples << float(-i * 2) << float(i % 100);
    frame.series()[0].trace = trace(samples);
    frame.buildGrid(10000, 1000);
    // Only the address is kept. Holding a copy of the list would share its data and make the next
    // write detach into new storage, and the comparison at the end would then fail.
    const quint32 *first = frame.buildVertices(gridColour).constData();
    // Beyond the first 40,000 bytes of the vertex buffer.
    QVERIFY(frame.vertices().size() * 4 > 40000);
    frame.buildGrid(10000, 1000);
    QCOMPARE(frame.buildVertices(gridColour).constData(), first);
}

// The shorter list decides: 12 x and 10 y samples make 10 points, and without x samples nothing is
// drawn however many y samples there are.
void TestPlotFrames::xyPairsByPosition_data()
{
    QTest::addColumn<int>("xSamples");
    QTest::addColumn<int>("ySamples");
    QTest::addColumn<int>("points");
    QTest::newRow("more x than y") << 12 << 10 << 10;
    QTest::newRow("more y than x") << 4 << 9 << 4;
    QTest::newRow("no x channel") << 0 << 10 << 0;
}

void TestPlotFrames::xyPairsByPosition()
{
    QFETCH(int, xSamples);
    QFETCH(int, ySamples);
    QFETCH(int, points);

    // The x series holds times and values in turn, while y holds values only. Samples are matched
    // by index, so the times play no part in the pairing.
    QList<float> x;
    for (int i = 0; i < xSamples; ++i)
        x << float(-100 * i) << float(i);
    QList<float> y;
    for (int i = 0; i < ySamples; ++i)
        y << float(10 * i);

    for (const bool connect : { false, true }) {
        XyPlotFrame frame;
        frame.setXSeries(x);
        frame.setAxes(true, 0, 1, 0, 100);
        frame.series() = { { 3, Qt::red, y } };
        frame.buildVertices(gridColour, connect);
        const QList<Vertex> drawn = verticesOf(connect ? frame.lines() : frame.points());
        QList<QPointF> series;
        for (const Vertex &v : drawn) {
            // Opaque red belongs to the series alone, so this leaves out the grid and the hidden
            // vertices.
            if (v.colour == 0xFF0000FFu)
                series.append({ v.x, v.y });
        }
        QCOMPARE(series.size(), points);
        for (int k = 0; k < points; ++k)
            QCOMPARE(series.at(k), QPointF(k, 10 * k));
        // Connected series go into the lines and leave the points empty. Otherwise the lines hold
        // just the 18 grid lines at four vertices each: the two visible ends and two hidden ones.
        if (connect)
            QVERIFY(frame.points().isEmpty());
        else
            // The grid still draws when the series are dots.
            QCOMPARE(frame.lines().size(), 18 * 4 * wordsPerVertex);
    }
}

// The first four values are the x range and the y range. Autoscaling looks at every second number,
// the x values 4, -2 and 9, and gives -2 to 9; the times -30 to -10 do not count.
void TestPlotFrames::xyAxes_data()
{
    QTest::addColumn<QList<float>>("x");
    QTest::addColumn<bool>("autoScale");
    QTest::addColumn<QList<float>>("uniform");

    const QList<float> x { -30, 4, -20, -2, -10, 9 };
    QTest::newRow("fixed") << x << false << QList<float> { 0, 50, 10, 20, 0 };
    QTest::newRow("autoscaled to the x values") << x << true << QList<float> { -2, 9, 10, 20, 0 };
    QTest::newRow("autoscaled without samples keeps the range")
            << QList<float> {} << true << QList<float> { 0, 50, 10, 20, 0 };
    // Both samples are 3, so the range widens by half a unit each way to 2.5 and 3.5, as equal
    // edges do on the time plot.
    QTest::newRow("constant x widens") << QList<float> { -1, 3, 0, 3 } << true
                                       << QList<float> { 2.5f, 3.5f, 10, 20, 0 };
}

void TestPlotFrames::xyAxes()
{
    QFETCH(QList<float>, x);
    QFETCH(bool, autoScale);
    QFETCH(QList<float>, uniform);

    XyPlotFrame frame;
    frame.setXSeries(x);
    frame.setAxes(autoScale, 0, 50, 10, 20);
    const auto lines = frame.uniform(false);
    QCOMPARE(QList<float>(lines.begin(), lines.end()), uniform);
    // The argument shows in the fifth value: 0 for false and 1 for true.
    QCOMPARE(frame.uniform(true)[4], 1.0f);

    // Nine lines on each axis divide it into ten equal bands.
    frame.buildVertices(gridColour, false);
    // Without series or cursor only the grid is visible. Horizontal lines come first, at 0 to 8,
    // and vertical ones follow at 9 to 17, hence the index 8 + j below.
    const QList<Segment> grid = visibleSegments(frame.lines());
    QCOMPARE(grid.size(), 18);
    const float xStart = uniform[0];
    const float xEnd = uniform[1];
    for (int j = 1; j <= 9; ++j) {
        QCOMPARE(grid.at(j - 1).from.y(), (20.0f - 10.0f) * float(j) / 10.0f + 10.0f);
        QCOMPARE(grid.at(8 + j).from.x(), (xEnd - xStart) * float(j) / 10.0f + xStart);
    }
}

// A line is x, high edge, x, low edge. For the cursor at 870 the relative time is -130, which is
// 30 from -100 and 70 from -200, so x is 7. At 750 it is -250, halfway between -300 and -200, and
// the earlier sample gives 5.
void TestPlotFrames::xyCursorAtTheNearestSample_data()
{
    QTest::addColumn<double>("cursor");
    QTest::addColumn<bool>("following");
    QTest::addColumn<QList<float>>("line");

    // Times -300, -200, -100, 0 relative to a window ending at 1000, x values 5, 6, 7, 8.
    QTest::newRow("exact") << 800.0 << false << QList<float> { 6, 100, 6, 0 };
    QTest::newRow("nearest") << 870.0 << false << QList<float> { 7, 100, 7, 0 };
    QTest::newRow("tie takes the earlier") << 750.0 << false << QList<float> { 5, 100, 5, 0 };
    QTest::newRow("beyond the end") << 5000.0 << false << QList<float> { 8, 100, 8, 0 };
    QTest::newRow("following: none") << 800.0 << true << QList<float> {};
}

void TestPlotFrames::xyCursorAtTheNearestSample()
{
    QFETCH(double, cursor);
    QFETCH(bool, following);
    QFETCH(QList<float>, line);

    XyPlotFrame frame;
    frame.setXSeries({ -300, 5, -200, 6, -100, 7, 0, 8 });
    frame.setAxes(false, 0, 10, 0, 100);
    // Here the cursor time comes before the window's end, the reverse of the time plot's
    // buildCursor(). Swapped arguments would still compile.
    frame.buildCursor(following, cursor, 1000);
    QCOMPARE(frame.cursor(), line);

    // Without an x series there is no sample to place the cursor at, so no line is built even when
    // not following.
    XyPlotFrame noX;
    noX.setAxes(false, 0, 10, 0, 100);
    noX.buildCursor(false, cursor, 1000);
    QVERIFY(noX.cursor().isEmpty());
}

void TestPlotFrames::xyLinesDrawNothingBetweenParts()
{
    XyPlotFrame frame;
    frame.setXSeries({ -20, 1, -10, 2, 0, 3 });
    frame.setAxes(false, 0, 4, 0, 10);
    // The middle series has id 0 but does carry values; it must be skipped because of its id and
    // not for want of data.
    frame.series() = { { 5, Qt::red, { 4, 6, 5 } }, { 0, Qt::blue, { 1, 1, 1 } },
                       { 6, Qt::green, { 9, 8, 7 } } };
    frame.buildCursor(false, 990, 1000);
    frame.buildVertices(gridColour, true);
    QCOMPARE(firstFadingSegment(frame.lines()), -1);

    const QList<Segment> drawn = visibleSegments(frame.lines());
    // 18 grid lines, two segments for each of the two series with an id, and the cursor. The
    // series therefore start at index 18 and 20.
    QCOMPARE(drawn.size(), 18 + 2 + 2 + 1);
    QCOMPARE(drawn.at(18), (Segment { { 1, 4 }, { 2, 6 }, 0xFF0000FFu }));
    QCOMPARE(drawn.at(20), (Segment { { 1, 9 }, { 2, 8 }, 0x00FF00FFu }));
    // 990 - 1000 is -10, the time of the second sample, so the cursor stands at x 2 and runs from
    // the high edge 10 down to 0.
    QCOMPARE(drawn.last(), (Segment { { 2, 10 }, { 2, 0 }, cursorColour }));
}

// A core application is enough, since the frames only compute lists of numbers and open no window.
QTEST_GUILESS_MAIN(TestPlotFrames)
#include "tst_plotframes.moc"
