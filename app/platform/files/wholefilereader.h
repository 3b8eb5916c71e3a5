#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

class QIODevice;

/// Reads a file as a whole: to its end, however its bytes come (a pipe or a slow device gives
/// them a piece at a time, each read fewer than asked for long before the end), or not at all,
/// with the reason. The one way the application reads a user's or a cache's file whole.
namespace WholeFileReader {

/// Reads from the open descriptor into `into` until `size` bytes are there or the file ends, so
/// that fewer than `size` means the end; -1, with errno set, when a read fails.
qint64 readFull(int fd, char *into, qint64 size);

/// The whole file at `path`. Nothing, with the reason in `error` (when given), when it cannot be
/// opened or a read fails; nothing, with `tooLarge` set, when it holds more than `limit` bytes
/// (-1: no limit). With `regularOnly`, nothing, with the reason, when what was opened is no
/// regular file.
std::optional<QByteArray> read(const QString &path, QString *error = nullptr, qint64 limit = -1,
                               bool *tooLarge = nullptr, bool regularOnly = false);

/// What stands at a path: a user's files are taken only from a regular file. A pipe, a socket
/// or a device may never end, and a read or even an open of one may wait for good.
enum class Kind { Missing, File, Folder, Pipe, Socket, Device, Other };
/// What stands at `path` (its link's target, for a link).
Kind kindOf(const QString &path);
/// What an open file is.
Kind kindOf(int fd);

/// The whole regular file at `path`, as `read` reads it; nothing, with the reason (for a log),
/// for anything else, which is not opened at all.
std::optional<QByteArray> readRegular(const QString &path, QString *error = nullptr,
                                      qint64 limit = -1, bool *tooLarge = nullptr);

/// The rest of an open file (or of a buffer) to its end; nothing, with the reason, when a read
/// fails.
std::optional<QByteArray> readRest(QIODevice &device, QString *error = nullptr);

}
