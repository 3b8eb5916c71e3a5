#include "loopbackprofile.h"

#include <csignal>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>

// Runs the application as a user would: its own home, settings and data folders, and the test X
// server for OpenGL under the offscreen platform. It is ended as a service manager or a terminal
// ends a program: by SIGTERM or SIGINT.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void firstRunMakesFolderAndLog();
    void terminationEndsInOrder_data();
    void terminationEndsInOrder();
    void storedSettingsAreKept();
    void systemLanguageOnFirstRun_data();
    void systemLanguageOnFirstRun();
    void secondInstanceExitsWithFour();
    void secondInstanceExitsWithFourEveryTime();
    void lockOfAKilledInstanceDoesNotBlock();
    void missingUserInterfaceExitsWithMinusOne();
    void fatalSignalLeavesADump();

private:
    QProcess *start(const char *executable, const QProcessEnvironment &extra = {});
    /// Waits until the process handles `signal` (the handler's mark in /proc), then sends it.
    static bool sendWhenHandled(QProcess *process, int signal);
    /// Sends SIGTERM once the main window is up.
    bool terminateWhenShown(QProcess *process);
    bool finish(QProcess *process, int *exitCode);
    QString logPath() const;
    QString log() const;
    /// Waits until the log holds `text` at least `count` times.
    bool waitForLog(const QString &text, int timeoutMs = 20000, int count = 1) const;

    /// Starts an X server of the test's own on a free display; false when there is none to run.
    bool startOwnServer();

    QByteArray m_display;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestStartup::initTestCase()
{
    // A start-up test that cannot run fails: skipped, it would pass without trying anything.
    m_display = qgetenv("LUMARET_TEST_DISPLAY");
    if (m_display.isEmpty())
        QVERIFY2(startOwnServer(),
                 "The application needs an X server for OpenGL: none was given "
                 "(LUMARET_TEST_DISPLAY, as ./test.sh sets) and Xvfb could not be started");
}

void TestStartup::cleanupTestCase()
{
    if (m_server) {
        m_server->terminate();
        m_server->waitForFinished(10000);
    }
}

bool TestStartup::startOwnServer()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return false;
    // The first display nobody holds: neither its socket nor its lock file exists. The server
    // refuses a display taken meanwhile, and the next one is tried.
    for (int n = 140; n < 200; ++n) {
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
            || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            continue;
        auto server = std::make_unique<QProcess>();
        server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server->start(xvfb, { QStringLiteral(":%1").arg(n), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        if (!server->waitForStarted(10000))
            return false;
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
        QDeadlineTimer deadline(20000);
        while (!QFile::exists(socket) && server->state() == QProcess::Running
               && !deadline.hasExpired())
            server->waitForFinished(50);
        if (server->state() != QProcess::Running)
            continue;
        if (!QFile::exists(socket)) {
            server->kill();
            server->waitForFinished();
            return false;
        }
        m_server = std::move(server);
        m_display = QByteArrayLiteral(":") + QByteArray::number(n);
        return true;
    }
    return false;
}

void TestStartup::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QVERIFY(QDir(m_home->path()).mkdir(QStringLiteral("run")));
    QVERIFY(QDir(m_home->path()).mkdir(QStringLiteral("tmp")));
    QFile::setPermissions(m_home->filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The application looks for its display on this machine only.
    const QString conf = m_home->filePath(QStringLiteral(".config/Tavrel/Lumaret.conf"));
    QVERIFY(QDir().mkpath(QFileInfo(conf).path()));
    QFile file(conf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[settings]\nforceLocalhostConnection=true\n" + TestSupport::loopbackServices());
}

QProcess *TestStartup::start(const char *executable, const QProcessEnvironment &extra)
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
    // What an instance killed on purpose leaves in its temporary folder goes with the test's home.
    environment.insert(QStringLiteral("TMPDIR"), m_home->filePath(QStringLiteral("tmp")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(m_display));
    environment.insert(extra);

    auto *process = new QProcess(this);
    process->setProcessEnvironment(environment);
    // A crash under test leaves the application's own dump, not the system's core file.
    process->setChildProcessModifier([] {
        const rlimit noCore { 0, 0 };
        setrlimit(RLIMIT_CORE, &noCore);
    });
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QString::fromLocal8Bit(executable), {});
    return process;
}

bool TestStartup::sendWhenHandled(QProcess *process, int signal)
{
    // The caught-signal mask is hexadecimal, bit n - 1 for signal n.
    if (!process->waitForStarted())
        return false;
    const QString status = QStringLiteral("/proc/%1/status").arg(process->processId());
    const auto handled = [&status, signal] {
        QFile file(status);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith("SigCgt:"))
                return bool((line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1);
        }
        return false;
    };
    if (!QTest::qWaitFor([&] { return process->state() != QProcess::Running || handled(); }, 20000)
        || process->state() != QProcess::Running)
        return false;
    return ::kill(pid_t(process->processId()), signal) == 0;
}

