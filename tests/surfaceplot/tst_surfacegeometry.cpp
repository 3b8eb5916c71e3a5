// The table surface plot's geometry without a GPU: reading the model, completing the grid,
// normalising, the view transform, picking, the live marker, the mesh and its colour map.
#include "surfaceplotgeometry.h"
#include "surfaceplotmesh.h"
#include "surfacetable.h"

#include <cmath>
#include <limits>

#include <QAbstractTableModel>
#include <QStandardItemModel>
#include <QTest>

namespace {

// As a live value it means the position is unknown; cast to float it also serves as a broken
// breakpoint.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// A table from header lists and cell values given row by row.
SurfaceTable makeTable(const QList<float> &columns, const QList<float> &rows,
                       const QList<QList<float>> &cellsByRow)
{
    // The cells arrive as [row][column] but the table stores [column][row], so the loop transposes
    // them: rows {1, 2} and {3, 4} become columns {1, 3} and {2, 4}. Each inner list must hold a
    // value for each column, because at() does not allow an index past the end.
    SurfaceTable table;
    table.columnValues = columns;
    table.rowValues = rows;
    table.cellValues.resize(columns.size());
    for (int c = 0; c < columns.size(); ++c)
        for (int r = 0; r < rows.size(); ++r)
            table.cellValues[c].append(cellsByRow.at(r).at(c));
    // Taken after the cells are in place, because heights are measured against this range.
    table.updateRange();
    // Set by hand, since the table is not read from a model here. A table without columns or
    // without rows stays without data.
    table.hasData = !columns.isEmpty() && !rows.isEmpty();
    return table;
}

// Gives the pixel on which a grid point lands, for the tests to pick at. The indices are those of
// the completed grid, not of the table, so a one-by-one table accepts 0 and 1 on both axes. The
// size must be the one later passed to the pick, or the two would disagree.
QPointF projected(const SurfaceTable &table, const SurfaceView &view, QSizeF size, int c, int r)
{
    const SurfaceGrid grid(table);
    const QMatrix4x4 mvp =
            surfacePlotMvp(view.zoom, view.tilt, view.rotation,
                           surfacePlotAspect(float(size.width()), float(size.height())));
    // The projection also yields a depth in z, which is dropped here; viewOrientation() checks it.
    const QVector3D p = surfacePlotProject(mvp, grid.nx(c), grid.ny(r), grid.nz(c, r),
                                           float(size.width()), float(size.height()));
    return QPointF(p.x(), p.y());
}

} // namespace

// Lets a SurfaceView pass through QTest::addColumn() and QFETCH. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(SurfaceView)

class TestSurfaceGeometry : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test. A slot ending in _data is not a test itself: it
    // fills the rows for the slot named before the suffix, which then runs once per row, so the
    // two names must be kept in step.
    void readsTheModel();
    void emptyModelsHaveNoData();
    void extremeValuesLieWithinTheSurface_data();
    void extremeValuesLieWithinTheSurface();
    void oversizedTables_data();
    void oversizedTables();
    void gridCompletion_data();
    void gridCompletion();
    void spans_data();
    void spans();
    void viewOrientation();
    void pickEveryGridPoint_data();
    void pickEveryGridPoint();
    void pickRadius();
    void pickPrefersTheNearerOfOnePixel_data();
    void pickPrefersTheNearerOfOnePixel();
    void marker_data();
    void marker();
    void meshCounts_data();
    void meshCounts();
    void meshColoursFollowHeight();
    void colourMap_data();
    void colourMap();
};

