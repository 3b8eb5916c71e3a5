#pragma once

#include "archiveopener.h"
#include "assetlibrary.h"
#include "canframeentry.h"
#include "configurationarchives.h"
#include "devicecommands.h"
#include "devicemirrors.h"
#include "devicetransfers.h"
#include "firmwarefit.h"
#include "livevalues.h"
#include "tavrelid.h"
#include "textparts.h"
#include "unsavedquestion.h"

#include <memory>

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
class DashFunctionConfig;
}

/// The pages' view of the connected display: mirrors the communications service's state, keeps
/// the latest live value of every channel for bindings, and offers the pages the work of its
/// parts, which it owns and publishes as its own: the transfers of configurations between the
/// application and the display (`DeviceTransfers`), the configuration archives and the screens
/// and layers exchanged as files (`ConfigurationArchives`, which open through `ArchiveOpener`),
/// the image and font libraries (`AssetLibrary`), the commands to the display (`DeviceCommands`),
/// the firmware checks (`FirmwareFit`) and the question asked before edits held nowhere else are
/// dropped (`UnsavedQuestion`).
class DevicePresenter : public QObject
{
    Q_OBJECT
    // The properties mirrored from the service, each with its getter, notify signal and member.
    LUMARET_DEVICE_MIRRORS(LUMARET_DEVICE_MIRROR_DECLARATION)

    Q_PROPERTY(QString updateSwRelease READ updateSwRelease NOTIFY updateSwReleaseChanged)
    Q_PROPERTY(bool sync READ sync NOTIFY syncChanged)
    /// The open configuration holds edits kept nowhere else: neither saved to a file nor written
    /// to the display.
    Q_PROPERTY(bool unsavedWork READ unsavedWork NOTIFY unsavedWorkChanged)
    /// The window asks whether to save those edits before the step the user chose drops them.
    Q_PROPERTY(bool askingToSave READ askingToSave NOTIFY unsavedQuestionChanged)
    /// The answer was to save, and the configuration has no file yet: the window asks for one.
    Q_PROPERTY(bool choosingFileToSave READ choosingFileToSave NOTIFY unsavedQuestionChanged)
    Q_PROPERTY(bool deviceSettingsUnsaved READ deviceSettingsUnsaved NOTIFY
                       deviceSettingsUnsavedChanged)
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
    Q_PROPERTY(bool liveDataStreaming READ liveDataStreaming WRITE set_liveDataStreaming NOTIFY
                       liveDataStreamingChanged)
    Q_PROPERTY(bool canDataStreaming READ canDataStreaming WRITE set_canDataStreaming NOTIFY
                       canDataStreamingChanged)
    Q_PROPERTY(QString uploadMessage READ uploadMessage NOTIFY uploadMessageChanged)
    Q_PROPERTY(QString connectionStage READ connectionStage NOTIFY connectionStageChanged)
    Q_PROPERTY(bool hasSaveablePath READ hasSaveablePath NOTIFY hasSaveablePathChanged)
    Q_PROPERTY(QQmlPropertyMap *channelValues READ channelValues CONSTANT)
    Q_PROPERTY(bool isFileContext READ isFileContext NOTIFY isFileContextChanged)
    Q_PROPERTY(QStringListModel *availableTimeZones READ availableTimeZones CONSTANT)
    Q_PROPERTY(QString productString READ productString NOTIFY productStringChanged)
    Q_PROPERTY(QString firmwareFileExtension READ firmwareFileExtension NOTIFY
                       firmwareFileExtensionChanged)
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
    bool sync() const { return m_transfers.sync(); }
    bool unsavedWork() const { return m_transfers.unsavedWork(); }
    bool askingToSave() const { return m_question.asking(); }
    bool choosingFileToSave() const { return m_question.choosingFile(); }
    /// Whether the session may end now; where it would drop unsaved edits, the window asks first
    /// and `quitAgreed` follows the answer that lets it end.
    bool mayQuit() { return m_question.request(UnsavedQuestion::Quit); }
    /// Whether the device settings hold edits the display has not taken yet.
    bool deviceSettingsUnsaved() const { return m_transfers.deviceSettingsUnsaved(); }
    QString availableFirmwareVersion() const { return m_firmware.available(); }
    QUrl availableFirmwareVersionUrl() const { return m_firmware.availableUrl(); }
    bool availableFirmwareNewerThanDeviceFirmware() const { return m_firmware.availableNewer(); }
    QString supportedFirmwareVersion() const { return m_firmware.supported(); }
    bool supportedFirmwareVersionMismatch() const { return m_firmware.mismatch(); }
    QString supportedFirmwareVersionMismatchMessage() const
    {
        return m_firmware.mismatchMessage();
    }
    bool liveDataStreaming() const { return m_liveDataStreaming; }
    bool canDataStreaming() const { return m_canDataStreaming; }
    QString uploadMessage() const { return m_uploadMessage; }
    QString connectionStage() const { return m_connectionStage; }
    bool hasSaveablePath() const { return m_archives.hasSaveablePath(); }
    QQmlPropertyMap *channelValues() const;
    bool isFileContext() const { return m_archives.isFileContext(); }
    QStringListModel *availableTimeZones() const { return m_availableTimeZones; }
    QString productString() const { return m_productString; }
    QString firmwareFileExtension() const { return m_firmwareFileExtension; }
    QString readFailure() const { return m_transfers.readFailure(); }
    QString archiveStage() const { return m_opener.stage(); }
    float archiveProgress() const { return m_opener.progress(); }

