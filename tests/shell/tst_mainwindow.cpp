/*
 * Checks that a window comes back as it was left, and how a view treats focus, keys and waiting
 * layouts. WindowSaver keeps position, size and state under "window/..." in QSettings; some tests
 * write those keys and attach a fresh window, others change an attached window and read the keys
 * back. TvQuickView is driven through real windows for minimising, Escape, focus scrolling and
 * layout before input. Data-driven tests fetch the columns of their _data method by name, so names
 * and types must agree. The settings are shared state, emptied by init() before each test and data
 * row.
 */
#include "queuedbarrier.h"
#include "quickinternals.h"
#include "temporarysettings.h"
#include "tvquickview.h"
#include "windowsaver.h"

#include <QGuiApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QQuickItem>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void restore_data();
    void restore();
    void restorableOnScreens_data();
    void restorableOnScreens();
    void savesNormalGeometryOnly();
    void geometryRoundTrip();
    void remaximisesAfterRestoreFromMinimised_data();
    void remaximisesAfterRestoreFromMinimised();
    void escape_data();
    void escape();
    void keysScrollIntoView_data();
    void keysScrollIntoView();
    void laysOutBeforeInputThatActs_data();
    void laysOutBeforeInputThatActs();

private:
    QRect desktop() const { return QGuiApplication::primaryScreen()->virtualGeometry(); }

    TestSupport::TemporarySettings m_settings;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(m_settings.isValid());
}

void TestMainWindow::init()
{
    // Qt Test calls init() before each data row as well, so a maximised state or a position stored
    // by one row cannot reach the next.
    QSettings().clear();
}

void TestMainWindow::restore_data()
{
    // Rows off the desktop are worked out from the real one: with a desktop 800 wide starting at
    // 0, right() is 799 and the row below saves x as 899.
    const QRect screens = desktop();
    QTest::addColumn<QVariantList>("saved"); // x, y, width, height, state; invalid = not stored
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("state");

    // Without stored keys the position comes out as (0, 0), not the (30, 20) that restore() gives
    // the window first, while the size stays at the window's own 300 x 200.
    QTest::newRow("nothing saved") << QVariantList { {}, {}, {}, {}, {} } << QSize() << QPoint(0, 0)
                                   << QSize(300, 200) << 0;
    QTest::newRow("inside the desktop") << QVariantList { 50, 40, 320, 240, 0 } << QSize()
                                        << QPoint(50, 40) << QSize(320, 240) << 0;
    // One coordinate off the desktop drops both: y 40 would fit, yet the window stays at (30, 20).
    // The stored size is taken all the same.
    QTest::newRow("position off the desktop")
            << QVariantList { screens.right() + 100, 40, 320, 240, 0 } << QSize() << QPoint(30, 20)
            << QSize(320, 240) << 0;
    // A window 240 high placed 30 above the top would still show 210 rows, but its top-left corner
    // is off the desktop, and that is enough to drop the position.
    QTest::newRow("position above the desktop")
            << QVariantList { 50, screens.top() - 30, 320, 240, 0 } << QSize() << QPoint(30, 20)
            << QSize(320, 240) << 0;
    QTest::newRow("wider and taller than the desktop")
            << QVariantList { 0, 0, 5000, 4000, 0 } << QSize() << QPoint(0, 0) << screens.size()
            << 0;
    QTest::newRow("size not a number") << QVariantList { 10, 10, QStringLiteral("wide"), {}, 0 }
                                       << QSize() << QPoint(10, 10) << QSize(300, 200) << 0;
    QTest::newRow("negative width, zero height") << QVariantList { 10, 10, -100, 0, 0 } << QSize()
                                                 << QPoint(10, 10) << QSize(300, 200) << 0;
    // The main window's minimum is 1250 x 720, set before the restore.
    QTest::newRow("smaller than the window's minimum")
            << QVariantList { 10, 10, 350, 250, 0 } << QSize(400, 300) << QPoint(10, 10)
            << QSize(300, 200) << 0;
    QTest::newRow("larger than the window's minimum")
            << QVariantList { 10, 10, 450, 320, 0 } << QSize(400, 300) << QPoint(10, 10)
            << QSize(450, 320) << 0;
    QTest::newRow("maximised") << QVariantList { 50, 40, 320, 240, 2 } << QSize() << QPoint(50, 40)
                               << QSize(320, 240) << 2;
}

