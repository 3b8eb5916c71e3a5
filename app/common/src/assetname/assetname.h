#pragma once

#include <QStringList>
#include <QStringView>

/// The names an asset file may go by. Names arrive from the device, from archives and from the
/// pages; only these forms are ever joined to a folder, so none of them can reach outside it.
class AssetName
{
public:
    /// The category folders in their fixed order: "images", "media", "fonts", "laptiming".
    static QStringList categories();

    /// A name without folders: not empty, not "." or "..", no "/", "\", ":", NUL or control
    /// character.
    static bool isBareFileName(QStringView name);

    /// A category folder ("images/", "media/", "fonts/" or "laptiming/") and a bare file name: the
    /// only form a device file or an archived asset may take.
    static bool isRelativeName(QStringView name);

    /// A relative name, or a bare file name for a file in the collection's own folder.
    static bool isCollectionName(QStringView name);

    /// The patterns of the file names each category lists ("*.png", "*.ttf", ...), matched
    /// without regard to case; empty for anything but one of the four categories.
    static QStringList nameFilters(QStringView category);

    /// A relative name that the file collections list: its category's patterns match it and it is
    /// not hidden. A file under any other name would lie in the folder unseen, never sent to the
    /// display nor removed.
    static bool isListedName(QStringView name);
};