    /// The key of a channel in `channelValues`: "id" and the raw id in decimal.
    static QString channelValueKey(TavrelId id);

    /// The frame the CAN monitor's send form gives, or why it gives none.
    Q_INVOKABLE static CanFrameEntry canFrameOf(const QString &bus, const QString &addressText,
                                                const QString &dataText, bool hexadecimal)
    {
        return CanFrameEntry::parse(bus, addressText, dataText, hexadecimal);
    }

public slots:
    bool set_liveDataStreaming(bool liveDataStreaming);
    bool set_canDataStreaming(bool canDataStreaming);
    void setSupportedFirmwareVersion(const QString &version) { m_firmware.setSupported(version); }

    void updateLiveChannelValues(qulonglong monotonicTimestampMs, const LiveValues &values);
    void configMounted(std::shared_ptr<google::protobuf::Message> config);

    // Moving configurations and preferences between the application and the display.
    void readConfiguration() { m_transfers.readConfiguration(); }
    void writeConfiguration() { m_transfers.writeConfiguration(); }
    void writeDeviceConfiguration() { m_transfers.writeDeviceConfiguration(); }
    void writePreferences() { m_transfers.writePreferences(); }
    void readPreferences() { m_transfers.readPreferences(); }
    void setConfigUpdateScreen() { m_transfers.setConfigUpdateScreen(); }
    void removeConfigUpdateScreen() { m_transfers.removeConfigUpdateScreen(); }

    // What the user asks for that takes the configuration's place: each asks first whether to
    // save edits that would be lost, then answered through the four slots after them.
    void closeConfiguration() { m_question.request(UnsavedQuestion::Close); }
    void openConfiguration(const QUrl &fileUrl)
    {
        m_question.request(UnsavedQuestion::Open, fileUrl);
    }
    void readFromDisplay() { m_question.request(UnsavedQuestion::Read); }
    void saveUnsavedWork() { m_question.save(); }
    void saveUnsavedWorkAs(const QUrl &fileUrl) { m_question.saveAs(fileUrl); }
    void discardUnsavedWork() { m_question.discard(); }
    void keepUnsavedWork() { m_question.cancel(); }

    // Configuration archives on the user's disk.
    void saveConfiguration(const QUrl &fileUrl) { m_archives.saveConfiguration(fileUrl); }
    void saveConfiguration() { m_archives.saveConfiguration(); }
    void loadConfiguration(const QUrl &fileUrl) { m_archives.loadConfiguration(fileUrl); }

