#include "processusage.h"

#include <ctime>
#include <unistd.h>

#include <QByteArray>
#include <QFile>

namespace {

qint64 nanoseconds(clockid_t clock)
{
    timespec t {};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

QByteArray readProcFile(const char *path)
{
    // Files under /proc report a size of 0: read until the end.
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}

ProcessTimesSample readProcessTimes()
{
    // A steady clock, so that a change of the system time cannot give a negative interval.
    return { nanoseconds(CLOCK_MONOTONIC), nanoseconds(CLOCK_PROCESS_CPUTIME_ID) };
}

std::optional<ProcessMemorySample> readProcessMemory()
{
    // statm: size resident shared text lib data dt, in pages.
    const QList<QByteArray> statm = readProcFile("/proc/self/statm").simplified().split(' ');
    bool residentOk = false;
    const qint64 residentPages = statm.size() > 1 ? statm.at(1).toLongLong(&residentOk) : 0;
    if (!residentOk)
        return std::nullopt;

    // status: "RssAnon:    1234 kB"
    const QByteArray status = readProcFile("/proc/self/status");
    const qsizetype at = status.indexOf("\nRssAnon:");
    if (at < 0)
        return std::nullopt;
    const qsizetype end = status.indexOf('\n', at + 1);
    const QList<QByteArray> fields = status.mid(at + 9, end < 0 ? -1 : end - at - 9)
                                             .simplified()
                                             .split(' ');
    bool anonOk = false;
    const qint64 anonKiB = fields.value(0).toLongLong(&anonOk);
    if (!anonOk)
        return std::nullopt;

    return ProcessMemorySample { residentPages * sysconf(_SC_PAGESIZE), anonKiB * 1024 };
}
