#pragma once

#include <QStringView>
#include <QtGlobal>

/// How large a display file may be. A file travels to the display, and back from it, whole in one
/// call that holds its name and its bytes, and the display's calls carry at most 20 MiB: a larger
/// file can neither reach the display nor come back from it.
namespace DeviceFileSize {

/// The most one call to or from the display carries, its message as a whole.
inline constexpr qint64 callBytes = qint64(20) * 1024 * 1024;

/// The bytes of the call that carries a file of `bytes` under `name` (a relative name such as
/// "media/intro.mp4"): the file's name and bytes and the framing around them.
qint64 callSize(QStringView name, qint64 bytes);

/// Whether one call carries a file of `bytes` under `name`.
bool fitsOneCall(QStringView name, qint64 bytes);

/// The largest file one call carries under `name`.
qint64 largestFile(QStringView name);

}
