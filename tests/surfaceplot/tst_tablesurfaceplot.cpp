// The table surface plot item: its properties and their repaints, reading and following the
// model, the pointer through real events and the hold timer, the renderer's copy without a GPU,
// and the drawn surface under the test X server.
#include "surfaceplotrenderer.h"
#include "surfaceplotshareddata.h"
#include "tablesurfaceplot.h"
#include "tablesurfaceplotoverlay.h"
#include "logcapture.h"
#include "statewait.h"
#include "testdisplay.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include <QAbstractTableModel>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQuick/private/qquickitem_p.h>

namespace {

// NaN stands for no live value. It is unequal to itself, so tests have to ask std::isnan instead
// of comparing.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

/// A table model of fixed headers and cells that counts how often it is read.
class CountingTable : public QAbstractTableModel
{
public:
    // Cells are given row by row, the other way round from the plot's shared table, which is
    // indexed by column first.
    CountingTable(QList<double> columns, QList<double> rows, QList<QList<double>> cellsByRow)
        : m_columns(std::move(columns)), m_rows(std::move(rows)), m_cells(std::move(cellsByRow))
    {
    }

    int rowCount(const QModelIndex & = QModelIndex()) const override { return int(m_rows.size()); }
    int columnCount(const QModelIndex & = QModelIndex()) const override
    {
        return int(m_columns.size());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int) const override
    {
        // A read of the whole table asks for the first column's header once.
        if (orientation == Qt::Horizontal && section == 0)
            ++reads;
        // The role is ignored, and value() answers a section out of range with 0 instead of
        // asserting.
        return orientation == Qt::Horizontal ? m_columns.value(section) : m_rows.value(section);
    }
    QVariant data(const QModelIndex &index, int) const override
    {
        // Missing rows and cells read as an invalid QVariant's numeric 0 or a plain 0.0, so a
        // model may have headers for a large table and an empty cell list.
        return m_cells.value(index.row()).value(index.column());
    }

    // Takes the row first, while the plot's signals carry the column first. The value is stored
    // before the signal goes out, so a listener that reads at once already sees it.
    void setCell(int row, int column, double value)
    {
        m_cells[row][column] = value;
        emit dataChanged(index(row, column), index(row, column));
    }

    void resize(QList<double> columns, QList<double> rows, QList<QList<double>> cellsByRow)
    {
        // Headers and cells change together inside one reset, so a listener never sees the new
        // size with the old cells.
        beginResetModel();
        m_columns = std::move(columns);
        m_rows = std::move(rows);
        m_cells = std::move(cellsByRow);
        endResetModel();
    }

