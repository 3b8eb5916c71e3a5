#include "loopbackprofile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Runs the application as a user would: its own home, settings and data folders, and the test X
// server for OpenGL under the offscreen platform. Windows and dialogs are closed from outside.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstRunMakesFolderAndLog();
    void storedSettingsAreKept();
    void secondInstanceExitsWithFour();
    void lockOfAKilledInstanceDoesNotBlock();
    void missingUserInterfaceExitsWithMinusOne();

private:
    QProcess *start(const char *executable, int autoCloseMs);
    bool finish(QProcess *process, int *exitCode);
    QString logPath() const;
    QString log() const;
    bool waitForLog(const QString &text, int timeoutMs = 20000) const;

    QByteArray m_display;
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestStartup::initTestCase()
{
    m_display = qgetenv("LUMARET_TEST_DISPLAY");
    if (m_display.isEmpty())
        QSKIP("The application needs an X server for OpenGL: run through ./test.sh, which starts "
              "one");
}

void TestStartup::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QVERIFY(QDir(m_home->path()).mkdir(QStringLiteral("run")));
    QFile::setPermissions(m_home->filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The application looks for its display on this machine only.
    const QString conf = m_home->filePath(QStringLiteral(".config/Tavrel/Lumaret.conf"));
    QVERIFY(QDir().mkpath(QFileInfo(conf).path()));
    QFile file(conf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[settings]\nforceLocalhostConnection=true\n" + TestSupport::loopbackServices());
}

QProcess *TestStartup::start(const char *executable, int autoCloseMs)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_home->filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       m_home->filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                       m_home->filePath(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home->filePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(m_display));
    environment.remove(QStringLiteral("LUMARET_TEST_AUTOCLOSE_MS"));
    if (autoCloseMs > 0)
        environment.insert(QStringLiteral("LUMARET_TEST_AUTOCLOSE_MS"),
                           QString::number(autoCloseMs));

    auto *process = new QProcess(this);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QString::fromLocal8Bit(executable), {});
    return process;
}

bool TestStartup::finish(QProcess *process, int *exitCode)
{
    if (!process->waitForFinished(60000)) {
        process->kill();
        process->waitForFinished();
        return false;
    }
    *exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1000;
    return true;
}

QString TestStartup::logPath() const
{
    return m_home->filePath(QStringLiteral(".local/share/Tavrel/Lumaret/app.log"));
}

QString TestStartup::log() const
{
    QFile file(logPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool TestStartup::waitForLog(const QString &text, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (log().contains(text))
            return true;
        QTest::qWait(50);
    }
    return false;
}

void TestStartup::firstRunMakesFolderAndLog()
{
    QProcess *app = start(LUMARET_EXECUTABLE, 300);
    int exitCode = 0;
    QVERIFY(finish(app, &exitCode));
    const QString output = QString::fromLocal8Bit(app->readAll());
    QCOMPARE(exitCode, 0);

    // The data folder did not exist, nor its parents.
    QVERIFY(output.contains(QLatin1String("Making")));
    QVERIFY(QFileInfo::exists(logPath()));
    const QString first = log();
    QCOMPARE(first.count(QLatin1String("\n=== App Start ===\n")), 1);
    QVERIFY(first.contains(QLatin1String(": Default locale ")));
    QVERIFY(first.contains(QLatin1String(": Device Pixel Ratio:")));
    QVERIFY(first.endsWith(QLatin1String(": Normal Exit\n")));
    // The communications thread was stopped before the objects were destroyed.
    QVERIFY(first.contains(QLatin1String(": Shutdown requested\n")));
    QVERIFY(first.indexOf(QLatin1String("Shutdown requested")) < first.indexOf("Normal Exit"));
    // Logged before the log was open: only on the console.
    QVERIFY(!first.contains(QLatin1String("Making")));

    QProcess *again = start(LUMARET_EXECUTABLE, 300);
    QVERIFY(finish(again, &exitCode));
    QCOMPARE(exitCode, 0);
    const QString second = log();
    QVERIFY(second.startsWith(first));
    QCOMPARE(second.count(QLatin1String("\n=== App Start ===\n")), 2);
    QVERIFY(second.contains(QLatin1String(": Using locale from settings: ")));
    QCOMPARE(second.count(QLatin1String(": Normal Exit\n")), 2);
}

void TestStartup::storedSettingsAreKept()
{
    // A profile prepared by hand, as ./run.sh prepares its demo profile.
    const QString conf = m_home->filePath(QStringLiteral(".config/Tavrel/Lumaret.conf"));
    QVERIFY(QDir().mkpath(QFileInfo(conf).path()));
    QFile file(conf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[settings]\nforceLocalhostConnection=true\nlocale=de\n" +
               TestSupport::loopbackServices());
    file.close();

    QProcess *app = start(LUMARET_EXECUTABLE, 300);
    int exitCode = 0;
    QVERIFY(finish(app, &exitCode));
    QCOMPARE(exitCode, 0);
    QVERIFY(log().contains(QLatin1String(": Using locale from settings:  \"de\"")));
    QVERIFY(log().contains(QLatin1String(": Using locale  \"de_DE\"")));

    QSettings settings(conf, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("settings/forceLocalhostConnection")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("settings/locale")).toString(), QStringLiteral("de"));
}

void TestStartup::secondInstanceExitsWithFour()
{
    QProcess *first = start(LUMARET_EXECUTABLE, 0);
    QVERIFY(waitForLog(QStringLiteral("Device Pixel Ratio:")));
    const QString before = log();

    QProcess *second = start(LUMARET_EXECUTABLE, 300);
    int exitCode = 0;
    QVERIFY(finish(second, &exitCode));
    QCOMPARE(exitCode, 4);
    // The second instance left the first one's log alone.
    QCOMPARE(log().count(QLatin1String("=== App Start ===")), 1);
    QVERIFY(log().startsWith(before));
    QCOMPARE(first->state(), QProcess::Running);

    first->kill();
    first->waitForFinished();
}

void TestStartup::lockOfAKilledInstanceDoesNotBlock()
{
    QProcess *crashed = start(LUMARET_EXECUTABLE, 0);
    QVERIFY(waitForLog(QStringLiteral("Device Pixel Ratio:")));
    crashed->kill();
    QVERIFY(crashed->waitForFinished());
    QVERIFY(QFileInfo::exists(m_home->filePath(QStringLiteral("run/tavrel.lumaret"))));

    QProcess *next = start(LUMARET_EXECUTABLE, 300);
    int exitCode = 0;
    QVERIFY(finish(next, &exitCode));
    QCOMPARE(exitCode, 0);
    QCOMPARE(log().count(QLatin1String("=== App Start ===")), 2);
    QCOMPARE(log().count(QLatin1String("Normal Exit")), 1);
}

void TestStartup::missingUserInterfaceExitsWithMinusOne()
{
    QProcess *app = start(LUMARET_NOUI_EXECUTABLE, 0);
    int exitCode = 0;
    QVERIFY(finish(app, &exitCode));
    QCOMPARE(exitCode, 255);
    QVERIFY(QString::fromLocal8Bit(app->readAll())
                    .contains(QLatin1String("Failed to load QML root object. Exiting.")));
    QVERIFY(log().endsWith(QLatin1String(": Failed to load QML root object. Exiting.\n")));
    QVERIFY(!log().contains(QLatin1String("Normal Exit")));
}

QTEST_GUILESS_MAIN(TestStartup)

#include "tst_startup.moc"
