#pragma once

#include "releasenotesmodel.h"
#include "textparts.h"

#include <QObject>
#include <QString>

class QNetworkAccessManager;

/// Fetches the product's release history, feeds the list the release-notes view shows, and
/// remembers a hash of what it saw so that a changed history is announced once.
class ReleaseNotesPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(bool hasNewNotes READ hasNewNotes NOTIFY hasNewNotesChanged)
    Q_PROPERTY(ReleaseNotesModel *model READ model NOTIFY modelChanged)

public:
    /// The settings key of the service's base address, and the value used where none is stored.
    static constexpr char serviceUrlSetting[] = "services/releaseHistoryUrl";
    static constexpr char defaultServiceUrl[] = "https://releases.tavrel.example";
    static constexpr char manifestHashSetting[] = "releaseNotes/manifestHash";
    /// A request that has not finished by then is given up as failed.
    static constexpr int defaultTransferTimeoutMs = 30000;

    explicit ReleaseNotesPresenter(const QString &productId, bool beta, QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    QString errorString() const { return m_errorString; }
    bool hasNewNotes() const { return m_hasNewNotes; }
    ReleaseNotesModel *model() const { return m_model; }

    void setTransferTimeout(int ms) { m_transferTimeoutMs = ms; }

    /// Starts a fetch unless one is under way.
    Q_INVOKABLE void refresh();
    /// The user has seen the new notes; the stored hash stays.
    Q_INVOKABLE void dismissNewNotes();

signals:
    void loadingChanged(bool loading);
    void errorStringChanged(const QString &errorString);
    void hasNewNotesChanged(bool hasNewNotes);
    void modelChanged(ReleaseNotesModel *model);

private slots:
    void onReplyFinished();

private:
    void setLoading(bool loading);
    void setErrorString(const TextParts &errorString);
    void setHasNewNotes(bool hasNewNotes);

    bool m_loading = false;
    // As shown, and as its parts to say it again in a language chosen while it is shown.
    QString m_errorString;
    TextParts m_errorParts;
    bool m_hasNewNotes = false;
    ReleaseNotesModel *m_model;
    QNetworkAccessManager *m_network;
    QString m_productId;
    bool m_beta;
    int m_transferTimeoutMs = defaultTransferTimeoutMs;
};
