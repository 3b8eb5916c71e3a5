/*
 * Builds each default path by appending a fixed leaf to one cached base path; no folder is checked
 * or created on the way.
 */
#include "workspacefolders.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// Taken once, on first use: a Documents folder moved while the program runs is not followed.
const QString &productFolder()
{
    // Forward slashes are used throughout, so on Windows D:\Docs becomes D:/Docs before the rest
    // is appended.
    static const QString folder = QDir::fromNativeSeparators(QStandardPaths::writableLocation(
                                          QStandardPaths::DocumentsLocation)) +
            QLatin1String("/Tavrel") + QLatin1String("/Lumaret");
    return folder;
}

QString productPath(QLatin1String leaf)
{
    // Nothing is inserted between the two parts, so a leaf has to begin with its own slash.
    return productFolder() + leaf;
}

}

QString defaultDisplayConfigsPath()
{
    return productPath(QLatin1String("/Display Configs"));
}
QString defaultFirmwarePath()
{
    return productPath(QLatin1String("/Firmware"));
}
QString defaultAssetsPath()
{
    return productPath(QLatin1String("/Assets"));
}
QString defaultLogsPath()
{
    return productPath(QLatin1String("/Logs"));
}
QString defaultLoggingGroupsPath()
{
    return productPath(QLatin1String("/Logging Groups"));
}
QString defaultCanPath()
{
    return productPath(QLatin1String("/CAN"));
}
QString defaultScreensPath()
{
    return productPath(QLatin1String("/Screens"));
}
QString defaultTracksPath()
{
    return productPath(QLatin1String("/Tracks"));
}
