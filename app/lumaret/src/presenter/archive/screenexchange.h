#pragma once

#include <QString>

namespace api {
class DashFunctionConfig;
class Layer;
class ScreenConfig;
}

class FilesPresenter;

/// Screens and layers carried between configurations as files (".vxscreen", ".vxlayer"): the
/// screen with the layers it shows, or one layer, and the images and fonts they use from the
/// device file cache, as one tar archive inside the package container. The device presenter
/// resolves paths and tells the user; this class reads and writes the files and the document.
class ScreenExchange
{
public:
    enum class ImportStatus {
        /// The file could not be read or is no valid package; nothing changed.
        Unreadable,
        /// The document entry is missing or does not parse; nothing changed.
        Unparsable,
        /// An asset could not be put into the device file cache (a full disk); the document is
        /// unchanged, the assets stored before it stay.
        AssetNotStored,
        /// The assets are in the device file cache and the document holds the import.
        Imported,
    };

    ScreenExchange() = delete;

    static QString screenEntry();
    static QString layerEntry();

    /// Writes the screen with its layers and assets; true when the file was written whole. An
    /// earlier file at localPath stays as it was otherwise.
    static bool exportScreen(const api::DashFunctionConfig &config, const api::ScreenConfig &screen,
                             const QString &localPath, FilesPresenter *files);
    static bool exportLayer(const api::DashFunctionConfig &config, const api::Layer &layer,
                            const QString &localPath, FilesPresenter *files);

    /// Appends the exported screen and the layers it brings that the configuration lacks; layer
    /// ids that clash are renumbered, and the screen's layer references follow.
    static ImportStatus importScreen(const QString &localPath, api::DashFunctionConfig &config,
                                     FilesPresenter *files);
    /// Appends the exported layer, renamed and renumbered where its name or id is taken.
    static ImportStatus importLayer(const QString &localPath, api::DashFunctionConfig &config,
                                    FilesPresenter *files);
};
