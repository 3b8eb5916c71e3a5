/*
 * Drives a FilesPresenter over two real file collections in a temporary folder and checks its
 * return values, signals, log lines and the files left on disk. init gives a fresh folder to each
 * test function and data row; a test that needs a presenter first writes what it should find at
 * its start, then calls makePresenter. Work done on other threads is awaited through
 * waitForFontCache, a held file or the event loop before its result is read. cleanup takes the
 * objects down in the reverse order of their making, because the presenter was given plain
 * pointers to the collections.
 */
#include "assetfilemodel.h"
#include "assetsamples.h"
#include "assetuse.h"
#include "costlyuse.h"
#include "craftedassets.h"
#include "filecollection.h"
#include "filesizelimit.h"
#include "filespresenter.h"
#include "heldfile.h"
#include "logcapture.h"
#include "modelmirror.h"
#include "rawfile.h"
#include "statewait.h"

#include <functional>
#include <thread>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TestSupport::LogCapture;
using TestSupport::readRaw;
using TestSupport::sampleAsset;
using TestSupport::writeRaw;

// Gives the SHA-1 as lower-case hex, the form in which deviceHashes and libraryHashes return their
// values, so the two can be compared as text.
QString sha1Text(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
}

using FolderOperation = std::function<bool(FilesPresenter &, const QString &root)>;
using Tree = QMap<QString, QByteArray>;

// Every file below the folder with its bytes; links as "-> " and their target's path below it.
Tree treeBelow(const QString &folder)
{
    // A QMap keeps its names sorted, so two trees compare equal whatever order the folder iterator
    // visited the files in.
    Tree tree;
    // System brings in links whose target is gone and Hidden brings in dot files, so a stray file
    // left by an operation shows up in the comparison. Folders themselves are not listed: an empty
    // folder leaves no trace in the tree.
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = QDir(folder).relativeFilePath(info.filePath());
        // The link test comes first because readRaw would follow the link and record the target's
        // bytes, which would make a link look like a copy. A link src/link.png to secret is
        // recorded as "-> secret".
        tree.insert(name,
                    info.isSymLink()
                            ? "-> " + QDir(folder).relativeFilePath(info.symLinkTarget()).toUtf8()
                            : readRaw(info.filePath()));
    }
    return tree;
}

}

// Lets QTest::addColumn and QFETCH carry the function type. Tree needs no such line, since Qt
// registers a QMap of known types by itself. The macro has to stand at global scope, after the
// alias and before its first use in a column.
Q_DECLARE_METATYPE(FolderOperation)

class TestFilesPresenter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, and init and cleanup around each test function, or around
    // each row where a slot of the same name ending in _data fills a table.
    void initTestCase();
    void init();
    void cleanup();

    void startsFromTheCollections();
    void addLocalFiles();
    void copiesBetweenCollections();
    void failedSourceReadLeavesTargetAlone();
    void takenNameIsTheUsersAgain_data();
    void takenNameIsTheUsersAgain();
    void listsFollowCollectionChanges();
    void fileModelFollowsEveryChange();
    void pictureAddressNamesItsFile_data();
    void pictureAddressNamesItsFile();
    void intakeStoresIntoTheCollectionItWasAskedFor_data();
    void intakeStoresIntoTheCollectionItWasAskedFor();
    void fontCache();
    void fontCacheRefusesPaths();
    void readImageSize_data();
    void readImageSize();
    void usesCostNoMoreThanTheirBytes();
    void hashesAndFilesAreCurrent();
    void deviceAssetsAvailableReachesOwnThread();
    void workingFolderFiles();
    void configFolderHelpers_data();
    void configFolderHelpers();

private:
    // Both base paths are built from m_dir, so they may be used only between init and cleanup.
    QString libraryBase() const { return m_dir->path() + "/data/library"; }
    QString deviceBase() const { return m_dir->path() + "/data/device"; }
    void makePresenter();
    // Needs a living presenter, since the path is asked for anew on each call. Tests that look at
    // the cache after the presenter is gone keep a copy of the result.
    QString fontCacheFolder() const { return QUrl(m_presenter->fontCachePath()).toLocalFile(); }

    // The order of these members matters if cleanup is ever skipped: members are destroyed from
    // the last to the first, so the presenter goes before the collections it points to, and the
    // folder goes after them.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FileCollection> m_library;
    std::unique_ptr<FileCollection> m_device;
    std::unique_ptr<FilesPresenter> m_presenter;
    // The folder the test program was started in; cleanup returns to it.
    QString m_workingFolder;
};

void TestFilesPresenter::initTestCase()
{
    // Moves the standard locations to test folders of their own, so a run does not touch the data
    // of the user who starts it.
    QStandardPaths::setTestModeEnabled(true);
    m_workingFolder = QDir::currentPath();
}

void TestFilesPresenter::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Runs after failed tests too, where a QVERIFY left the function early, so it must cope with
// objects that were never made; reset on an empty pointer does nothing.
void TestFilesPresenter::cleanup()
{
    // The presenter goes first, as it still holds plain pointers to the two collections reset
    // after it.
    m_presenter.reset();
    m_device.reset();
    m_library.reset();
    // workingFolderFiles makes the temporary folder the current one. Leaving it before m_dir is
    // reset keeps later tests from running in a folder that no longer exists, and some platforms
    // refuse to remove a current folder.
    QDir::setCurrent(m_workingFolder);
    m_dir.reset();
}

// Files meant to be found at the start must be written before this call: the collections list what
// is on disk when they are made. Files written directly to disk later do not appear in the lists.
void TestFilesPresenter::makePresenter()
{
    m_library = std::make_unique<FileCollection>(libraryBase());
    m_device = std::make_unique<FileCollection>(deviceBase());
    m_presenter = std::make_unique<FilesPresenter>(m_library.get(), m_device.get());
}

