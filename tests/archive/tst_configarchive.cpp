/*
 * Saves configurations to archive files and loads them back, with a real device file cache in a
 * temporary folder. Inside Packager's container an archive is a tar: config.bin, then channels.db
 * if there is a database, then the cached files under assets/. Tests either save and load through
 * ConfigArchive, or build the tar by hand to get archives that a save would not produce. Two
 * promises run through them: a refused load leaves the cache as it was, and a failed save leaves
 * the old file byte for byte. The folder, collections and presenter are made anew for each data
 * row, so rows share nothing.
 */
#include "archivelimits.h"
#include "assetsamples.h"
#include "configarchive.h"
#include "devicefilesize.h"
#include "filecollection.h"
#include "filepermissions.h"
#include "filesizelimit.h"
#include "filespresenter.h"
#include "logcapture.h"
#include "messages_dash.pb.h"
#include "packagebomb.h"
#include "packager.h"
#include "protofill.h"
#include "randombytes.h"
#include "rawfile.h"
#include "rawtar.h"

#include <cstdio>
#include <google/protobuf/util/message_differencer.h>
#include <tuple>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TestSupport::readRaw;
using TestSupport::ScopedFilePermissionChecks;
using TestSupport::writeRaw;
using TestSupport::randomBytes;

namespace {

// A file that is what its name says, its bytes following the tag.
QByteArray asset(const QString &name, const QByteArray &tag)
{
    return TestSupport::sampleAsset(name, tag);
}

}
using TestSupport::rawTarEnd;
using TestSupport::rawTarEntry;
using TestSupport::rawTarHeader;

using google::protobuf::util::MessageDifferencer;
using TestSupport::LogCapture;
using Status = ConfigArchive::LoadResult::Status;

QByteArray serialized(const api::DashFunctionConfig &doc)
{
    const std::string bytes = doc.SerializeAsString();
    // The length is passed on because serialized messages may contain zero bytes, at which a plain
    // C string would end.
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

api::DashFunctionConfig sampleDocument(int seed)
{
    api::DashFunctionConfig doc;
    TestSupport::fillMessage(&doc, 3, seed);
    // Set after the filling, so it replaces whatever name that produced. Tests that save two
    // documents use different seeds to tell which one they got back.
    doc.set_filename("sample.vxconfig");
    return doc;
}

// The device file cache of the samples, in the collection's order: category, then name.
QList<QPair<QString, QByteArray>> sampleAssets()
{
    // The tags run from empty to 1500 bytes, with 512 and 513 near the size of a tar block, to
    // vary the padding of the entries. The track's name takes more bytes than characters.
    // roundTrip() compares the cache with this list as it stands, so a new sample belongs where
    // the collection would list it.
    return {
        { "images/logo.png", asset("images/logo.png", randomBytes(1500, 11)) },
        { "images/needle.png", asset("images/needle.png", randomBytes(512, 12)) },
        { "media/start.wav", asset("media/start.wav", randomBytes(513, 13)) },
        { "fonts/sans.ttf", asset("fonts/sans.ttf", QByteArray()) },
        { QString::fromUtf8("laptiming/Nürburgring.trk"), TestSupport::sampleTrack("Nürburgring") },
    };
}

// A small channel database with enough rows to span many pages.
QByteArray makeChannelDatabase(const QString &path)
{
    {
        // The inner block destroys the query and the connection object before removeDatabase(),
        // which otherwise warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "archive-test");
        db.setDatabaseName(path);
        if (!db.open())
            return {};
        QSqlQuery query(db);
        query.exec("CREATE TABLE display_channels (id INTEGER PRIMARY KEY, name TEXT, units TEXT)");
        query.exec("CREATE INDEX display_channels_name ON display_channels(name)");
        // One transaction for all rows; without it SQLite would commit each of the 2000 inserts to
        // disk on its own.
        db.transaction();
        query.prepare("INSERT INTO display_channels (id, name, units) VALUES (?, ?, ?)");
        for (int i = 0; i < 2000; ++i) {
            query.addBindValue(i);
            query.addBindValue(QStringLiteral("Channel %1").arg(i));
            // Every other row has a unit with a non-ASCII character.
            query.addBindValue(i % 2 ? QStringLiteral("kPa") : QStringLiteral("°C"));
            query.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase("archive-test");
    // Read only after the connection has closed, when the file is complete.
    return readRaw(path);
}

// On success `output` is what the tool printed; on failure it is its error text, for the test's
// message. The default value stands for a tool that did not start or did not finish in time.
struct ToolRun
{
    bool ok = false;
    QByteArray output;
};

ToolRun runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const QByteArray errors = process.readAllStandardError();
    // Anything on standard error counts as a failure even with exit code 0, so a tool that merely
    // warns about an archive fails the test.
    if (!ok || !errors.isEmpty())
        return { false, errors };
    return { true, process.readAllStandardOutput() };
}

bool haveTool(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Every file below the folder, as paths relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList out;
    // Hidden and system files are included, so that leftovers such as temporary files show up in
    // the comparisons.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(folder).relativeFilePath(it.next()));
    // The iterator promises no order, so the list is sorted to be comparable.
    out.sort();
    return out;
}

// Messages with their category, to tell the user's lines from the log's.
struct CategorizedLog
{
    CategorizedLog()
    {
        // The handler is a static function and finds its object through this pointer, so it is set
        // before the handler is installed. Only one object may be alive at a time, as the
        // destructor clears the pointer and does not restore an earlier one.
        current = this;
        previous = qInstallMessageHandler(&CategorizedLog::handle);
    }
    ~CategorizedLog()
    {
        // The reverse of the constructor: the handler goes first, then the pointer it uses.
        qInstallMessageHandler(previous);
        current = nullptr;
    }
    QStringList inCategory(const char *category) const
    {
        QStringList out;
        for (const auto &[cat, text] : lines) {
            if (cat == category)
                out.append(text);
        }
        return out;
    }
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        // Messages are collected and not passed on to the previous handler, so they do not appear
        // in the test's output.
        if (current)
            current->lines.append({ QByteArray(context.category), message });
    }

    QList<QPair<QByteArray, QString>> lines;
    QtMessageHandler previous = nullptr;
    static inline CategorizedLog *current = nullptr;
};

// Three points at which a save can fail: creating a file in the folder, writing it out, and
// reading an asset that belongs in it.
enum class WriteFailure { ReadOnlyFolder, FileSizeLimit, UnreadableAsset };

}

