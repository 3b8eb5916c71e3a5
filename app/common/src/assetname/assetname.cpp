#include "assetname.h"

#include <array>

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