    // Mutable because headerData() is const. It stays at 0 while a table is turned away for its
    // size, since no header is asked for then.
    mutable int reads = 0;

private:
    QList<double> m_columns;
    QList<double> m_rows;
    QList<QList<double>> m_cells;
};

// Four by four: the first two columns of the first two rows hold the minimum, the last two of
// the last two rows the maximum.
CountingTable *quadrants()
{
    // The caller owns the model; the tests put it into a unique_ptr declared before the plot, or
    // destroy the plot first, so that the plot does not outlive it unintended.
    return new CountingTable(
            { 0, 1, 2, 3 }, { 0, 1, 2, 3 },
            { { 0, 0, 5, 5 }, { 0, 0, 5, 5 }, { 5, 5, 10, 10 }, { 5, 5, 10, 10 } });
}

// Whether the item asked for a repaint since the last call; clears the request.
bool takeRepaint(QQuickItem *item)
{
    // QQuickItem::update() records its request as the Content bit in the private item data. The
    // plots checked this way are in no window, so no frame clears the bit in between.
    QQuickItemPrivate *d = QQuickItemPrivate::get(item);
    const bool requested = d->dirtyAttributes & QQuickItemPrivate::Content;
    // Clearing it makes the next call report just what was asked for after this one.
    d->dirtyAttributes = 0;
    return requested;
}

QPoint cellPixel(TableSurfacePlot &plot, int c, int r)
{
    SurfacePlotSharedData &data = *plot.sharedData();
    // The table and the view are shared with the renderer under this mutex, so both are read under
    // one lock. Size and model have to be set before the call, because the pixel depends on both.
    QMutexLocker lock(&data.mutex);
    const SurfaceGrid grid(data.table);
    const float w = float(plot.width());
    const float h = float(plot.height());
    const QMatrix4x4 mvp = surfacePlotMvp(data.view.zoom, data.view.tilt, data.view.rotation,
                                          surfacePlotAspect(w, h));
    const QVector3D p = surfacePlotProject(mvp, grid.nx(c), grid.ny(r), grid.nz(c, r), w, h);
    return QPoint(int(p.x()), int(p.y()));
}

void mouse(QQuickItem &item, QEvent::Type type, QPoint at, Qt::MouseButton button,
           Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The event goes straight to the item, so no window is needed and no other item can take the
    // grab. As in Qt, button is the one that changed, NoButton for a move, and buttons are those
    // still held, none after the last release.
    QMouseEvent event(type, QPointF(at), QPointF(at), button, buttons, modifiers);
    QCoreApplication::sendEvent(&item, &event);
}

// Atomic because the scene graph may create the renderer on its render thread while the test polls
// from its own. The pointer does not own the renderer.
std::atomic<SurfacePlotRenderer *> lastRenderer = nullptr;

/// A plot whose renderer the test can look at once a frame is drawn.
class WatchedPlot : public TableSurfacePlot
{
protected:
    RhiItemRenderer *createRenderer() override
    {
        // The cast relies on the base class creating a SurfacePlotRenderer.
        auto *renderer = static_cast<SurfacePlotRenderer *>(TableSurfacePlot::createRenderer());
        lastRenderer = renderer;
        return renderer;
    }
};

bool near(QRgb pixel, const QColor &colour, int tolerance = 30)
{
    // The tolerance applies to each channel by itself and includes its limit. Alpha is not looked
    // at.
    return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
            std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
            std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

QString describe(QRgb pixel)
{
    return QColor(pixel).name();
}

} // namespace

// The three tests that check drawing skip themselves without the test display; the others look at
// state, signals and the renderer's copy.
class TestTableSurfacePlot : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndClamps();
    void settersNotifyOnlyOnChange();
    void repaintsByProperty_data();
    void repaintsByProperty();
    void readsTheModelAndCoalescesChanges();
    void followsAReplacedModel();
    void tooLargeATableIsTold();
    void clickAndOrbit();
    void holdDragsAValue();
    void wheelZooms();
    void dragInsideAScrollingPageStaysWithThePlot();
    void rendererRebuildsOnlyForNewData();
    void drawsTheColourMap();
    void emptyPlotShowsTheBackground();
    void largeTableGrowsTheVertexBuffer();
};

void TestTableSurfacePlot::defaultsAndClamps()
{
    TableSurfacePlot plot;
    // An elevation of 60 is the shared view's tilt of -30: the elevation is the tilt plus 90, so
    // its limits 0 and 90 are the tilts -90 and 0.
    QCOMPARE(plot.elevation(), 60.0);
    QCOMPARE(plot.zoom(), 1.0);
    QCOMPARE(plot.rotation(), 0.0);
    QCOMPARE(plot.selX1(), -1);
    QCOMPARE(plot.selY2(), -1);
    QVERIFY(std::isnan(plot.activeX()) && std::isnan(plot.activeY()));
    QCOMPARE(plot.model(), nullptr);
    QCOMPARE(plot.acceptedMouseButtons(), Qt::AllButtons);
    QVERIFY(plot.overlay());
    QCOMPARE(plot.overlay()->parentItem(), &plot);

    plot.set_elevation(120);
    QCOMPARE(plot.elevation(), 90.0);
    plot.set_elevation(-5);
    QCOMPARE(plot.elevation(), 0.0);
    plot.set_zoom(10);
    QCOMPARE(plot.zoom(), 3.0);
    plot.set_zoom(0.1);
    QCOMPARE(plot.zoom(), 0.5);
    plot.set_rotation(725);
    // The setter keeps a rotation as given. Wrapping at a full turn belongs to the pointer's
    // orbit.
    QCOMPARE(plot.rotation(), 725.0);

    // The overlay follows the plot's size.
    plot.setSize(QSizeF(320, 200));
    QCOMPARE(plot.overlay()->size(), QSizeF(320, 200));
}

