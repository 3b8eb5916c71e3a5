#pragma once

#include <string>

#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>
#include <QtGlobal>

class WholeFileBatch;

/// The library and device file collections as a configuration's read and write use them, from the
/// communications thread: the hashes that tell which of the display's files are held already, the
/// device files a read brings in (written apart into a batch, then put in place together) and those
/// a write uploads. The files presenter keeps both collections and implements it; every call is
/// safe from any thread.
class DeviceFileStore
{
public:
    virtual ~DeviceFileStore() = default;

    /// What became of a file offered to a collection.
    enum class Intake {
        Stored,
        /// It is not what its name says; the user was told which and why, and nothing was
        /// written.
        Refused,
        /// It could not be read or written.
        Failed,
    };

    /// Each collection's files by relative name, with their SHA-1.
    virtual QHash<QString, QString> libraryHashes() const = 0;
    virtual QHash<QString, QString> deviceHashes() const = 0;

    /// Writes a device file apart into `batch`, once checked as what its name says; it joins the
    /// device files when commitDeviceFiles puts the batch in place.
    virtual Intake addFileDataToDevice(WholeFileBatch &batch, const QString &filePathWithinDev,
                                       QByteArrayView data, QString *failure = nullptr) = 0;
    /// Copies a library file into `batch` as addFileDataToDevice does; Failed when the library
    /// file cannot be read or the copy not written. A write that fails says in `failure` (when
    /// given) which file could not be written and why.
    virtual Intake addFileToDeviceFromLibrary(WholeFileBatch &batch,
                                              const QString &filePathWithinLib,
                                              QString *failure = nullptr) = 0;
    /// How many of the batch's files, in the order added, took their place among the device
    /// files.
    virtual qsizetype commitDeviceFiles(WholeFileBatch &batch, QString *failure = nullptr) = 0;
    /// Drops a cached file the display no longer holds, as a read does: no removal of the user's,
    /// so no write takes it for one.
    virtual bool dropDeviceFile(const QString &filePathWithinDev) = 0;
    /// A device file's bytes into `data`, whose storage is reused; false on failure.
    virtual bool loadDeviceFileInto(const QString &filePathWithinDev, std::string &data) const = 0;

    /// The display's files that the cache lacks through no choice of the user: those the last read
    /// listed but did not bring in, and those whose copy in a file opened here (a configuration
    /// archive, a screen or layer export) was refused. A write leaves them on the display, as it
    /// leaves every display file the user did not remove here, and names them apart.
    virtual QSet<QString> deviceFilesNotFetched() const = 0;
    /// A read listed the display's files (`listed`, the names the cache can hold, with the SHA-1
    /// the display gave): the display holds them, and of those the cache lacks, `notFetched` are
    /// not the user's choice. `whole` when the read went through, the cache then holding the
    /// display's copy of every listed file it holds.
    virtual void displayFilesListed(const QHash<QString, QString> &listed,
                                    const QSet<QString> &notFetched, bool whole) = 0;
    /// The names the device's files held and no longer hold: the user removed them here (from a
    /// page, by opening an archive in their place). A write removes these from the display, and
    /// no other name.
    virtual QSet<QString> deviceFilesRemovedHere() const = 0;
    /// A write went through: the display holds `held` (the names the cache can hold), each
    /// copy as `onDisplay` gives its SHA-1, and the removals of `removed` (what
    /// deviceFilesRemovedHere gave it) are done. `notReplaced` are the files the cache holds in
    /// another copy than the display, which the write left there: what the record says of them
    /// stays.
    virtual void displayFilesWritten(const QSet<QString> &held, const QSet<QString> &removed,
                                     const QHash<QString, QString> &onDisplay,
                                     const QSet<QString> &notReplaced) = 0;

    /// What this window knows of the display's files since it started: each name's SHA-1 as
    /// the last read or write found it or left it there, the copy that what the user changed or
    /// removed here was done against.
    struct DisplayRecord
    {
        QHash<QString, QString> hashes;
        /// A read or a write saw the whole list: a name it lacks was not on the display.
        bool whole = false;
        /// Whether the display's copy of `name`, of SHA-1 `sha1`, came there from elsewhere
        /// since: another copy than the one seen, or a file where there was none. Only the
        /// display's hashes decide: without one on either side, or without any record of the
        /// name, it did not.
        bool changedSince(const QString &name, const QString &sha1) const
        {
            const auto seen = hashes.constFind(name);
            if (seen == hashes.cend())
                return whole;
            return !seen->isEmpty() && !sha1.isEmpty() && *seen != sha1;
        }
    };
    virtual DisplayRecord displayRecord() const = 0;
    /// A write put this copy of the file on the display (even one that fails later).
    virtual void displayFileSent(const QString &name, const QString &sha1) = 0;
    /// The device files are there to be shown, once a read brought them.
    virtual void markDeviceAssetsAvailable() = 0;

protected:
    DeviceFileStore() = default;
    DeviceFileStore(const DeviceFileStore &) = default;
    DeviceFileStore &operator=(const DeviceFileStore &) = default;
};
