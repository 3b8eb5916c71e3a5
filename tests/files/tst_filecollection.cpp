/*
 * Exercises FileCollection against real files in a temporary folder, checking its lists, hashes,
 * reads, writes, batches and change signals. A test typically puts files on disk with writeRaw or
 * through the collection, acts, then compares three views: what the collection returns, what
 * QSignalSpy recorded and what readRaw or QDir finds on disk. Files placed behind the collection's
 * back need a rescan or a new collection before they are listed. The later tests run helper
 * threads, which must be joined before a test ends, and turn the event loop so that announcements
 * made for other threads get delivered.
 */
#include "fifogate.h"
#include "filecollection.h"
#include "filepermissions.h"
#include "filesizelimit.h"
#include "heldfile.h"
#include "logcapture.h"
#include "randombytes.h"
#include "rawfile.h"
#include "statewait.h"
#include "wholefilebatch.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TestSupport::FifoGate;
using TestSupport::HeldFile;
using TestSupport::readRaw;
using TestSupport::writeRaw;
using TestSupport::randomBytes;
using TestSupport::LogCapture;

}

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data supplies
// the rows for the test of the same name, and init and cleanup run around every row, so no row
// sees files left by another.
class TestFileCollection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshFolderGetsCategoryFolders();
    void listsFilterAndSort_data();
    void listsFilterAndSort();
    void allFilesInCategoryOrder();
    void writeAnnouncesOnlyChanges();
    void batchIsListedAtCommit();
    void writeReplacesContents();
    void writeToMissingFolderFails();
    void writeOnAFullDiskKeepsTheOldFile_data();
    void writeOnAFullDiskKeepsTheOldFile();
    void removeAndClear();
    void failedChangesReportNoChange_data();
    void failedChangesReportNoChange();
    void loadTellsEmptyFromFailure();
    void names_data();
    void names();
    void hashesMatchSha1sum();
    void unreadableListedFileHashesAsEmptyInput();
    void changesFromAnotherThreadArriveOnOwnThread();
    void concurrentHashesAndWritesStayConsistent();
    void hashingHoldsNoCallerBack();
    void listsAnswerWhileAFileIsRead_data();
    void listsAnswerWhileAFileIsRead();

private:
    // The collection sits two folders below the temporary one so that names climbing out of it
    // still land inside the temporary folder. For example "../x" resolves to outer/x, where
    // names() can put a sentinel file and see whether it was touched.
    QString base() const { return m_dir->path() + "/outer/device"; }

    // Owns the folder of the current test row; init replaces it and cleanup deletes it with all
    // its contents. base() dereferences it, so base() may be called only between those two.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileCollection::initTestCase()
{
    // Test mode points QStandardPaths at separate locations, which keeps anything that asks for a
    // standard folder away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
}

void TestFileCollection::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // When a check fails in init, Qt Test skips the test function, so no test runs with an
    // unusable folder.
    QVERIFY(m_dir->isValid());
}

void TestFileCollection::cleanup()
{
    m_dir.reset();
}

void TestFileCollection::freshFolderGetsCategoryFolders()
{
    // Neither outer nor device exists yet, so the constructor has to create the whole path as well
    // as the category folders.
    FileCollection collection(base());
    QCOMPARE(collection.baseFolder(), base());
    for (const char *folder : { "images", "media", "fonts", "laptiming" })
        QVERIFY2(QFileInfo(base() + "/" + folder).isDir(), folder);
    QCOMPARE(collection.laptimingFolder(), base() + "/laptiming");
    QVERIFY(collection.images().isEmpty());
    QVERIFY(collection.media().isEmpty());
    QVERIFY(collection.fonts().isEmpty());
    QVERIFY(collection.laptiming().isEmpty());
    QVERIFY(collection.allFiles().isEmpty());
    QVERIFY(collection.fileHashes().isEmpty());
}

void TestFileCollection::listsFilterAndSort_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("listed");

    // The rows pin two rules: extensions match in either case, while names sort by character code,
    // capitals first. "Logo.PNG" precedes "a.JPG" because L is 76 and a is 97. Hidden files and
    // other extensions, such as c.gif, are left out.
    QTest::newRow("images") << "images"
                            << QStringList { "b.jpeg",      "Logo.PNG", "a.JPG", "notes.txt",
                                             ".hidden.png", "c.gif",    "z.png" }
                            << QStringList { "Logo.PNG", "a.JPG", "b.jpeg", "z.png" };
    // The last name contains .wav but ends in .bak: the filter has to match the end of the name,
    // not just find the extension somewhere in it.
    QTest::newRow("media") << "media"
                           << QStringList { "a.wav", "b.MP3", "c.mp4", "d.ogg", "e.wav.bak" }
                           << QStringList { "a.wav", "b.MP3", "c.mp4" };
    QTest::newRow("fonts") << "fonts" << QStringList { "a.ttf", "B.TTF", "c.otf" }
                           << QStringList { "B.TTF", "a.ttf" };
    QTest::newRow("laptiming") << "laptiming" << QStringList { "home.trk", "away.TRK", "x.trk.txt" }
                               << QStringList { "away.TRK", "home.trk" };
}