void TestTableSurfacePlot::settersNotifyOnlyOnChange()
{
    TableSurfacePlot plot;
    QSignalSpy active(&plot, &TableSurfacePlot::activeXChanged);
    // Setting NaN over NaN is no change. A plain comparison would call the two different and
    // notify at every such call.
    QVERIFY(!plot.set_activeX(notANumber));
    QVERIFY(plot.set_activeX(1500));
    // 1500 + 1e-10 is a different double, but too close to count as a new value, whereas 0.01 more
    // does. That leaves two notifications, from NaN to 1500 and on to 1500.01.
    QVERIFY(!plot.set_activeX(1500 + 1e-10));
    QVERIFY(plot.set_activeX(1500.01));
    QCOMPARE(active.count(), 2);

    QSignalSpy elevation(&plot, &TableSurfacePlot::elevationChanged);
    QVERIFY(!plot.set_elevation(60));
    QVERIFY(plot.set_elevation(100));
    // The value is clamped before it is compared: 100 was stored as 90, and 95 becomes 90 as well,
    // so nothing changes.
    QVERIFY(!plot.set_elevation(95));
    QCOMPARE(elevation.count(), 1);

    QSignalSpy caption(&plot, &TableSurfacePlot::captionXChanged);
    QVERIFY(plot.set_captionX(QStringLiteral("Engine speed")));
    QVERIFY(!plot.set_captionX(QStringLiteral("Engine speed")));
    QCOMPARE(caption.count(), 1);
    QSignalSpy selection(&plot, &TableSurfacePlot::selY2Changed);
    QVERIFY(plot.set_selY2(3));
    QVERIFY(!plot.set_selY2(3));
    QCOMPARE(selection.count(), 1);
}

void TestTableSurfacePlot::repaintsByProperty_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    // Says whether the plot itself has to repaint. The overlay has to in every row.
    QTest::addColumn<bool>("surface");

    QTest::newRow("rotation") << "rotation" << QVariant(45.0) << true;
    QTest::newRow("elevation") << "elevation" << QVariant(30.0) << true;
    QTest::newRow("zoom") << "zoom" << QVariant(2.0) << true;
    QTest::newRow("selection") << "selX2" << QVariant(2) << true;
    // The live values and captions are the overlay's alone.
    QTest::newRow("live value") << "activeY" << QVariant(12.5) << false;
    QTest::newRow("caption") << "captionY" << QVariant(QStringLiteral("Load")) << false;
}

void TestTableSurfacePlot::repaintsByProperty()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(bool, surface);

    TableSurfacePlot plot;
    // Construction may already have asked for repaints; these calls throw such requests away so
    // that the checks below see just the property's own.
    takeRepaint(&plot);
    takeRepaint(plot.overlay());
    // Set by name, the way QML does it; setProperty() returns false for a name that is not a
    // declared property.
    QVERIFY(plot.setProperty(qPrintable(property), value));
    QCOMPARE(takeRepaint(&plot), surface);
    QVERIFY(takeRepaint(plot.overlay()));
}

void TestTableSurfacePlot::readsTheModelAndCoalescesChanges()
{
    // Declared before the plot, so the plot is destroyed first and the model is still there when
    // it lets go.
    std::unique_ptr<CountingTable> model(quadrants());
    TableSurfacePlot plot;
    QSignalSpy modelChanged(&plot, &TableSurfacePlot::modelChanged);
    QVERIFY(plot.set_model(model.get()));
    QVERIFY(!plot.set_model(model.get()));
    QCOMPARE(modelChanged.count(), 1);
    // Read at once.
    QCOMPARE(model->reads, 1);
    {
        QMutexLocker lock(&plot.sharedData()->mutex);
        QVERIFY(plot.sharedData()->table.hasData);
        QCOMPARE(plot.sharedData()->table.zMax, 10.0f);
    }

    // A burst of edits is read once, after the burst.
    model->setCell(0, 0, -4);
    model->setCell(1, 1, -2);
    model->setCell(3, 3, 20);
    // The edits have merely scheduled a rebuild. It cannot run until the test returns to the event
    // loop, which happens in the wait below.
    QCOMPARE(model->reads, 1);
    WAIT_COMPARE(model->reads, 2);
    // Had each edit queued its own read, another would still be pending here.
    QVERIFY(!plot.rebuildPending());
    QCOMPARE(model->reads, 2);
    {
        QMutexLocker lock(&plot.sharedData()->mutex);
        QCOMPARE(plot.sharedData()->table.zMin, -4.0f);
        QCOMPARE(plot.sharedData()->table.zMax, 20.0f);
    }

    // Header changes alone are not followed; the table models always pair them with data.
    emit model->headerDataChanged(Qt::Horizontal, 0, 3);
    QVERIFY(!plot.rebuildPending());
    QCOMPARE(model->reads, 2);

    model->resize({ 7 }, { 9 }, { { 3 } });
    WAIT_COMPARE(model->reads, 3);
    {
        QMutexLocker lock(&plot.sharedData()->mutex);
        QCOMPARE(plot.sharedData()->table.cellValues, QList<QList<float>>({ { 3 } }));
        // With a single value the maximum is put above it, 3 + 1 = 4, instead of on it.
        QCOMPARE(plot.sharedData()->table.zMax, 4.0f);
    }
}

