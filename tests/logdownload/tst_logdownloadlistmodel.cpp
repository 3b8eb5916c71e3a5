/*
 * Checks the list model behind the log download page: how it splits a log's file name into prefix,
 * duration and local start time, and how it tracks a download in its row. The tests share one
 * model, and each replaces the rows with setLogs before it looks at them. A download is first tied
 * to a row by name through markDownloadStarted; progress and clearing then find the row by the
 * download id. The dataChanged signals are checked along with the values, since views redraw from
 * them.
 */
#include "logdownloadlistmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// The zone is Europe/London (set by the test's environment): names carry UTC, rows show local.
class TestLogDownloadListModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rolesAndInvalidIndexes();
    void nameParts_data();
    void nameParts();
    void daySuffixes_data();
    void daySuffixes();
    void languages_data();
    void languages();
    void operationsChangeTheFirstRowOfThatName();
    void progress_data();
    void progress();
    void unknownNameOrIdSendsNothing();

private:
    static LogEntry entry(const QString &name, qint64 size = 0);
    QVariant cell(int row, LogDownloadListModel::Role role) const;

    // Shared by all tests, so rows stay in place until the next setLogs. A new test has to set its
    // own rows first.
    LogDownloadListModel m_model;
};

void TestLogDownloadListModel::initTestCase()
{
    // The expected times below hold for this zone alone. A failure here keeps the other tests from
    // running, which points to the environment and not to the model.
    QCOMPARE(qgetenv("TZ"), QByteArray("Europe/London"));
    // Parented to the test object so that it outlives this function and checks the model's signals
    // and indexes through all the tests that follow.
    new QAbstractItemModelTester(&m_model, QAbstractItemModelTester::FailureReportingMode::QtTest,
                                 this);
}

// Builds a row that has not been downloaded. Tests vary the name and size; the hash is a fixed
// filler, and the status is the starting value that later checks compare with.
LogEntry TestLogDownloadListModel::entry(const QString &name, qint64 size)
{
    LogEntry log;
    log.name = name;
    log.size = size;
    log.xxhash = QStringLiteral("0123456789abcdef");
    log.syncStatus = QStringLiteral("NotDownloaded");
    return log;
}

QVariant TestLogDownloadListModel::cell(int row, LogDownloadListModel::Role role) const
{
    return m_model.data(m_model.index(row, 0), role);
}

void TestLogDownloadListModel::rolesAndInvalidIndexes()
{
    // The numbers are written out instead of taken from the enum, so that inserting or reordering
    // a role shows up here. They start at 257, one above Qt::UserRole.
    const QHash<int, QByteArray> expected {
        { 257, "name" },       { 258, "size" },
        { 259, "syncStatus" }, { 260, "extraLogInfoAvailable" },
        { 261, "logPrefix" },  { 262, "logTime" },
        { 263, "logDate" },    { 264, "logDuration" },
        { 265, "downloadId" }, { 266, "progress" },
        { 267, "received" },   { 268, "total" },
    };
    QCOMPARE(m_model.roleNames(), expected);

    m_model.setLogs({ entry("bench-30s-20240502-080001.tvlo", 4096) });
    QCOMPARE(m_model.rowCount(), 1);
    // The list is flat: a row used as parent has no children.
    QCOMPARE(m_model.rowCount(m_model.index(0, 0)), 0);
    QCOMPARE(cell(0, LogDownloadListModel::SizeRole), QVariant(qlonglong(4096)));
    QCOMPARE(cell(0, LogDownloadListModel::SyncStatusRole), QVariant("NotDownloaded"));
    // Only the roles of the table answer, and only for rows that exist.
    QVERIFY(!m_model.data(m_model.index(0, 0), Qt::DisplayRole).isValid());
    // 300 lies beyond the last role, 268.
    QVERIFY(!m_model.data(m_model.index(0, 0), 300).isValid());
    QVERIFY(!m_model.data(m_model.index(1, 0), LogDownloadListModel::NameRole).isValid());
    QVERIFY(!m_model.data(QModelIndex(), LogDownloadListModel::NameRole).isValid());
}

