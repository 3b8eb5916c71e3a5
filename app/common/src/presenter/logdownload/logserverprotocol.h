#pragma once

#include "logdownloadlistmodel.h"

#include <QList>
#include <QString>
#include <QUrl>

/// The display's log server on port 8081: the request URLs and the reading of its log list.
///
/// Every request path is the base URL's path followed by a fixed suffix, so the base path "/"
/// gives paths that begin with two slashes. Log names travel percent-encoded, every byte but
/// ASCII letters, digits, "-", ".", "_" and "~" as "%XX", in the path and in the query alike.
class LogServerProtocol
{
public:
    /// What a "/logs.json" reply holds.
    struct LogList
    {
        bool parsed = false; ///< false: the body is not JSON; nothing below is set
        QString parseError;
        bool isObject = false; ///< false: JSON but not an object; no files, no storage figures
        qint64 bytesUsed = 0;
        qint64 bytesTotal = 0;
        QList<LogEntry> logs; ///< every object of "fileInfo", in order, as "NotDownloaded"
    };

    static QUrl listUrl(const QUrl &base);
    static QUrl downloadUrl(const QUrl &base, const QString &logName);
    static QUrl deleteUrl(const QUrl &base, const QString &logName);
    static QUrl deleteAllUrl(const QUrl &base);
    static QUrl finishUrl(const QUrl &base);
    /// The server's own web page: the base URL without path, query and fragment, then "/".
    static QString webPageLink(const QUrl &base);

    /// The one encoding of a log name, in a path segment and in a query value alike.
    static QByteArray encodeName(const QString &logName);

    static LogList parseList(const QByteArray &body);

private:
    static QUrl withPath(const QUrl &base, const QString &suffix, const QByteArray &encodedTail,
                         const QByteArray &encodedQuery);
};
