#pragma once

#include "configurationpresenter.h"
#include "textparts.h"

#include <memory>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class ArchiveOpener;
class ChannelManager;
class FilesPresenter;
class communications;

namespace api {
class DashDeviceConfig;
class DashFunctionConfig;
}

/// Moves the configuration, the device settings and the preferences between the application and
/// the display, and keeps what the pages learn of it: whether the display holds the
/// configuration (`sync`), whether the configuration holds edits kept nowhere else
/// (`unsavedWork`), whether the device settings hold edits it has not taken, and why the latest
/// read failed. Part of the device presenter, which publishes all of it.
class DeviceTransfers : public QObject
{
    Q_OBJECT

public:
    /// None of the objects is owned. `opener` tells whether a file is being opened, which no
    /// transfer may meet.
    DeviceTransfers(communications *comms, ConfigurationPresenter *configurationPresenter,
                    FilesPresenter *filesPresenter, ChannelManager *channelManager,
                    const ArchiveOpener &opener, QObject *parent = nullptr);

    bool sync() const { return m_sync; }
    /// Whether the open configuration holds edits kept nowhere else: neither in the file it was
    /// last saved to or opened from, nor on the display it was last read from or written to.
    bool unsavedWork() const { return m_unsavedWork; }
    /// Whether the device settings hold edits the display has not taken yet.
    bool deviceSettingsUnsaved() const { return !m_settingsHeld; }
    QString readFailure() const { return m_readFailure; }

    void readConfiguration();
    void writeConfiguration();
    void writeDeviceConfiguration();
    void writePreferences();
    void readPreferences();
    void setConfigUpdateScreen();
    void removeConfigUpdateScreen();

    /// False, and the user told, while a read of the display runs: it replaces the configuration
    /// and the display's files as it ends, and would meet the opened file's half-way.
    bool readsIdle(const QString &fileName) const;
    /// The document changed without an edit (screens or layers imported): the display does not
    /// hold it yet.
    void documentChanged();
    /// A configuration was mounted: one opened after a failed read is the user's choice now.
    void configurationMounted();
    /// The configuration as it stands now was saved to a file.
    void configurationSaved();
    /// The display's connection came or went; called once for each change.
    void connectionChanged(bool connected);

signals:
    void syncChanged(bool sync);
    void unsavedWorkChanged(bool unsavedWork);
    void deviceSettingsUnsavedChanged(bool deviceSettingsUnsaved);
    void readFailureChanged(const QString &readFailure);
    /// A read starts: the configuration it brings is saved in no file yet.
    void readStarted();
    /// The display's function configuration arrived and is about to be mounted.
    void displayConfigurationArrived();
    void preferencesUploadRequest(const QByteArray &data);
    void preferencesDownloadRequest();

private:
    void onBinaryConfigurationReceived(std::shared_ptr<api::DashFunctionConfig> config);
    void onDeviceConfigReceived(std::shared_ptr<api::DashDeviceConfig> config);
    // `type` is a ConfigurationPresenter::ConfigType.
    void onConfigChanged(int type);
    void onConfigurationAndImagesReceived(bool success);
    void onConfigurationAndImagesSent();
    void onConfigurationReadFailed(const TextParts &reason);
    /// Tells the user why a write stopped; the display no longer counts as holding the
    /// configuration.
    void onConfigurationWriteFailed(const QString &reason);
    void onDeviceSettingsWritten(bool written, quint64 changeCount, const TextParts &failure);
    void setSettingsHeld(bool held);
    void setSync(bool sync);
    /// The configuration as it stood at change `count` is held in a file or on the display.
    void keptAt(quint64 count);
    void updateUnsavedWork();
    void setReadFailure(const TextParts &readFailure);

    QPointer<communications> m_comms;
    ConfigurationPresenter *m_configurationPresenter;
    FilesPresenter *m_filesPresenter;
    ChannelManager *m_channelManager;
    const ArchiveOpener &m_opener;

    // The display configuration's changes so far, and the count each queued write's snapshot
    // was taken at, oldest first. A write that completes only marks the display as holding the
    // configuration when nothing changed since its snapshot. The list is shared with the
    // notices the communications thread posts when a queued write has run, whatever its outcome.
    quint64 m_changeCount = 0;
    std::shared_ptr<QList<quint64>> m_pendingWrites = std::make_shared<QList<quint64>>();

    // `sync` holds while the display has every edit of the configuration (above). The device
    // settings travel on their own, with their own save button: their user edits are counted
    // apart and shown on their pages. Mounting the settings the display sent is no edit.
    bool m_sync = false;
    // The change count at which the configuration was last held elsewhere: saved to or opened
    // from a file, read from or written to the display. Edits since are held nowhere else;
    // unlike `sync`, a display that went away still holds what was written to it.
    quint64 m_keptCount = 0;
    bool m_unsavedWork = false;
    // The reads asked for by readConfiguration that have not ended yet: each is counted down by a
    // notice the communications thread posts once it ran, whatever its outcome. What the
    // catalogue said when it refused a read's channel database, if it did.
    std::shared_ptr<int> m_readsRunning = std::make_shared<int>(0);
    // For each read that has not ended yet, oldest first, the configuration it was started in:
    // what the display sends lands only while that one is open (or, none open then, while none
    // is), and the device settings only with the configuration the read brought. Taken off by a
    // notice the communications thread posts once the read's last part ran.
    struct ReadTarget
    {
        ConfigurationPresenter::Target configuration;
        bool dropped = false;
    };
    std::shared_ptr<QList<ReadTarget>> m_readTargets = std::make_shared<QList<ReadTarget>>();
    TextParts m_readDatabaseRefusal;
    // A read failed and nothing was edited or opened since: the display that comes back (from
    // a stall, say) is read again.
    bool m_readToRetry = false;
    bool m_settingsHeld = true;
    quint64 m_settingsChangeCount = 0;
    bool m_mountingDisplaySettings = false;
    // Why the latest read failed: as shown, and as its parts to say it again in a language
    // chosen meanwhile.
    QString m_readFailure;
    TextParts m_readFailureParts;
};
