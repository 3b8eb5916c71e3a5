#include "logdownloadpresenter.h"

#include "assetname.h"
#include "logserverprotocol.h"
#include "xxh64stream.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QDebug>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTimer>

namespace {

const QString NotDownloaded = QStringLiteral("NotDownloaded");
const QString Synced = QStringLiteral("Synced");
const QString NotSynced = QStringLiteral("NotSynced");
const QString Error = QStringLiteral("Error");

// Progress reaches the page at most this often, and always with the bytes last written.
constexpr qint64 ProgressIntervalMs = 100;

qint64 announcedLength(const QNetworkReply *reply)
{
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
}

// A download holds at most this much unread in its reply; the rest waits in the socket, so a
// busy window never lets a large log pile up in memory.
constexpr qint64 ReplyBufferBytes = 4 * 1024 * 1024;

template<typename T, typename Argument>
void assign(LogDownloadPresenter *object, T &member, const T &value,
            void (LogDownloadPresenter::*changed)(Argument))
{
    if (member == value)
        return;
    member = value;
    emit(object->*changed)(member);
}

} // namespace

struct LogDownloadPresenter::ActiveDownload
{
    QNetworkReply *reply = nullptr; ///< owned by the network access manager
    std::unique_ptr<QSaveFile> file; ///< a temporary file, renamed over the destination at the end
    QUrl destPath;
    QString logName;
    Xxh64Stream hash; ///< of every byte written, so a finished download needs no second read
    qint64 written = 0;
    qint64 total = 0; ///< the announced length; -1 when the server gave none
    QElapsedTimer sinceReport;
    bool reportQueued = false;
    QString writeError;
};

LogDownloadPresenter::LogDownloadPresenter(const QUrl &deviceBaseUrl, QObject *parent)
    : QObject(parent), m_deviceBaseUrl(deviceBaseUrl)
{
    m_model = new LogDownloadListModel(this);
    emit availableLogsModelChanged(m_model);
    connect(this, &LogDownloadPresenter::localDownloadPathChanged, this,
            &LogDownloadPresenter::checkLocalFiles);
    connect(&m_hasher, &LogFileHasher::hashed, this, &LogDownloadPresenter::onFileHashed);
    setWebInterfaceLink(LogServerProtocol::webPageLink(m_deviceBaseUrl));
}

LogDownloadPresenter::~LogDownloadPresenter()
{
    for (auto &[id, download] : m_activeDownloads) {
        download->reply->disconnect(this);
        download->reply->abort();
        download->reply->deleteLater();
        download->file->cancelWriting();
    }
    m_activeDownloads.clear();
}

bool LogDownloadPresenter::set_localDownloadPath(const QUrl &localDownloadPath)
{
    if (m_localDownloadPath == localDownloadPath)
        return false;
    m_localDownloadPath = localDownloadPath;
    emit localDownloadPathChanged(m_localDownloadPath);
    return true;
}

void LogDownloadPresenter::setDeviceAddress(const QString &address)
{
    QString host = address.trimmed();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    if (host.isEmpty())
        return;
    QUrl url = m_deviceBaseUrl;
    url.setHost(host);
    if (!url.isValid()) {
        qWarning() << "logdownload: unusable display address" << address;
        return;
    }
    m_deviceBaseUrl = url;
    setWebInterfaceLink(LogServerProtocol::webPageLink(m_deviceBaseUrl));
}

void LogDownloadPresenter::refreshAvailableLogs()
{
    setRefreshing(true);
    QNetworkReply *reply = m_network.get(QNetworkRequest(LogServerProtocol::listUrl(m_deviceBaseUrl)));
    connect(reply, &QNetworkReply::finished, this, &LogDownloadPresenter::onListReplyFinished);
    connect(reply, &QNetworkReply::errorOccurred, this, [this] { setRefreshing(false); });
}

void LogDownloadPresenter::onListReplyFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        setRefreshing(false);
        return;
    }
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        setRefreshing(false);
        return;
    }
    LogServerProtocol::LogList list = LogServerProtocol::parseList(reply->readAll());
    if (!list.parsed) {
        qWarning().noquote()
                << "logdownload: failed to parse logs.json" << list.parseError;
        setRefreshing(false);
        return;
    }
    if (list.isObject) {
        setBytesUsed(list.bytesUsed);
        setBytesTotal(list.bytesTotal);
    }
    // Downloads keep running across a new list; their rows keep showing them.
    for (LogEntry &log : list.logs) {
        for (const auto &[id, download] : m_activeDownloads) {
            if (download->logName != log.name)
                continue;
            log.downloadId = id;
            log.received = download->written;
            log.total = download->total;
            log.progress = download->total > 0
                    ? double(download->written) / double(download->total)
                    : 0.0;
            break;
        }
    }
    m_model->setLogs(list.logs);
    checkLocalFiles();
    setRefreshing(false);
}

