#pragma once

#include "archiveopener.h"
#include "configarchive.h"
#include "firmwarefit.h"
#include "livevalues.h"
#include "screenexchange.h"
#include "tavrelid.h"
#include "textparts.h"

#include <memory>
#include <utility>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QString>
#include <QStringListModel>
#include <QUrl>
#include <QVariant>

class ChannelManager;
class ConfigurationPresenter;
class RealtimeChannelValuesModel;
class FilesPresenter;
class communications;

namespace google::protobuf {
class Message;
}

namespace api {
class DashDeviceConfig;
class DashFunctionConfig;
}

/// The pages' view of the connected display: mirrors the communications service's state, moves
/// configurations between the display and the configuration presenter, and keeps the latest live
/// value of every channel for bindings.
class DevicePresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString updateSwRelease READ updateSwRelease NOTIFY updateSwReleaseChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(bool respondingToPing READ respondingToPing NOTIFY respondingToPingChanged)
    Q_PROPERTY(int grpcConnectionState READ grpcConnectionState NOTIFY grpcConnectionStateChanged)
    Q_PROPERTY(bool sync READ sync NOTIFY syncChanged)
    Q_PROPERTY(bool deviceSettingsUnsaved READ deviceSettingsUnsaved NOTIFY
                       deviceSettingsUnsavedChanged)
    Q_PROPERTY(QString connectedDeviceVersion READ connectedDeviceVersion NOTIFY
                       connectedDeviceVersionChanged)
    Q_PROPERTY(QString connectedDeviceSerialNumber READ connectedDeviceSerialNumber NOTIFY
                       connectedDeviceSerialNumberChanged)
    Q_PROPERTY(
            QString connectedDeviceName READ connectedDeviceName NOTIFY connectedDeviceNameChanged)
    Q_PROPERTY(QString connectedDeviceIpAddress READ connectedDeviceIpAddress NOTIFY
                       connectedDeviceIpAddressChanged)
    Q_PROPERTY(QString availableFirmwareVersion READ availableFirmwareVersion NOTIFY
                       availableFirmwareVersionChanged)
    Q_PROPERTY(QUrl availableFirmwareVersionUrl READ availableFirmwareVersionUrl NOTIFY
                       availableFirmwareVersionUrlChanged)
    Q_PROPERTY(bool availableFirmwareNewerThanDeviceFirmware READ
                       availableFirmwareNewerThanDeviceFirmware NOTIFY
                               availableFirmwareNewerThanDeviceFirmwareChanged)
    Q_PROPERTY(QString supportedFirmwareVersion READ supportedFirmwareVersion NOTIFY
                       supportedFirmwareVersionChanged)
    Q_PROPERTY(bool supportedFirmwareVersionMismatch READ supportedFirmwareVersionMismatch NOTIFY
                       supportedFirmwareVersionMismatchChanged)
    Q_PROPERTY(QString supportedFirmwareVersionMismatchMessage READ
                       supportedFirmwareVersionMismatchMessage NOTIFY
                               supportedFirmwareVersionMismatchMessageChanged)
    Q_PROPERTY(float liveDataRateHz READ liveDataRateHz NOTIFY liveDataRateHzChanged)
    Q_PROPERTY(bool liveDataStreaming READ liveDataStreaming WRITE set_liveDataStreaming NOTIFY
                       liveDataStreamingChanged)
    Q_PROPERTY(bool canDataStreaming READ canDataStreaming WRITE set_canDataStreaming NOTIFY
                       canDataStreamingChanged)
    Q_PROPERTY(float uploadProgress READ uploadProgress NOTIFY uploadProgressChanged)
    Q_PROPERTY(QString uploadMessage READ uploadMessage NOTIFY uploadMessageChanged)
    /// A firmware upload runs: from its start until the display answered or it failed.
    Q_PROPERTY(bool uploadActive READ uploadActive NOTIFY uploadActiveChanged)
    Q_PROPERTY(float connectionProgress READ connectionProgress NOTIFY connectionProgressChanged)
    Q_PROPERTY(QString connectionStage READ connectionStage NOTIFY connectionStageChanged)
    Q_PROPERTY(bool hasSaveablePath READ hasSaveablePath NOTIFY hasSaveablePathChanged)
    Q_PROPERTY(QQmlPropertyMap *channelValues READ channelValues CONSTANT)
    Q_PROPERTY(bool isFileContext READ isFileContext NOTIFY isFileContextChanged)
    Q_PROPERTY(QString timeZone READ timeZone NOTIFY timeZoneChanged)
    Q_PROPERTY(QStringListModel *availableTimeZones READ availableTimeZones CONSTANT)
    Q_PROPERTY(QString productString READ productString NOTIFY productStringChanged)
    Q_PROPERTY(QString firmwareFileExtension READ firmwareFileExtension NOTIFY
                       firmwareFileExtensionChanged)
    Q_PROPERTY(bool deviceLocked READ deviceLocked NOTIFY deviceLockedChanged)
    /// Why the latest configuration read from the display stopped; empty unless it failed.
    Q_PROPERTY(QString readFailure READ readFailure NOTIFY readFailureChanged)
    /// What the file being opened (a configuration, a screen or a layer) is at, for the user;
    /// empty while none is being opened.
    Q_PROPERTY(QString archiveStage READ archiveStage NOTIFY archiveStageChanged)
    /// How far the file being opened is, from 0 to 1.
    Q_PROPERTY(float archiveProgress READ archiveProgress NOTIFY archiveProgressChanged)

