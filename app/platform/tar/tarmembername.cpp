#include "tarmembername.h"

#include <array>

namespace {

constexpr std::array categories { QStringView(u"images/"), QStringView(u"media/"),
                                  QStringView(u"fonts/"), QStringView(u"laptiming/") };

}

QString TarMemberName::assetsPrefix()
{
    return QStringLiteral("assets/");
}

QStringList TarMemberName::configArchiveDocuments()
{
    return { QStringLiteral("config.bin"), QStringLiteral("channels.db") };
}

bool TarMemberName::isBareFileName(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool TarMemberName::isRelativeName(QStringView name)
{
    for (const QStringView category : categories) {
        if (name.startsWith(category))
            return isBareFileName(name.mid(category.size()));
    }
    return false;
}

QString TarMemberName::assetName(const QString &member)
{
    const QString prefix = assetsPrefix();
    if (!member.startsWith(prefix))
        return {};
    const QString relative = member.mid(prefix.size());
    return isRelativeName(relative) ? relative : QString();
}

TarMemberName::Verdict TarMemberName::check(const QString &member, const QStringList &documents)
{
    if (member.toUtf8().size() > maxBytes)
        return Verdict::TooLong;
    if (documents.contains(member) || !assetName(member).isNull())
        return Verdict::Accepted;
    return Verdict::Refused;
}
