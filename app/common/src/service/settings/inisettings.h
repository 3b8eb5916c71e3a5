#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSettings>

/// The text of the settings file: the INI dialect that Qt's own INI format reads and writes on
/// this platform, so that a file either side wrote reads the same through the other ("[section]"
/// groups, escaped keys, "@Variant(...)" values, lists separated by commas). The application
/// makes the text itself to decide how the bytes reach the disk.
namespace IniSettings {

/// Adds the keys and values of an INI text to map, a later line of a key replacing an earlier
/// one; false when a line could not be read (everything that could be read is kept).
bool parse(QByteArrayView text, QSettings::SettingsMap &map);

/// The INI text of keys and values: one group per first key segment ("[General]" for keys
/// without one), groups and keys in key order.
QByteArray text(const QSettings::SettingsMap &map);

}
