#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

class QCoreApplication;

/// Owns the two installed translators, "common" and the product's catalogue, and reloads them for
/// a locale from the "i18n" folder beside the executable.
class TranslationLoader
{
public:
    TranslationLoader(QCoreApplication *application, const QString &catalogue);
    ~TranslationLoader();

    TranslationLoader(const TranslationLoader &) = delete;
    TranslationLoader &operator=(const TranslationLoader &) = delete;

    bool load(const QLocale &locale);

private:
    QCoreApplication *m_application;
    QString m_catalogue;
    QTranslator m_common;
    QTranslator m_product;
};
