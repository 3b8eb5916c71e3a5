/*
 * Reads DBC text line by line and turns it into protobuf configuration objects. Both group imports
 * go through parseDbcMessages, which hands BO_ and SG_ lines to the DbcLine rules and hangs each
 * signal on the message read before it, so the order of the lines matters. The enumeration import
 * makes its own pass over the VAL_ lines, first collecting tables by signal name and then
 * numbering them. A line rule answers nullopt for a line it cannot read, and the callers pass over
 * it.
 */
#include "dbcimport.h"

#include "channelmanager.h"
#include "dbcstartbit.h"
#include "messages.pb.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// Without the Unicode option PCRE's \d, \w and \s are ASCII classes, which is what DBC names and
// numbers are made of.
const QRegularExpression messagePattern(QStringLiteral(R"(BO_\s+(\d+)\s+(\w+)\s*:\s*(\d+)\s+(.+))"));
// Captures in order: name, start bit, length, byte order, sign, factor, offset, minimum, maximum,
// units and the rest of the line. The limits and the rest must be there for a match but are not
// read. `SG_ Speed : 8|16@1+ (0.1,0) [0|250] "km/h" X` gives start 8, length 16, little-endian,
// unsigned, factor 0.1.
const QRegularExpression signalPattern(QStringLiteral(
        R"(SG_\s+(\w+)\s*:\s*(\d+)\|(\d+)@([01])([+-])\s*\(([^,]+),([^)]+)\)\s*\[([^\|]+)\|([^\]]+)\]\s*\"([^\"]*)\"\s*(.*))"));
// The greedy third group runs to the last semicolon, so one inside a quoted text does not cut the
// list short. The message id is matched but not read: tables are told apart by signal name alone.
const QRegularExpression valueTablePattern(QStringLiteral(R"(VAL_\s+(\d+)\s+(\w+)\s+(.+);)"));
const QRegularExpression valuePairPattern(QStringLiteral(R"((-?\d+)\s+\"([^\"]*)\")"));

// A decimal number that does not fit reads as 0.
qint32 toInt32(QStringView digits)
{
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : 0;
}

// Text that is no number reads as 0, which signal() then turns into a factor of 1 or an offset of
// 0.
double toDouble(QStringView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

std::string toStd(QStringView text)
{
    return text.toUtf8().toStdString();
}

// Trimming matters because the callers choose a rule by how the line begins, and SG_ lines are
// usually indented below their BO_ line.
template<typename Handle>
void forEachLine(QIODevice &device, Handle handle)
{
    // UTF-8 unless a byte-order mark says otherwise; LF and CR LF lines read alike.
    QTextStream in(&device);
    QString line;
    while (in.readLineInto(&line))
        handle(line.trimmed());
}

// The warning is the only sign of a failed open; the callers go on to return the same empty result
// as for a file without usable lines.
bool openDbc(QFile &file)
{
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        return true;
    qWarning() << "Cannot open DBC file:" << file.fileName();
    return false;
}

// baseName() stops at the first dot, so "car.v2.dbc" gives "car".
QString groupNameFor(const QString &filePath, const QString &groupName)
{
    return groupName.isEmpty() ? QFileInfo(filePath).baseName() : groupName;
}

}