// Lets the enums be used as data columns and fetched by QFETCH. The macro has to stand outside any
// namespace, so it comes after the closing brace.
Q_DECLARE_METATYPE(Status)
Q_DECLARE_METATYPE(WriteFailure)

class TestConfigArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void tarListsAndExtractsTheArchive();
    void channelDatabaseStaysIntact();
    void overlongAssetNames_data();
    void overlongAssetNames();
    void hostileMemberNames_data();
    void hostileMemberNames();
    void walkStopsAtUnreadableHeader();
    void unreadableArchivesChangeNothing_data();
    void unreadableArchivesChangeNothing();
    void failedWriteKeepsOldArchive_data();
    void failedWriteKeepsOldArchive();
    void loadThatCannotStoreKeepsTheCache_data();
    void loadThatCannotStoreKeepsTheCache();
    void archivesPastTheBoundsAreRefused_data();
    void archivesPastTheBoundsAreRefused();
    void unlistedAssetsStayOutOfTheCache();
    void loadReportsEachStep();
    void saveRefusesWhatLoadingWould_data();
    void saveRefusesWhatLoadingWould();

private:
    // The cache and the library sit one level down in the temporary folder, so a file that escapes
    // the cache by one or two steps still lands where filesBelow() can see it.
    QString dataFolder() const { return m_dir->path() + "/data"; }
    QString deviceBase() const { return dataFolder() + "/device"; }
    QString path(const QString &name) const { return m_dir->path() + u'/' + name; }
    void fillCache(const QList<QPair<QString, QByteArray>> &assets);
    QList<QPair<QString, QByteArray>> cacheContents() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FileCollection> m_library;
    std::unique_ptr<FileCollection> m_device;
    std::unique_ptr<FilesPresenter> m_files;
};

void TestConfigArchive::initTestCase()
{
    // Keeps the standard paths away from the user's real files and settings.
    QStandardPaths::setTestModeEnabled(true);
}

void TestConfigArchive::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_library = std::make_unique<FileCollection>(dataFolder() + "/library");
    m_device = std::make_unique<FileCollection>(deviceBase());
    m_files = std::make_unique<FilesPresenter>(m_library.get(), m_device.get());
}

void TestConfigArchive::cleanup()
{
    // The presenter was given plain pointers to both collections, so it goes before them; the
    // folder they work in goes last.
    m_files.reset();
    m_device.reset();
    m_library.reset();
    m_dir.reset();
}

void TestConfigArchive::fillCache(const QList<QPair<QString, QByteArray>> &assets)
{
    // Goes through the presenter's own intake, so a sample it would reject fails here. QVERIFY2
    // returns only from this helper: the failure is recorded, but the calling test runs on.
    for (const auto &[name, data] : assets)
        QVERIFY2(m_files->addFileDataToDevice(name, data) == FilesPresenter::Intake::Stored,
                 qPrintable(name));
}

QList<QPair<QString, QByteArray>> TestConfigArchive::cacheContents() const
{
    QList<QPair<QString, QByteArray>> out;
    for (const QString &name : m_files->deviceFiles())
        out.append({ name, m_files->loadDeviceFile(name).value_or("<unreadable>") });
    return out;
}

void TestConfigArchive::roundTrip_data()
{
    QTest::addColumn<bool>("withDatabase");
    QTest::addColumn<bool>("withAssets");

    QTest::newRow("database and assets") << true << true;
    QTest::newRow("assets only") << false << true;
    QTest::newRow("database only") << true << false;
    QTest::newRow("document only") << false << false;
}

void TestConfigArchive::roundTrip()
{
    QFETCH(bool, withDatabase);
    QFETCH(bool, withAssets);
    const QByteArray database =
            withDatabase ? makeChannelDatabase(path("channels.db")) : QByteArray();
    // More than 4096 bytes, so that the database is certain to need several tar blocks.
    QVERIFY(!withDatabase || database.size() > 4096);
    const auto assets = withAssets ? sampleAssets() : QList<QPair<QString, QByteArray>>();
    fillCache(assets);
    const api::DashFunctionConfig doc = sampleDocument(3);
    const QString file = path("saved.vxconfig");

    {
        // This capture ends with the block, so the one further down sees the messages of the load
        // alone.
        LogCapture log(LogCapture::Filter::InfoOnly);
        QVERIFY(ConfigArchive::save(file, doc, database, m_files.get()));
        const QStringList written = log.lines().filter("Written db to config");
        if (withDatabase)
            QCOMPARE(
                    written,
                    QStringList { QString("Written db to config, size= %1").arg(database.size()) });
        else
            QCOMPARE(written, QStringList());
    }

    // The cache moves on after the save: a changed file, a removed one and a new one.
    fillCache({ { "images/logo.png", asset("images/logo.png", "changed") },
                { "images/stale.png", asset("images/stale.png", "stale") } });
    m_files->removeFileFromDevice("media/start.wav");
    // Saving and filling the cache do not raise this flag; the load below has to.
    QVERIFY(!m_files->deviceAssetsAvailable());

    LogCapture log(LogCapture::Filter::InfoOnly);
    const ConfigArchive::LoadResult loaded = ConfigArchive::load(file, m_files.get());
    QCOMPARE(loaded.status, Status::Loaded);
    QVERIFY(loaded.config);
    QVERIFY(MessageDifferencer::Equals(*loaded.config, doc));

    // The cache is the archive's, as a whole.
    QCOMPARE(cacheContents(), assets);
    // Counts what is on disk, since a leftover that the collection does not list would not show in
    // cacheContents().
    QCOMPARE(filesBelow(deviceBase()).size(), assets.size());
    // Holds for the rows without assets too: an archive with none still defines the cache, namely
    // as empty.
    QVERIFY(m_files->deviceAssetsAvailable());

    if (withDatabase) {
        QCOMPARE(loaded.channelsDb, std::optional<QByteArray>(database));
        QCOMPARE(log.lines().filter("Loading db from config"),
                 QStringList { QString("Loading db from config, size = %1").arg(database.size()) });
    } else {
        // An empty database given to save() writes no entry at all, so loading yields no value
        // instead of an empty one.
        QVERIFY(!loaded.channelsDb);
        QCOMPARE(log.lines().filter("Loading db"), QStringList());
    }
}

