#include "configurationpresenter.h"
#include "constants.pb.h"
#include "filepermissions.h"
#include "filesizelimit.h"
#include "logcapture.h"
#include "messages_dash.pb.h"
#include "rawfile.h"
#include "trackfilespresenter.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::LogCapture;
using TestSupport::readRaw;
using TestSupport::writeRaw;

namespace {

QByteArray track(const std::string &location)
{
    api::TrackTimingRecord record;
    record.mutable_versiondata()->set_version("1");
    if (!location.empty())
        record.mutable_locationdata()->set_locationname(location);
    record.mutable_timingdata()->set_bestlaptime(61.5);
    const std::string bytes = record.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

/// Replaces a file the way the file collections write, by a rename over the old one.
bool replaceAtomically(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

using Row = std::pair<QString, QString>; // file name, location

QList<Row> rows(const QAbstractItemModel &model)
{
    QList<Row> out;
    const QHash<int, QByteArray> roles = model.roleNames();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        out.append({ index.data(roles.key("fileName")).toString(),
                     index.data(roles.key("location")).toString() });
    }
    return out;
}

}

class TestTrackFiles : public QObject
{
    Q_OBJECT

private slots:
    void fullAtConstruction();
    void followsTheFolder();
    void displayFilesWithoutCopyEndTheList();
    void exportTrackFile_data();
    void exportTrackFile();
    void trackFileIsNoConfiguration();
    void recordDetails_data();
    void recordDetails();
};

void TestTrackFiles::fullAtConstruction()
{
    QTemporaryDir dir;
    QVERIFY(writeRaw(dir.filePath("a.trk"), track("Home Circuit")));
    QVERIFY(writeRaw(dir.filePath("b.trk"), "not a record \xff\xff\xff"));
    QVERIFY(writeRaw(dir.filePath("c.trk"), track("")));
    QVERIFY(writeRaw(dir.filePath("notes.txt"), track("Ignored")));
    QVERIFY(QDir().mkpath(dir.filePath("folder.trk")));

    LogCapture log;
    TrackFilesPresenter presenter(dir.path());
    QAbstractListModel *model = presenter.listModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QList<Row> got = rows(*model);
    std::sort(got.begin(), got.end());
    // An unparsable file still gets its row, with no location.
    QCOMPARE(got, (QList<Row> { { "a.trk", "Home Circuit" }, { "b.trk", "" }, { "c.trk", "" } }));
    QVERIFY(log.contains(QStringLiteral("Failed to parse track file")));

    const QHash<int, QByteArray> roles = model->roleNames();
    QCOMPARE(roles, (QHash<int, QByteArray> { { 256, "fileName" }, { 257, "filePath" },
                                             { 258, "location" }, { 259, "hasCopy" } }));
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        QCOMPARE(index.data(257).toString(), dir.path() + u'/' + index.data(256).toString());
        QVERIFY(index.data(259).toBool());
        QVERIFY(!index.data(Qt::DisplayRole).isValid());
    }
    QCOMPARE(presenter.property("listModel").value<QAbstractListModel *>(), model);
}

// The display's track files that the folder holds no copy of follow the folder's own rows,
// without a path or a location; a file the folder gains takes its place before them.
void TestTrackFiles::displayFilesWithoutCopyEndTheList()
{
    QTemporaryDir dir;
    QVERIFY(writeRaw(dir.filePath("home.trk"), track("Home Circuit")));
    TrackFilesPresenter presenter(dir.path());
    QAbstractListModel *model = presenter.listModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Each row: its file, whether this computer has a copy, whether it has a path.
    using Entry = std::tuple<QString, bool, bool>;
    const auto entries = [&] {
        QList<Entry> out;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            out.append({ index.data(256).toString(), index.data(259).toBool(),
                         !index.data(257).toString().isEmpty() });
        }
        return out;
    };

    presenter.setFilesWithoutCopy({ "late.trk", "other.trk" });
    QCOMPARE(entries(), (QList<Entry> { { "home.trk", true, true },
                                        { "late.trk", false, false },
                                        { "other.trk", false, false } }));
    QVERIFY(writeRaw(dir.filePath("north.trk"), track("North Loop")));
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 4, 10000);
    QCOMPARE(entries(), (QList<Entry> { { "home.trk", true, true },
                                        { "north.trk", true, true },
                                        { "late.trk", false, false },
                                        { "other.trk", false, false } }));
    presenter.setFilesWithoutCopy({ "other.trk" });
    presenter.setFilesWithoutCopy({});
    QCOMPARE(entries(),
             (QList<Entry> { { "home.trk", true, true }, { "north.trk", true, true } }));
}