bool TestStartup::terminateWhenShown(QProcess *process)
{
    return waitForLog(QStringLiteral("Device Pixel Ratio:")) && sendWhenHandled(process, SIGTERM);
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

bool TestStartup::waitForLog(const QString &text, int timeoutMs, int count) const
{
    return QTest::qWaitFor([&] { return log().count(text) >= count; }, timeoutMs);
}

void TestStartup::firstRunMakesFolderAndLog()
{
    QProcess *app = start(LUMARET_EXECUTABLE);
    QVERIFY(terminateWhenShown(app));
    int exitCode = 0;
    QVERIFY(finish(app, &exitCode));
    const QString output = QString::fromLocal8Bit(app->readAll());
    QVERIFY2(exitCode == 0, qPrintable(output.right(6000)));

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
    // No style was saved yet: the interface keeps its own.
    QVERIFY(first.contains(QLatin1String(": Didn't load style file\n")));

    QProcess *again = start(LUMARET_EXECUTABLE);
    QVERIFY(waitForLog(QStringLiteral("Device Pixel Ratio:"), 20000, 2));
    QVERIFY(sendWhenHandled(again, SIGTERM));
    QVERIFY(finish(again, &exitCode));
    QCOMPARE(exitCode, 0);
    const QString second = log();
    QVERIFY(second.startsWith(first));
    QCOMPARE(second.count(QLatin1String("\n=== App Start ===\n")), 2);
    QVERIFY(second.contains(QLatin1String(": Using locale from settings: ")));
    QCOMPARE(second.count(QLatin1String(": Normal Exit\n")), 2);
}

void TestStartup::terminationEndsInOrder_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("platform");
    QTest::newRow("SIGTERM") << int(SIGTERM) << QString();
    QTest::newRow("SIGINT") << int(SIGINT) << QString();
    // On the X server itself the scene graph is chosen on a thread of its own while the
    // interface compiles.
    QTest::newRow("SIGTERM, X11") << int(SIGTERM) << QStringLiteral("xcb");
}