void TestSurfaceGeometry::readsTheModel()
{
    QStandardItemModel model(2, 3);
    // The headers are 1000, 2000 and a text; the text has no numeric value and is expected to read
    // as 0.
    for (int c = 0; c < 3; ++c)
        model.setHeaderData(c, Qt::Horizontal,
                            c == 2 ? QVariant(QStringLiteral("rpm")) : QVariant(1000.0 * (c + 1)));
    model.setHeaderData(0, Qt::Vertical, 20.5);
    model.setHeaderData(1, Qt::Vertical, 80.0);
    // The cells become 0, 1, 2 in the first row and 10, 11, 12 in the second. Replacing the 12 by
    // a text afterwards makes 11 the highest value.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            model.setData(model.index(r, c), double(r * 10 + c));
    model.setData(model.index(1, 2), QStringLiteral("n/a"));

    const SurfaceTable table = SurfaceTable::fromModel(&model);
    QVERIFY(table.hasData);
    QCOMPARE(table.columnValues, QList<float>({ 1000, 2000, 0 }));
    QCOMPARE(table.rowValues, QList<float>({ 20.5f, 80 }));
    // Indexed [column][row]; the text cell reads 0.
    QCOMPARE(table.cellValues.size(), 3);
    // Column 1 holds 1 from row 0 and 11 from row 1, which shows that rows and columns were not
    // swapped.
    QCOMPARE(table.cellValues.at(1), QList<float>({ 1, 11 }));
    QCOMPARE(table.cellValues.at(2), QList<float>({ 2, 0 }));
    QCOMPARE(table.zMin, 0.0f);
    QCOMPARE(table.zMax, 11.0f);

    // Equal cells lie on a range of one.
    QStandardItemModel flat(2, 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            flat.setData(flat.index(r, c), 7.5);
    const SurfaceTable level = SurfaceTable::fromModel(&flat);
    QCOMPARE(level.zMin, 7.5f);
    QCOMPARE(level.zMax, 8.5f);
    // (7.5 - 7.5) / (8.5 - 7.5) = 0. With a range of zero width the same division would have no
    // result.
    QCOMPARE(SurfaceGrid(level).nz(1, 1), 0.0f);
}

void TestSurfaceGeometry::extremeValuesLieWithinTheSurface_data()
{
    // One value put in turn as a column header, a row header and a cell of a 3 x 2 table.
    QTest::addColumn<double>("value");
    const double most = std::numeric_limits<double>::max();
    QTest::newRow("largest double") << most;
    QTest::newRow("lowest double") << -most;
    // A float ends near 3.4e38, so this is an ordinary double that a plain conversion could not
    // represent.
    QTest::newRow("beyond a float") << 1e39;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

// A table holding values no float holds, or no number, is laid out on finite coordinates, its
// heights within the unit range, so that what is drawn from them is drawn.
void TestSurfaceGeometry::extremeValuesLieWithinTheSurface()
{
    QFETCH(double, value);
    QStandardItemModel model(2, 3);
    // Starts from an ordinary table with headers 0, 10, 20 and 0, 5 and cells from 0 to 3, so that
    // the extreme values stand beside normal ones.
    for (int c = 0; c < 3; ++c)
        model.setHeaderData(c, Qt::Horizontal, 10.0 * c);
    for (int r = 0; r < 2; ++r) {
        model.setHeaderData(r, Qt::Vertical, 5.0 * r);
        for (int c = 0; c < 3; ++c)
            model.setData(model.index(r, c), double(r + c));
    }
    // The value and its negative go into the same table together. With the largest double, the
    // cells then reach towards both ends at once, and the width of their range is itself at risk
    // of overflowing, not just the single values.
    model.setHeaderData(2, Qt::Horizontal, value);
    model.setHeaderData(0, Qt::Vertical, -value);
    model.setData(model.index(1, 1), value);
    model.setData(model.index(0, 2), -value);
    const SurfaceGrid grid(SurfaceTable::fromModel(&model));
    // Only heights must lie within 0 to 1. The positions nx and ny are merely required to be
    // finite, because descending breakpoints place them below 0, as spans_data() shows.
    const auto within = [](float v) { return std::isfinite(v) && v >= 0.0f && v <= 1.0f; };
    for (int c = 0; c < 3; ++c) {
        QVERIFY2(std::isfinite(grid.nx(c)), qPrintable(QString::number(grid.nx(c))));
        for (int r = 0; r < 2; ++r) {
            QVERIFY2(std::isfinite(grid.ny(r)), qPrintable(QString::number(grid.ny(r))));
            QVERIFY2(within(grid.nz(c, r)), qPrintable(QString::number(grid.nz(c, r))));
        }
    }
}

void TestSurfaceGeometry::emptyModelsHaveNoData()
{
    // A null model is a permitted input and reads as an empty table.
    QVERIFY(!SurfaceTable::fromModel(nullptr).hasData);
    // A model can be empty along either axis while still declaring a size along the other, so both
    // cases are tried.
    QStandardItemModel noRows(0, 4);
    QStandardItemModel noColumns(4, 0);
    for (const QAbstractItemModel *model : { &noRows, &noColumns }) {
        const SurfaceTable table = SurfaceTable::fromModel(model);
        QVERIFY(!table.hasData);
        QVERIFY(table.cellValues.isEmpty());
        // The range keeps a width of one even without cells.
        QCOMPARE(table.zMin, 0.0f);
        QCOMPARE(table.zMax, 1.0f);
    }
}

void TestSurfaceGeometry::oversizedTables_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("drawn");

    // The limit counts cells, not sides, and is inclusive: 256 x 256 = 65536 is still drawn, while
    // 65537 x 1 is one too many.
    QTest::newRow("256 x 256") << 256 << 256 << true;
    QTest::newRow("one cell more") << 65537 << 1 << false;
    // 90000 cells, refused although neither side is long.
    QTest::newRow("300 x 300") << 300 << 300 << false;
    // 65537 x 65536 wraps to exactly 65536 in 32 bits.
    QTest::newRow("a product beyond 32 bits") << 65537 << 65536 << false;
}

void TestSurfaceGeometry::oversizedTables()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, drawn);

    // The counts a table declares, whatever its cells hold.
    class Declared : public QAbstractTableModel
    {
    public:
        // Only the two counts are stored and no cells, so even 65537 x 65536 can be declared
        // without using the memory for it.
        Declared(int columns, int rows) : m_columns(columns), m_rows(rows) { }
        int rowCount(const QModelIndex & = QModelIndex()) const override { return m_rows; }
        int columnCount(const QModelIndex & = QModelIndex()) const override { return m_columns; }
        // Each cell holds its row number, so the highest value of a table that is read is its row
        // count less one.
        QVariant data(const QModelIndex &index, int) const override { return index.row(); }
        QVariant headerData(int section, Qt::Orientation, int) const override { return section; }

    private:
        int m_columns;
        int m_rows;
    } model(columns, rows);

    // The expected warning has to be registered before the model is read. Qt Test then also fails
    // the test if the warning does not come, and the text must match exactly, columns first.
    if (!drawn)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("TableSurfacePlot: a table of %1 x %2 cells "
                                                       "is too large to draw")
                                                .arg(columns)
                                                .arg(rows)));
    const SurfaceTable table = SurfaceTable::fromModel(&model);
    QCOMPARE(table.hasData, drawn);
    // The outer list is indexed by column: 256 entries for the table that is drawn and none for
    // one that is refused.
    QCOMPARE(table.cellValues.size(), drawn ? columns : 0);
    if (drawn)
        QCOMPARE(table.zMax, float(rows - 1));
}

