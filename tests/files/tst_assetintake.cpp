// Every way a file enters the library or the display's files checks it as what its name says:
// for each way in, a good file of every kind goes in and files of the wrong kind, or cut short,
// stay out, with the reason told.

#include "assetcheck.h"
#include "assetlibrary.h"
#include "assetsamples.h"
#include "collectionsfixture.h"
#include "commsharness.h"
#include "configarchive.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "packager.h"
#include "rawfile.h"
#include "rawtar.h"
#include "screenexchange.h"
#include "wholefilebatch.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::LogCapture;

namespace {

/// The ways a file enters a collection.
enum class Path {
    ImportToDevice,
    ImportToLibrary,
    CopyLibraryToDevice,
    CopyDeviceToLibrary,
    DataToDevice,
    DataToLibrary,
    BatchToDevice,
    BatchFromLibrary,
    ReplaceDeviceFiles,
    ReadFromDisplay,
    OpenConfigurationArchive,
    ImportScreen,
    ImportLayer,
    ImageFromDiskToLibrary,
    ImageFromDriveToLibrary,
    ImageFromLibraryToDevice,
};

/// A kind of file the collections take: its folder, its name's ending, a file of another kind
/// under that ending, and the reason the check gives for a wrong one.
struct Kind
{
    QString folder;
    QString suffix;
    QString otherKind;
    QString reason;
};

const QList<Kind> &kinds()
{
    static const QList<Kind> all {
        { "images", "png", "x.jpg", "it is not a readable PNG image" },
        { "images", "jpg", "x.png", "it is not a readable JPEG image" },
        { "images", "jpeg", "x.trk", "it is not a readable JPEG image" },
        { "media", "wav", "x.mp3", "it is not in the WAV format" },
        { "media", "mp3", "x.wav", "it is not in the MP3 format" },
        { "media", "mp4", "x.png", "it is not in the MP4 format" },
        { "fonts", "ttf", "x.trk", "it is not a readable font" },
        { "laptiming", "trk", "x.png", "it holds no readable track record" },
    };
    return all;
}

/// One file offered: its relative name, its bytes, and why it is refused (empty: it enters).
struct Offer
{
    QString name;
    QByteArray data;
    QString refusal;
};

QString cutShort(qsizetype held)
{
    return QStringLiteral("it is cut short: it ends after %1 bytes, before the end its format marks")
            .arg(held);
}

QString shorterThanItSays(qsizetype held, qsizetype said)
{
    return QStringLiteral("it is cut short: it holds %1 bytes, where its own header says %2")
            .arg(held)
            .arg(said);
}

/// Why the first `held` bytes of the full-size file of the kind are refused: an image or a
/// record ends before its own end, the other kinds' headers say how long they are (for MP3, its
/// tag alone; the sample's holds 2,000 bytes).
QString cutRefusal(const Kind &kind, qsizetype held, qsizetype whole)
{
    if (kind.folder == u"images" || kind.suffix == u"trk")
        return cutShort(held);
    return shorterThanItSays(held, kind.suffix == u"mp3" ? 2010 : whole);
}

/// For every kind a path takes: a good file, random bytes, a file of another kind, and a larger
/// file whole and cut short (a JPEG also at the two lengths it shows most of itself at).
QList<Offer> offers(bool imagesOnly)
{
    QList<Offer> all;
    for (const Kind &kind : kinds()) {
        if (imagesOnly && kind.folder != u"images")
            continue;
        const QString prefix = kind.folder + u'/';
        const QString good = prefix + QStringLiteral("good.") + kind.suffix;
        all.append({ good, TestSupport::sampleAsset(good, kind.suffix.toUtf8()), {} });
        all.append({ prefix + QStringLiteral("junk.") + kind.suffix, TestSupport::junkAsset(),
                     kind.reason });
        all.append({ prefix + QStringLiteral("other.") + kind.suffix,
                     TestSupport::sampleAsset(kind.otherKind), kind.reason });
        const QString whole = prefix + QStringLiteral("whole.") + kind.suffix;
        const QByteArray full = TestSupport::fullSizeAsset(whole);
        all.append({ whole, full, {} });
        QList<qsizetype> cuts { full.size() / 2 };
        if (kind.suffix == u"jpg")
            cuts << 2000 << 700;
        for (const qsizetype cut : std::as_const(cuts)) {
            all.append({ prefix + QStringLiteral("cut%1.").arg(cut) + kind.suffix, full.first(cut),
                         cutRefusal(kind, cut, full.size()) });
        }
    }
    return all;
}

QString bareName(const QString &name)
{
    return name.mid(name.indexOf(u'/') + 1);
}

QString refusedText(const QString &name, const QString &reason)
{
    return QStringLiteral("The file %1 was refused: %2.").arg(name, reason);
}

QByteArray serialized(const google::protobuf::Message &message)
{
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

/// An export or archive file with the given document entry and every offer as an asset.
bool writeArchive(const QString &path, const QByteArray &documentEntry, const QByteArray &document,
                  const QList<Offer> &files)
{
    QByteArray tar = TestSupport::rawTarEntry(documentEntry, document);
    for (const Offer &offer : files)
        tar += TestSupport::rawTarEntry("assets/" + offer.name.toUtf8(), offer.data);
    return Packager::packFile(path, tar + TestSupport::rawTarEnd());
}

}

class TestAssetIntake : public QObject
{
    Q_OBJECT

private slots:
    void everyWayInChecksEveryKind_data();
    void everyWayInChecksEveryKind();
    void endsTheFormatLeavesOpen_data();
    void endsTheFormatLeavesOpen();
};

void TestAssetIntake::everyWayInChecksEveryKind_data()
{
    QTest::addColumn<Path>("path");
    QTest::addColumn<bool>("intoLibrary");
    QTest::addColumn<bool>("imagesOnly");
    // A page's own call is answered with the reason, which the page tells; every other way in
    // tells the user itself.
    QTest::addColumn<bool>("answered");

    QTest::newRow("import into the display's files")
            << Path::ImportToDevice << false << false << true;
    QTest::newRow("import into the library") << Path::ImportToLibrary << true << false << true;
    QTest::newRow("copy from the library") << Path::CopyLibraryToDevice << false << false << true;
    QTest::newRow("copy into the library") << Path::CopyDeviceToLibrary << true << false << true;
    QTest::newRow("bytes into the display's files")
            << Path::DataToDevice << false << false << false;
    QTest::newRow("bytes into the library") << Path::DataToLibrary << true << false << false;
    QTest::newRow("batch into the display's files")
            << Path::BatchToDevice << false << false << false;
    QTest::newRow("batch from the library") << Path::BatchFromLibrary << false << false << false;
    QTest::newRow("cache replaced whole") << Path::ReplaceDeviceFiles << false << false << false;
    QTest::newRow("read from the display") << Path::ReadFromDisplay << false << false << false;
    QTest::newRow("configuration archive opened")
            << Path::OpenConfigurationArchive << false << false << false;
    QTest::newRow("screen imported") << Path::ImportScreen << false << false << false;
    QTest::newRow("layer imported") << Path::ImportLayer << false << false << false;
    QTest::newRow("image from disk into the library")
            << Path::ImageFromDiskToLibrary << true << true << false;
    QTest::newRow("image from the drive into the library")
            << Path::ImageFromDriveToLibrary << true << true << false;
    QTest::newRow("image from the library folder into the display's files")
            << Path::ImageFromLibraryToDevice << false << true << false;
}

void TestAssetIntake::everyWayInChecksEveryKind()
{
    QFETCH(Path, path);
    QFETCH(bool, intoLibrary);
    QFETCH(bool, imagesOnly);
    QFETCH(bool, answered);

    Collections collections;
    FilesPresenter &files = collections.files;
    FileCollection &target = intoLibrary ? collections.library : collections.device;
    FileCollection &source = intoLibrary ? collections.device : collections.library;
    const QList<Offer> offered = offers(imagesOnly);
    QTemporaryDir disk;
    QVERIFY(disk.isValid());
    const QString archive = disk.filePath(QStringLiteral("export"));
    // The image library's folders lie in the working folder.
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(disk.path()));
    const auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(previousFolder); });
    QVERIFY(QDir().mkpath(files.assetsFolderPrefix()) &&
            QDir().mkpath(files.libraryFolderPrefix()));
    // The library asset functions name a bare file of the library's own folder.
    const auto landed = [&](const Offer &offer) {
        const QString name = path == Path::ImageFromDiskToLibrary ||
                        path == Path::ImageFromDriveToLibrary ||
                        path == Path::ImageFromLibraryToDevice
                ? bareName(offer.name)
                : offer.name;
        return std::make_pair(name, target.loadFile(name));
    };

    LogCapture log;
    QStringList answers;
    std::unique_ptr<CommsHarness> harness;
    WholeFileBatch batch;
    QList<std::pair<QString, QByteArrayView>> whole;
    for (const Offer &offer : offered) {
        const QString local = disk.filePath(bareName(offer.name));
        switch (path) {
        case Path::ImportToDevice:
        case Path::ImportToLibrary:
            QVERIFY(TestSupport::writeRaw(local, offer.data));
            answers << (path == Path::ImportToDevice
                                ? files.addFileToDevice(QUrl::fromLocalFile(local),
                                                        offer.name.section(u'/', 0, 0))
                                : files.addFileToLibrary(QUrl::fromLocalFile(local),
                                                         offer.name.section(u'/', 0, 0)));
            break;
        case Path::CopyLibraryToDevice:
        case Path::CopyDeviceToLibrary:
            // Whatever lies in the other collection's folder, put there behind its back.
            QVERIFY(source.writeFile(offer.name, offer.data));
            answers << (path == Path::CopyLibraryToDevice
                                ? files.addFileToDeviceFromLibrary(offer.name)
                                : files.addFileToLibraryFromDevice(offer.name));
            break;
        case Path::DataToDevice:
            QCOMPARE(files.addFileDataToDevice(offer.name, offer.data) ==
                             FilesPresenter::Intake::Stored,
                     offer.refusal.isEmpty());
            break;
        case Path::DataToLibrary:
            QCOMPARE(files.addFileDataToLibrary(offer.name, offer.data) ==
                             FilesPresenter::Intake::Stored,
                     offer.refusal.isEmpty());
            break;
        case Path::BatchToDevice:
            QCOMPARE(files.addFileDataToDevice(batch, offer.name, offer.data),
                     offer.refusal.isEmpty() ? FilesPresenter::Intake::Stored
                                             : FilesPresenter::Intake::Refused);
            break;
        case Path::BatchFromLibrary:
            QVERIFY(collections.library.writeFile(offer.name, offer.data));
            QCOMPARE(files.addFileToDeviceFromLibrary(batch, offer.name),
                     offer.refusal.isEmpty() ? FilesPresenter::Intake::Stored
                                             : FilesPresenter::Intake::Refused);
            break;
        case Path::ReplaceDeviceFiles:
            whole.append({ offer.name, offer.data });
            break;
        case Path::ReadFromDisplay:
            if (!harness)
                harness = std::make_unique<CommsHarness>();
            harness->sim.setFile(offer.name, offer.data);
            break;
        case Path::OpenConfigurationArchive:
        case Path::ImportScreen:
        case Path::ImportLayer:
            break;
        case Path::ImageFromDiskToLibrary:
            QVERIFY(TestSupport::writeRaw(local, offer.data));
            AssetLibrary(nullptr, &files).saveImageFileToLibrary(QUrl::fromLocalFile(local));
            break;
        case Path::ImageFromDriveToLibrary:
            QVERIFY(TestSupport::writeRaw(files.assetsFolderPrefix() + bareName(offer.name),
                                          offer.data));
            AssetLibrary(nullptr, &files).saveDriveImageFileToLibrary(bareName(offer.name));
            break;
        case Path::ImageFromLibraryToDevice:
            QVERIFY(TestSupport::writeRaw(files.libraryFolderPrefix() + bareName(offer.name),
                                          offer.data));
            AssetLibrary(nullptr, &files).saveLibraryImageFileToDevice(bareName(offer.name));
            break;
        }
    }

    // The ways that take all files at once.
    switch (path) {
    case Path::BatchToDevice:
    case Path::BatchFromLibrary:
        QCOMPARE(files.commitDeviceFiles(batch),
                 std::count_if(offered.begin(), offered.end(),
                               [](const Offer &offer) { return offer.refusal.isEmpty(); }));
        break;
    case Path::ReplaceDeviceFiles:
        QVERIFY(files.replaceDeviceFiles(whole));
        break;
    case Path::ReadFromDisplay: {
        QVERIFY(harness->startConnected());
        harness->call([&] { harness->comms->readFunctionConfig(&files); });
        QCoreApplication::processEvents();
        // The read goes on past a refused file, and a later write leaves the display's copy.
        QCOMPARE(harness->values(QStringLiteral("configurationAndImagesReceived")),
                 QVariantList { true });
        QSet<QString> refused;
        for (const Offer &offer : offered) {
            if (!offer.refusal.isEmpty())
                refused.insert(offer.name);
        }
        QCOMPARE(files.deviceFilesNotFetched(), refused);
        break;
    }
    case Path::OpenConfigurationArchive:
        QVERIFY(writeArchive(archive, "config.bin", serialized(api::DashFunctionConfig()),
                             offered));
        QCOMPARE(ConfigArchive::load(archive, &files).status,
                 ConfigArchive::LoadResult::Status::Loaded);
        break;
    case Path::ImportScreen:
        QVERIFY(writeArchive(archive, ScreenExchange::screenEntry().toUtf8(),
                             serialized(api::ExportedScreen()), offered));
        QCOMPARE(ScreenExchange::readScreen(archive, &files).status,
                 ScreenExchange::ImportStatus::Imported);
        break;
    case Path::ImportLayer:
        QVERIFY(writeArchive(archive, ScreenExchange::layerEntry().toUtf8(),
                             serialized(api::ExportedLayer()), offered));
        QCOMPARE(ScreenExchange::readLayer(archive, &files).status,
                 ScreenExchange::ImportStatus::Imported);
        break;
    default:
        break;
    }

    QStringList told;
    for (qsizetype i = 0; i < offered.size(); ++i) {
        const Offer &offer = offered.at(i);
        const auto [name, stored] = landed(offer);
        if (offer.refusal.isEmpty()) {
            QVERIFY2(stored == offer.data, qPrintable(name));
        } else {
            QVERIFY2(!stored, qPrintable(name));
            if (!answered)
                told << refusedText(name, offer.refusal);
        }
        if (answered)
            QCOMPARE(answers.value(i), offer.refusal);
    }
    // A read from the display meets the files in the display's order.
    QStringList failures = log.userFailures();
    failures.sort();
    told.sort();
    QCOMPARE(failures, told);
}

