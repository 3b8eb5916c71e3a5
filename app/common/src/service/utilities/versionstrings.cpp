/*
 * Turns version texts into four integers and compares those, so that 1.10.0 is later than 1.9.0,
 * which a comparison of the texts would reverse.
 */
#include "versionstrings.h"

#include <tuple>

#include <QRegularExpression>
#include <QStringList>

ParsedVersion parseVersion(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d+)\.(\d+)\.(\d+)(?:-(\d+))?$)"));

    QString rest = text.trimmed();
    // This suffix goes first because the hash pattern below matches only at the end:
    // 1.2.3-4-gabc_beta becomes 1.2.3-4-gabc, then 1.2.3-4.
    if (rest.endsWith(QLatin1String("_beta")))
        rest.chop(5);
    rest.remove(QRegularExpression(QStringLiteral("-g[0-9a-fA-F]+$")));

    ParsedVersion version;
    if (const QRegularExpressionMatch match = pattern.match(rest); match.hasMatch()) {
        version.major = match.captured(1).toInt();
        version.minor = match.captured(2).toInt();
        version.patch = match.captured(3).toInt();
        // Without a build part the capture is empty and converts to 0, so 1.2.3 equals 1.2.3-0.
        version.build = match.captured(4).toInt();
        return version;
    }

    // Anything else: the first three dotted fields, each 0 unless it is a whole number.
    const QStringList parts = rest.split(QLatin1Char('.'));
    const auto field = [&parts](int index) {
        return index < parts.size() ? parts.at(index).toInt() : 0;
    };
    // For example, 2.5 gives 2.5.0, and 1.2.3-rc gives 1.2.0 because "3-rc" is no whole number.
    version.major = field(0);
    version.minor = field(1);
    version.patch = field(2);
    return version;
}

bool isVersionNewer(const QString &a, const QString &b)
{
    const ParsedVersion x = parseVersion(a);
    const ParsedVersion y = parseVersion(b);
    return std::tie(x.major, x.minor, x.patch, x.build) >
            std::tie(y.major, y.minor, y.patch, y.build);
}

bool isSameMajorMinorVersion(const QString &a, const QString &b)
{
    const ParsedVersion x = parseVersion(a);
    const ParsedVersion y = parseVersion(b);
    return x.major == y.major && x.minor == y.minor;
}
