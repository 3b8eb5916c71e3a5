/*
 * Exercises the HTTP and WebSocket side of DeviceSimulator as a network client would: firmware
 * upload with its progress reports, log listing, download and deletion, the diagnostics bundle,
 * and planned faults. Qt Test calls init() and cleanup() around each test function and each data
 * row, so one case's logs, faults and recorded requests do not reach the next. Most requests go
 * through get(), which blocks until the reply ends and returns a plain Answer, with logUrl()
 * building the log server addresses. The tests then compare what the client received with what the
 * simulator recorded or holds. The hash checks also need the xxhsum program on the search path.
 */
#include "devicesimulator.h"

#include <memory>

#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

namespace {

// Copy of a finished reply, so that a test can compare its parts after the reply itself is given
// up for deletion.
struct Answer
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Stays 0 when no response head arrived, because a missing status attribute converts to 0. The
    // silent and dropped rows of httpFaults() rely on this.
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

} // namespace

class TestDeviceSimHttp : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test recognises init(), cleanup() and the names ending in _data by their spelling. The
    // other slots run as tests, in the order declared here.
    void init();
    void cleanup();

    void firmwareUploadIsParsedAndInstalled();
    void firmwareUploadRefusals();
    void logListAndDownloadsMatchXxhsum();
    void logNamesNeedingEncoding();
    void finishAndClearLogs();
    void logsServedFromDisk();
    void doubleSlashTargets();
    void logServerErrors_data();
    void logServerErrors();
    void diagnosticsBundle();
    void httpFaults_data();
    void httpFaults();
    void stopWithOpenConnections();

private:
    // A transferTimeoutMs of 0 sets no limit on the request itself; the wait inside still ends
    // after 10 seconds.
    Answer get(const QUrl &url, int transferTimeoutMs = 0);
    /// A request URL as the log download builds it: base path "/" followed by the suffix.
    QUrl logUrl(const QString &suffix, const QString &query = {}) const;
    QJsonObject logList();
    // Returns at once with the upload under way. The caller waits for finished and calls
    // deleteLater() on the reply.
    QNetworkReply *postFirmware(const QByteArray &data, const QByteArray &fieldName = "file");

    // Declared before m_net so that plain destruction also takes the client down first, the same
    // order as in cleanup().
    std::unique_ptr<DeviceSimulator> m_sim;
    std::unique_ptr<QNetworkAccessManager> m_net;
};

void TestDeviceSimHttp::init()
{
    m_sim = std::make_unique<DeviceSimulator>();
    QString error;
    // A failed check returns from init() at once and Qt Test then skips the test function, so no
    // test runs against a simulator that did not start.
    QVERIFY2(m_sim->start(&error), qPrintable(error));
    m_net = std::make_unique<QNetworkAccessManager>();
}

void TestDeviceSimHttp::cleanup()
{
    // The manager owns its replies, so this ends the ones still open while the simulator is still
    // there.
    m_net.reset();
    m_sim.reset();
}

Answer TestDeviceSimHttp::get(const QUrl &url, int transferTimeoutMs)
{
    QNetworkRequest request(url);
    // Without this limit, a request the server leaves unanswered would only end with the 10 second
    // wait below, and the reply would carry no error.
    if (transferTimeoutMs > 0)
        request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply *reply = m_net->get(request);
    // Creating the spy after get() loses nothing: the reply finishes through the event loop, which
    // first runs again in wait().
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait(10000))
        qWarning() << "no answer from" << url;
    // A timed-out reply may already be closed, and reading a closed device gives a warning and no
    // data, hence the isOpen() test. A body cut off by the server is still returned, which
    // logsServedFromDisk() needs.
    Answer answer { reply->error(),
                    reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                    reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
                    reply->isOpen() ? reply->readAll() : QByteArray() };
    // Deletion waits for the event loop, so the spy above still has a live object when it goes out
    // of scope.
    reply->deleteLater();
    return answer;
}

QUrl TestDeviceSimHttp::logUrl(const QString &suffix, const QString &query) const
{
    QUrl url = m_sim->logServerUrl();
    // DecodedMode takes the suffix literally, so log names go in unencoded. With a base path of
    // "/" and the suffix "/logs.json" the result is "//logs.json".
    url.setPath(url.path(QUrl::FullyDecoded) + suffix, QUrl::DecodedMode);
    // The query has to be percent-encoded by the caller: StrictMode keeps "%2B" as it stands and
    // does not repair malformed input.
    if (!query.isEmpty())
        url.setQuery(query, QUrl::StrictMode);
    return url;
}

