// The settings file of a session: a write that fails keeps the previous file whole and the user
// hears of it once, changes reach the disk together and at the end, and what is written is the
// file Qt's INI format reads, every group of it kept.

#include "filepermissions.h"
#include "filesizelimit.h"
#include "logcapture.h"
#include "rawfile.h"
#include "settingsstore.h"
#include "temporarysettings.h"

#include <chrono>
#include <memory>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace std::chrono_literals;

namespace {

const QString lastQuery = QStringLiteral("SELECT name FROM channels; -- ") + QString(4000, u'q');

}

class TestSettingsStore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::TemporarySettings> m_home;
    QTemporaryDir m_scratch;
    int m_copies = 0;
    QByteArray m_before;

    QString folder() const { return m_home->path() + QStringLiteral("/Tavrel"); }
    QString file() const { return folder() + QStringLiteral("/Lumaret.conf"); }

    // The file as Qt's INI format reads it now, from a copy no QSettings has seen.
    QVariant onDisk(const QString &key)
    {
        const QString copy = m_scratch.filePath(QStringLiteral("copy%1.conf").arg(++m_copies));
        if (!QFile::copy(file(), copy))
            return QStringLiteral("<no file>");
        return QSettings(copy, QSettings::IniFormat).value(key);
    }

    // Every key of the file an earlier version left, with its value on disk now.
    void verifyOldKeysOnDisk()
    {
        QCOMPARE(onDisk("settings/liveDrawerWidth").toDouble(), 350.0);
        QCOMPARE(onDisk("settings/configPath"),
                 QVariant(QUrl::fromLocalFile("/home/u/Documents/Display Configs")));
        QCOMPARE(onDisk("miscSetting/lastSqlQuery").toString(), lastQuery);
        QCOMPARE(onDisk("window/width").toInt(), 1300);
        QCOMPARE(onDisk("releaseNotes/manifestHash").toString(), "3f7a9c0e");
        QCOMPARE(onDisk("services/crashReportKey").toString(), QString(64, u'a'));
    }

    // Nothing but the settings file in its folder: no new file left half written.
    QStringList filesInFolder() const
    {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

private slots:
    void initTestCase() { QVERIFY(m_scratch.isValid()); }

    void init()
    {
        // A folder of its own for each test: Qt keeps what it read of a file by its path.
        m_home = std::make_unique<TestSupport::TemporarySettings>();
        QVERIFY(m_home->isValid());
        // The file as an earlier version left it, written by Qt's INI format.
        const QString written = m_scratch.filePath(QStringLiteral("old%1.conf").arg(++m_copies));
        {
            QSettings old(written, QSettings::IniFormat);
            old.setValue("settings/liveDrawerWidth", 350.0);
            old.setValue("settings/configPath",
                         QUrl::fromLocalFile("/home/u/Documents/Display Configs"));
            old.setValue("miscSetting/lastSqlQuery", lastQuery);
            old.setValue("window/width", 1300);
            old.setValue("releaseNotes/manifestHash", "3f7a9c0e");
            old.setValue("services/crashReportKey", QString(64, u'a'));
        }
        m_before = TestSupport::readRaw(written);
        QVERIFY(m_before.size() > 4000);
        QVERIFY(TestSupport::writeRaw(file(), m_before));
    }

    void failedWriteKeepsTheFile_data()
    {
        QTest::addColumn<qint64>("sizeLimit"); // -1: none
        QTest::addColumn<bool>("readOnlyFolder");
        // "now": the store writes at once; "soon": on its own after the change; "other": a
        // QSettings of another part writes.
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("reason");

        const qint64 half = 2000;
        QTest::newRow("a size limit cuts the new file") << half << false << "now"
                                                        << "File too large";
        // A disk that takes nothing more is told as such, not as a folder that cannot be
        // written.
        QTest::newRow("the disk takes no byte more") << qint64(0) << false << "now"
                                                     << "File too large";
        QTest::newRow("the folder cannot be written") << qint64(-1) << true << "now"
                                                      << "cannot be written (Permission denied)";
        QTest::newRow("the write after a change, under a size limit") << half << false << "soon"
                                                                      << "File too large";
        QTest::newRow("another handle writes under a size limit") << half << false << "other"
                                                                  << "File too large";
    }

    void failedWriteKeepsTheFile()
    {
        QFETCH(qint64, sizeLimit);
        QFETCH(bool, readOnlyFolder);
        QFETCH(QString, writer);
        QFETCH(QString, reason);

        TestSupport::LogCapture log;
        SettingsStore store(writer == "soon" ? 10ms : 1h);
        QSignalSpy failed(&store, &SettingsStore::writeFailed);
        store.setValue("settings/liveDrawerWidth", 420.0);
        {
            std::unique_ptr<TestSupport::ScopedFilePermissionChecks> permissions;
            if (readOnlyFolder) {
                permissions = std::make_unique<TestSupport::ScopedFilePermissionChecks>();
                QVERIFY(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner));
            }
            std::unique_ptr<TestSupport::FileSizeLimit> limit;
            if (sizeLimit >= 0) {
                limit = std::make_unique<TestSupport::FileSizeLimit>(rlim_t(sizeLimit));
                QVERIFY(limit->active());
            }
            if (writer == "now")
                QVERIFY(!store.writeNow());
            else if (writer == "soon")
                QTRY_VERIFY(!failed.isEmpty());
            else
                QSettings().setValue("releaseNotes/manifestHash", "9d9d9d9d");
            QVERIFY(QFile::setPermissions(folder(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }

        QCOMPARE(TestSupport::readRaw(file()), m_before);
        QCOMPARE(filesInFolder(), QStringList { "Lumaret.conf" });
        // Opening another handle writes what the store holds first: one failure or two.
        QVERIFY(!failed.isEmpty());
        QVERIFY2(failed.first().first().toString().contains(reason),
                 qPrintable(failed.first().first().toString()));
        QCOMPARE(log.userFailures().size(), 1);
        QVERIFY2(log.userFailures().first().startsWith("Settings could not be saved ("),
                 qPrintable(log.userFailures().first()));
        // The session goes on with the new value, and it reaches the file once it can.
        QCOMPARE(store.value("settings/liveDrawerWidth").toDouble(), 420.0);
        QVERIFY(store.writeNow());
        QCOMPARE(onDisk("settings/liveDrawerWidth").toDouble(), 420.0);
        if (writer == "other")
            QCOMPARE(onDisk("releaseNotes/manifestHash").toString(), "9d9d9d9d");
        QCOMPARE(onDisk("window/width").toInt(), 1300);
        QCOMPARE(onDisk("services/crashReportKey").toString(), QString(64, u'a'));
    }

    void userIsToldOncePerSession()
    {
        TestSupport::LogCapture log;
        {
            SettingsStore store(1h);
            TestSupport::FileSizeLimit limit(2000);
            store.setValue("miscSetting/a", "1");
            QVERIFY(!store.writeNow());
            store.setValue("miscSetting/b", "2");
            QVERIFY(!store.writeNow());
            QCOMPARE(log.userFailures(),
                     QStringList { "Settings could not be saved (File too large); the settings "
                                   "file was left as it was." });
        }
        // The session's last write, after the limit went, saved both.
        QCOMPARE(onDisk("miscSetting/b").toString(), "2");
        QCOMPARE(onDisk("miscSetting/a").toString(), "1");

        SettingsStore next(1h);
        TestSupport::FileSizeLimit limit(2000);
        next.setValue("miscSetting/c", "3");
        QVERIFY(!next.writeNow());
        QCOMPARE(log.userFailures().size(), 2);
    }

    // Qt writes the whole file on the next pass of the event loop after each change.
    void changesWaitForOneWrite()
    {
        SettingsStore store(1h);
        for (int x = 0; x < 200; ++x)
            store.setValue("window/x", x);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(TestSupport::readRaw(file()), m_before);
        QCOMPARE(SettingsStore::get("window/x").toInt(), 199);

        QVERIFY(store.writeNow());
        QCOMPARE(onDisk("window/x").toInt(), 199);
        verifyOldKeysOnDisk();
    }

    void writesByItselfSoonAfterAChange()
    {
        SettingsStore store(20ms);
        store.setValue("window/x", 42);
        QTRY_COMPARE(onDisk("window/x").toInt(), 42);
        verifyOldKeysOnDisk();
    }

    void writesWhatIsLeftWhenItEnds()
    {
        {
            SettingsStore store(1h);
            SettingsStore::set("window/y", 7);
        }
        QCOMPARE(onDisk("window/y").toInt(), 7);
        verifyOldKeysOnDisk();
        // Without a store a change goes to the file at once.
        SettingsStore::set("window/y", 8);
        QCOMPARE(onDisk("window/y").toInt(), 8);
    }

    // A line the format cannot read must not cost the file the lines it can.
    void unreadableLineLosesNothing()
    {
        QVERIFY(TestSupport::writeRaw(file(), m_before + "[broken\nthis line has no value\n"));
        SettingsStore store(1h);
        store.setValue("window/x", 5);
        QVERIFY(store.writeNow());
        QCOMPARE(onDisk("window/x").toInt(), 5);
        verifyOldKeysOnDisk();
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
