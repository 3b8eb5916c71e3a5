// The recording ring of the data logger: slots and the ring, the hold rule, the filter, value
// ranges, the window, follow and cursor queries, pause and resume, and clearing.

#include "logcapture.h"
#include "loggerfixture.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <QSignalSpy>
#include <QtTest>

using namespace loggertest;

namespace {

// Stands for "no value" in the expected columns. NaN compares unequal even to itself, so rows that
// use it are checked through sameFloats and not with a plain comparison.
const float noValue = std::numeric_limits<float>::quiet_NaN();

// Compares two series so that a NaN matches only a NaN at the same position, which an ordinary
// list comparison would report as a difference. Lists of different length are unequal, and two
// empty lists are equal.
bool sameFloats(const QList<float> &a, const QList<float> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (std::isnan(a.at(i)) != std::isnan(b.at(i)))
            return false;
        // Exact equality is tried first because infinity minus infinity is NaN, so two equal
        // infinities would fail the fuzzy comparison. The added 1 is for values at or near zero,
        // where qFuzzyCompare has no tolerance to work with: 0 against 1e-9 would fail, 1 against
        // 1.000000001 passes.
        if (!std::isnan(a.at(i)) && a.at(i) != b.at(i) &&
            !qFuzzyCompare(1.0f + a.at(i), 1.0f + b.at(i)))
            return false;
    }
    return true;
}

