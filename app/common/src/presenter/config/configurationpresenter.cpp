#include "configurationpresenter.h"

#include "configchange.h"
#include "dbcverbs.h"
#include "messages.pb.h"
#include "packager.h"
#include "protobufreflection.h"
#include "protojson.h"
#include "undorecord.h"
#include "wholefilewriter.h"

#include <algorithm>
#include <cmath>
#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QMimeData>
#include <QQuickItem>
#include <QSize>
#include <QUrl>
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

// The clipboard format of a message type: "application/", the application name without spaces,
// "/", the type's name without its package.
QString clipboardMimeType(const google::protobuf::Descriptor *type)
{
    QString application = QCoreApplication::applicationName();
    application.remove(u' ');
    return QStringLiteral("application/") + application + u'/' +
            QString::fromStdString(type->name());
}

// The header of a saved fragment: the type's full name and the format's version.
QString fragmentHeader(const google::protobuf::Descriptor *type)
{
    return QString::fromStdString(type->full_name()) + QStringLiteral(" 1");
}

// Secrets must not reach the log: Wi-Fi passphrases and telemetry passwords are undoable edits.
bool isSecretPath(const QString &path)
{
    QString field = splitPath(path).segment;
    if (hasIndex(field))
        field = splitIndexedSegment(field).name;
    return field == QLatin1String("passphrase") || field == QLatin1String("password");
}

const UndoRecord groupMarker { QString(), QVariant(), ConfigurationCommand::None,
                               ConfigurationPresenter::Function, true };

// The repeated field's own path for an element path: "a.b[2]" -> "a.b", "list[0]" -> "list".
QString listPath(const QString &messagePath, const QString &name)
{
    return messagePath.isEmpty() ? name : messagePath + u'.' + name;
}

QString elementPath(const QString &fieldPath, int index)
{
    return fieldPath + u'[' + QString::number(index) + u']';
}

// The move that undoes a recorded move: from where it put the element back to where it took it.
UndoRecord reversedMove(const UndoRecord &record)
{
    const PathParts parts = splitPath(record.path);
    const IndexedSegment element = splitIndexedSegment(parts.segment);
    UndoRecord reverse = record;
    reverse.path = elementPath(listPath(parts.messagePath, element.name), record.value.toInt());
    reverse.value = element.index;
    return reverse;
}

QString elementFieldPath(const QString &fieldPath, int index, const QString &key)
{
    return fieldPath + u'[' + QString::number(index) + QStringLiteral("].") + key;
}

// The message that holds the path's last segment; an unknown path is logged.
Message *owningMessage(ConfigRoot *root, const PathParts &parts, const QString &path)
{
    Message *message = resolveMessagePath(root->message(), parts.messagePath);
    if (!message)
        qInfo() << "Invalid path" << path;
    return message;
}

// The table message a path names, or null when it names something else.
api::Table *tableAt(ConfigRoot *root, const QString &path)
{
    const PathParts parts = splitPath(path);
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return nullptr;
    const FieldDescriptor *field = findField(*message, parts.segment);
    if (!field || field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return nullptr;
    return google::protobuf::DynamicCastToGenerated<api::Table>(
            message->GetReflection()->MutableMessage(message, field));
}

// Ascending, with NaN after every number: a plain "<" is no strict weak ordering once a NaN is
// among the headers, and std::sort may then run past the end of the array.
bool headerLess(double a, double b)
{
    if (std::isnan(b))
        return !std::isnan(a);
    return a < b;
}

void resizeDoubles(google::protobuf::RepeatedField<double> *values, int size)
{
    if (values->size() > size)
        values->Truncate(size);
    while (values->size() < size)
        values->Add(0.0);
}

}

ConfigurationPresenter::ConfigurationPresenter(
        ChannelManagerCommon *channelManager, const QString &packageName,
        const google::protobuf::EnumDescriptor *descriptorAnchor, QObject *parent)
    : QObject(parent), m_undoStacks(std::make_unique<UndoStacks>()),
      m_redoStacks(std::make_unique<UndoStacks>()),
      m_userChannels(std::make_shared<api::Channels>()),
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
}