// A table beyond what a surface shows leaves the pane blank, and the user learns why once per
// table, not at every read of it.
void TestTableSurfacePlot::tooLargeATableIsTold()
{
    // Makes header values 0, 1, 2 and so on. The cells stay empty in this test, because the size
    // alone decides whether a table is drawn.
    const auto axis = [](int cells) {
        QList<double> values;
        for (int i = 0; i < cells; ++i)
            values.append(i);
        return values;
    };
    const QString told = QStringLiteral("The surface is not drawn: the table has %1 x %2 cells, "
                                        "more than the 65536 a surface shows.");
    // Has to exist before the model is set, because that call already reads the table and reports
    // it.
    TestSupport::LogCapture log;
    CountingTable model(axis(300), axis(300), {});
    TableSurfacePlot plot;
    plot.set_model(&model);
    {
        QMutexLocker lock(&plot.sharedData()->mutex);
        QVERIFY(!plot.sharedData()->table.hasData);
    }
    // 300 x 300 is 90000 cells, above 65536. The message gives the columns first, then the rows.
    QCOMPARE(log.userFailures(), QStringList { told.arg(300).arg(300) });

    // Read again: nothing more is said. (A table too large is never read cell by cell.)
    model.resize(axis(300), axis(300), {});
    // The reset schedules a rebuild like any other change, so waiting for it to finish proves the
    // table was looked at again before the silence is checked.
    QVERIFY(plot.rebuildPending());
    WAIT_VERIFY(!plot.rebuildPending());
    QCOMPARE(model.reads, 0);
    QCOMPARE(log.userFailures().size(), 1);

    // Drawn once it fits, and told again of the next table too large.
    model.resize(axis(256), axis(256), {});
    WAIT_COMPARE(model.reads, 1);
    QVERIFY(!plot.rebuildPending());
    {
        QMutexLocker lock(&plot.sharedData()->mutex);
        QVERIFY(plot.sharedData()->table.hasData);
    }
    // The limit is on the number of cells, not on a side's length alone: 70000 x 1 has one row and
    // is still too large. The drawn table in between is what lets the message appear again.
    model.resize(axis(70000), axis(1), {});
    QVERIFY(plot.rebuildPending());
    WAIT_VERIFY(!plot.rebuildPending());
    QCOMPARE(log.userFailures(),
                 QStringList({ told.arg(300).arg(300), told.arg(70000).arg(1) }));
}

