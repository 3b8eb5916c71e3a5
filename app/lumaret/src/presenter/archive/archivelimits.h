#pragma once

#include <functional>

#include <QtGlobal>

/// What an archive (a configuration, a screen or a layer file) may hold: no more than a display
/// can take. Reading stops at these bounds before anything is allocated past them, and saving
/// never writes an archive that reading would refuse.
namespace ArchiveLimits {

/// The largest entry. The display takes its configuration, its channel database and each of its
/// files in one message of at most 20 MiB, and sends them back the same way: a larger file can
/// neither have come from a display nor go to one.
inline constexpr qint64 maxEntryBytes = qint64(20) * 1024 * 1024;

/// The largest archive, unpacked (its tar headers included): room for a configuration, its
/// channel database and a display's worth of images, fonts, media and track files.
inline constexpr qint64 maxArchiveBytes = qint64(256) * 1024 * 1024;

/// The steps of reading an archive, as the user is shown them.
enum class Step {
    /// Reading the file from the disk.
    Reading,
    /// Checking and unpacking it.
    Unpacking,
    /// Putting its files into the device file cache.
    Storing,
};

/// Where a reading archive is: its step and how much of the step is done (`done` of `total`,
/// in bytes or files). Called on the thread that reads the archive.
using Progress = std::function<void(Step step, qint64 done, qint64 total)>;

}
