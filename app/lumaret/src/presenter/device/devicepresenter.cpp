#include "devicepresenter.h"

#include "channelmanager.h"
#include "communications.h"
#include "configarchive.h"
#include "configurationpresenter.h"
#include "realtimechannelvaluesmodel.h"
#include "assetname.h"
#include "crashreporter.h"
#include "buildflags.h"
#include "displaytouser.h"
#include "exportdependencies.h"
#include "filespresenter.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "screenexchange.h"
#include "toastmanager.h"
#include "webbrowser.h"
#include "versionstrings.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaMethod>
#include <QDebug>
#include <QFileInfo>
#include <QQmlPropertyMap>
#include <QStringListModel>
#include <QThread>

#include <set>
#include <string>

namespace {

// Stores a property's value and announces it, only when it changes.
template<typename T, typename Argument>
void assign(DevicePresenter *object, T &member, const T &value,
            void (DevicePresenter::*changed)(Argument))
{
    if (member == value)
        return;
    member = value;
    emit(object->*changed)(member);
}

}

DevicePresenter::DevicePresenter(QObject *parent, ConfigurationPresenter *configurationPresenter,
                                 communications *comms, FilesPresenter *filesPresenter,
                                 ChannelManager *channelManager)
    : QObject(parent), m_configurationPresenter(configurationPresenter), m_comms(comms),
      m_filesPresenter(filesPresenter), m_channelManager(channelManager),
      m_channelValues(new RealtimeChannelValuesModel(this)), m_availableTimeZones(new QStringListModel(this)),
      m_pendingWrites(std::make_shared<QList<quint64>>())
{
    registerLiveValueTypes();

    // Everything from the communications service arrives queued: it emits on its own thread.
    // The copies read it directly, which is safe only because that thread has not started.
    connect(m_comms, &communications::binaryConfigurationReceived, this,
            &DevicePresenter::onBinaryConfigurationReceived);
    connect(m_comms, &communications::deviceConfigReceived, this,
            &DevicePresenter::onDeviceConfigReceived);
    connect(m_configurationPresenter, &ConfigurationPresenter::configChanged, this,
            &DevicePresenter::onConfigChanged);
    connect(m_configurationPresenter, &ConfigurationPresenter::justAfterMountingConfig, this,
            &DevicePresenter::configMounted);
    connect(m_comms, &communications::uploadProgressChanged, this,
            &DevicePresenter::setUploadProgress);
    connect(m_comms, &communications::uploadMessageChanged, this,
            &DevicePresenter::setUploadMessage);
    connect(m_comms, &communications::uploadActiveChanged, this,
            &DevicePresenter::setUploadActive);
    connect(m_comms, &communications::connectionProgressChanged, this,
            &DevicePresenter::setConnectionProgress);
    connect(m_comms, &communications::connectionStageChanged, this,
            &DevicePresenter::setConnectionStage);
    connect(m_comms, &communications::configurationAndImagesReceived, this, [this](bool success) {
        m_configurationPresenter->setActive(success);
        setConfigurationHeld(true);
        if (success)
            setReadFailure(QString());
    });
    connect(m_comms, &communications::configurationReadFailed, this,
            &DevicePresenter::onConfigurationReadFailed);
    connect(m_comms, &communications::configurationAndImagesSent, this,
            &DevicePresenter::onConfigurationAndImagesSent);
    connect(m_comms, &communications::configurationWriteFailed, this,
            &DevicePresenter::onConfigurationWriteFailed);
    connect(m_comms, &communications::connectedChanged, this, [this](bool connected) {
        setConnected(connected);
        if (!connected)
            setConfigurationHeld(false);
    });
    setConnected(m_comms->connected());
    connect(m_comms, &communications::availableTimeZonesReceived, this,
            [this](const QStringList &zones) { m_availableTimeZones->setStringList(zones); });
    connect(m_comms, &communications::timeZoneReceived, this, &DevicePresenter::setCurrentTimeZone);
    connect(this, &DevicePresenter::setTimeZoneRequested, m_comms, &communications::setTimeZone);
    connect(m_comms, &communications::respondingToPingChanged, this,
            &DevicePresenter::setRespondingToPing);
    setRespondingToPing(m_comms->respondingToPing());
    connect(m_comms, &communications::grpcConnectionStateChanged, this,
            &DevicePresenter::setGrpcConnectionState);
    setGrpcConnectionState(m_comms->grpcConnectionState());
    connect(m_comms, &communications::connectedDeviceVersionChanged, this,
            &DevicePresenter::setConnectedDeviceVersion);
    setConnectedDeviceVersion(m_comms->connectedDeviceVersion());
    // Made after the copy above, so that construction runs neither firmware check.
    connect(this, &DevicePresenter::connectedDeviceVersionChanged, this, [this] {
        updateAvailableFirmwareNewerThanDeviceFirmware();
        compareSupportedAndDeviceFirmwareVersions();
    });
    connect(m_comms, &communications::connectedDeviceSerialNumberChanged, this,
            &DevicePresenter::setConnectedDeviceSerialNumber);
    setConnectedDeviceSerialNumber(m_comms->connectedDeviceSerialNumber());
    connect(m_comms, &communications::connectedDeviceNameChanged, this,
            &DevicePresenter::setConnectedDeviceName);
    setConnectedDeviceName(m_comms->connectedDeviceName());
    connect(m_comms, &communications::connectedDeviceIpAddressChanged, this,
            &DevicePresenter::setConnectedDeviceIpAddress);
    setConnectedDeviceIpAddress(m_comms->connectedDeviceIpAddress());
    connect(this, &DevicePresenter::liveDataStreamingChanged, m_comms,
            &communications::set_liveDataStreaming);
    m_comms->set_liveDataStreaming(m_liveDataStreaming);
    connect(this, &DevicePresenter::canDataStreamingChanged, m_comms,
            &communications::set_canDataStreaming);
    m_comms->set_canDataStreaming(m_canDataStreaming);
    connect(this, &DevicePresenter::broadcastEventRequest, m_comms,
            &communications::broadcastEvent);
    connect(m_comms, &communications::eventBroadcastFinished, this,
            &DevicePresenter::eventBroadcastFinished);
    connect(m_comms, &CommunicationsCommon::liveDataRateHzChanged, this,
            &DevicePresenter::setLiveDataRateHz);
    connect(m_comms, &communications::lockStatusReceived, this, &DevicePresenter::setDeviceLocked);
    connect(m_comms, &communications::lockRequestFinished, this,
            &DevicePresenter::lockRequestFinished);
}

