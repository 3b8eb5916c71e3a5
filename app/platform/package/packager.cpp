#include "packager.h"

#include "wholefilewriter.h"

#include <algorithm>
#include <climits>
#include <optional>

#include <QDebug>
#include <QFile>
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

enum class Outcome { Unpacked, Tampered, Failed, TooLarge };

struct Unpacking
{
    Outcome outcome = Outcome::Failed;
    int code = -1;
    QByteArray data;
};

// Deciphers in place, so package must be the caller's own copy once the MAC checked out.
Unpacking unpackBytes(QByteArray &package, qint64 maxPayload)
{
    const PackageKeys keys = Packager::keys();
    if (package.size() > INT_MAX ||
        !PackageContainer::verify(package.constData(), int(package.size()), keys))
        return { Outcome::Tampered, -1, {} };

    const int plain = PackageContainer::plainLength(package.constData(), unsigned(package.size()));
    if (plain < 0)
        return { Outcome::Failed, -1, {} };
    // The stored length sizes the buffer and bounds the decompression: a claim above the bound
    // is refused before anything is allocated for it.
    if (plain > maxPayload) {
        qInfo() << "Package payload of" << plain << "bytes refused; the bound is" << maxPayload;
        return { Outcome::TooLarge, -1, {} };
    }
    QByteArray out(plain, Qt::Uninitialized);
    const int result = PackageContainer::unpack(package.data(), int(package.size()), out.data(),
                                                int(out.size()), keys);
    if (result <= 0)
        return { Outcome::Failed, result, {} };
    out.truncate(result);
    return { Outcome::Unpacked, result, out };
}

// The whole file, read in pieces so that the reader can tell how far it is and so that a file
// growing past `limit` (a pipe, a file still being written) is never held whole; nothing when it
// cannot be read whole, and `tooLarge` set when it passed the limit.
std::optional<QByteArray> readWhole(QFile &file, qint64 limit,
                                    const Packager::ReadProgress &progress, bool *tooLarge)
{
    constexpr qint64 piece = 1 << 20;
    const qint64 expected = file.isSequential() ? -1 : file.size();
    QByteArray contents;
    contents.reserve(std::max<qint64>(expected, 0));
    for (;;) {
        const qint64 at = contents.size();
        const qint64 room = std::min(piece, limit + 1 - at);
        contents.resize(at + room);
        const qint64 n = file.read(contents.data() + at, room);
        if (n < 0)
            return std::nullopt;
        contents.resize(at + n);
        if (contents.size() > limit) {
            *tooLarge = true;
            return std::nullopt;
        }
        if (n == 0)
            return contents;
        if (progress)
            progress(contents.size(), std::max(expected, qint64(contents.size())));
    }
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

QByteArray Packager::unpackString(const QByteArray &package, qint64 maxPayload)
{
    QByteArray copy = package;
    copy.detach();
    Unpacking result = unpackBytes(copy, maxPayload);
    switch (result.outcome) {
    case Outcome::Unpacked:
        return result.data;
    case Outcome::Tampered:
        qInfo() << "Attemping to open a tampered with string";
        break;
    case Outcome::Failed:
        qInfo() << "Failed to unpack string" << result.code;
        break;
    case Outcome::TooLarge:
        break;
    }
    return {};
}

bool Packager::packFile(const QString &path, const QByteArray &data, QString *error)
{
    auto container = packBytes(data);
    if (!container) {
        qInfo() << "Failed to package config";
        if (error)
            *error = QStringLiteral("The data could not be packed");
        return false;
    }
    // Written aside and renamed over the old file, so a failed write keeps the previous file.
    // The callers tell the user which file was not saved.
    QString reason;
    if (WholeFileWriter::replace(path, *container, &reason))
        return true;
    if (error)
        *error = reason;
    return false;
}

UnpackedFile Packager::unpackFile(const QString &path, qint64 maxPayload,
                                  const ReadProgress &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // No container is larger than the format allows (2 GiB), nor can one larger than the largest
    // block of the bound expand within it: such a file is refused unread.
    const int bound = PackageContainer::packedBound(
            int(std::min<qint64>(maxPayload, INT_MAX - PackageContainer::overhead)));
    // Beyond what LZ4 compresses the bound says nothing; the format's own limit holds.
    const qint64 largestContainer = bound > PackageContainer::overhead ? bound : INT_MAX;
    Unpacking result;
    bool tooLarge = false;
    if (!file.isSequential() && file.size() > largestContainer) {
        tooLarge = true;
    } else if (std::optional<QByteArray> package =
                       readWhole(file, largestContainer, progress, &tooLarge)) {
        result = unpackBytes(*package, maxPayload);
    } else if (!tooLarge) {
        return {};
    }
    if (tooLarge) {
        qInfo() << "Package file refused; it cannot unpack within" << maxPayload << "bytes";
        result.outcome = Outcome::TooLarge;
    }
    switch (result.outcome) {
    case Outcome::Unpacked:
        return { true, result.data, UnpackFailure::None };
    case Outcome::Tampered:
        qInfo() << "Attemping to open a tampered with file";
        return { false, {}, UnpackFailure::Tampered };
    case Outcome::Failed:
        qInfo() << "Failed to unpack file" << result.code;
        return { false, {}, UnpackFailure::Malformed };
    case Outcome::TooLarge:
        break;
    }
    return { false, {}, UnpackFailure::TooLarge };
}

bool Packager::packFileWithHeader(const QString &path, const QString &header,
                                  const QByteArray &data, QString *error)
{
    const QByteArray text = header.toLatin1();
    if (text.size() > headerSize) {
        qInfo() << "Header too big";
        if (error)
            *error = QStringLiteral("Header too big");
        return false;
    }
    QByteArray payload;
    payload.reserve(headerSize + data.size());
    payload.append(text);
    payload.append(headerSize - text.size(), '\0');
    payload.append(data);
    return packFile(path, payload, error);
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