ConfigurationPresenter::~ConfigurationPresenter() = default;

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
    if (takeOver(QStringLiteral("userChannels"), *m_userChannels, m_userChannelsBytes))
        emit userChannelsChanged(m_userChannels);
    if (takeOver(QStringLiteral("userEnums"), *m_userEnums, m_userEnumsBytes))
        emit userEnumsChanged(m_userEnums);
    if (takeOver(QStringLiteral("enumAssociations"), *m_enumAssociations, m_enumAssociationsBytes))
        emit enumAssociationsChanged(m_enumAssociations);
}

// After a command: only a change at, above or below one of the three sections can have changed
// what the catalogue holds, and checking a section costs a walk over all of it.
void ConfigurationPresenter::handOverCatalogueDataAt(const QString &path)
{
    const auto touches = [&path](const QString &section) {
        return path == section || ConfigChange::holds(path, section) ||
                ConfigChange::holds(section, path);
    };
    if (touches(QStringLiteral("userChannels")) &&
        takeOver(QStringLiteral("userChannels"), *m_userChannels, m_userChannelsBytes))
        emit userChannelsChanged(m_userChannels);
    if (touches(QStringLiteral("userEnums")) &&
        takeOver(QStringLiteral("userEnums"), *m_userEnums, m_userEnumsBytes))
        emit userEnumsChanged(m_userEnums);
    if (touches(QStringLiteral("enumAssociations")) &&
        takeOver(QStringLiteral("enumAssociations"), *m_enumAssociations,
                 m_enumAssociationsBytes))
        emit enumAssociationsChanged(m_enumAssociations);
}

bool ConfigurationPresenter::takeOver(const QString &path, Message &held, std::string &heldBytes)
{
    const Message *current = messageAtPath(path);
    if (!current || current->GetDescriptor() != held.GetDescriptor())
        return false;
    // The catalogue reloads on every hand-over, so only real changes go to it. This runs after
    // every command: identical serialisations settle the usual case without walking thousands of
    // channels field by field, and also keep a NaN limit from counting as a change every time.
    std::string bytes;
    current->SerializeToString(&bytes);
    if (bytes == heldBytes || google::protobuf::util::MessageDifferencer::Equals(*current, held))
        return false;
    held.CopyFrom(*current);
    heldBytes = std::move(bytes);
    return true;
}

Message *ConfigurationPresenter::messageAtPath(const QString &path)
{
    if (!m_root->hasMessage())
        return nullptr;
    Message *message = resolveMessagePath(m_root->message(), path);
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
    if (root)
        emit root->dataChanged(path);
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
    return fieldCount(root, path);
}

QVariant ConfigurationPresenter::readValue(ConfigRoot *root, const QString &path)
{
    const PathParts parts = splitPath(path);
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return {};
    if (hasIndex(parts.segment)) {
        const IndexedSegment indexed = splitIndexedSegment(parts.segment);
        const FieldDescriptor *field = findField(*message, indexed.name);
        if (!field) {
            qInfo() << "Invalid field" << parts.segment;
            return {};
        }
        return elementToVariant(*message, field, indexed.index);
    }
    const FieldDescriptor *field = findField(*message, parts.segment);
    if (!field) {
        qInfo() << "Invalid field" << parts.segment;
        return {};
    }
    return fieldToVariant(*message, field);
}

int ConfigurationPresenter::fieldCount(ConfigRoot *root, const QString &path)
{
    const PathParts parts = splitPath(path);
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return 0;
    const FieldDescriptor *field = findField(*message, parts.segment);
    if (!field || !field->is_repeated()) {
        qInfo() << "Invalid field or field not repeated" << parts.segment;
        return 0;
    }
    return fieldSize(*message, field);
}

void ConfigurationPresenter::putConfigOnClipboardAsJson()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    if (!m_root->hasMessage())
        return;
    clipboard->setText(ProtoJson::toJson(*m_root->message(), ProtoJson::Layout::Indented),
                       QClipboard::Clipboard);
}