DevicePresenter::~DevicePresenter() = default;

QString DevicePresenter::channelValueKey(TavrelId id)
{
    return RealtimeChannelValuesModel::keyOf(id);
}

QQmlPropertyMap *DevicePresenter::channelValues() const
{
    return m_channelValues->channelValues();
}

// ---- incoming documents and the sync flag --------------------------------------------------

void DevicePresenter::onBinaryConfigurationReceived(std::shared_ptr<api::DashFunctionConfig> config)
{
    if (!config)
        return;
    m_configurationPresenter->set_currentFilename(QString::fromStdString(config->filename()));
    setIsFileContext(false);
    m_configurationPresenter->setBinaryConfiguration(std::move(config));
    qCInfo(presenterDevice) << "Refreshing local images";
    m_filesPresenter->rescanFiles();
}

void DevicePresenter::onDeviceConfigReceived(std::shared_ptr<api::DashDeviceConfig> config)
{
    if (!config)
        return;
    // What the display sent is what it holds: mounting it at the end of a read is no edit.
    m_mountingDisplaySettings = true;
    m_configurationPresenter->setBinaryDeviceConfiguration(std::move(config));
    m_mountingDisplaySettings = false;
    setSettingsHeld(true);
    setFirmwareFileExtension(QStringLiteral("vxf"));
}

void DevicePresenter::onConfigChanged(int type)
{
    if (type == ConfigurationPresenter::Device) {
        if (m_mountingDisplaySettings)
            return;
        ++m_settingsChangeCount;
        setSettingsHeld(false);
        return;
    }
    // The other documents never travel to the display.
    if (type != ConfigurationPresenter::Function)
        return;
    ++m_changeCount;
    setConfigurationHeld(false);
}

void DevicePresenter::onConfigurationAndImagesSent()
{
    // Every write started here has its snapshot's count at the front while it runs; a write
    // from anywhere else has nothing to compare with.
    if (m_pendingWrites->isEmpty() || m_pendingWrites->first() == m_changeCount)
        setConfigurationHeld(true);
}

void DevicePresenter::onConfigurationReadFailed(const QString &reason)
{
    // The configuration on screen, if any, stays: it is still the last one read or opened
    // whole. The user learns why the read stopped and may read again.
    const QString message = tr("Reading the configuration from the display failed. %1").arg(reason);
    setReadFailure(message);
    qCWarning(displayToUser).noquote() << message;
}

void DevicePresenter::onConfigurationWriteFailed(const QString &reason)
{
    // The display may hold part of the write: it cannot count as holding the configuration.
    setConfigurationHeld(false);
    qCWarning(displayToUser).noquote()
            << tr("Writing the configuration to the display failed. %1").arg(reason);
}