void TestFilesPresenter::startsFromTheCollections()
{
    // One file for each of the four folders on the device, but only images and fonts in the
    // library, so both filled and empty lists are checked, and a mix-up of the two collections
    // would show in the names.
    QVERIFY(writeRaw(deviceBase() + "/images/d.png", "d"));
    QVERIFY(writeRaw(deviceBase() + "/media/d.wav", "d"));
    QVERIFY(writeRaw(deviceBase() + "/fonts/d.ttf", "d"));
    QVERIFY(writeRaw(deviceBase() + "/laptiming/d.trk", "d"));
    QVERIFY(writeRaw(libraryBase() + "/images/l.jpg", "l"));
    QVERIFY(writeRaw(libraryBase() + "/fonts/l.ttf", "l"));
    makePresenter();

    QCOMPARE(m_presenter->deviceImages(), QStringList { "d.png" });
    QCOMPARE(m_presenter->deviceMedia(), QStringList { "d.wav" });
    QCOMPARE(m_presenter->deviceFonts(), QStringList { "d.ttf" });
    QCOMPARE(m_presenter->deviceLapTimings(), QStringList { "d.trk" });
    QCOMPARE(m_presenter->libraryImages(), QStringList { "l.jpg" });
    QVERIFY(m_presenter->libraryMedia().isEmpty());
    QCOMPARE(m_presenter->libraryFonts(), QStringList { "l.ttf" });
    QVERIFY(m_presenter->libraryLapTimings().isEmpty());

    // A plain path, unlike the asset and cache paths below, which are URLs.
    QCOMPARE(m_presenter->deviceLapTimingPath(), deviceBase() + "/laptiming");
    // Valid local-file URLs of the folders: three slashes, then the absolute path.
    QCOMPARE(m_presenter->deviceAssetsPath(), "file://" + deviceBase());
    QCOMPARE(m_presenter->libraryAssetsPath(), "file://" + libraryBase());
    QVERIFY(m_presenter->fontCachePath().startsWith("file:///"));
    QVERIFY(!m_presenter->fontCachePath().startsWith("file:////"));
    QVERIFY(QFileInfo(fontCacheFolder()).isDir());
    QCOMPARE(QUrl(m_presenter->deviceAssetsPath()).toLocalFile(), deviceBase());
    QVERIFY(m_presenter->deviceMediaPath().isEmpty());
    QVERIFY(m_presenter->libraryMediaPath().isEmpty());
    // The library is available at once, while the device stays unavailable until
    // markDeviceAssetsAvailable is called, even though files were found in its folder.
    QVERIFY(!m_presenter->deviceAssetsAvailable());
    QVERIFY(m_presenter->libraryAssetsAvailable());

    // Every run starts with a cache of its own that already holds the fonts of both
    // collections, and the cache goes with the presenter.
    const QString cache = fontCacheFolder();
    // There is no waitForFontCache before this, so the fonts present at the start must be in the
    // cache by the time the constructor returns. entryList sorts by name, which fixes the order
    // compared here.
    QCOMPARE(QDir(cache).entryList(QDir::Files), QStringList({ "d.ttf", "l.ttf" }));
    QCOMPARE(readRaw(cache + "/d.ttf"), QByteArray("d"));
    QCOMPARE(readRaw(cache + "/l.ttf"), QByteArray("l"));
    m_presenter.reset();
    QVERIFY(!QFileInfo::exists(cache));
}

// An empty string from the add calls means success; any other text is the reason to show the user.
void TestFilesPresenter::addLocalFiles()
{
    makePresenter();
    const QString source = m_dir->path() + "/picked/home.trk";
    QVERIFY(writeRaw(source, sampleAsset("home.trk")));
    QSignalSpy laps(m_presenter.get(), &FilesPresenter::deviceLapTimingsChanged);

    QCOMPARE(m_presenter->addFileToDevice(QUrl::fromLocalFile(source), "laptiming"), QString());
    QCOMPARE(laps.size(), 1);
    // The signal carries the new list itself, so a receiver need not read the property again.
    QCOMPARE(laps.at(0).at(0).toStringList(), QStringList { "home.trk" });
    QCOMPARE(readRaw(deviceBase() + "/laptiming/home.trk"), sampleAsset("home.trk"));

    const QString image = m_dir->path() + "/picked/logo.png";
    QVERIFY(writeRaw(image, sampleAsset("logo.png")));
    QSignalSpy libraryImages(m_presenter.get(), &FilesPresenter::libraryImagesChanged);
    QCOMPARE(m_presenter->addFileToLibrary(QUrl::fromLocalFile(image), "images"), QString());
    QCOMPARE(m_presenter->libraryImages(), QStringList { "logo.png" });
    QCOMPARE(libraryImages.size(), 1);

    // A file that cannot be opened does nothing and logs nothing: the page tells why.
    {
        LogCapture log;
        QCOMPARE(m_presenter->addFileToLibrary(QUrl::fromLocalFile(m_dir->path() + "/none.png"),
                                               "images"),
                 QStringLiteral("it could not be read: No such file or directory"));
        QVERIFY(log.lines().isEmpty());
    }
    // Still the one signal from logo.png: the failed add announced nothing.
    QCOMPARE(libraryImages.size(), 1);

    // A folder name from the page cannot lead the copy out of the collection.
    const QString outside = m_dir->path() + "/data/logo.png";
    // The return values are left unchecked; what counts is where a file could land. From
    // data/library, ".." would lead to data/logo.png, and "images/.." to data/library/logo.png.
    // Both places are checked below.
    m_presenter->addFileToLibrary(QUrl::fromLocalFile(image), "..");
    m_presenter->addFileToLibrary(QUrl::fromLocalFile(image), "images/..");
    m_presenter->addFileToLibrary(QUrl::fromLocalFile(image), "");
    QVERIFY(!QFileInfo::exists(outside));
    QVERIFY(!QFileInfo::exists(libraryBase() + "/logo.png"));
}

