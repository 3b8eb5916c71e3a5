#include "communications.h"

#include "communicationsdetail.h"
#include "displaytouser.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QMutexLocker>
#include <QNetworkRequest>
#include <QThread>

using namespace CommunicationsDetail;

void communications::sendSoftwareUpdate(const QString &swUpdateFilename)
{
    // Everything of the upload (the manager, the reply, the state the pages read) belongs to the
    // communications thread; a caller on another thread hands the request over, in order.
    QMetaObject::invokeMethod(
            this, [this, swUpdateFilename] { uploadFirmware(swUpdateFilename); },
            Qt::AutoConnection);
}

void communications::uploadFirmware(const QString &swUpdateFilename)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_networkManager) {
        // Only after the thread has ended, at the application's exit.
        qCInfo(serviceCommunications) << "Communications have stopped; firmware upload dropped";
        return;
    }
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"update.bin\""));

    auto file = std::make_unique<QFile>(swUpdateFilename);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        setUploadMessage(TextParts::plain(QStringLiteral("%1%2"))
                                 .arg(commsText(QT_TR_NOOP("Could not open: ")))
                                 .arg(swUpdateFilename));
        setUploadActive(false);
        return;
    }
    auto *body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    part.setBodyDevice(file.get());
    file.release()->setParent(body);
    body->append(part);

    const QUrl url(QStringLiteral("http://") + DeviceChannel::urlHost(getHostName()) +
                   QLatin1Char(':') + QString::number(m_firmwarePort) + QStringLiteral("/upload"));
    QNetworkRequest request(url);
    // A display that stops taking the image (or stops answering) would otherwise hold the
    // upload, and the pages' install buttons, for good.
    request.setTransferTimeout(UploadStallTimeoutMs);
    QNetworkReply *reply = m_networkManager->post(request, body);
    body->setParent(reply);
    m_firmwareReply = reply;

    // The reply reports nothing before this thread returns to its loop: these come first.
    setUploadMessage(commsText(QT_TR_NOOP("Uploading firmware to device...")));
    setUploadProgress(0.0f);
    setUploadActive(true);
    watchFirmwareReply(reply);
}

void communications::watchFirmwareReply(QNetworkReply *reply)
{
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        if (total > 0)
            setUploadProgress(float(double(sent) * 100.0 / double(total)));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { firmwareReplyFinished(reply); });
}

void communications::firmwareReplyFinished(QNetworkReply *reply)
{
    const QNetworkReply::NetworkError error = reply->error();
    if (error != QNetworkReply::NoError) {
        qInfo() << "Reply error" << error;
        if (error == QNetworkReply::UnknownNetworkError) {
            setUploadProgress(0.0f);
            setUploadMessage(commsText(QT_TR_NOOP("Firmware declined by device. Installation of "
                                                  "the same version is not allowed.")));
        } else {
            setUploadMessage(commsText(QT_TR_NOOP("Failed to communicate with device")));
            // The whole image may have gone out before the display refused it: the page's
            // progress then stands at its end, waiting for an installation that never comes.
            qCWarning(displayToUser).noquote() << tr("The firmware could not be uploaded to the display");
        }
    }
    setUploadActive(false);
    reply->deleteLater();
}

void communications::onNetworkReplyFinished(QNetworkReply *reply)
{
    if (reply->operation() != QNetworkAccessManager::GetOperation)
        return;
    const QUrl url = reply->request().url();
    if (reply->error() != QNetworkReply::NoError)
        return;
    QUrl logFilesUrl;
    QUrl logFileInfoUrl;
    {
        QMutexLocker locker(&m_hostMutex);
        logFilesUrl = m_logFilesUrl;
        logFileInfoUrl = m_logFileInfoUrl;
    }
    if (url.toString().startsWith(logFilesUrl.toString()))
        emit logFileDownloaded(reply->readAll());
    else if (url == logFileInfoUrl)
        reply->readAll();
}
