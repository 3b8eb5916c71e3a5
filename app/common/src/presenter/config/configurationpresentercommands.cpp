// The configuration presenter's commands: each verb applied to its root, what it changed recorded
// for undo, and announced.
#include "configurationpresenter.h"

#include "channelmanagercommon.h"
#include "configurationpresenterdetail.h"
#include "configrules.h"
#include "configverbs.h"
#include "elementids.h"
#include "protobufreflection.h"
#include "undoreplay.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <optional>
#include <utility>

#include <QDebug>
#include <QPointer>
#include <QQuickItem>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using namespace ProtobufReflection;
using ConfigurationPresenterDetail::deepCopy;
using ConfigurationPresenterDetail::lastIndex;

namespace {

// What a verb changed: the field, list or element its path names, or, for the verbs that add,
// remove or move an element, the list that holds it.
QString changedBy(ConfigurationCommand::Cmd cmd, const QString &path)
{
    switch (cmd) {
    case ConfigurationCommand::Remove:
    case ConfigurationCommand::Duplicate:
    case ConfigurationCommand::Move:
    case ConfigurationCommand::Paste:
        if (path.endsWith(u']')) {
            const qsizetype bracket = path.lastIndexOf(u'[');
            if (bracket > 0)
                return path.left(bracket);
        }
        return path;
    default:
        return path;
    }
}

// Whether a change of the verb inside one element leaves the other elements of its list as
// they were; the others are compared whole.
bool elementWise(ConfigurationCommand::Cmd cmd)
{
    switch (cmd) {
    case ConfigurationCommand::Edit:
    case ConfigurationCommand::Append:
    case ConfigurationCommand::Resize:
    case ConfigurationCommand::Remove:
    case ConfigurationCommand::Duplicate:
    case ConfigurationCommand::Move:
    case ConfigurationCommand::Paste:
        return true;
    default:
        return false;
    }
}

}

// ---- commands ---------------------------------------------------------------------------------

void ConfigurationPresenter::modify(QQuickItem *context, ConfigurationCommand::Cmd cmd,
                                    const QString &path, const QVariant &value, ConfigType type)
{
    const QString undoTag = undoTagFor(context);
    ConfigRoot *root = rootForType(type);
    if (!root)
        return;
    if (!root->hasMessage()) {
        qInfo() << (type == Volatile ? "No rt config" : "No config");
        return;
    }
    const Origin marked(m_undo.get(), originFor(context));
    if (!applyCommand(root, undoTag, cmd, path, value, false))
        return;
    setLastContext(context);
    if (hooksOverridden())
        callHook(type, deepCopy(*root->message()));
}

void ConfigurationPresenter::modify(ConfigurationCommand::Cmd cmd, const QString &path,
                                    const QVariant &value, ConfigType type)
{
    modify(nullptr, cmd, path, value, type);
}

bool ConfigurationPresenter::applyCommand(ConfigRoot *root, const QString &undoTag,
                                          ConfigurationCommand::Cmd cmd, const QString &path,
                                          const QVariant &value, bool replaying)
{
    // The values the field's "sets" rules tie to its new one, read as the document stands before
    // it: each is then written as an edit of its own, with the rules of that edit, and the whole
    // is one step of the history.
    const QList<ConfigRules::Write> ties = !replaying && cmd == ConfigurationCommand::Edit
                    && root->message()
            ? ConfigRules::ties(*root->message(), path, value, variableNames())
            : QList<ConfigRules::Write>();
    QList<UndoRecord> records;
    if (!applyVerb(root, cmd, path, value, replaying, records))
        return false;
    for (const ConfigRules::Write &tie : ties)
        applyVerb(root, ConfigurationCommand::Edit, tie.path, tie.value, false, records);
    if (!replaying)
        keepRecords(undoTag, root, records);
    return true;
}

ConfigRules::VariableNames ConfigurationPresenter::variableNames() const
{
    if (!m_channelManager)
        return {};
    return [catalogue = QPointer<ChannelManagerCommon>(m_channelManager)](quint32 channel) {
        return catalogue ? catalogue->variableName(channel) : QString();
    };
}

