// Writing CAN data sets as DBC files: the worked example byte for byte, the rules for signal
// lines, message lines and the node line, failures to open and to write, and canmatrix reading
// what we write.

#include "dbcexport.h"
#include "dbctestsupport.h"
#include "filesizelimit.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "protofill.h"
#include "rawfile.h"

#include <cmath>

#include <QJsonArray>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace DbcTest;

namespace {

// Checks the text written for DBC files from the smallest piece outward: one signal line, one
// message block, the text of a whole group, and the file on disk. The inputs are protobuf messages
// parsed from JSON or filled by setters, and a fake catalogue supplies channel names and units.
// The catalogue and the temporary folder are set up once in initTestCase and shared by the tests,
// so files of earlier tests may still be there. The last test hands a large export to canmatrix
// and compares its reading with the messages field by field.
constexpr TavrelId::Raw rpmChannel = 0x01000001;
// In the JSON below the channels appear in decimal: rpmChannel is 16777217 and this one 16777218.
// This one has a unit but no name in the catalogue.
constexpr TavrelId::Raw unitOnlyChannel = 0x01000002;

template<typename T>
T fromJson(const QString &json)
{
    // The empty T tells the parser which message type to build, which is what makes the cast below
    // valid. The result is returned as a copy, since the parsed object ends with this function.
    const auto parsed = TestSupport::parseJson(T(), json);
    return *static_cast<const T *>(parsed.get());
}

// The transmit data set of the worked example; `receive` gives the same messages as a receive
// data set.
api::CanTxMessageGroup workedExample()
{
    // The cases are chosen to differ. Channel 16777217 takes its name from the catalogue, the
    // signal at bit 16 has no name and gets a generated one, and the second message is extended,
    // unnamed and big-endian. 419361024 is 0x18fef100.
    return fromJson<api::CanTxMessageGroup>(QStringLiteral(R"({
      "name": "Example", "note": "CAN 1", "uniqueIdentifier": "not written",
      "configs": [
        { "canId": 256, "name": "EngineData", "length": 8, "signalConfigs": [
            { "channelId": 16777217, "bitStart": 0, "length": 16, "factor": 1 },
            { "bitStart": 16, "length": 8, "isSigned": true, "factor": 10, "offset": 40 } ] },
        { "canId": 419361024, "length": 8, "extendedId": true, "signalConfigs": [
            { "dbcSignalName": "BoostPressure", "dbcUnits": "kPa", "bitStart": 8, "length": 16,
              "endianness": "BigEndian", "factor": 2 } ] } ] })"));
}

// Carries over name, note, identifiers and signals. Length and extended flag are left behind,
// because a receive message is written with 8 bytes and its identifier as stored. The golden file
// for receive therefore differs from the one for transmit.
api::CanRxMessageGroup asReceive(const api::CanTxMessageGroup &transmit)
{
    api::CanRxMessageGroup receive;
    receive.set_name(transmit.name());
    receive.set_note(transmit.note());
    for (const api::CanTxConfig &message : transmit.configs()) {
        api::CanRxConfig *rx = receive.add_configs();
        rx->set_canid(message.canid());
        rx->set_name(message.name());
        *rx->mutable_signalconfigs() = message.signalconfigs();
    }
    return receive;
}

}

// The folder is created in initTestCase, so the _data slots can already build paths in it.
class TestDbcExport : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    // Passed by address to the exporters and formatters; where a test passes nullptr instead,
    // names and units come from the signal alone.
    FakeCatalogue m_catalogue;

    // The exporters take a file URL as text. A bare path is refused, as openFailures shows, so
    // targets go through here or through QUrl::fromLocalFile.
    QString url(const QString &name) const
    {
        return QUrl::fromLocalFile(m_folder->filePath(name)).toString();
    }