void TestFilesPresenter::copiesBetweenCollections()
{
    // The two samples are made with different texts, so a copy that took its bytes from the wrong
    // collection would fail the comparisons.
    const QByteArray libraryImage = sampleAsset("a.png", "library image");
    const QByteArray deviceMedia = sampleAsset("b.mp3", "device media");
    QVERIFY(writeRaw(libraryBase() + "/images/a.png", libraryImage));
    QVERIFY(writeRaw(deviceBase() + "/media/b.mp3", deviceMedia));
    makePresenter();
    QSignalSpy deviceImages(m_presenter.get(), &FilesPresenter::deviceImagesChanged);
    QSignalSpy libraryMedia(m_presenter.get(), &FilesPresenter::libraryMediaChanged);

    QCOMPARE(m_presenter->addFileToDeviceFromLibrary("images/a.png"), QString());
    QCOMPARE(m_presenter->addFileToLibraryFromDevice("media/b.mp3"), QString());
    QCOMPARE(deviceImages.size(), 1);
    QCOMPARE(m_presenter->deviceImages(), QStringList { "a.png" });
    QCOMPARE(libraryMedia.size(), 1);
    QCOMPARE(m_presenter->readDeviceFile("images/a.png"), libraryImage);
    QCOMPARE(m_presenter->readLibraryFile("media/b.mp3"), deviceMedia);

    const QByteArray font = sampleAsset("f.ttf", "font");
    // Adding data tells three outcomes apart: Stored, Refused for contents or names the collection
    // does not take, and Failed, as here for a name that leads out of the collection.
    QCOMPARE(m_presenter->addFileDataToDevice("fonts/f.ttf", font), FilesPresenter::Intake::Stored);
    QCOMPARE(m_presenter->addFileDataToLibrary("laptiming/t.trk", sampleAsset("t.trk")),
             FilesPresenter::Intake::Stored);
    QCOMPARE(m_presenter->addFileDataToDevice("../f.ttf", font), FilesPresenter::Intake::Failed);
    QCOMPARE(m_presenter->deviceFonts(), QStringList { "f.ttf" });
    QCOMPARE(m_presenter->libraryLapTimings(), QStringList { "t.trk" });
    // loadDeviceFile returns an optional and so can tell a missing file from an empty one;
    // readDeviceFile returns plain bytes and gives an empty array in both cases.
    QCOMPARE(m_presenter->loadDeviceFile("fonts/f.ttf"), std::optional<QByteArray>(font));

    m_presenter->removeFileFromDevice("images/a.png");
    m_presenter->removeFileFromLibrary("media/b.mp3");
    // Two in total: one for the copy into the device and one for this removal.
    QCOMPARE(deviceImages.size(), 2);
    QVERIFY(m_presenter->deviceImages().isEmpty());
    QVERIFY(m_presenter->libraryMedia().isEmpty());

    m_presenter->clearDeviceFiles();
    m_presenter->clearLibraryFiles();
    QVERIFY(m_presenter->deviceFiles().isEmpty());
    QVERIFY(m_presenter->libraryFiles().isEmpty());
    QVERIFY(m_presenter->deviceFonts().isEmpty());
    QVERIFY(m_presenter->libraryLapTimings().isEmpty());
}

// A name the display keeps because the cache never took its file (a read did not bring it, or
// its copy in an opened file was refused) becomes the user's once the cache takes a file under
// it, on every way a file comes in: removed later, it is a file the user removed. A file refused
// on the way leaves the name kept.
void TestFilesPresenter::takenNameIsTheUsersAgain_data()
{
    // The values of this column are matched as text by the test's branches, and its last branch
    // takes whatever is not matched, so a way added here needs a branch of its own there.
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("whole"); // the file offered is whole, or cut short
    for (const char *way : { "added from this computer", "copied from the library",
                             "stored as data", "replacing the whole cache" }) {
        // The text is passed through "%s" because addRow reads its first argument as a printf
        // format. Four ways, each whole and cut short, make eight rows.
        QTest::addRow("%s", way) << way << true;
        QTest::addRow("%s, refused", way) << way << false;
    }
}

void TestFilesPresenter::takenNameIsTheUsersAgain()
{
    QFETCH(QString, way);
    QFETCH(bool, whole);
    makePresenter();
    const QString name = QStringLiteral("images/a.png");
    const QString other = QStringLiteral("images/other.png");
    const QByteArray file = TestSupport::fullSizeAsset(name);
    // Half of a whole file keeps a valid beginning but lacks its end, so the refusal must come
    // from checking the contents and not just the name or the first bytes.
    const QByteArray offered = whole ? file : file.left(file.size() / 2);
    // Two names are marked, though only the first is offered. The second shows that taking a file
    // clears its own name and leaves the rest of the set alone.
    m_presenter->setDeviceFilesNotFetched({ name, other });

    if (way == u"added from this computer") {
        const QString local = m_dir->filePath(QStringLiteral("a.png"));
        QVERIFY(writeRaw(local, offered));
        // isEmpty is true on success, so comparing it with whole covers both rows: no reason for a
        // whole file, some reason for a cut one.
        QCOMPARE(m_presenter->addFileToDevice(QUrl::fromLocalFile(local), "images").isEmpty(),
                 whole);
    } else if (way == u"copied from the library") {
        // Written after the library was made, so the library has not listed this file; the copy
        // has to find it on disk by its name.
        QVERIFY(writeRaw(libraryBase() + u'/' + name, offered));
        QCOMPARE(m_presenter->addFileToDeviceFromLibrary(name).isEmpty(), whole);
    } else if (way == u"stored as data") {
        QCOMPARE(m_presenter->addFileDataToDevice(name, offered),
                 whole ? FilesPresenter::Intake::Stored : FilesPresenter::Intake::Refused);
    } else {
        // The set opened forgets what the display kept before, but for a copy it refused.
        QVERIFY(m_presenter->replaceDeviceFiles({ { name, offered } }));
        // The other name is gone in both cases, since the new set starts afresh. With a cut file
        // the call still returns true, and the refused name is the only one kept.
        const QSet<QString> kept = whole ? QSet<QString>() : QSet<QString> { name };
        QCOMPARE(m_presenter->deviceFilesNotFetched(), kept);
        // The checks below expect the other name to be kept, which does not hold after a
        // replacement.
        return;
    }
    // A refused file must not be readable either: the name stays marked as not fetched and no
    // partial copy lies under it.
    QCOMPARE(m_presenter->loadDeviceFile(name).has_value(), whole);
    const QSet<QString> kept = whole ? QSet<QString> { other } : QSet<QString> { name, other };
    QCOMPARE(m_presenter->deviceFilesNotFetched(), kept);
}

