#include "helppresenter.h"

#include <QDesktopServices>

HelpPresenter::HelpPresenter(const QUrl &documentationBaseUrl, QObject *parent)
    : QObject(parent), m_baseUrl(documentationBaseUrl)
{
}

void HelpPresenter::open(const QString &helpId)
{
    QDesktopServices::openUrl(QUrl(m_baseUrl.toString() + helpId));
}
