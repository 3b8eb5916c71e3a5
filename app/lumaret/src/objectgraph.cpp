#include "objectgraph.h"

#include "accesspresenter.h"
#include "assetfilemodel.h"
#include "assetpictures.h"
#include "canmessagefiltermodel.h"
#include "canmessagelistmodel.h"
#include "channelmanager.h"
#include "channelpreferencespresenter.h"
#include "communications.h"
#include "configurationextensions.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "crashdump.h"
#include "cursorpositionprovider.h"
#include "datalogger.h"
#include "dataloggerpresenter.h"
#include "datastreams.h"
#include "devicechannel.h"
#include "devicepresenter.h"
#include "deviceupdater.h"
#include "displaytouser.h"
#include "filecollection.h"
#include "dialogwindows.h"
#include "filespresenter.h"
#include "gaugetypes.h"
#include "helppresenter.h"
#include "livedatalistmodel.h"
#include "liveeventlistmodel.h"
#include "livestreamconsumers.h"
#include "livevaluedispatcher.h"
#include "logdownloadpresenter.h"
#include "objectserializer.h"
#include "pagepresenter.h"
#include "processpresenter.h"
#include "published.h"
#include "quitgate.h"
#include "realtimechanneldata.h"
#include "releasenotespresenter.h"
#include "scenegraphbackend.h"
#include "serialconsolepresenter.h"
#include "settingspresenter.h"
#include "settingsstore.h"
#include "statuspresenter.h"
#include "toastmanager.h"
#include "trackfilespresenter.h"
#include "tavreltypes.h"
#include "translationloader.h"
#include "tvquickview.h"
#include "windowsaver.h"

#include <QCoreApplication>
#include <QScreen>
#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlIncubationController>
#include <QQmlEngine>
#include <QQuickItem>
#include <QThread>

namespace {

const char *const productCatalogue = "lumaret";
const char *const supportedFirmwareVersion = "1.1.0";
const char *const windowTitle = "Tavrel Lumaret";
const char *const releaseNotesProductId = "tavrellumaret";
const char *const crashDumpName = "lumaret_";
const QSize windowSize(1250, 720);

QLocale chooseStartupLocale(SettingsPresenter &settings)
{
    QString name = settings.locale();
    if (!name.isEmpty()) {
        qInfo() << "Using locale from settings: " << name;
    } else {
        name = QLocale::system().name();
        qInfo() << "Default locale " << name;
    }
    // A locale without a language (a system in the POSIX "C" locale, or "C" kept by earlier
    // versions) gets the interface in English, so that counted texts read "1 minute ago" and the
    // language menu has its choice ticked.
    if (QLocale(name).language() == QLocale::C)
        name = QStringLiteral("en");
    settings.set_locale(name);
    const QLocale locale(name);
    qInfo() << "Using locale " << locale.name();
    return locale;
}

}

