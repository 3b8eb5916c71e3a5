/*
 * Serves two name lists as one set of rows, those with a copy first. A view's calls to data() and
 * hasCopyAt() rest on that order alone: a row below the first list's size has a copy.
 */
#include "assetfilelist.h"

AssetFileList::AssetFileList(QObject *parent) : QAbstractListModel(parent) { }

bool AssetFileList::hasCopyAt(int row) const
{
    return row >= 0 && row < m_withCopy.size();
}

void AssetFileList::setFiles(const QStringList &withCopy, const QStringList &withoutCopy)
{
    // Equal lists return before the reset, so views keep their state and listeners of changed()
    // hear nothing.
    if (withCopy == m_withCopy && withoutCopy == m_withoutCopy)
        return;
    beginResetModel();
    m_withCopy = withCopy;
    m_withoutCopy = withoutCopy;
    endResetModel();
    emit changed();
}

int AssetFileList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_withCopy.size() + m_withoutCopy.size());
}

QVariant AssetFileList::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= rowCount())
        return {};
    switch (role) {
    case FileNameRole:
        // With two copied names, row 3 is the second list's entry 1.
        return row < m_withCopy.size() ? m_withCopy.at(row)
                                       : m_withoutCopy.at(row - m_withCopy.size());
    case HasCopyRole:
        return hasCopyAt(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> AssetFileList::roleNames() const
{
    return { { FileNameRole, "fileName" }, { HasCopyRole, "hasCopy" } };
}

#include "moc_assetfilelist.cpp"