void TestTableSurfacePlot::followsAReplacedModel()
{
    std::unique_ptr<CountingTable> first(quadrants());
    std::unique_ptr<CountingTable> second(quadrants());
    // Held by pointer so that the test can end the plot while a model lives on.
    auto plot = std::make_unique<TableSurfacePlot>();
    plot->set_model(first.get());
    plot->set_model(second.get());
    first->setCell(0, 0, 1);
    // Setting the second model has to drop the connections to the first, or its edit would
    // schedule a read here.
    QVERIFY(!plot->rebuildPending());
    QCOMPARE(first->reads, 1);
    second->setCell(0, 0, 1);
    WAIT_COMPARE(second->reads, 2);

    // A model deleted while set leaves an empty plot behind, and the plot's own end lets go
    // of the model it holds.
    QSignalSpy modelChanged(plot.get(), &TableSurfacePlot::modelChanged);
    // The plot holds no ownership, so it has to notice the deletion itself. Pointer, signal and
    // table are checked without a wait because the plot empties itself at once.
    second.reset();
    QCOMPARE(modelChanged.count(), 1);
    QCOMPARE(plot->model(), nullptr);
    // Read without the mutex: the plot is in no window, so no renderer shares the data.
    QVERIFY(!plot->sharedData()->table.hasData);
    plot->set_model(first.get());
    plot.reset();
    // Nothing is left to read it: the change reaches no plot, now or from a timer (the plot's
    // went with it).
    first->setCell(1, 1, 2);
    // One read from the first time it was set and one from the second; the last edit adds none.
    QCOMPARE(first->reads, 2);
}

