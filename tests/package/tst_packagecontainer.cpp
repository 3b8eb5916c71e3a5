/*
 * Tests that payloads packed by Packager come back unchanged and that damaged, oversized or
 * unreadable input is refused with the right result and log line. A container is a 24-byte head
 * (four magic bytes, the plain length as little-endian 32 bits, a 16-byte IV), then an LZ4 block
 * under AES-128-CTR, then a 32-byte HMAC-SHA256 over what precedes it, hence the 56 bytes of
 * overhead used throughout. Helpers rebuild that format independently, through OpenSSL's library
 * and the openssl and lz4 programs, so both directions are checked against other implementations.
 * Before a test runs, init() puts the test keys into a private QSettings location, and a message
 * handler records log lines so tests can compare them exactly.
 */
#include "filesizelimit.h"
#include "packagecontainer.h"
#include "packager.h"

#include <functional>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The test's own keys; the built-in defaults are exercised by clearing the settings.
constexpr char testAesKey[] = "Test-AES-key:0123456789abcdefghi";
constexpr char testMacKey[] = "Test-MAC-key:ABCDEFGHIJKLMNOPQRS";
// Each array is 32 characters plus the terminating NUL. Conversions to QByteArray stop at that
// NUL, so a key with an embedded zero byte would be cut short.
static_assert(sizeof testAesKey == 33 && sizeof testMacKey == 33);

// Points at the lines of the living LogCapture, or is null when no capture is active.
QStringList *capturedLog = nullptr;
// Grows over the whole run, whether or not a capture is active, so that cleanupTestCase() can
// search it for key material.
QStringList allLogLines;

// Messages are stored and not forwarded, so warnings stay out of the console while this handler is
// installed.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    allLogLines.append(message);
    if (capturedLog)
        capturedLog->append(message);
}

// Collects the messages logged while it lives.
class LogCapture
{
public:
    LogCapture() { capturedLog = &lines; }
    // Resets to null instead of restoring an earlier capture, so captures must not be nested: keep
    // at most one alive at a time, as the inner block in keysComeFromSettings() does.
    ~LogCapture() { capturedLog = nullptr; }
    QStringList lines;
};

// Builds repetitive, compressible text. Lines are added until the size is reached or passed and
// the surplus is cut off, so the last line may be incomplete; a size of 0 gives an empty array.
QByteArray textPayload(int size)
{
    QByteArray out;
    for (int i = 0; out.size() < size; ++i)
        out += "channel " + QByteArray::number(i % 97) + " value " + QByteArray::number(i * 7) +
                "\n";
    out.truncate(size);
    return out;
}

// Bytes from a fixed seed are the same on each run, so failures can be reproduced. They hardly
// compress, which makes the packed size stay near the payload size; the write-limit tests depend
// on that.
QByteArray randomPayload(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray out(size, Qt::Uninitialized);
    for (char &c : out)
        c = char(generator.generate() & 0xff);
    return out;
}

quint32 readLe32(const QByteArray &bytes, int at)
{
    quint32 value = 0;
    // The cast through quint8 stops a byte of 0x80 or more from being sign-extended over the
    // higher bits. For example, the bytes 10 27 00 00 in hex give 0x2710, which is 10000.
    for (int i = 0; i < 4; ++i)
        value |= quint32(quint8(bytes[at + i])) << (8 * i);
    return value;
}

// Overwrites four bytes in place, lowest first. The array must already hold at least at + 4 bytes,
// so callers reserve zeros for the field first.
void writeLe32(QByteArray &bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

// In counter mode the cipher output is XORed with the input, so this one function both enciphers
// and deciphers. The output is as long as the input and there is no padding, so no finalising call
// is needed to obtain the last bytes.
QByteArray aesCtr(const QByteArray &key16, const QByteArray &iv, const QByteArray &input)
{
    QByteArray out(input.size(), Qt::Uninitialized);
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    int written = 0;
    EVP_EncryptInit_ex(context, EVP_aes_128_ctr(), nullptr,
                       reinterpret_cast<const unsigned char *>(key16.constData()),
                       reinterpret_cast<const unsigned char *>(iv.constData()));
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char *>(out.data()), &written,
                      reinterpret_cast<const unsigned char *>(input.constData()),
                      int(input.size()));
    EVP_CIPHER_CTX_free(context);
    return out;
}

QByteArray hmac(const QByteArray &key, const QByteArray &data)
{
    unsigned char mac[32];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.constData(), int(key.size()),
         reinterpret_cast<const unsigned char *>(data.constData()), std::size_t(data.size()), mac,
         &length);
    return QByteArray(reinterpret_cast<const char *>(mac), int(length));
}

