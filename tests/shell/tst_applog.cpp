#include "displaytouser.h"
#include "messagehandler.h"
#include "statuspresenter.h"

#include <memory>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

Q_LOGGING_CATEGORY(otherCategory, "service.communications", QtDebugMsg)

namespace {

// Stands in for Qt's default handler, which the application's handler passes every message on to.
QMutex forwardedMutex;
QStringList forwarded;

void recordingHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker locker(&forwardedMutex);
    forwarded.append(message);
}

QStringList forwardedMessages()
{
    QMutexLocker locker(&forwardedMutex);
    return forwarded;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of each entry, without its time stamp; checks that every stamp reads as a date.
QStringList entries(const QString &path)
{
    static const QRegularExpression stamp(
            QStringLiteral("^(\\w{3} \\w{3} +\\d+ \\d\\d:\\d\\d:\\d\\d \\d{4}): "));
    QStringList texts;
    QString content = QString::fromUtf8(readAll(path));
    if (content.endsWith(QLatin1Char('\n')))
        content.chop(1);
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = stamp.match(line);
        if (match.hasMatch()) {
            if (!QDateTime::fromString(match.captured(1), Qt::TextDate).isValid())
                return { QStringLiteral("bad time stamp: ") + line };
            texts.append(line.mid(match.capturedLength()));
        } else if (!texts.isEmpty()) {
            texts.last() += QLatin1Char('\n') + line;
        }
    }
    return texts;
}

}

class TestAppLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void rotation_data();
    void rotation();
    void entryFormat();
    void bannerForwarding_data();
    void bannerForwarding();
    void noBannerAfterPresenterIsCleared();
    void unwritableFolderKeepsBannerAndHandler();
    void entriesFromManyThreadsStayWhole();
};

void TestAppLog::initTestCase()
{
    qInstallMessageHandler(recordingHandler);
    AppLog::installMessageHandler();
}

void TestAppLog::cleanup()
{
    AppLog::setStatusPresenter(nullptr);
}

void TestAppLog::rotation_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("rotated");

    QTest::newRow("empty") << qint64(0) << false;
    QTest::newRow("exactly 32 MiB") << AppLog::rotationSize << false;
    QTest::newRow("one byte over") << AppLog::rotationSize + 1 << true;
}

