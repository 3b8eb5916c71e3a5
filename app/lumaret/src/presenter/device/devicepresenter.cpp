#include "devicepresenter.h"

#include "channelmanager.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "deviceproperty.h"
#include "displaytouser.h"
#include "filespresenter.h"
#include "languagechanges.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "realtimechannelvaluesmodel.h"
#include "toastmanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaMethod>
#include <QQmlPropertyMap>
#include <QStringListModel>
#include <QThread>

using DeviceProperty::assign;

template<typename Service, typename T, typename Argument>
void DevicePresenter::mirror(void (Service::*serviceChanged)(Argument), T DevicePresenter::*member,
                             void (DevicePresenter::*changed)(Argument),
                             T (communications::*read)() const)
{
    connect(m_comms.data(), serviceChanged, this, [this, member, changed](Argument value) {
        assign(this, this->*member, T(value), changed);
    });
    if (read)
        assign(this, this->*member, (m_comms.data()->*read)(), changed);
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
    connect(&m_archives, &ArchiveOpener::stageChanged, this,
            &DevicePresenter::archiveStageChanged);
    connect(&m_archives, &ArchiveOpener::progressChanged, this,
            &DevicePresenter::archiveProgressChanged);

    // Everything from the communications service arrives queued: it emits on its own thread.
    // The copies read it directly, which is safe only because that thread has not started.
    mirror(&communications::connectedChanged, &DevicePresenter::m_connected,
           &DevicePresenter::connectedChanged, &communications::connected);
    mirror(&communications::respondingToPingChanged, &DevicePresenter::m_respondingToPing,
           &DevicePresenter::respondingToPingChanged, &communications::respondingToPing);
    mirror(&communications::grpcConnectionStateChanged, &DevicePresenter::m_grpcConnectionState,
           &DevicePresenter::grpcConnectionStateChanged, &communications::grpcConnectionState);
    mirror(&communications::connectedDeviceVersionChanged,
           &DevicePresenter::m_connectedDeviceVersion,
           &DevicePresenter::connectedDeviceVersionChanged, &communications::connectedDeviceVersion);
    mirror(&communications::connectedDeviceSerialNumberChanged,
           &DevicePresenter::m_connectedDeviceSerialNumber,
           &DevicePresenter::connectedDeviceSerialNumberChanged,
           &communications::connectedDeviceSerialNumber);
    mirror(&communications::connectedDeviceNameChanged, &DevicePresenter::m_connectedDeviceName,
           &DevicePresenter::connectedDeviceNameChanged, &communications::connectedDeviceName);
    mirror(&communications::connectedDeviceIpAddressChanged,
           &DevicePresenter::m_connectedDeviceIpAddress,
           &DevicePresenter::connectedDeviceIpAddressChanged,
           &communications::connectedDeviceIpAddress);
    mirror(&CommunicationsCommon::liveDataRateHzChanged, &DevicePresenter::m_liveDataRateHz,
           &DevicePresenter::liveDataRateHzChanged);
    mirror(&communications::uploadProgressChanged, &DevicePresenter::m_uploadProgress,
           &DevicePresenter::uploadProgressChanged);
    mirror(&communications::uploadActiveChanged, &DevicePresenter::m_uploadActive,
           &DevicePresenter::uploadActiveChanged);
    mirror(&communications::connectionProgressChanged, &DevicePresenter::m_connectionProgress,
           &DevicePresenter::connectionProgressChanged);
    mirror(&communications::timeZoneReceived, &DevicePresenter::m_timeZone,
           &DevicePresenter::timeZoneChanged);
    mirror(&communications::lockStatusReceived, &DevicePresenter::m_deviceLocked,
           &DevicePresenter::deviceLockedChanged);
    // Texts that stay in sight: kept as their parts, shown in the language of the moment.
    connect(m_comms, &communications::uploadMessageChanged, this,
            &DevicePresenter::setUploadMessage);
    connect(m_comms, &communications::connectionStageChanged, this,
            &DevicePresenter::setConnectionStage);
    if (LanguageChanges *languages = LanguageChanges::instance()) {
        connect(languages, &LanguageChanges::changed, this, [this] {
            setUploadMessage(m_uploadMessageParts);
            setConnectionStage(m_connectionStageParts);
            setReadFailure(m_readFailureParts);
        });
    }

    // The firmware checks follow the display's version; made after the copies above, so that
    // construction runs neither.
    m_firmware.setDeviceVersion(m_connectedDeviceVersion);
    connect(this, &DevicePresenter::connectedDeviceVersionChanged, this,
            [this](const QString &version) {
                m_firmware.setDeviceVersion(version);
                updateAvailableFirmwareNewerThanDeviceFirmware();
                compareSupportedAndDeviceFirmwareVersions();
            });
    connect(&m_firmware, &FirmwareFit::availableChanged, this,
            &DevicePresenter::availableFirmwareVersionChanged);
    connect(&m_firmware, &FirmwareFit::availableUrlChanged, this,
            &DevicePresenter::availableFirmwareVersionUrlChanged);
    connect(&m_firmware, &FirmwareFit::availableNewerChanged, this,
            &DevicePresenter::availableFirmwareNewerThanDeviceFirmwareChanged);
    connect(&m_firmware, &FirmwareFit::supportedChanged, this,
            &DevicePresenter::supportedFirmwareVersionChanged);
    connect(&m_firmware, &FirmwareFit::mismatchChanged, this,
            &DevicePresenter::supportedFirmwareVersionMismatchChanged);
    connect(&m_firmware, &FirmwareFit::mismatchMessageChanged, this,
            &DevicePresenter::supportedFirmwareVersionMismatchMessageChanged);

    connect(m_comms, &communications::binaryConfigurationReceived, this,
            &DevicePresenter::onBinaryConfigurationReceived);
    connect(m_comms, &communications::deviceConfigReceived, this,
            &DevicePresenter::onDeviceConfigReceived);
    connect(m_configurationPresenter, &ConfigurationPresenter::configChanged, this,
            &DevicePresenter::onConfigChanged);
    connect(m_configurationPresenter, &ConfigurationPresenter::justAfterMountingConfig, this,
            &DevicePresenter::configMounted);
    // The display's files travel with its configuration: a file copied into, replaced in or
    // removed from the cache is on the display only after the next write. A read changes the
    // cache too, but only on its way to success, which marks the display as holding all.
    connect(m_filesPresenter, &FilesPresenter::deviceFilesChanged, this,
            &DevicePresenter::onDeviceFilesChanged);
    connect(m_comms, &communications::configurationAndImagesReceived, this, [this](bool success) {
        m_readToRetry = false;
        m_configurationPresenter->setActive(success);
        // The configuration is the display's, but the channels it names are still those of the
        // previous database: the application does not hold what the display holds.
        if (!m_readDatabaseRefusal.isEmpty()) {
            setConfigurationHeld(false);
            setReadFailure(m_readDatabaseRefusal);
            return;
        }
        setConfigurationHeld(true);
        if (success)
            setReadFailure(TextParts());
    });
    // The channel database of a read reaches the catalogue before the read's end does: both
    // come queued from the communications thread, in that order.
    if (m_channelManager)
        connect(m_channelManager, &ChannelManager::channelDatabaseRefused, this,
                [this](const TextParts &message) {
                    if (*m_readsRunning > 0)
                        m_readDatabaseRefusal = message;
                });
    connect(m_comms, &communications::configurationReadFailed, this,
            &DevicePresenter::onConfigurationReadFailed);
    connect(m_comms, &communications::configurationAndImagesSent, this,
            &DevicePresenter::onConfigurationAndImagesSent);
    connect(m_comms, &communications::configurationWriteFailed, this,
            &DevicePresenter::onConfigurationWriteFailed);
    // The mirror announces each change of the service's `connected`, and only those.
    connect(this, &DevicePresenter::connectedChanged, this, [this](bool connected) {
        if (!connected) {
            setConfigurationHeld(false);
            return;
        }
        // The window reads a display that comes back to an empty editor. A read the user asked
        // for that failed is made again too, while the configuration shown has not been edited
        // since: nothing of the user's is replaced.
        if (m_readToRetry && m_configurationPresenter->active()) {
            qCInfo(presenterDevice) << "The display is back; reading again after a failed read";
            m_readToRetry = false;
            readConfiguration();
        }
    });
    connect(m_comms, &communications::availableTimeZonesReceived, this,
            [this](const QStringList &zones) { m_availableTimeZones->setStringList(zones); });
    connect(this, &DevicePresenter::setTimeZoneRequested, m_comms, &communications::setTimeZone);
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
    connect(m_comms, &communications::lockRequestFinished, this,
            &DevicePresenter::lockRequestFinished);
}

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
    // An edit after a failed read is not replaced by reading again.
    m_readToRetry = false;
    ++m_changeCount;
    setConfigurationHeld(false);
}