// Deciphers a container made with the test keys, lets edit change its head and LZ4 block, and
// enciphers and seals it again, so the result passes the MAC check.
QByteArray reseal(const QByteArray &container,
                  const std::function<void(QByteArray &head, QByteArray &block)> &edit)
{
    // AES-128 takes 16 bytes, so half of the 32-character setting is used, here
    // "Test-AES-key:012".
    const QByteArray aesKey = QByteArray(testAesKey).left(16);
    QByteArray head = container.left(24);
    // The block is what lies between the 24-byte head and the 32-byte MAC: a 60-byte container
    // yields 60 - 56 = 4 bytes.
    QByteArray block = aesCtr(aesKey, head.mid(8, 16), container.mid(24, container.size() - 56));
    edit(head, block);
    // The IV is read from the head again after the edit, so a changed IV is also the one used for
    // enciphering. The block may change its length, because the MAC is appended to whatever
    // results.
    QByteArray out = head + aesCtr(aesKey, head.mid(8, 16), block);
    return out + hmac(testMacKey, out);
}

// The default state means failure, so returning {} reports a program that did not start or finish
// in time.
struct ToolRun
{
    bool ok = false;
    QByteArray output;
};

// Runs a program with the input on its standard input and returns its standard output. A nonzero
// exit code or a crash gives ok == false but still returns the output collected so far.
ToolRun runTool(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // Closing the channel gives the program its end of input; without it, tools that read until
    // the end would wait until the timeout. Data still buffered is written before the channel
    // closes.
    process.closeWriteChannel();
    // Waits up to two minutes. On a timeout the QProcess destructor kills the program that is
    // still running.
    if (!process.waitForFinished(120000))
        return {};
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok)
        qWarning().noquote() << program << process.readAllStandardError();
    return { ok, process.readAllStandardOutput() };
}

QString macByOpenssl(const QByteArray &data)
{
    const ToolRun run = runTool("openssl",
                                { "dgst", "-sha256", "-mac", "HMAC", "-macopt",
                                  QString("hexkey:") + QByteArray(testMacKey).toHex() },
                                data);
    // The digest is the last space-separated field, after whatever label openssl prints before it.
    // A failed run gives an empty string, which cannot equal a 64-digit MAC.
    return run.ok ? QString::fromLatin1(run.output).trimmed().section(' ', -1) : QString();
}

// Serves both directions, as aesCtr() does: it deciphers our ciphertext in one test and enciphers
// an lz4 block in another. The key and IV are passed as hex digits.
ToolRun cipherByOpenssl(const QByteArray &iv, const QByteArray &data)
{
    return runTool("openssl",
                   { "enc", "-aes-128-ctr", "-K", QByteArray(testAesKey).left(16).toHex(), "-iv",
                     iv.toHex() },
                   data);
}

QByteArray legacyLz4Magic()
{
    return QByteArray::fromHex("02214c18");
}

}

// Slots ending in _data supply the rows for the test of the same name, and Qt Test calls init()
// before each row. Files go into the shared temporary directory, so a test that reuses a name must
// overwrite or remove what an earlier row left there.
class TestPackageContainer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void roundTrip_data();
    void roundTrip();
    void opensslAndLz4ReadOurContainer_data();
    void opensslAndLz4ReadOurContainer();
    void containerMadeWithOpensslAndLz4Unpacks_data();
    void containerMadeWithOpensslAndLz4Unpacks();
    void anyChangedByteIsTampered_data();
    void anyChangedByteIsTampered();
    void truncatedAndShortInput_data();
    void truncatedAndShortInput();
    void sealedButMalformed_data();
    void sealedButMalformed();
    void coreBounds();
    void keysComeFromSettings();
    void header_data();
    void header();
    void failedWriteKeepsPreviousFile_data();
    void failedWriteKeepsPreviousFile();
    void unopenableFiles();
    void unpackFailuresSayWhy_data();
    void unpackFailuresSayWhy();

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
};

void TestPackageContainer::initTestCase()
{
    // The test mode, the settings path and the application names must be in place before the first
    // QSettings is created: the path affects only objects made later, and a default-constructed
    // QSettings takes its location from the names.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath("settings"));
    QCoreApplication::setOrganizationName("Tavrel");
    QCoreApplication::setApplicationName("Lumaret");
    qInstallMessageHandler(captureMessage);
}

void TestPackageContainer::init()
{
    QSettings settings;
    // Clearing first removes what a previous test stored, such as the malformed keys left by
    // keysComeFromSettings().
    settings.clear();
    settings.setValue(Packager::aesKeySetting, testAesKey);
    settings.setValue(Packager::macKeySetting, testMacKey);
}