public:
    /// None of the four objects is owned; `comms` must not have started its thread yet. The
    /// service may go before the presenter: requests made after that do nothing.
    DevicePresenter(QObject *parent, ConfigurationPresenter *configurationPresenter,
                    communications *comms, FilesPresenter *filesPresenter,
                    ChannelManager *channelManager);

    QString updateSwRelease() const { return m_updateSwRelease; }
    bool connected() const { return m_connected; }
    bool respondingToPing() const { return m_respondingToPing; }
    int grpcConnectionState() const { return m_grpcConnectionState; }
    bool sync() const { return m_sync; }
    /// Whether the device settings hold edits the display has not taken yet.
    bool deviceSettingsUnsaved() const { return !m_settingsHeld; }
    QString connectedDeviceVersion() const { return m_connectedDeviceVersion; }
    QString connectedDeviceSerialNumber() const { return m_connectedDeviceSerialNumber; }
    QString connectedDeviceName() const { return m_connectedDeviceName; }
    QString connectedDeviceIpAddress() const { return m_connectedDeviceIpAddress; }
    QString availableFirmwareVersion() const { return m_firmware.available(); }
    QUrl availableFirmwareVersionUrl() const { return m_firmware.availableUrl(); }
    bool availableFirmwareNewerThanDeviceFirmware() const { return m_firmware.availableNewer(); }
    QString supportedFirmwareVersion() const { return m_firmware.supported(); }
    bool supportedFirmwareVersionMismatch() const { return m_firmware.mismatch(); }
    QString supportedFirmwareVersionMismatchMessage() const
    {
        return m_firmware.mismatchMessage();
    }
    float liveDataRateHz() const { return m_liveDataRateHz; }
    bool liveDataStreaming() const { return m_liveDataStreaming; }
    bool canDataStreaming() const { return m_canDataStreaming; }
    float uploadProgress() const { return m_uploadProgress; }
    QString uploadMessage() const { return m_uploadMessage; }
    bool uploadActive() const { return m_uploadActive; }
    float connectionProgress() const { return m_connectionProgress; }
    QString connectionStage() const { return m_connectionStage; }
    bool hasSaveablePath() const { return m_hasSaveablePath; }
    QQmlPropertyMap *channelValues() const;
    bool isFileContext() const { return m_isFileContext; }
    QString timeZone() const { return m_timeZone; }
    QStringListModel *availableTimeZones() const { return m_availableTimeZones; }
    QString productString() const { return m_productString; }
    QString firmwareFileExtension() const { return m_firmwareFileExtension; }
    bool deviceLocked() const { return m_deviceLocked; }
    QString readFailure() const { return m_readFailure; }
    QString archiveStage() const { return m_archives.stage(); }
    float archiveProgress() const { return m_archives.progress(); }

    /// The key of a channel in `channelValues`: "id" and the raw id in decimal.
    static QString channelValueKey(TavrelId id);

