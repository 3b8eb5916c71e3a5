#pragma once

#include "dbcimport.h"

#include <memory>

#include <QMetaType>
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

/// A DBC file read for an import into the list at a path, before anything of the document
/// changes: read on any thread, its signals not yet bound to the catalogue's channels.
struct FileRead
{
    /// The file as named, and its local path (empty when none was named).
    QString named;
    QString file;
    DbcImportReport report;
    /// What the file gave for the kind of list the path names (at most one is set): user
    /// enumerations numbered from `firstId`, or a data set.
    std::shared_ptr<api::UserEnums> enums;
    quint32 firstId = 1;
    std::shared_ptr<api::CanRxMessageGroup> receive;
    std::shared_ptr<api::CanTxMessageGroup> transmit;
};

/// Reads the file named by `file` (a path or a file URL) as the import into the list at `path`
/// would: user enumerations (numbered from `firstId`) for a field named "enums", else a CAN data
/// set. Needs neither the document nor the catalogue, so it may run off the GUI thread.
std::shared_ptr<const FileRead> readFile(const QString &path, const QString &file, quint32 firstId);

/// The id the first enumeration an import adds to the list at `path` takes: one above the
/// largest there.
quint32 nextEnumId(ConfigRoot *root, const QString &path);

/// Appends what the file holds to the repeated field at `path`: user enumerations to a field
/// named "enums", else one CAN data set (transmit when the field's name says so). The whole file
/// is read before the document changes. `value` names the file (a path or a file URL), or holds
/// the file already read (a std::shared_ptr<const DbcVerbs::FileRead>).
ImportedRows importDbc(ConfigRoot *root, const QString &path, const QVariant &value,
                       ChannelManagerCommon *catalogue);

}

Q_DECLARE_METATYPE(std::shared_ptr<const DbcVerbs::FileRead>)