void TestPackageContainer::cleanupTestCase()
{
    // The default handler comes back first, so nothing is appended to allLogLines while the loop
    // walks over it.
    qInstallMessageHandler(nullptr);
    for (const QString &line : std::as_const(allLogLines)) {
        // The 16-character prefix is searched for separately because it alone is the cipher key; a
        // line showing just that part would not contain the whole setting.
        QVERIFY2(!line.contains(testAesKey) && !line.contains(QByteArray(testAesKey).left(16)) &&
                         !line.contains(testMacKey),
                 qPrintable(line));
    }
}

void TestPackageContainer::roundTrip_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("text") << textPayload(10000);
    QTest::newRow("random") << randomPayload(70000, 1);
    // Five MiB of zeros exercise the other extreme from random bytes: a very small block that
    // expands to a large payload.
    QTest::newRow("zeros") << QByteArray(5 << 20, '\0');
    QTest::newRow("mixed") << textPayload(300000) + randomPayload(200000, 2) + textPayload(5000);
}

void TestPackageContainer::roundTrip()
{
    QFETCH(QByteArray, payload);
    LogCapture log;

    const QByteArray first = Packager::packString(payload);
    const QByteArray second = Packager::packString(payload);
    QVERIFY(first.size() > 56);
    QVERIFY(first.size() <= PackageContainer::packedBound(int(payload.size())));
    QCOMPARE(first.left(4), QByteArray("TV\x01\x00", 4));
    QCOMPARE(readLe32(first, 4), quint32(payload.size()));
    // Compression of the same payload is expected to be repeatable, so the sizes agree although
    // the contents differ.
    QCOMPARE(first.size(), second.size());
    // A fresh IV per container changes the ciphertext and the MAC as well.
    QVERIFY(first.mid(8, 16) != second.mid(8, 16));
    // For the one-byte payload the block is 2 bytes, a token and a literal, so these 16 bytes also
    // take in the first 14 of the MAC. The comparison therefore does not hinge on two ciphertext
    // bytes differing.
    QVERIFY(first.mid(24, 16) != second.mid(24, 16));
    QVERIFY(first.right(32) != second.right(32));

    QCOMPARE(Packager::unpackString(first), payload);
    QCOMPARE(Packager::unpackString(second), payload);

    QVERIFY(Packager::packFile(path("round.bin"), payload));
    const UnpackedFile file = Packager::unpackFile(path("round.bin"));
    QVERIFY(file.ok);
    QCOMPARE(file.data, payload);
    // Successful packing and unpacking must log nothing, for strings and files alike.
    QCOMPARE(log.lines, QStringList());
}

void TestPackageContainer::opensslAndLz4ReadOurContainer_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("short text") << QByteArray("gauge");
    QTest::newRow("text") << textPayload(200000);
    QTest::newRow("random") << randomPayload(40000, 3);
    QTest::newRow("mixed") << textPayload(2000000) + randomPayload(500000, 4);
}

void TestPackageContainer::opensslAndLz4ReadOurContainer()
{
    QFETCH(QByteArray, payload);
    const QByteArray container = Packager::packString(payload);
    const int n = int(container.size()) - 56;

    // The MAC covers the head and the ciphertext, not the plain data, so openssl can check it
    // without deciphering anything.
    QCOMPARE(macByOpenssl(container.left(24 + n)),
             QString::fromLatin1(container.right(32).toHex()));

    const ToolRun block = cipherByOpenssl(container.mid(8, 16), container.mid(24, n));
    QVERIFY(block.ok);
    QCOMPARE(block.output.size(), n);

    // The legacy LZ4 stream is a sequence of size-prefixed raw blocks, so the command line tool
    // can decompress our block once it is framed that way.
    QByteArray legacy = legacyLz4Magic() + QByteArray(4, '\0') + block.output;
    // Fills in the four zero bytes reserved after the magic with the block's compressed size,
    // which the legacy frame requires before the block.
    writeLe32(legacy, 4, quint32(n));
    const ToolRun plain = runTool("lz4", { "-d", "-c", "-q" }, legacy);
    QVERIFY(plain.ok);
    QCOMPARE(plain.output, payload);
}

void TestPackageContainer::containerMadeWithOpensslAndLz4Unpacks_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("iv");
    const QByteArray text = textPayload(100000);
    // An empty IV in a row tells the test to draw 16 random bytes from openssl.
    QTest::newRow("random iv") << text << QByteArray();
    // The counter is one 128-bit big-endian number: carries must run across all bytes and wrap.
    QTest::newRow("carry into byte 7")
            << text << QByteArray::fromHex("0102030405060708fffffffffffffffe");
    // The first cipher block uses the highest counter and the second one must continue at zero.
    QTest::newRow("wrap at 2^128") << text << QByteArray(16, '\xff');
    QTest::newRow("mixed") << textPayload(1000000) + randomPayload(300000, 5) << QByteArray();
}

