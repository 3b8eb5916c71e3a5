#pragma once

#include "configurationcommand.h"
#include "undorecord.h"

#include <optional>

#include <QString>
#include <QVariant>
#include <QVariantMap>

class ChannelManagerCommon;
class ConfigRoot;

namespace google::protobuf {
class Message;
}

namespace ProtobufReflection {
struct PathParts;
}

/// Carries out the editing verbs of ConfigurationPresenter::modify on a mounted document root.
class ConfigVerbs
{
public:
    /// What one verb did: whether it changed the document, and the record that takes it back
    /// when the verb keeps one in the undo history.
    struct Outcome
    {
        bool applied = true;
        std::optional<UndoRecord> undo;
    };

    /// Neither is owned: `functionRoot` announces table changes, `catalogue` serves the DBC verbs.
    ConfigVerbs(ConfigRoot *functionRoot, ChannelManagerCommon *catalogue);

    /// Executes one verb on one root. Not applied when it left the document as it was: a verb
    /// that only reads (Copy, FileSave, DBCExport), and one that was refused or had nothing to
    /// do.
    Outcome apply(ConfigRoot *root, ConfigurationCommand::Cmd cmd, const QString &path,
                  const QVariant &value);

    /// Sets one field or element; true when its value changed (then `dataChanged` if announced).
    static bool editField(ConfigRoot *root, const QString &path, const QVariant &value,
                          bool announce);
    static QVariant readValue(ConfigRoot *root, const QString &path);
    /// The size of the repeated field at `path`, 0 for anything else.
    static int fieldCount(ConfigRoot *root, const QString &path);

    /// The message that holds the path's last segment; an unknown path is logged.
    static google::protobuf::Message *owningMessage(ConfigRoot *root,
                                                    const ProtobufReflection::PathParts &parts,
                                                    const QString &path);
    /// The same message for reading: an unset one is its type's default instance and stays unset.
    static const google::protobuf::Message *foundMessage(ConfigRoot *root,
                                                         const ProtobufReflection::PathParts &parts,
                                                         const QString &path);
    /// The repeated field's own path for an element path: "a.b[2]" -> "a.b", "list[0]" -> "list".
    static QString listPath(const QString &messagePath, const QString &name);
    static QString elementPath(const QString &fieldPath, int index);

private:
    Outcome applyVerb(ConfigRoot *root, ConfigurationCommand::Cmd cmd, const QString &path,
                      const QVariant &value);
    // Each verb returns whether it changed the document.
    bool appendElement(ConfigRoot *root, const QString &path, const QVariant &value);
    bool removeElement(ConfigRoot *root, const QString &path);
    bool resizeField(ConfigRoot *root, const QString &path, const QVariant &value);
    bool duplicateElement(ConfigRoot *root, const QString &path, const QVariantMap &overrides);
    /// The record of the move that puts the element back, when it moved.
    std::optional<UndoRecord> moveElement(ConfigRoot *root, const QString &path,
                                          const QVariant &value);
    bool resizeTable(ConfigRoot *root, const QString &path, const QVariant &value);
    bool sortTableHeaders(ConfigRoot *root, const QString &path, bool columns);
    bool overwriteMessage(ConfigRoot *root, const QString &path, const QVariant &value);

    ConfigRoot *m_functionRoot;
    ChannelManagerCommon *m_catalogue;
};
