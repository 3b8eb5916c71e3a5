/*
 * Computes the hashes the device reports and decides which file names it accepts. These functions
 * are static and touch neither the lock nor the data, so they can run outside read() and write(),
 * which keeps long hashing from blocking other threads.
 */
#include "simulatorstate.h"

#include <memory>
#include <xxhash.h>

#include <QCryptographicHash>
#include <QFile>

QString SimulatorState::sha1Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
}

QString SimulatorState::xxh64Hex(const QByteArray &data)
{
    const XXH64_hash_t hash = XXH64(data.constData(), size_t(data.size()), 0);
    // Padded to 16 digits: a hash of 0x1f gives "000000000000001f".
    return QStringLiteral("%1").arg(quint64(hash), 16, 16, QLatin1Char('0'));
}

QString SimulatorState::xxh64HexOfFile(const QString &path, qint64 *size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The deleter frees the hash state on the early return for a read error as well.
    std::unique_ptr<XXH64_state_t, decltype(&XXH64_freeState)> state(XXH64_createState(),
                                                                     &XXH64_freeState);
    XXH64_reset(state.get(), 0);
    QByteArray block(1 << 20, Qt::Uninitialized);
    qint64 total = 0;
    // Zero ends the file and a negative count is an error. *size is written only on success, so
    // after an empty result it still holds the caller's value.
    for (qint64 read; (read = file.read(block.data(), block.size())) != 0;) {
        if (read < 0)
            return {};
        XXH64_update(state.get(), block.constData(), size_t(read));
        total += read;
    }
    *size = total;
    return QStringLiteral("%1").arg(quint64(XXH64_digest(state.get())), 16, 16, QLatin1Char('0'));
}

bool SimulatorState::isStorableName(const QString &name)
{
    static const QStringList folders = { QStringLiteral("images/"), QStringLiteral("media/"),
                                         QStringLiteral("fonts/"), QStringLiteral("laptiming/") };
    for (const QString &folder : folders) {
        if (!name.startsWith(folder))
            continue;
        // Only one level is allowed below the folder: "images/logo.png" passes, while
        // "images/a/b.png" fails on its second slash.
        const QString file = name.mid(folder.size());
        if (file.isEmpty() || file == QLatin1String(".") || file == QLatin1String(".."))
            return false;
        for (QChar c : file) {
            if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f)
                return false;
        }
        return true;
    }
    return false;
}
