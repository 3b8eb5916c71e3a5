#include "temporarysettings.h"
#include "tvquickview.h"
#include "windowsaver.h"

#include <QGuiApplication>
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
    void savesNormalGeometryOnly();
    void geometryRoundTrip();
    void remaximisesAfterRestoreFromMinimised_data();
    void remaximisesAfterRestoreFromMinimised();
    void escape_data();
    void escape();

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
    QSettings().clear();
}

void TestMainWindow::restore_data()
{
    const QRect screens = desktop();
    QTest::addColumn<QVariantList>("saved"); // x, y, width, height, state; invalid = not stored
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("state");

    QTest::newRow("nothing saved")
            << QVariantList { {}, {}, {}, {}, {} } << QPoint(0, 0) << QSize(300, 200) << 0;
    QTest::newRow("inside the desktop")
            << QVariantList { 50, 40, 320, 240, 0 } << QPoint(50, 40) << QSize(320, 240) << 0;
    QTest::newRow("position off the desktop")
            << QVariantList { screens.right() + 100, 40, 320, 240, 0 } << QPoint(30, 20)
            << QSize(320, 240) << 0;
    QTest::newRow("wider and taller than the desktop")
            << QVariantList { 0, 0, 5000, 4000, 0 } << QPoint(0, 0) << screens.size() << 0;
    QTest::newRow("size not a number") << QVariantList { 10, 10, QStringLiteral("wide"), {}, 0 }
                                       << QPoint(10, 10) << QSize(300, 200) << 0;
    QTest::newRow("maximised") << QVariantList { 50, 40, 320, 240, 2 } << QPoint(50, 40)
                               << QSize(320, 240) << 2;
}

void TestMainWindow::restore()
{
    QFETCH(QVariantList, saved);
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
    WindowSaver::attach(&window, QStringLiteral("window"));

    QCOMPARE(window.position(), position);
    if (state == 0)
        QCOMPARE(window.size(), size);
    QCOMPARE(int(window.windowStates()), state);
}

void TestMainWindow::savesNormalGeometryOnly()
{
    QWindow window;
    window.setGeometry(QRect(10, 10, 300, 200));
    WindowSaver::attach(&window, QStringLiteral("window"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.setGeometry(QRect(60, 50, 400, 300));
    QSettings settings;
    QTRY_COMPARE(settings.value(QStringLiteral("window/x")).toInt(), 60);
    QCOMPARE(settings.value(QStringLiteral("window/y")).toInt(), 50);
    QCOMPARE(settings.value(QStringLiteral("window/width")).toInt(), 400);
    QCOMPARE(settings.value(QStringLiteral("window/height")).toInt(), 300);

    window.showMaximized();
    QTRY_COMPARE(settings.value(QStringLiteral("window/state")).toInt(), int(Qt::WindowMaximized));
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
    second.setWindowStates(Qt::WindowNoState);
    QCOMPARE(second.geometry(), QRect(70, 35, 410, 310));
}

void TestMainWindow::remaximisesAfterRestoreFromMinimised_data()
{
    QTest::addColumn<bool>("startMaximised");
    QTest::addColumn<QWindow::Visibility>("restoredAs");
    QTest::addColumn<QWindow::Visibility>("expected");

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
    QTest::qWait(50);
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
    QVERIFY(QTest::qWaitForWindowActive(&view));

    QSignalSpy spy(&view, &TvQuickView::unhandledEscape);
    QTest::keyClick(&view, Qt::Key(key));
    QCOMPARE(spy.size(), emitted);
    QCOMPARE(view.lastAccepted, accepted);
}

QTEST_MAIN(TestMainWindow)

#include "tst_mainwindow.moc"
