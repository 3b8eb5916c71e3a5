#pragma once

#include <memory>

#include <QCoreApplication>
#include <QTranslator>

namespace TestSupport {

/// The product's English catalogue as the program loads it for an English user, installed for
/// the test's lifetime: it gives the English plural forms of the counted texts ("1 minute ago",
/// "2 minutes ago"). The test program defines LUMARET_QM_DIR, the folder of the built catalogues.
inline std::unique_ptr<QTranslator> installEnglishCatalogue()
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(LUMARET_QM_DIR "/lumaret_en.qm"))
        || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

}