void TestTrackFiles::followsTheFolder()
{
    QTemporaryDir dir;
    QVERIFY(writeRaw(dir.filePath("home.trk"), track("Home Circuit")));
    TrackFilesPresenter presenter(dir.path());
    QAbstractListModel *model = presenter.listModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    // Added: two new files, one that is no track file.
    QVERIFY(writeRaw(dir.filePath("north.trk"), track("North Loop")));
    QVERIFY(writeRaw(dir.filePath("readme.md"), "x"));
    QVERIFY(replaceAtomically(dir.filePath("south.trk"), track("South Loop")));
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 3, 10000);
    QCOMPARE(rows(*model).first(), Row("home.trk", "Home Circuit"));
    QList<Row> got = rows(*model);
    std::sort(got.begin(), got.end());
    QCOMPARE(got, (QList<Row> { { "home.trk", "Home Circuit" },
                                { "north.trk", "North Loop" },
                                { "south.trk", "South Loop" } }));

    // Changed in place and by a rename over it: the row follows, only its location announced.
    changed.clear();
    QVERIFY(writeRaw(dir.filePath("home.trk"), track("Home Circuit Reversed")));
    QTRY_COMPARE_WITH_TIMEOUT(model->index(0, 0).data(258).toString(),
                              QStringLiteral("Home Circuit Reversed"), 10000);
    QVERIFY(!changed.isEmpty());
    for (const QList<QVariant> &args : changed) {
        QCOMPARE(args.at(0).toModelIndex(), args.at(1).toModelIndex());
        QCOMPARE(args.at(2).value<QList<int>>(), QList<int> { 258 });
    }
    for (const char *location : { "Home Circuit Wet", "Home Circuit Dry" }) {
        QVERIFY(replaceAtomically(dir.filePath("home.trk"), track(location)));
        QTRY_COMPARE_WITH_TIMEOUT(model->index(0, 0).data(258).toString(),
                                  QString::fromLatin1(location), 10000);
    }
    // A late folder report must not add the file twice: a file made after the replacements is
    // reported after them, so once its row is there they have all been taken in.
    QVERIFY(writeRaw(dir.filePath("west.trk"), track("West Loop")));
    QTRY_VERIFY_WITH_TIMEOUT(rows(*model).contains(Row("west.trk", "West Loop")), 10000);
    QCOMPARE(model->rowCount(), 4);
    QVERIFY(QFile::remove(dir.filePath("west.trk")));
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 3, 10000);

    // Removed, then made again: the row goes, and comes back at the end.
    QVERIFY(QFile::remove(dir.filePath("home.trk")));
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 2, 10000);
    QVERIFY(!rows(*model).contains(Row("home.trk", "Home Circuit Dry")));
    QVERIFY(writeRaw(dir.filePath("home.trk"), track("Home Circuit")));
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 3, 10000);
    QCOMPARE(rows(*model).last(), Row("home.trk", "Home Circuit"));
    QVERIFY(!inserted.isEmpty());
    QVERIFY(!removed.isEmpty());
}

void TestTrackFiles::exportTrackFile_data()
{
    // What stands at the target: "" nothing, "existing" a file the dialog offered to replace,
    // "read-only" that file in a folder that cannot be written, "full" that file on a disk that
    // takes no more (a file size limit), "no folder" a folder that is not there, "no source" a
    // track file gone from the cache.
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<bool>("exported");
    QTest::addColumn<QString>("reason"); // what the user is told ends with, when not exported

    QTest::newRow("new file") << "" << true << "";
    QTest::newRow("over an existing file") << "existing" << true << "";
    QTest::newRow("folder that cannot be written") << "read-only" << false << "(Permission denied)";
    QTest::newRow("disk that takes no more") << "full" << false << "(File too large)";
    QTest::newRow("folder not there") << "no folder" << false << "(No such file or directory)";
    QTest::newRow("track file gone") << "no source" << false << "(No such file or directory)";
}

