#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

class WholeFileBatch;

/// One folder of asset files on the PC (images, media, fonts and track files), addressed by
/// relative names such as "images/logo.png". Safe to call from any thread: one mutex serialises
/// the file operations, the lists and change numbers are read without waiting for one, and the
/// list change signals are always emitted on the collection's own thread, in order, after the
/// mutex is released.
class FileCollection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList images READ images NOTIFY imagesChanged)
    Q_PROPERTY(QStringList media READ media NOTIFY mediaChanged)
    Q_PROPERTY(QStringList fonts READ fonts NOTIFY fontsChanged)
    Q_PROPERTY(QStringList laptiming READ laptiming NOTIFY laptimingChanged)

public:
    explicit FileCollection(const QString &folder, QObject *parent = nullptr);

    QStringList images() const { return list(Images); }
    QStringList media() const { return list(Media); }
    QStringList fonts() const { return list(Fonts); }
    QStringList laptiming() const { return list(Laptiming); }

    QString baseFolder() const { return m_baseFolder; }
    QString imagesFolder() const { return folder(Images); }
    QString mediaFolder() const { return folder(Media); }
    QString fontsFolder() const { return folder(Fonts); }
    QString laptimingFolder() const { return folder(Laptiming); }

    /// Relative names of every listed file: images, then media, fonts and track files.
    QStringList allFiles() const;

    /// SHA-1 of every file listed when the call begins, as 40 lower-case hex digits, computed
    /// now. Each digest is of one whole version of its file; a file removed meanwhile is left
    /// out, and an unreadable file gets the digest of empty input. Other callers wait for at
    /// most one file's hash, never for the whole map.
    QHash<QString, QString> fileHashes() const;

    /// Why what stands at `path` (its link's target, for a link) is no file the user's files are
    /// taken from, in the user's words ("it is a folder, not a file"): anything but a regular
    /// file, since a pipe, a socket or a device may never end, and even its open may wait for
    /// good. Empty for a regular file, and for nothing there (its open says why).
    static QString notAFile(const QString &path);
    /// The same for an open file.
    static QString notAFile(int fd);

    /// The file's bytes, or nothing when the name is refused or the file cannot be read (an empty
    /// file gives an empty array). Only a regular file is read: a pipe, a socket or a device put
    /// in the folder is refused unopened, with why in `notAFile` when given.
    std::optional<QByteArray> loadFile(const QString &relativeName,
                                       QString *notAFile = nullptr) const;

    /// As loadFile, into `data` (its storage is reused); false when the name is refused or the
    /// file cannot be read or is no regular file.
    bool loadFileInto(const QString &relativeName, std::string &data) const;

    /// The file's size as the file system gives it, without reading it; nothing when the name is
    /// refused or no file is there.
    std::optional<qint64> fileSize(const QString &relativeName) const;

    // The writes below say, in `failure` (when given), which file could not be written and why,
    // as the user reads it.

    /// Replaces the file as a whole; true once the new contents are in place.
    bool writeFile(const QString &relativeName, QByteArrayView data, QString *failure = nullptr);

    /// Which collection this is now: another one once replaceAllFiles or clear has replaced its
    /// files as a whole. Work that ends later (a file checked off the window's thread) stores
    /// into the collection it was started for, or nowhere.
    quint64 generation() const;
    enum class Write { Written, Failed, Superseded };
    /// As writeFile, while the collection is still the one of `generation`; Superseded, and
    /// nothing written, once its files were replaced as a whole since.
    Write writeFileOf(quint64 generation, const QString &relativeName, QByteArrayView data,
                      QString *failure = nullptr);
    /// The number of the latest change made through the collection to each file that has one
    /// (a write, replacement or removal), by relative name: a file's number changes with its
    /// bytes, so what is drawn of a file can be told apart from what was drawn of it before.
    QHash<QString, quint64> changeNumbers() const;
    /// Writes the file's new contents apart into `batch`; the file changes only when
    /// commitBatch puts the batch in place. False (nothing added) on failure.
    bool addToBatch(WholeFileBatch &batch, const QString &relativeName, QByteArrayView data,
                    QString *failure = nullptr);
    /// Puts the files of `batch` (made by addToBatch) in place once the disk holds them all.
    /// Returns how many took their names, in the order added; the rest keep their old contents.
    qsizetype commitBatch(WholeFileBatch &batch, QString *failure = nullptr);
    /// Replaces every listed file by `files` (relative names in the category form) as one
    /// change: the new files are written apart first and take the old ones' place only once all
    /// of them are on disk. On any failure the collection stays exactly as it was. Files the
    /// lists do not show stay unless a new file takes their name.
    /// `written` is told, on the calling thread, after each new file is on disk.
    bool replaceAllFiles(const QList<std::pair<QString, QByteArrayView>> &files,
                         const std::function<void(qsizetype written)> &written = {},
                         QString *failure = nullptr);

    /// False when the name is refused or the file is still there.
    bool removeFile(const QString &relativeName);
    /// Deletes every listed file; files the lists do not show stay.
    void clear();
    void rescan();

signals:
    void imagesChanged(const QStringList &images);
    void mediaChanged(const QStringList &media);
    void fontsChanged(const QStringList &fonts);
    void laptimingChanged(const QStringList &laptiming);
    /// Files were written, replaced or removed through the collection, whether or not its
    /// lists changed; after the list signals of the same changes.
    void filesChanged();

private:
    enum Category { Images, Media, Fonts, Laptiming, CategoryCount };

    QStringList list(Category category) const;
    QString folder(Category category) const;
    QString fullPath(const QString &relativeName) const;
    bool isListedLocked(const QString &relativeName) const;
    /// Writes under the mutex, when `generation` is the collection's (or not given).
    Write writeFileIn(std::optional<quint64> generation, const QString &relativeName,
                      QByteArrayView data, QString *failure);
    /// Marks a change of the file made through the collection; under the mutex.
    void touchLocked(const QString &relativeName);
    /// Adds the file to its list, or drops it when it is gone, without listing the folder.
    void relistLocked(const QString &relativeName);
    void rescanLocked();
    void publish();
    void publishLater();

    QString m_baseFolder;
    // Held for each operation on the files, a whole write or read among them.
    mutable QMutex m_mutex;
    // Held only while the state below is read or changed, never across an operation on a file,
    // so that the lists and numbers the window reads never wait for the disk. A change holds
    // both (m_mutex first); a read holds either.
    mutable QMutex m_stateMutex;
    // The lists of the last scan, and for every file changed through the collection the number
    // of its latest change, so that a hash can tell it was overtaken.
    std::array<QStringList, CategoryCount> m_lists;
    QHash<QString, quint64> m_changes;
    quint64 m_changeCount = 0;
    quint64 m_generation = 0;
    // Touched only on the collection's thread: the lists the change signals last announced,
    // and the change count filesChanged last announced.
    std::array<QStringList, CategoryCount> m_published;
    quint64 m_publishedChangeCount = 0;
};