namespace {

QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray bigEndian64(quint64 value)
{
    QByteArray bytes(8, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray wavFormatChunk()
{
    return QByteArray("fmt ") + littleEndian32(16) + QByteArray("\x01\0\x01\0", 4) +
            littleEndian32(8000) + littleEndian32(8000) + QByteArray("\x01\0\x08\0", 4);
}

/// A 64-bit WAV file: its sizes in its "ds64" chunk, the 32-bit ones left open.
QByteArray rf64(quint64 riffSize, quint64 dataSize, const QByteArray &samples)
{
    QByteArray sizes(24, '\0');
    qToLittleEndian(riffSize, sizes.data());
    qToLittleEndian(dataSize, sizes.data() + 8);
    return QByteArray("RF64") + littleEndian32(0xffffffff) + "WAVE" + "ds64" +
            littleEndian32(28) + sizes + QByteArray(4, '\0') + wavFormatChunk() + "data" +
            littleEndian32(0xffffffff) + samples;
}

/// The system's font as the one font of a collection.
QByteArray fontCollection(const QByteArray &font)
{
    QByteArray relocated = font;
    const quint16 tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        char *offset = relocated.data() + 12 + i * 16 + 8;
        qToBigEndian(qFromBigEndian<quint32>(offset) + 16, offset);
    }
    return QByteArray("ttcf") + bigEndian32(0x10000) + bigEndian32(1) + bigEndian32(16) +
            relocated;
}

}

void TestAssetIntake::endsTheFormatLeavesOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("refusal");

