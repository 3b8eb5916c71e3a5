/*
 * Drives a ReleaseNotesPresenter against a local release history service and checks the list it
 * shows, the errors it reports and when it calls the notes new. init() forgets the stored hash,
 * starts a service with two releases and writes its address to the settings, so a test makes its
 * presenter only after that. fetch() then runs one refresh through to its end. The hash in the
 * settings is the one thing that passes from one presenter to the next, and tests use it to play
 * an earlier and a later run of the application.
 */
#include "releasehistoryservice.h"
#include "releasenotespresenter.h"
#include "temporarysettings.h"

#include <memory>

#include <QAbstractItemModelTester>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using TestSupport::TemporarySettings;

namespace {

// One entry of the service's list. Tests that change a single field later insert under these same
// keys, so a renamed key has to be renamed there too.
QJsonObject release(const QString &version, const QString &channel, const QString &publishedAt,
                    const QString &notes, const QString &issues)
{
    return { { QStringLiteral("version"), version },
             { QStringLiteral("channel"), channel },
             { QStringLiteral("published_at"), publishedAt },
             { QStringLiteral("release_notes"), notes },
             { QStringLiteral("known_issues"), issues } };
}

// Newest release first, and the older one has empty known issues so that the empty case is
// covered. firstFetch() spells out these texts in its expected hash, and whatCountsAsNew_data()
// cuts the first notes in the middle of "splits", so a change here has to be carried to both.
QJsonArray history()
{
    return { release("1.1.1", "stable", "2025-03-14T07:05:02Z", "## Fixes\n- lap splits", "none"),
             release("1.1.0", "stable", "2025-01-02T10:00:00Z", "## New\n- crash reports", "") };
}

// A new QSettings reads what the presenter has written through its own. With nothing stored the
// result is an empty array.
QByteArray storedHash()
{
    return QSettings().value(QLatin1String(ReleaseNotesPresenter::manifestHashSetting)).toByteArray();
}

// Finds the role's number from its name, then reads that role from each row. An unknown name gives
// 0, which is Qt::DisplayRole; the model has no data for it, so the result is one empty string per
// row and the comparison fails.
QStringList column(const QAbstractItemModel &model, const QByteArray &role)
{
    QStringList values;
    const int roleId = model.roleNames().key(role);
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row, 0), roleId).toString());
    return values;
}

}

class TestReleaseNotes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstFetch();
    void replyThatIsNoHistory_data();
    void replyThatIsNoHistory();
    void refreshTwiceSendsOneRequest();
    void whatCountsAsNew_data();
    void whatCountsAsNew();
    void publishedDate_data();
    void publishedDate();
    void dismissOnlyWhenNew();
    void betaBuildAsksForTheBetaChannel();

private:
    /// Refreshes and waits until the reply was handled.
    bool fetch(ReleaseNotesPresenter &presenter);
    std::unique_ptr<ReleaseNotesPresenter> makePresenter(bool beta = false);

    // A member, so it is in place before the first test and until after the last one. If it is not
    // valid, initTestCase() fails and no test runs.
    TemporarySettings m_settings;
    std::unique_ptr<ReleaseHistoryService> m_service;
};

void TestReleaseNotes::initTestCase()
{
    QVERIFY(m_settings.isValid());
}

void TestReleaseNotes::init()
{
    // Makes each test and data row start as a first run, whatever hash the row before it stored.
    QSettings().remove(QLatin1String(ReleaseNotesPresenter::manifestHashSetting));
    m_service = std::make_unique<ReleaseHistoryService>();
    QVERIFY(m_service->listen());
    m_service->setItems(history());
    // Comes after listen(), since the address is that of the running service, and before a test
    // makes its presenter.
    QSettings().setValue(QLatin1String(ReleaseNotesPresenter::serviceUrlSetting),
                         m_service->baseUrl());
}

void TestReleaseNotes::cleanup()
{
    // The presenters are local to the tests, so they are gone before their service is.
    m_service.reset();
}

std::unique_ptr<ReleaseNotesPresenter> TestReleaseNotes::makePresenter(bool beta)
{
    // The product name ends up in the path of the request, and beta picks the channel in its
    // query, as the tests of the requests show.
    return std::make_unique<ReleaseNotesPresenter>(QStringLiteral("tavrellumaret"), beta);
}

