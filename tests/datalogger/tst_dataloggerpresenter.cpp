// The data logger presenter: following and the manual window, pause and resume, the cursor,
// zoom, pan, clamp and time-per-division tables, saving and loading through it, and the plot
// feed's answers.

#include "dataloggerpresenter.h"
#include "loggerfixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

using namespace loggertest;

namespace {

using Window = std::pair<qint64, qint64>;

// Six significant digits, separated by spaces, so that an expected series can be written as one
// string.
QString text(const QList<float> &values)
{
    QStringList parts;
    for (float v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

}

class TestDataLoggerPresenter : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<DataLogger> m_logger;
    // Holds raw pointers to the logger and the manager, so it is created last and destroyed first.
    std::unique_ptr<DataLoggerPresenter> m_presenter;

    /// Records batches at the given stream times and lets the presenter see them.
    void recordAt(const QList<qulonglong> &times, TavrelId id = plain(1))
    {
        // The spy exists before the first batch. The announcements are queued, so the helper
        // returns only once all of them have come in and the presenter has had the chance to
        // react.
        QSignalSpy logged(m_logger.get(), &DataLogger::newValuesLogged);
        // The logged value is the position in this list and starts at 0 with each call: two calls
        // with one time each both log the value 0.
        for (qsizetype i = 0; i < times.size(); ++i)
            m_logger->logLiveValues(times.at(i), batch({ { id, double(i) } }));
        QTRY_COMPARE(logged.size(), times.size());
    }

    /// A paused presenter over a log from 1 to 100,000 ms with the given manual window.
    void pausedOver(qint64 start, qint64 end)
    {
        recordAt({ 1, 50000, 100000 });
        // The pause has to come before setWindow: while the presenter is live, the window it is
        // given does not become the one that is shown.
        m_presenter->set_paused(true);
        m_presenter->setWindow(start, end);
        // Fixes the limits that zoom and pan clamp to, which the expected windows in their tables
        // rely on.
        QCOMPARE(m_presenter->loggedStartTimeMs(), 1.0);
        QCOMPARE(m_presenter->loggedEndTimeMs(), 100000.0);
    }

    // The window the presenter keeps for the time when it is not following. shown() is what the
    // plot displays; the two agree once following stops.
    Window manual() const { return { m_presenter->manualStartMs(), m_presenter->manualEndMs() }; }

    Window shown() const
    {
        // The presenter reports doubles; the cast drops fractions so that the result compares with
        // the whole milliseconds of manual().
        return { qint64(m_presenter->windowStartTimeMs()), qint64(m_presenter->windowEndTimeMs()) };
    }

private slots:
    // Lets QSignalSpy store the enum argument of updated() as a QVariant. Without the registration
    // the reasons could not be read back.
    void initTestCase() { qRegisterMetaType<PlotUpdateReason>(); }

    void init()
    {
        m_catalogue = std::make_unique<Catalogue>();
        m_logger = std::make_unique<DataLogger>(m_catalogue->manager.get());
        m_presenter =
                std::make_unique<DataLoggerPresenter>(m_logger.get(), m_catalogue->manager.get());
    }

    void cleanup()
    {
        // In reverse order of creation, since the presenter points to the other two and the logger
        // to the manager.
        m_presenter.reset();
        m_logger.reset();
        m_catalogue.reset();
    }

    void startsLive()
    {
        QVERIFY(m_presenter->followNewData());
        QVERIFY(m_presenter->recordNewData());
        QVERIFY(!m_presenter->paused());
        QCOMPARE(m_presenter->defaultRealTimeWindowMs(), 10000.0);
        // Follows from the default window of 10,000 ms, which falls in the 7,000 to 14,999 band of
        // the division table.
        QCOMPARE(m_presenter->timePerDivisionMs(), 1000.0);
        // The window has no length until the first batch arrives, although the default length is
        // already set.
        QCOMPARE(m_presenter->windowTotalTimeMs(), 0.0);
        QVERIFY(m_presenter->lastOpenedLogName().isEmpty());
        QCOMPARE(m_presenter->channelName(engineSpeed.raw()),
                 m_catalogue->manager->name(engineSpeed.raw()));
        QCOMPARE(m_presenter->channelUnits(engineSpeed.raw()), QStringLiteral("rpm"));
        QCOMPARE(m_presenter->decPlaces(engineSpeed.raw()),
                 m_catalogue->manager->decPlaces(engineSpeed.raw()));
    }

    void answersOnlyTheRealtimeWindow()
    {
        m_catalogue->manager->setUnitOverride(coolantTemp.baseId(), QStringLiteral("°F"));
        // Nothing recorded yet: 0 at the cursor and the default range through the catalogue.
        QCOMPARE(m_presenter->getCursorValue(0, coolantTemp.raw()), 0.0);
        // The range goes through the unit conversion even without data, 0 to 100 °C becoming 32 to
        // 212 °F, while the cursor value above is a bare 0 and not 32.
        const auto range = m_presenter->getValueRange(0, coolantTemp.raw());
        QVERIFY(qFuzzyCompare(range.first, 32.0));
        QVERIFY(qFuzzyCompare(range.second, 212.0));

        recordAt({ 1000, 1010, 1020 }, coolantTemp);
        // Logged are 0, 1 and 2 °C. While live, the cursor value is the latest one: 2 °C is 35.6
        // °F.
        QVERIFY(qFuzzyCompare(m_presenter->getCursorValue(0, coolantTemp.raw()), 35.6));
        // While live this also gives the latest value, whatever the search arguments are. Once
        // paused it gives 0, as the end of this test shows.
        QVERIFY(qFuzzyCompare(m_presenter->getValueAtValue(0, coolantTemp.raw(), 0, 5), 35.6));
        QVERIFY(qFuzzyCompare(m_presenter->getValueAtTime(0, coolantTemp.raw(), 1010), 33.8));

        const auto available = m_presenter->availableDataIndices();
        // The flags cover every index of the data source, and only index 0, the live recording, is
        // set.
        QCOMPARE(std::count(available.cbegin(), available.cend(), true), 1);
        QVERIFY(available[0]);
        QCOMPARE(m_presenter->firstAvailableDataIndex(), 0);
        QVERIFY(!m_presenter->traceColours(0).has_value());
        for (int index = 1; index < PlotDataSource::INDEX_COUNT; ++index) {
            QCOMPARE(m_presenter->getCursorValue(index, coolantTemp.raw()), 0.0);
            QCOMPARE(m_presenter->getValueAtTime(index, coolantTemp.raw(), 1010), 0.0);
            QCOMPARE(m_presenter->getValueAtValue(index, coolantTemp.raw(), 0, 5), 0.0);
            QCOMPARE(m_presenter->getValueRange(index, coolantTemp.raw()), std::pair(0.0, 0.0));
            // The 7 and the 8 are markers: for other indices both series calls have to leave the
            // caller's data as it is, not empty it.
            TraceData data { { 7 }, 0, { 8 }, 0 };
            m_presenter->getTimeSeries(index, coolantTemp.raw(), data);
            m_presenter->getXySeries(index, coolantTemp.raw(), coolantTemp.raw(), data);
            QCOMPARE(data.xValues, QList<float>({ 7 }));
            QCOMPARE(data.yValues, QList<float>({ 8 }));
        }
        // The neutral answers hold while paused too.
        m_presenter->set_paused(true);
        QCOMPARE(m_presenter->getValueAtValue(0, coolantTemp.raw(), 0, 5), 0.0);
    }

    void windowFollowsTheNewestData()
    {
        QSignalSpy updated(m_presenter.get(), &PlotDataSource::updated);
        recordAt({ 40000, 40010, 40020 });
        // Taken after the batches, so it is an upper limit for the window end, which was set a
        // little earlier on the same running clock.
        const TimestampMs now = m_logger->currentLogTime(0);
        QVERIFY(m_presenter->windowEndTimeMs() >= 40020 && m_presenter->windowEndTimeMs() <= now);
        // The millisecond of slack allows for rounding of the two window ends.
        QVERIFY(m_presenter->windowTotalTimeMs() >= 10000 &&
                m_presenter->windowTotalTimeMs() <= 10001);
        QCOMPARE(m_presenter->loggedStartTimeMs(), 40000.0);
        QCOMPARE(m_presenter->loggedEndTimeMs(), 40020.0);
        QCOMPARE(m_presenter->loggedTotalTimeMs(), 20.0);
        QList<PlotUpdateReason> reasons;
        for (const auto &args : updated)
            reasons << args.at(0).value<PlotUpdateReason>();
        // One batch leads to more than one update: the data has changed, and the window has moved
        // with it.
        QVERIFY(reasons.contains(NewValuesLogged));
        QVERIFY(reasons.contains(WindowChanged));

        // While following, the series runs newest first back over the window and a second.
        TraceData data;
        m_presenter->getTimeSeries(0, plain(1).raw(), data);
        // Four numbers are two points of time and value. There are three samples, and the oldest
        // is left out, so the value 2 at index 1 is the newest.
        QCOMPARE(data.yValues.size(), 4);
        QCOMPARE(data.yValues.at(1), 2.0f);
        m_presenter->getXySeries(0, plain(1).raw(), plain(1).raw(), data);
        // The XY series carries values without times, also newest first.
        QCOMPARE(text(data.xValues), QStringLiteral("2 1"));

        // A new window length shows at the next batch; the division only at the next zoom.
        QVERIFY(m_presenter->set_defaultRealTimeWindowMs(2000));
        // The setter alone leaves the displayed window as it was; recordAt below brings the batch
        // that applies the new length.
        QVERIFY(m_presenter->windowTotalTimeMs() >= 10000);
        recordAt({ 40030 });
        QVERIFY(m_presenter->windowTotalTimeMs() >= 2000 &&
                m_presenter->windowTotalTimeMs() <= 2001);
        QCOMPARE(m_presenter->timePerDivisionMs(), 1000.0);
        // A factor of 0 does not scale anything but recalculates the division: a window of 2,000
        // ms gives 200.
        m_presenter->zoom(0);
        QCOMPARE(m_presenter->timePerDivisionMs(), 200.0);
    }

    void pauseStopsRecordingThenFollowing()
    {
        recordAt({ 1000, 1010, 1020 });
        // Taken before the pause, as the position at which the view has to stop.
        const Window before = shown();
        QStringList order;
        connect(m_presenter.get(), &DataLoggerPresenter::recordNewDataChanged, this,
                [&](bool v) { order << QStringLiteral("record %1").arg(v); });
        connect(m_presenter.get(), &DataLoggerPresenter::followNewDataChanged, this,
                [&](bool v) { order << QStringLiteral("follow %1").arg(v); });

        QVERIFY(m_presenter->set_paused(true));
        QVERIFY(!m_presenter->set_paused(true));
        // Recording stops before following does, and a resume turns recording on first as well.
        // The list catches a changed order, which separate counters would miss.
        QCOMPARE(order, QStringList({ "record 0", "follow 0" }));
        QVERIFY(!m_logger->recordNewData());
        // The view freezes where it was.
        QCOMPARE(manual(), before);
        // The logger refuses this batch itself, so the length stays at 3 and no announcement can
        // move the window.
        m_logger->logLiveValues(1030, batch({ { plain(1), 5.0 } }));
        QCOMPARE(m_logger->length(), 3);
        QCoreApplication::processEvents();
        QCOMPARE(shown(), before);

        QSignalSpy resumed(m_presenter.get(), &DataLoggerPresenter::resumeTimeMsChanged);
        QVERIFY(m_presenter->set_paused(false));
        QCOMPARE(order, QStringList({ "record 0", "follow 0", "record 1", "follow 1" }));
        QVERIFY(m_logger->recordNewData());
        QCOMPARE(resumed.size(), 1);
        QCOMPARE(m_presenter->resumeTimeMs(), double(m_logger->resumeTime()));
        // The time axis goes on from the newest sample.
        recordAt({ 90000 });
        // The batch stamped 90000 takes the time of the newest sample, so the end of the log stays
        // at 1020 and no gap opens.
        QCOMPARE(m_presenter->loggedEndTimeMs(), 1020.0);
    }

    void cursorMovePauses()
    {
        recordAt({ 1000, 1010, 1020 });
        QStringList order;
        connect(m_presenter.get(), &PlotDataSource::cursorTimeMsChanged, this,
                [&](double t) { order << QStringLiteral("cursor %1").arg(t); });
        connect(m_presenter.get(), &DataLoggerPresenter::pausedChanged, this,
                [&](bool p) { order << QStringLiteral("paused %1").arg(p); });
        connect(m_presenter.get(), &PlotDataSource::updated, this,
                [&](PlotUpdateReason r) { order << QStringLiteral("updated %1").arg(int(r)); });
        QSignalSpy historic(m_logger.get(), &DataLogger::historicValuesChanged);

        // The index is 7 here and 0 in the other tests; the cursor moves and the presenter pauses
        // in either case.
        m_presenter->setCursorFromTimeValue(7, 1011.5);
        QCOMPARE(m_presenter->cursorTimeMs(), 1011.5);
        QVERIFY(m_presenter->paused());
        // The cursor is set before the pause is announced, and the update comes last, so whoever
        // redraws on it finds both in place.
        QCOMPARE(order, QStringList({ "cursor 1011.5", "paused 1", "updated 1" }));
        QCOMPARE(historic.size(), 1);
        // The logger works in whole milliseconds, so the fraction of 1011.5 is dropped.
        QCOMPARE(historic.at(0).at(0).value<TimestampMs>(), 1011);
        // Paused, the cursor value is the value at the cursor.
        QCOMPARE(m_presenter->getCursorValue(0, plain(1).raw()), 1.0);

        // The other cursor setters do nothing.
        m_presenter->setCursorFromValue(0, plain(1).raw(), 2);
        // Together with the call above this would show as a moved cursor if either setter had an
        // effect.
        m_presenter->offsetCursorLogPosition(0, plain(1).raw(), 1);
        QCOMPARE(m_presenter->cursorTimeMs(), 1011.5);
    }

    void zoom_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<double>("cursor");
        QTest::addColumn<double>("factor");
        QTest::addColumn<Window>("expected");

        // The factor is the percentage of the span that is taken off, half of it on each side: 1 %
        // of 10,000 is 100, so 50 from each end.
        QTest::newRow("cursor at the centre")
                << Window(10000, 20000) << 15000.0 << 1.0 << Window(10050, 19950);
        // The span still shrinks by 100, but the result is shifted towards the cursor: 55 ms
        // earlier than the centred 10050 to 19950. At 80 % the shift is the same in the other
        // direction.
        QTest::newRow("cursor at 20 %")
                << Window(10000, 20000) << 12000.0 << 1.0 << Window(9995, 19895);
        QTest::newRow("cursor at 80 %")
                << Window(10000, 20000) << 18000.0 << 1.0 << Window(10105, 20005);
        // A cursor outside the window has no pull: 10 % of the span comes off evenly, 500 on each
        // side. A cursor exactly on the edge, in the next row, counts as outside.
        QTest::newRow("cursor outside")
                << Window(10000, 20000) << 5000.0 << 10.0 << Window(10500, 19500);
        QTest::newRow("cursor on the edge")
                << Window(10000, 20000) << 10000.0 << 10.0 << Window(10500, 19500);
        // A negative factor widens the window by the same rule.
        QTest::newRow("out") << Window(10000, 20000) << 15000.0 << -10.0 << Window(9500, 20500);
        // 10 % of 98,000 would give -3900 to 103900; both ends are cut back to the log, 1 to
        // 100000.
        QTest::newRow("out to the logged span")
                << Window(1000, 99000) << 0.0 << -10.0 << Window(1, 100000);
        // A refused zoom leaves both ends where they were; it does not stop at a smallest window.
        QTest::newRow("not 10 ms or less")
                << Window(10000, 10020) << 0.0 << 40.0 << Window(10000, 10020);
        // 10 % of 30 is 3, so 1.5 per side: 10001.5 and 10028.5 lose their fractions.
        QTest::newRow("just above 10 ms")
                << Window(10000, 10030) << 0.0 << 10.0 << Window(10001, 10028);
    }

