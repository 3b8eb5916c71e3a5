/*
 * The request URLs differ only in suffix, encoded name and query, and one helper joins these to
 * the base. The list parser reports bad JSON through flags in its result and fills missing fields
 * with defaults, so a caller looks at the flags before it trusts the figures. No state is kept
 * between calls.
 */
#include "logserverprotocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QUrl LogServerProtocol::listUrl(const QUrl &base)
{
    return withPath(base, QStringLiteral("/logs.json"), {}, {});
}

QUrl LogServerProtocol::downloadUrl(const QUrl &base, const QString &logName)
{
    return withPath(base, QStringLiteral("/logs/"), encodeName(logName), {});
}

// Only the query sets this apart from `deleteAllUrl`: without it the same path asks for every log
// to be deleted.
QUrl LogServerProtocol::deleteUrl(const QUrl &base, const QString &logName)
{
    return withPath(base, QStringLiteral("/logs-clear"), {}, "file=" + encodeName(logName));
}

QUrl LogServerProtocol::deleteAllUrl(const QUrl &base)
{
    return withPath(base, QStringLiteral("/logs-clear"), {}, {});
}

QUrl LogServerProtocol::finishUrl(const QUrl &base)
{
    return withPath(base, QStringLiteral("/log-control"), {}, "action=finish");
}

QString LogServerProtocol::webPageLink(const QUrl &base)
{
    return base.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString() +
            QLatin1Char('/');
}

QByteArray LogServerProtocol::encodeName(const QString &logName)
{
    // Qt's default set of bytes left as they are is exactly the unreserved set.
    return QUrl::toPercentEncoding(logName);
}

QUrl LogServerProtocol::withPath(const QUrl &base, const QString &suffix,
                                 const QByteArray &encodedTail, const QByteArray &encodedQuery)
{
    QUrl url = base;
    // The name is appended already encoded, since a second pass would turn "%20" into "%2520".
    // Base path "/", suffix "/logs/" and name "a b.log" give "//logs/a%20b.log"; a slash inside a
    // name becomes "%2F", while those of base and suffix stay.
    const QByteArray path =
            QUrl::toPercentEncoding(base.path(QUrl::FullyDecoded) + suffix, "/") + encodedTail;
    // Tolerant mode keeps every "%XX" as written: the name reaches the server as encoded here.
    url.setPath(QString::fromLatin1(path), QUrl::TolerantMode);
    // A null string removes the query with its "?", including one the base URL carried.
    url.setQuery(encodedQuery.isEmpty() ? QString() : QString::fromLatin1(encodedQuery),
                 QUrl::TolerantMode);
    url.setFragment(QString());
    return url;
}

LogServerProtocol::LogList LogServerProtocol::parseList(const QByteArray &body)
{
    LogList list;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        list.parseError = error.errorString();
        return list;
    }
    list.parsed = true;
    if (!document.isObject())
        return list;
    list.isObject = true;
    const QJsonObject root = document.object();
    // A missing or non-integer value reads as 0.
    list.bytesUsed = root.value(QLatin1String("bytesUsed")).toInteger();
    list.bytesTotal = root.value(QLatin1String("bytesTotal")).toInteger();
    const QJsonArray files = root.value(QLatin1String("fileInfo")).toArray();
    for (const QJsonValue &value : files) {
        if (!value.isObject())
            continue;
        const QJsonObject info = value.toObject();
        LogEntry log;
        log.name = info.value(QLatin1String("name")).toString();
        log.size = info.value(QLatin1String("size")).toInteger();
        log.xxhash = info.value(QLatin1String("xxhash")).toString();
        log.syncStatus = LogEntry::NotDownloaded;
        list.logs.append(log);
    }
    return list;
}
