#pragma once

#include "xxh64stream.h"

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include <QObject>
#include <QString>
#include <QUrl>

class WholeFileWriter;

/// One log fetched from the display on a thread of its own: the bytes go straight from the
/// socket through the hash into a temporary file beside the destination, which is renamed over
/// the destination only once the whole log is there: as many bytes as the display listed, with
/// the hash it listed. The GUI thread stays free, several downloads run on several cores, and
/// nothing waits in memory.
///
/// Lives on the GUI thread; `progressed` and `finished` arrive there.
class LogFileDownload : public QObject
{
    Q_OBJECT

public:
    /// What the display's list says of the log; the download is whole only when it matches.
    struct Listed
    {
        qint64 size = 0;
        QString xxhash;
    };

    /// A log the list does not show yet has nothing to be checked against: it is taken as the
    /// server sends it.
    LogFileDownload(const QUrl &url, const QString &destination,
                    const std::optional<Listed> &listed, QObject *parent = nullptr);
    /// Stops the transfer if it still runs; an unfinished file goes, the destination stays.
    ~LogFileDownload() override;

    /// Makes the temporary file; false when it cannot be made.
    bool open();
    /// Which file could not be made by open, and why, after the heading the user knows the
    /// failure by.
    QString openFailure(const QString &heading) const;
    void start();
    /// Drops the download at once: the thread ends and the temporary file goes; `finished` is
    /// not sent.
    void stop();

    /// Bytes on disk so far.
    qint64 received() const { return m_received.load(); }
    /// The length the server announced; -1 while unknown.
    qint64 total() const { return m_total.load(); }

signals:
    /// More bytes are on disk (at most every 100 ms).
    void progressed();
    void finished(bool success, const QString &errorString, const QString &hash);

private:
    void run();
    static size_t onData(char *data, size_t size, size_t count, void *self);
    static int onProgress(void *self, qint64 total, qint64 now, qint64, qint64);

    /// Why the bytes received are not the listed log; empty when they are.
    QString mismatch() const;

    QUrl m_url;
    std::optional<Listed> m_listed;
    std::unique_ptr<WholeFileWriter> m_file;
    Xxh64Stream m_hash;
    QString m_writeError;
    qint64 m_lastProgressMs = 0;
    qint64 m_reported = 0;
    void *m_easy = nullptr; ///< the transfer's libcurl handle, on the transfer's thread
    void *m_multi = nullptr; ///< the transfer's libcurl multi handle, for waking it to stop
    std::thread m_thread;
    std::atomic_bool m_stop = false;
    std::atomic<qint64> m_received = 0;
    std::atomic<qint64> m_total = -1;
};