std::string ConfigurationPresenter::getPartialConfigSerializedString(const QString &path)
{
    if (!m_root->hasMessage())
        return {};
    const Message *message = resolveMessagePath(m_root->message(), path);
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
        object = item && item->parentItem() ? item->parentItem() : object->parent();
    }
    return {};
}

void ConfigurationPresenter::clearUndoStack()
{
    m_undoStacks->clear();
    m_redoStacks->clear();
}

void ConfigurationPresenter::undo(QQuickItem *context)
{
    replayUndo(context, *m_undoStacks, *m_redoStacks);
}

void ConfigurationPresenter::redo(QQuickItem *context)
{
    replayUndo(context, *m_redoStacks, *m_undoStacks);
}

void ConfigurationPresenter::startUndoGroup(QQuickItem *context)
{
    pushGroupMarker(context, "Start undo group");
}

void ConfigurationPresenter::endUndoGroup(QQuickItem *context)
{
    pushGroupMarker(context, "End undo group");
}

void ConfigurationPresenter::pushGroupMarker(QQuickItem *context, const char *message)
{
    const QString undoTag = undoTagFor(context);
    qInfo() << message << undoTag;
    // A marker leaves the redo history alone: only an edit makes it obsolete.
    (*m_undoStacks)[undoTag].append(groupMarker);
}

// Moves the top record, or the top group, of the tag's history from `source` to `target`, putting
// back the recorded values and leaving in `target` the values they replaced. The stacks are looked
// up afresh for every record: what a replayed change sets off may edit or clear them.
void ConfigurationPresenter::replayUndo(QQuickItem *context, UndoStacks &source,
                                        UndoStacks &target)
{
    const QString undoTag = undoTagFor(context);
    const auto pending = [&] {
        const auto it = source.constFind(undoTag);
        return it != source.constEnd() && !it->isEmpty();
    };
    if (!pending())
        return;
    const bool grouped = source[undoTag].constLast().groupMarker;
    if (grouped)
        target[undoTag].append(source[undoTag].takeLast());

    const QMetaEnum verbs = QMetaEnum::fromType<ConfigurationCommand::Cmd>();
    while (pending()) {
        const UndoRecord record = source[undoTag].takeLast();
        if (grouped && record.groupMarker) {
            target[undoTag].append(record);
            return;
        }
        ConfigRoot *root = rootForType(record.configType);
        UndoRecord reverse = record;
        if (root && root->hasMessage())
            reverse = reverseOf(root, record);
        target[undoTag].append(reverse);

        if (isSecretPath(record.path))
            qInfo() << "Undo/Redo" << verbs.valueToKey(record.command) << record.path << "***";
        else
            qInfo() << "Undo/Redo" << verbs.valueToKey(record.command) << record.path
                    << record.value;
        if (root && root->hasMessage())
            applyCommand(root, QString(), record.command, record.path, record.value, true);
        if (!grouped)
            return;
    }
}

// The record that takes back what replaying `record` is about to do: an edit's value as it is
// now; for an appended element (recorded as its removal) the append of its plain fields as they
// are now, and for that append the removal of the element it will add.
UndoRecord ConfigurationPresenter::reverseOf(ConfigRoot *root, const UndoRecord &record)
{
    UndoRecord reverse = record;
    switch (record.command) {
    case ConfigurationCommand::Edit:
        reverse.value = readValue(root, record.path);
        break;
    case ConfigurationCommand::Remove: {
        const PathParts parts = splitPath(record.path);
        const IndexedSegment element = splitIndexedSegment(parts.segment);
        const Message *holder = owningMessage(root, parts, record.path);
        const FieldDescriptor *list = holder ? findField(*holder, element.name) : nullptr;
        QVariantMap fields;
        if (list && list->is_repeated() && list->message_type() && element.index >= 0
            && element.index < holder->GetReflection()->FieldSize(*holder, list)) {
            const Message &item =
                    holder->GetReflection()->GetRepeatedMessage(*holder, list, element.index);
            const google::protobuf::Descriptor *type = item.GetDescriptor();
            for (int i = 0; i < type->field_count(); ++i) {
                const FieldDescriptor *field = type->field(i);
                if (!field->is_repeated() && !field->message_type())
                    fields.insert(QString::fromStdString(field->name()), fieldToVariant(item, field));
            }
        }
        reverse.path = listPath(parts.messagePath, element.name);
        reverse.value = fields;
        reverse.command = ConfigurationCommand::Append;
        break;
    }
    case ConfigurationCommand::Append:
        reverse.path = record.path + u'[' + QString::number(fieldCount(root, record.path)) + u']';
        reverse.value = QVariant();
        reverse.command = ConfigurationCommand::Remove;
        break;
    case ConfigurationCommand::Move:
        reverse = reversedMove(record);
        break;
    default:
        break;
    }
    return reverse;
}