// The target must be written only after the source has been read in full. Were it opened or
// emptied first, the good copies below would be lost on a failed read.
void TestFilesPresenter::failedSourceReadLeavesTargetAlone()
{
    QVERIFY(writeRaw(deviceBase() + "/images/a.png", "good device copy"));
    QVERIFY(writeRaw(libraryBase() + "/media/m.wav", "good library copy"));
    // Sources that exist by name but cannot be read: a folder, which says what it is, and a
    // file that is not there.
    QDir().mkpath(libraryBase() + "/images/a.png");
    makePresenter();

    LogCapture log;
    QCOMPARE(m_presenter->addFileToDeviceFromLibrary("images/a.png"),
             QStringLiteral("it is a folder, not a file"));
    // The device never had media/m.wav, so the library's own file of that name is the target at
    // risk.
    QCOMPARE(m_presenter->addFileToLibraryFromDevice("media/m.wav"),
             QStringLiteral("it could not be read"));
    QVERIFY(log.contains("Unable to load file: "));
    QCOMPARE(readRaw(deviceBase() + "/images/a.png"), QByteArray("good device copy"));
    QCOMPARE(readRaw(libraryBase() + "/media/m.wav"), QByteArray("good library copy"));
    // No value at all, as opposed to an empty file; readDeviceFile, next, can only show emptiness.
    QVERIFY(!m_presenter->loadDeviceFile("media/m.wav").has_value());
    QVERIFY(m_presenter->readDeviceFile("media/m.wav").isEmpty());
}

void TestFilesPresenter::listsFollowCollectionChanges()
{
    makePresenter();
    QSignalSpy deviceMedia(m_presenter.get(), &FilesPresenter::deviceMediaChanged);
    QSignalSpy libraryImages(m_presenter.get(), &FilesPresenter::libraryImagesChanged);

    // The transfers write from their own thread; the pages hear of it on theirs.
    bool written = false;
    // The result is carried out in a variable because the QVERIFY and QCOMPARE macros return from
    // the function they stand in, which here would be the thread's lambda and not the test.
    std::thread worker([&] {
        written = m_presenter->addFileDataToDevice("media/x.wav", sampleAsset("x.wav", "x")) ==
                FilesPresenter::Intake::Stored;
    });
    // Joining before written is read makes the thread's write to it visible here without a lock.
    worker.join();
    QVERIFY(written);
    // Spins the event loop until the signal arrives, as it is delivered to this thread and not
    // sent directly from the worker. A plain QCOMPARE could run before it is handled.
    QTRY_COMPARE(deviceMedia.size(), 1);
    QCOMPARE(m_presenter->deviceMedia(), QStringList { "x.wav" });

    // A write that changes no list changes no property; a file no list would show is refused.
    QCOMPARE(m_presenter->addFileDataToDevice("media/x.wav", sampleAsset("x.wav", "y")),
             FilesPresenter::Intake::Stored);
    // Refused and not Failed: the name stays inside the collection, but the images folder does not
    // take a .txt file.
    QCOMPARE(m_presenter->addFileDataToLibrary("images/notes.txt", "n"),
             FilesPresenter::Intake::Refused);
    QVERIFY(!QFileInfo::exists(libraryBase() + "/images/notes.txt"));
    QCOMPARE(deviceMedia.size(), 1);
    QCOMPARE(libraryImages.size(), 0);

    // rescanFiles has nothing to do: files added behind the collections' backs stay unseen.
    QVERIFY(writeRaw(deviceBase() + "/media/later.wav", "l"));
    m_presenter->rescanFiles();
    // Gives any signal queued by rescanFiles the chance to arrive, so the unchanged counts below
    // mean something.
    QCoreApplication::processEvents();
    QCOMPARE(m_presenter->deviceMedia(), QStringList { "x.wav" });
    QCOMPARE(deviceMedia.size(), 1);
}

// The rows of a page's list follow the collection, each change announced: a file written, one
// replaced under its name (a new picture address, the other rows' kept), one removed, and the
// whole collection replaced.
void TestFilesPresenter::fileModelFollowsEveryChange()
{
    makePresenter();
    AssetFileModel model;
    model.setFiles(m_presenter.get());
    model.setCategory(QStringLiteral("images"));
    // Attached once the model is set up. From here the mirror follows the model's change signals,
    // and an empty difference means that what was announced matches what the model holds.
    TestSupport::ModelMirror mirror(&model);
    // Looks the row up by name on each call, because rows shift as files come and go. An unknown
    // name gives an invalid URL, which the isValid check below would catch.
    const auto picture = [&](const QString &name) {
        const int row = int(model.names().indexOf(name));
        return row < 0 ? QUrl() : model.data(model.index(row), AssetFileModel::PictureRole).toUrl();
    };

    QCOMPARE(m_presenter->addFileDataToDevice("images/b.png", sampleAsset("b.png", "1")),
             FilesPresenter::Intake::Stored);
    QCOMPARE(m_presenter->addFileDataToDevice("images/a.png", sampleAsset("a.png", "1")),
             FilesPresenter::Intake::Stored);
    // a.png was stored second but comes first: rows are sorted by name, so the new row has to be
    // announced at the top and not at the end.
    QCOMPARE(model.names(), QStringList({ "a.png", "b.png" }));
    QCOMPARE(mirror.difference(), QString());
    const QUrl a = picture("a.png");
    const QUrl b = picture("b.png");
    QVERIFY(a.isValid() && b.isValid() && a != b);

    QCOMPARE(m_presenter->addFileDataToDevice("images/a.png", sampleAsset("a.png", "2")),
             FilesPresenter::Intake::Stored);
    QCOMPARE(mirror.difference(), QString());
    // The address must change with the contents, because a view that sees the same address keeps
    // showing the picture it already has. The untouched b.png must keep its address, or it would
    // be loaded again for nothing.
    QVERIFY(picture("a.png") != a);
    QCOMPARE(picture("b.png"), b);

    QVERIFY(m_presenter->removeFileFromDevice("images/a.png"));
    QCOMPARE(model.names(), QStringList { "b.png" });
    QCOMPARE(mirror.difference(), QString());

    const QByteArray replacement = sampleAsset("b.png", "3");
    // One call covers a changed file and a new one: b.png stays in the list with other bytes, so
    // its address must differ from the old one, while c.png joins as a new row.
    QVERIFY(m_presenter->replaceDeviceFiles({ { "images/b.png", replacement },
                                              { "images/c.png", sampleAsset("c.png") } }));
    QCOMPARE(model.names(), QStringList({ "b.png", "c.png" }));
    QCOMPARE(mirror.difference(), QString());
    QVERIFY(picture("b.png") != b);
    // The library's list of the same category is a list of its own.
    AssetFileModel library;
    library.setFiles(m_presenter.get());
    library.setLibrary(true);
    library.setCategory(QStringLiteral("images"));
    // Nothing was stored in the library, while the device now holds two images; a model that
    // ignored setLibrary would list those.
    QVERIFY(library.names().isEmpty());
}