void TestMainWindow::restore()
{
    QFETCH(QVariantList, saved);
    QFETCH(QSize, minimum);
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    QFETCH(int, state);

    const char *const fields[] = { "window/x", "window/y", "window/width", "window/height",
                                   "window/state" };
    {
        QSettings settings;
        for (int i = 0; i < 5; ++i) {
            if (saved.at(i).isValid())
                settings.setValue(QLatin1String(fields[i]), saved.at(i));
        }
    }

    QWindow window;
    window.setGeometry(QRect(QPoint(30, 20), QSize(300, 200)));
    if (minimum.isValid())
        window.setMinimumSize(minimum);
    // attach() must restore before it returns: the comparisons follow with no event loop in
    // between, and the window is never shown. The minimum has to be set by then, as it decides
    // which saved sizes count.
    WindowSaver::attach(&window, QStringLiteral("window"));

    QCOMPARE(window.position(), position);
    if (state == 0)
        QCOMPARE(window.size(), size);
    QCOMPARE(int(window.windowStates()), state);
}

void TestMainWindow::restorableOnScreens_data()
{
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QVariantList>("saved"); // x, y, width, height
    QTest::addColumn<QVariant>("position"); // invalid: the window keeps its own
    QTest::addColumn<QVariant>("width");
    QTest::addColumn<QVariant>("height");

    const QList<QRect> one { QRect(0, 0, 1920, 1080) };
    // A large screen with a smaller one to its right, aligned at the top: below the small one
    // lies a corner of the desktop that no screen shows.
    const QList<QRect> two { QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 720) };
    QTest::newRow("on the one screen")
            << one << QVariantList { 100, 50, 1400, 800 } << QVariant(QPoint(100, 50))
            << QVariant(1400) << QVariant(800);
    QTest::newRow("width -100 and height 0")
            << one << QVariantList { 100, 50, -100, 0 } << QVariant(QPoint(100, 50)) << QVariant()
            << QVariant();
    // One short of the minimum of 1250 x 720 each way drops both values; the next row shows that
    // the minimum itself still counts.
    QTest::newRow("below the minimum") << one << QVariantList { 100, 50, 1249, 719 }
                                       << QVariant(QPoint(100, 50)) << QVariant() << QVariant();
    QTest::newRow("the minimum") << one << QVariantList { 100, 50, 1250, 720 }
                                 << QVariant(QPoint(100, 50)) << QVariant(1250) << QVariant(720);
    QTest::newRow("larger than the desktop")
            << one << QVariantList { 0, 0, 5000, 4000 } << QVariant(QPoint(0, 0)) << QVariant(1920)
            << QVariant(1080);
    // From x -1400 a window 1300 wide ends at -100, so no part of it shows. Its size is still good
    // and is kept.
    QTest::newRow("left of every screen") << one << QVariantList { -1400, 50, 1300, 800 }
                                          << QVariant() << QVariant(1300) << QVariant(800);
    QTest::newRow("on the second screen")
            << two << QVariantList { 2000, 100, 1250, 720 } << QVariant(QPoint(2000, 100))
            << QVariant(1250) << QVariant(720);
    // The rectangle around both screens is 3200 x 1080 and contains (2000, 900), but the left
    // screen ends at x 1920 and the right one at y 720. The screens have to be asked one by one,
    // not the rectangle around them.
    QTest::newRow("in the corner no screen shows") << two << QVariantList { 2000, 900, 1250, 720 }
                                                   << QVariant() << QVariant(1250) << QVariant(720);
    QTest::newRow("no screen known") << QList<QRect>() << QVariantList { 0, 0, 1300, 800 }
                                     << QVariant() << QVariant(1300) << QVariant(800);
}

void TestMainWindow::restorableOnScreens()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(QVariantList, saved);
    QFETCH(QVariant, position);
    QFETCH(QVariant, width);
    QFETCH(QVariant, height);

    // The fifth saved value, 2, is Qt::WindowMaximized. Every row expects it back, whatever became
    // of the position and size.
    const WindowSaver::Restored restored = WindowSaver::restorable(
            { saved.at(0), saved.at(1), saved.at(2), saved.at(3), 2 }, QSize(1250, 720), screens);
    const auto asVariant = [](const auto &value) {
        return value ? QVariant::fromValue(*value) : QVariant();
    };
    QCOMPARE(asVariant(restored.position), position);
    QCOMPARE(asVariant(restored.width), width);
    QCOMPARE(asVariant(restored.height), height);
    QCOMPARE(restored.states, Qt::WindowMaximized);
}

