/*
 * Keeps a folder of firmware images up to date from an update service and announces the newest
 * image in it. A timer requests the service's JSON offer; handleUpdateAnswer checks it, files its
 * digest under the download URL and emits latestFirmwareAvailableOnline. synchronizeLatestFirmware
 * is connected directly to that signal and starts a download if no local image is as new. The
 * image is hashed and written as it arrives, and finishDownload commits it only when length and
 * digest agree. m_download holds the one transfer in progress and is null otherwise.
 */
#include "deviceupdater.h"

#include "assetname.h"
#include "buildflags.h"
#include "versionstrings.h"
#include "wholefilewriter.h"

#include <algorithm>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString productId = QStringLiteral("tavrel-vx");

// Appended straight to the base URL, with the product after it: "?product=tavrel-vx", or
// "?channel=beta&product=tavrel-vx" in a beta build.
QString queryPrefix()
{
    return BuildFlags::betaBuild ? QStringLiteral("?channel=beta&product=")
                                 : QStringLiteral("?product=");
}

// The digest as the service writes it: 64 hexadecimal digits; anything else is no digest.
QByteArray parseDigest(const QString &text)
{
    // QByteArray::fromHex skips characters that are not hexadecimal, so without this test a
    // garbled digest would turn into a shorter one instead of being refused. 64 digits give 32
    // bytes.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    if (!hex.match(text).hasMatch())
        return {};
    return QByteArray::fromHex(text.toLatin1());
}

}

// The service address is read from the settings once, so a changed setting counts only for the
// next object. m_queryUrl is put together from m_updateBaseUrl and m_productId, and members are
// initialised in the order of their declaration, so both must be declared before it.
DeviceUpdater::DeviceUpdater(QObject *parent)
    : QObject(parent),
      m_manager(nullptr),
      m_updateBaseUrl(QSettings()
                              .value(QLatin1String(updateUrlSetting),
                                     QLatin1String(defaultUpdateUrl))
                              .toString()),
      m_productId(productId),
      m_queryUrl(m_updateBaseUrl + queryPrefix() + m_productId)
{
    m_manager = new QNetworkAccessManager(this);
    connect(m_manager, &QNetworkAccessManager::finished, this,
            &DeviceUpdater::networkRequestFinished);

    // The trailing slash matters: file names are appended to this path without a separator.
    m_firmwareFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
            QStringLiteral("/firmware/");
    if (!QDir(m_firmwareFolder).exists())
        QDir().mkpath(m_firmwareFolder);

    // A direct connection runs the slot inside the emit, so whatever it needs, such as the offer's
    // digest, must be stored before the signal is emitted.
    connect(this, &DeviceUpdater::latestFirmwareAvailableOnline, this,
            &DeviceUpdater::synchronizeLatestFirmware, Qt::DirectConnection);

    tossOldFirmware();
    // Reported once the event loop runs, when start-up has connected the receiver.
    QTimer::singleShot(0, this, &DeviceUpdater::findLatestFirmwareReadyForInstall);

    m_checkTimer = new QTimer(this);
    m_checkTimer->setInterval(checkIntervalMs);
    connect(m_checkTimer, &QTimer::timeout, this, &DeviceUpdater::checkForUpdates);
    // The first timeout comes after a full interval; the constructor itself sends no request.
    m_checkTimer->start();
}

DeviceUpdater::~DeviceUpdater()
{
    // A download cut short by the exit leaves nothing behind.
    dropDownload();
}

// ---- the folder ------------------------------------------------------------------------------

QString DeviceUpdater::versionFromFileName(const QString &fileName)
{
    // "tavrel-display-firmware-1.4.2_beta-g3fa9c1.vxf" loses its prefix, then "_beta", then
    // "-g3fa9c1", then ".vxf", which leaves "1.4.2". A name with none of these parts comes back
    // unchanged.
    static const QRegularExpression commit(QStringLiteral("-g[0-9a-f]+"));
    QString version = fileName;
    version.remove(QStringLiteral("tavrel-display-firmware-"));
    version.remove(QStringLiteral("_beta"));
    version.remove(commit);
    version.remove(QStringLiteral(".vxf"));
    return version;
}

// Expects one "name version" pair per line, separated by a single space. In "a 1.0", "b 2.1" the
// name "b" gives "2.1". The first exact match wins, further fields are ignored, and no match gives
// an empty string.
QString DeviceUpdater::findVersionInList(const QString &list, const QString &name)
{
    const QStringList lines = list.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() >= 2 && fields.at(0) == name)
            return fields.at(1);
    }
    return {};
}

