// The device presenter's files: configuration archives, screens and layers exchanged as files,
// and the image and font libraries.
#include "devicepresenter.h"

#include "assetname.h"
#include "channelmanager.h"
#include "communications.h"
#include "configarchive.h"
#include "configurationpresenter.h"
#include "displaytouser.h"
#include "exportdependencies.h"
#include "filespresenter.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "screenexchange.h"
#include "toastmanager.h"

#include <algorithm>
#include <set>
#include <string>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QThread>

// ---- configuration archives ------------------------------------------------------------------

void DevicePresenter::saveConfiguration(const QUrl &fileUrl)
{
    // The document and the save location are used without a lock, so saving belongs to the thread
    // this object lives on.
    Q_ASSERT(thread() == QThread::currentThread());
    // Holding the shared pointer until the method ends keeps the raw pointer taken from it below
    // valid for the whole save.
    const std::shared_ptr<google::protobuf::Message> document =
            m_configurationPresenter->functionConfiguration();
    // The cast gives null both when no document is open and when it is of another type; either way
    // nothing is saved and the save location stays as it was.
    auto *dash = dynamic_cast<api::DashFunctionConfig *>(document.get());
    if (!dash)
        return;
    // The stored name follows the file it is saved in; not an edit, so no undo step and no
    // change notice.
    dash->set_filename(fileUrl.fileName(QUrl::FullyDecoded).toStdString());

    // A URL that is not a local file gives an empty path. The test below then stops before the
    // archive is written, and the warning shows the whole URL instead of a blank.
    const QString localPath = fileUrl.toLocalFile();
    if (localPath.isEmpty()
        || !ConfigArchive::save(localPath, *dash, m_channelManager->channelsDatabaseFileData(),
                                m_filesPresenter)) {
        // The previous file, if any, is still whole; the configuration is not saved anywhere new.
        qCWarning(displayToUser).noquote()
                << tr("Could not save the configuration to %1")
                           .arg(localPath.isEmpty() ? fileUrl.toDisplayString()
                                                    : QDir::toNativeSeparators(localPath));
        return;
    }
    // Reached only after a successful write, so a failed "save as" leaves later plain saves going
    // to the former file. The location is set before configSaved is emitted, so direct listeners
    // already see the new state.
    m_saveLocation = fileUrl;
    setHasSaveablePath(true);
    ToastManager::instance()->show(
            tr("Configuration saved to %1").arg(QFileInfo(localPath).fileName()),
            ToastManager::Success, 3000);
    emit configSaved(localPath);
}

void DevicePresenter::saveConfiguration()
{
    Q_ASSERT(thread() == QThread::currentThread());
    // The location stays empty until a save or a load has succeeded. Without one, the request
    // leaves only a log entry.
    if (m_saveLocation.isEmpty()) {
        qCInfo(presenterDevice) << "No file to save the configuration to";
        return;
    }
    saveConfiguration(m_saveLocation);
}

void DevicePresenter::loadConfiguration(const QUrl &fileUrl)
{
    Q_ASSERT(thread() == QThread::currentThread());
    const QString localPath = fileUrl.toLocalFile();
    // A local copy lets the loading step below capture the pointer alone, so it does not reach
    // into this object from another thread.
    FilesPresenter *files = m_filesPresenter;
    // A read from the display and a file load both replace the open configuration, so the load
    // gives way while a read is running. The bare file name is handed over for the notice.
    if (!readsIdle(QFileInfo(localPath).fileName()))
        return;
    // Read, checked and stored off the GUI thread: an archive of hundreds of megabytes keeps the
    // window answering while it opens.
    m_archives.run(
            QFileInfo(localPath).fileName(),
            [localPath, files](const ArchiveLimits::Progress &progress) {
                return ConfigArchive::load(localPath, files, progress);
            },
            [this, fileUrl](ConfigArchive::LoadResult result) {
                // Only this last step changes the presenter's state. The result is moved because
                // it carries the loaded document, which finishLoadingConfiguration passes on.
                finishLoadingConfiguration(fileUrl, std::move(result));
            });
}

