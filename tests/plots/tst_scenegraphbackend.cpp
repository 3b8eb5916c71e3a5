// The choice of scene graph: the software one where OpenGL is drawn by the processor or cannot
// be had, OpenGL elsewhere, and what the environment asks for before any probing.

#include "scenegraphbackend.h"
#include "testdisplay.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QtTest>

namespace {

// The argument that makes the program an application that quits while its OpenGL probe runs.
const char *const quitDuringProbe = "--quit-during-probe";

}

// The table test hands choose() its inputs directly, so it needs neither a display nor a real
// driver. The other two tests work on state that lasts for a whole process: one uses this
// process's single choice, the other starts a fresh process for each run.
class TestSceneGraphBackend : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void choiceIsSettledOnce();
    void quitDuringTheProbeIsClean();
};

// An empty quickBackend or alwaysSoftware stands for a request that was not made. The last column
// tells whether choose() may call the renderer callback at all, so each row fixes both the answer
// and its cost.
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
    // An empty renderer name is how the callback reports that no context could be made, and it
    // must lead to software.
    QTest::newRow("no context") << QByteArray() << QByteArray() << QByteArray() << software << true;
    QTest::newRow("intel") << QByteArray() << QByteArray()
                           << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << rhi << true;
    // A hardware driver compiled with LLVM names it too.
    QTest::newRow("radeon") << QByteArray() << QByteArray()
                            << QByteArray("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)")
                            << rhi << true;
    QTest::newRow("nvidia") << QByteArray() << QByteArray()
                            << QByteArray("NVIDIA GeForce GTX 1080/PCIe/SSE2") << rhi << true;
    // The renderer named here is hardware, so software can only come from the request. The next
    // row turns this round: llvmpipe would give software, yet "rhi" wins.
    QTest::newRow("software asked for") << QByteArray("software") << QByteArray()
                                        << QByteArray("NVIDIA GeForce GTX 1080/PCIe/SSE2")
                                        << software << false;
    QTest::newRow("rhi asked for") << QByteArray("rhi") << QByteArray()
                                   << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << rhi << false;
    QTest::newRow("Mesa forced to software") << QByteArray() << QByteArray("1")
                                             << QByteArray("Mesa Intel(R) UHD Graphics 620")
                                             << software << false;
    // The value is accepted as a word and with a capital letter, not only as "1".
    QTest::newRow("Mesa forced, spelt true") << QByteArray() << QByteArray("True")
                                             << QByteArray("Mesa Intel(R) UHD Graphics 620")
                                             << software << false;
    // "0" counts as not asked for, so the probe still runs and the renderer decides.
    QTest::newRow("Mesa not forced") << QByteArray() << QByteArray("0")
                                     << QByteArray("Mesa Intel(R) UHD Graphics 620") << rhi << true;
    // With both requests present, quickBackend outranks alwaysSoftware, and the probe is skipped
    // as well.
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

    // The callback takes the counter by reference, so it shows how often choose() asked for the
    // renderer, not just what it made of the answer.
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
    // Nothing may have begun a choice in this process before this point. choice() keeps to that
    // because it calls only choose(). With nothing begun, settle() returns an empty optional.
    QVERIFY(!SceneGraphBackend::choosing());
    QVERIFY(!SceneGraphBackend::settle());

    // An explicit request makes the outcome known and leaves nothing to probe. Even so, choosing()
    // stays true until settle() collects the answer.
    qputenv("QT_QUICK_BACKEND", "software");
    SceneGraphBackend::startChoosing();
    QVERIFY(SceneGraphBackend::choosing());
    QCOMPARE(SceneGraphBackend::settle(), std::optional(SceneGraphBackend::Software));
    QVERIFY(!SceneGraphBackend::choosing());
    QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));

    // The opposite request shows that the first choice holds: the second startChoosing() begins
    // nothing, and apply() still reports Software although the environment now says "rhi".
    qputenv("QT_QUICK_BACKEND", "rhi");
    SceneGraphBackend::startChoosing();
    QVERIFY(!SceneGraphBackend::choosing());
    QCOMPARE(SceneGraphBackend::apply(), SceneGraphBackend::Software);
    QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
    qunsetenv("QT_QUICK_BACKEND");
}

// An application that ends while its OpenGL probe runs, on a thread of its own on the X server,
// ends as cleanly as one that settled its choice, every time.
void TestSceneGraphBackend::quitDuringTheProbeIsClean()
{
    const QByteArray display = qgetenv("LUMARET_TEST_DISPLAY");
    if (display.isEmpty())
        SKIP_WITHOUT_TEST_DISPLAY("The probe runs on a thread of its own on an X server: run "
                                  "through ./test.sh, which starts one");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(display));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Either variable could settle the choice without a probe, as the rows of choice_data() show,
    // and then the child would have no running probe to quit during.
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    environment.remove(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"));
    QStringList failures;
    // Whether the exit collides with the probe is a matter of timing, so a single good run would
    // prove little.
    for (int run = 0; run < 20; ++run) {
        QProcess application;
        application.setProcessEnvironment(environment);
        application.setProcessChannelMode(QProcess::MergedChannels);
        // The test starts its own executable again; the argument sends main() down the short
        // branch instead of into the tests.
        application.start(QCoreApplication::applicationFilePath(),
                          { QString::fromLatin1(quitDuringProbe) });
        // A child that hangs is killed and then waited for, so that the QProcess is not destroyed
        // while its process still runs. The loop goes on with the next run.
        if (!application.waitForFinished(30000)) {
            application.kill();
            application.waitForFinished();
            failures += QStringLiteral("run %1: did not end").arg(run);
        } else if (application.exitStatus() != QProcess::NormalExit || application.exitCode() != 0) {
            // Exit code 3 counts as a failure too: it means that no probe was under way at the
            // moment of quitting, so the run did not test what it should. The last 300 characters
            // of the merged output are kept.
            failures += QStringLiteral("run %1: %2 %3 %4")
                                .arg(run)
                                .arg(application.exitStatus() == QProcess::CrashExit
                                             ? QStringLiteral("crashed")
                                             : QStringLiteral("exit code"))
                                .arg(application.exitCode())
                                .arg(QString::fromLocal8Bit(application.readAll()).trimmed().right(300));
        }
    }
    // Failures are gathered over all runs before the check, so the message shows how many of the
    // 20 failed and in which way.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

// The private argument has to be looked at before QTest::qExec() gets the command line, because Qt
// Test would reject an option it does not know.
int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], quitDuringProbe) == 0) {
        // The xcb platform that the parent sets needs a QGuiApplication. Returning at once
        // destroys it while the choice is still open, which is the situation under test; the exit
        // code says whether it really was open.
        QGuiApplication application(argc, argv);
        SceneGraphBackend::startChoosing();
        return SceneGraphBackend::choosing() ? 0 : 3;
    }
    QCoreApplication application(argc, argv);
    TestSceneGraphBackend test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scenegraphbackend.moc"