void TestFilesPresenter::pictureAddressNamesItsFile_data()
{
    QTest::addColumn<bool>("library");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << false << "images/logo.png";
    // A "?" or "#" left as it is would end the path of a URL, and "%20" would be decoded to a
    // space. Each would turn this name into another one if it went into the address unencoded.
    QTest::newRow("spaces and marks of an address") << true << "images/a b?c#d%20e&f=g.jpg";
    QTest::newRow("letters of other scripts") << false << "images/ダッシュ画像.jpeg";
}

// The address of a picture names its collection and file whatever characters the name holds,
// and its change number keeps addresses of two versions of the file apart.
void TestFilesPresenter::pictureAddressNamesItsFile()
{
    QFETCH(bool, library);
    QFETCH(QString, name);
    // Builds the address from the collection, the name and the change number 7; the two
    // comparisons further down vary the number and the collection one at a time and must each give
    // a different address.
    const QUrl first = AssetFileModel::pictureUrl(library, name, 7);
    QCOMPARE(first.scheme(), QStringLiteral("image"));
    QCOMPARE(first.host(), AssetFileModel::pictureProvider());
    QVERIFY(first != AssetFileModel::pictureUrl(library, name, 8));
    QVERIFY(first != AssetFileModel::pictureUrl(!library, name, 7));
    // The id the window's picture reader is given: the address after the provider's name.
    const QString id = first.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
    const std::optional<AssetFileModel::Picture> picture = AssetFileModel::pictureOf(id);
    QVERIFY(picture);
    QCOMPARE(picture->library, library);
    QCOMPARE(picture->relativeName, name);
    // Two ids that must give no picture: the first has a valid hex part but names no known
    // collection, the second names the library but is followed by text that is not hex.
    QVERIFY(!AssetFileModel::pictureOf(QStringLiteral("elsewhere/00")));
    QVERIFY(!AssetFileModel::pictureOf(QStringLiteral("library/not hex")));
}

void TestFilesPresenter::intakeStoresIntoTheCollectionItWasAskedFor_data()
{
    QTest::addColumn<bool>("replacedMeanwhile");
    QTest::newRow("the display's files as they were") << false;
    QTest::newRow("the display's files replaced while it was checked") << true;
}

// An Add reads and checks off the calling thread, and stores into the display's files only if
// they are still the ones it was asked into: an archive that replaced them while the file was
// read leaves the file out, and the user is told why.
void TestFilesPresenter::intakeStoresIntoTheCollectionItWasAskedFor()
{
    QFETCH(bool, replacedMeanwhile);
    makePresenter();
    const QString held = m_dir->filePath(QStringLiteral("held.png"));
    // Holds the reader at the opened file until release hands over the bytes. That makes the
    // replacement fall between the start of the intake and its store on each run, without relying
    // on timing.
    TestSupport::HeldFile gate(held);
    QVERIFY(gate.isValid());
    LogCapture log;

    // Returns before the file is read; the last argument chooses the display's files and not the
    // library.
    m_presenter->addFiles({ QUrl::fromLocalFile(held) }, QStringLiteral("images"), false);
    // Without this wait the replacement could happen before the intake had begun, and the row
    // would test a different order of events.
    QVERIFY(gate.waitUntilOpened());
    QCOMPARE(m_presenter->intakeStage(), QStringLiteral("Checking held.png (1 of 1)..."));
    if (replacedMeanwhile)
        QVERIFY(m_presenter->replaceDeviceFiles({ { "images/other.png", sampleAsset("other.png") } }));
    QVERIFY(gate.release(sampleAsset("held.png")));
    // The stage text becomes empty when the intake has ended, stored or not, so the collection and
    // the log may be read after this.
    WAIT_VERIFY(m_presenter->intakeStage().isEmpty());

    // Asks the collection directly, so the check does not depend on the presenter's own lists
    // having caught up.
    QCOMPARE(m_device->allFiles().contains("images/held.png"), !replacedMeanwhile);
    QCOMPARE(log.userFailures(),
             replacedMeanwhile ? QStringList { "held.png could not be added: the display's files "
                                               "were replaced while it was being checked." }
                               : QStringList());
}

void TestFilesPresenter::fontCache()
{
    QVERIFY(writeRaw(libraryBase() + "/fonts/shared.ttf", "library shared"));
    makePresenter();
    // Made after the presenter, so it counts changes from here on and not the lists set at the
    // start.
    QSignalSpy deviceFonts(m_presenter.get(), &FilesPresenter::deviceFontsChanged);
    const QString cache = fontCacheFolder();
    QCOMPARE(readRaw(cache + "/shared.ttf"), QByteArray("library shared"));

    // A font new in the library reaches the cache; copied to the device, the device list.
    const QByteArray libraryA = TestSupport::sampleFont("library a");
    QCOMPARE(m_presenter->addFileDataToLibrary("fonts/a.ttf", libraryA),
             FilesPresenter::Intake::Stored);
    // The cache is filled off the calling thread.
    m_presenter->waitForFontCache();
    QCOMPARE(readRaw(cache + "/a.ttf"), libraryA);
    QCOMPARE(m_presenter->addFileToDeviceFromLibrary("fonts/a.ttf"), QString());
    m_presenter->waitForFontCache();
    // One signal for the copy to the device; storing a.ttf in the library before it did not count
    // as a device change.
    QCOMPARE(deviceFonts.size(), 1);
    QCOMPARE(m_presenter->deviceFonts(), QStringList { "a.ttf" });
    QCOMPARE(readRaw(cache + "/a.ttf"), libraryA);

    // A cached font is not copied again, even when its file changes.
    QCOMPARE(m_presenter->addFileDataToDevice("fonts/a.ttf",
                                              TestSupport::sampleFont("device a, changed")),
             FilesPresenter::Intake::Stored);
    QCOMPARE(m_presenter->addFileDataToDevice("fonts/b.ttf", TestSupport::sampleFont("device b")),
             FilesPresenter::Intake::Stored);
    QCOMPARE(m_presenter->deviceFonts(), QStringList({ "a.ttf", "b.ttf" }));
    m_presenter->waitForFontCache();
    // The device now holds other bytes under a.ttf, yet the cache keeps the library's version,
    // while b.ttf, a name new to the cache, is copied.
    QCOMPARE(readRaw(cache + "/a.ttf"), libraryA);
    QCOMPARE(readRaw(cache + "/b.ttf"), TestSupport::sampleFont("device b"));

    // Device and library share one cache: whichever copied a name first wins, here the
    // library's font of the start.
    QCOMPARE(m_presenter->addFileDataToDevice("fonts/shared.ttf",
                                              TestSupport::sampleFont("device shared")),
             FilesPresenter::Intake::Stored);
    m_presenter->waitForFontCache();
    QCOMPARE(readRaw(cache + "/shared.ttf"), QByteArray("library shared"));
    QCOMPARE(m_presenter->libraryFonts(), QStringList({ "a.ttf", "shared.ttf" }));

    // Removing a font from a collection leaves the cache as it is for this run.
    m_presenter->removeFileFromDevice("fonts/b.ttf");
    // The list drops b.ttf but the cached file stays, so a font already loaded from the cache does
    // not lose its file.
    QCOMPARE(m_presenter->deviceFonts(), QStringList({ "a.ttf", "shared.ttf" }));
    QVERIFY(QFileInfo::exists(cache + "/b.ttf"));

    // A font that cannot be copied is reported; the list is set all the same.
    LogCapture log;
    // Calls the handler directly with a name that has no file behind it, as the collection itself
    // would list only files it holds.
    m_presenter->handleDeviceFontsChanged({ "missing.ttf" });
    m_presenter->waitForFontCache();
    QVERIFY(log.contains("Failed to add device font to cache dir: "));
    QCOMPARE(m_presenter->deviceFonts(), QStringList { "missing.ttf" });
    m_presenter->handleLibraryFontsChanged({ "gone.ttf" });
    m_presenter->waitForFontCache();
    QVERIFY(log.contains("Failed to add library font to cache dir: "));
}