void TestSurfaceGeometry::gridCompletion_data()
{
    QTest::addColumn<QList<float>>("columns");
    QTest::addColumn<QList<float>>("rows");
    QTest::addColumn<QList<QList<float>>>("cellsByRow");
    QTest::addColumn<QList<float>>("gridColumns");
    QTest::addColumn<QList<float>>("gridRows");
    // Unlike cellsByRow, the expected cells are given as [column][row], the way the grid stores
    // them.
    QTest::addColumn<QList<QList<float>>>("gridCells");

    // An axis with a single entry is doubled, and its header is replaced by 0 and 1: column 5 and
    // row 9 do not appear in the grid, while the cell 3 fills all four corners.
    QTest::newRow("one by one") << QList<float> { 5 } << QList<float> { 9 }
                                << QList<QList<float>> { { 3 } } << QList<float> { 0, 1 }
                                << QList<float> { 0, 1 }
                                << QList<QList<float>> { { 3, 3 }, { 3, 3 } };
    // Only the row axis is completed. The columns keep 10, 20 and 40, and each cell is repeated
    // along its column, so 2 becomes {2, 2}.
    QTest::newRow("one row") << QList<float> { 10, 20, 40 } << QList<float> { 7 }
                             << QList<QList<float>> { { 1, 2, 3 } } << QList<float> { 10, 20, 40 }
                             << QList<float> { 0, 1 }
                             << QList<QList<float>> { { 1, 1 }, { 2, 2 }, { 3, 3 } };
    QTest::newRow("one column") << QList<float> { 4 } << QList<float> { 1, 2 }
                                << QList<QList<float>> { { 6 }, { 8 } } << QList<float> { 0, 1 }
                                << QList<float> { 1, 2 }
                                << QList<QList<float>> { { 6, 8 }, { 6, 8 } };
    // With two entries on both axes nothing is added; the cells are merely transposed.
    QTest::newRow("full") << QList<float> { 1, 2 } << QList<float> { 3, 4 }
                          << QList<QList<float>> { { 1, 2 }, { 3, 4 } } << QList<float> { 1, 2 }
                          << QList<float> { 3, 4 } << QList<QList<float>> { { 1, 3 }, { 2, 4 } };
}