bool TestReleaseNotes::fetch(ReleaseNotesPresenter &presenter)
{
    // True means the refresh ran to its end, not that it succeeded: replyThatIsNoHistory() uses it
    // for failing replies as well. loading() has to be true as soon as refresh() returns, and the
    // signal has to come exactly twice, the last time with false.
    QSignalSpy loading(&presenter, &ReleaseNotesPresenter::loadingChanged);
    presenter.refresh();
    if (!presenter.loading())
        return false;
    return QTest::qWaitFor([&] { return !presenter.loading(); }, 20000) &&
            loading.size() == 2 && !loading.last().first().toBool();
}

void TestReleaseNotes::firstFetch()
{
    const auto presenter = makePresenter();
    // Watches the model through the whole fetch and fails the test if its signals, indexes or row
    // counts contradict each other.
    QAbstractItemModelTester tester(presenter->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy news(presenter.get(), &ReleaseNotesPresenter::hasNewNotesChanged);
    QVERIFY(fetch(*presenter));

    QCOMPARE(m_service->requests(),
             QStringList { "GET /api/v1/products/tavrellumaret/release-history?channel=stable" });
    QCOMPARE(presenter->errorString(), QString());
    QCOMPARE(column(*presenter->model(), "version"), QStringList({ "1.1.1", "1.1.0" }));
    QCOMPARE(column(*presenter->model(), "channel"), QStringList({ "stable", "stable" }));
    QCOMPARE(column(*presenter->model(), "publishedAt"),
             QStringList({ "14 Mar 2025", "2 Jan 2025" }));
    QCOMPARE(column(*presenter->model(), "releaseNotes").first(),
             QStringLiteral("## Fixes\n- lap splits"));
    QCOMPARE(column(*presenter->model(), "knownIssues"), QStringList({ "none", "" }));

    // Nothing was stored before, so the first history is new; its hash covers the four texts
    // of each release in order, joined as they are.
    QCOMPARE(news.size(), 1);
    QVERIFY(presenter->hasNewNotes());
    // Version, channel, notes and known issues follow one another without a separator, and the
    // date is left out. The first release ends in "none"; the second adds nothing after its notes
    // because its known issues are empty.
    const QByteArray expected =
            QCryptographicHash::hash("1.1.1stable## Fixes\n- lap splitsnone"
                                     "1.1.0stable## New\n- crash reports",
                                     QCryptographicHash::Sha256)
                    .toHex();
    QCOMPARE(storedHash(), expected);

    // Outside the list of roles or rows there is nothing.
    const QModelIndex first = presenter->model()->index(0, 0);
    QVERIFY(!presenter->model()->data(first, Qt::DisplayRole).isValid());
    // The list is flat: a row has no children.
    QCOMPARE(presenter->model()->rowCount(first), 0);
}

void TestReleaseNotes::replyThatIsNoHistory_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("own"); // the application's own text, which a language translates

    // The status column chooses how the service fails: 0 sends the body, a positive number is sent
    // as the HTTP status, and a negative one means no answer at all. Only the rows with status 0
    // end in the application's own text.
    const QString invalid = QStringLiteral("Invalid release history");
    QTest::newRow("not JSON") << QByteArray("<html>maintenance</html>") << 0 << invalid << true;
    QTest::newRow("JSON array") << QByteArray("[{\"version\":\"9.9.9\"}]") << 0 << invalid
                                << true;
    QTest::newRow("object without items") << QByteArray("{\"releases\":[]}") << 0 << invalid
                                          << true;
    QTest::newRow("items that are no list") << QByteArray("{\"items\":{}}") << 0 << invalid
                                            << true;
    QTest::newRow("server error") << QByteArray() << 500 << QStringLiteral("server replied")
                                  << false;
    QTest::newRow("not found") << QByteArray() << 404 << QStringLiteral("server replied") << false;
    QTest::newRow("silent") << QByteArray() << -1 << QStringLiteral("canceled") << false;
}