bool ConfigurationPresenter::applyVerb(ConfigRoot *root, ConfigurationCommand::Cmd cmd,
                                       const QString &path, const QVariant &value, bool replaying,
                                       QList<UndoRecord> &kept)
{
    // A replay keeps no records: the history keeps the reverse of what it does. A command that
    // sets a message that was not set is taken back by unsetting it again, whatever it did inside.
    ElementIds &ids = idsFor(root);
    std::optional<UndoRecord> created;
    std::optional<UndoRecord> replaced;
    if (!replaying) {
        created = UndoReplay::creation(root, ids, writtenMessage(root, cmd, path, value));
        if (!created)
            replaced = replacedMessage(root, cmd, path, value);
    }
    // Whether the message that holds an edited field is in the document before the edit: one
    // the edit brings in takes the values the pages showed for its other fields.
    const bool holderWasSet = replaying || cmd != ConfigurationCommand::Edit || !root->message()
            || ProtobufReflection::holderPresent(*root->message(), path);
    // The marks an element to be removed holds, which its list keeps.
    const QStringList marksTaken = !replaying && cmd == ConfigurationCommand::Remove && root->message()
            ? ConfigRules::marksOf(*root->message(), path)
            : QStringList();
    Capture capture { root, {}, {}, {} };
    Capture *outer = std::exchange(m_capture, replaying ? nullptr : &capture);
    const ConfigVerbs::Outcome outcome = m_verbs->apply(root, cmd, path, value);
    m_capture = outer;
    if (!outcome.applied)
        return false;
    // A replay puts back what the rules wrote with the change from its own records.
    const QList<UndoRecord> ruled =
            replaying ? QList<UndoRecord>() : keepRules(root, cmd, path, holderWasSet, capture, marksTaken);

    Message *document = root->requireMessage();
    if (cmd == ConfigurationCommand::Move && outcome.undo) {
        const PathParts moved = splitPath(outcome.undo->path);
        ids.moved(*document,
                  ConfigVerbs::listPath(moved.messagePath, splitIndexedSegment(moved.segment).name),
                  outcome.undo->value.toInt(), lastIndex(outcome.undo->path));
    }
    if (replaced) {
        const QString messagePath =
                replaced->path.isEmpty() ? QString() : ids.locate(*document, replaced->path);
        const std::optional<UndoRecord> now = UndoReplay::snapshot(root, ids, messagePath);
        // A command that left the message as it was (a file that did not load) is no change.
        if (now && now->value == replaced->value)
            replaced.reset();
        else if (!messagePath.isEmpty())
            // What lies inside was replaced: the identities there are of elements now gone.
            ids.replaceInside(*document, messagePath, {});
    }
    if (!replaying) {
        QList<UndoRecord> records;
        if (created && UndoReplay::isSet(root, ids.locate(*document, created->path))) {
            records.append(*created);
        } else {
            if (replaced)
                records.append(*replaced);
            records += capture.records;
            if (outcome.undo) {
                UndoRecord record = *outcome.undo;
                record.path = ids.identify(*document, record.path);
                record.kind =
                        cmd == ConfigurationCommand::Move ? UndoRecord::Move : UndoRecord::Value;
                if (!record.path.isEmpty())
                    records.append(record);
            }
            records += ruled;
        }
        for (UndoRecord &record : records)
            record.command = cmd;
        kept += records;
    }
    announce(root, cmd, path, value);
    return true;
}

