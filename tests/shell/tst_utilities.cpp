/*
 * Checks version parsing and comparison, the default folder paths and the toast signal with Qt
 * Test. Qt Test runs initTestCase() first, which points the environment at a temporary home. After
 * that, each function ending in _data fills a table, and the function it is named after runs once
 * per row, fetching the columns by name. The folder checks depend on that order, because their
 * expected paths are built from the home set at the start.
 */
#include "toastmanager.h"
#include "versionstrings.h"
#include "workspacefolders.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Qt Test finds the tests through the private slots and pairs a table with its test by the _data
// suffix, so the two must be renamed together.
class TestUtilities : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parse_data();
    void parse();
    void newer_data();
    void newer();
    void sameMajorMinor_data();
    void sameMajorMinor();
    void workspaceFolders_data();
    void workspaceFolders();
    void toastRequests();

private:
    // Removed with its contents when the test object is destroyed, the made-up home included.
    QTemporaryDir m_root;
    QString m_home;
};

void TestUtilities::initTestCase()
{
    // A home whose path has spaces and non-ASCII characters, set before the folders are first used.
    QVERIFY(m_root.isValid());
    m_home = m_root.filePath(QStringLiteral("Jürgen Ødegård"));
    QVERIFY(QDir().mkpath(m_home));
    // encodeName() turns the path into the bytes the file system uses, which matters here because
    // of the non-ASCII letters.
    qputenv("HOME", QFile::encodeName(m_home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("config"))));
}

void TestUtilities::parse_data()
{
    QTest::addColumn<QString>("text");
    // Major, minor, patch and build, in that order; a field the text does not give is expected as
    // 0.
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("plain") << "1.2.3" << QList<int> { 1, 2, 3, 0 };
    QTest::newRow("build") << "1.2.3-7" << QList<int> { 1, 2, 3, 7 };
    QTest::newRow("beta, spaces") << "  1.2.3_beta \t" << QList<int> { 1, 2, 3, 0 };
    QTest::newRow("revision suffix") << "1.2.3-7-g1a2b3c" << QList<int> { 1, 2, 3, 7 };
    QTest::newRow("revision and beta") << "1.2.0-7-g3fa9c01_beta" << QList<int> { 1, 2, 0, 7 };
    QTest::newRow("two fields") << "1.2" << QList<int> { 1, 2, 0, 0 };
    // The fourth dotted field is dropped: only a number after a hyphen counts as the build.
    QTest::newRow("four fields") << "1.2.3.4" << QList<int> { 1, 2, 3, 0 };
    // An unrecognised suffix costs the patch too: 3 becomes 0, while 1 and 2 are kept.
    QTest::newRow("release candidate") << "1.2.3-rc1" << QList<int> { 1, 2, 0, 0 };
    QTest::newRow("BETA is not beta") << "1.2.3_BETA" << QList<int> { 1, 2, 0, 0 };
    QTest::newRow("multi-digit") << "10.20.300-4000" << QList<int> { 10, 20, 300, 4000 };
    QTest::newRow("empty") << "" << QList<int> { 0, 0, 0, 0 };
    QTest::newRow("words") << "latest" << QList<int> { 0, 0, 0, 0 };
}

void TestUtilities::parse()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);

    const ParsedVersion version = parseVersion(text);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QList<int> { version.major, version.minor, version.patch, version.build }), expected);
}

void TestUtilities::newer_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("expected");

    QTest::newRow("build over none") << "1.2.3-1"
                                     << "1.2.3" << true;
    QTest::newRow("equal") << "1.2.3"
                           << "1.2.3" << false;
    // As text "1.10.0" sorts before "1.9.9"; as numbers 10 beats 9.
    QTest::newRow("numeric minor") << "1.10.0"
                                   << "1.9.9" << true;
    QTest::newRow("older major") << "1.9.9"
                                 << "2.0.0" << false;
    // Patch 2 against 1 settles it before build 99 is looked at.
    QTest::newRow("patch decides") << "1.1.2"
                                   << "1.1.1-99" << true;
    QTest::newRow("beta equals release") << "1.1.0_beta"
                                         << "1.1.0" << false;
    QTest::newRow("revision ignored") << "1.1.0-3-gabc"
                                      << "1.1.0-3" << false;
}

void TestUtilities::newer()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, expected);

    QCOMPARE(isVersionNewer(a, b), expected);
}

void TestUtilities::sameMajorMinor_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("expected");

    QTest::newRow("patch and build differ") << "1.1.0"
                                            << "1.1.9-3" << true;
    QTest::newRow("minor differs") << "1.1.0"
                                   << "1.2.0" << false;
    QTest::newRow("major differs") << "2.1.0"
                                   << "1.1.0" << false;
    QTest::newRow("short form") << "1.1"
                                << "1.1.5_beta" << true;
}

void TestUtilities::sameMajorMinor()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, expected);

    QCOMPARE(isSameMajorMinorVersion(a, b), expected);
}

void TestUtilities::workspaceFolders_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("leaf");

    // The path functions are called while the table is filled, which is already after
    // initTestCase() has changed HOME.
    QTest::newRow("configs") << defaultDisplayConfigsPath() << "/Display Configs";
    QTest::newRow("firmware") << defaultFirmwarePath() << "/Firmware";
    QTest::newRow("assets") << defaultAssetsPath() << "/Assets";
    QTest::newRow("logs") << defaultLogsPath() << "/Logs";
    QTest::newRow("logging groups") << defaultLoggingGroupsPath() << "/Logging Groups";
    QTest::newRow("can") << defaultCanPath() << "/CAN";
    QTest::newRow("screens") << defaultScreensPath() << "/Screens";
    QTest::newRow("tracks") << defaultTracksPath() << "/Tracks";
}

void TestUtilities::workspaceFolders()
{
    QFETCH(QString, path);
    QFETCH(QString, leaf);

    QCOMPARE(path, m_home + QLatin1String("/Documents/Tavrel/Lumaret") + leaf);
    // Only names: nothing is created.
    QVERIFY(!QFileInfo::exists(path));
}

void TestUtilities::toastRequests()
{
    ToastManager *toasts = ToastManager::instance();
    QCOMPARE(ToastManager::instance(), toasts);
    // The spy records only what is emitted after it is made, so it has to come before the first
    // show().
    QSignalSpy spy(toasts, &ToastManager::toastRequested);

    toasts->show(QStringLiteral("Saved"));
    toasts->show(QStringLiteral("Write failed"), ToastManager::Error);
    toasts->show(QStringLiteral("Update available"), ToastManager::Warning, 1500);

    // No event loop runs in between, so show() must emit before it returns. A wrong count ends the
    // test here, before at() could go out of range.
    QCOMPARE(spy.size(), 3);
    // With level and duration left out, the signal carries 3 and 6000.
    QCOMPARE(spy.at(0), (QVariantList { QStringLiteral("Saved"), 3, 6000 }));
    QCOMPARE(spy.at(1), (QVariantList { QStringLiteral("Write failed"), 2, 6000 }));
    QCOMPARE(spy.at(2), (QVariantList { QStringLiteral("Update available"), 1, 1500 }));
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestUtilities)

#include "tst_utilities.moc"
