#include "configarchive.h"

#include "displaytouser.h"
#include "filespresenter.h"
#include "messages_dash.pb.h"
#include "packager.h"
#include "tarmembername.h"
#include "tarreader.h"
#include "tarwriter.h"

#include <string>

#include <QCoreApplication>
#include <QDebug>

namespace {

// Most archives fit, so the buffer is seldom copied while it grows.
constexpr qsizetype initialCapacity = 5'000'000;

QString configEntry()
{
    return QStringLiteral("config.bin");
}

QString channelsEntry()
{
    return QStringLiteral("channels.db");
}

}

bool ConfigArchive::save(const QString &localPath, const api::DashFunctionConfig &doc,
                         const QByteArray &channelsDb, FilesPresenter *files, QString *writeError)
{
    // Loading refuses what a display cannot take; a save that wrote it would leave a file that
    // never opens again.
    const auto tooLarge = [](const QString &entry) {
        qCWarning(displayToUser).noquote()
                << QCoreApplication::translate(
                           "DevicePresenter",
                           "The configuration was not saved: %1 is larger than a display takes "
                           "(%2 MiB).")
                           .arg(entry)
                           .arg(ArchiveLimits::maxEntryBytes / (1024 * 1024));
        return false;
    };

    QByteArray archive;
    archive.reserve(initialCapacity);
    TarWriter writer(&archive);

    const std::string config = doc.SerializeAsString();
    if (qint64(config.size()) > ArchiveLimits::maxEntryBytes)
        return tooLarge(configEntry());
    writer.addFile(configEntry(), QByteArrayView(config.data(), qsizetype(config.size())));

    if (!channelsDb.isEmpty()) {
        if (channelsDb.size() > ArchiveLimits::maxEntryBytes)
            return tooLarge(channelsEntry());
        writer.addFile(channelsEntry(), channelsDb);
        qInfo() << "Written db to config, size=" << channelsDb.size();
    }

    const QStringList documents = TarMemberName::configArchiveDocuments();
    for (const QString &name : files->deviceFiles()) {
        const QString member = TarMemberName::assetsPrefix() + name;
        // A shortened name would restore as a different file, so the asset is left out instead.
        if (TarMemberName::check(member, documents) == TarMemberName::Verdict::TooLong) {
            // Translated with the device presenter's texts, which offers the command.
            qCWarning(displayToUser).noquote()
                    << QCoreApplication::translate(
                               "DevicePresenter",
                               "File left out of the configuration, its name is too long:")
                    << name;
            continue;
        }
        // An empty entry would pass for the file, and a later load would put it in the cache.
        const std::optional<QByteArray> data = files->loadDeviceFile(name);
        if (!data) {
            qCWarning(displayToUser).noquote()
                    << QCoreApplication::translate(
                               "DevicePresenter",
                               "The configuration was not saved: a device file cannot be read:")
                    << name;
            return false;
        }
        if (data->size() > ArchiveLimits::maxEntryBytes)
            return tooLarge(name);
        writer.addFile(member, *data);
        if (archive.size() > ArchiveLimits::maxArchiveBytes)
            break;
    }
    writer.finish();
    if (archive.size() > ArchiveLimits::maxArchiveBytes) {
        qCWarning(displayToUser).noquote()
                << QCoreApplication::translate("DevicePresenter",
                                               "The configuration was not saved: with its files it "
                                               "is larger than a display takes (%1 MiB).")
                           .arg(ArchiveLimits::maxArchiveBytes / (1024 * 1024));
        return false;
    }

    return Packager::packFile(localPath, archive, writeError);
}

ConfigArchive::LoadResult ConfigArchive::load(const QString &localPath, FilesPresenter *files,
                                              const ArchiveLimits::Progress &progress)
{
    using ArchiveLimits::Step;
    const auto report = [&progress](Step step, qint64 done, qint64 total) {
        if (progress)
            progress(step, done, total);
    };

    LoadResult result;
    // The bound holds at every step: the file is read only when it can unpack within it, the
    // payload buffer is never sized past it, and the walk stops at the first entry larger than
    // a display takes, before anything reaches the cache.
    const UnpackedFile unpacked = Packager::unpackFile(
            localPath, ArchiveLimits::maxArchiveBytes,
            [&report](qint64 done, qint64 total) { report(Step::Reading, done, total); });
    if (!unpacked.ok) {
        qInfo() << "Failed to unpackage config";
        result.unpackFailure = unpacked.failure;
        if (unpacked.failure == UnpackFailure::TooLarge)
            result.status = LoadResult::Status::TooLarge;
        return result;
    }
    report(Step::Unpacking, 0, 1);

    // The reader accepts only the document entries and asset names the collections list; it
    // logs and skips anything else, and stops at the first header it cannot read.
    const TarReader archive(unpacked.data, TarMemberName::configArchiveDocuments(),
                            ArchiveLimits::maxEntryBytes);
    if (archive.oversized()) {
        result.status = LoadResult::Status::TooLarge;
        result.oversizedEntry = archive.oversized()->name;
        return result;
    }
    // A cut archive reads like a whole one up to the cut; its assets would replace the whole
    // cache, and the next write would remove the rest from the display.
    if (archive.ending() == TarReader::Ending::CutShort) {
        qInfo() << "The configuration archive ends early";
        result.status = LoadResult::Status::Incomplete;
        return result;
    }
    auto config = std::make_shared<api::DashFunctionConfig>();
    const std::optional<QByteArray> configBytes = archive.file(configEntry());
    if (!configBytes ||
        !config->ParseFromArray(configBytes->constData(), int(configBytes->size()))) {
        qInfo() << "Failed to parse config";
        result.status = LoadResult::Status::ParseFailed;
        return result;
    }
    report(Step::Unpacking, 1, 1);

    // The archive's assets replace the cache as a whole, or not at all: a cache left half
    // empty would make the next write remove the missing files from the display.
    QList<std::pair<QString, QByteArrayView>> assets;
    for (const TarReader::Entry &entry : archive.entries()) {
        const QString name = TarMemberName::assetName(entry.name);
        if (!name.isNull())
            assets.append({ name, archive.view(entry) });
    }
    report(Step::Storing, 0, assets.size());
    if (!files->replaceDeviceFiles(
                assets,
                [&](qsizetype written) { report(Step::Storing, written, assets.size()); },
                &result.storeFailure)) {
        qInfo() << "Failed to store the configuration's files";
        result.status = LoadResult::Status::StoreFailed;
        return result;
    }
    files->markDeviceAssetsAvailable();

    if (std::optional<QByteArray> channels = archive.file(channelsEntry())) {
        qInfo() << "Loading db from config, size =" << channels->size();
        result.channelsDb = std::move(channels);
    }

    result.status = LoadResult::Status::Loaded;
    result.config = std::move(config);
    return result;
}