QJsonObject TestDeviceSimHttp::logList()
{
    const Answer answer = get(logUrl(QStringLiteral("/logs.json")));
    // A failed request gives an empty object, so callers see an empty "fileInfo" array. A test
    // that expects an empty list should check the request in another way too.
    if (answer.error != QNetworkReply::NoError)
        return {};
    return QJsonDocument::fromJson(answer.body).object();
}

QNetworkReply *TestDeviceSimHttp::postFirmware(const QByteArray &data, const QByteArray &fieldName)
{
    // The request the application sends: one part, octet-stream, the file name "update.bin".
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QVariant("application/octet-stream"));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QVariant("form-data; name=\"" + fieldName + "\"; filename=\"update.bin\""));
    part.setBody(data);
    multiPart->append(part);
    QNetworkReply *reply = m_net->post(QNetworkRequest(m_sim->uploadUrl()), multiPart);
    // The form must live as long as the upload reads from it. As a child of the reply it is
    // deleted together with it.
    multiPart->setParent(reply);
    return reply;
}

void TestDeviceSimHttp::firmwareUploadIsParsedAndInstalled()
{
    QWebSocket socket;
    QList<QJsonObject> reports;
    connect(&socket, &QWebSocket::textMessageReceived, this, [&](const QString &text) {
        reports.append(QJsonDocument::fromJson(text.toUtf8()).object().value("result").toObject());
    });
    socket.open(m_sim->installSocketUrl());
    // The upload starts only once the simulator counts this socket, otherwise the first
    // "verifying" report could be sent before anyone listens.
    QTRY_COMPARE(m_sim->installSocketCount(), 1);

    // 7 * i alone would repeat every 256 bytes; adding i / 251 shifts the pattern, so a lost or
    // swapped block shows up in the comparison. At i = 251 the sum is 1757 + 1 = 1758, which gives
    // the byte 222.
    QByteArray image(300 * 1024, Qt::Uninitialized);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 7 + i / 251) & 0xff);
    // Four bytes replace four, so the size stays 300 * 1024 = 307200, the number expected in the
    // request summary below.
    image.replace(1000, 4, "\r\n--"); // a body that looks like a delimiter must survive
    QNetworkReply *reply = postFirmware(image);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    reply->deleteLater();

    const QList<FirmwareUpload> uploads = m_sim->firmwareUploads();
    QCOMPARE(uploads.size(), 1);
    QCOMPARE(uploads[0].fieldName, QStringLiteral("file"));
    QCOMPARE(uploads[0].fileName, QStringLiteral("update.bin"));
    QCOMPARE(uploads[0].contentType, QStringLiteral("application/octet-stream"));
    QVERIFY(uploads[0].data == image);
    QCOMPARE(m_sim->requests("HTTP POST").value(0).summary,
             QStringLiteral("/upload file=update.bin 307200 bytes"));

    // The installation is reported step by step until it is complete.
    QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty() && reports.last().value("state") == "complete",
                             5000);
    QCOMPARE(reports.first().value("state").toString(), QStringLiteral("verifying"));
    // Starting at -1 lets a first report of 0 pass. Progress may repeat a value but must not fall,
    // and has to end at 100.
    int last = -1;
    for (const QJsonObject &report : std::as_const(reports)) {
        QVERIFY(report.value("progress").toInt() >= last);
        last = report.value("progress").toInt();
        QVERIFY(!report.value("message").toString().isEmpty());
        QVERIFY(report.value("ts").toDouble() > 1e18);
    }
    QCOMPARE(last, 100);

    // An installation the display rejects ends in "failed".
    reports.clear();
    m_sim->setInstallSucceeds(false);
    reply = postFirmware("bad image");
    QSignalSpy again(reply, &QNetworkReply::finished);
    QVERIFY(again.wait(10000));
    reply->deleteLater();
    QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty() && reports.last().value("state") == "failed", 5000);
}

