// The table surface plot's pointer handling on its shared block, without an item: presses,
// holds, moves and releases turned into clicks, orbits, zooms and value drags.
#include "surfaceplotpointer.h"
#include "surfaceplotshareddata.h"

#include <QTest>

namespace {

// The 600 here is not the 600 of the value-drag step: the item's own test uses a plot 500 wide and
// still expects the range divided by 600 for one pixel.
const QSizeF viewSize(600, 400);

// A 3 x 3 table with values 0 .. 8 (range 8), seen from the default view.
std::shared_ptr<SurfacePlotSharedData> makeData()
{
    auto data = std::make_shared<SurfacePlotSharedData>();
    SurfaceTable &table = data->table;
    table.columnValues = { 0, 1, 2 };
    table.rowValues = { 0, 1, 2 };
    // The first index is the column, so cellValues[c][r] holds c + 3 * r: cell (2, 0) is 2 and
    // cell (1, 2) is 7.
    table.cellValues = { { 0, 3, 6 }, { 1, 4, 7 }, { 2, 5, 8 } };
    // Has to come after the cell values, because the range is taken from them and the size of a
    // value-drag step follows from that range.
    table.updateRange();
    table.hasData = true;
    return data;
}

// Where a cell's grid point lies on screen.
QPoint cellPixel(SurfacePlotSharedData &data, int c, int r)
{
    const SurfaceGrid grid(data.table);
    // The view is read at the time of the call, so a pixel worked out before an orbit or a zoom no
    // longer belongs to the cell afterwards.
    const QMatrix4x4 mvp =
            surfacePlotMvp(data.view.zoom, data.view.tilt, data.view.rotation,
                           surfacePlotAspect(float(viewSize.width()), float(viewSize.height())));
    const QVector3D p = surfacePlotProject(mvp, grid.nx(c), grid.ny(r), grid.nz(c, r),
                                           float(viewSize.width()), float(viewSize.height()));
    // The fraction is cut off, so the result lies less than a pixel from the projected point on
    // either axis.
    return QPoint(int(p.x()), int(p.y()));
}

} // namespace

// Every test builds its own data and pointer, so none depends on what another left behind. The
// Q_OBJECT in a .cpp file is the reason for the .moc include at the end.
class TestSurfacePointer : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void valueDragRaisesTheCell();
    void valueDragOnAShrunkTableOnlyReports();
    void shiftClickSpansFromTheAnchor();
    void orbitClampsAndWraps();
    void zoomByDragAndWheel();
    void pressOffTheSurfaceHoldsNothing();
};

void TestSurfacePointer::sequences_data()
{
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<bool>("holdElapses");
    QTest::addColumn<bool>("dragStarts");
    QTest::addColumn<int>("release");

    // The results travel through the data table as int, which needs no metatype of its own.
    const int none = SurfacePlotPointer::ReleaseResult::None;
    const int click = SurfacePlotPointer::ReleaseResult::Click;
    const int finished = SurfacePlotPointer::ReleaseResult::DragFinished;
    // Moves are offsets from the press on cell (1, 1), made before the hold runs out (or the
    // button is released first).
    QTest::newRow("still, released at once") << QList<QPoint>() << false << false << click;
    // A hold that ran out is a drag even if the value never changed, so the release reports the
    // end of the drag and not a click.
    QTest::newRow("still, held") << QList<QPoint>() << true << true << finished;
    QTest::newRow("3 px, released at once")
            << QList<QPoint> { { 3, 0 } } << false << false << click;
    QTest::newRow("3 px, held") << QList<QPoint> { { 3, 0 } } << true << true << finished;
    // Past 4 px the press is an orbit, and its hold must not start a value drag later.
    QTest::newRow("5 px, held") << QList<QPoint> { { 5, 0 } } << true << false << none;
    // Coming back to the press point does not revive the hold. Passing the limit once has to be
    // remembered, not measured when the hold runs out.
    QTest::newRow("5 px and back, held")
            << QList<QPoint> { { 0, 5 }, { 0, 0 } } << true << false << none;
    QTest::newRow("5 px, released at once") << QList<QPoint> { { 5, 0 } } << false << false << none;
    QTest::newRow("7 px, held") << QList<QPoint> { { 7, 0 } } << true << false << none;
    // Five pixels on both axes are about 7.07 px in a straight line.
    QTest::newRow("7 px diagonally, held") << QList<QPoint> { { -5, -5 } } << true << false << none;
}

