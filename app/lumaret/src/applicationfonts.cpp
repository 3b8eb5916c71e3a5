#include "applicationfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

void ApplicationFonts::install()
{
    // Font files whose licence lets them ship with the program (see fonts/README.md); the results
    // are ignored, so a family that is missing from a build simply falls back.
    for (const char *file :
         { ":/fonts/MaterialIcons-Regular.ttf", ":/fonts/Inter-roman.var.ttf",
           ":/fonts/Inter-italic.var.ttf", ":/fonts/Inconsolata.otf",
           ":/fonts/JetBrainsMono-Regular.ttf", ":/fonts/JetBrainsMono-Italic.ttf",
           ":/fonts/JetBrainsMono-Bold.ttf", ":/fonts/JetBrainsMono-BoldItalic.ttf" })
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    QFont::insertSubstitution(QStringLiteral("monospace"), QStringLiteral("Inconsolata"));
    // The icon families the interface names share their code points with "Material Icons".
    QFont::insertSubstitution(QStringLiteral("Material Icons Outlined"),
                              QStringLiteral("Material Icons"));
    QFont::insertSubstitution(QStringLiteral("Material Symbols Outlined"),
                              QStringLiteral("Material Icons"));

    QFont applicationFont(QStringLiteral("Inter"));
    applicationFont.setPixelSize(13);
    QGuiApplication::setFont(applicationFont);
}
