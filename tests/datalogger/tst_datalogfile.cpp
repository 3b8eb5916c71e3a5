// Data log files: the round trip, files judged by the capnp command line, refused files that
// leave the recording alone, saves that keep the previous file, windows, reloads, the schema's
// layout, and the older block log reader.

#include "datalogfile.h"
#include "datalogfile.capnp.h"
#include "filepermissions.h"
#include "logcapture.h"
#include "log22.h"
#include "loggerfixture.h"
#include "rawfile.h"

#include <capnp/schema.h>
#include <capnp/serialize-packed.h>
#include <kj/io.h>
#include <cmath>
#include <limits>
#include <lz4.h>
#include <numbers>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

using namespace loggertest;
using TestSupport::readRaw;
using TestSupport::writeRaw;

namespace {

// Path of the schema given to the capnp tool, set by the build. Encoding and decoding with the
// tool gives the tests a second opinion that does not pass through DataLogger.
const QString schema = QStringLiteral(DATALOGFILE_SCHEMA);
const QString otherListForms = QStringLiteral(OTHER_LIST_FORMS_SCHEMA);
// NaN is unequal to itself, so lists that may hold it are compared through Snapshot::bits() and
// not as floats.
const float noValue = std::numeric_limits<float>::quiet_NaN();

/// Runs the capnp command line on input; its standard output, or a failure text that no
/// expectation matches.
QByteArray runCapnp(const QStringList &arguments, const QByteArray &input)
{
    // The failure texts all begin with "<capnp". Tests check for that prefix, so that a missing or
    // failing tool is not mistaken for a data log that was rightly refused.
    QProcess process;
    process.start(QStringLiteral("capnp"), arguments);
    if (!process.waitForStarted(10000))
        return "<capnp did not start>";
    process.write(input);
    // The tool reads its input to the end; without closing the channel it would wait for more and
    // the call would run into the 60 s limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return "<capnp failed: " + process.readAllStandardError() + ">";
    return process.readAllStandardOutput();
}

QByteArray encodePacked(const QByteArray &text)
{
    // Turns the schema's text notation into a packed message, so a test can state a file's content
    // readably, including content that DataLogger itself would not write.
    return runCapnp({ QStringLiteral("encode"), QStringLiteral("--packed"), schema,
                      QStringLiteral("DataLogFile") },
                    text);
}

/// A packed message of the file's layout with its number lists in another form: root names a
/// struct of otherlistforms.capnp.
QByteArray encodeOtherForm(const char *root, const QByteArray &text)
{
    return runCapnp({ QStringLiteral("encode"), QStringLiteral("--packed"), otherListForms,
                      QString::fromLatin1(root) },
                    text);
}

/// The tool's text of a packed message, without its layout whitespace.
QByteArray decodePacked(const QByteArray &packed)
{
    QByteArray text = runCapnp({ QStringLiteral("decode"), QStringLiteral("--packed"), schema,
                                 QStringLiteral("DataLogFile") },
                               packed);
    // The tool breaks long output over several lines. Line breaks become blanks, runs of blanks
    // shrink to one, and blanks just inside brackets go: "( timestamps = [ 1 ] )" becomes
    // "(timestamps = [1])". A failure text keeps its "<capnp" prefix through this.
    text.replace('\n', ' ');
    text = text.simplified();
    return text.replace("( ", "(").replace(" )", ")").replace("[ ", "[").replace(" ]", "]");
}

/// One segment of the given words, packed as the files are: for messages no schema tool writes.
QByteArray packedWords(const std::vector<quint64> &values)
{
    // The vector holds capnp::word so that the segment has the alignment the library expects. The
    // values are copied in the host's byte order, which on a little-endian machine is the order of
    // the wire format.
    std::vector<capnp::word> words(values.size());
    std::memcpy(static_cast<void *>(words.data()), values.data(), values.size() * sizeof(quint64));
    const kj::ArrayPtr<const capnp::word> segment(words.data(), words.size());
    const kj::ArrayPtr<const kj::ArrayPtr<const capnp::word>> segments(&segment, 1);
    kj::VectorOutputStream out;
    // The library puts the segment table in front and does the packing; the caller supplies the
    // words of the segment alone, starting with the root pointer.
    capnp::writePackedMessage(out, segments);
    const kj::ArrayPtr<const kj::byte> bytes = out.getArray();
    return QByteArray(reinterpret_cast<const char *>(bytes.begin()), qsizetype(bytes.size()));
}

// Pointers of the wire format: to a struct (or an inline-composite list's tag) and to a list.
quint64 structPointer(quint32 offset, quint16 dataWords, quint16 pointers)
{
    // The two low bits stay 0, which marks a struct. The offset counts words from the end of the
    // pointer itself; in the tag of an inline-composite list the same field holds the number of
    // elements. structPointer(0, 0, 4) is a struct right after its pointer with no data and four
    // pointers.
    return quint64(offset << 2) | quint64(dataWords) << 32 | quint64(pointers) << 48;
}

quint64 listPointer(quint32 offset, quint64 elementSize, quint64 count)
{
    // The low bit 1 marks a list. For inline-composite lists the count is the number of words
    // after the tag, not the number of elements. listPointer(1, 5, 2), two eight-byte entries one
    // word further on, gives 0x0000001500000005.
    return 1 | quint64(offset << 2) | elementSize << 32 | count << 35;
}

/// Peak resident memory of the process so far, in kilobytes.
long peakResidentKb()
{
    rusage usage {};
    // The system keeps a high-water mark that does not fall when memory is freed, so callers take
    // the difference of two readings.
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

quint32 floatBits(float value)
{
    // Copying the bytes tells apart what a float comparison merges, such as 0.0 and -0.0, and lets
    // a NaN equal another with the same bits.
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

/// The recording as a comparable snapshot: sizes, times, slots and both value lists.
struct Snapshot
{
    // Tests take one of these before an operation that must fail and compare it with a second one
    // afterwards; a difference in any field means that the refused operation touched the
    // recording.
    int length;
    QList<TimestampMs> timestamps;
    QList<TavrelId::Raw> channels;
    QList<QList<quint32>> raw;
    QList<QList<quint32>> filtered;
    QString path;
    bool recording;

    explicit Snapshot(const DataLogger &logger)
        : length(logger.length()), timestamps(logger.timestamps()),
          channels(logger.channelAllocations()), path(logger.lastOpenedLogPath()),
          recording(logger.recordNewData())
    {
        for (int s = 0; s < channels.size(); ++s) {
            // The flag picks the list: true gives the values as received, false the ones after the
            // filter. Both are kept, since a refused load could disturb either.
            raw << bits(logger.slotValues(s, true));
            filtered << bits(logger.slotValues(s, false));
        }
    }

    static QList<quint32> bits(const QList<float> &values)
    {
        QList<quint32> out;
        for (float v : values)
            out << floatBits(v);
        return out;
    }

    // The generated comparison goes field by field. It works for recordings with gaps because the
    // values are stored as bit patterns.
    bool operator==(const Snapshot &) const = default;
};

/// The body of a block log: the records one after another.
QByteArray log22Body(const QList<log22::Record> &records)
{
    // Writes each record as the marker 0xAA, a 4-byte time, a 2-byte count, then the ids of 4
    // bytes and the values of 8 bytes. A record of two pairs takes 1 + 4 + 2 + 2 * 12 = 31 bytes,
    // a figure the tests below rely on.
    QByteArray body;
    for (const log22::Record &record : records) {
        body.append(char(0xAA));
        char buffer[8];
        qToLittleEndian<quint32>(record.timestamp, buffer);
        body.append(buffer, 4);
        qToLittleEndian<quint16>(quint16(record.values.size()), buffer);
        body.append(buffer, 2);
        // The ids of a record come first as one run and its values follow as another, hence two
        // loops over the same pairs.
        for (const auto &[id, value] : record.values) {
            qToLittleEndian<quint32>(id, buffer);
            body.append(buffer, 4);
        }
        for (const auto &[id, value] : record.values) {
            quint64 bits;
            std::memcpy(&bits, &value, sizeof bits);
            qToLittleEndian<quint64>(bits, buffer);
            body.append(buffer, 8);
        }
    }
    return body;
}

/// A block of the older device format: magic, format byte, stated size and the LZ4 body.
QByteArray log22Block(const QByteArray &body)
{
    // Sized for the worst case first, because LZ4 needs the room up front, then cut down to what
    // the compression really used.
    QByteArray compressed(LZ4_compressBound(int(body.size())), Qt::Uninitialized);
    compressed.resize(LZ4_compress_default(body.constData(), compressed.data(), int(body.size()),
                                           int(compressed.size())));
    // The explicit length keeps all five bytes whatever their values. The stated size of the
    // unpacked body follows at offset 5, where blockLogsWithoutRecords_data() overwrites it.
    QByteArray block("\xBE\xEF\xCA\xFE\x16", 5);
    char size[4];
    qToLittleEndian<quint32>(quint32(body.size()), size);
    block.append(size, 4);
    return block + compressed;
}

/// A data log of `ids` with `samples` samples 10 ms apart from 1000, channel c at value c + i.
bool writeChannelsLog(const QString &path, const QList<TavrelId::Raw> &ids, int samples)
{
    // Builds the file with the schema's own classes instead of a DataLogger, so its number of
    // channels is not subject to the recorder's limit on slots.
    capnp::MallocMessageBuilder message;
    auto root = message.initRoot<dlf::DataLogFile>();
    auto timestamps = root.initTimestamps(unsigned(samples));
    for (int i = 0; i < samples; ++i)
        timestamps.set(unsigned(i), 1000 + 10 * i);
    auto channels = root.initChannels(unsigned(ids.size()));
    for (qsizetype c = 0; c < ids.size(); ++c) {
        channels[unsigned(c)].setId(ids.at(c));
        // Each channel needs as many values as there are time stamps, otherwise the loader refuses
        // the file.
        auto values = channels[unsigned(c)].initValues(unsigned(samples));
        for (int i = 0; i < samples; ++i)
            values.set(unsigned(i), float(c + i));
    }
    kj::VectorOutputStream out;
    capnp::writePackedMessage(out, message);
    const kj::ArrayPtr<const kj::byte> bytes = out.getArray();
    return writeRaw(path,
                    QByteArray(reinterpret_cast<const char *>(bytes.begin()), qsizetype(bytes.size())));
}

/// Ids of channels the catalogue does not hold, from base id `first` on.
QList<TavrelId::Raw> plainIds(int first, int count)
{
    QList<TavrelId::Raw> ids;
    // The ids must stay within 16 bits; the largest use here starts at 20000 and adds 3000, which
    // ends at 22999.
    for (int i = 0; i < count; ++i)
        ids.append(plain(quint16(first + i)).raw());
    return ids;
}

}

class TestDataLogFile : public QObject
{
    Q_OBJECT

private:
    // Declared before the logger because the logger works with the catalogue's manager: members
    // are destroyed in reverse order, so the manager goes last.
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<DataLogger> m_logger;

    QString path(const QString &name) const { return m_catalogue->folder() + '/' + name; }

    /// Three samples of engine speed (smoothed, alpha 0.5) and of a plain channel with a gap.
    void recordThreeSamples(DataLogger &logger)
    {
        // The cutoff is chosen so that 1 / (2 * pi * f) is 0.1 s, the same as the distance between
        // samples. That gives alpha 0.1 / (0.1 + 0.1) = 0.5, and the received 0, 100, 100 become
        // 0, 50, 75.
        m_catalogue->manager->setLowpassFilter(engineSpeed.baseId(),
                                               1.0 / (2 * std::numbers::pi * 0.1));
        logger.logLiveValues(1000, batch({ { engineSpeed, 0.0 }, { plain(7), 1.5 } }));
        logger.logLiveValues(1100,
                             batch({ { engineSpeed, 100.0 },
                                     { plain(7), std::numeric_limits<double>::quiet_NaN() } }));
        logger.logLiveValues(1200, batch({ { engineSpeed, 100.0 }, { plain(7), -2.25 } }));
    }

private slots:
    void init()
    {
        // Every row starts from a new home folder and a new catalogue, so filters set and files
        // written by one test do not reach the next.
        m_catalogue = std::make_unique<Catalogue>();
        m_logger = std::make_unique<DataLogger>(m_catalogue->manager.get());
    }

    void cleanup()
    {
        // The logger goes first, as it was built on the catalogue's manager.
        m_logger.reset();
        m_catalogue.reset();
    }

    // Guards the layout that saved files and the hand-built messages below depend on. A change to
    // the schema that moves a field would still compile and still pass a round trip, but older
    // files would no longer be read correctly.
    void schemaKeepsTheFileLayout()
    {
        const auto file = capnp::Schema::from<dlf::DataLogFile>().getProto().getStruct();
        QCOMPARE(file.getDataWordCount(), 0);
        // Four pointers and no data words are what structPointer(0, 0, 4) describes at the start
        // of each hand-built message.
        QCOMPARE(file.getPointerCount(), 4);
        const auto fileFields = capnp::Schema::from<dlf::DataLogFile>().getFields();
        QCOMPARE(fileFields.size(), 4u);
        // The time stamps sit in pointer 2 and the channels in pointer 3, which is why the
        // hand-built messages carry two zero words before them.
        QCOMPARE(fileFields[2].getProto().getSlot().getOffset(), 2u);
        QCOMPARE(fileFields[3].getProto().getSlot().getOffset(), 3u);

        const auto channel = capnp::Schema::from<dlf::DataLogChannel>().getProto().getStruct();
        // One data word and one pointer per channel, matching structPointer(1, 1, 1) in the
        // hand-built channel lists.
        QCOMPARE(channel.getDataWordCount(), 1);
        QCOMPARE(channel.getPointerCount(), 1);
        const auto channelFields = capnp::Schema::from<dlf::DataLogChannel>().getFields();
        // The id is the low 32 bits of data word 0; the values are pointer 0.
        QCOMPARE(channelFields[0].getProto().getSlot().getOffset(), 0u);
        QCOMPARE(channelFields[1].getProto().getSlot().getOffset(), 0u);
    }

    // Saves from one logger and loads into another, so nothing left over in memory can stand in
    // for what the file should have carried.
    void saveAndLoadRoundTrip()
    {
        recordThreeSamples(*m_logger);
        QVERIFY(m_logger->saveDataLogFile(path("run.dlf")));

        DataLogger loaded(m_catalogue->manager.get());
        QSignalSpy opened(&loaded, &DataLogger::logFileOpened);
        QSignalSpy oldest(&loaded, &DataLogger::oldestRecordedDataChanged);
        QVERIFY(loaded.loadDataLogFile(path("run.dlf")));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(oldest.size(), 1);
        QCOMPARE(loaded.timestamps(), QList<TimestampMs>({ 1000, 1100, 1200 }));
        QCOMPARE(loaded.channelAllocations(), m_logger->channelAllocations());
        QCOMPARE(loaded.length(), 3);
        // After a load the write index names the last sample, here 2 of 0 to 2, and not the place
        // after it.
        QCOMPARE(loaded.writeIndex(), 2);
        QCOMPARE(loaded.startIndex(), 0);
        QCOMPARE(loaded.cursorSampleIndex(), 0);
        QCOMPARE(loaded.oldestRecordedData(), 1000);
        QCOMPARE(loaded.newestRecordedData(), 1200);
        // Loading a log stops the recording, so live batches are not mixed into the opened file.
        QVERIFY(!loaded.recordNewData());
        QCOMPARE(loaded.lastOpenedLogPath(), path("run.dlf"));

        // The received values come back bit for bit, NaN included; the filter runs again.
        for (int slot = 0; slot < 2; ++slot)
            QCOMPARE(Snapshot::bits(loaded.slotValues(slot, true)),
                     Snapshot::bits(m_logger->slotValues(slot, true).mid(0, 3)));
        // The file holds received values only, so these come from running the filter again: 0,
        // then 0 + 0.5 * 100 = 50, then 50 + 0.5 * 50 = 75.
        QCOMPARE(loaded.slotValues(0, false), QList<float>({ 0, 50, 75 }));
        QVERIFY(std::isnan(loaded.slotValues(1, false).at(1)));
        // The range comes from the received values, and the NaN does not touch it.
        QCOMPARE(loaded.storedRange(plain(7).raw()), std::make_optional(std::pair(-2.25, 1.5)));
        QCOMPARE(loaded.storedRange(engineSpeed.raw()), std::make_optional(std::pair(0.0, 100.0)));
        // The latest values are gone until recording resumes.
        QCOMPARE(loaded.latestValue(engineSpeed.raw()), 0.0);
        // 1190 lies between the samples at 1100 and 1200. The answer is the stored 75 of the
        // sample at 1200; interpolating would have given 72.5.
        QCOMPARE(loaded.valueAtTime(engineSpeed.raw(), 1190), 75.0);
    }

    void everyKindOfValueComesBackBitForBit()
    {
        // Through a smoothed and an unsmoothed channel: signed zeros (whose sign the unsmoothed
        // step takes from the sum 0 * last + value), the smallest subnormal, the largest float,
        // infinities and a missing value.
        m_catalogue->manager->setLowpassFilter(engineSpeed.baseId(), 0.5);
        // These values survive the trip through double in logLiveValues() unchanged, as every
        // float has an exact double, so a differing bit must come from recording, saving or
        // loading.
        const float inf = std::numeric_limits<float>::infinity();
        const float tiny = std::numeric_limits<float>::denorm_min();
        const float huge = std::numeric_limits<float>::max();
        const QList<float> values = { -1.0f, -0.0f, 0.0f, -0.0f,   tiny, -huge,
                                      inf,   -0.0f, -inf, noValue, 3.5f, 0.0f };
        for (qsizetype i = 0; i < values.size(); ++i) {
            m_logger->logLiveValues(1000 + 100 * qulonglong(i),
                                    batch({ { engineSpeed, double(values.at(i)) },
                                            { plain(7), double(values.at(i)) } }));
        }
        QVERIFY(m_logger->saveDataLogFile(path("kinds.dlf")));

        DataLogger loaded(m_catalogue->manager.get());
        // Loaded twice: a load over a loaded log gives the same.
        for (int load = 0; load < 2; ++load) {
            // The second pass replaces a log with itself, which would show filter state carried
            // over from the first load.
            QVERIFY(loaded.loadDataLogFile(path("kinds.dlf")));
            // Received values bit for bit, and the filter gives what it gave while recording.
            for (int slot = 0; slot < 2; ++slot) {
                for (const bool raw : { true, false }) {
                    QCOMPARE(Snapshot::bits(loaded.slotValues(slot, raw)),
                             Snapshot::bits(m_logger->slotValues(slot, raw).mid(0, values.size())));
                }
            }
        }
        // The fourth value, -0.0 after 0.0, turns into 0.0 because 0 * 0.0 + -0.0 is positive
        // zero. The eighth stays -0.0: the infinity before it was skipped, so the last value is
        // still -huge, and 0 * -huge is negative zero. Infinities and the missing value show as
        // NaN.
        QCOMPARE(Snapshot::bits(loaded.slotValues(1, false)),
                 Snapshot::bits({ -1.0f, -0.0f, 0.0f, 0.0f, tiny, -huge, noValue, -0.0f, noValue,
                                  noValue, 3.5f, 0.0f }));
        // Neither infinity widens the range: the lowest finite value is -huge and the highest is
        // 3.5.
        QCOMPARE(loaded.storedRange(plain(7).raw()),
                 std::make_optional(std::pair(-double(huge), 3.5)));
        // Saved again, the loaded log is the same file.
        QVERIFY(loaded.saveDataLogFile(path("again.dlf")));
        // Comparing whole files also covers the order of channels and the packing, not just the
        // values.
        QCOMPARE(readRaw(path("again.dlf")), readRaw(path("kinds.dlf")));
    }

    void wrappedRingSavesInTimeOrder()
    {
        // Five batches more than the ring holds, so the values 0 to 4 are overwritten and the
        // oldest one left is 5, recorded at time 50.
        record(*m_logger, DataLogger::capacity + 5, 0, { plain(1) }, [](int i) { return i; });
        QVERIFY(m_logger->saveDataLogFile(path("wrapped.dlf")));
        DataLogger loaded(m_catalogue->manager.get());
        QVERIFY(loaded.loadDataLogFile(path("wrapped.dlf")));
        QCOMPARE(loaded.length(), DataLogger::capacity);
        QCOMPARE(loaded.timestamps().first(), 50);
        QCOMPARE(loaded.timestamps().last(), 10 * (DataLogger::capacity + 4));
        // Inside the ring the newest samples now lie in front of the oldest. The file must be
        // written from the oldest on, not in the order of memory.
        QVERIFY(std::is_sorted(loaded.timestamps().cbegin(), loaded.timestamps().cend()));
        QCOMPARE(loaded.slotValues(0, true).first(), 5.0f);
        QCOMPARE(loaded.slotValues(0, true).last(), float(DataLogger::capacity + 4));
    }

    // The file comes from the capnp tool, so the loader is tested against an encoder other than
    // its own. The first id lies above 2^31 and would turn negative if it were read as a signed
    // number.
    void fileOfTheCommandLineLoads()
    {
        const QByteArray packed = encodePacked(
                "(timestamps = [100, 250, 400], channels = ["
                "(id = 4026597357, values = [1.5, nan, -3]), (id = 7, values = [0, inf, 2.25])])");
        // If the tool failed, its failure text was written as the file; the message shows that
        // text if the write fails too.
        QVERIFY2(writeRaw(path("cli.dlf"), packed), packed.constData());
        QVERIFY(m_logger->loadDataLogFile(path("cli.dlf")));
        QCOMPARE(m_logger->timestamps(), QList<TimestampMs>({ 100, 250, 400 }));
        QCOMPARE(m_logger->channelAllocations(), QList<TavrelId::Raw>({ 4026597357u, 7u }));
        QCOMPARE(Snapshot::bits(m_logger->slotValues(0, true)),
                 Snapshot::bits({ 1.5f, noValue, -3.0f }));
        QCOMPARE(m_logger->slotValues(1, true).at(1), std::numeric_limits<float>::infinity());
        // An infinite value, like one received live, is kept but never drawn or ranged.
        QVERIFY(std::isnan(m_logger->slotValues(1, false).at(1)));
        // The infinity is left out of the range, so the highest value is 2.25.
        QCOMPARE(m_logger->storedRange(7), std::make_optional(std::pair(0.0, 2.25)));
    }

    void loadedValuesOutliveTheFileAndLaterLoads()
    {
        // A loaded log's received values stay in the decoded file's memory: it must last as
        // long as the recording, whatever becomes of the file and of loads after it.
        m_catalogue->manager->setLowpassFilter(engineSpeed.baseId(), 0.5);
        // Many samples and three channels, one of them smoothed, so that values read from released
        // memory would be likely to show up as differences.
        record(*m_logger, 5000, 1000, { engineSpeed, plain(7), plain(9) },
               [](int i) { return std::sin(0.01 * i) * 100; });
        QVERIFY(m_logger->saveDataLogFile(path("first.dlf")));
        const QByteArray first = readRaw(path("first.dlf"));
        // The first batches end at 1000 + 10 * 4999 = 50990, so times stay ascending with these at
        // 60000. The second file therefore holds the first 5000 samples and 50 more.
        record(*m_logger, 50, 60000, { engineSpeed, plain(7), plain(9) }, [](int i) { return -i; });
        QVERIFY(m_logger->saveDataLogFile(path("second.dlf")));

        auto loaded = std::make_unique<DataLogger>(m_catalogue->manager.get());
        QVERIFY(loaded->loadDataLogFile(path("first.dlf")));
        // The reference for everything below, taken while the file on disk is still intact.
        const Snapshot whole(*loaded);
        for (int slot = 0; slot < 3; ++slot) {
            QCOMPARE(whole.raw.at(slot),
                     Snapshot::bits(m_logger->slotValues(slot, true).mid(0, 5000)));
            // The mid() call is needed because a recording logger returns its whole ring, while
            // the loaded one returns just the samples of the file.
            QCOMPARE(whole.filtered.at(slot),
                     Snapshot::bits(m_logger->slotValues(slot, false).mid(0, 5000)));
        }

        // The file overwritten, then gone; a cut file refused over the loaded log.
        QVERIFY(writeRaw(path("first.dlf"), QByteArray(first.size(), '\x55')));
        QVERIFY(QFile::remove(path("first.dlf")));
        QVERIFY(writeRaw(path("cut.dlf"), first.left(first.size() / 2)));
        QVERIFY(!loaded->loadDataLogFile(path("cut.dlf")));
        // The refused file must not have released the memory of the log that is still open.
        QVERIFY(Snapshot(*loaded) == whole);
        // Time 44210 is exactly sample 4321. The expectation goes through float because that is
        // the precision in which values are stored.
        QCOMPARE(loaded->valueAtTime(plain(9).raw(), 1000 + 10 * 4321),
                 double(float(std::sin(0.01 * 4321) * 100)));
        QVERIFY(loaded->saveDataLogFile(path("again.dlf")));
        // Saving reads the received values once more, after their source file was overwritten and
        // removed, and must give the same bytes.
        QCOMPARE(readRaw(path("again.dlf")), first);

        // Another log loaded over it, then the logger gone with its memory.
        QVERIFY(loaded->loadDataLogFile(path("second.dlf")));
        QCOMPARE(loaded->length(), 5050);
        // The last of the 50 later batches has i = 49 and so the value -49.
        QCOMPARE(loaded->slotValues(2, true).last(), -49.0f);
        QCOMPARE(Snapshot::bits(loaded->slotValues(0, true).mid(0, 5000)), whole.raw.at(0));
        loaded.reset();
        QCOMPARE(readRaw(path("again.dlf")), first);
    }

    void valuesStoredAsStructsLoad()
    {
        // A reader may meet a channel's values as a list of structs whose first field is the
        // value; they do not lie side by side and are copied out of the message.
        constexpr quint64 eightBytes = 5;
        constexpr quint64 inlineComposite = 7;
        // Puts the wanted value into the low four bytes, where the first field of the struct lies,
        // and a decoy into the high four.
        const auto pair = [](float low, float high) {
            return quint64(floatBits(low)) | quint64(floatBits(high)) << 32;
        };
        // Counting from word 0, the root's pointers are words 1 to 4. The time stamps 100 and 250
        // are words 5 and 6, the channel list's tag is word 7, and the channel with id 7 is words
        // 8 and 9. Its value list starts with a tag at word 10, followed by two structs of one
        // word each.
        const QByteArray file =
                packedWords({ structPointer(0, 0, 4), 0, 0, listPointer(1, eightBytes, 2),
                              listPointer(2, inlineComposite, 2), 100, 250, structPointer(1, 1, 1),
                              7, listPointer(0, inlineComposite, 2), structPointer(2, 1, 0),
                              pair(1.5f, 99.0f), pair(-3.0f, 98.0f) });
        QVERIFY(writeRaw(path("structs.dlf"), file));
        QVERIFY(m_logger->loadDataLogFile(path("structs.dlf")));
        QCOMPARE(m_logger->timestamps(), QList<TimestampMs>({ 100, 250 }));
        QCOMPARE(m_logger->channelAllocations(), QList<TavrelId::Raw>({ 7u }));
        // A loader that took the values as lying side by side would return 1.5 and the decoy 99
        // here.
        QCOMPARE(m_logger->slotValues(0, true), QList<float>({ 1.5f, -3.0f }));
        QCOMPARE(m_logger->slotValues(0, false), QList<float>({ 1.5f, -3.0f }));
        QCOMPARE(m_logger->storedRange(7), std::make_optional(std::pair(-3.0, 1.5)));
    }

    // The rows vary how the two number lists are laid out, not what they say, so one set of
    // expectations serves them all. In the row of eight-byte numbers, for example, the low half of
    // 16045690982166953984 is 0x3FC00000, which is the float 1.5.
    void otherListFormsLoad_data()
    {
        QTest::addColumn<QByteArray>("file");

        // Each holds the time stamps 100, 250 and 400 and one channel 7 of 1.5, NaN and -3.
        const QByteArray plainChannel = "channels = [(id = 7, values = [1.5, nan, -3])]";
        QTest::newRow("time stamps as structs")
                << encodeOtherForm("StampStructs",
                                   "(timestamps = [(value = 100), (value = 250), (value = 400)], " +
                                           plainChannel + ")");
        // The text adds a pointer to each element, so the time stamps are no longer next to each
        // other: a reader has to step by the element's full size.
        QTest::newRow("time stamps as structs that also hold text")
                << encodeOtherForm("NotedStamps",
                                   "(timestamps = [(value = 100, note = \"first\"), (value = 250), "
                                   "(value = 400, note = \"last\")], " +
                                           plainChannel + ")");
        QTest::newRow("values as structs")
                << encodeOtherForm("ValueStructs",
                                   "(timestamps = [100, 250, 400], channels = [(id = 7, values = "
                                   "[(value = 1.5), (value = nan), (value = -3)])])");
        // The number shares the word with the value and the text adds a pointer, so both the
        // position inside an element and the step between elements are put to the test.
        QTest::newRow("values as structs that also hold a number and text")
                << encodeOtherForm("NotedValues",
                                   "(timestamps = [100, 250, 400], channels = [(id = 7, values = "
                                   "[(value = 1.5, other = 9, note = \"x\"), (value = nan), "
                                   "(value = -3, note = \"y\")])])");
        // Only each element's first four bytes are the value; the other four hold DEADBEEF.
        QTest::newRow("values as eight-byte numbers")
                << encodeOtherForm("WideValues",
                                   "(timestamps = [100, 250, 400], channels = [(id = 7, values = "
                                   "[16045690982166953984, 16045690983240695808, "
                                   "16045690984322826240])])");
        // Here the step is largest, and both lists need it in the same file.
        QTest::newRow("both lists as structs of two words and with pointers")
                << encodeOtherForm("AllStructs",
                                   "(timestamps = [(value = 100, extra = -1), (value = 250), "
                                   "(value = 400, extra = 5)], channels = [(id = 7, values = "
                                   "[(value = 1.5, other = 9, note = \"x\"), (value = nan), "
                                   "(value = -3, note = \"y\")])])");
    }

    void otherListFormsLoad()
    {
        QFETCH(QByteArray, file);
        // An encoding failure arrives as text in the column; stopping here reports the tool's own
        // message instead of a confusing refusal by the loader.
        QVERIFY2(!file.startsWith("<capnp"), file.constData());
        // The library's own reader takes the file for the log's layout, with these numbers.
        QCOMPARE(decodePacked(file),
                 QByteArray("(timestamps = [100, 250, 400], channels = ["
                            "(id = 7, values = [1.5, nan, -3])])"));

        QVERIFY(writeRaw(path("other.dlf"), file));
        QVERIFY(m_logger->loadDataLogFile(path("other.dlf")));
        QCOMPARE(m_logger->timestamps(), QList<TimestampMs>({ 100, 250, 400 }));
        QCOMPARE(m_logger->channelAllocations(), QList<TavrelId::Raw>({ 7u }));
        QCOMPARE(Snapshot::bits(m_logger->slotValues(0, true)),
                 Snapshot::bits({ 1.5f, noValue, -3.0f }));
        // The NaN in the middle is skipped, so the range runs from -3 to 1.5.
        QCOMPARE(m_logger->storedRange(7), std::make_optional(std::pair(-3.0, 1.5)));
        // Saved again, it is the plain form.
        QVERIFY(m_logger->saveDataLogFile(path("plain.dlf")));
        // The two files differ in their bytes, since the saved one uses plain number lists, so the
        // comparison is made on their decoded content.
        QCOMPARE(decodePacked(readRaw(path("plain.dlf"))), decodePacked(file));
    }

    void listFormsTheLibraryRefusesAreRefused_data()
    {
        // These lists have elements that cannot supply a number of the needed size, or counts that
        // go past the space they are given.
        QTest::addColumn<QByteArray>("file");
        constexpr quint64 inlineComposite = 7;
        const QByteArray plainChannel = "channels = [(id = 7, values = [1.5, nan, -3])]";

        // The elements hold a pointer and no data at all, so there is no place a time stamp could
        // be read from.
        QTest::newRow("time stamps as structs without data")
                << encodeOtherForm("NoteOnlyStamps",
                                   "(timestamps = [(note = \"a\"), (note = \"b\"), "
                                   "(note = \"c\")], " +
                                           plainChannel + ")");
        // A time stamp takes eight bytes; reading eight from elements of four would join two
        // neighbours into one number.
        QTest::newRow("time stamps of four bytes")
                << encodeOtherForm("NarrowStamps",
                                   "(timestamps = [100, 250, 400], " + plainChannel + ")");
        QTest::newRow("values as structs without data")
                << encodeOtherForm("NoteOnlyValues",
                                   "(timestamps = [100, 250, 400], channels = [(id = 7, values = "
                                   "[(note = \"a\"), (note = \"b\"), (note = \"c\")])])");
        // A value takes four bytes, twice what these elements have.
        QTest::newRow("values of two bytes")
                << encodeOtherForm("NarrowValues",
                                   "(timestamps = [100, 250, 400], channels = "
                                   "[(id = 7, values = [1, 2, 3])])");

        // By hand: the root's four pointers, time stamps as structs of one word, one channel.
        const auto file = [&](quint64 stampWords, quint64 stampCount, quint64 valueWords,
                              quint64 valueCount) {
            // The tag of the time stamps is word 5 with the stamps in words 6 and 7. The channel
            // list's tag is word 8, the channel words 9 and 10, the tag of the values word 11 and
            // the values words 12 and 13. The arguments change sizes and counts while the words
            // stay where they are.
            return packedWords({ structPointer(0, 0, 4), 0, 0,
                                 listPointer(1, inlineComposite, stampWords),
                                 listPointer(3, inlineComposite, 2),
                                 structPointer(quint32(stampCount), 1, 0), 100, 250,
                                 structPointer(1, 1, 1), 7,
                                 listPointer(0, inlineComposite, valueWords),
                                 structPointer(quint32(valueCount), 1, 0), floatBits(1.5f),
                                 floatBits(-3.0f) });
        };
        // Two elements of one word each fill a list of two words exactly. The row must load, which
        // proves that the rows after it fail because of their changed numbers and not because of a
        // slip in the layout.
        QTest::newRow("well formed (checks the rows below)") << file(2, 2, 2, 2);
        // Three elements of one word claimed in a list of two words: the third would be read from
        // the channel list that follows.
        QTest::newRow("time stamp structs beyond their list") << file(2, 3, 2, 2);
        QTest::newRow("value structs beyond their list") << file(2, 2, 2, 3);
        // Count and size agree with each other at 40, but only two words follow the tag before the
        // message ends.
        QTest::newRow("value list beyond the message") << file(2, 2, 40, 40);
    }

    void listFormsTheLibraryRefusesAreRefused()
    {
        QFETCH(QByteArray, file);
        QVERIFY2(!file.startsWith("<capnp"), file.constData());
        // The row's name decides what is expected, so renaming that row would turn its expectation
        // round.
        const bool wellFormed = QByteArray(QTest::currentDataTag()).startsWith("well formed");
        // The library's own reader agrees.
        QCOMPARE(decodePacked(file).startsWith("<capnp failed"), !wellFormed);

        recordThreeSamples(*m_logger);
        // The recording has a NaN in it, which the bitwise snapshot can still compare.
        const Snapshot before(*m_logger);
        QVERIFY(writeRaw(path("refused.dlf"), file));
        QCOMPARE(m_logger->loadDataLogFile(path("refused.dlf")), wellFormed);
        if (!wellFormed)
            QVERIFY(Snapshot(*m_logger) == before);
    }

    void ourFileDecodesWithTheCommandLine()
    {
        recordThreeSamples(*m_logger);
        QVERIFY(m_logger->saveDataLogFile(path("run.dlf")));
        // The received 0, 100, 100 are written, not the smoothed 0, 50, 75, so a log can be
        // filtered differently later. The ids are the raw numbers: 16777316 is engine speed and
        // 285212679 is plain(7).
        QCOMPARE(decodePacked(readRaw(path("run.dlf"))),
                 QByteArray("(timestamps = [1000, 1100, 1200], channels = ["
                            "(id = 16777316, values = [0, 100, 100]), "
                            "(id = 285212679, values = [1.5, nan, -2.25])])"));

        // A window between two samples writes empty lists, which the tool reads as well.
        QVERIFY(m_logger->saveDataLogWindow(path("between.dlf"), 1001, 1099));
        // The channels stay listed with empty value lists even though no sample falls into the
        // window.
        QCOMPARE(decodePacked(readRaw(path("between.dlf"))),
                 QByteArray("(timestamps = [], channels = ["
                            "(id = 16777316, values = []), (id = 285212679, values = [])])"));
    }

    void windows_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<QList<TimestampMs>>("saved");

        // Both ends of a window may lie outside the recording; it then holds what there is.
        QTest::newRow("whole recording")
                << 0ll << 5000ll << QList<TimestampMs>({ 1000, 1100, 1200 });
        QTest::newRow("exact ends") << 1000ll << 1200ll << QList<TimestampMs>({ 1000, 1100, 1200 });
        // Both ends are inclusive: the sample at 1100 is kept although the window ends there, and
        // the one at 1000 lies before the start.
        QTest::newRow("middle") << 1050ll << 1100ll << QList<TimestampMs>({ 1100 });
        QTest::newRow("tail") << 1100ll << 9000ll << QList<TimestampMs>({ 1100, 1200 });
        QTest::newRow("between samples") << 1001ll << 1099ll << QList<TimestampMs>();
        QTest::newRow("after the recording") << 2000ll << 3000ll << QList<TimestampMs>();
    }

    void windows()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(QList<TimestampMs>, saved);

        recordThreeSamples(*m_logger);
        // Saving a window without samples succeeds as well; it is the later load that refuses such
        // a file.
        QVERIFY(m_logger->saveDataLogWindow(path("window.dlf"), start, end));
        DataLogger loaded(m_catalogue->manager.get());
        // A file without samples is refused when loaded.
        QCOMPARE(loaded.loadDataLogFile(path("window.dlf")), !saved.isEmpty());
        if (saved.isEmpty())
            return;
        QCOMPARE(loaded.timestamps(), saved);
        // Finds where the window begins in the recording, so the values can be compared with the
        // matching part. For the row "tail" this is index 1.
        const int first = int(m_logger->timestamps().indexOf(saved.first()));
        QCOMPARE(Snapshot::bits(loaded.slotValues(1, true)),
                 Snapshot::bits(m_logger->slotValues(1, true).mid(first, saved.size())));
    }