void TestDeviceSimHttp::firmwareUploadRefusals()
{
    // No part named "file": refused and not recorded.
    QNetworkReply *reply = postFirmware("x", "image");
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 400);
    reply->deleteLater();
    QVERIFY(m_sim->firmwareUploads().isEmpty());

    // A display that declines the image closes the connection without an answer. Qt's client
    // sends the form again once, then reports the closed connection (on Linux not error 99).
    m_sim->injectHttpFault(QStringLiteral("/upload"), { 0, 0, false, true, -1 });
    reply = postFirmware(QByteArray(64 * 1024, 'x'));
    QSignalSpy declined(reply, &QNetworkReply::finished);
    QVERIFY(declined.wait(10000));
    QCOMPARE(reply->error(), QNetworkReply::RemoteHostClosedError);
    reply->deleteLater();
    // One POST with the wrong field name plus two attempts at the dropped one make 3: requests are
    // recorded even when they are refused or dropped.
    QCOMPARE(m_sim->requestCount("HTTP POST"), 3);
    QVERIFY(m_sim->firmwareUploads().isEmpty());

    // Only "/upload" takes a POST, and only "/ws" is a WebSocket.
    QCOMPARE(get(QUrl(m_sim->uploadUrl().toString().replace("/upload", "/other"))).status, 404);
    QWebSocket socket;
    QSignalSpy closed(&socket, &QWebSocket::disconnected);
    // This also makes the warning a requirement: Qt Test fails the function if the message does
    // not appear.
    QTest::ignoreMessage(QtWarningMsg,
                         "WebSocket received but no slots connected to "
                         "QWebSocketServer::newConnection or request not handled");
    // Only the path changes to "/wss". The "ws" of the scheme has no slash in front of it and is
    // left alone.
    socket.open(QUrl(m_sim->installSocketUrl().toString().replace("/ws", "/wss")));
    QVERIFY(closed.wait(5000));
    QCOMPARE(m_sim->installSocketCount(), 0);
}

void TestDeviceSimHttp::logListAndDownloadsMatchXxhsum()
{
    const QJsonObject list = logList();
    const QJsonArray files = list.value("fileInfo").toArray();
    QCOMPARE(files.size(), 3);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    qint64 used = 0;
    for (const QJsonValue &value : files) {
        const QJsonObject info = value.toObject();
        const QString name = info.value("name").toString();
        // The name has to carry a title, a duration in seconds and a date with time, as in
        // "bench-30s-20240502-080001.tvlo".
        QVERIFY(QRegularExpression("^(.+)-(\\d+)s-(\\d{8}-\\d{6})\\.tvlo$").match(name).hasMatch());
        const Answer download = get(logUrl("/logs/" + name));
        QCOMPARE(download.error, QNetworkReply::NoError);
        QCOMPARE(download.body.size(), info.value("size").toInteger());
        used += download.body.size();

        // An independent tool judges the hash: xxhsum's XXH64 of the downloaded bytes.
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(download.body);
        // Closing flushes the data to disk, so that the other process reads the complete file.
        file.close();
        QProcess xxhsum;
        xxhsum.start("xxhsum", { "-H1", file.fileName() });
        // Also false when xxhsum cannot be started, so the test fails on a machine without it.
        QVERIFY(xxhsum.waitForFinished(10000));
        QCOMPARE(xxhsum.exitCode(), 0);
        // xxhsum prints the hash, then spaces and the file name; the first section is the hash
        // alone.
        const QString hash = QString::fromLatin1(xxhsum.readAllStandardOutput()).section(' ', 0, 0);
        QCOMPARE(info.value("xxhash").toString(), hash);
        QVERIFY(QRegularExpression("^[0-9a-f]{16}$").match(hash).hasMatch());
    }
    QCOMPARE(list.value("bytesUsed").toInteger(), used);
    QVERIFY(list.value("bytesTotal").toInteger() > used);
}

