#include "messagehandler.h"

#include "applogfile.h"
#include "statuspresenter.h"

#include <cstdlib>
#include <ctime>
#include <memory>

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace {

// One lock serialises whole entries from every logging thread. It is recursive because a banner
// handler running on the logging thread may itself log.
QRecursiveMutex logMutex;
StatusPresenter *statusPresenter = nullptr;
AppLogFile *logFile = nullptr;
QtMessageHandler previousHandler = nullptr;
// What the handler keeps from entry to entry, under the lock. Never destroyed: messages may
// come while the process's objects are being destroyed at its end.
struct EntryParts
{
    // The time stamp and ": " of the second the last entry was written in, in UTF-8: formatting
    // the local time was most of an entry's cost, and an import logs hundreds of entries in a
    // second.
    qint64 stampSecond = -1;
    QByteArray stamp;
    QByteArray text = QByteArray(4096, Qt::Uninitialized);
};
EntryParts &entryParts = *new EntryParts;

// The second it is now. The system's coarse clock, a mere read of memory, is behind the time
// by a tick at most: while it stands well inside the second of the last stamp, the time does
// too, and the precise clock, which cost as much as the rest of an entry, need not be read.
qint64 secondOfNow()
{
    constexpr long margin = 20'000'000;
    static const bool coarseKnown = [] {
        timespec tick {};
        return ::clock_getres(CLOCK_REALTIME_COARSE, &tick) == 0 && tick.tv_sec == 0 &&
                tick.tv_nsec <= margin / 2;
    }();
    timespec coarse {};
    if (coarseKnown && ::clock_gettime(CLOCK_REALTIME_COARSE, &coarse) == 0 &&
        coarse.tv_sec == entryParts.stampSecond && coarse.tv_nsec < 1'000'000'000 - margin)
        return coarse.tv_sec;
    return QDateTime::currentSecsSinceEpoch();
}

const QByteArray &stampOfNow()
{
    const qint64 second = secondOfNow();
    if (second != entryParts.stampSecond) {
        entryParts.stamp = QDateTime::fromSecsSinceEpoch(second).toString(Qt::TextDate).toUtf8() +
                QByteArrayLiteral(": ");
        entryParts.stampSecond = second;
    }
    return entryParts.stamp;
}

// The message in UTF-8. Most messages are short ASCII text: those are narrowed into a buffer
// kept from message to message, without the allocation of a conversion; the others are
// converted into `converted`.
QByteArrayView utf8Of(const QString &message, QByteArray &converted)
{
    QByteArray &buffer = entryParts.text;
    if (message.size() <= buffer.size()) {
        char *out = buffer.data();
        bool ascii = true;
        for (const QChar c : message) {
            if (c.unicode() >= 0x80) {
                ascii = false;
                break;
            }
            *out++ = char(c.unicode());
        }
        if (ascii)
            return QByteArrayView(buffer.constData(), message.size());
    }
    converted = message.toUtf8();
    return converted;
}

}

void appMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker locker(&logMutex);
        // News for the user is an info message in "displayToUser", a failure a warning there.
        if (statusPresenter && context.category &&
            qstrcmp(context.category, "displayToUser") == 0) {
            if (type == QtInfoMsg)
                statusPresenter->showMessage(message);
            else if (type == QtWarningMsg || type == QtCriticalMsg)
                statusPresenter->showFailure(message);
        }
        if (logFile) {
            // A failure goes into the log itself at once: it is what is read first when
            // something went wrong, and what comes last before a process ends badly.
            const bool now =
                    type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
            QByteArray converted;
            logFile->append({ stampOfNow(), utf8Of(message, converted), "\n" }, now);
        }
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

namespace AppLog {

void setStatusPresenter(StatusPresenter *presenter)
{
    QMutexLocker locker(&logMutex);
    statusPresenter = presenter;
}

void installMessageHandler()
{
    QtMessageHandler previous = qInstallMessageHandler(appMessageHandler);
    QMutexLocker locker(&logMutex);
    previousHandler = previous;
}

void openLogFile(const QDir &folder)
{
    std::unique_ptr<AppLogFile> previous;
    {
        // Only tests open a log more than once; the one they used before is closed here, its
        // entries in its file, before a log of the same folder may be opened again.
        QMutexLocker locker(&logMutex);
        previous.reset(std::exchange(logFile, nullptr));
    }
    previous.reset();

    // What a process that ended badly left on its way to the log belongs before this start.
    AppLogFile::recover(folder);
    QFile file(folder.absoluteFilePath(QStringLiteral("app.log")));
    if (file.open(QIODevice::ReadOnly)) {
        const qint64 size = file.size();
        file.close();
        if (size > rotationSize) {
            QFile::remove(folder.absoluteFilePath(QStringLiteral("app.log.old")));
            QFile::rename(file.fileName(), folder.absoluteFilePath(QStringLiteral("app.log.old")));
        }
    }
    std::unique_ptr<AppLogFile> opened = AppLogFile::open(folder);
    {
        QMutexLocker locker(&logMutex);
        logFile = opened.release();
    }
    // At the process's end, what is on its way reaches the log, and what comes later goes
    // there directly.
    static const bool finishAtExit = std::atexit([] {
        QMutexLocker locker(&logMutex);
        if (logFile)
            logFile->finish();
    }) == 0;
    Q_UNUSED(finishAtExit);
    qInfo() << "\n\n=== App Start ===\n";
}

void flush()
{
    QMutexLocker locker(&logMutex);
    if (logFile)
        logFile->flush();
}

}
