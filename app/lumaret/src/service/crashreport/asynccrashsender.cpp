#include "asynccrashsender.h"

#include "displaytouser.h"
#include "username.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <curl/curl.h>

#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Held by a report for the whole of its download and upload: two reports never share the file.
QMutex g_reportLock;

std::atomic<bool> g_aborting { false };

// A standard mutex and condition variable, whose hand-over the thread sanitizer sees:
// QWaitCondition releases and retakes its QMutex inside QtCore, unseen, so that the next lock
// looked like a second one.
std::mutex g_pendingMutex;
std::condition_variable g_noneReportPending;
int g_pending = 0;

struct CurlDeleter
{
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_mime *mime) const { curl_mime_free(mime); }
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
template<typename T>
using CurlPtr = std::unique_ptr<T, CurlDeleter>;

int abortCheck(void *, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return g_aborting.load() ? 1 : 0;
}

/// Where the bundle goes, and how much of it may come.
struct BundleTarget
{
    QFile *file;
    qint64 room;
    bool tooLarge = false;
};

size_t writeToFile(char *data, size_t size, size_t count, void *target)
{
    auto *bundle = static_cast<BundleTarget *>(target);
    const qint64 bytes = qint64(size * count);
    // A device that sends without end would fill the disk: past the limit the transfer stops.
    if (bytes > bundle->room) {
        bundle->tooLarge = true;
        return 0;
    }
    bundle->room -= bytes;
    // A short count stops the transfer: a bundle that did not reach the disk whole is no bundle.
    const qint64 written = bundle->file->write(data, bytes);
    return written < 0 ? 0 : size_t(written);
}

size_t discard(char *, size_t size, size_t count, void *)
{
    return size * count;
}

/// The options both transfers share: failures of the server count, and a transfer that cannot
/// connect or stalls ends instead of holding the report lock.
void setCommonOptions(CURL *curl, const AsyncCrashSender::Limits &limits, char *errorBuffer)
{
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutS);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerS);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedTimeS);
    // No progress meter; the callback only lets shut-down end a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortCheck);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    errorBuffer[0] = '\0';
}

QString describe(CURLcode code, const char *errorBuffer)
{
    return QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
}

}

AsyncCrashSender::AsyncCrashSender(const QString &url, const QString &filePath,
                                   const QString &user, const Service &service, QObject *parent)
    : QThread(parent), m_url(url), m_filePath(filePath), m_user(user), m_service(service)
{
    std::lock_guard lock(g_pendingMutex);
    ++g_pending;
}

AsyncCrashSender::~AsyncCrashSender()
{
    std::lock_guard lock(g_pendingMutex);
    if (m_pending && --g_pending == 0)
        g_noneReportPending.notify_all();
}

void AsyncCrashSender::run()
{
    {
        QMutexLocker reportLock(&g_reportLock);
        qCInfo(displayToUser).noquote() << tr("Downloading Crash Report from Device");
        if (!download(m_url, m_filePath)) {
            qCWarning(displayToUser).noquote() << tr("Download Failed");
        } else {
            qCInfo(displayToUser).noquote() << tr("Uploading Crash Report to Server");
            if (upload(m_filePath, m_user))
                qCInfo(displayToUser).noquote() << tr("Complete");
            else
                qCWarning(displayToUser).noquote() << tr("Upload Failed");
        }
    }
    std::lock_guard lock(g_pendingMutex);
    m_pending = false;
    if (--g_pending == 0)
        g_noneReportPending.notify_all();
}

bool AsyncCrashSender::download(const QString &url, const QString &filePath)
{
    CurlPtr<CURL> curl(curl_easy_init());
    if (!curl)
        return false;
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        qInfo().noquote() << "Crash report: cannot write" << filePath << file.errorString();
        return false;
    }

    char errorBuffer[CURL_ERROR_SIZE];
    const QByteArray address = url.toUtf8();
    BundleTarget bundle { &file, m_limits.maximumBundleBytes };
    curl_easy_setopt(curl.get(), CURLOPT_URL, address.constData());
    setCommonOptions(curl.get(), m_limits, errorBuffer);
    // An announced length beyond the limit ends the transfer before it starts.
    curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_limits.maximumBundleBytes));
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &bundle);
    const CURLcode result = curl_easy_perform(curl.get());
    file.close();
    if (result == CURLE_FILESIZE_EXCEEDED || bundle.tooLarge) {
        qCWarning(displayToUser).noquote()
                << tr("The display's crash report is larger than %1; it was not sent.")
                           .arg(QLocale().formattedDataSize(m_limits.maximumBundleBytes));
        return false;
    }
    if (result != CURLE_OK) {
        qInfo().noquote() << "Crash report download from" << url
                          << "failed:" << describe(result, errorBuffer);
        return false;
    }
    return true;
}

bool AsyncCrashSender::upload(const QString &filePath, const QString &user)
{
    CurlPtr<CURL> curl(curl_easy_init());
    if (!curl)
        return false;

    CurlPtr<curl_mime> form(curl_mime_init(curl.get()));
    curl_mimepart *part = curl_mime_addpart(form.get());
    curl_mime_name(part, "file");
    // Read at transfer time; the part is named after the file.
    if (curl_mime_filedata(part, QFile::encodeName(filePath).constData()) != CURLE_OK)
        return false;

    const QByteArray address = (m_service.baseUrl + QStringLiteral("/upload")).toUtf8();
    const QString sender = user.isEmpty() ? platformUserName() : user;
    CurlPtr<curl_slist> headers(
            curl_slist_append(nullptr, ("Authorization: " + m_service.key).constData()));
    if (!headers || !curl_slist_append(headers.get(), ("User: " + sender.toUtf8()).constData()))
        return false;

    char errorBuffer[CURL_ERROR_SIZE];
    curl_easy_setopt(curl.get(), CURLOPT_URL, address.constData());
    setCommonOptions(curl.get(), m_limits, errorBuffer);
    curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, form.get());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    // The service's answer says nothing beyond its status.
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, discard);
    const CURLcode result = curl_easy_perform(curl.get());
    if (result != CURLE_OK) {
        // The address and the reason only; the headers carry the key.
        qInfo().noquote() << "Crash report upload to" << m_service.baseUrl
                          << "failed:" << describe(result, errorBuffer);
        return false;
    }
    return true;
}

void AsyncCrashSender::setAborting(bool aborting)
{
    g_aborting.store(aborting);
}

int AsyncCrashSender::pendingCount()
{
    std::lock_guard lock(g_pendingMutex);
    return g_pending;
}

bool AsyncCrashSender::waitForNone(int timeoutMs)
{
    std::unique_lock lock(g_pendingMutex);
    const auto none = [] { return g_pending == 0; };
    if (timeoutMs < 0) {
        g_noneReportPending.wait(lock, none);
        return true;
    }
    return g_noneReportPending.wait_for(lock, std::chrono::milliseconds(timeoutMs), none);
}

#include "moc_asynccrashsender.cpp"
