/*
 * Mirrors the singular non-message fields of a protobuf message as properties for QML and writes
 * QML's assignments back. setMessage() fills the map from the message; valueChanged then carries
 * an assignment to modifyProtobufObject(), which changes the shared message and announces it with
 * userEdited.
 */
#include "protobufmapmodel.h"

#include "protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QDebug>

using google::protobuf::FieldDescriptor;

// Passing this to the base constructor lets QML see the derived class's own properties and methods
// beside the map's keys.
ProtobufMapModel::ProtobufMapModel(QObject *parent) : QQmlPropertyMap(this, parent)
{
    // Emitted only for values QML assigns, not for those inserted here.
    connect(this, &QQmlPropertyMap::valueChanged, this, &ProtobufMapModel::modifyProtobufObject);
}

ProtobufMapModel::~ProtobufMapModel() = default;

QQmlPropertyMap *ProtobufMapModel::data() const
{
    return m_data;
}

bool ProtobufMapModel::valid() const
{
    return m_valid;
}

bool ProtobufMapModel::set_data(QQmlPropertyMap *data)
{
    if (m_data == data)
        return false;
    m_data = data;
    emit dataChanged(m_data);
    return true;
}

void ProtobufMapModel::setMessage(std::shared_ptr<google::protobuf::Message> message)
{
    m_message = std::move(message);
    // A null message leaves earlier entries in the map; only valid turns false, and assignments
    // are then dropped.
    if (m_message) {
        const google::protobuf::Descriptor *type = m_message->GetDescriptor();
        for (int i = 0; i < type->field_count(); ++i) {
            const FieldDescriptor *field = type->field(i);
            if (!field->is_repeated() && field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
                insert(QString::fromStdString(field->name()),
                       ProtobufReflection::fieldToVariant(*m_message, field));
        }
    }
    const bool valid = m_message != nullptr;
    if (m_valid != valid) {
        m_valid = valid;
        emit validChanged(m_valid);
    }
}

void ProtobufMapModel::modifyProtobufObject(const QString &key, const QVariant &value)
{
    if (!m_message)
        return;
    const FieldDescriptor *field = ProtobufReflection::findField(*m_message, key);
    if (!field) {
        qWarning() << "Could not find field: " << key;
        return;
    }
    // Written before userEdited is sent, so its receivers find the new value in the message, the
    // same object setMessage() was given.
    ProtobufReflection::variantToField(m_message.get(), field, value);
    emit userEdited(m_message);
}

#include "moc_protobufmapmodel.cpp"
