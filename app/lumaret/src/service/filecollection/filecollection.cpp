/*
 * Keeps four category folders under one base folder, with a sorted list of the names in each, so
 * that names can be asked for without going to the disk. A change to one file checks its name,
 * does the file work under m_mutex, gives the file a new change number, corrects its list and,
 * with the mutex released, announces the difference through publishLater and publish. Methods
 * ending in Locked expect m_mutex to be held and take m_stateMutex themselves where they change
 * state. Replacing or clearing the whole set also raises m_generation, which lets a late write
 * find that its set is gone.
 */
#include "filecollection.h"

#include "assetname.h"
#include "filewritefailure.h"
#include "wholefilebatch.h"
#include "wholefilereader.h"
#include "wholefilewriter.h"

#include <algorithm>
#include <memory>
#include <openssl/evp.h>
#include <sys/stat.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

namespace {

struct CategoryInfo
{
    // Holds no slash: callers add one when building a path and check for one when matching a name.
    const char *folder;
    QStringList filters;
};

// The archives take only the names these filters list, so both follow one table.
const std::array<CategoryInfo, 4> &categoryInfo()
{
    // The entries stand in the order of the Category enum, because a Category value is used
    // directly as the index. A new category needs its entry at the same position here.
    static const std::array<CategoryInfo, 4> info { {
            { "images", AssetName::nameFilters(u"images") },
            { "media", AssetName::nameFilters(u"media") },
            { "fonts", AssetName::nameFilters(u"fonts") },
            { "laptiming", AssetName::nameFilters(u"laptiming") },
    } };
    return info;
}

QString refusedName()
{
    return QStringLiteral("Refused file name");
}

// Which file a write of the collection could not make, and why, for the caller who tells the user.
void tell(QString *failure, const QString &path, const QString &reason)
{
    if (failure)
        *failure = FileWriteFailure::text(path, reason);
}

// Hashes the file in pieces so that a large media file never sits in memory whole.
std::optional<QByteArray> sha1OfFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    // The deleter frees the context on every return below, the failed ones included.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha1(), nullptr) != 1) {
        *error = QStringLiteral("SHA-1 unavailable");
        return std::nullopt;
    }
    // 1 << 18 is 262144 bytes, so a file of 1 MiB takes four full reads and a fifth that returns
    // 0. The buffer can start uninitialized because only the n bytes just read are hashed.
    QByteArray buffer(1 << 18, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(buffer.data(), buffer.size());
        // A read that fails part way drops the digest, so that the hash of a file's beginning is
        // never taken for that of the whole.
        if (n < 0) {
            *error = file.errorString();
            return std::nullopt;
        }
        if (n == 0)
            break;
        EVP_DigestUpdate(ctx.get(), buffer.constData(), size_t(n));
    }
    // EVP_MAX_MD_SIZE has room for the largest digest OpenSSL makes; SHA-1 fills 20 bytes of it,
    // and length carries that number to the returned array.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(ctx.get(), digest, &length);
    return QByteArray(reinterpret_cast<const char *>(digest), int(length));
}

// An empty file that reads well has this digest too, so the map from fileHashes cannot tell it
// from a file that could not be read.
QString emptyInputSha1()
{
    return QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

// What tells one version of a file from the next without reading it.
struct FileStamp
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified {};

    // stat follows links, so the stamp is that of the target. When stat fails the stamp keeps its
    // defaults, and two stamps of a missing file compare equal.
    static FileStamp of(const QString &path)
    {
        FileStamp stamp;
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return stamp;
        stamp.exists = true;
        stamp.device = info.st_dev;
        stamp.inode = info.st_ino;
        stamp.size = info.st_size;
        stamp.modified = info.st_mtim;
        return stamp;
    }
    bool operator==(const FileStamp &other) const
    {
        // A new file renamed over the old one shows in the inode, an edit in place in the size or
        // the time. The nanoseconds matter for two edits of equal size within one second.
        return exists == other.exists && device == other.device && inode == other.inode &&
                size == other.size && modified.tv_sec == other.modified.tv_sec &&
                modified.tv_nsec == other.modified.tv_nsec;
    }
};

}

