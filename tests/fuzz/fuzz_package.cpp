// Feeds arbitrary bytes to the container reader: once as given, and once sealed with a valid MAC
// so that the plain length and the LZ4 block behind it are exercised as well.

#include "packagecontainer.h"
#include "packager.h"

#include <cstdint>
#include <cstdlib>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <QCoreApplication>
#include <QStandardPaths>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
}

bool setUp()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName("Tavrel");
    QCoreApplication::setApplicationName("LumaretFuzz");
    qInstallMessageHandler(dropMessage);
    return true;
}

void seal(QByteArray &container, const PackageKeys &keys)
{
    const qsizetype covered = container.size() - PackageContainer::macSize;
    unsigned int length = 0;
    HMAC(EVP_sha256(), keys.mac, sizeof keys.mac,
         reinterpret_cast<const unsigned char *>(container.constData()), std::size_t(covered),
         reinterpret_cast<unsigned char *>(container.data() + covered), &length);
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
    seal(input, keys);
    const QByteArray payload = Packager::unpackString(input);
    const int claimed = PackageContainer::plainLength(input.constData(), unsigned(input.size()));
    if (payload.size() > qMax(claimed, 0))
        std::abort(); // more than the stored plain length came out
    if (!payload.isEmpty() && Packager::unpackString(Packager::packString(payload)) != payload)
        std::abort();
    return 0;
}