void TestFilesPresenter::fontCacheRefusesPaths()
{
    makePresenter();
    const QString cache = fontCacheFolder();
    // What a hostile list would copy: a file outside the fonts folder, to a place outside the
    // cache.
    QVERIFY(writeRaw(deviceBase() + "/secret.ttf", "secret"));
    // Leads to a file beside the cache: for a cache folder named x this gives "../x-escaped.ttf".
    // The cache's own name keeps it from matching a file that some other run left there.
    const QString escape = "../" + QFileInfo(cache).fileName() + "-escaped.ttf";
    LogCapture log;
    // The first two names both reach the secret.ttf written above, seen from the device's fonts
    // folder, so their refusal cannot come from a missing source. The third has no source and
    // checks the target side.
    m_presenter->handleDeviceFontsChanged({ "../secret.ttf", "../../device/secret.ttf", escape });
    // The copies are made off the calling thread.
    m_presenter->waitForFontCache();
    QVERIFY(log.contains("Failed to add device font to cache dir: "));
    // Both collections started without fonts, so even one copied file would make this fail.
    QVERIFY(QDir(cache).isEmpty());
    QVERIFY(!QFileInfo::exists(cache + "/../secret.ttf"));
    QVERIFY(!QFileInfo::exists(cache + "/" + escape));
}

void TestFilesPresenter::readImageSize_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");

    QTest::newRow("png") << "gauge.png" << QSize(320, 240);
    // The file is written as PNG under a .jpg name, so the size is found only if the format is
    // taken from the bytes and not from the suffix.
    QTest::newRow("format from contents") << "named.jpg" << QSize(320, 240);
    // QSize(-1, -1) is Qt's invalid size, and stands here for a missing file, unreadable contents
    // and a refused name alike.
    QTest::newRow("missing") << "none.png" << QSize(-1, -1);
    QTest::newRow("not an image") << "text.png" << QSize(-1, -1);
    // This file and the one in the sub folder exist and are good images of 320 by 240. Getting no
    // size for them shows that the name was refused, not that the read failed.
    QTest::newRow("outside the folder") << "../outside.png" << QSize(-1, -1);
    QTest::newRow("sub folder") << "sub/inner.png" << QSize(-1, -1);
}

void TestFilesPresenter::readImageSize()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, size);

    makePresenter();
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::red);
    // QImage::save makes no folders, so this relies on makePresenter having left an images folder
    // in the device collection.
    QVERIFY(image.save(deviceBase() + "/images/gauge.png", "PNG"));
    // The explicit format overrides the suffix; without it Qt would choose JPEG from the name and
    // the row would prove nothing.
    QVERIFY(image.save(deviceBase() + "/images/named.jpg", "PNG"));
    QVERIFY(image.save(deviceBase() + "/outside.png", "PNG"));
    QDir().mkpath(deviceBase() + "/images/sub");
    QVERIFY(image.save(deviceBase() + "/images/sub/inner.png", "PNG"));
    QVERIFY(writeRaw(deviceBase() + "/images/text.png", "not an image"));

    QCOMPARE(m_presenter->readImageSize(fileName), size);
}

// What the window makes of a file is bounded by its bytes: a collection of thousands of faces
// gives its first face alone, a PNG's image is read without inflating its text chunks, and the
// header names its size without them.
void TestFilesPresenter::usesCostNoMoreThanTheirBytes()
{
    const QByteArray font = TestSupport::sampleFont();
    QVERIFY(!font.isEmpty());
    const QByteArray collection = TestSupport::fontCollectionOfOneFont(font, 5000);
    const QByteArray face = AssetUse::firstFace(collection);
    // Allows 256 bytes beyond the single font for tables and padding. A result that carried along
    // the directories of the other 4999 faces would be far larger.
    QVERIFY(face.size() < font.size() + 4 * 64);
    const QRawFont raw(face, 12);
    QVERIFY(raw.isValid());
    QCOMPARE(raw.familyName(), QRawFont(font, 12).familyName());
    // A file that is a single font and no collection comes back unchanged.
    QCOMPARE(AssetUse::firstFace(font), font);
    // Cut short: the first face's tables lie past the end.
    QCOMPARE(AssetUse::firstFace(collection.first(collection.size() - 8)), QByteArray());
    QVERIFY(!QRawFont(AssetUse::firstFace(TestSupport::fontCollectionOfOneDirectory(5000, 16)), 12)
                     .isValid());
    // The sample is drawn exactly as high as asked, and wider than high, so it shows more than one
    // narrow letter.
    const QImage sample = AssetUse::fontSample(collection, 48, Qt::white);
    QCOMPARE(sample.height(), 48);
    QVERIFY(sample.width() > 48);

    QImage red(64, 48, QImage::Format_RGB32);
    // A colour with three unequal channels and none at 0 or 255, so a swapped channel or a blank
    // picture would fail the pixel check.
    red.fill(QColor(220, 30, 30));
    const QByteArray png = TestSupport::pngWithCompressedText(red, 999, 7'900'000);
    const QImage picture = AssetUse::picture(u"images/texts.png", png);
    QCOMPARE(picture.size(), QSize(64, 48));
    QCOMPARE(picture.pixelColor(10, 10), QColor(220, 30, 30));
    QBuffer buffer;
    // The data is set before the buffer is opened, because QBuffer ignores setData while it is
    // open.
    buffer.setData(png);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(AssetUse::imageSize(buffer), QSize(64, 48));
}

