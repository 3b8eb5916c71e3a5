// Every way a file enters the library or the display's files checks it as what its name says:
// for each way in, a good file of every kind goes in and files of the wrong kind, or cut short,
// stay out, with the reason told.

#include "assetcheck.h"
#include "assetlibrary.h"
#include "assetsamples.h"
#include "byteorder.h"
#include "collectionsfixture.h"
#include "commsharness.h"
#include "configarchive.h"
#include "costlyuse.h"
#include "craftedassets.h"
#include "plainimages.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "packager.h"
#include "rawfile.h"
#include "rawtar.h"
#include "screenexchange.h"
#include "statewait.h"
#include "wholefilebatch.h"

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::bigEndian32;
using TestSupport::bigEndian64;
using TestSupport::littleEndian32;
using TestSupport::LogCapture;
using TestSupport::rf64Wav;
using TestSupport::wavFormatChunk;

namespace {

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

/// A movie file of 32 bytes whose second box gives a 64-bit size that, added to the box's place,
/// wraps past zero to the file's start.
QByteArray wrappingMovie()
{
    return bigEndian32(16) + "ftypisom" + bigEndian32(0x200) + bigEndian32(1) + "free" +
            bigEndian64(quint64(0) - 16);
}

/// A movie file whose boxes are whole and hold media data, but no movie to play them.
QByteArray movieWithoutMovie()
{
    return bigEndian32(16) + "ftypisom" + bigEndian32(0x200) + bigEndian32(8) + "free" +
            bigEndian32(8 + 4000) + "mdat" + TestSupport::randomBytes(4000, 7);
}

/// The full-size photograph as a JPEG, its scans one after another or each over the whole image.
QByteArray photograph(bool progressive)
{
    if (!progressive)
        return TestSupport::fullSizeAsset(QStringLiteral("x.jpg"));
    QImage image;
    image.loadFromData(TestSupport::fullSizeAsset(QStringLiteral("x.png")));
    return TestSupport::jpegFile(image, true);
}

/// The first 60 % of a photograph, its scan cut, then an end-of-image marker: a reader that goes
/// by the marks alone finds the image whole.
QByteArray cutScan(bool progressive)
{
    const QByteArray whole = photograph(progressive);
    return whole.first(whole.size() * 6 / 10) + "\xff\xd9";
}

/// A progressive photograph without its first scan, the first coarse pass over every block that
/// the later ones refine: the decoder warns that the passes do not follow on.
QByteArray scanLost()
{
    const QByteArray whole = photograph(true);
    const qsizetype first = whole.indexOf(QByteArray("\xff\xda", 2));
    // The scan's data run to the next marker that is no stuffed byte or restart.
    qsizetype at = first + 2 + ((quint8(whole[first + 2]) << 8) | quint8(whole[first + 3]));
    while (!(quint8(whole[at]) == 0xff && quint8(whole[at + 1]) != 0x00 &&
             !(quint8(whole[at + 1]) >= 0xd0 && quint8(whole[at + 1]) <= 0xd7)))
        ++at;
    return QByteArray(whole).remove(first, at - first);
}

/// The sample WAV of an odd number of samples, whose RIFF size counts the pad byte after them,
/// without that byte.
QByteArray wavWithoutItsPadByte()
{
    return TestSupport::sampleAsset(QStringLiteral("x.wav"), TestSupport::randomBytes(11025, 9))
            .chopped(1);
}

/// The check of one file, made on a thread of its own and waited for as a state is: a check that
/// never ends fails the test that asked, with the file's name, where it would hang the run. Such
/// a check cannot be stopped, so its thread runs on until the program ends; each file is checked
/// once, and a later test of one whose check never ended fails at once.
std::optional<AssetCheck::Verdict> verdictWithinBound(const QString &name, const QByteArray &data)
{
    static QHash<QByteArray, std::optional<AssetCheck::Verdict>> known;
    const QByteArray key = QCryptographicHash::hash(name.toUtf8() + '\0' + data,
                                                    QCryptographicHash::Sha1);
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    struct Check
    {
        std::atomic<bool> ended = false;
        AssetCheck::Verdict verdict;
    };
    const auto check = std::make_shared<Check>();
    std::thread([check, name, data] {
        check->verdict = AssetCheck::verdict(name, data);
        check->ended = true;
    }).detach();
    const std::optional<AssetCheck::Verdict> verdict = TestSupport::waitForState([&] {
        return check->ended.load();
    }) ? std::optional(check->verdict)
       : std::nullopt;
    known.insert(key, verdict);
    return verdict;
}

std::optional<QString> refusalWithinBound(const QString &name, const QByteArray &data)
{
    const std::optional<AssetCheck::Verdict> verdict = verdictWithinBound(name, data);
    return verdict ? std::optional(verdict->refusal) : std::nullopt;
}

QString unended(const QString &name)
{
    return QStringLiteral("the check of %1 did not end within %2 ms")
            .arg(name)
            .arg(TestSupport::stateTimeoutMs());
}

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
/// file whole and cut short (a JPEG also at the two lengths it shows most of itself at); and the
/// files whose own sizes or marks a check can be led astray by: a JPEG with an end marker after
/// its cut scan, a movie file whose box size wraps past zero, one without a movie, one with bytes
/// after its last box, and a WAV without the pad byte its RIFF size counts.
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
    const QByteArray cutJpeg = cutScan(false);
    all.append({ "images/cutscan.jpg", cutJpeg, cutShort(cutJpeg.size()) });
    if (imagesOnly)
        return all;
    all.append({ "media/wrapping.mp4", wrappingMovie(), "it is not in the MP4 format" });
    all.append({ "media/nomovie.mp4", movieWithoutMovie(), "it holds no movie" });
    all.append({ "media/trailing.mp4",
                 TestSupport::sampleAsset("x.mp4", "trailing") + QByteArray(4, '\0'), {} });
    all.append({ "media/unpadded.wav", wavWithoutItsPadByte(), {} });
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
    void workFollowsTheBytes_data();
    void workFollowsTheBytes();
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
    // A check that never ended would hang the way in that made it, on the window's thread or a
    // worker's: each one ends first.
    for (const Offer &offer : offered)
        QVERIFY2(refusalWithinBound(offer.name, offer.data), qPrintable(unended(offer.name)));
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
    QTest::newRow("64-bit WAV whole")
            << "x.wav" << rf64Wav(4 + 36 + 24 + 8 + 4000, 4000, samples) << QString();
    QTest::newRow("64-bit WAV cut short")
            << "x.wav" << rf64Wav(4 + 36 + 24 + 8 + 8000, 8000, samples)
            << shorterThanItSays(12 + 36 + 24 + 8 + 4000, 8 + 4 + 36 + 24 + 8 + 8000);
    QTest::newRow("64-bit WAV whose sound's size wraps past zero")
            << "x.wav" << rf64Wav(4 + 36 + 24 + 8 + 4000, quint64(0) - 40, samples)
            << "it is not in the WAV format";
    // A WAV is judged by its sound: its RIFF size, which writers get wrong, says nothing.
    const auto wav = [&](quint32 riffSize) {
        QByteArray bytes = TestSupport::sampleAsset(QStringLiteral("x.wav"), samples);
        qToLittleEndian(riffSize, bytes.data() + 4);
        return bytes;
    };
    QTest::newRow("WAV without the pad byte its RIFF size counts")
            << "x.wav" << wavWithoutItsPadByte() << QString();
    QTest::newRow("WAV whose RIFF size counts eight bytes too many")
            << "x.wav" << wav(4 + 24 + 8 + 4000 + 8) << QString();
    QTest::newRow("WAV with a streaming writer's placeholder RIFF size")
            << "x.wav" << wav(0x7ffff000) << QString();
    QTest::newRow("WAV whose sound is cut short")
            << "x.wav" << wav(4 + 24 + 8 + 4000).chopped(1000)
            << shorterThanItSays(12 + 24 + 8 + 3000, 12 + 24 + 8 + 4000);

