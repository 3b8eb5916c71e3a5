// The configuration presenter's undo: the identities of list elements kept current, the records
// of each command kept by undo tag, and their replay.
#include "configurationpresenter.h"

#include "configschema.h"
#include "configurationpresenterdetail.h"
#include "configverbs.h"
#include "elementids.h"
#include "protobufreflection.h"
#include "quickinternals.h"
#include "undohistory.h"
#include "undoreplay.h"

#include <algorithm>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QDebug>
#include <QMetaEnum>
#include <QQuickItem>

using google::protobuf::Message;
using namespace ProtobufReflection;
using ConfigurationPresenterDetail::lastIndex;

namespace {

// Secrets must not reach the log: Wi-Fi passphrases and telemetry passwords are undoable edits.
// A path that leads to no field of the root's schema is kept out of the log as well.
bool isSecret(ConfigRoot *root, const QString &path)
{
    if (!root || !root->hasMessage())
        return true;
    const ConfigSchema::Location location =
            ConfigSchema::locate(root->message()->GetDescriptor(), path);
    return !location.field || ConfigSchema::isSecret(location.field);
}

}

// Every row change of a root keeps the identities of its elements current; the changes a recorded
// command makes become its undo records, whichever verb made them.
void ConfigurationPresenter::watchRows(ConfigRoot *root)
{
    connect(root, &ConfigRoot::messageChanged, this, [this, root] { idsFor(root).clear(); });
    connect(root, &ConfigRoot::beginInsertRows, this,
            [this, root](const QString &path, int first, int last) {
                if (!root->hasMessage())
                    return;
                const QString listPath = normalisePath(root->message(), path);
                idsFor(root).inserting(*root->message(), listPath, first, last - first + 1);
                if (m_capture && m_capture->root == root)
                    m_capture->insertions.append({ listPath, first, last - first + 1 });
            });
    connect(root, &ConfigRoot::endInsertRows, this, [this, root](const QString &) {
        if (!m_capture || m_capture->root != root || m_capture->insertions.isEmpty())
            return;
        const Capture::Insertion rows = m_capture->insertions.takeLast();
        m_capture->added.append(rows);
        m_capture->records.append(
                UndoReplay::insertion(root, idsFor(root), rows.listPath, rows.first, rows.count));
    });
    connect(root, &ConfigRoot::beginRemoveRows, this,
            [this, root](const QString &path, int first, int last) {
                if (!root->hasMessage())
                    return;
                const QString listPath = normalisePath(root->message(), path);
                if (m_capture && m_capture->root == root)
                    m_capture->records.append(UndoReplay::removal(root, idsFor(root), listPath,
                                                                  first, last - first + 1));
                idsFor(root).removing(*root->message(), listPath, first, last - first + 1);
            });
}

ElementIds &ConfigurationPresenter::idsFor(ConfigRoot *root) const
{
    return *m_ids[std::clamp(root->type(), 0, 3)];
}

// ---- undo bookkeeping -------------------------------------------------------------------------

QString ConfigurationPresenter::undoTagFor(QObject *context)
{
    QObject *object = context;
    while (object) {
        const QVariant tag = object->property("undoTag");
        if (tag.isValid())
            return tag.toString();
        auto *item = qobject_cast<QQuickItem *>(object);
        // A popup's item is shown in the window's overlay; the popup itself, its QObject parent,
        // belongs to the item that declared it, whose edits the popup makes.
        if (item && QuickInternals::isPopupItem(item) && item->parent()) {
            object = item->parent();
            continue;
        }
        object = item && item->parentItem() ? item->parentItem() : object->parent();
    }
    return {};
}

void ConfigurationPresenter::clearUndoStack()
{
    m_undo->clear();
}

QQuickItem *ConfigurationPresenter::popupItemOf(QQuickItem *item)
{
    return QuickInternals::popupItemOf(item);
}

ConfigurationPresenter::MadeIn::MadeIn(ConfigurationPresenter *presenter, QQuickItem *popupItem)
    : m_presenter(presenter), m_before(presenter->m_madeIn), m_wasSet(presenter->m_madeInSet)
{
    m_presenter->m_madeIn = popupItem;
    m_presenter->m_madeInSet = true;
}

ConfigurationPresenter::MadeIn::~MadeIn()
{
    m_presenter->m_madeIn = m_before;
    m_presenter->m_madeInSet = m_wasSet;
}

QQuickItem *ConfigurationPresenter::originFor(QQuickItem *context) const
{
    return m_madeInSet ? m_madeIn.data() : popupItemOf(context);
}

// Marks what the history records until it goes as made in the popup; later records, such as
// those of work that ends later, are the page's.
ConfigurationPresenter::Origin::Origin(UndoHistory *history, QObject *origin) : m_history(history)
{
    m_history->setOrigin(origin);
}

ConfigurationPresenter::Origin::~Origin()
{
    m_history->setOrigin(nullptr);
}

