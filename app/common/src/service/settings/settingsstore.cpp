#include "settingsstore.h"

#include "displaytouser.h"
#include "inisettings.h"
#include "wholefilewriter.h"

#include <atomic>
#include <cerrno>

#include <QDebug>
#include <QEvent>
#include <QFileDevice>
#include <QFileInfo>
#include <QThread>

namespace {

std::atomic<SettingsStore *> currentStore { nullptr };
// Whether the user was told of a failed write in this session (since the last store began).
std::atomic<bool> failureTold { false };
// While the store writes on this thread, a failed write is its to report, with this reason.
thread_local bool storeWriting = false;
thread_local QString failureWhileStoreWrote;

void tellUserOnce(const QString &reason)
{
    if (!failureTold.exchange(true))
        qCWarning(displayToUser).noquote()
                << SettingsStore::tr("Settings could not be saved (%1); the settings file was left "
                                     "as it was.")
                           .arg(reason);
}

}

// The store's own handle: it keeps the file's contents in memory for the whole session, and its
// changes wait for the store's write instead of the next pass of the event loop, where Qt would
// write the whole file after each one.
class SettingsStore::KeptSettings : public QSettings
{
protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            return true;
        return QSettings::event(event);
    }
};

SettingsStore::SettingsStore(std::chrono::milliseconds writeDelay, QObject *parent)
    : QObject(parent)
{
    install();
    failureTold = false;
    m_kept = std::make_unique<KeptSettings>();
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(writeDelay);
    connect(&m_writeTimer, &QTimer::timeout, this, &SettingsStore::writeInBackground);
    // A large file takes a moment to write and to reach the disk; the window does not wait.
    m_writerThread = std::make_unique<QThread>();
    m_writerThread->setObjectName(QStringLiteral("Settings writer"));
    m_writer = new QObject;
    m_writer->moveToThread(m_writerThread.get());
    connect(m_writerThread.get(), &QThread::finished, m_writer, &QObject::deleteLater);
    m_writerThread->start();
    currentStore = this;
}

SettingsStore::~SettingsStore()
{
    // A write under way ends first; the last one is this thread's.
    m_writerThread->quit();
    m_writerThread->wait();
    writeNow();
    SettingsStore *self = this;
    currentStore.compare_exchange_strong(self, nullptr);
    m_kept.reset();
}

SettingsStore *SettingsStore::current()
{
    return currentStore.load();
}

QString SettingsStore::fileName()
{
    return QSettings().fileName();
}

QSettings::Format SettingsStore::install()
{
    static const QSettings::Format format = [] {
        // The extension of the platform's own settings files: the same file as before.
        const QSettings::Format registered = QSettings::registerFormat(
                QStringLiteral("conf"), readSettings, writeSettings, Qt::CaseSensitive);
        QSettings::setDefaultFormat(registered);
        return registered;
    }();
    return format;
}

QVariant SettingsStore::get(const QString &key, const QVariant &fallback)
{
    if (const SettingsStore *store = current())
        return store->value(key, fallback);
    return QSettings().value(key, fallback);
}

bool SettingsStore::has(const QString &key)
{
    if (const SettingsStore *store = current())
        return store->contains(key);
    return QSettings().contains(key);
}

void SettingsStore::set(const QString &key, const QVariant &value)
{
    if (SettingsStore *store = current())
        store->setValue(key, value);
    else
        QSettings().setValue(key, value);
}

QVariant SettingsStore::value(const QString &key, const QVariant &fallback) const
{
    return m_kept->value(key, fallback);
}

bool SettingsStore::contains(const QString &key) const
{
    return m_kept->contains(key);
}

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    m_kept->setValue(key, value);
    if (!m_writeTimer.isActive())
        m_writeTimer.start();
}

bool SettingsStore::writeNow(QString *reason)
{
    m_writeTimer.stop();
    const std::optional<QString> failure = writePending();
    if (failure) {
        reportFailure(*failure);
        if (reason)
            *reason = *failure;
    }
    return !failure;
}

void SettingsStore::writeInBackground()
{
    QMetaObject::invokeMethod(m_writer, [this] {
        if (const std::optional<QString> failure = writePending())
            QMetaObject::invokeMethod(this, [this, reason = *failure] { reportFailure(reason); });
    });
}

std::optional<QString> SettingsStore::writePending()
{
    storeWriting = true;
    failureWhileStoreWrote.clear();
    QSettings::Status status;
    QString folder;
    {
        // A new handle writes whatever is pending as it opens the file, and its status tells
        // of this write alone: a handle keeps its first error for good.
        const QSettings writer;
        status = writer.status();
        folder = QFileInfo(writer.fileName()).absolutePath();
    }
    storeWriting = false;
    if (status == QSettings::NoError)
        return std::nullopt;
    // No reason from the write itself: the new file could not even be made beside the old one.
    if (failureWhileStoreWrote.isEmpty())
        return folderFailure(folder);
    return failureWhileStoreWrote;
}

QString SettingsStore::folderFailure(const QString &folder)
{
    // A file made and written in the folder the way the settings are tells a full disk (or a
    // size limit) from a folder that cannot be written.
    WholeFileWriter probe(folder + QStringLiteral("/.settings-probe"));
    const bool made = probe.open();
    const bool filled = made && probe.write(QByteArrayView("\n", 1));
    const QString reason = probe.errorString();
    probe.discard();
    if (made && !filled)
        return reason;
    if (!made && (reason == qt_error_string(ENOSPC) || reason == qt_error_string(EDQUOT)))
        return reason;
    if (!made)
        return tr("its folder %1 cannot be written (%2)").arg(folder, reason);
    return tr("its folder %1 cannot be written").arg(folder);
}

void SettingsStore::reportFailure(const QString &reason)
{
    tellUserOnce(reason);
    emit writeFailed(reason);
}

void SettingsStore::writeFinished(bool written, const QString &reason)
{
    if (written)
        return;
    qWarning().noquote() << "The settings file could not be written:" << reason;
    if (storeWriting) {
        failureWhileStoreWrote = reason;
        return;
    }
    // Written by another handle, maybe on another thread: the store hears of it on its own.
    if (SettingsStore *store = current())
        QMetaObject::invokeMethod(store, [store, reason] { store->reportFailure(reason); });
    else
        tellUserOnce(reason);
}

bool SettingsStore::readSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    // A line that cannot be read is passed over; refusing the file would lose every setting in
    // it, and the next write would leave only the new ones.
    IniSettings::parse(device.readAll(), map);
    return true;
}

bool SettingsStore::writeSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QByteArray text = IniSettings::text(map);
    QString reason;
    bool written = false;
    // Straight to the new file's descriptor, every byte checked and on the disk before the
    // settings library gives the file its name: its own buffered write can lose the end of the
    // text on a full disk and still replace the old file.
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (file && file->handle() >= 0 && file->flush()) {
        written = WholeFileWriter::writeDurably(file->handle(), text, &reason);
    } else {
        written = device.write(text) == text.size();
        if (!written)
            reason = device.errorString();
    }
    writeFinished(written, reason);
    return written;
}

#include "moc_settingsstore.cpp"
