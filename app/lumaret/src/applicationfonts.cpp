#include "applicationfonts.h"

#include <initializer_list>

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace {

// Font files whose licence lets them ship with the program (see fonts/README.md); the results
// are ignored, so a family that is missing from a build simply falls back.
void addFonts(std::initializer_list<const char *> files)
{
    for (const char *file : files)
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

}

void ApplicationFonts::install()
{
    addFonts({ ":/fonts/MaterialIcons-Regular.ttf", ":/fonts/Inter-roman.var.ttf" });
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

void ApplicationFonts::installRest()
{
    addFonts({ ":/fonts/Inter-italic.var.ttf", ":/fonts/Inconsolata.otf",
               ":/fonts/JetBrainsMono-Regular.ttf", ":/fonts/JetBrainsMono-Italic.ttf",
               ":/fonts/JetBrainsMono-Bold.ttf", ":/fonts/JetBrainsMono-BoldItalic.ttf" });
}
