/*
 * Checks how a presenter's typed properties and free values travel to and from QSettings: the
 * defaults it gives, what a setter writes and signals, and what a newly made presenter reads back.
 * Most tests change a value through one presenter, then look at the stored keys or at a second
 * presenter standing for a restarted program. They share the process-wide default QSettings, which
 * is emptied before each test function and data row, so none depends on what an earlier one
 * stored. Two go further: one compares the raw settings file around a delayed write, the other
 * resolves dialog folders against a temporary directory tree.
 */
#include "rawfile.h"
#include "settingspresenter.h"
#include "settingsstore.h"
#include "temporarysettings.h"
#include "workspacefolders.h"

#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestSettingsPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void emptyStoreGivesDefaultsAndWritesNothing();
    void firstChangeWritesEveryKey();
    void roundTrip_data();
    void roundTrip();
    void sameValueEmitsAndWritesNothing();
    void everyChangeRewritesEveryKey();
    void loadingDoesNotSave();
    void unconvertibleStoredValueIsIgnored();
    void screenAndLayerFoldersAreIndependent();
    void freeValues();
    void changesGoThroughTheSessionStore();
    void dialogFolderIsNeverTheWorkingFolder_data();
    void dialogFolderIsNeverTheWorkingFolder();

private:
    // A new default QSettings object sees the same in-memory state as others in the process, so
    // keys show up here before they reach the disk.
    static QStringList storedKeys() { return QSettings().allKeys(); }

    // As a member it is built before initTestCase runs and lasts until the last test is done.
    TestSupport::TemporarySettings m_settings;
};

void TestSettingsPresenter::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them clears or writes
    // settings without this set-up.
    QVERIFY(m_settings.isValid());
}

void TestSettingsPresenter::init()
{
    // Runs before each data row too, so the rows of roundTrip start from defaults.
    QSettings().clear();
}

void TestSettingsPresenter::emptyStoreGivesDefaultsAndWritesNothing()
{
    SettingsPresenter settings;
    QCOMPARE(settings.liveDrawerClosed(), true);
    QCOMPARE(settings.liveDrawerWidth(), 350.0);
    QCOMPARE(settings.liveValuesListHeight(), 400.0);
    QCOMPARE(settings.configPath(), QUrl::fromLocalFile(defaultDisplayConfigsPath()));
    QCOMPARE(settings.logPath(), QUrl::fromLocalFile(defaultLogsPath()));
    QCOMPARE(settings.trackSetupPath(), QUrl::fromLocalFile(defaultTracksPath()));
    QCOMPARE(settings.alarmIndex(), 0);
    QCOMPARE(settings.locale(), QString());
    QCOMPARE(settings.forceLocalhostConnection(), false);
    // Neither constructing the presenter nor reading its properties may leave a key behind.
    QVERIFY(storedKeys().isEmpty());
}

void TestSettingsPresenter::firstChangeWritesEveryKey()
{
    SettingsPresenter settings;
    QVERIFY(settings.set_trackIndex(2));

    QStringList expected;
    const QMetaObject *meta = settings.metaObject();
    // The count starts with inherited properties, so objectName of QObject comes first and is
    // stored like the rest; the other 18 make up the 19. Adding a property to the presenter means
    // raising that number.
    for (int i = 0; i < meta->propertyCount(); ++i)
        expected << QStringLiteral("settings/") + QLatin1String(meta->property(i).name());
    QCOMPARE(expected.size(), 19);
    QCOMPARE(expected.first(), QStringLiteral("settings/objectName"));

    // The store and the meta-object list their names in different orders; sorting both compares
    // the sets of keys.
    QStringList stored = storedKeys();
    stored.sort();
    expected.sort();
    QCOMPARE(stored, expected);
    QCOMPARE(QSettings().value(QStringLiteral("settings/trackIndex")).toInt(), 2);
}

void TestSettingsPresenter::roundTrip_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("bool") << QByteArray("liveDrawerClosed") << QVariant(false);
    QTest::newRow("bool, connection mode")
            << QByteArray("forceLocalhostConnection") << QVariant(true);
    QTest::newRow("double") << QByteArray("liveDrawerWidth") << QVariant(412.75);
    // The non-ASCII letters and the space check that the path survives the encoding used for
    // storage.
    QTest::newRow("url") << QByteArray("canPath")
                         << QVariant(QUrl::fromLocalFile(QStringLiteral("/data/Grüße CAN/sets")));
    QTest::newRow("int") << QByteArray("mathExpressionIndex") << QVariant(17);
    QTest::newRow("string") << QByteArray("locale") << QVariant(QStringLiteral("de_DE"));
}

