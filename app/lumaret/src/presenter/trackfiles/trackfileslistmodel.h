#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

/// One track file of the list.
struct TrackFileEntry
{
    QString fileName;
    QString filePath;
    QString location;
};

/// The track files of one folder with each file's location name, in order of addition, then the
/// display's track files that the folder lacks (no copy here: no path, no location).
class TrackFilesListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { FileNameRole = Qt::UserRole, FilePathRole, LocationRole, HasCopyRole };

    explicit TrackFilesListModel(const QString &folder, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void handleFileHasBeenAdded(const QString &fileName);
    void handleFileHasBeenRemoved(const QString &fileName);
    void handleFileHasBeenModified(const QString &fileName);
    /// The display's track files without a copy in the folder, by name.
    void setFilesWithoutCopy(const QStringList &fileNames);

private:
    int rowOf(const QString &fileName) const;

    QString m_folder;
    QList<TrackFileEntry> m_entries;
    QStringList m_withoutCopy;
};