void DevicePresenter::finishLoadingConfiguration(const QUrl &fileUrl,
                                                 ConfigArchive::LoadResult result)
{
    using Status = ConfigArchive::LoadResult::Status;
    const QString shown = QDir::toNativeSeparators(fileUrl.toLocalFile());
    // Whatever went wrong, the configuration that is open stays open, and its files with it.
    QString failure;
    // Each case except Loaded fills the failure text, and an empty text is what counts as success
    // afterwards. A new status must therefore set a text too, or its result would be mounted as a
    // loaded configuration.
    switch (result.status) {
    case Status::UnpackageFailed:
        failure = result.unpackFailure == UnpackFailure::Unreadable
                ? tr("Could not open %1: the file cannot be read.").arg(shown)
                : tr("Could not open %1: it is not a configuration file, or it was changed after "
                     "it was saved.")
                          .arg(shown);
        break;
    case Status::TooLarge:
        // An empty entry name means the archive as a whole is over the limit; otherwise the named
        // file is. The division is between integers and rounds down: a limit of 1572864 bytes
        // would be shown as 1 MiB.
        failure = result.oversizedEntry.isEmpty()
                ? tr("Could not open %1: it unpacks to more than a display holds (%2 MiB).")
                          .arg(shown)
                          .arg(ArchiveLimits::maxArchiveBytes / (1024 * 1024))
                : tr("Could not open %1: %2 in it is larger than a display takes (%3 MiB).")
                          .arg(shown, result.oversizedEntry)
                          .arg(ArchiveLimits::maxEntryBytes / (1024 * 1024));
        break;
    case Status::ParseFailed:
        failure = tr("Could not open %1: the configuration in it cannot be read.").arg(shown);
        break;
    case Status::Incomplete:
        failure = tr("Could not open %1: the file ends early, part of it is missing.").arg(shown);
        break;
    case Status::StoreFailed:
        // Neither the document nor the device files changed.
        failure = tr("Could not open the configuration %1: its files could not be stored on "
                     "this computer")
                          .arg(shown);
        break;
    case Status::Loaded:
        break;
    }
    // The single exit for all failures, placed before the first change to the presenter's state.
    if (!failure.isEmpty()) {
        qCWarning(displayToUser).noquote() << failure;
        return;
    }

    // A file moved or renamed since it was saved carries its new name.
    result.config->set_filename(fileUrl.fileName(QUrl::FullyDecoded).toStdString());
    // From here on a plain save writes back to the file that was just opened.
    m_saveLocation = fileUrl;
    setHasSaveablePath(true);
    // An archive without a channel database emits nothing. The signal goes out before the document
    // is mounted, so direct listeners have the channels first.
    if (result.channelsDb)
        emit channelDatabaseLoaded(*result.channelsDb);
    setIsFileContext(true);
    // The document's ownership leaves the result here, so anything that needs result.config, such
    // as setting its file name, has to happen earlier.
    m_configurationPresenter->setBinaryConfiguration(std::move(result.config));
    m_configurationPresenter->set_currentFilename(fileUrl.toLocalFile());
    // Activated once the document and its name are in place. DeviceTransfers::writeConfiguration
    // refuses to write while the configuration presenter is inactive.
    m_configurationPresenter->setActive(true);
}

// ---- screen and layer exchange ----------------------------------------------------------------

api::DashFunctionConfig *DevicePresenter::dashConfiguration() const
{
    // Null when no document is open or it is of another type. The pointer carries no ownership, so
    // use it at once and ask again after any step that returns to the event loop, as finishImport
    // does.
    return dynamic_cast<api::DashFunctionConfig *>(
            m_configurationPresenter->functionConfiguration().get());
}

void DevicePresenter::screensImported()
{
    // The notice names the whole "screens" field under the root, since an import changes the
    // message directly and not through the presenter.
    m_configurationPresenter->notifyDataChanged(m_configurationPresenter->root(),
                                                QStringLiteral("screens"));
    // The document changed without an edit: the display does not hold the import yet, and no
    // news about its settings changes that.
    ++m_changeCount;
    setConfigurationHeld(false);
}