void TestFilesPresenter::hashesAndFilesAreCurrent()
{
    QVERIFY(writeRaw(deviceBase() + "/images/a.png", "one"));
    QVERIFY(writeRaw(libraryBase() + "/fonts/f.ttf", "font"));
    makePresenter();
    QCOMPARE(m_presenter->deviceFiles(), QStringList { "images/a.png" });
    QCOMPARE(m_presenter->libraryFiles(), QStringList { "fonts/f.ttf" });
    QCOMPARE(m_presenter->deviceHashes().value("images/a.png"), sha1Text("one"));
    // Changed on disk since the last scan: the hash follows, the list does not.
    QVERIFY(writeRaw(deviceBase() + "/images/a.png", "two"));
    QVERIFY(writeRaw(deviceBase() + "/images/b.png", "new"));
    // Hashes are worked out from the bytes on disk at the time of the call, but only for listed
    // names. So a.png gets the hash of "two", and b.png, written behind the collection's back, has
    // no entry.
    const QHash<QString, QString> hashes = m_presenter->deviceHashes();
    QCOMPARE(hashes.keys(), QStringList { "images/a.png" });
    QCOMPARE(hashes.value("images/a.png"), sha1Text("two"));
    QCOMPARE(m_presenter->libraryHashes().value("fonts/f.ttf"), sha1Text("font"));
}

void TestFilesPresenter::deviceAssetsAvailableReachesOwnThread()
{
    makePresenter();
    QList<QThread *> emittedOn;
    // A direct connection runs the lambda on whichever thread emits the signal. The default kind
    // would carry the call over to this object's thread and hide an emit made on the worker.
    connect(
            m_presenter.get(), &FilesPresenter::deviceAssetsAvailableChanged, this,
            [&](bool available) {
                QVERIFY(available);
                emittedOn.append(QThread::currentThread());
            },
            Qt::DirectConnection);

    std::thread worker([&] { m_presenter->markDeviceAssetsAvailable(); });
    worker.join();
    // The worker has ended by now, so the signal can only come from this thread's event loop,
    // which the macro keeps running while it waits.
    QTRY_COMPARE(emittedOn.size(), 1);
    QCOMPARE(emittedOn.first(), QThread::currentThread());
    QVERIFY(m_presenter->deviceAssetsAvailable());

    // Marking a second time changes nothing, so no signal may follow; processEvents lets a queued
    // one arrive before the count is checked.
    m_presenter->markDeviceAssetsAvailable();
    QCoreApplication::processEvents();
    QCOMPARE(emittedOn.size(), 1);
}

void TestFilesPresenter::workingFolderFiles()
{
    makePresenter();
    // The assets and library prefixes are relative, so the current folder decides which files they
    // mean. It must be set before anything is written or deleted here.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    QCOMPARE(m_presenter->assetsFolderPrefix(), QString("./assets/"));
    QCOMPARE(m_presenter->libraryFolderPrefix(), QString("./library/"));
    QVERIFY(writeRaw(m_dir->path() + "/assets/a.png", "asset"));
    QVERIFY(writeRaw(m_dir->path() + "/library/l.png", "lib"));
    QVERIFY(writeRaw(m_dir->path() + "/sentinel.png", "sentinel"));

    QCOMPARE(m_presenter->readFile("./assets/a.png"), QByteArray("asset"));
    {
        // The capture lives in a block of its own, so it ends before the next one in this function
        // begins.
        LogCapture log;
        QVERIFY(m_presenter->readFile("./assets/none.png").isEmpty());
        QVERIFY(log.contains("Unable to open file "));
    }

    QVERIFY(m_presenter->deleteAssetsFile("a.png"));
    QVERIFY(m_presenter->deleteLibraryFile("l.png"));
    QVERIFY(!QFileInfo::exists(m_dir->path() + "/assets/a.png"));
    QVERIFY(!QFileInfo::exists(m_dir->path() + "/library/l.png"));

    LogCapture log;
    // The same call as above, now with the file gone: false and a log line, not a silent success.
    QVERIFY(!m_presenter->deleteAssetsFile("a.png"));
    QVERIFY(log.contains("Unable to delete file: "));
    // Only a bare file name is taken from the pages.
    QVERIFY(!m_presenter->deleteAssetsFile("../sentinel.png"));
    // Seen from ./library/, this name would reach sentinel.png in the working folder, which really
    // exists; the check after it shows the file was left alone.
    QVERIFY(!m_presenter->deleteLibraryFile("../sentinel.png"));
    QVERIFY(QFileInfo::exists(m_dir->path() + "/sentinel.png"));
    // Unlike the two calls before, deleteFile takes a whole path, so the same sentinel can be
    // deleted through it.
    QVERIFY(m_presenter->deleteFile(m_dir->path() + "/sentinel.png"));
}

