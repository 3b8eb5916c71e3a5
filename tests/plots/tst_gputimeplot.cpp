// The plot items without drawing: their properties, what schedules a repaint, and how keys, the
// wheel and the mouse reach the data logger presenter.

#include "gputimeplot.h"
#include "gpuxyplot.h"
#include "loggerfixture.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

using namespace loggertest;

namespace {

/// A logger with 20 s of a ramp and its presenter, paused on the window 5 … 15 s with the cursor
/// at 10 s.
struct Logged
{
    explicit Logged(ChannelManager *catalogue) : logger(catalogue), presenter(&logger, catalogue)
    {
        // The spy has to exist before record() runs, since it counts only signals emitted after
        // its construction. QTRY_VERIFY keeps the event loop turning until values have arrived, so
        // the window and the cursor below are set on a logger that already holds data.
        QSignalSpy logged(&logger, &DataLogger::newValuesLogged);
        record(logger, 2001, 0, { plain(1) }, [](int i) { return i; });
        QTRY_VERIFY(!logged.isEmpty());
        presenter.set_paused(true);
        // The cursor sits in the middle of a 10 s window with recorded data on both sides, which
        // leaves a zoom or a pan room to change the state in either direction.
        presenter.setWindow(5000, 15000);
        presenter.setCursorFromTimeValue(0, 10000);
    }

    /// What input can change: the window, the manual window and the cursor.
    QList<double> state() const
    {
        // The casts bring the manual edges into one list of doubles, so a single comparison covers
        // all five values.
        return { presenter.windowStartTimeMs(), presenter.windowEndTimeMs(),
                 double(presenter.manualStartMs()), double(presenter.manualEndMs()),
                 presenter.cursorTimeMs() };
    }

    // Keep this order: the presenter is constructed with a pointer to the logger and, as the later
    // member, is destroyed first.
    DataLogger logger;
    DataLoggerPresenter presenter;
};

/// A time plot that counts its scene graph updates.
class CountingPlot : public GpuTimePlot
{
public:
    // Written during scene graph synchronisation, while Qt blocks the GUI thread, so the test can
    // read a plain int.
    int paints = 0;

protected:
    // Qt calls this only after something has marked the item for an update, so the count tells
    // whether a property or a signal scheduled a repaint. The base class still builds the real
    // node.
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override
    {
        ++paints;
        return GpuTimePlot::updatePaintNode(node, data);
    }
};

// Delivers straight to the item and returns once the event is handled, so neither focus nor a
// window is needed. The event remains the caller's and may live on its stack.
void send(QObject *item, QEvent *event)
{
    QCoreApplication::sendEvent(item, event);
}

}

// Qt Test runs the private slots in the order declared here and calls the matching _data slot
// first to get the rows.
class TestGpuTimePlot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settersStoreAndNotifyOnlyChanges_data();
    void settersStoreAndNotifyOnlyChanges();
    void repaintTriggers_data();
    void repaintTriggers();
    void keysAndWheelCallThePresenter_data();
    void keysAndWheelCallThePresenter();
    void inputWithoutPresenterDoesNothing();
    void leftButtonMovesThePausedCursor();

private:
    // Built once for the whole run. Each Logged uses its manager but has its own logger and
    // presenter.
    std::unique_ptr<Catalogue> m_catalogue;
};

void TestGpuTimePlot::initTestCase()
{
    m_catalogue = std::make_unique<Catalogue>();
}

