#include "packager.h"

#include <algorithm>
#include <climits>
#include <optional>

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QSettings>

namespace {

// The built-in keys, shared by every installation so that files move between them.
constexpr char defaultAesKey[] = "qjOBUwbNgRoealbfvS3Ee94BZNJJjbdg";
constexpr char defaultMacKey[] = "bOWgVlGvBe9Cbd1UIQcVLVXfmbQKHiMB";

QByteArray keySetting(const QSettings &settings, const char *key, const char *fallback)
{
    const QByteArray value =
            settings.value(QLatin1String(key), QLatin1String(fallback)).toString().toUtf8();
    // The value itself never goes to the log.
    if (!PackageKeys::isKeyString(value.toStdString())) {
        qWarning() << "Ignoring the malformed setting" << key;
        return fallback;
    }
    return value;
}

std::optional<QByteArray> packBytes(const QByteArray &data)
{
    if (data.size() >= INT_MAX)
        return std::nullopt;
    const int bound = PackageContainer::packedBound(int(data.size()));
    QByteArray container(bound, Qt::Uninitialized);
    const int size = PackageContainer::pack(data.constData(), int(data.size()), container.data(),
                                            unsigned(bound), Packager::keys());
    if (size <= 0)
        return std::nullopt;
    container.truncate(size);
    return container;
}

enum class Outcome { Unpacked, Tampered, Failed };

struct Unpacking
{
    Outcome outcome = Outcome::Failed;
    int code = -1;
    QByteArray data;
};

// Deciphers in place, so package must be the caller's own copy once the MAC checked out.
Unpacking unpackBytes(QByteArray &package)
{
    const PackageKeys keys = Packager::keys();
    if (package.size() > INT_MAX ||
        !PackageContainer::verify(package.constData(), int(package.size()), keys))
        return { Outcome::Tampered, -1, {} };

    const int plain = PackageContainer::plainLength(package.constData(), unsigned(package.size()));
    if (plain < 0)
        return { Outcome::Failed, -1, {} };
    QByteArray out(plain, Qt::Uninitialized);
    const int result = PackageContainer::unpack(package.data(), int(package.size()), out.data(),
                                                int(out.size()), keys);
    if (result <= 0)
        return { Outcome::Failed, result, {} };
    out.truncate(result);
    return { Outcome::Unpacked, result, out };
}

}

PackageKeys Packager::keys()
{
    const QSettings settings;
    const QByteArray aes = keySetting(settings, aesKeySetting, defaultAesKey);
    const QByteArray mac = keySetting(settings, macKeySetting, defaultMacKey);
    return *PackageKeys::fromStrings(aes.toStdString(), mac.toStdString());
}

QByteArray Packager::packString(const QByteArray &data)
{
    auto container = packBytes(data);
    if (!container) {
        qInfo() << "Failed to package as string";
        return {};
    }
    return *container;
}

QByteArray Packager::unpackString(const QByteArray &package)
{
    QByteArray copy = package;
    copy.detach();
    Unpacking result = unpackBytes(copy);
    switch (result.outcome) {
    case Outcome::Unpacked:
        return result.data;
    case Outcome::Tampered:
        qInfo() << "Attemping to open a tampered with string";
        break;
    case Outcome::Failed:
        qInfo() << "Failed to unpack string" << result.code;
        break;
    }
    return {};
}

bool Packager::packFile(const QString &path, const QByteArray &data)
{
    auto container = packBytes(data);
    if (!container) {
        qInfo() << "Failed to package config";
        return false;
    }
    // Written aside and renamed over the old file, so a failed write keeps the previous file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write (a full disk, a size limit) reports no error by itself, so count the bytes.
    if (file.write(*container) != container->size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

UnpackedFile Packager::unpackFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // No container is that large, and reading it whole would only exhaust memory.
    Unpacking result;
    if (file.size() > INT_MAX) {
        result.outcome = Outcome::Tampered;
    } else {
        QByteArray package = file.readAll();
        result = unpackBytes(package);
    }
    switch (result.outcome) {
    case Outcome::Unpacked:
        return { true, result.data };
    case Outcome::Tampered:
        qInfo() << "Attemping to open a tampered with file";
        break;
    case Outcome::Failed:
        qInfo() << "Failed to unpack file" << result.code;
        break;
    }
    return {};
}

bool Packager::packFileWithHeader(const QString &path, const QString &header,
                                  const QByteArray &data)
{
    const QByteArray text = header.toLatin1();
    if (text.size() > headerSize) {
        qInfo() << "Header too big";
        return false;
    }
    QByteArray payload;
    payload.reserve(headerSize + data.size());
    payload.append(text);
    payload.append(headerSize - text.size(), '\0');
    payload.append(data);
    return packFile(path, payload);
}

UnpackedFileWithHeader Packager::unpackFileWithHeader(const QString &path)
{
    UnpackedFile file = unpackFile(path);
    if (!file.ok)
        return {};
    const char *begin = file.data.constData();
    const char *blockEnd = begin + std::min<qsizetype>(file.data.size(), headerSize);
    const char *textEnd = std::find(begin, blockEnd, '\0');
    UnpackedFileWithHeader result;
    result.header = QString::fromLatin1(begin, textEnd - begin);
    if (file.data.size() > headerSize)
        result.payload = file.data.remove(0, headerSize);
    result.ok = true;
    return result;
}