ObjectGraph::ObjectGraph(const Frame &frame) : m_frame(frame)
{
    // The settings file is read once here and written together after changes, and at the end.
    settingsStore = std::make_unique<SettingsStore>();
    // The user's own files and the local copy of the display's.
    libraryFiles = std::make_unique<FileCollection>(frame.appDataPath + QStringLiteral("/library"));
    deviceFiles = std::make_unique<FileCollection>(frame.appDataPath + QStringLiteral("/device"));
    serializer = std::make_unique<ObjectSerializer>(frame.appDataPath);
    deviceUpdater = std::make_unique<DeviceUpdater>();
    deviceUpdater->checkForUpdates();
    // Dumps are named after the program and its version, in the application-data folder.
    installCrashDumpHandler((frame.appDataPath + QLatin1Char('/') +
                             QLatin1String(crashDumpName) + QCoreApplication::applicationVersion())
                                    .toUtf8()
                                    .constData());

    settings = std::make_unique<SettingsPresenter>();
    startupLocale = chooseStartupLocale(*settings);
    translations = std::make_unique<TranslationLoader>(frame.application,
                                                       QLatin1String(productCatalogue));
    translations->load(startupLocale);

    files = std::make_unique<FilesPresenter>(libraryFiles.get(), deviceFiles.get());
    DialogWindows::install(frame.application);

    // The display is reached from a thread of its own, which starts last; the setting is copied
    // before anything runs there.
    commsThread = new QThread;
    comms = std::make_unique<communications>();
    comms->moveToThread(commsThread);
    QMetaObject::invokeMethod(comms.get(), "init", Qt::QueuedConnection);
    comms->set_forceLocalhostConnection(settings->forceLocalhostConnection());
    QObject::connect(settings.get(), &SettingsPresenter::forceLocalhostConnectionChanged,
                     comms.get(), &CommunicationsCommon::set_forceLocalhostConnection);

    channelManager = std::make_unique<ChannelManager>(QStringLiteral("display_"),
                                                      settings->locale());
    config = std::make_unique<ConfigurationPresenter>(channelManager.get(), QStringLiteral("api"),
                                                      api::EnumReflectionAnchor_descriptor());
    configExtensions = std::make_unique<ConfigurationExtensions>(config.get());
    QObject::connect(
            channelManager.get(), &ChannelManager::userErrorMessage, channelManager.get(),
            [](const QString &error) { qCWarning(displayToUser).noquote() << error; },
            Qt::DirectConnection);
    // The data logger is the first to be connected to each new data stream, so it records every
    // batch before the other consumers see it. The handler runs on the communications thread as
    // the stream is announced; the batches themselves arrive queued on this thread.
    dataLogger = std::make_unique<DataLogger>(channelManager.get());
    DataLogger *logger = dataLogger.get();
    QObject::connect(
            comms.get(), &communications::liveDataProducerAvailable, logger,
            [logger](DataStreams *stream) {
                QObject::connect(stream, &DataStreams::liveValuesReceived, logger,
                                 &DataLogger::logLiveValues);
            },
            Qt::DirectConnection);

    channelPreferences = std::make_unique<ChannelPreferencesPresenter>(channelManager.get());
    dataLoggerPresenter = std::make_unique<DataLoggerPresenter>(dataLogger.get(),
                                                                channelManager.get());
    pagePresenter = std::make_unique<PagePresenter>();
    access = std::make_unique<AccessPresenter>();

    device = std::make_unique<DevicePresenter>(nullptr, config.get(), comms.get(), files.get(),
                                               channelManager.get());
    device->setSupportedFirmwareVersion(QLatin1String(supportedFirmwareVersion));
    QObject::connect(device.get(), &DevicePresenter::configSaved, config.get(),
                     &ConfigurationPresenter::set_currentFilename);
    QObject::connect(device.get(), &DevicePresenter::preferencesUploadRequest, comms.get(),
                     &CommunicationsCommon::uploadPreferences);
    QObject::connect(device.get(), &DevicePresenter::preferencesDownloadRequest, comms.get(),
                     &CommunicationsCommon::downloadPreferences);
    QObject::connect(comms.get(), &CommunicationsCommon::preferencesDownloaded,
                     channelManager.get(), &ChannelManager::loadPreferencesFromDatabaseData);
    QObject::connect(deviceUpdater.get(), &DeviceUpdater::latestFirmwareReadyForInstall,
                     device.get(), &DevicePresenter::setNewFirmwareReadyForInstall);

    trackFiles = std::make_unique<TrackFilesPresenter>(files->deviceLapTimingPath());
    // The lap-timing list shows the display's track files without a copy here too.
    QObject::connect(files.get(), &FilesPresenter::displayFilesChanged, trackFiles.get(),
                     [graph = this] {
                         graph->trackFiles->setFilesWithoutCopy(graph->files->lapTimingsNotHere());
                     });
    QObject::connect(config.get(), &ConfigurationPresenter::userChannelsChanged,
                     channelManager.get(), &ChannelManager::setUserChannelsFromProtobuf);
    QObject::connect(config.get(), &ConfigurationPresenter::userEnumsChanged,
                     channelManager.get(), &ChannelManager::setUserEnumsFromProtobuf);
    QObject::connect(config.get(), &ConfigurationPresenter::enumAssociationsChanged,
                     channelManager.get(), &ChannelManager::setEnumAssociationsFromProtobuf);
    QObject::connect(config.get(), &ConfigurationPresenter::userChannelChanged,
                     channelManager.get(), &ChannelManager::setUserChannelFromProtobuf);
    QObject::connect(config.get(), &ConfigurationPresenter::userEnumChanged,
                     channelManager.get(), &ChannelManager::setUserEnumFromProtobuf);
    QObject::connect(config.get(), &ConfigurationPresenter::enumAssociationChanged,
                     channelManager.get(), &ChannelManager::setEnumAssociationFromProtobuf);

    realtimeChannelData = std::make_unique<RealtimeChannelData>(channelManager.get());
    QObject::connect(comms.get(), &communications::channelDatabaseDownloaded,
                     channelManager.get(), &ChannelManager::loadFixedChannelsFromDatabaseData);
    QObject::connect(device.get(), &DevicePresenter::channelDatabaseLoaded, channelManager.get(),
                     &ChannelManager::loadFixedChannelsFromDatabaseData);

    liveValueDispatcher = std::make_unique<LiveValueDispatcher>();
    liveDataListModel = std::make_unique<LiveDataListModel>(channelManager.get());
    liveEventListModel = std::make_unique<LiveEventListModel>(channelManager.get());
    // A paused data logger view freezes the ageing of both live stores.
    QObject::connect(dataLoggerPresenter.get(), &DataLoggerPresenter::pausedChanged,
                     liveDataListModel.get(), &LiveDataListModel::setStatusAgingPaused);
    QObject::connect(dataLoggerPresenter.get(), &DataLoggerPresenter::pausedChanged,
                     realtimeChannelData.get(), &RealtimeChannelData::setStatusAgingPaused);
    liveDataListModel->setStatusAgingPaused(dataLoggerPresenter->paused());
    realtimeChannelData->setStatusAgingPaused(dataLoggerPresenter->paused());

    canMessageListModel = std::make_unique<CanMessageListModel>();
    canMessageFilterModel = std::make_unique<CanMessageFilterModel>();
    canMessageFilterModel->setSourceModel(canMessageListModel.get());
    serialConsole = std::make_unique<SerialConsolePresenter>(nullptr, comms.get());
    // Runs on the communications thread as each new stream is announced, before that stream can
    // be stopped; the stream's own connections to the consumers are delivered on this thread.
    const LiveStreamConsumers consumers { liveValueDispatcher.get(), device.get(),
                                          canMessageListModel.get(), realtimeChannelData.get(),
                                          serialConsole.get() };
    QObject::connect(
            comms.get(), &communications::liveDataProducerAvailable, liveValueDispatcher.get(),
            [consumers](DataStreams *stream) { connectDataStreamConsumers(stream, consumers); },
            Qt::DirectConnection);
    QObject::connect(liveValueDispatcher.get(), &LiveValueDispatcher::liveDataValuesRecieved,
                     liveDataListModel.get(), &LiveDataListModel::updateValues);
    QObject::connect(liveValueDispatcher.get(), &LiveValueDispatcher::liveEventsRecieved,
                     liveEventListModel.get(), &LiveEventListModel::updateEvents);
    cursorPosition = std::make_unique<CursorPositionProvider>();

    // The main window. While the scene graph it draws with is still being chosen (the system's
    // OpenGL probed on a thread of its own), the engine it will use loads and compiles the
    // interface's types, so that only making the interface's objects is left for the window.
    auto engine = std::make_unique<QQmlEngine>();
    const bool compileEarly = SceneGraphBackend::choosing();
    if (compileEarly) {
        registerTypes();
        engine->addImportPath(QLatin1String(importPath));
        m_compiledInterface =
                std::make_unique<QQmlComponent>(engine.get(), QUrl(QLatin1String(mainInterface)));
    }
    SceneGraphBackend::settle();
    view = std::make_unique<TvQuickView>(engine.release());
    quitGate = std::make_unique<QuitGate>(settingsStore.get(), view.get(), device.get());
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    publish(view.get());
    // Whether this is a beta build: the one plain value published beside the objects.
    publish(frame.betaBuild);

    if (!compileEarly)
        registerTypes();
    QCoreApplication::processEvents();
    publish(settings.get());

    help = std::make_unique<HelpPresenter>(HelpPresenter::configuredBaseUrl());
    releaseNotes = std::make_unique<ReleaseNotesPresenter>(QLatin1String(releaseNotesProductId),
                                                           frame.betaBuild);
    publish(help.get());
    publish(releaseNotes.get());
    publish(channelManager.get());
    publish(realtimeChannelData.get());
    publish(config.get());
    publish(pagePresenter.get());
    publish(device.get());
    publish(files.get());
    // The pictures of the collections' images, read off the window's thread; the engine owns it.
    view->engine()->addImageProvider(AssetFileModel::pictureProvider(),
                                     new AssetPictures(files.get()));
    publish(trackFiles.get());
    // The display's log server, by the display's name until discovery finds its address; the
    // folder starts from the settings and every change of it goes back there.
    logDownload = std::make_unique<LogDownloadPresenter>(QUrl(
            QStringLiteral("http://%1:%2/")
                    .arg(QLatin1String(DeviceChannel::DefaultHostName))
                    .arg(LogDownloadPresenter::DefaultPort)));
    logDownload->setDeviceAddress(device->connectedDeviceIpAddress());
    QObject::connect(device.get(), &DevicePresenter::connectedDeviceIpAddressChanged,
                     logDownload.get(), &LogDownloadPresenter::setDeviceAddress);
    logDownload->set_localDownloadPath(settings->logPath());
    QObject::connect(logDownload.get(), &LogDownloadPresenter::localDownloadPathChanged,
                     settings.get(), &SettingsPresenter::set_logPath);
    publish(logDownload.get());
    publish(frame.status);
    // A failure told to the user also stays in sight as an error notice, kept behind the bell.
    if (frame.status) {
        QObject::connect(frame.status, &StatusPresenter::newFailure, ToastManager::instance(),
                         [](const QString &message) {
                             ToastManager::instance()->show(message, ToastManager::Error, 10000);
                         });
    }
    publish(liveDataListModel.get());
    publish(liveEventListModel.get());
    publish(canMessageListModel.get());
    publish(canMessageFilterModel.get());
    publish(serializer.get());
    publish(access.get());
    publish(comms.get());
    publish(serialConsole.get());
    publish(dataLoggerPresenter.get());
    publish(channelPreferences.get());
    publish(ProcessPresenter::instance());
    publish(cursorPosition.get());
}

