#include "assetfilemodel.h"

#include "filespresenter.h"

AssetFileModel::AssetFileModel(QObject *parent) : QAbstractListModel(parent) { }

void AssetFileModel::setFiles(FilesPresenter *files)
{
    if (m_files == files)
        return;
    m_files = files;
    follow();
    emit filesChanged();
}

void AssetFileModel::setLibrary(bool library)
{
    if (m_library == library)
        return;
    m_library = library;
    follow();
    emit libraryChanged();
}

void AssetFileModel::setCategory(const QString &category)
{
    if (m_category == category)
        return;
    m_category = category;
    refresh();
    emit categoryChanged();
}

void AssetFileModel::follow()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_followed))
        disconnect(connection);
    m_followed.clear();
    if (m_files) {
        // Every change of a file of the collection, and of its lists (a file put there behind
        // its back and found by a scan).
        const auto follow = [this](auto signal) {
            m_followed.append(connect(m_files, signal, this, &AssetFileModel::refresh));
        };
        if (m_library) {
            follow(&FilesPresenter::libraryFilesChanged);
            follow(&FilesPresenter::libraryImagesChanged);
            follow(&FilesPresenter::libraryMediaChanged);
            follow(&FilesPresenter::libraryFontsChanged);
            follow(&FilesPresenter::libraryLapTimingsChanged);
        } else {
            follow(&FilesPresenter::deviceFilesChanged);
            follow(&FilesPresenter::deviceImagesChanged);
            follow(&FilesPresenter::deviceMediaChanged);
            follow(&FilesPresenter::deviceFontsChanged);
            follow(&FilesPresenter::deviceLapTimingsChanged);
        }
    }
    refresh();
}

void AssetFileModel::refresh()
{
    QStringList names = m_files ? m_files->listedFiles(m_library, m_category) : QStringList();
    const QHash<QString, quint64> changes =
            m_files ? m_files->changeNumbers(m_library) : QHash<QString, quint64>();
    const QString prefix = m_category + u'/';
    // Both lists are sorted: one walk finds what left and what came.
    const bool listChanged = names != m_names;
    qsizetype at = 0;
    qsizetype from = 0;
    while (at < m_names.size() || from < names.size()) {
        const bool gone = from >= names.size()
                || (at < m_names.size() && m_names.at(at) < names.at(from));
        const bool come = !gone
                && (at >= m_names.size() || names.at(from) < m_names.at(at));
        if (gone) {
            beginRemoveRows(QModelIndex(), int(at), int(at));
            m_names.removeAt(at);
            m_changes.removeAt(at);
            endRemoveRows();
        } else if (come) {
            beginInsertRows(QModelIndex(), int(at), int(at));
            m_names.insert(at, names.at(from));
            m_changes.insert(at, changes.value(prefix + names.at(from)));
            endInsertRows();
            ++at;
            ++from;
        } else {
            const quint64 change = changes.value(prefix + names.at(from));
            if (change != m_changes.at(at)) {
                m_changes[at] = change;
                emit dataChanged(index(int(at)), index(int(at)), { PictureRole });
            }
            ++at;
            ++from;
        }
    }
    if (listChanged)
        emit namesChanged();
}

int AssetFileModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant AssetFileModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_names.size())
        return {};
    const QString &name = m_names.at(index.row());
    switch (role) {
    case NameRole:
    case Qt::DisplayRole:
        return name;
    case PictureRole:
        return m_category == u"images"
                ? pictureUrl(m_library, m_category + u'/' + name, m_changes.at(index.row()))
                : QUrl();
    default:
        return {};
    }
}

QHash<int, QByteArray> AssetFileModel::roleNames() const
{
    return { { NameRole, "name" }, { PictureRole, "picture" } };
}

QUrl AssetFileModel::pictureUrl(bool library, const QString &relativeName, quint64 change)
{
    // The name travels encoded whole, so that no character of it reads as part of the address.
    QUrl url;
    url.setScheme(QStringLiteral("image"));
    url.setHost(pictureProvider());
    url.setPath(u'/' + QLatin1String(library ? "library" : "display") + u'/'
                + QString::fromLatin1(relativeName.toUtf8().toHex()));
    url.setQuery(QStringLiteral("change=%1").arg(change));
    return url;
}

std::optional<AssetFileModel::Picture> AssetFileModel::pictureOf(const QString &id)
{
    // "library/<hex of the name>?change=<n>"
    const QString path = id.section(u'?', 0, 0);
    const QString collection = path.section(u'/', 0, 0);
    const QString encoded = path.section(u'/', 1);
    if ((collection != u"library" && collection != u"display") || encoded.isEmpty())
        return std::nullopt;
    const QByteArray bytes = QByteArray::fromHex(encoded.toLatin1());
    if (bytes.toHex() != encoded.toLatin1().toLower())
        return std::nullopt;
    return Picture { collection == u"library", QString::fromUtf8(bytes) };
}

#include "moc_assetfilemodel.cpp"
