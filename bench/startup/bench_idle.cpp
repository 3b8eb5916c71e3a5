// The application beside a connected display, left alone: the Home page with the live-data drawer
// open, ten channels arriving at 20 Hz, on an X server whose OpenGL is drawn in software (Mesa's
// llvmpipe), with the scene graph the application chooses there. The window runs in a child
// process of its own against the display simulator in this process; the figures are the frames
// it swaps a second and its processor time as a share of one core, against the rate at which the
// values change (a frame per batch at most) and against a bare Qt Quick window of the same size
// whose ten texts change at that rate (BM_BareWindowAtBatchRate): what drawing a frame costs with
// that scene graph whatever the window shows. BM_LivePlotsBesideDisplay shows the live plots page
// instead, whose three plots draw every batch. QT_QUICK_BACKEND=rhi measures all over OpenGL.

#include "colorpickertypes.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "devicesimulator.h"
#include "logdownloadpresenter.h"
#include "objectgraph.h"
#include "pagepresenter.h"
#include "scenegraphbackend.h"
#include "settingspresenter.h"
#include "statuspresenter.h"
#include "tvquickview.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QQuickView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

namespace {

const char *const childMode = "--child-window";
const char *const bareMode = "--child-bare";
const char *const reportTag = "idle";
constexpr int liveIntervalMs = 50;
constexpr int settleMs = 3000;
constexpr int measureMs = 10000;

QString programPath;
QProcessEnvironment childEnvironment;

double processCpuMs()
{
    timespec used {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the frames the window swaps and the processor time the process uses over the measured
// span, and reports both on standard output.
void measureAndReport(QQuickWindow *window)
{
    long frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    const double cpuStart = processCpuMs();
    QElapsedTimer wall;
    wall.start();
    runEvents(measureMs);
    const double cpuMs = processCpuMs() - cpuStart;
    const double wallMs = double(wall.nsecsElapsed()) / 1e6;
    std::printf("%s %ld %.1f %.1f\n", reportTag, frames, cpuMs, wallMs);
    std::fflush(stdout);
}

// A window of the same size and background whose ten lines of text change at the batch rate.
int runBare(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    SceneGraphBackend::apply();
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Bare.qml")));
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(QStringLiteral("import QtQuick\n"
                              "Rectangle {\n"
                              "    color: \"#0e1014\"\n"
                              "    property int batch: 0\n"
                              "    Timer { interval: %1; running: true; repeat: true;"
                              " onTriggered: parent.batch++ }\n"
                              "    Column { x: 900; y: 60; Repeater { model: 10;"
                              " Text { color: \"white\"; text: \"Channel \" + index + \" \""
                              " + (parent.parent.batch * 7 + index) } } }\n"
                              "}\n")
                       .arg(liveIntervalMs)
                       .toUtf8());
    file.close();
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl::fromLocalFile(file.fileName()));
    if (!view.rootObject())
        return 3;
    view.resize(1250, 720);
    view.setVisible(true);
    runEvents(settleMs);
    measureAndReport(&view);
    return 0;
}

// The window against the simulator's ports, on the Home page or on the page an argument after
// the ports names; reports the frames it swapped and the processor time it used over the
// measured span, once the configuration is read and the drawer shows.
int runChild(int argc, char *argv[])
{
    qml_register_types_ColorPicker();
    QApplication application(argc, argv);
    SceneGraphBackend::apply();
    QApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QApplication::setApplicationName(QStringLiteral("Lumaret"));
    QApplication::setApplicationVersion(QStringLiteral("1.1.1"));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 5)
        return 2;

    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(appData);
    StatusPresenter status;
    ObjectGraph graph({ &application, &status, appData, false });
    graph.comms->setGrpcPort(quint16(arguments.at(2).toUInt()));
    graph.comms->setFirmwarePort(quint16(arguments.at(3).toUInt()));
    graph.logDownload->setServerPort(quint16(arguments.at(4).toUInt()));
    if (!graph.comms->forceLocalhostConnection())
        return 3;
    graph.settings->set_liveDrawerClosed(false);
    if (!graph.loadInterface())
        return 4;
    graph.finishOnInterface();
    if (arguments.size() > 5)
        graph.pagePresenter->setPage(arguments.at(5));
    graph.showWindow();
    graph.startThreads();

    QElapsedTimer waited;
    waited.start();
    while (!graph.config->active() && waited.elapsed() < 60000)
        runEvents(50);
    if (!graph.config->active())
        return 5;
    runEvents(settleMs);

    measureAndReport(graph.view.get());

    graph.stopThreads();
    QCoreApplication::processEvents();
    graph.releaseCommunications();
    return 0;
}

// Runs a child in `mode` with `arguments` and reads its report: frames a second and the share of
// a core; false when it reported nothing.
bool runReportingChild(const char *mode, const QStringList &arguments, double *fps,
                       double *corePercent, double *wallSeconds)
{
    QProcess child;
    child.setProcessEnvironment(childEnvironment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(programPath, QStringList { QString::fromLatin1(mode) } + arguments);
    QByteArray output;
    // The simulator, when there is one, answers from this thread's event loop.
    QElapsedTimer clock;
    clock.start();
    while (!output.contains('\n') && child.state() != QProcess::NotRunning
           && clock.elapsed() < 120000) {
        runEvents(50);
        output += child.readAllStandardOutput();
    }
    while (child.state() != QProcess::NotRunning && clock.elapsed() < 150000)
        runEvents(50);
    const QList<QByteArray> report = output.trimmed().split(' ');
    if (report.size() != 4 || report.at(0) != reportTag)
        return false;
    const double wallMs = report.at(3).toDouble();
    *fps = report.at(1).toDouble() * 1000.0 / wallMs;
    *corePercent = report.at(2).toDouble() / wallMs * 100.0;
    *wallSeconds = wallMs / 1000.0;
    return true;
}

void BM_BareWindowAtBatchRate(benchmark::State &state)
{
    double fps = 0;
    double corePercent = 0;
    for (auto _ : state) {
        double seconds = 0;
        if (!runReportingChild(bareMode, {}, &fps, &corePercent, &seconds)) {
            state.SkipWithError("the window reported nothing");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["frames/s"] = fps;
    state.counters["core_%"] = corePercent;
}

// The window on `page` beside the simulator sending its values every liveIntervalMs.
void runBesideDisplay(benchmark::State &state, const QString &page)
{
    DeviceSimulator::Options options;
    options.liveIntervalMs = liveIntervalMs;
    options.canBurstPeriodMs = 0;
    options.channelDatabasePath = QStringLiteral(FIXTURE_CHANNELS_DB);
    DeviceSimulator sim(options);
    QString error;
    if (!sim.start(&error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    double fps = 0;
    double corePercent = 0;
    for (auto _ : state) {
        double runFps = 0;
        double runCore = 0;
        double seconds = 0;
        if (!runReportingChild(childMode,
                               { QString::number(sim.ports().grpc),
                                 QString::number(sim.ports().firmware),
                                 QString::number(sim.ports().logs), page },
                               &runFps, &runCore, &seconds)) {
            state.SkipWithError("the window reported nothing");
            return;
        }
        fps += runFps;
        corePercent += runCore;
        state.SetIterationTime(seconds);
    }
    sim.stop();
    const double n = double(state.iterations());
    state.counters["frames/s"] = fps / n;
    state.counters["core_%"] = corePercent / n;
    // The baseline: the values change this often, so no more frames are needed to show them.
    state.counters["batches/s"] = 1000.0 / liveIntervalMs;
}

void BM_IdleBesideDisplay(benchmark::State &state)
{
    runBesideDisplay(state, QStringLiteral("home"));
}

// The live plots page: three plots drawing the values as they come.
void BM_LivePlotsBesideDisplay(benchmark::State &state)
{
    runBesideDisplay(state, QStringLiteral("liveData"));
}

BENCHMARK(BM_BareWindowAtBatchRate)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_IdleBesideDisplay)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_LivePlotsBesideDisplay)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], childMode) == 0)
        return runChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], bareMode) == 0)
        return runBare(argc, argv);

    QCoreApplication application(argc, argv);
    programPath = QCoreApplication::applicationFilePath();

    // The child keeps settings and files in a home of its own, reaches nothing beyond this
    // machine, and draws on the desktop's X server or on a private one.
    QTemporaryDir home;
    childEnvironment = QProcessEnvironment::systemEnvironment();
    childEnvironment.insert(QStringLiteral("HOME"), home.path());
    childEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    childEnvironment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    childEnvironment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    QDir().mkpath(home.filePath(QStringLiteral(".config/Tavrel")));
    QFile settings(home.filePath(QStringLiteral(".config/Tavrel/Lumaret.conf")));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[settings]\nforceLocalhostConnection=true\n"
                       "[services]\nfirmwareUpdateUrl=http://127.0.0.1:9/updates\n"
                       "releaseHistoryUrl=http://127.0.0.1:9\ncrashReportUrl=http://127.0.0.1:9\n"
                       "documentationUrl=http://127.0.0.1:9/docs/\n"
                       "[miscSetting]\nliveplot1ids=\"[16777316,0,0,0,0,0,0,0]\"\n"
                       "liveplot1valueMax=\"8000\"\nliveplot1autoscaleIndex=\"-1\"\n"
                       "liveplot2ids=\"[16778218,16778717,0,0,0,0,0,0]\"\n"
                       "liveplot2valueMax=\"250\"\nliveplot2autoscaleIndex=\"-1\"\n"
                       "liveplot3ids=\"[16778317,0,0,0,0,0,0,0]\"\nliveplot3autoscaleIndex=\"0\"\n");
    settings.close();

    QProcess xvfb;
    const QByteArray testDisplay = qgetenv("LUMARET_TEST_DISPLAY");
    if (!testDisplay.isEmpty()) {
        childEnvironment.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(testDisplay));
    } else if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        for (int n = 90; n <= 120; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            xvfb.start(QStringLiteral("Xvfb"), { QStringLiteral(":%1").arg(n), QStringLiteral("-screen"),
                                                  QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                                                  QStringLiteral("-nolisten"), QStringLiteral("tcp") });
            childEnvironment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(n));
            QElapsedTimer waited;
            waited.start();
            while (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                   && waited.elapsed() < 10000)
                QThread::msleep(20);
            break;
        }
    }
    childEnvironment.remove(QStringLiteral("QT_QPA_PLATFORM"));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
    return 0;
}