// Each value must differ from what a fresh plot holds, because the test expects the first call of
// the setter to report a change. It must also have exactly the setter's parameter type, as the
// call hands over the raw data without converting it.
void TestGpuTimePlot::settersStoreAndNotifyOnlyChanges_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("backgroundColor") << QByteArray("backgroundColor") << QVariant(QColor(Qt::red));
    QTest::newRow("gridlineColor") << QByteArray("gridlineColor") << QVariant(QColor(1, 2, 3));
    QTest::newRow("plottedIds") << QByteArray("plottedIds")
                                << QVariant::fromValue(IdList { 4, 0, 0x10000005 });
    QTest::newRow("plottedColors") << QByteArray("plottedColors")
                                   << QVariant::fromValue(ColorList { Qt::red, Qt::blue });
    QTest::newRow("valueMin") << QByteArray("valueMin") << QVariant(-2.5);
    QTest::newRow("valueMax") << QByteArray("valueMax") << QVariant(16000.0);
    QTest::newRow("autoscaleIndex") << QByteArray("autoscaleIndex") << QVariant(-1);
    QTest::newRow("disableRendering") << QByteArray("disableRendering") << QVariant(true);
    // A bare 7 would make the variant hold an int; the cast keeps the stored type unsigned.
    QTest::newRow("xChannelId") << QByteArray("xChannelId") << QVariant::fromValue(quint32(7));
    QTest::newRow("xValueMin") << QByteArray("xValueMin") << QVariant(0.5);
    QTest::newRow("xValueMax") << QByteArray("xValueMax") << QVariant(9.0);
    QTest::newRow("autoScaleX") << QByteArray("autoScaleX") << QVariant(true);
    QTest::newRow("connectPoints") << QByteArray("connectPoints") << QVariant(true);
}

// The setter, the notify signal and the property are all found by name through the meta-object, so
// one body serves every row and both plot classes.
void TestGpuTimePlot::settersStoreAndNotifyOnlyChanges()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    GpuTimePlot timePlot;
    GpuXyPlot xyPlot;
    for (QObject *plot : { static_cast<QObject *>(&timePlot), static_cast<QObject *>(&xyPlot) }) {
        const QMetaObject *meta = plot->metaObject();
        const int index = meta->indexOfProperty(property);
        // Only the time plot may lack a property, as it can for the x axis rows. The XY plot has
        // to offer every property in the table.
        if (index < 0) {
            QVERIFY(plot == &timePlot);
            continue;
        }
        const QMetaProperty metaProperty = meta->property(index);
        QSignalSpy changed(plot, metaProperty.notifySignal());
        const QByteArray setter = "set_" + property;
        QMetaMethod method;
        // methodCount() includes inherited methods, base classes first, so the most derived match
        // is kept when a name occurs more than once.
        for (int i = 0; i < meta->methodCount(); ++i) {
            if (meta->method(i).name() == setter)
                method = meta->method(i);
        }
        QVERIFY2(method.isValid() && method.parameterCount() == 1, setter);

        // The same value is set twice: the first call has to return true, the second false. The
        // result starts as the opposite of what is expected, so a call that leaves it unwritten
        // fails.
        for (const bool expected : { true, false }) {
            bool result = !expected;
            // The direct connection fills in the result before the next line reads it.
            // QGenericArgument keeps bare pointers; the temporary type name lasts until the call
            // has returned.
            QVERIFY(method.invoke(plot, Qt::DirectConnection, Q_RETURN_ARG(bool, result),
                                  QGenericArgument(method.parameterTypeName(0), value.constData())));
            QCOMPARE(result, expected);
        }
        // Two calls but one notification, which carries the new value as its first argument.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first(), value);
        QCOMPARE(metaProperty.read(plot), value);
    }
}

void TestGpuTimePlot::repaintTriggers_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("repaints");

    QTest::newRow("valueMin") << QByteArray("valueMin") << QVariant(5.0) << true;
    QTest::newRow("valueMax") << QByteArray("valueMax") << QVariant(50.0) << true;
    QTest::newRow("plottedIds") << QByteArray("plottedIds") << QVariant::fromValue(IdList { 1 })
                                << true;
    QTest::newRow("autoscaleIndex") << QByteArray("autoscaleIndex") << QVariant(-1) << true;
    // The empty property name tells the test to emit the presenter's signal instead of setting a
    // property.
    QTest::newRow("presenter's update") << QByteArray() << QVariant() << true;
    QTest::newRow("backgroundColor") << QByteArray("backgroundColor")
                                     << QVariant(QColor(Qt::red)) << false;
    QTest::newRow("gridlineColor") << QByteArray("gridlineColor") << QVariant(QColor(Qt::red))
                                   << false;
    QTest::newRow("plottedColors") << QByteArray("plottedColors")
                                   << QVariant::fromValue(ColorList { Qt::red }) << false;
    QTest::newRow("disableRendering") << QByteArray("disableRendering") << QVariant(true)
                                      << false;
}

