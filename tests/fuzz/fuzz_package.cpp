// Feeds arbitrary bytes to the container reader: once as given, and once as a container whose
// block is given in the clear, enciphered and sealed with a valid MAC here. Mutations of a
// deciphered block would come out as noise, so the second way lets them reach the plain length
// and the LZ4 block behind the cipher. The seeds are real containers for the first way and, made
// at build time by fuzz_package_seeds, clear ones for the second.

#include "fuzzing.h"
#include "packagecontainer.h"
#include "packager.h"

#include <cstdint>
#include <cstdlib>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <QCoreApplication>
#include <QStandardPaths>

using Fuzz::dropMessage;

namespace {

bool setUp()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName("Tavrel");
    QCoreApplication::setApplicationName("LumaretFuzz");
    qInstallMessageHandler(dropMessage);
    return true;
}

// The IV follows the magic and the plain length.
constexpr int ivOffset = 8;

// Enciphers the block in place, as the packer does, and writes the MAC of everything before the
// last 32 bytes into them.
void encipherAndSeal(QByteArray &container, const PackageKeys &keys)
{
    auto *bytes = reinterpret_cast<unsigned char *>(container.data());
    const int block = int(container.size()) - PackageContainer::overhead;
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    int written = 0;
    if (!context ||
        EVP_EncryptInit_ex(context, EVP_aes_128_ctr(), nullptr, keys.aes, bytes + ivOffset) != 1 ||
        (block > 0 &&
         EVP_EncryptUpdate(context, bytes + PackageContainer::headSize, &written,
                           bytes + PackageContainer::headSize, block) != 1))
        std::abort();
    EVP_CIPHER_CTX_free(context);
    const qsizetype covered = container.size() - PackageContainer::macSize;
    unsigned int length = 0;
    HMAC(EVP_sha256(), keys.mac, sizeof keys.mac, bytes, std::size_t(covered), bytes + covered,
         &length);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool ready = setUp();
    (void)ready;
    static const PackageKeys keys = Packager::keys();

    QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)Packager::unpackString(input);

    if (input.size() < PackageContainer::overhead)
        return 0;
    encipherAndSeal(input, keys);
    const QByteArray payload = Packager::unpackString(input);
    const int claimed = PackageContainer::plainLength(input.constData(), unsigned(input.size()));
    if (payload.size() > qMax(claimed, 0))
        std::abort(); // more than the stored plain length came out
    if (!payload.isEmpty() && Packager::unpackString(Packager::packString(payload)) != payload)
        std::abort();
    return 0;
}
