#include "wholefilebatch.h"

#include "wholefilewriter.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSet>

WholeFileBatch::~WholeFileBatch()
{
    discard();
}

bool WholeFileBatch::add(const QString &path, QByteArrayView data)
{
    WholeFileWriter file(path);
    QString temporaryPath;
    if (file.open() && file.write(data))
        temporaryPath = file.release();
    if (temporaryPath.isEmpty()) {
        m_error = file.errorString();
        return false;
    }
    m_pending.append({ path, file.path(), temporaryPath });
    return true;
}

qsizetype WholeFileBatch::commit()
{
    // One flush per file system: it waits for every file's contents at once, so that a crash
    // before the renames below leaves the old files, and one after them the new files, whole.
    QSet<dev_t> flushed;
    for (const Pending &file : std::as_const(m_pending)) {
        const int fd = ::open(QFile::encodeName(file.temporaryPath).constData(),
                              O_RDONLY | O_CLOEXEC);
        struct stat info {};
        bool synced = fd >= 0 && ::fstat(fd, &info) == 0;
        if (synced && !flushed.contains(info.st_dev)) {
            synced = ::syncfs(fd) == 0;
            flushed.insert(info.st_dev);
        }
        if (!synced)
            m_error = qt_error_string(errno);
        if (fd >= 0)
            ::close(fd);
        if (!synced) {
            drop(0);
            return 0;
        }
    }
    qsizetype committed = 0;
    for (; committed < m_pending.size(); ++committed) {
        const Pending &file = m_pending.at(committed);
        if (::rename(QFile::encodeName(file.temporaryPath).constData(),
                     QFile::encodeName(file.target).constData()) != 0) {
            m_error = qt_error_string(errno);
            break;
        }
    }
    drop(committed);
    return committed;
}

void WholeFileBatch::discard()
{
    drop(0);
}

void WholeFileBatch::drop(qsizetype from)
{
    for (qsizetype i = from; i < m_pending.size(); ++i)
        ::unlink(QFile::encodeName(m_pending.at(i).temporaryPath).constData());
    m_pending.clear();
}