// Joins the numbers with single spaces, so a whole series can be written as one string in a test
// row. QString::number keeps six significant digits, which hides float rounding. A series with
// times reads as time, value, time, value: "-30 7 -20 7 0 9" is three points.
QString text(const QList<float> &values)
{
    QStringList parts;
    for (float v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

}

class TestDataLogger : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Catalogue> m_catalogue;
    // Built on a raw pointer to the manager that m_catalogue owns. It has to go before the
    // catalogue, which both the declaration order and cleanup() see to.
    std::unique_ptr<DataLogger> m_logger;

    /// Ten samples of channel A, 10 ms apart from 1000, with values 0 to 9.
    void tenSamples()
    {
        record(*m_logger, 10, 1000, { plain(1) }, [](int i) { return i; });
    }

private slots:
    // Qt Test runs this before every test function and again before each data row, so ring,
    // channel slots, filter settings and unit overrides start afresh and rows cannot influence
    // each other.
    void init()
    {
        m_catalogue = std::make_unique<Catalogue>();
        m_logger = std::make_unique<DataLogger>(m_catalogue->manager.get());
    }

    void cleanup()
    {
        // The logger goes first, while the manager it was given still exists.
        m_logger.reset();
        m_catalogue.reset();
    }

    // Fills the ring exactly, then adds one sample more, to pin down the indices on both sides of
    // the wrap.
    void ringOverwritesTheOldestSample()
    {
        QSignalSpy oldest(m_logger.get(), &DataLogger::oldestRecordedDataChanged);
        QSignalSpy newest(m_logger.get(), &DataLogger::newestRecordedDataChanged);
        record(*m_logger, DataLogger::capacity, 1000, { plain(1) }, [](int i) { return i; });
        QCOMPARE(m_logger->length(), DataLogger::capacity);
        QCOMPARE(m_logger->startIndex(), 0);
        // The write index names the slot written last, not the next free one: after exactly
        // capacity samples it is capacity - 1, and the start is still 0.
        QCOMPARE(m_logger->writeIndex(), DataLogger::capacity - 1);
        QCOMPARE(m_logger->oldestRecordedData(), 1000);
        QCOMPARE(m_logger->newestRecordedData(), 1000 + 10 * (DataLogger::capacity - 1));
        // While the ring fills, its oldest time is set once, by the first sample, and the newest
        // time changes with each sample.
        QCOMPARE(oldest.size(), 1);
        QCOMPARE(newest.size(), DataLogger::capacity);

        // The sample after a full ring lands in slot 0 and replaces the one from 1000. The start
        // moves on to slot 1, so the oldest time becomes 1010 while the length stays at capacity.
        m_logger->logLiveValues(9'000'000, batch({ { plain(1), 42.0 } }));
        QCOMPARE(m_logger->length(), DataLogger::capacity);
        QCOMPARE(m_logger->startIndex(), 1);
        QCOMPARE(m_logger->writeIndex(), 0);
        QCOMPARE(m_logger->oldestRecordedData(), 1010);
        QCOMPARE(m_logger->newestRecordedData(), 9'000'000);
        QCOMPARE(oldest.size(), 2);
        QCOMPARE(m_logger->slotValues(0, true).at(0), 42.0f);
        QCOMPARE(m_logger->timestamps().size(), DataLogger::capacity);

        // The series run in time order across the wrap.
        QList<float> out;
        // The span reaches from 9,000,000 back to 0 and so covers the whole ring. One value fewer
        // than capacity comes back because followSeries leaves out the oldest sample. Slot 0 (42)
        // comes first, then the last slot, whose value is capacity - 1.
        m_logger->followSeries(plain(1).raw(), 9'000'000, 9'000'000, out, false);
        QCOMPARE(out.size(), DataLogger::capacity - 1);
        QCOMPARE(out.first(), 42.0f);
        QCOMPARE(out.at(1), float(DataLogger::capacity - 1));
    }

    void channelsUnknownToTheCatalogueAreRecorded()
    {
        // A display streams ids the catalogue does not list (user channels, indexed channels of
        // another firmware): each keeps its slot like the catalogue's own.
        const int unknown = 300;
        LiveValues batch1 { { engineSpeed, 1000.0 } };
        // Ids 2000 to 2299 with values 0 to 299, behind the engine speed that is already in the
        // batch.
        for (int i = 0; i < unknown; ++i)
            batch1.append({ plain(quint16(2000 + i)), double(i) });
        TestSupport::LogCapture log;
        m_logger->logLiveValues(1000, batch1);
        m_logger->logLiveValues(1010, batch1);
        m_logger->logLiveValues(1020, batch({ { coolantTemp, 80.0 }, { plain(9999), 1.0 } }));

        const QList<TavrelId::Raw> &allocated = m_logger->channelAllocations();
        // Slots are given out in order of first appearance: engine speed at 0, the unknown ids at
        // 1 to 300, then coolant temperature and 9999 from the third batch, 303 in all. The second
        // batch repeats known ids and adds none.
        QCOMPARE(allocated.size(), 1 + unknown + 2);
        QCOMPARE(allocated.first(), engineSpeed.raw());
        QCOMPARE(allocated.at(unknown), plain(quint16(2000 + unknown - 1)).raw());
        QCOMPARE(allocated.last(), plain(9999).raw());
        QCOMPARE(m_logger->latestValue(plain(9999).raw()), 1.0);
        QList<float> out;
        // The newest sample (1020) has no value of its own for this id, so index 1 looks at the
        // one from 1010, where 299 was logged. value() gives 0 for a missing index, so a short
        // series fails the comparison and does not stop the program.
        m_logger->followSeries(plain(quint16(2000 + unknown - 1)).raw(), 1020, 100, out, false);
        QCOMPARE(out.value(1), float(unknown - 1));
        // 303 channels stay below the default bound, so no message for the user may appear.
        QCOMPARE(log.userFailures(), QStringList());
    }

    void channelBoundIsToldToTheUser()
    {
        // Only a stream of endless new ids reaches the bound; the user hears of it once, the
        // channels recorded so far go on recording, known to the catalogue or not.
        const int limit = 40;
        m_logger->setChannelLimit(limit);
        LiveValues flood;
        for (int i = 0; i < limit - 1; ++i)
            flood.append({ plain(quint16(2000 + i)), double(i) });
        // 39 unknown ids come first, so engine speed takes the 40th and last slot, and 3000 is the
        // first id to be refused.
        flood.append({ engineSpeed, 1000.0 });
        flood.append({ plain(3000), 5.0 });
        TestSupport::LogCapture log;
        m_logger->logLiveValues(1000, flood);
        // Coolant temperature is refused although the catalogue lists it: the order of arrival
        // decides, not the catalogue. Id 2001 already has a slot, so its new value is recorded in
        // the same batch.
        m_logger->logLiveValues(1010, batch({ { coolantTemp, 80.0 }, { plain(2001), 7.0 } }));
        // Yet another new id, in a later batch, to show that a further refusal does not repeat the
        // message.
        m_logger->logLiveValues(1020, batch({ { plain(3001), 1.0 } }));

        const QList<TavrelId::Raw> &allocated = m_logger->channelAllocations();
        QCOMPARE(allocated.size(), limit);
        QCOMPARE(allocated.last(), engineSpeed.raw());
        QVERIFY(!allocated.contains(plain(3000).raw()));
        QVERIFY(!allocated.contains(coolantTemp.raw()));
        QCOMPARE(m_logger->latestValue(plain(2001).raw()), 7.0);
        QCOMPARE(log.userFailures(),
                 QStringList { QStringLiteral("The display sends more than %1 channels: values of "
                                              "the further channels are not recorded.")
                                       .arg(limit) });
        // The log line that names the first dropped channel also appears once only, although three
        // ids were refused.
        QCOMPARE(log.lines().filter(QStringLiteral("first dropped:")).size(), 1);

        // Clear frees the slots: the channels that come next are recorded.
        m_logger->clear();
        // Both ids were refused before the clear. They now take slots 0 and 1, and the list of
        // failures stays at one entry.
        m_logger->logLiveValues(2000, batch({ { coolantTemp, 81.0 }, { plain(3000), 6.0 } }));
        QCOMPARE(m_logger->channelAllocations(),
                 QList<TavrelId::Raw>({ coolantTemp.raw(), plain(3000).raw() }));
        QCOMPARE(m_logger->latestValue(plain(3000).raw()), 6.0);
        QCOMPARE(log.userFailures().size(), 1);
    }

    void channelFirstSeenLaterReadsNaNBeforeItsFirstValue()
    {
        const TavrelId a = plain(1);
        const TavrelId b = plain(2);
        // Samples 0 to 99 hold A alone, with values 1 to 100. The four batches after them fill
        // ring positions 100 to 103, and B appears first at position 100.
        record(*m_logger, 100, 1000, { a }, [](int i) { return i + 1; });
        m_logger->logLiveValues(2000, batch({ { a, 1.0 }, { b, 7.0 } }));
        m_logger->logLiveValues(2010, batch({ { a, 2.0 } }));
        m_logger->logLiveValues(2020, batch({ { b, 9.0 } }));
        m_logger->logLiveValues(2030, batch({ { a, 3.0 } }));

        QCOMPARE(m_logger->channelAllocations(), QList<TavrelId::Raw>({ a.raw(), b.raw() }));
        for (bool raw : { false, true }) {
            // slotValues returns the whole ring in storage order, so its size is the capacity
            // although only 104 samples exist. The ring has not wrapped yet, so position and
            // sample number agree.
            const QList<float> values = m_logger->slotValues(1, raw);
            QCOMPARE(values.size(), DataLogger::capacity);
            for (int i = 0; i < 100; ++i)
                QVERIFY2(std::isnan(values.at(i)), qPrintable(QString::number(i)));
            // From its first value on, a sample without one of its own holds the last.
            QVERIFY(sameFloats(values.mid(100, 4), { 7, 7, 9, 9 }));
            // Channel A is held likewise where it had no value.
            QVERIFY(sameFloats(m_logger->slotValues(0, raw).mid(99, 5), { 100, 1, 2, 2, 3 }));
        }

        // Its range comes from its own values only (a zero fill would pull it down to 0).
        QCOMPARE(m_logger->storedRange(b.raw()), std::make_optional(std::pair(7.0, 9.0)));
        // The shown range is the stored one widened by 5 % of its span on both sides: 7 to 9 spans
        // 2, which adds 0.1 each way.
        const auto [low, high] = m_logger->valueRange(b.raw());
        QVERIFY(qFuzzyCompare(low, 6.9));
        QVERIFY(qFuzzyCompare(high, 9.1));

        // Its series starts at its first value (the newest sample is left out, and the last point
        // reaches the window end).
        QList<float> out;
        // Times are relative to the window end, 2030. B's values from 2000, 2010 and 2020 would
        // stand at -30, -20 and -10, and the last is moved to 0. The 9 appears there because 2030
        // itself, the newest sample, is not used.
        m_logger->windowSeries(b.raw(), 1000, 2030, 0, out, true);
        QCOMPARE(text(out), QStringLiteral("-30 7 -20 7 0 9"));
    }

    void storedValues_data()
    {
        QTest::addColumn<QVariant>("value");
        // Both columns describe the second sample only. "filtered" is what the display series is
        // built from, "raw" is the input after its conversion to float.
        QTest::addColumn<float>("filtered");
        QTest::addColumn<float>("raw");
        QTest::addColumn<double>("latest");
        // Highest stored value after both samples. The first sample is 1, so 1 remains wherever
        // the second value is lower or not finite.
        QTest::addColumn<double>("rangeHigh");

        QTest::newRow("number") << QVariant(2.5) << 2.5f << 2.5f << 2.5 << 2.5;
        QTest::newRow("numeric text")
                << QVariant(QStringLiteral("12.5")) << 12.5f << 12.5f << 12.5 << 12.5;
        // Text that is not a number counts as 0, a real value: it becomes the latest one and is
        // held. That differs from the NaN row below, where the earlier 1 stays the latest.
        QTest::newRow("other text")
                << QVariant(QStringLiteral("pit")) << 0.0f << 0.0f << 0.0 << 1.0;
        QTest::newRow("NaN") << QVariant(std::numeric_limits<double>::quiet_NaN()) << noValue
                             << noValue << 1.0 << 1.0;
        QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity()) << noValue
                                  << std::numeric_limits<float>::infinity() << 1.0 << 1.0;
        // 1e300 is finite as a double but overflows float. It ends up like infinity: kept in the
        // raw ring, NaN in the filtered one, and without effect on the latest value or the range.
        QTest::newRow("beyond float") << QVariant(1e300) << noValue
                                      << std::numeric_limits<float>::infinity() << 1.0 << 1.0;
    }

    void storedValues()
    {
        QFETCH(QVariant, value);
        QFETCH(float, filtered);
        QFETCH(float, raw);
        QFETCH(double, latest);
        QFETCH(double, rangeHigh);

        const TavrelId a = plain(1);
        const TavrelId other = plain(2);
        // The second channel gives the later batch at 1020 something to record, so that a sample
        // exists in which A has no value.
        m_logger->logLiveValues(1000, batch({ { a, 1.0 }, { other, 0.0 } }));
        m_logger->logLiveValues(1010, batch({ { a, value } }));
        QVERIFY(sameFloats({ m_logger->slotValues(0, false).at(1) }, { filtered }));
        QVERIFY(sameFloats({ m_logger->slotValues(0, true).at(1) }, { raw }));
        QCOMPARE(m_logger->latestValue(a.raw()), latest);
        // The optional is read without a check, which works because the first sample has already
        // given A a range.
        QCOMPARE(m_logger->storedRange(a.raw())->second, rangeHigh);
        // A value that never reached the filter is not held into the next sample.
        m_logger->logLiveValues(1020, batch({ { other, 0.0 } }));
        // The held value is the last one that passed the filter. After infinity at 1010, position
        // 2 reads 1, not NaN, so one bad input leaves a gap of a single sample.
        QCOMPARE(double(m_logger->slotValues(0, false).at(2)), latest);
    }

    void laterPairOfAnIdWins()
    {
        const TavrelId a = plain(1);
        // An id that occurs twice in a batch takes one slot and one sample, and the later pair
        // overwrites the earlier in the filtered and the raw ring alike.
        m_logger->logLiveValues(1000, batch({ { a, 3.0 }, { a, 4.0 } }));
        QCOMPARE(m_logger->channelAllocations().size(), 1);
        QCOMPARE(m_logger->slotValues(0, false).at(0), 4.0f);
        QCOMPARE(m_logger->slotValues(0, true).at(0), 4.0f);
        QCOMPARE(m_logger->latestValue(a.raw()), 4.0);
    }

    void lowPassFilterMovesByItsAlpha()
    {
        // A time constant of 0.1 s with samples 100 ms apart gives alpha 0.5.
        m_catalogue->manager->setLowpassFilter(engineSpeed.baseId(),
                                               1.0 / (2 * std::numbers::pi * 0.1));
        // The filter is set by its cutoff frequency and read back as a time constant, 1 / (2 pi
        // f). The frequency given above therefore has to come back as 0.1 s.
        QVERIFY(qFuzzyCompare(m_catalogue->manager->lowpassTimeConstant(engineSpeed), 0.1));
        const double inputs[] = { 0, 100, 100, 20 };
        // Each output moves half the way from the previous output to the new input: 0 + 0.5 * 100
        // = 50, 50 + 0.5 * 50 = 75, 75 + 0.5 * (20 - 75) = 47.5.
        const double outputs[] = { 0, 50, 75, 47.5 };
        for (int i = 0; i < 4; ++i) {
            m_logger->logLiveValues(1000 + 100 * i, batch({ { engineSpeed, inputs[i] } }));
            QVERIFY2(
                    qFuzzyCompare(1 + double(m_logger->slotValues(0, false).at(i)), 1 + outputs[i]),
                    qPrintable(QString::number(i)));
            // The raw ring keeps the unfiltered input, so both readings of a sample remain
            // available.
            QCOMPARE(m_logger->slotValues(0, true).at(i), float(inputs[i]));
        }
        QVERIFY(qFuzzyCompare(m_logger->latestValue(engineSpeed.raw()), 47.5));
        // The range follows the filtered values.
        QCOMPARE(m_logger->storedRange(engineSpeed.raw())->first, 0.0);
        // The highest input was 100, but the filtered series never rose above 75.
        QVERIFY(qFuzzyCompare(m_logger->storedRange(engineSpeed.raw())->second, 75.0));
    }

    void valueRanges_data()
    {
        // A channel that has held a single value has a range without width. These rows show what a
        // rescan makes of it: 5 becomes 0 to 5, -5 becomes -5 to 1, and 0 becomes 0 to 1.
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rescanLow");
        QTest::addColumn<double>("rescanHigh");
        // The rescanned range with 5 % of its span added on both sides. For -5 to 1 the span is 6,
        // so 0.3 is added: -5.3 to 1.3.
        QTest::addColumn<double>("shownLow");
        QTest::addColumn<double>("shownHigh");

        QTest::newRow("positive") << 5.0 << 0.0 << 5.0 << -0.25 << 5.25;
        QTest::newRow("negative") << -5.0 << -5.0 << 1.0 << -5.3 << 1.3;
        QTest::newRow("zero") << 0.0 << 0.0 << 1.0 << -0.05 << 1.05;
    }

    void valueRanges()
    {
        QFETCH(double, value);
        QFETCH(double, rescanLow);
        QFETCH(double, rescanHigh);
        QFETCH(double, shownLow);
        QFETCH(double, shownHigh);

        const TavrelId a = plain(1);
        const TavrelId b = plain(2);
        // A channel without any value reports 0 to 100, and this default is not widened.
        QCOMPARE(m_logger->valueRange(a.raw()), std::pair(0.0, 100.0));
        // The first batch rescans slot 1 (B), the second slot 0 (A).
        m_logger->logLiveValues(1000, batch({ { a, value }, { b, 1.0 } }));
        // A has not been rescanned yet, so its stored range is still the bare value at both ends.
        QCOMPARE(m_logger->storedRange(a.raw()), std::make_optional(std::pair(value, value)));
        m_logger->logLiveValues(1010, batch({ { a, value }, { b, 1.0 } }));
        QCOMPARE(m_logger->storedRange(a.raw()),
                 std::make_optional(std::pair(rescanLow, rescanHigh)));
        const auto [low, high] = m_logger->valueRange(a.raw());
        QVERIFY(qFuzzyCompare(1 + low, 1 + shownLow));
        QVERIFY(qFuzzyCompare(1 + high, 1 + shownHigh));
    }

    void rangesShrinkAsOldSamplesLeave()
    {
        const TavrelId a = plain(1);
        m_logger->logLiveValues(1000, batch({ { a, 50.0 } }));
        // Together with the 50 this is one sample more than the ring holds, so the last of them
        // overwrites it. A range that only ever grew would still end at 50; the result of 1 to 2
        // needs the rescan of what is left.
        record(*m_logger, DataLogger::capacity, 2000, { a }, [](int i) { return 1 + i % 2; });
        QCOMPARE(m_logger->storedRange(a.raw()), std::make_optional(std::pair(1.0, 2.0)));
    }

    void windowSeries_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<qint64>("margin");
        QTest::addColumn<bool>("withTime");
        QTest::addColumn<QString>("series");

        // The log runs from 1000 to 1090 with values 0 to 9. Both window ends are inclusive, and
        // times count from the window end: 1020 is -30 and 1050 is 0.
        QTest::newRow("inside") << 1020ll << 1050ll << 0ll << true
                                << QStringLiteral("-30 2 -20 3 -10 4 0 5");
        // The margin takes in samples on both sides, here 1010 and 1060. Times still count from
        // the window end, so the point beyond it is at +10.
        QTest::newRow("margin") << 1020ll << 1050ll << 10ll << true
                                << QStringLiteral("-40 1 -30 2 -20 3 -10 4 0 5 10 6");
        QTest::newRow("values only")
                << 1020ll << 1050ll << 0ll << false << QStringLiteral("2 3 4 5");
        // The sample at 1050 would be at -5. Its time is moved to 0 so that the line runs up to
        // the edge of the plot; its value stays 5.
        QTest::newRow("last point reaches the end")
                << 1020ll << 1055ll << 0ll << true << QStringLiteral("-35 2 -25 3 -15 4 0 5");
        // The newest sample is left out, so only one point is left: a flat line at the
        // channel's last value across the window.
        QTest::newRow("newest left out")
                << 1080ll << 1100ll << 0ll << true << QStringLiteral("-20 9 0 9");
        // No sample lies between 500 and 600, so the channel's last value, 9, is drawn from one
        // window end to the other.
        QTest::newRow("empty window")
                << 500ll << 600ll << 0ll << true << QStringLiteral("-100 9 0 9");
    }

    void windowSeries()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(qint64, margin);
        QFETCH(bool, withTime);
        QFETCH(QString, series);

        tenSamples();
        // Filled beforehand to show that the call replaces the list's contents and does not append
        // to them.
        QList<float> out { 1, 2, 3 };
        m_logger->windowSeries(plain(1).raw(), start, end, margin, out, withTime);
        QCOMPARE(text(out), series);

        // An id without a slot has no last value to draw as a flat line, so the list is emptied,
        // the previous result included.
        m_logger->windowSeries(plain(99).raw(), start, end, margin, out, withTime);
        QVERIFY(out.isEmpty());
    }

    void followSeriesRunsNewestFirst()
    {
        tenSamples();
        QList<float> out;
        // Unlike windowSeries, this includes the newest sample. The span of 30 is inclusive, so
        // the sample at exactly 1060 is still part of it.
        m_logger->followSeries(plain(1).raw(), 1090, 30, out, true);
        QCOMPARE(text(out), QStringLiteral("0 9 -10 8 -20 7 -30 6"));
        // The oldest sample is never part of it.
        m_logger->followSeries(plain(1).raw(), 1090, 1000, out, false);
        QCOMPARE(text(out), QStringLiteral("9 8 7 6 5 4 3 2 1"));
        m_logger->followSeries(plain(99).raw(), 1090, 1000, out, false);
        QVERIFY(out.isEmpty());
    }

    void valueAtTime_data()
    {
        QTest::addColumn<qint64>("time");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("slot");

        QTest::newRow("exact") << 1030ll << 3.0 << 3;
        // 1036 is 6 ms after 1030 and 4 ms before 1040, so the later sample is taken.
        QTest::newRow("nearer later") << 1036ll << 4.0 << 4;
        QTest::newRow("tie takes the earlier") << 1015ll << 1.0 << 1;
        // The sample at 1050 is NaN. Its neighbours 1040 and 1060 are equally far away, and the
        // tie rule picks 1040.
        QTest::newRow("skips a missing value") << 1050ll << 4.0 << 4;
        // Times outside the log are not an error: they take the first or the last sample.
        QTest::newRow("before the log") << 0ll << 0.0 << 0;
        QTest::newRow("after the log") << 5000ll << 9.0 << 9;
    }

    void valueAtTime()
    {
        QFETCH(qint64, time);
        QFETCH(double, value);
        QFETCH(int, slot);

        const TavrelId a = plain(1);
        for (int i = 0; i < 10; ++i) {
            const double v = i == 5 ? std::numeric_limits<double>::quiet_NaN() : i;
            m_logger->logLiveValues(1000 + 10 * i, batch({ { a, v } }));
        }
        QCOMPARE(m_logger->valueAtTime(a.raw(), time), value);
        // valueAtTime also records which ring position it used, so this has to be read before the
        // next lookup.
        QCOMPARE(m_logger->cursorSampleIndex(), slot);
        QCOMPARE(m_logger->valueAtTime(plain(99).raw(), time), 0.0);
    }

    void displayUnitsApplyToQueries()
    {
        // The override changes the display unit alone: logging still takes and stores °C, and the
        // queries convert 0 to 32 and 100 to 212.
        m_catalogue->manager->setUnitOverride(coolantTemp.baseId(), QStringLiteral("°F"));
        m_logger->logLiveValues(1000, batch({ { coolantTemp, 100.0 } }));
        m_logger->logLiveValues(1010, batch({ { coolantTemp, 0.0 } }));
        m_logger->logLiveValues(1020, batch({ { coolantTemp, 100.0 } }));
        m_logger->logLiveValues(1030, batch({ { coolantTemp, 0.0 } }));

        QVERIFY(qFuzzyCompare(m_logger->latestValue(coolantTemp.raw()), 32.0));
        QVERIFY(qFuzzyCompare(m_logger->valueAtTime(coolantTemp.raw(), 1020), 212.0));
        QList<float> out;
        m_logger->windowSeries(coolantTemp.raw(), 1000, 1020, 0, out, false);
        QCOMPARE(text(out), QStringLiteral("212 32 212"));
        // The series starts with the newest sample, 0 °C, and leaves out the oldest one at 1000,
        // hence three values from four samples.
        m_logger->followSeries(coolantTemp.raw(), 1030, 100, out, false);
        QCOMPARE(text(out), QStringLiteral("32 212 32"));
        // Stored values stay in the stored units.
        QCOMPARE(m_logger->slotValues(0, false).at(2), 100.0f);
        // The range (0, 100) widened by 5 % each way, then converted.
        const auto [low, high] = m_logger->valueRange(coolantTemp.raw());
        // Stored ends of 0 and 100 become -5 and 105 °C, which are 23 and 221 °F.
        QVERIFY(qFuzzyCompare(low, -5 * 1.8 + 32));
        QVERIFY(qFuzzyCompare(high, 105 * 1.8 + 32));
        // Before any value: the default range, converted.
        const DataLogger fresh(m_catalogue->manager.get());
        // A second logger on the same manager sees the same unit override. It holds no data, so 0
        // to 100 is converted without widening: 32 to 212.
        const auto fallback = fresh.valueRange(coolantTemp.raw());
        QVERIFY(qFuzzyCompare(fallback.first, 32.0));
        QVERIFY(qFuzzyCompare(fallback.second, 212.0));
    }

    void pauseAndResumeLeaveNoGap()
    {
        const TavrelId a = plain(1);
        m_logger->logLiveValues(5000, batch({ { a, 1.0 } }));
        m_logger->logLiveValues(5010, batch({ { a, 2.0 } }));
        // The setter returns whether the value changed, so the repeated call gives false.
        QVERIFY(m_logger->set_recordNewData(false));
        QVERIFY(!m_logger->set_recordNewData(false));
        // Dropped, not queued: the 3 does not turn up after the resume either.
        m_logger->logLiveValues(5020, batch({ { a, 3.0 } }));
        QCOMPARE(m_logger->length(), 2);

        QSignalSpy resumed(m_logger.get(), &DataLogger::resumeTimeChanged);
        QVERIFY(m_logger->set_recordNewData(true));
        QCOMPARE(resumed.size(), 1);
        // The resume time continues from the last sample, 5010, plus the real time that has passed
        // since. The second of slack is for a slow machine.
        QVERIFY(m_logger->resumeTime() >= 5010 && m_logger->resumeTime() < 5010 + 1000);

        // Ten seconds later on the stream's clock, the axis goes on from the last sample.
        m_logger->logLiveValues(15020, batch({ { a, 4.0 } }));
        m_logger->logLiveValues(15030, batch({ { a, 5.0 } }));
        // The first batch after the resume takes the time of the last sample, so 15020 becomes
        // 5010 and 15030 becomes 5020. Neighbouring samples can therefore share a time; the order
        // never runs backwards.
        QCOMPARE(m_logger->timestamps().mid(0, 4), QList<TimestampMs>({ 5000, 5010, 5010, 5020 }));
        QCOMPARE(m_logger->newestRecordedData(), 5020);
        // The current log time is on the shifted axis as well and runs on with the real clock, so
        // only a lower bound can be checked.
        QVERIFY(m_logger->currentLogTime(0) >= 5020);
        QVERIFY(m_logger->currentLogTime(-100) < m_logger->currentLogTime(0));
    }

    void clearFreesTheChannelSlots()
    {
        const TavrelId a = plain(1);
        const TavrelId b = plain(2);
        m_logger->logLiveValues(1000, batch({ { a, 1.0 }, { b, 6.0 } }));
        m_logger->logLiveValues(1010, batch({ { a, 2.0 } }));
        m_logger->clear();
        QCOMPARE(m_logger->length(), 0);
        // A freed slot gives an empty list, not a full ring of NaN, so a caller has to check the
        // size before it indexes.
        QVERIFY(m_logger->slotValues(0, false).isEmpty());
        QVERIFY(m_logger->channelAllocations().isEmpty());
        QVERIFY(!m_logger->storedRange(a.raw()));
        // The published times keep their values until the next batch.
        QCOMPARE(m_logger->newestRecordedData(), 1010);
        QList<float> out;
        m_logger->followSeries(a.raw(), 2000, 2000, out, true);
        QVERIFY(out.isEmpty());

        m_logger->logLiveValues(3000, batch({ { a, 3.0 } }));
        QCOMPARE(m_logger->length(), 1);
        QCOMPARE(m_logger->timestamps().first(), 3000);
        // Only A holds a slot again; B takes one when it comes back, and its last filtered
        // value, which a clear keeps, is still its latest.
        QCOMPARE(m_logger->channelAllocations(), QList<TavrelId::Raw>({ a.raw() }));
        QCOMPARE(m_logger->latestValue(b.raw()), 6.0);
        // B comes back behind A and takes slot 1, whatever slot it held before the clear.
        m_logger->logLiveValues(3010, batch({ { b, 7.0 } }));
        QCOMPARE(m_logger->channelAllocations(), QList<TavrelId::Raw>({ a.raw(), b.raw() }));
        QCOMPARE(m_logger->slotValues(1, false).mid(0, 2).at(1), 7.0f);
        // The 6 that latestValue still returns is not written back into the ring: the sample
        // before B's return reads NaN.
        QVERIFY(std::isnan(m_logger->slotValues(1, false).at(0)));
    }

    void newValuesLoggedArrivesAfterTheWriteLock()
    {
        // A receiver that takes the read lock would deadlock if it ran under the write lock.
        int seenHigh = -1;
        // Connected before the spy, so this runs first and seenHigh is set by the time the spy's
        // wait returns. valueRange takes the read lock, as a real receiver would.
        connect(m_logger.get(), &DataLogger::newValuesLogged, this,
                [&] { seenHigh = qRound(m_logger->valueRange(plain(1).raw()).second); });
        QSignalSpy logged(m_logger.get(), &DataLogger::newValuesLogged);
        m_logger->logLiveValues(1000, batch({ { plain(1), 40.0 } }));
        // The signal is not emitted inside logLiveValues; it arrives through the event loop.
        QCOMPARE(logged.size(), 0);
        QVERIFY(logged.wait(5000));
        // A lone 40 is rescanned to 0 to 40, and 5 % of that adds 2. The initial -1 would mean
        // that the receiver did not run.
        QCOMPARE(seenHigh, 42);

        // Nothing is recorded, and nothing announced, for an empty batch.
        m_logger->logLiveValues(1010, {});
        // Gives a queued announcement the chance to arrive. Without it the count below would be 1
        // even if the empty batch had sent one.
        QCoreApplication::processEvents();
        QCOMPARE(logged.size(), 1);
        QCOMPARE(m_logger->length(), 1);
    }

    void historicValuesNearTheCursor()
    {
        const TavrelId a = plain(1);
        const TavrelId b = plain(2);
        for (int i = 0; i < 10; ++i) {
            const double vb = i == 4 ? std::numeric_limits<double>::quiet_NaN() : 100 + i;
            m_logger->logLiveValues(1000 + 10 * i, batch({ { a, double(i) }, { b, vb } }));
        }
        QSignalSpy historic(m_logger.get(), &DataLogger::historicValuesChanged);
        // Looks up all channels at one time and sends the result as a single signal, with the time
        // first and the pairs in slot order after it.
        m_logger->updateHistoricValues(1040);
        QCOMPARE(historic.size(), 1);
        QCOMPARE(historic.at(0).at(0).value<TimestampMs>(), 1040);
        const auto values = historic.at(0).at(1).value<LiveValues>();
        QCOMPARE(values.size(), 2);
        QCOMPARE(values.at(0).first, a);
        QCOMPARE(values.at(0).second, QVariant(4.0f));
        // B has no value of its own at 1040, so 1030 and 1050 tie and the earlier wins.
        QCOMPARE(values.at(1).first, b);
        QCOMPARE(values.at(1).second, QVariant(103.0f));
        // The index is that of the last lookup, B's sample at 1030. A alone would have left 4.
        QCOMPARE(m_logger->cursorSampleIndex(), 3);
    }
};

// Runs on a QCoreApplication: the tests need an event loop for queued signals but no display.
QTEST_GUILESS_MAIN(TestDataLogger)
#include "tst_datalogger.moc"
