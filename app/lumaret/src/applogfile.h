#pragma once

#include <atomic>
#include <condition_variable>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <thread>

#include <QByteArrayView>
#include <QString>

class QDir;

/// The file "app.log" of a folder, to which the message handler appends its entries, each whole
/// and in the order appended.
///
/// An entry is in the system's cache of a file before `append` returns, so that it outlives the
/// process whatever becomes of it next, yet costs no system call: it is copied into a ring in a
/// file of its own beside the log (".app.log.pending"), mapped into memory, and a thread of the
/// log's own moves it into "app.log" at once. What a process that died left in the ring is moved
/// into "app.log" when the log of that folder is opened next (`recover`). Where the ring cannot be
/// made, every entry is written to "app.log" itself as it comes.
class AppLogFile
{
public:
    /// Moves into "app.log" the entries that a process which ended before it could move them
    /// left in the folder's ring. No log of the folder may be open.
    static void recover(const QDir &folder);
    /// Opens "app.log" of the folder for appending, with its ring; null when the log cannot be
    /// opened.
    static std::unique_ptr<AppLogFile> open(const QDir &folder);
    /// Moves every entry into "app.log" first.
    ~AppLogFile();

    AppLogFile(const AppLogFile &) = delete;
    AppLogFile &operator=(const AppLogFile &) = delete;

    /// Appends one entry made of `parts`; the callers serialise their calls. With `now`, the
    /// entry and every one before it are in "app.log" itself when the call returns.
    void append(std::initializer_list<QByteArrayView> parts, bool now = false);
    /// Waits until "app.log" holds every entry appended so far (unless writing it fails).
    void flush();
    /// Moves every entry into "app.log" and ends the log's thread, for the end of the process:
    /// entries appended later are written to "app.log" itself as they come.
    void finish();

    /// The name of the ring's file in the log's folder.
    static QString ringFileName();

private:
    struct Ring;

    AppLogFile(int fd, std::unique_ptr<Ring> ring);

    void appendDirectly(std::initializer_list<QByteArrayView> parts);
    bool writeOutLocked();
    void runWriter();

    int m_fd = -1;
    std::unique_ptr<Ring> m_ring;
    // Held by whoever writes to "app.log": the log's thread, or a caller that cannot wait.
    std::mutex m_writeMutex;
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_asleep = false;
    bool m_stopping = false;
    std::thread m_writer;
};