namespace DbcLine {

// The pattern wants white space right after BO_, so a keyword that merely begins alike, such as
// BO_TX_BU_, gives nullopt although the caller's prefix test lets it through.
std::optional<api::CanTxConfig> message(QStringView line)
{
    const QRegularExpressionMatch match = messagePattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    // Read as unsigned because an extended identifier exceeds the signed range: 2147484672
    // (0x80000400) would fail as an int, but here keeps its bits and is stored as -2147482624.
    const uint id = match.capturedView(1).toUInt(&ok);
    api::CanTxConfig message;
    // The identifier's 32-bit pattern, bit 31 (the extended-frame mark) included.
    message.set_canid(qint32(ok ? id : 0u));
    message.set_name(toStd(match.capturedView(2)));
    message.set_length(toInt32(match.capturedView(3)));
    // A BO_ line says nothing about sending, so each message starts with the same trigger.
    message.set_triggertype(api::Periodic50Hz);
    return message;
}

std::optional<api::SignalConfig> signal(QStringView line, const ChannelManager *binder)
{
    const QRegularExpressionMatch match = signalPattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    api::SignalConfig signal;
    const QStringView name = match.capturedView(1);
    const qint32 start = toInt32(match.capturedView(2));
    const qint32 length = toInt32(match.capturedView(3));
    // In a DBC file 0 after the @ marks big-endian and 1 little-endian.
    const bool bigEndian = match.capturedView(4) == u'0';
    // DBC names a big-endian signal by its most significant bit, the configuration by its least
    // significant one, hence the need for the length. In 7|16@0 the signal begins at bit 7 and its
    // least significant bit is bit 8.
    signal.set_bitstart(bigEndian ? DbcStartBit::fromDbc(start, length) : start);
    signal.set_length(length);
    signal.set_endianness(bigEndian ? api::BigEndian : api::LittleEndian);
    signal.set_issigned(match.capturedView(5) == u'-');
    // The configuration keeps the encoding direction: the reciprocal factor, the negated offset.
    const double factor = toDouble(match.capturedView(6));
    // A DBC pair (0.1,-40) is stored as factor 10 and offset 40: physical 25 encodes as (25 + 40)
    // * 10 = 650, and 650 * 0.1 - 40 is 25 again. A factor of 0 has no reciprocal and becomes 1.
    signal.set_factor(factor == 0 ? 1.0 : 1.0 / factor);
    // A DBC offset of 0 is stored as +0, not -0, which would serialise as a set field.
    const double offset = -toDouble(match.capturedView(7));
    signal.set_offset(offset == 0 ? 0.0 : offset);
    const TavrelId::Raw channel =
            binder ? binder->findChannelIdByVariableName(name.toString()) : TavrelId::Raw(0);
    // Id 0 stands for "not bound". A bound signal carries only the channel id; an unbound one
    // keeps its DBC name and units instead.
    if (channel != 0) {
        signal.set_channelid(channel);
    } else {
        signal.set_dbcsignalname(toStd(name));
        signal.set_dbcunits(toStd(match.capturedView(10)));
    }
    return signal;
}

std::optional<ValueTable> valueTable(QStringView line)
{
    const QRegularExpressionMatch match = valueTablePattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    ValueTable table;
    // captured() copies, while a captured view points into the caller's line; the table outlives
    // that line and so must own its texts.
    table.signalName = match.captured(2);
    // `0 "N" 1 "First"` yields the pairs (0, N) and (1, First); whatever lies between pairs is
    // skipped.
    QRegularExpressionMatchIterator pairs = valuePairPattern.globalMatch(match.capturedView(3));
    while (pairs.hasNext()) {
        const QRegularExpressionMatch pair = pairs.next();
        table.values.append({ toInt32(pair.capturedView(1)), pair.captured(2) });
    }
    return table;
}

}

QList<api::CanTxConfig> parseDbcMessages(QIODevice &device, ChannelManagerCommon *catalogue)
{
    // Null for a missing catalogue or one of another class; the signals then keep their DBC names.
    const auto *binder = qobject_cast<const ChannelManager *>(catalogue);
    QList<api::CanTxConfig> messages;
    forEachLine(device, [&](const QString &line) {
        if (line.startsWith(QLatin1StringView("BO_"))) {
            if (auto message = DbcLine::message(line))
                messages.append(std::move(*message));
        } else if (line.startsWith(QLatin1StringView("SG_"))) {
            // Signals belong to the last message read; those before the first one are dropped.
            if (messages.isEmpty())
                return;
            // The entry is added only after the line has been read, so an unreadable SG_ line
            // leaves no empty signal behind.
            if (auto signal = DbcLine::signal(line, binder))
                *messages.last().add_signalconfigs() = std::move(*signal);
        }
    });
    return messages;
}

QList<api::CanTxConfig> parseDbcMessages(const QString &filePath, ChannelManagerCommon *catalogue)
{
    QFile file(filePath);
    if (!openDbc(file))
        return {};
    return parseDbcMessages(file, catalogue);
}

