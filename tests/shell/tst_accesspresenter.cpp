/*
 * Checks how an AccessPresenter gets its level: from an environment variable at construction, by a
 * forced call, from an access code followed by a word, and from clearing it. The log is part of
 * what is tested, so a message handler collects every message in a shared list, and takeLogged()
 * returns and empties it. Before each test, init() resets the settings, the variable and that
 * list, so a presenter starts from a known state. Tests that care only about later messages call
 * takeLogged() after constructing the presenter.
 */
#include "accesspresenter.h"
#include "temporarysettings.h"

#include <memory>

#include <QCoreApplication>
#include <QDate>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

// Guards the list below, because Qt may call a message handler from any thread that logs.
QMutex logMutex;
QStringList logged;

// Only records the text. Nothing is passed on, so messages do not show up in the test output while
// this handler is installed.
void recordingHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker locker(&logMutex);
    logged << message;
}

// Returns the messages since the previous call and leaves the list empty, so each check sees only
// what its own step logged.
QStringList takeLogged()
{
    QMutexLocker locker(&logMutex);
    return std::exchange(logged, {});
}

// Must be the very name the presenter looks up, as the tests set the level through it.
const QByteArray variable = "Lumaret Access Level";

}

class TestAccessPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fromEnvironment_data();
    void fromEnvironment();
    void flagsFollowTheLevel_data();
    void flagsFollowTheLevel();
    void forcingTheSameLevelOnlyLogs();
    void accessCodes_data();
    void accessCodes();
    void codeFollowsTheDateAndTheSecret();
    void secretsNeverReachTheLog();
    void betaAndClear();
    void qmlPagesUseTheLevelNames();

private:
    // A member, so it lives for the whole run and covers every test.
    TestSupport::TemporarySettings m_settings;
};

void TestAccessPresenter::initTestCase()
{
    // When this fails, Qt Test skips all the tests, so init() never gets to clear the settings.
    QVERIFY(m_settings.isValid());
    qInstallMessageHandler(recordingHandler);
}

// Runs before every test and every data row, which keeps a variable or secret set by one test from
// reaching the next.
void TestAccessPresenter::init()
{
    QSettings settings;
    settings.clear();
    // This site's own secret and words; the built-in defaults are not used by the tests.
    settings.setValue(QStringLiteral("access/codeSecret"), QStringLiteral("test-secret"));
    settings.setValue(QStringLiteral("access/oemWord"), QStringLiteral("oakley"));
    settings.setValue(QStringLiteral("access/developmentWord"), QStringLiteral("devlin"));
    settings.setValue(QStringLiteral("access/dealerWord"), QStringLiteral("dalton"));
    qunsetenv(variable.constData());
    // Drops whatever the previous test left behind.
    takeLogged();
}

// An unset variable still forces level 0 and logs it. Text that is not a number also leaves the
// level at 0, but forces nothing, so the log stays empty.
void TestAccessPresenter::fromEnvironment_data()
{
    QTest::addColumn<QByteArray>("value"); // null: unset
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("unset") << QByteArray() << 0
                           << QStringList { "Forcing access level to AccessLevel::Level::All" };
    QTest::newRow("developer") << QByteArray("3") << 3
                               << QStringList {
                                      "Forcing access level to AccessLevel::Level::Developer"
                                  };
    QTest::newRow("not a number") << QByteArray("three") << 0 << QStringList {};
}

void TestAccessPresenter::fromEnvironment()
{
    QFETCH(QByteArray, value);
    QFETCH(int, level);
    QFETCH(QStringList, log);

    // A null array stands for an unset variable, which init() has already taken care of.
    if (!value.isNull())
        qputenv(variable.constData(), value);
    // The variable has to be set by now, since the level is read during construction.
    AccessPresenter access;
    QCOMPARE(access.level(), level);
    QCOMPARE(takeLogged(), log);
}

// Each flag is a threshold: dealer from 1, oem from 2, developer from 3, internal from 4. Level 7
// therefore has them all, while -1 lies even below All and is granted nothing.
void TestAccessPresenter::flagsFollowTheLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<bool>>("flags"); // dealer, oem, developer, internal
    QTest::addColumn<QList<bool>>("hasAccess"); // All .. Internal

    QTest::newRow("all") << 0 << QList<bool> { false, false, false, false }
                         << QList<bool> { true, false, false, false, false };
    QTest::newRow("dealer") << 1 << QList<bool> { true, false, false, false }
                            << QList<bool> { true, true, false, false, false };
    QTest::newRow("developer") << 3 << QList<bool> { true, true, true, false }
                               << QList<bool> { true, true, true, true, false };
    QTest::newRow("internal") << 4 << QList<bool> { true, true, true, true }
                              << QList<bool> { true, true, true, true, true };
    QTest::newRow("above internal") << 7 << QList<bool> { true, true, true, true }
                                    << QList<bool> { true, true, true, true, true };
    QTest::newRow("negative") << -1 << QList<bool> { false, false, false, false }
                              << QList<bool> { false, false, false, false, false };
}