void LogDownloadPresenter::checkLocalFiles()
{
    const QString folder = localFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QDir dir(folder);
    const QStringList listed = dir.entryList(QDir::Files, QDir::Unsorted);
    const QSet<QString> present(listed.cbegin(), listed.cend());
    for (const LogEntry &log : m_model->logs()) {
        if (!present.contains(log.name) || !AssetName::isBareFileName(log.name)) {
            m_model->setSyncStatus(log.name, NotDownloaded);
            continue;
        }
        const QString path = dir.filePath(log.name);
        if (const std::optional<QString> hash = m_hasher.cached(path))
            m_model->setSyncStatus(log.name, statusFor(*hash, remoteHashFor(log.name)));
        else
            m_hasher.request(path); // the row keeps its status until the hash arrives
    }
}

void LogDownloadPresenter::onFileHashed(const QString &path, const QString &hash)
{
    const QFileInfo file(path);
    if (QDir::cleanPath(file.absolutePath()) != QDir::cleanPath(localFolder()))
        return; // the folder changed meanwhile
    const QString name = file.fileName();
    m_model->setSyncStatus(name, statusFor(hash, remoteHashFor(name)));
}

QString LogDownloadPresenter::statusFor(const QString &localHash, const QString &remoteHash) const
{
    if (localHash.isEmpty())
        return Error;
    return localHash == remoteHash ? Synced : NotSynced;
}

QString LogDownloadPresenter::localFolder() const
{
    if (m_localDownloadPath.isEmpty())
        return {};
    return m_localDownloadPath.isLocalFile() ? m_localDownloadPath.toLocalFile()
                                             : m_localDownloadPath.toString(QUrl::PreferLocalFile);
}

QString LogDownloadPresenter::remoteHashFor(const QString &logName) const
{
    for (const LogEntry &log : m_model->logs()) {
        if (log.name == logName)
            return log.xxhash;
    }
    return {};
}

QString LogDownloadPresenter::generateDownloadId()
{
    return QString::number(QRandomGenerator::global()->generate(), 16) + QLatin1Char('-') +
            QString::number(QDateTime::currentMSecsSinceEpoch());
}

QString LogDownloadPresenter::refuseDownload(const QString &downloadId, const QUrl &destPath,
                                             const QString &errorString)
{
    emit downloadFinished(downloadId, destPath, false, errorString);
    return {};
}

QString LogDownloadPresenter::startDownload(const QString &logName)
{
    if (m_localDownloadPath.isEmpty())
        return refuseDownload({}, {}, QStringLiteral("Local download path not set"));
    // The name comes from the display: only a bare file name may become a file in the folder.
    const QString folder = QDir::cleanPath(localFolder());
    const QString destination = QDir::cleanPath(QDir(folder).filePath(logName));
    if (!AssetName::isBareFileName(logName) ||
        QFileInfo(destination).absolutePath() != QFileInfo(folder).absoluteFilePath()) {
        qWarning() << "logdownload: refused log name" << logName;
        return refuseDownload({}, {}, QStringLiteral("Invalid log name"));
    }
    for (const auto &[id, download] : m_activeDownloads) {
        if (download->logName == logName)
            return refuseDownload({}, {}, QStringLiteral("Download already running"));
    }

    const QString downloadId = generateDownloadId();
    if (!QDir().mkpath(folder))
        return refuseDownload(downloadId, {}, QStringLiteral("Cannot create destination directory"));
    const QUrl destUrl = QUrl::fromLocalFile(destination);
    auto file = std::make_unique<QSaveFile>(destination);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return refuseDownload(downloadId, destUrl, QStringLiteral("Unable to open destination file"));

    QNetworkReply *reply =
            m_network.get(QNetworkRequest(LogServerProtocol::downloadUrl(m_deviceBaseUrl, logName)));
    reply->setReadBufferSize(ReplyBufferBytes);
    m_model->markDownloadStarted(logName, downloadId);

    auto download = std::make_unique<ActiveDownload>();
    download->reply = reply;
    download->file = std::move(file);
    download->destPath = destUrl;
    download->logName = logName;
    m_activeDownloads.emplace(downloadId, std::move(download));

    connect(reply, &QNetworkReply::readyRead, this,
            [this, downloadId] { writeReceived(downloadId); });
    connect(reply, &QNetworkReply::finished, this,
            [this, downloadId] { finishDownload(downloadId); });
    return downloadId;
}

void LogDownloadPresenter::writeReceived(const QString &downloadId)
{
    const auto it = m_activeDownloads.find(downloadId);
    if (it == m_activeDownloads.end())
        return;
    ActiveDownload &download = *it->second;
    if (!download.writeError.isEmpty())
        return;
    const QByteArray data = download.reply->readAll();
    if (data.isEmpty())
        return;
    download.hash.update(data);
    const qint64 written = download.file->write(data);
    if (written > 0)
        download.written += written;
    if (written == data.size()) {
        // Progress counts what is on disk; a burst followed by silence still shows in full.
        if (!download.sinceReport.isValid() ||
            download.sinceReport.elapsed() >= ProgressIntervalMs) {
            reportProgress(downloadId);
        } else if (!download.reportQueued) {
            download.reportQueued = true;
            QTimer::singleShot(ProgressIntervalMs - download.sinceReport.elapsed(), this,
                               [this, downloadId] { reportProgress(downloadId); });
        }
        return;
    }
    // A full disk or a size limit: the download fails, and the copy already there stays.
    download.writeError =
            QStringLiteral("Cannot write destination file: %1").arg(download.file->errorString());
    download.reply->abort(); // finishes the download at once
}