// Checks the archive with an independent reader, which roundTrip() cannot do: there, a mistake
// made alike in writing and reading would cancel out.
void TestConfigArchive::tarListsAndExtractsTheArchive()
{
    if (!haveTool("tar"))
        QSKIP("tar is not installed");
    const QByteArray database = makeChannelDatabase(path("channels.db"));
    fillCache(sampleAssets());
    const api::DashFunctionConfig doc = sampleDocument(5);
    const QString file = path("listed.vxconfig");
    QVERIFY(ConfigArchive::save(file, doc, database, m_files.get()));

    // The container is taken off first, because tar can read only the payload.
    const UnpackedFile unpacked = Packager::unpackFile(file);
    QVERIFY(unpacked.ok);
    const QString tarFile = path("listed.tar");
    QVERIFY(writeRaw(tarFile, unpacked.data));

    // The order is part of the check: the document, the database, then the assets as the cache
    // lists them.
    QStringList expected { "config.bin", "channels.db" };
    for (const auto &[name, data] : sampleAssets())
        expected.append("assets/" + name);
    const ToolRun listing = runTool("tar", { "-tf", tarFile });
    QVERIFY2(listing.ok, listing.output.constData());
    QCOMPARE(QString::fromUtf8(listing.output).split('\n', Qt::SkipEmptyParts), expected);

    const QString extracted = path("extracted");
    QVERIFY(QDir().mkpath(extracted));
    const ToolRun extraction = runTool("tar", { "-xf", tarFile, "-C", extracted });
    QVERIFY2(extraction.ok, extraction.output.constData());
    QCOMPARE(readRaw(extracted + "/config.bin"), serialized(doc));
    QCOMPARE(readRaw(extracted + "/channels.db"), database);
    // Compared byte for byte, so padding counted as content or a wrong size in a header would
    // show.
    for (const auto &[name, data] : sampleAssets())
        QCOMPARE(readRaw(extracted + "/assets/" + name), data);
}

// Asks SQLite itself whether the database is still sound after a save and a load.
void TestConfigArchive::channelDatabaseStaysIntact()
{
    if (!haveTool("sqlite3"))
        QSKIP("sqlite3 is not installed");
    const QByteArray database = makeChannelDatabase(path("channels.db"));
    QVERIFY(!database.isEmpty());
    const QString file = path("db.vxconfig");
    QVERIFY(ConfigArchive::save(file, sampleDocument(7), database, m_files.get()));
    const ConfigArchive::LoadResult loaded = ConfigArchive::load(file, m_files.get());
    QCOMPARE(loaded.status, Status::Loaded);
    QVERIFY(loaded.channelsDb);

    const QString restored = path("restored.db");
    QVERIFY(writeRaw(restored, *loaded.channelsDb));
    // The check prints the single line "ok" if it finds nothing wrong.
    const ToolRun check = runTool("sqlite3", { restored, "pragma integrity_check" });
    QVERIFY2(check.ok, check.output.constData());
    QCOMPARE(check.output.trimmed(), QByteArray("ok"));
    const ToolRun rows =
            runTool("sqlite3", { restored, "select count(*), max(name) from display_channels" });
    QVERIFY2(rows.ok, rows.output.constData());
    // The ids run from 0 to 1999, which makes 2000 rows. The names compare as text, so "Channel
    // 999" is greater than "Channel 1999", because '9' comes after '1'.
    QCOMPARE(rows.output.trimmed(), QByteArray("2000|Channel 999"));
}

void TestConfigArchive::overlongAssetNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fits");

    // The entry is "assets/images/" (14 bytes) + the file name; the name field holds 99 bytes.
    QTest::newRow("99 bytes") << "images/" + QString(81, 'n') + ".png" << true;
    // 14 + 82 + 4 = 100 bytes, one more than the field holds.
    QTest::newRow("100 bytes") << "images/" + QString(82, 'n') + ".png" << false;
    // "ü" is one character but two bytes in UTF-8: 14 + 80 + 2 + 4 = 100 bytes from 99 characters.
    // Counting characters would let this name through.
    QTest::newRow("99 characters, 100 bytes")
            << "images/" + QString(80, 'n') + QString::fromUtf8("ü") + ".png" << false;
    // The counterpart: 14 + 79 + 2 + 4 = 99 bytes, which just fits.
    QTest::newRow("98 characters, 99 bytes")
            << "images/" + QString(79, 'n') + QString::fromUtf8("ü") + ".png" << true;
}