void TestSettingsPresenter::roundTrip()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    {
        // This scope destroys the first presenter before the second is made, so the value can
        // reach the second through the store alone.
        SettingsPresenter settings;
        // setProperty returns false for a name that is no declared property, so a misspelt row
        // fails here instead of passing on a dynamic property.
        QVERIFY(settings.setProperty(property.constData(), value));
        QCOMPARE(settings.property(property.constData()), value);
    }
    SettingsPresenter restarted;
    QCOMPARE(restarted.property(property.constData()), value);
}

void TestSettingsPresenter::sameValueEmitsAndWritesNothing()
{
    SettingsPresenter settings;
    QSignalSpy changed(&settings, &SettingsPresenter::liveDrawerWidthChanged);
    QSignalSpy any(&settings, &SettingsPresenter::propertyChanged);

    // 350.0 is the default, so the setter reports no change by returning false. With nothing
    // stored before, even one save would show up as keys.
    QVERIFY(!settings.set_liveDrawerWidth(350.0));
    QVERIFY(!settings.set_layerPath(settings.layerPath()));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(any.size(), 0);
    QVERIFY(storedKeys().isEmpty());

    // A real change emits once on the property's own signal, with the new value as argument, and
    // once on the general one.
    QVERIFY(settings.set_liveDrawerWidth(360.5));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toDouble(), 360.5);
    QCOMPARE(any.size(), 1);
}

void TestSettingsPresenter::everyChangeRewritesEveryKey()
{
    SettingsPresenter settings;
    QVERIFY(settings.set_alarmIndex(3));
    // Edited behind the presenter's back: the next save writes its own values over it.
    QSettings().setValue(QStringLiteral("settings/alarmIndex"), 99);
    QSettings().setValue(QStringLiteral("settings/locale"), QStringLiteral("xx"));

    // Changing a third property saves all of them: alarmIndex goes from 99 back to 3 and locale
    // from "xx" back to empty.
    QVERIFY(settings.set_liveValuesListHeight(250.0));
    QSettings store;
    QCOMPARE(store.value(QStringLiteral("settings/alarmIndex")).toInt(), 3);
    QCOMPARE(store.value(QStringLiteral("settings/locale")).toString(), QString());
    QCOMPARE(store.value(QStringLiteral("settings/liveValuesListHeight")).toDouble(), 250.0);
}

void TestSettingsPresenter::loadingDoesNotSave()
{
    QSettings().setValue(QStringLiteral("settings/alarmIndex"), 4);
    SettingsPresenter settings;
    QCOMPARE(settings.alarmIndex(), 4);
    // Had loading caused a save, the keys of the other properties would be here as well.
    QCOMPARE(storedKeys(), QStringList { QStringLiteral("settings/alarmIndex") });
}

void TestSettingsPresenter::unconvertibleStoredValueIsIgnored()
{
    QSettings().setValue(QStringLiteral("settings/mathGroupIndex"), QStringLiteral("abc"));
    QSettings().setValue(QStringLiteral("settings/liveDrawerWidth"), QStringLiteral("wide"));
    QSettings().setValue(QStringLiteral("settings/trackIndex"), 5);
    SettingsPresenter settings;
    QCOMPARE(settings.mathGroupIndex(), 0);
    QCOMPARE(settings.liveDrawerWidth(), 350.0);
    QCOMPARE(settings.trackIndex(), 5);
}

void TestSettingsPresenter::screenAndLayerFoldersAreIndependent()
{
    SettingsPresenter settings;
    QCOMPARE(settings.screenPath(), QUrl::fromLocalFile(defaultScreensPath()));
    // With no layer folder stored, the layer path equals the screen path; setting one afterwards
    // must not move the other.
    QCOMPARE(settings.layerPath(), settings.screenPath());

    const QUrl layers = QUrl::fromLocalFile(QStringLiteral("/tmp/layers"));
    QVERIFY(settings.set_layerPath(layers));
    QCOMPARE(settings.layerPath(), layers);
    QCOMPARE(settings.screenPath(), QUrl::fromLocalFile(defaultScreensPath()));
}

