#include "wholefilereader.h"

#include <cerrno>
#include <unistd.h>

#include <QFile>
#include <QIODevice>

namespace WholeFileReader {

qint64 readFull(int fd, char *into, qint64 size)
{
    qint64 filled = 0;
    while (filled < size) {
        const ssize_t got = ::read(fd, into + filled, size_t(size - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (got == 0)
            break;
        filled += got;
    }
    return filled;
}

std::optional<QByteArray> read(const QString &path, QString *error, qint64 limit, bool *tooLarge)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    // A plain file's size sizes the buffer; a pipe's is unknown, and a file that grows meanwhile
    // is read on to its end all the same.
    const qint64 stated = file.isSequential() ? 0 : file.size();
    if (limit >= 0 && stated > limit) {
        if (tooLarge)
            *tooLarge = true;
        return std::nullopt;
    }
    QByteArray bytes(std::max<qint64>(stated, 0) + 1, Qt::Uninitialized);
    qint64 size = 0;
    for (;;) {
        const qint64 got = readFull(int(file.handle()), bytes.data() + size, bytes.size() - size);
        if (got < 0)
            return fail(qt_error_string(errno));
        size += got;
        if (limit >= 0 && size > limit) {
            if (tooLarge)
                *tooLarge = true;
            return std::nullopt;
        }
        if (size < bytes.size())
            break;
        bytes.resize(2 * size + 4096);
    }
    bytes.resize(size);
    return bytes;
}

std::optional<QByteArray> readRest(QIODevice &device, QString *error)
{
    QByteArray bytes;
    char piece[64 * 1024];
    for (;;) {
        const qint64 got = device.read(piece, qint64(sizeof piece));
        if (got < 0) {
            if (error)
                *error = device.errorString();
            return std::nullopt;
        }
        // A file's read waits for its bytes: nothing comes only at its end.
        if (got == 0)
            break;
        bytes.append(piece, got);
    }
    return bytes;
}

}
