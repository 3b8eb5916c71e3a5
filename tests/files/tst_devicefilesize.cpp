// A display file travels whole in one call of at most 20 MiB, its name included, both ways: a
// file one call cannot carry is refused on every way into the display's files, with the limit in
// words, and one that fits to the byte is taken and travels. The library keeps any size.

#include "assetlibrary.h"
#include "assetsamples.h"
#include "collectionsfixture.h"
#include "commsharness.h"
#include "configarchive.h"
#include "devicefilesize.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "packager.h"
#include "rawfile.h"
#include "rawtar.h"
#include "screenexchange.h"
#include "wholefilebatch.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::LogCapture;

namespace {

/// The ways a file enters the display's files, and the library's own Add.
enum class Way {
    Add,
    CopyToDisplay,
    Bytes,
    Batch,
    BatchFromLibrary,
    ReplaceWhole,
    ConfigurationArchive,
    Screen,
    Layer,
    ImageFromLibraryFolder,
    ReadFromDisplay,
    AddToLibrary,
};

/// How large the file is.
enum class Size { Largest, OneByteMore, Movie26MB };

/// A file of exactly `bytes` that is what `name` says: a movie whose one free box fills it, or a
/// picture with bytes after its end.
QByteArray fileOf(const QString &name, qint64 bytes)
{
    if (name.endsWith(u".png")) {
        const QByteArray picture = TestSupport::sampleAsset(name, "picture");
        return picture + QByteArray(bytes - picture.size(), '\0');
    }
    const qint64 boxes = TestSupport::sampleAsset(name).size();
    return TestSupport::sampleAsset(name, QByteArray(bytes - boxes, 'v'));
}

QByteArray serialized(const google::protobuf::Message &message)
{
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

bool writeArchive(const QString &path, const QByteArray &documentEntry, const QByteArray &document,
                  const QString &name, const QByteArray &data)
{
    const QByteArray tar = TestSupport::rawTarEntry(documentEntry, document) +
            TestSupport::rawTarEntry("assets/" + name.toUtf8(), data) + TestSupport::rawTarEnd();
    return Packager::packFile(path, tar);
}

}

class TestDeviceFileSize : public QObject
{
    Q_OBJECT

private slots:
    void limitIsOneCall_data();
    void limitIsOneCall();
    void everyWayInRefusesWhatNoCallCarries_data();
    void everyWayInRefusesWhatNoCallCarries();
};

void TestDeviceFileSize::limitIsOneCall_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("largest");

    // The call's 20 MiB less the name, the lengths and the tags of the file in its list.
    QTest::newRow("movie") << "media/big.mp4" << qint64(20971520 - 25);
    QTest::newRow("bare name") << "b.png" << qint64(20971520 - 17);
    QTest::newRow("name of 200 bytes") << QString(200, u'n') << qint64(20971520 - 213);
}

void TestDeviceFileSize::limitIsOneCall()
{
    QFETCH(QString, name);
    QFETCH(qint64, largest);

    QCOMPARE(DeviceFileSize::largestFile(name), largest);
    QVERIFY(DeviceFileSize::fitsOneCall(name, largest));
    QVERIFY(!DeviceFileSize::fitsOneCall(name, largest + 1));
    // The call as the wire holds it.
    api::FileDatas call;
    api::FileData *file = call.add_files();
    file->set_name(name.toStdString());
    file->set_data(std::string(size_t(largest), 'x'));
    QCOMPARE(qint64(call.ByteSizeLong()), DeviceFileSize::callBytes);
    QCOMPARE(DeviceFileSize::callSize(name, largest + 1), DeviceFileSize::callBytes + 1);
}