    void emptyRecordingSavesAFileThatDoesNotLoad()
    {
        // An empty recording is a valid thing to save, and the result is a well-formed message,
        // which the tool confirms below.
        QVERIFY(m_logger->saveDataLogFile(path("empty.dlf")));
        QCOMPARE(decodePacked(readRaw(path("empty.dlf"))),
                 QByteArray("(timestamps = [], channels = [])"));
        QVERIFY(!m_logger->loadDataLogFile(path("empty.dlf")));
        // A refused load leaves the logger recording, with no log marked as open.
        QVERIFY(m_logger->recordNewData());
        QVERIFY(m_logger->lastOpenedLogPath().isEmpty());
    }

    void refusedFilesLeaveTheRecording_data()
    {
        QTest::addColumn<QByteArray>("content");

        // Qt Test calls the _data function before init(), so m_logger and path() cannot be used
        // yet. A logger without a channel manager and a file in the temporary folder take their
        // place.
        DataLogger other(nullptr);
        other.logLiveValues(10, batch({ { plain(1), 1.0 } }));
        other.logLiveValues(20, batch({ { plain(1), 2.0 } }));
        // The process id keeps two runs at the same time from writing to the same file.
        const QString whole = QDir::temp().filePath(QStringLiteral("lumaret-dlf-%1").arg(getpid()));
        QVERIFY(other.saveDataLogFile(whole));
        const QByteArray valid = readRaw(whole);
        QFile::remove(whole);

        // A null array tells the test not to write a file at all; the empty but non-null array in
        // the next row gives a file of zero bytes.
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("text") << QByteArray("timestamps = [1, 2]\n");
        QTest::newRow("truncated") << valid.left(valid.size() / 2);
        // The mildest damage: everything but the final byte is as saved, and still the file must
        // not be accepted in part.
        QTest::newRow("last byte cut") << valid.chopped(1);
        QTest::newRow("no time stamps") << encodePacked("(channels = [(id = 1, values = [])])");
        QTest::newRow("more values than time stamps")
                << encodePacked("(timestamps = [1, 2], channels = [(id = 1, values = [1, 2, 3])])");
        // The first channel is in order and the second is not, so the loader must check all
        // channels before it changes the recording.
        QTest::newRow("fewer values than time stamps")
                << encodePacked("(timestamps = [1, 2], channels = [(id = 1, values = [1, 2]), "
                                "(id = 2, values = [5])])");
        // The list was never set, which differs from a list that is present and too short.
        QTest::newRow("channel without values")
                << encodePacked("(timestamps = [1, 2], channels = [(id = 1)])");
        // Packed by hand (a tag byte naming the non-zero bytes of each word, then those bytes).
        // A root pointer 1,023 words past the end of its one-word segment:
        // segment table 00000000 01000000, root word fc0f0000 00000400.
        QTest::newRow("pointer out of bounds") << QByteArray("\x10\x01\x43\xfc\x0f\x04", 6);
        // A segment table that claims 65,535 words where one follows:
        // segment table 00000000 ffff0000, root word 00000000 00000400.
        QTest::newRow("segment table overstated") << QByteArray("\x30\xff\xff\x40\x04", 5);
    }

