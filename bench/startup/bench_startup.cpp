// Start-up to the first rendered frame: the whole application window (the object graph, Main.qml
// showing the Home page, the channel-id singleton) against a bare Qt Quick window of the same
// size, and once more with a settings file of 44 MB. Each sample is a fresh process of this
// program started the same way; the time runs from starting the process to its report of the
// first frame swapped on screen.

#include "applicationfonts.h"
#include "colorpickertypes.h"
#include "crashreporter.h"
#include "deviceupdater.h"
#include "helppresenter.h"
#include "maptilecache.h"
#include "objectgraph.h"
#include "releasenotespresenter.h"
#include "scenegraphbackend.h"
#include "statuspresenter.h"
#include "tvquickview.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

namespace {

const char *const fullMode = "--child-full";
const char *const bareMode = "--child-bare";
const char *const qtDefaultMode = "--child-bare-qt-default";
const char *const reportTag = "first-frame";

QString programPath;
QProcessEnvironment childEnvironment;
// The same, with a settings file of 44 MB: free values of the pages filling it.
QProcessEnvironment largeSettingsEnvironment;

// Reports the first frame of `window` on standard output, with the processor time the process has
// used so far (all its threads), and ends the process.
void reportFirstFrame(QQuickWindow *window)
{
    QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [] {
                timespec used {};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
                std::printf("%s %.1f\n", reportTag, used.tv_sec * 1e3 + used.tv_nsec / 1e6);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::SingleShotConnection);
}

int runFull(QApplication &application)
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(appData);
    StatusPresenter status;
    ObjectGraph graph({ &application, &status, appData, false });
    if (!graph.loadInterface())
        return 2;
    // The channel-id singleton, as the pages use it.
    QQmlComponent ids(graph.view->engine());
    ids.setData("import QtQml\nimport Tavrel.UIComponents\nQtObject { property var ids: TavrelIds }\n",
                QUrl());
    std::unique_ptr<QObject> idsUser(ids.create());
    if (!idsUser || !idsUser->property("ids").value<QObject *>())
        return 3;
    graph.finishOnInterface();
    reportFirstFrame(graph.view.get());
    graph.showWindow();
    return QApplication::exec();
}

int runBare(QApplication &)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Bare.qml")));
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write("import QtQuick\nRectangle { color: \"#0e1014\" }\n");
    file.close();
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl::fromLocalFile(file.fileName()));
    if (!view.rootObject())
        return 3;
    view.resize(1250, 720);
    reportFirstFrame(&view);
    view.setVisible(true);
    return QApplication::exec();
}

// The children start the same way: the application's environment, scene graph and identity. The
// bare window with Qt's default scene graph is the baseline any Qt Quick program starts against;
// the other bare window makes the application's own choice of scene graph, probe included.
int runChild(int argc, char *argv[], bool full, bool chooseSceneGraph)
{
    if (full)
        qml_register_types_ColorPicker();
    QApplication application(argc, argv);
    // The full window settles the choice as the program does, before its window; the bare one
    // has nothing to do meanwhile.
    if (chooseSceneGraph && full)
        SceneGraphBackend::startChoosing();
    else if (chooseSceneGraph)
        SceneGraphBackend::apply();
    // The window draws in the application's own fonts, added as the program's start adds them.
    if (full)
        ApplicationFonts::install();
    QApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QApplication::setApplicationName(QStringLiteral("Lumaret"));
    QApplication::setApplicationVersion(QStringLiteral("1.1.1"));
    return full ? runFull(application) : runBare(application);
}

void startUp(benchmark::State &state, const char *mode,
             const QProcessEnvironment &environment = childEnvironment)
{
    double processorMs = 0;
    for (auto _ : state) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        child.start(programPath, { QString::fromLatin1(mode) });
        QByteArray output;
        while (!output.contains('\n') && child.waitForReadyRead(60000))
            output += child.readAll();
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        const QList<QByteArray> report = output.trimmed().split(' ');
        const bool reported = report.size() == 2 && report.at(0) == reportTag;
        child.waitForFinished(30000);
        if (!reported) {
            state.SkipWithError("the child reported no frame");
            return;
        }
        state.SetIterationTime(seconds);
        processorMs += report.at(1).toDouble();
    }
    // Processor time to the first frame: steadier than the wall time on a busy machine.
    state.counters["cpu_ms"] = processorMs / double(state.iterations());
}

