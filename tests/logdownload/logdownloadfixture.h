#pragma once

#include "devicesimulator.h"
#include "logdownloadpresenter.h"

#include <memory>

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

/// The log download presenter against a display simulator on loopback, downloading into a
/// folder "logs" inside a temporary folder of its own.
struct LogDownloadFixture
{
    LogDownloadFixture()
    {
        DeviceSimulator::Options options;
        options.canBurstPeriodMs = 0;
        sim = std::make_unique<DeviceSimulator>(options);
        QString error;
        started = sim->start(&error);
        if (!started)
            qWarning() << "simulator:" << error;
        presenter = std::make_unique<LogDownloadPresenter>(sim->logServerUrl());
    }

    QString folder() const { return root.filePath(QStringLiteral("logs")); }
    QString pathOf(const QString &name) const { return QDir(folder()).filePath(name); }

    /// Points the presenter at the folder (made first) and waits until no file is being hashed.
    bool useFolder()
    {
        QDir().mkpath(folder());
        presenter->set_localDownloadPath(QUrl::fromLocalFile(folder()));
        return waitForHashes();
    }

    bool waitForHashes()
    {
        return QTest::qWaitFor([this] { return !presenter->fileHasher()->busy(); }, 20000);
    }

    /// Asks for the list and waits for it to arrive, and for the hashes it asks for.
    bool refresh()
    {
        QSignalSpy done(presenter.get(), &LogDownloadPresenter::refreshingChanged);
        presenter->refreshAvailableLogs();
        if (!presenter->refreshing())
            return false;
        // Beyond the list's own time-out, so that a request nobody answers ends first.
        if (!done.wait(LogDownloadPresenter::ListTimeoutMs * 3) || presenter->refreshing())
            return false;
        return waitForHashes();
    }

    int rowOf(const QString &name) const
    {
        const QList<LogEntry> &logs = presenter->availableLogsModel()->logs();
        for (int row = 0; row < logs.size(); ++row) {
            if (logs.at(row).name == name)
                return row;
        }
        return -1;
    }

    QVariant cell(const QString &name, LogDownloadListModel::Role role) const
    {
        LogDownloadListModel *model = presenter->availableLogsModel();
        return model->data(model->index(rowOf(name), 0), role);
    }

    QString status(const QString &name) const
    {
        return cell(name, LogDownloadListModel::SyncStatusRole).toString();
    }

    QStringList names() const
    {
        QStringList out;
        for (const LogEntry &log : presenter->availableLogsModel()->logs())
            out << log.name;
        return out;
    }

    /// The arguments of the `downloadFinished` that carries the id, waiting for it.
    static QList<QVariant> finishedFor(QSignalSpy &spy, const QString &id, int timeoutMs = 30000)
    {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            for (const QList<QVariant> &args : std::as_const(spy)) {
                if (args.at(0).toString() == id)
                    return args;
            }
            if (deadline.hasExpired() || !spy.wait(int(qMax<qint64>(1, deadline.remainingTime()))))
                break;
        }
        return {};
    }

    /// What an independent tool makes of the file: xxhsum's XXH64.
    static QString xxhsum(const QString &path)
    {
        QProcess process;
        process.start(QStringLiteral("xxhsum"), { QStringLiteral("-H1"), path });
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QStringLiteral("<xxhsum failed>");
        return QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
    }

    /// Download requests the simulator saw, as sent.
    QStringList downloadTargets() const
    {
        QStringList targets;
        for (const SimRequest &request : sim->requests(QStringLiteral("HTTP GET"))) {
            if (request.summary.contains(QLatin1String("/logs/")))
                targets << request.summary;
        }
        return targets;
    }

    QTemporaryDir root;
    std::unique_ptr<DeviceSimulator> sim;
    bool started = false;
    std::unique_ptr<LogDownloadPresenter> presenter;
};