void TestReleaseNotes::replyThatIsNoHistory()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, error);
    QFETCH(bool, own);

    const auto presenter = makePresenter();
    // The silent row ends through this timeout of one second, well within the 20 seconds that
    // fetch() waits.
    presenter->setTransferTimeout(1000);
    QAbstractItemModelTester tester(presenter->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A good fetch comes first, so there is a list and a hash to lose. Dismissing the notes makes
    // sure that a later sign of new notes could only come from the bad reply.
    QVERIFY(fetch(*presenter));
    presenter->dismissNewNotes();
    const QByteArray hash = storedHash();

    if (status > 0)
        m_service->setStatus(status);
    else if (status < 0)
        m_service->setSilent(true);
    else
        m_service->setBody(body);
    QSignalSpy news(presenter.get(), &ReleaseNotesPresenter::hasNewNotesChanged);
    QSignalSpy reset(presenter->model(), &QAbstractItemModel::modelReset);
    QVERIFY(fetch(*presenter));

    // The good list and the hash stay; the view shows the error.
    QVERIFY2(presenter->errorString().contains(error), qPrintable(presenter->errorString()));
    QCOMPARE(column(*presenter->model(), "version"), QStringList({ "1.1.1", "1.1.0" }));
    // The same versions could also be there after a reload; no reset shows that the model was not
    // filled again.
    QCOMPARE(reset.size(), 0);
    QCOMPARE(storedHash(), hash);
    QCOMPARE(news.size(), 0);
    QVERIFY(!presenter->hasNewNotes());

    // The language changes while the error is shown: the application's own words follow it.
    {
        class Capitals : public QTranslator
        {
        public:
            // Changes only the presenter's own texts, so "Invalid release history" becomes
            // "INVALID RELEASE HISTORY". A null string for any other context means no translation,
            // which leaves the network's messages as they are.
            QString translate(const char *context, const char *sourceText, const char *,
                              int) const override
            {
                return qstrcmp(context, "ReleaseNotesPresenter") == 0
                        ? QString::fromUtf8(sourceText).toUpper()
                        : QString();
            }
            // A translator with no file loaded counts as empty, and installTranslator() returns
            // false for an empty one.
            bool isEmpty() const override { return false; }
        } capitals;
        const QString shown = presenter->errorString();
        QVERIFY(QCoreApplication::installTranslator(&capitals));
        // No refresh lies between the two readings, so the presenter must not keep the error as
        // text already translated.
        QCOMPARE(presenter->errorString(), own ? shown.toUpper() : shown);
        QVERIFY(QCoreApplication::removeTranslator(&capitals));
        QCOMPARE(presenter->errorString(), shown);
    }

    // A later refresh clears the error.
    m_service->setStatus(0);
    m_service->setSilent(false);
    m_service->setItems(history());
    // The error has to be gone when refresh() returns, before any reply, and with a single signal.
    // The last check makes sure that the good reply does not bring it back.
    QSignalSpy errors(presenter.get(), &ReleaseNotesPresenter::errorStringChanged);
    presenter->refresh();
    QCOMPARE(presenter->errorString(), QString());
    QCOMPARE(errors.size(), 1);
    QTRY_VERIFY(!presenter->loading());
    QCOMPARE(presenter->errorString(), QString());
}

void TestReleaseNotes::refreshTwiceSendsOneRequest()
{
    const auto presenter = makePresenter();
    QSignalSpy loading(presenter.get(), &ReleaseNotesPresenter::loadingChanged);
    presenter->refresh();
    presenter->refresh();
    // The second call finds a request under way and changes nothing. The requests are counted only
    // after loading has ended, when a second one would have had time to show.
    QCOMPARE(loading.size(), 1);
    QTRY_VERIFY(!presenter->loading());
    QCOMPARE(m_service->requests().size(), 1);
    QCOMPARE(presenter->model()->rowCount(), 2);
}

void TestReleaseNotes::whatCountsAsNew_data()
{
    QTest::addColumn<QJsonArray>("next");
    QTest::addColumn<bool>("isNew");

    const QJsonArray base = history();
    QTest::newRow("the same history") << base << false;

    // toObject() returns a copy, so a changed release has to be put back with replace(). The
    // arrays are copies too, and base stays as it was for the rows below.
    QJsonArray republished = base;
    QJsonObject first = republished.at(0).toObject();
    first.insert(QStringLiteral("published_at"), QStringLiteral("2025-03-20T00:00:00Z"));
    republished.replace(0, first);
    QTest::newRow("only a date changed") << republished << false;

    // The notes' last characters moved to the start of the known issues.
    QJsonArray shifted = base;
    first = shifted.at(0).toObject();
    // "lap spl" followed by "itsnone" is the same run of characters as "lap splits" followed by
    // "none", so the hash does not change and the notes do not count as new.
    first.insert(QStringLiteral("release_notes"), QStringLiteral("## Fixes\n- lap spl"));
    first.insert(QStringLiteral("known_issues"), QStringLiteral("itsnone"));
    shifted.replace(0, first);
    QTest::newRow("text moved across the join") << shifted << false;

    // The hash takes the releases in the order of the reply, so the same two swapped give another
    // hash.
    QTest::newRow("order changed") << QJsonArray { base.at(1), base.at(0) } << true;

    QJsonArray added = base;
    added.prepend(release("1.2.0", "stable", "2025-05-01T08:00:00Z", "## New\n- more", ""));
    QTest::newRow("a new release") << added << true;

    QJsonArray noted = base;
    first = noted.at(1).toObject();
    first.insert(QStringLiteral("known_issues"), QStringLiteral("- slow start"));
    noted.replace(1, first);
    QTest::newRow("a known issue added") << noted << true;
}

