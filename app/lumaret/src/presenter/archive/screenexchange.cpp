#include "screenexchange.h"

#include "configrules.h"
#include "displaytouser.h"
#include "exportdependencies.h"
#include "filespresenter.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "packager.h"
#include "tarmembername.h"
#include "tarreader.h"
#include "tarwriter.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <QCoreApplication>
#include <QDebug>

namespace {

// The archive is built in memory; these fit most screens and layers without a copy.
constexpr qsizetype screenCapacity = 50'000'000;
constexpr qsizetype layerCapacity = 10'000'000;

QString tr(const char *text)
{
    // The user reads these among the device presenter's messages.
    return QCoreApplication::translate("DevicePresenter", text);
}

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

/// The asset names that can travel: a plain file name whose entry fits the archive. The others
/// are left out and the user is told which.
QStringList travellingNames(const QString &category, const std::set<std::string> &names)
{
    QStringList kept;
    for (const std::string &raw : names) {
        const QString name = fromStd(raw);
        const QString member = TarMemberName::assetsPrefix() + category + u'/' + name;
        switch (TarMemberName::check(member, {})) {
        case TarMemberName::Verdict::Accepted:
            kept.append(name);
            break;
        case TarMemberName::Verdict::TooLong:
            qCWarning(displayToUser).noquote()
                    << tr("File left out of the export, its name is too long:") << name;
            break;
        case TarMemberName::Verdict::Unlisted:
            qCWarning(displayToUser).noquote()
                    << tr("File left out of the export, the device files hold no file of its "
                          "kind:")
                    << name;
            break;
        case TarMemberName::Verdict::Refused:
            qCWarning(displayToUser).noquote()
                    << tr("File left out of the export, its name is not a plain file name:")
                    << name;
            break;
        }
    }
    return kept;
}

void logNames(const char *heading, const std::set<std::string> &names)
{
    qInfo() << heading;
    for (const std::string &name : names)
        qInfo().noquote() << fromStd(name);
}

template<typename Field>
void fill(Field *field, const QStringList &names)
{
    for (const QString &name : names)
        field->Add(name.toStdString());
}

/// Adds the assets' entries; false at the first asset that the cache holds but cannot read.
/// An empty entry would pass for the file, and an import would put it in the cache; an asset
/// the cache does not hold at all travels as an empty entry.
bool addAssets(TarWriter &writer, FilesPresenter *files, const QString &category,
               const QStringList &names, const char *logLine)
{
    const QStringList cached = files->deviceFiles();
    for (const QString &name : names) {
        const QString relative = category + u'/' + name;
        std::optional<QByteArray> data;
        if (cached.contains(relative)) {
            data = files->loadDeviceFile(relative);
            if (!data) {
                qCWarning(displayToUser).noquote()
                        << tr("The export was not saved: a device file cannot be read:") << relative;
                return false;
            }
        }
        qInfo() << logLine << relative;
        writer.addFile(TarMemberName::assetsPrefix() + relative, data.value_or(QByteArray()));
    }
    return true;
}

template<typename Document>
bool writeExport(const QString &entry, const Document &document, const QStringList &images,
                 const QStringList &fonts, qsizetype capacity, const QString &localPath,
                 FilesPresenter *files, QString *writeError)
{
    QByteArray archive;
    archive.reserve(capacity);
    TarWriter writer(&archive, { entry });
    const std::string bytes = document.SerializeAsString();
    writer.addFile(entry, QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (!addAssets(writer, files, QStringLiteral("images"), images, "Adding image to archive") ||
        !addAssets(writer, files, QStringLiteral("fonts"), fonts, "Adding font to archive"))
        return false;
    writer.finish();
    if (localPath.isEmpty()) {
        if (writeError)
            *writeError = tr("no file was chosen");
        return false;
    }
    return Packager::packFile(localPath, archive, writeError);
}

/// Puts the archive's assets into the device file cache; a name the cache holds already keeps
/// the cached file, an empty one (a file the exporting computer lacked) is passed over, and an
/// asset that is not what its name says is left out (the user is told), the display keeping its
/// own copy of that name at the next write.
/// False at the first asset that could not be stored: the import is then not whole, and the
/// document must not take it.
bool importAssets(const TarReader &archive, FilesPresenter *files,
                  const std::function<void(qint64 done, qint64 total)> &progress,
                  QString *failure)
{
    const QStringList cached = files->deviceFiles();
    // The reader passes only the document and asset names the collections list.
    QList<std::pair<QString, const TarReader::Entry *>> assets;
    for (const TarReader::Entry &entry : archive.entries()) {
        const QString name = TarMemberName::assetName(entry.name);
        if (!name.isNull())
            assets.append({ name, &entry });
    }
    qint64 done = 0;
    progress(done, assets.size());
    for (const auto &[name, entry] : assets) {
        const QByteArray data = archive.data(*entry);
        if (cached.contains(name)) {
            qInfo() << "Asset already exists" << name;
        } else if (data.isEmpty()) {
            // The export names a file its computer did not hold; there is nothing to store.
            qInfo() << "Asset left empty by the export" << name;
        } else {
            switch (files->addFileDataToDevice(name, data, failure)) {
            case FilesPresenter::Intake::Failed:
                qInfo() << "Asset could not be stored" << name;
                return false;
            case FilesPresenter::Intake::Refused:
                qInfo() << "Asset refused" << name;
                files->addDeviceFileNotFetched(name);
                break;
            case FilesPresenter::Intake::Stored:
                qInfo() << "Asset added" << name;
                break;
            }
        }
        progress(++done, assets.size());
    }
    return true;
}

/// Reads an export file within the bounds of an archive, parses its document and stores the
/// assets the cache lacks.
template<typename Document>
ScreenExchange::Read readExport(const QString &localPath, const QString &entry,
                                FilesPresenter *files, const ArchiveLimits::Progress &progress)
{
    using ArchiveLimits::Step;
    using Status = ScreenExchange::ImportStatus;
    const auto report = [&progress](Step step, qint64 done, qint64 total) {
        if (progress)
            progress(step, done, total);
    };
    ScreenExchange::Read read;
    const UnpackedFile unpacked = Packager::unpackFile(
            localPath, ArchiveLimits::maxArchiveBytes,
            [&report](qint64 done, qint64 total) { report(Step::Reading, done, total); });
    if (!unpacked.ok) {
        read.status =
                unpacked.failure == UnpackFailure::TooLarge ? Status::TooLarge : Status::Unreadable;
        return read;
    }
    report(Step::Unpacking, 0, 1);
    const TarReader archive(unpacked.data, { entry }, ArchiveLimits::maxEntryBytes);
    if (archive.oversized()) {
        read.status = Status::TooLarge;
        read.oversizedEntry = archive.oversized()->name;
        return read;
    }
    // A cut file would bring the document without the assets it names.
    if (archive.ending() == TarReader::Ending::CutShort) {
        read.status = Status::Incomplete;
        return read;
    }
    auto document = std::make_shared<Document>();
    const std::optional<QByteArray> bytes = archive.file(entry);
    if (!bytes || !document->ParseFromArray(bytes->constData(), int(bytes->size()))) {
        read.status = Status::Unparsable;
        return read;
    }
    report(Step::Unpacking, 1, 1);
    if (!importAssets(
                archive, files,
                [&report](qint64 done, qint64 total) { report(Step::Storing, done, total); },
                &read.storeFailure)) {
        read.status = Status::AssetNotStored;
        return read;
    }
    read.status = Status::Imported;
    read.document = std::move(document);
    return read;
}

/// The ids and names of the configuration's layers.
struct LayerRecord
{
    std::set<int> ids;
    std::set<std::string> names;

    explicit LayerRecord(const api::Screens &screens)
    {
        for (const api::Layer &layer : screens.layers()) {
            ids.insert(layer.layerid());
            names.insert(layer.name());
        }
    }

    /// One above the highest id; when that is the highest an id can be, the lowest positive id
    /// not taken.
    int nextId() const
    {
        if (ids.empty())
            return 1;
        if (*ids.rbegin() < std::numeric_limits<int>::max())
            return *ids.rbegin() + 1;
        int id = 1;
        while (ids.count(id))
            ++id;
        return id;
    }
};

int layerIdByName(const api::Screens &screens, const std::string &name)
{
    const auto &layers = screens.layers();
    const auto it = std::find_if(layers.begin(), layers.end(),
                                 [&name](const api::Layer &layer) { return layer.name() == name; });
    return it->layerid();
}

void rewriteLayerReferences(GaugeList *gauges, const std::map<int, int> &renumbered)
{
    for (api::GaugeConfig &gauge : *gauges) {
        if (gauge.type() != api::LayerGroup)
            continue;
        for (api::LayerConfig &reference : *gauge.mutable_layergroupconfig()->mutable_layerconfigs()) {
            const auto it = renumbered.find(reference.layerid());
            if (it == renumbered.end())
                continue;
            qInfo() << "Updating layer reference:" << it->first << "-->" << it->second;
            reference.set_layerid(it->second);
        }
    }
}

}

QString ScreenExchange::screenEntry()
{
    return QStringLiteral("screen.bin");
}

QString ScreenExchange::layerEntry()
{
    return QStringLiteral("layer.bin");
}

bool ScreenExchange::exportScreen(const api::DashFunctionConfig &config,
                                  const api::ScreenConfig &screen, const QString &localPath,
                                  FilesPresenter *files, QString *writeError)
{
    api::ExportedScreen exported;
    *exported.mutable_serial() = config.serial();
    *exported.mutable_screenconfig() = screen;

    ExportDependencies dependencies;
    dependencies.collect(screen.gaugeconfigs());
    // A layer may show further layers: walk until a pass takes nothing new, so the layers keep
    // their order in the configuration whichever refers to which.
    std::set<int> taken;
    for (bool tookOne = true; tookOne;) {
        tookOne = false;
        for (const api::Layer &layer : config.screens().layers()) {
            if (!dependencies.layerIds.count(layer.layerid()) || taken.count(layer.layerid()))
                continue;
            taken.insert(layer.layerid());
            tookOne = true;
            dependencies.collect(layer.gaugeconfigs());
        }
    }
    for (const api::Layer &layer : config.screens().layers()) {
        if (taken.count(layer.layerid()) &&
            std::none_of(exported.layers().begin(), exported.layers().end(),
                         [&layer](const api::Layer &l) { return l.layerid() == layer.layerid(); }))
            *exported.add_layers() = layer;
    }

    qInfo() << "Exported screen is has the following dependencies:";
    qInfo() << "Layers:";
    for (int id : dependencies.layerIds)
        qInfo() << id;
    logNames("Images:", dependencies.images);
    logNames("Fonts:", dependencies.fonts);
    const QStringList images = travellingNames(QStringLiteral("images"), dependencies.images);
    const QStringList fonts = travellingNames(QStringLiteral("fonts"), dependencies.fonts);
    fill(exported.mutable_images(), images);
    fill(exported.mutable_fonts(), fonts);

    return writeExport(screenEntry(), exported, images, fonts, screenCapacity, localPath, files,
                       writeError);
}

bool ScreenExchange::exportLayer(const api::DashFunctionConfig &config, const api::Layer &layer,
                                 const QString &localPath, FilesPresenter *files,
                                 QString *writeError)
{
    api::ExportedLayer exported;
    *exported.mutable_layer() = layer;
    *exported.mutable_serial() = config.serial();

    ExportDependencies dependencies;
    dependencies.collect(layer.gaugeconfigs(), false);
    qInfo() << "Exported layer has the following dependencies:";
    logNames("Images:", dependencies.images);
    logNames("Fonts:", dependencies.fonts);
    const QStringList images = travellingNames(QStringLiteral("images"), dependencies.images);
    const QStringList fonts = travellingNames(QStringLiteral("fonts"), dependencies.fonts);
    fill(exported.mutable_images(), images);
    fill(exported.mutable_fonts(), fonts);

    return writeExport(layerEntry(), exported, images, fonts, layerCapacity, localPath, files,
                       writeError);
}

ScreenExchange::Read ScreenExchange::readScreen(const QString &localPath, FilesPresenter *files,
                                                const ArchiveLimits::Progress &progress)
{
    return readExport<api::ExportedScreen>(localPath, screenEntry(), files, progress);
}

ScreenExchange::Read ScreenExchange::readLayer(const QString &localPath, FilesPresenter *files,
                                               const ArchiveLimits::Progress &progress)
{
    return readExport<api::ExportedLayer>(localPath, layerEntry(), files, progress);
}

ScreenExchange::ImportStatus ScreenExchange::importScreen(const QString &localPath,
                                                          api::DashFunctionConfig &config,
                                                          FilesPresenter *files)
{
    const Read read = readScreen(localPath, files);
    if (read.status == ImportStatus::Imported)
        addScreen(static_cast<const api::ExportedScreen &>(*read.document), config);
    return read.status;
}

ScreenExchange::ImportStatus ScreenExchange::importLayer(const QString &localPath,
                                                         api::DashFunctionConfig &config,
                                                         FilesPresenter *files)
{
    const Read read = readLayer(localPath, files);
    if (read.status == ImportStatus::Imported)
        addLayer(static_cast<const api::ExportedLayer &>(*read.document), config);
    return read.status;
}

namespace {

const QString screenList = QStringLiteral("screens.screenConfigs");
const QString layerList = QStringLiteral("screens.layers");

// Where nobody holds the document for views and undo histories: the element is simply added.
ScreenExchange::Append plainAppend(api::DashFunctionConfig &config)
{
    return [&config](const QString &listPath, const google::protobuf::Message &element) {
        api::Screens *screens = config.mutable_screens();
        if (listPath == screenList)
            screens->add_screenconfigs()->CopyFrom(element);
        else
            screens->add_layers()->CopyFrom(element);
    };
}

}

void ScreenExchange::addScreen(const api::ExportedScreen &exported, api::DashFunctionConfig &config,
                               const Append &append)
{
    const Append add = append ? append : plainAppend(config);
    // Everything that comes is made whole first, then appended element by element.
    api::ScreenConfig screen = exported.screenconfig();

    // One table takes every exported layer id to the id it has in this configuration: a new id
    // for a clash, the same-named layer's id for a layer that is skipped.
    LayerRecord record(config.screens());
    std::map<int, int> renumbered;
    std::vector<api::Layer> brought;
    for (const api::Layer &layer : exported.layers()) {
        if (record.names.count(layer.name())) {
            qInfo() << "Skipping layer" << fromStd(layer.name())
                    << "because a layer of the same name already exists";
            const int existing = layerIdByName(config.screens(), layer.name());
            if (existing != layer.layerid())
                renumbered[layer.layerid()] = existing;
            continue;
        }
        api::Layer &added = brought.emplace_back(layer);
        if (record.ids.count(layer.layerid())) {
            const int id = record.nextId();
            renumbered[layer.layerid()] = id;
            added.set_layerid(id);
        }
        record.ids.insert(added.layerid());
    }

    rewriteLayerReferences(screen.mutable_gaugeconfigs(), renumbered);
    for (api::Layer &layer : brought)
        rewriteLayerReferences(layer.mutable_gaugeconfigs(), renumbered);
    add(screenList, screen);
    for (const api::Layer &layer : brought)
        add(layerList, layer);
    // What came keeps the rules of the document, as a pasted screen and layers would.
    const api::Screens &screens = config.screens();
    ConfigRules::write(config, ConfigRules::afterArrival(config, screenList,
                                                         screens.screenconfigs_size() - 1, 1,
                                                         ConfigRules::Arrival::Brought));
    if (!brought.empty())
        ConfigRules::write(config, ConfigRules::afterArrival(
                                           config, layerList,
                                           screens.layers_size() - int(brought.size()),
                                           int(brought.size()), ConfigRules::Arrival::Brought));
}

void ScreenExchange::addLayer(const api::ExportedLayer &exported, api::DashFunctionConfig &config,
                              const Append &append)
{
    const Append add = append ? append : plainAppend(config);
    const LayerRecord record(config.screens());
    api::Layer layer = exported.layer();
    const std::string &exportedName = exported.layer().name();
    std::string name = exportedName;
    for (int n = 1; record.names.count(name); ++n)
        name = exportedName + " (" + std::to_string(n) + ")";
    if (name != exportedName) {
        layer.set_name(name);
        qInfo() << "Renamed layer from" << fromStd(exportedName) << "to" << fromStd(name);
    }
    if (record.ids.count(layer.layerid())) {
        layer.set_layerid(record.nextId());
        qInfo() << "Updated layer ID from" << exported.layer().layerid() << "to" << layer.layerid();
    }
    add(layerList, layer);
    ConfigRules::write(config, ConfigRules::afterArrival(config, layerList,
                                                         config.screens().layers_size() - 1, 1,
                                                         ConfigRules::Arrival::Brought));
}
