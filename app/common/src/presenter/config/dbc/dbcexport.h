#pragma once

#include "constants.pb.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class ChannelManagerCommon;
class QTextStream;

namespace api {
class CanRxConfig;
class CanRxMessageGroup;
class CanTxConfig;
class CanTxMessageGroup;
class SignalConfig;
}

// Writing one CAN data set as a DBC file for other CAN tools: its messages, their signals and
// the data set's note. Signal names and units come from the catalogue where the signal's channel
// has them; a null catalogue knows no channel.

/// Writes the group to the local file that `fileUrl` names (a "file:" URL), replacing it. False
/// when the file cannot be opened (nothing is written then) or not every byte reached it (the
/// old file stays), with the reason in `error` when given.
bool exportCanRxGroupToDbc(const api::CanRxMessageGroup &group, const QString &fileUrl,
                           ChannelManagerCommon *catalogue, QString *error = nullptr);
bool exportCanTxGroupToDbc(const api::CanTxMessageGroup &group, const QString &fileUrl,
                           ChannelManagerCommon *catalogue, QString *error = nullptr);

/// The whole file of a group, UTF-8 text as the two exports write it.
QByteArray dbcTextOfGroup(const api::CanRxMessageGroup &group, ChannelManagerCommon *catalogue);
QByteArray dbcTextOfGroup(const api::CanTxMessageGroup &group, ChannelManagerCommon *catalogue);

/// The preamble and the node line; `nodeNames` are distinct and need not be sorted.
void writeDbcHeader(QTextStream &out, const QStringList &nodeNames);

/// One message block: its BO_ line, its signal lines and an empty line.
QString formatDbcRxMessage(const api::CanRxConfig &message, ChannelManagerCommon *catalogue);
QString formatDbcTxMessage(const api::CanTxConfig &message, ChannelManagerCommon *catalogue,
                           bool extended);

/// One SG_ line without its line ending; `messageId` as the message's BO_ line shows it.
QString formatDbcSignal(const api::SignalConfig &signal, quint32 messageId,
                        ChannelManagerCommon *catalogue);

QString dbcByteOrderDigit(api::SignalEndianness endianness);
