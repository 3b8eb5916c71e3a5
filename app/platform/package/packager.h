#pragma once

#include "packagecontainer.h"

#include <QByteArray>
#include <QString>

/// The result of reading a packed file.
struct UnpackedFile
{
    bool ok = false;
    QByteArray data;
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
QByteArray unpackString(const QByteArray &package);

bool packFile(const QString &path, const QByteArray &data);
UnpackedFile unpackFile(const QString &path);

bool packFileWithHeader(const QString &path, const QString &header, const QByteArray &data);
UnpackedFileWithHeader unpackFileWithHeader(const QString &path);

}
