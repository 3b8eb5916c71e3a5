/*
 * Checks the serial console's presenter and transcript, and the access level filter, without a
 * device: received bytes are handed straight to the presenter's slot, and sent ones are read from
 * its signal. The transcript holds both directions in one list, marked "< " for received and "> "
 * for sent. The filter test puts a small item model behind the filter and changes the level while
 * it is attached.
 */
#include "accesslevelfilter.h"
#include "accesspresenter.h"
#include "serialconsolepresenter.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

class TestSerialConsole : public QObject
{
    Q_OBJECT

private slots:
    void receivedChunks_data()
    {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("line") << QByteArray("OK\r\n") << QStringList { "< OK" };
        // The length is given because the array holds a NUL, where a plain C string would end.
        // Line ends and NULs alone make no row.
        QTest::newRow("only line ends") << QByteArray("\r\n\0\n", 4) << QStringList {};
        // One chunk makes one row: the end is trimmed, but breaks inside the text are kept.
        QTest::newRow("breaks inside stay") << QByteArray("A\r\nB\r\n") << QStringList { "< A\r\nB" };
        // Text without a line end is shown at once, not held back for the rest.
        QTest::newRow("no line end") << QByteArray("partial") << QStringList { "< partial" };
        QTest::newRow("trailing NUL") << QByteArray("X\0", 2) << QStringList { "< X" };
        // The literal is split because C is a hex digit and would otherwise be read as part of the
        // \xb0 escape.
        QTest::newRow("UTF-8") << QByteArray("\xc2\xb0" "C") << QStringList { "< °C" };
    }

    void receivedChunks()
    {
        QFETCH(QByteArray, chunk);
        QFETCH(QStringList, rows);
        SerialConsolePresenter console;
        QAbstractItemModelTester tester(console.model());
        console.onSerialRxReceived(chunk);
        QStringList got;
        for (int row = 0; row < console.model()->rowCount(); ++row) {
            got << console.model()->index(row).data(SerialConsoleLineModel::LineTextRole).toString();
            QCOMPARE(console.model()->index(row).data(SerialConsoleLineModel::LineDirectionRole).toInt(), 0);
        }
        QCOMPARE(got, rows);
    }

    void sendingEchoesAndPausingDropsOnlyReceived()
    {
        SerialConsolePresenter console;
        QSignalSpy sent(&console, &SerialConsolePresenter::sendDataRequested);
        QSignalSpy paused(&console, &SerialConsolePresenter::pausedChanged);
        console.setPaused(true);
        // Setting the same state again must not signal a second time.
        console.setPaused(true);
        QCOMPARE(paused.count(), 1);
        console.onSerialRxReceived("dropped\r\n");
        // An empty line is neither sent nor echoed, so the counts below see "AT" alone. It goes
        // out although the console is paused, with the line end added to the bytes but not to the
        // echo.
        console.sendLine(QString());
        console.sendLine(QStringLiteral("AT"));
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toByteArray(), QByteArray("AT\r\n"));
        QCOMPARE(console.model()->rowCount(), 1);
        QCOMPARE(console.model()->index(0).data(SerialConsoleLineModel::LineTextRole).toString(),
                 QStringLiteral("> AT"));
        QCOMPARE(console.model()->index(0).data(SerialConsoleLineModel::LineDirectionRole).toInt(), 1);
        QVERIFY(!console.model()->index(0).data(Qt::UserRole).isValid());
        console.clearConsole();
        QCOMPARE(console.model()->rowCount(), 0);
        QVERIFY(!console.connected());
    }

    void transcriptKeepsTheNewest500()
    {
        SerialConsolePresenter console;
        SerialConsoleLineModel *model = console.model();
        QAbstractItemModelTester tester(model);
        for (int i = 1; i <= 500; ++i)
            console.onSerialRxReceived(QByteArray::number(i));
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        console.sendLine(QStringLiteral("501"));
        QCOMPARE(model->rowCount(), 500);
        QCOMPARE(removed.count(), 1);
        // The oldest row goes before the new one is added. That is why the insertion is reported
        // at 499; the other way round it would be at 500, and views would briefly see 501 rows.
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 499);
        QCOMPARE(model->index(0).data(SerialConsoleLineModel::LineTextRole).toString(),
                 QStringLiteral("< 2"));
        QCOMPARE(model->index(499).data(SerialConsoleLineModel::LineTextRole).toString(),
                 QStringLiteral("> 501"));
    }

    void accessLevelFilter()
    {
        QStandardItemModel source;
        // The item's text repeats its level, so the texts that remain tell which levels passed.
        // The last entry is not a number and stays visible at both access levels tried.
        for (const QVariant &level : { QVariant(0), QVariant(1), QVariant(2), QVariant(3),
                                       QVariant(4), QVariant(QStringLiteral("n/a")) }) {
            auto *item = new QStandardItem(level.toString());
            item->setData(level, AccessLevelFilter::AccessLevelRole);
            source.appendRow(item);
        }
        AccessPresenter access;
        access.forceAccessLevel(AccessLevel::Level::Dealer);
        AccessLevelFilter filter(&access);
        QAbstractItemModelTester tester(&filter);
        const auto shown = [&] {
            QStringList rows;
            for (int row = 0; row < filter.rowCount(); ++row)
                rows << filter.index(row, 0).data().toString();
            return rows;
        };
        // Without a source model the filter is simply empty.
        QCOMPARE(shown(), QStringList {});
        filter.setSourceModel(&source);
        QCOMPARE(shown(), QStringList({ "0", "1", "n/a" }));
        // Raising the level must refresh the rows by itself, as the source is not set again. Level
        // 4 stays hidden even from Developer.
        access.forceAccessLevel(AccessLevel::Level::Developer);
        QCOMPARE(shown(), QStringList({ "0", "1", "2", "3", "n/a" }));
    }
};

QTEST_GUILESS_MAIN(TestSerialConsole)
#include "tst_serialconsole.moc"