QFileInfoList DeviceUpdater::firmwareFiles() const
{
    QFileInfoList files =
            QDir(m_firmwareFolder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    // An image on its way in is no image yet.
    files.removeIf([](const QFileInfo &file) {
        return WholeFileWriter::isTemporaryName(file.fileName());
    });
    return files;
}

QStringList DeviceUpdater::localFirmwareVersions() const
{
    QStringList versions;
    const QFileInfoList files = firmwareFiles();
    for (const QFileInfo &file : files)
        versions.append(versionFromFileName(file.fileName()));
    return versions;
}

QStringList DeviceUpdater::versionsNewestFirst() const
{
    QStringList versions = localFirmwareVersions();
    // isVersionNewer serves as the "comes before" test, which puts the newest first. Files of
    // equal version each keep an entry, so the list may hold duplicates.
    std::stable_sort(versions.begin(), versions.end(), isVersionNewer);
    return versions;
}

void DeviceUpdater::tossOldFirmware()
{
    QStringList versions = versionsNewestFirst();
    if (versions.isEmpty())
        return;
    const QString newest = versions.takeFirst();
    // Two files may share the newest version, for instance a beta and a plain build; without this,
    // that version would also count as an old one.
    versions.removeAll(newest);
    const QFileInfoList files = firmwareFiles();
    for (const QFileInfo &file : files) {
        const QString name = file.fileName();
        // This test must come before the one for older versions, because an old version can be
        // part of the newest one's text. With 1.3 and 1.3.1 in the folder, the name of the 1.3.1
        // file also contains "1.3" and would be deleted.
        if (name.contains(newest))
            continue;
        const bool older = std::any_of(versions.begin(), versions.end(), [&name](const QString &v) {
            return name.contains(v);
        });
        if (older)
            QFile::remove(file.absoluteFilePath());
    }
}

// Emits once for each file whose name contains the newest version, so a receiver may be called
// more than once in a row. An empty folder emits nothing.
void DeviceUpdater::findLatestFirmwareReadyForInstall()
{
    const QStringList versions = versionsNewestFirst();
    if (versions.isEmpty())
        return;
    const QString newest = versions.first();
    const QFileInfoList files = firmwareFiles();
    for (const QFileInfo &file : files) {
        if (!file.fileName().contains(newest))
            continue;
        qInfo() << "Firmware Ready" << newest << file.absoluteFilePath();
        emit latestFirmwareReadyForInstall(newest, file.absoluteFilePath());
    }
}

// ---- the service -----------------------------------------------------------------------------

void DeviceUpdater::checkForUpdates()
{
    QNetworkRequest request { QUrl(m_queryUrl) };
    // A request without progress for this long is aborted and ends in networkRequestFinished as an
    // error.
    request.setTransferTimeout(stallTimeoutMs);
    m_manager->get(request);
}

bool DeviceUpdater::isServiceUrl(const QUrl &url) const
{
    const QUrl service(m_updateBaseUrl);
    return url.isValid() && service.isValid() &&
            url.scheme().compare(service.scheme(), Qt::CaseInsensitive) == 0 &&
            url.host().compare(service.host(), Qt::CaseInsensitive) == 0 &&
            url.port() == service.port() && url.userInfo().isEmpty();
}

void DeviceUpdater::networkRequestFinished(QNetworkReply *reply)
{
    // The reply is deleted only when control returns to the event loop, so it can still be read
    // below.
    reply->deleteLater();
    // Decided before the answer is handled, because handling it can start a download and replace
    // m_download.
    const bool isDownload = m_download && m_download->reply == reply;
    if (reply->error() != QNetworkReply::NoError) {
        // A stalled transfer ends here too, so that the next check may start afresh.
        if (isDownload)
            qInfo() << "Firmware download failed, tried again at the next check:"
                    << reply->errorString();
        else
            qDebug() << reply->errorString();
        if (isDownload)
            dropDownload();
        return;
    }
    // Compared as addresses: the request's URL is the typed text normalised (host case and the
    // like).
    if (reply->request().url() == QUrl(m_queryUrl))
        handleUpdateAnswer(reply->readAll());
    if (isDownload)
        finishDownload(reply);
}

void DeviceUpdater::handleUpdateAnswer(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return;
    const QJsonValue updates = document.object().value(QStringLiteral("updates"));
    if (!updates.isArray() || updates.toArray().isEmpty())
        return;
    // Only the first entry of the list is used. A missing field reads as an empty string, and a
    // missing "sha256" thus gives an empty digest, which stops the offer below.
    const QJsonObject latest = updates.toArray().first().toObject();
    const QString filename = latest.value(QStringLiteral("filename")).toString();
    const QString url = latest.value(QStringLiteral("url")).toString();
    const QString version = latest.value(QStringLiteral("version")).toString();
    const QByteArray digest = parseDigest(latest.value(QStringLiteral("sha256")).toString());
    const QString downloadUrl = m_updateBaseUrl + QLatin1Char('/') + url;

    // The answer names a file in our folder and a place to fetch it from: only a plain name,
    // only from the service itself, and only with a digest to check the image against.
    if (!AssetName::isBareFileName(filename)) {
        qInfo() << "Ignoring a firmware offer whose file name is not a plain name:" << filename;
        return;
    }
    if (!isServiceUrl(QUrl(downloadUrl))) {
        qInfo() << "Ignoring a firmware offer from outside the update service:" << downloadUrl;
        return;
    }
    if (digest.isEmpty()) {
        qInfo() << "Ignoring a firmware offer without a SHA-256 digest:" << filename;
        return;
    }
    // Has to precede the emit: synchronizeLatestFirmware runs inside it and looks the digest up by
    // this URL.
    m_offeredDigests.insert(downloadUrl, digest);
    emit latestFirmwareAvailableOnline(version, downloadUrl, filename);
}

void DeviceUpdater::synchronizeLatestFirmware(const QString &version, const QString &downloadUrl,
                                              const QString &filename)
{
    const QStringList local = localFirmwareVersions();
    // True when the offer is not newer than at least one local image. An offer of 1.3.0 is skipped
    // when 1.3.0 or 1.4.0 is in the folder, and the newest local image is announced again instead.
    const bool haveAsNew = std::any_of(local.begin(), local.end(), [&version](const QString &v) {
        return !isVersionNewer(version, v);
    });
    if (haveAsNew) {
        findLatestFirmwareReadyForInstall();
        return;
    }

    // The arguments come from a signal, so they are checked again here. A URL that was never
    // offered has no entry and gives an empty digest.
    const QByteArray digest = m_offeredDigests.value(downloadUrl);
    if (!AssetName::isBareFileName(filename) || !isServiceUrl(QUrl(downloadUrl)) ||
        digest.isEmpty()) {
        qInfo() << "Not downloading firmware the update service did not offer:" << downloadUrl;
        return;
    }
    const QString path = m_firmwareFolder + filename;
    // Checks go on while a long download runs. The same offer leaves that download alone; a
    // different one replaces it.
    if (m_download && m_download->reply && downloadUrl == m_pendingDownloadUrl &&
        path == m_pendingDownloadPath)
        return; // already on its way
    dropDownload();

    m_pendingDownloadUrl = downloadUrl;
    m_pendingDownloadPath = path;
    // Assembled in a local variable and moved to m_download once the request exists. If the file
    // cannot be opened, m_download stays null and the next check can try again.
    auto download = std::make_unique<Download>();
    download->file = std::make_unique<WholeFileWriter>(path);
    if (!download->file->open())
        return;
    download->expectedDigest = digest;

    QNetworkRequest request { QUrl(downloadUrl) };
    // A redirect must not lead the download away from the service.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    // A connection that stops sending would otherwise hold the download, and every later
    // check with it, for good.
    request.setTransferTimeout(stallTimeoutMs);
    download->reply = m_manager->get(request);
    connect(download->reply, &QIODevice::readyRead, this, &DeviceUpdater::receiveChunk);
    m_download = std::move(download);
}

void DeviceUpdater::receiveChunk()
{
    if (!m_download || !m_download->reply)
        return;
    // Reading each chunk as it arrives keeps the whole image from piling up in the reply's buffer.
    const QByteArray chunk = m_download->reply->readAll();
    m_download->received += chunk.size();
    m_download->digest.addData(chunk);
    // After one failed write no more are attempted, since the file would have a gap. Reading and
    // hashing continue, and finishDownload refuses the result.
    if (!m_download->writeFailed && !m_download->file->write(chunk))
        m_download->writeFailed = true;
}

void DeviceUpdater::finishDownload(QNetworkReply *reply)
{
    // Picks up bytes that arrived after the last readyRead; without them the length and digest
    // could come out wrong.
    receiveChunk();
    // Taken out of the member first, so that every return below leaves m_download null and ready
    // for the next download.
    std::unique_ptr<Download> download = std::move(m_download);
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    const QString name = QFileInfo(download->file->path()).fileName();
    // A service that sends no Content-Length skips this test, and the digest alone decides. With
    // 1000 bytes announced and 800 received, the file is discarded.
    if (announced.isValid() && announced.toLongLong() != download->received) {
        qInfo() << "Firmware download incomplete, discarded:" << name << download->received
                << "of" << announced.toLongLong() << "bytes";
        download->file->discard();
        return;
    }
    if (download->digest.result() != download->expectedDigest) {
        qInfo() << "Firmware download does not match its SHA-256 digest, discarded:" << name;
        download->file->discard();
        return;
    }
    // The order matters: after a failed write the commit is not even tried.
    if (download->writeFailed || !download->file->commit()) {
        qInfo() << "Firmware download could not be stored:" << name
                << download->file->errorString();
        return;
    }
    // Older images remain in the folder for now; tossOldFirmware is called from the constructor.
    findLatestFirmwareReadyForInstall();
}

void DeviceUpdater::dropDownload()
{
    if (!m_download)
        return;
    // m_download must be empty before the abort, because abort makes the reply emit finished.
    // networkRequestFinished then sees no current download, so it only schedules the reply's
    // deletion and logs the error instead of coming back here.
    std::unique_ptr<Download> download = std::move(m_download);
    if (download->reply) {
        // Cuts the readyRead connection, so no further chunk is delivered from this reply.
        download->reply->disconnect(this);
        download->reply->abort();
    }
    download->file->discard();
}

#include "moc_deviceupdater.cpp"