// A name too long for its entry costs only that one file: the save still succeeds, the user is
// told which file is absent, and the others are kept.
void TestConfigArchive::overlongAssetNames()
{
    QFETCH(QString, name);
    QFETCH(bool, fits);
    const QByteArray data = asset(name, randomBytes(700, 21));
    // The files on either side of the long name show that leaving it out does not end the saving
    // of the rest.
    fillCache({ { "images/kept.png", asset("images/kept.png", "kept") },
                { name, data },
                { "media/kept.wav", asset("media/kept.wav", "wav") } });
    QCOMPARE(m_files->deviceFiles().size(), 3);
    const QString file = path("long.vxconfig");

    {
        LogCapture log;
        QVERIFY(ConfigArchive::save(file, sampleDocument(2), QByteArray(), m_files.get()));
        // A file left out is a failure the user hears of, not news.
        QCOMPARE(log.userNotices(), QStringList());
        const QStringList toUser = log.userFailures();
        if (fits) {
            QCOMPARE(toUser, QStringList());
        } else {
            QCOMPARE(toUser.size(), 1);
            // The message has to end with the full name, so the user can tell which file it is
            // about.
            QVERIFY2(toUser.first().endsWith(' ' + name), qPrintable(toUser.first()));
        }
    }

    // Emptied, so that whatever the cache holds after the load has come from the archive.
    m_files->clearDeviceFiles();
    QCOMPARE(ConfigArchive::load(file, m_files.get()).status, Status::Loaded);
    using Asset = QPair<QString, QByteArray>;
    // In the order of the collection: "kept" sorts before the name made of "n", and images come
    // before media.
    QList<Asset> expected { Asset("images/kept.png", asset("images/kept.png", "kept")) };
    if (fits)
        expected.append(Asset(name, data));
    expected.append(Asset("media/kept.wav", asset("media/kept.wav", "wav")));
    QCOMPARE(cacheContents(), expected);
}

void TestConfigArchive::hostileMemberNames_data()
{
    QTest::addColumn<QByteArray>("member");

    // Joined to data/device this leads to data/x, where the test places its sentinel.
    QTest::newRow("parent folder") << QByteArray("../x");
    QTest::newRow("absolute") << QByteArray("/etc/x");
    // Once "assets/" is cut off, "../x" remains, which again leads to data/x.
    QTest::newRow("assets parent") << QByteArray("assets/../x");
    // Starts with a valid category and then climbs two levels: data/device/images/../../x is
    // data/x.
    QTest::newRow("category parent") << QByteArray("assets/images/../../x");
    // Names the cache folder itself and no file in it.
    QTest::newRow("category dot-dot") << QByteArray("assets/images/..");
    // After the prefix "/x" remains, an absolute path.
    QTest::newRow("assets absolute") << QByteArray("assets//x");
    QTest::newRow("no category") << QByteArray("assets/x.png");
    QTest::newRow("unknown category") << QByteArray("assets/data/x.png");
    QTest::newRow("nested folder") << QByteArray("assets/images/sub/x.png");
    // The backslash separates folders on Windows, while elsewhere it is an ordinary character in a
    // name.
    QTest::newRow("backslash") << QByteArray("assets/images/..\\..\\x");
    // Begins with "assets" but not with "assets/". Matching without the slash would cut six
    // characters and leave "../x".
    QTest::newRow("prefix without slash") << QByteArray("assets../x");
}

void TestConfigArchive::hostileMemberNames()
{
    QFETCH(QByteArray, member);
    // Where a name relative to the cache or one of its folders would land when joined blindly.
    const QString sentinel = dataFolder() + "/x";
    QVERIFY(writeRaw(sentinel, "sentinel"));
    fillCache({ { "images/old.png", asset("images/old.png", "old") } });

    const api::DashFunctionConfig doc = sampleDocument(4);
    // The bad entry stands between two good ones, so the load has to skip it and go on to
    // good.png.
    const QByteArray archive = rawTarEntry("config.bin", serialized(doc)) +
            rawTarEntry(member, "hostile") +
            rawTarEntry("assets/images/good.png", asset("images/good.png", "good")) + rawTarEnd();
    const QString file = path("hostile.vxconfig");
    QVERIFY(Packager::packFile(file, archive));
    // Taken over the whole temporary folder once the sentinel and the archive are in place, so a
    // new file anywhere in it is noticed.
    const QStringList before = filesBelow(m_dir->path());

    LogCapture log(LogCapture::Filter::InfoOnly);
    const ConfigArchive::LoadResult loaded = ConfigArchive::load(file, m_files.get());
    QCOMPARE(loaded.status, Status::Loaded);
    QVERIFY(MessageDifferencer::Equals(*loaded.config, doc));
    QCOMPARE(cacheContents(),
             (QList<QPair<QString, QByteArray>> {
                     { "images/good.png", asset("images/good.png", "good") } }));
    QCOMPARE(readRaw(sentinel), QByteArray("sentinel"));

    // The only difference allowed is that good.png has replaced old.png.
    QStringList expected = before;
    expected.removeOne("data/device/images/old.png");
    expected.append("data/device/images/good.png");
    expected.sort();
    QCOMPARE(filesBelow(m_dir->path()), expected);
    QVERIFY2(log.contains("Skipped archive entry:"), qPrintable(log.lines().join('\n')));
}