    void refusedFilesLeaveTheRecording()
    {
        QFETCH(QByteArray, content);
        QVERIFY(!content.startsWith("<capnp"));

        recordThreeSamples(*m_logger);
        // Taken before the load and compared after it; a loader that emptied the recording first
        // and found the fault later would be caught.
        const Snapshot before(*m_logger);

        const QString bad = path("bad.dlf");
        if (!content.isNull())
            QVERIFY(writeRaw(bad, content));
        // A refused load must stay silent too, since listeners would otherwise treat the old
        // recording as a newly opened file.
        QSignalSpy opened(m_logger.get(), &DataLogger::logFileOpened);
        QSignalSpy pathChanged(m_logger.get(), &DataLogger::lastOpenedLogPathChanged);
        QVERIFY(!m_logger->loadDataLogFile(bad));
        QCOMPARE(opened.size(), 0);
        QCOMPARE(pathChanged.size(), 0);
        QVERIFY(Snapshot(*m_logger) == before);
        QVERIFY(m_logger->recordNewData());
        // Recording goes on as if nothing happened.
        m_logger->logLiveValues(1300, batch({ { plain(7), 4.0 } }));
        // Three samples before the refused load and one after it.
        QCOMPARE(m_logger->length(), 4);
    }

    // A refused file's reason, as the user reads it after "Could not read the data log".
    void refusalsSayWhy_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no time stamps")
                << encodePacked("(channels = [(id = 1, values = [])])")
                << "the file holds no samples";
        // A segment table (packed by hand) that claims one word more than the reader's bound:
        // segment table 00000000 01002003.
        QTest::newRow("message past the bound")
                << QByteArray("\xd0\x01\x20\x03", 4)
                << "the file unpacks to more than a data log can hold (400 MiB)";
    }

    void refusalsSayWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QVERIFY(writeRaw(path("refused.dlf"), content));
        DataLogContent read;
        QString error;
        // Uses the reading step by itself, without a logger to load into, because it is the part
        // that hands back the reason.
        QVERIFY(!DataLogger::readDataLogFile(path("refused.dlf"), read, &error));
        QCOMPARE(error, reason);
        // On refusal the caller's content stays empty, so it cannot be mistaken for a short log.
        QVERIFY(read.timestamps.isEmpty());
    }

    // The reasons speak the user's language: here German, from the catalogue the program loads.
    void refusalsSpeakTheUsersLanguage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        constexpr quint64 inlineComposite = 7;
        constexpr quint64 eightBytes = 5;
        QTest::newRow("no time stamps")
                << encodePacked("(channels = [(id = 1, values = [])])")
                << "die Datei enthält keine Messwerte";
        // The message counts channels from 0 by their place in the file: the channel's id is 1,
        // yet the text names channel 0.
        QTest::newRow("more values than time stamps")
                << encodePacked("(timestamps = [1, 2], channels = [(id = 1, values = [1, 2, 3])])")
                << "Kanal 0 enthält 3 Werte für 2 Zeitstempel";
        // One time stamp, then a channel list of zero words whose tag claims fifty million
        // elements. Elements without data or pointers take no space, so the claim fits the list's
        // stated size and has to be refused on other grounds.
        QTest::newRow("more channels than the file holds")
                << packedWords({ structPointer(0, 0, 4), 0, 0, listPointer(1, eightBytes, 1),
                                 listPointer(1, inlineComposite, 0), 1,
                                 structPointer(50'000'000, 0, 0) })
                << "die Datei gibt 50000000 Kanäle an, die sie nicht enthalten kann";
        // 400 MiB is 52,428,800 words of eight bytes, and the segment table claims one more.
        QTest::newRow("message past the bound")
                << QByteArray("\xd0\x01\x20\x03", 4)
                << "die Datei entpackt sich zu mehr, als ein Datenlog fassen kann (400 MiB)";
        QTest::newRow("not a data log")
                << QByteArray("timestamps = [1, 2]\n")
                << "die Datei ist beschädigt oder kein Datenlog";
    }

    void refusalsSpeakTheUsersLanguage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTranslator german;
        // The compiled translation comes from the build; if it is absent the test fails here and
        // not at the comparison of texts.
        QVERIFY(german.load(QStringLiteral(LUMARET_QM_DIR "/common_de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        // Declared after the translator, so it runs before the translator is destroyed, also when
        // a check below fails and returns early. Otherwise later tests would get German texts.
        const auto uninstall =
                qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
        QVERIFY(writeRaw(path("refused.dlf"), content));
        DataLogContent read;
        QString error;
        QVERIFY(!DataLogger::readDataLogFile(path("refused.dlf"), read, &error));
        QCOMPARE(error, reason);
    }

    void countsTheFileCannotHoldAreRefusedAtOnce_data()
    {
        // Both rows are tiny files with huge counts. Reserving even four bytes for each claimed
        // entry would take 200 MB.
        QTest::addColumn<QByteArray>("content");
        constexpr quint64 eightBytes = 5;
        constexpr quint64 inlineComposite = 7;
        // The root, then its four pointers: two unused, the time stamps and the channels.
        // One time stamp, and a list that claims fifty million channels of no size at all:
        // 18 bytes that once took 1.4 GB and many seconds before they were refused.
        QTest::newRow("fifty million channels of no size")
                << packedWords({ structPointer(0, 0, 4), 0, 0, listPointer(1, eightBytes, 1),
                                 listPointer(1, inlineComposite, 0), 1,
                                 structPointer(50'000'000, 0, 0) });
        // Time stamps that claim fifty million entries, as a list of entries of no size.
        QTest::newRow("fifty million time stamps of no size")
                << packedWords({ structPointer(0, 0, 4), 0, 0, listPointer(1, inlineComposite, 0),
                                 0, structPointer(50'000'000, 0, 0) });
    }

    void countsTheFileCannotHoldAreRefusedAtOnce()
    {
        QFETCH(QByteArray, content);
        recordThreeSamples(*m_logger);
        const Snapshot before(*m_logger);
        QVERIFY(writeRaw(path("claims.dlf"), content));
        // The mark cannot fall, so whatever the load adds above it shows up even if the memory is
        // freed again before the load returns.
        const long peakBefore = peakResidentKb();
        QVERIFY(!m_logger->loadDataLogFile(path("claims.dlf")));
        // Refused from what the file holds, before anything was sized from its counts.
        QVERIFY2(peakResidentKb() - peakBefore < 64 * 1024,
                 qPrintable(QStringLiteral("%1 kB more").arg(peakResidentKb() - peakBefore)));
        QVERIFY(Snapshot(*m_logger) == before);
    }

    void failedSaveKeepsThePreviousFile()
    {
        // A folder of its own, because its permissions are taken away below and the other files of
        // the test must not suffer from that.
        const QString folder = path("logs");
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/run.dlf");
        recordThreeSamples(*m_logger);
        QVERIFY(m_logger->saveDataLogFile(file));
        const QByteArray previous = readRaw(file);
        // One sample more than in the saved file, so a save that wrongly got through would change
        // the content.
        m_logger->logLiveValues(1300, batch({ { plain(7), 4.0 } }));

        // Without write permission on the folder no new file can be created in it, although the
        // existing file itself could still be opened.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        {
            TestSupport::ScopedFilePermissionChecks permissionChecks;
            QFile probe(folder + QStringLiteral("/probe"));
            // Permissions do not bind every user, root being the usual case. If the probe can be
            // created, the failure cannot be provoked and the test is skipped.
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                ::chmod(QFile::encodeName(folder).constData(), 0755);
                // Skipping leaves the function at once, so the probe is removed and the folder
                // made writable again beforehand; otherwise the temporary folder could not be
                // cleaned up.
                QSKIP("the folder stays writable for this user");
            }
            QVERIFY(!m_logger->saveDataLogFile(file));
            QVERIFY(!m_logger->saveDataLogWindow(file, 0, 5000));
        }
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        QCOMPARE(readRaw(file), previous);
        // Hidden files are listed too, so a half-written temporary file left behind by a failed
        // save would be noticed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({ "run.dlf" }));

        // A folder that does not exist, and a path that names a folder.
        QVERIFY(!m_logger->saveDataLogFile(path("missing/run.dlf")));
        QVERIFY(!m_logger->saveDataLogFile(folder));
        // The failed save must not have replaced or removed the folder whose name it was given.
        QVERIFY(QFileInfo(folder).isDir());
    }

    // The counterpart of the failing save: a second save to the same path leaves the newer
    // recording with four samples, neither appended to the old one nor mixed with it.
    void savedFileIsReplacedWhole()
    {
        recordThreeSamples(*m_logger);
        QVERIFY(m_logger->saveDataLogFile(path("run.dlf")));
        m_logger->logLiveValues(1300, batch({ { plain(7), 4.0 } }));
        QVERIFY(m_logger->saveDataLogFile(path("run.dlf")));
        // A logger without a channel manager can load a file as well.
        DataLogger loaded(nullptr);
        QVERIFY(loaded.loadDataLogFile(path("run.dlf")));
        QCOMPARE(loaded.length(), 4);
    }

    void filterChangeReloadsTheOpenLog()
    {
        recordThreeSamples(*m_logger);
        QVERIFY(m_logger->saveDataLogFile(path("run.dlf")));
        // From here on the logger shows the file and remembers its path, which a later filter
        // change needs to read it again.
        QVERIFY(m_logger->loadDataLogFile(path("run.dlf")));
        QCOMPARE(m_logger->slotValues(0, false), QList<float>({ 0, 50, 75 }));

        QSignalSpy opened(m_logger.get(), &DataLogger::logFileOpened);
        m_catalogue->manager->setLowpassFilter(engineSpeed.baseId(), 0);
        QCOMPARE(opened.size(), 0); // the reload waits for the event loop
        QVERIFY(opened.wait(5000));
        // With the cutoff at 0 there is no smoothing, so the filtered values equal the received 0,
        // 100, 100. This works because the file keeps the values as received.
        QCOMPARE(m_logger->slotValues(0, false), QList<float>({ 0, 100, 100 }));

        // With no log open nothing is read.
        m_logger->clear();
        m_catalogue->manager->setLowpassFilter(engineSpeed.baseId(), 3);
        // There is no signal to wait for when nothing should happen, so the test allows 200 ms for
        // an unwanted reload to appear.
        QVERIFY(!opened.wait(200));
    }

    void recordingAfterALoadStartsEmpty()
    {
        recordThreeSamples(*m_logger);
        // Two samples, far fewer than the ring holds, so lists that kept the size of the log would
        // be noticed once recording resumes.
        QVERIFY(m_logger->saveDataLogWindow(path("part.dlf"), 1100, 1200));
        QVERIFY(m_logger->loadDataLogFile(path("part.dlf")));
        QCOMPARE(m_logger->timestamps().size(), 2);

        QSignalSpy pathChanged(m_logger.get(), &DataLogger::lastOpenedLogPathChanged);
        // Resuming drops the opened log: its path is cleared, its samples go and the lists return
        // to the size of the ring.
        QVERIFY(m_logger->set_recordNewData(true));
        QCOMPARE(pathChanged.size(), 1);
        QVERIFY(m_logger->lastOpenedLogPath().isEmpty());
        QCOMPARE(m_logger->length(), 0);
        // While a log is open the list has one entry for each sample, here 2; for recording it has
        // to be back at full capacity, or later batches would have no room.
        QCOMPARE(m_logger->timestamps().size(), DataLogger::capacity);
        m_logger->logLiveValues(77000, batch({ { plain(7), 4.0 } }));
        QCOMPARE(m_logger->timestamps().first(), 77000);
        // The log's channels gave their slots back: only what the display sent holds one.
        QCOMPARE(m_logger->channelAllocations(), QList<TavrelId::Raw>({ plain(7).raw() }));
        QCOMPARE(m_logger->slotValues(0, true).size(), DataLogger::capacity);
    }

    void loadedLogGivesTheDisplayEverySlot_data()
    {
        QTest::addColumn<QList<TavrelId::Raw>>("fileChannels");
        QTest::addColumn<QList<TavrelId::Raw>>("displayChannels");

        // 25 ids from 5000 on, clear of the file's ids, which start at 20000.
        const QList<TavrelId::Raw> display = plainIds(5000, 25);
        // Past the bound: before, the file kept 2,048 slots and every display channel was refused.
        QTest::newRow("3000 unknown channels") << plainIds(20000, 3000) << display;
        QTest::newRow("300 unknown channels") << plainIds(20000, 300) << display;
        // The display sends a few of the file's channels: those are recorded like the rest.
        QTest::newRow("300 channels, 5 of them the display's")
                << plainIds(20000, 295) + display.mid(10, 5) << display;
    }

    void loadedLogGivesTheDisplayEverySlot()
    {
        QFETCH(QList<TavrelId::Raw>, fileChannels);
        QFETCH(QList<TavrelId::Raw>, displayChannels);
        const int samples = 10;
        QVERIFY(writeChannelsLog(path("many.dlf"), fileChannels, samples));
        // Started before the load so that a refusal to give a channel its slot, reported as a
        // failure to the user, is caught in the checks below.
        TestSupport::LogCapture log;

        // The loaded log is shown whole, and holds about what its values take.
        QVERIFY(m_logger->loadDataLogFile(path("many.dlf")));
        QCOMPARE(m_logger->channelAllocations(), fileChannels);
        // Channel c holds c + i, so with 3000 channels and 10 samples the last value is 2999 + 9 =
        // 3008.
        QCOMPARE(m_logger->slotValues(int(fileChannels.size()) - 1, true).last(),
                 float(fileChannels.size() - 1 + samples - 1));
        // For 3000 channels this is 3000 * 10 * 4 = 120,000 bytes, and the limit of four times
        // that plus 1 MiB is about 1.5 MB. Giving each channel a full ring instead of its ten
        // samples would go far beyond it.
        const std::size_t valueBytes = std::size_t(fileChannels.size()) * samples * sizeof(float);
        QVERIFY2(m_logger->heldBytes() < 4 * valueBytes + (std::size_t(1) << 20),
                 qPrintable(QString::number(m_logger->heldBytes())));

        // Resumed, the recorder records whatever the display sends, whole.
        QVERIFY(m_logger->set_recordNewData(true));
        // Sends batches 10 ms apart in which every display channel has the batch number as its
        // value, so three batches must read back as 0, 1, 2.
        const auto feed = [&](int batches, qulonglong from) {
            for (int b = 0; b < batches; ++b) {
                LiveValues values;
                for (const TavrelId::Raw id : displayChannels)
                    values.append({ TavrelId(id), QVariant(double(b)) });
                m_logger->logLiveValues(from + 10 * qulonglong(b), values);
            }
        };
        feed(3, 50000);
        // Slots are given out in the order in which channels arrive, and none of them is still
        // held by the file.
        QCOMPARE(m_logger->channelAllocations(), displayChannels);
        QCOMPARE(m_logger->slotValues(int(displayChannels.size()) - 1, true).mid(0, 3),
                 QList<float>({ 0, 1, 2 }));
        QCOMPARE(log.userFailures(), QStringList());
        // Two full rings a channel and the time stamps, no more.
        const std::size_t ring = std::size_t(DataLogger::capacity);
        // Each channel has one ring for received and one for filtered values: 25 channels make 50
        // rings of floats, and there is a single ring of time stamps besides.
        const std::size_t recording =
                2 * std::size_t(displayChannels.size()) * ring * sizeof(float) +
                ring * sizeof(TimestampMs);
        QVERIFY2(m_logger->heldBytes() >= recording &&
                         m_logger->heldBytes() < recording + (std::size_t(64) << 10),
                 qPrintable(QString::number(m_logger->heldBytes())));

        // Save Log holds the display's channels and nothing of the file.
        QVERIFY(m_logger->saveDataLogFile(path("saved.dlf")));
        DataLogger saved(m_catalogue->manager.get());
        QVERIFY(saved.loadDataLogFile(path("saved.dlf")));
        // Also covers the row in which five ids occur in both sets: they appear at their places
        // among the display's channels and not at those they had in the file.
        QCOMPARE(saved.channelAllocations(), displayChannels);
        QCOMPARE(saved.length(), 3);

        // Clear frees every slot and its rings; the next batch takes its slots again.
        m_logger->clear();
        QVERIFY(m_logger->channelAllocations().isEmpty());
        QVERIFY(m_logger->slotValues(0, true).isEmpty());
        // The ring of time stamps may stay after clearing, while the 50 rings of values must be
        // gone; 64 KiB are allowed for everything else.
        QVERIFY2(m_logger->heldBytes() < ring * sizeof(TimestampMs) + (std::size_t(64) << 10),
                 qPrintable(QString::number(m_logger->heldBytes())));
        feed(1, 60000);
        // The slots are handed out afresh after clearing, in the same order as before.
        QCOMPARE(m_logger->channelAllocations(), displayChannels);
        QCOMPARE(log.userFailures(), QStringList());
    }

    void blockLogReader()
    {
        const QList<log22::Record> records = {
            { 100, { { 5, 1.5 }, { 9, 2.5 } } },
            { 200, { { 9, -1.0 } } },
            { 300, { { 5, 4.0 }, { 3, 8.0 } } },
        };
        // The second argument maps channel ids: 3 is to be read as 30. The first two records do
        // not contain channel 3 and must come through unchanged.
        log22::Log log(log22Block(log22Body(records)), { { 3, 30 } });
        QCOMPARE(log.format(), quint8(0x16));
        QVERIFY(log.decompressed());
        log22::Record record;
        QVERIFY(log.next(record));
        QCOMPARE(record.timestamp, 100u);
        QCOMPARE(record.values, (QList<std::pair<quint32, double>> { { 5, 1.5 }, { 9, 2.5 } }));
        const qsizetype second = log.position();
        // The first record takes 7 bytes of header and 12 for each of its two pairs, so the second
        // starts at byte 31 of the unpacked body.
        QCOMPARE(second, 7 + 2 * 12);
        QVERIFY(log.next(record));
        QVERIFY(log.next(record));
        // The replacement table renames channel 3.
        QCOMPARE(record.values, (QList<std::pair<quint32, double>> { { 5, 4.0 }, { 30, 8.0 } }));
        QVERIFY(!log.next(record));
        // A position taken between two records can be returned to later, even after the end has
        // been reached.
        log.seek(second);
        QVERIFY(log.next(record));
        QCOMPARE(record.timestamp, 200u);
    }

    void blockLogsWithoutRecords_data()
    {
        // The second column separates blocks that cannot be unpacked from those that unpack to a
        // body without a complete record; both must yield nothing.
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("decompresses");
        QTest::addColumn<QString>("logged");

        const QList<log22::Record> one = { { 100, { { 5, 1.5 }, { 9, 2.5 } } } };
        QTest::newRow("eight bytes")
                << QByteArray("\xBE\xEF\xCA\xFE\x01\x00\x00\x00", 8) << false << QString();
        // Overwrites the first byte of the magic, leaving a block that is otherwise intact.
        QTest::newRow("no magic")
                << QByteArray(log22Block(log22Body(one))).replace(0, 1, QByteArray(1, '\0'))
                << false << QString();
        // The count promises two pairs but the body ends inside the second.
        QTest::newRow("record cut short")
                << log22Block(log22Body(one).chopped(3)) << true << QString();
        // The body has 31 bytes, stated as 0x1f at offset 5. Changing that byte to 0x7f claims
        // 127, which does not match what LZ4 unpacks.
        QTest::newRow("stated size wrong")
                << QByteArray(log22Block(log22Body(one))).replace(5, 1, "\x7f") << false
                << QStringLiteral("decompression failure");
        // States 2,147,483,647 bytes, the largest signed 32-bit number, for a body of 31.
        QTest::newRow("absurd stated size")
                << QByteArray(log22Block(log22Body(one))).replace(5, 4, "\xff\xff\xff\x7f") << false
                << QStringLiteral("decompression failure");
        // This unpacks without trouble, but the first byte is 0x55 where a record must begin with
        // 0xAA.
        QTest::newRow("not a marker") << log22Block(QByteArray(20, '\x55')) << true << QString();
    }

    void blockLogsWithoutRecords()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, decompresses);
        QFETCH(QString, logged);

        // Has to be announced before the log is constructed, because the message is written while
        // it unpacks. Qt Test also fails the row if an announced message does not come.
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtInfoMsg, logged.toUtf8().constData());
        auto log = std::make_shared<log22::Log>(block);
        QCOMPARE(log->decompressed(), decompresses);
        log22::Record record;
        // A missing or incomplete record must be reported as the end of the log instead of being
        // returned in part.
        QVERIFY(!log->next(record));

        recordThreeSamples(*m_logger);
        const Snapshot before(*m_logger);
        QTest::ignoreMessage(QtInfoMsg, "Loading log22 file");
        QVERIFY(!m_logger->loadFromLog22(log));
        // The loader finds no record and must leave the three samples already recorded as they
        // were.
        QVERIFY(Snapshot(*m_logger) == before);
    }

    void blockLogLoadsIntoTheRecording()
    {
        // The first record names channel 9 before 5, and the later ones leave out one of the two,
        // which tests both the sorting of slots and the filling of gaps.
        const QList<log22::Record> records = {
            { 100, { { 9, 1.5 }, { 5, 2.5 } } },
            { 200, { { 9, -1.0 } } },
            { 300, { { 5, 4.0 } } },
        };
        QSignalSpy opened(m_logger.get(), &DataLogger::logFileOpened);
        QTest::ignoreMessage(QtInfoMsg, "Loading log22 file");
        QVERIFY(m_logger->loadFromLog22(
                std::make_shared<log22::Log>(log22Block(log22Body(records)))));
        QCOMPARE(opened.size(), 1);
        QVERIFY(!m_logger->recordNewData());
        // A block log is handed over as an object and not as a file, so a fixed name takes the
        // place of a path.
        QCOMPARE(m_logger->lastOpenedLogPath(), QStringLiteral("Unnamed Log"));
        QCOMPARE(m_logger->timestamps(), QList<TimestampMs>({ 100, 200, 300 }));
        QCOMPARE(m_logger->oldestRecordedData(), 100);
        QCOMPARE(m_logger->newestRecordedData(), 300);
        // Slots in ascending id order; a channel without a value in a record holds NaN.
        QCOMPARE(m_logger->channelAllocations(), QList<TavrelId::Raw>({ 5, 9 }));
        // Slot 0 is channel 5, which is absent from the record at 200 and so has NaN as its middle
        // value.
        QCOMPARE(Snapshot::bits(m_logger->slotValues(0, true)),
                 Snapshot::bits({ 2.5f, noValue, 4.0f }));
        QCOMPARE(Snapshot::bits(m_logger->slotValues(1, false)),
                 Snapshot::bits({ 1.5f, -1.0f, noValue }));
        // The gap at 300 does not count, so channel 9 ranges over its two values 1.5 and -1.
        QCOMPARE(m_logger->storedRange(9), std::make_optional(std::pair(-1.0, 1.5)));
    }
};

QTEST_GUILESS_MAIN(TestDataLogFile)
#include "tst_datalogfile.moc"
