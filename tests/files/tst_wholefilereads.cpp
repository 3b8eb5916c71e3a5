// Every kind of file the application reads, read from a named pipe that gives its bytes a piece
// at a time: each read of the reader's ends short long before the file does, as reads from a slow
// device or a pipe do. What is read must be what the same bytes give as a plain file.
#include "assetsamples.h"
#include "collectionsfixture.h"
#include "configarchive.h"
#include "datalogfile.h"
#include "datalogger.h"
#include "dbcimport.h"
#include "fifogate.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "packager.h"
#include "randombytes.h"
#include "screenexchange.h"
#include "trackfile.h"
#include "wholefilereader.h"

#include <functional>
#include <thread>

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::FifoGate;

namespace {

// A DBC file of `count` messages of two signals each.
QByteArray dbcText(int count)
{
    // With 400 messages the text comes to about 76,000 bytes, well above the 49,152 that three 16
    // KiB pieces make.
    QByteArray text = "VERSION \"\"\n\nBU_: ECU\n\n";
    for (int i = 0; i < count; ++i) {
        text += "BO_ " + QByteArray::number(256 + i) + " Message" + QByteArray::number(i)
                + ": 8 ECU\n";
        // Speed fills bits 0 to 15 and Gear bits 16 to 23, so the two never overlap. The range
        // fits the scale: 65535 * 0.1 is 6553.5.
        text += " SG_ Speed" + QByteArray::number(i)
                + " : 0|16@1+ (0.1,0) [0|6553.5] \"km/h\" Vector__XXX\n";
        text += " SG_ Gear" + QByteArray::number(i)
                + " : 16|8@1+ (1,0) [0|8] \"\" Vector__XXX\n\n";
    }
    // The value tables come after all the messages and name their signal by message id and signal
    // name, so both must match the first loop. They are the last 20,000 bytes or so at 400
    // messages, so a read that ends short loses enumerations first.
    for (int i = 0; i < count; ++i)
        text += "VAL_ " + QByteArray::number(256 + i) + " Gear" + QByteArray::number(i)
                + " 0 \"Neutral\" 1 \"First\" 2 \"Second\" ;\n";
    return text;
}

// A file that does not open gives an empty array, the same as a maker that fails. The size check
// in the test stops on either one.
QByteArray readPlain(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One kind of file: its name, how to make a valid one in a folder (its bytes), and what reading
// it the application's way gives, as text to compare.
struct Reader
{
    const char *name;
    const char *fileName;
    // Returns the bytes of a valid file, or an empty array if it could not be made. The folder is
    // for formats whose own code writes to a path; the others build their bytes in memory and
    // ignore it.
    std::function<QByteArray(const QString &folder, Collections &)> make;
    // The text must depend on the contents alone and leave out the path, because the plain file
    // and the pipe have different paths and their texts are compared for equality.
    std::function<QString(const QString &path, Collections &)> read;
};

// Builds the list anew on each call, in a fixed order. The test data stores only an index into it,
// which the test looks up in a second call.
QList<Reader> readers()
{
    return {
        { "DBC data set", "engine.dbc",
          [](const QString &, Collections &) { return dbcText(400); },
          [](const QString &path, Collections &) {
              // A missing group shows as -1 and an empty one as 0, and the report adds whether the
              // file opened, so these outcomes give different texts.
              DbcImportReport report;
              const auto group = importCanRxGroupFromDbc(path, nullptr, QString(), &report);
              return QStringLiteral("%1 messages, opened %2")
                      .arg(group ? group->configs_size() : -1)
                      .arg(report.opened);
          } },
        { "DBC value tables", "tables.dbc",
          [](const QString &, Collections &) { return dbcText(400); },
          [](const QString &path, Collections &) {
              DbcImportReport report;
              const auto enums = importUserEnumsFromDbc(path, 1, &report);
              return QStringLiteral("%1 enumerations, opened %2")
                      .arg(enums ? enums->enums_size() : -1)
                      .arg(report.opened);
          } },
        { "configuration archive", "saved.vxconfig",
          [](const QString &folder, Collections &collections) {
              api::DashFunctionConfig config;
              // Hex digits keep the string valid UTF-8, which a protobuf string field needs;
              // 20,000 bytes become 40,000 characters.
              config.set_productstring(TestSupport::randomBytes(20000, 1).toHex().toStdString());
              // The reader looks up this same path in its own collections after loading, so the
              // two names must stay equal.
              collections.files.addFileDataToDevice(
                      QStringLiteral("images/dial.png"),
                      TestSupport::sampleAsset(QStringLiteral("dial.png"), TestSupport::randomBytes(300000, 2)));
              const QString path = folder + QStringLiteral("/made.vxconfig");
              return ConfigArchive::save(path, config, TestSupport::randomBytes(90000, 3),
                                         &collections.files)
                      ? readPlain(path)
                      : QByteArray();
          },
          [](const QString &path, Collections &collections) {
              const ConfigArchive::LoadResult result = ConfigArchive::load(path, &collections.files);
              // The last number is the size in bytes of the one image in the cache, not a count of
              // files. A missing database gives -1, which tells it from an empty one.
              return QStringLiteral("status %1, document %2 bytes, database %3 bytes, files %4")
                      .arg(int(result.status))
                      .arg(result.config ? result.config->ByteSizeLong() : 0)
                      .arg(result.channelsDb ? result.channelsDb->size() : -1)
                      .arg(collections.cache().value(QStringLiteral("images/dial.png")).size());
          } },
        { "screen export", "dash.vxscreen",
          [](const QString &folder, Collections &collections) {
              api::DashFunctionConfig config;
              config.mutable_screens()->add_screenconfigs()->set_name(
                      TestSupport::randomBytes(40000, 4).toHex().toStdString());
              const QString path = folder + QStringLiteral("/made.vxscreen");
              // The size is checked first because screenconfigs(0) is valid only when the list has
              // an element.
              return config.screens().screenconfigs_size() > 0
                              && ScreenExchange::exportScreen(config,
                                                              config.screens().screenconfigs(0),
                                                              path, &collections.files)
                      ? readPlain(path)
                      : QByteArray();
          },
          [](const QString &path, Collections &collections) {
              const ScreenExchange::Read read = ScreenExchange::readScreen(path, &collections.files);
              return QStringLiteral("status %1, document %2 bytes")
                      .arg(int(read.status))
                      .arg(read.document ? read.document->ByteSizeLong() : 0);
          } },
        { "fragment", "group.lgrp",
          [](const QString &folder, Collections &) {
              const QString path = folder + QStringLiteral("/made.lgrp");
              return Packager::packFileWithHeader(path, QStringLiteral("LogGroup"),
                                                  TestSupport::randomBytes(200000, 5))
                      ? readPlain(path)
                      : QByteArray();
          },
          [](const QString &path, Collections &) {
              const UnpackedFileWithHeader file = Packager::unpackFileWithHeader(path);
              return QStringLiteral("ok %1, header %2, payload %3 bytes")
                      .arg(file.ok)
                      .arg(file.header)
                      .arg(file.payload.size());
          } },
        { "data log", "run.dlf",
          [](const QString &folder, Collections &) {
              DataLogger logger(nullptr);
              // The spy must exist before the first value is logged, or a signal sent during the
              // loop would be missed.
              QSignalSpy logged(&logger, &DataLogger::newValuesLogged);
              // Timestamps run from 1000 to 100990 in steps of 10. One channel rises as a double
              // while the other falls as an integer, so the log holds two types of value.
              for (int i = 0; i < 10000; ++i)
                  logger.logLiveValues(qulonglong(1000 + 10 * i),
                                       LiveValues { { TavrelId::make(100, 0, true), double(i) },
                                                    { TavrelId::make(101, 0, true), -i } });
              const QString path = folder + QStringLiteral("/made.dlf");
              // wait() only notices signals that arrive after it is called, so the spy is checked
              // first; otherwise a signal already received would be waited for until the timeout.
              // The log is saved only once values are known to have been logged.
              return !logged.isEmpty() || logged.wait()
                      ? (logger.saveDataLogFile(path) ? readPlain(path) : QByteArray())
                      : QByteArray();
          },
          [](const QString &path, Collections &) {
              DataLogContent content;
              QString error;
              const bool read = DataLogger::readDataLogFile(path, content, &error);
              return QStringLiteral("read %1 (%2), %3 samples of %4 channels")
                      .arg(read)
                      .arg(error)
                      .arg(content.timestamps.size())
                      .arg(content.ids.size());
          } },
        { "track file", "circuit.trk",
          [](const QString &, Collections &) {
              api::TrackTimingRecord record;
              record.mutable_locationdata()->set_locationname(
                      TestSupport::randomBytes(60000, 6).toHex().toStdString());
              record.mutable_timingdata()->set_bestlaptime(83.25);
              return QByteArray::fromStdString(record.SerializeAsString());
          },
          [](const QString &path, Collections &) {
              const auto record = TrackFile::readTrackFile(path, "test");
              // The cast keeps both branches signed. Without it, -1 would be converted to size_t
              // and print as a huge number.
              return QStringLiteral("record %1 bytes")
                      .arg(record ? qint64(record->ByteSizeLong()) : -1);
          } },
        { "file for a collection", "photo.png",
          [](const QString &, Collections &) { return TestSupport::randomBytes(250000, 7); },
          [](const QString &path, Collections &collections) {
              const std::optional<QByteArray> data = collections.files.loadFile(path);
              return QStringLiteral("%1 bytes").arg(data ? data->size() : -1);
          } },
        { "whole file", "any.bin",
          [](const QString &, Collections &) { return TestSupport::randomBytes(300000, 8); },
          [](const QString &path, Collections &) {
              QString error;
              const std::optional<QByteArray> data = WholeFileReader::read(path, &error);
              // The error is part of the text, so a message that appears only for the pipe fails
              // the comparison even if the sizes agree.
              return QStringLiteral("%1 bytes %2").arg(data ? data->size() : -1).arg(error);
          } },
    };
}

}

class TestWholeFileReads : public QObject
{
    Q_OBJECT

private slots:
    void readsToTheEndOfASlowFile_data();
    void readsToTheEndOfASlowFile();
    void readFailsWithItsReason();
};

void TestWholeFileReads::readsToTheEndOfASlowFile_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<qsizetype>("piece");
    const QList<Reader> all = readers();
    for (int i = 0; i < all.size(); ++i) {
        // The values streamed in must have exactly the column's type, hence the explicit
        // qsizetype. Nine readers with two piece sizes give 18 rows.
        QTest::addRow("%s, 1000-byte pieces", all.at(i).name) << i << qsizetype(1000);
        QTest::addRow("%s, 16 KiB pieces", all.at(i).name) << i << qsizetype(16384);
    }
}