void TestGpuTimePlot::repaintTriggers()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, repaints);

    Logged logged(m_catalogue->manager.get());
    // Locals are destroyed in reverse order, so both items go before the window they are shown in,
    // and the plot before its presenter.
    QQuickWindow window;
    window.resize(200, 100);
    CountingPlot plot;
    plot.setSize({ 200, 100 });
    plot.set_presenter(&logged.presenter);
    // Something else that repaints, to know a frame went by.
    QQuickItem other;
    plot.setParentItem(window.contentItem());
    other.setParentItem(window.contentItem());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The first frame paints the plot whatever the row does, so the baseline can be taken only
    // after it.
    QTRY_VERIFY(plot.paints > 0);
    const int before = plot.paints;

    // afterSynchronizing follows the step in which updatePaintNode() runs, so the count for that
    // frame is settled once the signal arrives. The spy is set up before the change so as not to
    // miss that frame.
    QSignalSpy frames(&window, &QQuickWindow::afterSynchronizing);
    if (property.isEmpty())
        emit logged.presenter.updated(CursorMoved);
    else
        QVERIFY(plot.setProperty(property, value));
    // Asks for a frame in every row; a property that schedules nothing would otherwise leave the
    // wait to time out.
    window.contentItem()->update();
    QVERIFY(frames.wait());
    // An expected repaint may come with a later frame, hence the retry. Its absence is judged
    // after one synchronised frame.
    if (repaints)
        QTRY_VERIFY(plot.paints > before);
    else
        QCOMPARE(plot.paints, before);
}

// A key of 0 marks a wheel row, and an empty slot name means that the state must not change. Cells
// need exactly the type of their column, hence the int() casts and 1.0 instead of 1.
void TestGpuTimePlot::keysAndWheelCallThePresenter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("wheel");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<double>("factor");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const QPoint noWheel;
    QTest::newRow("Up") << int(Qt::Key_Up) << none << noWheel << "zoom" << 1.0;
    QTest::newRow("Shift+Up") << int(Qt::Key_Up) << shift << noWheel << "zoom" << 10.0;
    QTest::newRow("Down") << int(Qt::Key_Down) << none << noWheel << "zoom" << -1.0;
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << shift << noWheel << "zoom" << -10.0;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << noWheel << "panCursor" << -1.0;
    QTest::newRow("Shift+Right") << int(Qt::Key_Right) << shift << noWheel << "panCursor"
                                 << 10.0;
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << ctrl << noWheel << "pan" << -1.0;
    QTest::newRow("Ctrl+Shift+Right") << int(Qt::Key_Right) << (ctrl | shift) << noWheel << "pan"
                                      << 10.0;
    QTest::newRow("other key") << int(Qt::Key_A) << none << noWheel << "" << 0.0;
    QTest::newRow("wheel up") << 0 << none << QPoint(0, 120) << "zoom" << 2.0;
    // An eighth of the 120 used above gives a factor of the same size: only the sign of the
    // vertical angle counts, so 120 gives 2 and -15 gives -2.
    QTest::newRow("wheel down") << 0 << none << QPoint(0, -15) << "zoom" << -2.0;
    QTest::newRow("horizontal wheel") << 0 << none << QPoint(120, 0) << "" << 0.0;
}

