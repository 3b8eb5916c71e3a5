#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include <QObject>
#include <QSettings>
#include <QString>
#include <QTimer>
#include <QVariant>

class QThread;

/// The application's settings file for one session. The file stays the INI text it always was,
/// but it is written so that a failed write (a full disk, a file size limit, a folder that cannot
/// be written) keeps the previous file whole: the new text reaches the disk in full before it
/// takes the file's name. While a store lives, every QSettings of the process goes through that
/// format, the file is read once and kept in memory, and the changes made through the store
/// reach the disk together, on a thread of the store's own a moment after the first of them, and
/// when the store ends. The first failed write of a session is told to the user.
class SettingsStore : public QObject
{
    Q_OBJECT

public:
    explicit SettingsStore(std::chrono::milliseconds writeDelay = std::chrono::seconds(1),
                           QObject *parent = nullptr);
    /// Writes what is still pending.
    ~SettingsStore() override;

    /// The store of this session, or null when none lives.
    static SettingsStore *current();
    /// The settings file of the process.
    static QString fileName();
    /// Makes the settings format the one every QSettings() of the process uses (once; a store
    /// does it itself).
    static QSettings::Format install();

    /// Reads and writes through the current store, or, when none lives, through a QSettings of
    /// their own that writes at once.
    static QVariant get(const QString &key, const QVariant &fallback = QVariant());
    static bool has(const QString &key);
    static void set(const QString &key, const QVariant &value);

    QVariant value(const QString &key, const QVariant &fallback = QVariant()) const;
    bool contains(const QString &key) const;
    /// Changes the value at once for every reader; the file follows within the write delay.
    void setValue(const QString &key, const QVariant &value);

    /// Writes every pending change now. False when the file could not be written, with the
    /// reason in `reason` (when given): it stays as it was, and the changes are tried again with
    /// the next write.
    bool writeNow(QString *reason = nullptr);

signals:
    /// A write of the settings file failed; reason says why. The file is the previous one.
    void writeFailed(const QString &reason);

private:
    class KeptSettings;

    // Told by every write of the file, from whichever thread and QSettings made it.
    static void writeFinished(bool written, const QString &reason);
    static bool writeSettings(QIODevice &device, const QSettings::SettingsMap &map);
    static bool readSettings(QIODevice &device, QSettings::SettingsMap &map);
    // Writes what is pending from the calling thread; why it failed, if it did.
    static std::optional<QString> writePending();
    /// Why nothing could be written in the settings' folder: a full disk or a size limit, or
    /// the folder that cannot be written.
    static QString folderFailure(const QString &folder);
    void writeInBackground();
    void reportFailure(const QString &reason);

    std::unique_ptr<KeptSettings> m_kept;
    QTimer m_writeTimer;
    std::unique_ptr<QThread> m_writerThread;
    // Lives on the writer thread, and goes with it: the writes queued to it run there one after
    // another.
    QObject *m_writer = nullptr;
};
