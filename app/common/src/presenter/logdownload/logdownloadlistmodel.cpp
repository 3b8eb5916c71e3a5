/*
 * Keeps the rows of the log download page and works out their prefix, start and duration from the
 * log's name whenever a view asks. A new listing goes in through setLogs; the other changes find
 * one row, by log name or by download id, edit it in place and end in rowChanged with just the
 * roles they touched. A name or id that matches no row is ignored, so a late progress report for a
 * log no longer listed does nothing.
 */
#include "logdownloadlistmodel.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace {

// A device log name: prefix, "-", duration in seconds, "s-", start in UTC, ".tvlo".
const QRegularExpression &namePattern()
{
    // The prefix is greedy and may hold hyphens itself: "drive-12-340s-20240501-093000.tvlo" gives
    // the prefix "drive-12", 340 seconds and the stamp "20240501-093000". The pattern is built
    // once and shared by all queries.
    static const QRegularExpression pattern(
            QStringLiteral("^(.+)-(\\d+)s-(\\d{8}-\\d{6})\\.tvlo$"));
    return pattern;
}

// The start time in the PC's zone; invalid when the name holds no real date and time. Date and
// time are read apart and taken as UTC, so that a local clock change cannot void a valid name.
QDateTime localStart(const QRegularExpressionMatch &match)
{
    // The pattern guarantees 8 digits, a hyphen and 6 digits, so the time starts at position 9. It
    // does not check the calendar: "20241301" matches but is no date, and the result is then
    // invalid.
    const QString stamp = match.captured(3);
    const QDate date = QDate::fromString(stamp.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(stamp.mid(9), QStringLiteral("HHmmss"));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, QTimeZone::utc()).toLocalTime();
}

QString daySuffix(int day)
{
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3; 21, 22 and 23 follow their last
    // digit.
    if (day % 10 == 1 && day != 11)
        return QStringLiteral("st");
    if (day % 10 == 2 && day != 12)
        return QStringLiteral("nd");
    if (day % 10 == 3 && day != 13)
        return QStringLiteral("rd");
    return QStringLiteral("th");
}

// The date and time keep their English form in every language: "Wed 1st May 2024", "9:30AM".
QString dateText(const QDate &date)
{
    // The suffix stands in quotes because its letters could be read as format codes: the "d" of
    // "nd" would print the day again.
    const QString format = QStringLiteral("ddd d'%1' MMMM yyyy").arg(daySuffix(date.day()));
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(date, format);
}

QString timeText(const QTime &time)
{
    // With AP in the format, h counts in 12 hours: 13:05 becomes "1:05PM".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(time, QStringLiteral("h:mmAP"));
}

} // namespace

LogDownloadListModel::LogDownloadListModel(QObject *parent) : QAbstractListModel(parent)
{
}

int LogDownloadListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_logs.size());
}

QVariant LogDownloadListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= m_logs.size())
        return {};
    const LogEntry &log = m_logs.at(index.row());
    const QRegularExpressionMatch match = namePattern().match(log.name);
    switch (role) {
    case NameRole:
        return log.name;
    case SizeRole:
        return qlonglong(log.size);
    case SyncStatusRole:
        return log.syncStatus;
    case ExtraLogInfoAvailableRole:
        // True for the form of the name alone. A name of the right form with an impossible date
        // still has its prefix and duration, while its date and time come out empty.
        return match.hasMatch();
    case LogPrefixRole:
        return match.hasMatch() ? match.captured(1) : QString();
    case LogTimeRole: {
        const QDateTime start = match.hasMatch() ? localStart(match) : QDateTime();
        return start.isValid() ? timeText(start.time()) : QString();
    }
    case LogDateRole: {
        // The date is taken after the change to local time, like the time above: a log started at
        // 23:30 UTC shows the next day where the PC is an hour ahead.
        const QDateTime start = match.hasMatch() ? localStart(match) : QDateTime();
        return start.isValid() ? dateText(start.date()) : QString();
    }
    case LogDurationRole: {
        bool ok = false;
        const int seconds = match.hasMatch() ? match.captured(2).toInt(&ok, 10) : 0;
        // Digits that do not fit an int leave ok false and give 0, the same as a name of another
        // form.
        return ok ? seconds : 0;
    }
    case DownloadIdRole:
        return log.downloadId;
    case ProgressRole:
        return log.progress;
    case ReceivedRole:
        return qlonglong(log.received);
    case TotalRole:
        return qlonglong(log.total);
    default:
        return {};
    }
}