void DevicePresenter::onDeviceFilesChanged()
{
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

void DevicePresenter::onConfigurationReadFailed(const TextParts &reason)
{
    // The configuration on screen, if any, stays: it is still the last one read or opened
    // whole. The user learns why the read stopped and may read again. What the display holds
    // is not known any more: the read was asked for because it may have changed.
    setConfigurationHeld(false);
    m_readToRetry = true;
    const TextParts message =
            TextParts("DevicePresenter",
                      QT_TR_NOOP("Reading the configuration from the display failed. %1"))
                    .arg(reason);
    setReadFailure(message);
    qCWarning(displayToUser).noquote() << message.toString();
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
    // A configuration opened after a failed read is the user's choice now.
    m_readToRetry = false;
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
    if (!serviceAvailable("nothing read") || !m_archives.idle("nothing read"))
        return;
    qCInfo(displayToUser).noquote() << tr("Reading configuration from device...");
    setReadFailure(TextParts());
    ++*m_readsRunning;
    m_readDatabaseRefusal = TextParts();
    setHasSaveablePath(false);
    m_saveLocation.clear();

    std::weak_ptr<int> readsRunning = m_readsRunning;
    QMetaObject::invokeMethod(
            m_comms,
            [comms = m_comms.data(), files = m_filesPresenter, readsRunning,
             presenter = QPointer<DevicePresenter>(this)] {
                comms->readFunctionConfig(files);
                // Posted after whatever the configuration's read emitted: it has ended, however
                // it went, even where it could not start and emitted nothing. The device
                // settings that follow touch neither the configuration nor its files.
                handBack(presenter, [readsRunning] {
                    if (const auto reads = readsRunning.lock(); reads && *reads > 0)
                        --*reads;
                });
                comms->readDeviceConfig();
            },
            Qt::AutoConnection);
}

bool DevicePresenter::readsIdle(const QString &fileName) const
{
    if (*m_readsRunning == 0)
        return true;
    qCWarning(displayToUser).noquote()
            << tr("%1 was not opened: the configuration is still being read from the display.")
                       .arg(fileName);
    return false;
}

void DevicePresenter::writeConfiguration()
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_archives.idle("nothing written"))
        return;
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
            [comms = m_comms.data(), files = m_filesPresenter, snapshot, pendingWrites,
             presenter = QPointer<DevicePresenter>(this)] {
                comms->sendConfiguration(snapshot, files);
                // Posted after whatever the transfer emitted, so it reaches the GUI thread after
                // the success signal, if there was one.
                handBack(presenter, [pendingWrites] {
                    if (const auto writes = pendingWrites.lock(); writes && !writes->isEmpty())
                        writes->removeFirst();
                });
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
                handBack(presenter, [presenter, written, changeCount] {
                    if (presenter)
                        presenter->onDeviceSettingsWritten(written, changeCount);
                });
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
    m_firmware.setSupported(version);
}

void DevicePresenter::setSync(bool sync)
{
    assign(this, m_sync, sync, &DevicePresenter::syncChanged);
}

void DevicePresenter::setHasSaveablePath(bool hasSaveablePath)
{
    assign(this, m_hasSaveablePath, hasSaveablePath, &DevicePresenter::hasSaveablePathChanged);
}

void DevicePresenter::setIsFileContext(bool isFileContext)
{
    assign(this, m_isFileContext, isFileContext, &DevicePresenter::isFileContextChanged);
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

void DevicePresenter::setReadFailure(const TextParts &readFailure)
{
    m_readFailureParts = readFailure;
    assign(this, m_readFailure, readFailure.toString(), &DevicePresenter::readFailureChanged);
}

void DevicePresenter::setUploadMessage(const TextParts &uploadMessage)
{
    m_uploadMessageParts = uploadMessage;
    assign(this, m_uploadMessage, uploadMessage.toString(), &DevicePresenter::uploadMessageChanged);
}

void DevicePresenter::setConnectionStage(const TextParts &connectionStage)
{
    m_connectionStageParts = connectionStage;
    assign(this, m_connectionStage, connectionStage.toString(),
           &DevicePresenter::connectionStageChanged);
}

#include "moc_devicepresenter.cpp"