// The base folder is made absolute and clean, so it stays the same when the working directory
// changes, and a path below it can be cut back to a relative name by length, as commitBatch does.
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
    // The caller gets a copy taken under the lock, so later changes do not reach the list it
    // holds.
    QMutexLocker locker(&m_stateMutex);
    return m_lists[category];
}

QString FileCollection::folder(Category category) const
{
    return m_baseFolder + u'/' + QLatin1String(categoryInfo()[category].folder);
}

// Only joins the two parts. The public methods that take a name from outside check it with
// AssetName before they touch the path.
QString FileCollection::fullPath(const QString &relativeName) const
{
    return m_baseFolder + u'/' + relativeName;
}

QStringList FileCollection::allFiles() const
{
    // One lock covers all four lists, so the result is a single moment of the collection. A listed
    // "logo.png" of the first category comes out as "images/logo.png".
    QMutexLocker locker(&m_stateMutex);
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
    // The list and each file's change number are taken under the lock; the files are hashed
    // outside it, so that a call from the GUI thread never waits for a whole media set. A file
    // that changed while it was hashed, through the collection or behind its back, is hashed
    // again under the lock: one file's work.
    QList<std::pair<QString, quint64>> listed;
    {
        QMutexLocker locker(&m_stateMutex);
        for (int c = 0; c < CategoryCount; ++c) {
            const QString prefix = QLatin1String(categoryInfo()[c].folder) + u'/';
            for (const QString &name : m_lists[c]) {
                const QString relativeName = prefix + name;
                // A file never changed through the collection has no entry and gets 0. touchLocked
                // hands out numbers from 1 up, so even a first write during the hashing is
                // noticed.
                listed.append({ relativeName, m_changes.value(relativeName) });
            }
        }
    }

    QHash<QString, QString> hashes;
    for (const auto &[relativeName, change] : listed) {
        const QString path = fullPath(relativeName);
        // The stamps taken on both sides of the hash catch changes made by other programs, which
        // leave the change number alone.
        const FileStamp before = FileStamp::of(path);
        QString error;
        std::optional<QByteArray> digest = sha1OfFile(path, &error);
        const FileStamp after = FileStamp::of(path);

        // From here to the end of the turn no write through the collection can run, so a second
        // hash is not overtaken by one. The lock is released for each file, which lets waiting
        // writers in between.
        QMutexLocker locker(&m_mutex);
        // Removed meanwhile: it no longer belongs to the collection.
        if (!isListedLocked(relativeName))
            continue;
        // If a file was listed with number 0 and a write gave it 5 during the hash, the numbers
        // differ and the first digest is dropped, even if it came out complete.
        if (m_changes.value(relativeName) != change || !(before == after))
            digest = sha1OfFile(path, &error);
        if (digest) {
            hashes.insert(relativeName, QString::fromLatin1(digest->toHex()));
        } else {
            qInfo() << "Unable to load file: " << error << path;
            hashes.insert(relativeName, emptyInputSha1());
        }
    }
    return hashes;
}

namespace {

// The words are translated through FileCollection::tr because a free function has no tr of its
// own. An empty result means there is no objection.
QString notAFileWords(WholeFileReader::Kind kind)
{
    using Kind = WholeFileReader::Kind;
    switch (kind) {
    case Kind::Missing:
    case Kind::File:
        return {};
    case Kind::Folder:
        return FileCollection::tr("it is a folder, not a file");
    case Kind::Pipe:
        return FileCollection::tr("it is a pipe, not a file");
    case Kind::Socket:
        return FileCollection::tr("it is a socket, not a file");
    case Kind::Device:
        return FileCollection::tr("it is a device, not a file");
    case Kind::Other:
        break;
    }
    return FileCollection::tr("it is not a file");
}

}