void TestAccessPresenter::flagsFollowTheLevel()
{
    QFETCH(int, level);
    QFETCH(QList<bool>, flags);
    QFETCH(QList<bool>, hasAccess);

    AccessPresenter access;
    access.forceAccessLevel(static_cast<AccessLevel::Level>(level));
    QCOMPARE(access.level(), level);
    QCOMPARE((QList<bool> { access.dealer(), access.oem(), access.developer(), access.internal() }),
             flags);
    QList<bool> granted;
    // Asks for every level from All at 0 to Internal at 4. Access is granted when the level asked
    // for is not above the current one.
    for (int l = 0; l <= 4; ++l)
        granted << access.hasAccess(static_cast<AccessLevel::Level>(l));
    QCOMPARE(granted, hasAccess);
}

void TestAccessPresenter::forcingTheSameLevelOnlyLogs()
{
    AccessPresenter access;
    access.forceAccessLevel(AccessLevel::Level::OEM);
    // Discards the messages from construction and the first forced level, so only the repeated
    // call is checked.
    takeLogged();
    QSignalSpy level(&access, &AccessPresenter::levelChanged);
    QSignalSpy dealer(&access, &AccessPresenter::dealerChanged);
    QSignalSpy oem(&access, &AccessPresenter::oemChanged);

    access.forceAccessLevel(AccessLevel::Level::OEM);
    QCOMPARE(level.size() + dealer.size() + oem.size(), 0);
    QCOMPARE(takeLogged(), QStringList { "Forcing access level to AccessLevel::Level::OEM" });

    access.forceAccessLevel(AccessLevel::Level::Developer);
    QCOMPARE(level.size(), 1);
    QCOMPARE(level.at(0).at(0).toInt(), 3);
    // Going from OEM to Developer leaves the oem flag true, so the level signal must not drag an
    // oem signal along.
    QCOMPARE(oem.size(), 0);
}

void TestAccessPresenter::accessCodes_data()
{
    const QString today = AccessPresenter::expectedAccessCode(QDate::currentDate());
    // Steps to the next code and wraps within 1000 to 9999, so the result has four digits and
    // differs from today's: 1234 becomes 1235, and 9999 becomes 1000.
    const QString wrong = QString::number((today.toInt() - 1000 + 1) % 9000 + 1000);

    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("development") << today + "devlin" << 3
                                 << QStringList {
                                        "Access granted Development",
                                        "Forcing access level to AccessLevel::Level::Developer"
                                    };
    // Both words are acted on in turn, Dealer last, so the level ends at 1 after passing through
    // OEM.
    QTest::newRow("oem then dealer: dealer wins")
            << today + "oakley-dalton" << 1
            << QStringList { "Access granted OEM",
                             "Forcing access level to AccessLevel::Level::OEM",
                             "Access granted Dealer",
                             "Forcing access level to AccessLevel::Level::Dealer" };
    QTest::newRow("no level word") << today + "nothing" << 0 << QStringList {};
    QTest::newRow("words are case-sensitive") << today + "DEVLIN" << 0 << QStringList {};
    QTest::newRow("wrong code") << wrong + "devlin" << 0 << QStringList { "Access code incorrect" };
    // A correct code with no word after it grants nothing and logs nothing, not even an error.
    QTest::newRow("exactly four characters") << today << 0 << QStringList {};
    QTest::newRow("empty") << QString() << 0 << QStringList {};
}

void TestAccessPresenter::accessCodes()
{
    QFETCH(QString, code);
    QFETCH(int, level);
    QFETCH(QStringList, log);

    AccessPresenter access;
    // Removes the message the constructor logs when it forces the initial level.
    takeLogged();
    access.changeAccessLevel(code);
    QCOMPARE(access.level(), level);
    QCOMPARE(takeLogged(), log);
}

