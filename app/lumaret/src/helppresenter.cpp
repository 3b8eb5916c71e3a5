/*
 * Hands addresses to WebBrowser, either complete or built from a help id and the base address
 * fixed at construction.
 */
#include "helppresenter.h"

#include "webbrowser.h"

#include <QSettings>

HelpPresenter::HelpPresenter(const QUrl &documentationBaseUrl, QObject *parent)
    : QObject(parent), m_baseUrl(documentationBaseUrl)
{
}

QUrl HelpPresenter::configuredBaseUrl()
{
    // A stored value of blanks alone trims to empty and gives the default.
    const QString configured =
            QSettings().value(QLatin1String(urlSetting)).toString().trimmed();
    return QUrl(configured.isEmpty() ? QLatin1String(defaultUrl) : configured);
}

void HelpPresenter::open(const QString &helpId)
{
    // Joined as text, with no slash added: "displays" and "gauge" give "displaysgauge".
    WebBrowser::open(QUrl(m_baseUrl.toString() + helpId), tr("the documentation"));
}

void HelpPresenter::openAddress(const QUrl &url)
{
    WebBrowser::open(url, tr("the documentation"));
}

#include "moc_helppresenter.cpp"