void DevicePresenter::onDeviceSettingsWritten(bool written, quint64 changeCount)
{
    if (written && changeCount == m_settingsChangeCount)
        setSettingsHeld(true);
    if (written)
        ToastManager::instance()->show(tr("Device settings written to the display"),
                                       ToastManager::Success, 3000);
    else
        qCWarning(displayToUser).noquote() << tr("The device settings could not be written");
}

void DevicePresenter::setConfigurationHeld(bool held)
{
    m_configurationHeld = held;
    setSync(m_configurationHeld);
}

void DevicePresenter::setSettingsHeld(bool held)
{
    if (m_settingsHeld == held)
        return;
    m_settingsHeld = held;
    emit deviceSettingsUnsavedChanged(!m_settingsHeld);
}

void DevicePresenter::configMounted(std::shared_ptr<google::protobuf::Message>)
{
    const std::shared_ptr<google::protobuf::Message> config =
            m_configurationPresenter->functionConfiguration();
    const auto *dash = dynamic_cast<const api::DashFunctionConfig *>(config.get());
    const QString product =
            dash ? QString::fromStdString(dash->productstring()) : QStringLiteral("unknown");
    qInfo().noquote() << "Product String:" << product;
    setProductString(product);
}

void DevicePresenter::updateLiveChannelValues(qulonglong monotonicTimestampMs,
                                              const LiveValues &values)
{
    m_channelValues->updateChannelValues(monotonicTimestampMs, values);
    // A notice per value of a batch of thousands is only worth making for someone listening.
    static const QMetaMethod perValue = QMetaMethod::fromSignal(&DevicePresenter::channelValueChanged);
    if (!isSignalConnected(perValue))
        return;
    for (const auto &[id, value] : values)
        emit channelValueChanged(id, value);
}

// ---- configuration archives ------------------------------------------------------------------

void DevicePresenter::saveConfiguration(const QUrl &fileUrl)
{
    Q_ASSERT(thread() == QThread::currentThread());
    const std::shared_ptr<google::protobuf::Message> document =
            m_configurationPresenter->functionConfiguration();
    auto *dash = dynamic_cast<api::DashFunctionConfig *>(document.get());
    if (!dash)
        return;
    // The stored name follows the file it is saved in; not an edit, so no undo step and no
    // change notice.
    dash->set_filename(fileUrl.fileName(QUrl::FullyDecoded).toStdString());

    const QString localPath = fileUrl.toLocalFile();
    if (localPath.isEmpty()
        || !ConfigArchive::save(localPath, *dash, m_channelManager->channelsDatabaseFileData(),
                                m_filesPresenter)) {
        // The previous file, if any, is still whole; the configuration is not saved anywhere new.
        qCWarning(displayToUser).noquote()
                << tr("Could not save the configuration to %1")
                           .arg(localPath.isEmpty() ? fileUrl.toDisplayString()
                                                    : QDir::toNativeSeparators(localPath));
        return;
    }
    m_saveLocation = fileUrl;
    setHasSaveablePath(true);
    ToastManager::instance()->show(
            tr("Configuration saved to %1").arg(QFileInfo(localPath).fileName()),
            ToastManager::Success, 3000);
    emit configSaved(localPath);
}

void DevicePresenter::saveConfiguration()
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (m_saveLocation.isEmpty()) {
        qCInfo(presenterDevice) << "No file to save the configuration to";
        return;
    }
    saveConfiguration(m_saveLocation);
}

void DevicePresenter::loadConfiguration(const QUrl &fileUrl)
{
    Q_ASSERT(thread() == QThread::currentThread());
    const QString localPath = fileUrl.toLocalFile();
    ConfigArchive::LoadResult result = ConfigArchive::load(localPath, m_filesPresenter);
    switch (result.status) {
    case ConfigArchive::LoadResult::Status::UnpackageFailed:
        return;
    case ConfigArchive::LoadResult::Status::ParseFailed:
        m_configurationPresenter->setActive(false);
        return;
    case ConfigArchive::LoadResult::Status::StoreFailed:
        // Neither the document nor the device files changed.
        qCInfo(displayToUser).noquote()
                << tr("Could not open the configuration %1: its files could not be stored on "
                      "this computer")
                           .arg(QDir::toNativeSeparators(localPath));
        return;
    case ConfigArchive::LoadResult::Status::Loaded:
        break;
    }

    // A file moved or renamed since it was saved carries its new name.
    result.config->set_filename(fileUrl.fileName(QUrl::FullyDecoded).toStdString());
    m_saveLocation = fileUrl;
    setHasSaveablePath(true);
    if (result.channelsDb)
        emit channelDatabaseLoaded(*result.channelsDb);
    setIsFileContext(true);
    m_configurationPresenter->setBinaryConfiguration(std::move(result.config));
    m_configurationPresenter->set_currentFilename(localPath);
    m_configurationPresenter->setActive(true);
}