void ConfigurationPresenter::appendUndoable(QQuickItem *context, const QString &path,
                                            const QVariant &value, ConfigType type)
{
    ConfigRoot *root = rootForType(type);
    const int before = root && root->hasMessage() ? fieldCount(root, path) : -1;
    modify(context, ConfigurationCommand::Append, path, value, type);
    if (before < 0 || fieldCount(root, path) != before + 1)
        return;
    const QString undoTag = undoTagFor(context);
    (*m_undoStacks)[undoTag].append(UndoRecord { path + u'[' + QString::number(before) + u']',
                                                 QVariant(), ConfigurationCommand::Remove, type,
                                                 false });
    (*m_redoStacks)[undoTag].clear();
}

QList<UndoRecord> ConfigurationPresenter::undoRecords(const QString &undoTag) const
{
    return m_undoStacks->value(undoTag);
}

QList<UndoRecord> ConfigurationPresenter::redoRecords(const QString &undoTag) const
{
    return m_redoStacks->value(undoTag);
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
    if (applyCommand(root, undoTag, cmd, path, value, false) && hooksOverridden())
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
    switch (cmd) {
    case ConfigurationCommand::Append:
        appendElement(root, path, value);
        break;
    case ConfigurationCommand::Remove:
        removeElement(root, path);
        break;
    case ConfigurationCommand::Edit: {
        const QVariant before = readValue(root, path);
        if (!editField(root, path, value, true))
            return false;
        if (!replaying) {
            (*m_undoStacks)[undoTag].append(UndoRecord { path, before, ConfigurationCommand::Edit,
                                                         ConfigType(root->type()), false });
            (*m_redoStacks)[undoTag].clear();
        }
        break;
    }
    case ConfigurationCommand::Resize:
        resizeField(root, path, value);
        break;
    case ConfigurationCommand::Duplicate:
        duplicateElement(root, path, value.toMap());
        break;
    case ConfigurationCommand::Move:
        // A move is undone as one step too: an edit recorded before it names its element by
        // place, and undone across the move it would land on another element.
        if (const std::optional<UndoRecord> back = moveElement(root, path, value);
            back && !replaying) {
            (*m_undoStacks)[undoTag].append(*back);
            (*m_redoStacks)[undoTag].clear();
        }
        break;
    case ConfigurationCommand::TableResize:
        resizeTable(root, path, value);
        break;
    case ConfigurationCommand::TableSortColumns:
        sortTableHeaders(root, path, true);
        break;
    case ConfigurationCommand::TableSortRows:
        sortTableHeaders(root, path, false);
        break;
    case ConfigurationCommand::RecursizeOverwrite:
        overwriteMessage(root, path, value);
        break;
    case ConfigurationCommand::DBCExport:
        DbcVerbs::exportDbc(root, path, value.toString(), m_channelManager);
        break;
    case ConfigurationCommand::DBCImport:
        // It reports the rows it appended, for an undo of the whole import.
        DbcVerbs::importDbc(root, path, value.toString(), m_channelManager);
        break;
    case ConfigurationCommand::Copy:
        copyToClipboard(root, path);
        break;
    case ConfigurationCommand::Paste:
        pasteFromClipboard(root, path);
        break;
    case ConfigurationCommand::FileLoad:
        // The pages load leniently: a fragment of another type over an element or the whole
        // document is loaded after the warning.
        loadFragment(root, path, value.toString(), false);
        break;
    case ConfigurationCommand::FileSave:
        saveFragment(root, path, value.toString());
        break;
    case ConfigurationCommand::None:
    default:
        Q_ASSERT_X(false, "ConfigurationPresenter::applyCommand", "not a command");
        return false;
    }

    Message *document = root->requireMessage();
    if (const FieldDescriptor *iteration = findField(*document, QStringLiteral("iteration"));
        iteration && !iteration->is_repeated()) {
        variantToField(document, iteration, fieldToVariant(*document, iteration).toUInt() + 1u);
    }
    emit configChanged(ConfigType(root->type()), path);
    // The catalogue's sections live in the display configuration; an overwrite changes the
    // message its value names.
    if (root == m_root) {
        handOverCatalogueDataAt(path);
        if (cmd == ConfigurationCommand::RecursizeOverwrite)
            handOverCatalogueDataAt(value.toString());
    }
    return true;
}

