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
    /// A read listed the display's files (`listed`, the names the cache can hold): the display
    /// holds them, and of those the cache lacks, `notFetched` are not the user's choice.
    virtual void displayFilesListed(const QSet<QString> &listed,
                                    const QSet<QString> &notFetched) = 0;
    /// The names the device's files held and no longer hold: the user removed them here (from a
    /// page, by opening an archive in their place). A write removes these from the display, and
    /// no other name.
    virtual QSet<QString> deviceFilesRemovedHere() const = 0;
    /// A write went through: the display holds `held` (the names the cache can hold), and the
    /// removals of `removed` (what deviceFilesRemovedHere gave it) are done.
    virtual void displayFilesWritten(const QSet<QString> &held, const QSet<QString> &removed) = 0;
    /// The device files are there to be shown, once a read brought them.
    virtual void markDeviceAssetsAvailable() = 0;

protected:
    DeviceFileStore() = default;
    DeviceFileStore(const DeviceFileStore &) = default;
    DeviceFileStore &operator=(const DeviceFileStore &) = default;
};
