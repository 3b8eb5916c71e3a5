/*
 * Runs the log download page: it reads the display's list of logs, compares it with the files of a
 * local folder, downloads logs and sends delete and finish commands. A list reply fills m_model,
 * then checkLocalFiles sets each row's status, at once from a cached hash or later through
 * onFileHashed. A download lives in m_activeDownloads under its generated id; progress and
 * completion look it up there, so signals of a download already removed are ignored. Requests are
 * built from m_deviceBaseUrl, and m_addressKnown is checked before a list read, download or
 * command goes out.
 */
#include "logdownloadpresenter.h"

#include "assetname.h"
#include "displaytouser.h"
#include "webbrowser.h"
#include "logfiledownload.h"
#include "logserverprotocol.h"
#include "xxh64stream.h"
#include <algorithm>
#include <filesystem>
#include <system_error>

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTimer>

namespace {

// Why a request went nowhere, for the user.
QString noDisplay()
{
    return LogDownloadPresenter::tr("No display connected");
}

// Shared by the property setters below: the signal goes out only when the value differs, and after
// the member holds it. Argument is separate from T because some signals take their value by copy
// and others by reference.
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

// Owned by m_activeDownloads. The transfer is a pointer of its own so that finishDownload can end
// it while the path and name are still needed.
struct LogDownloadPresenter::ActiveDownload
{
    std::unique_ptr<LogFileDownload> transfer;
    QUrl destPath;
    QString logName;
};

LogDownloadPresenter::LogDownloadPresenter(const QUrl &deviceBaseUrl, QObject *parent)
    : QObject(parent), m_deviceBaseUrl(deviceBaseUrl)
{
    m_model = new LogDownloadListModel(this);
    emit availableLogsModelChanged(m_model);
    // Row statuses describe files in one folder, so a new folder calls for a new comparison.
    connect(this, &LogDownloadPresenter::localDownloadPathChanged, this,
            &LogDownloadPresenter::checkLocalFiles);
    connect(&m_hasher, &LogFileHasher::hashed, this, &LogDownloadPresenter::onFileHashed);
    setWebInterfaceLink(LogServerProtocol::webPageLink(m_deviceBaseUrl));
}

LogDownloadPresenter::~LogDownloadPresenter()
{
    // Each transfer's thread ends; its temporary file goes, the copy there was stays.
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
    // An IPv6 address may come in brackets; they are stripped here, and QUrl puts them back where
    // the link needs them.
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    // An empty address means no display. The base URL keeps its last host, so m_addressKnown, not
    // the URL, tells whether there is one to ask.
    if (host.isEmpty()) {
        m_addressKnown = false;
        return;
    }
    // The host is tried on a copy, so an unusable address leaves the previous one in force.
    QUrl url = m_deviceBaseUrl;
    url.setHost(host);
    if (!url.isValid()) {
        qWarning() << "logdownload: unusable display address" << address;
        return;
    }
    m_deviceBaseUrl = url;
    m_addressKnown = true;
    setWebInterfaceLink(LogServerProtocol::webPageLink(m_deviceBaseUrl));
}

void LogDownloadPresenter::setServerPort(quint16 port)
{
    // A new port also makes the base URL differ from the one a running list read was asked of, so
    // that read's answer is dropped when it arrives.
    m_deviceBaseUrl.setPort(port);
    setWebInterfaceLink(LogServerProtocol::webPageLink(m_deviceBaseUrl));
}

void LogDownloadPresenter::openWebInterface()
{
    WebBrowser::open(QUrl(m_webInterfaceLink), tr("the display's web page"));
}

void LogDownloadPresenter::refreshAvailableLogs()
{
    if (!m_addressKnown)
        return; // no display to ask; the list stays as it is
    // The list is being read until every read asked for has ended: a refresh asked for while
    // another runs (the user's, or a new address's) must not end the first one's.
    ++m_listReads;
    setRefreshing(true);
    // A display that takes the request and never answers would leave the list refreshing for
    // good.
    QNetworkRequest request(LogServerProtocol::listUrl(m_deviceBaseUrl));
    request.setTransferTimeout(ListTimeoutMs);
    QNetworkReply *reply = m_network.get(request);
    // The display it was asked of: by the time it answers, another may be shown.
    const QUrl askedOf = m_deviceBaseUrl;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, askedOf] { onListReplyFinished(reply, askedOf); });
}

