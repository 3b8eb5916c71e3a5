#pragma once

#include <memory>
#include <optional>

#include <QList>
#include <QString>
#include <QStringView>

class ChannelManager;
class ChannelManagerCommon;
class QIODevice;

namespace api {
class CanRxMessageGroup;
class CanTxConfig;
class CanTxMessageGroup;
class SignalConfig;
class UserEnums;
}

// Reading DBC files: their messages and signals as a new CAN data set, or their value tables as
// new user enumerations. Each line is trimmed and handled by the rule its beginning selects;
// lines that fit no rule are skipped. Only a catalogue that is a ChannelManager binds signals to
// channels by variable name.

/// The messages of the file with their signals, in file order; empty when the file cannot be
/// opened or holds no readable BO_ line.
QList<api::CanTxConfig> parseDbcMessages(const QString &filePath, ChannelManagerCommon *catalogue);
/// The same from a device already open for reading in text mode.
QList<api::CanTxConfig> parseDbcMessages(QIODevice &device, ChannelManagerCommon *catalogue);

/// A new data set named `groupName`, or after the file's base name when that is empty; null
/// when the file yields no message.
std::shared_ptr<api::CanRxMessageGroup>
importCanRxGroupFromDbc(const QString &filePath, ChannelManagerCommon *catalogue,
                        const QString &groupName);
std::shared_ptr<api::CanTxMessageGroup>
importCanTxGroupFromDbc(const QString &filePath, ChannelManagerCommon *catalogue,
                        const QString &groupName);

/// One enumeration per signal name that has a value table, the later table of a name replacing
/// the earlier one; ids from `firstId` up, in the order the names first appear in the file.
api::UserEnums importUserEnumsFromDbc(const QString &filePath, quint32 firstId);
/// The same from a device already open for reading in text mode.
api::UserEnums importUserEnumsFromDbc(QIODevice &device, quint32 firstId);

/// The rules for single trimmed lines.
namespace DbcLine {

/// A BO_ line as a message without signals.
std::optional<api::CanTxConfig> message(QStringView line);
/// An SG_ line as a signal; `binder` may be null (nothing is bound then).
std::optional<api::SignalConfig> signal(QStringView line, const ChannelManager *binder);

struct ValueTable
{
    QString signalName;
    QList<std::pair<qint32, QString>> values;
};
/// A VAL_ line; its value list may hold no pair.
std::optional<ValueTable> valueTable(QStringView line);

}
