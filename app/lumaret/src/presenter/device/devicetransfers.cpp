#include "devicetransfers.h"

#include "archiveopener.h"
#include "channelmanager.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "devicelink.h"
#include "deviceproperty.h"
#include "displaytouser.h"
#include "filespresenter.h"
#include "languagechanges.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "toastmanager.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QThread>

using DeviceLink::handBack;
using DeviceLink::serviceAvailable;
using DeviceProperty::assign;

// The texts keep the device presenter's context in the catalogues: it publishes them.

DeviceTransfers::DeviceTransfers(communications *comms,
                                 ConfigurationPresenter *configurationPresenter,
                                 FilesPresenter *filesPresenter, ChannelManager *channelManager,
                                 const ArchiveOpener &opener, QObject *parent)
    : QObject(parent), m_comms(comms), m_configurationPresenter(configurationPresenter),
      m_filesPresenter(filesPresenter), m_channelManager(channelManager), m_opener(opener)
{
    // Everything from the communications service arrives queued: it emits on its own thread.
    connect(comms, &communications::binaryConfigurationReceived, this,
            &DeviceTransfers::onBinaryConfigurationReceived);
    connect(comms, &communications::deviceConfigReceived, this,
            &DeviceTransfers::onDeviceConfigReceived);
    connect(m_configurationPresenter, &ConfigurationPresenter::configChanged, this,
            &DeviceTransfers::onConfigChanged);
    // A configuration that takes the place of the open one is held where it came from (a file,
    // the display); one closed holds nothing to lose.
    connect(m_configurationPresenter, &ConfigurationPresenter::documentReplaced, this,
            [this](ConfigurationPresenter::ConfigType type) {
                if (type == ConfigurationPresenter::Function)
                    keptAt(m_changeCount);
            });
    connect(m_configurationPresenter, &ConfigurationPresenter::activeChanged, this,
            &DeviceTransfers::updateUnsavedWork);
    // The display's files travel with its configuration: a file copied into, replaced in or
    // removed from the cache is on the display only after the next write. A read changes the
    // cache too, but only on its way to success, which marks the display as holding all.
    connect(m_filesPresenter, &FilesPresenter::deviceFilesChanged, this,
            &DeviceTransfers::documentChanged);
    connect(comms, &communications::configurationAndImagesReceived, this,
            &DeviceTransfers::onConfigurationAndImagesReceived);
    // The channel database of a read reaches the catalogue before the read's end does: both
    // come queued from the communications thread, in that order.
    if (m_channelManager)
        connect(m_channelManager, &ChannelManager::channelDatabaseRefused, this,
                [this](const TextParts &message) {
                    if (*m_readsRunning > 0)
                        m_readDatabaseRefusal = message;
                });
    connect(comms, &communications::configurationReadFailed, this,
            &DeviceTransfers::onConfigurationReadFailed);
    connect(comms, &communications::configurationAndImagesSent, this,
            &DeviceTransfers::onConfigurationAndImagesSent);
    connect(comms, &communications::configurationWriteFailed, this,
            &DeviceTransfers::onConfigurationWriteFailed);
    // Why the read stopped stays in sight: it speaks a language chosen meanwhile.
    if (LanguageChanges *languages = LanguageChanges::instance())
        connect(languages, &LanguageChanges::changed, this,
                [this] { setReadFailure(m_readFailureParts); });
}

// ---- incoming documents and the sync flag --------------------------------------------------

void DeviceTransfers::onBinaryConfigurationReceived(std::shared_ptr<api::DashFunctionConfig> config)
{
    if (!config)
        return;
    const bool started = !m_readTargets->isEmpty();
    if (started &&
        !m_configurationPresenter->landing(
                m_readTargets->first().configuration,
                QCoreApplication::translate(
                        "DevicePresenter", "The configuration read from the display was not opened"))) {
        m_readTargets->first().dropped = true;
        // The display's files are in the cache all the same.
        m_filesPresenter->rescanFiles();
        return;
    }
    m_configurationPresenter->set_currentFilename(QString::fromStdString(config->filename()));
    emit displayConfigurationArrived();
    m_configurationPresenter->setBinaryConfiguration(std::move(config));
    // The device settings that follow belong to this configuration.
    if (started && !m_readTargets->isEmpty())
        m_readTargets->first().configuration = m_configurationPresenter->target();
    qCInfo(presenterDevice) << "Refreshing local images";
    m_filesPresenter->rescanFiles();
}