void fullWindow(benchmark::State &state)
{
    startUp(state, fullMode);
}

void fullWindowLargeSettings(benchmark::State &state)
{
    startUp(state, fullMode, largeSettingsEnvironment);
}

void bareWindow(benchmark::State &state)
{
    startUp(state, bareMode);
}

void bareWindowQtDefault(benchmark::State &state)
{
    startUp(state, qtDefaultMode);
}

BENCHMARK(bareWindowQtDefault)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(bareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(fullWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(fullWindowLargeSettings)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}

int main(int argc, char *argv[])
{
    for (const char *mode : { fullMode, bareMode, qtDefaultMode }) {
        if (argc > 1 && std::strcmp(argv[1], mode) == 0)
            return runChild(argc, argv, mode == fullMode, mode != qtDefaultMode);
    }

    QCoreApplication application(argc, argv);
    programPath = QCoreApplication::applicationFilePath();

    // The children keep settings and files in a home of their own, reach nothing beyond this
    // machine, and draw on the desktop's X server or on a private one.
    QTemporaryDir home;
    childEnvironment = QProcessEnvironment::systemEnvironment();
    childEnvironment.insert(QStringLiteral("HOME"), home.path());
    childEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    childEnvironment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    childEnvironment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    QDir().mkpath(home.filePath(QStringLiteral(".config/Tavrel")));
    {
        // Every service of the maker's is a closed port on loopback.
        QSettings settings(home.filePath(QStringLiteral(".config/Tavrel/Lumaret.conf")),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("settings/forceLocalhostConnection"), true);
        const QString closedPort = QStringLiteral("http://127.0.0.1:9");
        settings.setValue(QLatin1String(DeviceUpdater::updateUrlSetting), closedPort + "/updates");
        settings.setValue(QLatin1String(ReleaseNotesPresenter::serviceUrlSetting), closedPort);
        settings.setValue(QLatin1String(CrashReporter::serviceUrlSetting), closedPort);
        settings.setValue(QLatin1String(HelpPresenter::urlSetting), closedPort + "/docs/");
        settings.setValue(QLatin1String(MapTileCache::urlSetting),
                          closedPort + "/tiles/{z}/{x}/{y}.png");
    }

    QTemporaryDir largeHome;
    QDir().mkpath(largeHome.filePath(QStringLiteral(".config/Tavrel")));
    {
        const QString small = home.filePath(QStringLiteral(".config/Tavrel/Lumaret.conf"));
        const QString large = largeHome.filePath(QStringLiteral(".config/Tavrel/Lumaret.conf"));
        QFile::copy(small, large);
        QSettings settings(large, QSettings::IniFormat);
        const QString value = QStringLiteral("[%1]").arg(QString(200, u'7'));
        for (int i = 0; i < 200000; ++i)
            settings.setValue(QStringLiteral("miscSetting/value%1").arg(i), value);
    }

    QProcess xvfb;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        for (int n = 90; n <= 120; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            xvfb.start(QStringLiteral("Xvfb"), { QStringLiteral(":%1").arg(n), QStringLiteral("-screen"),
                                                  QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                                                  QStringLiteral("-nolisten"), QStringLiteral("tcp") });
            childEnvironment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(n));
            // Ready once its socket is there.
            QElapsedTimer waited;
            waited.start();
            while (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                   && waited.elapsed() < 10000)
                QThread::msleep(20);
            break;
        }
    }
    childEnvironment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    largeSettingsEnvironment = childEnvironment;
    largeSettingsEnvironment.insert(QStringLiteral("HOME"), largeHome.path());
    largeSettingsEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                                    largeHome.filePath(QStringLiteral(".config")));
    largeSettingsEnvironment.insert(QStringLiteral("XDG_DATA_HOME"),
                                    largeHome.filePath(QStringLiteral(".local/share")));
    largeSettingsEnvironment.insert(QStringLiteral("XDG_CACHE_HOME"),
                                    largeHome.filePath(QStringLiteral(".cache")));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
    return 0;
}
