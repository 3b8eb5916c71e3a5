/*
 * Drives a PagePresenter through page openings, back, forward and reset steps, and checks the
 * current page, the two navigation flags and the signals sent along the way. The history cases are
 * rows of a table: history_data() lists the steps and the expected outcome, and history() replays
 * them on a fresh presenter while a lambda records the pages announced. A separate test puts spies
 * around reset(), because the table does not look at the flag signals.
 */
#include "pagepresenter.h"

#include <QSignalSpy>
#include <QTest>

class TestPagePresenter : public QObject
{
    Q_OBJECT

private slots:
    void startsAtHome();
    void history_data();
    void history();
    void resetEmitsOnlyForFlagsThatChange();
};

void TestPagePresenter::startsAtHome()
{
    PagePresenter pages;
    QCOMPARE(pages.currentPage(), QStringLiteral("home"));
    QVERIFY(!pages.canGoBack());
    QVERIFY(!pages.canGoForward());
}

void TestPagePresenter::history_data()
{
    // Steps: a page key opens that page; "<" goes back, ">" forward, "reset" resets.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("pagesShown"); // every currentPageChanged, in order
    QTest::addColumn<bool>("canGoBack");
    QTest::addColumn<bool>("canGoForward");

    QTest::newRow("first page has no way back")
            << QStringList { "liveData", "<" } << QStringList { "liveData" } << false << false;
    QTest::newRow("back") << QStringList { "liveData", "deviceSettings", "<" }
                          << QStringList { "liveData", "deviceSettings", "liveData" } << false
                          << true;
    QTest::newRow("back, forward")
            << QStringList { "liveData", "deviceSettings", "<", ">" }
            << QStringList { "liveData", "deviceSettings", "liveData", "deviceSettings" } << true
            << false;
    QTest::newRow("forward with nothing ahead")
            << QStringList { "liveData", ">", ">" } << QStringList { "liveData" } << false << false;
    // After a, b, c and two steps back the current page is a. Opening d replaces b and c, so the
    // last ">" finds nothing, while one step back to a remains.
    QTest::newRow("opening a page drops what lay ahead")
            << QStringList { "a", "b", "c", "<", "<", "d", ">" }
            << QStringList { "a", "b", "c", "b", "a", "d" } << true << false;
    QTest::newRow("two steps back, one forward")
            << QStringList { "a", "b", "c", "<", "<", ">" }
            << QStringList { "a", "b", "c", "b", "a", "b" } << true << true;
    // The second b is an entry of its own but announces nothing, as the page shown stays b. Going
    // back moves from the second b to the first, again silently, with a still behind and the
    // second b ahead.
    QTest::newRow("same page twice takes two steps to leave")
            << QStringList { "a", "b", "b", "<" } << QStringList { "a", "b" } << true << true;
    QTest::newRow("same page twice, then back twice")
            << QStringList { "a", "b", "b", "<", "<" } << QStringList { "a", "b", "a" } << false
            << true;
    // Opening home at the start announces nothing, since it is already shown, yet the step back
    // from a can return to it.
    QTest::newRow("opening home explicitly puts it in the history")
            << QStringList { "home", "a", "<", "<" } << QStringList { "a", "home" } << false
            << true;
    QTest::newRow("reset forgets the history")
            << QStringList { "a", "b", "<", "reset", "<", ">" }
            << QStringList { "a", "b", "a", "home" } << false << false;
}

void TestPagePresenter::history()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, pagesShown);
    QFETCH(bool, canGoBack);
    QFETCH(bool, canGoForward);

    PagePresenter pages;
    QStringList shown;
    connect(&pages, &PagePresenter::currentPageChanged, this,
            [&shown](const QString &page) { shown << page; });
    for (const QString &step : std::as_const(steps)) {
        if (step == QLatin1String("<"))
            pages.goBack();
        else if (step == QLatin1String(">"))
            pages.goForward();
        else if (step == QLatin1String("reset"))
            pages.reset();
        else
            pages.setPage(step);
    }

    QCOMPARE(shown, pagesShown);
    // last() needs a non-empty list, so a row must expect at least one announced page.
    QCOMPARE(pages.currentPage(), pagesShown.last());
    QCOMPARE(pages.canGoBack(), canGoBack);
    QCOMPARE(pages.canGoForward(), canGoForward);
}

void TestPagePresenter::resetEmitsOnlyForFlagsThatChange()
{
    PagePresenter pages;
    pages.setPage(QStringLiteral("a"));
    pages.setPage(QStringLiteral("b"));
    QVERIFY(pages.canGoBack());
    QVERIFY(!pages.canGoForward());

    // Created once both pages are open, so the spies count what reset() sends and not the opening.
    QSignalSpy back(&pages, &PagePresenter::canGoBackChanged);
    QSignalSpy forward(&pages, &PagePresenter::canGoForwardChanged);
    QSignalSpy page(&pages, &PagePresenter::currentPageChanged);
    pages.reset();
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.at(0).at(0).toBool(), false);
    QCOMPARE(forward.size(), 0);
    QCOMPARE(page.size(), 1);
    QCOMPARE(page.at(0).at(0).toString(), QStringLiteral("home"));

    // Already at home with no history, a second reset must stay silent, so the counts remain at 1.
    pages.reset();
    QCOMPARE(back.size(), 1);
    QCOMPARE(page.size(), 1);
}

QTEST_GUILESS_MAIN(TestPagePresenter)

#include "tst_pagepresenter.moc"