// A damaged header ends the reading, but what came before it counts: the load succeeds with the
// document and the first asset. A file that simply stops is treated differently, as Incomplete, in
// unreadableArchivesChangeNothing().
void TestConfigArchive::walkStopsAtUnreadableHeader()
{
    const api::DashFunctionConfig doc = sampleDocument(6);
    // Tar's checksum is the sum of the header's bytes. Turning 'a' (97) into 'A' (65) lowers that
    // sum by 32, while the stored one stays as it was.
    QByteArray broken = rawTarHeader("assets/images/broken.png", 4);
    broken[0] = 'A'; // the stored checksum no longer matches
    // The entries after the damage are valid in themselves, so finding after.png or the database
    // in the result would mean that the reader had searched for the next good header.
    const QByteArray archive = rawTarEntry("config.bin", serialized(doc)) +
            rawTarEntry("assets/images/first.png", asset("images/first.png", "first")) + broken +
            QByteArray(512, 'x') +
            rawTarEntry("assets/images/after.png", asset("images/after.png", "after")) +
            rawTarEntry("channels.db", "db") + rawTarEnd();
    const QString file = path("broken.vxconfig");
    QVERIFY(Packager::packFile(file, archive));
    fillCache({ { "images/old.png", asset("images/old.png", "old") } });

    const ConfigArchive::LoadResult loaded = ConfigArchive::load(file, m_files.get());
    QCOMPARE(loaded.status, Status::Loaded);
    QVERIFY(MessageDifferencer::Equals(*loaded.config, doc));
    QCOMPARE(cacheContents(),
             (QList<QPair<QString, QByteArray>> {
                     { "images/first.png", asset("images/first.png", "first") } }));
    // channels.db comes after the damaged header and so was not reached.
    QVERIFY(!loaded.channelsDb);
    QVERIFY(m_files->deviceAssetsAvailable());
}

void TestConfigArchive::unreadableArchivesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QStringList>("logged");

    const QByteArray good = rawTarEntry("config.bin", serialized(sampleDocument(8))) +
            rawTarEntry("channels.db", "db") +
            rawTarEntry("assets/images/new.png", asset("images/new.png", "new")) + rawTarEnd();
    QByteArray tampered = Packager::packString(good);
    // A single flipped bit in the middle is enough for the package to be rejected.
    tampered[tampered.size() / 2] = char(tampered[tampered.size() / 2] ^ 0x01);
    // Compared exactly with the log, so the spelling here has to follow the program's messages.
    const QStringList unpackaged { "Attemping to open a tampered with file",
                                   "Failed to unpackage config" };
    const QStringList unparsed { "Failed to parse config" };

    // A null array means that no file is written at all, unlike the "empty file" row, whose array
    // is empty but not null.
    QTest::newRow("missing file") << QByteArray() << Status::UnpackageFailed
                                  << QStringList { "Failed to unpackage config" };
    QTest::newRow("not a package")
            << randomBytes(3000, 31) << Status::UnpackageFailed << unpackaged;
    QTest::newRow("empty file") << QByteArray("") << Status::UnpackageFailed << unpackaged;
    QTest::newRow("tampered package") << tampered << Status::UnpackageFailed << unpackaged;
    // The package itself is intact here, so the log names the empty payload and not tampering.
    QTest::newRow("empty payload")
            << Packager::packString("") << Status::UnpackageFailed
            << QStringList { "Failed to unpack file 0", "Failed to unpackage config" };
    // The container opens, but nothing in it can be read as an entry, so the document is absent.
    QTest::newRow("payload not an archive")
            << Packager::packString(randomBytes(5000, 32)) << Status::ParseFailed << unparsed;
    QTest::newRow("no config.bin")
            << Packager::packString(
                       rawTarEntry("channels.db", "db") +
                       rawTarEntry("assets/images/new.png", asset("images/new.png", "new")) +
                       rawTarEnd())
            << Status::ParseFailed << unparsed;
    // A document that is present but unreadable is refused like an absent one, and the valid asset
    // after it must not reach the cache.
    QTest::newRow("config.bin does not parse")
            << Packager::packString(
                       rawTarEntry("config.bin", QByteArray("\x0a\xff\xff", 3)) +
                       rawTarEntry("channels.db", "db") +
                       rawTarEntry("assets/images/new.png", asset("images/new.png", "new")) +
                       rawTarEnd())
            << Status::ParseFailed << unparsed;

    // Cut short, an archive still reads up to the cut: its assets would replace the whole cache
    // with part of them.
    const QStringList incomplete { "The configuration archive ends early" };
    // Without the end blocks, so the rows below can cut it or extend it as they need.
    const QByteArray manyAssets = rawTarEntry("config.bin", serialized(sampleDocument(8))) +
            rawTarEntry("assets/images/new.png", asset("images/new.png", "new")) +
            rawTarEntry("assets/images/big.png", asset("images/big.png", QByteArray(3000, 'b'))) +
            rawTarEntry("assets/fonts/new.ttf", asset("fonts/new.ttf", "font"));
    QTest::newRow("no end-of-archive blocks")
            << Packager::packString(manyAssets) << Status::Incomplete << incomplete;
    // As long as config.bin and new.png take one data block each, they fill four blocks of 512
    // bytes with their headers, and big.png's header is the fifth. The cut then falls 100 bytes
    // into its data.
    QTest::newRow("cut within an asset")
            << Packager::packString(manyAssets.left(512 * 5 + 100)) << Status::Incomplete
            << incomplete;
    // Ends exactly on a block boundary, with big.png announced and none of its data present.
    QTest::newRow("cut after a header")
            << Packager::packString(manyAssets.left(512 * 5)) << Status::Incomplete
            << incomplete;
    // A tar ends with two blocks of 512 zero bytes; 100 zeros are not even one.
    QTest::newRow("cut within the end blocks")
            << Packager::packString(manyAssets + QByteArray(100, '\0')) << Status::Incomplete
            << incomplete;
}

void TestConfigArchive::unreadableArchivesChangeNothing()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(Status, status);
    QFETCH(QStringList, logged);
    const QString file = path("bad.vxconfig");
    // Only the "missing file" row has a null array; for it the path is left without a file.
    if (!fileBytes.isNull())
        QVERIFY(writeRaw(file, fileBytes));
    const QList<QPair<QString, QByteArray>> cache {
        { "images/old.png", asset("images/old.png", "old") },
        { "fonts/old.ttf", asset("fonts/old.ttf", "font") }
    };
    fillCache(cache);

    LogCapture log(LogCapture::Filter::InfoOnly);
    const ConfigArchive::LoadResult loaded = ConfigArchive::load(file, m_files.get());
    QCOMPARE(loaded.status, status);
    QVERIFY(!loaded.config);
    QVERIFY(!loaded.channelsDb);
    // The whole list is compared, so an extra message fails as well as an absent one.
    QCOMPARE(log.lines(), logged);
    QCOMPARE(cacheContents(), cache);
    // A refused load must not mark the cache as coming from an archive.
    QVERIFY(!m_files->deviceAssetsAvailable());
}