void TestSurfaceGeometry::gridCompletion()
{
    QFETCH(QList<float>, columns);
    QFETCH(QList<float>, rows);
    QFETCH(QList<QList<float>>, cellsByRow);
    QFETCH(QList<float>, gridColumns);
    QFETCH(QList<float>, gridRows);
    QFETCH(QList<QList<float>>, gridCells);

    const SurfaceGrid grid(makeTable(columns, rows, cellsByRow));
    QCOMPARE(grid.columnValues, gridColumns);
    QCOMPARE(grid.rowValues, gridRows);
    QCOMPARE(grid.cellValues, gridCells);
    // A completed axis maps every index back to the table's single one.
    QCOMPARE(grid.tableColumn(1), columns.size() == 1 ? 0 : 1);
    QCOMPARE(grid.tableRow(1), rows.size() == 1 ? 0 : 1);
}

void TestSurfaceGeometry::spans_data()
{
    QTest::addColumn<QList<float>>("columns");
    QTest::addColumn<QList<float>>("positions");

    // Breakpoints are placed by value, not by index.
    QTest::newRow("uneven") << QList<float> { 0, 500, 2000 } << QList<float> { 0, 0.25f, 1 };
    // The first breakpoint is subtracted before dividing: (150 - 100) / (300 - 100) = 0.25.
    QTest::newRow("offset") << QList<float> { 100, 150, 300 } << QList<float> { 0, 0.25f, 1 };
    // Descending and constant breakpoints divide by 1 rather than by a negative or zero span.
    QTest::newRow("descending") << QList<float> { 3, 2, 1 } << QList<float> { 0, -1, -2 };
    // Each position is (5 - 5) / 1 = 0, so the columns fall on one another.
    QTest::newRow("constant") << QList<float> { 5, 5, 5 } << QList<float> { 0, 0, 0 };
}

void TestSurfaceGeometry::spans()
{
    QFETCH(QList<float>, columns);
    QFETCH(QList<float>, positions);
    // Two rows of cells to match the two row headers below, each as long as the column list, as
    // makeTable() requires. Their values play no part in nx.
    const QList<QList<float>> cells { QList<float>(columns.size(), 1.0f),
                                      QList<float>(columns.size(), 2.0f) };
    const SurfaceGrid grid(makeTable(columns, { 0, 1 }, cells));
    for (int c = 0; c < columns.size(); ++c)
        QCOMPARE(grid.nx(c), positions.at(c));
}

