// The image and font libraries, and the files the display's configuration holds.
#include "assetlibrary.h"

#include "assetname.h"
#include "configurationpresenter.h"
#include "displaytouser.h"
#include "exportdependencies.h"
#include "filespresenter.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"

#include <set>
#include <string>

#include <QDebug>

AssetLibrary::AssetLibrary(ConfigurationPresenter *configurationPresenter,
                           FilesPresenter *filesPresenter)
    : m_configurationPresenter(configurationPresenter), m_filesPresenter(filesPresenter)
{
}

// Removes from the display the fonts that the current configuration does not name. It first
// gathers the names used by gauges on both kinds of screen, by gauges on layers and by overlays,
// then goes through the display's fonts and removes those outside that set. A new place in the
// configuration that can name a font must be added to the gathering, or its fonts will be removed
// as unused.
void AssetLibrary::removeUnreferencedFonts()
{
    // The cast gives null for a missing configuration or one of another type. Leaving here
    // matters, since an empty set of names would make every font look unused.
    const auto *config = dynamic_cast<const api::DashFunctionConfig *>(
            m_configurationPresenter->functionConfiguration().get());
    if (!config)
        return;
    const api::Screens &screens = config->screens();
    std::set<std::string> referenced;
    for (const auto *list : { &screens.screenconfigs(), &screens.staticscreenconfigs() }) {
        for (const api::ScreenConfig &screen : *list)
            referenced.merge(ExportDependencies::collectFonts(screen.gaugeconfigs()));
    }
    for (const api::Layer &layer : screens.layers())
        referenced.merge(ExportDependencies::collectFonts(layer.gaugeconfigs()));
    // Overlays name their font directly, not through gauges.
    for (const api::ScreenOverlay &overlay : screens.overlays())
        referenced.insert(overlay.font());
    // An overlay with no font set contributes an empty string, which is not a font name.
    referenced.erase(std::string());

    // With fonts A, B and C on the display, A in use and C refusing removal, the count ends at 1
    // and the warning names C.
    int removed = 0;
    QStringList kept;
    // Those the display holds without a copy here too: they are unused all the same.
    const QStringList fonts = m_filesPresenter->displayFonts();
    for (const QString &font : fonts) {
        // The comparison is exact, including case: a configuration naming "Sans.ttf" does not keep
        // "sans.ttf".
        if (referenced.count(font.toStdString()))
            continue;
        qInfo() << "Removing unreferenced font:" << font;
        if (m_filesPresenter->removeFileFromDevice(QStringLiteral("fonts/") + font))
            ++removed;
        else
            kept.append(font);
    }
    qCInfo(displayToUser).noquote() << tr("Removed %n unreferenced font(s)", nullptr, removed);
    if (!kept.isEmpty())
        qCWarning(displayToUser).noquote()
                << tr("These fonts could not be removed: %1").arg(kept.join(QLatin1String(", ")));
}

void AssetLibrary::saveImageFileToLibrary(const QUrl &fileUrl)
{
    // Decoding restores the real name, so a URL ending in "my%20logo.png" is stored as "my
    // logo.png".
    const QString name = fileUrl.fileName(QUrl::FullyDecoded);
    if (const std::optional<QByteArray> data = m_filesPresenter->loadFile(fileUrl.toLocalFile()))
        m_filesPresenter->addFileDataToLibrary(name, *data);
}

void AssetLibrary::saveDriveImageFileToLibrary(const QString &fileName)
{
    // The name is joined straight onto the folder prefix below, so one with path parts could point
    // outside that folder.
    if (!AssetName::isBareFileName(fileName)) {
        qInfo() << "Refusing a file name that is not a plain name:" << fileName;
        return;
    }
    const std::optional<QByteArray> data =
            m_filesPresenter->loadFile(m_filesPresenter->assetsFolderPrefix() + fileName);
    // A file that could not be loaded leaves the library as it was.
    if (data)
        m_filesPresenter->addFileDataToLibrary(fileName, *data);
}

// Copies the other way from saveDriveImageFileToLibrary(): out of the library folder and onto the
// device, with the same demand for a plain name because it too is appended to a folder prefix.
void AssetLibrary::saveLibraryImageFileToDevice(const QString &fileName)
{
    if (!AssetName::isBareFileName(fileName)) {
        qInfo() << "Refusing a file name that is not a plain name:" << fileName;
        return;
    }
    const std::optional<QByteArray> data =
            m_filesPresenter->loadFile(m_filesPresenter->libraryFolderPrefix() + fileName);
    // Without loaded data nothing is handed to the device, so a failed read does not store an
    // empty file there.
    if (data)
        m_filesPresenter->addFileDataToDevice(fileName, *data);
}

void AssetLibrary::deleteConfigImageFile(const QString &fileName)
{
    m_filesPresenter->deleteAssetsFile(fileName);
}

void AssetLibrary::deleteImageLibraryFile(const QString &fileName)
{
    m_filesPresenter->deleteLibraryFile(fileName);
}