void TestDeviceSimHttp::logNamesNeedingEncoding()
{
    // "+" must not be read as a space: "a+b" and "a b" are two logs.
    m_sim->clearLogFiles();
    // The two contents differ, so the body shows which log was picked: a server that turned "+"
    // into a space would answer "space".
    m_sim->setLogFile("lap a+b-10s-20240101-000000.tvlo", "plus");
    m_sim->setLogFile("lap a b-10s-20240101-000000.tvlo", "space");
    const QString plus = "lap a+b-10s-20240101-000000.tvlo";
    const QByteArray encoded = QUrl::toPercentEncoding(plus);
    QVERIFY(encoded.contains("%20") && encoded.contains("%2B"));

    QUrl url = m_sim->logServerUrl();
    // logUrl() does not fit here: its DecodedMode would encode the percent signs again and turn
    // "%2B" into "%252B". TolerantMode accepts the name as already encoded.
    url.setPath("//logs/" + encoded, QUrl::TolerantMode);
    QCOMPARE(get(url).body, QByteArray("plus"));
    QVERIFY(m_sim->requests("HTTP GET").last().summary.startsWith("/logs/lap%20a%2Bb-10s"));

    QCOMPARE(get(logUrl("/logs-clear", "file=" + QString::fromLatin1(encoded))).status, 200);
    // Only the log with "+" may be gone. This checks the decoding of the query separately from
    // that of the path.
    QCOMPARE(m_sim->logFiles().keys(), QStringList { "lap a b-10s-20240101-000000.tvlo" });
}

void TestDeviceSimHttp::finishAndClearLogs()
{
    const int before = int(m_sim->logFiles().size());
    QCOMPARE(get(logUrl("/log-control", "action=finish")).status, 200);
    // The second finish follows directly and may fall within the same second, yet it has to
    // produce a log with a name of its own.
    QCOMPARE(get(logUrl("/log-control", "action=finish")).status, 200);
    const QJsonArray files = logList().value("fileInfo").toArray();
    QCOMPARE(files.size(), before + 2);
    QStringList names;
    for (const QJsonValue &v : files)
        names.append(v.toObject().value("name").toString());
    names.removeDuplicates();
    // The size is unchanged after removing duplicates only if all names differ. With three logs at
    // the start this is 5.
    QCOMPARE(names.size(), before + 2);
    const QRegularExpression pattern("^bench-(\\d+)s-(\\d{8}-\\d{6})\\.tvlo$");
    QCOMPARE(std::count_if(names.begin(), names.end(),
                           [&](const QString &n) { return pattern.match(n).hasMatch(); }),
             qsizetype(before + 2));

    // Without a "file" query the request deletes all logs; with one it deletes just the named log.
    QCOMPARE(get(logUrl("/logs-clear")).status, 200);
    const QJsonObject empty = logList();
    QVERIFY(empty.value("fileInfo").toArray().isEmpty());
    QCOMPARE(empty.value("bytesUsed").toInteger(), 0);
}

void TestDeviceSimHttp::logsServedFromDisk()
{
    // A log larger than the server's socket queue, so that it goes out in many pieces.
    QTemporaryDir dir;
    const QString path = dir.filePath("big.tvlo");
    // 9437201 bytes. The extra 17 keep the size from being a multiple of a usual block size, so
    // the last piece is a short one.
    QByteArray data(9 * 1024 * 1024 + 17, Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char((i * 7919) >> 5);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(data), data.size());
    }
    m_sim->clearLogFiles();
    // A path that cannot be served is refused with false and leaves no entry, as the logNames()
    // check below confirms.
    QVERIFY(!m_sim->setLogFileFromDisk("missing-1s-20240101-000000.tvlo", dir.filePath("none")));
    const QString name = "disk-9s-20240101-000000.tvlo";
    QVERIFY(m_sim->setLogFileFromDisk(name, path));
    m_sim->setLogFile("memory-1s-20240101-000000.tvlo", "small");
    QCOMPARE(m_sim->logNames(), (QStringList { name, "memory-1s-20240101-000000.tvlo" }));

    const QJsonObject list = logList();
    const QJsonObject info = list.value("fileInfo").toArray().first().toObject();
    QCOMPARE(info.value("name").toString(), name);
    QCOMPARE(info.value("size").toInteger(), data.size());
    QProcess xxhsum;
    xxhsum.start("xxhsum", { "-H1", path });
    QVERIFY(xxhsum.waitForFinished(10000));
    QCOMPARE(info.value("xxhash").toString(),
             QString::fromLatin1(xxhsum.readAllStandardOutput()).section(' ', 0, 0));
    // The 5 is the length of "small", so logs on disk and in memory are added up together: 9437206
    // bytes.
    QCOMPARE(list.value("bytesUsed").toInteger(), data.size() + 5);

    // Whole, then cut short as planned: the head promises it all, the body stops.
    QCOMPARE(get(logUrl("/logs/" + name)).body, data);
    // The route "/logs/" also covers the log names below it. The last value ends the body after
    // 1000000 bytes, and the count of 1 limits the fault to one request; a repeat by the client
    // would return the whole log and fail the comparison.
    m_sim->injectHttpFault("/logs/", { 0, 0, false, true, 1, 1000000 });
    QCOMPARE(get(logUrl("/logs/" + name)).body, data.left(1000000));

    QCOMPARE(get(logUrl("/logs-clear", "file=" + name)).status, 200);
    QCOMPARE(m_sim->logNames(), QStringList { "memory-1s-20240101-000000.tvlo" });
    QVERIFY(QFile::exists(path)); // the simulator's own copy of the file is left alone
}