QString FileCollection::notAFile(const QString &path)
{
    return notAFileWords(WholeFileReader::kindOf(path));
}

QString FileCollection::notAFile(int fd)
{
    return notAFileWords(WholeFileReader::kindOf(fd));
}

std::optional<QByteArray> FileCollection::loadFile(const QString &relativeName,
                                                   QString *notAFile) const
{
    if (!AssetName::isCollectionName(relativeName)) {
        qInfo() << "Unable to load file: " << refusedName() << relativeName;
        return std::nullopt;
    }
    const QString path = fullPath(relativeName);
    // The lock spans both the check and the read, so no write through the collection falls between
    // them. The call below names the class because the parameter notAFile hides the static method.
    QMutexLocker locker(&m_mutex);
    // A collection holds regular files: anything else put in its folder may never end.
    if (const QString refusal = FileCollection::notAFile(path); !refusal.isEmpty()) {
        qInfo() << "Unable to load file: " << refusal << path;
        // Filled for this refusal only: after a refused name or a failed read the caller's string
        // is as it was.
        if (notAFile)
            *notAFile = refusal;
        return std::nullopt;
    }
    QString error;
    std::optional<QByteArray> data = WholeFileReader::readRegular(path, &error);
    if (!data)
        qInfo() << "Unable to load file: " << error << path;
    return data;
}

// Takes no lock and does not wait for a running write, so the size may already be out of date when
// the caller goes on to read the file.
std::optional<qint64> FileCollection::fileSize(const QString &relativeName) const
{
    if (!AssetName::isCollectionName(relativeName))
        return std::nullopt;
    const QFileInfo info(fullPath(relativeName));
    if (!info.isFile())
        return std::nullopt;
    return info.size();
}

bool FileCollection::loadFileInto(const QString &relativeName, std::string &data) const
{
    if (!AssetName::isCollectionName(relativeName)) {
        qInfo() << "Unable to load file: " << refusedName() << relativeName;
        return false;
    }
    const QString path = fullPath(relativeName);
    QMutexLocker locker(&m_mutex);
    // A collection holds regular files: anything else put in its folder may never end.
    if (const QString refusal = notAFile(path); !refusal.isEmpty()) {
        qInfo() << "Unable to load file: " << refusal << path;
        return false;
    }
    QFile file(path);
    // Unbuffered, so that the bytes go to the caller's storage without a copy through QFile's own
    // buffer.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qInfo() << "Unable to load file: " << file.errorString() << path;
        return false;
    }
    // Asked again of the open file, since the path may have come to name something else between
    // the first check and the open.
    if (const QString refusal = notAFile(int(file.handle())); !refusal.isEmpty()) {
        qInfo() << "Unable to load file: " << refusal << path;
        return false;
    }
    // Read straight into the caller's storage, whose earlier contents need no clearing.
    data.resize(size_t(std::max<qint64>(file.size(), 0)));
    // A read may return less than was asked for, so the loop goes on from filled: for 10 bytes it
    // may get 6 and then 4.
    size_t filled = 0;
    while (filled < data.size()) {
        const qint64 n = file.read(data.data() + filled, qint64(data.size() - filled));
        // On this failure data is left with its new size and only partly filled, so a caller must
        // not use it after false.
        if (n < 0) {
            qInfo() << "Unable to load file: " << file.errorString() << path;
            return false;
        }
        if (n == 0)
            break;
        filled += size_t(n);
    }
    // Cuts off what was never filled when the file shrank: with 100 bytes expected and the end met
    // at 60, 60 remain.
    data.resize(filled);
    // A file that grew since its size was taken is read to its end.
    char more[4096];
    for (;;) {
        const qint64 n = file.read(more, qint64(sizeof more));
        if (n < 0) {
            qInfo() << "Unable to load file: " << file.errorString() << path;
            return false;
        }
        if (n == 0)
            break;
        data.append(more, size_t(n));
    }
    return true;
}