void TestStartup::terminationEndsInOrder()
{
    QFETCH(int, signal);
    QFETCH(QString, platform);

    QProcessEnvironment environment;
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    QProcess *app = start(LUMARET_EXECUTABLE, environment);
    QVERIFY(waitForLog(QStringLiteral("Device Pixel Ratio:")));
    QVERIFY(sendWhenHandled(app, signal));
    int exitCode = -1;
    QVERIFY(finish(app, &exitCode));
    QCOMPARE(exitCode, 0);

    // The same orderly exit as closing the window: the communications thread stopped and
    // joined before the objects went, the log closed with "Normal Exit".
    const QString log = this->log();
    QVERIFY(log.contains(QStringLiteral(": Termination requested by signal %1\n").arg(signal)));
    QVERIFY(log.indexOf(QLatin1String("Termination requested")) <
            log.indexOf(QLatin1String("Shutdown requested")));
    QVERIFY(log.endsWith(QLatin1String(": Normal Exit\n")));
    // The scene graph was settled before the window was made, from the name of the OpenGL
    // renderer the probe read, on a thread of its own on X11.
    QVERIFY(log.indexOf(QLatin1String(": Drawing with ")) > 0);
    QVERIFY(log.indexOf(QLatin1String(": Drawing with ")) < log.indexOf("Device Pixel Ratio:"));
    static const QRegularExpression renderer(QStringLiteral(": OpenGL renderer \"[^\"]+\"\n"));
    QVERIFY2(renderer.match(log).hasMatch(), qPrintable(log));
    // The settings of the run reached the disk: the locale chosen on this first run.
    QSettings settings(m_home->filePath(QStringLiteral(".config/Tavrel/Lumaret.conf")),
                       QSettings::IniFormat);
    QVERIFY(!settings.value(QStringLiteral("settings/locale")).toString().isEmpty());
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

    QProcess *app = start(LUMARET_EXECUTABLE);
    QVERIFY(terminateWhenShown(app));
    int exitCode = 0;
    QVERIFY(finish(app, &exitCode));
    QCOMPARE(exitCode, 0);
    QVERIFY(log().contains(QLatin1String(": Using locale from settings:  \"de\"")));
    QVERIFY(log().contains(QLatin1String(": Using locale  \"de_DE\"")));

    QSettings settings(conf, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("settings/forceLocalhostConnection")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("settings/locale")).toString(), QStringLiteral("de"));
}

void TestStartup::systemLanguageOnFirstRun_data()
{
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("used");
    QTest::newRow("German") << "de_DE.UTF-8" << "" << "de_DE" << "de_DE";
    // A system without a language runs in English, the language the menu then shows ticked.
    QTest::newRow("no language") << "C" << "" << "en" << "en_US";
    // So does a locale without a language that earlier versions kept, whatever the system's.
    QTest::newRow("kept without language") << "de_DE.UTF-8" << "C" << "en" << "en_US";
    QTest::newRow("kept German") << "C" << "de_DE" << "de_DE" << "de_DE";
}

void TestStartup::systemLanguageOnFirstRun()
{
    QFETCH(QString, systemLocale);
    QFETCH(QString, kept);
    QFETCH(QString, stored);
    QFETCH(QString, used);
    const QString conf = m_home->filePath(QStringLiteral(".config/Tavrel/Lumaret.conf"));
    QVERIFY(QDir().mkpath(QFileInfo(conf).path()));
    QFile file(conf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[settings]\nforceLocalhostConnection=true\n");
    if (!kept.isEmpty())
        file.write("locale=" + kept.toUtf8() + "\n");
    file.write(TestSupport::loopbackServices());
    file.close();

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LC_ALL"), systemLocale);
    environment.insert(QStringLiteral("LANG"), systemLocale);
    QProcess *app = start(LUMARET_EXECUTABLE, environment);
    QVERIFY(terminateWhenShown(app));
    int exitCode = 0;
    QVERIFY(finish(app, &exitCode));
    QCOMPARE(exitCode, 0);
    QVERIFY2(log().contains(QStringLiteral(": Using locale  \"%1\"").arg(used)), qPrintable(log()));
    // Both catalogues of that language are there.
    QVERIFY(log().contains(QLatin1String("::-- Success")));
    QSettings settings(conf, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("settings/locale")).toString(), stored);
}