    const QByteArray ftyp = bigEndian32(16) + "ftypisom" + bigEndian32(0x200);
    const QByteArray moov = bigEndian32(8) + "moov";
    const QByteArray mdat = bigEndian32(8 + 4000) + "mdat" + samples;
    QTest::newRow("MP4 whose last box runs to the end")
            << "x.mp4" << ftyp + moov + bigEndian32(0) + "mdat" + samples << QString();
    QTest::newRow("MP4 with a 64-bit box whole")
            << "x.mp4" << ftyp + moov + bigEndian32(1) + "mdat" + bigEndian64(16 + 4000) + samples
            << QString();
    QTest::newRow("MP4 with a 64-bit box cut short")
            << "x.mp4" << ftyp + bigEndian32(1) + "mdat" + bigEndian64(16 + 8000) + samples
            << shorterThanItSays(16 + 16 + 4000, 16 + 16 + 8000);
    QTest::newRow("MP4 whose 64-bit box size wraps past zero")
            << "x.mp4" << wrappingMovie() << "it is not in the MP4 format";
    QTest::newRow("MP4 with its movie last") << "x.mp4" << ftyp + mdat + moov << QString();
    QTest::newRow("MP4 without a movie") << "x.mp4" << movieWithoutMovie() << "it holds no movie";
    QTest::newRow("MP4 cut where its movie would begin")
            << "x.mp4" << ftyp + mdat << "it holds no movie";
    // What follows the last whole box and cannot be a box is left behind by a writer, as after a
    // JPEG's end; a box's header that runs past the end is a box cut short.
    const QByteArray movie = ftyp + moov + mdat;
    const QList<std::pair<const char *, QByteArray>> trailing {
        { "a newline", "\n" },
        { "four zero bytes", QByteArray(4, '\0') },
        { "seven bytes", "\r\nend\r\n" },
        { "eight zero bytes", QByteArray(8, '\0') },
        { "a header of no type", bigEndian32(100) + QByteArray("\x01\x02\x03\x04", 4) },
        { "a header smaller than itself", bigEndian32(4) + "free" },
    };
    for (const auto &[what, bytes] : trailing) {
        QTest::addRow("MP4 with %s after its last box", what)
                << "x.mp4" << movie + bytes << QString();
    }
    QTest::newRow("MP4 with a box after its last that runs past the end")
            << "x.mp4" << movie + bigEndian32(100) + "free"
            << shorterThanItSays(movie.size() + 8, movie.size() + 100);