void TestTableSurfacePlot::clickAndOrbit()
{
    std::unique_ptr<CountingTable> model(quadrants());
    TableSurfacePlot plot;
    // Size and model come before cellPixel(), which needs both to place a cell.
    plot.setSize(QSizeF(500, 400));
    plot.set_model(model.get());
    QSignalSpy clicked(&plot, &TableSurfacePlot::cellClicked);
    QSignalSpy range(&plot, &TableSurfacePlot::cellRangeClicked);
    QSignalSpy rotation(&plot, &TableSurfacePlot::rotationChanged);
    QSignalSpy elevation(&plot, &TableSurfacePlot::elevationChanged);

    const QPoint a = cellPixel(plot, 1, 2);
    mouse(plot, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    mouse(plot, QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(clicked.count(), 1);
    // The signal carries the column first, then the row. This plain click also sets the anchor for
    // the shift-click below.
    QCOMPARE(clicked.first(), QList<QVariant>({ 1, 2 }));

    const QPoint b = cellPixel(plot, 3, 0);
    mouse(plot, QEvent::MouseButtonPress, b, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    mouse(plot, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    QCOMPARE(range.count(), 1);
    // The order is first column, first row, last column, last row: anchor (1, 2) and click (3, 0)
    // span columns 1 to 3 and rows 0 to 2.
    QCOMPARE(range.first(), QList<QVariant>({ 1, 0, 3, 2 }));

    // Five pixels of movement make the press an orbit: no click, and the view has turned.
    mouse(plot, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    mouse(plot, QEvent::MouseMove, a + QPoint(5, 0), Qt::NoButton, Qt::LeftButton);
    mouse(plot, QEvent::MouseButtonRelease, a + QPoint(5, 0), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(rotation.count(), 1);
    // One orbit move reports both angles, even here, where the pointer did not move vertically and
    // the elevation stays the same.
    QCOMPARE(elevation.count(), 1);
    QCOMPARE(plot.rotation(), -5 * 0.35);
}

void TestTableSurfacePlot::holdDragsAValue()
{
    std::unique_ptr<CountingTable> model(quadrants());
    TableSurfacePlot plot;
    plot.setSize(QSizeF(500, 400));
    plot.set_model(model.get());
    QSignalSpy started(&plot, &TableSurfacePlot::cellValueDragStarted);
    QSignalSpy dragged(&plot, &TableSurfacePlot::cellValueDragged);
    QSignalSpy finished(&plot, &TableSurfacePlot::cellValueDragFinished);
    QSignalSpy clicked(&plot, &TableSurfacePlot::cellClicked);

    const QPoint at = cellPixel(plot, 2, 1);
    mouse(plot, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    // Runs the event loop until the plot's own hold timer fires; the pointer must not move
    // meanwhile.
    QVERIFY(started.wait());
    QCOMPARE(started.first(), QList<QVariant>({ 2, 1 }));
    QCOMPARE(plot.cursor().shape(), Qt::SplitVCursor);

    mouse(plot, QEvent::MouseMove, at + QPoint(0, -1), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dragged.count(), 1);
    // The third argument is the change, after column and row. The table ranges from 0 to 10, so
    // one pixel is 10 / 600, independent of the plot's height of 400.
    QCOMPARE(dragged.first().at(2).toDouble(), 10.0 / 600);
    {
        QMutexLocker lock(&plot.sharedData()->mutex);
        // The plot raises the cell in its own shared table, so the surface follows the pointer
        // before any model has answered.
        QCOMPARE(plot.sharedData()->table.cellValues[2][1], float(5 + 10.0 / 600));
    }

    // The model's own changes wait for the release.
    const int reads = model->reads;
    model->setCell(0, 0, 1);
    // A rebuild now would overwrite the dragged cell with the model's older value in the middle of
    // the drag.
    QVERIFY(!plot.rebuildPending());
    QCOMPARE(model->reads, reads);

    mouse(plot, QEvent::MouseButtonRelease, at + QPoint(0, -1), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first(), QList<QVariant>({ 2, 1 }));
    QCOMPARE(clicked.count(), 0);
    // The release reads the model directly, without a timer, which also picks up the edit held
    // back above.
    QCOMPARE(model->reads, reads + 1);
    QCOMPARE(plot.cursor().shape(), Qt::ArrowCursor);
    {
        QMutexLocker lock(&plot.sharedData()->mutex);
        // Back at 5, because nobody here wrote the dragged value to the model. A value lasts just
        // when whoever receives the signals stores it there.
        QCOMPARE(plot.sharedData()->table.cellValues[2][1], 5.0f);
        QCOMPARE(plot.sharedData()->table.cellValues[0][0], 1.0f);
    }
}

void TestTableSurfacePlot::wheelZooms()
{
    TableSurfacePlot plot;
    QSignalSpy zoom(&plot, &TableSurfacePlot::zoomChanged);
    const auto wheel = [&plot](int delta) {
        // The pixel delta is empty, so the angle delta alone carries the turn, as with an ordinary
        // notched wheel.
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&plot, &event);
    };
    wheel(120);
    QCOMPARE(plot.zoom(), 1.1);
    for (int i = 0; i < 30; ++i)
        wheel(120);
    QCOMPARE(plot.zoom(), 3.0);
    // Every turn notifies, 1 + 30 = 31, though the limit of 3 is reached after about 19 of the 30
    // and the zoom no longer changes after that.
    QCOMPARE(zoom.count(), 31);
}

void TestTableSurfacePlot::dragInsideAScrollingPageStaysWithThePlot()
{
    // Configuration pages scroll: a vertical drag on the plot tilts the surface or drags a value,
    // and the page around it must not take the drag over and scroll instead.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Flickable has no public C++ class, so it is created from QML and then used as a plain
    // QQuickItem.
    component.setData("import QtQuick\n"
                      "Flickable { width: 400; height: 300; contentHeight: 2000 }",
                      QUrl());
    std::unique_ptr<QObject> page(component.create());
    QVERIFY2(page, qPrintable(component.errorString()));
    auto *flickable = qobject_cast<QQuickItem *>(page.get());
    QQuickWindow window;
    window.resize(400, 300);
    flickable->setParentItem(window.contentItem());
    auto *content = flickable->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);
    std::unique_ptr<CountingTable> model(quadrants());
    // The plot sits in the Flickable's content, where a page's items go. That is what lets the
    // Flickable compete for the drag. It is declared last and so destroyed before the model and
    // the page.
    TableSurfacePlot plot(content);
    plot.setSize(QSizeF(400, 300));
    plot.set_model(model.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, TestSupport::stateTimeoutMs()));

    // Away from every cell, so the press is an orbit.
    const QPoint start(10, 280);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, start);
    QPoint at = start;
    // Twelve steps of 10 px instead of one jump, so the Flickable sees a drag grow past its start
    // distance and has repeated chances to take it.
    for (int i = 0; i < 12; ++i) {
        at -= QPoint(0, 10);
        QTest::mouseMove(&window, at);
    }
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, at);

    QCOMPARE(flickable->property("contentY").toDouble(), 0.0);
    // 120 px up add 42 degrees, and 60 + 42 = 102 stops at 90. Had the page taken the drag over
    // partway, the elevation could have stayed below that.
    QCOMPARE(plot.elevation(), std::clamp(60 + 120 * 0.35, 0.0, 90.0));
    // The flag that keeps a parent from taking the mouse has to be dropped with the release, so
    // that it does not outlast the drag.
    QVERIFY(!plot.keepMouseGrab());
}

void TestTableSurfacePlot::rendererRebuildsOnlyForNewData()
{
    std::unique_ptr<CountingTable> model(quadrants());
    TableSurfacePlot plot;
    plot.set_model(model.get());
    // Created directly and never given a frame: copying the table and building the vertices need
    // no graphics device.
    SurfacePlotRenderer renderer;
    QVERIFY(renderer.meshDirty());
    renderer.synchronize(&plot);
    renderer.rebuildMesh();
    QVERIFY(!renderer.meshDirty());
    // The size counts floats, seven to a vertex. Four by four points make 3 bands of 2 * 4 = 8
    // vertices, joined by 2 pairs of extra ones: 28 vertices, 196 floats.
    QCOMPARE(renderer.vertices().size(), (3 * 8 + 2 * 2) * 7);

    // Turning the view keeps the mesh.
    plot.set_rotation(90);
    plot.set_zoom(2);
    renderer.synchronize(&plot);
    QVERIFY(!renderer.meshDirty());

    model->setCell(0, 0, 3);
    // The comma expression synchronizes again at each poll, because the mesh turns dirty just
    // after the plot has reread the model in the event loop.
    WAIT_VERIFY((renderer.synchronize(&plot), renderer.meshDirty()));
    renderer.rebuildMesh();
    renderer.synchronize(&plot);
    QVERIFY(!renderer.meshDirty());

    // A table holding a NaN is rebuilt when it arrives, not again at every frame.
    model->setCell(2, 2, notANumber);
    WAIT_VERIFY((renderer.synchronize(&plot), renderer.meshDirty()));
    renderer.rebuildMesh();
    renderer.synchronize(&plot);
    // Comparing the old and new cells by value would find NaN unequal to itself and rebuild at
    // every synchronization.
    QVERIFY(!renderer.meshDirty());
}

void TestTableSurfacePlot::drawsTheColourMap()
{
    if (qEnvironmentVariableIsEmpty("LUMARET_TEST_DISPLAY"))
        SKIP_WITHOUT_TEST_DISPLAY("drawn pixels need the test X server (LUMARET_TEST_DISPLAY)");
    std::unique_ptr<CountingTable> model(quadrants());
    QQuickWindow window;
    window.resize(400, 400);
    TableSurfacePlot plot(window.contentItem());
    plot.setSize(QSizeF(400, 400));
    plot.set_model(model.get());
    // Straight from above is tilt 0, the view the projection below is built with.
    plot.set_elevation(90);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, TestSupport::stateTimeoutMs()));

    // Seen from above, the middle of the minimum's quadrant and of the maximum's, away from the
    // wire grid.
    const auto at = [](float nx, float ny, float nz) {
        // Has to match the plot's state: zoom 1, no rotation and an aspect of 1 for 400 x 400.
        // Otherwise the sampled pixels would miss their patches.
        const QMatrix4x4 mvp = surfacePlotMvp(1.0, 0, 0, 1.0f);
        const QVector3D p = surfacePlotProject(mvp, nx, ny, nz, 400, 400);
        return QPoint(int(p.x()), int(p.y()));
    };
    // Grid lines lie at 0, 1/3, 2/3 and 1, so 1/6 is the middle of the first patch, whose four
    // corners are all at the minimum. Likewise 5/6 is the middle of the last patch, all at the
    // maximum.
    const QPoint low = at(1.0f / 6, 1.0f / 6, 0);
    const QPoint high = at(5.0f / 6, 5.0f / 6, 1);
    // The corners of the middle patch are 0, 5, 5 and 10. Their centre is 5 whichever diagonal
    // splits the patch, half of the range.
    const QPoint middle = at(0.5f, 0.5f, 0.5f);
    QImage image;
    // Grabs a new image at each poll, since the window may be exposed before the surface has been
    // drawn.
    WAIT_VERIFY((image = window.grabWindow(), near(image.pixel(low), QColor(0, 255, 255))));
    const QByteArray screenshots = qgetenv("LUMARET_SCREENSHOT_DIR");
    if (!screenshots.isEmpty())
        image.save(
                QDir(QString::fromLocal8Bit(screenshots)).filePath(QStringLiteral("surface.png")));
    QVERIFY2(near(image.pixel(high), QColor(255, 0, 0)), qPrintable(describe(image.pixel(high))));
    // Between them the middle of the range: yellow.
    QVERIFY2(near(image.pixel(middle), QColor(255, 255, 0), 60),
             qPrintable(describe(image.pixel(middle))));
    // Outside the surface the near-black clear colour.
    QVERIFY2(near(image.pixel(3, 3), QColor(8, 8, 8), 4), qPrintable(describe(image.pixel(3, 3))));

    // The live marker is drawn over the surface where the live values stand.
    plot.set_activeX(0.5);
    plot.set_activeY(0.5);
    const QPoint top = at(1.0f / 6, 1.0f / 6, 0);
    WAIT_VERIFY((image = window.grabWindow(), near(image.pixel(top), QColor(255, 28, 140), 40)));
}