std::shared_ptr<api::CanTxMessageGroup>
importCanTxGroupFromDbc(const QString &filePath, ChannelManagerCommon *catalogue,
                        const QString &groupName)
{
    auto group = std::make_shared<api::CanTxMessageGroup>();
    group->set_name(toStd(groupNameFor(filePath, groupName)));
    QList<api::CanTxConfig> messages = parseDbcMessages(filePath, catalogue);
    // An unopenable file ends here too, and so logs a second warning after that of openDbc.
    if (messages.isEmpty()) {
        qWarning() << "Failed to parse DBC file:" << filePath;
        return nullptr;
    }
    group->mutable_configs()->Reserve(int(messages.size()));
    for (api::CanTxConfig &message : messages) {
        // Logged before the move below, after which the message's name and length can no longer be
        // relied on.
        qInfo() << "Added TX config:" << QString::fromStdString(message.name()) << "Length:"
                << message.length();
        *group->add_configs() = std::move(message);
    }
    return group;
}

std::shared_ptr<api::CanRxMessageGroup>
importCanRxGroupFromDbc(const QString &filePath, ChannelManagerCommon *catalogue,
                        const QString &groupName)
{
    auto group = std::make_shared<api::CanRxMessageGroup>();
    group->set_name(toStd(groupNameFor(filePath, groupName)));
    QList<api::CanTxConfig> messages = parseDbcMessages(filePath, catalogue);
    if (messages.isEmpty()) {
        qWarning() << "Failed to parse DBC file:" << filePath;
        return nullptr;
    }
    group->mutable_configs()->Reserve(int(messages.size()));
    for (api::CanTxConfig &message : messages) {
        // A received message has no length and no transmit settings.
        api::CanRxConfig *received = group->add_configs();
        // The two message types differ, so the shared fields are handed over one by one. Name and
        // signals are moved or swapped out of the local list, which is discarded afterwards.
        received->set_canid(message.canid());
        received->set_name(std::move(*message.mutable_name()));
        received->set_hasmultiplexor(message.hasmultiplexor());
        received->set_groupname_obsolete(std::move(*message.mutable_groupname_obsolete()));
        received->mutable_signalconfigs()->Swap(message.mutable_signalconfigs());
    }
    return group;
}

api::UserEnums importUserEnumsFromDbc(QIODevice &device, quint32 firstId)
{
    QList<DbcLine::ValueTable> tables;
    // Position in `tables` by signal name; positions stay valid because tables are only appended
    // or replaced in place.
    QHash<QString, qsizetype> tableOfName;
    forEachLine(device, [&](const QString &line) {
        if (!line.startsWith(QLatin1StringView("VAL_")))
            return;
        std::optional<DbcLine::ValueTable> table = DbcLine::valueTable(line);
        // A table without pairs is ignored before the lookup, so it cannot wipe out an earlier
        // table of the same name.
        if (!table || table->values.isEmpty())
            return;
        const auto known = tableOfName.constFind(table->signalName);
        if (known != tableOfName.cend()) {
            // Replacing in place keeps the first position: tables for Gear, Mode and Gear again
            // give Gear the id firstId with the later values, and Mode firstId + 1.
            tables[*known] = std::move(*table);
        } else {
            // The size before the append is the index the new table gets, and the name must be
            // read before the table is moved away.
            tableOfName.insert(table->signalName, tables.size());
            tables.append(std::move(*table));
        }
    });

    api::UserEnums enums;
    // Ids are given out only now, when replacements are settled, so they run without gaps.
    quint32 id = firstId;
    for (const DbcLine::ValueTable &table : std::as_const(tables)) {
        api::UserEnum *userEnum = enums.add_enums();
        userEnum->set_id(id);
        userEnum->set_name(toStd(table.signalName));
        for (const auto &[value, text] : table.values) {
            api::EnumValue *enumValue = userEnum->add_values();
            enumValue->set_value(value);
            enumValue->set_name(toStd(text));
        }
        qInfo() << "Extracted enum:" << table.signalName << "with" << table.values.size()
                << "values (ID:" << id << ")";
        ++id;
    }
    return enums;
}

api::UserEnums importUserEnumsFromDbc(const QString &filePath, quint32 firstId)
{
    QFile file(filePath);
    if (!openDbc(file))
        return {};
    return importUserEnumsFromDbc(file, firstId);
}