void TestFileCollection::listsFilterAndSort()
{
    QFETCH(QString, category);
    QFETCH(QStringList, present);
    QFETCH(QStringList, listed);

    // The files are written before the collection exists, so this covers the listing done by the
    // constructor. Each file holds its own name as contents.
    for (const QString &name : present)
        QVERIFY(writeRaw(base() + "/" + category + "/" + name, name.toUtf8()));
    // A folder whose name matches a filter is not a file.
    QDir().mkpath(base() + "/" + category + "/folder.png");

    FileCollection collection(base());
    // All four lists are taken, so that a file showing up under a wrong category fails the row
    // too. The order here must match the order of names used to compute index below.
    const QStringList lists[] = { collection.images(), collection.media(), collection.fonts(),
                                  collection.laptiming() };
    const int index = QStringList { "images", "media", "fonts", "laptiming" }.indexOf(category);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(lists[i], i == index ? listed : QStringList());

    // Only listed files are hashed and cleared; the rest stay on disk.
    QCOMPARE(collection.fileHashes().size(), listed.size());
    collection.clear();
    for (const QString &name : present) {
        // Reads as "exists exactly when not listed": in the images row a.JPG must be gone after
        // clear, while notes.txt and .hidden.png must remain.
        QCOMPARE(QFile::exists(base() + "/" + category + "/" + name), !listed.contains(name));
    }
    QVERIFY(collection.allFiles().isEmpty());
}

void TestFileCollection::allFilesInCategoryOrder()
{
    // Files are created in reverse of the expected order, so the result cannot come from creation
    // order. Sorting the full names would not pass either, since "fonts/" would then come before
    // "images/".
    QVERIFY(writeRaw(base() + "/laptiming/t.trk", "t"));
    QVERIFY(writeRaw(base() + "/fonts/b.ttf", "b"));
    QVERIFY(writeRaw(base() + "/media/m.wav", "m"));
    QVERIFY(writeRaw(base() + "/images/z.png", "z"));
    QVERIFY(writeRaw(base() + "/images/a.png", "a"));
    FileCollection collection(base());
    QCOMPARE(collection.allFiles(),
             QStringList({ "images/a.png", "images/z.png", "media/m.wav", "fonts/b.ttf",
                           "laptiming/t.trk" }));
}

void TestFileCollection::writeAnnouncesOnlyChanges()
{
    FileCollection collection(base());
    QSignalSpy images(&collection, &FileCollection::imagesChanged);
    QSignalSpy media(&collection, &FileCollection::mediaChanged);
    QSignalSpy fonts(&collection, &FileCollection::fontsChanged);
    QSignalSpy laptiming(&collection, &FileCollection::laptimingChanged);

    // The spies are read straight after each call with no event loop in between, so a change made
    // on the collection's own thread has to be announced before the call returns.
    QVERIFY(collection.writeFile("images/new.png", "one"));
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.at(0).at(0).toStringList(), QStringList { "new.png" });
    QCOMPARE(collection.images(), QStringList { "new.png" });

    // Overwriting a listed file changes its bytes but not the list of names, so the images count
    // stays at 1 after this call.
    QVERIFY(collection.writeFile("images/new.png", "two"));
    QVERIFY(collection.writeFile("laptiming/home.trk", "track"));
    QCOMPARE(images.size(), 1);
    QCOMPARE(laptiming.size(), 1);
    QCOMPARE(laptiming.at(0).at(0).toStringList(), QStringList { "home.trk" });

    // Files that match no filter, and files in the base folder, are written but not listed.
    QVERIFY(collection.writeFile("images/readme.txt", "x"));
    QVERIFY(collection.writeFile("loose.png", "x"));
    QCOMPARE(images.size(), 1);

    // Removing the one listed image changes the list again. The second announcement carries an
    // empty list, which shows that the signal delivers the whole new list and not the name that
    // changed.
    collection.removeFile("images/new.png");
    QCOMPARE(images.size(), 2);
    QCOMPARE(images.at(1).at(0).toStringList(), QStringList());
    QCOMPARE(media.size(), 0);
    QCOMPARE(fonts.size(), 0);

    // Changes made behind the collection's back show at the next rescan.
    QVERIFY(writeRaw(base() + "/fonts/f.ttf", "f"));
    // A stale list is expected here: the getter answers from what the collection remembers and
    // does not look at the disk.
    QVERIFY(collection.fonts().isEmpty());
    collection.rescan();
    QCOMPARE(fonts.size(), 1);
    QCOMPARE(collection.fonts(), QStringList { "f.ttf" });
}