void TestStartup::secondInstanceExitsWithFour()
{
    QProcess *first = start(LUMARET_EXECUTABLE);
    QVERIFY(waitForLog(QStringLiteral("Device Pixel Ratio:")));
    const QString before = log();

    // Ending the second one while it warns closes the warning, as the user would.
    QProcess *second = start(LUMARET_EXECUTABLE);
    QVERIFY(sendWhenHandled(second, SIGTERM));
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

// On the X server, where the scene graph's OpenGL probe may run on a thread of its own, a second
// instance ended at once ends cleanly with 4 every time, however its exit meets that probe.
void TestStartup::secondInstanceExitsWithFourEveryTime()
{
    QProcess *first = start(LUMARET_EXECUTABLE);
    QVERIFY(waitForLog(QStringLiteral("Device Pixel Ratio:")));

    QProcessEnvironment x11;
    x11.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QStringList failures;
    for (int run = 0; run < 50; ++run) {
        QProcess *second = start(LUMARET_EXECUTABLE, x11);
        QVERIFY(sendWhenHandled(second, SIGTERM));
        int exitCode = 0;
        if (!finish(second, &exitCode))
            failures += QStringLiteral("run %1: did not end").arg(run);
        else if (exitCode != 4)
            failures += QStringLiteral("run %1: %2 %3")
                                .arg(run)
                                .arg(second->exitStatus() == QProcess::CrashExit
                                             ? QStringLiteral("died of signal")
                                             : QStringLiteral("exit code"))
                                .arg(second->exitStatus() == QProcess::CrashExit
                                             ? second->exitCode()
                                             : exitCode);
        delete second;
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    QCOMPARE(first->state(), QProcess::Running);
    first->kill();
    first->waitForFinished();
}

void TestStartup::lockOfAKilledInstanceDoesNotBlock()
{
    QProcess *crashed = start(LUMARET_EXECUTABLE);
    QVERIFY(waitForLog(QStringLiteral("Device Pixel Ratio:")));
    crashed->kill();
    QVERIFY(crashed->waitForFinished());
    QVERIFY(QFileInfo::exists(m_home->filePath(QStringLiteral("run/tavrel.lumaret"))));

    QProcess *next = start(LUMARET_EXECUTABLE);
    QVERIFY(waitForLog(QStringLiteral("Device Pixel Ratio:"), 20000, 2));
    QVERIFY(sendWhenHandled(next, SIGTERM));
    int exitCode = 0;
    QVERIFY(finish(next, &exitCode));
    QCOMPARE(exitCode, 0);
    QCOMPARE(log().count(QLatin1String("=== App Start ===")), 2);
    QCOMPARE(log().count(QLatin1String("Normal Exit")), 1);
}

void TestStartup::missingUserInterfaceExitsWithMinusOne()
{
    QProcess *app = start(LUMARET_NOUI_EXECUTABLE);
    int exitCode = 0;
    QVERIFY(finish(app, &exitCode));
    QCOMPARE(exitCode, 255);
    QVERIFY(QString::fromLocal8Bit(app->readAll())
                    .contains(QLatin1String("Failed to load QML root object. Exiting.")));
    QVERIFY(log().endsWith(QLatin1String(": Failed to load QML root object. Exiting.\n")));
    QVERIFY(!log().contains(QLatin1String("Normal Exit")));
}

void TestStartup::fatalSignalLeavesADump()
{
    QProcess *app = start(LUMARET_EXECUTABLE);
    QVERIFY(waitForLog(QStringLiteral("Device Pixel Ratio:")));
    QVERIFY(sendWhenHandled(app, SIGSEGV));
    QVERIFY(app->waitForFinished(60000));
    QCOMPARE(app->exitStatus(), QProcess::CrashExit);
    QCOMPARE(app->exitCode(), int(SIGSEGV));

    const QDir data(m_home->filePath(QStringLiteral(".local/share/Tavrel/Lumaret")));
    const QStringList dumps = data.entryList({ QStringLiteral("lumaret_1.1.1_*.dmp") }, QDir::Files);
    QCOMPARE(dumps.size(), 1);
    QFile dump(data.filePath(dumps.first()));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    QVERIFY(dump.readAll().contains("\nsignal: 11 SIGSEGV\n"));
    QVERIFY(!log().contains(QLatin1String("Normal Exit")));
}

QTEST_GUILESS_MAIN(TestStartup)

#include "tst_startup.moc"