ObjectGraph::~ObjectGraph()
{
    // The interface goes before the objects it binds to, some of which were made after the
    // window and so go before it. What was still being made between frames is finished first,
    // so that nothing is left half made when the engine goes.
    if (view) {
        if (QQmlIncubationController *incubation = view->engine()->incubationController()) {
            while (incubation->incubatingObjectCount() > 0)
                incubation->incubateFor(50);
        }
        view->setSource(QUrl());
    }
    if (!m_threadsStarted) {
        // Never started, so nothing else deletes the thread object.
        if (comms)
            communications::stopThread(comms.get(), commsThread);
        delete commsThread;
    } else {
        stopThreads();
    }
}

template<typename T>
void ObjectGraph::publish(T published)
{
    static_assert(publishedName<T> != nullptr, "Not a type of LUMARET_PUBLISHED (publishednames.h)");
    const QLatin1String name(publishedName<T>);
    if constexpr (std::is_pointer_v<T>) {
        // The application keeps every published object; the engine never deletes one.
        QJSEngine::setObjectOwnership(published, QJSEngine::CppOwnership);
        view->rootContext()->setContextProperty(name, published);
        m_published.append({ name, published });
    } else {
        view->rootContext()->setContextProperty(name, QVariant::fromValue(published));
    }
}