void TestPackageContainer::containerMadeWithOpensslAndLz4Unpacks()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, iv);
    if (iv.isEmpty()) {
        const ToolRun random = runTool("openssl", { "rand", "16" }, {});
        QVERIFY(random.ok);
        iv = random.output;
    }
    QCOMPARE(iv.size(), 16);

    const ToolRun legacy = runTool("lz4", { "-l", "-c", "-q" }, payload);
    QVERIFY(legacy.ok);
    QCOMPARE(legacy.output.left(4), legacyLz4Magic());
    const int n = int(readLe32(legacy.output, 4));
    QCOMPARE(legacy.output.size(), 8 + n); // one block: payloads here stay under 8 MB

    // Skips the 4-byte magic and the 4-byte block size, leaving the raw LZ4 block that a container
    // holds.
    const ToolRun cipher = cipherByOpenssl(iv, legacy.output.mid(8));
    QVERIFY(cipher.ok);
    QByteArray container = QByteArray("TV\x01\x00", 4) + QByteArray(4, '\0') + iv + cipher.output;
    // The plain length has to be in place before the MAC is computed, because the MAC covers the
    // head too.
    writeLe32(container, 4, quint32(payload.size()));
    const QString mac = macByOpenssl(container);
    QCOMPARE(mac.size(), 64);
    container += QByteArray::fromHex(mac.toLatin1());

    LogCapture log;
    QCOMPARE(Packager::unpackString(container), payload);
    QFile file(path("openssl.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(container);
    // Closing flushes QFile's buffer; unpackFile() opens the file by name and would otherwise see
    // incomplete data.
    file.close();
    const UnpackedFile unpacked = Packager::unpackFile(file.fileName());
    QVERIFY(unpacked.ok);
    QCOMPARE(unpacked.data, payload);
    QCOMPARE(log.lines, QStringList());
}

// The five ranges join up without gaps, so together the rows cover the container from its first
// byte to its last.
void TestPackageContainer::anyChangedByteIsTampered_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to"); // negative: counted from the end
    QTest::newRow("magic") << 0 << 4;
    QTest::newRow("plain length") << 4 << 8;
    QTest::newRow("iv") << 8 << 24;
    QTest::newRow("ciphertext") << 24 << -32;
    QTest::newRow("mac") << -32 << 0;
}

void TestPackageContainer::anyChangedByteIsTampered()
{
    QFETCH(int, from);
    QFETCH(int, to);
    const QByteArray payload = textPayload(600) + randomPayload(200, 6);
    const QByteArray container = Packager::packString(payload);
    const int size = int(container.size());
    // An end of 0 stands for the end of the container while a start of 0 is its beginning, which
    // is why the two conditions differ. With 100 bytes, the mac row's -32 and 0 become 68 and 100.
    if (from < 0)
        from += size;
    if (to <= 0)
        to += size;
    const PackageKeys keys = Packager::keys();

    for (int i = from; i < to; ++i) {
        // The masks flip the lowest bit, the highest bit and all eight bits; none is zero, so the
        // byte really changes.
        for (const char flip : { '\x01', '\x80', '\xff' }) {
            QByteArray changed = container;
            changed[i] = char(changed[i] ^ flip);
            QVERIFY(!PackageContainer::verify(changed.constData(), size, keys));
            LogCapture log;
            QCOMPARE(Packager::unpackString(changed), QByteArray());
            // Expecting this message even for a damaged magic or length shows that the MAC check
            // comes before the head is interpreted.
            QCOMPARE(log.lines, QStringList { "Attemping to open a tampered with string" });
        }
    }
}

// The lengths sit around the format's limits: 31 bytes cannot hold a MAC, 32 hold nothing besides
// one, and 56 are a head plus 32 bytes of ciphertext that would be taken for the MAC.
void TestPackageContainer::truncatedAndShortInput_data()
{
    QTest::addColumn<int>("keep"); // bytes kept of a packed container; negative: cut from its end
    QTest::addColumn<QByteArray>("extra");
    QTest::newRow("empty") << 0 << QByteArray();
    QTest::newRow("one byte") << 1 << QByteArray();
    QTest::newRow("31 bytes") << 31 << QByteArray();
    QTest::newRow("32 bytes") << 32 << QByteArray();
    QTest::newRow("56 bytes") << 56 << QByteArray();
    QTest::newRow("last byte cut") << -1 << QByteArray();
    QTest::newRow("mac cut") << -32 << QByteArray();
    // INT_MAX is more than the container holds, so left() returns it whole and the extra bytes
    // follow it.
    QTest::newRow("byte appended") << INT_MAX << QByteArray("\0", 1);
    // Which keys seal the appended container does not matter: its MAC covers just its own bytes
    // and not the joined input.
    QTest::newRow("container appended") << INT_MAX << Packager::packString("more");
}

