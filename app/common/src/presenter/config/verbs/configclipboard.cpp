#include "configclipboard.h"

#include "configroot.h"
#include "configverbs.h"
#include "packager.h"
#include "protobufreflection.h"
#include "protojson.h"

#include <algorithm>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using namespace ProtobufReflection;

namespace ConfigClipboard {

namespace {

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

}

void copy(ConfigRoot *root, const QString &path)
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

void paste(ConfigRoot *root, const QString &path)
{
    const PathParts parts = splitPath(path);
    Message *message = ConfigVerbs::owningMessage(root, parts, path);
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
    const QString fieldPath =
            indexed ? ConfigVerbs::listPath(parts.messagePath, element.name) : path;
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

void saveFragment(ConfigRoot *root, const QString &path, const QString &fileUrl)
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

void loadFragment(ConfigRoot *root, const QString &path, const QString &fileUrl, bool strict)
{
    const UnpackedFileWithHeader file = Packager::unpackFileWithHeader(QUrl(fileUrl).toLocalFile());
    if (!file.ok) {
        qInfo() << "Failed to load file";
        return;
    }
    const PathParts parts = splitPath(path);
    Message *message = ConfigVerbs::owningMessage(root, parts, path);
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

void copyDocumentAsJson(const Message *document)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    if (!document)
        return;
    clipboard->setText(ProtoJson::toJson(*document, ProtoJson::Layout::Indented),
                       QClipboard::Clipboard);
}

}