bool FileCollection::writeFile(const QString &relativeName, QByteArrayView data,
                               QString *failure)
{
    // Without a generation the write suits whichever set is current, so Superseded cannot come
    // back and false means that the write failed.
    return writeFileIn(std::nullopt, relativeName, data, failure) == Write::Written;
}

quint64 FileCollection::generation() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_generation;
}

FileCollection::Write FileCollection::writeFileOf(quint64 generation, const QString &relativeName,
                                                  QByteArrayView data, QString *failure)
{
    return writeFileIn(generation, relativeName, data, failure);
}

QHash<QString, quint64> FileCollection::changeNumbers() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_changes;
}

// The common path of writeFile and writeFileOf. Failure is filled only together with
// Write::Failed; a superseded write leaves it alone and logs nothing.
FileCollection::Write FileCollection::writeFileIn(std::optional<quint64> generation,
                                                  const QString &relativeName,
                                                  QByteArrayView data, QString *failure)
{
    if (!AssetName::isCollectionName(relativeName)) {
        qInfo() << "Unable to save file: " << refusedName() << relativeName;
        tell(failure, relativeName, refusedName());
        return Write::Failed;
    }
    const QString path = fullPath(relativeName);
    {
        QMutexLocker locker(&m_mutex);
        // Checked under m_mutex, which replaceAllFiles and clear also hold while they raise the
        // number, so the set cannot be replaced between this check and the write. A write started
        // at generation 3 stops here once the number is 4.
        if (generation && *generation != m_generation)
            return Write::Superseded;
        // The old contents stay whole until the new ones are complete on disk.
        QString error;
        if (!WholeFileWriter::replace(path, data, &error)) {
            qInfo() << "Unable to save file: " << error << path;
            tell(failure, path, error);
            return Write::Failed;
        }
        // Both steps come before the mutex is released, so whoever takes it next finds the file,
        // its number and its list in agreement.
        touchLocked(relativeName);
        relistLocked(relativeName);
    }
    publishLater();
    return Write::Written;
}

bool FileCollection::addToBatch(WholeFileBatch &batch, const QString &relativeName,
                                QByteArrayView data, QString *failure)
{
    if (!AssetName::isCollectionName(relativeName)) {
        qInfo() << "Unable to save file: " << refusedName() << relativeName;
        tell(failure, relativeName, refusedName());
        return false;
    }
    // Written apart under a name of its own: the collection's files stay as they are, so the
    // lock is not needed until the batch is committed.
    if (!batch.add(fullPath(relativeName), data)) {
        qInfo() << "Unable to save file: " << batch.errorString() << fullPath(relativeName);
        tell(failure, fullPath(relativeName), batch.errorString());
        return false;
    }
    return true;
}

qsizetype FileCollection::commitBatch(WholeFileBatch &batch, QString *failure)
{
    if (batch.isEmpty())
        return 0;
    QStringList names;
    // The batch knows full paths, while lists and change numbers go by relative names. With the
    // base folder "/data/set", the path "/data/set/images/a.png" is cut to "images/a.png"; the 1
    // stands for the slash.
    for (qsizetype i = 0; i < batch.size(); ++i)
        names.append(batch.path(i).mid(m_baseFolder.size() + 1));
    qsizetype committed = 0;
    {
        QMutexLocker locker(&m_mutex);
        committed = batch.commit();
        // The files take their names in order, so the count is also the index of the first one
        // that did not. If 2 of 3 were placed, names.at(2) is reported, and only entries 0 and 1
        // are marked as changed below.
        if (committed < names.size()) {
            qInfo() << "Unable to save file: " << batch.errorString()
                    << fullPath(names.at(committed));
            tell(failure, fullPath(names.at(committed)), batch.errorString());
        }
        for (qsizetype i = 0; i < committed; ++i) {
            touchLocked(names.at(i));
            relistLocked(names.at(i));
        }
    }
    publishLater();
    return committed;
}

