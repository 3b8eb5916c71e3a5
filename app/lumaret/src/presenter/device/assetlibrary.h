#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

class ConfigurationPresenter;
class FilesPresenter;

/// The image library and the files of the display's configuration (images, fonts) on this
/// computer: copies between the two, fonts no screen uses removed, files deleted. Part of the
/// device presenter, which offers it to the pages.
class AssetLibrary
{
    // The texts keep the device presenter's context in the catalogues: it publishes them.
    Q_DECLARE_TR_FUNCTIONS(DevicePresenter)

public:
    /// Neither object is owned.
    AssetLibrary(ConfigurationPresenter *configurationPresenter, FilesPresenter *filesPresenter);

    void saveImageFileToLibrary(const QUrl &fileUrl);
    void saveDriveImageFileToLibrary(const QString &fileName);
    void saveLibraryImageFileToDevice(const QString &fileName);
    /// Removes the display's fonts that no screen, layer or overlay of the configuration names.
    void removeUnreferencedFonts();
    void deleteConfigImageFile(const QString &fileName);
    void deleteImageLibraryFile(const QString &fileName);

private:
    ConfigurationPresenter *m_configurationPresenter;
    FilesPresenter *m_filesPresenter;
};