void TestSurfacePointer::sequences()
{
    QFETCH(QList<QPoint>, moves);
    QFETCH(bool, holdElapses);
    QFETCH(bool, dragStarts);
    QFETCH(int, release);

    auto data = makeData();
    SurfacePlotPointer pointer(data);
    const QPoint press = cellPixel(*data, 1, 1);
    QVERIFY(pointer.press(press, Qt::LeftButton, viewSize));
    QVERIFY(pointer.holdPending());
    for (const QPoint &offset : moves) {
        const auto result = pointer.move(press + offset, Qt::LeftButton);
        // Even a 3 px move is reported as an orbit. The 4 px limit decides what the release and
        // the hold may become, not whether a move is handled as an orbit.
        QCOMPARE(result.action, SurfacePlotPointer::MoveResult::Orbit);
    }

    if (holdElapses) {
        // The test plays the hold timer itself. The result is an optional cell: it is empty when
        // the press has already become an orbit.
        const auto started = pointer.holdElapsed(viewSize);
        QCOMPARE(started.has_value(), dragStarts);
        QCOMPARE(pointer.valueDragging(), dragStarts);
        if (started) {
            QCOMPARE(started->column, 1);
            QCOMPARE(started->row, 1);
        }
    }
    const auto result = pointer.release(Qt::LeftButton, false, viewSize);
    QCOMPARE(int(result.action), release);
    // The cell in the result is compared just for clicks and finished drags; with None there is no
    // cell to expect.
    if (release != SurfacePlotPointer::ReleaseResult::None) {
        QCOMPARE(result.first.column, 1);
        QCOMPARE(result.first.row, 1);
    }
    // The release ends both states on every path, including a click whose hold never ran out. A
    // hold left pending could start a drag with no button down.
    QVERIFY(!pointer.valueDragging());
    QVERIFY(!pointer.holdPending());
}

void TestSurfacePointer::valueDragRaisesTheCell()
{
    auto data = makeData();
    SurfacePlotPointer pointer(data);
    const QPoint press = cellPixel(*data, 2, 0);
    QVERIFY(pointer.press(press, Qt::LeftButton, viewSize));
    QVERIFY(pointer.holdElapsed(viewSize));

    // One pixel up adds 1/600 of the table's range (8) at that moment.
    auto result = pointer.move(press + QPoint(0, -1), Qt::LeftButton);
    QCOMPARE(result.action, SurfacePlotPointer::MoveResult::ValueDrag);
    QCOMPARE(result.delta, 8.0 / 600);
    // The cell starts at 2, and the sum is made in double before it is narrowed to the float the
    // table stores: 2 + 0.0133 = 2.0133.
    QCOMPARE(data->table.cellValues[2][0], float(2 + 8.0 / 600));

    // Far up: the cell becomes the maximum and the range follows it.
    result = pointer.move(press + QPoint(0, -601), Qt::LeftButton);
    // The delta counts from the previous move, not from the press: from -1 to -601 is 600 px, so
    // 600 * 8 / 600 = 8 and the cell ends near 10.013. The range is still 8 when this step is
    // worked out.
    QCOMPARE(result.delta, 8.0 / 600 * 600);
    QVERIFY(data->table.cellValues[2][0] > 9.9f);
    QCOMPARE(data->table.zMax, data->table.cellValues[2][0]);

    // A drag never orbits, however far it goes.
    QCOMPARE(data->view.rotation, 0.0);
    const auto finished = pointer.release(Qt::LeftButton, false, viewSize);
    QCOMPARE(finished.action, SurfacePlotPointer::ReleaseResult::DragFinished);
    QCOMPARE(finished.first.column, 2);
    QCOMPARE(finished.first.row, 0);
}

void TestSurfacePointer::valueDragOnAShrunkTableOnlyReports()
{
    auto data = makeData();
    SurfacePlotPointer pointer(data);
    const QPoint press = cellPixel(*data, 2, 2);
    pointer.press(press, Qt::LeftButton, viewSize);
    QVERIFY(pointer.holdElapsed(viewSize));
    // The dragged cell (2, 2) no longer exists in this 2 x 2 table, as when the table is replaced
    // while the button is down.
    data->table.cellValues = { { 0, 1 }, { 2, 3 } };
    data->table.updateRange();
    const auto result = pointer.move(press + QPoint(0, 2), Qt::LeftButton);
    QCOMPARE(result.action, SurfacePlotPointer::MoveResult::ValueDrag);
    // Two pixels down over the new range of 3 give -2 * 3 / 600. The step uses the range at the
    // time of the move, not the one at the press.
    QCOMPARE(result.delta, -3.0 / 300);
    QCOMPARE(data->table.cellValues, QList<QList<float>>({ { 0, 1 }, { 2, 3 } }));
}

