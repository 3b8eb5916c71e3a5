#pragma once

#include "undorecord.h"

#include <optional>

#include <QString>

class ConfigRoot;
class ElementIds;

/// The records that take back the changes of lists and whole messages, and their replay. Paths
/// given here are positional ("a.b[2].c"); the records name elements by identity.
namespace UndoReplay {

/// The record that puts back `count` elements from `first` of the list at `listPath`, about to
/// be removed: their values and identities as they are now.
UndoRecord removal(ConfigRoot *root, ElementIds &ids, const QString &listPath, int first,
                   int count);

/// The record that takes out `count` elements just added from `first` to the list at `listPath`.
UndoRecord insertion(ConfigRoot *root, ElementIds &ids, const QString &listPath, int first,
                     int count);

/// The record that gives the message at `messagePath` ("" for the document) back what it holds
/// now; none when the path names no message.
std::optional<UndoRecord> snapshot(ConfigRoot *root, ElementIds &ids, const QString &messagePath);

/// The record that unsets again the outermost message on `messagePath` that is not set now, which
/// a command writing there will set; none when all of them are set.
std::optional<UndoRecord> creation(ConfigRoot *root, ElementIds &ids, const QString &messagePath);

/// Whether the message at `messagePath` is set (an element always is).
bool isSet(ConfigRoot *root, const QString &messagePath);

/// Replays an Insert, Erase or Restore record with the row and change signals a command emits,
/// and gives the record that takes it back. `changed` receives the path of what changed; it
/// stays empty (and the record comes back as it was) when an element the record names is gone.
UndoRecord replay(ConfigRoot *root, ElementIds &ids, const UndoRecord &record, QString *changed);

}
