/*
 * Reads change paths as text: which row and field a change below a list concerns, and whether one
 * path lies above another. The document form of holds() normalises both paths, then uses the text
 * form.
 */
#include "configchange.h"

#include "protobufreflection.h"

#include <QRegularExpression>

namespace ConfigChange {

ElementField elementField(const QString &changedPath, const QString &listPath)
{
    // The field path ends at the next bracket: "[3].a.b[1].c" gives row 3 and field "a.b".
    static const QRegularExpression pattern(QStringLiteral(R"(\[([\-0-9]+)\]\.([a-zA-Z0-9.]+))"));
    QString remainder = changedPath;
    if (!listPath.isEmpty())
        remainder.remove(listPath);
    const QRegularExpressionMatch match = pattern.match(remainder);
    ElementField result;
    if (!match.hasMatch())
        return result;
    result.matched = true;
    result.row = match.captured(1).toInt(&result.rowIsNumber);
    result.fieldPath = match.captured(2);
    return result;
}

bool holds(const QString &path, const QString &modelPath)
{
    if (modelPath.size() <= path.size() || !modelPath.startsWith(path))
        return false;
    if (path.isEmpty())
        return true;
    // "a.b" holds "a.b.c" and "a.b[2]" but not "a.bc"; the size test above ensures this character
    // exists.
    const QChar next = modelPath.at(path.size());
    return next == u'.' || next == u'[';
}

bool holds(const google::protobuf::Message *document, const QString &path,
           const QString &modelPath)
{
    return holds(ProtobufReflection::normalisePath(document, path),
                 ProtobufReflection::normalisePath(document, modelPath));
}

}
