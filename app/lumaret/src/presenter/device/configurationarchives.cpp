// Saving and opening configuration archives, and exchanging screens and layers as files.
#include "configurationarchives.h"

#include "archiveopener.h"
#include "channelmanager.h"
#include "configurationpresenter.h"
#include "devicelink.h"
#include "deviceproperty.h"
#include "devicetransfers.h"
#include "displaytouser.h"
#include "filecollection.h"
#include "filespresenter.h"
#include "filewritefailure.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "toastmanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QThread>

// The texts keep the device presenter's context in the catalogues: it publishes them.

ConfigurationArchives::ConfigurationArchives(ConfigurationPresenter *configurationPresenter,
                                             FilesPresenter *filesPresenter,
                                             ChannelManager *channelManager, ArchiveOpener &opener,
                                             DeviceTransfers &transfers, QObject *parent)
    : QObject(parent), m_configurationPresenter(configurationPresenter),
      m_filesPresenter(filesPresenter), m_channelManager(channelManager), m_opener(opener),
      m_transfers(transfers)
{
}

// From here on saveConfiguration without a name returns false, until a save or an opened archive
// names a file again.
void ConfigurationArchives::forgetSaveLocation()
{
    setHasSaveablePath(false);
    m_saveLocation.clear();
}

// The counterpart of setIsFileContext(true) in finishLoadingConfiguration. It leaves the save
// location alone: forgetSaveLocation clears that separately.
void ConfigurationArchives::displayConfigurationArrived()
{
    setIsFileContext(false);
}

// The flag follows m_saveLocation, and the two are set apart from each other. Whoever changes one
// must change the other: the flag is what gets published, but saveConfiguration without a name
// tests the URL.
void ConfigurationArchives::setHasSaveablePath(bool hasSaveablePath)
{
    DeviceProperty::assign(this, m_hasSaveablePath, hasSaveablePath,
                           &ConfigurationArchives::hasSaveablePathChanged);
}

void ConfigurationArchives::setIsFileContext(bool isFileContext)
{
    DeviceProperty::assign(this, m_isFileContext, isFileContext,
                           &ConfigurationArchives::isFileContextChanged);
}

// ---- configuration archives ------------------------------------------------------------------

bool ConfigurationArchives::saveConfiguration(const QUrl &fileUrl)
{
    Q_ASSERT(thread() == QThread::currentThread());
    // The shared pointer is held for the whole save, since `dash` is only a raw pointer into the
    // same document.
    const std::shared_ptr<google::protobuf::Message> document =
            m_configurationPresenter->functionConfiguration();
    // A missing document and one of another type both cast to null, and then no file is touched.
    auto *dash = dynamic_cast<api::DashFunctionConfig *>(document.get());
    if (!dash)
        return false;
    // The stored name follows the file it is saved in; not an edit, so no undo step and no
    // change notice.
    dash->set_filename(fileUrl.fileName(QUrl::FullyDecoded).toStdString());

    // A URL that is not a local file gives an empty path. The save is then skipped by the || below
    // and writeError stays empty, so the message falls back to showing the URL itself.
    const QString localPath = fileUrl.toLocalFile();
    QString writeError;
    if (localPath.isEmpty() ||
        !ConfigArchive::save(localPath, *dash, m_channelManager->channelsDatabaseFileData(),
                             m_filesPresenter, &writeError)) {
        // The previous file, if any, is still whole; the configuration is not saved anywhere new.
        qCWarning(displayToUser).noquote()
                << (writeError.isEmpty()
                            ? QCoreApplication::translate("DevicePresenter",
                                                          "Could not save the configuration to %1")
                                      .arg(localPath.isEmpty()
                                                   ? fileUrl.toDisplayString()
                                                   : QDir::toNativeSeparators(localPath))
                            : FileWriteFailure::text(
                                      QCoreApplication::translate(
                                              "DevicePresenter",
                                              "Could not save the configuration"),
                                      localPath, writeError));
        return false;
    }
    // Recorded only once the archive is written: a failed save under a new name leaves the earlier
    // location in force for the next plain save.
    m_saveLocation = fileUrl;
    setHasSaveablePath(true);
    m_transfers.configurationSaved();
    ToastManager::instance()->show(
            QCoreApplication::translate("DevicePresenter", "Configuration saved to %1")
                    .arg(QFileInfo(localPath).fileName()),
            ToastManager::Success, 3000);
    // Emitted last, so a slot connected to it finds the location and the flag already updated.
    emit configSaved(localPath);
    return true;
}