void DeviceTransfers::onDeviceConfigReceived(std::shared_ptr<api::DashDeviceConfig> config)
{
    if (!config)
        return;
    if (!m_readTargets->isEmpty()) {
        // Told once, with the configuration it came with.
        if (m_readTargets->first().dropped)
            return;
        if (!m_configurationPresenter->landing(
                    m_readTargets->first().configuration,
                    QCoreApplication::translate(
                            "DevicePresenter",
                            "The device settings read from the display were not opened")))
            return;
    }
    // What the display sent is what it holds: mounting it at the end of a read is no edit.
    m_mountingDisplaySettings = true;
    m_configurationPresenter->setBinaryDeviceConfiguration(std::move(config));
    m_mountingDisplaySettings = false;
    setSettingsHeld(true);
}

void DeviceTransfers::onConfigChanged(int type)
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
    setSync(false);
    updateUnsavedWork();
}

void DeviceTransfers::documentChanged()
{
    ++m_changeCount;
    setSync(false);
    updateUnsavedWork();
}

void DeviceTransfers::configurationSaved()
{
    keptAt(m_changeCount);
}

void DeviceTransfers::keptAt(quint64 count)
{
    // A write that ends late keeps only what it took; a save made since may keep more.
    m_keptCount = std::max(m_keptCount, count);
    updateUnsavedWork();
}

void DeviceTransfers::updateUnsavedWork()
{
    assign(this, m_unsavedWork,
           m_configurationPresenter->active() && m_changeCount != m_keptCount,
           &DeviceTransfers::unsavedWorkChanged);
}

void DeviceTransfers::configurationMounted()
{
    m_readToRetry = false;
}

