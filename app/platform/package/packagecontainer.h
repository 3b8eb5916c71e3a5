#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The two secrets of the container: the AES-128 key and the HMAC-SHA-256 key.
struct PackageKeys
{
    unsigned char aes[16];
    unsigned char mac[32];

    /// Whether the text can be a key string: exactly 32 printable ASCII characters.
    static bool isKeyString(std::string_view text);

    /// Builds the keys from two strings of 32 printable ASCII characters; the AES key is the
    /// first 16 bytes of the first one. Any other input gives no keys.
    static std::optional<PackageKeys> fromStrings(std::string_view aesString,
                                                  std::string_view macString);
};

/// The compressed, enciphered and authenticated wrapper of the files the application writes for
/// itself: magic, plain length, IV, LZ4 block under AES-128-CTR, HMAC-SHA-256 over all of it.
/// Works on raw buffers and keeps no state, so it may run on any thread.
class PackageContainer
{
public:
    static constexpr std::uint32_t magic = 0x00015654;
    static constexpr int headSize = 24;
    static constexpr int macSize = 32;
    static constexpr int overhead = headSize + macSize;

    /// The output capacity that pack needs for a payload of the given length; 56 (too small to
    /// pack into) when the payload is beyond what LZ4 can compress.
    static int packedBound(int length);

    /// Packs the payload into out; returns the container's size or -1 on failure.
    static int pack(const char *data, int length, char *out, unsigned capacity,
                    const PackageKeys &keys);

    /// The stored plain length, or -1 when the buffer is no container or claims more than its
    /// block can expand to.
    static int plainLength(const char *package, unsigned length);

    /// Deciphers the block in place in package and decompresses it into out. Returns the
    /// decompressed size, -1 for a wrong magic or a too short buffer, or LZ4's negative error.
    /// Does not check the MAC: call verify first.
    static int unpack(char *package, int length, char *out, int capacity, const PackageKeys &keys);

    /// Whether the last 32 bytes are the MAC of everything before them.
    static bool verify(const char *package, int length, const PackageKeys &keys);
};