// The expected form is prefix, seconds, UTC date and UTC time, as in
// bench-30s-20240502-080001.tvlo. A name that does not fit it gives false, empty texts and
// duration 0. One that fits but holds an impossible date keeps its prefix and duration and loses
// only the time and date.
void TestLogDownloadListModel::nameParts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("extra");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");

    // 08:00 UTC in May is 09:00 summer time.
    QTest::newRow("usual form") << "bench-30s-20240502-080001.tvlo" << true << "bench" << 30
                                << "9:00AM"
                                << "Thu 2nd May 2024";
    // In winter local time equals UTC, so 13:45 is shown as 1:45PM.
    QTest::newRow("afternoon in winter")
            << "lap-1s-20240101-134500.tvlo" << true << "lap" << 1 << "1:45PM"
            << "Mon 1st January 2024";
    QTest::newRow("zero seconds") << "x-0s-20241111-000000.tvlo" << true << "x" << 0 << "12:00AM"
                                  << "Mon 11th November 2024";
    // 23:15 UTC in June is 00:15 local time, so the weekday and the day must both be taken after
    // the conversion.
    QTest::newRow("local date is the next day")
            << "x-5s-20240615-231500.tvlo" << true << "x" << 5 << "12:15AM"
            << "Sun 16th June 2024";
    // 01:30 UTC on the morning the clocks go forward: 01:30 does not exist on the local clock,
    // 02:30 local does.
    QTest::newRow("start inside the local clock change")
            << "x-1s-20240331-013000.tvlo" << true << "x" << 1 << "2:30AM"
            << "Sun 31st March 2024";
    // The prefix runs up to the last duration group, so the earlier "-10s" stays part of it.
    QTest::newRow("several duration groups: the last one counts")
            << "a-10s-b-20s-20240101-120000.tvlo" << true << "a-10s-b" << 20 << "12:00PM"
            << "Mon 1st January 2024";
    QTest::newRow("impossible month") << "x-5s-20241301-000000.tvlo" << true << "x" << 5 << ""
                                      << "";
    QTest::newRow("impossible hour") << "x-5s-20240101-250000.tvlo" << true << "x" << 5 << ""
                                     << "";
    // 99999999999 is above the int limit of 2147483647. The duration falls back to 0, while the
    // rest of the name is still used.
    QTest::newRow("duration beyond int")
            << "x-99999999999s-20240101-120000.tvlo" << true << "x" << 0 << "12:00PM"
            << "Mon 1st January 2024";
    QTest::newRow("other extension") << "x-5s-20240101-120000.log" << false << "" << 0 << ""
                                     << "";
    QTest::newRow("no duration group") << "x-20240101-120000.tvlo" << false << "" << 0 << ""
                                       << "";
    QTest::newRow("no prefix") << "-5s-20240101-120000.tvlo" << false << "" << 0 << ""
                               << "";
    QTest::newRow("empty name") << "" << false << "" << 0 << ""
                                << "";
}

void TestLogDownloadListModel::nameParts()
{
    QFETCH(QString, name);
    m_model.setLogs({ entry(name) });
    QTEST(cell(0, LogDownloadListModel::ExtraLogInfoAvailableRole).toBool(), "extra");
    QTEST(cell(0, LogDownloadListModel::LogPrefixRole).toString(), "prefix");
    // The type is checked apart from the value, because an invalid variant would also convert to
    // 0. Names that do not fit must still give an int.
    QCOMPARE(cell(0, LogDownloadListModel::LogDurationRole).typeId(), QMetaType::Int);
    QTEST(cell(0, LogDownloadListModel::LogDurationRole).toInt(), "duration");
    QTEST(cell(0, LogDownloadListModel::LogTimeRole).toString(), "time");
    QTEST(cell(0, LogDownloadListModel::LogDateRole).toString(), "date");
    QCOMPARE(cell(0, LogDownloadListModel::NameRole).toString(), name);
}

void TestLogDownloadListModel::daySuffixes_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("expected");
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3; 21, 22 and 23 go back to the usual
    // endings.
    const QList<QPair<int, QString>> days { { 1, "1st" },   { 2, "2nd" },   { 3, "3rd" },
                                            { 4, "4th" },   { 11, "11th" }, { 12, "12th" },
                                            { 13, "13th" }, { 21, "21st" }, { 22, "22nd" },
                                            { 23, "23rd" }, { 31, "31st" } };
    for (const auto &[day, text] : days)
        QTest::addRow("%d", day) << day << text;
}