bool ConfigurationArchives::saveConfiguration()
{
    Q_ASSERT(thread() == QThread::currentThread());
    // Filled by a successful save or by an opened archive, and emptied by forgetSaveLocation.
    if (m_saveLocation.isEmpty()) {
        qCInfo(presenterDevice) << "No file to save the configuration to";
        return false;
    }
    return saveConfiguration(m_saveLocation);
}

// Works in three stages: the checks here, ConfigArchive::load as the job given to the opener, and
// finishLoadingConfiguration with what the job returns. Nothing of the open configuration or of
// the save location changes before the last stage, so a refused or failed file leaves both as they
// were.
void ConfigurationArchives::loadConfiguration(const QUrl &fileUrl)
{
    Q_ASSERT(thread() == QThread::currentThread());
    const QString localPath = fileUrl.toLocalFile();
    // A local copy lets the reading job capture the pointer by value instead of `this`, whose
    // members belong to this object's thread.
    FilesPresenter *files = m_filesPresenter;
    // Only a regular file is opened: a pipe, a socket or a device may never end.
    if (const QString refusal = FileCollection::notAFile(localPath); !refusal.isEmpty()) {
        qCWarning(displayToUser).noquote()
                << QCoreApplication::translate("DevicePresenter", "Could not open %1: %2.")
                           .arg(QDir::toNativeSeparators(localPath), refusal);
        return;
    }
    // Asked before the job starts, because loading stores the archive's files in the cache. When
    // the answer is no, the attempt ends here and is not queued for later.
    if (!m_transfers.readsIdle(QFileInfo(localPath).fileName()))
        return;
    // Read, checked and stored off the GUI thread: an archive of hundreds of megabytes keeps the
    // window answering while it opens. It takes the place of the configuration open now, and of
    // no other.
    const ConfigurationPresenter::Target replaced = m_configurationPresenter->target();
    // The first function does the reading and uses nothing but its captures and the progress
    // callback. The second receives the result and is the one that may touch members, which is why
    // only it captures `this`.
    m_opener.run(
            QFileInfo(localPath).fileName(),
            [localPath, files](const ArchiveLimits::Progress &progress) {
                return ConfigArchive::load(localPath, files, progress);
            },
            [this, fileUrl, replaced](ConfigArchive::LoadResult result) {
                finishLoadingConfiguration(fileUrl, replaced, std::move(result));
            });
}