void ConfigurationPresenter::undo(QQuickItem *context)
{
    setLastContext(context);
    const QString undoTag = undoTagFor(context);
    QQuickItem *origin = originFor(context);
    const Origin marked(m_undo.get(), origin);
    // A dialog's undo keys never take back what the dialog hides.
    if (m_undo->nextMadeIn(undoTag, false, origin))
        m_undo->undo(undoTag);
}

void ConfigurationPresenter::redo(QQuickItem *context)
{
    setLastContext(context);
    const QString undoTag = undoTagFor(context);
    QQuickItem *origin = originFor(context);
    const Origin marked(m_undo.get(), origin);
    if (m_undo->nextMadeIn(undoTag, true, origin))
        m_undo->redo(undoTag);
}

void ConfigurationPresenter::startUndoGroup(QQuickItem *context)
{
    const MadeIn madeIn(this, originFor(context));
    startUndoGroupOf(undoTagFor(context));
}

void ConfigurationPresenter::endUndoGroup(QQuickItem *context)
{
    const MadeIn madeIn(this, originFor(context));
    endUndoGroupOf(undoTagFor(context));
}

void ConfigurationPresenter::startUndoGroupOf(const QString &undoTag)
{
    const Origin marked(m_undo.get(), m_madeInSet ? m_madeIn.data() : nullptr);
    m_undo->startGroup(undoTag);
}

void ConfigurationPresenter::endUndoGroupOf(const QString &undoTag)
{
    const Origin marked(m_undo.get(), m_madeInSet ? m_madeIn.data() : nullptr);
    m_undo->endGroup(undoTag);
}

void ConfigurationPresenter::continueUndoStepOf(const QString &undoTag)
{
    m_undo->continueLast(undoTag);
}

QList<UndoRecord> ConfigurationPresenter::undoRecords(const QString &undoTag) const
{
    return located(m_undo->undoRecords(undoTag));
}

QList<UndoRecord> ConfigurationPresenter::redoRecords(const QString &undoTag) const
{
    return located(m_undo->redoRecords(undoTag));
}

QList<UndoRecord> ConfigurationPresenter::located(QList<UndoRecord> records) const
{
    for (UndoRecord &record : records) {
        ConfigRoot *root = rootForType(record.configType);
        if (record.groupMarker || !root || !root->hasMessage())
            continue;
        const QString path = idsFor(root).locate(*root->message(), record.path);
        if (!path.isEmpty())
            record.path = path;
    }
    return records;
}

void ConfigurationPresenter::keepRecords(const QString &undoTag, ConfigRoot *root,
                                         QList<UndoRecord> records)
{
    if (records.isEmpty())
        return;
    if (records.size() == 1) {
        m_undo->record(undoTag, records.constFirst());
        return;
    }
    UndoRecord batch;
    batch.kind = UndoRecord::Batch;
    batch.command = records.constFirst().command;
    batch.configType = ConfigType(root->type());
    batch.parts.assign(records.cbegin(), records.cend());
    m_undo->record(undoTag, batch);
}

// Replays one record and gives the one that takes it back. A record whose element is gone is
// stepped over: it comes back as it was, and nothing changes.
UndoRecord ConfigurationPresenter::replayRecord(const UndoRecord &record)
{
    ConfigRoot *root = rootForType(record.configType);
    if (!root || !root->hasMessage())
        return record;
    const QMetaEnum verbs = QMetaEnum::fromType<ConfigurationCommand::Cmd>();
    const char *verb = verbs.valueToKey(record.command);
    ElementIds &ids = idsFor(root);

    if (record.kind == UndoRecord::Batch) {
        UndoRecord reverse = record;
        reverse.parts.clear();
        for (auto part = record.parts.crbegin(); part != record.parts.crend(); ++part)
            reverse.parts.push_back(replayRecord(*part));
        return reverse;
    }
    if (record.kind == UndoRecord::Value || record.kind == UndoRecord::Move) {
        const QString path = ids.locate(*root->message(), record.path);
        if (path.isEmpty() || isSecret(root, path))
            qInfo() << "Undo/Redo" << verb << (path.isEmpty() ? record.path : path) << "***";
        else
            qInfo() << "Undo/Redo" << verb << path << record.value;
        if (path.isEmpty()) {
            qInfo() << "Invalid path" << record.path;
            return record;
        }
        UndoRecord reverse = record;
        if (record.kind == UndoRecord::Value) {
            reverse.value = ConfigVerbs::readValue(root, path);
            applyCommand(root, QString(), ConfigurationCommand::Edit, path, record.value, true);
        } else {
            reverse.value = lastIndex(path);
            applyCommand(root, QString(), ConfigurationCommand::Move, path, record.value, true);
        }
        return reverse;
    }
    qInfo() << "Undo/Redo" << verb << ids.locate(*root->message(), record.path);
    QString changed;
    const UndoRecord reverse = UndoReplay::replay(root, ids, record, &changed);
    if (!changed.isEmpty() || (record.kind == UndoRecord::Restore && record.path.isEmpty()))
        announce(root, record.command, changed, QVariant());
    return reverse;
}
