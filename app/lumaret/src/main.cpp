#include "accesslevel.h"
#include "accesspresenter.h"
#include "buildflags.h"
#include "channelmanager.h"
#include "channelpreferencespresenter.h"
#include "channelproperty.h"
#include "communications.h"
#include "configurationcommand.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "devicepresenter.h"
#include "deviceupdater.h"
#include "displaytouser.h"
#include "filecollection.h"
#include "filespresenter.h"
#include "messagehandler.h"
#include "pagepresenter.h"
#include "qmlsupporttypes.h"
#include "settingspresenter.h"
#include "singleinstanceguard.h"
#include "statuspresenter.h"
#include "terminationsignals.h"
#include "toastmanager.h"
#include "trackfilespresenter.h"
#include "translationloader.h"
#include "tvquickview.h"
#include "windowsaver.h"

#include <cstdlib>

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace {

const char *const organisationName = "Tavrel";
const char *const organisationDomain = "tavrel.example";
const char *const applicationName = "Lumaret";
const char *const applicationVersion = "1.1.1";
const bool isBetaBuild = BuildFlags::betaBuild;
const char *const windowTitle = "Tavrel Lumaret";
const char *const singleInstanceName = "tavrel.lumaret";
const char *const productCatalogue = "lumaret";

void addApplicationFonts()
{
    // Font files whose licence lets them ship with the program (see fonts/README.md); the results
    // are ignored, so a family that is missing from a build simply falls back.
    for (const char *file :
         { ":/fonts/MaterialIcons-Regular.ttf", ":/fonts/Inter-roman.var.ttf",
           ":/fonts/Inter-italic.var.ttf", ":/fonts/Inconsolata.otf",
           ":/fonts/JetBrainsMono-Regular.ttf", ":/fonts/JetBrainsMono-Italic.ttf",
           ":/fonts/JetBrainsMono-Bold.ttf", ":/fonts/JetBrainsMono-BoldItalic.ttf" })
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    QFont::insertSubstitution(QStringLiteral("monospace"), QStringLiteral("Inconsolata"));
    // The icon families the interface names share their code points with "Material Icons".
    QFont::insertSubstitution(QStringLiteral("Material Icons Outlined"),
                              QStringLiteral("Material Icons"));
    QFont::insertSubstitution(QStringLiteral("Material Symbols Outlined"),
                              QStringLiteral("Material Icons"));
}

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

QLocale chooseStartupLocale(SettingsPresenter &settings)
{
    QString name = settings.locale();
    if (!name.isEmpty()) {
        qInfo() << "Using locale from settings: " << name;
    } else {
        name = QLocale::system().name();
        qInfo() << "Default locale " << name;
    }
    settings.set_locale(name);
    const QLocale locale(name);
    qInfo() << "Using locale " << locale.name();
    return locale;
}

}

