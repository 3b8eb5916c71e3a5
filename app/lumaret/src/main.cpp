#include "applicationfonts.h"
#include "buildflags.h"
#include "colorpickertypes.h"
#include "crashreporter.h"
#include "messagehandler.h"
#include "objectgraph.h"
#include "scenegraphbackend.h"
#include "settingsstore.h"
#include "singleinstanceguard.h"
#include "statuspresenter.h"
#include "terminationsignals.h"
#include "tvquickview.h"

#include <cstdlib>

#include <curl/curl.h>

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

namespace {

const char *const organisationName = "Tavrel";
const char *const organisationDomain = "tavrel.example";
const char *const applicationName = "Lumaret";
const char *const applicationVersion = "1.1.1";
const char *const singleInstanceName = "tavrel.lumaret";

// Shows the warning of a second instance; ends the process with 4 when the user closes it. A
// request to end the process closes the warning as the user would.
void refuseSecondInstance(TerminationSignals &termination)
{
    QMessageBox box(QMessageBox::Warning, QString(),
                    QStringLiteral("Lumaret Application Already Running"));
    QPushButton *close = box.addButton(QStringLiteral("Close"), QMessageBox::RejectRole);
    box.setDefaultButton(close);
    const QMetaObject::Connection closing =
            QObject::connect(&termination, &TerminationSignals::received, &box, &QWidget::close);
    termination.setEnabled(true);
    box.exec();
    termination.setEnabled(false);
    QObject::disconnect(closing);
    if (box.clickedButton() == close)
        std::exit(4);
}

}

int main(int argc, char *argv[])
{
    // Module ColorPicker is there before any QML loads.
    qml_register_types_ColorPicker();
    // Once for the process, before any thread can use it: the crash-report uploads.
    curl_global_init(CURL_GLOBAL_ALL);

    auto *statusPresenter = new StatusPresenter;
    AppLog::setStatusPresenter(statusPresenter);
    AppLog::installMessageHandler();

    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    // SIGTERM and SIGINT end the application as closing its window does; they are acted on
    // once an event loop runs.
    TerminationSignals termination;

    ApplicationFonts::install();

    QApplication::setOrganizationName(QLatin1String(organisationName));
    QApplication::setOrganizationDomain(QLatin1String(organisationDomain));
    QApplication::setApplicationName(QLatin1String(applicationName));
    QApplication::setApplicationVersion(QLatin1String(applicationVersion));

    const QString appDataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QDir(appDataPath).exists()) {
        qInfo() << "Making" << appDataPath;
        QDir().mkpath(appDataPath);
    }

    // Checked before the log is touched, so a second instance never rotates the first one's log.
    SingleInstanceGuard singleInstance { QLatin1String(singleInstanceName) };
    if (!singleInstance.tryAcquire())
        refuseSecondInstance(termination);
    // The scene graph is settled before the window is made; what needs no window goes on
    // meanwhile. Only once this instance is the one that runs: a second one leaves at once.
    SceneGraphBackend::startChoosing();

    const QDir appDataDir(appDataPath);
    AppLog::openLogFile(appDataDir);
    ObjectGraph graph({ &app, statusPresenter, appDataPath, BuildFlags::betaBuild });
    const bool softwareScene = SceneGraphBackend::settle() == SceneGraphBackend::Software;
    qInfo() << "Drawing with" << (softwareScene ? "the software scene graph" : "OpenGL");
    if (const QByteArray renderer = SceneGraphBackend::settledRenderer(); !renderer.isEmpty())
        qInfo() << "OpenGL renderer" << renderer;
    if (!graph.loadInterface()) {
        qCritical() << "Failed to load QML root object. Exiting.";
        return -1;
    }
    graph.finishOnInterface();
    // The fonts only pages draw in are added once the window is on screen.
    QObject::connect(graph.view.get(), &TvQuickView::firstFrameShownChanged, &app,
                     &ApplicationFonts::installRest, Qt::SingleShotConnection);
    graph.showWindow();
    graph.startThreads();
    QObject::connect(&termination, &TerminationSignals::received, &app, &QCoreApplication::quit);
    termination.setEnabled(true);
    QApplication::exec();
    // Before anything that could end the process without clean-up.
    graph.settingsStore->writeNow();
    // A crash report under way is cut short; its thread must end before libcurl is cleaned up
    // and the status presenter goes.
    const bool reportsStopped = CrashReporter::stopSenders(10000);

    if (!graph.threadsStopped()) {
        // Destroying the objects that thread still uses would be worse than leaving at once.
        qInfo("Communications did not stop; exiting without clean-up");
        AppLog::flush();
        std::_Exit(0);
    }
    if (graph.fileWorkUnderWay()) {
        // A file being read may never end (a pipe a DBC import reads, a slow or hung disk);
        // leaving never waits for it. Stores are atomic, so a file cut short is never half
        // written.
        qInfo("A file was still being read; exiting without waiting for it");
        AppLog::flush();
        std::_Exit(0);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Only now: what that last pass delivered may still have asked the service for something.
    graph.releaseCommunications();
    AppLog::setStatusPresenter(nullptr);
    delete statusPresenter;
    qInfo() << "Normal Exit";
    if (reportsStopped)
        curl_global_cleanup();
    return 0;
}
