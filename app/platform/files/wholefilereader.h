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
/// (-1: no limit).
std::optional<QByteArray> read(const QString &path, QString *error = nullptr, qint64 limit = -1,
                               bool *tooLarge = nullptr);

/// The rest of an open file (or of a buffer) to its end; nothing, with the reason, when a read
/// fails.
std::optional<QByteArray> readRest(QIODevice &device, QString *error = nullptr);

}