void TestTrackFiles::exportTrackFile()
{
    QFETCH(QString, obstacle);
    QFETCH(bool, exported);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QTemporaryDir target;
    const QByteArray bytes = track("Home Circuit");
    if (obstacle != "no source")
        QVERIFY(writeRaw(dir.filePath("home.trk"), bytes));
    TrackFilesPresenter presenter(dir.path());

    const QString copy = obstacle == "no folder" ? target.filePath("none/copy.trk")
                                                 : target.filePath("copy.trk");
    if (obstacle != "" && obstacle != "no folder" && obstacle != "no source")
        QVERIFY(writeRaw(copy, "mine"));
    LogCapture log;
    {
        std::unique_ptr<TestSupport::ScopedFilePermissionChecks> permissions;
        if (obstacle == "read-only") {
            permissions = std::make_unique<TestSupport::ScopedFilePermissionChecks>();
            QVERIFY(QFile::setPermissions(target.path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        std::unique_ptr<TestSupport::FileSizeLimit> limit;
        if (obstacle == "full") {
            limit = std::make_unique<TestSupport::FileSizeLimit>(rlim_t(bytes.size() / 2));
            QVERIFY(limit->active());
        }
        QMetaObject::invokeMethod(&presenter, "exportTrackFile",
                                  Q_ARG(QString, dir.filePath("home.trk")),
                                  Q_ARG(QUrl, QUrl::fromLocalFile(copy)));
        QVERIFY(QFile::setPermissions(target.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    if (exported) {
        QCOMPARE(readRaw(copy), bytes);
        QVERIFY(log.userFailures().isEmpty());
        return;
    }
    // Nothing half-written: the file there stays as it was, and the user learns why.
    QCOMPARE(QFileInfo::exists(copy), obstacle != "no folder" && obstacle != "no source");
    if (QFileInfo::exists(copy))
        QCOMPARE(readRaw(copy), QByteArray("mine"));
    QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden).size(),
             QFileInfo::exists(copy) ? 1 : 0);
    QVERIFY(log.contains(QStringLiteral("Unable to export file")));
    QCOMPARE(log.userFailures().size(), 1);
    const QString told = log.userFailures().first();
    QVERIFY2(told.startsWith(QStringLiteral("The track file home.trk could not be exported to %1 ")
                                     .arg(copy))
                     && told.endsWith(reason),
             qPrintable(told));
}

void TestTrackFiles::trackFileIsNoConfiguration()
{
    QTemporaryDir dir;
    QVERIFY(writeRaw(dir.filePath("home.trk"), track("Home Circuit")));
    TrackFilesPresenter presenter(dir.path());
    ConfigurationPresenter config(nullptr, QStringLiteral("api"),
                                  api::EnumReflectionAnchor_descriptor());
    LogCapture log;
    presenter.setBinaryConfigurationFromFile(dir.filePath("home.trk"), &config);
    QVERIFY(!config.functionConfiguration());
    QVERIFY(log.contains(QStringLiteral("not mounted")));
}

void TestTrackFiles::recordDetails_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TrackRecord>("expected");

    api::TrackTimingRecord full;
    full.mutable_locationdata()->set_locationname("Home Circuit");
    full.mutable_locationdata()->set_locationlat(52.0712);
    full.mutable_locationdata()->set_locationlong(-1.0163);
    full.mutable_timingdata()->set_bestlaptime(92.418);
    for (double sector : { 30.102, 33.877, 28.439 })
        full.mutable_timingdata()->add_bestsectortimes(sector);
    const std::string fullBytes = full.SerializeAsString();

    QTest::newRow("whole record") << QByteArray::fromStdString(fullBytes)
                                  << TrackRecord { true,    "Home Circuit",
                                                   52.0712, -1.0163,
                                                   92.418,  { 30.102, 33.877, 28.439 } };
    // An empty file is a record with nothing set.
    QTest::newRow("empty file") << QByteArray() << TrackRecord { true, "", 0, 0, 0, {} };
    QTest::newRow("not a record") << QByteArray("not a record \xff\xff\xff") << TrackRecord {};
}

// A record's fields as a list, so that a difference shows which field it is.
static QVariantList fieldsOf(const TrackRecord &record)
{
    return { record.valid,     record.location,    record.latitude,
             record.longitude, record.bestLapTime, QVariant::fromValue(record.sectorTimes) };
}

void TestTrackFiles::recordDetails()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TrackRecord, expected);

    QTemporaryDir dir;
    QVERIFY(writeRaw(dir.filePath("home.trk"), bytes));
    TrackFilesPresenter presenter(dir.path());
    QCOMPARE(fieldsOf(presenter.trackRecord(dir.filePath("home.trk"))), fieldsOf(expected));
    // A file that has gone away reads as no record; no file named is none, and nothing is read.
    LogCapture log;
    QCOMPARE(fieldsOf(presenter.trackRecord(dir.filePath("gone.trk"))), fieldsOf(TrackRecord {}));
    QVERIFY(log.contains(QStringLiteral("Unable to open file: ")));
    LogCapture none;
    QCOMPARE(fieldsOf(presenter.trackRecord(QString())), fieldsOf(TrackRecord {}));
    QVERIFY(none.lines().isEmpty());
}

QTEST_GUILESS_MAIN(TestTrackFiles)
#include "tst_trackfiles.moc"