bool ConfigurationPresenter::editField(ConfigRoot *root, const QString &path, const QVariant &value,
                                       bool announce)
{
    const PathParts parts = splitPath(path);
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return false;
    const bool indexed = hasIndex(parts.segment);
    const IndexedSegment element = indexed ? splitIndexedSegment(parts.segment) : IndexedSegment {};
    const FieldDescriptor *field = findField(*message, indexed ? element.name : parts.segment);
    if (!field) {
        qInfo() << "Invalid field" << parts.segment;
        return false;
    }
    const auto current = [&] {
        return indexed ? elementToVariant(*message, field, element.index)
                       : fieldToVariant(*message, field);
    };
    const QVariant before = current();
    if (indexed)
        variantToElement(message, field, element.index, value);
    else
        variantToField(message, field, value);
    const bool changed = before != current();
    if (changed && announce)
        emit root->dataChanged(path);
    return changed;
}

void ConfigurationPresenter::appendElement(ConfigRoot *root, const QString &path,
                                           const QVariant &value)
{
    const PathParts parts = splitPath(path);
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return;
    const FieldDescriptor *field = findField(*message, parts.segment);
    if (!field || !field->is_repeated()) {
        qInfo() << "Illegal append on non-repeated field : " << parts.segment;
        return;
    }
    const Reflection *reflection = message->GetReflection();
    const int size = reflection->FieldSize(*message, field);
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_MESSAGE: {
        emit root->beginInsertRows(path, size, size);
        reflection->AddMessage(message, field);
        const QVariantMap fields = value.toMap();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            editField(root, elementFieldPath(path, size, it.key()), it.value(), false);
        emit root->endInsertRows(path);
        break;
    }
    case FieldDescriptor::CPPTYPE_DOUBLE:
        emit root->beginInsertRows(path, size, size);
        reflection->AddDouble(message, field, value.toDouble());
        emit root->endInsertRows(path);
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        emit root->beginInsertRows(path, size, size);
        reflection->AddUInt32(message, field, value.toUInt());
        emit root->endInsertRows(path);
        break;
    default:
        qInfo() << "Unsupported field type for append" << int(field->type());
        break;
    }
}

void ConfigurationPresenter::removeElement(ConfigRoot *root, const QString &path)
{
    const PathParts parts = splitPath(path);
    if (!parts.segment.endsWith(u']'))
        return;
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return;
    const IndexedSegment element = splitIndexedSegment(parts.segment);
    const QString fieldPath = listPath(parts.messagePath, element.name);
    const FieldDescriptor *field = findField(*message, element.name);
    if (!field || !field->is_repeated()) {
        qInfo() << "Illegal remove on non-repeated field : " << parts.segment;
        return;
    }
    const Reflection *reflection = message->GetReflection();
    const int size = reflection->FieldSize(*message, field);
    if (element.index < 0 || element.index >= size)
        return;
    emit root->beginRemoveRows(fieldPath, element.index, element.index);
    for (int i = element.index; i + 1 < size; ++i)
        reflection->SwapElements(message, field, i, i + 1);
    reflection->RemoveLast(message, field);
    emit root->endRemoveRows(fieldPath);
}

