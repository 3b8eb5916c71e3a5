/*
 * Moves CAN data between the document and DBC files and tells the outcome to the log and the user.
 * An import has two stages: readFile parses the file into a FileRead without touching the
 * document, then importDbc checks the target list, takes a read it was given or makes one, and
 * appends the result. The last segment of the path decides what is read: enums, a transmit group,
 * or otherwise a receive group. As a read can be made ahead of time, enum ids are checked again
 * and signals are bound when the rows are added. Export goes by the type of the message instead.
 */
#include "dbcverbs.h"

#include "configroot.h"
#include "dbcexport.h"
#include "dbcimport.h"
#include "displaytouser.h"
#include "messages.pb.h"
#include "protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <vector>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QUrl>

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace ProtobufReflection;

namespace DbcVerbs {

namespace {

// The texts the user sees of an import or export: the outcome the log states, with what the
// user needs to know beside it. An import that had to pass over lines of the file did not bring
// in all the user asked for, and is told as a failure.
class UserText
{
    // Gives the class a tr() without making it a QObject. The functions outside the class call
    // UserText::tr, so their texts share this one translation context.
    Q_DECLARE_TR_FUNCTIONS(DbcVerbs)

public:
    static void notice(const QString &text) { qCInfo(displayToUser).noquote() << text; }
    static void failure(const QString &text) { qCWarning(displayToUser).noquote() << text; }

    // The text, and when lines of the file were passed over, how many and where the first is.
    static void tell(const QString &text, const DbcImportReport &report, bool failed)
    {
        // `failed` decides the tone just when no line was skipped.
        if (report.skippedLines == 0) {
            failed ? failure(text) : notice(text);
            return;
        }
        failure(tr("%1; lines that could not be read and were skipped: %2, the first at line %3")
                        .arg(text, QString::number(report.skippedLines),
                             QString::number(report.firstSkippedLine)));
    }

