#pragma once

#include "rowchanges.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

/// One log file the display listed, with its local state and the progress of its download.
struct LogEntry
{
    /// The values of syncStatus, which the page reads as they are.
    static inline const QString NotDownloaded = QStringLiteral("NotDownloaded");
    static inline const QString Synced = QStringLiteral("Synced");
    static inline const QString NotSynced = QStringLiteral("NotSynced");
    static inline const QString Error = QStringLiteral("Error");

    QString name;
    qint64 size = 0;
    QString xxhash;
    QString syncStatus;
    QString downloadId;
    qint64 received = 0;
    qint64 total = 0;
    double progress = 0.0;

    friend bool operator==(const LogEntry &, const LogEntry &) = default;
};

/// The display's log files for the log download page, in the order the display listed them. The
/// start time, duration and prefix come from the name, read again for every query; the start's
/// date and time are written in the language the user chose. A new listing changes the rows of the
/// logs that came or went, and those of the logs it kept whose entries changed.
class LogDownloadListModel : public QAbstractListModel
{
    Q_OBJECT
    friend struct RowChanges;

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        SizeRole,
        SyncStatusRole,
        ExtraLogInfoAvailableRole,
        LogPrefixRole,
        LogTimeRole,
        LogDateRole,
        LogDurationRole,
        DownloadIdRole,
        ProgressRole,
        ReceivedRole,
        TotalRole,
    };
    Q_ENUM(Role)

    explicit LogDownloadListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<LogEntry> &logs() const { return m_logs; }

    void setLogs(const QList<LogEntry> &logs);
    void setSyncStatus(const QString &name, const QString &status);
    void markDownloadStarted(const QString &name, const QString &downloadId);
    void updateDownloadProgress(const QString &downloadId, qint64 received, qint64 total);
    void clearDownloadId(const QString &downloadId);

private:
    qsizetype rowOfName(const QString &name) const;
    qsizetype rowOfDownload(const QString &downloadId) const;
    void rowChanged(qsizetype row, const QList<int> &roles);

    QList<LogEntry> m_logs;
};