// Files written as a batch show, and are announced, only once the batch is committed, by the
// same rule the folder listing follows.
void TestFileCollection::batchIsListedAtCommit()
{
    FileCollection collection(base());
    QVERIFY(collection.writeFile("images/old.png", "old"));
    QSignalSpy images(&collection, &FileCollection::imagesChanged);
    QSignalSpy media(&collection, &FileCollection::mediaChanged);

    // The batch mixes a new name, a capitalised name, a replacement of an existing file and a
    // second category, so the commit has to merge names into sorted lists without listing old.png
    // twice.
    WholeFileBatch batch;
    QVERIFY(collection.addToBatch(batch, "images/b.png", "b"));
    QVERIFY(collection.addToBatch(batch, "images/A.PNG", "a"));
    QVERIFY(collection.addToBatch(batch, "images/old.png", "new"));
    QVERIFY(collection.addToBatch(batch, "media/m.wav", "m"));
    // Written but not listed: a hidden file and one that no filter takes.
    QVERIFY(collection.addToBatch(batch, "images/.hidden.png", "h"));
    QVERIFY(collection.addToBatch(batch, "images/notes.txt", "n"));
    {
        LogCapture log;
        // A refused name fails on its own and leaves the batch usable; the count returned by the
        // commit below does not include it.
        QVERIFY(!collection.addToBatch(batch, "../x.png", "x"));
        QVERIFY(log.contains("Unable to save file: "));
    }
    QCOMPARE(collection.images(), QStringList { "old.png" });
    QCOMPARE(collection.loadFile("images/old.png"), std::optional<QByteArray>("old"));
    // Asking for the hash before the commit matters: a digest remembered from the old contents
    // would then show up in the comparison after it.
    const QString oldHash = collection.fileHashes().value("images/old.png");
    QCOMPARE(images.size(), 0);

    // Six files were accepted: three listed images, one media file, the hidden file and notes.txt.
    // The count is of files written, not of files listed.
    QCOMPARE(collection.commitBatch(batch), 6);
    const QStringList listed = { "A.PNG", "b.png", "old.png" };
    QCOMPARE(collection.images(), listed);
    QCOMPARE(collection.media(), QStringList { "m.wav" });
    // Three images arrive in one commit yet cause one announcement, so a receiver does not see the
    // half-finished lists between them.
    QCOMPARE(images.size(), 1);
    QCOMPARE(media.size(), 1);
    QCOMPARE(collection.loadFile("images/old.png"), std::optional<QByteArray>("new"));
    QCOMPARE(collection.fileHashes().value("images/old.png"),
             QString::fromLatin1(QCryptographicHash::hash("new", QCryptographicHash::Sha1).toHex()));
    QVERIFY(collection.fileHashes().value("images/old.png") != oldHash);
    // The folder listed afresh gives the same lists.
    collection.rescan();
    QCOMPARE(collection.images(), listed);
    QCOMPARE(images.size(), 1);
    // A committed batch is used up: committing it again writes nothing and reports 0.
    QCOMPARE(collection.commitBatch(batch), 0);
}

void TestFileCollection::writeReplacesContents()
{
    FileCollection collection(base());
    // The contents shrink from 300000 bytes to 5 and then to 0, so bytes left over from an
    // earlier, longer version would show in the comparison.
    const QByteArray big = randomBytes(300000, 1);
    QVERIFY(collection.writeFile("media/a.wav", big));
    QCOMPARE(readRaw(base() + "/media/a.wav"), big);
    QVERIFY(collection.writeFile("media/a.wav", "short"));
    QCOMPARE(readRaw(base() + "/media/a.wav"), QByteArray("short"));
    QVERIFY(collection.writeFile("media/a.wav", QByteArray()));
    QCOMPARE(readRaw(base() + "/media/a.wav"), QByteArray());
    // No temporary files are left beside the file.
    QCOMPARE(QDir(base() + "/media").entryList(QDir::Files | QDir::Hidden),
             QStringList { "a.wav" });
}

void TestFileCollection::writeToMissingFolderFails()
{
    FileCollection collection(base());
    // The folder has to go after the constructor has run, because constructing a collection
    // creates the category folders.
    QDir(base() + "/fonts").removeRecursively();
    QSignalSpy fonts(&collection, &FileCollection::fontsChanged);
    LogCapture log;
    QVERIFY(!collection.writeFile("fonts/x.ttf", "x"));
    QVERIFY(log.contains("Unable to save file: "));
    QCOMPARE(fonts.size(), 0);
    // A missing folder keeps its list; a later rescan does not fail.
    collection.rescan();
    QVERIFY(collection.fonts().isEmpty());
}

void TestFileCollection::writeOnAFullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("limit");
    // Both rows ask for more than the limit allows, 65536 bytes against 16384 here and 13207
    // against 4096 below, so neither write can complete.
    QTest::newRow("large file") << 64 * 1024 << 16 * 1024;
    // Smaller than the buffer of Qt's file classes: every byte seems written, and only the
    // flush on closing meets the full disk.
    QTest::newRow("small file") << 13207 << 4096;
}

