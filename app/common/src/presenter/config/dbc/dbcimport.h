#pragma once

#include <memory>

#include <QList>
#include <QtGlobal>
#include <QString>

class ChannelManagerCommon;
class QIODevice;

namespace api {
class CanRxMessageGroup;
class CanTxConfig;
class CanTxMessageGroup;
class UserEnums;
}

// Reading DBC files: their messages and signals as a new CAN data set, or their value tables as
// new user enumerations. Each line is trimmed and handled by the rule its beginning selects;
// lines that fit no rule are skipped. The rules read a line as these regular expressions would,
// searched anywhere in the line, with ASCII classes (\d digits, \w letters, digits and
// underscore, \s white space):
//   BO_\s+(\d+)\s+(\w+)\s*:\s*(\d+)\s+(.+)
//   SG_\s+(\w+)\s*:\s*(\d+)\|(\d+)@([01])([+-])\s*\(([^,]+),([^)]+)\)\s*\[([^\|]+)\|([^\]]+)\]\s*"([^"]*)"\s*(.*)
//   VAL_\s+(\d+)\s+(\w+)\s+(.+);   whose list holds the pairs   (-?\d+)\s+"([^"]*)"
// Only a catalogue that is a ChannelManager binds signals to channels by variable name.

/// The largest file an import reads. The DBC files of whole vehicles run to a few megabytes; a
/// file far past that is no DBC file, and reading it would hold the memory and the time for
/// nothing: what an import builds takes several times the file's size.
inline constexpr qint64 maxDbcFileBytes = qint64(16) * 1024 * 1024;

/// Binds each signal of the data set that names a channel of the catalogue (by variable name) to
/// that channel, as an import with the catalogue does: a file read without the catalogue (off the
/// GUI thread, where the catalogue is not to be read) and bound here afterwards gives the same
/// data set. Only a catalogue that is a ChannelManager binds.
void bindDbcSignals(api::CanRxMessageGroup *group, ChannelManagerCommon *catalogue);
void bindDbcSignals(api::CanTxMessageGroup *group, ChannelManagerCommon *catalogue);

/// What a reading met besides what it returns, for the user: whether the file could be opened,
/// and the lines of the kinds it reads that it had to pass over (messages and signals for a data
/// set, value tables for enumerations; a signal before the first message counts too), with the
/// number of the first of them in the file (from 1). Lines of other kinds are no loss.
struct DbcImportReport
{
    bool opened = true;
    /// The file was not read: it is larger than maxDbcFileBytes (opened stays true).
    bool tooLarge = false;
    /// Why the file, opened, could not be read to its end (opened then false); empty otherwise.
    QString readFailure;
    int skippedLines = 0;
    int firstSkippedLine = 0;
};

/// The messages of the file with their signals, in file order; empty when the file cannot be
/// opened or holds no readable BO_ line.
QList<api::CanTxConfig> parseDbcMessages(const QString &filePath, ChannelManagerCommon *catalogue,
                                         DbcImportReport *report = nullptr);
/// The same from a device already open for reading in text mode.
QList<api::CanTxConfig> parseDbcMessages(QIODevice &device, ChannelManagerCommon *catalogue,
                                         DbcImportReport *report = nullptr);

/// A new data set named `groupName`, or after the file's base name when that is empty; null
/// when the file yields no message.
std::shared_ptr<api::CanRxMessageGroup> importCanRxGroupFromDbc(const QString &filePath,
                                                                ChannelManagerCommon *catalogue,
                                                                const QString &groupName,
                                                                DbcImportReport *report = nullptr);
std::shared_ptr<api::CanTxMessageGroup> importCanTxGroupFromDbc(const QString &filePath,
                                                                ChannelManagerCommon *catalogue,
                                                                const QString &groupName,
                                                                DbcImportReport *report = nullptr);

/// One enumeration per signal name that has a value table, the later table of a name replacing
/// the earlier one; ids from `firstId` up, in the order the names first appear in the file. Never
/// null: without any table, or when the file cannot be opened, the list is empty. Like a data
/// set, it lives on an arena of its own, for the caller to copy where it belongs.
std::shared_ptr<api::UserEnums> importUserEnumsFromDbc(const QString &filePath, quint32 firstId,
                                                       DbcImportReport *report = nullptr);
/// The same from a device already open for reading in text mode.
std::shared_ptr<api::UserEnums> importUserEnumsFromDbc(QIODevice &device, quint32 firstId,
                                                       DbcImportReport *report = nullptr);
