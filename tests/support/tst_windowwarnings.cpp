// Which messages fail a window test function (windowwarnings.h): each is given, as the window
// gives it, in a test function of a program of its own, whose outcome is read from its exit.
#include "windowwarnings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace {

// The message the program run as a probe gives, from its environment.
struct ProbeMessage
{
    // These defaults do not survive probeMessage(), which assigns every field from the
    // environment.
    QtMsgType type = QtWarningMsg;
    QByteArray category;
    QByteArray text;
    bool expected = false;
};

// An unset type variable would read as 0, which is QtDebugMsg, but main() runs the probe only when
// that variable is set.
ProbeMessage probeMessage()
{
    ProbeMessage message;
    message.type = QtMsgType(qEnvironmentVariableIntValue("LUMARET_PROBE_TYPE"));
    message.category = qgetenv("LUMARET_PROBE_CATEGORY");
    message.text = qgetenv("LUMARET_PROBE_TEXT");
    // Presence alone counts here, so even a value of "0" would mark the message as expected.
    message.expected = qEnvironmentVariableIsSet("LUMARET_PROBE_EXPECTED");
    return message;
}

}

// The probe: one test function that gives the message, with the window's warnings failing it.
class WindowWarningProbe : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test has its own message handler in place by the time initTestCase runs, so the window's
    // handler can pass messages on to it.
    void initTestCase() { TestSupport::failOnWindowWarnings(); }
    void giveTheMessage()
    {
        const ProbeMessage message = probeMessage();
        // This has to precede the message: Qt Test matches type and exact text when the message
        // arrives, and fails the function if an ignored message never comes.
        if (message.expected)
            QTest::ignoreMessage(message.type, message.text.constData());
        // An empty category becomes "default", the name isWindowWarning() compares with for plain
        // messages. The logger keeps only the pointer, so `message` must outlive it.
        const QMessageLogger logger(__FILE__, __LINE__, Q_FUNC_INFO,
                                    message.category.isEmpty() ? "default" : message.category.constData());
        // The "%s" format keeps a percent sign in the text from being read as a conversion.
        if (message.type == QtCriticalMsg)
            logger.critical("%s", message.text.constData());
        else if (message.type == QtInfoMsg)
            logger.info("%s", message.text.constData());
        else
            logger.warning("%s", message.text.constData());
    }
};

// Each row runs in a child process because a message that fails its test function would otherwise
// fail this test too.
class TestWindowWarnings : public QObject
{
    Q_OBJECT

private slots:
    void failsTheFunction_data();
    void failsTheFunction();
};

void TestWindowWarnings::failsTheFunction_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("expected"); // the function expects it (QTest::ignoreMessage)
    QTest::addColumn<bool>("fails");

    // The row's values must have exactly the column's type, so the enum values are held as int.
    const int warning = QtWarningMsg;
    const int critical = QtCriticalMsg;
    QTest::newRow("a warning of the QML engine")
            << warning << QByteArray() << QByteArray("Page.qml:3: TypeError: x is null") << false << true;
    QTest::newRow("a critical message of the window's own code")
            << critical << QByteArray()
            << QByteArray("TableSurfacePlot: failed to load shader :/shaders/x.qsb") << false << true;
    QTest::newRow("a critical message of Qt Quick")
            << critical << QByteArray("qt.scenegraph.general") << QByteArray("no context") << false << true;
    QTest::newRow("a warning of an image read")
            << warning << QByteArray("qt.gui.imageio")
            << QByteArray("libpng warning: iCCP: known incorrect sRGB profile") << false << true;
    // The category matches because the check is a prefix, "qt.gui.imageio", with no dot after it.
    QTest::newRow("a critical message of an image read")
            << critical << QByteArray("qt.gui.imageio.jpeg") << QByteArray("Corrupt JPEG data") << false
            << true;
    QTest::newRow("a warning the function expects")
            << warning << QByteArray() << QByteArray("warned on purpose") << true << false;
    QTest::newRow("a warning of the network")
            << warning << QByteArray("qt.network.ssl") << QByteArray("no certificates") << false << false;
    QTest::newRow("a critical message of a service's own category")
            << critical << QByteArray("lumaret.comms") << QByteArray("call failed") << false << false;
    QTest::newRow("the offscreen platform's")
            << warning << QByteArray("qt.qpa.plugin")
            << QByteArray("This plugin does not support propagateSizeHints()") << false << false;
    // The type rules this one out before its category, which would count as the window's, is
    // looked at.
    QTest::newRow("an information")
            << int(QtInfoMsg) << QByteArray() << QByteArray("Autoread") << false << false;
}

void TestWindowWarnings::failsTheFunction()
{
    QFETCH(int, type);
    QFETCH(QByteArray, category);
    QFETCH(QByteArray, text);
    QFETCH(bool, expected);
    QFETCH(bool, fails);

    QProcess probe;
    // The child inherits this process's environment, and the probe variables go into the copy
    // only, so this process never turns into a probe itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMARET_PROBE_TYPE"), QString::number(type));
    environment.insert(QStringLiteral("LUMARET_PROBE_CATEGORY"), QString::fromLatin1(category));
    environment.insert(QStringLiteral("LUMARET_PROBE_TEXT"), QString::fromLatin1(text));
    if (expected)
        environment.insert(QStringLiteral("LUMARET_PROBE_EXPECTED"), QStringLiteral("1"));
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    // The same executable is started again, with the one function to run as its argument.
    probe.start(QCoreApplication::applicationFilePath(), { QStringLiteral("giveTheMessage") });
    QVERIFY(probe.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(probe.readAll());
    // A crash also ends the process, and its exit code would say nothing about the message.
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    // QTest::qExec() returns non-zero when a function failed: a row with `fails` true needs an
    // exit code such as 1, one with false needs 0.
    QVERIFY2((probe.exitCode() != 0) == fails, qPrintable(output));
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // The type variable chooses the role, and without this branch each child would run the whole
    // table and start children of its own.
    if (qEnvironmentVariableIsSet("LUMARET_PROBE_TYPE")) {
        WindowWarningProbe probe;
        return QTest::qExec(&probe, argc, argv);
    }
    TestWindowWarnings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowwarnings.moc"
