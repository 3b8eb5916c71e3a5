#pragma once

#include <QString>

namespace google::protobuf {
class Message;
}

/// How the configuration models read the paths that a root's change signals carry.
namespace ConfigChange {

struct ElementField
{
    bool matched = false; ///< the remainder held "[row].field"
    bool rowIsNumber = false; ///< the bracket held a decimal number (else `row` is 0)
    int row = 0; ///< as written: may be negative
    QString fieldPath; ///< the field path inside the element, "." between names
};

/// The element and field of a change reported below a list: every occurrence of the list's own
/// path text is removed from the changed path, and the first "[row].field.path" of the remainder
/// is read.
ElementField elementField(const QString &changedPath, const QString &listPath);

/// Whether `path` names a message or list that holds `modelPath`, so that a change there may
/// replace, move or remove what the model shows: `modelPath` continues `path` with "." or "[".
bool holds(const QString &path, const QString &modelPath);

/// The same test with negative indices of both paths counted from the end of their lists in the
/// document as it is now.
bool holds(const google::protobuf::Message *document, const QString &path,
           const QString &modelPath);

}