    // Screens and layers exchanged as files.
    void exportScreen(const QString &path, const QUrl &fileUrl)
    {
        m_archives.exportScreen(path, fileUrl);
    }
    void importScreen(const QUrl &fileUrl) { m_archives.importScreen(fileUrl); }
    void exportLayer(const QString &path, const QUrl &fileUrl)
    {
        m_archives.exportLayer(path, fileUrl);
    }
    void importLayer(const QUrl &fileUrl) { m_archives.importLayer(fileUrl); }

    // The image and font libraries.
    void saveImageFileToLibrary(const QUrl &fileUrl) { m_assets.saveImageFileToLibrary(fileUrl); }
    void saveDriveImageFileToLibrary(const QString &fileName)
    {
        m_assets.saveDriveImageFileToLibrary(fileName);
    }
    void saveLibraryImageFileToDevice(const QString &fileName)
    {
        m_assets.saveLibraryImageFileToDevice(fileName);
    }
    void removeUnreferencedFonts() { m_assets.removeUnreferencedFonts(); }

    // Firmware: fit, updates and installation.
    void setNewFirmwareReadyForInstall(const QString &version, const QString &filenamePath)
    {
        m_firmware.setAvailable(version, filenamePath);
    }
    void updateAvailableFirmwareNewerThanDeviceFirmware() { m_firmware.updateAvailableNewer(); }
    void compareSupportedAndDeviceFirmwareVersions() { m_firmware.compare(); }
    void startSoftwareUpdate(const QUrl &fileUrl) { m_commands.startSoftwareUpdate(fileUrl); }
    void startFactoryReset() { m_commands.startFactoryReset(); }

    // Commands to the display and its diagnostics.
    void lockDevice(const QString &lockCode) { m_commands.lockDevice(lockCode); }
    void unlockDevice(const QString &lockCode) { m_commands.unlockDevice(lockCode); }
    void getLockStatus() { m_commands.getLockStatus(); }
    void setOdometer(uint newKms, const QString &password)
    {
        m_commands.setOdometer(newKms, password);
    }
    void setTimeZone(const QString &timeZone) { emit setTimeZoneRequested(timeZone); }
    void broadcastEvent(int id, double value) { emit broadcastEventRequest(id, value); }
    /// Broadcasts the event as `broadcastEvent` does, then tells the user in a short notice that
    /// the display took it (`notice`), or that it did not.
    void broadcastEventWithNotice(int id, double value, const QString &notice)
    {
        m_commands.broadcastEventWithNotice(id, value, notice);
    }
    void setActiveScreen(int screen_index) { m_commands.setActiveScreen(screen_index); }
    void sendCanMessage(const QString &device, int address, const QList<uint> &data,
                        bool testReceive)
    {
        m_commands.sendCanMessage(device, address, data, testReceive);
    }
    void sendCanMessage(const QString &device, int address, const QList<uint> &data)
    {
        m_commands.sendCanMessage(device, address, data, false);
    }
    void ping() { m_commands.ping(); }
    void discover() { m_commands.discover(); }
    void downloadDebugDiagnostics() { m_commands.downloadDebugDiagnostics(); }
    /// Sends the display's diagnostics bundle to the crash-report service, on a thread of its own.
    void uploadCrashReport() { m_commands.uploadCrashReport(); }
    void deleteConfigImageFile(const QString &fileName) { m_assets.deleteConfigImageFile(fileName); }
    void deleteImageLibraryFile(const QString &fileName)
    {
        m_assets.deleteImageLibraryFile(fileName);
    }

signals:
    void updateSwReleaseChanged(const QString &updateSwRelease);
    void syncChanged(bool sync);
    void unsavedWorkChanged(bool unsavedWork);
    void unsavedQuestionChanged();
    /// The user answered the question asked before the session ends: it may end now.
    void quitAgreed();
    void deviceSettingsUnsavedChanged(bool deviceSettingsUnsaved);
    void availableFirmwareVersionChanged(const QString &availableFirmwareVersion);
    void availableFirmwareVersionUrlChanged(const QUrl &availableFirmwareVersionUrl);
    void availableFirmwareNewerThanDeviceFirmwareChanged(
            bool availableFirmwareNewerThanDeviceFirmware);
    void supportedFirmwareVersionChanged(const QString &supportedFirmwareVersion);
    void supportedFirmwareVersionMismatchChanged(bool supportedFirmwareVersionMismatch);
    void supportedFirmwareVersionMismatchMessageChanged(
            const QString &supportedFirmwareVersionMismatchMessage);
    void liveDataStreamingChanged(bool liveDataStreaming);
    void canDataStreamingChanged(bool canDataStreaming);
    void uploadMessageChanged(const QString &uploadMessage);
    void connectionStageChanged(const QString &connectionStage);
    void hasSaveablePathChanged(bool hasSaveablePath);
    void isFileContextChanged(bool isFileContext);
    void productStringChanged(const QString &productString);
    void firmwareFileExtensionChanged(const QString &firmwareFileExtension);
    /// Whether the display took the code of lockDevice or unlockDevice; if not, why.
    void lockRequestFinished(bool accepted, const QString &refusal);
    void readFailureChanged(const QString &readFailure);
    void archiveStageChanged(const QString &archiveStage);
    void archiveProgressChanged(float archiveProgress);

