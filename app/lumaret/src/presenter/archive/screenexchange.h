#pragma once

#include "archivelimits.h"

#include <functional>
#include <memory>

#include <QString>

namespace api {
class DashFunctionConfig;
class ExportedLayer;
class ExportedScreen;
class Layer;
class ScreenConfig;
}

namespace google::protobuf {
class Message;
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
        /// It would unpack to more than an archive may hold, or holds an entry larger than a
        /// display takes; nothing changed.
        TooLarge,
        /// The document entry is missing or does not parse; nothing changed.
        Unparsable,
        /// The archive ends before its end-of-archive block: cut short, with assets missing;
        /// nothing changed.
        Incomplete,
        /// An asset could not be put into the device file cache (a full disk); the document is
        /// unchanged, the assets stored before it stay.
        AssetNotStored,
        /// The assets are in the device file cache and the document holds the import.
        Imported,
    };

    /// What an export file brought: its document, once it parsed and its assets are in the
    /// device file cache.
    struct Read
    {
        ImportStatus status = ImportStatus::Unreadable;
        /// The entry larger than a display takes, when TooLarge for that reason.
        QString oversizedEntry;
        /// Which file of the device file cache could not be written, and why, when
        /// AssetNotStored.
        QString storeFailure;
        /// An api::ExportedScreen or api::ExportedLayer when the status is Imported.
        std::shared_ptr<google::protobuf::Message> document;
    };

    ScreenExchange() = delete;

    static QString screenEntry();
    static QString layerEntry();

    /// Writes the screen with its layers and assets; true when the file was written whole. An
    /// earlier file at localPath stays as it was otherwise; `writeError` (when given) then says
    /// why the file itself could not be written, and stays empty when the export stopped before
    /// (an asset that cannot be read, which the user has been told of).
    static bool exportScreen(const api::DashFunctionConfig &config, const api::ScreenConfig &screen,
                             const QString &localPath, FilesPresenter *files,
                             QString *writeError = nullptr);
    static bool exportLayer(const api::DashFunctionConfig &config, const api::Layer &layer,
                            const QString &localPath, FilesPresenter *files,
                            QString *writeError = nullptr);

    /// The first half of an import, which may run on any thread: reads the file within the
    /// bounds of ArchiveLimits, parses its document and puts the assets the cache lacks into it
    /// (`progress` is called on the reading thread). Status Imported means ready to add.
    static Read readScreen(const QString &localPath, FilesPresenter *files,
                           const ArchiveLimits::Progress &progress = {});
    static Read readLayer(const QString &localPath, FilesPresenter *files,
                          const ArchiveLimits::Progress &progress = {});

    /// Puts a copy of `element` at the end of the list of `config` at `listPath`
    /// ("screens.screenConfigs" or "screens.layers"). A document the window holds takes it
    /// through ConfigurationPresenter::appendElement, which reports the new row to the views and
    /// the undo histories; without one, the element is simply added.
    using Append = std::function<void(const QString &listPath,
                                      const google::protobuf::Message &element)>;

    /// The second half, on the configuration's thread: appends the exported screen and the
    /// layers it brings that the configuration lacks, each through `append`; layer ids that
    /// clash are renumbered, and the screen's layer references follow. What came keeps the
    /// document's rules as a pasted part does (ConfigRules::afterArrival): one Default layer in
    /// each layer group.
    static void addScreen(const api::ExportedScreen &exported, api::DashFunctionConfig &config,
                          const Append &append = {});
    /// Appends the exported layer, renamed and renumbered where its name or id is taken, keeping
    /// the document's rules as addScreen does.
    static void addLayer(const api::ExportedLayer &exported, api::DashFunctionConfig &config,
                         const Append &append = {});

    /// Both halves at once, on the caller's thread.
    static ImportStatus importScreen(const QString &localPath, api::DashFunctionConfig &config,
                                     FilesPresenter *files);
    static ImportStatus importLayer(const QString &localPath, api::DashFunctionConfig &config,
                                    FilesPresenter *files);
};