void TestMainWindow::savesNormalGeometryOnly()
{
    QWindow window;
    window.setGeometry(QRect(10, 10, 300, 200));
    WindowSaver::attach(&window, QStringLiteral("window"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.setGeometry(QRect(60, 50, 400, 300));
    // Stays open through the test: QSettings objects on the same store in one process see each
    // other's changes without a sync().
    QSettings settings;
    QTRY_COMPARE(settings.value(QStringLiteral("window/x")).toInt(), 60);
    QCOMPARE(settings.value(QStringLiteral("window/y")).toInt(), 50);
    QCOMPARE(settings.value(QStringLiteral("window/width")).toInt(), 400);
    QCOMPARE(settings.value(QStringLiteral("window/height")).toInt(), 300);

    window.showMaximized();
    QTRY_COMPARE(settings.value(QStringLiteral("window/state")).toInt(), int(Qt::WindowMaximized));
    // The state may be stored before the window has grown. Without this wait the checks below
    // could pass merely because no maximised geometry had arrived yet.
    QTRY_VERIFY(window.width() > 400);
    // The maximised geometry is not stored: the normal one stays.
    QCOMPARE(settings.value(QStringLiteral("window/x")).toInt(), 60);
    QCOMPARE(settings.value(QStringLiteral("window/width")).toInt(), 400);

    window.showNormal();
    QTRY_COMPARE(settings.value(QStringLiteral("window/state")).toInt(), int(Qt::WindowNoState));
}

void TestMainWindow::geometryRoundTrip()
{
    {
        // The block destroys this window before the second one is attached. No event loop runs in
        // between, so everything must be in the settings by the end of the block.
        QWindow first;
        first.setGeometry(QRect(0, 0, 300, 200));
        WindowSaver::attach(&first, QStringLiteral("window"));
        first.setGeometry(QRect(70, 35, 410, 310));
        first.setWindowStates(Qt::WindowMaximized);
    }
    QWindow second;
    second.setGeometry(QRect(0, 0, 300, 200));
    WindowSaver::attach(&second, QStringLiteral("window"));
    QCOMPARE(second.windowStates(), Qt::WindowMaximized);
    // Leaving the maximised state brings out the normal geometry, which shows that the restore set
    // it underneath and not just the state.
    second.setWindowStates(Qt::WindowNoState);
    QCOMPARE(second.geometry(), QRect(70, 35, 410, 310));
}

void TestMainWindow::remaximisesAfterRestoreFromMinimised_data()
{
    QTest::addColumn<bool>("startMaximised");
    QTest::addColumn<QWindow::Visibility>("restoredAs");
    QTest::addColumn<QWindow::Visibility>("expected");

    // Asked back as a plain window, a view that was maximised before has to end up maximised; the
    // full-screen row shows that another request is not overruled.
    QTest::newRow("maximised, minimised, normal")
            << true << QWindow::Windowed << QWindow::Maximized;
    QTest::newRow("normal, minimised, normal") << false << QWindow::Windowed << QWindow::Windowed;
    QTest::newRow("maximised, minimised, maximised")
            << true << QWindow::Maximized << QWindow::Maximized;
    QTest::newRow("maximised, minimised, full screen")
            << true << QWindow::FullScreen << QWindow::FullScreen;
}

void TestMainWindow::remaximisesAfterRestoreFromMinimised()
{
    QFETCH(bool, startMaximised);
    QFETCH(QWindow::Visibility, restoredAs);
    QFETCH(QWindow::Visibility, expected);

    TvQuickView view;
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    if (startMaximised) {
        view.showMaximized();
        QTRY_COMPARE(view.visibility(), QWindow::Maximized);
    }
    view.showMinimized();
    QTRY_COMPARE(view.visibility(), QWindow::Minimized);

    view.setVisibility(restoredAs);
    QTRY_COMPARE(view.visibility(), expected);
    // Compared again after the queued work, since the expected visibility may be reached and then
    // changed. For "normal, minimised, normal", a maximise still in the queue would slip past the
    // first comparison.
    QVERIFY(TestSupport::queuedWorkDone(&view));
    QCOMPARE(view.visibility(), expected);
}

void TestMainWindow::escape_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<bool>("accepted");

    const QByteArray plain = "import QtQuick\nItem { focus: true }\n";
    const QByteArray popupLike = "import QtQuick\nItem { focus: true; "
                                 "Keys.onEscapePressed: (event) => event.accepted = true }\n";
    // The view takes an Escape that no item wanted: it emits the signal once and accepts the
    // event. The other key, in the last row, stays unaccepted and emits nothing.
    QTest::newRow("escape nobody takes") << plain << int(Qt::Key_Escape) << 1 << true;
    QTest::newRow("escape an item takes") << popupLike << int(Qt::Key_Escape) << 0 << true;
    QTest::newRow("other key nobody takes") << plain << int(Qt::Key_A) << 0 << false;
}

// Records whether the window finally accepted a key press.
class KeyProbe : public TvQuickView
{
public:
    bool lastAccepted = false;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // The base class hands the key to the scene and deals with what is left, so the flag is
        // final only once it returns.
        TvQuickView::keyPressEvent(event);
        lastAccepted = event->isAccepted();
    }
};

