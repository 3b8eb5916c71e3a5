// The choice of scene graph: the software one where OpenGL is drawn by the processor or cannot
// be had, OpenGL elsewhere, and what the environment asks for before any probing.

#include "scenegraphbackend.h"

#include <QQuickWindow>
#include <QtTest>

class TestSceneGraphBackend : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void choiceIsSettledOnce();
};

void TestSceneGraphBackend::choice_data()
{
    QTest::addColumn<QByteArray>("quickBackend");
    QTest::addColumn<QByteArray>("alwaysSoftware");
    QTest::addColumn<QByteArray>("renderer");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("probed");

    const int rhi = SceneGraphBackend::Rhi;
    const int software = SceneGraphBackend::Software;
    QTest::newRow("llvmpipe") << QByteArray() << QByteArray()
                              << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << software << true;
    QTest::newRow("softpipe") << QByteArray() << QByteArray() << QByteArray("softpipe") << software
                              << true;
    QTest::newRow("classic rasteriser")
            << QByteArray() << QByteArray() << QByteArray("Software Rasterizer") << software << true;
    QTest::newRow("swr") << QByteArray() << QByteArray() << QByteArray("SWR (LLVM 13.0.1, 256 bits)")
                         << software << true;
    QTest::newRow("no context") << QByteArray() << QByteArray() << QByteArray() << software << true;
    QTest::newRow("intel") << QByteArray() << QByteArray()
                           << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << rhi << true;
    // A hardware driver compiled with LLVM names it too.
    QTest::newRow("radeon") << QByteArray() << QByteArray()
                            << QByteArray("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)")
                            << rhi << true;
    QTest::newRow("nvidia") << QByteArray() << QByteArray()
                            << QByteArray("NVIDIA GeForce GTX 1080/PCIe/SSE2") << rhi << true;
    QTest::newRow("software asked for") << QByteArray("software") << QByteArray()
                                        << QByteArray("NVIDIA GeForce GTX 1080/PCIe/SSE2")
                                        << software << false;
    QTest::newRow("rhi asked for") << QByteArray("rhi") << QByteArray()
                                   << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << rhi << false;
    QTest::newRow("Mesa forced to software") << QByteArray() << QByteArray("1")
                                             << QByteArray("Mesa Intel(R) UHD Graphics 620")
                                             << software << false;
    QTest::newRow("Mesa forced, spelt true") << QByteArray() << QByteArray("True")
                                             << QByteArray("Mesa Intel(R) UHD Graphics 620")
                                             << software << false;
    QTest::newRow("Mesa not forced") << QByteArray() << QByteArray("0")
                                     << QByteArray("Mesa Intel(R) UHD Graphics 620") << rhi << true;
    QTest::newRow("the scene graph asked for wins")
            << QByteArray("rhi") << QByteArray("1") << QByteArray("llvmpipe") << rhi << false;
}

void TestSceneGraphBackend::choice()
{
    QFETCH(QByteArray, quickBackend);
    QFETCH(QByteArray, alwaysSoftware);
    QFETCH(QByteArray, renderer);
    QFETCH(int, expected);
    QFETCH(bool, probed);

    int probes = 0;
    const SceneGraphBackend::Kind kind =
            SceneGraphBackend::choose(quickBackend, alwaysSoftware, [&] {
                ++probes;
                return renderer;
            });
    QCOMPARE(int(kind), expected);
    // Making a context costs start-up time: only when the environment leaves the choice open.
    QCOMPARE(probes, probed ? 1 : 0);
}

// Start-up begins the choice, goes on making what needs no window, and settles it before the
// first window; the process keeps the one choice it settled.
void TestSceneGraphBackend::choiceIsSettledOnce()
{
    QVERIFY(!SceneGraphBackend::choosing());
    QVERIFY(!SceneGraphBackend::settle());

    qputenv("QT_QUICK_BACKEND", "software");
    SceneGraphBackend::startChoosing();
    QVERIFY(SceneGraphBackend::choosing());
    QCOMPARE(SceneGraphBackend::settle(), std::optional(SceneGraphBackend::Software));
    QVERIFY(!SceneGraphBackend::choosing());
    QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));

    qputenv("QT_QUICK_BACKEND", "rhi");
    SceneGraphBackend::startChoosing();
    QVERIFY(!SceneGraphBackend::choosing());
    QCOMPARE(SceneGraphBackend::apply(), SceneGraphBackend::Software);
    QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
    qunsetenv("QT_QUICK_BACKEND");
}

QTEST_GUILESS_MAIN(TestSceneGraphBackend)

#include "tst_scenegraphbackend.moc"