    // Offered to the pages; nothing emits it.
    void setBinaryConfiguration(std::shared_ptr<api::DashFunctionConfig> config);
    void channelValueChanged(TavrelId channelID, const QVariant &value);
    void broadcastEventRequest(int id, double value);
    /// Whether the display took an event that broadcastEvent sent, and if not, why.
    void eventBroadcastFinished(int id, bool sent, const QString &reason);
    void setTimeZoneRequested(const QString &timezone);
    void preferencesUploadRequest(const QByteArray &data);
    void preferencesDownloadRequest();
    void configSaved(const QString &fileName);
    void channelDatabaseLoaded(const QByteArray &fileData);

private:
    /// Keeps `member` equal to a property of the service, which announces it with
    /// `serviceChanged`, and announces each change with `changed`; `read`, when not null, copies
    /// the value the service has now. Each line of LUMARET_DEVICE_MIRRORS goes this way.
    template<typename Service, typename Argument, typename T>
    void mirror(void (Service::*serviceChanged)(Argument), T DevicePresenter::*member,
                void (DevicePresenter::*changed)(T), T (communications::*read)() const);

    void setProductString(const QString &productString);
    void setFirmwareFileExtension(const QString &firmwareFileExtension);
    void setUploadMessage(const TextParts &uploadMessage);
    void setConnectionStage(const TextParts &connectionStage);

    ConfigurationPresenter *m_configurationPresenter;
    QPointer<communications> m_comms;
    RealtimeChannelValuesModel *m_channelValues;
    QStringListModel *m_availableTimeZones;

    // Offered to the pages; nothing assigns it.
    QString m_updateSwRelease;
    // The service's texts in sight for long: each as shown, and as its parts to say it again in
    // a language chosen meanwhile.
    QString m_uploadMessage;
    TextParts m_uploadMessageParts;
    QString m_connectionStage;
    TextParts m_connectionStageParts;
    // The presenter's own.
    bool m_liveDataStreaming = false;
    bool m_canDataStreaming = false;
    QString m_productString;
    QString m_firmwareFileExtension;

    // The parts. Opening a file reads, checks and stores it off the GUI thread, one file at a
    // time; the opener is last, so that it goes first: a file still being opened reports nothing
    // afterwards to the parts it reports to.
    FirmwareFit m_firmware;
    DeviceCommands m_commands;
    AssetLibrary m_assets;
    DeviceTransfers m_transfers;
    ConfigurationArchives m_archives;
    UnsavedQuestion m_question;
    ArchiveOpener m_opener;
};