private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_catalogue.add(rpmChannel, QStringLiteral("engine_rpm"), QStringLiteral("rpm"));
        // The empty name makes the signal fall back to its own DBC name while the unit still comes
        // from the catalogue.
        m_catalogue.add(unitOnlyChannel, QString(), QStringLiteral("V"));
    }

    void workedExampleByteForByte_data()
    {
        QTest::addColumn<bool>("transmit");
        QTest::addColumn<QString>("golden");
        QTest::newRow("transmit") << true << "golden/worked-example-tx.dbc";
        QTest::newRow("receive") << false << "golden/worked-example-rx.dbc";
    }

    void workedExampleByteForByte()
    {
        QFETCH(bool, transmit);
        QFETCH(QString, golden);
        // Both rows write to the same file, so the second also replaces the first one's output.
        const QString target = url(QStringLiteral("example.dbc"));
        TestSupport::LogCapture log;
        QVERIFY(transmit ? exportCanTxGroupToDbc(workedExample(), target, &m_catalogue)
                         : exportCanRxGroupToDbc(asReceive(workedExample()), target, &m_catalogue));
        // A successful export logs nothing, so any line here is a failure.
        QCOMPARE(log.lines(), QStringList());
        const QByteArray written = TestSupport::readRaw(QUrl(target).toLocalFile());
        QCOMPARE(written, TestSupport::readRaw(dataFile(golden)));
    }

    void signalLines_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<uint>("messageId");
        QTest::addColumn<QString>("line");

        // Factors are written as their reciprocal, so a stored 0 would mean dividing by zero and
        // is written as 1. The range [0|65535] is the same in every row, whatever the signal's
        // length.
        QTest::newRow("factor 0 is written as 1")
                << R"({"dbcSignalName":"S","length":8})" << 1u
                << R"(  SG_ S : 0|8@1+ (1,0) [0|65535] "" Vector__XXX)";
        // The stored scaling runs the other way round: 3 becomes 1/3, cut to ten significant
        // digits, and the offset 40 becomes -40.
        QTest::newRow("factor 3, offset 40")
                << R"({"dbcSignalName":"S","length":8,"factor":3,"offset":40})" << 1u
                << R"(  SG_ S : 0|8@1+ (0.3333333333,-40) [0|65535] "" Vector__XXX)";
        QTest::newRow("negative offset, tiny and huge factors")
                << R"({"dbcSignalName":"S","length":8,"factor":1e-7,"offset":-2.5})" << 1u
                << R"(  SG_ S : 0|8@1+ (10000000,2.5) [0|65535] "" Vector__XXX)";
        // 1 / 1e12 is too small for plain notation at ten digits and comes out as 1e-12. The
        // negative zero must lose its sign.
        QTest::newRow("tiny DBC factor in exponent notation, negative zero offset")
                << R"({"dbcSignalName":"S","length":8,"factor":1e12,"offset":-0.0})" << 1u
                << R"(  SG_ S : 0|8@1+ (1e-12,0) [0|65535] "" Vector__XXX)";
        // The digit after @ is the byte order, 1 for little-endian and 0 for big-endian, and the
        // sign after it is - for signed values.
        QTest::newRow("signed")
                << R"({"dbcSignalName":"S","bitStart":3,"length":5,"isSigned":true,"factor":1})"
                << 1u << R"(  SG_ S : 3|5@1- (1,0) [0|65535] "" Vector__XXX)";
        // The stored start is the lowest bit, but a big-endian DBC signal starts at its highest.
        // From bit 8 the signal climbs to bit 15 and continues in byte 0 from bit 0 to bit 7, so 7
        // is written.
        QTest::newRow("big-endian word from bit 8")
                << R"({"dbcSignalName":"S","bitStart":8,"length":16,"endianness":"BigEndian","factor":1})"
                << 1u << R"(  SG_ S : 7|16@0+ (1,0) [0|65535] "" Vector__XXX)";
        // Bits 44 to 47 hold the low four bits and byte 4, bits 32 to 39, the other eight, so the
        // highest bit is 39.
        QTest::newRow("big-endian 12 bits across bytes")
                << R"({"dbcSignalName":"S","bitStart":44,"length":12,"endianness":"BigEndian","factor":1})"
                << 1u << R"(  SG_ S : 39|12@0+ (1,0) [0|65535] "" Vector__XXX)";
        QTest::newRow("big-endian one bit keeps its start")
                << R"({"dbcSignalName":"S","bitStart":13,"length":1,"endianness":"BigEndian","factor":1})"
                << 1u << R"(  SG_ S : 13|1@0+ (1,0) [0|65535] "" Vector__XXX)";
        QTest::newRow("little-endian keeps its start")
                << R"({"dbcSignalName":"S","bitStart":8,"length":16,"factor":1})" << 1u
                << R"(  SG_ S : 8|16@1+ (1,0) [0|65535] "" Vector__XXX)";
        // What the catalogue knows wins over the name and unit stored with the signal.
        QTest::newRow("name and unit from the catalogue")
                << R"({"channelId":16777217,"dbcSignalName":"Old","dbcUnits":"x","length":16,"factor":1})"
                << 1u << R"(  SG_ engine_rpm : 0|16@1+ (1,0) [0|65535] "rpm" Vector__XXX)";
        // The fallback is decided for each value by itself: the empty catalogue name gives way to
        // Supply, while its unit V still replaces mV.
        QTest::newRow("catalogue without a name: DBC name, catalogue unit")
                << R"({"channelId":16777218,"dbcSignalName":"Supply","dbcUnits":"mV","length":16,"factor":1})"
                << 1u << R"(  SG_ Supply : 0|16@1+ (1,0) [0|65535] "V" Vector__XXX)";
        QTest::newRow("unknown channel: DBC name and unit")
                << R"({"channelId":99,"dbcSignalName":"Supply","dbcUnits":"mV","length":16,"factor":1})"
                << 1u << R"(  SG_ Supply : 0|16@1+ (1,0) [0|65535] "mV" Vector__XXX)";
        // The generated name joins the message identifier and the stored start bit, here 256 and
        // 16.
        QTest::newRow("no name at all")
                << R"({"bitStart":16,"length":8,"factor":1})" << 256u
                << R"(  SG_ SIG_256_16 : 16|8@1+ (1,0) [0|65535] "" Vector__XXX)";
        // 0x80000100 is 2147483904 in decimal; read as a signed number it would put a minus sign
        // into the name.
        QTest::newRow("no name in an extended message: identifier without sign")
                << R"({"bitStart":3,"length":8,"factor":1})" << 0x80000100u
                << R"(  SG_ SIG_2147483904_3 : 3|8@1+ (1,0) [0|65535] "" Vector__XXX)";
        // The text holds %1 and %2, which chained QString::arg calls would replace with later
        // arguments. It must come through unchanged.
        QTest::newRow("names and units as found, placeholders not expanded")
                // (plain literals: moc misreads an escaped quote inside a raw string)
                << "{\"dbcSignalName\":\"a %1 b\",\"dbcUnits\":\"%2 \\\"q\\\"\",\"length\":8}" << 1u
                << "  SG_ a %1 b : 0|8@1+ (1,0) [0|65535] \"%2 \"q\"\" Vector__XXX";
    }

    void signalLines()
    {
        QFETCH(QString, signal);
        QFETCH(uint, messageId);
        QFETCH(QString, line);
        QCOMPARE(formatDbcSignal(fromJson<api::SignalConfig>(signal), messageId, &m_catalogue),
                 line);
    }

    void numbersAsTheTextLibraryWritesThem()
    {
        // Offsets are written negated, at 10 significant digits in the shorter form; compared
        // with QString::number over every magnitude, the specials and random mantissas.
        QList<double> values {
            0.1,     1.0 / 3,  1e-4,   1e-5,   123456789012.0,         9999999999.5, 1e10,
            1e9,     1e16,     1e-300, 5e-324, 1.7976931348623157e308, qInf(),       -qInf(),
            qQNaN(), -qQNaN(), 2.5,    100000
        };
        // The fixed seed gives the same mantissas in each run, so a failure can be repeated.
        QRandomGenerator random(19);
        // Steps of 7 reach from subnormal numbers at 1e-320 up to about 1e303, 90 values with
        // either sign.
        for (int exponent = -320; exponent <= 308; exponent += 7)
            values << (random.generateDouble() - 0.5) * std::pow(10.0, exponent);
        for (const double value : std::as_const(values)) {
            api::SignalConfig signal;
            signal.set_dbcsignalname("S");
            signal.set_length(8);
            signal.set_factor(1);
            // Stored negated, because the formatter negates it again; the text then shows the
            // value itself.
            signal.set_offset(-value);
            const QString line = formatDbcSignal(signal, 1, nullptr);
            // Takes what stands between the first comma and the next closing bracket: from (1,2.5)
            // it gets 2.5. The signal name and the factor hold no comma, so the first one is the
            // separator.
            const QString written = line.section(u',', 1).section(u')', 0, 0);
            // A product near 1e-320 can round to zero, and a zero of either sign is expected as a
            // plain 0.
            QCOMPARE(written, value == 0 ? QStringLiteral("0") : QString::number(value, 'g', 10));
        }
    }

    void messageLines_data()
    {
        QTest::addColumn<bool>("transmit");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("line");

        // The last word of the line is the sending node, which takes the name of the message
        // itself.
        QTest::newRow("named transmit message") << true << R"({"canId":256,"name":"A","length":5})"
                                                << "BO_ 256 A: 5 A";
        // The extended flag is written as bit 31 of the identifier: 256 with it is 2147483904. The
        // generated name uses the same number in hexadecimal, so it reads MSG_80000100 and not
        // MSG_100.
        QTest::newRow("extended transmit message, unnamed")
                << true << R"({"canId":256,"length":8,"extendedId":true})"
                << "BO_ 2147483904 MSG_80000100: 8 MSG_80000100";
        // Spaces around the name are trimmed in both places where it is written.
        QTest::newRow("transmit length as stored")
                << true << R"({"canId":1,"name":"  Spaced  ","length":-1})"
                << "BO_ 1 Spaced: -1 Spaced";
        // This is the extended identifier of the worked example, but a receive message has no flag
        // to set, so bit 31 stays clear and the hexadecimal name is that of the stored number.
        QTest::newRow("receive message: always 8 bytes, no extended flag")
                << false << R"({"canId":419361024})"
                << "BO_ 419361024 MSG_18fef100: 8 MSG_18fef100";
        // The field is signed: -2147483392 has the same 32 bits as 2147483904, and the unsigned
        // form is what the line must show.
        QTest::newRow("receive identifier with bit 31 printed without sign")
                << false << R"({"canId":-2147483392,"name":"High"})"
                << "BO_ 2147483904 High: 8 High";
    }

    void messageLines()
    {
        QFETCH(bool, transmit);
        QFETCH(QString, message);
        QFETCH(QString, line);
        QString block;
        if (transmit) {
            const auto tx = fromJson<api::CanTxConfig>(message);
            // The extended flag is handed over as an argument of its own, next to the message that
            // already holds it.
            block = formatDbcTxMessage(tx, &m_catalogue, tx.extendedid());
        } else {
            block = formatDbcRxMessage(fromJson<api::CanRxConfig>(message), &m_catalogue);
        }
        // With no signals the block is the message line followed by one blank line.
        QCOMPARE(block, line + "\n\n");
    }

    void nodeLine_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("line");
        QTest::newRow("no messages") << QStringList() << "BU_: Vector__XXX";
        // Sorting by code unit puts capitals before small letters, so Zeta comes before alpha.
        // Vector__XXX is added at the end when no message bears that name.
        QTest::newRow("sorted by code unit, each once")
                << QStringList { "alpha", "Zeta", "alpha", "Beta" }
                << "BU_: Beta Zeta alpha Vector__XXX";
        // A message may itself be called Vector__XXX. It then stands where sorting puts it,
        // between Ab and ab, and is not added again at the end.
        QTest::newRow("Vector__XXX in its sorted place, once")
                << QStringList { "ab", "Vector__XXX", "Ab" } << "BU_: Ab Vector__XXX ab";
        // Names that are empty or only spaces add no node, not even the generated MSG_ name that
        // their message line uses.
        QTest::newRow("trimmed, unnamed messages left out")
                << QStringList { " Gateway ", "", "   " } << "BU_: Gateway Vector__XXX";
    }

    void nodeLine()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, line);
        api::CanTxMessageGroup group;
        for (const QString &name : names)
            group.add_configs()->set_name(name.toStdString());
        // Collects every line that begins with BU_, so a second node line would fail the
        // comparison just as a wrong one would.
        QStringList nodeLines;
        for (const QString &written :
             QString::fromUtf8(dbcTextOfGroup(group, nullptr)).split(u'\n')) {
            if (written.startsWith(QStringLiteral("BU_")))
                nodeLines << written;
        }
        QCOMPARE(nodeLines, QStringList { line });
    }

    void emptyGroupAndNote()
    {
        api::CanRxMessageGroup group;
        // Kept as the expected beginning of the text with a note, so the second comparison also
        // shows that a note changes nothing before it.
        const QString header = QString::fromUtf8(dbcTextOfGroup(group, nullptr));
        QVERIFY(header.startsWith(QStringLiteral("VERSION \"\"\n\nNS_ :\nNS_DESC_\n")));
        QVERIFY(header.endsWith(QStringLiteral("BS_:\n\nBU_: Vector__XXX\n\n")));
        QVERIFY(!header.contains(QStringLiteral("BO_")) &&
                !header.contains(QStringLiteral("CM_ ")));

        // The note goes between the quotes as stored, without escaping.
        group.set_note("Bus \"B\"\nsecond line");
        QCOMPARE(QString::fromUtf8(dbcTextOfGroup(group, nullptr)),
                 header + QStringLiteral("\nCM_ \"Bus \"B\"\nsecond line\";\n"));
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("target");
        // The local path that must not have come into being; empty where there is no such path, as
        // for the existing folder.
        QTest::addColumn<QString>("checked");
        const QString missing = m_folder->filePath(QStringLiteral("no/such/folder/x.dbc"));
        const QString bare = m_folder->filePath(QStringLiteral("bare.dbc"));
        QTest::newRow("bare path, no URL") << bare << bare;
        QTest::newRow("missing folder") << QUrl::fromLocalFile(missing).toString() << missing;
        QTest::newRow("a folder") << QUrl::fromLocalFile(m_folder->path()).toString() << QString();
        QTest::newRow("not a file URL") << "https://example.invalid/x.dbc" << QString();
    }

    void openFailures()
    {
        QFETCH(QString, target);
        QFETCH(QString, checked);
        // The folder may already hold files of earlier tests, so the check is for an unchanged
        // listing and not for an empty one.
        const QStringList before = QDir(m_folder->path()).entryList(QDir::Files);
        TestSupport::LogCapture log;
        QVERIFY(!exportCanTxGroupToDbc(workedExample(), target, &m_catalogue));
        QVERIFY(!exportCanRxGroupToDbc(asReceive(workedExample()), target, &m_catalogue));
        const QString warning =
                QStringLiteral("Failed to open file for writing: \"%1\"").arg(target);
        // One warning for each of the two calls, quoting the target exactly as it was given and
        // not a path made from it.
        QCOMPARE(log.lines(), QStringList({ warning, warning }));
        if (!checked.isEmpty())
            QVERIFY(!QFileInfo::exists(checked));
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), before);
    }

    void writeFailureIsReported()
    {
        // A full disk, made here by a file size limit: the export reports failure instead of
        // success.
        const QString target = m_folder->filePath(QStringLiteral("full/full.dbc"));
        // A subfolder of its own, so the listing at the end can name the one file that belongs
        // there.
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        api::CanTxMessageGroup big = workedExample();
        // The 200 copies bring the text far above the 4096 bytes allowed below. The reference to
        // configs(0) stays valid while the list grows, because protobuf keeps repeated messages
        // behind pointers.
        for (int i = 0; i < 200; ++i)
            *big.add_configs() = big.configs(0);
        const QString url = QUrl::fromLocalFile(target).toString();

        // Starts as true, so the check after the block passes only if the export really returned
        // false.
        bool written = true;
        {
            // The limit holds until the end of this block. The result is checked after it, when
            // files can be written in full again.
            TestSupport::FileSizeLimit limit(4096);
            QVERIFY(limit.active());
            written = exportCanTxGroupToDbc(big, url, &m_catalogue);
        }
        QVERIFY(!written);

        // Within the limit the same export succeeds and writes the whole text.
        QVERIFY(exportCanTxGroupToDbc(big, url, &m_catalogue));
        // The file from the failed attempt must not get in the way of this one, and the text must
        // be complete to its last byte.
        QCOMPARE(TestSupport::readRaw(target), dbcTextOfGroup(big, &m_catalogue));

        // Over the file now there, a failed export leaves it whole, and nothing beside it.
        const QByteArray previous = TestSupport::readRaw(target);
        {
            TestSupport::FileSizeLimit limit(4096);
            QVERIFY(limit.active());
            // The receive form is used because its text differs from the transmit file already
            // there, so even a partial overwrite would show in the comparison below.
            QVERIFY(!exportCanRxGroupToDbc(asReceive(big), url, &m_catalogue));
        }
        QCOMPARE(TestSupport::readRaw(target), previous);
        // Hidden files are listed as well, so a temporary file left behind under a dotted name
        // would be found.
        QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList { QStringLiteral("full.dbc") });
    }

    void canmatrixReadsWhatWeWrite()
    {
        // Every start bit and length that fits a frame in both byte orders, with varied scaling,
        // names and identifiers, as a transmit data set.
        api::CanTxMessageGroup group;
        group.set_note("written for canmatrix");
        int count = 0;
        // Seven lengths in two byte orders give 14 messages with the identifiers 0x100 to 0x10d.
        // Signals within a message overlap freely, since each is judged by itself.
        for (int length : { 1, 3, 8, 12, 16, 29, 64 }) {
            for (bool bigEndian : { false, true }) {
                api::CanTxConfig *message = group.add_configs();
                message->set_canid(0x100 + count);
                message->set_extendedid(count % 3 == 0);
                // Messages 1, 5, 9 and 13 have no name, so the generated MSG_ names are read back
                // too.
                message->set_name(count % 4 == 1 ? std::string() : "M" + std::to_string(count));
                message->set_length(8);
                ++count;
                for (int start = 0; start < 64; ++start) {
                    // In big-endian order the signal climbs to bit 7 and on into the bytes
                    // before: it fits when its bit's rank in that order leaves room.
                    const int rank = start / 8 * 8 + 7 - start % 8;
                    // For big-endian, start 8 has rank 15, so 16 bits just fit and end at bit 7 of
                    // byte 0. With 64 bits only start 56, rank 63, is left; for little-endian only
                    // start 0.
                    const bool fits = bigEndian ? rank >= length - 1 : start + length <= 64;
                    if (!fits)
                        continue;
                    api::SignalConfig *signal = message->add_signalconfigs();
                    signal->set_bitstart(start);
                    signal->set_length(length);
                    signal->set_endianness(bigEndian ? api::BigEndian : api::LittleEndian);
                    signal->set_issigned(start % 2 == 1);
                    // Every fifth start stores 0, which must come back as 1; the others give
                    // reciprocals that mostly do not end, such as 1 / 0.75.
                    signal->set_factor(start % 5 == 0 ? 0.0 : start * 0.75);
                    signal->set_offset(start % 3 == 0 ? 0.0 : 12.5 - start);
                    // Starts divisible by 7 take the catalogue name, those with remainder 1 a name
                    // of their own, and the rest get a generated SIG_ name.
                    if (start % 7 == 0)
                        signal->set_channelid(rpmChannel);
                    else if (start % 7 == 1)
                        signal->set_dbcsignalname("S" + std::to_string(start));
                    // The degree sign is outside ASCII, so the encoding of the file is tested as
                    // well.
                    signal->set_dbcunits(start % 2 ? "°C" : "");
                }
            }
        }
        const QString file = m_folder->filePath(QStringLiteral("for-canmatrix.dbc"));
        QVERIFY(exportCanTxGroupToDbc(group, QUrl::fromLocalFile(file).toString(), &m_catalogue));

        QString error;
        // The reading is an object with one entry per file, keyed by the path passed in.
        const QJsonObject reading = canmatrixReading({ file }, &error).value(file).toObject();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QJsonArray frames = reading.value("frames").toArray();
        // Frames and signals are matched by position from here on, so equal counts have to be
        // established first.
        QCOMPARE(frames.size(), group.configs_size());
        for (int m = 0; m < group.configs_size(); ++m) {
            const api::CanTxConfig &message = group.configs(m);
            const QJsonObject frame = frames[m].toObject();
            // Rebuilds the number as the file holds it, with bit 31 marking an extended message.
            const quint32 id = quint32(message.canid()) | (message.extendedid() ? 1u << 31 : 0u);
            // Goes through a double because an identifier with bit 31 set does not fit the int
            // that toInt returns.
            QCOMPARE(quint32(frame.value("id").toDouble()), id);
            QCOMPARE(frame.value("name").toString(),
                     message.name().empty() ? QStringLiteral("MSG_%1").arg(id, 0, 16)
                                            : text(message.name()));
            QCOMPARE(frame.value("size").toInt(), 8);
            const QJsonArray judged = frame.value("signals").toArray();
            QCOMPARE(judged.size(), message.signalconfigs_size());
            for (int s = 0; s < message.signalconfigs_size(); ++s) {
                const api::SignalConfig &signal = message.signalconfigs(s);
                const QJsonObject j = judged[s].toObject();
                // Repeats the order of choice the exporter follows: the catalogue for a signal
                // with a channel, then the signal's own name, then one made from identifier and
                // start bit.
                const QString name = signal.channelid() ? QStringLiteral("engine_rpm")
                        : signal.dbcsignalname().empty()
                        ? QStringLiteral("SIG_%1_%2").arg(id).arg(signal.bitstart())
                        : text(signal.dbcsignalname());
                QCOMPARE(j.value("name").toString(), name);
                // canmatrix reports the lowest bit, so the stored start must come back in both
                // byte orders, although the file gives the highest bit for big-endian.
                QCOMPARE(j.value("lsbStartBit").toInt(), signal.bitstart());
                QCOMPARE(j.value("size").toInt(), signal.length());
                QCOMPARE(j.value("littleEndian").toBool(),
                         signal.endianness() == api::LittleEndian);
                QCOMPARE(j.value("signed").toBool(), signal.issigned());
                const double factor = j.value("factor").toString().toDouble();
                const double expected = signal.factor() == 0 ? 1.0 : 1.0 / signal.factor();
                // The file carries ten significant digits, so 1 / 0.75 returns as 1.333333333, off
                // by about 2.5e-10 in proportion. The bound scales with the expected factor, which
                // is positive for all starts.
                QVERIFY2(std::abs(factor - expected) <= 1e-9 * expected,
                         qPrintable(j.value("factor").toString()));
                // Offsets are multiples of one half with few digits, so they survive the text
                // exactly and need no tolerance.
                QCOMPARE(j.value("offset").toString().toDouble(), -signal.offset());
                // A signal with a channel reads rpm even where °C was stored with it.
                QCOMPARE(j.value("unit").toString(),
                         signal.channelid() ? QStringLiteral("rpm") : text(signal.dbcunits()));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestDbcExport)
#include "tst_dbcexport.moc"
