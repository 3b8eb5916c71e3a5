/*
 * Reads CPU time and resident memory from inside the process, and keeps the calling thread's event
 * loop turning while a benchmark waits. The CPU readings are running totals, so a caller takes one
 * before and one after and subtracts. A thread's total needs its native handle, which is fetched
 * by running a call on that thread.
 */
#pragma once

#include <ctime>
#include <pthread.h>

#include <QEventLoop>
#include <QFile>
#include <QObject>
#include <QTimer>

namespace BenchSupport {

inline double threadCpuMs(pthread_t thread)
{
    clockid_t clock;
    timespec ts {};
    if (pthread_getcpuclockid(thread, &clock) != 0 || clock_gettime(clock, &ts) != 0)
        return 0;
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

inline double processCpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

inline pthread_t nativeThreadOf(QObject *object)
{
    pthread_t handle {};
    // The object's thread must already run its event loop and must not be the calling thread, or
    // this deadlocks.
    QMetaObject::invokeMethod(
            object, [&handle] { handle = pthread_self(); }, Qt::BlockingQueuedConnection);
    return handle;
}

/// The process's resident memory in KiB.
inline qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

/// Runs this thread's event loop for ms milliseconds, idle when nothing is queued.
inline void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace BenchSupport