    void zoom()
    {
        QFETCH(Window, window);
        QFETCH(double, cursor);
        QFETCH(double, factor);
        QFETCH(Window, expected);

        pausedOver(window.first, window.second);
        // Set after the window, because the zoom looks at where the cursor lies within it.
        m_presenter->setCursorFromTimeValue(0, cursor);
        QSignalSpy updated(m_presenter.get(), &PlotDataSource::updated);
        m_presenter->zoom(factor);
        QCOMPARE(manual(), expected);
        QCOMPARE(shown(), expected);
        QCOMPARE(m_presenter->windowTotalTimeMs(), double(expected.second - expected.first));
        // Earlier steps send updates too, so the spy starts late and the last reason is the one
        // checked.
        QCOMPARE(updated.last().at(0).value<PlotUpdateReason>(), WindowPannedOrZoomed);
    }

    void pan_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<double>("factor");
        QTest::addColumn<Window>("expected");

        // A factor of 10 moves the window by 5 % of its span, 500 of 10,000 ms, and keeps its
        // length.
        QTest::newRow("later") << Window(10000, 20000) << 10.0 << Window(10500, 20500);
        QTest::newRow("earlier") << Window(10000, 20000) << -10.0 << Window(9500, 19500);
        // The move is 2,000, half the span of 4,000, which gives 97000 to 101000. Only the end is
        // cut back, so the window gets shorter instead of stopping earlier. The next row does the
        // same at the start.
        QTest::newRow("end clamped") << Window(95000, 99000) << 100.0 << Window(97000, 100000);
        QTest::newRow("start clamped") << Window(1000, 5000) << -100.0 << Window(1, 3000);
        // A window that lies wholly behind the log is replaced by the whole logged span, even with
        // a move of 0.
        QTest::newRow("past the log") << Window(200000, 210000) << 0.0 << Window(1, 100000);
    }

    void pan()
    {
        QFETCH(Window, window);
        QFETCH(double, factor);
        QFETCH(Window, expected);

        pausedOver(window.first, window.second);
        QSignalSpy updated(m_presenter.get(), &PlotDataSource::updated);
        m_presenter->pan(factor);
        QCOMPARE(manual(), expected);
        QCOMPARE(shown(), expected);
        QCOMPARE(updated.last().at(0).value<PlotUpdateReason>(), WindowPannedOrZoomed);
    }

    void panCursorStaysInTheWindow_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("cursor");

        // The step is measured against the window as in pan: 10 gives 5 % of 10,000, so 500, and
        // -4 gives 200 backwards.
        QTest::newRow("forward") << 10.0 << 15500.0;
        QTest::newRow("back") << -4.0 << 14800.0;
        // The step of 10,000 would end at 25000. The cursor stops at the window end, and the
        // window does not move along.
        QTest::newRow("past the end") << 200.0 << 20000.0;
        QTest::newRow("before the start") << -200.0 << 10000.0;
    }

    void panCursorStaysInTheWindow()
    {
        QFETCH(double, factor);
        QFETCH(double, cursor);

        pausedOver(10000, 20000);
        m_presenter->setCursorFromTimeValue(0, 15000);
        m_presenter->panCursor(factor);
        QCOMPARE(m_presenter->cursorTimeMs(), cursor);
    }

    void timePerDivision_data()
    {
        QTest::addColumn<qint64>("span");
        QTest::addColumn<double>("division");

        // The spans come in pairs just below and exactly at a limit: 800, 2000, 4000, 7000 and
        // 15000. A span equal to the limit belongs to the upper band.
        const std::pair<qint64, double> rows[] = {
            { 0, 10 },      { 799, 10 },     { 800, 100 },    { 1999, 100 },
            { 2000, 200 },  { 3999, 200 },   { 4000, 500 },   { 6999, 500 },
            { 7000, 1000 }, { 14999, 1000 }, { 15000, 2000 }, { 90000, 2000 }
        };
        for (const auto &[span, division] : rows)
            QTest::addRow("%lld ms", span) << span << division;
    }

    void timePerDivision()
    {
        QFETCH(qint64, span);
        QFETCH(double, division);

        m_presenter->set_paused(true);
        // Works without any recorded data: the division depends on the span alone.
        m_presenter->setWindow(1000, 1000 + span);
        QCOMPARE(m_presenter->timePerDivisionMs(), division);

        // While live the default window length decides.
        m_presenter->set_paused(false);
        // This setter does not recalculate the division; the setWindow call below does. Its own
        // span of 1 ms would give 10, so the longer rows show that the default length is what
        // counts.
        m_presenter->set_defaultRealTimeWindowMs(double(span));
        m_presenter->setWindow(0, 1);
        QCOMPARE(m_presenter->timePerDivisionMs(), division);
    }

    void pinsAndSetWindow()
    {
        recordAt({ 50000 });
        // Start and end both jump to the present, so the window is empty at first and then grows
        // with the data.
        m_presenter->pinWindowStartToNow();
        const double pinnedStart = m_presenter->windowStartTimeMs();
        QCOMPARE(m_presenter->windowEndTimeMs(), pinnedStart);
        QCOMPARE(m_presenter->windowTotalTimeMs(), 0.0);
        // The end follows the new batch, the pinned start stays.
        recordAt({ 50500 });
        QCOMPARE(m_presenter->windowStartTimeMs(), pinnedStart);
        QVERIFY(m_presenter->windowEndTimeMs() >= 50500);

        m_presenter->pinWindowEndToNow();
        const double pinnedEnd = m_presenter->windowEndTimeMs();
        // With both ends pinned, the length is simply their distance and no longer the default
        // one.
        QCOMPARE(m_presenter->windowTotalTimeMs(), pinnedEnd - pinnedStart);
        // Pinned, the XY series is the window's, without margin: no sample before the newest
        // lies in it, so it is the flat line of four numbers rather than the newest value.
        TraceData data;
        m_presenter->getXySeries(0, plain(1).raw(), plain(1).raw(), data);
        QCOMPARE(data.yValues.size(), 4);
        // The value is 0 because recordAt counts from 0 again in each call, so the sample at 50500
        // has the value 0.
        QCOMPARE(data.yValues.at(3), 0.0f);

        // setWindow releases the start pin only.
        m_presenter->setWindow(0, 1);
        recordAt({ 60000 });
        QCOMPARE(m_presenter->windowEndTimeMs(), pinnedEnd);
        // The start follows the live time again at the default distance, 60000 - 10000, while the
        // end is still held near 50500. The length is therefore the distance between the two and
        // not 10,000.
        QVERIFY(m_presenter->windowStartTimeMs() >= 50000);
        QCOMPARE(m_presenter->windowStartTimeMs(),
                 m_presenter->windowEndTimeMs() - m_presenter->windowTotalTimeMs());
        m_presenter->unpinWindow();
        // Releasing the pins takes effect at once, without waiting for another batch.
        QVERIFY(m_presenter->windowEndTimeMs() >= 60000);
    }

    void loadedFileSetsTheWindow()
    {
        recordAt({ 1000, 1100, 1200, 1300 });
        // The space and the # test the way through QUrl: an unescaped # would start a fragment and
        // cut the name short.
        const QString file = m_catalogue->folder() + QStringLiteral("/my run #1.dlf");
        QVERIFY(m_presenter->saveToFile(QUrl::fromLocalFile(file)));
        m_presenter->set_paused(true);
        // Empties the log so that what is compared below can only have come from the file.
        m_presenter->clearDataLogger();
        QCOMPARE(m_logger->length(), 0);

        QSignalSpy updated(m_presenter.get(), &PlotDataSource::updated);
        QVERIFY(m_presenter->loadFromFile(QUrl::fromLocalFile(file)));
        QCOMPARE(m_presenter->lastOpenedLogName(), QStringLiteral("my run #1.dlf"));
        // Loading ends following, since the window now belongs to the file: its first and last
        // sample become the manual window.
        QVERIFY(!m_presenter->followNewData());
        QCOMPARE(manual(), Window(1000, 1300));
        QCOMPARE(shown(), Window(1000, 1300));
        QCOMPARE(m_presenter->loggedStartTimeMs(), 1000.0);
        QCOMPARE(m_presenter->loggedEndTimeMs(), 1300.0);
        QCOMPARE(m_presenter->loggedTotalTimeMs(), 300.0);
        // A span of 300 ms lies in the lowest band of the division table.
        QCOMPARE(m_presenter->timePerDivisionMs(), 10.0);
        QVERIFY(!updated.isEmpty());
        // The load stopped the logger's recording; the presenter's switch is one-way.
        QVERIFY(!m_logger->recordNewData());

        // The manual window's series with its margin, times relative to the window end.
        TraceData data;
        m_presenter->getTimeSeries(0, plain(1).raw(), data);
        // The newest sample, 1300, is left out, and the one from 1200, really at -100, is moved to
        // the window end.
        QCOMPARE(text(data.yValues), QStringLiteral("-300 0 -200 1 0 2"));

        // The visible window alone goes to a file.
        m_presenter->setWindow(1100, 1200);
        const QString part = m_catalogue->folder() + QStringLiteral("/part.dlf");
        QVERIFY(m_presenter->saveVisibleWindowToFile(QUrl::fromLocalFile(part)));
        // A logger without a channel manager can still read a file, which allows a check that does
        // not involve the presenter's own logger.
        DataLogger check(nullptr);
        QVERIFY(check.loadDataLogFile(part));
        // Both window ends are inclusive, and the samples keep their original times in the file.
        QCOMPARE(check.timestamps(), QList<TimestampMs>({ 1100, 1200 }));

        // Resuming forgets the name and records afresh.
        m_presenter->set_paused(false);
        QVERIFY(m_presenter->lastOpenedLogName().isEmpty());
        // Here the loaded samples are dropped. A resume after an ordinary pause keeps the samples
        // and goes on behind them.
        QCOMPARE(m_logger->length(), 0);
        QVERIFY(m_logger->recordNewData());
    }

    // The window's read: the file is read and checked off the GUI thread, so the call returns
    // with the recording untouched and the status showing the file; what lands is what
    // loadFromFile shows.
    void windowReadTakesTheFileOffTheGuiThread()
    {
        recordAt({ 1000, 1100, 1200, 1300 });
        const QString file = m_catalogue->folder() + QStringLiteral("/run.dlf");
        QVERIFY(m_presenter->saveToFile(QUrl::fromLocalFile(file)));
        m_presenter->set_paused(true);
        m_presenter->clearDataLogger();

        // Both spies are set up before the read starts, so neither its stage nor its result can be
        // missed.
        QSignalSpy read(m_presenter.get(), &DataLoggerPresenter::dataLogRead);
        QSignalSpy stage(m_presenter.get(), &DataLoggerPresenter::fileReadStageChanged);
        m_presenter->readFile(QUrl::fromLocalFile(file));
        QCOMPARE(m_presenter->fileReadStage(), QStringLiteral("Reading run.dlf..."));
        QCOMPARE(m_logger->length(), 0);
        // The result is delivered through the event loop, which has not run since the call, so the
        // state at this point is the same however fast the read is.
        QVERIFY(read.isEmpty());

        QVERIFY(read.wait());
        QCOMPARE(read.first().at(1).toBool(), true);
        QVERIFY(m_presenter->fileReadStage().isEmpty());
        // One change when the file name is shown and one when it is cleared.
        QCOMPARE(stage.size(), 2);
        QCOMPARE(m_logger->timestamps(), QList<TimestampMs>({ 1000, 1100, 1200, 1300 }));
        QCOMPARE(m_presenter->lastOpenedLogName(), QStringLiteral("run.dlf"));
        QCOMPARE(manual(), Window(1000, 1300));
        QCOMPARE(m_logger->lastOpenedLogPath(), file);

        // A refused file leaves what is shown, and says why.
        const QString broken = m_catalogue->folder() + QStringLiteral("/broken.dlf");
        QFile junk(broken);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a data log");
        // Closing writes the buffered text out, so the reader finds the complete contents.
        junk.close();
        m_presenter->readFile(QUrl::fromLocalFile(broken));
        // Waits for the next result; the one of the first file is already in the spy, which is why
        // last() is used below.
        QVERIFY(read.wait());
        QCOMPARE(read.last().at(1).toBool(), false);
        QVERIFY(!read.last().at(2).toString().isEmpty());
        QCOMPARE(m_presenter->lastOpenedLogName(), QStringLiteral("run.dlf"));
        // The four samples of the first file remain: a file that is refused does not clear the
        // log.
        QCOMPARE(m_logger->length(), 4);
    }

    void missingFileLeavesTheRecording()
    {
        recordAt({ 1000, 1100 });
        m_presenter->set_paused(true);
        const QUrl missing = QUrl::fromLocalFile(m_catalogue->folder() + "/none.dlf");
        QVERIFY(!m_presenter->loadFromFile(missing));
        // The name is that of what is shown, the recording, not of the refused file.
        QVERIFY(m_presenter->lastOpenedLogName().isEmpty());
        QCOMPARE(m_logger->length(), 2);
        // The frozen live window is still clamped to the logged span.
        QCOMPARE(manual(), Window(1000, 1100));
        // A target in a folder that does not exist is reported by the return value; the folder is
        // not created.
        QVERIFY(!m_presenter->saveToFile(
                QUrl::fromLocalFile(m_catalogue->folder() + "/no/such/folder.dlf")));
    }

    void clearAnnouncesDataCleared()
    {
        recordAt({ 1000, 1100 });
        // Set up after the recording, so the count below covers the clear alone.
        QSignalSpy updated(m_presenter.get(), &PlotDataSource::updated);
        // Has to be announced before the call that logs it. It is also a check: the test fails if
        // the message does not appear.
        QTest::ignoreMessage(QtInfoMsg, "Clearing data log");
        m_presenter->clearDataLogger();
        // Exactly one update, so a plot is not redrawn several times for one clear.
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.at(0).at(0).value<PlotUpdateReason>(), DataCleared);
        QCOMPARE(m_logger->length(), 0);
    }

    void plainPropertiesNotifyOnChange()
    {
        QSignalSpy disabled(m_presenter.get(), &DataLoggerPresenter::globalRenderDisableChanged);
        QVERIFY(m_presenter->set_globalRenderDisable(true));
        QVERIFY(!m_presenter->set_globalRenderDisable(true));
        // The second call set the same value, so it returned false and sent no signal.
        QCOMPARE(disabled.size(), 1);
        QVERIFY(m_presenter->set_followNewData(false));
        QVERIFY(!m_presenter->set_followNewData(false));
        // 10,000 is the initial length, so nothing changes.
        QVERIFY(!m_presenter->set_defaultRealTimeWindowMs(10000));
    }
};

// Needs an event loop for the queued signals but no GUI, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestDataLoggerPresenter)
#include "tst_dataloggerpresenter.moc"
