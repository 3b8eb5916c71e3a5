#pragma once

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
/// archive is built or read in memory.
class ConfigArchive
{
public:
    struct LoadResult
    {
        enum class Status {
            /// The file could not be read or is no valid package; nothing was changed.
            UnpackageFailed,
            /// "config.bin" is missing or does not parse; nothing was changed.
            ParseFailed,
            /// The archive's files could not all be stored; the device file cache is as it was.
            StoreFailed,
            /// The document parsed and the device file cache was replaced by the archive's assets.
            Loaded,
        };

        Status status = Status::UnpackageFailed;
        /// The archived document when Loaded; its filename field is as stored in the archive.
        std::shared_ptr<api::DashFunctionConfig> config;
        /// The archived channel database, when the archive holds one (only when Loaded).
        std::optional<QByteArray> channelsDb;
    };

    ConfigArchive() = delete;

    /// Writes the document, the channel database (left out when empty) and every file of the
    /// device file cache to the archive at localPath. An asset whose entry name does not fit the
    /// archive is left out and reported to the user; the rest is saved. An asset that cannot be
    /// read fails the save, and the user is told which. The previous file stays whole unless the
    /// new one was written completely. Returns whether the file was written; the caller reports
    /// a failed write to the user.
    static bool save(const QString &localPath, const api::DashFunctionConfig &doc,
                     const QByteArray &channelsDb, FilesPresenter *files);

    /// Reads the archive at localPath. Once its document parsed, the archive's assets replace
    /// the device file cache as a whole, or, when they cannot all be stored, leave it as it was;
    /// entries that are not well-formed asset names are skipped. The caller mounts the document and hands on the channel database.
    static LoadResult load(const QString &localPath, FilesPresenter *files);
};