    // A file URL as the user knows the file: its path.
    static QString shown(const QString &fileUrl)
    {
        // Text that is no file URL, such as a plain path, is shown unchanged.
        const QUrl url(fileUrl, QUrl::TolerantMode);
        return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : fileUrl;
    }
};

// Appending a message of another type to a repeated field aborts inside protobuf, so the
// target's element type is checked before the file is read.
bool holdsMessagesOf(const FieldDescriptor *field, const Descriptor *type, const QString &segment)
{
    // A compiled-in message type has one descriptor, so comparing pointers compares types. For a
    // field of numbers or strings message_type() is null, which fails here too.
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
    // The range includes both ends: 3 elements added to a list of 4 are rows 4 to 6. `elements`
    // must not be empty, or the range would end before it starts; importEnums returns early in
    // that case and importGroup passes exactly one.
    emit root->beginInsertRows(path, first, first + count - 1);
    // The elements are copied, so the document does not depend on how long the read result lives.
    for (const Message *element : elements)
        reflection->AddMessage(parent, field)->CopyFrom(*element);
    emit root->endInsertRows(path);
    return { path, first, count };
}

// Why a file gave nothing, for the user: it could not be read (to its end), or is too large to be
// a DBC file.
QString unreadable(const DbcImportReport &report)
{
    // The size is asked about first, so a file that is too large is told as that even if a read
    // failure was noted as well.
    if (report.tooLarge)
        return UserText::tr("the file is larger than a DBC file can be (%1 MiB)")
                .arg(maxDbcFileBytes / (1024 * 1024));
    if (!report.readFailure.isEmpty())
        return UserText::tr("the file could not be read to its end: %1").arg(report.readFailure);
    return UserText::tr("the file cannot be read");
}

ImportedRows importEnums(ConfigRoot *root, const QString &path, Message *parent,
                         const FieldDescriptor *field, const FileRead &read)
{
    // Worked out before the rows are appended: afterwards the new enums would themselves count
    // towards the largest id.
    const quint32 firstId = nextEnumId(root, path);
    const QString &file = read.file;
    const DbcImportReport &report = read.report;
    if (!read.enums || read.enums->enums_size() == 0) {
        qWarning() << "No enums found in DBC file:" << file;
        // A file that was opened and is within the size limit is told without a reason; otherwise
        // unreadable supplies one.
        UserText::tell(report.opened && !report.tooLarge
                               ? UserText::tr("No enums found in DBC file: %1").arg(file)
                               : UserText::tr("No enums found in DBC file: %1 (%2)")
                                         .arg(file, unreadable(report)),
                       report, true);
        return {};
    }
    std::vector<const Message *> elements;
    for (const api::UserEnum &userEnum : read.enums->enums())
        elements.push_back(&userEnum);
    ImportedRows rows = append(root, path, parent, field, elements);
    // Read while the list may have grown: the ids follow what the list holds now.
    if (read.firstId != firstId) {
        const google::protobuf::Reflection *reflection = parent->GetReflection();
        // Numbers the new rows again in their order: if the read began at 5 and the list's largest
        // id has since become 7, three new enums get 8, 9 and 10. The cast rests on importDbc
        // having checked the element type.
        for (int i = 0; i < rows.count; ++i)
            static_cast<api::UserEnum *>(
                    reflection->MutableRepeatedMessage(parent, field, rows.first + i))
                    ->set_id(firstId + quint32(i));
    }
    qInfo() << "Successfully imported" << rows.count << "enums from DBC file:" << file
            << "(starting from ID" << firstId << ")";
    UserText::tell(UserText::tr("Successfully imported %1 enums from DBC file: %2 (starting from "
                                "ID %3)")
                           .arg(QString::number(rows.count), file, QString::number(firstId)),
                   report, false);
    return rows;
}

// Adds the group that was read for the wanted direction. A read that holds just the other
// direction finds no group here and ends as a failed import.
ImportedRows importGroup(ConfigRoot *root, const QString &path, Message *parent,
                         const FieldDescriptor *field, const FileRead &read, bool transmit,
                         ChannelManagerCommon *catalogue)
{
    const QString &file = read.file;
    const DbcImportReport &report = read.report;
    Message *group = nullptr;
    // The const of FileRead does not reach through its pointers: binding works on the group in
    // place, and has to happen before append copies it into the document.
    if (transmit && read.transmit) {
        bindDbcSignals(read.transmit.get(), catalogue);
        group = read.transmit.get();
    } else if (!transmit && read.receive) {
        bindDbcSignals(read.receive.get(), catalogue);
        group = read.receive.get();
    }
    if (!group) {
        qWarning() << (transmit ? "Failed to import DBC file as TX:"
                                : "Failed to import DBC file as RX:")
                   << file;
        // A file that could be opened and still gave no group gets a reason of its own, as
        // unreadable would tell the user something else.
        const QString reason = report.opened && !report.tooLarge
                ? UserText::tr("no message could be read from it")
                : unreadable(report);
        UserText::tell(
                transmit
                        ? UserText::tr("Failed to import DBC file as TX: %1 (%2)").arg(file, reason)
                        : UserText::tr("Failed to import DBC file as RX: %1 (%2)")
                                  .arg(file, reason),
                report, true);
        return {};
    }
    // The file becomes one element of the list, so the count is 1 however many messages the group
    // holds.
    const ImportedRows rows = append(root, path, parent, field, { group });
    qInfo() << (transmit ? "Successfully imported DBC file as new Tx message group:"
                         : "Successfully imported DBC file as new Rx message group:")
            << file;
    UserText::tell(
            transmit ? UserText::tr("Successfully imported DBC file as new Tx message group: %1")
                               .arg(file)
                     : UserText::tr("Successfully imported DBC file as new Rx message group: %1")
                               .arg(file),
            report, false);
    return rows;
}

// The whole name has to match, with case ignored: "Enums" passes, "userEnums" does not.
bool namesEnums(const QString &segment)
{
    return segment.compare(QLatin1StringView("enums"), Qt::CaseInsensitive) == 0;
}

// Part of the name is enough, with case ignored: "canTxGroups" and "transmitList" both count.
// readFile and importDbc share this test, so a file is read for the same direction as it is added
// for.
bool namesTransmit(const QString &segment)
{
    return segment.contains(QLatin1StringView("tx"), Qt::CaseInsensitive) ||
            segment.contains(QLatin1StringView("transmit"), Qt::CaseInsensitive);
}

// Text without the file scheme is taken to be a path already and is returned as it is.
QString localFile(const QString &named)
{
    return named.startsWith(QLatin1StringView("file://")) ? QUrl(named).toLocalFile() : named;
}

}

void exportDbc(ConfigRoot *root, const QString &path, const QString &fileUrl,
               ChannelManagerCommon *catalogue)
{
    const QString shown = UserText::shown(fileUrl);
    // Looked up for reading, so an export creates no message in the document.
    const Message *message = findMessage(root->message(), path);
    if (!message) {
        qWarning() << "Invalid path" << path;
        UserText::failure(UserText::tr("Failed to export to DBC format: %1 (%2)")
                                  .arg(shown, UserText::tr("the data set is not known")));
        return;
    }
    QString error;
    // The cast gives null for a message of another type, so the transmit and receive groups are
    // tried in turn, and whatever is neither falls through to the refusal at the end.
    if (const auto *transmit =
                google::protobuf::DynamicCastToGenerated<api::CanTxMessageGroup>(message)) {
        if (exportCanTxGroupToDbc(*transmit, fileUrl, catalogue, &error)) {
            qInfo() << "Successfully exported CAN Tx data set to DBC format:" << fileUrl;
            UserText::notice(UserText::tr("Successfully exported CAN Tx data set to DBC format: %1")
                                     .arg(shown));
        } else {
            qWarning() << "Failed to export CAN Tx data set to DBC format:" << fileUrl;
            UserText::failure(
                    UserText::tr("Failed to export CAN Tx data set to DBC format: %1 (%2)")
                            .arg(shown, error));
        }
        return;
    }
    if (const auto *receive =
                google::protobuf::DynamicCastToGenerated<api::CanRxMessageGroup>(message)) {
        if (exportCanRxGroupToDbc(*receive, fileUrl, catalogue, &error)) {
            qInfo() << "Successfully exported CAN Rx data set to DBC format:" << fileUrl;
            UserText::notice(UserText::tr("Successfully exported CAN Rx data set to DBC format: %1")
                                     .arg(shown));
        } else {
            qWarning() << "Failed to export CAN Rx data set to DBC format:" << fileUrl;
            UserText::failure(
                    UserText::tr("Failed to export CAN Rx data set to DBC format: %1 (%2)")
                            .arg(shown, error));
        }
        return;
    }
    qWarning() << "Unsupported message type for DBC export:"
               << QString::fromStdString(message->GetDescriptor()->name());
    UserText::failure(UserText::tr("Failed to export to DBC format: %1 (%2)")
                              .arg(shown, UserText::tr("only a CAN data set can be exported")));
}

std::shared_ptr<const FileRead> readFile(const QString &path, const QString &file, quint32 firstId)
{
    auto read = std::make_shared<FileRead>();
    read->named = file;
    read->file = localFile(file);
    // Kept with the result so that importEnums can see whether the list has moved on since the ids
    // were given out.
    read->firstId = firstId;
    // The result is a valid object without contents; importDbc turns it down by its empty file
    // name.
    if (read->file.isEmpty())
        return read;
    const QString segment = splitPath(path).segment;
    // Signals are bound to the catalogue's channels when the data set is added, on the thread
    // that owns the catalogue.
    if (namesEnums(segment))
        read->enums = importUserEnumsFromDbc(read->file, firstId, &read->report);
    else if (namesTransmit(segment))
        read->transmit = importCanTxGroupFromDbc(read->file, nullptr, QString(), &read->report);
    else
        read->receive = importCanRxGroupFromDbc(read->file, nullptr, QString(), &read->report);
    return read;
}

// Gives one more than the largest id and does not fill gaps: ids 1, 2 and 9 give 10. An empty
// list, or a path that names no list of enums, gives 1.
quint32 nextEnumId(ConfigRoot *root, const QString &path)
{
    const PathParts parts = splitPath(path);
    const Message *parent = findMessage(root->message(), parts.messagePath);
    const FieldDescriptor *field = parent ? findField(*parent, parts.segment) : nullptr;
    if (!field || !field->is_repeated() || field->message_type() != api::UserEnum::descriptor())
        return 1;
    quint32 largest = 0;
    const google::protobuf::Reflection *reflection = parent->GetReflection();
    for (int i = 0; i < reflection->FieldSize(*parent, field); ++i) {
        const auto &existing = static_cast<const api::UserEnum &>(
                reflection->GetRepeatedMessage(*parent, field, i));
        largest = qMax(largest, existing.id());
    }
    return largest + 1;
}

ImportedRows importDbc(ConfigRoot *root, const QString &path, const QVariant &value,
                       ChannelManagerCommon *catalogue)
{
    using ReadPointer = std::shared_ptr<const FileRead>;
    // The value is either a finished read or the name of a file, told apart by its exact type. Any
    // other type leaves `given` null and is taken as a name.
    const ReadPointer given = value.metaType() == QMetaType::fromType<ReadPointer>()
            ? value.value<ReadPointer>()
            : ReadPointer();
    const QString named = given ? given->named : value.toString();
    const QString file = given ? given->file : localFile(named);
    // Nothing was added: the user hears why, whichever check refused.
    const auto refuse = [&file](const QString &reason) {
        UserText::failure(UserText::tr("Failed to import DBC file: %1 (%2)").arg(file, reason));
        return ImportedRows {};
    };
    // Checked before the path is resolved for writing, so a missing name creates nothing in the
    // document.
    if (file.isEmpty()) {
        qWarning() << "Invalid filename for DBC import:" << named;
        UserText::failure(UserText::tr("Failed to import DBC file: no file was named"));
        return {};
    }

    const QString unknownList = UserText::tr("the list to import into is not known");
    const PathParts parts = splitPath(path);
    // May create an unset parent. When no rows are added in the end, the count of 0 makes
    // ConfigVerbs::apply unset it again.
    Message *parent = resolveMessagePath(root->message(), parts.messagePath);
    if (!parent) {
        qWarning() << "Invalid base path for DBC import:" << parts.messagePath;
        return refuse(unknownList);
    }
    const FieldDescriptor *field = findField(*parent, parts.segment);
    if (!field || !field->is_repeated()) {
        qWarning() << "Field" << parts.segment << "is not a repeated field";
        return refuse(unknownList);
    }

    if (namesEnums(parts.segment)) {
        if (!holdsMessagesOf(field, api::UserEnum::descriptor(), parts.segment))
            return refuse(unknownList);
        // The name goes in unconverted, because readFile turns a URL into a path itself. With a
        // read brought along, the file is not opened again.
        const ReadPointer read = given ? given : readFile(path, named, nextEnumId(root, path));
        return importEnums(root, path, parent, field, *read);
    }
    const bool transmit = namesTransmit(parts.segment);
    const Descriptor *groupType =
            transmit ? api::CanTxMessageGroup::descriptor() : api::CanRxMessageGroup::descriptor();
    if (!holdsMessagesOf(field, groupType, parts.segment))
        return refuse(unknownList);
    // The id plays no part for a group; it is stored in the read and not looked at by importGroup.
    const ReadPointer read = given ? given : readFile(path, named, 1);
    return importGroup(root, path, parent, field, *read, transmit, catalogue);
}

}