void LogDownloadPresenter::onListReplyFinished(QNetworkReply *reply, const QUrl &askedOf)
{
    // Every read ends here once, failed or not (finished follows errorOccurred).
    m_listReads = std::max(0, m_listReads - 1);
    // Set up before the first return so that every outcome updates the flag. With two reads
    // running, the first to end leaves the count at 1 and refreshing stays true.
    const auto ended = qScopeGuard([this] { setRefreshing(m_listReads > 0); });
    reply->deleteLater();
    // The answer, or the failure, of a display left behind since (a new display's address, or
    // none): the list shown is the display's shown now, never the one before.
    if (!m_addressKnown || askedOf != m_deviceBaseUrl) {
        qInfo().noquote() << "logdownload: dropped the list of logs of" << askedOf.toDisplayString()
                          << "(the display shown is another)";
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // Qt ends a request that exceeds its transfer timeout with OperationCanceledError, so both
        // codes are reported as the display not answering in time.
        if (reply->error() == QNetworkReply::OperationCanceledError ||
            reply->error() == QNetworkReply::TimeoutError)
            qCWarning(displayToUser).noquote()
                    << tr("The display did not send its list of logs within %1 seconds.")
                               .arg(ListTimeoutMs / 1000);
        else
            qCWarning(displayToUser).noquote()
                    << tr("The display's list of logs could not be read: %1")
                               .arg(reply->errorString());
        return;
    }
    LogServerProtocol::LogList list = LogServerProtocol::parseList(reply->readAll());
    if (!list.parsed) {
        qWarning().noquote() << "logdownload: failed to parse logs.json" << list.parseError;
        qCWarning(displayToUser).noquote()
                << tr("The display's list of logs could not be read: it is not in the form "
                      "this application knows.");
        return;
    }
    // Only the object form of the list brings storage figures; with another form the previous ones
    // stay.
    if (list.isObject) {
        setBytesUsed(list.bytesUsed);
        setBytesTotal(list.bytesTotal);
    }
    // Downloads keep running across a new list; their rows keep showing them.
    for (LogEntry &log : list.logs) {
        // startDownload allows one running download per log, so the first match is the only one.
        for (const auto &[id, download] : m_activeDownloads) {
            if (download->logName != log.name)
                continue;
            log.downloadId = id;
            log.received = download->transfer->received();
            log.total = download->transfer->total();
            log.progress = log.total > 0 ? double(log.received) / double(log.total) : 0.0;
            break;
        }
    }
    // The model must hold the new entries first: checkLocalFiles walks its rows and takes the
    // display's hashes from them.
    m_model->setLogs(list.logs);
    checkLocalFiles();
}

