// The configuration presenter's four document roots: made, mounted, read and closed. Its other
// jobs are in sources of their own: the hand-over to the channel catalogue
// (configurationpresentercatalogue.cpp), the commands (configurationpresentercommands.cpp), undo
// (configurationpresenterundo.cpp), and the clipboard and files (configurationpresenterfiles.cpp).
#include "configurationpresenter.h"

#include "configurationpresenterdetail.h"
#include "configverbs.h"
#include "displaytouser.h"
#include "elementids.h"
#include "messages.pb.h"
#include "protobufreflection.h"
#include "undohistory.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QDebug>
#include <QElapsedTimer>
#include <QQuickItem>
#include <typeinfo>
#include <vector>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using namespace ProtobufReflection;
using ConfigurationPresenterDetail::deepCopy;

namespace {

// As Message::DiscardUnknownFields, but without its side effect of giving every message of the
// tree an empty unknown-field set, which every later copy of the document (a hook's, a write's
// snapshot) would merge and free again.
void discardUnknownFields(Message *message)
{
    // The const read comes first because MutableUnknownFields() would itself create the empty set
    // this function is there to avoid.
    const Reflection *reflection = message->GetReflection();
    if (!reflection->GetUnknownFields(*message).empty())
        reflection->MutableUnknownFields(message)->Clear();
    std::vector<const FieldDescriptor *> fields;
    // ListFields() gives only fields that are set and lists that are not empty, so the mutable
    // calls below reach existing messages and never add a section to the document.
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

// Resolves field names to descriptors in the order given. A name the type does not have is left
// out, so the result may be shorter than the list of names.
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

}

ConfigurationPresenter::ConfigurationPresenter(
        ChannelManagerCommon *channelManager, const QString &packageName,
        const google::protobuf::EnumDescriptor *descriptorAnchor, QObject *parent)
    : QObject(parent), m_userChannels(std::make_shared<api::Channels>()),
      m_userEnums(std::make_shared<api::UserEnums>()),
      m_enumAssociations(std::make_shared<api::EnumAssociations>()),
      m_channelManager(channelManager)
{
    // Registered by name so that these types can travel through queued signals and in a QVariant.
    qRegisterMetaType<ConfigurationCommand>("ConfigurationCommand");
    qRegisterMetaType<ConfigurationCommand::Cmd>("ConfigurationCommand::Cmd");
    qRegisterMetaType<std::shared_ptr<Message>>();
    qRegisterMetaType<std::shared_ptr<api::Channels>>();
    qRegisterMetaType<std::shared_ptr<api::UserEnums>>();
    qRegisterMetaType<std::shared_ptr<api::EnumAssociations>>();

    // The type given to each root is used again later: it picks the root's entry in m_documents
    // and the hook that is called when a document is mounted. The presenter is the parent and
    // deletes the roots.
    m_root = new ConfigRoot(Function, packageName, descriptorAnchor, this);
    emit rootChanged(m_root);
    m_volatileRoot = new ConfigRoot(Volatile, packageName, descriptorAnchor, this);
    emit volatileRootChanged(m_volatileRoot);
    m_deviceRoot = new ConfigRoot(Device, packageName, descriptorAnchor, this);
    emit deviceRootChanged(m_deviceRoot);
    m_clientRoot = new ConfigRoot(Client, packageName, descriptorAnchor, this);
    emit clientRootChanged(m_clientRoot);

    // Each section keeps a bare pointer to a message that a shared pointer of this class owns.
    // Replacing such a shared pointer without updating its section would leave the section
    // pointing at a freed message.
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
    // The history belongs to this presenter, so the captured pointer stays valid for as long as
    // the history can call back.
    m_undo = std::make_unique<UndoHistory>(
            [this](const UndoRecord &record) { return replayRecord(record); });
    for (auto &ids : m_ids)
        ids = std::make_unique<ElementIds>();
    for (ConfigRoot *root : { m_volatileRoot, m_root, m_deviceRoot, m_clientRoot })
        watchRows(root);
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
    // A number that is none of the four types gives null, and the callers that take a type from
    // outside test for it.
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
    // A null context is ignored, so the last real item stays in place and this setter cannot clear
    // it.
    if (!context || m_lastContext == context)
        return;
    m_lastContext = context;
    emit lastContextChanged();
}

bool ConfigurationPresenter::set_currentFilename(const QString &currentFilename)
{
    // False tells the caller that the name was the same already and no signal went out.
    if (m_currentFilename == currentFilename)
        return false;
    m_currentFilename = currentFilename;
    emit currentFilenameChanged(m_currentFilename);
    return true;
}

void ConfigurationPresenter::setActive(bool active)
{
    // Emits even when the value stays the same, unlike set_currentFilename().
    m_active = active;
    emit activeChanged(m_active);
}

// ---- mounting --------------------------------------------------------------------------------

void ConfigurationPresenter::setBinaryConfiguration(std::shared_ptr<Message> config)
{
    // The assertion is gone from release builds, where the test below it turns a null document
    // away and leaves the mounted one in place.
    Q_ASSERT(config);
    if (!config)
        return;
    // Both steps come before the mount: undo records describe the old document, and work begun on
    // it must fail the ticket test in landing() rather than write into the new one.
    clearUndoStack();
    m_documents[Function].replace();
    QElapsedTimer timer;
    timer.start();

    // Fields of a newer schema must not survive editing and go back to the device.
    discardUnknownFields(config.get());
    // Listeners get the document here with its unknown fields gone but before the root holds it;
    // the second signal comes once the models bound to the root have heard of it.
    emit justBeforeMountingConfig(config);
    m_root->setMessage(config);
    emit justAfterMountingConfig(config);

    // The copy is taken before the hand-over, which may add empty sections to the document.
    std::shared_ptr<Message> copy;
    if (hooksOverridden())
        copy = deepCopy(*config);
    handOverCatalogueData();
    // The hook runs after the hand-over but gets the copy made before it, so nothing it does to
    // its argument reaches the mounted document.
    if (copy)
        functionConfigurationSet(copy);
    // The empty path stands for the whole document. Both signals come last, when the hand-over and
    // the hook are done.
    emit configChanged(Function, QString());
    emit documentReplaced(Function);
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

// The shorter way to mount, for the three roots other than the function one: unknown fields stay,
// nothing is handed to the catalogue, and the hook gets the mounted document itself, not a copy,
// so a change made there is a change to the document.
void ConfigurationPresenter::mountOther(ConfigRoot *root, std::shared_ptr<Message> config)
{
    Q_ASSERT(config);
    if (!config)
        return;
    // The presenter has one undo history, not one for each root, so mounting any of these
    // documents clears it for all.
    clearUndoStack();
    m_documents[root->type()].replace();
    root->setMessage(config);
    callHook(root->type(), config);
    emit configChanged(ConfigType(root->type()), QString());
    emit documentReplaced(ConfigType(root->type()));
}

// Swaps the function document while treating it as the same one. The ticket is not replaced, so
// work under way may still land, and the undo clearing, the hook, the hand-over and the closing
// signals of setBinaryConfiguration() are all left out.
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
    // The types are gathered first and announced at the end, so that a listener of
    // documentReplaced finds all three roots empty and the file name cleared. The client root is
    // not closed here.
    QList<ConfigType> closed;
    for (ConfigRoot *root : { m_root, m_volatileRoot, m_deviceRoot }) {
        if (root->hasMessage()) {
            // Replaced before clear() emits, so a listener that reacts to the unmounting already
            // finds the old tickets invalid. An empty root has no document to end, though clear()
            // still makes it emit.
            m_documents[root->type()].replace();
            closed.append(ConfigType(root->type()));
        }
        root->clear();
    }
    set_currentFilename(QString());
    clearUndoStack();
    for (ConfigType type : std::as_const(closed))
        emit documentReplaced(type);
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
    // Compares the type of the actual object, so any subclass counts, even one that overrides no
    // hook. In this class's own constructor or destructor it would be false.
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

// The result points into the mounted function document, which owns it, so it must not be kept past
// a change that removes the element or unmounts the document. Null means no document or no message
// at the path.
const Message *ConfigurationPresenter::messageAtPath(const QString &path)
{
    if (!m_root->hasMessage())
        return nullptr;
    const Message *message = findMessage(m_root->message(), path);
    if (!message)
        qInfo() << "Invalid path" << path;
    return message;
}

// Shares the mounted document and does not copy it; null when none is mounted. An edit made
// through the pointer is seen by the models only after notifyDataChanged().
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

// For code that edited a document directly: the root's models learn of the path from here. Only
// the function root makes the held copies lose step, and a null root is ignored.
void ConfigurationPresenter::notifyDataChanged(ConfigRoot *root, const QString &path)
{
    // The document was changed behind the commands: the held copies may differ anywhere.
    if (root == m_root)
        loseStep();
    if (root)
        emit root->dataChanged(path);
}

bool ConfigurationPresenter::appendElement(ConfigRoot *root, const QString &listPath,
                                           const Message &element)
{
    if (!root || !root->hasMessage())
        return false;
    const PathParts parts = splitPath(listPath);
    // A path ending in an index, such as "items[2]", names one element and not the list to append
    // to.
    if (hasIndex(parts.segment))
        return false;
    // Only a path that leads to such a list sets the messages on its way.
    const Message *found = findMessage(root->message(), parts.messagePath);
    const FieldDescriptor *field = found ? findField(*found, parts.segment) : nullptr;
    // A list of plain values has a null message type and is refused here. The descriptors are
    // compared by address, so the element must come from the same descriptor pool as the document;
    // CopyFrom() needs equal types.
    if (!field || !field->is_repeated() || field->message_type() != element.GetDescriptor())
        return false;
    Message *holder = resolveMessagePath(root->message(), parts.messagePath);
    if (!holder)
        return false;
    const Reflection *reflection = holder->GetReflection();
    // The size before the append is the index of the new row: with three elements, first and last
    // are both 3. Nothing may return between the two signals, or listeners would wait for an end
    // that never comes.
    const int size = reflection->FieldSize(*holder, field);
    // Reported before it is made, as a command's rows are: the identities of the list's elements
    // follow the report, where a list that grew unreported would get new ones, ending every
    // record that names an element of it.
    emit root->beginInsertRows(listPath, size, size);
    reflection->AddMessage(holder, field)->CopyFrom(element);
    emit root->endInsertRows(listPath);
    return true;
}

// ---- work that ends later ---------------------------------------------------------------------

ConfigurationPresenter::Target ConfigurationPresenter::target(const QString &path, ConfigType type)
{
    // Taken when the work starts and handed to landing() when it ends. The ticket ties it to the
    // document mounted now, and the place names the element itself, so that the work can find it
    // after rows have moved.
    Target target;
    target.type = type;
    ConfigRoot *root = rootForType(type);
    if (!root)
        return target;
    target.document = m_documents[type].ticket();
    target.path = path;
    // The place stays empty for the whole document or when none is mounted; landing() then returns
    // the path as it was given.
    if (!path.isEmpty() && root->hasMessage())
        target.place = idsFor(root).identify(*root->message(), path);
    return target;
}

std::optional<QString> ConfigurationPresenter::landing(const Target &target,
                                                       const QString &notDone)
{
    ConfigRoot *root = rootForType(target.type);
    if (!root)
        return std::nullopt;
    QString why;
    // Optional because an empty path is a valid answer, the whole document; only nullopt tells the
    // caller to drop the work.
    std::optional<QString> path;
    // The ticket is tested before the place, since an identity taken in one document says nothing
    // about the elements of another.
    if (!m_documents[target.type].holds(target.document)) {
        why = root->hasMessage()
                ? tr("%1: the configuration open when it started was replaced by another before "
                     "it finished.")
                : tr("%1: the configuration open when it started was closed before it finished.");
    } else if (target.place.isEmpty() || !root->hasMessage()) {
        // The whole document, or a place it never had: the work meets what it met at the start.
        path = target.path;
    } else if (const QString now = idsFor(root).locate(*root->message(), target.place);
               !now.isEmpty()) {
        // The path as it reads today: work begun for "items[2]" lands at "items[1]" once an
        // element before it has been removed.
        path = now;
    } else {
        why = tr("%1: what it was meant for was removed from the configuration before it "
                 "finished.");
    }
    if (!path) {
        qInfo().noquote() << "Work dropped, its document or place gone:" << target.path;
        // The caller's own words for what was not done fill the %1 that every reason starts with.
        qCWarning(displayToUser).noquote() << why.arg(notDone);
    }
    return path;
}

// ---- reads ------------------------------------------------------------------------------------

QVariant ConfigurationPresenter::read(const QString &path, ConfigType type)
{
    ConfigRoot *root = rootForType(type);
    if (!root)
        return {};
    // An unknown type and a missing document both give an invalid QVariant; only the second is
    // logged.
    if (!root->hasMessage()) {
        qInfo() << "No config";
        return {};
    }
    return toQmlValue(readValue(root, path));
}

// Zero can mean an empty list, no document or an unknown type, and the caller cannot tell these
// apart from the result.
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

// Gives the value without the conversion for QML that read() adds, and passes the root on
// untested.
QVariant ConfigurationPresenter::readValue(ConfigRoot *root, const QString &path)
{
    return ConfigVerbs::readValue(root, path);
}

bool ConfigurationPresenter::editField(ConfigRoot *root, const QString &path, const QVariant &value,
                                       bool announce)
{
    // The result and the meaning of `announce` are those of ConfigVerbs; nothing is added here.
    return ConfigVerbs::editField(root, path, value, announce);
}

#include "moc_configurationpresenter.cpp"