void TestFileCollection::writeOnAFullDiskKeepsTheOldFile()
{
    QFETCH(int, size);
    QFETCH(int, limit);
    FileCollection collection(base());
    QVERIFY(collection.writeFile("images/a.png", "old"));
    const QByteArray big = randomBytes(size, 2);
    LogCapture log;
    // Starts as true so that the check below passes only if writeFile itself returned false.
    bool written = true;
    {
        // The disk fills part way through the write.
        const TestSupport::FileSizeLimit full(limit);
        // Without a limit in force the write would succeed, and the test would blame the
        // collection for a fault in its own setup.
        QVERIFY(full.active());
        written = collection.writeFile("images/a.png", big);
    }
    QVERIFY(!written);
    QVERIFY(log.contains("Unable to save file: "));
    // The old bytes must survive whole, which rules out truncating the file in place before the
    // new contents are known to fit.
    QCOMPARE(readRaw(base() + "/images/a.png"), QByteArray("old"));
    // The listing also proves that the part written before the disk filled was cleaned up, hidden
    // names included.
    QCOMPARE(QDir(base() + "/images").entryList(QDir::Files | QDir::Hidden),
             QStringList { "a.png" });
}

void TestFileCollection::removeAndClear()
{
    QVERIFY(writeRaw(base() + "/images/a.png", "a"));
    QVERIFY(writeRaw(base() + "/fonts/b.ttf", "b"));
    QVERIFY(writeRaw(base() + "/media/other.txt", "o"));
    FileCollection collection(base());
    QSignalSpy images(&collection, &FileCollection::imagesChanged);
    QSignalSpy fonts(&collection, &FileCollection::fontsChanged);

    {
        LogCapture log;
        // Removing a file that is not there is no error: it logs nothing, announces nothing and
        // leaves the lists alone.
        collection.removeFile("images/nothing.png");
        QVERIFY(log.lines().isEmpty());
    }
    QCOMPARE(images.size(), 0);
    QCOMPARE(collection.images(), QStringList { "a.png" });

    collection.clear();
    QVERIFY(!QFile::exists(base() + "/images/a.png"));
    QVERIFY(!QFile::exists(base() + "/fonts/b.ttf"));
    // clear() works from the lists, so a file that no filter takes outlives it even inside a
    // category folder.
    QVERIFY(QFile::exists(base() + "/media/other.txt"));
    QCOMPARE(images.size(), 1);
    QCOMPARE(fonts.size(), 1);
    QVERIFY(collection.allFiles().isEmpty());
}

void TestFileCollection::failedChangesReportNoChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("readOnly"); // category folders the change cannot touch

    // The image moves aside before the font refuses to: the swap is undone whole.
    QTest::newRow("swap undone") << "swap" << QStringList { "fonts" };
    QTest::newRow("remove refused") << "remove" << QStringList { "fonts" };
    // No folder is made read-only here: the removal succeeds, because the file is already absent,
    // and must still announce nothing.
    QTest::newRow("remove of a missing file") << "remove missing" << QStringList();
    QTest::newRow("clear refused") << "clear" << QStringList { "images", "fonts" };
}