void TestDeviceSimHttp::doubleSlashTargets()
{
    // Qt's client folds "//logs.json" into "/logs.json"; other clients send the joined path as
    // it is, and the server reads both, keep-alive requests on one connection included.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHostIPv6, m_sim->ports().logs);
    QVERIFY(socket.waitForConnected(5000));
    const QByteArray name = "bench-30s-20240502-080001.tvlo";
    // Both requests go out in one write, before any answer is read. The blank line after each head
    // is what separates them.
    socket.write("GET //logs.json HTTP/1.1\r\nHost: x\r\n\r\nGET //logs/" + name +
                 " HTTP/1.1\r\nHost: x\r\n\r\n");
    QByteArray received;
    const QByteArray expected = m_sim->logFiles().value(QString::fromLatin1(name));
    // Answers come back in request order, so the log's bytes mark the end of both. The socket
    // waits here do not run this thread's event loop, so the simulator has to answer without it.
    while (!received.endsWith(expected) && socket.waitForReadyRead(5000))
        received += socket.readAll();
    QCOMPARE(received.count("HTTP/1.1 200 OK\r\n"), 2);
    QVERIFY(received.contains("\"fileInfo\""));
    QVERIFY(received.endsWith(expected));
    const QList<SimRequest> requests = m_sim->requests("HTTP GET");
    QCOMPARE(requests.size(), 2);
    // The summary keeps the target as it was sent, with both slashes, unlike requests that Qt's
    // client has folded.
    QCOMPARE(requests[0].summary, QStringLiteral("//logs.json"));
    QCOMPARE(requests[1].summary, "//logs/" + QString::fromLatin1(name));
}

void TestDeviceSimHttp::logServerErrors_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("status");
    QTest::newRow("unknown log") << "/logs/none-1s-20240101-000000.tvlo"
                                 << "" << 404;
    QTest::newRow("delete unknown log") << "/logs-clear"
                                        << "file=none.tvlo" << 404;
    QTest::newRow("unknown action") << "/log-control"
                                    << "action=explode" << 400;
    QTest::newRow("unknown path") << "/logs.xml"
                                  << "" << 404;
    // An empty suffix leaves the bare base path. It is the one row that succeeds.
    QTest::newRow("web page") << ""
                              << "" << 200;
}

void TestDeviceSimHttp::logServerErrors()
{
    QFETCH(QString, suffix);
    QFETCH(QString, query);
    QFETCH(int, status);
    const int before = int(m_sim->logFiles().size());
    QCOMPARE(get(logUrl(suffix, query)).status, status);
    // None of these requests may add or remove a log, whether refused or not.
    QCOMPARE(m_sim->logFiles().size(), before);
}

void TestDeviceSimHttp::diagnosticsBundle()
{
    const Answer answer = get(m_sim->diagUrl());
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.contentType, QByteArray("application/zip"));
    // The signature that opens a zip file's first entry.
    QVERIFY(answer.body.startsWith("PK\x03\x04"));
    QCOMPARE(answer.body, m_sim->diagBundle());
    m_sim->setDiagBundle("other bytes");
    QCOMPARE(get(m_sim->diagUrl()).body, QByteArray("other bytes"));
    // The path must match in full; one extra character after it is an unknown path.
    QCOMPARE(get(QUrl(m_sim->diagUrl().toString() + "x")).status, 404);
}