bool FileCollection::replaceAllFiles(const QList<std::pair<QString, QByteArrayView>> &files,
                                     const std::function<void(qsizetype written)> &written,
                                     QString *failure)
{
    // All names are checked before anything is written, so one refused name costs no disk work.
    for (const auto &[name, data] : files) {
        if (!AssetName::isRelativeName(name)) {
            qInfo() << "Unable to save file: " << refusedName() << name;
            tell(failure, name, refusedName());
            return false;
        }
    }
    // Staged in a hidden folder of the base folder, so that the swap below is a series of
    // renames on one file system, which need no room on the disk.
    QTemporaryDir staging(m_baseFolder + QStringLiteral("/.staging-XXXXXX"));
    // "new" holds the files waiting to go in, "old" the ones moved out. QTemporaryDir deletes the
    // whole folder when staging goes out of scope, which is also what finally deletes the old
    // files after a successful swap.
    const QString stagedFolder = staging.path() + QStringLiteral("/new");
    const QString asideFolder = staging.path() + QStringLiteral("/old");
    bool ready = staging.isValid();
    for (int c = 0; ready && c < CategoryCount; ++c) {
        const QLatin1String category(categoryInfo()[c].folder);
        // Each category folder is made on both sides beforehand, because a rename does not create
        // the folder it moves into.
        ready = QDir().mkpath(stagedFolder + u'/' + category) &&
                QDir().mkpath(asideFolder + u'/' + category);
    }
    if (!ready) {
        // The folder the new files would wait in could not be made.
        const QString reason = staging.isValid() ? QString() : staging.errorString();
        qInfo() << "Unable to save file: " << "Cannot make a staging folder in" << m_baseFolder
                << reason;
        tell(failure, staging.isValid() ? staging.path() : m_baseFolder,
             reason.isEmpty() ? WholeFileWriter::folderFailure(staging.path()) : reason);
        return false;
    }
    qsizetype staged = 0;
    for (const auto &[name, data] : files) {
        QString error;
        // This slow part runs without the mutex, so the collection can be read and written
        // meanwhile. When a name occurs twice, the later data replaces the earlier in the staging
        // folder.
        if (!WholeFileWriter::replace(stagedFolder + u'/' + name, data, &error)) {
            qInfo() << "Unable to save file: " << error << fullPath(name);
            tell(failure, fullPath(name), error);
            return false;
        }
        if (written)
            written(++staged);
    }

    bool swapped = true;
    {
        QMutexLocker locker(&m_mutex);
        // Every file that goes or is replaced moves aside first, so that a rename that fails
        // can be undone whole.
        QStringList leaving;
        for (int c = 0; c < CategoryCount; ++c) {
            const QString prefix = QLatin1String(categoryInfo()[c].folder) + u'/';
            for (const QString &name : std::as_const(m_lists[c]))
                leaving.append(prefix + name);
        }
        QSet<QString> going(leaving.cbegin(), leaving.cend());
        QSet<QString> coming;
        QStringList arriving;
        for (const auto &[name, data] : files) {
            // A repeated name has only one staged file, so it may be moved only once; a second
            // move would find nothing and fail the swap.
            if (coming.contains(name))
                continue;
            coming.insert(name);
            arriving.append(name);
            // A file that the lists do not show may still occupy a new file's name. It has to move
            // aside as well, because QFile::rename refuses to overwrite an existing file.
            if (!going.contains(name) && QFileInfo::exists(fullPath(name))) {
                going.insert(name);
                leaving.append(name);
            }
        }
        // These record how far the swap got, so that the undo touches only files that really
        // moved.
        QStringList movedAside;
        QStringList movedIn;
        QString moveFailure;
        const auto move = [&moveFailure](const QString &from, const QString &to) {
            QFile file(from);
            if (file.rename(to))
                return true;
            moveFailure = file.errorString();
            return false;
        };
        for (const QString &name : std::as_const(leaving)) {
            swapped = move(fullPath(name), asideFolder + u'/' + name);
            if (!swapped)
                break;
            movedAside.append(name);
        }
        // The condition on swapped skips this pass when moving aside failed, and ends it at the
        // first file that cannot be moved in.
        for (int i = 0; swapped && i < arriving.size(); ++i) {
            swapped = move(stagedFolder + u'/' + arriving.at(i), fullPath(arriving.at(i)));
            if (swapped)
                movedIn.append(arriving.at(i));
        }
        // A swap undone whole changed nothing: no change is reported for it.
        bool restored = true;
        if (!swapped) {
            // The new files go back out first, since they may sit on names the old files need. The
            // rename stands before && restored, so it is tried for each file even after one has
            // failed.
            for (const QString &name : std::as_const(movedIn))
                restored = QFile::rename(fullPath(name), stagedFolder + u'/' + name) && restored;
            for (const QString &name : std::as_const(movedAside))
                restored = QFile::rename(asideFolder + u'/' + name, fullPath(name)) && restored;
            qInfo() << "Unable to save file: " << "Cannot move the new files into" << m_baseFolder
                    << moveFailure;
            tell(failure, m_baseFolder, moveFailure);
        }
        // If the undo was incomplete the files on disk may differ from before, so all names
        // involved get new numbers and the generation rises, just as after a successful swap.
        if (swapped || !restored) {
            for (const QString &name : std::as_const(leaving))
                touchLocked(name);
            for (const QString &name : std::as_const(arriving))
                touchLocked(name);
            // Taken only after the touchLocked calls, which lock the same non-recursive mutex
            // themselves, and released with this block, before rescanLocked needs it.
            QMutexLocker state(&m_stateMutex);
            ++m_generation;
        }
        rescanLocked();
    }
    publishLater();
    return swapped;
}