void TestSurfaceGeometry::viewOrientation()
{
    const float width = 400;
    const float height = 300;
    // Projects one normalised point at zoom 1. The result holds x and y in pixels and the depth in
    // z, where a smaller value is nearer to the viewer.
    const auto at = [&](double tilt, double rotation, float nx, float ny, float nz) {
        const QMatrix4x4 mvp = surfacePlotMvp(1.0, tilt, rotation, width / height);
        return surfacePlotProject(mvp, nx, ny, nz, width, height);
    };

    // From straight above: the first column at the left, the first row at the top (the back).
    const QVector3D first = at(0, 0, 0, 0, 0.5f);
    const QVector3D last = at(0, 0, 1, 1, 0.5f);
    // Screen y grows downwards, so a y below half the height lies in the upper half.
    QVERIFY(first.x() < width / 2 && first.y() < height / 2);
    QVERIFY(last.x() > width / 2 && last.y() > height / 2);
    // The middle of the unit cube must land on the middle of the screen, here (200, 150).
    const QVector3D centre = at(0, 0, 0.5f, 0.5f, 0.5f);
    QVERIFY(std::abs(centre.x() - width / 2) < 0.01f && std::abs(centre.y() - height / 2) < 0.01f);

    // Edge-on: the value axis points up the screen and the last row is nearer than the first.
    QVERIFY(at(-90, 0, 0.5f, 0.5f, 1).y() < at(-90, 0, 0.5f, 0.5f, 0).y());
    // Compares depths, not screen positions: the last row has the smaller z and so is in front.
    QVERIFY(at(-90, 0, 0.5f, 1, 0.5f).z() < at(-90, 0, 0.5f, 0, 0.5f).z());

    // Half a turn puts the first column on the right.
    QVERIFY(at(0, 180, 0, 0.5f, 0.5f).x() > width / 2);

    // Zoom scales about the centre.
    const QMatrix4x4 zoomed = surfacePlotMvp(2.0, 0, 0, width / height);
    const QVector3D far = surfacePlotProject(zoomed, 0, 0, 0.5f, width, height);
    // Compares offsets from the centre rather than positions: a corner 80 pixels left of it at
    // zoom 1 must lie 160 pixels left at zoom 2, to within half a pixel.
    QVERIFY(std::abs((far.x() - width / 2) - 2 * (first.x() - width / 2)) < 0.5f);

    // A height of 0 gives an aspect of 1 instead of a division by zero.
    QCOMPARE(surfacePlotAspect(400, 0), 1.0f);
    QCOMPARE(surfacePlotAspect(400, 200), 2.0f);
}

void TestSurfaceGeometry::pickEveryGridPoint_data()
{
    QTest::addColumn<SurfaceView>("view");
    QTest::newRow("default view") << SurfaceView();
    // The fields are rotation, tilt and zoom, in that order.
    QTest::newRow("turned and zoomed") << SurfaceView { 135, -50, 1.6 };
    QTest::newRow("from above") << SurfaceView { 0, 0, 1 };
    // The rotation is not limited to 0 to 360; picking has to work for the angle as given.
    QTest::newRow("negative turn") << SurfaceView { -300, -60, 0.8 };
}

void TestSurfaceGeometry::pickEveryGridPoint()
{
    QFETCH(SurfaceView, view);
    // The columns are spaced unevenly, at 0, 1/6, 1/2 and 1, so a pick that went by index rather
    // than by value would miss the inner ones.
    const SurfaceTable table = makeTable({ 0, 1, 3, 6 }, { 10, 20, 30 },
                                         { { 0, 1, 2, 3 }, { 1, 5, 2, 0 }, { 9, 4, 4, 1 } });
    const QSizeF size(640, 480);
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 3; ++r) {
            const QPointF p = projected(table, view, size, c, r);
            // int() cuts off the fraction, so the picked pixel lies less than one pixel from the
            // point along each axis. That is well within the radius of 6, and the point itself
            // must be returned, not a neighbour.
            const auto hit = surfacePlotPick(table, view, 640, 480, int(p.x()), int(p.y()), 6);
            // Has to come before the comparison: it leaves the test on a miss, so an empty result
            // is not dereferenced.
            QVERIFY2(hit, qPrintable(QStringLiteral("%1,%2").arg(c).arg(r)));
            QCOMPARE(*hit, QPoint(c, r));
        }
    }
}

