/*
 * Presents two lists as one run of rows: the entries of files found in the folder, then the bare
 * names of files without a copy there. A row below the number of entries picks an entry; a higher
 * one picks a name once that number is subtracted. The slots for added, removed and modified files
 * change the first part, setFilesWithoutCopy() swaps the second, and each tells the views exactly
 * which rows it touched.
 */
#include "trackfileslistmodel.h"

#include "trackfile.h"

TrackFilesListModel::TrackFilesListModel(const QString &folder, QObject *parent)
    : QAbstractListModel(parent), m_folder(folder)
{
}

int TrackFilesListModel::rowCount(const QModelIndex &) const
{
    return int(m_entries.size() + m_withoutCopy.size());
}

QVariant TrackFilesListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    if (index.row() >= m_entries.size()) {
        // With 3 entries and 2 names, row 4 is name 4 - 3 = 1, the last one.
        const QString &fileName = m_withoutCopy.at(index.row() - m_entries.size());
        switch (role) {
        case FileNameRole:
            return fileName;
        case FilePathRole:
        case LocationRole:
            return QString();
        case HasCopyRole:
            return false;
        default:
            return {};
        }
    }
    const TrackFileEntry &entry = m_entries.at(index.row());
    switch (role) {
    case FileNameRole:
        return entry.fileName;
    case FilePathRole:
        return entry.filePath;
    case LocationRole:
        return entry.location;
    case HasCopyRole:
        return true;
    default:
        return {};
    }
}

QHash<int, QByteArray> TrackFilesListModel::roleNames() const
{
    return { { FileNameRole, "fileName" },
             { FilePathRole, "filePath" },
             { LocationRole, "location" },
             { HasCopyRole, "hasCopy" } };
}

void TrackFilesListModel::setFilesWithoutCopy(const QStringList &fileNames)
{
    if (fileNames == m_withoutCopy)
        return;
    const int first = int(m_entries.size());
    // The old names leave and the new ones arrive as two separate changes, each skipped when its
    // list is empty, since a row range must hold at least one row. With 3 entries and 2 old names,
    // rows 3 to 4 are removed.
    if (!m_withoutCopy.isEmpty()) {
        beginRemoveRows(QModelIndex(), first, first + int(m_withoutCopy.size()) - 1);
        m_withoutCopy.clear();
        endRemoveRows();
    }
    if (!fileNames.isEmpty()) {
        beginInsertRows(QModelIndex(), first, first + int(fileNames.size()) - 1);
        m_withoutCopy = fileNames;
        endInsertRows();
    }
}

int TrackFilesListModel::rowOf(const QString &fileName) const
{
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).fileName == fileName)
            return row;
    }
    return -1;
}

void TrackFilesListModel::handleFileHasBeenAdded(const QString &fileName)
{
    // A file replaced by a rename comes back as new while its row still stands: one row per file.
    if (rowOf(fileName) >= 0) {
        handleFileHasBeenModified(fileName);
        return;
    }
    const QString path = m_folder + u'/' + fileName;
    // The new row follows the last entry, so it pushes the names without a copy down by one.
    const int row = int(m_entries.size());
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append({ fileName, path, TrackFile::readLocationFromFile(path) });
    endInsertRows();
}

void TrackFilesListModel::handleFileHasBeenRemoved(const QString &fileName)
{
    const int row = rowOf(fileName);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.removeAt(row);
    endRemoveRows();
}

void TrackFilesListModel::handleFileHasBeenModified(const QString &fileName)
{
    const int row = rowOf(fileName);
    if (row < 0)
        return;
    TrackFileEntry &entry = m_entries[row];
    entry.location = TrackFile::readLocationFromFile(entry.filePath);
    const QModelIndex changed = index(row);
    // Name and path stay as they were, so the views need to read only the location again.
    emit dataChanged(changed, changed, { LocationRole });
}

#include "moc_trackfileslistmodel.cpp"
