// Reading DBC files: the start-bit conversion, every public file against canmatrix's reading of
// it, a file canmatrix wrote, one small file per edge of the reader, value tables becoming user
// enumerations, the binding to catalogue channels, and export followed by import.

#include "dbcexport.h"
#include "dbcimport.h"
#include "dbcreference.h"
#include "dbcstartbit.h"
#include "dbctestsupport.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "rawfile.h"

#include <climits>
#include <cmath>
#include <google/protobuf/util/field_comparator.h>
#include <google/protobuf/util/message_differencer.h>
#include <map>

#include <QBuffer>
#include <QDirIterator>
#include <QJsonArray>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace DbcTest;

namespace {

// The walks as stated, one bit at a time: the reference for the closed forms.
qint32 walkToDbc(qint32 start, qint32 length)
{
    // Counting from 1 makes length - 1 steps, so lengths 0 and 1 leave the start as it is. From
    // bit 7 of a byte the walk goes to bit 0 of the byte before. Start 8 with length 16 climbs to
    // 15 in 7 steps, drops to 0 in the eighth and climbs to 7 in the last 7.
    for (qint32 i = 1; i < length; ++i)
        start = start % 8 == 7 ? start / 8 * 8 - 8 : start + 1;
    // Past bit 7 of byte 0 the result goes negative: 7 is followed by -8. The remainder of a
    // negative number is never 7 in C++, so from there the walk counts up by one until it is back
    // at 7.
    return start;
}

// The opposite direction: down through a byte, then from its bit 0 to bit 7 of the next one. Start
// 39 with length 12 goes down to 32 in 7 steps, jumps to 47 and ends at 44 after 11 steps.
qint32 walkFromDbc(qint32 start, qint32 length)
{
    for (qint32 i = 1; i < length; ++i)
        start = start % 8 == 0 ? start / 8 * 8 + 15 : start - 1;
    // This walk has no turning point at the end of a payload. It grows by 8 for every 8 steps,
    // which is why a huge length can leave the int32 range.
    return start;
}

using ValueMap = std::map<qint32, QString>;

// Where our reading of a file differs from canmatrix's, one line per difference. canmatrix's
// multiplexed signals are left out: the reader skips them by design.
QStringList differences(const QString &path, const QJsonObject &reading)
{
    QStringList found;
    // Read without a catalogue, so that no signal is bound to a channel and each keeps the DBC
    // name and unit that canmatrix reports too.
    const QList<api::CanTxConfig> ours = parseDbcMessages(path, nullptr);
    const QJsonArray frames = reading.value(QStringLiteral("frames")).toArray();
    if (ours.size() != frames.size())
        found << QStringLiteral("%1 messages, canmatrix %2").arg(ours.size()).arg(frames.size());

    // A list of tables per signal name, because signals of the same name may occur in several
    // messages with different tables. judgedNames also holds the names that have no table, which
    // the last loop needs.
    std::map<QString, QList<ValueMap>> judgedTables;
    QSet<QString> judgedNames;
    // Messages are paired by position, up to the end of the shorter list. A single message missing
    // in the middle shifts all later pairs, so a difference in the counts, reported first,
    // explains the lines that follow it.
    for (qsizetype i = 0; i < qMin(ours.size(), frames.size()); ++i) {
        const api::CanTxConfig &message = ours[i];
        const QJsonObject frame = frames[i].toObject();
        const QString where = text(message.name());
        // Both identifiers are compared as unsigned. An extended identifier carries bit 31, as in
        // 2566844672, which is beyond a signed 32-bit integer: toInt() on the JSON number would
        // give 0, while a double holds it exactly.
        if (quint32(message.canid()) != quint32(frame.value("id").toDouble()))
            found << where +
                            QStringLiteral(": identifier %1, canmatrix %2")
                                    .arg(quint32(message.canid()))
                                    .arg(frame.value("id").toDouble(), 0, 'f', 0);
        if (where != frame.value("name").toString())
            found << where + QStringLiteral(": canmatrix names it ") +
                            frame.value("name").toString();
        if (message.length() != frame.value("size").toInt())
            found << where +
                            QStringLiteral(": length %1, canmatrix %2")
                                    .arg(message.length())
                                    .arg(frame.value("size").toInt());

        QJsonArray judgedSignals;
        for (const QJsonValue &value : frame.value("signals").toArray()) {
            const QJsonObject signal = value.toObject();
            // As a map, the table forgets the order of its pairs, and a value listed twice keeps
            // its last text. Our tables are folded in the same way further down, so the two can be
            // compared directly.
            ValueMap table;
            for (const QJsonValue &pair : signal.value("values").toArray())
                table[pair[0].toInt()] = pair[1].toString();
            // Tables and names are collected before multiplexed signals are sorted out, since the
            // value lines of those signals become enumerations although the signals themselves are
            // skipped.
            if (!table.empty())
                judgedTables[signal.value("name").toString()].append(table);
            judgedNames.insert(signal.value("name").toString());
            if (!signal.value("multiplexed").toBool())
                judgedSignals.append(signal);
        }
        // With different counts the pairing by index would set unrelated signals against each
        // other, so one line is reported and the frame is left. Its value tables have been
        // collected by now and are still compared.
        if (message.signalconfigs_size() != judgedSignals.size()) {
            found << where +
                            QStringLiteral(": %1 signals, canmatrix %2")
                                    .arg(message.signalconfigs_size())
                                    .arg(judgedSignals.size());
            continue;
        }
        for (int s = 0; s < message.signalconfigs_size(); ++s) {
            const api::SignalConfig &signal = message.signalconfigs(s);
            const QJsonObject judged = judgedSignals[s].toObject();
            // A signal configuration holds the inverse of the DBC factor and the negated DBC
            // offset: a factor of 0.25 becomes 4, an offset of -40 becomes 40. A factor text that
            // is no number converts to 0 and is then treated like a factor of 0, giving 1.
            const double dbcFactor = judged.value("factor").toString().toDouble();
            const double offset = -judged.value("offset").toString().toDouble();
            const QString ourSide = describe(signal);
            // The canmatrix side is put into a SignalConfig of its own and described by the same
            // function as ours. Formatting and rounding are then equal on both sides, and only a
            // difference in the values can show.
            const QString judgedSide = describe([&] {
                api::SignalConfig expected;
                expected.set_dbcsignalname(judged.value("name").toString().toStdString());
                // The bit position kept is that of the least significant bit, so canmatrix is
                // asked for its lsbStartBit and not for the number written in the file.
                expected.set_bitstart(judged.value("lsbStartBit").toInt());
                expected.set_length(judged.value("size").toInt());
                expected.set_endianness(judged.value("littleEndian").toBool() ? api::LittleEndian
                                                                              : api::BigEndian);
                expected.set_issigned(judged.value("signed").toBool());
                expected.set_factor(dbcFactor == 0 ? 1.0 : 1.0 / dbcFactor);
                // Negating an offset of 0 gives -0.0, which compares equal to 0 and is replaced by
                // +0.0 here, so that the sign of a zero cannot make the two texts differ.
                expected.set_offset(offset == 0 ? 0.0 : offset);
                expected.set_dbcunits(judged.value("unit").toString().toStdString());
                return expected;
            }());
            if (ourSide != judgedSide)
                found << where + QStringLiteral(": ") + ourSide + QStringLiteral(", canmatrix ") +
                                judgedSide;
        }
    }

    // Value tables: one enumeration per signal name, holding the table of one of the signals
    // of that name (the later line's, which canmatrix does not tell). A value line of a signal
    // whose own line canmatrix cannot read is an enumeration all the same.
    const api::UserEnums enums = *importUserEnumsFromDbc(path, 1);
    std::map<QString, ValueMap> ourTables;
    for (const api::UserEnum &userEnum : enums.enums()) {
        // The entry is made even if the enumeration has no values, so an empty enumeration counts
        // as present in the checks below.
        ValueMap &table = ourTables[text(userEnum.name())];
        for (const api::EnumValue &value : userEnum.values())
            table[value.value()] = text(value.name());
    }
    // It is enough that our table equals one of the tables canmatrix has for the name. Which of
    // several it is cannot be checked from this reading.
    for (const auto &[name, tables] : judgedTables) {
        const auto ours = ourTables.find(name);
        if (ours == ourTables.end())
            found << QStringLiteral("no enumeration for ") + name;
        else if (!tables.contains(ours->second))
            found << QStringLiteral("enumeration %1 differs").arg(name);
    }
    // The other direction: an enumeration of ours is a difference only if canmatrix knows a signal
    // of that name and has no table for it. A name that canmatrix does not know at all is let
    // through.
    for (const auto &[name, table] : ourTables) {
        if (!judgedTables.count(name) && judgedNames.contains(name))
            found << QStringLiteral("enumeration %1 that canmatrix does not read").arg(name);
    }
    return found;
}

// Reads the same bytes with the reader under test or with the regular expressions of DbcReference,
// so that the two can be compared without a file in between.
QList<api::CanTxConfig> readBytes(const QByteArray &bytes, bool reference)
{
    QBuffer buffer;
    // The data has to be set before the buffer is opened, as QBuffer ignores setData() on an open
    // device. Text mode turns CR LF into LF while reading, for both readers alike.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return reference ? DbcReference::messages(buffer) : parseDbcMessages(buffer, nullptr);
}

// The lines a reading passed over, as their count and the number of the first, for its messages
// and signals or for its value tables.
QString skippedLinesOf(const QByteArray &bytes, bool valueTables, bool reference)
{
    // Each call opens a buffer of its own, because a reading moves the position of the device and
    // a second one would begin where the first stopped.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    int count = 0;
    int first = 0;
    if (reference) {
        DbcReference::Skipped skipped;
        if (valueTables)
            DbcReference::valueTables(buffer, &skipped);
        else
            DbcReference::messages(buffer, &skipped);
        count = skipped.count;
        first = skipped.first;
    } else {
        // The report belongs to a single reading. Messages and value tables are read separately,
        // and a line passed over by one may be of no interest to the other, so the caller chooses
        // which count is wanted.
        DbcImportReport report;
        if (valueTables)
            importUserEnumsFromDbc(buffer, 1, &report);
        else
            parseDbcMessages(buffer, nullptr, &report);
        count = report.skippedLines;
        first = report.firstSkippedLine;
    }
    return QStringLiteral("%1 skipped, first at line %2").arg(count).arg(first);
}

// One line per table, in UTF-8 bytes (text decoded from UTF-8 would lose a leading byte-order
// mark and hide a difference).
QByteArrayList valueTablesOf(const QByteArray &bytes, bool reference)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    QByteArrayList tables;
    if (reference) {
        // The tables stay in the order in which the reference returns them, and the values in the
        // order within their table. Comparing the two lists therefore checks the order as well as
        // the content.
        for (const auto &[name, values] : DbcReference::valueTables(buffer)) {
            QByteArray line = name.toUtf8() + ':';
            for (const auto &[value, text] : values)
                line += ' ' + QByteArray::number(value) + '=' + text.toUtf8();
            tables << line;
        }
    } else {
        // The result is copied into a named object before the loop. Iterating over enums() of the
        // dereferenced return value directly would tie the loop to a temporary that may be gone
        // after the first evaluation.
        const api::UserEnums enums = *importUserEnumsFromDbc(buffer, 1);
        for (const api::UserEnum &userEnum : enums.enums()) {
            QByteArray line = QByteArray::fromStdString(userEnum.name()) + ':';
            for (const api::EnumValue &value : userEnum.values())
                line += ' ' + QByteArray::number(value.value()) + '=' +
                        QByteArray::fromStdString(value.name());
            tables << line;
        }
    }
    return tables;
}

}