public slots:
    bool set_liveDataStreaming(bool liveDataStreaming);
    bool set_canDataStreaming(bool canDataStreaming);
    void setSupportedFirmwareVersion(const QString &version);

    void updateLiveChannelValues(qulonglong monotonicTimestampMs, const LiveValues &values);
    void configMounted(std::shared_ptr<google::protobuf::Message> config);

    // Moving configurations and preferences between the application and the display.
    void readConfiguration();
    void writeConfiguration();
    void writeDeviceConfiguration();
    void writePreferences();
    void readPreferences();
    void setConfigUpdateScreen();
    void removeConfigUpdateScreen();

    // Configuration archives on the user's disk.
    void saveConfiguration(const QUrl &fileUrl);
    void saveConfiguration();
    void loadConfiguration(const QUrl &fileUrl);

    // Screens and layers exchanged as files.
    void exportScreen(const QString &path, const QUrl &fileUrl);
    void importScreen(const QUrl &fileUrl);
    void exportLayer(const QString &path, const QUrl &fileUrl);
    void importLayer(const QUrl &fileUrl);

    // The image and font libraries.
    void saveImageFileToLibrary(const QUrl &fileUrl);
    void saveDriveImageFileToLibrary(const QString &fileName);
    void saveLibraryImageFileToDevice(const QString &fileName);
    void removeUnreferencedFonts();

    // Firmware: fit, updates and installation.
    void setNewFirmwareReadyForInstall(const QString &version, const QString &filenamePath);
    void updateAvailableFirmwareNewerThanDeviceFirmware();
    void compareSupportedAndDeviceFirmwareVersions();
    void startSoftwareUpdate(const QUrl &fileUrl);
    void startFactoryReset();

    // Commands to the display and its diagnostics.
    void lockDevice(const QString &lockCode);
    void unlockDevice(const QString &lockCode);
    void getLockStatus();
    void setOdometer(uint newKms, const QString &password);
    void setTimeZone(const QString &timeZone);
    void broadcastEvent(int id, double value);
    /// Broadcasts the event as `broadcastEvent` does, then tells the user in a short notice that
    /// the display took it (`notice`), or that it did not.
    void broadcastEventWithNotice(int id, double value, const QString &notice);
    void setActiveScreen(int screen_index);
    void sendCanMessage(const QString &device, int address, const QList<uint> &data,
                        bool testReceive);
    void sendCanMessage(const QString &device, int address, const QList<uint> &data);
    void ping();
    void discover();
    void downloadDebugDiagnostics();
    /// Sends the display's diagnostics bundle to the crash-report service, on a thread of its own.
    void uploadCrashReport();
    void deleteConfigImageFile(const QString &fileName);
    void deleteImageLibraryFile(const QString &fileName);

