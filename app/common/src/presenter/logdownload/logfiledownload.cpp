#include "logfiledownload.h"

#include <chrono>
#include <curl/curl.h>
#include <pthread.h>

#include "filewritefailure.h"
#include "wholefilewriter.h"

namespace {

constexpr qint64 ProgressIntervalMs = 100;
// Pieces this large keep the calls per megabyte few; each is hashed and written while still in
// the processor's cache.
constexpr long PieceBytes = 128 * 1024;

qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// libcurl's process-wide set-up, once, before the first transfer thread starts. It stays for the
// life of the process.
void initialiseCurl()
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(initialised);
}

QString writeError(const WholeFileWriter &file)
{
    return FileWriteFailure::text(file.path(), file.errorString());
}

} // namespace

LogFileDownload::LogFileDownload(const QUrl &url, const QString &destination,
                                 const std::optional<Listed> &listed, QObject *parent)
    : QObject(parent), m_url(url), m_listed(listed),
      m_file(std::make_unique<WholeFileWriter>(destination))
{
    initialiseCurl();
}

LogFileDownload::~LogFileDownload()
{
    stop();
}

bool LogFileDownload::open()
{
    return m_hash.isValid() && m_file->open();
}

QString LogFileDownload::openFailure(const QString &heading) const
{
    return FileWriteFailure::text(heading, m_file->path(), m_file->errorString());
}

void LogFileDownload::start()
{
    m_multi = curl_multi_init();
    m_thread = std::thread([this] {
        pthread_setname_np(pthread_self(), "Log download");
        run();
    });
}

void LogFileDownload::stop()
{
    m_stop.store(true);
    if (m_multi)
        curl_multi_wakeup(static_cast<CURLM *>(m_multi));
    if (m_thread.joinable())
        m_thread.join();
    if (m_multi) {
        curl_multi_cleanup(static_cast<CURLM *>(m_multi));
        m_multi = nullptr;
    }
    m_file.reset(); // an uncommitted temporary file goes with it
}

void LogFileDownload::run()
{
    CURL *easy = curl_easy_init();
    m_easy = easy;
    CURLM *multi = static_cast<CURLM *>(m_multi);
    char detail[CURL_ERROR_SIZE] = {};
    const QByteArray url = m_url.toEncoded();
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Straight to the display, like every other request to it: no proxy from the environment.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, PieceBytes);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &LogFileDownload::onData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &LogFileDownload::onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);

    CURLcode result = CURLE_OK;
    if (!easy || !multi || curl_multi_add_handle(multi, easy) != CURLM_OK) {
        result = CURLE_FAILED_INIT;
    } else {
        int running = 1;
        while (running && !m_stop.load()) {
            if (curl_multi_perform(multi, &running) != CURLM_OK)
                break;
            // `stop` wakes the wait at once; otherwise it ends with socket activity.
            if (running)
                curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Only libcurl's own word that the transfer is done counts as an outcome: a loop left
        // on an error of the multi interface has no such word and is a failure.
        result = CURLE_RECV_ERROR;
        int left = 0;
        while (CURLMsg *message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE)
                result = message->data.result;
        }
        curl_off_t length = -1;
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            m_total.store(length);
        curl_multi_remove_handle(multi, easy);
    }
    curl_easy_cleanup(easy);
    if (m_stop.load())
        return;

    QString error;
    if (result == CURLE_WRITE_ERROR && !m_writeError.isEmpty())
        error = m_writeError;
    else if (result != CURLE_OK)
        error = QString::fromLocal8Bit(detail[0] ? detail : curl_easy_strerror(result));
    // A server that announces no length and stops part way looks like one that is done.
    else if (const QString different = mismatch(); !different.isEmpty())
        error = different;
    else if (!m_file->commit())
        error = writeError(*m_file);
    const bool success = error.isEmpty();
    if (!success)
        m_file->discard();
    emit finished(success, error, success ? m_hash.hex() : QString());
}

QString LogFileDownload::mismatch() const
{
    if (!m_listed)
        return {};
    const qint64 received = m_received.load();
    if (received != m_listed->size)
        return tr("Incomplete download: %1 of %2 bytes received")
                .arg(received)
                .arg(m_listed->size);
    if (m_hash.hex().compare(m_listed->xxhash, Qt::CaseInsensitive) != 0)
        return tr("Downloaded log does not match its listed hash");
    return {};
}

size_t LogFileDownload::onData(char *data, size_t size, size_t count, void *self)
{
    auto *download = static_cast<LogFileDownload *>(self);
    const qint64 bytes = qint64(size * count);
    if (download->m_stop.load())
        return 0;
    download->m_hash.update(QByteArrayView(data, bytes));
    if (!download->m_file->write(QByteArrayView(data, bytes))) {
        // A full disk or a size limit: the download fails, and the copy already there stays.
        download->m_writeError = writeError(*download->m_file);
        return 0;
    }
    download->m_received += bytes;
    return size_t(bytes);
}

int LogFileDownload::onProgress(void *self, qint64, qint64, qint64, qint64)
{
    auto *download = static_cast<LogFileDownload *>(self);
    if (download->m_total.load() < 0) {
        // libcurl's own total is 0 both for an empty log and for no length at all.
        curl_off_t length = -1;
        if (curl_easy_getinfo(static_cast<CURL *>(download->m_easy),
                              CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            download->m_total.store(length);
    }
    const qint64 now = nowMs();
    if (download->m_received.load() != download->m_reported &&
        now - download->m_lastProgressMs >= ProgressIntervalMs) {
        download->m_lastProgressMs = now;
        download->m_reported = download->m_received.load();
        emit download->progressed();
    }
    return download->m_stop.load() ? 1 : 0;
}

#include "moc_logfiledownload.cpp"
