#pragma once

#include "archivelimits.h"
#include "packager.h"

#include <memory>
#include <optional>

#include <QByteArray>
#include <QString>

namespace api {
class DashFunctionConfig;
}

class FilesPresenter;

/// The configuration archive on disk: the function configuration ("config.bin"), the device's
/// channel database ("channels.db") and the device file cache ("assets/..."), as one tar archive
/// inside the package container. The device presenter keeps its own state (current file, flags,
/// signals) and leaves the archive itself to this class. Runs on the caller's thread; the whole
/// archive is built or read in memory, within the bounds of ArchiveLimits.
class ConfigArchive
{
public:
    struct LoadResult
    {
        enum class Status {
            /// The file could not be read or is no valid package; nothing was changed.
            UnpackageFailed,
            /// It would unpack to more than an archive may hold, or holds an entry larger than a
            /// display takes; nothing was changed.
            TooLarge,
            /// "config.bin" is missing or does not parse; nothing was changed.
            ParseFailed,
            /// The archive ends before its end-of-archive block: it was cut short, and its files
            /// would replace the cache with part of them; nothing was changed.
            Incomplete,
            /// The archive's files could not all be stored; the device file cache is as it was.
            StoreFailed,
            /// The document parsed and the device file cache was replaced by the archive's assets.
            Loaded,
        };

        Status status = Status::UnpackageFailed;
        /// Why the package could not be read, when UnpackageFailed.
        UnpackFailure unpackFailure = UnpackFailure::Unreadable;
        /// The entry larger than a display takes, when TooLarge for that reason; empty when the
        /// archive as a whole is too large.
        QString oversizedEntry;
        /// Which file of the device file cache could not be written, and why, when StoreFailed.
        QString storeFailure;
        /// The archived document when Loaded; its filename field is as stored in the archive.
        std::shared_ptr<api::DashFunctionConfig> config;
        /// The archived channel database, when the archive holds one (only when Loaded).
        std::optional<QByteArray> channelsDb;
    };

    ConfigArchive() = delete;

    /// Writes the document, the channel database (left out when empty) and every file of the
    /// device file cache to the archive at localPath. An asset whose entry name does not fit the
    /// archive is left out and reported to the user; the rest is saved. An asset that cannot be
    /// read, an entry larger than a display takes or an archive larger than loading accepts
    /// fails the save, and the user is told why. The previous file stays whole unless the
    /// new one was written completely. Returns whether the file was written; the caller reports
    /// a failed write to the user, with the system's reason in writeError (when given; left
    /// empty when the save stopped before the file, which the user was told).
    static bool save(const QString &localPath, const api::DashFunctionConfig &doc,
                     const QByteArray &channelsDb, FilesPresenter *files,
                     QString *writeError = nullptr);

    /// Reads the archive at localPath, within the bounds of ArchiveLimits. Once its document
    /// parsed, the archive's assets replace the device file cache as a whole, or, when they
    /// cannot all be stored, leave it as it was; entries that are not asset names the collections
    /// list are skipped, and an asset that is not what its name says is left out (the user is
    /// told), the display keeping its own copy of that name at the next write. The caller mounts the document and hands on the channel database. May
    /// run on any thread; `progress` is called on that thread.
    static LoadResult load(const QString &localPath, FilesPresenter *files,
                           const ArchiveLimits::Progress &progress = {});
};