void ConfigurationPresenter::resizeField(ConfigRoot *root, const QString &path,
                                         const QVariant &value)
{
    const PathParts parts = splitPath(path);
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return;
    const FieldDescriptor *field = findField(*message, parts.segment);
    if (!field)
        return;
    if (!field->is_repeated()) {
        qInfo() << "Invalid field" << parts.segment;
        return;
    }
    const Reflection *reflection = message->GetReflection();
    const int size = reflection->FieldSize(*message, field);
    const int wanted = value.toInt();
    if (wanted == size || wanted < 0)
        return;
    if (wanted > size) {
        const auto type = field->cpp_type();
        // Only these element types have a default the lists can grow with.
        if (type != FieldDescriptor::CPPTYPE_DOUBLE && type != FieldDescriptor::CPPTYPE_MESSAGE)
            return;
        emit root->beginInsertRows(path, size, wanted - 1);
        for (int i = size; i < wanted; ++i) {
            if (type == FieldDescriptor::CPPTYPE_DOUBLE)
                reflection->AddDouble(message, field, 0.0);
            else
                reflection->AddMessage(message, field);
        }
        emit root->endInsertRows(path);
        return;
    }
    emit root->beginRemoveRows(path, wanted, size - 1);
    for (int i = wanted; i < size; ++i)
        reflection->RemoveLast(message, field);
    emit root->endRemoveRows(path);
}

void ConfigurationPresenter::duplicateElement(ConfigRoot *root, const QString &path,
                                              const QVariantMap &overrides)
{
    const PathParts parts = splitPath(path);
    const QString fieldPath = path.left(path.lastIndexOf(u'['));
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return;
    const IndexedSegment element = splitIndexedSegment(parts.segment);
    const FieldDescriptor *field = findField(*message, element.name);
    if (!field || !field->is_repeated()) {
        qInfo() << "Illegal duplicate on non-repeated field : " << parts.segment;
        return;
    }
    const Reflection *reflection = message->GetReflection();
    const int size = reflection->FieldSize(*message, field);
    if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || element.index < 0 ||
        element.index >= size)
        return;
    emit root->beginInsertRows(fieldPath, size, size);
    Message *copy = reflection->AddMessage(message, field);
    copy->CopyFrom(reflection->GetRepeatedMessage(*message, field, element.index));
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it)
        editField(root, elementFieldPath(fieldPath, size, it.key()), it.value(), false);
    emit root->endInsertRows(fieldPath);
}

std::optional<UndoRecord> ConfigurationPresenter::moveElement(ConfigRoot *root, const QString &path,
                                                             const QVariant &value)
{
    const PathParts parts = splitPath(path);
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return std::nullopt;
    const IndexedSegment element = splitIndexedSegment(parts.segment);
    const QString fieldPath = listPath(parts.messagePath, element.name);
    const FieldDescriptor *field = findField(*message, element.name);
    if (!field || !field->is_repeated()) {
        qInfo() << "Illegal move on non-repeated field : " << parts.segment;
        return std::nullopt;
    }
    bool ok = false;
    const int destination = value.toInt(&ok);
    const Reflection *reflection = message->GetReflection();
    const int size = reflection->FieldSize(*message, field);
    const int from = element.index;
    if (!ok || destination == from || from < 0 || from >= size || destination < 0 ||
        destination >= size)
        return std::nullopt;
    const int step = from < destination ? 1 : -1;
    for (int at = from; at != destination; at += step)
        reflection->SwapElements(message, field, at, at + step);
    emit root->dataChanged(fieldPath);
    return UndoRecord { elementPath(fieldPath, destination), from, ConfigurationCommand::Move,
                        ConfigType(root->type()), false };
}

