#include "wholefilewriter.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// Hidden, and named after the file it will become, so that a process killed part way leaves
// something a person can place; the name is cut so that it always fits the file system.
QString temporaryName(const QFileInfo &target)
{
    return QStringLiteral(".%1.%2.part")
            .arg(target.fileName().left(64))
            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// Every byte or the errno of the failure; a regular file that takes nothing is full.
int writeAll(int fd, QByteArrayView data)
{
    const char *at = data.data();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC;
        at += written;
        left -= written;
    }
    return 0;
}

const QRegularExpression &temporaryNamePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\..*\\.[0-9a-f]{8}\\.part$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

}

WholeFileWriter::WholeFileWriter(const QString &path)
{
    // Writing through a link replaces what it points at and keeps the link, as an editor does.
    const QFileInfo given(path);
    m_path = given.isSymLink() ? given.symLinkTarget() : given.absoluteFilePath();
}

WholeFileWriter::~WholeFileWriter()
{
    discard();
}

bool WholeFileWriter::fail(const QString &error)
{
    if (!m_failed)
        m_error = error;
    m_failed = true;
    return false;
}

bool WholeFileWriter::failWithErrno()
{
    return fail(qt_error_string(errno));
}

bool WholeFileWriter::open()
{
    if (m_fd >= 0 || m_failed)
        return !m_failed;
    const QFileInfo target(m_path);
    if (target.isDir())
        return fail(QStringLiteral("Is a folder"));

    // The old file's permissions carry over; a new file gets the usual ones (umask applies).
    struct stat old {};
    const bool replacing = ::stat(QFile::encodeName(m_path).constData(), &old) == 0;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temporaryPath = target.absolutePath() + u'/' + temporaryName(target);
        m_fd = ::open(QFile::encodeName(m_temporaryPath).constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_temporaryPath.clear();
        return failWithErrno();
    }
    if (replacing && ::fchmod(m_fd, old.st_mode & 07777) != 0)
        return failWithErrno();
    return true;
}

bool WholeFileWriter::write(QByteArrayView data)
{
    if (m_failed)
        return false;
    if (m_fd < 0)
        return fail(QStringLiteral("File not open"));
    if (const int error = writeAll(m_fd, data))
        return fail(qt_error_string(error));
    return true;
}

bool WholeFileWriter::commit()
{
    if (m_fd < 0 && !m_failed)
        fail(QStringLiteral("File not open"));
    if (m_failed) {
        discard();
        return false;
    }
    // The contents reach the disk before the name does: a crash then leaves the old file or the
    // new one, never a cut one.
    if (::fsync(m_fd) != 0) {
        failWithErrno();
        discard();
        return false;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 ||
        ::rename(QFile::encodeName(m_temporaryPath).constData(),
                 QFile::encodeName(m_path).constData()) != 0) {
        failWithErrno();
        discard();
        return false;
    }
    m_temporaryPath.clear();
    return true;
}

void WholeFileWriter::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporaryPath.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporaryPath).constData());
        m_temporaryPath.clear();
    }
}

QString WholeFileWriter::release(int *descriptor)
{
    if (m_fd < 0 && !m_failed)
        fail(QStringLiteral("File not open"));
    if (m_failed) {
        discard();
        return QString();
    }
    *descriptor = std::exchange(m_fd, -1);
    return std::exchange(m_temporaryPath, QString());
}

bool WholeFileWriter::replace(const QString &path, QByteArrayView data, QString *error)
{
    WholeFileWriter file(path);
    const bool done = file.open() && file.write(data) && file.commit();
    if (!done && error)
        *error = file.errorString();
    return done;
}

bool WholeFileWriter::isTemporaryName(const QString &fileName)
{
    return temporaryNamePattern().match(fileName).hasMatch();
}

QString WholeFileWriter::folderFailure(const QString &folder)
{
    WholeFileWriter probe(folder + QStringLiteral("/.write-probe"));
    QString reason;
    if (!probe.open())
        reason = probe.errorString();
    else if (!writeDurably(probe.handle(), QByteArrayView("\n", 1), &reason))
        probe.fail(reason);
    probe.discard();
    return reason;
}

bool WholeFileWriter::writeDurably(int fd, QByteArrayView data, QString *error)
{
    int failure = writeAll(fd, data);
    if (!failure && ::fsync(fd) != 0)
        failure = errno;
    if (failure && error)
        *error = qt_error_string(failure);
    return failure == 0;
}
