/*
 * Turns a group of received or transmitted CAN messages into DBC text, and saves it to a file or
 * hands it back as a string. Both paths build the same text in memory: a header listing the nodes,
 * then a BO_ line per message with its SG_ lines, then the group's note. Templates serve both
 * kinds of group, and the messageText overloads pick the formatter for each. The catalogue may be
 * null; names and units then come from the signals themselves.
 */
#include "dbcexport.h"

#include "channelmanagercommon.h"
#include "dbcstartbit.h"
#include "messages.pb.h"

#include <algorithm>

#include <QDebug>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <QUrl>

namespace {

// formatDbcSignal spells the same word out as the receiver on its SG_ line, so a change here must
// be made there too.
const QString unnamedNode = QStringLiteral("Vector__XXX");

QString fromStd(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Ten significant digits hide the rounding noise of a reciprocal: 1/3 becomes 0.3333333333. The
// decimal sign is a point in any locale, which matters because a comma separates factor and
// offset.
QString number(double value)
{
    return QString::number(value, 'g', 10);
}

// A blank name is replaced by the identifier in hexadecimal, though the BO_ line gives it in
// decimal: 291 yields MSG_123. The name also ends the line as the sending node, trimmed just as
// nodeNames trims it for the BU_ list.
QString messageBlock(quint32 id, const std::string &storedName, int length,
                     const google::protobuf::RepeatedPtrField<api::SignalConfig> &signalConfigs,
                     ChannelManagerCommon *catalogue)
{
    QString name = fromStd(storedName).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("MSG_") + QString::number(id, 16);
    QString block = QStringLiteral("BO_ ") + QString::number(id) + u' ' + name + QStringLiteral(": ")
            + QString::number(length) + u' ' + name + u'\n';
    for (const api::SignalConfig &signal : signalConfigs)
        block += formatDbcSignal(signal, id, catalogue) + u'\n';
    block += u'\n';
    return block;
}

// Distinct message names in order of first appearance, blank ones left out; the set spares a
// search of the list for each message.
template<typename Group>
QStringList nodeNames(const Group &group)
{
    QStringList names;
    QSet<QString> seen;
    for (const auto &message : group.configs()) {
        const QString name = fromStd(message.name()).trimmed();
        if (!name.isEmpty() && !seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    }
    return names;
}

QString messageText(const api::CanRxConfig &message, ChannelManagerCommon *catalogue)
{
    return formatDbcRxMessage(message, catalogue);
}

QString messageText(const api::CanTxConfig &message, ChannelManagerCommon *catalogue)
{
    return formatDbcTxMessage(message, catalogue, message.extendedid());
}

template<typename Group>
QString groupText(const Group &group, ChannelManagerCommon *catalogue)
{
    QString text;
    QTextStream out(&text);
    writeDbcHeader(out, nodeNames(group));
    for (const auto &message : group.configs())
        out << messageText(message, catalogue);
    if (!group.note().empty())
        out << "\nCM_ \"" << fromStd(group.note()) << "\";\n";
    out.flush();
    return text;
}

template<typename Group>
bool exportGroup(const Group &group, const QString &fileUrl, ChannelManagerCommon *catalogue)
{
    // Only a file: URL yields a path. A bare "/tmp/a.dbc" gives an empty one, which the check
    // below turns into a failure.
    const QString path = QUrl(fileUrl, QUrl::TolerantMode).toLocalFile();
    // Written aside and renamed over the target at the end, so that a failed write leaves the
    // user's existing file as it was.
    QSaveFile file(path);
    // A writable file in a folder that takes no new files is still written, in place.
    file.setDirectWriteFallback(true);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning() << "Failed to open file for writing:" << fileUrl;
        return false;
    }
    const QByteArray bytes = groupText(group, catalogue).toUtf8();
    // A short write counts as a failure, and cancelling keeps the partial text from being renamed
    // over the target.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // The rename happens here, so success is known only from this result.
    return file.commit();
}

}

bool exportCanRxGroupToDbc(const api::CanRxMessageGroup &group, const QString &fileUrl,
                           ChannelManagerCommon *catalogue)
{
    return exportGroup(group, fileUrl, catalogue);
}

bool exportCanTxGroupToDbc(const api::CanTxMessageGroup &group, const QString &fileUrl,
                           ChannelManagerCommon *catalogue)
{
    return exportGroup(group, fileUrl, catalogue);
}

QString dbcTextOfGroup(const api::CanRxMessageGroup &group, ChannelManagerCommon *catalogue)
{
    return groupText(group, catalogue);
}

QString dbcTextOfGroup(const api::CanTxMessageGroup &group, ChannelManagerCommon *catalogue)
{
    return groupText(group, catalogue);
}

void writeDbcHeader(QTextStream &out, const QStringList &nodeNames)
{
    out << "VERSION \"\"\n\n"
           "NS_ :\n";
    for (const char *section :
         { "NS_DESC_", "CM_", "BA_DEF_", "BA_", "VAL_", "CAT_DEF_", "CAT_", "FILTER", "BA_DEF_DEF_",
           "EV_DATA_", "ENVVAR_DATA_", "SGTYPE_", "SGTYPE_VAL_", "BA_DEF_SGTYPE_", "BA_SGTYPE_",
           "SIG_TYPE_REF_", "VAL_TABLE_", "SIG_GROUP_", "SIG_VALTYPE_", "SIGTYPE_VALTYPE_" })
        out << section << '\n';
    out << "BS_:\n\n";

    // QString's ordering compares UTF-16 code units, so upper case sorts before lower case.
    QStringList nodes = nodeNames;
    // Sorting a copy makes the node list independent of message order. The placeholder is added
    // afterwards and so comes last, unless a message already bears that name: b and A give "A b
    // Vector__XXX".
    std::sort(nodes.begin(), nodes.end());
    if (!nodes.contains(unnamedNode))
        nodes.append(unnamedNode);
    out << "BU_: " << nodes.join(u' ') << "\n\n";
}

// The length is written as 8 and the identifier as stored; only the Tx form can add bit 31.
QString formatDbcRxMessage(const api::CanRxConfig &message, ChannelManagerCommon *catalogue)
{
    return messageBlock(quint32(message.canid()), message.name(), 8, message.signalconfigs(),
                        catalogue);
}

// An extended 0x123 is written as 2147483939, and a signal's fallback name carries that same
// number.
QString formatDbcTxMessage(const api::CanTxConfig &message, ChannelManagerCommon *catalogue,
                           bool extended)
{
    // Bit 31 of a BO_ identifier marks a 29-bit frame.
    const quint32 id = quint32(message.canid()) | (extended ? 0x80000000u : 0u);
    return messageBlock(id, message.name(), message.length(), message.signalconfigs(), catalogue);
}

// Name and unit fall back separately: the catalogue's text wins, then the one stored with the
// signal, so a line may mix both sources. Only the name has a third choice, such as SIG_291_12 for
// start bit 12 in message 291.
QString formatDbcSignal(const api::SignalConfig &signal, quint32 messageId,
                        ChannelManagerCommon *catalogue)
{
    QString name = catalogue ? catalogue->variableName(signal.channelid()) : QString();
    if (name.isEmpty())
        name = fromStd(signal.dbcsignalname());
    // The identifier without sign, as on the BO_ line, so that the name stays a DBC word.
    if (name.isEmpty())
        name = QStringLiteral("SIG_") + QString::number(messageId) + u'_'
                + QString::number(signal.bitstart());
    QString unit = catalogue ? catalogue->units(signal.channelid()) : QString();
    if (unit.isEmpty())
        unit = fromStd(signal.dbcunits());

    // A big-endian signal of 16 bits whose least significant bit is 8 starts at 7 in the file.
    const bool bigEndian = signal.endianness() == api::BigEndian;
    const qint32 start = bigEndian ? DbcStartBit::toDbc(signal.bitstart(), signal.length())
                                   : signal.bitstart();
    // The configuration keeps the encoding direction: its factor and offset are the reciprocal
    // and the negation of the DBC ones.
    const double factor = signal.factor() == 0 ? 1.0 : 1.0 / signal.factor();
    // Stored factor 4 and offset -40 are written as (0.25,40). A stored factor of 0 has no
    // reciprocal and is written as 1.
    const double offset = -signal.offset();

    // Negating an offset of 0 gives minus zero, which still compares equal to 0, so the fixed "0"
    // keeps a stray sign out of the line.
    return QStringLiteral("  SG_ ") + name + QStringLiteral(" : ") + QString::number(start) + u'|'
            + QString::number(signal.length()) + u'@' + dbcByteOrderDigit(signal.endianness())
            + (signal.issigned() ? u'-' : u'+') + QStringLiteral(" (") + number(factor) + u','
            + (offset == 0 ? QStringLiteral("0") : number(offset))
            + QStringLiteral(") [0|65535] \"") + unit + QStringLiteral("\" Vector__XXX");
}

// Any value but BigEndian gives 1, matching formatDbcSignal, which converts the start bit for
// BigEndian alone.
QString dbcByteOrderDigit(api::SignalEndianness endianness)
{
    return endianness == api::BigEndian ? QStringLiteral("0") : QStringLiteral("1");
}
