/*
 * Checks tar archives from three sides: bytes written by TarWriter, archives exchanged with the
 * system's tar program, and handmade headers that TarReader must accept, step over or stop at.
 * TarMemberName decides which entry names pass, and the name tests hold both writer and reader to
 * its verdict. Tests with a _data function run once per row, while the others build their archive
 * in place. Logged messages pass through one global pointer that a LogCapture sets for its
 * lifetime, so only one capture can be active at a time. The tests that run tar share a temporary
 * folder and keep apart by using different file names.
 */
#include "randombytes.h"
#include "rawtar.h"
#include "tarmembername.h"
#include "tarreader.h"
#include "tarwriter.h"

#include <cstdio>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TestSupport::rawTarEnd;
using TestSupport::rawTarEntry;
using TestSupport::rawTarHeader;
using TestSupport::randomBytes;

// A Qt message handler is a plain function with no user data, so the current capture has to be
// reachable through a global. Null means that nobody is collecting.
QStringList *capturedLog = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // Outside a capture, messages are dropped rather than printed, because this handler replaces
    // the one that would show them.
    if (capturedLog)
        capturedLog->append(message);
}

// Collects the messages logged while it lives.
class LogCapture
{
public:
    // Registers the address of its own member, so the object must stay where it is while it
    // collects.
    LogCapture() { capturedLog = &lines; }
    // Without this reset the handler would append to a destroyed list at the next message. It
    // clears the pointer instead of restoring a previous one, so captures must not be nested.
    ~LogCapture() { capturedLog = nullptr; }
    QStringList lines;
};

struct ToolRun
{
    // True only when tar ended normally with exit code 0 and wrote nothing to standard error, so a
    // mere warning from tar also fails the test.
    bool ok = false;
    QByteArray output;
};

ToolRun runTar(const QStringList &arguments)
{
    QProcess process;
    process.start("tar", arguments);
    // A tar that cannot be started or runs longer than 60 seconds gives the default result: not
    // ok, with empty output.
    if (!process.waitForFinished(60000))
        return {};
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok || !process.readAllStandardError().isEmpty())
        return { false, process.readAllStandardError() };
    return { true, process.readAllStandardOutput() };
}

// Sizes are chosen around the 512-byte tar block: 512 needs no padding, 513 needs 511 bytes of it,
// and the empty file has a header and no data. The last name adds a space and a two-byte UTF-8
// character. Tests call this again to get the expected data, so it must return the same bytes and
// order each time.
QList<QPair<QString, QByteArray>> sampleEntries()
{
    return {
        { "config.bin", randomBytes(1000, 1) },
        { "channels.db", randomBytes(3000, 2) },
        { "assets/images/logo.png", randomBytes(512, 3) },
        { "assets/media/start.wav", randomBytes(513, 4) },
        { "assets/fonts/empty.ttf", QByteArray() },
        { QString::fromUtf8("assets/laptiming/Nürburg ring.trk"), QByteArray("track") },
    };
}

// A log line as the code writes it: text, then the name quoted and escaped by QDebug.
QString logLine(const char *text, const QString &name)
{
    QString line;
    // The temporary QDebug ends with this statement, so the text is complete before it is read
    // below. It leaves a space after the last item, which the trimming removes because the
    // captured messages do not have one.
    QDebug(&line) << text << name;
    return line.trimmed();
}

// Keeps archive order and repeated names, so comparisons with this list also notice an entry that
// is read twice or out of turn.
QStringList names(const TarReader &reader)
{
    QStringList out;
    for (const TarReader::Entry &entry : reader.entries())
        out.append(entry.name);
    return out;
}

}

// Lets the enum travel through a test data column and QFETCH. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TarReader::Ending)

class TestTar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void headerLayout();
    void gnuTarReadsOurArchive();
    void weReadGnuTarV7Archive();
    void memberNames_data();
    void memberNames();
    void otherDocumentNames();
    void damagedArchives_data();
    void damagedArchives();
    void entriesBeyondTheBound_data();
    void entriesBeyondTheBound();

private:
    // Removed with its contents when the test object is destroyed. Tests that write here need
    // names of their own, since files stay until then.
    QTemporaryDir m_dir;
};