void TestMainWindow::escape()
{
    QFETCH(QByteArray, qml);
    QFETCH(int, key);
    QFETCH(int, emitted);
    QFETCH(bool, accepted);

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Scene.qml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(qml);
    file.close();

    KeyProbe view;
    view.setSource(QUrl::fromLocalFile(file.fileName()));
    QVERIFY(view.rootObject());
    view.show();
    view.requestActivate();
    // Keys go to the item with active focus, and an item has that only while its window is active.
    QVERIFY(QTest::qWaitForWindowActive(&view));

    QSignalSpy spy(&view, &TvQuickView::unhandledEscape);
    QTest::keyClick(&view, Qt::Key(key));
    QCOMPARE(spy.size(), emitted);
    QCOMPARE(view.lastAccepted, accepted);
}

void TestMainWindow::keysScrollIntoView_data()
{
    // The item the keys move to, where the view stood, where it must stand then (the outer view
    // and the inner one), and whether a press of the mouse gave the keys.
    QTest::addColumn<QString>("target");
    QTest::addColumn<qreal>("outerBefore");
    QTest::addColumn<qreal>("outerAfter");
    QTest::addColumn<qreal>("innerAfter");
    QTest::addColumn<bool>("pressed");

    // The outer view is 100 high; the fields leave 4 to its edges, one taller than it none.
    QTest::newRow("wholly in view") << "inView" << 0.0 << 0.0 << 0.0 << false;
    // The field covers 80 to 120; with the margin of 4 its end is 124, and 124 - 100 gives 24. In
    // the same way "farBelow" gives 380 + 40 + 4 - 100 = 324.
    QTest::newRow("half under the lower edge") << "halfBelow" << 0.0 << 24.0 << 0.0 << false;
    QTest::newRow("below the view") << "farBelow" << 0.0 << 324.0 << 0.0 << false;
    // The field starts at 10, and 10 - 4 = 6 puts it just inside the upper edge.
    QTest::newRow("half over the upper edge") << "inView" << 20.0 << 6.0 << 0.0 << false;
    QTest::newRow("taller than the view, in part") << "tall" << 450.0 << 450.0 << 0.0 << false;
    QTest::newRow("taller than the view, out of it") << "tall" << 0.0 << 400.0 << 0.0 << false;
    QTest::newRow("taller than the view, its start in it") << "tall" << 350.0 << 400.0 << 0.0 << false;
    // The view ends at 750, past the field's end at 700. 600 is the nearest place where the field
    // fills the view; coming from 350, that place is 400.
    QTest::newRow("taller than the view, its end in it") << "tall" << 650.0 << 600.0 << 0.0 << false;
    // The margin would ask for 960 + 40 + 4 - 100 = 904, but content 1000 high in a view 100 high
    // stops at 900.
    QTest::newRow("last of the content") << "last" << 0.0 << 900.0 << 0.0 << false;
    // Inner view: 280 + 40 + 4 - 100 = 224. The field then lies at 600 + 280 - 224 = 656 in the
    // outer content, ends at 696, and with its margin needs 600.
    QTest::newRow("in a view in the view") << "nested" << 0.0 << 600.0 << 224.0 << false;
    QTest::newRow("pressed with the mouse, in part") << "halfBelow" << 0.0 << 0.0 << 0.0 << true;
}

