/*
 * Keeps a base folder with one subfolder per category of asset, and for each a sorted list of the
 * file names it offers. A change is made on disk first, then the folders are read again into
 * m_lists under m_mutex, and publish compares the result with m_published, the lists last
 * announced, to choose the signals to emit. Work may be asked for from another thread: the
 * announcement then goes through a queued call to the object's own. Names given to load, write or
 * remove carry their subfolder, as in "images/logo.png", and are checked before the disk is
 * touched.
 */
#include "filecollection.h"

#include "assetname.h"

#include <algorithm>
#include <memory>
#include <openssl/evp.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThread>

namespace {

struct CategoryInfo
{
    const char *folder;
    QStringList filters;
};

// The table is indexed by Category, so its rows must stay in the enum's order: a row moved alone
// would send one category's files to another's folder and signal.
const std::array<CategoryInfo, 4> &categoryInfo()
{
    static const std::array<CategoryInfo, 4> info { {
            { "images", { "*.png", "*.jpeg", "*.jpg" } },
            { "media", { "*.wav", "*.mp3", "*.mp4" } },
            { "fonts", { "*.ttf" } },
            { "laptiming", { "*.trk" } },
    } };
    return info;
}

QString refusedName()
{
    return QStringLiteral("Refused file name");
}

// Hashes the file in pieces so that a large media file never sits in memory whole.
std::optional<QByteArray> sha1OfFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha1(), nullptr) != 1) {
        *error = QStringLiteral("SHA-1 unavailable");
        return std::nullopt;
    }
    // 1 << 18 is 262144 bytes. A file of 600000 bytes is hashed as 262144, 262144 and 75712, and
    // the read that then returns 0 ends the loop.
    QByteArray buffer(1 << 18, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0) {
            *error = file.errorString();
            return std::nullopt;
        }
        if (n == 0)
            break;
        EVP_DigestUpdate(ctx.get(), buffer.constData(), size_t(n));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(ctx.get(), digest, &length);
    return QByteArray(reinterpret_cast<const char *>(digest), int(length));
}

QString emptyInputSha1()
{
    return QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

}

// The folder is made absolute at once, so a later change of the working directory does not move
// the collection.
FileCollection::FileCollection(const QString &folder, QObject *parent)
    : QObject(parent), m_baseFolder(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
{
    QDir().mkpath(m_baseFolder);
    for (int c = 0; c < CategoryCount; ++c)
        QDir().mkpath(this->folder(Category(c)));
    QMutexLocker locker(&m_mutex);
    rescanLocked();
    // Nobody listens yet: the first lists are the starting point, not a change.
    m_published = m_lists;
}

QStringList FileCollection::list(Category category) const
{
    QMutexLocker locker(&m_mutex);
    return m_lists[category];
}

QString FileCollection::folder(Category category) const
{
    return m_baseFolder + u'/' + QLatin1String(categoryInfo()[category].folder);
}

QString FileCollection::fullPath(const QString &relativeName) const
{
    // Neither checks the name nor takes the lock: callers that get a name from outside check it
    // first.
    return m_baseFolder + u'/' + relativeName;
}

QStringList FileCollection::allFiles() const
{
    QMutexLocker locker(&m_mutex);
    QStringList names;
    for (int c = 0; c < CategoryCount; ++c) {
        const QString prefix = QLatin1String(categoryInfo()[c].folder) + u'/';
        for (const QString &name : m_lists[c])
            names.append(prefix + name);
    }
    return names;
}

QHash<QString, QString> FileCollection::fileHashes() const
{
    // One lock for the whole map, so that it describes one state of the folder.
    QMutexLocker locker(&m_mutex);
    QHash<QString, QString> hashes;
    for (int c = 0; c < CategoryCount; ++c) {
        const QString prefix = QLatin1String(categoryInfo()[c].folder) + u'/';
        for (const QString &name : m_lists[c]) {
            const QString relativeName = prefix + name;
            const QString path = fullPath(relativeName);
            QString error;
            const std::optional<QByteArray> digest = sha1OfFile(path, &error);
            if (digest) {
                hashes.insert(relativeName, QString::fromLatin1(digest->toHex()));
            } else {
                qInfo() << "Unable to load file: " << error << path;
                // A file that cannot be read keeps an entry, so the map has a key for each listed
                // name and the failure shows in the log alone.
                hashes.insert(relativeName, emptyInputSha1());
            }
        }
    }
    return hashes;
}

std::optional<QByteArray> FileCollection::loadFile(const QString &relativeName) const
{
    if (!AssetName::isCollectionName(relativeName)) {
        qInfo() << "Unable to load file: " << refusedName() << relativeName;
        return std::nullopt;
    }
    const QString path = fullPath(relativeName);
    QMutexLocker locker(&m_mutex);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qInfo() << "Unable to load file: " << file.errorString() << path;
        return std::nullopt;
    }
    // readAll has no way to report a failure and returns what it got so far, so the error state is
    // what tells a broken read from a short file. An empty file gives an empty array, not nullopt.
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qInfo() << "Unable to load file: " << file.errorString() << path;
        return std::nullopt;
    }
    return data;
}

