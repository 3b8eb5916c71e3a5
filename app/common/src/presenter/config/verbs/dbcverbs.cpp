#include "dbcverbs.h"

#include "configroot.h"
#include "dbcexport.h"
#include "dbcimport.h"
#include "messages.pb.h"
#include "protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <vector>

#include <QDebug>
#include <QUrl>

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace ProtobufReflection;

namespace DbcVerbs {

namespace {

// Appending a message of another type to a repeated field aborts inside protobuf, so the
// target's element type is checked before the file is read.
bool holdsMessagesOf(const FieldDescriptor *field, const Descriptor *type, const QString &segment)
{
    if (field->message_type() == type)
        return true;
    qWarning() << "Field" << segment << "does not hold" << QString::fromStdString(type->name());
    return false;
}

// Copies the imported elements to the end of the field, announced as one block of rows.
ImportedRows append(ConfigRoot *root, const QString &path, Message *parent,
                    const FieldDescriptor *field, const std::vector<const Message *> &elements)
{
    const int first = fieldSize(*parent, field);
    const int count = int(elements.size());
    const google::protobuf::Reflection *reflection = parent->GetReflection();
    emit root->beginInsertRows(path, first, first + count - 1);
    for (const Message *element : elements)
        reflection->AddMessage(parent, field)->CopyFrom(*element);
    emit root->endInsertRows(path);
    return { path, first, count };
}

ImportedRows importEnums(ConfigRoot *root, const QString &path, Message *parent,
                         const FieldDescriptor *field, const QString &file)
{
    quint32 largest = 0;
    const google::protobuf::Reflection *reflection = parent->GetReflection();
    for (int i = 0; i < reflection->FieldSize(*parent, field); ++i) {
        const auto &existing = static_cast<const api::UserEnum &>(
                reflection->GetRepeatedMessage(*parent, field, i));
        largest = qMax(largest, existing.id());
    }
    const quint32 firstId = largest + 1;
    const api::UserEnums enums = importUserEnumsFromDbc(file, firstId);
    if (enums.enums_size() == 0) {
        qWarning() << "No enums found in DBC file:" << file;
        return {};
    }
    std::vector<const Message *> elements;
    for (const api::UserEnum &userEnum : enums.enums())
        elements.push_back(&userEnum);
    const ImportedRows rows = append(root, path, parent, field, elements);
    qInfo() << "Successfully imported" << rows.count << "enums from DBC file:" << file
            << "(starting from ID" << firstId << ")";
    return rows;
}

ImportedRows importGroup(ConfigRoot *root, const QString &path, Message *parent,
                         const FieldDescriptor *field, const QString &file, bool transmit,
                         ChannelManagerCommon *catalogue)
{
    std::shared_ptr<Message> group;
    if (transmit)
        group = importCanTxGroupFromDbc(file, catalogue, QString());
    else
        group = importCanRxGroupFromDbc(file, catalogue, QString());
    if (!group) {
        qWarning() << (transmit ? "Failed to import DBC file as TX:"
                                : "Failed to import DBC file as RX:")
                   << file;
        return {};
    }
    const ImportedRows rows = append(root, path, parent, field, { group.get() });
    qInfo() << (transmit ? "Successfully imported DBC file as new Tx message group:"
                         : "Successfully imported DBC file as new Rx message group:")
            << file;
    return rows;
}

}

void exportDbc(ConfigRoot *root, const QString &path, const QString &fileUrl,
               ChannelManagerCommon *catalogue)
{
    const Message *message = resolveMessagePath(root->message(), path);
    if (!message) {
        qWarning() << "Invalid path" << path;
        return;
    }
    if (const auto *transmit =
                google::protobuf::DynamicCastToGenerated<api::CanTxMessageGroup>(message)) {
        if (exportCanTxGroupToDbc(*transmit, fileUrl, catalogue))
            qInfo() << "Successfully exported CAN Tx data set to DBC format:" << fileUrl;
        else
            qWarning() << "Failed to export CAN Tx data set to DBC format:" << fileUrl;
        return;
    }
    if (const auto *receive =
                google::protobuf::DynamicCastToGenerated<api::CanRxMessageGroup>(message)) {
        if (exportCanRxGroupToDbc(*receive, fileUrl, catalogue))
            qInfo() << "Successfully exported CAN Rx data set to DBC format:" << fileUrl;
        else
            qWarning() << "Failed to export CAN Rx data set to DBC format:" << fileUrl;
        return;
    }
    qWarning() << "Unsupported message type for DBC export:"
               << QString::fromStdString(message->GetDescriptor()->name());
}

ImportedRows importDbc(ConfigRoot *root, const QString &path, const QString &value,
                       ChannelManagerCommon *catalogue)
{
    QString file = value;
    if (file.startsWith(QLatin1StringView("file://")))
        file = QUrl(value).toLocalFile();
    if (file.isEmpty()) {
        qWarning() << "Invalid filename for DBC import:" << value;
        return {};
    }

    const PathParts parts = splitPath(path);
    Message *parent = resolveMessagePath(root->message(), parts.messagePath);
    if (!parent) {
        qWarning() << "Invalid base path for DBC import:" << parts.messagePath;
        return {};
    }
    const FieldDescriptor *field = findField(*parent, parts.segment);
    if (!field || !field->is_repeated()) {
        qWarning() << "Field" << parts.segment << "is not a repeated field";
        return {};
    }

    if (parts.segment.compare(QLatin1StringView("enums"), Qt::CaseInsensitive) == 0) {
        if (!holdsMessagesOf(field, api::UserEnum::descriptor(), parts.segment))
            return {};
        return importEnums(root, path, parent, field, file);
    }
    const bool transmit = parts.segment.contains(QLatin1StringView("tx"), Qt::CaseInsensitive) ||
            parts.segment.contains(QLatin1StringView("transmit"), Qt::CaseInsensitive);
    const Descriptor *groupType =
            transmit ? api::CanTxMessageGroup::descriptor() : api::CanRxMessageGroup::descriptor();
    if (!holdsMessagesOf(field, groupType, parts.segment))
        return {};
    return importGroup(root, path, parent, field, file, transmit, catalogue);
}

}
