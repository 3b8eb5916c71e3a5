#include "configurationpresenter.h"

#include "configchange.h"
#include "configclipboard.h"
#include "configschema.h"
#include "configverbs.h"
#include "dbcverbs.h"
#include "displaytouser.h"
#include "elementids.h"
#include "messages.pb.h"
#include "protobufreflection.h"
#include "undohistory.h"
#include "undoreplay.h"
#include "wholefilewriter.h"

#include <algorithm>
#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <QMetaEnum>
#include <QQuickItem>
#include <typeinfo>
#include <vector>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using namespace ProtobufReflection;

namespace {

// The copy a hook receives is of the whole document; in one arena it costs half as much to make
// and next to nothing to free. The arena lives as long as the copy. Its blocks grow to a
// megabyte, so that a large document takes a handful of allocations, not hundreds of 8 KiB ones.
std::shared_ptr<Message> deepCopy(const Message &message)
{
    google::protobuf::ArenaOptions options;
    options.start_block_size = 64 * 1024;
    options.max_block_size = 1024 * 1024;
    auto *arena = new google::protobuf::Arena(options);
    Message *copy = message.New(arena);
    copy->CopyFrom(message);
    return std::shared_ptr<Message>(copy, [arena](Message *) { delete arena; });
}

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

// The index in the last segment of an element path: "a.b[3]" gives 3.
int lastIndex(const QString &elementPath)
{
    return splitIndexedSegment(splitPath(elementPath).segment).index;
}

// As Message::DiscardUnknownFields, but without its side effect of giving every message of the
// tree an empty unknown-field set, which every later copy of the document (a hook's, a write's
// snapshot) would merge and free again.
void discardUnknownFields(Message *message)
{
    const Reflection *reflection = message->GetReflection();
    if (!reflection->GetUnknownFields(*message).empty())
        reflection->MutableUnknownFields(message)->Clear();
    std::vector<const FieldDescriptor *> fields;
    reflection->ListFields(*message, &fields);
    for (const FieldDescriptor *field : fields) {
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
            continue;
        if (!field->is_repeated()) {
            discardUnknownFields(reflection->MutableMessage(message, field));
            continue;
        }
        const int size = reflection->FieldSize(*message, field);
        for (int i = 0; i < size; ++i)
            discardUnknownFields(reflection->MutableRepeatedMessage(message, field, i));
    }
}

}

/// The command being recorded: its root and the records of the row changes it has made, in order;
/// rows being inserted wait for their end to be known by identity.
struct ConfigurationPresenter::Capture
{
    struct Insertion
    {
        QString listPath;
        int first = 0;
        int count = 0;
    };

    ConfigRoot *root = nullptr;
    QList<UndoRecord> records;
    QList<Insertion> insertions;
};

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

// One of the three sections the catalogue follows, with the copy last handed to it.
struct ConfigurationPresenter::HeldSection
{
    enum Kind { Channels, Enums, Associations };
    Kind kind;
    QString path;
    Message *held;
    // The element lists of the section, in the order the catalogue counts their rows.
    std::vector<const FieldDescriptor *> lists;
    // The serialisation of the held copy, when `bytesCurrent`.
    std::string bytes;
    bool bytesCurrent = false;
    // Whether the held copy is known to equal the document's section, so that a change inside
    // one element leaves the rest of it equal too.
    bool inStep = false;
};

namespace {

std::vector<const FieldDescriptor *> elementLists(const google::protobuf::Descriptor *type,
                                                  std::initializer_list<const char *> names)
{
    std::vector<const FieldDescriptor *> lists;
    for (const char *name : names) {
        if (const FieldDescriptor *field = type->FindFieldByName(name))
            lists.push_back(field);
    }
    return lists;
}

bool sameContent(const Message &current, const Message &held, const std::string &currentBytes,
                 const std::string &heldBytes)
{
    // Equal serialisations settle the usual case, and keep a NaN limit from counting as a change
    // every time; the differencer the rest.
    return currentBytes == heldBytes
            || google::protobuf::util::MessageDifferencer::Equals(current, held);
}

}