void TestAccessPresenter::codeFollowsTheDateAndTheSecret()
{
    const QDate day(2026, 3, 14);
    const QString code = AccessPresenter::expectedAccessCode(day);
    QCOMPARE(code.size(), 4);
    QCOMPARE(AccessPresenter::expectedAccessCode(day), code);

    QSet<QString> week;
    for (int i = 0; i < 7; ++i)
        week << AccessPresenter::expectedAccessCode(day.addDays(i));
    // Two days can share a four-digit code by chance, so one repeat in seven is tolerated.
    QVERIFY2(week.size() >= 6, "the code should change from day to day");

    // The secret is read again at each call, so the new one takes effect without a restart. Whole
    // weeks are compared because a single day could coincide.
    QSettings().setValue(QStringLiteral("access/codeSecret"), QStringLiteral("another site"));
    QSet<QString> otherWeek;
    for (int i = 0; i < 7; ++i)
        otherWeek << AccessPresenter::expectedAccessCode(day.addDays(i));
    QVERIFY(week != otherWeek);
}

// Feeds in one correct code with all three words and two made-up codes, then searches the combined
// log for the code, the secret and the words.
void TestAccessPresenter::secretsNeverReachTheLog()
{
    AccessPresenter access;
    const QString today = AccessPresenter::expectedAccessCode(QDate::currentDate());
    access.changeAccessLevel(today + "oakley devlin dalton");
    access.changeAccessLevel(QStringLiteral("0000devlin"));
    access.changeAccessLevel(QStringLiteral("9999devlin"));

    const QString log = takeLogged().join(QLatin1Char('\n'));
    for (const QString &secret :
         { today, QStringLiteral("test-secret"), QStringLiteral("oakley"), QStringLiteral("devlin"),
           QStringLiteral("dalton"), QStringLiteral("0000"), QStringLiteral("9999") })
        QVERIFY2(!log.contains(secret), qPrintable(secret));
}

void TestAccessPresenter::betaAndClear()
{
    // Starts the presenter at Internal, so that clearing it has a level to drop.
    qputenv(variable.constData(), "4");
    AccessPresenter access;
    QSignalSpy beta(&access, &AccessPresenter::betaChanged);
    QSignalSpy level(&access, &AccessPresenter::levelChanged);

    access.setBetaMode(true);
    QVERIFY(access.beta());
    QCOMPARE(access.level(), 4);
    QCOMPARE(level.size(), 0);
    // Setting the same mode again must not signal a second time.
    access.setBetaMode(true);
    QCOMPARE(beta.size(), 1);

    // Clearing resets beta mode as well as the level, which gives the second beta signal. The fall
    // from 4 to 0 counts as one level change.
    access.clearAccessLevel();
    QVERIFY(!access.beta());
    QCOMPARE(access.level(), 0);
    QVERIFY(!access.dealer() && !access.oem() && !access.developer() && !access.internal());
    QCOMPARE(beta.size(), 2);
    QCOMPARE(level.size(), 1);
}

void TestAccessPresenter::qmlPagesUseTheLevelNames()
{
    // Makes the enum names available to QML without allowing an object of that type. It has to
    // come before the component is compiled, or the import would fail.
    qmlRegisterUncreatableMetaObject(AccessLevel::staticMetaObject, "Tavrel", 1, 0, "AccessLevel",
                                     QString());
    // Declared before the engine, so it outlives it. A context property does not take ownership of
    // the object.
    AccessPresenter access;
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("access"), &access);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Tavrel\nQtObject {\n"
                      "  property bool shown: access.developer\n"
                      "  function force() { access.forceAccessLevel(AccessLevel.Developer) }\n"
                      "  function oemAllowed() { return access.hasAccess(AccessLevel.OEM) }\n}\n",
                      QUrl());
    std::unique_ptr<QObject> page(component.create());
    QVERIFY2(page, qPrintable(component.errorString()));
    QCOMPARE(page->property("shown").toBool(), false);

    QVERIFY(QMetaObject::invokeMethod(page.get(), "force"));
    QCOMPARE(access.level(), 3);
    // The binding was evaluated as false before. It turns true only if the presenter signals the
    // change of its developer flag.
    QCOMPARE(page->property("shown").toBool(), true);
    QVariant allowed;
    // An untyped QML function returns its result as a QVariant, so the return argument must have
    // that type. Developer at 3 covers OEM.
    QVERIFY(QMetaObject::invokeMethod(page.get(), "oemAllowed", Q_RETURN_ARG(QVariant, allowed)));
    QCOMPARE(allowed.toBool(), true);
}

// Only QtQml objects are created here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestAccessPresenter)

#include "tst_accesspresenter.moc"