void TestWholeFileReads::readsToTheEndOfASlowFile()
{
    QFETCH(int, reader);
    QFETCH(qsizetype, piece);
    // Copied, not bound to a reference, because the list returned by readers() is gone at the end
    // of this statement.
    const Reader kind = readers().at(reader);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    TestSupport::LogCapture quiet;

    // The same bytes as a plain file, then from the pipe, each into collections of their own.
    Collections made;
    const QByteArray bytes = kind.make(folder.path(), made);
    // Several pieces, each less than a reader asks for in one go.
    QVERIFY2(bytes.size() > 3 * piece, qPrintable(QString::number(bytes.size())));
    const QString plain = folder.filePath(QStringLiteral("plain-") + QLatin1String(kind.fileName));
    {
        // The block closes the file, which flushes its buffer, before the reader opens it.
        QFile file(plain);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    Collections forPlain;
    const QString whole = kind.read(plain, forPlain);

    QTemporaryDir slowFolder;
    // The pipe has the plain file's extension but a folder of its own, apart from whatever the
    // maker left in the first one.
    const QString slow = slowFolder.filePath(QLatin1String(kind.fileName));
    FifoGate gate(slow);
    QVERIFY(gate.isValid());
    bool fed = false;
    // Feeding needs its own thread, since a pipe holds little and a writer blocks until the reader
    // takes more. Put no check that can return between here and the join: destroying a thread that
    // is still joinable ends the whole program.
    std::thread feeder([&] { fed = gate.waitUntilOpened() && gate.feed(bytes, piece); });
    Collections forSlow;
    const QString fromPipe = kind.read(slow, forSlow);
    // After the join the feeder's write to fed is visible here, so a plain bool is enough.
    feeder.join();
    QCOMPARE(fromPipe, whole);
    QVERIFY(fed);
}

// A file that cannot be read to its end gives nothing, and says why.
void TestWholeFileReads::readFailsWithItsReason()
{
    QTemporaryDir folder;
    QString error;
    QVERIFY(!WholeFileReader::read(folder.path(), &error));
    QVERIFY2(!error.isEmpty(), "a folder");
    // Cleared so that the next check cannot pass on the message left by the folder.
    error.clear();
    QVERIFY(!WholeFileReader::read(folder.filePath(QStringLiteral("missing")), &error));
    QVERIFY2(!error.isEmpty(), "a missing file");

    // Past the limit nothing is kept, however the bytes come.
    const QString big = folder.filePath(QStringLiteral("big.bin"));
    {
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, 'b'));
    }
    bool tooLarge = false;
    // The limit is inclusive: 5000 bytes are refused at 4999 and accepted whole at 5000. The flag
    // is reset between the two reads so that each one is judged by itself.
    QVERIFY(!WholeFileReader::read(big, &error, 4999, &tooLarge));
    QVERIFY(tooLarge);
    tooLarge = false;
    QCOMPARE(WholeFileReader::read(big, &error, 5000, &tooLarge).value_or(QByteArray()).size(),
             5000);
    QVERIFY(!tooLarge);
    FifoGate gate(folder.filePath(QStringLiteral("slow.bin")));
    bool fed = false;
    // Seven pieces of 700 make 4900 bytes, still within 4999; only the last 100 pass the limit.
    // The excess therefore shows at the very end of the stream, not in the first read.
    std::thread feeder([&] { fed = gate.waitUntilOpened() && gate.feed(QByteArray(5000, 's'), 700); });
    QVERIFY(!WholeFileReader::read(folder.filePath(QStringLiteral("slow.bin")), &error, 4999,
                                   &tooLarge));
    feeder.join();
    QVERIFY(tooLarge);

    // A DBC file that is a folder is no file: the import says it cannot be read.
    DbcImportReport report;
    QVERIFY(!importCanRxGroupFromDbc(folder.path(), nullptr, QString(), &report));
    QVERIFY(!report.opened);
}

// Supplies the main function with an application object, whose event loop the signal spy's wait
// relies on.
QTEST_MAIN(TestWholeFileReads)

#include "tst_wholefilereads.moc"