void TestReleaseNotes::whatCountsAsNew()
{
    QFETCH(QJsonArray, next);
    QFETCH(bool, isNew);

    {
        // An earlier run saw the first history.
        const auto earlier = makePresenter();
        // This first fetch stores the hash that the next presenter compares with. The block ends
        // the earlier presenter before the service changes its list.
        QVERIFY(fetch(*earlier));
        QVERIFY(earlier->hasNewNotes());
    }
    const QByteArray seen = storedHash();

    m_service->setItems(next);
    const auto presenter = makePresenter();
    QSignalSpy news(presenter.get(), &ReleaseNotesPresenter::hasNewNotesChanged);
    QVERIFY(fetch(*presenter));
    QCOMPARE(presenter->hasNewNotes(), isNew);
    QCOMPARE(news.size(), isNew ? 1 : 0);
    QCOMPARE(storedHash() != seen, isNew);
    // The list follows the reply even when nothing counts as new; only the notice depends on the
    // hash.
    QCOMPARE(presenter->model()->rowCount(), int(next.size()));

    // The new hash was stored at once: the run after this one stays quiet.
    const auto later = makePresenter();
    QVERIFY(fetch(*later));
    QVERIFY(!later->hasNewNotes());
}

void TestReleaseNotes::publishedDate_data()
{
    QTest::addColumn<QString>("publishedAt");
    QTest::addColumn<QString>("shown");

    QTest::newRow("UTC") << "2025-03-14T07:05:02Z" << "14 Mar 2025";
    // This is 21:30 UTC, so converting it to a zone three hours or more ahead would show 5 Mar.
    // The date is taken as written, with the time and offset dropped.
    QTest::newRow("own offset keeps its own date") << "2025-03-04T23:30:00+02:00" << "4 Mar 2025";
    QTest::newRow("no zone") << "2024-12-31T23:59:59" << "31 Dec 2024";
    // Text that cannot be read as a date is shown unchanged.
    QTest::newRow("not a date") << "soon" << "soon";
    QTest::newRow("empty") << "" << "";
}

void TestReleaseNotes::publishedDate()
{
    QFETCH(QString, publishedAt);
    QFETCH(QString, shown);
    // Month names stay English in any language.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German));
    m_service->setItems({ release("next", "beta", publishedAt, "", "") });
    const auto presenter = makePresenter();
    QVERIFY(fetch(*presenter));
    QLocale::setDefault(previous);
    QCOMPARE(column(*presenter->model(), "publishedAt"), QStringList { shown });
}

void TestReleaseNotes::dismissOnlyWhenNew()
{
    const auto presenter = makePresenter();
    QSignalSpy news(presenter.get(), &ReleaseNotesPresenter::hasNewNotesChanged);
    // With nothing new to dismiss, the call sends no signal.
    presenter->dismissNewNotes();
    QCOMPARE(news.size(), 0);

    QVERIFY(fetch(*presenter));
    const QByteArray hash = storedHash();
    presenter->dismissNewNotes();
    // One signal from the fetch with true, one from the dismissal with false.
    QCOMPARE(news.size(), 2);
    QCOMPARE(news.last().first().toBool(), false);
    QVERIFY(!presenter->hasNewNotes());
    // Dismissing leaves the hash alone, as the fetch has already stored it.
    QCOMPARE(storedHash(), hash);
}

void TestReleaseNotes::betaBuildAsksForTheBetaChannel()
{
    const auto presenter = makePresenter(true);
    QVERIFY(fetch(*presenter));
    QCOMPARE(m_service->requests(),
             QStringList { "GET /api/v1/products/tavrellumaret/release-history?channel=beta" });
}

// The presenter, its model and the service need no window, so a QCoreApplication is enough and the
// test runs without a display.
QTEST_GUILESS_MAIN(TestReleaseNotes)
#include "tst_releasenotes.moc"