namespace {

// The heading the user knows the failure by, then what stopped it.
QString exportFailure(const QString &heading, const QString &reason)
{
    // With the reason "no configuration is open", the heading "Screen Export Failed" becomes
    // "Screen Export Failed: no configuration is open". The two-argument arg fills both places in
    // one pass, so a percent marker within the heading is not replaced by the reason.
    return reason.isEmpty() ? heading : QStringLiteral("%1: %2").arg(heading, reason);
}

}

void DevicePresenter::exportScreen(const QString &path, const QUrl &fileUrl)
{
    Q_ASSERT(thread() == QThread::currentThread());
    const QString failed = tr("Screen Export Failed");
    const api::DashFunctionConfig *config = dashConfiguration();
    if (!config) {
        qCWarning(displayToUser).noquote() << exportFailure(failed, tr("no configuration is open"));
        return;
    }
    // A path that leads nowhere and one that leads to another kind of message both give null here,
    // and both are reported as a missing screen.
    const auto *screen =
            dynamic_cast<const api::ScreenConfig *>(m_configurationPresenter->messageAtPath(path));
    if (!screen) {
        qCWarning(displayToUser).noquote()
                << exportFailure(failed, tr("the screen is not in the configuration"));
        return;
    }
    const QString localPath = fileUrl.toLocalFile();
    QString writeError;
    // On failure the reason passes through exportWriteFailure and then exportFailure. With the
    // path /tmp/a and the reason "disk full", the user reads "Screen Export Failed: /tmp/a could
    // not be written (disk full)"; with no reason, only the heading.
    if (!ScreenExchange::exportScreen(*config, *screen, localPath, m_filesPresenter,
                                      &writeError)) {
        qCWarning(displayToUser).noquote()
                << exportFailure(failed, exportWriteFailure(localPath, writeError));
        return;
    }
    qCInfo(displayToUser).noquote() << tr("Screen Export Complete");
}

void DevicePresenter::exportLayer(const QString &path, const QUrl &fileUrl)
{
    Q_ASSERT(thread() == QThread::currentThread());
    const QString failed = tr("Layer Export Failed");
    const api::DashFunctionConfig *config = dashConfiguration();
    if (!config) {
        qCWarning(displayToUser).noquote() << exportFailure(failed, tr("no configuration is open"));
        return;
    }
    // The type check matters because a path can name any message: the path of a screen gives null
    // here and is refused instead of being exported as a layer.
    const auto *layer =
            dynamic_cast<const api::Layer *>(m_configurationPresenter->messageAtPath(path));
    if (!layer) {
        qCWarning(displayToUser).noquote()
                << exportFailure(failed, tr("the layer is not in the configuration"));
        return;
    }
    const QString localPath = fileUrl.toLocalFile();
    QString writeError;
    if (!ScreenExchange::exportLayer(*config, *layer, localPath, m_filesPresenter, &writeError)) {
        qCWarning(displayToUser).noquote()
                << exportFailure(failed, exportWriteFailure(localPath, writeError));
        return;
    }
    qCInfo(displayToUser).noquote() << tr("Layer Export Complete");
}

// Returns only the part after the heading. An empty result makes exportFailure show the heading
// alone.
QString DevicePresenter::exportWriteFailure(const QString &localPath, const QString &reason)
{
    // No reason: the export stopped before its file, and the user was told why.
    if (reason.isEmpty())
        return QString();
    // Without a path there is no file to name, so the reason stands by itself.
    if (localPath.isEmpty())
        return reason;
    return tr("%1 could not be written (%2)").arg(QDir::toNativeSeparators(localPath), reason);
}

void DevicePresenter::importScreen(const QUrl &fileUrl)
{
    importExchange(fileUrl, true);
}

void DevicePresenter::importLayer(const QUrl &fileUrl)
{
    importExchange(fileUrl, false);
}

