/*
 * Keeps its own copy of one category's rows from a presenter's list and turns each later
 * difference into single row insertions, removals or data changes. Each setter goes through
 * follow(), which moves the signal connections to the new source, and then refresh(), which
 * compares old rows with new. Names, copy flags and change numbers sit in three parallel lists
 * that must stay equally long. pictureUrl() and pictureOf() write and read back the image
 * addresses that data() hands out.
 */
#include "assetfilemodel.h"

#include "assetfilelist.h"
#include "filespresenter.h"

AssetFileModel::AssetFileModel(QObject *parent) : QAbstractListModel(parent) { }

void AssetFileModel::setFiles(FilesPresenter *files)
{
    if (m_files == files)
        return;
    m_files = files;
    // The rows are brought up to date before the signal, so a handler of it already reads the new
    // source's names; the other two setters keep this order.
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
    follow();
    emit categoryChanged();
}

void AssetFileModel::follow()
{
    // Without this, a list followed earlier would go on triggering refresh(), and choosing the
    // same source twice would connect it twice.
    for (const QMetaObject::Connection &connection : std::as_const(m_followed))
        disconnect(connection);
    m_followed.clear();
    if (m_files) {
        // The rows of the category's list, and every change of a file of the collection.
        if (const AssetFileList *list = m_library ? m_files->libraryList(m_category)
                                                  : m_files->displayList(m_category))
            m_followed.append(connect(list, &AssetFileList::changed, this, &AssetFileModel::refresh));
        // The list's own signal is not enough: a file replaced under the same name leaves its name
        // lists equal, and setFiles() there then emits nothing.
        m_followed.append(connect(m_files,
                                  m_library ? &FilesPresenter::libraryFilesChanged
                                            : &FilesPresenter::deviceFilesChanged,
                                  this, &AssetFileModel::refresh));
    }
    // Called even without a presenter, where the empty list of names removes every row.
    refresh();
}

void AssetFileModel::refresh()
{
    const AssetFileList *list = !m_files ? nullptr
            : m_library                  ? m_files->libraryList(m_category)
                                         : m_files->displayList(m_category);
    const QStringList names = list ? list->names() : QStringList();
    QList<bool> hasCopy(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        hasCopy[i] = list->hasCopyAt(int(i));
    const QHash<QString, quint64> changes =
            m_files ? m_files->changeNumbers(m_library) : QHash<QString, quint64>();
    const QString prefix = m_category + u'/';
    // A row without a copy counts as change 0, as does a name the presenter has no number for.
    const auto changeOf = [&](qsizetype from) {
        return hasCopy.at(from) ? changes.value(prefix + names.at(from)) : 0;
    };
    // Rows with a copy first, then those without, each part in name order: one walk finds what
    // left and what came (and ends with the rows in the list's order whatever that is).
    const auto before = [](bool copyA, const QString &a, bool copyB, const QString &b) {
        return copyA != copyB ? copyA : a < b;
    };
    // Compared now because the walk below makes m_names equal to names. A file that only gains or
    // loses its copy may leave the names equal, yet its row is still removed and inserted again.
    const bool listChanged = names != m_names;
    qsizetype at = 0;
    qsizetype from = 0;
    while (at < m_names.size() || from < names.size()) {
        // An old row goes if it sorts before the next new one or no new one is left. From a, c to
        // b, c: a is removed, b inserted at 0, and c matches.
        const bool gone = from >= names.size()
                || (at < m_names.size()
                    && before(m_hasCopy.at(at), m_names.at(at), hasCopy.at(from), names.at(from)));
        const bool same = !gone && at < m_names.size() && m_names.at(at) == names.at(from)
                && m_hasCopy.at(at) == hasCopy.at(from);
        if (gone) {
            beginRemoveRows(QModelIndex(), int(at), int(at));
            // The position stays put, since the next old row slides into it.
            m_names.removeAt(at);
            m_hasCopy.removeAt(at);
            m_changes.removeAt(at);
            endRemoveRows();
        } else if (!same) {
            beginInsertRows(QModelIndex(), int(at), int(at));
            m_names.insert(at, names.at(from));
            m_hasCopy.insert(at, hasCopy.at(from));
            m_changes.insert(at, changeOf(from));
            endInsertRows();
            ++at;
            ++from;
        } else {
            const quint64 change = changeOf(from);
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

bool AssetFileModel::hasCopyAt(int row) const
{
    // The row may come from QML, so any number is accepted and one out of range gives false.
    return row >= 0 && row < m_hasCopy.size() && m_hasCopy.at(row);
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
    case HasCopyRole:
        return m_hasCopy.at(index.row());
    case PictureRole:
    case SampleRole:
        // Only images have a picture and only fonts a sample; any other row, or one without a
        // copy, gets an empty address.
        return m_category == QLatin1String(role == PictureRole ? "images" : "fonts")
                        && m_hasCopy.at(index.row())
                ? pictureUrl(m_library, m_category + u'/' + name, m_changes.at(index.row()))
                : QUrl();
    default:
        return {};
    }
}

QHash<int, QByteArray> AssetFileModel::roleNames() const
{
    return { { NameRole, "fileName" },
             { PictureRole, "picture" },
             { SampleRole, "sample" },
             { HasCopyRole, "hasCopy" } };
}

QUrl AssetFileModel::pictureUrl(bool library, const QString &relativeName, quint64 change)
{
    // The name travels encoded whole, so that no character of it reads as part of the address.
    QUrl url;
    url.setScheme(QStringLiteral("image"));
    url.setHost(pictureProvider());
    // In the library, "images/a" becomes "/library/696d616765732f61"; its own slash is encoded
    // too, leaving one separator after the collection.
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
    // Takes everything after the first slash, so a further slash stays in and fails the comparison
    // below.
    const QString encoded = path.section(u'/', 1);
    if ((collection != u"library" && collection != u"display") || encoded.isEmpty())
        return std::nullopt;
    const QByteArray bytes = QByteArray::fromHex(encoded.toLatin1());
    // fromHex() skips characters that are not hex digits, so the bytes are encoded again and
    // compared: "6g1" decodes to the byte 61 and is refused. Upper-case digits pass.
    if (bytes.toHex() != encoded.toLatin1().toLower())
        return std::nullopt;
    return Picture { collection == u"library", QString::fromUtf8(bytes) };
}

#include "moc_assetfilemodel.cpp"
