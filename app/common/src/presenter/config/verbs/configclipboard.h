#pragma once

#include <QString>

class ConfigRoot;

namespace google::protobuf {
class Message;
}

/// The clipboard and fragment-file verbs of ConfigurationPresenter::modify: a message copied or
/// saved whole, pasted or loaded back into the document. What the user asked for and did not
/// happen is told to the user.
namespace ConfigClipboard {

/// Puts the message at `path` on the clipboard in the format of its type.
void copy(ConfigRoot *root, const QString &path);

/// Inserts the clipboard's message after the element `path` names, or at the end of the list it
/// names. False when nothing was pasted.
bool paste(ConfigRoot *root, const QString &path);

/// Writes the message at `path` to the file `fileUrl` names, headed by its type.
void saveFragment(ConfigRoot *root, const QString &path, const QString &fileUrl);

/// Reads a saved fragment into the message at `path`, or appends it to the list `path` names. A
/// fragment of another type, or one that does not parse, is refused and changes nothing. False
/// when nothing was loaded.
bool loadFragment(ConfigRoot *root, const QString &path, const QString &fileUrl);

/// Puts the whole document on the clipboard as indented JSON text; clears it when there is none.
void copyDocumentAsJson(const google::protobuf::Message *document);

}
