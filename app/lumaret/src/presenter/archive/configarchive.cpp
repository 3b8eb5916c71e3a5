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
                         const QByteArray &channelsDb, FilesPresenter *files)
{
    QByteArray archive;
    archive.reserve(initialCapacity);
    TarWriter writer(&archive);

    const std::string config = doc.SerializeAsString();
    writer.addFile(configEntry(), QByteArrayView(config.data(), qsizetype(config.size())));

    if (!channelsDb.isEmpty()) {
        writer.addFile(channelsEntry(), channelsDb);
        qInfo() << "Written db to config, size=" << channelsDb.size();
    }

    const QStringList documents = TarMemberName::configArchiveDocuments();
    for (const QString &name : files->deviceFiles()) {
        const QString member = TarMemberName::assetsPrefix() + name;
        // A shortened name would restore as a different file, so the asset is left out instead.
        if (TarMemberName::check(member, documents) == TarMemberName::Verdict::TooLong) {
            // Translated with the device presenter's texts, which offers the command.
            qCInfo(displayToUser).noquote()
                    << QCoreApplication::translate(
                               "DevicePresenter",
                               "File left out of the configuration, its name is too long:")
                    << name;
            continue;
        }
        // An empty entry would pass for the file, and a later load would put it in the cache.
        const std::optional<QByteArray> data = files->loadDeviceFile(name);
        if (!data) {
            qCInfo(displayToUser).noquote()
                    << QCoreApplication::translate(
                               "DevicePresenter",
                               "The configuration was not saved: a device file cannot be read:")
                    << name;
            return false;
        }
        writer.addFile(member, *data);
    }
    writer.finish();

    return Packager::packFile(localPath, archive);
}

ConfigArchive::LoadResult ConfigArchive::load(const QString &localPath, FilesPresenter *files)
{
    LoadResult result;
    const UnpackedFile unpacked = Packager::unpackFile(localPath);
    if (!unpacked.ok) {
        qInfo() << "Failed to unpackage config";
        return result;
    }

    // The reader accepts only the document entries and well-formed asset names; it logs and
    // skips anything else, and stops at the first header it cannot read.
    const TarReader archive(unpacked.data);
    auto config = std::make_shared<api::DashFunctionConfig>();
    const std::optional<QByteArray> configBytes = archive.file(configEntry());
    if (!configBytes ||
        !config->ParseFromArray(configBytes->constData(), int(configBytes->size()))) {
        qInfo() << "Failed to parse config";
        result.status = LoadResult::Status::ParseFailed;
        return result;
    }

    // The archive's assets replace the cache as a whole, or not at all: a cache left half
    // empty would make the next write remove the missing files from the display.
    QList<std::pair<QString, QByteArrayView>> assets;
    for (const TarReader::Entry &entry : archive.entries()) {
        const QString name = TarMemberName::assetName(entry.name);
        if (!name.isNull())
            assets.append({ name, archive.view(entry) });
    }
    if (!files->replaceDeviceFiles(assets)) {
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
