/*
 * Decides from the text alone, without touching the disk, which strings may serve as asset file
 * names. The bare-name test is the base: the relative test strips one category prefix and hands it
 * the rest, and the listed test adds that category's patterns. The category names stand in the
 * prefix table, categories() and nameFilters(), which must agree.
 */
#include "assetname.h"

#include <array>

#include <QDir>

namespace {

constexpr std::array categoryPrefixes { QStringView(u"images/"), QStringView(u"media/"),
                                        QStringView(u"fonts/"), QStringView(u"laptiming/") };

}

QStringList AssetName::categories()
{
    return { QStringLiteral("images"), QStringLiteral("media"), QStringLiteral("fonts"),
             QStringLiteral("laptiming") };
}

bool AssetName::isBareFileName(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool AssetName::isRelativeName(QStringView name)
{
    // "images/a.png" leaves "a.png" and passes; "images/sub/a.png" leaves a slash and fails, and
    // "images/" leaves an empty name and fails too.
    for (const QStringView prefix : categoryPrefixes) {
        if (name.startsWith(prefix))
            return isBareFileName(name.mid(prefix.size()));
    }
    return false;
}

bool AssetName::isCollectionName(QStringView name)
{
    return isBareFileName(name) || isRelativeName(name);
}

QStringList AssetName::nameFilters(QStringView category)
{
    if (category == u"images")
        return { QStringLiteral("*.png"), QStringLiteral("*.jpeg"), QStringLiteral("*.jpg") };
    if (category == u"media")
        return { QStringLiteral("*.wav"), QStringLiteral("*.mp3"), QStringLiteral("*.mp4") };
    if (category == u"fonts")
        return { QStringLiteral("*.ttf") };
    if (category == u"laptiming")
        return { QStringLiteral("*.trk") };
    return {};
}

bool AssetName::isListedName(QStringView name)
{
    if (!isRelativeName(name))
        return false;
    // After the relative test there is exactly one slash: "fonts/x.ttf" splits at 5.
    const qsizetype slash = name.indexOf(u'/');
    const QStringView fileName = name.mid(slash + 1);
    return !fileName.startsWith(u'.') &&
            QDir::match(nameFilters(name.left(slash)), fileName.toString());
}