void ConfigurationPresenter::resizeTable(ConfigRoot *root, const QString &path,
                                         const QVariant &value)
{
    api::Table *table = tableAt(root, path);
    if (!table)
        return;

    const QSize wanted = value.toSize();
    // A kept count comes from the document as stored, which may hold any number: compared
    // unsigned, before it is ever used as a size.
    const qint64 columnsAsked = wanted.width() < 0 ? qint64(table->columncount()) : wanted.width();
    const qint64 rowsAsked = wanted.height() < 0 ? qint64(table->rowcount()) : wanted.height();
    if (columnsAsked > maximumTableAxisCells || rowsAsked > maximumTableAxisCells) {
        qInfo() << "Table size refused" << path << columnsAsked << "x" << rowsAsked
                << "; an axis holds at most" << maximumTableAxisCells << "cells";
        return;
    }
    const int columns = std::max(int(columnsAsked), 1);
    const int rows = std::max(int(rowsAsked), 1);
    table->set_columncount(uint(columns));
    table->set_rowcount(uint(rows));

    auto *tableRows = table->mutable_rows();
    if (tableRows->size() > rows)
        tableRows->DeleteSubrange(rows, tableRows->size() - rows);
    while (tableRows->size() < rows)
        tableRows->Add();
    for (api::TableRow &row : *tableRows)
        resizeDoubles(row.mutable_columns(), columns);
    resizeDoubles(table->mutable_columnheaders(), columns);
    resizeDoubles(table->mutable_rowheaders(), rows);

    // Tables live only in the display configuration; its root carries the change.
    emit m_root->dataChanged(path);
}

void ConfigurationPresenter::sortTableHeaders(ConfigRoot *root, const QString &path, bool columns)
{
    api::Table *table = tableAt(root, path);
    if (!table)
        return;
    auto *headers = columns ? table->mutable_columnheaders() : table->mutable_rowheaders();
    std::sort(headers->begin(), headers->end(), headerLess);
    emit root->dataChanged(path);
}

void ConfigurationPresenter::overwriteMessage(ConfigRoot *root, const QString &path,
                                              const QVariant &value)
{
    if (value.typeId() != QMetaType::QString) {
        qInfo() << "Invalid destination path type" << value;
        return;
    }
    const QString destinationPath = value.toString();
    Message *source = resolveMessagePath(root->message(), path);
    Message *destination = resolveMessagePath(root->message(), destinationPath);
    // Copying between message types aborts inside protobuf.
    if (!source || !destination || source->GetDescriptor() != destination->GetDescriptor())
        return;
    destination->CopyFrom(*source);
    emit root->dataChanged(destinationPath);
}

// ---- the clipboard and saved fragments --------------------------------------------------------

