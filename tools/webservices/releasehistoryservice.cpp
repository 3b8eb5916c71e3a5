/*
 * Answers release-history requests from one ready-made body. setItems() turns the list into JSON
 * once and serve() sends the stored bytes as they are, so a request builds nothing. setItems() and
 * setBody() write the same field, and the later call wins.
 */
#include "releasehistoryservice.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

QJsonObject release(const char *version, const char *channel, const char *publishedAt,
                    const char *notes, const char *knownIssues)
{
    // The notes and known issues are read as UTF-8 and may hold any characters; the other three
    // fields must stay within Latin-1.
    return { { QStringLiteral("version"), QLatin1String(version) },
             { QStringLiteral("channel"), QLatin1String(channel) },
             { QStringLiteral("published_at"), QLatin1String(publishedAt) },
             { QStringLiteral("release_notes"), QString::fromUtf8(notes) },
             { QStringLiteral("known_issues"), QString::fromUtf8(knownIssues) } };
}

}

ReleaseHistoryService::ReleaseHistoryService(QObject *parent) : LoopbackHttpServer(parent)
{
    // Gives a valid object with an empty "items" array from the start, rather than an empty body.
    setItems({});
}

void ReleaseHistoryService::setItems(const QJsonArray &items)
{
    m_body = QJsonDocument(QJsonObject { { QStringLiteral("items"), items } }).toJson();
}

QJsonArray ReleaseHistoryService::demoItems()
{
    // Newest first. The entry still to come has an empty publishing date, and an entry without
    // known issues has an empty string, so the keys are present in every item.
    return {
        release("next", "beta", "", "## Coming next\n- Lap timing splits on the live drawer\n",
                ""),
        release("1.1.1", "stable", "2026-11-20T09:30:00Z",
                "## Fixes\n- Saving a configuration archive keeps the channel database\n"
                "- The live data drawer remembers its width\n",
                "- Reading a display that is still starting can take a second attempt\n"),
        release("1.1.0", "stable", "2026-10-02T14:00:00Z",
                "## New\n- Crash reports of the display can be uploaded from the Diagnostics "
                "menu\n- Release notes open by themselves when something changed\n",
                ""),
    };
}

bool ReleaseHistoryService::serve(const QHttpServerRequest &request, QTcpSocket *socket)
{
    static const QRegularExpression path(
            QStringLiteral("^/api/v1/products/[^/]+/release-history$"));
    // path() leaves out the query, so "?channel=beta" matches too but does not filter the items.
    // The product may be any single non-empty path segment.
    if (!path.match(request.url().path()).hasMatch())
        return false;
    makeResponder(request, socket).write(m_body, "application/json");
    return true;
}

#include "moc_releasehistoryservice.cpp"