signals:
    void updateSwReleaseChanged(const QString &updateSwRelease);
    void connectedChanged(bool connected);
    void respondingToPingChanged(bool respondingToPing);
    void grpcConnectionStateChanged(int grpcConnectionState);
    void syncChanged(bool sync);
    void deviceSettingsUnsavedChanged(bool deviceSettingsUnsaved);
    void connectedDeviceVersionChanged(const QString &connectedDeviceVersion);
    void connectedDeviceSerialNumberChanged(const QString &connectedDeviceSerialNumber);
    void connectedDeviceNameChanged(const QString &connectedDeviceName);
    void connectedDeviceIpAddressChanged(const QString &connectedDeviceIpAddress);
    void availableFirmwareVersionChanged(const QString &availableFirmwareVersion);
    void availableFirmwareVersionUrlChanged(const QUrl &availableFirmwareVersionUrl);
    void availableFirmwareNewerThanDeviceFirmwareChanged(
            bool availableFirmwareNewerThanDeviceFirmware);
    void supportedFirmwareVersionChanged(const QString &supportedFirmwareVersion);
    void supportedFirmwareVersionMismatchChanged(bool supportedFirmwareVersionMismatch);
    void supportedFirmwareVersionMismatchMessageChanged(
            const QString &supportedFirmwareVersionMismatchMessage);
    void liveDataRateHzChanged(float liveDataRateHz);
    void liveDataStreamingChanged(bool liveDataStreaming);
    void canDataStreamingChanged(bool canDataStreaming);
    void uploadProgressChanged(float uploadProgress);
    void uploadMessageChanged(const QString &uploadMessage);
    void uploadActiveChanged(bool uploadActive);
    void connectionProgressChanged(float connectionProgress);
    void connectionStageChanged(const QString &connectionStage);
    void hasSaveablePathChanged(bool hasSaveablePath);
    void isFileContextChanged(bool isFileContext);
    void timeZoneChanged(const QString &timeZone);
    void productStringChanged(const QString &productString);
    void firmwareFileExtensionChanged(const QString &firmwareFileExtension);
    void deviceLockedChanged(bool deviceLocked);
    /// Whether the display took the code of lockDevice or unlockDevice; if not, why.
    void lockRequestFinished(bool accepted, const QString &refusal);
    void readFailureChanged(const QString &readFailure);
    void archiveStageChanged(const QString &archiveStage);
    void archiveProgressChanged(float archiveProgress);

    // Offered to the pages; nothing emits it.
    void setBinaryConfiguration(std::shared_ptr<api::DashFunctionConfig> config);
    void channelValueChanged(TavrelId channelID, const QVariant &value);
    void broadcastEventRequest(int id, double value);
    /// Whether the display took an event that broadcastEvent sent.
    void eventBroadcastFinished(int id, bool sent);
    void setTimeZoneRequested(const QString &timezone);
    void preferencesUploadRequest(const QByteArray &data);
    void preferencesDownloadRequest();
    void configSaved(const QString &fileName);
    void channelDatabaseLoaded(const QByteArray &fileData);