void TestFilesPresenter::configFolderHelpers_data()
{
    QTest::addColumn<Tree>("before");
    QTest::addColumn<FolderOperation>("operation");
    QTest::addColumn<bool>("result");
    // An empty text means the log is not looked at; it does not demand an empty log.
    QTest::addColumn<QString>("logged");
    QTest::addColumn<Tree>("after"); // files below the root that differ from `before`

    // Builds an operation with its paths held by value, because the row runs long after this
    // function has returned. The root comes in as an argument, as the temporary folder of the row
    // does not exist yet.
    const auto copy = [](const QString &from, const QString &to) {
        return FolderOperation([from, to](FilesPresenter &files, const QString &root) {
            return files.copyDirectoryFiles(root + from, root + to);
        });
    };
    const auto save = [](const QString &to, const QByteArray &data) {
        return FolderOperation([to, data](FilesPresenter &files, const QString &root) {
            return files.saveFile(root + to, data);
        });
    };
    // The file in src/sub is there to be left out: copying and listing take just the files
    // directly in the folder.
    const Tree source { { "src/a.png", "a" }, { "src/b.json", "b" }, { "src/sub/c", "c" } };

    QTest::newRow("copy into a new folder")
            << source << copy("/src", "/dst/deeper") << true << ""
            << Tree { { "dst/deeper/a.png", "a" }, { "dst/deeper/b.json", "b" } };
    // Three cases in one: a.png is replaced, kept is not in the source and stays, and the source
    // itself is unchanged.
    QTest::newRow("copy replaces files whole, keeps the others")
            << Tree { { "src/a.png", "new" }, { "dst/a.png", "old" }, { "dst/kept", "k" } }
            << copy("/src", "/dst") << true << "" << Tree { { "dst/a.png", "new" } };
    QTest::newRow("copy from a missing folder")
            << Tree {} << copy("/none", "/dst") << false << "Source directory does not exist"
            << Tree {};
    // A plain file named blocker stands where a folder is needed, so making blocker/dst fails,
    // whatever rights the user has.
    QTest::newRow("copy to a folder that cannot be made")
            << Tree { { "src/a.png", "a" }, { "blocker", "file" } } << copy("/src", "/blocker/dst")
            << false << "Mk dir failed " << Tree {};
    // dst/a.png is a folder here, so that file cannot be written. b.png still arrives: the copy
    // goes on past a failed file and reports false at the end.
    QTest::newRow("copy of a file that cannot be written")
            << Tree { { "src/a.png", "a" }, { "src/b.png", "b" }, { "dst/a.png/x", "dir" } }
            << copy("/src", "/dst") << false << "Copy failed " << Tree { { "dst/b.png", "b" } };
    // The operation makes the link itself, since a tree of plain bytes cannot describe one. That
    // is why the link appears in the expected result under src, and must not appear under dst.
    QTest::newRow("copy leaves links behind")
            << Tree { { "src/a.png", "a" }, { "secret", "s" } }
            << FolderOperation([](FilesPresenter &files, const QString &root) {
                   return QFile::link(root + "/secret", root + "/src/link.png") &&
                           files.copyDirectoryFiles(root + "/src", root + "/dst");
               })
            << true << "" << Tree { { "dst/a.png", "a" }, { "src/link.png", "-> secret" } };
    QTest::newRow("folder listing")
            << source
            << FolderOperation([](FilesPresenter &files, const QString &root) {
                   return files.folderFileNames(root + "/src") ==
                           QStringList { "a.png", "b.json" } &&
                           files.folderFileNames(root + "/none").isEmpty();
               })
            << true << "" << Tree {};
    QTest::newRow("save bytes") << Tree {} << save("/out.bin", "bytes") << true << ""
                                << Tree { { "out.bin", "bytes" } };
    // The new text is shorter than the old, so writing over the file without cutting it would
    // leave "old and longer" partly in place.
    QTest::newRow("save replaces the file whole")
            << Tree { { "out.bin", "old and longer" } } << save("/out.bin", "new") << true << ""
            << Tree { { "out.bin", "new" } };
    // A limit of 16 KiB on file size stands in for the full disk, and the 64 KiB write runs into
    // it part way. If the limit could not be set, active is false and the row fails on the missing
    // log line.
    QTest::newRow("save on a full disk keeps the old file")
            << Tree { { "out.bin", "old" } }
            << FolderOperation([](FilesPresenter &files, const QString &root) {
                   const TestSupport::FileSizeLimit full(16 * 1024);
                   return full.active() &&
                           files.saveFile(root + "/out.bin", QByteArray(64 * 1024, 'x'));
               })
            << false << "Unable to save file: " << Tree {};
    // 4000 bytes against a limit of 1024. A write this small can sit in a buffer and fail only
    // when that is flushed, so success must not be reported before then.
    QTest::newRow("small save on a full disk keeps the old file")
            << Tree { { "out.bin", "old" } }
            << FolderOperation([](FilesPresenter &files, const QString &root) {
                   const TestSupport::FileSizeLimit full(1024);
                   return full.active() && files.saveFile(root + "/out.bin", QByteArray(4000, 'x'));
               })
            << false << "Unable to save file: " << Tree {};
    QTest::newRow("save into a missing folder")
            << Tree {} << save("/none/out.bin", "x") << false << "Unable to save file: "
            << Tree {};
    // Writing out.bin/x makes out.bin a folder; the save must fail and leave the file in it alone.
    QTest::newRow("save over a folder keeps it")
            << Tree { { "out.bin/x", "dir" } } << save("/out.bin", "x") << false
            << "Unable to save file: " << Tree {};
    QTest::newRow("configuration paths")
            << Tree {}
            << FolderOperation([](FilesPresenter &files, const QString &) {
                   return files.configFilePath() == "./config/config.json" &&
                           files.configAssetsPath() == "./config/assets";
               })
            << true << "" << Tree {};
}

void TestFilesPresenter::configFolderHelpers()
{
    QFETCH(Tree, before);
    QFETCH(FolderOperation, operation);
    QFETCH(bool, result);
    QFETCH(QString, logged);
    QFETCH(Tree, after);

    makePresenter();
    const QString root = m_dir->path() + "/work";
    QVERIFY(QDir().mkpath(root));
    // Only the root was made above, so writeRaw has to create folders such as src/sub on its way.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY(writeRaw(root + u'/' + it.key(), it.value()));

    LogCapture log;
    // The capture begins after the tree is set up, so it holds only what the operation logged.
    QCOMPARE(operation(*m_presenter, root), result);
    if (!logged.isEmpty())
        QVERIFY2(log.contains(logged), qPrintable(log.lines().join(u'\n')));

    // Inserting one map into another replaces values under equal names: { out.bin: old } with {
    // out.bin: new } becomes { out.bin: new }. Names absent from after must stay as they were, so
    // a row cannot express a deletion.
    Tree expected = before;
    expected.insert(after);
    // Comparing the whole tree also catches what no row names, such as a temporary file left
    // behind by a failed save.
    QCOMPARE(treeBelow(root), expected);
}

// Supplies main with the application object that the event loop and the font and image classes
// need. The .moc include after it is required because the Q_OBJECT class is defined in a source
// file and not in a header.
QTEST_MAIN(TestFilesPresenter)
#include "tst_filespresenter.moc"
