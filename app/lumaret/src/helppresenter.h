#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

/// Opens pages of the online documentation in the desktop's browser; the user learns when none
/// could be started.
class HelpPresenter : public QObject
{
    Q_OBJECT

public:
    /// The settings key of the documentation's base address, and its value where none is stored.
    static constexpr char urlSetting[] = "services/documentationUrl";
    static constexpr char defaultUrl[] = "https://docs.tavrel.example/displays/";

    explicit HelpPresenter(const QUrl &documentationBaseUrl, QObject *parent = nullptr);

    /// The base address the settings hold, or the default.
    static QUrl configuredBaseUrl();

    QUrl documentationBaseUrl() const { return m_baseUrl; }

public slots:
    /// Opens the base address followed by `helpId`; an empty id opens the base itself.
    void open(const QString &helpId);
    /// Opens documentation found elsewhere, at its own address.
    void openAddress(const QUrl &url);

private:
    QUrl m_baseUrl;
};