void TestSurfacePointer::shiftClickSpansFromTheAnchor()
{
    auto data = makeData();
    SurfacePlotPointer pointer(data);
    // Press and release come without a move between them, so the view stays put and the next
    // cell's pixel is still right.
    const auto click = [&](int c, int r, bool shift) {
        pointer.press(cellPixel(*data, c, r), Qt::LeftButton, viewSize);
        return pointer.release(Qt::LeftButton, shift, viewSize);
    };

    // No anchor yet: a shift-click is a plain click and sets the anchor.
    auto result = click(2, 1, true);
    QCOMPARE(result.action, SurfacePlotPointer::ReleaseResult::Click);
    QCOMPARE(result.first.column, 2);
    QCOMPARE(result.first.row, 1);

    result = click(0, 2, true);
    QCOMPARE(result.action, SurfacePlotPointer::ReleaseResult::RangeClick);
    // The corners come back sorted, whatever the order of the clicks: anchor (2, 1) and click (0,
    // 2) span columns 0 to 2 and rows 1 to 2.
    QCOMPARE(result.first.column, 0);
    QCOMPARE(result.first.row, 1);
    QCOMPARE(result.second.column, 2);
    QCOMPARE(result.second.row, 2);

    // The range leaves the anchor where it was.
    result = click(1, 0, true);
    QCOMPARE(result.action, SurfacePlotPointer::ReleaseResult::RangeClick);
    // Measured from the anchor (2, 1). Had the previous shift-click moved it to (0, 2), the range
    // would be (0, 0) to (1, 2).
    QCOMPARE(result.first.column, 1);
    QCOMPARE(result.first.row, 0);
    QCOMPARE(result.second.column, 2);
    QCOMPARE(result.second.row, 1);

    // A right click is no click.
    pointer.press(cellPixel(*data, 1, 1), Qt::RightButton, viewSize);
    QCOMPARE(pointer.release(Qt::RightButton, false, viewSize).action,
             SurfacePlotPointer::ReleaseResult::None);
}

void TestSurfacePointer::orbitClampsAndWraps()
{
    auto data = makeData();
    SurfacePlotPointer pointer(data);
    pointer.press(QPoint(0, 0), Qt::LeftButton, viewSize);
    pointer.move(QPoint(-100, -40), Qt::LeftButton);
    // One pixel is 0.35 degrees and dragging left turns the view positively: 100 px give 35
    // degrees, and 40 px up raise the tilt by 14.
    QCOMPARE(data->view.rotation, 35.0);
    QCOMPARE(data->view.tilt, -30.0 + 14.0);
    // 360 px further up would add 126 degrees, so the tilt stops at its upper end, 0. The 800 px
    // down that follow take it to the lower end, -90.
    pointer.move(QPoint(-100, -400), Qt::LeftButton);
    QCOMPARE(data->view.tilt, 0.0);
    pointer.move(QPoint(-100, 400), Qt::LeftButton);
    QCOMPARE(data->view.tilt, -90.0);

    // The pointer adds to the shared view and keeps no angle of its own, so a value written here
    // is where the next move starts. Twenty pixels left add 7 degrees: 355 becomes 362 and wraps
    // to 2.
    data->view.rotation = 355;
    pointer.move(QPoint(-120, 400), Qt::LeftButton);
    QCOMPARE(data->view.rotation, 362.0 - 360.0);
    data->view.rotation = -359;
    pointer.move(QPoint(-100, 400), Qt::LeftButton);
    // Wrapping keeps the sign: -359 - 7 = -366 becomes -6, not 354.
    QCOMPARE(data->view.rotation, -366.0 + 360.0);
}

void TestSurfacePointer::zoomByDragAndWheel()
{
    auto data = makeData();
    SurfacePlotPointer pointer(data);
    pointer.press(QPoint(300, 200), Qt::RightButton, viewSize);
    QVERIFY(!pointer.holdPending());
    // Dragging down zooms out.
    QCOMPARE(pointer.move(QPoint(300, 250), Qt::RightButton).action,
             SurfacePlotPointer::MoveResult::Zoom);
    // One pixel is 0.004 of zoom, so 50 px down take 0.2 away. The next 650 px would take 2.6 more
    // and end at the lower limit.
    QCOMPARE(data->view.zoom, 1.0 - 50 * 0.004);
    pointer.move(QPoint(300, 900), Qt::RightButton);
    QCOMPARE(data->view.zoom, 0.5);
    QCOMPARE(pointer.release(Qt::RightButton, false, viewSize).action,
             SurfacePlotPointer::ReleaseResult::None);

    // 120 is one notch of a wheel and adds 0.1. Four notches back would reach 0.2 and stop at 0.5;
    // forty forward would reach 4.5 and stop at 3.
    pointer.wheel(120);
    QCOMPARE(data->view.zoom, 0.6);
    pointer.wheel(-480);
    QCOMPARE(data->view.zoom, 0.5);
    pointer.wheel(120 * 40);
    QCOMPARE(data->view.zoom, 3.0);

    // A move with no button held does nothing.
    QCOMPARE(pointer.move(QPoint(0, 0), Qt::NoButton).action, SurfacePlotPointer::MoveResult::None);
    QCOMPARE(data->view.zoom, 3.0);
}

void TestSurfacePointer::pressOffTheSurfaceHoldsNothing()
{
    auto data = makeData();
    SurfacePlotPointer pointer(data);
    QVERIFY(!pointer.press(QPoint(2, 2), Qt::LeftButton, viewSize));
    // With no cell under the press there is nothing to drag, so a hold that runs out regardless
    // must yield no cell.
    QVERIFY(!pointer.holdElapsed(viewSize));
    QCOMPARE(pointer.release(Qt::LeftButton, false, viewSize).action,
             SurfacePlotPointer::ReleaseResult::None);

    // Without data no press lands anywhere.
    data->table = SurfaceTable();
    QVERIFY(!pointer.press(QPoint(300, 200), Qt::LeftButton, viewSize));
}

// The pointer works on plain data, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestSurfacePointer)
#include "tst_surfacepointer.moc"