// What the keys move to scrolls wholly into view in every view around it, as little as it must;
// a field given the keys by a press of the mouse stays where it was pressed.
void TestMainWindow::keysScrollIntoView()
{
    QFETCH(QString, target);
    QFETCH(qreal, outerBefore);
    QFETCH(qreal, outerAfter);
    QFETCH(qreal, innerAfter);
    QFETCH(bool, pressed);

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Scene.qml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The numbers in the data rows follow from the positions and heights in this scene, so the two
    // have to change together.
    file.write(R"(import QtQuick
Item {
    width: 300; height: 200
    component Field: Rectangle { width: 100; height: 40; color: "grey"; activeFocusOnTab: true
        MouseArea { anchors.fill: parent; onPressed: parent.forceActiveFocus() } }
    Flickable {
        objectName: "outer"; y: 50; width: 300; height: 100; clip: true
        contentWidth: 300; contentHeight: 1000
        Field { objectName: "inView"; y: 10 }
        Field { objectName: "halfBelow"; y: 80 }
        Field { objectName: "farBelow"; y: 380 }
        Field { objectName: "tall"; y: 400; height: 300 }
        Flickable {
            objectName: "inner"; y: 600; width: 300; height: 100; clip: true
            contentWidth: 300; contentHeight: 400
            Field { objectName: "nested"; y: 280 }
        }
        Field { objectName: "last"; y: 960 }
    }
}
)");
    file.close();

    TvQuickView view;
    view.setSource(QUrl::fromLocalFile(file.fileName()));
    QVERIFY(view.rootObject());
    view.show();
    view.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    auto *outer = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("outer"));
    auto *inner = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("inner"));
    auto *item = view.rootObject()->findChild<QQuickItem *>(target);
    QVERIFY(outer && inner && item);
    outer->setProperty("contentY", outerBefore);

    if (pressed) {
        // Near the field's top: "halfBelow" is cut at the view's lower edge, scene y 150. This
        // point is at 50 + 80 + 5 = 135, whereas the field's middle would be at 150, on the edge.
        const QPoint at = item->mapToScene(QPointF(50, 5)).toPoint();
        QTest::mousePress(&view, Qt::LeftButton, {}, at);
        QVERIFY(item->hasActiveFocus());
        QTest::mouseRelease(&view, Qt::LeftButton, {}, at);
    } else {
        item->forceActiveFocus(Qt::TabFocusReason);
    }
    // Once more after what the focus shows is laid out; nothing moves then.
    QCoreApplication::processEvents();
    QCOMPARE(outer->property("contentY").toReal(), outerAfter);
    QCOMPARE(inner->property("contentY").toReal(), innerAfter);
}

namespace {

// An item over the whole window that counts its layouts, and the layouts done when an event of
// the pointer or the keys reached it.
class LayoutProbe : public QQuickItem
{
public:
    explicit LayoutProbe(QQuickItem *parent) : QQuickItem(parent)
    {
        setAcceptedMouseButtons(Qt::LeftButton);
        setAcceptHoverEvents(true);
        setFlag(ItemIsFocusScope);
    }
    int layouts = 0;
    // -1 means that no such event came, as opposed to 0, an event that came before any layout.
    int layoutsWhenReached = -1;

protected:
    void updatePolish() override { ++layouts; }
    bool event(QEvent *event) override
    {
        // Noted before the base class hands the event on. Mouse, hover and wheel events are
        // pointer events; key events are not and are named one by one.
        if (event->isPointerEvent() || event->type() == QEvent::KeyPress
            || event->type() == QEvent::KeyRelease || event->type() == QEvent::ShortcutOverride)
            layoutsWhenReached = layouts;
        return QQuickItem::event(event);
    }
    // QQuickItem ignores a press by default, and an item that ignores it is not given the release
    // that belongs to it.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }
    void wheelEvent(QWheelEvent *event) override { event->accept(); }
    void keyPressEvent(QKeyEvent *event) override { event->accept(); }
    void keyReleaseEvent(QKeyEvent *event) override { event->accept(); }
};

std::unique_ptr<QEvent> inputEvent(QEvent::Type type, const QPointF &at)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return std::make_unique<QKeyEvent>(type, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    case QEvent::Wheel:
        return std::make_unique<QWheelEvent>(at, at, QPoint(), QPoint(0, -120), Qt::NoButton,
                                             Qt::NoModifier, Qt::NoScrollPhase, false);
    default: {
        // A mouse event tells the button that caused it and the buttons down afterwards. A press
        // or double click has the left one in both, a release only as the cause, a move in
        // neither.
        const bool held = type != QEvent::MouseMove;
        return std::make_unique<QMouseEvent>(type, at, at, held ? Qt::LeftButton : Qt::NoButton,
                                             held && type != QEvent::MouseButtonRelease
                                                     ? Qt::LeftButton : Qt::NoButton,
                                             Qt::NoModifier);
    }
    }
}

}