void TestSettingsPresenter::freeValues()
{
    {
        SettingsPresenter settings;
        // A name that was never written reads as an invalid QVariant, which callers can tell apart
        // from an empty string.
        QVERIFY(!settings.read(QStringLiteral("liveplot1ids")).isValid());
        settings.write(QStringLiteral("liveplot1ids"), QStringLiteral("[1,2,3]"));
        settings.write(QStringLiteral("PIDSelectWidth"), 240);
        QCOMPARE(settings.read(QStringLiteral("liveplot1ids")).toString(),
                 QStringLiteral("[1,2,3]"));
    }
    SettingsPresenter restarted;
    QCOMPARE(restarted.read(QStringLiteral("liveplot1ids")).toString(), QStringLiteral("[1,2,3]"));
    QCOMPARE(restarted.read(QStringLiteral("PIDSelectWidth")).toInt(), 240);
    QVERIFY(QSettings().contains(QStringLiteral("miscSetting/PIDSelectWidth")));
    // Free values are no properties: writing them saves nothing under "settings/".
    QCOMPARE(storedKeys().filter(QStringLiteral("settings/")).size(), 0);
}

// A drawer toggled with F8 or dragged wider changes a property many times in a row: the session's
// store writes them once, not the whole file for each.
void TestSettingsPresenter::changesGoThroughTheSessionStore()
{
    const QString file = m_settings.path() + QStringLiteral("/Tavrel/Lumaret.conf");
    // With an interval of one hour no timed write falls within the test; the file changes when
    // writeNow() is called.
    SettingsStore store(std::chrono::hours(1));
    QVERIFY(store.writeNow());
    const QByteArray before = TestSupport::readRaw(file);

    SettingsPresenter settings;
    QVERIFY(settings.set_liveDrawerClosed(!settings.liveDrawerClosed()));
    // Starts at 351 because setting the default 350 would return false. These are 150 changes, the
    // last of them 500.
    for (int width = 351; width <= 500; ++width)
        QVERIFY(settings.set_liveDrawerWidth(width));
    settings.write(QStringLiteral("PIDSelectWidth"), 240);
    // Delivers events already queued, so a write put off to the event loop would happen now and
    // show in the comparison below.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(TestSupport::readRaw(file), before);
    // The pending value is readable although the file does not hold it yet.
    QCOMPARE(settings.read(QStringLiteral("PIDSelectWidth")).toInt(), 240);

    QVERIFY(store.writeNow());
    // Read from a copy: Qt would answer for the file's own path from what it holds in memory.
    QTemporaryDir copyFolder;
    const QString copy = copyFolder.filePath(QStringLiteral("copy.conf"));
    QVERIFY(QFile::copy(file, copy));
    const QSettings written(copy, QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("settings/liveDrawerClosed")).toBool(), false);
    QCOMPARE(written.value(QStringLiteral("settings/liveDrawerWidth")).toDouble(), 500.0);
    QCOMPARE(written.value(QStringLiteral("miscSetting/PIDSelectWidth")).toInt(), 240);
}

void TestSettingsPresenter::dialogFolderIsNeverTheWorkingFolder_data()
{
    QTest::addColumn<QString>("folder"); // relative to a temporary folder; "" for none
    QTest::addColumn<QString>("opens"); // likewise; "~" for the home folder

    // The test creates just Tavrel/Lumaret/CAN. A missing folder resolves to its nearest existing
    // ancestor: Screens goes up one step to Tavrel/Lumaret, Other/Logs two steps to Tavrel.
    QTest::newRow("existing") << "Tavrel/Lumaret/CAN" << "Tavrel/Lumaret/CAN";
    QTest::newRow("missing, parent exists") << "Tavrel/Lumaret/Screens" << "Tavrel/Lumaret";
    QTest::newRow("missing, grandparent exists") << "Tavrel/Other/Logs" << "Tavrel";
    QTest::newRow("none") << "" << "~";
}

void TestSettingsPresenter::dialogFolderIsNeverTheWorkingFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, opens);

    QTemporaryDir documents;
    QVERIFY(QDir(documents.path()).mkpath(QStringLiteral("Tavrel/Lumaret/CAN")));
    const auto url = [&](const QString &relative) {
        return QUrl::fromLocalFile(documents.filePath(relative));
    };
    const SettingsPresenter settings;
    // An empty name needs its own case, since url("") would give the temporary folder itself,
    // which exists, and not an empty URL.
    const QUrl asked = folder.isEmpty() ? QUrl() : url(folder);
    const QUrl expected = opens == u'~' ? QUrl::fromLocalFile(QDir::homePath()) : url(opens);
    QCOMPARE(settings.dialogFolder(asked), expected);
    // A relative path would be taken against the working folder: the home folder instead.
    QCOMPARE(settings.dialogFolder(QUrl(QStringLiteral("Screens"))),
             QUrl::fromLocalFile(QDir::homePath()));
}

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSettingsPresenter)

#include "tst_settingspresenter.moc"