    const QByteArray jpeg = TestSupport::fullSizeAsset(QStringLiteral("x.jpg"));
    QTest::newRow("JPEG with bytes after its end") << "x.jpg" << jpeg + samples << QString();
    QTest::newRow("JPEG without its end mark")
            << "x.jpg" << jpeg.chopped(2) << cutShort(jpeg.size() - 2);
    QTest::newRow("progressive JPEG") << "x.jpg" << photograph(true) << QString();
    // The decoder's warning that a scan's data ended early is heeded: its reader drew the rest
    // grey.
    for (const bool progressive : { false, true }) {
        const QByteArray cut = cutScan(progressive);
        QTest::addRow("%sJPEG with an end marker after a cut scan",
                      progressive ? "progressive " : "")
                << "x.jpg" << cut << cutShort(cut.size());
    }
    QTest::newRow("progressive JPEG that lost a scan")
            << "x.jpg" << scanLost() << "it is a damaged JPEG image";
    // What every decoder passes over leaves the image as its data say.
    const qsizetype tables = jpeg.indexOf(QByteArray("\xff\xdb", 2));
    QTest::newRow("JPEG with stray bytes before a segment")
            << "x.jpg" << QByteArray(jpeg).insert(tables, "stray") << QString();
    QByteArray revision = jpeg;
    const qsizetype jfif = revision.indexOf("JFIF");
    revision[jfif + 5] = 3;
    QTest::newRow("JPEG of an unknown JFIF revision") << "x.jpg" << revision << QString();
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
    const std::optional<QString> checked = refusalWithinBound(name, data);
    QVERIFY2(checked, qPrintable(unended(name)));
    QCOMPARE(*checked, refusal);
}