// What the rules write with the change a verb made (ConfigRules), written as the verb writes and
// recorded to be undone with it: an edited field's ties, the marks and identifiers of elements
// that came into a list or a message loaded whole, a mark that a removed element took. The rules write only inside what the verb
// wrote, so a message the verb set that was not set takes them back when it is unset again.
QList<UndoRecord> ConfigurationPresenter::keepRules(ConfigRoot *root, ConfigurationCommand::Cmd cmd,
                                                    const QString &path, bool holderWasSet,
                                                    const Capture &capture,
                                                    const QStringList &marksTaken)
{
    const QList<Capture::Insertion> &added = capture.added;
    QList<UndoRecord> records;
    const auto write = [&](const QList<ConfigRules::Write> &writes) {
        for (const ConfigRules::Write &rule : writes) {
            const QVariant before = ConfigVerbs::readValue(root, rule.path);
            if (!ConfigVerbs::editField(root, rule.path, rule.value, true))
                continue;
            UndoRecord record { idsFor(root).identify(*root->message(), rule.path), before,
                                cmd, ConfigType(root->type()), false };
            if (!record.path.isEmpty())
                records.append(record);
        }
    };
    if (cmd == ConfigurationCommand::Edit) {
        write(ConfigRules::afterEdit(*root->message(), path, holderWasSet));
        return records;
    }
    if (cmd == ConfigurationCommand::Remove) {
        const PathParts parts = splitPath(path);
        write(ConfigRules::afterRemoval(
                *root->message(),
                ConfigVerbs::listPath(parts.messagePath, splitIndexedSegment(parts.segment).name),
                marksTaken));
        return records;
    }
    const ConfigRules::Arrival how = cmd == ConfigurationCommand::Duplicate
            ? ConfigRules::Arrival::Copied
            : cmd == ConfigurationCommand::Paste || cmd == ConfigurationCommand::FileLoad
            ? ConfigRules::Arrival::Brought
            : ConfigRules::Arrival::Added;
    // A resize grows a list by elements left at their defaults, as the display takes them.
    if (cmd == ConfigurationCommand::Resize)
        return records;
    for (const Capture::Insertion &rows : added) {
        write(ConfigRules::afterArrival(*root->message(), rows.listPath, rows.first, rows.count,
                                        how));
        if (how == ConfigRules::Arrival::Added)
            write(ConfigRules::tiesOfNew(*root->message(), rows.listPath, rows.first, rows.count,
                                         variableNames()));
    }
    // A fragment loaded over a message, or over an element, replaced it whole. One loaded over
    // the whole document is opened as it is, as a configuration file is.
    if (cmd == ConfigurationCommand::FileLoad && added.isEmpty() && !path.isEmpty())
        write(ConfigRules::afterReplacement(*root->message(), path));
    return records;
}

// The message a command writes in or below: where it may set messages that were not set.
QString ConfigurationPresenter::writtenMessage(ConfigRoot *root, ConfigurationCommand::Cmd cmd,
                                               const QString &path, const QVariant &value) const
{
    switch (cmd) {
    case ConfigurationCommand::Edit:
    case ConfigurationCommand::Append:
    case ConfigurationCommand::Resize:
    case ConfigurationCommand::Paste:
    case ConfigurationCommand::DBCImport:
        return splitPath(path).messagePath;
    case ConfigurationCommand::TableResize:
    case ConfigurationCommand::TableSortColumns:
    case ConfigurationCommand::TableSortRows:
        return path;
    case ConfigurationCommand::RecursizeOverwrite:
        return value.typeId() == QMetaType::QString ? value.toString() : QString();
    case ConfigurationCommand::FileLoad: {
        const PathParts parts = splitPath(path);
        const Message *holder = findMessage(root->message(), parts.messagePath);
        const FieldDescriptor *field =
                holder && !hasIndex(parts.segment) ? findField(*holder, parts.segment) : nullptr;
        return field && field->is_repeated() ? parts.messagePath : path;
    }
    default:
        return {};
    }
}

std::optional<UndoRecord> ConfigurationPresenter::replacedMessage(ConfigRoot *root,
                                                                   ConfigurationCommand::Cmd cmd,
                                                                   const QString &path,
                                                                   const QVariant &value)
{
    switch (cmd) {
    case ConfigurationCommand::TableResize:
    case ConfigurationCommand::TableSortColumns:
    case ConfigurationCommand::TableSortRows:
    case ConfigurationCommand::RecursizeOverwrite:
        break;
    case ConfigurationCommand::FileLoad:
        // A fragment loaded into a list adds an element, which the row changes record.
        if (writtenMessage(root, cmd, path, value) != path)
            return std::nullopt;
        break;
    default:
        return std::nullopt;
    }
    const QString messagePath = writtenMessage(root, cmd, path, value);
    if (messagePath.isEmpty() && cmd != ConfigurationCommand::FileLoad)
        return std::nullopt;
    return UndoReplay::snapshot(root, idsFor(root), messagePath);
}

void ConfigurationPresenter::announce(ConfigRoot *root, ConfigurationCommand::Cmd cmd,
                                      const QString &path, const QVariant &value)
{
    Message *document = root->requireMessage();
    if (const FieldDescriptor *iteration = findField(*document, QStringLiteral("iteration"));
        iteration && !iteration->is_repeated()) {
        variantToField(document, iteration, fieldToVariant(*document, iteration).toUInt() + 1u);
    }
    emit configChanged(ConfigType(root->type()), path);
    // The catalogue's sections live in the display configuration; an overwrite changes the
    // message its value names.
    if (root == m_root) {
        handOverCatalogueDataAt(changedBy(cmd, path), elementWise(cmd));
        if (cmd == ConfigurationCommand::RecursizeOverwrite)
            handOverCatalogueDataAt(value.toString(), false);
    }
}