// ---- screen and layer exchange ----------------------------------------------------------------

api::DashFunctionConfig *DevicePresenter::dashConfiguration() const
{
    return dynamic_cast<api::DashFunctionConfig *>(
            m_configurationPresenter->functionConfiguration().get());
}

void DevicePresenter::screensImported()
{
    m_configurationPresenter->notifyDataChanged(m_configurationPresenter->root(),
                                                QStringLiteral("screens"));
    // The document changed without an edit: the display does not hold the import yet, and no
    // news about its settings changes that.
    ++m_changeCount;
    setConfigurationHeld(false);
}

void DevicePresenter::exportScreen(const QString &path, const QUrl &fileUrl)
{
    Q_ASSERT(thread() == QThread::currentThread());
    const api::DashFunctionConfig *config = dashConfiguration();
    if (!config)
        return;
    const auto *screen =
            dynamic_cast<const api::ScreenConfig *>(m_configurationPresenter->messageAtPath(path));
    if (!screen ||
        !ScreenExchange::exportScreen(*config, *screen, fileUrl.toLocalFile(), m_filesPresenter)) {
        qCWarning(displayToUser).noquote() << tr("Screen Export Failed");
        return;
    }
    qCInfo(displayToUser).noquote() << tr("Screen Export Complete");
}

void DevicePresenter::exportLayer(const QString &path, const QUrl &fileUrl)
{
    Q_ASSERT(thread() == QThread::currentThread());
    const api::DashFunctionConfig *config = dashConfiguration();
    if (!config)
        return;
    const auto *layer =
            dynamic_cast<const api::Layer *>(m_configurationPresenter->messageAtPath(path));
    if (!layer ||
        !ScreenExchange::exportLayer(*config, *layer, fileUrl.toLocalFile(), m_filesPresenter)) {
        qCWarning(displayToUser).noquote() << tr("Layer Export Failed");
        return;
    }
    qCInfo(displayToUser).noquote() << tr("Layer Export Complete");
}

void DevicePresenter::importScreen(const QUrl &fileUrl)
{
    Q_ASSERT(thread() == QThread::currentThread());
    api::DashFunctionConfig *config = dashConfiguration();
    if (!config)
        return;
    switch (ScreenExchange::importScreen(fileUrl.toLocalFile(), *config, m_filesPresenter)) {
    case ScreenExchange::ImportStatus::Unreadable:
    case ScreenExchange::ImportStatus::AssetNotStored:
        qCWarning(displayToUser).noquote() << tr("Failed to import screen");
        return;
    case ScreenExchange::ImportStatus::Unparsable:
        qInfo() << "Failed to parse screen data";
        qCWarning(displayToUser).noquote() << tr("Failed to import screen");
        return;
    case ScreenExchange::ImportStatus::Imported:
        screensImported();
        return;
    }
}

void DevicePresenter::importLayer(const QUrl &fileUrl)
{
    Q_ASSERT(thread() == QThread::currentThread());
    api::DashFunctionConfig *config = dashConfiguration();
    if (!config)
        return;
    switch (ScreenExchange::importLayer(fileUrl.toLocalFile(), *config, m_filesPresenter)) {
    case ScreenExchange::ImportStatus::Unreadable:
    case ScreenExchange::ImportStatus::AssetNotStored:
        qCWarning(displayToUser).noquote() << tr("Failed to import layer");
        return;
    case ScreenExchange::ImportStatus::Unparsable:
        qInfo() << "Failed to parse layer data";
        qCWarning(displayToUser).noquote() << tr("Failed to import layer");
        return;
    case ScreenExchange::ImportStatus::Imported:
        screensImported();
        qCInfo(displayToUser).noquote() << tr("Layer Import Complete");
        return;
    }
}

// ---- image and font libraries ----------------------------------------------------------------

void DevicePresenter::removeUnreferencedFonts()
{
    const api::DashFunctionConfig *config = dashConfiguration();
    if (!config)
        return;
    const api::Screens &screens = config->screens();
    std::set<std::string> referenced;
    for (const auto *list : { &screens.screenconfigs(), &screens.staticscreenconfigs() }) {
        for (const api::ScreenConfig &screen : *list)
            referenced.merge(ExportDependencies::collectFonts(screen.gaugeconfigs()));
    }
    for (const api::Layer &layer : screens.layers())
        referenced.merge(ExportDependencies::collectFonts(layer.gaugeconfigs()));
    for (const api::ScreenOverlay &overlay : screens.overlays())
        referenced.insert(overlay.font());
    referenced.erase(std::string());

    int removed = 0;
    QStringList kept;
    const QStringList fonts = m_filesPresenter->deviceFonts();
    for (const QString &font : fonts) {
        if (referenced.count(font.toStdString()))
            continue;
        qInfo() << "Removing unreferenced font:" << font;
        if (m_filesPresenter->removeFileFromDevice(QStringLiteral("fonts/") + font))
            ++removed;
        else
            kept.append(font);
    }
    qCInfo(displayToUser).noquote() << tr("Removed %n unreferenced font(s)", nullptr, removed);
    if (!kept.isEmpty())
        qCWarning(displayToUser).noquote()
                << tr("These fonts could not be removed: %1").arg(kept.join(QLatin1String(", ")));
}