void TestConfigArchive::failedWriteKeepsOldArchive_data()
{
    QTest::addColumn<WriteFailure>("failure");

    QTest::newRow("read-only folder") << WriteFailure::ReadOnlyFolder;
    QTest::newRow("disk full part way") << WriteFailure::FileSizeLimit;
    QTest::newRow("cached asset unreadable") << WriteFailure::UnreadableAsset;
}

// Saves one archive, then makes a second save to the same path fail in the chosen way. The first
// must remain, unchanged and loadable.
void TestConfigArchive::failedWriteKeepsOldArchive()
{
    QFETCH(WriteFailure, failure);
    const QString folder = path("archives");
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + "/kept.vxconfig";
    const api::DashFunctionConfig first = sampleDocument(9);
    QVERIFY(ConfigArchive::save(file, first, "first db", m_files.get()));
    const QByteArray before = readRaw(file);

    // Large enough that a write cut off at the size limit is certain to be short.
    fillCache({ { "media/big.wav", asset("media/big.wav", randomBytes(200000, 41)) } });
    const api::DashFunctionConfig second = sampleDocument(10);
    // Starts as true, so a branch that did not get as far as saving would fail the check below.
    bool saved = true;
    CategorizedLog log;
    if (failure == WriteFailure::UnreadableAsset) {
        // An empty entry would pass for the file; a later load would write it into the cache.
        const QString asset = deviceBase() + "/media/big.wav";
        QVERIFY(QFile::setPermissions(asset, QFileDevice::Permissions()));
        ScopedFilePermissionChecks asUser;
        // Permission bits do not bind a process running as root. Without this probe the save could
        // succeed there for a reason that has nothing to do with the code under test.
        QVERIFY2(!QFile(asset).open(QIODevice::ReadOnly), "the asset is still readable");
        saved = ConfigArchive::save(file, second, "second db", m_files.get());
        QCOMPARE(log.inCategory("displayToUser"),
                 QStringList { "The configuration was not saved: a device file cannot be read: "
                               "media/big.wav" });
    } else if (failure == WriteFailure::ReadOnlyFolder) {
        // Reading and entering the folder stay allowed, but no file can be created in it.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        {
            ScopedFilePermissionChecks asUser;
            QFile probe(folder + "/probe");
            const bool writable = probe.open(QIODevice::WriteOnly);
            if (!writable)
                saved = ConfigArchive::save(file, second, "second db", m_files.get());
            // Restored before the check that may return from the test, as the temporary folder
            // could not be removed otherwise.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QVERIFY2(!writable, "the folder is still writable");
        }
    } else {
        // Random bytes hardly compress, so the 200000 of them take the archive far past 8192
        // bytes. The limit ends with this block, before the checks read the files.
        TestSupport::FileSizeLimit limit(8192);
        QVERIFY(limit.active());
        saved = ConfigArchive::save(file, second, "second db", m_files.get());
    }

    QVERIFY(!saved);
    QCOMPARE(readRaw(file), before);
    // Hidden files are listed too, so a partly written temporary file left behind would be found.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { "kept.vxconfig" });
    const ConfigArchive::LoadResult loaded = ConfigArchive::load(file, m_files.get());
    QCOMPARE(loaded.status, Status::Loaded);
    QVERIFY(MessageDifferencer::Equals(*loaded.config, first));
    QCOMPARE(loaded.channelsDb, std::optional<QByteArray>("first db"));
}

void TestConfigArchive::loadThatCannotStoreKeepsTheCache_data()
{
    QTest::addColumn<int>("assetSize");
    QTest::addColumn<int>("limit");
    QTest::newRow("disk full on a large asset") << 200000 << 8192;
    // An asset this small may fit whole into a write buffer, in which case the failure shows only
    // when the buffer is flushed and not at the write.
    QTest::newRow("disk full on a small asset") << 4000 << 1024;
}

// Runs out of room while the assets of a good archive are being stored, and expects the old cache
// back complete.
void TestConfigArchive::loadThatCannotStoreKeepsTheCache()
{
    QFETCH(int, assetSize);
    QFETCH(int, limit);
    const QString file = path("large.vxconfig");
    // The big asset stands between two small ones, so the storing fails part way, with something
    // already written and something still to come.
    fillCache({ { "images/a.png", asset("images/a.png", "a") },
                { "media/big.wav", asset("media/big.wav", randomBytes(assetSize, 42)) },
                { "fonts/f.ttf", asset("fonts/f.ttf", "f") } });
    QVERIFY(ConfigArchive::save(file, sampleDocument(11), "db", m_files.get()));

    // The cache the user has now: what the next write would make of the display.
    m_files->clearDeviceFiles();
    const QList<QPair<QString, QByteArray>> cache {
        { "images/kept.png", asset("images/kept.png", "kept") },
        { "laptiming/home.trk", asset("laptiming/home.trk", "track") }
    };
    fillCache(cache);
    const QStringList before = filesBelow(deviceBase());

    ConfigArchive::LoadResult loaded;
    {
        // Limits the load alone; the archive and the current cache were written before it.
        TestSupport::FileSizeLimit full(limit);
        QVERIFY(full.active());
        loaded = ConfigArchive::load(file, m_files.get());
    }
    QCOMPARE(loaded.status, Status::StoreFailed);
    QVERIFY(!loaded.config);
    QCOMPARE(cacheContents(), cache);
    // Besides the old files being there, no half-stored new ones may be left next to them.
    QCOMPARE(filesBelow(deviceBase()), before);
    QVERIFY(!m_files->deviceAssetsAvailable());

    // With room again the same archive replaces the cache whole.
    loaded = ConfigArchive::load(file, m_files.get());
    QCOMPARE(loaded.status, Status::Loaded);
    QCOMPARE(m_files->deviceFiles(), QStringList({ "images/a.png", "media/big.wav", "fonts/f.ttf" }));
}