void DevicePresenter::importExchange(const QUrl &fileUrl, bool screen)
{
    Q_ASSERT(thread() == QThread::currentThread());
    // An import adds to the open configuration, so without one the file is not even read.
    // finishImport looks again, because this answer may be outdated by then.
    if (!dashConfiguration())
        return;
    const QString localPath = fileUrl.toLocalFile();
    FilesPresenter *files = m_filesPresenter;
    // The same rule as for loading a configuration: no import starts while the display's
    // configuration is still being read.
    if (!readsIdle(QFileInfo(localPath).fileName()))
        return;
    m_archives.run(
            QFileInfo(localPath).fileName(),
            [localPath, files, screen](const ArchiveLimits::Progress &progress) {
                // Both readers return the same type, so one completion step serves both. The flag
                // is captured here and again below, and the two must agree: finishImport relies on
                // it to know the type of the document.
                return screen ? ScreenExchange::readScreen(localPath, files, progress)
                              : ScreenExchange::readLayer(localPath, files, progress);
            },
            [this, localPath, screen](const ScreenExchange::Read &read) {
                finishImport(screen, localPath, read);
            });
}

void DevicePresenter::finishImport(bool screen, const QString &localPath,
                                   const ScreenExchange::Read &read)
{
    const QString failed = screen ? tr("Failed to import screen") : tr("Failed to import layer");
    const QString shown = QDir::toNativeSeparators(localPath);
    // Each failing status returns from within the switch; only Imported leaves it and goes on to
    // change the configuration.
    switch (read.status) {
    // These two statuses give the user no further detail than the heading.
    case ScreenExchange::ImportStatus::Unreadable:
    case ScreenExchange::ImportStatus::AssetNotStored:
        qCWarning(displayToUser).noquote() << failed;
        return;
    case ScreenExchange::ImportStatus::TooLarge:
        // The heading goes only to the general log here, since the message to the user below names
        // the file and the reason in one sentence.
        qInfo().noquote() << failed;
        // As when loading a configuration, an empty entry name means the total size is over the
        // limit, and a filled one names the file that is too large.
        qCWarning(displayToUser).noquote()
                << (read.oversizedEntry.isEmpty()
                            ? tr("%1 was not imported: it unpacks to more than a display holds "
                                 "(%2 MiB).")
                                      .arg(shown)
                                      .arg(ArchiveLimits::maxArchiveBytes / (1024 * 1024))
                            : tr("%1 was not imported: %2 in it is larger than a display takes "
                                 "(%3 MiB).")
                                      .arg(shown, read.oversizedEntry)
                                      .arg(ArchiveLimits::maxEntryBytes / (1024 * 1024)));
        return;
    case ScreenExchange::ImportStatus::Incomplete:
        qInfo().noquote() << failed;
        qCWarning(displayToUser).noquote()
                << tr("%1 was not imported: the file ends early, part of it is missing.")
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
    // The configuration may have been closed while the file was read; its assets stay in the
    // cache, as an import that went on keeps them.
    api::DashFunctionConfig *config = dashConfiguration();
    if (!config) {
        qCWarning(displayToUser).noquote() << failed;
        return;
    }
    if (screen) {
        // The static cast does no check at run time. It holds because importExchange used the same
        // flag to choose readScreen, and because the document is looked at only after the status
        // Imported.
        ScreenExchange::addScreen(static_cast<const api::ExportedScreen &>(*read.document),
                                  *config);
        // Called after the screen is in the configuration, so those who react to the notice find
        // it there.
        screensImported();
    } else {
        ScreenExchange::addLayer(static_cast<const api::ExportedLayer &>(*read.document), *config);
        screensImported();
        qCInfo(displayToUser).noquote() << tr("Layer Import Complete");
    }
}

// ---- image and font libraries ----------------------------------------------------------------

void DevicePresenter::removeUnreferencedFonts()
{
    const api::DashFunctionConfig *config = dashConfiguration();
    if (!config)
        return;
    const api::Screens &screens = config->screens();
    // Gathers each font name the configuration uses; whatever the display's files hold beyond this
    // set is removed below. A new place in the configuration that can name a font has to be added
    // here, or its font would be deleted while in use.
    std::set<std::string> referenced;
    // The list holds pointers, so neither set of screens is copied.
    for (const auto *list : { &screens.screenconfigs(), &screens.staticscreenconfigs() }) {
        for (const api::ScreenConfig &screen : *list)
            referenced.merge(ExportDependencies::collectFonts(screen.gaugeconfigs()));
    }
    // Layers are stored beside the screens, not within them, so their gauges need a pass of their
    // own.
    for (const api::Layer &layer : screens.layers())
        referenced.merge(ExportDependencies::collectFonts(layer.gaugeconfigs()));
    // An overlay names its font directly instead of through gauges.
    for (const api::ScreenOverlay &overlay : screens.overlays())
        referenced.insert(overlay.font());
    // An overlay with no font set adds an empty name, which refers to no file. Erasing does
    // nothing if it is not in the set.
    referenced.erase(std::string());

    int removed = 0;
    QStringList kept;
    // The loop runs over its own copy of the list, so removing files does not disturb it.
    const QStringList fonts = m_filesPresenter->deviceFonts();
    for (const QString &font : fonts) {
        // Names are compared exactly, including case: "Arial.ttf" in the configuration does not
        // protect "arial.ttf".
        if (referenced.count(font.toStdString()))
            continue;
        qInfo() << "Removing unreferenced font:" << font;
        // A font that cannot be removed does not stop the others. With fonts A, B and C, only B
        // referenced and C failing, one is counted as removed and C is listed in the warning.
        if (m_filesPresenter->removeFileFromDevice(QStringLiteral("fonts/") + font))
            ++removed;
        else
            kept.append(font);
    }
    // Also shown when the count is 0, so the user sees that the request ran. The %n marker takes
    // the number and lets the translation choose the plural form.
    qCInfo(displayToUser).noquote() << tr("Removed %n unreferenced font(s)", nullptr, removed);
    if (!kept.isEmpty())
        qCWarning(displayToUser).noquote()
                << tr("These fonts could not be removed: %1").arg(kept.join(QLatin1String(", ")));
}

void DevicePresenter::saveImageFileToLibrary(const QUrl &fileUrl)
{
    // The decoded name is used for the library, so "my%20logo.png" is stored as "my logo.png".
    const QString name = fileUrl.fileName(QUrl::FullyDecoded);
    if (const std::optional<QByteArray> data = m_filesPresenter->loadFile(fileUrl.toLocalFile()))
        m_filesPresenter->addFileDataToLibrary(name, *data);
}

void DevicePresenter::saveDriveImageFileToLibrary(const QString &fileName)
{
    // The name is appended to a folder prefix as it stands, so one with a folder part, such as
    // "../logo.png", would point outside the assets folder. It is refused before any file is
    // touched.
    if (!AssetName::isBareFileName(fileName)) {
        qInfo() << "Refusing a file name that is not a plain name:" << fileName;
        return;
    }
    const std::optional<QByteArray> data =
            m_filesPresenter->loadFile(m_filesPresenter->assetsFolderPrefix() + fileName);
    // When the file gives no data, nothing is added and an existing library file of that name is
    // left alone.
    if (data)
        m_filesPresenter->addFileDataToLibrary(fileName, *data);
}

void DevicePresenter::saveLibraryImageFileToDevice(const QString &fileName)
{
    // The reverse of saveDriveImageFileToLibrary, with the same rule for names because the library
    // prefix is joined in the same way.
    if (!AssetName::isBareFileName(fileName)) {
        qInfo() << "Refusing a file name that is not a plain name:" << fileName;
        return;
    }
    const std::optional<QByteArray> data =
            m_filesPresenter->loadFile(m_filesPresenter->libraryFolderPrefix() + fileName);
    // The image goes into the local cache of the display's files. It reaches the display itself
    // only with the next write of the configuration.
    if (data)
        m_filesPresenter->addFileDataToDevice(fileName, *data);
}