void TestLogDownloadListModel::daySuffixes()
{
    QFETCH(int, day);
    // The day is padded to two digits, so 3 becomes 20240103. Noon in January keeps the local date
    // equal to the one in the name.
    m_model.setLogs(
            { entry(QStringLiteral("x-1s-202401%1-120000.tvlo").arg(day, 2, 10, QChar('0'))) });
    const QString date = cell(0, LogDownloadListModel::LogDateRole).toString();
    // The date splits at spaces: in "Wed 3rd January 2024" part 1 is "3rd", and part 2 onwards is
    // "January 2024".
    QTEST(date.section(' ', 1, 1), "expected");
    QCOMPARE(date.section(' ', 2), QStringLiteral("January 2024"));
}

void TestLogDownloadListModel::languages_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("British English") << "en_GB";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("French") << "fr_FR";
    QTest::newRow("Japanese") << "ja_JP";
}

// The rows keep the English weekday and month names and the 12-hour clock whatever the language.
void TestLogDownloadListModel::languages()
{
    QFETCH(QString, locale);
    // A default-constructed QLocale is a copy of the current default, kept here so that it can be
    // put back.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    // The rows are set and read under the foreign locale, so the test holds whether the texts are
    // formatted on setting or on reading.
    m_model.setLogs({ entry(QStringLiteral("lap-60s-20240501-083000.tvlo")) });
    // 08:30 UTC on 1 May 2024 is 09:30 summer time.
    const QString date = cell(0, LogDownloadListModel::LogDateRole).toString();
    const QString time = cell(0, LogDownloadListModel::LogTimeRole).toString();
    // Put back before the comparisons: a failing QCOMPARE returns at once and would leave the
    // locale changed for later tests.
    QLocale::setDefault(before);
    QCOMPARE(date, QStringLiteral("Wed 1st May 2024"));
    QCOMPARE(time, QStringLiteral("9:30AM"));
}

void TestLogDownloadListModel::operationsChangeTheFirstRowOfThatName()
{
    const QString twice = QStringLiteral("twice-1s-20240101-120000.tvlo");
    // The doubled name sits in rows 1 and 2 behind a different one, so a change in row 1 shows
    // that the first match is taken, not simply the first row.
    m_model.setLogs({ entry("other-1s-20240101-120000.tvlo"), entry(twice), entry(twice) });
    QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
    // Expects exactly one signal, covering row 1 alone and naming just these roles in this order.
    // Taking it out of the spy leaves the count at zero for the next operation.
    auto expectChange = [&](const QList<int> &roles) {
        QCOMPARE(changed.size(), 1);
        const QList<QVariant> args = changed.takeFirst();
        QCOMPARE(args.at(0).toModelIndex(), m_model.index(1, 0));
        QCOMPARE(args.at(1).toModelIndex(), m_model.index(1, 0));
        QCOMPARE(args.at(2).value<QList<int>>(), roles);
    };

    m_model.setSyncStatus(twice, QStringLiteral("Synced"));
    expectChange({ LogDownloadListModel::SyncStatusRole });
    QCOMPARE(cell(1, LogDownloadListModel::SyncStatusRole), QVariant("Synced"));
    // The second row of the same name must stay as it was.
    QCOMPARE(cell(2, LogDownloadListModel::SyncStatusRole), QVariant("NotDownloaded"));

    m_model.markDownloadStarted(twice, QStringLiteral("abc-1"));
    expectChange({ LogDownloadListModel::DownloadIdRole, LogDownloadListModel::ProgressRole,
                   LogDownloadListModel::ReceivedRole, LogDownloadListModel::TotalRole });
    QCOMPARE(cell(2, LogDownloadListModel::DownloadIdRole), QVariant(QString()));

    // From here the row is found by the id that markDownloadStarted stored: 250 of 1000 gives
    // 0.25.
    m_model.updateDownloadProgress(QStringLiteral("abc-1"), 250, 1000);
    expectChange({ LogDownloadListModel::ProgressRole, LogDownloadListModel::ReceivedRole,
                   LogDownloadListModel::TotalRole });
    QCOMPARE(cell(1, LogDownloadListModel::ProgressRole).toDouble(), 0.25);

    // The progress stays shown once the id is gone.
    m_model.clearDownloadId(QStringLiteral("abc-1"));
    // Only the id role is announced, since the counts are kept.
    expectChange({ LogDownloadListModel::DownloadIdRole });
    QCOMPARE(cell(1, LogDownloadListModel::DownloadIdRole), QVariant(QString()));
    QCOMPARE(cell(1, LogDownloadListModel::ReceivedRole), QVariant(qlonglong(250)));
    QCOMPARE(cell(1, LogDownloadListModel::TotalRole), QVariant(qlonglong(1000)));

    // A new start zeroes what an earlier download left.
    m_model.markDownloadStarted(twice, QStringLiteral("abc-2"));
    expectChange({ LogDownloadListModel::DownloadIdRole, LogDownloadListModel::ProgressRole,
                   LogDownloadListModel::ReceivedRole, LogDownloadListModel::TotalRole });
    QCOMPARE(cell(1, LogDownloadListModel::ReceivedRole), QVariant(qlonglong(0)));
    QCOMPARE(cell(1, LogDownloadListModel::ProgressRole).toDouble(), 0.0);
}