void TestAppLog::rotation()
{
    QFETCH(qint64, size);
    QFETCH(bool, rotated);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile log(dir.filePath(QStringLiteral("app.log")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    QVERIFY(log.resize(size));
    log.close();
    QFile old(dir.filePath(QStringLiteral("app.log.old")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older generation\n");
    old.close();

    AppLog::openLogFile(QDir(dir.path()));

    const QStringList written = entries(log.fileName());
    if (rotated) {
        QCOMPARE(QFileInfo(old.fileName()).size(), size);
        QCOMPARE(written, QStringList { QStringLiteral("\n\n=== App Start ===\n") });
    } else {
        QCOMPARE(readAll(old.fileName()), QByteArray("an older generation\n"));
        QVERIFY(QFileInfo(log.fileName()).size() > size);
        QFile appended(log.fileName());
        QVERIFY(appended.open(QIODevice::ReadOnly));
        QVERIFY(appended.seek(size));
        QVERIFY(appended.readAll().endsWith(": \n\n=== App Start ===\n\n"));
    }
}

void TestAppLog::entryFormat()
{
    QTemporaryDir dir;
    AppLog::openLogFile(QDir(dir.path()));
    const QString path = dir.filePath(QStringLiteral("app.log"));

    qInfo() << "plain" << QStringLiteral("quoted");
    qDebug("Grüße ✓ %d", 42);
    qWarning("first line\nsecond line");

    QCOMPARE(entries(path),
             (QStringList { QStringLiteral("\n\n=== App Start ===\n"),
                            QStringLiteral("plain \"quoted\""), QStringLiteral("Grüße ✓ 42"),
                            QStringLiteral("first line\nsecond line") }));
    // Every message also reaches the handler installed before.
    QVERIFY(forwardedMessages().endsWith(QStringLiteral("first line\nsecond line")));
}

void TestAppLog::bannerForwarding_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("failure");

    QTest::newRow("info for the user") << 0 << true << false;
    QTest::newRow("warning for the user") << 1 << true << true;
    QTest::newRow("debug for the user") << 2 << false << false;
    QTest::newRow("info, default category") << 3 << false << false;
    QTest::newRow("info, other category") << 4 << false << false;
    QTest::newRow("warning, other category") << 5 << false << false;
}

void TestAppLog::bannerForwarding()
{
    QFETCH(int, kind);
    QFETCH(bool, shown);
    QFETCH(bool, failure);

    QTemporaryDir dir;
    AppLog::openLogFile(QDir(dir.path()));
    StatusPresenter status;
    AppLog::setStatusPresenter(&status);
    QSignalSpy spy(&status, &StatusPresenter::newMessage);
    QSignalSpy failures(&status, &StatusPresenter::newFailure);

    const QString text = QStringLiteral("Connected to display");
    switch (kind) {
    case 0:
        qCInfo(displayToUser).noquote() << text;
        break;
    case 1:
        qCWarning(displayToUser).noquote() << text;
        break;
    case 2:
        qCDebug(displayToUser).noquote() << text;
        break;
    case 3:
        qInfo().noquote() << text;
        break;
    case 4:
        qCInfo(otherCategory).noquote() << text;
        break;
    case 5:
        qCWarning(otherCategory).noquote() << text;
        break;
    }

    // A failure shows in the banner like news, and goes on to the error notices.
    QCOMPARE(spy.size(), shown ? 1 : 0);
    if (shown)
        QCOMPARE(spy.at(0).at(0).toString(), text);
    QCOMPARE(failures.size(), failure ? 1 : 0);
    if (failure)
        QCOMPARE(failures.at(0).at(0).toString(), text);
    QCOMPARE(entries(dir.filePath(QStringLiteral("app.log"))).last(), text);
}

void TestAppLog::noBannerAfterPresenterIsCleared()
{
    QTemporaryDir dir;
    AppLog::openLogFile(QDir(dir.path()));
    auto status = std::make_unique<StatusPresenter>();
    AppLog::setStatusPresenter(status.get());
    QSignalSpy spy(status.get(), &StatusPresenter::newMessage);

    AppLog::setStatusPresenter(nullptr);
    qCInfo(displayToUser) << "After shut-down";

    QCOMPARE(spy.size(), 0);
    QCOMPARE(entries(dir.filePath(QStringLiteral("app.log"))).last(),
             QStringLiteral("After shut-down"));
}

void TestAppLog::unwritableFolderKeepsBannerAndHandler()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing/folder"));
    AppLog::openLogFile(QDir(missing));
    QVERIFY(!QFile::exists(missing + QLatin1String("/app.log")));

    StatusPresenter status;
    AppLog::setStatusPresenter(&status);
    QSignalSpy spy(&status, &StatusPresenter::newMessage);
    qCInfo(displayToUser) << "No log file";
    QCOMPARE(spy.size(), 1);
    QVERIFY(forwardedMessages().endsWith(QStringLiteral("No log file")));
}

void TestAppLog::entriesFromManyThreadsStayWhole()
{
    QTemporaryDir dir;
    AppLog::openLogFile(QDir(dir.path()));
    StatusPresenter status;
    AppLog::setStatusPresenter(&status);
    int shown = 0;
    QObject receiver;
    connect(&status, &StatusPresenter::newMessage, &receiver, [&shown] { ++shown; });

    constexpr int threadCount = 8;
    constexpr int messageCount = 400;
    const QString payload(300, QLatin1Char('x'));
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back(QThread::create([t, &payload] {
            for (int m = 0; m < messageCount; ++m) {
                if (m % 2)
                    qCInfo(displayToUser, "T%d-M%d-%s", t, m, qPrintable(payload));
                else
                    qInfo("T%d-M%d-%s", t, m, qPrintable(payload));
            }
        }));
        threads.back()->start();
    }
    for (auto &thread : threads)
        QVERIFY(thread->wait(60000));

    const QRegularExpression whole(QStringLiteral("^T(\\d+)-M(\\d+)-x{300}$"));
    QSet<QString> seen;
    const QStringList written = entries(dir.filePath(QStringLiteral("app.log")));
    for (const QString &entry : written.mid(1)) {
        const QRegularExpressionMatch match = whole.match(entry);
        QVERIFY2(match.hasMatch(), qPrintable(entry.left(80)));
        seen.insert(match.captured(1) + QLatin1Char('/') + match.captured(2));
    }
    QCOMPARE(written.size() - 1, threadCount * messageCount);
    QCOMPARE(seen.size(), threadCount * messageCount);
    // The banner's share arrives on this thread through its event queue.
    QTRY_COMPARE(shown, threadCount * messageCount / 2);
}

QTEST_GUILESS_MAIN(TestAppLog)

#include "tst_applog.moc"
