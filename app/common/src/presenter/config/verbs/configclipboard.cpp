/*
 * Moves parts of a configuration document, each a protobuf message addressed by a path, to and
 * from the system clipboard and fragment files. Copying and saving look the message up, serialise
 * it and pack the bytes. Pasting and loading go the other way: they find the message that owns the
 * path's last segment, match the type of the incoming data against the field there, and only then
 * change the document. The root's signals announce each change under the path it affects, inserted
 * rows being bracketed by a begin and an end. Refusals return false.
 */
#include "configclipboard.h"

#include "configroot.h"
#include "configverbs.h"
#include "displaytouser.h"
#include "filewritefailure.h"
#include "packager.h"
#include "protobufreflection.h"
#include "protojson.h"

#include <algorithm>
#include <memory>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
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
    // Copy and paste both build the format name here, from the copied message's type and from the
    // list's element type. A message of another type name is therefore not found under the name
    // paste asks for.
    QString application = QCoreApplication::applicationName();
    application.remove(u' ');
    return QStringLiteral("application/") + application + u'/' +
            QString::fromStdString(type->name());
}

// The header of a saved fragment: the type's full name and the format's version.
QString fragmentHeader(const google::protobuf::Descriptor *type)
{
    // Loading compares this whole string for equality, so a change to the number or to the package
    // makes fragments saved before it unloadable.
    return QString::fromStdString(type->full_name()) + QStringLiteral(" 1");
}

void tellUser(const QString &text)
{
    qCWarning(displayToUser).noquote() << text;
}

// What a fragment holds, as a header names it: the type without its package ("api.Alarm 1" ->
// "Alarm").
QString headerTypeName(const QString &header)
{
    const QString type = header.section(u' ', 0, 0);
    return type.section(u'.', -1);
}

}