void TestDeviceFileSize::everyWayInRefusesWhatNoCallCarries_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<Size>("size");
    // What the user is told, in full; empty: the file is taken.
    QTest::addColumn<QString>("told");
    // The archive holds an entry larger than an archive may: refused as a whole.
    QTest::addColumn<bool>("wholeRefused");

    const QString movieRefused =
            QStringLiteral("it is %1; the display takes files of less than 20 MiB");
    const struct
    {
        const char *label;
        Way way;
        bool answered; // the page's own call answers with the reason; the rest tell the user
        bool archive;
    } ways[] = {
        { "Add", Way::Add, true, false },
        { "Copy to Display", Way::CopyToDisplay, true, false },
        { "bytes", Way::Bytes, false, false },
        { "batch of a read", Way::Batch, false, false },
        { "batch from the library", Way::BatchFromLibrary, false, false },
        { "cache replaced whole", Way::ReplaceWhole, false, false },
        { "configuration archive", Way::ConfigurationArchive, false, true },
        { "screen import", Way::Screen, false, true },
        { "layer import", Way::Layer, false, true },
        { "image from the library folder", Way::ImageFromLibraryFolder, false, false },
    };
    for (const auto &way : ways) {
        const QString name =
                way.way == Way::ImageFromLibraryFolder ? "big.png" : "media/big.mp4";
        QTest::addRow("%s, largest", way.label) << way.way << Size::Largest << QString() << false;
        const QString oneMore = movieRefused.arg(QStringLiteral("20.0 MiB"));
        QTest::addRow("%s, one byte more", way.label)
                << way.way << Size::OneByteMore
                << (way.answered ? oneMore
                                 : QStringLiteral("The file %1 was refused: %2.").arg(name, oneMore))
                << false;
        const QString movie = movieRefused.arg(QStringLiteral("24.8 MiB"));
        QTest::addRow("%s, 26 MB", way.label)
                << way.way << Size::Movie26MB
                << (way.archive   ? QString()
                            : way.answered ? movie
                                           : QStringLiteral("The file %1 was refused: %2.")
                                                     .arg(name, movie))
                << way.archive;
    }
    // The display sends a file only whole in one call: one that no call carries is not asked
    // for, and the read goes on without it.
    const QString notRead = QStringLiteral(
            "The display's file media/big.mp4 was not read: it is %1, more than one transfer "
            "carries (20 MiB).");
    QTest::newRow("read from the display, largest")
            << Way::ReadFromDisplay << Size::Largest << QString() << false;
    QTest::newRow("read from the display, one byte more")
            << Way::ReadFromDisplay << Size::OneByteMore << notRead.arg("20.0 MiB") << false;
    QTest::newRow("read from the display, 26 MB")
            << Way::ReadFromDisplay << Size::Movie26MB << notRead.arg("24.8 MiB") << false;
    // The library takes any size: it is the user's own folder.
    QTest::newRow("Add to the library, 26 MB")
            << Way::AddToLibrary << Size::Movie26MB << QString() << false;
}