QHash<int, QByteArray> LogDownloadListModel::roleNames() const
{
    return {
        { NameRole, "name" },
        { SizeRole, "size" },
        { SyncStatusRole, "syncStatus" },
        { ExtraLogInfoAvailableRole, "extraLogInfoAvailable" },
        { LogPrefixRole, "logPrefix" },
        { LogTimeRole, "logTime" },
        { LogDateRole, "logDate" },
        { LogDurationRole, "logDuration" },
        { DownloadIdRole, "downloadId" },
        { ProgressRole, "progress" },
        { ReceivedRole, "received" },
        { TotalRole, "total" },
    };
}

void LogDownloadListModel::setLogs(const QList<LogEntry> &logs)
{
    // The name decides which rows are the same log, and full equality decides whether a kept row
    // changed. The new entries must therefore already carry the state of running downloads.
    RowChanges::replaceRows(*this, m_logs, logs,
                            [](const LogEntry &a, const LogEntry &b) { return a.name == b.name; },
                            [](const LogEntry &a, const LogEntry &b) { return a == b; });
}

void LogDownloadListModel::setSyncStatus(const QString &name, const QString &status)
{
    const qsizetype row = rowOfName(name);
    if (row < 0)
        return;
    m_logs[row].syncStatus = status;
    rowChanged(row, { SyncStatusRole });
}

void LogDownloadListModel::markDownloadStarted(const QString &name, const QString &downloadId)
{
    const qsizetype row = rowOfName(name);
    if (row < 0)
        return;
    // The figures of an earlier download of the same log are reset here, since clearDownloadId
    // leaves them in the row.
    LogEntry &log = m_logs[row];
    log.downloadId = downloadId;
    log.received = 0;
    log.total = 0;
    log.progress = 0.0;
    rowChanged(row, { DownloadIdRole, ProgressRole, ReceivedRole, TotalRole });
}

void LogDownloadListModel::updateDownloadProgress(const QString &downloadId, qint64 received,
                                                  qint64 total)
{
    const qsizetype row = rowOfDownload(downloadId);
    if (row < 0)
        return;
    LogEntry &log = m_logs[row];
    log.received = received;
    log.total = total;
    // A total of 0 or less, as before the size is known, gives 0 instead of a division by zero;
    // 512 of 2048 gives 0.25.
    log.progress = total > 0 ? double(received) / double(total) : 0.0;
    rowChanged(row, { ProgressRole, ReceivedRole, TotalRole });
}

void LogDownloadListModel::clearDownloadId(const QString &downloadId)
{
    const qsizetype row = rowOfDownload(downloadId);
    if (row < 0)
        return;
    m_logs[row].downloadId.clear();
    rowChanged(row, { DownloadIdRole });
}

qsizetype LogDownloadListModel::rowOfName(const QString &name) const
{
    for (qsizetype row = 0; row < m_logs.size(); ++row) {
        if (m_logs.at(row).name == name)
            return row;
    }
    return -1;
}

qsizetype LogDownloadListModel::rowOfDownload(const QString &downloadId) const
{
    // An empty id names no download: rows without one must never match.
    if (downloadId.isEmpty())
        return -1;
    for (qsizetype row = 0; row < m_logs.size(); ++row) {
        if (m_logs.at(row).downloadId == downloadId)
            return row;
    }
    return -1;
}

void LogDownloadListModel::rowChanged(qsizetype row, const QList<int> &roles)
{
    // The row must exist, as the callers have checked.
    const QModelIndex changed = index(int(row), 0);
    emit dataChanged(changed, changed, roles);
}

#include "moc_logdownloadlistmodel.cpp"