void TestSurfaceGeometry::pickRadius()
{
    const SurfaceTable table = makeTable({ 0, 1 }, { 0, 1 }, { { 0, 1 }, { 2, 3 } });
    const SurfaceView view;
    const QPointF p = projected(table, view, QSizeF(400, 400), 1, 1);
    // Aims 10 pixels to the right of the point. Rounding moves the target by half a pixel at most
    // along each axis, so the true distance stays between the radii 8 and 12 tried below.
    const int x = int(std::round(p.x())) + 10;
    const int y = int(std::round(p.y()));
    QVERIFY(surfacePlotPick(table, view, 400, 400, x, y, 12).has_value());
    QVERIFY(!surfacePlotPick(table, view, 400, 400, x, y, 8).has_value());
    // A negative radius counts as 0.
    QVERIFY(!surfacePlotPick(table, view, 400, 400, x, y, -50).has_value());
    // Without data nothing is picked.
    SurfaceTable empty;
    QVERIFY(!surfacePlotPick(empty, view, 400, 400, 200, 200, 1000).has_value());

    // A one-by-one table is a flat patch whose every corner is cell (0, 0).
    const SurfaceTable single = makeTable({ 42 }, { 7 }, { { 3 } });
    // Runs over the four corners of the completed 2 x 2 grid, not over the table, which has a
    // single cell.
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 2; ++r) {
            const QPointF corner = projected(single, view, QSizeF(400, 400), c, r);
            const auto hit =
                    surfacePlotPick(single, view, 400, 400, int(corner.x()), int(corner.y()), 5);
            QVERIFY(hit);
            // A pick answers in table indices, so the corner (1, 1) also reports (0, 0).
            QCOMPARE(*hit, QPoint(0, 0));
        }
    }
}

void TestSurfaceGeometry::pickPrefersTheNearerOfOnePixel_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<int>("row");

    // Seen edge-on along the rows the two grid points of the middle column fall on the screen's
    // centre; the front row wins whichever is walked first.
    QTest::newRow("last row in front") << 0.0 << 1;
    // Half a turn swaps front and back. Having both rows shows that depth decides, since the order
    // in which the points are walked would favour the same row in both cases.
    QTest::newRow("first row in front") << 180.0 << 0;
}

void TestSurfaceGeometry::pickPrefersTheNearerOfOnePixel()
{
    QFETCH(double, rotation);
    QFETCH(int, row);
    // The middle column at half height: nx 0.5 and nz 0.5 put both rows on the line of sight.
    const SurfaceTable table = makeTable({ 0, 1, 2 }, { 0, 1 }, { { 0, 5, 10 }, { 0, 5, 10 } });
    // A tilt of -90 looks along the rows instead of down onto the surface.
    const SurfaceView view { rotation, -90, 1.0 };
    const QPointF rowZero = projected(table, view, QSizeF(400, 400), 1, 0);
    const QPointF rowOne = projected(table, view, QSizeF(400, 400), 1, 1);
    // Confirms the setup before picking: were the two points apart on screen, distance would
    // settle the pick and the depth rule would go untested.
    QVERIFY(std::abs(rowZero.x() - rowOne.x()) < 0.01 && std::abs(rowZero.y() - rowOne.y()) < 0.01);
    // (200, 200) is the centre of the 400 x 400 plot, where both points lie.
    const auto hit = surfacePlotPick(table, view, 400, 400, 200, 200, 5);
    QVERIFY(hit);
    QCOMPARE(*hit, QPoint(1, row));
}

void TestSurfaceGeometry::marker_data()
{
    QTest::addColumn<QList<float>>("columns");
    QTest::addColumn<double>("activeX");
    QTest::addColumn<double>("activeY");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<float>("fx");
    QTest::addColumn<int>("c0");
    QTest::addColumn<float>("tx");

    const QList<float> columns { 1000, 2000, 3000, 5000 };
    // fx is (2000 - 1000) / (5000 - 1000) = 0.25. Across the three gaps between four columns that
    // is 0.25 * 3 = 0.75, whose whole part gives c0 = 0 and whose remainder gives tx = 0.75.
    QTest::newRow("inside") << columns << 2000.0 << 15.0 << true << 0.25f << 0 << 0.75f;
    QTest::newRow("below the first") << columns << 0.0 << 15.0 << true << 0.0f << 0 << 0.0f;
    // fx is held at 1, which makes 1 * 3 = 3. c0 stops at 2 so that the column after it still
    // exists, and tx takes the remaining 1.
    QTest::newRow("above the last") << columns << 9000.0 << 15.0 << true << 1.0f << 2 << 1.0f;
    QTest::newRow("at the last") << columns << 5000.0 << 15.0 << true << 1.0f << 2 << 1.0f;
    // The last three values are fillers when no marker is shown; marker() returns before reading
    // them.
    QTest::newRow("x unknown") << columns << notANumber << 15.0 << false << 0.0f << 0 << 0.0f;
    QTest::newRow("y unknown") << columns << 2000.0 << notANumber << false << 0.0f << 0 << 0.0f;
    // Equal first and last breakpoints put the marker in the middle instead of dividing by 0.
    QTest::newRow("equal headers")
            << QList<float> { 7, 7, 7, 7 } << 7.0 << 15.0 << true << 0.5f << 1 << 0.5f;
    // The single column gives the middle too, although 123 is far from its header 7. The completed
    // grid has two columns, so 0.5 * 1 leaves c0 = 0 and tx = 0.5.
    QTest::newRow("one column") << QList<float> { 7 } << 123.0 << 15.0 << true << 0.5f << 0 << 0.5f;
    // The live value is a number here. The last breakpoint is not, so no position can be worked
    // out between first and last.
    QTest::newRow("NaN breakpoint") << QList<float> { 0, 1, 2, float(notANumber) } << 1.0 << 15.0
                                    << false << 0.0f << 0 << 0.0f;
}