void DevicePresenter::saveImageFileToLibrary(const QUrl &fileUrl)
{
    const QString name = fileUrl.fileName(QUrl::FullyDecoded);
    if (const std::optional<QByteArray> data = m_filesPresenter->loadFile(fileUrl.toLocalFile()))
        m_filesPresenter->addFileDataToLibrary(name, *data);
}

void DevicePresenter::saveDriveImageFileToLibrary(const QString &fileName)
{
    if (!AssetName::isBareFileName(fileName)) {
        qInfo() << "Refusing a file name that is not a plain name:" << fileName;
        return;
    }
    const std::optional<QByteArray> data =
            m_filesPresenter->loadFile(m_filesPresenter->assetsFolderPrefix() + fileName);
    if (data)
        m_filesPresenter->addFileDataToLibrary(fileName, *data);
}

void DevicePresenter::saveLibraryImageFileToDevice(const QString &fileName)
{
    if (!AssetName::isBareFileName(fileName)) {
        qInfo() << "Refusing a file name that is not a plain name:" << fileName;
        return;
    }
    const std::optional<QByteArray> data =
            m_filesPresenter->loadFile(m_filesPresenter->libraryFolderPrefix() + fileName);
    if (data)
        m_filesPresenter->addFileDataToDevice(fileName, *data);
}

// ---- firmware --------------------------------------------------------------------------------

int DevicePresenter::deviceVersionLeadingNumber() const
{
    const QString version = m_connectedDeviceVersion.trimmed();
    return version.section(QLatin1Char('.'), 0, 0).toInt();
}

void DevicePresenter::compareSupportedAndDeviceFirmwareVersions()
{
    const QString device = m_connectedDeviceVersion.trimmed();
    const QString &supported = m_supportedFirmwareVersion;
    bool mismatch = false;
    QString message;
    if (BuildFlags::betaBuild) {
        // A beta build runs against whatever firmware the display has.
    } else if (deviceVersionLeadingNumber() >= 10) {
        mismatch = true;
        message = QStringLiteral("Device firmware uses an old version format (") + device +
                QStringLiteral(").\nPlease update the device firmware to version ") + supported +
                QStringLiteral(" or later.");
    } else if (isSameMajorMinorVersion(device, supported)) {
        message = QStringLiteral("Device firmware version is fully supported.");
    } else {
        mismatch = true;
        message = QStringLiteral("Device firmware version (") + device +
                QStringLiteral(") does not match the required version ") + supported +
                QStringLiteral(
                        ".\nPlease install compatible versions of device firmware and Lumaret.");
    }
    assign(this, m_supportedFirmwareVersionMismatch, mismatch,
           &DevicePresenter::supportedFirmwareVersionMismatchChanged);
    assign(this, m_supportedFirmwareVersionMismatchMessage, message,
           &DevicePresenter::supportedFirmwareVersionMismatchMessageChanged);
}

void DevicePresenter::updateAvailableFirmwareNewerThanDeviceFirmware()
{
    const bool before = m_availableFirmwareNewerThanDeviceFirmware;
    const QString &available = m_availableFirmwareVersion;
    bool newer = false;
    if (available.isEmpty() || m_connectedDeviceVersion.isEmpty())
        newer = false;
    else if (deviceVersionLeadingNumber() >= 10)
        newer = true; // any firmware replaces the old version scheme
    else
        newer = isVersionNewer(available, m_connectedDeviceVersion);
    assign(this, m_availableFirmwareNewerThanDeviceFirmware, newer,
           &DevicePresenter::availableFirmwareNewerThanDeviceFirmwareChanged);
    if (!before && newer)
        ToastManager::instance()->show(tr("Firmware update available: %1").arg(available),
                                       ToastManager::Info, 6000);
}

void DevicePresenter::setNewFirmwareReadyForInstall(const QString &version,
                                                    const QString &filenamePath)
{
    assign(this, m_availableFirmwareVersion, version,
           &DevicePresenter::availableFirmwareVersionChanged);
    assign(this, m_availableFirmwareVersionUrl, QUrl::fromLocalFile(filenamePath),
           &DevicePresenter::availableFirmwareVersionUrlChanged);
    updateAvailableFirmwareNewerThanDeviceFirmware();
}

