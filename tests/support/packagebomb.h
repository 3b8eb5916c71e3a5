#pragma once

#include "packagecontainer.h"
#include "packager.h"

#include <algorithm>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <QByteArray>
#include <QtGlobal>

namespace TestSupport {

/// One LZ4 block that expands to `prefix` followed by `zeros` zero bytes: the prefix as
/// literals, then one match repeating a zero byte, then twelve zero literals, as the format
/// wants a block to end. It takes about one byte per 255 of output, so a block of a megabyte
/// unpacks to a quarter of a gigabyte, and it is made without ever holding what it unpacks to.
inline QByteArray lz4ZeroRun(const QByteArray &prefix, qint64 zeros)
{
    const auto lengthBytes = [](QByteArray &out, qint64 rest) {
        for (; rest >= 255; rest -= 255)
            out.append(char(0xff));
        out.append(char(rest));
    };
    const QByteArray literals = prefix + QByteArray(1, '\0');
    const qint64 match = zeros - 1 - 12;
    Q_ASSERT(match >= 4);
    QByteArray block;
    block.append(
            char((std::min<qint64>(literals.size(), 15) << 4) | std::min<qint64>(match - 4, 15)));
    if (literals.size() >= 15)
        lengthBytes(block, literals.size() - 15);
    block.append(literals);
    block.append("\x01\x00", 2); // offset 1: the zero just written, over and over
    if (match - 4 >= 15)
        lengthBytes(block, match - 4 - 15);
    block.append(char(12 << 4));
    block.append(QByteArray(12, '\0'));
    return block;
}

/// A container sealed with the keys in use whose payload is `prefix` and `zeros` zero bytes,
/// with its true length in the head: an archive bomb as an attacker would make it.
inline QByteArray zeroBombPackage(const QByteArray &prefix, qint64 zeros)
{
    const PackageKeys keys = Packager::keys();
    QByteArray block = lz4ZeroRun(prefix, zeros);
    const quint32 plain = quint32(prefix.size() + zeros);
    QByteArray head(PackageContainer::headSize, '\0');
    for (int i = 0; i < 4; ++i) {
        head[i] = char((PackageContainer::magic >> (8 * i)) & 0xff);
        head[4 + i] = char((plain >> (8 * i)) & 0xff);
    }
    for (int i = 8; i < PackageContainer::headSize; ++i)
        head[i] = char(0x40 + i);

    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    int written = 0;
    EVP_EncryptInit_ex(context, EVP_aes_128_ctr(), nullptr, keys.aes,
                       reinterpret_cast<const unsigned char *>(head.constData() + 8));
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char *>(block.data()), &written,
                      reinterpret_cast<const unsigned char *>(block.constData()),
                      int(block.size()));
    EVP_CIPHER_CTX_free(context);

    QByteArray container = head + block;
    unsigned char mac[32];
    unsigned int macLength = 0;
    HMAC(EVP_sha256(), keys.mac, int(sizeof keys.mac),
         reinterpret_cast<const unsigned char *>(container.constData()),
         std::size_t(container.size()), mac, &macLength);
    return container + QByteArray(reinterpret_cast<const char *>(mac), int(macLength));
}

}