// Qt Test runs the private slots one after the other, initTestCase() first. A slot whose name ends
// in _data fills the table of rows for the slot of the same name, which then runs once per row and
// gets its columns through QFETCH. Rows must give their values in the order of the addColumn()
// calls.
class TestDbcImport : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests that write files, and removed with its content when the object is
    // destroyed. No test may create missing.dbc in it, since unreadableFiles() counts on that name
    // not being there.
    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Lumaret"));
        // Test mode moves the standard locations to separate test folders, so that nothing run
        // from here reads or changes the settings and data of the user who runs the tests.
        QStandardPaths::setTestModeEnabled(true);
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    void startBits_data()
    {
        QTest::addColumn<int>("dbcStart");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("lsb");
        // The DBC start of a big-endian signal is its most significant bit. From 7, 16 bits run
        // down to 0, continue at 15 and end at 8, the least significant bit. The row from 3 takes
        // 4 bits of byte 0 and 8 of byte 1, and so ends at 8 too.
        QTest::newRow("word in bytes 0 and 1") << 7 << 16 << 8;
        QTest::newRow("word in bytes 2 and 3") << 23 << 16 << 24;
        QTest::newRow("12 bits from mid-byte") << 3 << 12 << 8;
        QTest::newRow("12 bits from byte 4") << 39 << 12 << 44;
        QTest::newRow("one bit") << 13 << 1 << 13;
        QTest::newRow("whole payload") << 7 << 64 << 56;
        QTest::newRow("length 0") << 21 << 0 << 21;
    }

    void startBits()
    {
        QFETCH(int, dbcStart);
        QFETCH(int, length);
        QFETCH(int, lsb);
        // Each row is checked in both directions, since the import uses one conversion and the
        // export the other.
        QCOMPARE(DbcStartBit::fromDbc(dbcStart, length), lsb);
        QCOMPARE(DbcStartBit::toDbc(lsb, length), dbcStart);
    }

    void startBitWalksInClosedForm()
    {
        // Against the bit-by-bit walks, negative configuration values and the export's cycle
        // through byte 0 included.
        for (qint32 length = 0; length <= 80; ++length) {
            for (qint32 start = -20; start <= 90; ++start) {
                QCOMPARE(DbcStartBit::toDbc(start, length), walkToDbc(start, length));
                // The import direction is compared from bit 0 on only. The round trip also starts
                // from the DBC side, because the other order does not hold in general: toDbc(7,
                // 17) cycles back to 7, while fromDbc(7, 17) is 23.
                if (start >= 0) {
                    QCOMPARE(DbcStartBit::fromDbc(start, length), walkFromDbc(start, length));
                    QCOMPARE(DbcStartBit::toDbc(DbcStartBit::fromDbc(start, length), length),
                             start);
                }
            }
        }
        // A length of two thousand million would take seconds bit by bit. Exported, the walk
        // cycles through byte 0 every 16 steps once past its bit 7, so bit 0 with 2^31 - 2 steps
        // ends where 14 steps end; imported, the walk passes the int32 range and wraps.
        QCOMPARE(DbcStartBit::toDbc(7, 16 * 100'000'000 + 1), 7);
        // The 14 steps from bit 0 go up to 7, on to -8 and then to -2, so both sides are -2. The
        // reference walk is given length 15, as it makes one step fewer than its length.
        QCOMPARE(DbcStartBit::toDbc(0, INT_MAX), walkToDbc(0, 15));
        // The first step leads from 8 to 23, and every 8 further steps add 8. Of the 2147483646
        // steps, 1 + 8 * 268435455 reach 2147483663 and the last 5 go down to 2147483658, which as
        // a qint32 is -2147483638.
        QCOMPARE(DbcStartBit::fromDbc(8, INT_MAX), qint32(2147483658u));
    }

    void publicFilesAgreeWithCanmatrix_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &name : publicFiles())
            QTest::newRow(qPrintable(name)) << dataFile(QStringLiteral("public/") + name);
        // The fixed number makes a lost file fail here instead of silently dropping its row. It
        // has to change whenever a public file is added or removed.
        QVERIFY(publicFiles().size() == 9);
    }

    void publicFilesAgreeWithCanmatrix()
    {
        QFETCH(QString, file);
        QString error;
        // The reading is keyed by the file path as it was passed in, so the lookup below must use
        // the very same string. The error is checked first, because a missing key would only give
        // an empty object.
        const QJsonObject reading = canmatrixReading({ file }, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QStringList found = differences(file, reading.value(file).toObject());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        // Two empty readings would agree as well, so the file must also have given at least one
        // message.
        QVERIFY(!parseDbcMessages(file, nullptr).isEmpty());
    }

    void agreesWithTheRegularExpressions_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Takes in every .dbc file below the test data folder, so a new edge file is compared with
        // the reference without being listed here.
        QDirIterator files(dataFile(QString()), { QStringLiteral("*.dbc") }, QDir::Files,
                           QDirIterator::Subdirectories);
        int count = 0;
        while (files.hasNext()) {
            const QString file = files.next();
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << TestSupport::readRaw(file);
            ++count;
        }
        // A lower bound, unlike the exact count of the public files: it catches a wrong or empty
        // data folder, yet lets files be added freely.
        QVERIFY(count >= 25);

        // Put before the signal lines of many rows, because a signal that comes before any message
        // is skipped and its fields would not be compared at all.
        const QByteArray message = "BO_ 1 A: 8 T\n";
        const auto row = [](const char *name, const QByteArray &content) {
            QTest::newRow(name) << content;
        };
        row("a later match in the line", "BO_ x BO_ 12 Late: 8 T\n");
        row("no blank after the keyword", "BO_1 A: 8 T\nBO_ 2 B:8 T\nBO_ 3 C : 8\t\tx\n");
        // The literals are split after an escape wherever the text goes on with a hexadecimal
        // digit. A \x escape takes in all such digits that follow, so the B of BO_ would otherwise
        // become part of the last byte.
        row("Unicode blanks at both ends",
            "\xC2\xA0\xE2\x80\x80"
            "BO_ 1 A: 8 T\xE3\x80\x80\xC2\x85\n");
        row("line of blanks and no-break spaces", "\xE2\x80\xAF \xC2\xA0\n" + message);
        row("transmitter of blanks only", "BO_ 1 A: 8 \t \n");
        // Signal starts whose rule cannot be met from some point of the line on.
        row("signal starts without a comma",
            message + "SG_ a:1|1@1+(1 SG_ b:1|1@1+(2 SG_ c:1|1@1+(3\n"
                      "SG_ d:1|1@1+(1,2 SG_ e:1|1@1+(3,4) [0|1] \"u\" R\n"
                      "SG_ f:1|1@1+(1,2) [0|1 SG_ g:1|1@1+(5,6) [0|1] \"v\" R\n"
                      "SG_ h:1|1@1+(1,2) [0|1] \"open SG_ i:1|1@1+(5,6) [0|1] \"w R\n"
                      "SG_ j:1|1@1+(1,2 SG_ k:1|1@1+(3,4 SG_ l:1|1@1+(5,6) [0|1] \"x\" R\n");
        // Each line bends the signal rule in one place: missing blanks, empty numbers, an unclosed
        // unit, other digits or signs after the @, numbers too large for 32 bits, a second start
        // in the line. The row states no expected result, only that both readers must decide
        // alike. Results spelled out are in edges().
        row("signal rules",
            message +
                    "SG_ a:0|8@1+(1,0)[0|1]\"\"\n"
                    "SG_ b : 0|8@1+ (1e3 , 2 ) [0|1] \"u\" R\n"
                    "SG_ c : 0|8@1+ ( ,1) [0|1] \"\" R\nSG_ d : 0|8@1+ (1,) [0|1] \"\" R\n"
                    "SG_ e : 0|8@1+ (1,2) [|1] \"\" R\nSG_ f : 0|8@1+ (1,2) [0|1] \"open R\n"
                    "SG_ g : 0|8@2+ (1,2) [0|1] \"\" R\nSG_ h : 0|8@1* (1,2) [0|1] \"\" R\n"
                    "SG_ i : 99999999999|99999999999@0- (1,2) [0|1] \"\" R\n"
                    "SG_ x SG_ j : 1|2@0+ (1,2) [0|1] \"late\" R\n"
                    "SG_ k : 2|3@1+ (1,(2)) [0|1] \"\" R\n");
        // Spellings on which number parsers tend to differ: hexadecimal, a bare point, an
        // unfinished exponent, nan and inf, blanks beyond ASCII. The extremes include 1e400, too
        // large for a double, 2e-324, which rounds to 0, and the smallest and largest finite
        // doubles.
        row("number texts",
            message +
                    "SG_ a : 0|8@1+ (0x10,+1) [0|1] \"\" R\nSG_ b : 0|8@1+ (.5,5.) [0|1] \"\" R\n"
                    "SG_ c : 0|8@1+ (1e400,1e-400) [0|1] \"\" R\n"
                    "SG_ d : 0|8@1+ (nan,inf) [0|1] \"\" R\nSG_ e : 0|8@1+ (-inf,  3  ) [0|1] \"\" "
                    "R\n"
                    "SG_ f : 0|8@1+ (1\xC2\xA0,\xE2\x80\x83-2) [0|1] \"\" R\n"
                    "SG_ g : 0|8@1+ (1e,1.5e+3) [0|1] \"\" R\nSG_ h : 0|8@1+ (- 1,1_0) [0|1] \"\" "
                    "R\n"
                    "SG_ i : 0|8@1+ (1e-310,2e-324) [0|1] \"\" R\nSG_ j : 0|8@1+ (-0,-.5e-3) [0|1] "
                    "\"\" R\n"
                    "SG_ k : 0|8@1+ (123456789012345678901234567890,0.1e+400) [0|1] \"\" R\n"
                    "SG_ l : 0|8@1+ (1.,-.) [0|1] \"\" R\nSG_ m : 0|8@1+ (1e+,5e-0) [0|1] \"\" R\n"
                    "SG_ n : 0|8@1+ (4.9406564584124654e-324,1.7976931348623157e308) [0|1] \"\" "
                    "R\n"
                    "SG_ o : 0|8@1+ ( inf, nan ) [0|1] \"\" R\n"
                    "SG_ p : 0|8@1+ (\t-inf\t,+ 1) [0|1] \"\" R\n");
        row("byte-order marks within the text",
            "\xEF\xBB\xBF\xEF\xBB\xBF"
            "BO_ 1 A: 8 T\nSG_ a : 0|8@1+ (\xEF\xBB\xBF"
            "1,0) [0|1] "
            "\"\xEF\xBB\xBF\" R\r\nSG_ b : 0|8@1+ (1,0) [0|1] \"\xC3\" R\n");
        row("units beyond ASCII",
            message + "SG_ a : 0|8@1+ (1,0) [0|1] \"\xFF\xFE\xC3\xA9\xE2\x82\" R\n");
        // An array and not a pointer, so that sizeof gives the full length. Built from a plain
        // char pointer, the QByteArray would end at the first NUL. The 1 subtracted below is the
        // terminator that the compiler adds.
        static const char withNul[] =
                "BO_ 1 A: 8 T\nSG_ a\0 : 0|8@1+ (1,0) [0|1] \"\0\" R\r\nSG_ z : 0|8@1+ (1,0) [0|1] "
                "\"x\0y\" R\nBO_ 2 B: 8 T\rSG_ b : 0|8@1+ (1,0) [0|1] \"\" R\n"
                "BO_ 3 En\rgine: 8 T\r\nSG_ c : 0|8@1+ (1,0) [0|1] \"a\rb\" R\r\n"
                "SG_ d\r: 0|8@1+ (1,\r2) [0|1] \"\" R\r\r\n";
        row("NUL and carriage returns", QByteArray(withNul, sizeof withNul - 1));
        // A carriage return inside a broken UTF-8 sequence, in UTF-8 and UTF-16 files.
        row("carriage return within a broken sequence",
            "BO_ 1 A: 8 T\nSG_ a : 0|8@1+ (1,0) [0|1] \"\xE2\r\x80\x80x\" R\n"
            "SG_ b : 0|8@1+ (1,0) [0|1] \"\xC3\r\xA9\" R\r\n");
        QString utf16Text =
                QStringLiteral("BO_ 1 A: 8 T\r\nSG_ a : 0|8@1+ (1,0) [0|1] \"x\ry\" R\n");
        // The mark announces little-endian text, and the code units after it are copied as they
        // lie in memory, two bytes each. The row is therefore well-formed UTF-16 on a
        // little-endian machine.
        QByteArray utf16("\xFF\xFE", 2);
        utf16 +=
                QByteArray(reinterpret_cast<const char *>(utf16Text.utf16()), utf16Text.size() * 2);
        row("UTF-16 with carriage returns", utf16);
        // A 0x0D byte that is half of a UTF-16 character is no carriage return.
        row("UTF-16 with a stray 0x0D byte", utf16.left(20) + '\r' + utf16.mid(20));
        // The last 4 bytes are the characters R and line feed, so the unit 0xD800, one half of a
        // surrogate pair, lands just before the R. Its first byte is NUL, which is why insert() is
        // told the length.
        QByteArray halfCharacter = utf16;
        halfCharacter.insert(halfCharacter.size() - 4, "\x00\xD8", 2);
        row("UTF-16 with half a character", halfCharacter);
        // Signal A has a table in the first line and another near the end, so the row also
        // compares how a later table replaces an earlier one. The others vary signs, missing
        // blanks, unclosed texts and values outside 32 bits.
        row("value tables",
            "VAL_ 1 A 1 \"a\" ;\nVAL_ 1 B  ;\nVAL_ 1 C 1 \"a\" 2 \"b;c\" ;\nVAL_ 1 D 1 \"a\"\n"
            "VAL_ 1 E -5 \"neg\" --3 \"x\" 1-2 \"y\" 007 \"z\";\nVAL_ 1 F 1\"tight\" 2 \"ok\";\n"
            "VAL_ 1 G 1 \"open ;\nVAL_ 2 H 99999999999 \"big\" -2147483648 \"min\";\n"
            "VAL_ 1 I  1 \"x\";;\nVAL_ x VAL_ 3 J 4 \"late\";\nVAL_ 1 K 12a34 \"d\" 5\t\"\xFF\";\n"
            "VAL_ 1 A 9 \"again\";\nVAL_ 1 L 1 \"\xEF\xBB\xBF"
            "bom\" 2 \"\xEF\xBB\xBF\";\n");
    }

    void agreesWithTheRegularExpressions()
    {
        // The reader works on bytes; the rules are regular expressions over text. Both must read
        // every file alike.
        QFETCH(QByteArray, content);
        const QList<api::CanTxConfig> ours = readBytes(content, false);
        const QList<api::CanTxConfig> reference = readBytes(content, true);
        // The descriptions come first because they are easy to read when they differ. The
        // comparison of whole messages below then covers fields that a description may leave out.
        QCOMPARE(describe(ours), describe(reference));
        // Must hold before the loop, which uses one index for both lists.
        QCOMPARE(ours.size(), reference.size());
        // Field by field, a NaN read from "nan" equal to itself.
        google::protobuf::util::DefaultFieldComparator comparator;
        // A NaN is unequal to itself, and the default comparator follows that, so the rows with
        // nan as a number would fail although both readers agree.
        comparator.set_treat_nan_as_equal(true);
        google::protobuf::util::MessageDifferencer differencer;
        differencer.set_field_comparator(&comparator);
        std::string difference;
        // The reporter has to be set before Compare() is called. The text lives outside the loop
        // and names the field that differs when QVERIFY2 prints it.
        differencer.ReportDifferencesToString(&difference);
        for (qsizetype i = 0; i < ours.size(); ++i)
            QVERIFY2(differencer.Compare(ours[i], reference[i]), difference.c_str());
        QCOMPARE(valueTablesOf(content, false), valueTablesOf(content, true));
        // And both pass over the same lines.
        QCOMPARE(skippedLinesOf(content, false, false), skippedLinesOf(content, false, true));
        QCOMPARE(skippedLinesOf(content, true, false), skippedLinesOf(content, true, true));
    }

    // Counted by hand from the files: the lines of the kinds each reading reads that fit no
    // rule, a signal before the first message among them.
    void skippedLinesOfEdgeFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("valueTables");
        QTest::addColumn<QString>("skipped");
        QTest::newRow("multiplexed and negative start bits")
                << "edges/multiplexed.dbc" << false << "4 skipped, first at line 2";
        QTest::newRow("signals without a message, messages without a transmitter")
                << "edges/orphan-signals.dbc" << false << "4 skipped, first at line 2";
        QTest::newRow("lines of other kinds") << "edges/other-sections.dbc" << false
                                              << "0 skipped, first at line 0";
        QTest::newRow("value tables without a value")
                << "edges/value-tables.dbc" << true << "2 skipped, first at line 8";
        // The same file as in the row above, read for its messages. Value lines are not of a kind
        // that this reading reads, so they do not count as skipped here, while the reading for
        // value tables counts two.
        QTest::newRow("messages of a file of value tables")
                << "edges/value-tables.dbc" << false << "0 skipped, first at line 0";
        QTest::newRow("no message to read") << "edges/no-messages.dbc" << false
                                            << "2 skipped, first at line 2";
        QTest::newRow("CR LF") << "edges/crlf.dbc" << false << "0 skipped, first at line 0";
    }

    void skippedLinesOfEdgeFiles()
    {
        QFETCH(QString, file);
        QFETCH(bool, valueTables);
        QFETCH(QString, skipped);
        // The reader under test is checked against the numbers counted by hand.
        // agreesWithTheRegularExpressions() only shows that it agrees with the reference, and both
        // could be wrong in the same way.
        QCOMPARE(skippedLinesOf(TestSupport::readRaw(dataFile(file)), valueTables, false), skipped);
    }

    void longLineOfSignalStarts()
    {
        // One line of 32 MB that starts a signal rule over and over and never gives its comma.
        // Tried from each of its starts to the end of the line, as a plain search would, it
        // takes hours; the messages around it are read as usual.
        const QByteArray start = "SG_ a:1|1@1+(";
        // The start has 13 characters, so the long line holds about 2.6 million of them. Searching
        // on to the end of the line from each would take some 4 * 10^13 character steps. The space
        // is reserved up front to avoid copying while the text grows.
        QByteArray content = "BO_ 1 First: 8 T\n";
        content.reserve(32 * 1024 * 1024 + 100);
        while (content.size() < 32 * 1024 * 1024)
            content += start;
        content += "\nSG_ kept : 0|8@1+ (2,0) [0|1] \"V\" R\nBO_ 2 Second: 4 T\n";
        // The signal after the long line still belongs to First, so the broken line neither ends
        // the message nor adds a signal to it. The DBC factor 2 is shown as its inverse, 0.5.
        QCOMPARE(describe(readBytes(content, false)),
                 QStringList({ "1 First 8", "  kept 0|8 LE+ (0.5,0) \"V\"", "2 Second 4" }));
    }

    void filesOfEverySize_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("2 KiB") << qsizetype(2048);
        // The sizes lie just below, at and just above 64 KiB, so that a reader working in blocks
        // of that size, or one that drops a partly filled last block, would lose the end of the
        // file.
        QTest::newRow("one byte under 64 KiB") << qsizetype(64 * 1024 - 1);
        QTest::newRow("64 KiB") << qsizetype(64 * 1024);
        QTest::newRow("one byte over 64 KiB") << qsizetype(64 * 1024 + 1);
        QTest::newRow("1 MiB and a few bytes") << qsizetype(1024 * 1024 + 7);
    }

    void filesOfEverySize()
    {
        // A file is read whole whatever its size, its last line included: the same messages
        // as its bytes give read from memory, for the import and for the value tables.
        QFETCH(qsizetype, size);
        // Has no line end, so the message is found only if the reader also takes a last line that
        // stops at the end of the file.
        const QByteArray last = "BO_ 3 Last: 5 T";
        QByteArray content = "BO_ 1 First: 8 T\r\n SG_ a : 0|8@1+ (2,0) [0|1] \"V\" R\r\n";
        // Filler is added until fewer than 200 bytes are missing or just reached. A filler line
        // has at most 30 bytes here and the three lines still to come have 54, so at least 116
        // bytes are left for the padding, whose length can thus not turn negative.
        for (int line = 0; content.size() < size - 200; ++line)
            content += "CM_ SG_ 1 a \"comment " + QByteArray::number(line) + "\";\r\n";
        content += "VAL_ 1 a 1 \"one\" ;\r\nBO_ 2 Second: 4 T\r\n";
        // Blanks before the last line bring the content to the exact size. They belong to that
        // line, which is then merely indented.
        content += QByteArray(size - content.size() - last.size(), ' ') + last;
        QCOMPARE(content.size(), size);
        const QString file = m_folder->filePath(QStringLiteral("sized.dbc"));
        // Opened without text mode, so that the CR LF pairs reach the disk unchanged on every
        // platform and the size stays the one asked for.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(out.write(content), size);
        // Closing flushes what QFile still buffers. Without it the readings below could find a
        // file that is too short.
        out.close();

        const QStringList expected = describe(readBytes(content, false));
        // The four lines are First, its signal, Second and Last. Checked here so that the reading
        // from memory, which serves as the expectation, is itself known to be complete.
        QCOMPARE(expected.size(), 4);
        QCOMPARE(expected.last(), QStringLiteral("3 Last 5"));
        QCOMPARE(describe(parseDbcMessages(file, nullptr)), expected);
        const auto group = importCanTxGroupFromDbc(file, nullptr, QString());
        QVERIFY(group);
        const QList<api::CanTxConfig> imported(group->configs().begin(), group->configs().end());
        QCOMPARE(describe(imported), expected);
        QCOMPARE(importUserEnumsFromDbc(file, 1)->enums_size(), 1);
    }

    void fileWrittenByCanmatrix()
    {
        const QString file = m_folder->filePath(QStringLiteral("canmatrix-sample.dbc"));
        QString error;
        // canmatrix writes the sample first and then reads it back below as the judge, so the
        // error has to be checked after each of the two calls.
        runJudge({ QStringLiteral("write-sample"), file }, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QJsonObject reading = canmatrixReading({ file }, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QStringList found = differences(file, reading.value(file).toObject());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));

        // What the comparison leaves to us: the extended identifier keeps bit 31, the
        // multiplexor and the multiplexed signals are skipped, and the multiplexed signals'
        // value tables still become enumerations.
        QCOMPARE(
                describe(parseDbcMessages(file, nullptr)),
                QStringList({ "416 EngineStatus 8", "  EngineSpeed 0|16 LE+ (4,0) \"rpm\"",
                              "  CoolantTemp 16|8 LE- (1,40) \"degC\"",
                              "  GearState 24|4 LE+ (1,0) \"\"",
                              "  OilPressure 44|12 BE+ (10,0) \"kPa\"", "2566844672 BodyExtended 8",
                              "  SupplyVoltage 8|16 BE- (1000,0) \"V\"",
                              "  DoorState 16|2 LE+ (1,0) \"\"", "2024 Diagnostics 8",
                              "  DiagCounter 56|8 LE+ (1,0) \"\"" }));
        QStringList enumNames;
        // A copy that outlives the loop, for the same reason as in valueTablesOf().
        const api::UserEnums enums = *importUserEnumsFromDbc(file, 1);
        for (const api::UserEnum &userEnum : enums.enums())
            enumNames << text(userEnum.name());
        QCOMPARE(enumNames, QStringList({ "GearState", "DoorState", "BatteryTemp", "FuelTrim" }));
    }

    void edges_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");

        // The expectations are in the terms of the signal configuration: inverse factor, negated
        // offset and the position of the least significant bit. The first files differ only in
        // line ends, indentation or encoding and must therefore all give this same list.
        const QStringList base { "256 EngineData 8",
                                 "  EngineSpeed 0|16 LE+ (4,0) \"rpm\"",
                                 "  OilPressure 28|12 BE+ (10,0) \"kPa\"",
                                 "  CoolantTemp 40|8 LE- (1,40) \"degC\"",
                                 "512 DashData 4",
                                 "  Brightness 0|8 LE+ (2,0) \"%\"" };
        QTest::newRow("LF lines") << "lf.dbc" << base;
        QTest::newRow("CR LF lines") << "crlf.dbc" << base;
        QTest::newRow("lines indented by spaces and tabs") << "indented.dbc" << base;
        QTest::newRow("UTF-8 byte-order mark") << "utf8-bom.dbc" << base;
        // Only the unit of CoolantTemp, the fourth line, differs: these files hold a degree sign,
        // which shows whether the bytes were decoded correctly.
        QStringList utf16 = base;
        utf16[3].replace("degC", "°C");
        QTest::newRow("UTF-16 byte-order mark") << "utf16-bom.dbc" << utf16;
        // Not valid UTF-8, as Windows tools write: the degree sign stays one.
        QTest::newRow("Windows-1252") << "windows-1252.dbc" << utf16;

        QTest::newRow("signals before the first message and after one without transmitter")
                << "orphan-signals.dbc"
                << QStringList { "200 Kept 8", "  KeptSignal 0|8 LE+ (1,0) \"\"",
                                 "  GoesToKept 8|8 LE+ (1,0) \"\"" };
        QTest::newRow("multiplexor, multiplexed and negative start bit skipped")
                << "multiplexed.dbc"
                << QStringList { "2024 Diagnostics 8", "  DiagCounter 56|8 LE+ (1,0) \"\"" };
        QTest::newRow("message name with a space; a unit ends at its first double quote")
                << "odd-names.dbc"
                << QStringList { "10 First 8", "  A 0|8 LE+ (1,0) \"\"", "  B 8|8 LE+ (1,0) \"\"",
                                 "  QuotedUnit 16|8 LE+ (1,0) \"in\"", "  C 24|8 LE+ (1,0) \"\"" };
        QTest::newRow("BO_TX_BU_, VAL_TABLE_, SIG_VALTYPE_, SG_MUL_VAL_ and CM_ lines")
                << "other-sections.dbc" << QStringList { "42 Only 8", "  Mode 0|8 LE+ (1,0) \"\"" };
        // Bits 31 and 30 are kept, 3221225472 being 0xC0000000. An identifier too large to be read
        // gives 0 instead of dropping the message.
        QTest::newRow("identifiers with high bits, too large, leading zeros")
                << "identifiers.dbc"
                << QStringList { "3221225472 HighBits 0", "2566844672 Extended 8", "0 TooLarge 8",
                                 "7 LeadingZeros 0" };
        // The scaling shown is what the signal configuration stores, so 1000 stands for a DBC
        // factor of 0.001 and -25 for a DBC offset of 25. Where the factor cannot be inverted, 1
        // is stored.
        QTest::newRow("factor 0 or no number, exponents, spaces, zero offset")
                << "scaling.dbc"
                << QStringList { "1 Scaling 8",
                                 "  ZeroFactor 0|8 LE+ (1,-5) \"\"",
                                 "  NoNumber 8|8 LE+ (1,0) \"\"",
                                 "  Exponent 16|8 LE+ (1000,-25) \"\"",
                                 "  Spaced 24|8 LE+ (0.25,0) \"\"",
                                 "  ZeroOffset 32|8 LE+ (2,0) \"\"" };
        // The big-endian signals repeat rows of startBits(): 7 with 16 bits gives 8, 13 with one
        // bit stays 13, and 3 with 12 bits gives 8.
        QTest::newRow("big-endian start bits")
                << "start-bits.dbc"
                << QStringList { "1 Bits 8", "  BigWord 8|16 BE+ (1,0) \"\"",
                                 "  BigOneBit 13|1 BE+ (1,0) \"\"",
                                 "  BigAcross 8|12 BE- (1,0) \"\"",
                                 "  LittleWord 7|16 LE+ (1,0) \"\"" };
    }

    void edges()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        const QList<api::CanTxConfig> messages =
                parseDbcMessages(dataFile(QStringLiteral("edges/") + file), nullptr);
        QCOMPARE(describe(messages), expected);
        for (const api::CanTxConfig &message : messages) {
            // Fields the reader does not set keep their defaults; a zero offset is +0.
            QCOMPARE(message.triggertype(), api::Periodic50Hz);
            // This holds for identifiers with bit 31 set as well: the reader leaves the bit in the
            // identifier and does not turn it into the extended flag.
            QVERIFY(!message.extendedid());
            // A comparison cannot tell -0.0 from 0.0, so a zero offset is tested by its sign bit.
            for (const api::SignalConfig &signal : message.signalconfigs())
                QVERIFY(signal.offset() != 0 || !std::signbit(signal.offset()));
        }
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << QStringLiteral("missing.dbc");
        // A folder opens for reading, but holds no file to read.
        QTest::newRow("folder") << QStringLiteral("folder.dbc");
    }

    void unreadableFiles()
    {
        QFETCH(QString, name);
        // Made anew for every row, which does no harm, as mkpath() also succeeds for a folder that
        // already exists.
        QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("folder.dbc")));
        // Has to exist before the first call, because the lines are compared as a whole at the
        // end.
        TestSupport::LogCapture log;
        const QString unreadable = m_folder->filePath(name);
        QVERIFY(parseDbcMessages(unreadable, nullptr).isEmpty());
        QVERIFY(!importCanTxGroupFromDbc(unreadable, nullptr, QString()));
        QVERIFY(!importCanRxGroupFromDbc(unreadable, nullptr, QString()));
        QCOMPARE(importUserEnumsFromDbc(unreadable, 1)->enums_size(), 0);
        // The messages show the path in double quotes, so the expected lines need them too.
        const QString quoted = u'"' + unreadable + u'"';
        // Six lines from four calls, in call order. The reading of messages and the one of value
        // tables log one line each, and each of the two data set imports adds its own failure to
        // the line about opening.
        QCOMPARE(log.lines(),
                 QStringList({ "Cannot open DBC file: " + quoted, "Cannot open DBC file: " + quoted,
                               "Failed to parse DBC file: " + quoted,
                               "Cannot open DBC file: " + quoted,
                               "Failed to parse DBC file: " + quoted,
                               "Cannot open DBC file: " + quoted }));
    }

    void fileWithoutMessages()
    {
        // Signal and value lines without a readable message line give no data set, yet the
        // value table is still an enumeration.
        const QString file = dataFile(QStringLiteral("edges/no-messages.dbc"));
        TestSupport::LogCapture log;
        QVERIFY(!importCanRxGroupFromDbc(file, nullptr, QString()));
        // Only the second kind of line appears, without one about opening. This tells a file that
        // was read but gave no message from one that could not be read.
        QCOMPARE(log.lines(), QStringList { "Failed to parse DBC file: \"" + file + u'"' });
        QCOMPARE(importUserEnumsFromDbc(file, 1)->enums_size(), 1);
    }

    void dataSets()
    {
        const QString file = dataFile(QStringLiteral("edges/a.b.dbc"));
        TestSupport::LogCapture log;
        const auto transmit = importCanTxGroupFromDbc(file, nullptr, QString());
        QVERIFY(transmit);
        // Without a name given, the data set is called after the file name up to its first dot, so
        // a.b.dbc gives "a" and not "a.b".
        QCOMPARE(transmit->name(), "a");
        // Compared before the receive import runs, so the captured lines are those of the transmit
        // import alone.
        QCOMPARE(log.lines(), QStringList { "Added TX config: \"Named\" Length: 8" });
        QCOMPARE(transmit->configs_size(), 1);
        QCOMPARE(transmit->configs(0).triggertype(), api::Periodic50Hz);
        QCOMPARE(describe(transmit->configs(0), transmit->configs(0).length()),
                 QStringList({ "1 Named 8", "  S 0|8 LE+ (1,0) \"\"" }));
        QVERIFY(transmit->note().empty() && transmit->uniqueidentifier().empty());

        // A name passed in takes precedence over the file name.
        const auto receive = importCanRxGroupFromDbc(file, nullptr, QStringLiteral("Chosen"));
        QVERIFY(receive);
        QCOMPARE(receive->name(), "Chosen");
        QCOMPARE(receive->configs_size(), 1);
        QCOMPARE(receive->configs(0).canidmask(), 0);
        // The length is handed to describe() separately. Here the test supplies 8 itself and does
        // not take it from the receive configuration.
        QCOMPARE(describe(receive->configs(0), 8),
                 QStringList({ "1 Named 8", "  S 0|8 LE+ (1,0) \"\"" }));
    }

    void valueTablesBecomeEnumerations()
    {
        TestSupport::LogCapture log;
        const api::UserEnums enums =
                *importUserEnumsFromDbc(dataFile(QStringLiteral("edges/value-tables.dbc")), 41);
        // Mode's later table replaces its first one and keeps its place; a value that does not
        // fit 32 bits reads as 0; lines without pairs and VAL_TABLE_ lines give nothing.
        QStringList seen;
        // The values are listed as they come and not folded into a map as in differences(). Mode
        // holds the value 2 twice, and both entries with their order are part of what is checked.
        for (const api::UserEnum &userEnum : enums.enums()) {
            QString line = QStringLiteral("%1 %2:").arg(userEnum.id()).arg(text(userEnum.name()));
            for (const api::EnumValue &value : userEnum.values()) {
                line += QStringLiteral(" %1=%2").arg(value.value()).arg(text(value.name()));
                QVERIFY(value.shortname().empty());
            }
            seen << line;
        }
        // Identifiers count up from the number passed in, by the place of the table. Mode keeps 41
        // after its later table has replaced the first one.
        QCOMPARE(seen,
                 QStringList({ "41 Mode: 2=Road 3=Track 2=Road again",
                               "42 Gear: -1=Reverse 0=Neutral 1=First 0=Huge" }));
        QCOMPARE(log.lines(),
                 QStringList({ "Extracted enum: \"Mode\" with 3 values (ID: 41 )",
                               "Extracted enum: \"Gear\" with 4 values (ID: 42 )" }));

        // A file without value tables still returns an object, only with no enumerations in it.
        QCOMPARE(importUserEnumsFromDbc(dataFile(QStringLiteral("edges/lf.dbc")), 1)->enums_size(),
                 0);
    }

    void bindingToCatalogueChannels()
    {
        const QString file = dataFile(QStringLiteral("edges/binding.dbc"));
        const QStringList unbound { "1 Bound 8", "  engine_speed 0|16 LE+ (1,0) \"rpm\"",
                                    "  Engine_Speed 16|16 LE+ (1,0) \"rpm\"" };

        // Only the catalogue proper binds; the exact name only, and the bound signal keeps
        // neither the DBC name nor the unit.
        const auto manager = fixtureCatalogue();
        const TavrelId::Raw engineSpeed = manager->findChannelIdByVariableName("engine_speed");
        // An identifier of 0 stands for no channel. If the fixture lacked the name, the checks
        // below would not show any binding, so this is made sure of first.
        QVERIFY(engineSpeed != 0);
        const QList<api::CanTxConfig> bound = parseDbcMessages(file, manager.get());
        QCOMPARE(describe(bound),
                 QStringList({ "1 Bound 8",
                               QStringLiteral("  #%1 0|16 LE+ (1,0) \"\"").arg(engineSpeed),
                               "  Engine_Speed 16|16 LE+ (1,0) \"rpm\"" }));
        QVERIFY(bound[0].signalconfigs(0).dbcsignalname().empty());

        // Offers the same identifier, name and unit as the fixture, and still nothing is bound.
        // What counts is the kind of catalogue and not its content.
        FakeCatalogue other;
        other.add(engineSpeed, QStringLiteral("engine_speed"), QStringLiteral("rpm"));
        QCOMPARE(describe(parseDbcMessages(file, &other)), unbound);
        QCOMPARE(describe(parseDbcMessages(file, nullptr)), unbound);
    }

    void exportThenImport_data()
    {
        QTest::addColumn<bool>("transmit");
        QTest::newRow("transmit data set") << true;
        QTest::newRow("receive data set") << false;
    }

    void exportThenImport()
    {
        QFETCH(bool, transmit);
        const auto manager = fixtureCatalogue();
        const TavrelId::Raw engineSpeed = manager->findChannelIdByVariableName("engine_speed");

        // Every field the writer reads, with values the reader must bring back; the fields it
        // does not restore are set too, to show that they come back as defaults.
        api::CanTxMessageGroup sent;
        sent.set_name("Powertrain");
        sent.set_note("Kept only in the file");
        sent.set_uniqueidentifier("uid-1");
        struct SignalRow
        {
            TavrelId::Raw channel;
            const char *name;
            const char *units;
            int start;
            int length;
            bool bigEndian;
            bool isSigned;
            double factor;
            double offset;
        };
        // The rows cover a bound signal, which has no name or unit of its own, named ones and one
        // without a name. The big-endian start 28 with 12 bits becomes 23 in DBC terms: up to 31
        // in 3 steps, down to 16, then 7 steps to 23.
        const SignalRow signalRows[] = {
            { engineSpeed, "", "", 0, 16, false, false, 4, 0 },
            { 0, "OilPressure", "kPa", 28, 12, true, false, 10, 0 },
            { 0, "", "", 16, 8, false, true, 3, 40 },
            { 0, "Lambda", "lambda/°", 56, 8, true, true, 1e-7, -1.25 },
            { 0, "Tiny", "", 40, 1, true, false, 0.1, 1e9 },
        };
        const struct
        {
            qint32 id;
            const char *name;
            int length;
            bool extended;
        } messageRows[] = { { 256, "EngineData", 8, false },
                            { 0x18FEF100, "", 8, true },
                            { 0x7FF, " Padded ", 4, false } };
        for (const auto &row : messageRows) {
            api::CanTxConfig *message = sent.add_configs();
            message->set_canid(row.id);
            message->set_name(row.name);
            message->set_length(row.length);
            message->set_extendedid(row.extended);
            // The trigger type, the multiplexing fields and the constant are set to something
            // other than their defaults. Left at the defaults, they could not show whether the way
            // through the file resets them.
            message->set_triggertype(api::OnChange);
            message->set_hasmultiplexor(true);
            for (const SignalRow &s : signalRows) {
                api::SignalConfig *signal = message->add_signalconfigs();
                signal->set_channelid(s.channel);
                signal->set_dbcsignalname(s.name);
                signal->set_dbcunits(s.units);
                signal->set_bitstart(s.start);
                signal->set_length(s.length);
                signal->set_endianness(s.bigEndian ? api::BigEndian : api::LittleEndian);
                signal->set_issigned(s.isSigned);
                signal->set_factor(s.factor);
                signal->set_offset(s.offset);
                signal->set_multiplexing(2);
                signal->set_multiplexed(true);
                signal->set_txtype(api::Constant);
                signal->set_constant(7);
                signal->set_datatype(api::Float32Data);
            }
        }

        // Each row writes a file of its own. The extra dot in the first name checks once more that
        // the data set is named up to the first dot. The name set on the group, Powertrain, does
        // not come back.
        const QString file = m_folder->filePath(transmit ? QStringLiteral("round.trip.dbc")
                                                         : QStringLiteral("round-rx.dbc"));
        // The export takes a URL, the import a plain path.
        const QString url = QUrl::fromLocalFile(file).toString();
        QList<api::CanTxConfig> back;
        if (transmit) {
            QVERIFY(exportCanTxGroupToDbc(sent, url, manager.get()));
            const auto group = importCanTxGroupFromDbc(file, manager.get(), QString());
            QVERIFY(group);
            QCOMPARE(group->name(), "round");
            QVERIFY(group->note().empty() && group->uniqueidentifier().empty());
            back = QList<api::CanTxConfig>(group->configs().begin(), group->configs().end());
        } else {
            // The receive group is built from the same messages, without their length and extended
            // flag. Its mask is set to a value other than 0, so that the 0 expected after the
            // import means something.
            api::CanRxMessageGroup received;
            received.set_note(sent.note());
            for (const api::CanTxConfig &message : sent.configs()) {
                api::CanRxConfig *rx = received.add_configs();
                rx->set_canid(message.canid());
                rx->set_name(message.name());
                rx->set_canidmask(0x7F0);
                *rx->mutable_signalconfigs() = message.signalconfigs();
            }
            QVERIFY(exportCanRxGroupToDbc(received, url, manager.get()));
            const auto group = importCanRxGroupFromDbc(file, manager.get(), QString());
            QVERIFY(group);
            QCOMPARE(group->name(), "round-rx");
            for (const api::CanRxConfig &message : group->configs()) {
                QCOMPARE(message.canidmask(), 0);
                // Received messages are copied into transmit configurations, so that one block of
                // checks serves both rows. The length is filled in with 8 here, as none is taken
                // from the receive configuration.
                api::CanTxConfig asTx;
                asTx.set_canid(message.canid());
                asTx.set_name(message.name());
                asTx.set_length(8);
                *asTx.mutable_signalconfigs() = message.signalconfigs();
                back << asTx;
            }
        }

        // The loop below indexes both lists by the same number, so the sizes must be equal first.
        QCOMPARE(back.size(), sent.configs_size());
        for (int m = 0; m < sent.configs_size(); ++m) {
            const api::CanTxConfig &before = sent.configs(m);
            const api::CanTxConfig &after = back[m];
            // An extended transmit message comes back with bit 31 set: 0x18FEF100 returns as
            // 0x98FEF100. The receive row did not copy the flag, and its identifier stays as it
            // was.
            const quint32 id =
                    quint32(before.canid()) | (transmit && before.extendedid() ? 1u << 31 : 0u);
            QCOMPARE(quint32(after.canid()), id);
            // Blanks around a name are lost on the way, so " Padded " returns as "Padded". An
            // empty name is replaced by one made from the identifier in hexadecimal: MSG_98fef100
            // for the transmit row, MSG_18fef100 for the receive row.
            const QString name = text(before.name()).trimmed();
            QCOMPARE(text(after.name()),
                     name.isEmpty() ? QStringLiteral("MSG_%1").arg(id, 0, 16) : name);
            QCOMPARE(after.length(), transmit ? before.length() : 8);
            QVERIFY(!after.extendedid() && !after.hasmultiplexor());
            if (transmit)
                QCOMPARE(after.triggertype(), api::Periodic50Hz);
            QCOMPARE(after.signalconfigs_size(), before.signalconfigs_size());
            for (int s = 0; s < before.signalconfigs_size(); ++s) {
                const api::SignalConfig &a = before.signalconfigs(s);
                const api::SignalConfig &b = after.signalconfigs(s);
                // The bound signal was sent with an empty name, so its channel can be found again
                // only if the file carries the name from the catalogue.
                QCOMPARE(b.channelid(), a.channelid());
                // The generated signal name has the identifier in decimal, unlike the message
                // name, followed by the start bit as configured, not the converted DBC one. The
                // unnamed signal of the first message becomes SIG_256_16.
                const QString generated = QStringLiteral("SIG_%1_%2").arg(id).arg(a.bitstart());
                QCOMPARE(text(b.dbcsignalname()),
                         a.channelid()                       ? QString()
                                 : a.dbcsignalname().empty() ? generated
                                                             : text(a.dbcsignalname()));
                QCOMPARE(b.dbcunits(), a.channelid() ? std::string() : a.dbcunits());
                QCOMPARE(b.bitstart(), a.bitstart());
                QCOMPARE(b.length(), a.length());
                QCOMPARE(b.endianness(), a.endianness());
                QCOMPARE(b.issigned(), a.issigned());
                // The factor is inverted on export and again on import, with a decimal text in
                // between: 3 is written as one third. It can come back slightly off, hence the
                // relative tolerance.
                QVERIFY2(std::abs(b.factor() - a.factor()) <= 1e-9 * std::abs(a.factor()),
                         qPrintable(QString::number(b.factor(), 'g', 17)));
                // For an offset of 0 the tolerance is 0 as well, so the comparison has to include
                // equality, and a zero must come back exactly.
                QVERIFY2(std::abs(b.offset() - a.offset()) <= 1e-9 * std::abs(a.offset()),
                         qPrintable(QString::number(b.offset(), 'g', 17)));
                QCOMPARE(b.multiplexing(), 0);
                QVERIFY(!b.multiplexed() && !b.multiplexor());
                // A value-initialised enumeration is 0, the default of the field, so these checks
                // do not depend on which name that value has.
                QCOMPARE(b.txtype(), api::TxType());
                QCOMPARE(b.constant(), 0.0);
                QCOMPARE(b.datatype(), api::DataType());
            }
        }
    }
};

// Creates a QCoreApplication, without any GUI, and runs the class. The class is declared in a
// source file, so the moc output has to be included below it for Q_OBJECT to link.
QTEST_GUILESS_MAIN(TestDbcImport)
#include "tst_dbcimport.moc"