void TestConfigArchive::archivesPastTheBoundsAreRefused_data()
{
    // The archive: a tar "prefix" followed by "zeros" zero bytes, packed as a bomb is; or, for
    // "sparse", a file of that many bytes that is no container at all.
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<qint64>("zeros");
    QTest::addColumn<bool>("sparse");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("oversized");
    // The size of media/edge.mp4 in the cache once the archive opened; -1: not taken.
    QTest::addColumn<qint64>("cached");

    const qint64 entryBound = ArchiveLimits::maxEntryBytes;
    const qint64 archiveBound = ArchiveLimits::maxArchiveBytes;
    const QByteArray config = rawTarEntry("config.bin", serialized(sampleDocument(12)));
    // Only the header, stating a size; the data it announces is supplied by the zeros that follow
    // the prefix.
    const auto entryOf = [](const char *name, qint64 size) { return rawTarHeader(name, size); };
    // An 8 MB file that unpacks to a 2 GB media file: the cache would take it whole.
    QTest::newRow("asset past the archive bound")
            << config + entryOf("assets/media/big.mp4", archiveBound) << archiveBound + 2048
            << false << Status::TooLarge << QString() << qint64(-1);
    // One byte too many for a single entry. The refused entry is named in the result, whereas
    // going past the bound for the whole archive leaves that name empty.
    QTest::newRow("asset past the entry bound")
            << config + entryOf("assets/media/big.mp4", entryBound + 1) << entryBound + 2048
            << false << Status::TooLarge << "assets/media/big.mp4" << qint64(-1);
    QTest::newRow("channel database past the entry bound")
            << config + entryOf("channels.db", entryBound + 1) << entryBound + 2048 << false
            << Status::TooLarge << "channels.db" << qint64(-1);
    // Refused for its length alone, as its content is no package.
    QTest::newRow("file too large to be an archive")
            << QByteArray() << qint64(3) * archiveBound << true << Status::TooLarge << QString()
            << qint64(-1);
    // Up to the bound the archive opens: a movie's header, then zeros. A movie that one call to
    // the display carries is an ordinary asset; one at the bound is not, its name and framing
    // taking the call past 20 MiB: it alone stays out.
    const QByteArray movieHeader = asset("media/edge.mp4", {});
    // The movie's header and the zeros together make up the entry: entryBound - movieHeader.size()
    // zeros complete it, 1024 are the two end blocks, and 512 are to spare.
    QTest::newRow("asset at the entry bound")
            << config + entryOf("assets/media/edge.mp4", entryBound) + movieHeader
            << entryBound - movieHeader.size() + 1024 + 512 << false << Status::Loaded << QString()
            << qint64(-1);
    const qint64 largest = DeviceFileSize::largestFile(u"media/edge.mp4");
    // The same number of zeros for a smaller entry; those left over follow it as further zero
    // blocks, which read as the end of the archive.
    QTest::newRow("largest asset one call carries")
            << config + entryOf("assets/media/edge.mp4", largest) + movieHeader
            << entryBound - movieHeader.size() + 1024 + 512 << false << Status::Loaded << QString()
            << largest;
}

void TestConfigArchive::archivesPastTheBoundsAreRefused()
{
    QFETCH(QByteArray, prefix);
    QFETCH(qint64, zeros);
    QFETCH(bool, sparse);
    QFETCH(Status, status);
    QFETCH(QString, oversized);
    QFETCH(qint64, cached);
    const QString file = path("bomb.vxconfig");
    if (sparse) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Extends the file without writing data, so on most file systems it takes hardly any space
        // despite its length.
        QVERIFY(out.resize(zeros));
    } else {
        QVERIFY(writeRaw(file, TestSupport::zeroBombPackage(prefix, zeros)));
        // Confirms that the package really is tiny for what it unpacks to: under 1/200 of the
        // zeros, so about 105 kB for 20 MiB.
        QVERIFY(QFileInfo(file).size() < prefix.size() + zeros / 200);
    }
    const QList<QPair<QString, QByteArray>> cache { { "images/kept.png",
                                                      asset("images/kept.png", "kept") } };
    fillCache(cache);
    const QStringList before = filesBelow(deviceBase());

    const ConfigArchive::LoadResult loaded = ConfigArchive::load(file, m_files.get());
    QCOMPARE(loaded.status, status);
    QCOMPARE(loaded.oversizedEntry, oversized);
    if (status == Status::Loaded) {
        // The archive opens in both of these rows. With -1 the movie alone was left out, and as it
        // is the only asset, the cache ends up empty.
        QCOMPARE(m_files->deviceFiles(),
                 cached < 0 ? QStringList() : QStringList { "media/edge.mp4" });
        if (cached >= 0)
            QCOMPARE(QFileInfo(deviceBase() + "/media/edge.mp4").size(), cached);
        // The checks below are for refused archives, which must leave everything as it was.
        return;
    }
    QVERIFY(!loaded.config);
    QVERIFY(!loaded.channelsDb);
    QCOMPARE(cacheContents(), cache);
    QCOMPARE(filesBelow(deviceBase()), before);
    QVERIFY(!m_files->deviceAssetsAvailable());
}