void ObjectGraph::registerTypes()
{
    // Both modules declare their types with their type information (tavreltypes.h,
    // gaugetypes.h); the engine finds them registered when the interface first imports them.
    qml_register_types_Tavrel();
    qml_register_types_Tavrel_Gauges();
}

bool ObjectGraph::loadInterface(const QUrl &source)
{
    QQmlEngine *engine = view->engine();
    engine->addImportPath(QLatin1String(importPath));
    // The window's language, whose decimal separator its number fields take.
    engine->setUiLanguage(settings->locale());
    QObject::connect(engine, &QQmlEngine::quit, quitGate.get(), &QuitGate::request);
    view->setSource(source);
    // The engine keeps the compiled types for as long as the interface uses them.
    m_compiledInterface.reset();
    return view->rootObject() != nullptr;
}

void ObjectGraph::finishOnInterface()
{
    // The saved style overrides the defaults written in the QML.
    if (auto *style = view->rootObject()->property("styleObject").value<QObject *>()) {
        if (!serializer->load(style, QStringLiteral("style")))
            qInfo() << "Didn't load style file";
    }
    QQmlEngine *engine = view->engine();
    QObject::connect(settings.get(), &SettingsPresenter::localeChanged, m_frame.application,
                     [this, engine](const QString &locale) {
                         qInfo() << "Changing language to" << locale;
                         translations->load(QLocale(locale));
                         engine->setUiLanguage(locale);
                         channelManager->setLanguage(locale);
                         engine->retranslate();
                     });
}

