#include "devicepresenter.h"

#include "assetname.h"
#include "buildflags.h"
#include "channelmanager.h"
#include "communications.h"
#include "configarchive.h"
#include "configurationpresenter.h"
#include "crashreporter.h"
#include "displaytouser.h"
#include "exportdependencies.h"
#include "filespresenter.h"
#include "languagechanges.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "realtimechannelvaluesmodel.h"
#include "screenexchange.h"
#include "toastmanager.h"
#include "webbrowser.h"
#include "versionstrings.h"

#include <algorithm>
#include <set>
#include <string>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>
#include <QQmlPropertyMap>
#include <QStringListModel>
#include <QThread>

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
    m_archivePool.setMaxThreadCount(1);
    m_archivePool.setObjectName(QStringLiteral("Archive reader"));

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
    // The display's files travel with its configuration: a file copied into, replaced in or
    // removed from the cache is on the display only after the next write. A read changes the
    // cache too, but only on its way to success, which marks the display as holding all.
    connect(m_filesPresenter, &FilesPresenter::deviceFilesChanged, this,
            &DevicePresenter::onDeviceFilesChanged);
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
        m_readRunning = false;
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
            setReadFailure(QString());
    });
    // The channel database of a read reaches the catalogue before the read's end does: both
    // come queued from the communications thread, in that order.
    if (m_channelManager)
        connect(m_channelManager, &ChannelManager::channelDatabaseRefused, this,
                [this](const QString &message) {
                    if (m_readRunning)
                        m_readDatabaseRefusal = message;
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
    // The pages show the firmware message for as long as it holds: it speaks the new language.
    if (LanguageChanges *languages = LanguageChanges::instance()) {
        connect(languages, &LanguageChanges::changed, this, [this] {
            if (!m_supportedFirmwareVersionMismatchMessage.isEmpty())
                compareSupportedAndDeviceFirmwareVersions();
        });
    }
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

DevicePresenter::~DevicePresenter()
{
    // A file being opened uses the file collections, which outlive the presenter; what it
    // reports afterwards is dropped with the presenter's pending events.
    m_archivePool.waitForDone();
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

void DevicePresenter::onConfigurationReadFailed(const QString &reason)
{
    m_readRunning = false;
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
    FilesPresenter *files = m_filesPresenter;
    // Read, checked and stored off the GUI thread: an archive of hundreds of megabytes keeps the
    // window answering while it opens.
    runArchiveWork(
            QFileInfo(localPath).fileName(),
            [localPath, files](const ArchiveLimits::Progress &progress) {
                return ConfigArchive::load(localPath, files, progress);
            },
            [this, fileUrl](ConfigArchive::LoadResult result) {
                finishLoadingConfiguration(fileUrl, std::move(result));
            });
}

void DevicePresenter::finishLoadingConfiguration(const QUrl &fileUrl,
                                                 ConfigArchive::LoadResult result)
{
    using Status = ConfigArchive::LoadResult::Status;
    const QString shown = QDir::toNativeSeparators(fileUrl.toLocalFile());
    // Whatever went wrong, the configuration that is open stays open, and its files with it.
    QString failure;
    switch (result.status) {
    case Status::UnpackageFailed:
        failure = result.unpackFailure == UnpackFailure::Unreadable
                ? tr("Could not open %1: the file cannot be read.").arg(shown)
                : tr("Could not open %1: it is not a configuration file, or it was changed after "
                     "it was saved.")
                          .arg(shown);
        break;
    case Status::TooLarge:
        failure = result.oversizedEntry.isEmpty()
                ? tr("Could not open %1: it unpacks to more than a display holds (%2 MiB).")
                          .arg(shown)
                          .arg(ArchiveLimits::maxArchiveBytes / (1024 * 1024))
                : tr("Could not open %1: %2 in it is larger than a display takes (%3 MiB).")
                          .arg(shown, result.oversizedEntry)
                          .arg(ArchiveLimits::maxEntryBytes / (1024 * 1024));
        break;
    case Status::ParseFailed:
        failure = tr("Could not open %1: the configuration in it cannot be read.").arg(shown);
        break;
    case Status::StoreFailed:
        // Neither the document nor the device files changed.
        failure = tr("Could not open the configuration %1: its files could not be stored on "
                     "this computer")
                          .arg(shown);
        break;
    case Status::Loaded:
        break;
    }
    if (!failure.isEmpty()) {
        qCWarning(displayToUser).noquote() << failure;
        return;
    }

    // A file moved or renamed since it was saved carries its new name.
    result.config->set_filename(fileUrl.fileName(QUrl::FullyDecoded).toStdString());
    m_saveLocation = fileUrl;
    setHasSaveablePath(true);
    if (result.channelsDb)
        emit channelDatabaseLoaded(*result.channelsDb);
    setIsFileContext(true);
    m_configurationPresenter->setBinaryConfiguration(std::move(result.config));
    m_configurationPresenter->set_currentFilename(fileUrl.toLocalFile());
    m_configurationPresenter->setActive(true);
}

// ---- opening files off the GUI thread --------------------------------------------------------

namespace {

// The share of the whole that each step takes on the progress bar: reading the file, then
// unpacking and checking it, then storing its files.
float overallProgress(ArchiveLimits::Step step, qint64 done, qint64 total)
{
    const float part = total > 0 ? float(std::clamp<qint64>(done, 0, total)) / float(total) : 0.f;
    switch (step) {
    case ArchiveLimits::Step::Reading:
        return 0.4f * part;
    case ArchiveLimits::Step::Unpacking:
        return 0.4f + 0.1f * part;
    case ArchiveLimits::Step::Storing:
        break;
    }
    return 0.5f + 0.5f * part;
}

QString stageText(ArchiveLimits::Step step, const QString &fileName)
{
    switch (step) {
    case ArchiveLimits::Step::Reading:
        return DevicePresenter::tr("Reading %1...").arg(fileName);
    case ArchiveLimits::Step::Unpacking:
        return DevicePresenter::tr("Checking %1...").arg(fileName);
    case ArchiveLimits::Step::Storing:
        break;
    }
    return DevicePresenter::tr("Storing the files of %1...").arg(fileName);
}

}

template<typename Work, typename Done>
bool DevicePresenter::runArchiveWork(const QString &fileName, Work work, Done done)
{
    if (!m_archiveStage.isEmpty()) {
        qCWarning(displayToUser).noquote()
                << tr("%1 was not opened: another file is still being opened.").arg(fileName);
        return false;
    }
    setArchiveStage(stageText(ArchiveLimits::Step::Reading, fileName));
    setArchiveProgress(0);

    // Called on the archive thread; only a change of step or of a whole percent reaches the
    // window.
    auto last = std::make_shared<std::pair<int, int>>(-1, -1);
    ArchiveLimits::Progress progress = [this, fileName, last](ArchiveLimits::Step step, qint64 done,
                                                              qint64 total) {
        const float fraction = overallProgress(step, done, total);
        const std::pair<int, int> now { int(step), int(fraction * 100) };
        if (now == *last)
            return;
        *last = now;
        QMetaObject::invokeMethod(
                this,
                [this, stage = stageText(step, fileName), fraction] {
                    setArchiveStage(stage);
                    setArchiveProgress(fraction);
                },
                Qt::QueuedConnection);
    };
    m_archivePool.start([this, work = std::move(work), done = std::move(done), progress]() mutable {
        auto result = std::make_shared<decltype(work(progress))>(work(progress));
        // Posted after every progress notice, so it lands last and clears the stage.
        QMetaObject::invokeMethod(
                this,
                [this, result, done = std::move(done)]() mutable {
                    setArchiveStage(QString());
                    setArchiveProgress(0);
                    done(std::move(*result));
                },
                Qt::QueuedConnection);
    });
    return true;
}

bool DevicePresenter::archiveIdle(const char *refusal) const
{
    if (m_archiveStage.isEmpty())
        return true;
    qCInfo(presenterDevice) << "A file is being opened;" << refusal;
    qCWarning(displayToUser).noquote()
            << tr("Wait until the file being opened is open, then try again.");
    return false;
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
    if (!dashConfiguration())
        return;
    const QString localPath = fileUrl.toLocalFile();
    FilesPresenter *files = m_filesPresenter;
    runArchiveWork(
            QFileInfo(localPath).fileName(),
            [localPath, files](const ArchiveLimits::Progress &progress) {
                return ScreenExchange::readScreen(localPath, files, progress);
            },
            [this, localPath](const ScreenExchange::Read &read) {
                finishImport(true, localPath, read);
            });
}

void DevicePresenter::importLayer(const QUrl &fileUrl)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!dashConfiguration())
        return;
    const QString localPath = fileUrl.toLocalFile();
    FilesPresenter *files = m_filesPresenter;
    runArchiveWork(
            QFileInfo(localPath).fileName(),
            [localPath, files](const ArchiveLimits::Progress &progress) {
                return ScreenExchange::readLayer(localPath, files, progress);
            },
            [this, localPath](const ScreenExchange::Read &read) {
                finishImport(false, localPath, read);
            });
}

void DevicePresenter::finishImport(bool screen, const QString &localPath,
                                   const ScreenExchange::Read &read)
{
    const QString failed = screen ? tr("Failed to import screen") : tr("Failed to import layer");
    const QString shown = QDir::toNativeSeparators(localPath);
    switch (read.status) {
    case ScreenExchange::ImportStatus::Unreadable:
    case ScreenExchange::ImportStatus::AssetNotStored:
        qCWarning(displayToUser).noquote() << failed;
        return;
    case ScreenExchange::ImportStatus::TooLarge:
        qInfo().noquote() << failed;
        qCWarning(displayToUser).noquote()
                << (read.oversizedEntry.isEmpty()
                            ? tr("%1 was not imported: it unpacks to more than a display holds "
                                 "(%2 MiB).")
                                      .arg(shown)
                                      .arg(ArchiveLimits::maxArchiveBytes / (1024 * 1024))
                            : tr("%1 was not imported: %2 in it is larger than a display takes "
                                 "(%3 MiB).")
                                      .arg(shown, read.oversizedEntry)
                                      .arg(ArchiveLimits::maxEntryBytes / (1024 * 1024)));
        return;
    case ScreenExchange::ImportStatus::Unparsable:
        // Nothing changed, and the user learns it.
        qInfo() << (screen ? "Failed to parse screen data" : "Failed to parse layer data");
        qCWarning(displayToUser).noquote() << failed;
        return;
    case ScreenExchange::ImportStatus::Imported:
        break;
    }
    // The configuration may have been closed while the file was read; its assets stay in the
    // cache, as an import that went on keeps them.
    api::DashFunctionConfig *config = dashConfiguration();
    if (!config) {
        qCWarning(displayToUser).noquote() << failed;
        return;
    }
    if (screen) {
        ScreenExchange::addScreen(static_cast<const api::ExportedScreen &>(*read.document),
                                  *config);
        screensImported();
    } else {
        ScreenExchange::addLayer(static_cast<const api::ExportedLayer &>(*read.document), *config);
        screensImported();
        qCInfo(displayToUser).noquote() << tr("Layer Import Complete");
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
        message = tr("Device firmware uses an old version format (%1).\nPlease update the "
                     "device firmware to version %2 or later.")
                          .arg(device, supported);
    } else if (isSameMajorMinorVersion(device, supported)) {
        message = tr("Device firmware version is fully supported.");
    } else {
        mismatch = true;
        message = tr("Device firmware version (%1) does not match the required version "
                     "%2.\nPlease install compatible versions of device firmware and Lumaret.")
                          .arg(device, supported);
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
    // Handed to the communications thread, which runs the upload.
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
    if (!serviceAvailable("nothing read") || !archiveIdle("nothing read"))
        return;
    qCInfo(displayToUser).noquote() << tr("Reading configuration from device...");
    setReadFailure(QString());
    m_readRunning = true;
    m_readDatabaseRefusal.clear();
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
    if (!archiveIdle("nothing written"))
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

void DevicePresenter::setArchiveStage(const QString &archiveStage)
{
    assign(this, m_archiveStage, archiveStage, &DevicePresenter::archiveStageChanged);
}

void DevicePresenter::setArchiveProgress(float archiveProgress)
{
    assign(this, m_archiveProgress, archiveProgress, &DevicePresenter::archiveProgressChanged);
}

#include "moc_devicepresenter.cpp"