bool FileCollection::writeFile(const QString &relativeName, const QByteArray &data)
{
    if (!AssetName::isCollectionName(relativeName)) {
        qInfo() << "Unable to save file: " << refusedName() << relativeName;
        return false;
    }
    const QString path = fullPath(relativeName);
    {
        QMutexLocker locker(&m_mutex);
        // The old contents stay whole until the new ones are complete on disk.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            qInfo() << "Unable to save file: " << file.errorString() << path;
            return false;
        }
        // The result need not be tested here: QSaveFile remembers a failed write, and commit then
        // returns false and leaves the old file in place.
        file.write(data);
        if (!file.commit()) {
            qInfo() << "Unable to save file: " << file.errorString() << path;
            return false;
        }
        rescanLocked();
    }
    // Called once the lock is released, because on the object's own thread this runs publish
    // directly, which takes m_mutex itself.
    publishLater();
    return true;
}

void FileCollection::removeFile(const QString &relativeName)
{
    if (!AssetName::isCollectionName(relativeName))
        return;
    {
        QMutexLocker locker(&m_mutex);
        QFile::remove(fullPath(relativeName));
        rescanLocked();
    }
    publishLater();
}

void FileCollection::clear()
{
    {
        QMutexLocker locker(&m_mutex);
        // Goes by the lists as last scanned: a file of another type, or one put there since, stays
        // on disk. The rescan waits until the loops end, as it replaces the lists they walk.
        for (int c = 0; c < CategoryCount; ++c) {
            const QString dir = folder(Category(c));
            for (const QString &name : std::as_const(m_lists[c]))
                QFile::remove(dir + u'/' + name);
        }
        rescanLocked();
    }
    publishLater();
}

void FileCollection::rescan()
{
    {
        QMutexLocker locker(&m_mutex);
        rescanLocked();
    }
    publishLater();
}

// The caller holds m_mutex. Changes m_lists alone; telling listeners is left to publishLater,
// after the unlock.
void FileCollection::rescanLocked()
{
    for (int c = 0; c < CategoryCount; ++c) {
        const QDir dir(folder(Category(c)));
        // A category whose folder is missing keeps the list it had.
        if (!dir.exists())
            continue;
        // Name filters ignore case unless QDir::CaseSensitive is given, so "LOGO.PNG" is listed
        // too.
        QStringList names = dir.entryList(categoryInfo()[c].filters, QDir::Files, QDir::Unsorted);
        // A name that could not be addressed later is not offered at all.
        names.removeIf([](const QString &name) { return !AssetName::isBareFileName(name); });
        // publish compares lists element by element: without a fixed order, a directory read back
        // in another order would pass for a change. The order is by character code, so "Z.png"
        // comes before "a.png".
        std::sort(names.begin(), names.end());
        m_lists[c] = names;
    }
}

void FileCollection::publishLater()
{
    if (QThread::currentThread() == thread())
        publish();
    else
        QMetaObject::invokeMethod(this, &FileCollection::publish, Qt::QueuedConnection);
}

void FileCollection::publish()
{
    std::array<QStringList, CategoryCount> current;
    {
        QMutexLocker locker(&m_mutex);
        // Copied so that the signals go out without the lock, and a slot may call back into the
        // collection. Queued calls that pile up do no harm: the first announces the newest lists
        // and the next finds nothing different. A file added and removed before publish runs is
        // not announced.
        current = m_lists;
    }
    for (int c = 0; c < CategoryCount; ++c) {
        if (current[c] == m_published[c])
            continue;
        m_published[c] = current[c];
        switch (Category(c)) {
        case Images:
            emit imagesChanged(current[c]);
            break;
        case Media:
            emit mediaChanged(current[c]);
            break;
        case Fonts:
            emit fontsChanged(current[c]);
            break;
        case Laptiming:
            emit laptimingChanged(current[c]);
            break;
        case CategoryCount:
            break;
        }
    }
}