void ObjectGraph::showWindow()
{
    view->setTitle(QLatin1String(windowTitle));
    view->resize(windowSize);
    // A screen smaller than the window (a 1024 x 600 panel) may take it whole: the window may be
    // made as small as the screen, where it could not be made smaller than 1250 x 720 and ran
    // past the screen's edge with its status line and notification bell.
    view->setMinimumSize(view->screen() ? windowSize.boundedTo(view->screen()->availableSize())
                                        : windowSize);
    qInfo() << "Device Pixel Ratio:" << view->devicePixelRatio();
    view->setFlag(Qt::CustomizeWindowHint);
    WindowSaver::attach(view.get(), QStringLiteral("window"));

    // No repaint timer: the scene is drawn when one of its items changed, and the plots ask for a
    // frame when their data, window or cursor moves.
    view->setVisible(true);
}

void ObjectGraph::startThreads()
{
    // At the end the communications thread stops before anything it uses goes: its call in
    // flight is cancelled, the stream receiver stopped, and the thread waited for.
    QObject::connect(m_frame.application, &QCoreApplication::aboutToQuit, m_frame.application,
                     [this] { stopThreads(); });
    QObject::connect(commsThread, &QThread::finished, commsThread, &QObject::deleteLater);
    m_threadsStarted = true;
    m_threadsStopped = false;
    commsThread->start(QThread::InheritPriority);
}

bool ObjectGraph::stopThreads()
{
    if (!m_threadsStopped)
        m_threadsStopped = communications::stopThread(comms.get(), commsThread);
    return m_threadsStopped;
}

void ObjectGraph::releaseCommunications()
{
    comms.reset();
}

bool ObjectGraph::fileWorkUnderWay() const
{
    return (files && files->intakeBusy()) || (device && !device->archiveStage().isEmpty())
            || (config && !config->fileReadStage().isEmpty())
            || (dataLoggerPresenter && !dataLoggerPresenter->fileReadStage().isEmpty());
}
