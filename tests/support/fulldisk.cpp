#include "fulldisk.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

namespace {

// The full folder's path with a slash at its end while a FullDisk lives, else null.
std::atomic<const char *> fullFolder { nullptr };
char folderPath[4096];

// Whether fd is a file below the full folder.
bool refused(int fd)
{
    const char *folder = fullFolder.load(std::memory_order_acquire);
    if (!folder)
        return false;
    char link[48];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return false;
    target[length] = '\0';
    return std::strncmp(target, folder, std::strlen(folder)) == 0;
}

}

// The program's own definitions come first when the libraries' calls are bound, so these take
// every write of the process; the rest go to the kernel as the C library would send them.
extern "C" {

__attribute__((visibility("default"))) ssize_t write(int fd, const void *buffer, size_t count)
{
    if (refused(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return ssize_t(syscall(SYS_write, fd, buffer, count));
}

__attribute__((visibility("default"))) ssize_t pwrite64(int fd, const void *buffer, size_t count,
                                                        off64_t offset)
{
    if (refused(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return ssize_t(syscall(SYS_pwrite64, fd, buffer, count, offset));
}

__attribute__((visibility("default"))) ssize_t writev(int fd, const struct iovec *pieces,
                                                      int count)
{
    if (refused(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return ssize_t(syscall(SYS_writev, fd, pieces, count));
}

}

namespace TestSupport {

FullDisk::FullDisk(const QString &folder)
{
    const QByteArray path = QFile::encodeName(QFileInfo(folder).canonicalFilePath()) + '/';
    if (path.size() <= 1 || size_t(path.size()) >= sizeof folderPath)
        return;
    std::memcpy(folderPath, path.constData(), size_t(path.size()) + 1);
    const char *none = nullptr;
    m_active = fullFolder.compare_exchange_strong(none, folderPath, std::memory_order_release);
}

FullDisk::~FullDisk()
{
    if (m_active)
        fullFolder.store(nullptr, std::memory_order_release);
}

}