// First turns the status into a failure text, then mounts the result if there is none. The result
// is taken by value because its configuration is moved on to the presenter at the end.
void ConfigurationArchives::finishLoadingConfiguration(
        const QUrl &fileUrl, const ConfigurationPresenter::Target &replaced,
        ConfigArchive::LoadResult result)
{
    using Status = ConfigArchive::LoadResult::Status;
    const QString shown = QDir::toNativeSeparators(fileUrl.toLocalFile());
    // Whatever went wrong, the configuration that is open stays open, and its files with it.
    QString failure;
    // Each status except Loaded must set `failure`: the empty text is what counts as success after
    // the switch. A new status without a case of its own would go on to the mounting steps, which
    // dereference result.config.
    switch (result.status) {
    // Only Unreadable is put down to reading the file; the other unpack failures are reported as a
    // fault in its content.
    case Status::UnpackageFailed:
        failure = result.unpackFailure == UnpackFailure::Unreadable
                ? QCoreApplication::translate("DevicePresenter",
                                              "Could not open %1: the file cannot be read.")
                          .arg(shown)
                : QCoreApplication::translate("DevicePresenter",
                                              "Could not open %1: it is not a configuration file, "
                                              "or it was changed after it was saved.")
                          .arg(shown);
        break;
    case Status::TooLarge:
        // Two limits share this status. An empty oversizedEntry means the archive as a whole is
        // too large, otherwise it names the one file that is. The limits are in bytes and shown in
        // whole MiB, so 3145728 bytes would read as 3.
        failure = result.oversizedEntry.isEmpty()
                ? QCoreApplication::translate(
                          "DevicePresenter",
                          "Could not open %1: it unpacks to more than a display holds (%2 MiB).")
                          .arg(shown)
                          .arg(ArchiveLimits::maxArchiveBytes / (1024 * 1024))
                : QCoreApplication::translate(
                          "DevicePresenter",
                          "Could not open %1: %2 in it is larger than a display takes (%3 MiB).")
                          .arg(shown, result.oversizedEntry)
                          .arg(ArchiveLimits::maxEntryBytes / (1024 * 1024));
        break;
    case Status::ParseFailed:
        failure = QCoreApplication::translate(
                          "DevicePresenter",
                          "Could not open %1: the configuration in it cannot be read.")
                          .arg(shown);
        break;
    case Status::Incomplete:
        failure = QCoreApplication::translate(
                          "DevicePresenter",
                          "Could not open %1: the file ends early, part of it is missing.")
                          .arg(shown);
        break;
    // The path given to the failure text is empty because the archive was not the file being
    // written; its name is already in the heading, and storeFailure carries the reason.
    case Status::StoreFailed:
        // Neither the document nor the device files changed.
        failure = FileWriteFailure::text(
                QCoreApplication::translate(
                        "DevicePresenter",
                        "Could not open the configuration %1: its files could not be stored on "
                        "this computer")
                        .arg(shown),
                QString(), result.storeFailure);
        break;
    case Status::Loaded:
        break;
    }
    if (!failure.isEmpty()) {
        qCWarning(displayToUser).noquote() << failure;
        return;
    }
    // Its files are in the cache, which the next configuration opened or read replaces.
    if (!m_configurationPresenter->landing(
                replaced,
                QCoreApplication::translate("DevicePresenter", "%1 was not opened").arg(shown)))
        return;

    // A file moved or renamed since it was saved carries its new name.
    result.config->set_filename(fileUrl.fileName(QUrl::FullyDecoded).toStdString());
    // The opened archive becomes the target of a plain save, which therefore overwrites it.
    m_saveLocation = fileUrl;
    setHasSaveablePath(true);
    // An archive may come without a channel database, and then no signal is sent. When there is
    // one it is announced before the configuration is mounted, so directly connected slots handle
    // the channels first.
    if (result.channelsDb)
        emit channelDatabaseLoaded(*result.channelsDb);
    // Set ahead of the mounting, so whatever reacts to the new configuration already sees that it
    // came from a file.
    setIsFileContext(true);
    // The configuration is moved away here, so result.config must not be used below; its file name
    // had to be set before.
    m_configurationPresenter->setBinaryConfiguration(std::move(result.config));
    // The presenter gets the full local path, while the name stored in the document is the last
    // part alone: for /home/me/race.cfg the document holds race.cfg.
    m_configurationPresenter->set_currentFilename(fileUrl.toLocalFile());
    m_configurationPresenter->setActive(true);
}

// ---- screen and layer exchange ----------------------------------------------------------------

api::DashFunctionConfig *ConfigurationArchives::dashConfiguration() const
{
    // A borrowed pointer into the presenter's document, null when none is mounted or it has
    // another type. It must not be kept across an asynchronous read, in which the configuration
    // may be replaced; finishImport asks for it again for that reason.
    return dynamic_cast<api::DashFunctionConfig *>(
            m_configurationPresenter->functionConfiguration().get());
}

// Serves layers as well as screens: both imports are reported as a change of the `screens` list
// under the root. It has to be called after the elements were added, so that models reading the
// list again find them.
void ConfigurationArchives::screensImported()
{
    m_configurationPresenter->notifyDataChanged(m_configurationPresenter->root(),
                                                QStringLiteral("screens"));
    // The document changed without an edit: the display does not hold the import yet, and no
    // news about its settings changes that.
    m_transfers.documentChanged();
}

namespace {

// The heading the user knows the failure by, then what stopped it.
QString exportFailure(const QString &heading, const QString &reason)
{
    // "Screen Export Failed" with "no configuration is open" gives "Screen Export Failed: no
    // configuration is open". Without a reason the heading stands alone, with no trailing colon.
    // The imports build their messages with it too.
    return reason.isEmpty() ? heading : QStringLiteral("%1: %2").arg(heading, reason);
}

}