void TestTableSurfacePlot::emptyPlotShowsTheBackground()
{
    if (qEnvironmentVariableIsEmpty("LUMARET_TEST_DISPLAY"))
        SKIP_WITHOUT_TEST_DISPLAY("drawn pixels need the test X server (LUMARET_TEST_DISPLAY)");
    QQuickWindow window;
    // White, so that a pixel the plot fails to cover cannot pass for its near-black background.
    window.setColor(Qt::white);
    window.resize(300, 300);
    TableSurfacePlot plot(window.contentItem());
    plot.setSize(QSizeF(300, 300));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, TestSupport::stateTimeoutMs()));
    QImage image;
    WAIT_VERIFY2((image = window.grabWindow(), near(image.pixel(150, 150), QColor(8, 8, 8), 4)),
                 qPrintable(describe(image.pixel(150, 150))));
    int off = 0;
    // Samples every seventh pixel both ways, 43 x 43 points, and counts the misses so that one
    // comparison judges the whole area.
    for (int y = 0; y < 300; y += 7)
        for (int x = 0; x < 300; x += 7)
            off += near(image.pixel(x, y), QColor(8, 8, 8), 4) ? 0 : 1;
    QCOMPARE(off, 0);
}

void TestTableSurfacePlot::largeTableGrowsTheVertexBuffer()
{
    if (qEnvironmentVariableIsEmpty("LUMARET_TEST_DISPLAY"))
        SKIP_WITHOUT_TEST_DISPLAY("drawn pixels need the test X server (LUMARET_TEST_DISPLAY)");
    QList<double> headers;
    for (int i = 0; i < 100; ++i)
        headers.append(i);
    QList<QList<double>> cells(100, QList<double>(100, 0.0));
    // One cell differs from the rest, which gives the table a range from 0 to 1.
    cells[50][50] = 1;
    CountingTable model(headers, headers, cells);
    QQuickWindow window;
    window.resize(300, 300);
    WatchedPlot plot;
    plot.setParentItem(window.contentItem());
    plot.setSize(QSizeF(300, 300));
    plot.set_model(&model);
    // Cleared before the window is shown, because the renderer is created along with the first
    // frame.
    lastRenderer = nullptr;
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, TestSupport::stateTimeoutMs()));
    // A swapped frame alone does not prove that the plot's renderer exists, so both are awaited
    // before the pointer is used.
    WAIT_VERIFY(swapped.count() > 0 && lastRenderer.load());
    WAIT_VERIFY(lastRenderer.load()->vertexBufferSize() > SurfacePlotRenderer::InitialVertexBytes);

    // 99 bands of 200 vertices joined by 98 pairs: twice the data, grown once.
    const quint32 bytes = (99 * 200 + 98 * 2) * 7 * sizeof(float);
    // The buffer is made twice as large as the data needs, 1119776 bytes. Any other size would
    // mean it grew in several steps or by another rule.
    QCOMPARE(lastRenderer.load()->vertexBufferSize(), 2 * bytes);
}

int main(int argc, char *argv[])
{
    // Items, windows and cursors need a QGuiApplication; widgets are not used.
    return TestSupport::runOnTestDisplay<TestTableSurfacePlot, QGuiApplication>(argc, argv);
}

#include "tst_tablesurfaceplot.moc"