private:
    void onBinaryConfigurationReceived(std::shared_ptr<api::DashFunctionConfig> config);
    void onDeviceConfigReceived(std::shared_ptr<api::DashDeviceConfig> config);
    // `type` is a ConfigurationPresenter::ConfigType.
    void onConfigChanged(int type);
    void onDeviceFilesChanged();
    void onConfigurationAndImagesSent();
    void onConfigurationReadFailed(const TextParts &reason);
    /// Tells the user why a write stopped; the display no longer counts as holding the
    /// configuration.
    void onConfigurationWriteFailed(const QString &reason);
    void onDeviceSettingsWritten(bool written, quint64 changeCount);
    void setConfigurationHeld(bool held);
    void setSettingsHeld(bool held);

    /// Keeps `member` equal to a property of the service, which announces it with
    /// `serviceChanged`, and announces each change with `changed`; `read`, when given, copies
    /// the value the service has now. Every property the presenter mirrors goes this way.
    template<typename Service, typename T, typename Argument>
    void mirror(void (Service::*serviceChanged)(Argument), T DevicePresenter::*member,
                void (DevicePresenter::*changed)(Argument),
                T (communications::*read)() const = nullptr);

    /// Runs `work` on the presenter's thread, from the communications thread once it has done
    /// its part. Posted to the presenter itself, so that it is dropped when the presenter is gone
    /// first (at exit the application object may be gone too).
    template<typename Work>
    static void handBack(const QPointer<DevicePresenter> &presenter, Work &&work)
    {
        if (DevicePresenter *alive = presenter.data())
            QMetaObject::invokeMethod(alive, std::forward<Work>(work), Qt::QueuedConnection);
    }

    void setSync(bool sync);
    void setHasSaveablePath(bool hasSaveablePath);
    void setIsFileContext(bool isFileContext);
    void setProductString(const QString &productString);
    void setFirmwareFileExtension(const QString &firmwareFileExtension);
    void setReadFailure(const TextParts &readFailure);
    void setUploadMessage(const TextParts &uploadMessage);
    void setConnectionStage(const TextParts &connectionStage);
    void finishLoadingConfiguration(const QUrl &fileUrl, ConfigArchive::LoadResult result);
    // Reads a screen or layer file on the opening thread, then takes it in.
    void importExchange(const QUrl &fileUrl, bool screen);
    void finishImport(bool screen, const QString &localPath, const ScreenExchange::Read &read);
    /// The function configuration when one is mounted, else null.
    api::DashFunctionConfig *dashConfiguration() const;
    /// Tells the models the screens changed and that the display lacks them now.
    void screensImported();
    /// Which export file could not be written and why; empty without a reason.
    static QString exportWriteFailure(const QString &localPath, const QString &reason);

    /// False, with a log line, once the service is gone: at the application's exit, the last
    /// event pass may still deliver news that makes the pages ask for a transfer.
    bool serviceAvailable(const char *refusal) const;
    /// False, and the user told, while a read of the display runs: it replaces the configuration
    /// and the display's files as it ends, and would meet the opened file's half-way.
    bool readsIdle(const QString &fileName) const;

    ConfigurationPresenter *m_configurationPresenter;
    QPointer<communications> m_comms;
    FilesPresenter *m_filesPresenter;
    ChannelManager *m_channelManager;
    RealtimeChannelValuesModel *m_channelValues;
    QStringListModel *m_availableTimeZones;

    /// Where saveConfiguration without a name writes; a read from the display forgets it.
    QUrl m_saveLocation;

    // The display configuration's changes so far, and the count each queued write's snapshot
    // was taken at, oldest first. A write that completes only marks the display as holding the
    // configuration when nothing changed since its snapshot. The list is shared with the
    // notices the communications thread posts when a queued write has run, whatever its outcome.
    quint64 m_changeCount = 0;
    std::shared_ptr<QList<quint64>> m_pendingWrites;

    // `sync` holds while the display has every edit of the configuration (above). The device
    // settings travel on their own, with their own save button: their user edits are counted
    // apart and shown on their pages. Mounting the settings the display sent is no edit.
    bool m_configurationHeld = false;
    // The reads asked for by readConfiguration that have not ended yet: each is counted down by a
    // notice the communications thread posts once it ran, whatever its outcome. What the
    // catalogue said when it refused a read's channel database, if it did.
    std::shared_ptr<int> m_readsRunning = std::make_shared<int>(0);
    TextParts m_readDatabaseRefusal;
    // A read failed and nothing was edited or opened since: the display that comes back (from
    // a stall, say) is read again.
    bool m_readToRetry = false;
    bool m_settingsHeld = true;
    quint64 m_settingsChangeCount = 0;
    bool m_mountingDisplaySettings = false;

    // Offered to the pages; nothing assigns it.
    QString m_updateSwRelease;
    // Mirrored from the service (`mirror`).
    bool m_connected = false;
    bool m_respondingToPing = false;
    int m_grpcConnectionState = 0;
    QString m_connectedDeviceVersion;
    QString m_connectedDeviceSerialNumber;
    QString m_connectedDeviceName;
    QString m_connectedDeviceIpAddress;
    float m_liveDataRateHz = 0;
    float m_uploadProgress = 0;
    // The texts in sight for long: each as shown, and as its parts to say it again in a language
    // chosen meanwhile.
    QString m_uploadMessage;
    TextParts m_uploadMessageParts;
    bool m_uploadActive = false;
    float m_connectionProgress = 0;
    QString m_connectionStage;
    TextParts m_connectionStageParts;
    QString m_timeZone;
    bool m_deviceLocked = false;
    // The presenter's own.
    bool m_sync = false;
    bool m_liveDataStreaming = false;
    bool m_canDataStreaming = false;
    bool m_hasSaveablePath = false;
    bool m_isFileContext = false;
    QString m_productString;
    QString m_firmwareFileExtension;
    QString m_readFailure;
    TextParts m_readFailureParts;
    FirmwareFit m_firmware;
    // Opening a file reads, checks and stores it here, one file at a time, off the GUI thread.
    // Last, so that it goes first: a file still being opened reports nothing afterwards.
    ArchiveOpener m_archives;
};