int main(int argc, char *argv[])
{
    registerQmlSupportTypes();
    qputenv("QSG_RHI_BACKEND", "opengl");
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    // The crash-report upload initialises libcurl for the process here.

    auto *statusPresenter = new StatusPresenter;
    AppLog::setStatusPresenter(statusPresenter);
    AppLog::installMessageHandler();

    QQuickWindow::setSceneGraphBackend(QStringLiteral("rhi"));
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    // SIGTERM and SIGINT end the application as closing its window does; they are acted on
    // once an event loop runs.
    TerminationSignals termination;

    addApplicationFonts();
    QFont applicationFont(QStringLiteral("Inter"));
    applicationFont.setPixelSize(13);
    QApplication::setFont(applicationFont);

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

    const QDir appDataDir(appDataPath);
    AppLog::openLogFile(appDataDir);

    // The user's own files and the local copy of the display's.
    FileCollection libraryFiles(appDataPath + QStringLiteral("/library"));
    FileCollection deviceFiles(appDataPath + QStringLiteral("/device"));
    // The object serializer follows here.
    DeviceUpdater deviceUpdater;
    deviceUpdater.checkForUpdates();
    // The crash-dump handler follows here.

    SettingsPresenter settings;
    const QLocale startupLocale = chooseStartupLocale(settings);
    TranslationLoader translations(&app, QLatin1String(productCatalogue));
    translations.load(startupLocale);

    FilesPresenter files(&libraryFiles, &deviceFiles);

    // The display is reached from a thread of its own, which starts just before the event loop.
    auto *commsThread = new QThread;
    auto *comms = new communications;
    comms->moveToThread(commsThread);
    QMetaObject::invokeMethod(comms, "init", Qt::QueuedConnection);
    comms->set_forceLocalhostConnection(settings.forceLocalhostConnection());
    QObject::connect(&settings, &SettingsPresenter::forceLocalhostConnectionChanged, comms,
                     &CommunicationsCommon::set_forceLocalhostConnection);
    // Consumers of each new data stream connect to communications::liveDataProducerAvailable
    // with Qt::DirectConnection: the handler runs on the communications thread before the
    // receiver can be stopped, and the stream's own connections to the consumers stay queued.

    ChannelManager channelManager(QStringLiteral("display_"), settings.locale());
    ConfigurationPresenter config(&channelManager, QStringLiteral("api"),
                                  api::EnumReflectionAnchor_descriptor());
    // The configuration extensions follow here.
    QObject::connect(
            &channelManager, &ChannelManager::userErrorMessage, &channelManager,
            [](const QString &error) { qCInfo(displayToUser).noquote() << error; },
            Qt::DirectConnection);
    // The data logger follows here.

    ChannelPreferencesPresenter channelPreferencesPresenter(&channelManager);
    // The data logger presenter is created here.
    PagePresenter pagePresenter;
    AccessPresenter access;

    DevicePresenter device(nullptr, &config, comms, &files, &channelManager);
    device.setSupportedFirmwareVersion(QStringLiteral("1.1.0"));
    QObject::connect(&device, &DevicePresenter::configSaved, &config,
                     &ConfigurationPresenter::set_currentFilename);
    QObject::connect(&device, &DevicePresenter::preferencesUploadRequest, comms,
                     &CommunicationsCommon::uploadPreferences);
    QObject::connect(&device, &DevicePresenter::preferencesDownloadRequest, comms,
                     &CommunicationsCommon::downloadPreferences);
    QObject::connect(comms, &CommunicationsCommon::preferencesDownloaded, &channelManager,
                     &ChannelManager::loadPreferencesFromDatabaseData);
    QObject::connect(&device, &DevicePresenter::channelDatabaseLoaded, &channelManager,
                     &ChannelManager::loadFixedChannelsFromDatabaseData);
    QObject::connect(&deviceUpdater, &DeviceUpdater::latestFirmwareReadyForInstall, &device,
                     &DevicePresenter::setNewFirmwareReadyForInstall);

    TrackFilesPresenter trackFiles(files.deviceLapTimingPath());
    QObject::connect(&config, &ConfigurationPresenter::userChannelsChanged, &channelManager,
                     &ChannelManager::setUserChannelsFromProtobuf);
    QObject::connect(&config, &ConfigurationPresenter::userEnumsChanged, &channelManager,
                     &ChannelManager::setUserEnumsFromProtobuf);
    QObject::connect(&config, &ConfigurationPresenter::enumAssociationsChanged, &channelManager,
                     &ChannelManager::setEnumAssociationsFromProtobuf);

    // The realtime channel data is created here.
    QObject::connect(comms, &communications::channelDatabaseDownloaded, &channelManager,
                     &ChannelManager::loadFixedChannelsFromDatabaseData);

    // The live data, CAN, serial console and cursor-position objects follow here; this handler
    // then joins the other consumers of each new stream.
    QObject::connect(
            comms, &communications::liveDataProducerAvailable, &device,
            [&device](DataStreams *stream) {
                QObject::connect(stream, &DataStreams::liveValuesReceived, &device,
                                 &DevicePresenter::updateLiveChannelValues);
            },
            Qt::DirectConnection);

    TvQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlEngine *engine = view.engine();
    QQmlContext *context = view.rootContext();
    context->setContextProperty(QStringLiteral("quickView"), &view);
    context->setContextProperty(QStringLiteral("isBetaBuild"), isBetaBuild);

    // The types of module Tavrel register in a fixed order; those still to come go among these.
    qmlRegisterUncreatableType<ConfigurationPresenter>("Tavrel", 1, 0, "ConfigurationPresenter",
                                                       QString());
    qmlRegisterUncreatableMetaObject(AccessLevel::staticMetaObject, "Tavrel", 1, 0, "AccessLevel",
                                     QString());
    qmlRegisterType<ChannelProperty>("Tavrel", 1, 0, "ChannelProperty");
    QJSEngine::setObjectOwnership(ToastManager::instance(), QJSEngine::CppOwnership);
    qmlRegisterSingletonInstance("Tavrel", 1, 0, "ToastManager", ToastManager::instance());
    QCoreApplication::processEvents();
    context->setContextProperty(QStringLiteral("settingsPresenter"), &settings);
    qmlRegisterUncreatableMetaObject(ConfigurationCommand::staticMetaObject, "Tavrel", 1, 0,
                                     "ConfigurationCommand", QString());
    // TavrelEnum registers here; the help, release-notes and log-download presenters are created
    // and published among the properties below.

    const std::pair<const char *, QObject *> published[] = {
        { "channelManager", &channelManager },
        { "config", &config },
        { "pagePresenter", &pagePresenter },
        { "device", &device },
        { "files", &files },
        { "trackFiles", &trackFiles },
        { "status", statusPresenter },
        { "access", &access },
        { "comms", comms },
        { "channelPreferencesPresenter", &channelPreferencesPresenter },
    };
    for (const auto &[name, object] : published) {
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        context->setContextProperty(QLatin1String(name), object);
    }
    QJSEngine::setObjectOwnership(&settings, QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(&view, QJSEngine::CppOwnership);

    engine->addImportPath(QStringLiteral("qrc:/modules"));
    QObject::connect(engine, &QQmlEngine::quit, &app, &QCoreApplication::quit);
    view.setSource(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
    if (!view.rootObject()) {
        qCritical() << "Failed to load QML root object. Exiting.";
        communications::stopThread(comms, commsThread);
        delete comms;
        delete commsThread;
        return -1;
    }

    // The saved style is restored into the root's "styleObject" here.
    QObject::connect(&settings, &SettingsPresenter::localeChanged, &app,
                     [&translations, &channelManager, engine](const QString &locale) {
                         qInfo() << "Changing language to" << locale;
                         translations.load(QLocale(locale));
                         channelManager.setLanguage(locale);
                         engine->retranslate();
                     });

    view.setTitle(QLatin1String(windowTitle));
    view.resize(1250, 720);
    view.setMinimumSize(QSize(1250, 720));
    qInfo() << "Device Pixel Ratio:" << view.devicePixelRatio();
    view.setFlag(Qt::CustomizeWindowHint);
    WindowSaver::attach(&view, QStringLiteral("window"));

    // The scene is repainted 25 times a second whether or not anything changed.
    QTimer repaintTimer;
    repaintTimer.setInterval(40);
    QObject::connect(&repaintTimer, &QTimer::timeout, &view, [&view] { view.update(); });
    view.setVisible(true);
    repaintTimer.start();

    // At the end the communications thread stops before anything it uses goes: its call in
    // flight is cancelled, the stream receiver stopped, and the thread waited for.
    bool commsStopped = false;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app,
                     [&commsStopped, comms, commsThread] {
                         commsStopped = communications::stopThread(comms, commsThread);
                     });
    QObject::connect(commsThread, &QThread::finished, commsThread, &QObject::deleteLater);
    commsThread->start(QThread::InheritPriority);
    QObject::connect(&termination, &TerminationSignals::received, &app, &QCoreApplication::quit);
    termination.setEnabled(true);
    QApplication::exec();

    if (!commsStopped) {
        // Destroying the objects that thread still uses would be worse than leaving at once.
        qInfo("Communications did not stop; exiting without clean-up");
        std::_Exit(0);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Only now: what that last pass delivered may still have asked the service for something.
    delete comms;
    AppLog::setStatusPresenter(nullptr);
    delete statusPresenter;
    qInfo() << "Normal Exit";
    // libcurl is cleaned up here.
    return 0;
}