void TestDeviceFileSize::everyWayInRefusesWhatNoCallCarries()
{
    QFETCH(Way, way);
    QFETCH(Size, size);
    QFETCH(QString, told);
    QFETCH(bool, wholeRefused);

    // The library's image functions name a bare file of the working folder's library.
    const QString name =
            way == Way::ImageFromLibraryFolder ? QStringLiteral("big.png") : "media/big.mp4";
    const qint64 largest = DeviceFileSize::largestFile(name);
    const qint64 bytes = size == Size::Largest ? largest
            : size == Size::OneByteMore        ? largest + 1
                                               : qint64(26) * 1000 * 1000;
    const QByteArray data = fileOf(name, bytes);
    QCOMPARE(data.size(), bytes);

    Collections collections;
    FilesPresenter &files = collections.files;
    QTemporaryDir disk;
    QVERIFY(disk.isValid());
    const QString local = disk.filePath(name.section(u'/', -1));
    const QString archive = disk.filePath(QStringLiteral("export"));
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(disk.path()));
    const auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(previousFolder); });

    LogCapture log;
    QString answer;
    std::unique_ptr<CommsHarness> harness;
    WholeFileBatch batch;
    switch (way) {
    case Way::Add:
    case Way::AddToLibrary:
        QVERIFY(TestSupport::writeRaw(local, data));
        answer = way == Way::Add ? files.addFileToDevice(QUrl::fromLocalFile(local), "media")
                                 : files.addFileToLibrary(QUrl::fromLocalFile(local), "media");
        break;
    case Way::CopyToDisplay:
        QVERIFY(collections.library.writeFile(name, data));
        answer = files.addFileToDeviceFromLibrary(name);
        break;
    case Way::Bytes:
        files.addFileDataToDevice(name, data);
        break;
    case Way::Batch:
        files.addFileDataToDevice(batch, name, data);
        files.commitDeviceFiles(batch);
        break;
    case Way::BatchFromLibrary:
        QVERIFY(collections.library.writeFile(name, data));
        files.addFileToDeviceFromLibrary(batch, name);
        files.commitDeviceFiles(batch);
        break;
    case Way::ReplaceWhole:
        QVERIFY(files.replaceDeviceFiles({ { name, data } }));
        break;
    case Way::ConfigurationArchive:
        QVERIFY(writeArchive(archive, "config.bin", serialized(api::DashFunctionConfig()), name,
                             data));
        QCOMPARE(ConfigArchive::load(archive, &files).status,
                 wholeRefused ? ConfigArchive::LoadResult::Status::TooLarge
                              : ConfigArchive::LoadResult::Status::Loaded);
        break;
    case Way::Screen:
    case Way::Layer: {
        const bool screen = way == Way::Screen;
        QVERIFY(writeArchive(archive,
                             (screen ? ScreenExchange::screenEntry()
                                     : ScreenExchange::layerEntry())
                                     .toUtf8(),
                             screen ? serialized(api::ExportedScreen())
                                    : serialized(api::ExportedLayer()),
                             name, data));
        const ScreenExchange::Read read = screen ? ScreenExchange::readScreen(archive, &files)
                                                 : ScreenExchange::readLayer(archive, &files);
        QCOMPARE(read.status,
                 wholeRefused ? ScreenExchange::ImportStatus::TooLarge
                              : ScreenExchange::ImportStatus::Imported);
        break;
    }
    case Way::ImageFromLibraryFolder:
        QVERIFY(QDir().mkpath(files.libraryFolderPrefix()));
        QVERIFY(TestSupport::writeRaw(files.libraryFolderPrefix() + name, data));
        AssetLibrary(nullptr, &files).saveLibraryImageFileToDevice(name);
        break;
    case Way::ReadFromDisplay:
        harness = std::make_unique<CommsHarness>();
        harness->sim.clearFiles();
        harness->sim.setFile(name, data);
        harness->sim.setFile(QStringLiteral("images/small.png"),
                             TestSupport::sampleAsset(QStringLiteral("small.png")));
        QVERIFY(harness->startConnected());
        harness->call([&] { harness->comms->readFunctionConfig(&files); });
        QCoreApplication::processEvents();
        // The read goes on past the file: the rest comes, and the display keeps its own.
        QCOMPARE(harness->values(QStringLiteral("configurationAndImagesReceived")),
                 QVariantList { true });
        QVERIFY(collections.device.loadFile(QStringLiteral("images/small.png")));
        QCOMPARE(harness->sim.requests(QStringLiteral("DownloadFiles")).size(), told.isEmpty() ? 2 : 1);
        QCOMPARE(files.deviceFilesNotFetched().contains(name), !told.isEmpty());
        break;
    }

    const bool taken = told.isEmpty() && !wholeRefused;
    const FileCollection &target =
            way == Way::AddToLibrary ? collections.library : collections.device;
    const std::optional<QByteArray> stored = target.loadFile(name);
    QVERIFY2(taken ? stored == data : !stored, qPrintable(name));
    if (way == Way::Add || way == Way::CopyToDisplay || way == Way::AddToLibrary) {
        QCOMPARE(answer, told);
        QVERIFY(log.userFailures().isEmpty());
    } else {
        QCOMPARE(log.userFailures(), told.isEmpty() ? QStringList() : QStringList { told });
    }
}

QTEST_MAIN(TestDeviceFileSize)
#include "tst_devicefilesize.moc"
