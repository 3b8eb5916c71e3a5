/*
 * Copies a repeated message field of a configuration document into a QVariantList of maps, one per
 * element. A change of root, path, message, data or rows ends in read(), the one place that writes
 * m_list. read() rebuilds the whole list and signals it only when it differs, so listeners don't
 * notice a call that finds nothing new.
 */
#include "configvariantlistmodel.h"

#include "configchange.h"
#include "protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QDebug>
#include <QVariantMap>

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace ProtobufReflection;

ConfigVariantListModel::ConfigVariantListModel(QObject *parent) : QObject(parent)
{
    connect(this, &ConfigVariantListModel::pathChanged, this, &ConfigVariantListModel::read);
}

ConfigVariantListModel::~ConfigVariantListModel() = default;

ConfigRoot *ConfigVariantListModel::root() const
{
    return m_root;
}

void ConfigVariantListModel::setRoot(ConfigRoot *root)
{
    if (!ConfigRoot::rebind(m_root, root, this))
        return;
    if (root) {
        connect(root, &ConfigRoot::messageChanged, this, &ConfigVariantListModel::read);
        connect(root, &ConfigRoot::dataChanged, this, &ConfigVariantListModel::rootDataChanged);
        // Only the end of a row change is followed: m_list holds copies, so nothing here dangles
        // while elements are freed.
        connect(root, &ConfigRoot::endInsertRows, this,
                &ConfigVariantListModel::rootEndInsertRows);
        connect(root, &ConfigRoot::endRemoveRows, this,
                &ConfigVariantListModel::rootEndRemoveRows);
    }
    emit rootChanged(root);
    read();
}

QString ConfigVariantListModel::path() const
{
    return m_path;
}

QVariantList ConfigVariantListModel::list() const
{
    return m_list;
}

bool ConfigVariantListModel::valid() const
{
    return m_valid;
}

bool ConfigVariantListModel::set_path(const QString &path)
{
    if (m_path == path)
        return false;
    m_path = path;
    emit pathChanged(m_path);
    return true;
}

void ConfigVariantListModel::read()
{
    // An invalid model keeps its last list; pages test valid first.
    const Message *document = m_root ? m_root->message() : nullptr;
    if (m_path.isEmpty() || !document) {
        setValid(false);
        return;
    }
    const PathParts parts = splitPath(m_path);
    const Message *message = findMessage(document, parts.messagePath);
    if (!message) {
        setValid(false);
        return;
    }
    const FieldDescriptor *field = findField(*message, parts.segment);
    // FieldSize() and GetRepeatedMessage() below may only be used on a repeated message field, so
    // any other kind has to stop here.
    if (!field || !field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
        qInfo() << "ConfigVariantListModel must point at a repeated field which is a message type";
        setValid(false);
        return;
    }

    const google::protobuf::Reflection *reflection = message->GetReflection();
    const Descriptor *type = field->message_type();
    const int size = reflection->FieldSize(*message, field);
    QVariantList list;
    list.reserve(size);
    for (int i = 0; i < size; ++i) {
        const Message &element = reflection->GetRepeatedMessage(*message, field, i);
        QVariantMap map;
        for (int f = 0; f < type->field_count(); ++f) {
            const FieldDescriptor *elementField = type->field(f);
            // Nested messages and repeated fields get no key. An element with id, name and a
            // repeated points field becomes a map of id and name.
            if (!elementField->is_repeated() &&
                elementField->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
                map.insert(QString::fromStdString(elementField->name()),
                           fieldToVariant(element, elementField));
        }
        list.append(map);
    }
    // Comparing by value keeps bindings quiet when a followed change left the scalars as they
    // were, such as an edit inside a nested message.
    if (list != m_list) {
        m_list = list;
        emit listChanged(m_list);
    }
    // Set last, so a handler of validChanged reads the list that belongs to the path.
    setValid(true);
}

void ConfigVariantListModel::follow(const QString &path)
{
    // Below the path the list itself changed; above it a move, overwrite or removal may have put
    // another element where the path points.
    if (path.startsWith(m_path) || (m_root && ConfigChange::holds(m_root->message(), path, m_path)))
        read();
}

void ConfigVariantListModel::rootEndInsertRows(const QString &path)
{
    follow(path);
}

void ConfigVariantListModel::rootEndRemoveRows(const QString &path)
{
    follow(path);
}

void ConfigVariantListModel::rootDataChanged(const QString &path)
{
    follow(path);
}

void ConfigVariantListModel::setValid(bool valid)
{
    if (m_valid == valid)
        return;
    m_valid = valid;
    emit validChanged(m_valid);
}

#include "moc_configvariantlistmodel.cpp"
