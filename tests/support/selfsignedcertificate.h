#pragma once

#include "rawfile.h"
#include "statewait.h"

#include <optional>

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

namespace TestSupport {

/// A certificate and its key, PEM encoded.
struct PemIdentity
{
    QByteArray certificate;
    QByteArray key;
};

/// An identity for 127.0.0.1 that no authority signed, made by openssl; nothing when openssl
/// cannot make one here.
inline std::optional<PemIdentity> selfSignedIdentity()
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return std::nullopt;
    const QString keyPath = folder.filePath(QStringLiteral("key.pem"));
    const QString certPath = folder.filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                    "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", keyPath,
                    "-out", certPath });
    if (!openssl.waitForFinished(stateTimeoutMs()) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0)
        return std::nullopt;
    return PemIdentity { readRaw(certPath), readRaw(keyPath) };
}

}