// The steps shared by the screen and layer exports. `Part` is the message type the path must lead
// to, and `Write` the function that writes it. Each way out gives the user one message: `failed`
// with a reason where there is one, or `complete`.
template <typename Part, typename Write>
void ConfigurationArchives::exportPart(const QString &path, const QUrl &fileUrl,
                                       const QString &failed, const QString &missing,
                                       const QString &complete, Write write)
{
    Q_ASSERT(thread() == QThread::currentThread());
    const api::DashFunctionConfig *config = dashConfiguration();
    if (!config) {
        qCWarning(displayToUser).noquote() << exportFailure(
                failed, QCoreApplication::translate("DevicePresenter", "no configuration is open"));
        return;
    }
    // The cast checks the kind of element as well as its presence: the path of a layer handed to
    // exportScreen gives null and is reported as missing.
    const auto *part = dynamic_cast<const Part *>(m_configurationPresenter->messageAtPath(path));
    if (!part) {
        qCWarning(displayToUser).noquote() << exportFailure(failed, missing);
        return;
    }
    const QString localPath = fileUrl.toLocalFile();
    // Tells two failures apart: text in it means that writing the file failed, while an empty one
    // after a false return means the export stopped earlier.
    QString writeError;
    if (!write(*config, *part, localPath, m_filesPresenter, &writeError)) {
        // No reason: the export stopped before its file, and the user was told why.
        qCWarning(displayToUser).noquote()
                << (writeError.isEmpty() ? failed
                                         : FileWriteFailure::text(failed, localPath, writeError));
        return;
    }
    qCInfo(displayToUser).noquote() << complete;
}

void ConfigurationArchives::exportScreen(const QString &path, const QUrl &fileUrl)
{
    // Only `Part` is named, as no argument reveals it; `Write` is deduced from the function passed
    // last.
    exportPart<api::ScreenConfig>(
            path, fileUrl, QCoreApplication::translate("DevicePresenter", "Screen Export Failed"),
            QCoreApplication::translate("DevicePresenter", "the screen is not in the configuration"),
            QCoreApplication::translate("DevicePresenter", "Screen Export Complete"),
            &ScreenExchange::exportScreen);
}

void ConfigurationArchives::exportLayer(const QString &path, const QUrl &fileUrl)
{
    exportPart<api::Layer>(
            path, fileUrl, QCoreApplication::translate("DevicePresenter", "Layer Export Failed"),
            QCoreApplication::translate("DevicePresenter", "the layer is not in the configuration"),
            QCoreApplication::translate("DevicePresenter", "Layer Export Complete"),
            &ScreenExchange::exportLayer);
}

void ConfigurationArchives::importScreen(const QUrl &fileUrl)
{
    importExchange(fileUrl, true);
}

void ConfigurationArchives::importLayer(const QUrl &fileUrl)
{
    importExchange(fileUrl, false);
}

namespace {

QString importFailure(bool screen)
{
    return screen ? QCoreApplication::translate("DevicePresenter", "Failed to import screen")
                  : QCoreApplication::translate("DevicePresenter", "Failed to import layer");
}

}

// Follows the same path as loadConfiguration: checks, a reading job, then a finishing step.
// `screen` goes along through both functions, choosing the reader here and the cast of the
// document in finishImport, so the two must get the same value.
void ConfigurationArchives::importExchange(const QUrl &fileUrl, bool screen)
{
    Q_ASSERT(thread() == QThread::currentThread());
    // Refuses at once when there is nothing to import into. The pointer is not kept, because the
    // configuration can change before the file has been read.
    if (!dashConfiguration()) {
        qCWarning(displayToUser).noquote() << exportFailure(
                importFailure(screen),
                QCoreApplication::translate("DevicePresenter", "no configuration is open"));
        return;
    }
    const QString localPath = fileUrl.toLocalFile();
    // Copied for the reading job, which does not capture `this`.
    FilesPresenter *files = m_filesPresenter;
    // Only a regular file is read: a pipe, a socket or a device may never end.
    if (const QString refusal = FileCollection::notAFile(localPath); !refusal.isEmpty()) {
        qCWarning(displayToUser).noquote() << exportFailure(importFailure(screen), refusal);
        return;
    }
    if (!m_transfers.readsIdle(QFileInfo(localPath).fileName()))
        return;
    // Into the configuration open now, and no other.
    const ConfigurationPresenter::Target into = m_configurationPresenter->target();
    // The job only reads the file and stores its assets. The open configuration is changed in
    // finishImport alone, once the result is back.
    m_opener.run(
            QFileInfo(localPath).fileName(),
            [localPath, files, screen](const ArchiveLimits::Progress &progress) {
                return screen ? ScreenExchange::readScreen(localPath, files, progress)
                              : ScreenExchange::readLayer(localPath, files, progress);
            },
            [this, localPath, screen, into](const ScreenExchange::Read &read) {
                finishImport(screen, localPath, into, read);
            });
}

