#pragma once

#include "textparts.h"

#include <QString>

/// How a file that could not be written is told, wherever the write was: the file as the user
/// knows its path and the system's reason, so that a full disk reads differently from a folder
/// that cannot be written. A heading says what the user asked for.
namespace FileWriteFailure {

/// "<file> could not be written (<reason>)"; without a reason, the file alone; without a file
/// (a path that is not a local one), the reason alone.
TextParts parts(const QString &path, const QString &reason);
QString text(const QString &path, const QString &reason);

/// "<heading>: <file> could not be written (<reason>)".
QString text(const QString &heading, const QString &path, const QString &reason);

}