void ConfigurationPresenter::copyToClipboard(ConfigRoot *root, const QString &path)
{
    Message *message = resolveMessagePath(root->message(), path);
    if (!message) {
        qInfo() << "Invalid path" << path;
        return;
    }
    std::string bytes;
    if (!message->GetDescriptor() || !message->SerializeToString(&bytes))
        return;
    auto *data = new QMimeData;
    data->setData(clipboardMimeType(message->GetDescriptor()),
                  Packager::packString(QByteArray::fromStdString(bytes)));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void ConfigurationPresenter::pasteFromClipboard(ConfigRoot *root, const QString &path)
{
    const PathParts parts = splitPath(path);
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return;
    const bool indexed = hasIndex(parts.segment);
    const IndexedSegment element = indexed ? splitIndexedSegment(parts.segment) : IndexedSegment {};
    const FieldDescriptor *field = findField(*message, indexed ? element.name : parts.segment);
    // Only a list of messages takes a pasted element; a single message field takes nothing.
    if (!field || !field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return;
    const Reflection *reflection = message->GetReflection();
    const int size = reflection->FieldSize(*message, field);
    const QString fieldPath = indexed ? listPath(parts.messagePath, element.name) : path;
    // After the element named, at the end for the list itself; an index outside the list pastes
    // at the nearest end, so that the rows announced are those the element lands in.
    const int at = indexed ? int(std::clamp<qint64>(qint64(element.index) + 1, 0, size)) : size;

    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data) {
        qInfo() << "No mime data";
        return;
    }
    const QByteArray packed = data->data(clipboardMimeType(field->message_type()));
    if (packed.isEmpty()) {
        qInfo() << "Mime data empty";
        return;
    }
    const QByteArray bytes = Packager::unpackString(packed);
    if (bytes.isEmpty()) {
        qInfo() << "DecodeMime data empty";
        return;
    }

    emit root->beginInsertRows(fieldPath, at, at);
    Message *pasted = reflection->AddMessage(message, field);
    // What does not parse is not reported; the element keeps what was read.
    pasted->ParsePartialFromArray(bytes.constData(), int(bytes.size()));
    for (int i = size; i > at; --i)
        reflection->SwapElements(message, field, i, i - 1);
    emit root->endInsertRows(fieldPath);
}

void ConfigurationPresenter::saveFragment(ConfigRoot *root, const QString &path,
                                          const QString &fileUrl)
{
    const QString localPath = QUrl(fileUrl).toLocalFile();
    Message *message = resolveMessagePath(root->message(), path);
    if (!message) {
        qInfo() << "Invalid path" << path;
        return;
    }
    std::string bytes;
    if (!message->GetDescriptor() || !message->SerializeToString(&bytes))
        return;
    // The packager reports its own failures.
    Packager::packFileWithHeader(localPath, fragmentHeader(message->GetDescriptor()),
                                 QByteArray::fromStdString(bytes));
}

void ConfigurationPresenter::loadFragment(ConfigRoot *root, const QString &path,
                                          const QString &fileUrl, bool strict)
{
    const UnpackedFileWithHeader file = Packager::unpackFileWithHeader(QUrl(fileUrl).toLocalFile());
    if (!file.ok) {
        qInfo() << "Failed to load file";
        return;
    }
    const PathParts parts = splitPath(path);
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return;
    const auto parseInto = [&file](Message *target) {
        target->Clear();
        if (!target->ParsePartialFromArray(file.payload.constData(), int(file.payload.size())))
            qInfo() << "Failed to parse load file contents";
    };
    // Over an element or the whole document another type is only a warning, unless strict.
    const auto typeAccepted = [&file, strict](const google::protobuf::Descriptor *type) {
        if (file.header == fragmentHeader(type))
            return true;
        qInfo() << "Incorrect message type";
        return !strict;
    };

    if (parts.segment.isEmpty()) {
        if (!typeAccepted(message->GetDescriptor()))
            return;
        parseInto(message);
        emit root->messageChanged();
        return;
    }
    const Reflection *reflection = message->GetReflection();
    if (hasIndex(parts.segment)) {
        const IndexedSegment element = splitIndexedSegment(parts.segment);
        const FieldDescriptor *field = findField(*message, element.name);
        if (!field || !field->is_repeated() ||
            field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            qInfo() << "Illegal file load on non-repeated message field : " << parts.segment;
            return;
        }
        if (element.index < 0 || element.index >= reflection->FieldSize(*message, field)) {
            qInfo() << "Index out of bounds" << element.index;
            return;
        }
        if (!typeAccepted(field->message_type()))
            return;
        parseInto(reflection->MutableRepeatedMessage(message, field, element.index));
        emit root->dataChanged(path);
        return;
    }
    const FieldDescriptor *field = findField(*message, parts.segment);
    if (!field || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return;
    if (field->is_repeated()) {
        // Into a list only a fragment of the list's own type goes.
        if (file.header != fragmentHeader(field->message_type())) {
            qInfo() << "Incorrect message type";
            return;
        }
        const int size = reflection->FieldSize(*message, field);
        emit root->beginInsertRows(path, size, size);
        parseInto(reflection->AddMessage(message, field));
        emit root->endInsertRows(path);
        return;
    }
    parseInto(reflection->MutableMessage(message, field));
    emit root->dataChanged(path);
}
