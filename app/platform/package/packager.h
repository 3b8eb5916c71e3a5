#pragma once

#include "packagecontainer.h"

#include <functional>

#include <QByteArray>
#include <QString>

/// Why a packed file could not be read.
enum class UnpackFailure {
    None,
    /// The file could not be opened or read.
    Unreadable,
    /// The MAC does not verify: not one of our containers, or changed since it was written.
    Tampered,
    /// Sealed, but its head or LZ4 block is malformed, or its payload is empty.
    Malformed,
    /// It would unpack to more than the caller's bound; nothing was allocated for it.
    TooLarge,
};

/// The result of reading a packed file.
struct UnpackedFile
{
    bool ok = false;
    QByteArray data;
    UnpackFailure failure = UnpackFailure::Unreadable;
};

/// The result of reading a packed file that starts with a text header.
struct UnpackedFileWithHeader
{
    QByteArray payload;
    QString header;
    bool ok = false;
};

/// Packing and unpacking of byte arrays and files in the package container, with the log lines
/// that report failures. The keys come from settings so that each installation may choose its own;
/// the defaults are the same everywhere.
namespace Packager {

inline constexpr char aesKeySetting[] = "package/aesKey";
inline constexpr char macKeySetting[] = "package/macKey";
inline constexpr int headerSize = 1024;

/// The keys in the settings, each falling back to its built-in default when missing or malformed.
PackageKeys keys();

QByteArray packString(const QByteArray &data);

/// How far a file has been read, in bytes; called from the reading thread.
using ReadProgress = std::function<void(qint64 done, qint64 total)>;

/// The largest payload any packed file of the application may unpack to unless its reader says
/// otherwise: far above any such file, and far below what the format allows (2 GiB).
inline constexpr qint64 largestPayload = qint64(256) * 1024 * 1024;

/// The payload of the container, or nothing when it is not one of ours or claims a payload
/// above `maxPayload`.
QByteArray unpackString(const QByteArray &package, qint64 maxPayload = largestPayload);

/// Packs data into the file at path, replacing it whole; on failure the old file stays and, when
/// given, error says why (the writer's reason: a full disk, a folder that cannot be written).
bool packFile(const QString &path, const QByteArray &data, QString *error = nullptr);
/// Reads and unpacks the file. A container that claims a payload above `maxPayload`, or a file
/// too large to hold one within it, is refused before its payload is allocated.
UnpackedFile unpackFile(const QString &path, qint64 maxPayload = largestPayload,
                        const ReadProgress &progress = {});

bool packFileWithHeader(const QString &path, const QString &header, const QByteArray &data,
                        QString *error = nullptr);
UnpackedFileWithHeader unpackFileWithHeader(const QString &path);

}