void TestPackageContainer::truncatedAndShortInput()
{
    QFETCH(int, keep);
    QFETCH(QByteArray, extra);
    const QByteArray container = Packager::packString(textPayload(3000));
    const QByteArray input = (keep < 0 ? container.chopped(-keep) : container.left(keep)) + extra;

    LogCapture log;
    QCOMPARE(Packager::unpackString(input), QByteArray());
    QFile file(path("short.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(input);
    file.close();
    const UnpackedFile unpacked = Packager::unpackFile(file.fileName());
    QVERIFY(!unpacked.ok);
    QVERIFY(unpacked.data.isEmpty());
    // The order follows the calls above: first the string, then the file.
    QCOMPARE(log.lines,
             QStringList({ "Attemping to open a tampered with string",
                           "Attemping to open a tampered with file" }));
}

// These containers carry a valid MAC, so the failures come from the checks behind it. An edit
// receives the plain head and the deciphered block, and reseal() restores the seal.
void TestPackageContainer::sealedButMalformed_data()
{
    using Edit = std::function<void(QByteArray &, QByteArray &)>;
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QByteArray>("expected"); // the payload read back, or empty on failure
    QTest::addColumn<QString>(
            "message"); // "<code>" after "Failed to unpack file"; "<0" for any LZ4 error

    const QByteArray text = textPayload(20000);
    const Edit none = [](QByteArray &, QByteArray &) {};
    // An empty payload packs into a container but unpacks to 0 bytes, which counts as a failure
    // with code 0.
    QTest::newRow("empty payload") << QByteArray() << none << QByteArray() << "0";
    QTest::newRow("wrong magic") << text
                                 << Edit([](QByteArray &head, QByteArray &) { head[2] = 2; })
                                 << QByteArray() << "-1";
    // The payload has 20000 bytes, so an output buffer of 19999 is one byte too small and LZ4
    // reports an error.
    QTest::newRow("stored length short")
            << text << Edit([](QByteArray &head, QByteArray &) { writeLe32(head, 4, 19999); })
            << QByteArray() << "<0";
    // The stored length acts as an upper limit and not as an exact size: a claim of 50000 still
    // returns the 20000 bytes that the block really yields.
    QTest::newRow("stored length long")
            << text << Edit([](QByteArray &head, QByteArray &) { writeLe32(head, 4, 50000); })
            << text << QString();
    // LZ4 cannot expand a block of n bytes beyond 255 n + 16; a larger claim is refused before
    // any buffer is sized from it.
    QTest::newRow("stored length at expansion limit")
            << text << Edit([](QByteArray &head, QByteArray &block) {
                   writeLe32(head, 4, quint32(255 * block.size() + 16));
               })
            << text << QString();
    QTest::newRow("stored length beyond expansion limit")
            << text << Edit([](QByteArray &head, QByteArray &block) {
                   writeLe32(head, 4, quint32(255 * block.size() + 17));
               })
            << QByteArray() << "-1";
    QTest::newRow("stored length 4 GiB")
            << text << Edit([](QByteArray &head, QByteArray &) { writeLe32(head, 4, 0xffffffff); })
            << QByteArray() << "-1";
    QTest::newRow("malformed block")
            << text << Edit([](QByteArray &, QByteArray &block) { block = "\xf0\xff\xff"; })
            << QByteArray() << "<0";
    QTest::newRow("block overruns its match offset")
            << text << Edit([](QByteArray &, QByteArray &block) {
                   block = QByteArray("\x1f"
                                      "a"
                                      "\x40\x00"
                                      "\x00",
                                      5);
               })
            << QByteArray() << "<0";
}

void TestPackageContainer::sealedButMalformed()
{
    using Edit = std::function<void(QByteArray &, QByteArray &)>;
    QFETCH(QByteArray, payload);
    QFETCH(Edit, edit);
    QFETCH(QByteArray, expected);
    QFETCH(QString, message);

    const QByteArray packed = Packager::packString(payload);
    // Nothing compresses to a single LZ4 token byte, so the container is 56 + 1 bytes long.
    if (payload.isEmpty())
        QCOMPARE(packed.size(), 57);
    const QByteArray container = reseal(packed, edit);
    QFile file(path("sealed.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(container);
    file.close();

    LogCapture log;
    const UnpackedFile unpacked = Packager::unpackFile(file.fileName());
    QCOMPARE(unpacked.ok, !expected.isEmpty());
    QCOMPARE(unpacked.data, expected);
    QCOMPARE(Packager::unpackString(container), expected);
    if (message.isEmpty()) {
        QCOMPARE(log.lines, QStringList());
        return;
    }
    QCOMPARE(log.lines.size(), 2);
    // A line such as "Failed to unpack file -1" splits into five words, the last being the code.
    // The string variant must report the same code.
    const QStringList fileLine = log.lines[0].split(' ');
    QCOMPARE(fileLine.mid(0, 4).join(' '), QString("Failed to unpack file"));
    QCOMPARE(log.lines[1], "Failed to unpack string " + fileLine.value(4));
    // The exact LZ4 error value depends on where decoding stopped, so any negative number passes
    // here; the word count rules out trailing text.
    if (message == "<0")
        QVERIFY2(fileLine.value(4).toInt() < 0 && fileLine.size() == 5, qPrintable(log.lines[0]));
    else
        QCOMPARE(log.lines[0], "Failed to unpack file " + message);
}

// Calls PackageContainer directly with buffers and sizes that Packager would not normally pass, to
// pin down its limits.
void TestPackageContainer::coreBounds()
{
    const PackageKeys keys = Packager::keys();
    // LZ4's worst case for n bytes is n + n/255 + 16, so an empty payload needs 16 bytes besides
    // the overhead. Negative sizes and those above LZ4's maximum input of 0x7E000000 have a bound
    // of 0 and leave just the 56.
    QCOMPARE(PackageContainer::packedBound(0), 16 + 56);
    QCOMPARE(PackageContainer::packedBound(-1), 56);
    QCOMPARE(PackageContainer::packedBound(0x7E000001), 56);

    QByteArray out(200, '\0');
    QCOMPARE(PackageContainer::pack("abc", 3, out.data(), 56, keys), -1);
    // Too little room for the block is a failure, never a container without payload.
    const QByteArray random = randomPayload(100, 7);
    // A capacity of 80 leaves 80 - 56 = 24 bytes for the block, far too few for 100 random bytes.
    QCOMPARE(PackageContainer::pack(random.constData(), 100, out.data(), 80, keys), -1);

    const int size = PackageContainer::pack("abc", 3, out.data(), unsigned(out.size()), keys);
    // Three literals take one token byte and three data bytes, so the block has 4 bytes.
    QCOMPARE(size, 4 + 56);
    QVERIFY(PackageContainer::verify(out.constData(), size, keys));
    // A size of 56 leaves no room for a block, and even an empty payload needs one byte, so both
    // plainLength() and unpack() answer -1.
    QCOMPARE(PackageContainer::plainLength(out.constData(), 56), -1);
    QCOMPARE(PackageContainer::plainLength(out.constData(), unsigned(size)), 3);
    char plain[3];
    QCOMPARE(PackageContainer::unpack(out.data(), 56, plain, 3, keys), -1);
    QCOMPARE(PackageContainer::unpack(out.data(), size, plain, 3, keys), 3);
    QCOMPARE(QByteArray(plain, 3), QByteArray("abc"));
    // With 31 bytes there is no complete MAC to compare, so the length must be checked before the
    // MAC position is computed.
    QVERIFY(!PackageContainer::verify(out.constData(), 31, keys));
}

// Changes the settings between calls and relies on Packager picking up the new values each time,
// so keys must not be cached across calls.
void TestPackageContainer::keysComeFromSettings()
{
    const QByteArray payload = textPayload(5000);
    const QByteArray withTestKeys = Packager::packString(payload);

    QSettings settings;
    // Also removes the keys stored by init(), so the next container is sealed with the built-in
    // ones.
    settings.clear();
    const QByteArray withDefaults = Packager::packString(payload);
    QCOMPARE(Packager::unpackString(withDefaults), payload);
    {
        LogCapture log;
        QCOMPARE(Packager::unpackString(withTestKeys), QByteArray());
        QCOMPARE(log.lines, QStringList { "Attemping to open a tampered with string" });
    }

    // Only the first 16 characters of the AES key string are the key.
    settings.setValue(Packager::aesKeySetting,
                      QByteArray(testAesKey).left(16) + QByteArray(16, '#'));
    settings.setValue(Packager::macKeySetting, testMacKey);
    QCOMPARE(Packager::unpackString(withTestKeys), payload);

    // A malformed key setting falls back to the built-in key, without logging the value.
    const QString malformed = "short key";
    settings.setValue(Packager::macKeySetting, malformed);
    // This value has 32 characters like a proper key, so it is the non-ASCII letters and not the
    // length that make it malformed.
    settings.setValue(Packager::aesKeySetting, "ÄÖÜ-non-ASCII-key-0123456789abcd");
    LogCapture log;
    // Succeeds only if both settings fall back, because this container was made with both built-in
    // keys.
    QCOMPARE(Packager::unpackString(withDefaults), payload);
    QVERIFY(!log.lines.isEmpty());
    for (const QString &line : std::as_const(log.lines)) {
        QVERIFY(line.contains("package/"));
        QVERIFY(!line.contains(malformed) && !line.contains("non-ASCII"));
    }
}

// The header is stored as Latin-1, one byte per character, in a fixed field of 1024 bytes ahead of
// the data; the rows probe that limit and the conversion.
void TestPackageContainer::header_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("type line") << "api.AlarmConfig" << textPayload(3000) << "api.AlarmConfig";
    // The fixed field makes the packed payload 1024 bytes even here, so this row does not fail the
    // way an empty payload does.
    QTest::newRow("empty header and data") << QString() << QByteArray() << QString();
    // A full field has no room for a terminator, so reading must stop at 1024 bytes. The data
    // begins with a NUL to show that it stays with the payload.
    QTest::newRow("1024 Latin-1 bytes, no terminator")
            << QString(1024, QChar(0xe9)) << QByteArray("\0data", 5) << QString(1024, QChar(0xe9));
    // Characters that Latin-1 lacks come back as question marks, while é survives.
    QTest::newRow("outside Latin-1") << QString::fromUtf8("Ω gauge ✓ é") << QByteArray("x")
                                     << QString::fromUtf8("? gauge ? é");
    QTest::newRow("1025 bytes") << QString(1025, 'a') << QByteArray("x") << QString();
    // The limit applies after conversion: 1022 letters plus two replacements make 1024 bytes,
    // although the same text would take 1027 bytes in UTF-8.
    QTest::newRow("1024 with replacements") << QString(1022, 'a') + QString::fromUtf8("Ω✓")
                                            << QByteArray("x") << QString(1022, 'a') + "??";
}

void TestPackageContainer::header()
{
    QFETCH(QString, header);
    QFETCH(QByteArray, data);
    QFETCH(QString, readBack);
    const bool fits = header.size() <= 1024;
    const QString file = path("fragment.alarm");
    // The rows share one file name. Without the removal, a file from an earlier row would break
    // the check that an oversized header creates none.
    QFile::remove(file);

    LogCapture log;
    QCOMPARE(Packager::packFileWithHeader(file, header, data), fits);
    if (!fits) {
        QCOMPARE(log.lines, QStringList { "Header too big" });
        QVERIFY(!QFile::exists(file));
        return;
    }
    const UnpackedFile raw = Packager::unpackFile(file);
    QVERIFY(raw.ok);
    QCOMPARE(raw.data.size(), 1024 + data.size());
    const UnpackedFileWithHeader read = Packager::unpackFileWithHeader(file);
    QVERIFY(read.ok);
    QCOMPARE(read.header, readBack);
    QCOMPARE(read.payload, data);
    QCOMPARE(log.lines, QStringList());
}

// Random payloads are used because they do not compress below the limit; text of the same length
// might fit and the write would then succeed.
void TestPackageContainer::failedWriteKeepsPreviousFile_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("limit");
    QTest::newRow("large") << randomPayload(100000, 8) << 4096;
    // Smaller than the buffer of Qt's file classes: only the flush on closing meets the limit.
    QTest::newRow("small") << randomPayload(8000, 9) << 4096;
}

void TestPackageContainer::failedWriteKeepsPreviousFile()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, limit);
    const QString file = path("archive.vxconfig");
    const QByteArray previous = textPayload(1000);
    QVERIFY(Packager::packFile(file, previous));

    // A file size limit makes the write fail part way, as a full disk would.
    bool written = true;
    {
        TestSupport::FileSizeLimit full(limit);
        // If the limit could not be applied, the write would succeed and the test would prove
        // nothing, so this is checked first.
        QVERIFY(full.active());
        written = Packager::packFile(file, payload);
    }

    QVERIFY(!written);
    const UnpackedFile kept = Packager::unpackFile(file);
    QVERIFY(kept.ok);
    QCOMPARE(kept.data, previous);
    // Also catches a partly written or temporary file left beside the archive under a name that
    // begins the same way.
    QCOMPARE(QDir(m_dir.path()).entryList({ "archive*" }, QDir::Files | QDir::Hidden),
             QStringList { "archive.vxconfig" });
}