// Entries that the device files would not list are skipped: a suffix that is not a known kind, and
// a hidden file. A suffix in capitals is accepted.
void TestConfigArchive::unlistedAssetsStayOutOfTheCache()
{
    const api::DashFunctionConfig doc = sampleDocument(13);
    const QByteArray archive = rawTarEntry("config.bin", serialized(doc)) +
            rawTarEntry("assets/media/big.bin", asset("media/big.bin", "never listed")) +
            rawTarEntry("assets/images/.hidden.png", asset("images/.hidden.png", "hidden")) +
            rawTarEntry("assets/images/shown.png", asset("images/shown.png", "shown")) +
            rawTarEntry("assets/fonts/Upper.TTF", asset("fonts/Upper.TTF", "font")) + rawTarEnd();
    const QString file = path("unlisted.vxconfig");
    QVERIFY(Packager::packFile(file, archive));
    fillCache({ { "images/old.png", asset("images/old.png", "old") } });

    LogCapture log(LogCapture::Filter::InfoOnly);
    const ConfigArchive::LoadResult loaded = ConfigArchive::load(file, m_files.get());
    QCOMPARE(loaded.status, Status::Loaded);
    QCOMPARE(cacheContents(),
             (QList<QPair<QString, QByteArray>> {
                     { "images/shown.png", asset("images/shown.png", "shown") },
                     { "fonts/Upper.TTF", asset("fonts/Upper.TTF", "font") } }));
    // Nothing else reached the disk, where the next write could neither send nor remove it.
    QCOMPARE(filesBelow(deviceBase()), QStringList({ "fonts/Upper.TTF", "images/shown.png" }));
    const QString skipped = "Skipped archive entry, not a kind of file the device files hold:";
    // big.bin and .hidden.png, reported in the order of the archive.
    QCOMPARE(log.lines().filter(skipped).size(), 2);
    QVERIFY(log.lines().filter(skipped).first().contains("assets/media/big.bin"));
}

void TestConfigArchive::loadReportsEachStep()
{
    fillCache(sampleAssets());
    const QString file = path("steps.vxconfig");
    QVERIFY(ConfigArchive::save(file, sampleDocument(14), "db", m_files.get()));
    // The cache is emptied so that the load stores every asset anew.
    m_files->clearDeviceFiles();

    using ArchiveLimits::Step;
    // Each call of the progress function is kept in order, to be checked once the load is done.
    QList<std::tuple<Step, qint64, qint64>> reports;
    const ConfigArchive::LoadResult loaded = ConfigArchive::load(
            file, m_files.get(), [&reports](Step step, qint64 done, qint64 total) {
                reports.append({ step, done, total });
            });
    QCOMPARE(loaded.status, Status::Loaded);
    QVERIFY(!reports.isEmpty());
    // The steps come in order, each counting up to its end.
    for (qsizetype i = 1; i < reports.size(); ++i) {
        const auto &[step, done, total] = reports.at(i);
        const auto &[previousStep, previousDone, previousTotal] = reports.at(i - 1);
        // The order of the steps is that of the enum's values; a step may repeat but not come back
        // later.
        QVERIFY(int(step) >= int(previousStep));
        // Within a step the count must not fall, while a new step may start from a lower one.
        if (step == previousStep)
            QVERIFY(done >= previousDone);
        QVERIFY(done <= total);
    }
    QCOMPARE(std::get<0>(reports.first()), Step::Reading);
    // Five is the number of files in sampleAssets(), all of them stored by the last report.
    QCOMPARE(reports.last(), std::make_tuple(Step::Storing, qint64(5), qint64(5)));
    // Searches from the back to find the last report of the reading step. There is one, since the
    // first report was checked to be of that step.
    const auto read = std::find_if(reports.rbegin(), reports.rend(), [](const auto &report) {
        return std::get<0>(report) == Step::Reading;
    });
    // Reading is counted in bytes of the archive file and has to reach its full size.
    QCOMPARE(std::get<1>(*read), QFileInfo(file).size());
}

void TestConfigArchive::saveRefusesWhatLoadingWould_data()
{
    QTest::addColumn<QList<QPair<QString, QByteArray>>>("assets");
    QTest::addColumn<QByteArray>("database");
    QTest::addColumn<QString>("told");

    // One byte more than an entry may hold, used both as a database and as the content of a movie.
    const QByteArray past(ArchiveLimits::maxEntryBytes + 1, 'm');
    QTest::newRow("asset past the entry bound")
            << QList<QPair<QString, QByteArray>> { { "media/big.mp4",
                                                     asset("media/big.mp4", past) } }
            << QByteArray("db")
            << "The configuration was not saved: media/big.mp4 is larger than a display takes "
               "(20 MiB).";
    QTest::newRow("channel database past the entry bound")
            << QList<QPair<QString, QByteArray>>() << past
            << "The configuration was not saved: channels.db is larger than a display takes "
               "(20 MiB).";
}

// A save must not produce an archive that a load would then refuse. It fails, tells the user which
// part is too large, and keeps the file that was there.
void TestConfigArchive::saveRefusesWhatLoadingWould()
{
    using Assets = QList<QPair<QString, QByteArray>>;
    // The alias is needed because QFETCH is a macro, and the comma in the full type would split it
    // into two arguments.
    QFETCH(Assets, assets);
    QFETCH(QByteArray, database);
    QFETCH(QString, told);
    const QString file = path("kept.vxconfig");
    // Saved while the cache is still empty and the database small, so there is a good archive for
    // the failing save to spare.
    QVERIFY(ConfigArchive::save(file, sampleDocument(15), "first db", m_files.get()));
    const QByteArray before = readRaw(file);

    // Left in the cache behind the application's back: no way in takes a file that large.
    for (const auto &[name, data] : std::as_const(assets))
        QVERIFY(m_device->writeFile(name, data));
    CategorizedLog log;
    QVERIFY(!ConfigArchive::save(file, sampleDocument(16), database, m_files.get()));
    // Exactly one message for the user, naming the entry and the limit.
    QCOMPARE(log.inCategory("displayToUser"), QStringList { told });
    QCOMPARE(readRaw(file), before);
}

QTEST_MAIN(TestConfigArchive)
#include "tst_configarchive.moc"
