/*
 * Turns a payload into a sealed buffer and back, over memory the caller owns. Packing writes the
 * head, compresses the payload behind it, enciphers that block in place and seals everything with
 * a MAC at the end. Reading runs the other way and in the caller's hands: verify first, then
 * plainLength to size the output, then unpack, which overwrites the block it reads.
 */
#include "packagecontainer.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <lz4.h>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace {

// The magic fills bytes 0 to 3 and the plain length bytes 4 to 7, so the IV takes 8 to 23 and ends
// where headSize (24) puts the block.
constexpr int ivOffset = 8;
constexpr int ivSize = 16;

void writeLe32(char *at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

std::uint32_t readLe32(const char *at)
{
    std::uint32_t value = 0;
    // Without the unsigned char cast, a byte of 0x80 or more would sign-extend where char is
    // signed and set the higher bits of the result.
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t(static_cast<unsigned char>(at[i])) << (8 * i);
    return value;
}

// Counter mode is its own inverse, so one routine enciphers and deciphers, in place.
bool applyCipher(char *block, int length, const unsigned char *iv, const PackageKeys &keys)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
    if (!context)
        return false;
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_128_ctr(), nullptr, keys.aes, iv) != 1)
        return false;
    auto *bytes = reinterpret_cast<unsigned char *>(block);
    int written = 0;
    if (length > 0 && EVP_EncryptUpdate(context.get(), bytes, &written, bytes, length) != 1)
        return false;
    int tail = 0;
    // Counter mode adds no padding, so the output must be exactly as long as the input.
    return EVP_EncryptFinal_ex(context.get(), bytes + written, &tail) == 1 &&
            written + tail == length;
}

bool computeMac(const char *data, std::size_t length, const PackageKeys &keys, unsigned char *mac)
{
    unsigned int macLength = 0;
    return HMAC(EVP_sha256(), keys.mac, sizeof keys.mac,
                reinterpret_cast<const unsigned char *>(data), length, mac, &macLength) &&
            macLength == PackageContainer::macSize;
}

}

bool PackageKeys::isKeyString(std::string_view text)
{
    // Bytes of 0x80 and above fail the range test whether char is signed or not, so non-ASCII
    // UTF-8 is refused.
    return text.size() == 32 &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

std::optional<PackageKeys> PackageKeys::fromStrings(std::string_view aesString,
                                                    std::string_view macString)
{
    if (!isKeyString(aesString) || !isKeyString(macString))
        return std::nullopt;
    PackageKeys keys;
    std::memcpy(keys.aes, aesString.data(), sizeof keys.aes);
    std::memcpy(keys.mac, macString.data(), sizeof keys.mac);
    return keys;
}

int PackageContainer::packedBound(int length)
{
    return LZ4_compressBound(length) + overhead;
}

int PackageContainer::pack(const char *data, int length, char *out, unsigned capacity,
                           const PackageKeys &keys)
{
    // Also keeps the unsigned subtraction for room below from wrapping.
    if (capacity <= unsigned(overhead) || length < 0)
        return -1;
    writeLe32(out, magic);
    writeLe32(out + 4, std::uint32_t(length));

    auto *iv = reinterpret_cast<unsigned char *>(out + ivOffset);
    // A repeated IV under the same key would repeat the key stream, so each call draws a new one.
    if (RAND_bytes(iv, ivSize) != 1)
        return -1;

    const int room = int(std::min<unsigned>(capacity - overhead, INT_MAX));
    const int n = LZ4_compress_default(data, out + headSize, length, room);
    if (n <= 0)
        return -1;
    if (!applyCipher(out + headSize, n, iv, keys))
        return -1;
    // Comes last because the MAC covers the head, the IV and the enciphered block.
    if (!computeMac(out, std::size_t(headSize) + n, keys,
                    reinterpret_cast<unsigned char *>(out + headSize + n)))
        return -1;
    return n + overhead;
}

int PackageContainer::plainLength(const char *package, unsigned length)
{
    if (length <= unsigned(overhead) || readLe32(package) != magic)
        return -1;
    const std::uint64_t stored = readLe32(package + 4);
    // An LZ4 block expands at most 255-fold; a larger claim would only size a needless buffer.
    const std::uint64_t blockLength = length - overhead;
    // A 57-byte container has a 1-byte block and may claim at most 271 bytes. The INT_MAX test
    // keeps the cast below lossless.
    if (stored > 255 * blockLength + 16 || stored > INT_MAX)
        return -1;
    return int(stored);
}

int PackageContainer::unpack(char *package, int length, char *out, int capacity,
                             const PackageKeys &keys)
{
    if (length <= overhead || readLe32(package) != magic)
        return -1;
    const int n = length - overhead;
    const auto *iv = reinterpret_cast<const unsigned char *>(package + ivOffset);
    // Running this twice on one buffer would encipher the block again, and the MAC no longer
    // matches afterwards.
    if (!applyCipher(package + headSize, n, iv, keys))
        return -1;
    return LZ4_decompress_safe(package + headSize, out, n, capacity);
}

bool PackageContainer::verify(const char *package, int length, const PackageKeys &keys)
{
    if (length < macSize)
        return false;
    unsigned char mac[macSize];
    if (!computeMac(package, std::size_t(length - macSize), keys, mac))
        return false;
    // Compares in a time that does not depend on where the bytes differ.
    return CRYPTO_memcmp(mac, package + length - macSize, macSize) == 0;
}