// Files that cannot be opened are reported through the return value alone; the log stays empty, in
// contrast to damaged content.
void TestPackageContainer::unopenableFiles()
{
    LogCapture log;
    QVERIFY(!Packager::packFile(path("missing-folder/x.vxconfig"), "data"));
    const UnpackedFile missing = Packager::unpackFile(path("no-such-file"));
    QVERIFY(!missing.ok);
    QVERIFY(missing.data.isEmpty());
    const UnpackedFileWithHeader missingHeader =
            Packager::unpackFileWithHeader(path("no-such-file"));
    QVERIFY(!missingHeader.ok);
    QVERIFY(missingHeader.header.isEmpty() && missingHeader.payload.isEmpty());
    QCOMPARE(log.lines, QStringList());
}

void TestPackageContainer::unpackFailuresSayWhy_data()
{
    // The file: "none", "random" bytes, a "sealed" container of a 20000-byte text, the same
    // container "resealed" with a wrong magic, or random bytes "larger" than any container
    // within a bound of 1000 bytes.
    QTest::addColumn<QString>("file");
    // The bound limits the unpacked payload and not the size of the container file.
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<UnpackFailure>("failure");
    QTest::addColumn<QStringList>("logged");

    QTest::newRow("no file") << "none" << Packager::largestPayload << UnpackFailure::Unreadable
                             << QStringList();
    QTest::newRow("not a package")
            << "random" << Packager::largestPayload << UnpackFailure::Tampered
            << QStringList { "Attemping to open a tampered with file" };
    QTest::newRow("wrong magic behind a valid seal")
            << "resealed" << Packager::largestPayload << UnpackFailure::Malformed
            << QStringList { "Failed to unpack file -1" };
    // The bound is inclusive: 20000 bytes pass at 20000, and the next row fails at 19999.
    QTest::newRow("payload at the bound")
            << "sealed" << qint64(20000) << UnpackFailure::None << QStringList();
    // The claim is refused before a buffer is sized from it.
    QTest::newRow("payload past the bound")
            << "sealed" << qint64(19999) << UnpackFailure::TooLarge
            << QStringList { "Package payload of 20000 bytes refused; the bound is 19999" };
    // Such a file is refused unread.
    QTest::newRow("file larger than any container within the bound")
            << "larger" << qint64(1000) << UnpackFailure::TooLarge
            << QStringList { "Package file refused; it cannot unpack within 1000 bytes" };
}