void TestGpuTimePlot::keysAndWheelCallThePresenter()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, wheel);
    QFETCH(QString, slot);
    QFETCH(double, factor);

    // The same input on both plots, the expected call on a twin presenter.
    Logged time(m_catalogue->manager.get());
    // Each plot drives a presenter of its own, so the input to the second plot does not add to the
    // effect of the first.
    Logged xy(m_catalogue->manager.get());
    Logged twin(m_catalogue->manager.get());
    const QList<double> initial = twin.state();
    GpuTimePlot timePlot;
    timePlot.set_presenter(&time.presenter);
    GpuXyPlot xyPlot;
    xyPlot.set_presenter(&xy.presenter);

    for (QQuickItem *plot : { static_cast<QQuickItem *>(&timePlot),
                              static_cast<QQuickItem *>(&xyPlot) }) {
        if (key) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
            send(plot, &press);
        } else {
            QWheelEvent event({ 10, 10 }, { 10, 10 }, {}, wheel, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            send(plot, &event);
        }
    }
    // invokeMethod() returns false when there is no such slot taking a double, so a mistyped row
    // fails here.
    if (!slot.isEmpty())
        QVERIFY(QMetaObject::invokeMethod(&twin.presenter, slot.toLatin1(), Q_ARG(double, factor)));
    QCOMPARE(time.state(), twin.state());
    QCOMPARE(xy.state(), twin.state());
    // Guards against an empty comparison: a row that names a slot must have changed the twin's
    // state, or a plot that ignores its input would pass too.
    QCOMPARE(twin.state() != initial, !slot.isEmpty());
}

void TestGpuTimePlot::inputWithoutPresenterDoesNothing()
{
    QQuickWindow window;
    window.resize(200, 100);
    GpuTimePlot plot;
    plot.setSize({ 200, 100 });
    plot.setParentItem(window.contentItem());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    send(&plot, &press);
    QWheelEvent wheel({ 10, 10 }, { 10, 10 }, {}, { 0, 120 }, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    send(&plot, &wheel);
    // Unlike send(), this goes through the window, which looks for the item under the pointer; the
    // plot therefore needs its size and its parent.
    QTest::mouseClick(&window, Qt::LeftButton, {}, { 50, 50 });
    QVERIFY(!plot.hasActiveFocus());
}

void TestGpuTimePlot::leftButtonMovesThePausedCursor()
{
    Logged logged(m_catalogue->manager.get());
    DataLoggerPresenter &presenter = logged.presenter;
    QQuickWindow window;
    window.resize(400, 100);
    // Has no size, so no click lands on it; it is there to take the focus away from the plot later
    // on.
    QQuickItem elsewhere;
    elsewhere.setParentItem(window.contentItem());
    GpuTimePlot plot;
    plot.setSize({ 400, 100 });
    plot.set_presenter(&presenter);
    plot.setParentItem(window.contentItem());
    window.show();
    // Items get the active focus only in an active window, so the focus checks below depend on
    // this.
    window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Paused on 5 … 15 s: x 100 of 400 is 7.5 s.
    QTest::mouseClick(&window, Qt::LeftButton, {}, { 100, 50 });
    QCOMPARE(presenter.cursorTimeMs(), 7500.0);
    QVERIFY(plot.hasActiveFocus());

    // A drag with the left button follows the pointer; the right button does nothing.
    QTest::mousePress(&window, Qt::LeftButton, {}, { 100, 50 });
    QTest::mouseMove(&window, { 300, 40 });
    QTest::mouseRelease(&window, Qt::LeftButton, {}, { 300, 40 });
    // 5000 + 300 / 400 × 10000 = 12500 ms; the change of height from 50 to 40 has no effect. The
    // right click that follows, at x 200, would give 10000 if it counted.
    QCOMPARE(presenter.cursorTimeMs(), 12500.0);
    QTest::mouseClick(&window, Qt::RightButton, {}, { 200, 50 });
    QCOMPARE(presenter.cursorTimeMs(), 12500.0);

    // While following, a click neither moves the cursor nor takes the focus.
    elsewhere.forceActiveFocus();
    presenter.set_paused(false);
    QVERIFY(presenter.followNewData());
    // On the paused window x 40 would have meant 6000 ms. The focus was moved to the other item
    // beforehand, so the last check can tell whether this click took it.
    QTest::mouseClick(&window, Qt::LeftButton, {}, { 40, 50 });
    QCOMPARE(presenter.cursorTimeMs(), 12500.0);
    QVERIFY(!presenter.paused());
    QVERIFY(!plot.hasActiveFocus());
}

// Creates a GUI application, which the windows and items above need.
QTEST_MAIN(TestGpuTimePlot)
#include "tst_gputimeplot.moc"
