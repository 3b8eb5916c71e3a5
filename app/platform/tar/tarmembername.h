#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

/// Which entry names an archive may hold: its document entries by exact name, and asset files as
/// "assets/" plus a category folder and a bare file name that the file collections list. Anything
/// that could point outside the asset folders, any file the collections would never list, and
/// anything too long for the tar name field, is refused.
class TarMemberName
{
public:
    /// Unlisted: a well-formed asset name of a kind the collections do not list (such as
    /// "assets/media/x.bin").
    enum class Verdict { Accepted, TooLong, Unlisted, Refused };

    /// The longest name the header's name field holds with its terminating zero, in UTF-8 bytes.
    static constexpr int maxBytes = 99;

    /// The prefix of every asset entry.
    static QString assetsPrefix();

    /// The document entries of a configuration archive: "config.bin" and "channels.db".
    static QStringList configArchiveDocuments();

    /// A name without folders: not empty, not "." or "..", no "/", "\", ":", NUL or control
    /// character.
    static bool isBareFileName(QStringView name);

    /// A category folder ("images/", "media/", "fonts/" or "laptiming/") and a bare file name.
    static bool isRelativeName(QStringView name);

    /// The relative name of an asset entry ("assets/images/a.png" gives "images/a.png"), or a null
    /// string when the entry is not a well-formed asset the collections list.
    static QString assetName(const QString &member);

    static Verdict check(const QString &member, const QStringList &documents);
};