void LogDownloadPresenter::checkLocalFiles()
{
    const QString folder = localFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QDir dir(folder);
    // The folder is listed once and searched as a set, instead of asking the file system about
    // each log. If there is no such folder, the rows keep the status they had.
    const QStringList listed = dir.entryList(QDir::Files, QDir::Unsorted);
    const QSet<QString> present(listed.cbegin(), listed.cend());
    // setSyncStatus edits entries in place, which lets the loop run over the model's own list;
    // adding or removing rows in here would invalidate it.
    for (const LogEntry &log : m_model->logs()) {
        if (!present.contains(log.name) || !AssetName::isBareFileName(log.name)) {
            m_model->setSyncStatus(log.name, LogEntry::NotDownloaded);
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
    // Both paths are cleaned so that a trailing slash or a ".." does not make the same folder look
    // like another.
    if (QDir::cleanPath(file.absolutePath()) != QDir::cleanPath(localFolder()))
        return; // the folder changed meanwhile
    const QString name = file.fileName();
    if (hash.isEmpty() && !file.exists()) {
        // Removed while it was being read: there is no copy, not an unreadable one.
        m_model->setSyncStatus(name, LogEntry::NotDownloaded);
        return;
    }
    // The display's hash is looked up now, not when the file was queued, so a list that arrived
    // meanwhile counts.
    m_model->setSyncStatus(name, statusFor(hash, remoteHashFor(name)));
}

QString LogDownloadPresenter::statusFor(const QString &localHash, const QString &remoteHash) const
{
    // An empty local hash means the file could not be read. It is tested first so that two empty
    // hashes never pass as Synced. A readable file whose log has no known hash on the display
    // becomes NotSynced.
    if (localHash.isEmpty())
        return LogEntry::Error;
    return localHash == remoteHash ? LogEntry::Synced : LogEntry::NotSynced;
}

QString LogDownloadPresenter::localFolder() const
{
    if (m_localDownloadPath.isEmpty())
        return {};
    // The folder may be set as a file URL or as a plain path without a scheme; the second is not a
    // local file to QUrl and is returned as its text.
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
    // 32 random bits in hexadecimal, a hyphen and the time in milliseconds. The id is never empty,
    // which matters because the model takes an empty id for no download.
    return QString::number(QRandomGenerator::global()->generate(), 16) + QLatin1Char('-') +
            QString::number(QDateTime::currentMSecsSinceEpoch());
}

QString LogDownloadPresenter::refuseDownload(const QString &downloadId, const QUrl &destPath,
                                             const QString &errorString)
{
    // A refusal is reported by the same signal as a failed transfer, and before startDownload
    // returns. The empty return value tells the caller that nothing is running.
    emit downloadFinished(downloadId, destPath, false, errorString);
    return {};
}

QString LogDownloadPresenter::startDownload(const QString &logName)
{
    // Refusals up to the address check carry an empty id; later ones carry the generated id in the
    // signal, though the caller still gets an empty one back.
    if (m_localDownloadPath.isEmpty())
        return refuseDownload({}, {}, tr("Local download path not set"));
    // The name comes from the display: only a bare file name may become a file in the folder.
    const QString folder = QDir::cleanPath(localFolder());
    // The path is joined and cleaned before its parent is compared with the folder: with the
    // folder /data/logs, "../a.tvlo" becomes /data/a.tvlo, whose parent is /data, and is refused.
    const QString destination = QDir::cleanPath(QDir(folder).filePath(logName));
    if (!AssetName::isBareFileName(logName) ||
        QFileInfo(destination).absolutePath() != QFileInfo(folder).absoluteFilePath()) {
        qWarning() << "logdownload: refused log name" << logName;
        return refuseDownload({}, {}, tr("Invalid log name"));
    }
    // Two transfers of one log would have the same destination file.
    for (const auto &[id, download] : m_activeDownloads) {
        if (download->logName == logName)
            return refuseDownload({}, {}, tr("Download already running"));
    }
    if (!m_addressKnown)
        return refuseDownload({}, {}, noDisplay());

    const QString downloadId = generateDownloadId();
    // With an error code the call reports failure there instead of throwing; a folder that already
    // exists is no error.
    std::error_code made;
    std::filesystem::create_directories(
            std::filesystem::path(QFile::encodeName(folder).toStdString()), made);
    if (made)
        return refuseDownload(downloadId, {},
                              tr("Cannot create destination directory: %1 (%2)")
                                      .arg(QDir::toNativeSeparators(folder),
                                           QString::fromLocal8Bit(made.message())));
    const QUrl destUrl = QUrl::fromLocalFile(destination);
    // The copy there is replaced only by the log as the display listed it.
    std::optional<LogFileDownload::Listed> listed;
    // If the log is not in the current list, listed stays empty and the transfer is given neither
    // size nor hash.
    for (const LogEntry &log : m_model->logs()) {
        if (log.name == logName) {
            listed = LogFileDownload::Listed { log.size, log.xxhash };
            break;
        }
    }
    auto transfer = std::make_unique<LogFileDownload>(
            LogServerProtocol::downloadUrl(m_deviceBaseUrl, logName), destination, listed);
    // Opened before the row is marked or the download registered, so a failure here leaves nothing
    // to undo.
    if (!transfer->open())
        return refuseDownload(downloadId, destUrl,
                              transfer->openFailure(tr("Unable to open destination file")));

    m_model->markDownloadStarted(logName, downloadId);
    // The handlers capture the id, not the transfer, and look it up on each call; once the entry
    // is gone they do nothing.
    connect(transfer.get(), &LogFileDownload::progressed, this,
            [this, downloadId] { reportProgress(downloadId); });
    connect(transfer.get(), &LogFileDownload::finished, this,
            [this, downloadId](bool success, const QString &error, const QString &hash) {
                finishDownload(downloadId, success, error, hash);
            });
    // The move below empties transfer, so a plain pointer is kept for the start. Starting comes
    // last: a signal that arrived before the entry was in the map would find no download, and its
    // completion would be lost.
    LogFileDownload *started = transfer.get();
    auto download = std::make_unique<ActiveDownload>();
    download->transfer = std::move(transfer);
    download->destPath = destUrl;
    download->logName = logName;
    m_activeDownloads.emplace(downloadId, std::move(download));
    started->start();
    return downloadId;
}

void LogDownloadPresenter::reportProgress(const QString &downloadId)
{
    const auto it = m_activeDownloads.find(downloadId);
    if (it == m_activeDownloads.end())
        return;
    // The figures come from the transfer itself, so finishDownload can call this for the final
    // state without a progress signal.
    const LogFileDownload &transfer = *it->second->transfer;
    const qint64 received = transfer.received();
    const qint64 total = transfer.total();
    m_model->updateDownloadProgress(downloadId, received, total);
    emit downloadProgress(downloadId, received, total);
}

void LogDownloadPresenter::finishDownload(const QString &downloadId, bool success,
                                          const QString &errorString, const QString &hash)
{
    // A cancelled download has already left the map and been reported, so a late end does not
    // report it twice.
    if (m_activeDownloads.find(downloadId) == m_activeDownloads.end())
        return;
    reportProgress(downloadId); // the last bytes, whatever the outcome
    // Taken out after the last progress report, which needs the entry, and before
    // downloadFinished, so that a receiver may start the same log again at once. The node keeps
    // the path and name alive until this method returns.
    auto node = m_activeDownloads.extract(downloadId);
    ActiveDownload &download = *node.mapped();
    download.transfer.reset(); // its thread has ended; an unfinished file is gone

    if (success) {
        // The transfer's own hash is handed to the hasher for the finished file, ahead of the
        // check below that asks for it.
        m_hasher.store(download.destPath.toLocalFile(), hash);
        // Compared with the list as it is now, which may have been refreshed during the download.
        const bool synced = hash == remoteHashFor(download.logName);
        m_model->setSyncStatus(download.logName, synced ? LogEntry::Synced : LogEntry::NotSynced);
    }
    emit downloadFinished(downloadId, download.destPath, success, errorString);
    checkLocalFiles();
    // The row keeps its id for ProgressHoldMs, so the final progress stays visible. If the same
    // log is downloaded again meanwhile, the row has a new id and this old one matches nothing.
    QTimer::singleShot(ProgressHoldMs, this,
                       [this, downloadId] { m_model->clearDownloadId(downloadId); });
}

void LogDownloadPresenter::cancelDownload(const QString &downloadId)
{
    // Removed from the map before the stop, so anything the transfer still signals finds no entry.
    // An unknown or finished id ends here without a signal.
    auto node = m_activeDownloads.extract(downloadId);
    if (node.empty())
        return;
    ActiveDownload &download = *node.mapped();
    download.transfer->stop(); // the partial file goes; the copy there was stays
    m_model->clearDownloadId(downloadId);
    emit downloadFinished(downloadId, download.destPath, false, tr("Cancelled"));
}

void LogDownloadPresenter::sendCommand(
        const QUrl &url, const std::function<void(bool success, const QString &error)> &done)
{
    if (!m_addressKnown) {
        // Reported like a request that found no display, without a request to nowhere.
        QTimer::singleShot(0, this, [done] { done(false, noDisplay()); });
        return;
    }
    QNetworkReply *reply = m_network.get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply, done] {
        reply->deleteLater();
        const bool success = reply->error() == QNetworkReply::NoError;
        // Rows are not touched by the command itself: a deleted log stays listed until this
        // delayed refresh brings the new list. A failed command asks for none.
        if (success)
            QTimer::singleShot(CommandRefreshDelayMs, this,
                               &LogDownloadPresenter::refreshAvailableLogs);
        // The error is blanked on success because errorString() returns a text even when nothing
        // failed.
        done(success, success ? QString() : reply->errorString());
    });
}

