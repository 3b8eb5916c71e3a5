/*
 * Publishes the fields of one message of a configuration document as a property map that pages
 * bind to. resolve finds the message at the path, then rebuild reads its fields into a new map
 * that replaces the old one; a new path, root or document runs both in that order. The root's
 * change signals are sorted by how their path relates to the model's own: some need the message
 * found again, some only a new map, and the rest are ignored. While m_valid is true m_message is
 * set, which the change slots rely on.
 */
#include "configmodel.h"

#include "protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace ProtobufReflection;

ConfigModel::ConfigModel(QObject *parent) : QObject(parent)
{
    connect(this, &ConfigModel::pathChanged, this, &ConfigModel::resolveAndRebuild);
}

ConfigModel::~ConfigModel() = default;

QString ConfigModel::path() const
{
    return m_path;
}

QQmlPropertyMap *ConfigModel::data() const
{
    return m_data;
}

bool ConfigModel::valid() const
{
    return m_valid;
}

ConfigRoot *ConfigModel::root() const
{
    return m_root;
}

void ConfigModel::setRoot(ConfigRoot *root)
{
    if (!ConfigRoot::rebind(m_root, root, this))
        return;
    if (root) {
        connect(root, &ConfigRoot::messageChanged, this, &ConfigModel::resolveAndRebuild);
        connect(root, &ConfigRoot::dataChanged, this, &ConfigModel::rootDataChanged);
        connect(root, &ConfigRoot::endInsertRows, this, &ConfigModel::rootEndInsertRows);
        connect(root, &ConfigRoot::endRemoveRows, this, &ConfigModel::rootEndRemoveRows);
    }
    emit rootChanged(root);
    // With a null root this ends in the invalid state.
    resolveAndRebuild();
}

bool ConfigModel::set_path(const QString &path)
{
    if (m_path == path)
        return false;
    m_path = path;
    emit pathChanged(m_path);
    return true;
}

bool ConfigModel::set_data(QQmlPropertyMap *data)
{
    if (m_data == data)
        return false;
    m_data = data;
    emit dataChanged(m_data);
    return true;
}

// A repeated message field gets no key, and neither does a repeated field inside a sub-message.
QVariantHash ConfigModel::messageKeys(const Message &message)
{
    QVariantHash keys;
    const Descriptor *type = message.GetDescriptor();
    const google::protobuf::Reflection *reflection = message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor *field = type->field(i);
        const QString name = QString::fromStdString(field->name());
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            keys.insert(name, toQmlValue(fieldToVariant(message, field)));
        } else if (!field->is_repeated()) {
            // For an unset sub-message this is the default instance, so its keys are present all
            // the same. A field "pos" with a subfield "x" gives the key "pos_x"; "pos" itself is
            // not a key.
            const Message &sub = reflection->GetMessage(message, field);
            const Descriptor *subType = field->message_type();
            for (int j = 0; j < subType->field_count(); ++j) {
                const FieldDescriptor *subField = subType->field(j);
                if (!subField->is_repeated())
                    keys.insert(name + u'_' + QString::fromStdString(subField->name()),
                                toQmlValue(fieldToVariant(sub, subField)));
            }
        }
    }
    return keys;
}

// Both spellings mean the whole document, so a model whose path was not set shows the fields of
// the root message.
bool ConfigModel::isRootPath() const
{
    return m_path.isEmpty() || m_path == QLatin1String("/");
}

// Needs a live m_root, which the callers check. For the root message "a" is a child, "a.b" a
// grandchild and "a.b.c" deeper; nothing can be its parent or sibling.
int ConfigModel::classify(const QString &path) const
{
    const QString normalised = normalisePath(m_root->message(), path);
    if (isRootPath()) {
        // Everything lies below the root message: a field of it is one level down.
        const qsizetype depth = normalised.count(u'.') + 1;
        return depth == 1 ? ChildPath : depth == 2 ? GrandchildPath : DeeperPath;
    }
    return comparePaths(normalised, m_path);
}

void ConfigModel::resolveAndRebuild()
{
    resolve();
    rebuild();
}

void ConfigModel::resolve()
{
    const Message *document = m_root ? m_root->message() : nullptr;
    if (!document) {
        becomeInvalid();
        return;
    }
    // Read only: an unset message shows its defaults and stays unset.
    m_message = isRootPath() ? document : findMessage(document, m_path);
    if (!m_message) {
        becomeInvalid();
        return;
    }
    m_descriptor = m_message->GetDescriptor();
}

void ConfigModel::rebuild()
{
    if (!m_message) {
        becomeInvalid();
        return;
    }
    // A new map each time leaves no keys behind from a former message of another type.
    auto *map = new QQmlPropertyMap(this);
    map->insert(messageKeys(*m_message));
    // Bindings may still hold the old map until the event loop runs.
    if (m_data)
        m_data->deleteLater();
    m_data = map;
    // Announced before validity, so a page that reacts to valid already reads the new map.
    emit dataChanged(m_data);
    if (!m_valid) {
        m_valid = true;
        emit validChanged(true);
    }
}

// m_data keeps the last map, so its old values stay readable and only valid tells that they no
// longer count.
void ConfigModel::becomeInvalid()
{
    m_message = nullptr;
    m_descriptor = nullptr;
    if (m_valid) {
        m_valid = false;
        emit validChanged(false);
    }
}

void ConfigModel::rootDataChanged(const QString &path)
{
    // An invalid model ignores changes and waits for messageChanged, a new path or a new root.
    if (!m_valid || !m_root)
        return;
    // The map reaches two levels down: for the path "a" a change at "a.b.c" rebuilds it, while one
    // at "a.b.c.d" is not shown in it and matters only if the message was read as a default
    // instance.
    const int relation = classify(path);
    // The same path may be the list that holds this element, announcing a move: the element
    // now at the model's index is another one.
    // An unset message read as its default instance is found again once a change sets it.
    if (relation == SamePath || (relation >= ParentPath && relation <= HigherPath) ||
        (relation != UnrelatedPath && relation != SiblingPath && isDefaultInstance(*m_message)))
        resolveAndRebuild();
    else if (relation == ChildPath || relation == GrandchildPath)
        rebuild();
}

void ConfigModel::rootEndInsertRows(const QString &path)
{
    // Row signals name the list itself, as "a.list"; an index in the last segment would name an
    // element.
    Q_ASSERT_X(!path.split('.').last().contains('['), "ConfigModel",
               "!path.split('.').last().contains('[')");
    if (!m_valid || !m_root)
        return;
    // A list inside a sub-message needs no rebuild, because messageKeys leaves such lists out.
    const int relation = classify(path);
    if (relation == SamePath || (relation >= ParentPath && relation <= HigherPath) ||
        (relation >= ChildPath && relation <= DeeperPath && isDefaultInstance(*m_message)))
        resolveAndRebuild();
    else if (relation == ChildPath)
        // A list of the message itself grew: its key holds the whole list.
        rebuild();
}

void ConfigModel::rootEndRemoveRows(const QString &path)
{
    // Removing rows moves or replaces elements just as inserting does, so the same relations
    // decide what to refresh.
    rootEndInsertRows(path);
}

#include "moc_configmodel.cpp"
