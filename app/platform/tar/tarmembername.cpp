/*
 * Decides which entry names an archive may hold: check tests the length first, then the document
 * names and listed assets, and last tells an unlisted asset from a refused name.
 */
#include "tarmembername.h"

#include "assetname.h"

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
    return AssetName::isBareFileName(name);
}

bool TarMemberName::isRelativeName(QStringView name)
{
    return AssetName::isRelativeName(name);
}

QString TarMemberName::assetName(const QString &member)
{
    const QString prefix = assetsPrefix();
    if (!member.startsWith(prefix))
        return {};
    const QString relative = member.mid(prefix.size());
    return AssetName::isListedName(relative) ? relative : QString();
}

TarMemberName::Verdict TarMemberName::check(const QString &member, const QStringList &documents)
{
    // Counts bytes, not characters: 60 times "é" takes 120 bytes and is too long.
    if (member.toUtf8().size() > maxBytes)
        return Verdict::TooLong;
    if (documents.contains(member) || !assetName(member).isNull())
        return Verdict::Accepted;
    // assetName has already given null here, so a well-formed relative name can only be an
    // unlisted one.
    if (member.startsWith(assetsPrefix()) && isRelativeName(member.mid(assetsPrefix().size())))
        return Verdict::Unlisted;
    return Verdict::Refused;
}
