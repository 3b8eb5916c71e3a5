#pragma once

#include "configarchive.h"
#include "configurationpresenter.h"
#include "screenexchange.h"

#include <QObject>
#include <QString>
#include <QUrl>

class ArchiveOpener;
class ChannelManager;
class DeviceTransfers;
class FilesPresenter;

namespace api {
class DashFunctionConfig;
}

/// The configuration archives on the user's disk, and the screens and layers exchanged as files:
/// saving them, and opening them through the archive opener while no read of the display runs.
/// Keeps where the configuration was last saved or opened, and whether the one shown came from a
/// file. Part of the device presenter, which publishes all of it.
class ConfigurationArchives : public QObject
{
    Q_OBJECT

public:
    /// None of the objects is owned; `opener` and `transfers` are parts of the same presenter.
    ConfigurationArchives(ConfigurationPresenter *configurationPresenter,
                          FilesPresenter *filesPresenter, ChannelManager *channelManager,
                          ArchiveOpener &opener, DeviceTransfers &transfers,
                          QObject *parent = nullptr);

    bool hasSaveablePath() const { return m_hasSaveablePath; }
    bool isFileContext() const { return m_isFileContext; }

    /// Saves the configuration to the file; false, the user told why, when it was not saved.
    bool saveConfiguration(const QUrl &fileUrl);
    /// Saves it to the file it was last saved to or opened from; false when it was not saved
    /// (no such file, or the save failed).
    bool saveConfiguration();
    void loadConfiguration(const QUrl &fileUrl);

    void exportScreen(const QString &path, const QUrl &fileUrl);
    void importScreen(const QUrl &fileUrl);
    void exportLayer(const QString &path, const QUrl &fileUrl);
    void importLayer(const QUrl &fileUrl);

    /// A read of the display starts: what it brings is saved in no file yet.
    void forgetSaveLocation();
    /// The configuration the display sent is being mounted: the one shown is not a file's.
    void displayConfigurationArrived();

signals:
    void hasSaveablePathChanged(bool hasSaveablePath);
    void isFileContextChanged(bool isFileContext);
    void configSaved(const QString &fileName);
    void channelDatabaseLoaded(const QByteArray &fileData);

private:
    void setHasSaveablePath(bool hasSaveablePath);
    void setIsFileContext(bool isFileContext);
    /// Mounts what was opened in the place of the configuration `replaced` names, while that one
    /// is still open.
    void finishLoadingConfiguration(const QUrl &fileUrl,
                                    const ConfigurationPresenter::Target &replaced,
                                    ConfigArchive::LoadResult result);
    // Reads a screen or layer file on the opening thread, then takes it into the configuration
    // open when the import started, while it is still open.
    void importExchange(const QUrl &fileUrl, bool screen);
    void finishImport(bool screen, const QString &localPath,
                      const ConfigurationPresenter::Target &into, const ScreenExchange::Read &read);
    /// The function configuration when one is mounted, else null.
    api::DashFunctionConfig *dashConfiguration() const;
    /// Tells the models the screens changed and that the display lacks them now.
    void screensImported();
    /// Writes the screen or layer at the path to the file, telling the user how it went.
    template <typename Part, typename Write>
    void exportPart(const QString &path, const QUrl &fileUrl, const QString &failed,
                    const QString &missing, const QString &complete, Write write);

    ConfigurationPresenter *m_configurationPresenter;
    FilesPresenter *m_filesPresenter;
    ChannelManager *m_channelManager;
    ArchiveOpener &m_opener;
    DeviceTransfers &m_transfers;

    /// Where saveConfiguration without a name writes; a read from the display forgets it.
    QUrl m_saveLocation;
    bool m_hasSaveablePath = false;
    bool m_isFileContext = false;
};
