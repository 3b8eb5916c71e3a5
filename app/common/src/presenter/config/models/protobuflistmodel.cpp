/*
 * Offers the elements of one repeated message field to views as rows, read straight from a message
 * it shares ownership of. setMessage() and clear() swap message, field, reflection and role table
 * together inside a reset, because rowCount() and data() rely on them matching. The message isn't
 * watched: length holds the count from the last of those calls, while rowCount() asks the message
 * each time.
 */
#include "protobuflistmodel.h"

#include "protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QDebug>

using google::protobuf::FieldDescriptor;

ProtobufListModel::ProtobufListModel(QObject *parent) : QAbstractListModel(parent) { }

ProtobufListModel::~ProtobufListModel() = default;

int ProtobufListModel::length() const
{
    return m_length;
}

void ProtobufListModel::setMessage(std::shared_ptr<google::protobuf::Message> message,
                                   const QString &fieldName)
{
    beginResetModel();
    m_message = std::move(message);
    m_reflection = m_message ? m_message->GetReflection() : nullptr;
    m_field = m_message ? ProtobufReflection::findField(*m_message, fieldName) : nullptr;
    // A null message ends here too, with the same warning, and the model then has no rows.
    if (!m_field || !m_field->is_repeated() ||
        m_field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
        qWarning() << "Could not find repeated field:" << fieldName;
        m_field = nullptr;
    }
    // Has to come before endResetModel(), since views may ask for roles and rows as soon as the
    // reset ends.
    buildRoleFields();
    endResetModel();
    setLength(rowCount());
}

void ProtobufListModel::clear()
{
    beginResetModel();
    m_message.reset();
    m_field = nullptr;
    m_reflection = nullptr;
    m_roleFields.clear();
    endResetModel();
    setLength(0);
}

int ProtobufListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_message || !m_field || !m_reflection)
        return 0;
    return m_reflection->FieldSize(*m_message, m_field);
}

QVariant ProtobufListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    // A role without a field, such as Qt::DisplayRole, gives a null pointer here and so an empty
    // variant.
    const FieldDescriptor *field = m_roleFields.value(role);
    if (!field)
        return {};
    const google::protobuf::Message &element =
            m_reflection->GetRepeatedMessage(*m_message, m_field, index.row());
    return ProtobufReflection::toQmlValue(ProtobufReflection::fieldToVariant(element, field));
}

QHash<int, QByteArray> ProtobufListModel::roleNames() const
{
    buildRoleFields();
    QHash<int, QByteArray> names;
    for (auto it = m_roleFields.cbegin(); it != m_roleFields.cend(); ++it)
        names.insert(it.key(), QByteArray::fromStdString(it.value()->name()));
    return names;
}

void ProtobufListModel::buildRoleFields() const
{
    m_roleFields.clear();
    if (!m_field)
        return;
    const google::protobuf::Descriptor *type = m_field->message_type();
    // Numbers go up only for fields that are kept: of the fields a, b and c with b repeated, a
    // gets Qt::UserRole and c gets Qt::UserRole + 1.
    int role = Qt::UserRole;
    for (int i = 0; i < type->field_count(); ++i) {
        if (!type->field(i)->is_repeated())
            m_roleFields.insert(role++, type->field(i));
    }
}

void ProtobufListModel::setLength(int length)
{
    if (m_length == length)
        return;
    m_length = length;
    emit lengthChanged(m_length);
}

#include "moc_protobuflistmodel.cpp"
