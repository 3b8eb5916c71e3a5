/*
 * Builds the message for a failed write as translatable parts, or as a finished string by
 * rendering those parts in the current language. The text() with a heading goes through the one
 * without, and that through parts(), so the wording is chosen in one place.
 */
#include "filewritefailure.h"

#include <QCoreApplication>
#include <QDir>

namespace FileWriteFailure {

TextParts parts(const QString &path, const QString &reason)
{
    if (path.isEmpty())
        return TextParts::plain(reason);
    const QString shown = QDir::toNativeSeparators(path);
    if (reason.isEmpty())
        return TextParts("FileWriteFailure",
                         QT_TRANSLATE_NOOP("FileWriteFailure", "%1 could not be written"))
                .arg(shown);
    return TextParts("FileWriteFailure",
                     QT_TRANSLATE_NOOP("FileWriteFailure", "%1 could not be written (%2)"))
            .arg(shown)
            .arg(reason);
}

QString text(const QString &path, const QString &reason)
{
    return parts(path, reason).toString();
}

QString text(const QString &heading, const QString &path, const QString &reason)
{
    const QString failure = text(path, reason);
    // With neither path nor reason the failure is empty, and the heading stands without a dangling
    // colon.
    if (failure.isEmpty())
        return heading;
    //: What the user asked for, then which file could not be written and why.
    return QCoreApplication::translate("FileWriteFailure", "%1: %2").arg(heading, failure);
}

}