void DevicePresenter::startSoftwareUpdate(const QUrl &fileUrl)
{
    if (!serviceAvailable("request dropped"))
        return;
    qCInfo(presenterDevice) << "starting software update:" << fileUrl;
    // The upload runs on this thread, where the service's network access manager lives.
    m_comms->sendSoftwareUpdate(fileUrl.toLocalFile());
}

void DevicePresenter::startFactoryReset()
{
    if (!serviceAvailable("request dropped"))
        return;
    qCInfo(presenterDevice) << "starting factory reset";
    m_comms->sendSoftwareUpdate(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/factory.swu"));
}

// ---- commands --------------------------------------------------------------------------------

void DevicePresenter::lockDevice(const QString &lockCode)
{
    if (!serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(
            m_comms, [comms = m_comms.data(), lockCode] { comms->lockDevice(lockCode); },
            Qt::AutoConnection);
}

void DevicePresenter::unlockDevice(const QString &lockCode)
{
    if (!serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(
            m_comms, [comms = m_comms.data(), lockCode] { comms->unlockDevice(lockCode); },
            Qt::AutoConnection);
}

void DevicePresenter::getLockStatus()
{
    if (!serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(
            m_comms, [comms = m_comms.data()] { comms->getLockStatus(); }, Qt::AutoConnection);
}

void DevicePresenter::setOdometer(uint newKms, const QString &password)
{
    if (!serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(
            m_comms,
            [comms = m_comms.data(), newKms, password] { comms->setOdometer(newKms, password); },
            Qt::AutoConnection);
}

void DevicePresenter::setTimeZone(const QString &timeZone)
{
    emit setTimeZoneRequested(timeZone);
}

void DevicePresenter::broadcastEvent(int id, double value)
{
    emit broadcastEventRequest(id, value);
}

void DevicePresenter::broadcastEventWithNotice(int id, double value, const QString &notice)
{
    QMetaObject::invokeMethod(
            m_comms,
            [comms = m_comms.data(), id, value, notice] {
                const bool taken = comms->broadcastEvent(id, value);
                QMetaObject::invokeMethod(
                        QCoreApplication::instance(),
                        [taken, notice] {
                            if (taken)
                                ToastManager::instance()->show(notice, ToastManager::Success, 3000);
                            else
                                qCWarning(displayToUser).noquote()
                                        << tr("The display did not answer; nothing was done.");
                        },
                        Qt::QueuedConnection);
            },
            Qt::AutoConnection);
}

void DevicePresenter::setActiveScreen(int screen_index)
{
    qCInfo(presenterDevice) << "Setting active screen:" << screen_index;
    if (screen_index < 0 || !serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(m_comms, "setActiveScreen", Qt::AutoConnection,
                              Q_ARG(int, screen_index));
}

void DevicePresenter::sendCanMessage(const QString &device, int address, const QList<uint> &data,
                                     bool testReceive)
{
    if (!serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(m_comms, "sendCanMessage", Qt::QueuedConnection,
                              Q_ARG(QString, device), Q_ARG(int, address),
                              Q_ARG(QList<uint>, data), Q_ARG(bool, testReceive));
}

void DevicePresenter::sendCanMessage(const QString &device, int address, const QList<uint> &data)
{
    sendCanMessage(device, address, data, false);
}

void DevicePresenter::ping()
{
    if (!serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(m_comms, "ping", Qt::QueuedConnection);
}

void DevicePresenter::discover()
{
    if (!serviceAvailable("request dropped"))
        return;
    // The service has no such method; the request is dropped.
    QMetaObject::invokeMethod(m_comms, "discover", Qt::QueuedConnection);
}

void DevicePresenter::downloadDebugDiagnostics()
{
    if (!serviceAvailable("request dropped"))
        return;
    WebBrowser::open(QUrl(m_comms->getMonitorHost() + QStringLiteral("/diag")),
                     tr("the display's debug file"));
}

void DevicePresenter::uploadCrashReport()
{
    if (!serviceAvailable("request dropped"))
        return;
    qCInfo(displayToUser).noquote() << tr("Uploading crash report...");
    CrashReporter::send(m_comms->getMonitorHost() + QStringLiteral("/diag"), QString());
}

void DevicePresenter::deleteConfigImageFile(const QString &fileName)
{
    m_filesPresenter->deleteAssetsFile(fileName);
}

void DevicePresenter::deleteImageLibraryFile(const QString &fileName)
{
    m_filesPresenter->deleteLibraryFile(fileName);
}

// ---- transfers -------------------------------------------------------------------------------

bool DevicePresenter::serviceAvailable(const char *refusal) const
{
    if (m_comms)
        return true;
    qCInfo(presenterDevice) << "Communications have stopped;" << refusal;
    return false;
}

void DevicePresenter::readConfiguration()
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!serviceAvailable("nothing read"))
        return;
    qCInfo(displayToUser).noquote() << tr("Reading configuration from device...");
    setReadFailure(QString());
    setHasSaveablePath(false);
    m_saveLocation.clear();

    QMetaObject::invokeMethod(
            m_comms,
            [comms = m_comms.data(), files = m_filesPresenter] {
                comms->readFunctionConfig(files);
                comms->readDeviceConfig();
            },
            Qt::AutoConnection);
}

void DevicePresenter::writeConfiguration()
{
    Q_ASSERT(thread() == QThread::currentThread());
    qCInfo(displayToUser).noquote() << tr("Writing configuration to device...");
    setConfigUpdateScreen();

    const std::shared_ptr<google::protobuf::Message> document =
            m_configurationPresenter->functionConfiguration();
    const auto *dash = dynamic_cast<const api::DashFunctionConfig *>(document.get());
    if (!dash) {
        onConfigurationWriteFailed(tr("There is no configuration to write"));
        return;
    }
    // A document left mounted by a load that failed is not the user's configuration: writing
    // it would replace the display's and remove its files.
    if (!m_configurationPresenter->active()) {
        qCInfo(presenterDevice) << "No active configuration; nothing written";
        onConfigurationWriteFailed(tr("There is no configuration to write"));
        return;
    }

    if (!serviceAvailable("nothing written"))
        return;

    // A snapshot: edits made while it travels neither reach the display nor disturb the transfer.
    auto snapshot = std::make_shared<api::DashFunctionConfig>(*dash);
    m_pendingWrites->append(m_changeCount);
    std::weak_ptr<QList<quint64>> pendingWrites = m_pendingWrites;
    QMetaObject::invokeMethod(
            m_comms,
            [comms = m_comms.data(), files = m_filesPresenter, snapshot, pendingWrites] {
                comms->sendConfiguration(snapshot, files);
                // Posted after whatever the transfer emitted, so it reaches the GUI thread after
                // the success signal, if there was one.
                QMetaObject::invokeMethod(
                        QCoreApplication::instance(),
                        [pendingWrites] {
                            if (const auto writes = pendingWrites.lock();
                                writes && !writes->isEmpty())
                                writes->removeFirst();
                        },
                        Qt::QueuedConnection);
            },
            Qt::AutoConnection);

    removeConfigUpdateScreen();
}

void DevicePresenter::writeDeviceConfiguration()
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!serviceAvailable("nothing written"))
        return;
    const std::shared_ptr<google::protobuf::Message> document =
            m_configurationPresenter->deviceConfiguration();
    const auto *settings = dynamic_cast<const api::DashDeviceConfig *>(document.get());
    if (!settings)
        return;
    auto snapshot = std::make_shared<api::DashDeviceConfig>(*settings);
    // The outcome comes back to this thread; settings edited meanwhile are not on the display.
    QMetaObject::invokeMethod(
            m_comms,
            [comms = m_comms.data(), snapshot, presenter = QPointer<DevicePresenter>(this),
             changeCount = m_settingsChangeCount] {
                const bool written = comms->writeDeviceConfig(snapshot);
                QMetaObject::invokeMethod(
                        QCoreApplication::instance(),
                        [presenter, written, changeCount] {
                            if (presenter)
                                presenter->onDeviceSettingsWritten(written, changeCount);
                        },
                        Qt::QueuedConnection);
            },
            Qt::AutoConnection);
}

void DevicePresenter::writePreferences()
{
    const QByteArray data = m_channelManager->preferencesDatabaseFileData();
    if (!data.isEmpty())
        emit preferencesUploadRequest(data);
}

void DevicePresenter::readPreferences()
{
    emit preferencesDownloadRequest();
}

void DevicePresenter::setConfigUpdateScreen()
{
    qCInfo(presenterDevice) << "Setting active screen: SCREEN_CONFIG_WRITING";
}

void DevicePresenter::removeConfigUpdateScreen()
{
    qCInfo(presenterDevice) << "Setting active screen: SCREEN_CONFIG_NONE";
}

// ---- properties ------------------------------------------------------------------------------

bool DevicePresenter::set_liveDataStreaming(bool liveDataStreaming)
{
    if (m_liveDataStreaming == liveDataStreaming)
        return false;
    m_liveDataStreaming = liveDataStreaming;
    emit liveDataStreamingChanged(m_liveDataStreaming);
    return true;
}

bool DevicePresenter::set_canDataStreaming(bool canDataStreaming)
{
    if (m_canDataStreaming == canDataStreaming)
        return false;
    m_canDataStreaming = canDataStreaming;
    emit canDataStreamingChanged(m_canDataStreaming);
    return true;
}

void DevicePresenter::setSupportedFirmwareVersion(const QString &version)
{
    assign(this, m_supportedFirmwareVersion, version,
           &DevicePresenter::supportedFirmwareVersionChanged);
}

void DevicePresenter::setConnected(bool connected)
{
    assign(this, m_connected, connected, &DevicePresenter::connectedChanged);
}

void DevicePresenter::setRespondingToPing(bool respondingToPing)
{
    assign(this, m_respondingToPing, respondingToPing, &DevicePresenter::respondingToPingChanged);
}

void DevicePresenter::setGrpcConnectionState(int grpcConnectionState)
{
    assign(this, m_grpcConnectionState, grpcConnectionState,
           &DevicePresenter::grpcConnectionStateChanged);
}

void DevicePresenter::setSync(bool sync)
{
    assign(this, m_sync, sync, &DevicePresenter::syncChanged);
}

void DevicePresenter::setConnectedDeviceVersion(const QString &connectedDeviceVersion)
{
    assign(this, m_connectedDeviceVersion, connectedDeviceVersion,
           &DevicePresenter::connectedDeviceVersionChanged);
}

void DevicePresenter::setConnectedDeviceSerialNumber(const QString &connectedDeviceSerialNumber)
{
    assign(this, m_connectedDeviceSerialNumber, connectedDeviceSerialNumber,
           &DevicePresenter::connectedDeviceSerialNumberChanged);
}

void DevicePresenter::setConnectedDeviceName(const QString &connectedDeviceName)
{
    assign(this, m_connectedDeviceName, connectedDeviceName,
           &DevicePresenter::connectedDeviceNameChanged);
}

void DevicePresenter::setConnectedDeviceIpAddress(const QString &connectedDeviceIpAddress)
{
    assign(this, m_connectedDeviceIpAddress, connectedDeviceIpAddress,
           &DevicePresenter::connectedDeviceIpAddressChanged);
}

void DevicePresenter::setLiveDataRateHz(float liveDataRateHz)
{
    assign(this, m_liveDataRateHz, liveDataRateHz, &DevicePresenter::liveDataRateHzChanged);
}

void DevicePresenter::setUploadProgress(float uploadProgress)
{
    assign(this, m_uploadProgress, uploadProgress, &DevicePresenter::uploadProgressChanged);
}

void DevicePresenter::setUploadMessage(const QString &uploadMessage)
{
    assign(this, m_uploadMessage, uploadMessage, &DevicePresenter::uploadMessageChanged);
}

void DevicePresenter::setUploadActive(bool uploadActive)
{
    assign(this, m_uploadActive, uploadActive, &DevicePresenter::uploadActiveChanged);
}

void DevicePresenter::setConnectionProgress(float connectionProgress)
{
    assign(this, m_connectionProgress, connectionProgress,
           &DevicePresenter::connectionProgressChanged);
}

void DevicePresenter::setConnectionStage(const QString &connectionStage)
{
    assign(this, m_connectionStage, connectionStage, &DevicePresenter::connectionStageChanged);
}

void DevicePresenter::setHasSaveablePath(bool hasSaveablePath)
{
    assign(this, m_hasSaveablePath, hasSaveablePath, &DevicePresenter::hasSaveablePathChanged);
}

void DevicePresenter::setIsFileContext(bool isFileContext)
{
    assign(this, m_isFileContext, isFileContext, &DevicePresenter::isFileContextChanged);
}

void DevicePresenter::setCurrentTimeZone(const QString &timeZone)
{
    assign(this, m_timeZone, timeZone, &DevicePresenter::timeZoneChanged);
}

void DevicePresenter::setProductString(const QString &productString)
{
    assign(this, m_productString, productString, &DevicePresenter::productStringChanged);
}

void DevicePresenter::setFirmwareFileExtension(const QString &firmwareFileExtension)
{
    assign(this, m_firmwareFileExtension, firmwareFileExtension,
           &DevicePresenter::firmwareFileExtensionChanged);
}

void DevicePresenter::setDeviceLocked(bool deviceLocked)
{
    assign(this, m_deviceLocked, deviceLocked, &DevicePresenter::deviceLockedChanged);
}

void DevicePresenter::setReadFailure(const QString &readFailure)
{
    assign(this, m_readFailure, readFailure, &DevicePresenter::readFailureChanged);
}

#include "moc_devicepresenter.cpp"