void TestTar::initTestCase()
{
    // Points the standard locations at test folders, so that code using them stays away from the
    // user's real data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    qInstallMessageHandler(captureMessage);
}

void TestTar::headerLayout()
{
    QByteArray archive;
    // The writer appends to the caller's array, which therefore has to outlive it.
    TarWriter writer(&archive);
    QVERIFY(writer.addFile("config.bin", QByteArray(700, 'c')));
    writer.finish();

    // One header block, 700 data bytes padded to two blocks (1024), and the two zero blocks that
    // end an archive.
    QCOMPARE(archive.size(), 512 + 1024 + 1024);
    const QByteArray header = archive.left(512);
    QCOMPARE(header.left(100), QByteArray("config.bin") + QByteArray(90, '\0'));
    // The explicit length is needed because a QByteArray made from the bare literal would stop at
    // the first NUL.
    QCOMPARE(header.mid(100, 8), QByteArray("664\0\0\0\0\0", 8));
    QCOMPARE(header.mid(108, 8), QByteArray("0\0\0\0\0\0\0\0", 8));
    QCOMPARE(header.mid(116, 8), QByteArray(8, '\0'));
    // The size is written in octal without leading zeros: 700 = 1*512 + 2*64 + 7*8 + 4, hence
    // 1274.
    QCOMPARE(header.mid(124, 12), QByteArray("1274") + QByteArray(8, '\0'));
    QCOMPARE(header.mid(136, 12), QByteArray("0") + QByteArray(11, '\0'));
    QCOMPARE(header.at(156), '0');
    // Everything after the type flag stays zero, including the place where the later ustar format
    // puts its magic, so readers take this for a v7 header.
    QCOMPARE(header.mid(157), QByteArray(355, '\0'));

    unsigned sum = 0;
    // The checksum covers the whole header with its own eight bytes (148 to 155) counted as
    // spaces, since its value is not known while summing. Bytes are added unsigned.
    for (int i = 0; i < 512; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : quint8(header[i]);
    char expected[8];
    std::snprintf(expected, sizeof expected, "%06o", sum);
    // Six octal digits are enough, as 512 * 255 = 130560 is 377000 in octal. They are followed by
    // a NUL, which the length of 7 includes, and then a space.
    QCOMPARE(header.mid(148, 8), QByteArray(expected, 7) + ' ');

    QCOMPARE(archive.mid(512, 700), QByteArray(700, 'c'));
    // The padding is 1024 - 700 = 324 bytes, directly followed by the 1024 bytes of end blocks.
    QCOMPARE(archive.mid(512 + 700), QByteArray(324 + 1024, '\0'));
}

void TestTar::gnuTarReadsOurArchive()
{
    QByteArray archive;
    TarWriter writer(&archive);
    for (const auto &[name, data] : sampleEntries())
        QVERIFY(writer.addFile(name, data));
    writer.finish();
    QCOMPARE(archive.size() % 512, 0);

    const QString tarPath = m_dir.filePath("ours.tar");
    QFile file(tarPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(archive);
    // Flushes the buffered bytes to disk before another process opens the file.
    file.close();

    const ToolRun listing = runTar({ "-tf", tarPath });
    QVERIFY2(listing.ok, listing.output.constData());
    QStringList expected;
    for (const auto &entry : sampleEntries())
        expected.append(entry.first);
    QCOMPARE(QString::fromUtf8(listing.output).split('\n', Qt::SkipEmptyParts), expected);

    const ToolRun verbose = runTar({ "-tvf", tarPath });
    QVERIFY2(verbose.ok, verbose.output.constData());
    // Mode 664 as tar prints it, with owner and group both read as number 0, although the writer
    // puts a digit in one field and leaves the other zero.
    QVERIFY(verbose.output.startsWith("-rw-rw-r-- 0/0"));

    const QString out = m_dir.filePath("extracted");
    // tar changes into the folder given with -C and does not create it, so it has to exist first.
    QVERIFY(QDir().mkpath(out));
    const ToolRun extract = runTar({ "-xf", tarPath, "-C", out });
    QVERIFY2(extract.ok, extract.output.constData());
    for (const auto &[name, data] : sampleEntries()) {
        QFile extracted(out + '/' + name);
        QVERIFY2(extracted.open(QIODevice::ReadOnly), qPrintable(name));
        QCOMPARE(extracted.readAll(), data);
    }
}

void TestTar::weReadGnuTarV7Archive()
{
    const QString source = m_dir.filePath("source");
    for (const auto &[name, data] : sampleEntries()) {
        const QString path = source + '/' + name;
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // Closed at the end of each pass, which writes the data out before tar packs the folder.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    const QString tarPath = m_dir.filePath("gnu.tar");
    // Naming the members relative to the source folder stores them as "config.bin" and not
    // "./config.bin", which the reader would not recognise as a document name. Naming "assets"
    // also packs its folder entries.
    const ToolRun create = runTar(
            { "--format=v7", "-cf", tarPath, "-C", source, "config.bin", "channels.db", "assets" });
    QVERIFY2(create.ok, create.output.constData());
    QFile file(tarPath);
    QVERIFY(file.open(QIODevice::ReadOnly));

    LogCapture log;
    const TarReader reader(file.readAll());
    QCOMPARE(log.lines, QStringList()); // the folder entries are stepped over quietly
    QStringList found = names(reader);
    QStringList expected;
    for (const auto &[name, data] : sampleEntries()) {
        expected.append(name);
        // The fallback text separates a missing entry from an empty one: with an empty default,
        // the empty font would compare equal even if it had not been read.
        QCOMPARE(reader.file(name).value_or("missing"), data);
    }
    // GNU tar orders a folder's files its own way; the set is what counts.
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
}

void TestTar::memberNames_data()
{
    // Names are raw bytes because the length limit counts bytes, not characters. The longest
    // accepted name is 99 bytes: "assets/images/" is 14, plus 81 and the 4 of ".png".
    QTest::addColumn<QByteArray>("name"); // UTF-8
    QTest::addColumn<int>("verdict");
    const int accepted = int(TarMemberName::Verdict::Accepted);
    const int tooLong = int(TarMemberName::Verdict::TooLong);
    const int refused = int(TarMemberName::Verdict::Refused);
    const int unlisted = int(TarMemberName::Verdict::Unlisted);

    QTest::newRow("config") << QByteArray("config.bin") << accepted;
    QTest::newRow("channels") << QByteArray("channels.db") << accepted;
    QTest::newRow("image") << QByteArray("assets/images/logo.png") << accepted;
    QTest::newRow("media") << QByteArray("assets/media/a.mp3") << accepted;
    QTest::newRow("font") << QByteArray("assets/fonts/a.ttf") << accepted;
    QTest::newRow("track") << QByteArray("assets/laptiming/home.trk") << accepted;
    // Dots are harmless inside a name. Only a leading dot, or a name that is just "." or "..",
    // changes the verdict, as rows below show.
    QTest::newRow("dots inside a name") << QByteArray("assets/images/logo..v2.png") << accepted;
    // Extensions match in either case, whereas document and folder names do not: "Config.bin" and
    // "Assets/..." are refused below.
    QTest::newRow("extension in capitals") << QByteArray("assets/fonts/A.TTF") << accepted;
    QTest::newRow("99 bytes") << "assets/images/" + QByteArray(81, 'x') + ".png" << accepted;
    QTest::newRow("100 bytes") << "assets/images/" + QByteArray(82, 'x') + ".png" << tooLong;

    // Well-formed, but never listed by the collections: such a file would lie in the cache
    // unseen, never sent to the display nor removed from it.
    QTest::newRow("kind a category does not list")
            << QByteArray("assets/media/big.bin") << unlisted;
    QTest::newRow("image of another kind") << QByteArray("assets/images/logo.gif") << unlisted;
    QTest::newRow("no extension") << QByteArray("assets/fonts/font") << unlisted;
    QTest::newRow("hidden file") << QByteArray("assets/images/..logo..png") << unlisted;
    QTest::newRow("hidden file of a listed kind") << QByteArray("assets/images/.png") << unlisted;
    // 14 + 84 + 2 gives 100 bytes in only 99 characters, so a count of characters would let it
    // through. The name also has no extension, which shows that length is judged before the kind
    // of file.
    QTest::newRow("98 bytes + one two-byte character")
            << "assets/images/" + QByteArray(84, 'x') + "\xc3\xbc" << tooLong;

    QTest::newRow("parent") << QByteArray("../x") << refused;
    QTest::newRow("absolute") << QByteArray("/etc/x") << refused;
    QTest::newRow("category escape") << QByteArray("images/../../x") << refused;
    QTest::newRow("asset escape") << QByteArray("assets/images/../../x") << refused;
    QTest::newRow("asset parent") << QByteArray("assets/../x") << refused;
    QTest::newRow("asset dot-dot name") << QByteArray("assets/images/..") << refused;
    QTest::newRow("asset dot name") << QByteArray("assets/images/.") << refused;
    QTest::newRow("category folder only") << QByteArray("assets/images/") << refused;
    QTest::newRow("sub folder") << QByteArray("assets/images/sub/x.png") << refused;
    QTest::newRow("unknown category") << QByteArray("assets/other/x.png") << refused;
    QTest::newRow("no category") << QByteArray("assets/x.png") << refused;
    QTest::newRow("backslash") << QByteArray("assets/images/a\\b.png") << refused;
    QTest::newRow("backslash folders") << QByteArray("assets\\images\\a.png") << refused;
    QTest::newRow("drive letter") << QByteArray("assets/images/C:x.png") << refused;
    QTest::newRow("windows path") << QByteArray("C:\\x") << refused;
    QTest::newRow("control character") << QByteArray("assets/images/a\x01.png") << refused;
    QTest::newRow("bare asset") << QByteArray("logo.png") << refused;
    QTest::newRow("document case") << QByteArray("Config.bin") << refused;
    QTest::newRow("document as folder") << QByteArray("config.bin/../x") << refused;
    QTest::newRow("capital assets") << QByteArray("Assets/images/a.png") << refused;
    QTest::newRow("assets prefix without slash") << QByteArray("assetsimages/a.png") << refused;
}

void TestTar::memberNames()
{
    QFETCH(QByteArray, name);
    QFETCH(int, verdict);
    const QString member = QString::fromUtf8(name);
    const auto expected = TarMemberName::Verdict(verdict);
    // The verdict itself is checked first, then the writer and the reader are each held to it with
    // the same name.
    QCOMPARE(TarMemberName::check(member, TarMemberName::configArchiveDocuments()), expected);
    const bool ok = expected == TarMemberName::Verdict::Accepted;
    const char *refusal = expected == TarMemberName::Verdict::TooLong
            ? "Archive entry name too long:"
            : "Refused archive entry name:";

    // The writer refuses the name whole; nothing is truncated or appended.
    QByteArray archive;
    TarWriter writer(&archive);
    {
        // This capture must end before the next one is created below, because its destructor
        // clears the global pointer and would silence the later one.
        LogCapture log;
        QCOMPARE(writer.addFile(member, "data"), ok);
        QCOMPARE(log.lines, ok ? QStringList() : QStringList { logLine(refusal, member) });
    }
    // A header and one padded data block make 1024 bytes. There are no end blocks because finish()
    // is not called here, and a refused name must leave the array untouched.
    QCOMPARE(archive.size(), ok ? 1024 : 0);

    // The reader leaves out such an entry, logs it and goes on with the next one.
    const QByteArray raw =
            rawTarEntry(name, "hostile") + rawTarEntry("config.bin", "document") + rawTarEnd();
    LogCapture log;
    const TarReader reader(raw);
    // When the name under test is itself "config.bin" the archive holds it twice, and both entries
    // are listed.
    QCOMPARE(names(reader),
             ok && member != "config.bin" ? QStringList({ member, "config.bin" })
                                          : (ok ? QStringList({ "config.bin", "config.bin" })
                                                : QStringList { "config.bin" }));
    // With a repeated name, file() returns the first entry, so the later "document" does not
    // replace "hostile".
    QCOMPARE(reader.file("config.bin").value_or(QByteArray()),
             member == "config.bin" ? QByteArray("hostile") : QByteArray("document"));
    if (!ok) {
        // The writer reports an unlisted kind with its general refusal text, while the reader has
        // a message of its own for it. The text for a name that is too long is the same in both.
        const QString readLine = expected == TarMemberName::Verdict::TooLong
                ? logLine(refusal, member)
                : expected == TarMemberName::Verdict::Unlisted
                ? logLine("Skipped archive entry, not a kind of file the device files hold:",
                          member)
                : logLine("Skipped archive entry:", member);
        QCOMPARE(log.lines, QStringList { readLine });
    }
}

void TestTar::otherDocumentNames()
{
    QByteArray archive;
    // The list given here replaces the default document names, so "config.bin" is now refused.
    // Asset names are accepted whatever the list holds.
    TarWriter writer(&archive, { "screen.bin" });
    QVERIFY(writer.addFile("screen.bin", "screen"));
    QVERIFY(writer.addFile("assets/images/a.png", "image"));
    LogCapture log;
    QVERIFY(!writer.addFile("config.bin", "config"));
    writer.finish();

    const TarReader reader(archive + rawTarEntry("layer.bin", "layer"), { "screen.bin" });
    QCOMPARE(names(reader), QStringList({ "screen.bin", "assets/images/a.png" }));
    // Strips the leading "assets/" from a valid asset name and gives a null string for documents
    // and malformed paths.
    QCOMPARE(TarMemberName::assetName("assets/images/a.png"), QString("images/a.png"));
    QVERIFY(TarMemberName::assetName("assets/images/../a.png").isNull());
    QVERIFY(TarMemberName::assetName("screen.bin").isNull());
}

void TestTar::damagedArchives_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<TarReader::Ending>("ending");

    const QByteArray first = rawTarEntry("config.bin", "config");
    // Takes 1536 bytes: a 512-byte header and 600 data bytes padded to 1024. The cuts below are
    // measured against this.
    const QByteArray second = rawTarEntry("channels.db", QByteArray(600, 'd'));
    const QStringList both { "config.bin", "channels.db" };
    using Ending = TarReader::Ending;

    QTest::newRow("complete") << first + second + rawTarEnd() << both << Ending::EndOfArchive;
    // One end block of the two: the writer finished, nothing is missing.
    QTest::newRow("one end block")
            << first + second + QByteArray(512, '\0') << both << Ending::EndOfArchive;
    // A walk that runs out of bytes cannot tell a whole archive from a cut one.
    QTest::newRow("no end blocks") << first + second << both << Ending::CutShort;
    QTest::newRow("empty") << QByteArray() << QStringList() << Ending::CutShort;
    QTest::newRow("only end blocks") << rawTarEnd() << QStringList() << Ending::EndOfArchive;
    QTest::newRow("end block cut short")
            << first + second + QByteArray(300, '\0') << both << Ending::CutShort;
    QTest::newRow("header cut short")
            << first + second.left(300) << QStringList { "config.bin" } << Ending::CutShort;
    // 1000 bytes leave 488 of the 600 data bytes, so the entry is dropped instead of being
    // returned in part.
    QTest::newRow("data cut short")
            << first + second.left(1000) << QStringList { "config.bin" } << Ending::CutShort;
    // 1112 = 512 + 600: the data is whole and only its padding is missing, so the entry counts but
    // the archive still ends as cut short.
    QTest::newRow("padding cut short") << first + second.left(1112) << both << Ending::CutShort;

    QByteArray badChecksum = second;
    // Changing the letter lowers the byte sum by 32 while the stored checksum stays. The intact
    // entry placed behind it must not be found, as the walk does not resume after an unreadable
    // header.
    badChecksum[0] = 'C';
    QTest::newRow("bad checksum stops the walk")
            << first + badChecksum + first + rawTarEnd() << QStringList { "config.bin" }
            << Ending::UnreadableHeader;
    QByteArray noChecksum = second;
    // The name and other fields are still filled in, so the block must not pass for the zero block
    // that ends an archive.
    noChecksum[148] = '\0';
    QTest::newRow("empty checksum in a header that is not an end block")
            << first + noChecksum + rawTarEnd() << QStringList { "config.bin" }
            << Ending::UnreadableHeader;

    // Eleven octal sevens are 8 GiB minus one byte, far more than the bytes that follow. The
    // reader has to compare the size with what is left before using it.
    QByteArray hugeSize = rawTarHeader("channels.db", 077777777777);
    QTest::newRow("size beyond the data")
            << first + hugeSize + rawTarEnd() << QStringList { "config.bin" } << Ending::CutShort;

    QByteArray badSize = rawTarHeader("channels.db", 0);
    badSize.replace(124, 11, "0000000009x");
    // The checksum is computed anew over the altered header, with its field blanked to spaces as
    // the format requires. Otherwise the row would fail on the checksum and never reach the size.
    std::memset(badSize.data() + 148, ' ', 8);
    unsigned sum = 0;
    for (const char c : std::as_const(badSize))
        sum += quint8(c);
    std::snprintf(badSize.data() + 148, 8, "%06o", sum);
    badSize[155] = ' ';
    QTest::newRow("size not octal")
            << first + badSize + rawTarEnd() << QStringList { "config.bin" }
            << Ending::UnreadableHeader;

    // Types 5, 2 and 1 are a folder, a symbolic link and a hard link. The link names would be
    // accepted for regular files, so it is the type that keeps them out, and their data has to be
    // skipped to reach the next header.
    QTest::newRow("folders and links stepped over")
            << rawTarEntry("assets/", {}, '5') + rawTarEntry("assets/images/a.png", "target", '2') +
                    rawTarEntry("assets/images/l.png", "pointer", '1') + first + rawTarEnd()
            << QStringList { "config.bin" } << Ending::EndOfArchive;
    QTest::newRow("entries after the end block are ignored")
            << first + rawTarEnd() + second << QStringList { "config.bin" }
            << Ending::EndOfArchive;
}

void TestTar::damagedArchives()
{
    QFETCH(QByteArray, archive);
    QFETCH(QStringList, entries);
    QFETCH(TarReader::Ending, ending);
    const TarReader reader(archive);
    QCOMPARE(names(reader), entries);
    QCOMPARE(reader.ending(), ending);
    if (entries.contains("config.bin"))
        QCOMPARE(reader.file("config.bin").value_or(QByteArray()), QByteArray("config"));
    if (entries.contains("channels.db"))
        QCOMPARE(reader.file("channels.db").value_or(QByteArray()), QByteArray(600, 'd'));
    // An absent name gives an empty optional, however the walk ended.
    QVERIFY(!reader.file("missing").has_value());
}

void TestTar::entriesBeyondTheBound_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QStringList>("entries"); // read before the walk stopped
    QTest::addColumn<QString>("oversized"); // empty: none

    // The bound is inclusive: an entry of exactly 1000 bytes is read and one of 1001 stops the
    // walk, so "channels.db" behind it is not listed.
    const qint64 bound = 1000;
    const QByteArray config = rawTarEntry("config.bin", "config");
    const QByteArray atBound = rawTarEntry("assets/images/edge.png", QByteArray(bound, 'e'));
    const QByteArray past = rawTarEntry("assets/media/big.mp4", QByteArray(bound + 1, 'b'));
    const QByteArray after = rawTarEntry("channels.db", "db");

    QTest::newRow("at the bound") << config + atBound + after + rawTarEnd()
                                  << QStringList { "config.bin", "assets/images/edge.png",
                                                   "channels.db" }
                                  << QString();
    QTest::newRow("past the bound") << config + past + after + rawTarEnd()
                                    << QStringList { "config.bin" } << "assets/media/big.mp4";
    // Whatever its name: the bound is about what a reader would hold.
    QTest::newRow("past the bound under a refused name")
            << config + rawTarEntry("../x", QByteArray(bound + 1, 'x')) + after + rawTarEnd()
            << QStringList { "config.bin" } << "../x";
}

void TestTar::entriesBeyondTheBound()
{
    QFETCH(QByteArray, archive);
    QFETCH(QStringList, entries);
    QFETCH(QString, oversized);
    const TarReader reader(archive, TarMemberName::configArchiveDocuments(), 1000);
    QCOMPARE(names(reader), entries);
    QCOMPARE(reader.oversized().has_value(), !oversized.isEmpty());
    QCOMPARE(reader.ending(), oversized.isEmpty() ? TarReader::Ending::EndOfArchive
                                                  : TarReader::Ending::Oversized);
    if (reader.oversized()) {
        // The offending entry is reported by name and size but does not appear among the entries.
        // Its name is given as stored, even one like "../x" that would be refused, because the
        // size is judged first.
        QCOMPARE(reader.oversized()->name, oversized);
        QCOMPARE(reader.oversized()->size, 1001);
    }
    // Without a bound the same archive reads on.
    QVERIFY(!TarReader(archive).oversized());
}

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestTar)
#include "tst_tar.moc"
