/*
 * Reads files and devices to their end into memory, and tells what kind of thing a path or
 * descriptor is. For a path, readRegular looks at the kind first and then calls read, which checks
 * the opened file again and fills a growing buffer through readFull. An open QIODevice goes
 * through readRest instead, piece by piece from its current position. A failure partway yields
 * nothing, not the bytes read so far.
 */
#include "wholefilereader.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QIODevice>

namespace {

WholeFileReader::Kind kindOfMode(mode_t mode)
{
    using WholeFileReader::Kind;
    if (S_ISREG(mode))
        return Kind::File;
    if (S_ISDIR(mode))
        return Kind::Folder;
    if (S_ISFIFO(mode))
        return Kind::Pipe;
    if (S_ISSOCK(mode))
        return Kind::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Kind::Device;
    return Kind::Other;
}

const char notRegular[] = "not a regular file";

}

namespace WholeFileReader {

Kind kindOf(const QString &path)
{
    struct stat status {};
    // Any failure of stat counts as Missing, a folder that may not be searched as well as a name
    // that is not there.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return Kind::Missing;
    return kindOfMode(status.st_mode);
}

Kind kindOf(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return Kind::Missing;
    return kindOfMode(status.st_mode);
}

std::optional<QByteArray> readRegular(const QString &path, QString *error, qint64 limit,
                                      bool *tooLarge)
{
    const Kind kind = kindOf(path);
    // Missing goes on to read, whose failed open then supplies the system's own reason for the
    // error text.
    if (kind != Kind::File && kind != Kind::Missing) {
        if (error)
            *error = QString::fromLatin1(notRegular);
        return std::nullopt;
    }
    // Replaced by another kind between the look and the open: what was opened is judged.
    return read(path, error, limit, tooLarge, true);
}

qint64 readFull(int fd, char *into, qint64 size)
{
    qint64 filled = 0;
    while (filled < size) {
        const ssize_t got = ::read(fd, into + filled, size_t(size - filled));
        if (got < 0) {
            // A signal came before any byte did; nothing is lost, so the same read is tried again.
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

std::optional<QByteArray> read(const QString &path, QString *error, qint64 limit, bool *tooLarge,
                               bool regularOnly)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    QFile file(path);
    // Unbuffered because the bytes are read from the descriptor directly, past QFile, whose buffer
    // must not hold any of them.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    if (regularOnly && kindOf(int(file.handle())) != Kind::File)
        return fail(QString::fromLatin1(notRegular));
    // A plain file's size sizes the buffer; a pipe's is unknown, and a file that grows meanwhile
    // is read on to its end all the same.
    const qint64 stated = file.isSequential() ? 0 : file.size();
    // Refuses by the stated size before reading anything. Here and below tooLarge is only ever set
    // to true and error is left alone, so the caller starts tooLarge as false.
    if (limit >= 0 && stated > limit) {
        if (tooLarge)
            *tooLarge = true;
        return std::nullopt;
    }
    // The extra byte shows the end in one pass: a file of 100 bytes leaves a buffer of 101 short,
    // which ends the loop without growing it.
    QByteArray bytes(std::max<qint64>(stated, 0) + 1, Qt::Uninitialized);
    qint64 size = 0;
    for (;;) {
        const qint64 got = readFull(int(file.handle()), bytes.data() + size, bytes.size() - size);
        if (got < 0)
            return fail(qt_error_string(errno));
        size += got;
        // Catches what the stated size could not: a pipe, or a file that grew.
        if (limit >= 0 && size > limit) {
            if (tooLarge)
                *tooLarge = true;
            return std::nullopt;
        }
        if (size < bytes.size())
            break;
        // The buffer came back full, so more may follow. A pipe starts with 1 byte, then gets room
        // for 4098.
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