// The clipboard is touched only once serialising has succeeded; a path that leads nowhere leaves
// its former contents in place.
void copy(ConfigRoot *root, const QString &path)
{
    const Message *message = findMessage(root->message(), path);
    if (!message) {
        qInfo() << "Invalid path" << path;
        return;
    }
    std::string bytes;
    if (!message->GetDescriptor() || !message->SerializeToString(&bytes))
        return;
    // Not deleted here, because the clipboard takes ownership of the data in setMimeData.
    auto *data = new QMimeData;
    data->setData(clipboardMimeType(message->GetDescriptor()),
                  Packager::packString(QByteArray::fromStdString(bytes)));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

// Inserts the clipboard's message into a list and returns true only if an element was added. The
// checks come before the first signal, so a refused paste changes no rows.
bool paste(ConfigRoot *root, const QString &path)
{
    const PathParts parts = splitPath(path);
    Message *message = ConfigVerbs::owningMessage(root, parts, path);
    if (!message)
        return false;
    // For a last segment such as "alarms[2]" the field is looked up as "alarms" and the index kept
    // apart; without an index the whole segment is the field name.
    const bool indexed = hasIndex(parts.segment);
    const IndexedSegment element = indexed ? splitIndexedSegment(parts.segment) : IndexedSegment {};
    const FieldDescriptor *field = findField(*message, indexed ? element.name : parts.segment);
    // Only a list of messages takes a pasted element; a single message field takes nothing.
    if (!field || !field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return false;
    const Reflection *reflection = message->GetReflection();
    // Taken before the insertion, this is also the index the appended element gets. In a list of
    // 3, index 1 pastes at 2, index 7 at 3 and index -4 at 0. The sum is made in 64 bits so that
    // the largest int cannot overflow.
    const int size = reflection->FieldSize(*message, field);
    const QString fieldPath =
            indexed ? ConfigVerbs::listPath(parts.messagePath, element.name) : path;
    // After the element named, at the end for the list itself; an index outside the list pastes
    // at the nearest end, so that the rows announced are those the element lands in.
    const int at = indexed ? int(std::clamp<qint64>(qint64(element.index) + 1, 0, size)) : size;

    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || data->formats().isEmpty()) {
        if (!data)
            qInfo() << "No mime data";
        else
            qInfo() << "Mime data empty";
        tellUser(QCoreApplication::translate("ConfigClipboard",
                                             "Nothing to paste: the clipboard is empty."));
        return false;
    }
    // A format the clipboard lacks gives an empty array, so a copied message of another type ends
    // in the refusal below.
    const QByteArray packed = data->data(clipboardMimeType(field->message_type()));
    if (packed.isEmpty()) {
        qInfo() << "Mime data empty";
        tellUser(QCoreApplication::translate(
                "ConfigClipboard",
                "Nothing to paste here: the clipboard holds nothing this list takes."));
        return false;
    }
    const QByteArray bytes = Packager::unpackString(packed);
    if (bytes.isEmpty()) {
        qInfo() << "DecodeMime data empty";
        tellUser(QCoreApplication::translate(
                "ConfigClipboard", "Nothing pasted: what the clipboard holds could not be read."));
        return false;
    }

    // From here to endInsertRows there must be no early return, or the insertion announced would
    // never be closed.
    emit root->beginInsertRows(fieldPath, at, at);
    Message *pasted = reflection->AddMessage(message, field);
    // What does not parse is not reported; the element keeps what was read.
    pasted->ParsePartialFromArray(bytes.constData(), int(bytes.size()));
    // AddMessage can only append, so the new element is swapped down to its place, the others
    // keeping their order. With size 3 and at 1, "a b c X" becomes "a b X c" and then "a X b c".
    for (int i = size; i > at; --i)
        reflection->SwapElements(message, field, i, i - 1);
    emit root->endInsertRows(fieldPath);
    return true;
}

void saveFragment(ConfigRoot *root, const QString &path, const QString &fileUrl)
{
    // A URL that is not a local file gives an empty path; the failure text then shows the URL as
    // it was passed.
    const QString localPath = QUrl(fileUrl).toLocalFile();
    const Message *message = findMessage(root->message(), path);
    if (!message) {
        qInfo() << "Invalid path" << path;
        return;
    }
    std::string bytes;
    if (!message->GetDescriptor() || !message->SerializeToString(&bytes))
        return;
    QString error;
    if (!Packager::packFileWithHeader(localPath, fragmentHeader(message->GetDescriptor()),
                                      QByteArray::fromStdString(bytes), &error)) {
        qInfo().noquote() << "Could not export" << path << "to" << localPath << error;
        tellUser(FileWriteFailure::text(
                QCoreApplication::translate("ConfigClipboard", "Export failed"),
                localPath.isEmpty() ? fileUrl : localPath, error));
    }
}

// The path decides what happens: with an empty last segment the owning message itself is replaced,
// with an index that element is replaced, a bare list name appends an element, and a single
// message field is replaced. True means the document was changed.
bool loadFragment(ConfigRoot *root, const QString &path, const QString &fileUrl)
{
    const QString localPath = QUrl(fileUrl).toLocalFile();
    const QString fileName = QFileInfo(localPath).fileName();
    const UnpackedFileWithHeader file = Packager::unpackFileWithHeader(localPath);
    if (!file.ok) {
        qInfo() << "Failed to load file";
        tellUser(QCoreApplication::translate("ConfigClipboard",
                                             "The file %1 could not be loaded: it is missing, "
                                             "damaged or not a saved part of a configuration.")
                         .arg(fileName));
        return false;
    }
    const PathParts parts = splitPath(path);
    Message *message = ConfigVerbs::owningMessage(root, parts, path);
    if (!message)
        return false;
    // A fragment of another type is refused wherever it would go: parsed into the target it
    // would leave a mix of both.
    const auto typeAccepted = [&](const google::protobuf::Descriptor *type) {
        if (file.header == fragmentHeader(type))
            return true;
        qInfo() << "Incorrect message type";
        tellUser(QCoreApplication::translate("ConfigClipboard",
                                             "The file %1 is of another kind (%2) than what goes "
                                             "here (%3): nothing was loaded.")
                         .arg(fileName, headerTypeName(file.header),
                              QString::fromStdString(type->name())));
        return false;
    };
    // Read whole into a message of its own first: the document changes only when it parsed.
    const auto parse = [&](const Message &prototype) {
        // A missing required field does not fail a partial parse; malformed bytes do, and the
        // caller then gets null after the user was told.
        std::unique_ptr<Message> parsed(prototype.New());
        if (parsed->ParsePartialFromArray(file.payload.constData(), int(file.payload.size())))
            return parsed;
        qInfo() << "Failed to parse load file contents";
        tellUser(QCoreApplication::translate("ConfigClipboard",
                                             "The file %1 could not be read: nothing was loaded.")
                         .arg(fileName));
        // Spelt out rather than nullptr, since both returns of the lambda must have the same type
        // for it to be deduced.
        return std::unique_ptr<Message>();
    };
    // Swapping exchanges the contents in place, so the target stays the same object in its parent;
    // its old contents are freed with the parsed message.
    const auto replace = [&parse](Message *target) {
        std::unique_ptr<Message> parsed = parse(*target);
        if (parsed)
            target->GetReflection()->Swap(target, parsed.get());
        return bool(parsed);
    };

    if (parts.segment.isEmpty()) {
        if (!typeAccepted(message->GetDescriptor()) || !replace(message))
            return false;
        emit root->messageChanged();
        return true;
    }
    const Reflection *reflection = message->GetReflection();
    if (hasIndex(parts.segment)) {
        const IndexedSegment element = splitIndexedSegment(parts.segment);
        const FieldDescriptor *field = findField(*message, element.name);
        if (!field || !field->is_repeated() ||
            field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            qInfo() << "Illegal file load on non-repeated message field : " << parts.segment;
            return false;
        }
        // Unlike paste, which clamps, replacing needs an element that exists.
        if (element.index < 0 || element.index >= reflection->FieldSize(*message, field)) {
            qInfo() << "Index out of bounds" << element.index;
            return false;
        }
        if (!typeAccepted(field->message_type()) ||
            !replace(reflection->MutableRepeatedMessage(message, field, element.index)))
            return false;
        emit root->dataChanged(path);
        return true;
    }
    const FieldDescriptor *field = findField(*message, parts.segment);
    if (!field || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return false;
    if (!typeAccepted(field->message_type()))
        return false;
    // The prototype comes from the factory, not from the field: a list may have no element to copy
    // the type from, and MutableMessage would set an unset field before the parse is known to
    // succeed.
    std::unique_ptr<Message> parsed =
            parse(*reflection->GetMessageFactory()->GetPrototype(field->message_type()));
    if (!parsed)
        return false;
    if (field->is_repeated()) {
        const int size = reflection->FieldSize(*message, field);
        emit root->beginInsertRows(path, size, size);
        // The list takes ownership of the message, hence the release.
        reflection->AddAllocatedMessage(message, field, parsed.release());
        emit root->endInsertRows(path);
        return true;
    }
    Message *target = reflection->MutableMessage(message, field);
    target->GetReflection()->Swap(target, parsed.get());
    emit root->dataChanged(path);
    return true;
}

// Clearing first means a null document leaves an empty clipboard rather than the old contents. The
// JSON goes out as plain text, which paste does not take, as it looks only for its own format.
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