    const QByteArray samples = TestSupport::randomBytes(4000, 5);
    // A writer that streams leaves the sizes open: they say nothing of where the file ends.
    QTest::newRow("streamed WAV")
            << "x.wav"
            << QByteArray("RIFF") + littleEndian32(0xffffffff) + "WAVE" + wavFormatChunk() +
                    "data" + littleEndian32(0xffffffff) + samples
            << QString();
    QTest::newRow("64-bit WAV whole") << "x.wav" << rf64(4 + 36 + 24 + 8 + 4000, 4000, samples)
                                      << QString();
    QTest::newRow("64-bit WAV cut short")
            << "x.wav" << rf64(4 + 36 + 24 + 8 + 8000, 8000, samples)
            << shorterThanItSays(12 + 36 + 24 + 8 + 4000, 8 + 4 + 36 + 24 + 8 + 8000);
    const QByteArray ftyp = bigEndian32(16) + "ftypisom" + bigEndian32(0x200);
    QTest::newRow("MP4 whose last box runs to the end")
            << "x.mp4" << ftyp + bigEndian32(0) + "mdat" + samples << QString();
    QTest::newRow("MP4 with a 64-bit box cut short")
            << "x.mp4" << ftyp + bigEndian32(1) + "mdat" + bigEndian64(16 + 8000) + samples
            << shorterThanItSays(16 + 16 + 4000, 16 + 16 + 8000);
    const QByteArray jpeg = TestSupport::fullSizeAsset(QStringLiteral("x.jpg"));
    QTest::newRow("JPEG with bytes after its end") << "x.jpg" << jpeg + samples << QString();
    QTest::newRow("JPEG without its end mark")
            << "x.jpg" << jpeg.chopped(2) << cutShort(jpeg.size() - 2);
    const QByteArray collection = fontCollection(TestSupport::sampleFont());
    QTest::newRow("font collection") << "x.ttf" << collection << QString();
    QTest::newRow("font collection cut short")
            << "x.ttf" << collection.first(collection.size() - 100)
            << shorterThanItSays(collection.size() - 100, collection.size());
}

void TestAssetIntake::endsTheFormatLeavesOpen()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(QString, refusal);
    QCOMPARE(AssetCheck::refusal(name, data), refusal);
}

QTEST_MAIN(TestAssetIntake)
#include "tst_assetintake.moc"