// Runs when the reading job is done. It reports a failure, or checks that the configuration is
// still the one the import started with and then adds the elements to it.
void ConfigurationArchives::finishImport(bool screen, const QString &localPath,
                                         const ConfigurationPresenter::Target &into,
                                         const ScreenExchange::Read &read)
{
    const QString failed = importFailure(screen);
    const QString shown = QDir::toNativeSeparators(localPath);
    // Each status but Imported returns from within the switch. The code after it relies on that
    // when it dereferences read.document, so a new failure status needs a return as well.
    switch (read.status) {
    case ScreenExchange::ImportStatus::Unreadable:
        qCWarning(displayToUser).noquote() << failed;
        return;
    case ScreenExchange::ImportStatus::AssetNotStored:
        // Which file of the display's files could not be written, and why.
        qCWarning(displayToUser).noquote()
                << FileWriteFailure::text(failed, QString(), read.storeFailure);
        return;
    case ScreenExchange::ImportStatus::TooLarge:
        // The general heading goes to the plain log only; the user gets the sentence below, which
        // names the file and the limit.
        qInfo().noquote() << failed;
        qCWarning(displayToUser).noquote()
                << (read.oversizedEntry.isEmpty()
                            ? QCoreApplication::translate(
                                      "DevicePresenter",
                                      "%1 was not imported: it unpacks to more than a display "
                                      "holds (%2 MiB).")
                                      .arg(shown)
                                      .arg(ArchiveLimits::maxArchiveBytes / (1024 * 1024))
                            : QCoreApplication::translate(
                                      "DevicePresenter",
                                      "%1 was not imported: %2 in it is larger than a display "
                                      "takes (%3 MiB).")
                                      .arg(shown, read.oversizedEntry)
                                      .arg(ArchiveLimits::maxEntryBytes / (1024 * 1024)));
        return;
    case ScreenExchange::ImportStatus::Incomplete:
        qInfo().noquote() << failed;
        qCWarning(displayToUser).noquote()
                << QCoreApplication::translate(
                           "DevicePresenter",
                           "%1 was not imported: the file ends early, part of it is missing.")
                           .arg(shown);
        return;
    case ScreenExchange::ImportStatus::Unparsable:
        // Nothing changed, and the user learns it.
        qInfo() << (screen ? "Failed to parse screen data" : "Failed to parse layer data");
        qCWarning(displayToUser).noquote() << failed;
        return;
    case ScreenExchange::ImportStatus::Imported:
        break;
    }
    // The configuration may have been closed or replaced while the file was read; its assets
    // stay in the cache, as an import that went on keeps them.
    if (!m_configurationPresenter->landing(into, failed))
        return;
    // Fetched only after the landing check, so it points into the configuration that is open now.
    api::DashFunctionConfig *config = dashConfiguration();
    if (!config)
        return;
    // No step of any history, but every element that comes is reported as a command's are, so
    // that the steps recorded before stay reachable.
    ConfigurationPresenter *presenter = m_configurationPresenter;
    // Passed to the exchange functions so that they add elements through the presenter and not
    // straight into `config`; listPath names the list, relative to the root.
    const ScreenExchange::Append append = [presenter](const QString &listPath,
                                                      const google::protobuf::Message &element) {
        presenter->appendElement(presenter->root(), listPath, element);
    };
    if (screen) {
        // The static casts check nothing at run time. They hold because `screen` also chose the
        // reader: readScreen for an ExportedScreen, readLayer for an ExportedLayer.
        ScreenExchange::addScreen(static_cast<const api::ExportedScreen &>(*read.document),
                                  *config, append);
        screensImported();
    } else {
        ScreenExchange::addLayer(static_cast<const api::ExportedLayer &>(*read.document), *config,
                                 append);
        screensImported();
        qCInfo(displayToUser).noquote()
                << QCoreApplication::translate("DevicePresenter", "Layer Import Complete");
    }
}

#include "moc_configurationarchives.cpp"
