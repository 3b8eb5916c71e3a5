#pragma once

#include "trackrecord.h"

#include <QAbstractListModel>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QUrl>

Q_MOC_INCLUDE("configurationpresenter.h")

class ConfigurationPresenter;
class TrackFilesListModel;

/// Follows the device cache's lap-timing folder and lists its track files with their location
/// names for the lap-timing page (published as `trackFiles`); exports a track file on request.
class TrackFilesPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *listModel READ listModel CONSTANT)

public:
    /// Lists the folder's track files at once and follows it from then on.
    explicit TrackFilesPresenter(const QString &folder, QObject *parent = nullptr);

    QAbstractListModel *listModel() const;

signals:
    void fileHasBeenAdded(const QString &fileName);
    void fileHasBeenRemoved(const QString &fileName);
    void fileHasBeenModified(const QString &fileName);

public slots:
    void directoryChanged(const QString &dirPath);
    /// The display's track files that the folder holds no copy of; they end the list.
    void setFilesWithoutCopy(const QStringList &fileNames);
    void fileChanged(const QString &filePath);

public:
    /// A track file is no display configuration: refused, nothing is mounted.
    Q_INVOKABLE void setBinaryConfigurationFromFile(const QString &filePath,
                                                    ConfigurationPresenter *cp);
    /// Copies the track file to the chosen place, replacing a file there (the save dialog asked);
    /// when it cannot, the file there stays as it was and the user is told why.
    Q_INVOKABLE void exportTrackFile(const QString &srcFilePath, const QUrl &destFileUrl);
    /// What the page shows of a track file's record; none for an empty path.
    Q_INVOKABLE TrackRecord trackRecord(const QString &filePath) const;

private:
    QFileSystemWatcher *m_watcher;
    TrackFilesListModel *m_model;
    QString m_folder;
};
