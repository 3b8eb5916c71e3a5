/*
 * Turns one receive or transmit message group into DBC text and either returns it or replaces a
 * local file with it. Both kinds of group take the same path: the header with its node line first,
 * then a block per message with its signal lines, then the note. Each step appends to a byte array
 * that its caller owns, so pieces have to be appended in file order, and nothing is kept between
 * calls. The functions that return a QString or write to a stream wrap the same steps, so a single
 * piece reads as it does in the whole file.
 */
#include "dbcexport.h"

#include "channelmanagercommon.h"
#include "dbcstartbit.h"
#include "messages.pb.h"
#include "wholefilewriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

#include <QCoreApplication>
#include <QDebug>
#include <QSet>
#include <QTextStream>
#include <QUrl>

namespace {

// Closes the node line unless a message has this name already. appendSignal spells the same word
// as the receiver of each signal, so the two have to change together.
const QByteArray unnamedNode = QByteArrayLiteral("Vector__XXX");

char byteOrderDigit(api::SignalEndianness endianness)
{
    return endianness == api::BigEndian ? '0' : '1';
}

// The text is built as UTF-8 bytes: a group of thousands of signals is written in a few
// milliseconds.

void appendInteger(QByteArray &out, qint64 value)
{
    // A qint64 takes 20 characters at most, sign included, so the conversion cannot run out of
    // room and its error code is not looked at.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

// As QString::number(value, 'g', 10) writes it: at most 10 significant digits, exponent form
// below 1e-4 and from 1e10, no trailing zeros.
void appendDecimal(QByteArray &out, double value)
{
    // std::to_chars may put a minus sign before a NaN, so it is written by hand.
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    // Ten digits with sign, point and exponent take 17 characters at most, as in
    // -1.234567891e-300.
    char digits[32];
    const auto end =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 10)
                    .ptr;
    out.append(digits, end - digits);
}

void appendText(QByteArray &out, const std::string &text)
{
    out.append(text.data(), qsizetype(text.size()));
}

// The name with white space removed at both ends (Unicode white space, as QString has it).
QByteArray trimmedName(const std::string &name)
{
    // A byte from 0x80 up may belong to a wide space such as U+00A0, so a name with one at either
    // end takes the slower road through QString.
    const auto plain = [](char c) { return uchar(c) > ' ' && uchar(c) < 0x80; };
    if (!name.empty() && plain(name.front()) && plain(name.back()))
        return QByteArray(name.data(), qsizetype(name.size()));
    return QString::fromStdString(name).trimmed().toUtf8();
}

void appendSignal(QByteArray &out, const api::SignalConfig &signal, quint32 messageId,
                  ChannelManagerCommon *catalogue)
{
    // Name and units fall back separately: a channel with a name but no units still gets the units
    // stored in the signal.
    const QString channelName = catalogue ? catalogue->variableName(signal.channelid()) : QString();
    const QString channelUnits = catalogue ? catalogue->units(signal.channelid()) : QString();
    out += "  SG_ ";
    if (!channelName.isEmpty()) {
        out += channelName.toUtf8();
    } else if (!signal.dbcsignalname().empty()) {
        appendText(out, signal.dbcsignalname());
    } else {
        // The identifier without sign, as on the BO_ line, so that the name stays a DBC word.
        out += "SIG_";
        // For message 256 and a signal stored at bit 8 this gives SIG_256_8. The stored start bit
        // is used, also for big-endian signals, where the number after the colon is the converted
        // one.
        appendInteger(out, messageId);
        out += '_';
        appendInteger(out, signal.bitstart());
    }
    out += " : ";
    // Import calls DbcStartBit::fromDbc under the same condition; a change to one side alone would
    // shift big-endian signals on a round trip.
    const bool bigEndian = signal.endianness() == api::BigEndian;
    appendInteger(out,
                  bigEndian ? DbcStartBit::toDbc(signal.bitstart(), signal.length())
                            : signal.bitstart());
    out += '|';
    appendInteger(out, signal.length());
    out += '@';
    out += byteOrderDigit(signal.endianness());
    out += signal.issigned() ? '-' : '+';
    // The configuration keeps the encoding direction: its factor and offset are the reciprocal
    // and the negation of the DBC ones.
    out += " (";
    // A stored factor of 10 is written as 0.1. A factor of 0 has no reciprocal and is written as
    // 1, as import does for a DBC factor of 0.
    appendDecimal(out, signal.factor() == 0 ? 1.0 : 1.0 / signal.factor());
    out += ',';
    // Negating a zero would give -0, which appendDecimal would print with its sign. A stored
    // offset of 40 is written as -40.
    if (signal.offset() == 0)
        out += '0';
    else
        appendDecimal(out, -signal.offset());
    out += ") [0|65535] \"";
    if (!channelUnits.isEmpty())
        out += channelUnits.toUtf8();
    else
        appendText(out, signal.dbcunits());
    out += "\" Vector__XXX";
}

// Appends the BO_ line, the signal lines and the closing empty line. The name stands twice, as the
// message's and as its sending node's, which is why nodeNames collects message names.
void appendMessage(QByteArray &out, quint32 id, const std::string &storedName, qint64 length,
                   const google::protobuf::RepeatedPtrField<api::SignalConfig> &signalConfigs,
                   ChannelManagerCommon *catalogue)
{
    QByteArray name = trimmedName(storedName);
    // The number is lower-case hexadecimal without a prefix: identifier 256 gives MSG_100, or
    // MSG_80000100 with bit 31 set.
    if (name.isEmpty())
        name = "MSG_" + QByteArray::number(id, 16);
    out += "BO_ ";
    appendInteger(out, id);
    out += ' ';
    out += name;
    out += ": ";
    appendInteger(out, length);
    out += ' ';
    out += name;
    out += '\n';
    for (const api::SignalConfig &signal : signalConfigs) {
        appendSignal(out, signal, id, catalogue);
        out += '\n';
    }
    out += '\n';
}

// The cast to unsigned restores an identifier that import stored as a negative 32-bit pattern:
// -2147483392 is written as 2147483904, which is 256 with bit 31 set.
void appendMessage(QByteArray &out, const api::CanRxConfig &message,
                   ChannelManagerCommon *catalogue)
{
    // A receive message has no length of its own.
    appendMessage(out, quint32(message.canid()), message.name(), 8, message.signalconfigs(),
                  catalogue);
}

// The mark is set with a bitwise or, so an identifier that already carries it stays the same, and
// `extended` being false does not clear it.
void appendMessage(QByteArray &out, const api::CanTxConfig &message,
                   ChannelManagerCommon *catalogue, bool extended)
{
    // Bit 31 of a BO_ identifier marks a 29-bit frame.
    const quint32 id = quint32(message.canid()) | (extended ? 0x80000000u : 0u);
    appendMessage(out, id, message.name(), message.length(), message.signalconfigs(), catalogue);
}

void appendHeader(QByteArray &out, const QStringList &nodeNames)
{
    out += "VERSION \"\"\n\n"
           "NS_ :\n";
    for (const char *section : { "NS_DESC_",     "CM_",
                                 "BA_DEF_",      "BA_",
                                 "VAL_",         "CAT_DEF_",
                                 "CAT_",         "FILTER",
                                 "BA_DEF_DEF_",  "EV_DATA_",
                                 "ENVVAR_DATA_", "SGTYPE_",
                                 "SGTYPE_VAL_",  "BA_DEF_SGTYPE_",
                                 "BA_SGTYPE_",   "SIG_TYPE_REF_",
                                 "VAL_TABLE_",   "SIG_GROUP_",
                                 "SIG_VALTYPE_", "SIGTYPE_VALTYPE_" }) {
        out += section;
        out += '\n';
    }
    out += "BS_:\n\n";

    // QString's ordering compares UTF-16 code units, so upper case sorts before lower case.
    QStringList nodes = nodeNames;
    // Sorting a copy makes the node line independent of the order of the messages.
    std::sort(nodes.begin(), nodes.end());
    out += "BU_: ";
    out += nodes.join(u' ').toUtf8();
    // Added after the sort, so that it stands last: nodes B and A give "A B Vector__XXX", and no
    // nodes give the placeholder alone.
    if (!nodes.contains(QString::fromLatin1(unnamedNode))) {
        out += nodes.isEmpty() ? "" : " ";
        out += unnamedNode;
    }
    out += "\n\n";
}

// The distinct message names in message order, trimmed by the same function as on the BO_ lines so
// that both spellings agree. Empty names are left out.
template<typename Group>
QStringList nodeNames(const Group &group)
{
    QStringList names;
    // Spares a search through the whole list for each message of a large group.
    QSet<QByteArray> seen;
    for (const auto &message : group.configs()) {
        const QByteArray name = trimmedName(message.name());
        if (!name.isEmpty() && !seen.contains(name)) {
            seen.insert(name);
            names.append(QString::fromUtf8(name));
        }
    }
    return names;
}

template<typename Group>
QByteArray groupBytes(const Group &group, ChannelManagerCommon *catalogue)
{
    QByteArray out;
    // An estimate that saves reallocations; longer text still grows the array.
    out.reserve(4096 + group.configs_size() * 96);
    appendHeader(out, nodeNames(group));
    for (const auto &message : group.configs()) {
        // The choice has to be made at compile time: appendMessage has no overload that takes a
        // receive message with an extended flag, so a plain if would not compile for receive
        // groups.
        if constexpr (std::is_same_v<Group, api::CanTxMessageGroup>)
            appendMessage(out, message, catalogue, message.extendedid());
        else
            appendMessage(out, message, catalogue);
    }
    if (!group.note().empty()) {
        out += "\nCM_ \"";
        appendText(out, group.note());
        out += "\";\n";
    }
    return out;
}

template<typename Group>
bool exportGroup(const Group &group, const QString &fileUrl, ChannelManagerCommon *catalogue,
                 QString *error)
{
    // Empty for anything but a "file:" URL, a bare path without a scheme included; the check below
    // then fails before the file is opened.
    const QString path = QUrl(fileUrl, QUrl::TolerantMode).toLocalFile();
    // The user's old file stays whole unless the new one reached the disk completely.
    WholeFileWriter file(path);
    if (path.isEmpty() || !file.open()) {
        qWarning() << "Failed to open file for writing:" << fileUrl;
        if (error)
            *error = path.isEmpty() ? QCoreApplication::translate("DbcExport", "Not a local file")
                                    : file.errorString();
        return false;
    }
    // commit() runs only after a complete write. If either fails, the reason is taken from the
    // file; on success `error` is left untouched.
    if (file.write(groupBytes(group, catalogue)) && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

}

bool exportCanRxGroupToDbc(const api::CanRxMessageGroup &group, const QString &fileUrl,
                           ChannelManagerCommon *catalogue, QString *error)
{
    return exportGroup(group, fileUrl, catalogue, error);
}

bool exportCanTxGroupToDbc(const api::CanTxMessageGroup &group, const QString &fileUrl,
                           ChannelManagerCommon *catalogue, QString *error)
{
    return exportGroup(group, fileUrl, catalogue, error);
}

QByteArray dbcTextOfGroup(const api::CanRxMessageGroup &group, ChannelManagerCommon *catalogue)
{
    return groupBytes(group, catalogue);
}

QByteArray dbcTextOfGroup(const api::CanTxMessageGroup &group, ChannelManagerCommon *catalogue)
{
    return groupBytes(group, catalogue);
}

// The stream encodes the decoded text in its own encoding, so the result is UTF-8 only if the
// stream is set to that.
void writeDbcHeader(QTextStream &out, const QStringList &nodeNames)
{
    QByteArray header;
    appendHeader(header, nodeNames);
    out << QString::fromUtf8(header);
}

QString formatDbcRxMessage(const api::CanRxConfig &message, ChannelManagerCommon *catalogue)
{
    QByteArray block;
    appendMessage(block, message, catalogue);
    return QString::fromUtf8(block);
}

// The caller decides on the extended mark here; the message's own extendedid() is not consulted,
// whereas groupBytes passes it on.
QString formatDbcTxMessage(const api::CanTxConfig &message, ChannelManagerCommon *catalogue,
                           bool extended)
{
    QByteArray block;
    appendMessage(block, message, catalogue, extended);
    return QString::fromUtf8(block);
}

// `messageId` shows in the line only when neither the catalogue nor the signal itself supplies a
// name.
QString formatDbcSignal(const api::SignalConfig &signal, quint32 messageId,
                        ChannelManagerCommon *catalogue)
{
    QByteArray line;
    appendSignal(line, signal, messageId, catalogue);
    return QString::fromUtf8(line);
}

QString dbcByteOrderDigit(api::SignalEndianness endianness)
{
    return QString(QLatin1Char(byteOrderDigit(endianness)));
}
