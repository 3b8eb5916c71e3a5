#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

/// Opens pages of the online documentation in the desktop's browser.
class HelpPresenter : public QObject
{
    Q_OBJECT

public:
    explicit HelpPresenter(const QUrl &documentationBaseUrl, QObject *parent = nullptr);

    QUrl documentationBaseUrl() const { return m_baseUrl; }

public slots:
    /// Opens the base address followed by `helpId`; an empty id opens the base itself.
    void open(const QString &helpId);

private:
    QUrl m_baseUrl;
};