void TestSurfaceGeometry::marker()
{
    QFETCH(QList<float>, columns);
    QFETCH(double, activeX);
    QFETCH(double, activeY);
    QFETCH(bool, shown);
    QFETCH(float, fx);
    QFETCH(int, c0);
    QFETCH(float, tx);

    // Row 0 holds zeros and row 1 tens, so the height depends on the position along the rows and
    // not on the column.
    QList<QList<float>> cells { QList<float>(columns.size(), 0.0f),
                                QList<float>(columns.size(), 10.0f) };
    // With rows 10 and 20 a live y of 15 gives (15 - 10) / 10 = 0.5.
    const SurfaceGrid grid(makeTable(columns, { 10, 20 }, cells));
    const auto marker = surfacePlotMarker(grid, activeX, activeY);
    QCOMPARE(marker.has_value(), shown);
    // Returns before the fields are read, since an absent marker must not be dereferenced.
    if (!shown)
        return;
    QCOMPARE(marker->fx, fx);
    QCOMPARE(marker->c0, c0);
    QCOMPARE(marker->tx, tx);
    // Half way along the rows, the height blends 0 and 10 to the middle of the range.
    QCOMPARE(marker->fy, 0.5f);
    QCOMPARE(marker->height, 0.5f);
}

void TestSurfaceGeometry::meshCounts_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("vertices");

    QTest::newRow("2 x 2") << 2 << 2 << 4;
    // Each gap between two columns is a band of 2 * rows vertices, and each join between bands
    // adds two more: 2 * 6 + 2 = 14.
    QTest::newRow("3 x 3") << 3 << 3 << 14;
    // Completion turns the single cell into a 2 x 2 grid, which is one band of four vertices
    // without a join.
    QTest::newRow("1 x 1 completed") << 1 << 1 << 4;
    QTest::newRow("4 x 2") << 4 << 2 << 3 * 4 + 2 * 2;
    QTest::newRow("32 x 32") << 32 << 32 << 31 * 64 + 30 * 2;
}

void TestSurfaceGeometry::meshCounts()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, vertices);

    QList<float> columnValues;
    for (int c = 0; c < columns; ++c)
        columnValues.append(float(c));
    QList<float> rowValues;
    QList<QList<float>> cells;
    for (int r = 0; r < rows; ++r) {
        rowValues.append(float(r));
        QList<float> row;
        // Products of the indices make the surface uneven from 2 x 2 upwards, while 1 x 1 is level
        // at 0.
        for (int c = 0; c < columns; ++c)
            row.append(float(r * c));
        cells.append(row);
    }
    QList<float> mesh;
    QVERIFY(buildSurfaceMesh(makeTable(columnValues, rowValues, cells), mesh));
    QCOMPARE(mesh.size(), vertices * surfaceVertexFloats);

    // The join between two bands repeats the last vertex of one and the first of the next.
    if (columns > 2) {
        // Index of the first float after the first band. For 3 x 3 that is 6 vertices of 7 floats,
        // so 42. The repeated vertices form triangles without area, which keeps a single strip
        // from drawing anything between the end of one band and the start of the next.
        const int join = 2 * rows * surfaceVertexFloats;
        QCOMPARE(mesh.at(join), mesh.at(join - surfaceVertexFloats));
        QCOMPARE(mesh.at(join + 1), mesh.at(join - surfaceVertexFloats + 1));
        // The second vertex of the join already belongs to the next band, which starts again at
        // the first row, where y is 0.
        QCOMPARE(mesh.at(join + surfaceVertexFloats + 1), 0.0f);
    }

    // The list keeps its storage for the next rebuild, and an empty table builds nothing.
    const qsizetype capacity = mesh.capacity();
    QVERIFY(!buildSurfaceMesh(SurfaceTable(), mesh));
    QVERIFY(mesh.isEmpty());
    QCOMPARE(mesh.capacity(), capacity);
}

