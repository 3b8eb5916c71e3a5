// The DBC import's reading of a file or device: its bytes as they are, with as few system calls as
// a small file allows.
#include "dbcimportdetail.h"

#include "wholefilereader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDebug>
#include <QFile>
#include <QIODevice>

namespace DbcImportDetail {

// The bytes of a device as they are, and whether it is in text mode.
std::pair<QByteArray, bool> contentOf(QIODevice &device)
{
    const bool textMode = device.isTextModeEnabled();
    device.setTextModeEnabled(false);
    QByteArray bytes = device.readAll();
    device.setTextModeEnabled(textMode);
    return { std::move(bytes), textMode };
}

// The whole file's bytes as they are, to its end; null, and reported, when it cannot be opened or
// read to its end. For the small files DBC files mostly are, the system calls were most of an
// import: one that fits the room takes four (open, two reads, close) and no allocation, its bytes
// staying in the room; a larger one is sized with a stat and read on.
QByteArray readDbcFile(const QString &filePath, FileRoom &room, DbcImportReport *report)
{
    const auto cannotOpen = [&filePath] {
        qWarning() << "Cannot open DBC file:" << filePath;
        return QByteArray();
    };
    const auto tooLarge = [&filePath, report] {
        qWarning() << "DBC file larger than" << maxDbcFileBytes << "bytes:" << filePath;
        if (report)
            report->tooLarge = true;
        return QByteArray();
    };
    const int fd = ::open(QFile::encodeName(filePath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return cannotOpen();
    // What a read error leaves is not the file: nothing of it is imported.
    const auto readFailed = [&filePath, report, fd](int error) {
        ::close(fd);
        qWarning() << "Cannot read DBC file to its end:" << filePath << qt_error_string(error);
        if (report)
            report->readFailure = qt_error_string(error);
        return QByteArray();
    };
    // Every read goes on until it has what it asked for or the file ends, however the bytes
    // come (a pipe gives them in pieces): less than the room is the whole file. A folder opens,
    // but as no file: reading it fails.
    char *const first = room.bytes;
    const qint64 firstGot = WholeFileReader::readFull(fd, first, qint64(sizeof room.bytes));
    if (firstGot < 0 && errno == EISDIR) {
        ::close(fd);
        return cannotOpen();
    }
    if (firstGot < 0)
        return readFailed(errno);
    if (firstGot < qint64(sizeof room.bytes)) {
        ::close(fd);
        return QByteArray::fromRawData(first, qsizetype(firstGot));
    }
    // One byte more than the stated rest, so that one short read tells the end; a file that
    // grows meanwhile, or has no size (a pipe), is read on to its end.
    struct stat status = {};
    const bool plain = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (plain && status.st_size > maxDbcFileBytes) {
        ::close(fd);
        return tooLarge();
    }
    QByteArray bytes(qMax(qsizetype(plain ? status.st_size : 0), qsizetype(firstGot)) + 1,
                     Qt::Uninitialized);
    std::memcpy(bytes.data(), first, size_t(firstGot));
    qsizetype size = qsizetype(firstGot);
    for (;;) {
        const qint64 got =
                WholeFileReader::readFull(fd, bytes.data() + size, qint64(bytes.size() - size));
        if (got < 0)
            return readFailed(errno);
        size += qsizetype(got);
        if (size > maxDbcFileBytes) {
            ::close(fd);
            return tooLarge();
        }
        if (size < bytes.size())
            break;
        bytes.resize(2 * size + 4096);
    }
    ::close(fd);
    bytes.resize(size);
    return bytes;
}

}