void TestLogDownloadListModel::progress_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<double>("progress");
    QTest::newRow("half") << qint64(512) << qint64(1024) << 0.5;
    QTest::newRow("done") << qint64(1024) << qint64(1024) << 1.0;
    // With a total of -1 or 0 there is nothing to divide by, so the progress stays 0.
    QTest::newRow("length unknown") << qint64(4096) << qint64(-1) << 0.0;
    QTest::newRow("length zero") << qint64(0) << qint64(0) << 0.0;
    // 12 GiB of 24 GiB. Cut to 32 bits, both numbers would become 0, so the counts must stay 64
    // bits wide throughout.
    QTest::newRow("beyond 4 GiB") << qint64(3) * (qint64(1) << 32) << qint64(6) * (qint64(1) << 32)
                                  << 0.5;
}

void TestLogDownloadListModel::progress()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    m_model.setLogs({ entry("a-1s-20240101-120000.tvlo") });
    // Needed first, because progress is matched by id and a fresh row has none.
    m_model.markDownloadStarted(QStringLiteral("a-1s-20240101-120000.tvlo"), QStringLiteral("id"));
    m_model.updateDownloadProgress(QStringLiteral("id"), received, total);
    QTEST(cell(0, LogDownloadListModel::ProgressRole).toDouble(), "progress");
    // The raw counts are passed on unchanged, even a total of -1, so a view can still show the
    // bytes received when the length is unknown.
    QCOMPARE(cell(0, LogDownloadListModel::ReceivedRole).toLongLong(), received);
    QCOMPARE(cell(0, LogDownloadListModel::TotalRole).toLongLong(), total);
}

void TestLogDownloadListModel::unknownNameOrIdSendsNothing()
{
    m_model.setLogs({ entry("a-1s-20240101-120000.tvlo"), entry("b-1s-20240101-120000.tvlo") });
    QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
    // Differs from row 0 only in the capital A: names are matched case-sensitively.
    m_model.setSyncStatus(QStringLiteral("A-1s-20240101-120000.tvlo"), QStringLiteral("Synced"));
    // No row has this name, so "id" is stored nowhere and the two calls after it find nothing
    // either.
    m_model.markDownloadStarted(QStringLiteral("c"), QStringLiteral("id"));
    m_model.updateDownloadProgress(QStringLiteral("id"), 1, 2);
    m_model.clearDownloadId(QStringLiteral("id"));
    // Rows without a download never take an empty id's progress.
    m_model.updateDownloadProgress(QString(), 1, 2);
    // One count covers all five calls: a call that matches no row must stay silent, not announce
    // an unchanged one.
    QCOMPARE(changed.size(), 0);
    QCOMPARE(cell(0, LogDownloadListModel::ReceivedRole), QVariant(qlonglong(0)));
}

QTEST_GUILESS_MAIN(TestLogDownloadListModel)
#include "tst_logdownloadlistmodel.moc"
