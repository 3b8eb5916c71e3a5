#pragma once

#include <QString>

class ChannelManagerCommon;
class ConfigRoot;

/// The two DBC verbs of ConfigurationPresenter::modify. Each logs its outcome and tells the user
/// of it (displayToUser), an import with the lines of the file it had to pass over.
namespace DbcVerbs {

/// Writes the CAN data set at `path` (a receive or transmit group) to the file `fileUrl` names.
void exportDbc(ConfigRoot *root, const QString &path, const QString &fileUrl,
               ChannelManagerCommon *catalogue);

/// The rows one import appended; `count` 0 when it appended nothing.
struct ImportedRows
{
    QString listPath;
    int first = 0;
    int count = 0;
};

/// Appends what the file holds to the repeated field at `path`: user enumerations to a field
/// named "enums", else one CAN data set (transmit when the field's name says so). The whole file
/// is read before the document changes.
ImportedRows importDbc(ConfigRoot *root, const QString &path, const QString &file,
                       ChannelManagerCommon *catalogue);

}