void TestMainWindow::laysOutBeforeInputThatActs_data()
{
    QTest::addColumn<QList<int>>("before"); // what comes first, the layout done
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("acts"); // the event acts on what it meets
    QTest::addColumn<bool>("reaches"); // the item under the pointer, or with the keys, is given it
    const QList<int> none;
    const QList<int> pressed { QEvent::MouseButtonPress };
    const QList<int> clicked { QEvent::MouseButtonPress, QEvent::MouseButtonRelease };
    QTest::newRow("press") << none << int(QEvent::MouseButtonPress) << true << true;
    QTest::newRow("release") << pressed << int(QEvent::MouseButtonRelease) << true << true;
    // Qt Quick 6.4 does not hand a double click sent alone on to the item.
    QTest::newRow("double click") << clicked << int(QEvent::MouseButtonDblClick) << true << false;
    QTest::newRow("wheel") << none << int(QEvent::Wheel) << true << true;
    QTest::newRow("key press") << none << int(QEvent::KeyPress) << true << true;
    QTest::newRow("key release") << none << int(QEvent::KeyRelease) << true << true;
    QTest::newRow("shortcut override") << none << int(QEvent::ShortcutOverride) << true << true;
    QTest::newRow("move, the pointer hovering") << none << int(QEvent::MouseMove) << false << true;
    QTest::newRow("move, a button held") << pressed << int(QEvent::MouseMove) << false << true;
}

// With a layout waiting for the next frame, an event that acts on what it meets (a click, a key,
// a wheel) reaches the scene laid out; one that only follows the pointer leaves the layout to the
// frame, so that moves queued behind it do not each pay for a layout pass. On a Qt whose state the
// window does not reach, every event reaches the scene as that Qt hands it on.
void TestMainWindow::laysOutBeforeInputThatActs()
{
    QFETCH(QList<int>, before);
    QFETCH(int, type);
    QFETCH(bool, acts);
    QFETCH(bool, reaches);
    TvQuickView view;
    view.resize(300, 200);
    // The content item is its parent and deletes it with the view. The probe fills the view, so
    // the points used below lie on it.
    auto *probe = new LayoutProbe(view.contentItem());
    probe->setSize(QSizeF(300, 200));
    view.show();
    view.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    probe->forceActiveFocus();
    QTest::mouseMove(&view, QPoint(40, 40));
    // Layouts of the first frames and the hover event have to be over before counting starts.
    QVERIFY(TestSupport::queuedWorkDone(&view));
    for (const int first : before) {
        const std::unique_ptr<QEvent> event = inputEvent(QEvent::Type(first), QPointF(50, 50));
        QCoreApplication::sendEvent(&view, event.get());
    }
    // Reset last, as the events sent ahead write to these fields too.
    probe->layouts = 0;
    probe->layoutsWhenReached = -1;

    // The event is sent in the same turn of the event loop, so no frame can do the waiting layout
    // in between; a layout counted below was brought on by the event.
    probe->polish();
    const std::unique_ptr<QEvent> event = inputEvent(QEvent::Type(type), QPointF(50, 50));
    QCoreApplication::sendEvent(&view, event.get());
    const int laidOut = acts && QuickInternals::reached() ? 1 : 0;
    QCOMPARE(probe->layouts, laidOut);
    // A press expects 1 and 1 where the internals are reached, a move 0 and 0. The double click is
    // laid out for but does not arrive: 1 and -1.
    QCOMPARE(probe->layoutsWhenReached, reaches ? laidOut : -1);
}

QTEST_MAIN(TestMainWindow)

#include "tst_mainwindow.moc"