bool FileCollection::removeFile(const QString &relativeName)
{
    if (!AssetName::isCollectionName(relativeName))
        return false;
    bool gone = false;
    {
        QMutexLocker locker(&m_mutex);
        const QString path = fullPath(relativeName);
        const bool removed = QFile::remove(path);
        // A file that was not there to begin with counts as gone, so removing it twice gives true
        // both times.
        gone = removed || !QFileInfo::exists(path);
        // A file that stays, or was not there, is no change.
        if (removed)
            touchLocked(relativeName);
        // Done even when nothing was removed, so a name whose file had vanished behind the
        // collection's back leaves the list now.
        relistLocked(relativeName);
    }
    publishLater();
    return gone;
}

void FileCollection::clear()
{
    {
        QMutexLocker locker(&m_mutex);
        for (int c = 0; c < CategoryCount; ++c) {
            const QString dir = folder(Category(c));
            const QString prefix = QLatin1String(categoryInfo()[c].folder) + u'/';
            // touchLocked changes the numbers but not the lists, so the list can be walked here. A
            // file that cannot be deleted gets no new number and is found again by the rescan
            // below.
            for (const QString &name : std::as_const(m_lists[c])) {
                if (QFile::remove(dir + u'/' + name))
                    touchLocked(prefix + name);
            }
        }
        {
            // The inner block releases the state mutex before rescanLocked locks it again. The
            // generation rises even if there was nothing to delete.
            QMutexLocker state(&m_stateMutex);
            ++m_generation;
        }
        rescanLocked();
    }
    publishLater();
}

// Picks up files that were added or deleted outside the collection. It gives out no change
// numbers, so by itself it leads to list signals but not to filesChanged.
void FileCollection::rescan()
{
    {
        QMutexLocker locker(&m_mutex);
        rescanLocked();
    }
    publishLater();
}

bool FileCollection::isListedLocked(const QString &relativeName) const
{
    for (int c = 0; c < CategoryCount; ++c) {
        const QLatin1String folder(categoryInfo()[c].folder);
        // The length is tested first, so that at() stays within the name. For "images/logo.png"
        // the character at index 6 is the slash, and "logo.png" is looked up in the first list.
        if (relativeName.size() > folder.size() && relativeName.startsWith(folder) &&
            relativeName.at(folder.size()) == u'/') {
            const QStringList &names = m_lists[c];
            // Binary search needs the lists in QString order; rescanLocked sorts them so, and
            // relistLocked inserts at the right place.
            return std::binary_search(names.begin(), names.end(),
                                      relativeName.mid(folder.size() + 1));
        }
    }
    return false;
}