void TestSurfaceGeometry::meshColoursFollowHeight()
{
    // Copies out one vertex: three position values followed by red, green, blue and alpha.
    const auto vertex = [](const QList<float> &mesh, int v) {
        return mesh.mid(v * surfaceVertexFloats, surfaceVertexFloats);
    };
    QList<float> mesh;
    // Vertex order of a 2 x 2 strip: (0,0), (1,0), (0,1), (1,1).
    QVERIFY(buildSurfaceMesh(makeTable({ 0, 10 }, { 0, 5 }, { { 2, 4 }, { 6, 10 } }), mesh));
    // Cell 2 is the lowest value, so it lies at height 0 in cyan; cell 10, the highest, is vertex
    // 3 at height 1 in red.
    QCOMPARE(vertex(mesh, 0), QList<float>({ 0, 0, 0, 0, 1, 1, 1 }));
    QCOMPARE(vertex(mesh, 3), QList<float>({ 1, 1, 1, 1, 0, 0, 1 }));
    // (4 - 2) / 8 = 0.25: green.
    QCOMPARE(vertex(mesh, 1), QList<float>({ 1, 0, 0.25f, 0, 1, 0, 1 }));

    // Every cell equal: the surface lies at height 0 in cyan.
    QVERIFY(buildSurfaceMesh(makeTable({ 3 }, { 4 }, { { 9 } }), mesh));
    QCOMPARE(mesh.size(), 4 * surfaceVertexFloats);
    for (int v = 0; v < 4; ++v) {
        const QList<float> values = vertex(mesh, v);
        // Compares from the third value on, because x and y differ from corner to corner while
        // height and colour do not.
        QCOMPARE(values.mid(2), QList<float>({ 0, 0, 1, 1, 1 }));
    }
}

void TestSurfaceGeometry::colourMap_data()
{
    QTest::addColumn<float>("t");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("lowest") << 0.0f << QColor(0, 255, 255);
    // Half way between the stops, blue falls from 255 to 127.5 and the fraction is dropped, giving
    // 127.
    QTest::newRow("between cyan and green") << 0.125f << QColor(0, 255, 127);
    // A position exactly on a stop stays in the segment that ends there.
    QTest::newRow("green stop") << 0.25f << QColor(0, 255, 0);
    QTest::newRow("yellow stop") << 0.5f << QColor(255, 255, 0);
    QTest::newRow("orange stop") << 0.75f << QColor(255, 165, 0);
    // Green falls from 165 towards 0; half way that is 82.5, cut to 82.
    QTest::newRow("between orange and red") << 0.875f << QColor(255, 82, 0);
    QTest::newRow("highest") << 1.0f << QColor(255, 0, 0);
    // Positions outside 0 to 1 take the colour of the nearer end.
    QTest::newRow("below clamps") << -3.0f << QColor(0, 255, 255);
    QTest::newRow("above clamps") << 7.0f << QColor(255, 0, 0);
}

void TestSurfaceGeometry::colourMap()
{
    QFETCH(float, t);
    QFETCH(QColor, colour);
    QCOMPARE(surfaceColorAt(t), colour);
}

// Makes a main() with a QCoreApplication, so the test needs no display. The moc file is included
// after it because the class is defined in this source file and its meta-object code needs that
// definition.
QTEST_GUILESS_MAIN(TestSurfaceGeometry)
#include "tst_surfacegeometry.moc"
