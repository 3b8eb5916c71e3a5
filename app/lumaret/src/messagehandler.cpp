#include "messagehandler.h"

#include "statuspresenter.h"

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
QFile *logFile = nullptr;
QtMessageHandler previousHandler = nullptr;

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
            const QString entry = QDateTime::currentDateTime().toString(Qt::TextDate) +
                    QLatin1String(": ") + message + QLatin1Char('\n');
            logFile->write(entry.toUtf8());
            logFile->flush();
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
    auto file = std::make_unique<QFile>(folder.absoluteFilePath(QStringLiteral("app.log")));
    if (file->open(QIODevice::ReadOnly)) {
        const qint64 size = file->size();
        file->close();
        if (size > rotationSize) {
            QFile::remove(folder.absoluteFilePath(QStringLiteral("app.log.old")));
            QFile::rename(file->fileName(), folder.absoluteFilePath(QStringLiteral("app.log.old")));
        }
    }
    QFile *opened = file->open(QIODevice::Append) ? file.release() : nullptr;
    {
        // Only tests open a log more than once; the file they used before is closed here.
        QMutexLocker locker(&logMutex);
        delete logFile;
        logFile = opened;
    }
    qInfo() << "\n\n=== App Start ===\n";
}

}
