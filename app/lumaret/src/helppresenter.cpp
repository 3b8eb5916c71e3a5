#include "helppresenter.h"

#include <QDesktopServices>
#include <QSettings>

HelpPresenter::HelpPresenter(const QUrl &documentationBaseUrl, QObject *parent)
    : QObject(parent), m_baseUrl(documentationBaseUrl)
{
}

QUrl HelpPresenter::configuredBaseUrl()
{
    const QString configured =
            QSettings().value(QLatin1String(urlSetting)).toString().trimmed();
    return QUrl(configured.isEmpty() ? QLatin1String(defaultUrl) : configured);
}

void HelpPresenter::open(const QString &helpId)
{
    QDesktopServices::openUrl(QUrl(m_baseUrl.toString() + helpId));
}

#include "moc_helppresenter.cpp"