void DeviceTransfers::connectionChanged(bool connected)
{
    if (!connected) {
        setSync(false);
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
}

void DeviceTransfers::onConfigurationAndImagesReceived(bool success)
{
    m_readToRetry = false;
    // Nothing of a read whose configuration was not opened is shown.
    if (!m_readTargets->isEmpty() && m_readTargets->first().dropped) {
        setSync(false);
        return;
    }
    // What the display sent is on the display, with the files the read brought into the cache
    // (their notices may come after the configuration was mounted).
    if (success)
        keptAt(m_changeCount);
    m_configurationPresenter->setActive(success);
    // The configuration is the display's, but the channels it names are still those of the
    // previous database: the application does not hold what the display holds.
    if (!m_readDatabaseRefusal.isEmpty()) {
        setSync(false);
        setReadFailure(m_readDatabaseRefusal);
        return;
    }
    setSync(true);
    if (success)
        setReadFailure(TextParts());
}

void DeviceTransfers::onConfigurationAndImagesSent()
{
    // Every write started here has its snapshot's count at the front while it runs; a write
    // from anywhere else has nothing to compare with.
    if (m_pendingWrites->isEmpty() || m_pendingWrites->first() == m_changeCount)
        setSync(true);
    // The display holds the configuration as it was when the write took it.
    keptAt(m_pendingWrites->isEmpty() ? m_changeCount : m_pendingWrites->first());
}

void DeviceTransfers::onConfigurationReadFailed(const TextParts &reason)
{
    // The configuration on screen, if any, stays: it is still the last one read or opened
    // whole. The user learns why the read stopped and may read again. What the display holds
    // is not known any more: the read was asked for because it may have changed.
    setSync(false);
    m_readToRetry = true;
    const TextParts message =
            TextParts("DevicePresenter",
                      QT_TRANSLATE_NOOP("DevicePresenter",
                                        "Reading the configuration from the display failed. %1"))
                    .arg(reason);
    setReadFailure(message);
    qCWarning(displayToUser).noquote() << message.toString();
}

void DeviceTransfers::onConfigurationWriteFailed(const QString &reason)
{
    // The display may hold part of the write: it cannot count as holding the configuration.
    setSync(false);
    qCWarning(displayToUser).noquote()
            << QCoreApplication::translate("DevicePresenter",
                                           "Writing the configuration to the display failed. %1")
                       .arg(reason);
}

void DeviceTransfers::onDeviceSettingsWritten(bool written, quint64 changeCount,
                                              const TextParts &failure)
{
    if (written && changeCount == m_settingsChangeCount)
        setSettingsHeld(true);
    if (written)
        ToastManager::instance()->show(
                QCoreApplication::translate("DevicePresenter",
                                            "Device settings written to the display"),
                ToastManager::Success, 3000);
    else
        qCWarning(displayToUser).noquote() << communications::failedBecause(
                QCoreApplication::translate("DevicePresenter",
                                            "The device settings could not be written"),
                failure);
}

void DeviceTransfers::setSettingsHeld(bool held)
{
    if (m_settingsHeld == held)
        return;
    m_settingsHeld = held;
    emit deviceSettingsUnsavedChanged(!m_settingsHeld);
}

void DeviceTransfers::setSync(bool sync)
{
    assign(this, m_sync, sync, &DeviceTransfers::syncChanged);
}

void DeviceTransfers::setReadFailure(const TextParts &readFailure)
{
    m_readFailureParts = readFailure;
    assign(this, m_readFailure, readFailure.toString(), &DeviceTransfers::readFailureChanged);
}

// ---- transfers -------------------------------------------------------------------------------

void DeviceTransfers::readConfiguration()
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!serviceAvailable(m_comms, "nothing read") || !m_opener.idle("nothing read"))
        return;
    qCInfo(displayToUser).noquote() << QCoreApplication::translate(
            "DevicePresenter", "Reading configuration from device...");
    setReadFailure(TextParts());
    ++*m_readsRunning;
    m_readTargets->append({ m_configurationPresenter->target() });
    m_readDatabaseRefusal = TextParts();
    emit readStarted();

    std::weak_ptr<int> readsRunning = m_readsRunning;
    std::weak_ptr<QList<ReadTarget>> readTargets = m_readTargets;
    QMetaObject::invokeMethod(
            m_comms,
            [comms = m_comms.data(), files = m_filesPresenter, readsRunning, readTargets,
             transfers = QPointer<DeviceTransfers>(this)] {
                comms->readFunctionConfig(files);
                // Posted after whatever the configuration's read emitted: it has ended, however
                // it went, even where it could not start and emitted nothing. The device
                // settings that follow touch neither the configuration nor its files.
                handBack(transfers, [readsRunning] {
                    if (const auto reads = readsRunning.lock(); reads && *reads > 0)
                        --*reads;
                });
                comms->readDeviceConfig();
                handBack(transfers, [readTargets] {
                    if (const auto targets = readTargets.lock(); targets && !targets->isEmpty())
                        targets->removeFirst();
                });
            },
            Qt::AutoConnection);
}

bool DeviceTransfers::readsIdle(const QString &fileName) const
{
    if (*m_readsRunning == 0)
        return true;
    qCWarning(displayToUser).noquote()
            << QCoreApplication::translate(
                       "DevicePresenter",
                       "%1 was not opened: the configuration is still being read from the display.")
                       .arg(fileName);
    return false;
}

