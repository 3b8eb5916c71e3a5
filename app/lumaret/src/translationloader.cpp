#include "translationloader.h"

#include <QCoreApplication>
#include <QDebug>

TranslationLoader::TranslationLoader(QCoreApplication *application, const QString &catalogue)
    : m_application(application), m_catalogue(catalogue)
{
    // The translator installed last is asked first, so the product's texts win over "common".
    m_application->installTranslator(&m_common);
    m_application->installTranslator(&m_product);
}

TranslationLoader::~TranslationLoader()
{
    m_application->removeTranslator(&m_product);
    m_application->removeTranslator(&m_common);
}

bool TranslationLoader::load(const QLocale &locale)
{
    qInfo() << "::- Loading Translations for " << locale.name() << " ...";
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1String("/i18n");

    if (!m_common.load(locale, QStringLiteral("common"), QStringLiteral("_"), folder)) {
        qInfo() << "::-- common Failed";
        qInfo() << "::-- " << m_catalogue << " Failed";
        // Keeping the product texts of the previous language would mix two languages in one view.
        (void)m_product.load(QString());
        return false;
    }
    if (!m_product.load(locale, m_catalogue, QStringLiteral("_"), folder)) {
        qInfo() << "::-- " << m_catalogue << " Failed";
        return false;
    }
    qInfo() << "::-- Success";
    return true;
}