void LogDownloadPresenter::deleteLog(const QString &logName)
{
    sendCommand(LogServerProtocol::deleteUrl(m_deviceBaseUrl, logName),
                [this, logName](bool success, const QString &error) {
                    emit deleteFinished(logName, success, error);
                });
}

void LogDownloadPresenter::deleteAllLogs()
{
    sendCommand(LogServerProtocol::deleteAllUrl(m_deviceBaseUrl),
                [this](bool success, const QString &error) {
                    // The empty name stands for all logs, where deleteLog passes the name of one.
                    emit deleteFinished(QString(), success, error);
                });
}

void LogDownloadPresenter::finishCurrentLog()
{
    // No signal reports the outcome: a failure is only logged, while a success shows through the
    // refresh that sendCommand schedules.
    sendCommand(LogServerProtocol::finishUrl(m_deviceBaseUrl),
                [](bool success, const QString &error) {
                    if (!success)
                        qWarning().noquote()
                                << "logdownload: network error sending start command" << error;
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
    // Overlapping reads set true again, which assign swallows, so the page sees one change to true
    // and one back.
    assign(this, m_refreshing, refreshing, &LogDownloadPresenter::refreshingChanged);
}

void LogDownloadPresenter::setWebInterfaceLink(const QString &link)
{
    // The link is derived from m_deviceBaseUrl, so each change of host or port has to be followed
    // by a call to this.
    assign(this, m_webInterfaceLink, link, &LogDownloadPresenter::webInterfaceLinkChanged);
}

#include "moc_logdownloadpresenter.cpp"