void FileCollection::touchLocked(const QString &relativeName)
{
    QMutexLocker state(&m_stateMutex);
    // One counter serves all files, so a number is not given out twice: writes to a, b and a again
    // give 1, 2 and 3, leaving a with 3 and b with 2. A removed file keeps its entry, so its
    // removal shows as a change too.
    m_changes.insert(relativeName, ++m_changeCount);
}

void FileCollection::relistLocked(const QString &relativeName)
{
    for (int c = 0; c < CategoryCount; ++c) {
        const QLatin1String category(categoryInfo()[c].folder);
        if (relativeName.size() <= category.size() || !relativeName.startsWith(category) ||
            relativeName.at(category.size()) != u'/')
            continue;
        const QString name = relativeName.mid(category.size() + 1);
        // The same rule as the folder listing: a visible regular file matching the category.
        const QFileInfo info(fullPath(relativeName));
        const bool belongs = info.isFile() && !name.startsWith(u'.') &&
                QDir::match(categoryInfo()[c].filters, name);
        // Taken only after the file has been looked at, so that readers of the lists do not wait
        // for the disk.
        QMutexLocker state(&m_stateMutex);
        QStringList &names = m_lists[c];
        // The search gives both the answer and the place. For "b.png" in "a.png", "c.png" it
        // points at "c.png": not listed, and inserting there keeps the order.
        const auto at = std::lower_bound(names.begin(), names.end(), name);
        const bool listed = at != names.end() && *at == name;
        if (belongs && !listed)
            names.insert(at, name);
        else if (!belongs && listed)
            names.erase(at);
        return;
    }
}

void FileCollection::rescanLocked()
{
    for (int c = 0; c < CategoryCount; ++c) {
        const QDir dir(folder(Category(c)));
        if (!dir.exists())
            continue;
        QStringList names = dir.entryList(categoryInfo()[c].filters, QDir::Files, QDir::Unsorted);
        // A name that could not be addressed later is not offered at all.
        names.removeIf([](const QString &name) { return !AssetName::isBareFileName(name); });
        // Sorted with QString's own comparison, the one the binary searches use; the order QDir
        // would give need not agree with it.
        std::sort(names.begin(), names.end());
        // The folder is read and sorted before this lock, which covers just the exchange of the
        // finished list.
        QMutexLocker state(&m_stateMutex);
        m_lists[c] = names;
    }
}

// Must be called with m_mutex released: on the collection's own thread publish runs at once, and a
// slot that calls back into the collection would wait forever for a mutex its own thread holds.
// From other threads the call is queued and needs the event loop of the collection's thread.
void FileCollection::publishLater()
{
    if (QThread::currentThread() == thread())
        publish();
    else
        QMetaObject::invokeMethod(this, &FileCollection::publish, Qt::QueuedConnection);
}

// Compares the present state with what was last announced, so several queued calls may merge: the
// first announces everything and the rest find nothing new. A file added and removed again before
// it runs gives no list signal, but the higher change count still gives filesChanged.
void FileCollection::publish()
{
    std::array<QStringList, CategoryCount> current;
    quint64 changeCount = 0;
    {
        // Lists and count are copied together, and the lock is released before any signal is
        // emitted, so slots may read the lists.
        QMutexLocker locker(&m_stateMutex);
        current = m_lists;
        changeCount = m_changeCount;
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
        // The loop stops before this value; the case only completes the switch over the enum.
        case CategoryCount:
            break;
        }
    }
    if (changeCount != m_publishedChangeCount) {
        m_publishedChangeCount = changeCount;
        emit filesChanged();
    }
}

#include "moc_filecollection.cpp"
