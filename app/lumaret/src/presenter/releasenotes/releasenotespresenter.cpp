/*
 * Fetches the release history over HTTP, turns the JSON into rows for the model and flags a
 * history that differs from the last one seen. refresh() starts the request and onReplyFinished()
 * ends it, with m_loading set in between so that requests do not overlap. A failed request or an
 * unusable reply sets the error text and leaves the model alone. The hash of the last history
 * lives in QSettings, so the comparison also holds across restarts.
 */
#include "releasenotespresenter.h"

#include "languagechanges.h"
#include "releasenotesmodel.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrl>

namespace {

QString publishedDate(const QString &text)
{
    // For example "2025-03-14T09:00:00Z" becomes "14 Mar 2025", while text that does not parse is
    // shown as it came.
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid())
        return text;
    // English month names whatever the user's language, in the time's own zone.
    return QLocale::c().toString(time, QStringLiteral("d MMM yyyy"));
}

}

ReleaseNotesPresenter::ReleaseNotesPresenter(const QString &productId, bool beta,
                                             QObject *parent)
    : QObject(parent), m_model(new ReleaseNotesModel(this)),
      m_network(new QNetworkAccessManager(this)), m_productId(productId), m_beta(beta)
{
    // Setting the same parts again renders them in the new language; with no error shown the text
    // stays the same and no signal goes out.
    if (LanguageChanges *languages = LanguageChanges::instance())
        connect(languages, &LanguageChanges::changed, this,
                [this] { setErrorString(m_errorParts); });
}

void ReleaseNotesPresenter::refresh()
{
    if (m_loading)
        return;
    setLoading(true);
    setErrorString(TextParts());

    const QString channel = m_beta ? QStringLiteral("beta") : QStringLiteral("stable");
    const QString base = QSettings()
                                 .value(QLatin1String(serviceUrlSetting),
                                        QLatin1String(defaultServiceUrl))
                                 .toString();
    // Both placeholders are filled in one pass, so a "%2" inside the product id would not be
    // replaced. Product "abc" without beta gives
    // "/api/v1/products/abc/release-history?channel=stable" after the base address.
    const QUrl url(base +
                   QStringLiteral("/api/v1/products/%1/release-history?channel=%2")
                           .arg(m_productId, channel));
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setTransferTimeout(m_transferTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, &ReleaseNotesPresenter::onReplyFinished);
}

void ReleaseNotesPresenter::dismissNewNotes()
{
    setHasNewNotes(false);
}

void ReleaseNotesPresenter::onReplyFinished()
{
    // sender() is set only while a signal is being delivered, so a direct call ends here.
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    // The reply is emitting the signal being handled, so it is deleted later from the event loop
    // and can still be read below.
    reply->deleteLater();
    // Cleared before the outcome is examined, so a failure on any path below still lets refresh()
    // run again.
    setLoading(false);

    if (reply->error() != QNetworkReply::NoError) {
        setErrorString(TextParts::plain(reply->errorString()));
        return;
    }

    // Anything but an object with an "items" list is no history: the list and the stored hash
    // stay as they were.
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    // A document that is not an object gives an empty object here and so an undefined value, which
    // the check below rejects.
    const QJsonValue itemsValue = document.object().value(QLatin1String("items"));
    if (!document.isObject() || !itemsValue.isArray()) {
        setErrorString(
                TextParts("ReleaseNotesPresenter", QT_TR_NOOP("Invalid release history")));
        return;
    }
    const QJsonArray items = itemsValue.toArray();

    // The hash covers what a user reads, not when it was published; values are joined as they
    // are.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QJsonValue &item : items) {
        const QJsonObject object = item.toObject();
        for (const char *key : { "version", "channel", "release_notes", "known_issues" })
            hash.addData(object.value(QLatin1String(key)).toString().toUtf8());
    }
    const QByteArray manifestHash = hash.result().toHex();
    QSettings settings;
    // With no hash stored yet the first valid history counts as new, even one without items, since
    // the hash of no data is not empty. Storing the hash together with raising the flag keeps the
    // same history from being announced again after it is dismissed.
    if (settings.value(QLatin1String(manifestHashSetting)).toByteArray() != manifestHash) {
        settings.setValue(QLatin1String(manifestHashSetting), manifestHash);
        setHasNewNotes(true);
    }

    QList<ReleaseNote> notes;
    notes.reserve(items.size());
    for (const QJsonValue &item : items) {
        // An entry that is not an object, or lacks a key, yields empty strings rather than being
        // dropped.
        const QJsonObject object = item.toObject();
        auto text = [&object](const char *key) {
            return object.value(QLatin1String(key)).toString();
        };
        notes.append({ text("version"), text("channel"), publishedDate(text("published_at")),
                       text("release_notes"), text("known_issues") });
    }
    m_model->setNotes(std::move(notes));
}

void ReleaseNotesPresenter::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged(loading);
}

void ReleaseNotesPresenter::setErrorString(const TextParts &errorString)
{
    // The parts are kept even when the text is unchanged, because a later language change renders
    // from them and different parts can read the same now.
    m_errorParts = errorString;
    const QString shown = errorString.toString();
    if (m_errorString == shown)
        return;
    m_errorString = shown;
    emit errorStringChanged(shown);
}

void ReleaseNotesPresenter::setHasNewNotes(bool hasNewNotes)
{
    if (m_hasNewNotes == hasNewNotes)
        return;
    m_hasNewNotes = hasNewNotes;
    emit hasNewNotesChanged(hasNewNotes);
}

#include "moc_releasenotespresenter.cpp"