void DeviceTransfers::writeConfiguration()
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_opener.idle("nothing written"))
        return;
    // Files added before the write was asked for are still being checked off the window's
    // thread: the write goes once they are stored or refused, so that it carries them, and only
    // while the document it was asked of is the one shown.
    if (m_filesPresenter->intakeBusy()) {
        // Said at every ask: a write that waits without a word looks like one that never came.
        qCInfo(displayToUser).noquote() << QCoreApplication::translate(
                "DevicePresenter",
                "The configuration will be written once the files being checked are stored or "
                "refused.");
        if (m_writeAfterIntake)
            return;
        const std::weak_ptr<google::protobuf::Message> asked =
                m_configurationPresenter->functionConfiguration();
        m_writeAfterIntake = connect(
                m_filesPresenter, &FilesPresenter::intakeStageChanged, this,
                [this, asked](const QString &stage) {
                    if (!stage.isEmpty())
                        return;
                    disconnect(m_writeAfterIntake);
                    m_writeAfterIntake = {};
                    if (asked.lock() == m_configurationPresenter->functionConfiguration())
                        writeConfiguration();
                    else
                        qCInfo(displayToUser).noquote() << QCoreApplication::translate(
                                "DevicePresenter",
                                "Nothing was written: another configuration was opened while "
                                "files were checked.");
                });
        return;
    }
    qCInfo(displayToUser).noquote()
            << QCoreApplication::translate("DevicePresenter", "Writing configuration to device...");
    setConfigUpdateScreen();

    const QString nothingToWrite =
            QCoreApplication::translate("DevicePresenter", "There is no configuration to write");
    const std::shared_ptr<google::protobuf::Message> document =
            m_configurationPresenter->functionConfiguration();
    const auto *dash = dynamic_cast<const api::DashFunctionConfig *>(document.get());
    if (!dash) {
        onConfigurationWriteFailed(nothingToWrite);
        return;
    }
    // A document left mounted by a load that failed is not the user's configuration: writing
    // it would replace the display's and remove its files.
    if (!m_configurationPresenter->active()) {
        qCInfo(presenterDevice) << "No active configuration; nothing written";
        onConfigurationWriteFailed(nothingToWrite);
        return;
    }

    if (!serviceAvailable(m_comms, "nothing written"))
        return;

    // A snapshot: edits made while it travels neither reach the display nor disturb the transfer.
    auto snapshot = std::make_shared<api::DashFunctionConfig>(*dash);
    m_pendingWrites->append(m_changeCount);
    std::weak_ptr<QList<quint64>> pendingWrites = m_pendingWrites;
    QMetaObject::invokeMethod(
            m_comms,
            [comms = m_comms.data(), files = m_filesPresenter, snapshot, pendingWrites,
             transfers = QPointer<DeviceTransfers>(this)] {
                comms->sendConfiguration(snapshot, files);
                // Posted after whatever the transfer emitted, so it reaches the GUI thread after
                // the success signal, if there was one.
                handBack(transfers, [pendingWrites] {
                    if (const auto writes = pendingWrites.lock(); writes && !writes->isEmpty())
                        writes->removeFirst();
                });
            },
            Qt::AutoConnection);

    removeConfigUpdateScreen();
}

void DeviceTransfers::writeDeviceConfiguration()
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!serviceAvailable(m_comms, "nothing written"))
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
            [comms = m_comms.data(), snapshot, transfers = QPointer<DeviceTransfers>(this),
             changeCount = m_settingsChangeCount] {
                TextParts failure;
                const bool written = comms->writeDeviceConfig(snapshot, &failure);
                handBack(transfers, [transfers, written, changeCount, failure] {
                    if (transfers)
                        transfers->onDeviceSettingsWritten(written, changeCount, failure);
                });
            },
            Qt::AutoConnection);
}

void DeviceTransfers::writePreferences()
{
    const QByteArray data = m_channelManager->preferencesDatabaseFileData();
    if (data.isEmpty()) {
        qCWarning(displayToUser).noquote()
                << QCoreApplication::translate(
                           "DevicePresenter",
                           "The channel preferences could not be written to the display: %1 "
                           "cannot be read")
                           .arg(QDir::toNativeSeparators(
                                   m_channelManager->preferencesDatabasePath()));
        return;
    }
    emit preferencesUploadRequest(data);
}

void DeviceTransfers::readPreferences()
{
    emit preferencesDownloadRequest();
}

void DeviceTransfers::setConfigUpdateScreen()
{
    qCInfo(presenterDevice) << "Setting active screen: SCREEN_CONFIG_WRITING";
}

void DeviceTransfers::removeConfigUpdateScreen()
{
    qCInfo(presenterDevice) << "Setting active screen: SCREEN_CONFIG_NONE";
}

#include "moc_devicetransfers.cpp"