// A change that leaves every file as it was tells of no change: the display still holds what the
// cache holds.
void TestFileCollection::failedChangesReportNoChange()
{
    QFETCH(QString, change);
    QFETCH(QStringList, readOnly);

    QVERIFY(writeRaw(base() + "/images/a.png", "a"));
    QVERIFY(writeRaw(base() + "/fonts/b.ttf", "b"));
    FileCollection collection(base());
    // Taken before the change as the baseline: after a refused change the collection must give the
    // same names with the same digests.
    const QHash<QString, QString> hashes = collection.fileHashes();
    QSignalSpy changed(&collection, &FileCollection::filesChanged);

    // Read and execute without write lets files be opened and listed, but on Unix no entry of the
    // folder can be added, renamed or deleted. That makes the change fail while the files can
    // still be hashed.
    for (const QString &folder : readOnly)
        QVERIFY(QFile::setPermissions(base() + u'/' + folder,
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        // On Unix a process running as root is not bound by folder permissions, so the refusals in
        // this block depend on ordinary permission checks applying.
        TestSupport::ScopedFilePermissionChecks asUser;
        if (change == QLatin1String("swap")) {
            const QByteArray image = "new image";
            // The new set holds just images/c.png, so a.png and b.ttf would both have to go. The
            // read-only fonts folder stops b.ttf, and a.png must come back while c.png must not
            // stay.
            QVERIFY(!collection.replaceAllFiles({ { QStringLiteral("images/c.png"), image } }));
        } else if (change == QLatin1String("remove")) {
            QVERIFY(!collection.removeFile(QStringLiteral("fonts/b.ttf")));
        } else if (change == QLatin1String("remove missing")) {
            QVERIFY(collection.removeFile(QStringLiteral("images/missing.png")));
        } else {
            // The result of clear() is judged by the checks on disk and on the lists below, which
            // expect both files still present and listed.
            collection.clear();
        }
    }
    // Write permission comes back before the checks, because the temporary folder cannot be
    // deleted while files sit in folders that refuse deletion.
    for (const QString &folder : readOnly)
        QVERIFY(QFile::setPermissions(base() + u'/' + folder, QFileDevice::ReadOwner
                                              | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    QCOMPARE(readRaw(base() + "/images/a.png"), QByteArray("a"));
    QCOMPARE(readRaw(base() + "/fonts/b.ttf"), QByteArray("b"));
    QVERIFY(!QFile::exists(base() + "/images/c.png"));
    QCOMPARE(collection.allFiles(), (QStringList { "images/a.png", "fonts/b.ttf" }));
    QCOMPARE(collection.fileHashes(), hashes);
    // Gives an announcement posted to the event loop the chance to arrive; without it a late one
    // would go uncounted and the test would pass wrongly.
    QCoreApplication::processEvents();
    QCOMPARE(changed.size(), 0);
}

void TestFileCollection::loadTellsEmptyFromFailure()
{
    QVERIFY(writeRaw(base() + "/images/empty.png", QByteArray()));
    QVERIFY(writeRaw(base() + "/images/full.png", "data"));
    FileCollection collection(base());

    QCOMPARE(collection.loadFile("images/full.png"), std::optional<QByteArray>("data"));
    const std::optional<QByteArray> empty = collection.loadFile("images/empty.png");
    // An empty file has to give a present but empty value, since an absent value is how loadFile
    // reports failure.
    QVERIFY(empty.has_value());
    QVERIFY(empty->isEmpty());

    LogCapture log;
    QVERIFY(!collection.loadFile("images/missing.png").has_value());
    QVERIFY(log.contains("Unable to load file: "));
    // A folder under a file's name cannot be read either.
    QDir().mkpath(base() + "/images/dir.png");
    QVERIFY(!collection.loadFile("images/dir.png").has_value());

    // The same into reused storage: a shorter file leaves nothing of a longer one behind.
    std::string into(100'000, 'x');
    QVERIFY(collection.loadFileInto("images/full.png", into));
    QCOMPARE(into, std::string("data"));
    QVERIFY(collection.loadFileInto("images/empty.png", into));
    QVERIFY(into.empty());
    const QByteArray big = randomBytes(300'000, 5);
    QVERIFY(writeRaw(base() + "/media/big.wav", big));
    QVERIFY(collection.loadFileInto("media/big.wav", into));
    QVERIFY(into == big.toStdString());
    QVERIFY(!collection.loadFileInto("images/missing.png", into));
    QVERIFY(!collection.loadFileInto("images/dir.png", into));
    // A name that leaves the collection is refused for this call too, as it is for loadFile.
    QVERIFY(!collection.loadFileInto("../full.png", into));
}

void TestFileCollection::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("image") << "images/a.png" << true;
    QTest::newRow("track") << "laptiming/home.trk" << true;
    // Dots are refused only where they make up a whole path part. This name begins and continues
    // with two dots but is an ordinary file name, so it stays inside fonts.
    QTest::newRow("dots inside") << "fonts/..a..ttf" << true;
    QTest::newRow("bare name in the base folder") << "loose.png" << true;

    QTest::newRow("parent") << "../x" << false;
    QTest::newRow("absolute") << "/abs" << false;
    // Starts with a valid category, so checking the prefix alone would let it through; it resolves
    // to outer/x, beside the collection.
    QTest::newRow("category escape") << "images/../../x" << false;
    QTest::newRow("windows path") << "C:\\x" << false;
    QTest::newRow("sub folder") << "images/a/b" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("category only") << "images/" << false;
    QTest::newRow("category dot-dot") << "images/.." << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("unknown category") << "other/x.png" << false;
    QTest::newRow("backslash") << "fonts/a\\b.ttf" << false;
    QTest::newRow("colon") << "images/c:x.png" << false;
    QTest::newRow("control character") << "images/a\x01.png" << false;
    // The length is given because fromUtf16 would otherwise stop at the NUL and yield "images/a".
    // The 13 units are 8 before the NUL, the NUL itself and 4 for ".png".
    QTest::newRow("NUL") << QString::fromUtf16(u"images/a\u0000.png", 13) << false;
}

// Every operation by name goes through one rule: a refused name reads, writes, deletes and
// hashes nothing, even where its path would land inside the collection.
void TestFileCollection::names()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);

    FileCollection collection(base());
    // Shows where the name would land if it were simply joined to the base: "/abs" gives abs
    // inside the base folder, and "images/.." gives the base folder itself, which cannot hold a
    // sentinel.
    const QString target = QDir::cleanPath(base() + "/" + name);
    // No file can carry a NUL in its name, so that row has no sentinel.
    const bool makeSentinel = !name.isEmpty() && !name.contains(QChar(0)) && target != base() &&
            !QFileInfo(target).isDir();
    if (makeSentinel)
        QVERIFY(writeRaw(target, "sentinel"));
    // The sentinel was written after the collection listed its folders, so it has to be picked up
    // here before the list is saved for comparison.
    collection.rescan();
    const QStringList listedBefore = collection.allFiles();

    LogCapture log;
    const std::optional<QByteArray> loaded = collection.loadFile(name);
    QCOMPARE(loaded.has_value(), accepted);
    if (accepted)
        QCOMPARE(*loaded, QByteArray("sentinel"));
    else
        QVERIFY(log.contains("Unable to load file: "));

    // One log serves both operations, because the load and save messages differ and the earlier
    // load failure cannot satisfy the save check.
    QCOMPARE(collection.writeFile(name, "overwritten"), accepted);
    if (!accepted)
        QVERIFY(log.contains("Unable to save file: "));
    if (makeSentinel)
        QCOMPARE(readRaw(target), accepted ? QByteArray("overwritten") : QByteArray("sentinel"));

    collection.removeFile(name);
    // An accepted name must be gone after the removal, and a refused one must still be there, so
    // the file's existence is the opposite of accepted.
    if (makeSentinel)
        QCOMPARE(QFile::exists(target), !accepted);

    if (!accepted) {
        QCOMPARE(collection.allFiles(), listedBefore);
        QVERIFY(!collection.fileHashes().contains(name));
    }
}

void TestFileCollection::hashesMatchSha1sum()
{
    const QStringList names { "images/a.png",    "images/b.jpg", "media/big.mp4",
                              "media/empty.wav", "fonts/f.ttf",  "laptiming/with space.trk" };
    // Paired with names by position. The sizes cover an empty file, a single byte, exactly 256 KiB
    // and one byte more, and a file of 3145745 bytes, where reading in pieces could lose or repeat
    // data.
    const QList<int> sizes { 1, 4096, 3 * 1024 * 1024 + 17, 0, 262144, 262145 };
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(writeRaw(base() + "/" + names[i], randomBytes(sizes[i], quint32(i + 7))));
    FileCollection collection(base());

    const QHash<QString, QString> hashes = collection.fileHashes();
    // A QHash has no fixed order, so the names are compared as sets; this also catches an extra or
    // missing entry.
    QCOMPARE(QSet<QString>(hashes.keyBegin(), hashes.keyEnd()),
             QSet<QString>(names.begin(), names.end()));

    QStringList paths;
    for (const QString &name : names)
        paths.append(base() + "/" + name);
    QProcess sha1sum;
    // QProcess hands over the arguments as a list without a shell, so the name containing a space
    // needs no quoting.
    sha1sum.start("sha1sum", paths);
    QVERIFY(sha1sum.waitForFinished(30000));
    QCOMPARE(sha1sum.exitCode(), 0);
    const QStringList lines =
            QString::fromUtf8(sha1sum.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        // sha1sum prints one line per file in argument order, digest first. Taking the text before
        // the first space therefore works for the name with a space too. A SHA-1 digest is 160
        // bits, hence 40 hex digits.
        const QString expected = lines[i].section(' ', 0, 0);
        QCOMPARE(expected.size(), 40);
        QCOMPARE(hashes.value(names[i]), expected);
    }
}

void TestFileCollection::unreadableListedFileHashesAsEmptyInput()
{
    FileCollection collection(base());
    QVERIFY(collection.writeFile("images/gone.png", "bytes"));
    // Deleted behind the collection's back: still listed until the next rescan.
    QVERIFY(QFile::remove(base() + "/images/gone.png"));
    LogCapture log;
    const QHash<QString, QString> hashes = collection.fileHashes();
    // The entry stays in the map with the digest of zero bytes instead of being dropped, so the
    // map still has one entry per listed file.
    QCOMPARE(hashes.value("images/gone.png"),
             QString::fromLatin1(QCryptographicHash::hash({}, QCryptographicHash::Sha1).toHex()));
    QVERIFY(log.contains("Unable to load file: "));
}

void TestFileCollection::changesFromAnotherThreadArriveOnOwnThread()
{
    FileCollection collection(base());
    QList<QThread *> emittedOn;
    QList<QStringList> lists;
    // A direct connection runs the lambda on whichever thread emits, so currentThread() reveals
    // the emitter. With a queued connection it would show the test's thread in any case and prove
    // nothing.
    connect(
            &collection, &FileCollection::mediaChanged, this,
            [&](const QStringList &media) {
                emittedOn.append(QThread::currentThread());
                lists.append(media);
            },
            Qt::DirectConnection);

    bool written = false;
    std::thread worker([&] {
        written = collection.writeFile("media/a.wav", "a") &&
                collection.writeFile("media/b.wav", "b");
        collection.removeFile("media/a.wav");
    });
    // Joining first makes the worker's writes to written visible here and guarantees that all
    // three changes are finished before the lists are read.
    worker.join();
    QVERIFY(written);
    // The lists are current at once; the announcement waits for the collection's thread.
    QCOMPARE(collection.media(), QStringList { "b.wav" });
    QVERIFY(emittedOn.isEmpty());
    // QTRY_VERIFY turns the event loop while it waits, which is what lets the posted announcement
    // run. The processEvents after it picks up any that are still queued.
    QTRY_VERIFY(!emittedOn.isEmpty());
    QCoreApplication::processEvents();
    for (QThread *thread : std::as_const(emittedOn))
        QCOMPARE(thread, QThread::currentThread());
    // The last announcement is always the current list, and nothing is announced twice.
    QCOMPARE(lists.last(), QStringList { "b.wav" });
    for (int i = 1; i < lists.size(); ++i)
        QVERIFY(lists[i] != lists[i - 1]);
}

// Several threads write, read, hash and remove the same files. Every read and every hash must
// see one whole version of a file, never a torn or truncated one, and the announced lists must
// end equal to the collection's lists.
void TestFileCollection::concurrentHashesAndWritesStayConsistent()
{
    constexpr int fileCount = 6;
    constexpr int versionCount = 16;
    // Each version has its own length and a single repeated letter, so a torn or mixed read
    // matches none of them. File 1, version 2 is 2000 + 31 + 1954 = 3985 bytes of 'c'. No version
    // is empty, so the empty digest can never be a valid one.
    auto contents = [](int file, int version) {
        return QByteArray(2000 + ((file * 31 + version * 977) % 70000), char('a' + version));
    };
    // Maps each file name to the digests of its 16 possible versions; a hash outside that set
    // means the file was not seen whole.
    QHash<QString, QSet<QString>> validHashes;
    for (int f = 0; f < fileCount; ++f) {
        for (int v = 0; v < versionCount; ++v) {
            validHashes[QStringLiteral("images/s%1.png").arg(f)].insert(QString::fromLatin1(
                    QCryptographicHash::hash(contents(f, v), QCryptographicHash::Sha1).toHex()));
        }
    }
    const QString emptyHash =
            QString::fromLatin1(QCryptographicHash::hash({}, QCryptographicHash::Sha1).toHex());

    FileCollection collection(base());
    // Reads of files a writer has just removed log their failure; keep them off the output.
    LogCapture log;
    QStringList announced;
    // The receiver is this test object, so the lambda runs on the test's thread even when a worker
    // caused the change, and announced needs no lock.
    connect(&collection, &FileCollection::imagesChanged, this,
            [&](const QStringList &images) { announced = images; });

    std::atomic<bool> stop { false };
    // Workers count faults instead of using QVERIFY, which would merely return from the lambda.
    // The total is checked after every thread is joined.
    std::atomic<int> faults { 0 };
    std::atomic<int> hashRuns { 0 };
    std::vector<std::thread> threads;
    for (int w = 0; w < 2; ++w) {
        threads.emplace_back([&, w] {
            // Fixed seeds repeat each writer's choices from run to run, though the interleaving of
            // the threads still varies.
            QRandomGenerator random(quint32(w + 1));
            for (int i = 0; i < 300; ++i) {
                const int f = random.bounded(fileCount);
                const QString name = QStringLiteral("images/s%1.png").arg(f);
                // About one step in eight removes the file, so readers and hashers keep meeting
                // files that vanish and come back.
                if (random.bounded(8) == 0)
                    collection.removeFile(name);
                else if (!collection.writeFile(name, contents(f, random.bounded(versionCount))))
                    ++faults;
            }
        });
    }
    for (int h = 0; h < 2; ++h) {
        threads.emplace_back([&] {
            while (!stop) {
                const QHash<QString, QString> hashes = collection.fileHashes();
                for (auto it = hashes.cbegin(); it != hashes.cend(); ++it) {
                    // A listed file may be removed by a writer only between two calls, so an
                    // empty-input digest here means the hash saw a missing file.
                    if (!validHashes.value(it.key()).contains(it.value()) ||
                        it.value() == emptyHash)
                        ++faults;
                }
                ++hashRuns;
            }
        });
    }
    threads.emplace_back([&] {
        QRandomGenerator random(99);
        while (!stop) {
            const int f = random.bounded(fileCount);
            const std::optional<QByteArray> data =
                    collection.loadFile(QStringLiteral("images/s%1.png").arg(f));
            // A missing file is expected here, since a writer may have removed it or not yet
            // written it; only data that matches no version counts as a fault.
            if (!data)
                continue;
            bool whole = false;
            for (int v = 0; v < versionCount && !whole; ++v)
                whole = *data == contents(f, v);
            if (!whole)
                ++faults;
        }
    });

    // The first two threads are the writers, which end by themselves. The others loop until stop
    // is set, so joining them earlier would hang; changing the order of creation above means
    // changing these indexes.
    threads[0].join();
    threads[1].join();
    stop = true;
    for (std::size_t i = 2; i < threads.size(); ++i)
        threads[i].join();

    QCOMPARE(faults.load(), 0);
    // Guards against a pass in which the hashers never completed a single run.
    QVERIFY(hashRuns.load() > 0);
    QTRY_COMPARE(announced, collection.images());
    // A match may be followed by an older list still waiting in the queue, so the queue is emptied
    // and the comparison repeated.
    QCoreApplication::processEvents();
    QCOMPARE(announced, collection.images());
    // Hidden files are included, so a temporary file left behind by any of the concurrent writes
    // breaks the comparison.
    QStringList onDisk = QDir(base() + "/images").entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(onDisk, collection.images());
}

void TestFileCollection::hashingHoldsNoCallerBack()
{
    FileCollection collection(base());
    QVERIFY(collection.writeFile("images/a.png", "a"));
    // A file whose hash waits for the test, as a large media file keeps the hash busy.
    FifoGate gate(base() + "/images/slow.png");
    QVERIFY(gate.isValid());
    // The gate's file was put in the folder behind the collection's back, and fileHashes covers
    // listed files, so it must be listed first.
    collection.rescan();
    QCOMPARE(collection.images(), QStringList({ "a.png", "slow.png" }));

    QHash<QString, QString> hashes;
    std::thread hasher([&] { hashes = collection.fileHashes(); });
    // Waiting for the open proves that the hash is in the middle of slow.png; the calls below
    // would otherwise perhaps run before hashing began.
    QVERIFY(gate.waitUntilOpened());

    // While that one file is being hashed, the collection serves every other call at once.
    std::promise<bool> servedPromise;
    std::future<bool> served = servedPromise.get_future();
    std::thread caller([&] {
        servedPromise.set_value(collection.writeFile("media/new.wav", "new") &&
                                collection.loadFile("images/a.png") == QByteArray("a") &&
                                collection.media() == QStringList { "new.wav" });
    });
    // The outcome is kept and judged later, because the gate must be released and both threads
    // joined first: destroying a std::thread that is still joinable ends the program.
    const bool inTime = served.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    QVERIFY(gate.release("slow bytes"));
    hasher.join();
    caller.join();
    QVERIFY2(inTime, "a call waited for the whole hash");
    QVERIFY(served.get());

    // The map covers the files listed when the call began, each hashed whole.
    QCOMPARE(hashes.size(), 2);
    QCOMPARE(hashes.value("images/a.png"),
             QString::fromLatin1(QCryptographicHash::hash("a", QCryptographicHash::Sha1).toHex()));
    QCOMPARE(hashes.value("images/slow.png"),
             QString::fromLatin1(
                     QCryptographicHash::hash("slow bytes", QCryptographicHash::Sha1).toHex()));
}

void TestFileCollection::listsAnswerWhileAFileIsRead_data()
{
    QTest::addColumn<bool>("intoStorage");
    // The two rows run the same scenario through loadFile and loadFileInto, so neither way of
    // reading may hold up the lists.
    QTest::newRow("loaded") << false;
    QTest::newRow("loaded into the caller's storage") << true;
}

// While a file of the collection is being read (slowly, as from a busy disk), what the window
// reads of the collection (its lists, its files' change numbers, which collection it is) is
// answered at once: the window never waits for another thread's file.
void TestFileCollection::listsAnswerWhileAFileIsRead()
{
    QFETCH(bool, intoStorage);
    FileCollection collection(base());
    QVERIFY(collection.writeFile("images/a.png", "a"));
    // A regular file whose open waits for the test: a collection reads no pipe.
    QVERIFY(QDir().mkpath(base() + "/media"));
    HeldFile gate(base() + "/media/slow.wav");
    QVERIFY(gate.isValid());
    collection.rescan();

    std::thread reader([&] {
        std::string storage;
        if (intoStorage)
            collection.loadFileInto("media/slow.wav", storage);
        else
            collection.loadFile("media/slow.wav");
    });
    // From here until the release the reader is held inside its read, which is the situation the
    // window thread has to be served in.
    QVERIFY(gate.waitUntilOpened());
    // Atomic because the window thread sets it while this thread polls it. It turns true only if
    // every answer is right, so a wrong answer also ends in the timeout.
    std::atomic<bool> answered = false;
    std::thread window([&] {
        answered = collection.images() == QStringList { "a.png" }
                && collection.allFiles() == QStringList({ "images/a.png", "media/slow.wav" })
                && collection.changeNumbers().contains("images/a.png")
                && collection.generation() == 0;
    });
    const bool inTime = TestSupport::waitForState([&] { return answered.load(); });
    // The release comes before the verdict so that the reader, and a window thread stuck behind
    // it, can finish and be joined even when the test is about to fail.
    QVERIFY(gate.release("slow bytes"));
    reader.join();
    window.join();
    QVERIFY2(inTime, "a read of the lists waited for the file being read");
}

// Supplies main with a QCoreApplication and no GUI, which is enough for the event loop that the
// queued announcements need.
QTEST_GUILESS_MAIN(TestFileCollection)
#include "tst_filecollection.moc"
