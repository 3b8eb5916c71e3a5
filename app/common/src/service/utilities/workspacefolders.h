#pragma once

#include <QString>

// Default folders of the user's own files: Documents + "/Tavrel" + "/Lumaret" + a leaf. They only
// name the starting folders of file dialogs; nothing creates them in advance.

QString defaultDisplayConfigsPath();
QString defaultFirmwarePath();
QString defaultAssetsPath();
QString defaultLogsPath();
QString defaultLoggingGroupsPath();
QString defaultCanPath();
QString defaultScreensPath();
QString defaultTracksPath();