void LogDownloadPresenter::reportProgress(const QString &downloadId)
{
    const auto it = m_activeDownloads.find(downloadId);
    if (it == m_activeDownloads.end())
        return;
    ActiveDownload &download = *it->second;
    download.total = announcedLength(download.reply);
    download.sinceReport.start();
    download.reportQueued = false;
    m_model->updateDownloadProgress(downloadId, download.written, download.total);
    emit downloadProgress(downloadId, download.written, download.total);
}

void LogDownloadPresenter::finishDownload(const QString &downloadId)
{
    if (m_activeDownloads.find(downloadId) == m_activeDownloads.end())
        return;
    writeReceived(downloadId); // whatever arrived last
    reportProgress(downloadId);
    auto node = m_activeDownloads.extract(downloadId);
    if (node.empty())
        return;
    ActiveDownload &download = *node.mapped();
    QNetworkReply *reply = download.reply;

    QString error = download.writeError;
    if (error.isEmpty() && reply->error() != QNetworkReply::NoError)
        error = reply->errorString();
    if (error.isEmpty() && download.total >= 0 && download.total != download.written)
        error = QStringLiteral("Download incomplete: %1 of %2 bytes")
                        .arg(download.written)
                        .arg(download.total);
    if (error.isEmpty() && !download.file->commit())
        error = QStringLiteral("Cannot write destination file: %1")
                        .arg(download.file->errorString());

    const bool success = error.isEmpty();
    const QString destination = download.destPath.toLocalFile();
    if (success) {
        const QString hash = download.hash.hex();
        m_hasher.store(destination, hash);
        m_model->setSyncStatus(download.logName,
                               hash == remoteHashFor(download.logName) ? Synced : NotSynced);
    } else {
        download.file->cancelWriting();
    }
    reply->deleteLater();
    node = {};

    emit downloadFinished(downloadId, QUrl::fromLocalFile(destination), success, error);
    checkLocalFiles();
    QTimer::singleShot(ProgressHoldMs, this, [this, downloadId] {
        m_model->clearDownloadId(downloadId);
    });
}

void LogDownloadPresenter::cancelDownload(const QString &downloadId)
{
    auto node = m_activeDownloads.extract(downloadId);
    if (node.empty())
        return;
    ActiveDownload &download = *node.mapped();
    download.reply->abort(); // its finished signal finds nothing to finish
    download.reply->deleteLater();
    download.file->cancelWriting();
    const QUrl destPath = download.destPath;
    node = {};
    m_model->clearDownloadId(downloadId);
    emit downloadFinished(downloadId, destPath, false, QStringLiteral("Cancelled"));
}

void LogDownloadPresenter::sendCommand(const QUrl &url,
                                       const std::function<void(QNetworkReply *)> &done)
{
    QNetworkReply *reply = m_network.get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply, done] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError)
            QTimer::singleShot(CommandRefreshDelayMs, this,
                               &LogDownloadPresenter::refreshAvailableLogs);
        done(reply);
    });
}

void LogDownloadPresenter::deleteLog(const QString &logName)
{
    sendCommand(LogServerProtocol::deleteUrl(m_deviceBaseUrl, logName), [this, logName](QNetworkReply *reply) {
        const bool success = reply->error() == QNetworkReply::NoError;
        emit deleteFinished(logName, success, success ? QString() : reply->errorString());
    });
}

void LogDownloadPresenter::deleteAllLogs()
{
    sendCommand(LogServerProtocol::deleteAllUrl(m_deviceBaseUrl), [this](QNetworkReply *reply) {
        const bool success = reply->error() == QNetworkReply::NoError;
        emit deleteFinished(QString(), success, success ? QString() : reply->errorString());
    });
}

void LogDownloadPresenter::finishCurrentLog()
{
    sendCommand(LogServerProtocol::finishUrl(m_deviceBaseUrl), [](QNetworkReply *reply) {
        if (reply->error() != QNetworkReply::NoError)
            qWarning().noquote()
                    << "logdownload: network error sending start command" << reply->errorString();
    });
}

void LogDownloadPresenter::setBytesUsed(qint64 bytesUsed)
{
    assign(this, m_bytesUsed, bytesUsed, &LogDownloadPresenter::bytesUsedChanged);
}

void LogDownloadPresenter::setBytesTotal(qint64 bytesTotal)
{
    assign(this, m_bytesTotal, bytesTotal, &LogDownloadPresenter::bytesTotalChanged);
}

void LogDownloadPresenter::setRefreshing(bool refreshing)
{
    assign(this, m_refreshing, refreshing, &LogDownloadPresenter::refreshingChanged);
}

void LogDownloadPresenter::setWebInterfaceLink(const QString &link)
{
    assign(this, m_webInterfaceLink, link, &LogDownloadPresenter::webInterfaceLinkChanged);
}