void TestDeviceSimHttp::httpFaults_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("faultStatus");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<int>("expectedStatus");
    QTest::addColumn<int>("expectedError");
    QTest::newRow("diag 500") << "/diag" << 500 << false << false << 500
                              << int(QNetworkReply::InternalServerError);
    // Nothing ever arrives for a silent fault, so the client's own 500 ms limit ends the request,
    // which Qt reports as a cancelled operation.
    QTest::newRow("diag silent") << "/diag" << 0 << true << false << 0
                                 << int(QNetworkReply::OperationCanceledError);
    QTest::newRow("diag dropped") << "/diag" << 0 << false << true << 0
                                  << int(QNetworkReply::RemoteHostClosedError);
    QTest::newRow("list 503") << "/logs.json" << 503 << false << false << 503
                              << int(QNetworkReply::ServiceUnavailableError);
    QTest::newRow("list silent") << "/logs.json" << 0 << true << false << 0
                                 << int(QNetworkReply::OperationCanceledError);
    QTest::newRow("list dropped") << "/logs.json" << 0 << false << true << 0
                                  << int(QNetworkReply::RemoteHostClosedError);
}

void TestDeviceSimHttp::httpFaults()
{
    QFETCH(QString, route);
    QFETCH(int, faultStatus);
    QFETCH(bool, silent);
    QFETCH(bool, drop);
    QFETCH(int, expectedStatus);
    QFETCH(int, expectedError);
    const QUrl url = route == "/diag" ? m_sim->diagUrl() : logUrl(route);
    // Every request while the fault stands: Qt's client repeats a GET once when the connection
    // closes without an answer.
    m_sim->injectHttpFault(route, { faultStatus, 0, silent, drop, -1 });
    const Answer faulty = get(url, 500);
    QCOMPARE(int(faulty.error), expectedError);
    QCOMPARE(faulty.status, expectedStatus);
    // With a count of -1 the fault does not run out by itself, so it has to be cleared before the
    // route can answer normally again.
    m_sim->clearHttpFaults();
    QCOMPARE(get(url).status, 200);

    // A delay holds the answer back; a client that gives up first sees a time-out.
    m_sim->injectHttpFault(route, { 0, 1000, false, false, 1 });
    QCOMPARE(int(get(url, 200).error), int(QNetworkReply::OperationCanceledError));
    QCOMPARE(get(url).status, 200);
}

void TestDeviceSimHttp::stopWithOpenConnections()
{
    QWebSocket socket;
    socket.open(m_sim->installSocketUrl());
    QTRY_COMPARE(m_sim->installSocketCount(), 1);
    // Three connections are held open in different ways: an idle WebSocket, a request that is
    // never answered and one delayed far beyond the waits below. Only stop() can end them in time.
    m_sim->injectHttpFault("/logs.json", { 0, 0, true, false, -1 });
    m_sim->injectHttpFault("/diag", { 0, 60000, false, false, -1 });
    QNetworkReply *list = m_net->get(QNetworkRequest(logUrl("/logs.json")));
    QNetworkReply *diag = m_net->get(QNetworkRequest(m_sim->diagUrl()));
    // Both requests must have reached the simulator before stop(), otherwise the test would only
    // show that connecting fails.
    QVERIFY(m_sim->waitForRequests("HTTP GET", 2, 5000));

    // The spies are set up before stop() so that signals sent while it runs are counted too.
    QSignalSpy socketClosed(&socket, &QWebSocket::disconnected);
    QSignalSpy listDone(list, &QNetworkReply::finished);
    QSignalSpy diagDone(diag, &QNetworkReply::finished);
    m_sim->stop();
    QVERIFY(socketClosed.wait(5000));
    // wait() only notices a new signal. If the reply finished during an earlier wait, the count is
    // already 1 and waiting again would run into the time-out.
    QVERIFY(listDone.count() || listDone.wait(5000));
    QVERIFY(diagDone.count() || diagDone.wait(5000));
    QVERIFY(list->error() != QNetworkReply::NoError);
    QVERIFY(diag->error() != QNetworkReply::NoError);
    QCOMPARE(m_sim->installSocketCount(), 0);
    list->deleteLater();
    diag->deleteLater();
}

QTEST_GUILESS_MAIN(TestDeviceSimHttp)
#include "tst_devicesimhttp.moc"