void TestPackageContainer::unpackFailuresSayWhy()
{
    QFETCH(QString, file);
    QFETCH(qint64, bound);
    QFETCH(UnpackFailure, failure);
    QFETCH(QStringList, logged);
    const QByteArray text = textPayload(20000);
    QByteArray bytes;
    if (file == "random")
        bytes = randomPayload(3000, 7);
    else if (file == "sealed")
        bytes = Packager::packString(text);
    else if (file == "resealed")
        bytes = reseal(Packager::packString(text),
                       [](QByteArray &head, QByteArray &) { head[2] = 2; });
    else if (file == "larger")
        bytes = randomPayload(PackageContainer::packedBound(1000) + 1, 8);
    const QString name = path("why.bin");
    QFile::remove(name);
    // The inner scope destroys the QFile, which flushes and closes it before unpackFile() reads
    // the name.
    if (file != "none") {
        QFile out(name);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    QList<QPair<qint64, qint64>> progress;
    LogCapture log;
    // The callback refers to the local progress list, which is declared earlier and so outlives
    // the call.
    const UnpackedFile unpacked =
            Packager::unpackFile(name, bound, [&progress](qint64 done, qint64 total) {
                progress.append({ done, total });
            });
    QCOMPARE(unpacked.failure, failure);
    QCOMPARE(unpacked.ok, failure == UnpackFailure::None);
    QCOMPARE(unpacked.data, unpacked.ok ? text : QByteArray());
    QCOMPARE(log.lines, logged);
    // A file that is read is reported read to its end; one refused for its size is not read.
    if (file == "none" || file == "larger")
        QCOMPARE(progress, (QList<QPair<qint64, qint64>>()));
    else
        QCOMPARE(progress.last(), qMakePair(qint64(bytes.size()), qint64(bytes.size())));
    // The same bytes held in memory unpack within the same bound.
    if (file != "none")
        QCOMPARE(Packager::unpackString(bytes, bound), unpacked.data);
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestPackageContainer)
#include "tst_packagecontainer.moc"
