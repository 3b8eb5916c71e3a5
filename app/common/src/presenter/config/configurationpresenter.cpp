#include "configurationpresenter.h"

#include "configchange.h"
#include "configclipboard.h"
#include "configverbs.h"
#include "messages.pb.h"
#include "protobufreflection.h"
#include "undohistory.h"
#include "wholefilewriter.h"

#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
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

    m_verbs = std::make_unique<ConfigVerbs>(m_root, m_channelManager);
    m_undo = std::make_unique<UndoHistory>([this](int type) { return rootForType(type); },
                                           [this](ConfigRoot *root, const UndoRecord &record) {
                                               applyCommand(root, QString(), record.command,
                                                            record.path, record.value, true);
                                           });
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
    m_undo->undo(undoTagFor(context));
}

void ConfigurationPresenter::redo(QQuickItem *context)
{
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

void ConfigurationPresenter::appendUndoable(QQuickItem *context, const QString &path,
                                            const QVariant &value, ConfigType type)
{
    ConfigRoot *root = rootForType(type);
    const int before = root && root->hasMessage() ? ConfigVerbs::fieldCount(root, path) : -1;
    modify(context, ConfigurationCommand::Append, path, value, type);
    if (before < 0 || ConfigVerbs::fieldCount(root, path) != before + 1)
        return;
    m_undo->record(undoTagFor(context),
                   UndoRecord { ConfigVerbs::elementPath(path, before), QVariant(),
                                ConfigurationCommand::Remove, type, false });
}

QList<UndoRecord> ConfigurationPresenter::undoRecords(const QString &undoTag) const
{
    return m_undo->undoRecords(undoTag);
}

QList<UndoRecord> ConfigurationPresenter::redoRecords(const QString &undoTag) const
{
    return m_undo->redoRecords(undoTag);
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
    const ConfigVerbs::Outcome outcome = m_verbs->apply(root, cmd, path, value);
    if (!outcome.applied)
        return false;
    if (outcome.undo && !replaying)
        m_undo->record(undoTag, *outcome.undo);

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

#include "moc_configurationpresenter.cpp"