ConfigurationPresenter::ConfigurationPresenter(
        ChannelManagerCommon *channelManager, const QString &packageName,
        const google::protobuf::EnumDescriptor *descriptorAnchor, QObject *parent)
    : QObject(parent), m_userChannels(std::make_shared<api::Channels>()),
      m_userEnums(std::make_shared<api::UserEnums>()),
      m_enumAssociations(std::make_shared<api::EnumAssociations>()),
      m_channelManager(channelManager)
{
    qRegisterMetaType<ConfigurationCommand>("ConfigurationCommand");
    qRegisterMetaType<ConfigurationCommand::Cmd>("ConfigurationCommand::Cmd");
    qRegisterMetaType<std::shared_ptr<Message>>();
    qRegisterMetaType<std::shared_ptr<api::Channels>>();
    qRegisterMetaType<std::shared_ptr<api::UserEnums>>();
    qRegisterMetaType<std::shared_ptr<api::EnumAssociations>>();

    m_root = new ConfigRoot(Function, packageName, descriptorAnchor, this);
    emit rootChanged(m_root);
    m_volatileRoot = new ConfigRoot(Volatile, packageName, descriptorAnchor, this);
    emit volatileRootChanged(m_volatileRoot);
    m_deviceRoot = new ConfigRoot(Device, packageName, descriptorAnchor, this);
    emit deviceRootChanged(m_deviceRoot);
    m_clientRoot = new ConfigRoot(Client, packageName, descriptorAnchor, this);
    emit clientRootChanged(m_clientRoot);

    m_held.push_back(HeldSection { HeldSection::Channels, QStringLiteral("userChannels"),
                                   m_userChannels.get(),
                                   elementLists(api::Channels::descriptor(), { "channels", "events" }) });
    m_held.push_back(HeldSection { HeldSection::Enums, QStringLiteral("userEnums"),
                                   m_userEnums.get(),
                                   elementLists(api::UserEnums::descriptor(), { "enums" }) });
    m_held.push_back(HeldSection { HeldSection::Associations, QStringLiteral("enumAssociations"),
                                   m_enumAssociations.get(),
                                   elementLists(api::EnumAssociations::descriptor(),
                                                { "associations" }) });

    m_verbs = std::make_unique<ConfigVerbs>(m_root, m_channelManager);
    m_undo = std::make_unique<UndoHistory>(
            [this](const UndoRecord &record) { return replayRecord(record); });
    for (auto &ids : m_ids)
        ids = std::make_unique<ElementIds>();
    for (ConfigRoot *root : { m_volatileRoot, m_root, m_deviceRoot, m_clientRoot })
        watchRows(root);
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

ConfigurationPresenter::~ConfigurationPresenter()
{
    // A file being read is waited for; what it would report is dropped with the pending events.
    m_fileReads.waitForDone();
}

QString ConfigurationPresenter::currentFilename() const
{
    return m_currentFilename;
}

bool ConfigurationPresenter::active() const
{
    return m_active;
}

ConfigRoot *ConfigurationPresenter::root() const
{
    return m_root;
}

ConfigRoot *ConfigurationPresenter::volatileRoot() const
{
    return m_volatileRoot;
}

ConfigRoot *ConfigurationPresenter::deviceRoot() const
{
    return m_deviceRoot;
}

ConfigRoot *ConfigurationPresenter::clientRoot() const
{
    return m_clientRoot;
}

ConfigRoot *ConfigurationPresenter::rootForType(int type) const
{
    switch (type) {
    case Volatile:
        return m_volatileRoot;
    case Function:
        return m_root;
    case Device:
        return m_deviceRoot;
    case Client:
        return m_clientRoot;
    }
    return nullptr;
}

ChannelManagerCommon *ConfigurationPresenter::channelManager() const
{
    return m_channelManager;
}

QQuickItem *ConfigurationPresenter::lastContext() const
{
    return m_lastContext;
}

void ConfigurationPresenter::setLastContext(QQuickItem *context)
{
    if (!context || m_lastContext == context)
        return;
    m_lastContext = context;
    emit lastContextChanged();
}

bool ConfigurationPresenter::set_currentFilename(const QString &currentFilename)
{
    if (m_currentFilename == currentFilename)
        return false;
    m_currentFilename = currentFilename;
    emit currentFilenameChanged(m_currentFilename);
    return true;
}

void ConfigurationPresenter::setActive(bool active)
{
    m_active = active;
    emit activeChanged(m_active);
}

// ---- mounting --------------------------------------------------------------------------------

void ConfigurationPresenter::setBinaryConfiguration(std::shared_ptr<Message> config)
{
    Q_ASSERT(config);
    if (!config)
        return;
    clearUndoStack();
    QElapsedTimer timer;
    timer.start();

    // Fields of a newer schema must not survive editing and go back to the device.
    discardUnknownFields(config.get());
    emit justBeforeMountingConfig(config);
    m_root->setMessage(config);
    emit justAfterMountingConfig(config);

    // The copy is taken before the hand-over, which may add empty sections to the document.
    std::shared_ptr<Message> copy;
    if (hooksOverridden())
        copy = deepCopy(*config);
    handOverCatalogueData();
    if (copy)
        functionConfigurationSet(copy);
    emit configChanged(Function, QString());
    qInfo() << "Set configuration took" << timer.elapsed() << "ms";
}

void ConfigurationPresenter::setBinaryVolatileConfiguration(std::shared_ptr<Message> config)
{
    mountOther(m_volatileRoot, std::move(config));
}

void ConfigurationPresenter::setBinaryDeviceConfiguration(std::shared_ptr<Message> config)
{
    mountOther(m_deviceRoot, std::move(config));
}

void ConfigurationPresenter::setBinaryClientConfiguration(std::shared_ptr<Message> config)
{
    mountOther(m_clientRoot, std::move(config));
}

void ConfigurationPresenter::mountOther(ConfigRoot *root, std::shared_ptr<Message> config)
{
    Q_ASSERT(config);
    if (!config)
        return;
    clearUndoStack();
    root->setMessage(config);
    callHook(root->type(), config);
    emit configChanged(ConfigType(root->type()), QString());
}

void ConfigurationPresenter::updateBinaryConfiguration(std::shared_ptr<Message> config)
{
    Q_ASSERT(config);
    if (!config)
        return;
    emit justBeforeMountingConfig(config);
    m_root->setMessage(config);
    emit justAfterMountingConfig(config);
    // Skipped here, the hand-over compares whole sections next time.
    loseStep();
}

void ConfigurationPresenter::close()
{
    setActive(false);
    m_root->clear();
    m_volatileRoot->clear();
    m_deviceRoot->clear();
    set_currentFilename(QString());
    clearUndoStack();
}

void ConfigurationPresenter::callHook(int type, std::shared_ptr<Message> config)
{
    switch (type) {
    case Function:
        functionConfigurationSet(std::move(config));
        break;
    case Volatile:
        volatileConfigurationSet(std::move(config));
        break;
    case Device:
        deviceConfigurationSet(std::move(config));
        break;
    case Client:
        clientConfigurationSet(std::move(config));
        break;
    }
}

// The hooks of this class do nothing, so the copy made for them is worth making only for a
// class that overrides them.
bool ConfigurationPresenter::hooksOverridden() const
{
    return typeid(*this) != typeid(ConfigurationPresenter);
}

void ConfigurationPresenter::functionConfigurationSet(std::shared_ptr<Message>)
{
}

void ConfigurationPresenter::volatileConfigurationSet(std::shared_ptr<Message>)
{
}

void ConfigurationPresenter::deviceConfigurationSet(std::shared_ptr<Message>)
{
}

void ConfigurationPresenter::clientConfigurationSet(std::shared_ptr<Message>)
{
}

// ---- the hand-over to the channel catalogue ---------------------------------------------------

void ConfigurationPresenter::handOverCatalogueData()
{
    for (HeldSection &section : m_held) {
        if (takeOver(section))
            emitWhole(section);
    }
}

// After a command: only a change at, above or below one of the three sections can have changed
// what the catalogue holds. A change inside one element is handed over as that element alone.
void ConfigurationPresenter::handOverCatalogueDataAt(const QString &path, bool elementWise)
{
    for (HeldSection &section : m_held)
        handOverSectionAt(section, path, elementWise);
}

void ConfigurationPresenter::handOverSectionAt(HeldSection &section, const QString &path,
                                               bool elementWise)
{
    if (path != section.path && !ConfigChange::holds(path, section.path)
        && !ConfigChange::holds(section.path, path))
        return;
    const int row = elementWise ? heldRowAt(section, path) : -1;
    if (row < 0) {
        if (takeOver(section))
            emitWhole(section);
        return;
    }
    // The element the row names, in the document and in the held copy.
    const Message *current = messageAtPath(section.path);
    int index = row;
    const FieldDescriptor *list = nullptr;
    for (const FieldDescriptor *field : section.lists) {
        const int size = section.held->GetReflection()->FieldSize(*section.held, field);
        if (index < size) {
            list = field;
            break;
        }
        index -= size;
    }
    if (!current || !list)
        return;
    const Message &now = current->GetReflection()->GetRepeatedMessage(*current, list, index);
    Message *held = section.held->GetReflection()->MutableRepeatedMessage(section.held, list, index);
    std::string nowBytes;
    std::string heldBytes;
    now.SerializeToString(&nowBytes);
    held->SerializeToString(&heldBytes);
    if (sameContent(now, *held, nowBytes, heldBytes))
        return;
    held->CopyFrom(now);
    section.bytesCurrent = false;
    emitElement(section, row);
}

int ConfigurationPresenter::heldRowAt(HeldSection &section, const QString &path)
{
    if (!section.inStep || !path.startsWith(section.path + u'.'))
        return -1;
    const QString rest = path.mid(section.path.size() + 1);
    const QString segment = rest.section(u'.', 0, 0);
    if (!hasIndex(segment))
        return -1;
    const IndexedSegment element = splitIndexedSegment(segment);
    const Message *current = messageAtPath(section.path);
    if (!current || current->GetDescriptor() != section.held->GetDescriptor())
        return -1;
    const Reflection *reflection = current->GetReflection();
    int row = -1;
    int before = 0;
    for (const FieldDescriptor *field : section.lists) {
        // A list of another length is no single element's change.
        const int size = reflection->FieldSize(*current, field);
        if (size != section.held->GetReflection()->FieldSize(*section.held, field))
            return -1;
        if (QLatin1String(field->name()) == element.name) {
            const int index = element.index < 0 ? element.index + size : element.index;
            if (index < 0 || index >= size)
                return -1;
            row = before + index;
        }
        before += size;
    }
    return row;
}

bool ConfigurationPresenter::takeOver(HeldSection &section)
{
    // The document holds the section afterwards, empty if it had none: what the catalogue was
    // handed is what the document holds.
    if (!m_root->hasMessage())
        return false;
    const Message *current = resolveMessagePath(m_root->message(), section.path);
    if (!current)
        qInfo() << "Invalid path" << section.path;
    if (!current || current->GetDescriptor() != section.held->GetDescriptor())
        return false;
    // The catalogue reloads on a whole hand-over, so only real changes go to it.
    std::string bytes;
    current->SerializeToString(&bytes);
    if (!section.bytesCurrent) {
        section.bytes.clear();
        section.held->SerializeToString(&section.bytes);
        section.bytesCurrent = true;
    }
    section.inStep = true;
    if (sameContent(*current, *section.held, bytes, section.bytes))
        return false;
    section.held->CopyFrom(*current);
    section.bytes = std::move(bytes);
    return true;
}

void ConfigurationPresenter::emitWhole(HeldSection &section)
{
    switch (section.kind) {
    case HeldSection::Channels:
        emit userChannelsChanged(m_userChannels);
        break;
    case HeldSection::Enums:
        emit userEnumsChanged(m_userEnums);
        break;
    case HeldSection::Associations:
        emit enumAssociationsChanged(m_enumAssociations);
        break;
    }
}

void ConfigurationPresenter::emitElement(HeldSection &section, int row)
{
    switch (section.kind) {
    case HeldSection::Channels:
        emit userChannelChanged(m_userChannels, row);
        break;
    case HeldSection::Enums:
        emit userEnumChanged(m_userEnums, row);
        break;
    case HeldSection::Associations:
        emit enumAssociationChanged(m_enumAssociations, row);
        break;
    }
}

const Message *ConfigurationPresenter::messageAtPath(const QString &path)
{
    if (!m_root->hasMessage())
        return nullptr;
    const Message *message = findMessage(m_root->message(), path);
    if (!message)
        qInfo() << "Invalid path" << path;
    return message;
}

std::shared_ptr<Message> ConfigurationPresenter::functionConfiguration() const
{
    return m_root->sharedMessage();
}

std::shared_ptr<Message> ConfigurationPresenter::volatileConfiguration() const
{
    return m_volatileRoot->sharedMessage();
}

std::shared_ptr<Message> ConfigurationPresenter::deviceConfiguration() const
{
    return m_deviceRoot->sharedMessage();
}

std::shared_ptr<Message> ConfigurationPresenter::clientConfiguration() const
{
    return m_clientRoot->sharedMessage();
}

void ConfigurationPresenter::notifyDataChanged(ConfigRoot *root, const QString &path)
{
    // The document was changed behind the commands: the held copies may differ anywhere.
    if (root == m_root)
        loseStep();
    if (root)
        emit root->dataChanged(path);
}

void ConfigurationPresenter::loseStep()
{
    for (HeldSection &section : m_held)
        section.inStep = false;
}

// ---- reads ------------------------------------------------------------------------------------

QVariant ConfigurationPresenter::read(const QString &path, ConfigType type)
{
    ConfigRoot *root = rootForType(type);
    if (!root)
        return {};
    if (!root->hasMessage()) {
        qInfo() << "No config";
        return {};
    }
    return toQmlValue(readValue(root, path));
}

int ConfigurationPresenter::size(const QString &path, ConfigType type)
{
    ConfigRoot *root = rootForType(type);
    if (!root)
        return 0;
    if (!root->hasMessage()) {
        qInfo() << "No config";
        return 0;
    }
    return ConfigVerbs::fieldCount(root, path);
}

QVariant ConfigurationPresenter::readValue(ConfigRoot *root, const QString &path)
{
    return ConfigVerbs::readValue(root, path);
}

bool ConfigurationPresenter::editField(ConfigRoot *root, const QString &path, const QVariant &value,
                                       bool announce)
{
    return ConfigVerbs::editField(root, path, value, announce);
}

void ConfigurationPresenter::putConfigOnClipboardAsJson()
{
    ConfigClipboard::copyDocumentAsJson(m_root->hasMessage() ? m_root->message() : nullptr);
}

std::string ConfigurationPresenter::getPartialConfigSerializedString(const QString &path)
{
    if (!m_root->hasMessage())
        return {};
    const Message *message = findMessage(m_root->message(), path);
    if (!message) {
        qInfo() << "Invalid path" << path;
        return {};
    }
    std::string bytes;
    if (!message->SerializeToString(&bytes))
        return {};
    return bytes;
}

bool ConfigurationPresenter::loadBinaryConfiguration(const QString &filePath,
                                                     std::shared_ptr<Message> message)
{
    QFile file(filePath);
    if (!message || !file.open(QIODevice::ReadOnly))
        return false;
    return message->ParseFromFileDescriptor(file.handle());
}

bool ConfigurationPresenter::saveBinaryConfiguration(const QString &filePath,
                                                     const Message &message)
{
    std::string bytes;
    if (!message.SerializeToString(&bytes))
        return false;
    // The old file stays whole until the new one is complete on disk.
    WholeFileWriter file(filePath);
    if (!file.open()) {
        qInfo() << "Failed to open file for writing" << filePath;
        return false;
    }
    if (!file.write(QByteArrayView(bytes.data(), qsizetype(bytes.size()))) || !file.commit()) {
        qInfo() << "Failed to write file" << filePath << file.errorString();
        return false;
    }
    return true;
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
        if (item && item->inherits("QQuickPopupItem") && item->parent()) {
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

void ConfigurationPresenter::undo(QQuickItem *context)
{
    setLastContext(context);
    m_undo->undo(undoTagFor(context));
}

void ConfigurationPresenter::redo(QQuickItem *context)
{
    setLastContext(context);
    m_undo->redo(undoTagFor(context));
}

void ConfigurationPresenter::startUndoGroup(QQuickItem *context)
{
    m_undo->startGroup(undoTagFor(context));
}

void ConfigurationPresenter::endUndoGroup(QQuickItem *context)
{
    m_undo->endGroup(undoTagFor(context));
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

void ConfigurationPresenter::importDbcFile(QQuickItem *context, const QString &path,
                                           const QVariant &file)
{
    const QString named = file.toString();
    const QString local = named.startsWith(QLatin1StringView("file://"))
            ? QUrl(named).toLocalFile()
            : named;
    if (!m_fileReadStage.isEmpty()) {
        qCWarning(displayToUser).noquote()
                << tr("%1 was not read: another file is still being read.")
                           .arg(QFileInfo(local).fileName());
        emit dbcImportFinished(path, false);
        return;
    }
    if (!m_root->hasMessage()) {
        qInfo() << "No config";
        emit dbcImportFinished(path, false);
        return;
    }
    m_fileReadStage = tr("Reading %1...").arg(QFileInfo(local).fileName());
    emit fileReadStageChanged();
    // The ids the enumerations take follow the list as it is now; the import renumbers them
    // should the list change while the file is read.
    const quint32 firstId = DbcVerbs::nextEnumId(m_root, path);
    const QPointer<QQuickItem> issuer(context);
    m_fileReads.start([this, path, named, firstId, issuer] {
        std::shared_ptr<const DbcVerbs::FileRead> read = DbcVerbs::readFile(path, named, firstId);
        QMetaObject::invokeMethod(
                this,
                [this, path, issuer, read = std::move(read)] {
                    m_fileReadStage.clear();
                    emit fileReadStageChanged();
                    // A configuration closed meanwhile takes nothing.
                    const int before = m_root->hasMessage() ? size(path) : -1;
                    if (before >= 0)
                        modify(issuer.data(), ConfigurationCommand::DBCImport, path,
                               QVariant::fromValue(read));
                    else
                        qInfo() << "No config";
                    emit dbcImportFinished(path, before >= 0 && size(path) > before);
                },
                Qt::QueuedConnection);
    });
}

bool ConfigurationPresenter::applyCommand(ConfigRoot *root, const QString &undoTag,
                                          ConfigurationCommand::Cmd cmd, const QString &path,
                                          const QVariant &value, bool replaying)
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
    Capture capture { root, {}, {} };
    Capture *outer = std::exchange(m_capture, replaying ? nullptr : &capture);
    const ConfigVerbs::Outcome outcome = m_verbs->apply(root, cmd, path, value);
    m_capture = outer;
    if (!outcome.applied)
        return false;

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
        }
        for (UndoRecord &record : records)
            record.command = cmd;
        keepRecords(undoTag, root, records);
    }
    announce(root, cmd, path, value);
    return true;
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

#include "moc_configurationpresenter.cpp"