void TestAssetIntake::workFollowsTheBytes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("refusal");
    // The steps the check may take a byte of the file, for the files crafted to ask for work out
    // of proportion to their bytes (each of a megabyte or more); for the others, what the check
    // allows a file of its size (0).
    QTest::addColumn<quint64>("stepsPerByte");

    const QString fontTooCostly = QStringLiteral(
            "its font data would take far longer to read than a font of its size can need");
    const QString pngTooCostly = QStringLiteral(
            "its PNG data would take far longer to decode than an image of its size can need");
    // 1,800,000 fonts that all name one directory of 65,535 records: 8 MB, of which a check that
    // read the directory once for each font would read it for minutes. The first font is read and
    // found to have no tables.
    QTest::newRow("font collection whose many fonts name one large directory")
            << "x.ttf" << TestSupport::fontCollectionOfOneDirectory(1'800'000, 65535)
            << "it is not a readable font" << quint64(4);
    const QByteArray font = TestSupport::sampleFont();
    // Every font names the system font's directory.
    const auto collection = [&](quint32 fonts) {
        return TestSupport::fontCollectionOfOneFont(font, fonts);
    };
    // Registered whole, each of its fonts would be opened, its tables and character map read:
    // 5,000 times the system font's, in 0.8 MB. The window opens the first font alone, and the
    // check reads the directory once.
    QTest::newRow("font collection whose 5,000 fonts name one readable directory")
            << "x.ttf" << collection(5'000) << QString() << quint64(4);
    QTest::newRow("font collection whose two fonts name one readable directory")
            << "x.ttf" << collection(2) << QString() << quint64(0);
    // Read once, the directory's records are still all read: a table past the end is found
    // whichever font names it, and told as that font's directory says.
    QByteArray beyond = collection(20'000);
    const qsizetype lastRecord = 12 + 4 * 20'000 + 12 +
            (qFromBigEndian<quint16>(font.constData() + 4) - 1) * 16;
    qToBigEndian(quint32(beyond.size()), beyond.data() + lastRecord + 8);
    const quint64 lastLength = qFromBigEndian<quint32>(beyond.constData() + lastRecord + 12);
    QTest::newRow("font collection whose many fonts name a directory that reaches past the end")
            << "x.ttf" << beyond << shorterThanItSays(beyond.size(), beyond.size() + lastLength)
            << quint64(4);
    // The reader validates the subtable each encoding record names, once a record: 65,535
    // records naming one subtable of 40,000 groups ask for 30 GB of reading from 1.8 MB. The
    // check reads each record and the subtable once.
    QTest::newRow("font whose character map's many records name one subtable")
            << "x.ttf" << TestSupport::fontOfOneSharedSubtable(font, 65535, 40'000)
            << fontTooCostly << quint64(4);
    QTest::newRow("font whose character map's few records name one subtable")
            << "x.ttf" << TestSupport::fontOfOneSharedSubtable(font, 4, 40'000) << QString()
            << quint64(0);

    // 500 scans over 11000 x 11000 grey pixels, each refining one coefficient by one bit: a
    // third of a megabyte that has the decoder visit every block of the image in every scan.
    QTest::newRow("progressive JPEG whose many scans each visit every block")
            << "x.jpg" << TestSupport::progressiveJpegOfManyScans(11000, 11000, 500)
            << "its JPEG data would take far longer to decode than an image of its size can need"
            << quint64(0);
    // The same scans over a small image ask for little.
    QTest::newRow("progressive JPEG of many scans over a small image")
            << "x.jpg" << TestSupport::progressiveJpegOfManyScans(640, 480, 500) << QString()
            << quint64(0);
    // A PNG's data inflate up to a thousand times over: one of a plain colour as large as the
    // readers make images, 128 MB of them, fits in a sixth of a megabyte.
    const auto plainPng = [](int width, int height) {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(0); // the most compression
        writer.write(image);
        return bytes;
    };
    QTest::newRow("PNG of one plain colour as large as the readers make")
            << "x.png" << plainPng(8000, 4000) << pngTooCostly << quint64(0);
    QTest::newRow("PNG of one plain colour of a display's size")
            << "x.png" << plainPng(1920, 720) << QString() << quint64(0);
    // A background as image programs write one: one bit a pixel with a palette, a few kilobytes
    // that inflate to a megabyte or a few.
    const QColor background(0x20, 0x40, 0x60);
    QTest::newRow("PNG of one plain colour of one bit a pixel, 4000 x 3000")
            << "x.png" << TestSupport::plainPalettePng(4000, 3000, background) << QString()
            << quint64(0);
    QTest::newRow("PNG of one plain colour of one bit a pixel, 8000 x 4000")
            << "x.png" << TestSupport::plainPalettePng(8000, 4000, background) << QString()
            << quint64(0);
    // 999 compressed texts, each inflating to 8 MB, in a PNG of 64 x 64 pixels: 7.8 MB that the
    // decoder inflates to 8 GB. The check inflates them as far as the bytes allow.
    QImage small(64, 64, QImage::Format_RGB32);
    small.fill(background);
    QByteArray smallPng;
    QBuffer smallBuffer(&smallPng);
    smallBuffer.open(QIODevice::WriteOnly);
    small.save(&smallBuffer, "PNG");
    QTest::newRow("PNG whose many compressed texts each inflate to 8 MB")
            << "x.png" << TestSupport::pngOfManyTexts(smallPng, 999, 8'000'000) << pngTooCostly
            << quint64(64);
    QTest::newRow("PNG with a few compressed texts")
            << "x.png" << TestSupport::pngOfManyTexts(smallPng, 3, 100'000) << QString()
            << quint64(0);
    // A plain image compresses to almost nothing, and written progressively still has its usual
    // scans: the bound leaves it room, at the size the readers make too, its colour kept whole.
    QImage plain(5600, 5600, QImage::Format_RGB32);
    plain.fill(QColor(40, 90, 160));
    for (const bool progressive : { false, true }) {
        QTest::addRow("%sJPEG of one plain colour", progressive ? "progressive " : "")
                << "x.jpg" << TestSupport::jpegFile(plain, progressive) << QString()
                << quint64(0);
    }
    QTest::newRow("progressive JPEG of one plain colour at full colour, 8000 x 4000")
            << "x.jpg" << TestSupport::plainProgressiveJpeg(8000, 4000, background) << QString()
            << quint64(0);
}

/// A crafted file is refused, and the files that look like it but ask for no more work than
/// their bytes are taken; the check's own work for each stays within what the file's bytes
/// allow, for a crafted file a few steps a byte.
void TestAssetIntake::workFollowsTheBytes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(QString, refusal);
    QFETCH(quint64, stepsPerByte);
    const std::optional<AssetCheck::Verdict> checked = verdictWithinBound(name, data);
    QVERIFY2(checked, qPrintable(unended(name)));
    QCOMPARE(checked->refusal, refusal);
    QCOMPARE_LE(checked->steps, AssetCheck::stepsAllowed(name, data.size()));
    if (stepsPerByte > 0)
        QCOMPARE_LE(checked->steps, stepsPerByte * quint64(data.size()));
}

QTEST_MAIN(TestAssetIntake)
#include "tst_assetintake.moc"
