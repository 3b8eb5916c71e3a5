/*
 * Checks a hold-off period against a clock that the test supplies and moves by hand, so the limit
 * is exact to the millisecond and nothing sleeps. A second test uses the default clock with one
 * hour, too long to run out midway.
 */
#include "discoveryholdoff.h"

#include <QTest>

using namespace std::chrono_literals;

class TestDiscoveryHoldOff : public QObject
{
    Q_OBJECT

private slots:
    void holdsForThreeSecondsAfterStart();
    void followsTheSystemClock();
};

void TestDiscoveryHoldOff::holdsForThreeSecondsAfterStart()
{
    std::chrono::milliseconds now { 1'000'000 };
    DiscoveryHoldOff holdOff([&now] { return now; });
    QVERIFY(holdOff.hasExpired());

    holdOff.start();
    QVERIFY(!holdOff.hasExpired());
    now += 2999ms;
    QVERIFY(!holdOff.hasExpired());
    now += 1ms;
    QVERIFY(holdOff.hasExpired());

    // A new start counts from its own moment.
    now += 500ms;
    holdOff.start();
    now += 2999ms;
    QVERIFY(!holdOff.hasExpired());
    // One millisecond is still left here, so only clear() can explain the expiry that follows.
    holdOff.clear();
    QVERIFY(holdOff.hasExpired());

    holdOff.start(10ms);
    now += 9ms;
    QVERIFY(!holdOff.hasExpired());
    now += 1ms;
    QVERIFY(holdOff.hasExpired());
}

void TestDiscoveryHoldOff::followsTheSystemClock()
{
    DiscoveryHoldOff holdOff;
    QVERIFY(holdOff.hasExpired());
    holdOff.start(1h);
    QVERIFY(!holdOff.hasExpired());
    holdOff.clear();
    QVERIFY(holdOff.hasExpired());
}

QTEST_GUILESS_MAIN(TestDiscoveryHoldOff)
#include "tst_discoveryholdoff.moc"
