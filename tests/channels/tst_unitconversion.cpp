/*
 * Checks how UnitConversion loads its tables from a database and answers look-ups. Every test gets
 * a new in-memory SQLite connection from init and loses it in cleanup; those that load data fill
 * it through createTables first. Look-ups without a match give an empty optional, an empty set or
 * string, 0 for the precision or -1 for a unit id.
 */
#include "unitconversion.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

class TestUnitConversion : public QObject
{
    Q_OBJECT

private:
    QSqlDatabase m_db;

    void exec(const QString &statement)
    {
        // QVERIFY2 returns from this helper only, so after a failed statement the caller goes on
        // with the test already marked as failed.
        QSqlQuery q(m_db);
        QVERIFY2(q.exec(statement), qPrintable(statement));
    }

    // Units 1 °C, 2 °F, 3 kPa, 4 bar; conversions as rows of unit_conversions_all.
    void createTables(const QStringList &conversionRows)
    {
        exec(QStringLiteral("DROP TABLE IF EXISTS units"));
        exec(QStringLiteral("DROP TABLE IF EXISTS unit_conversions_all"));
        exec(QStringLiteral("CREATE TABLE units (id INTEGER, symbol TEXT)"));
        exec(QStringLiteral(
                "INSERT INTO units VALUES (1, '°C'), (2, '°F'), (3, 'kPa'), (4, 'bar')"));
        exec(QStringLiteral(
                "CREATE TABLE unit_conversions_all (from_unit INTEGER, to_unit INTEGER, "
                "offset_pre_multiply "
                "REAL, multiplier REAL, offset_post_multiply REAL, precision_adjust INTEGER)"));
        // Each row is a ready value list in the column order above, and the insertion order
        // matters to laterRowForSamePairWins.
        for (const QString &row : conversionRows)
            exec(QStringLiteral("INSERT INTO unit_conversions_all VALUES (%1)").arg(row));
    }

private slots:
    void init()
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("units"));
        m_db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(m_db.open());
    }

    void cleanup()
    {
        m_db.close();
        // The member must let go of the connection before removeDatabase, or Qt warns that the
        // connection is still in use.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("units"));
    }

    void emptyBeforeLoad()
    {
        UnitConversion units;
        QVERIFY(!units.convert(1, 2, 20).has_value());
        QVERIFY(!units.conversion(1, 2).has_value());
        QCOMPARE(units.precisionAdjust(1, 2), 0);
        QVERIFY(units.availableConversions(1).isEmpty());
        QCOMPARE(units.unitSymbol(1), QString());
        QCOMPARE(units.unitId(QStringLiteral("°C")), -1);
    }

    void convertsOneDirectionOnly()
    {
        createTables(
                { QStringLiteral("1, 2, 0, 1.8, 32, 0"), QStringLiteral("3, 4, 0, 0.01, 0, 2") });
        UnitConversion units;
        QVERIFY(units.load(m_db));

        // (20 + 0) * 1.8 + 32 = 68 and 250 * 0.01 = 2.5. The reverse pairs are not derived, and a
        // unit does not convert even to itself.
        QCOMPARE(units.convert(1, 2, 20).value(), 68.0);
        QCOMPARE(units.convert(3, 4, 250).value(), 2.5);
        QVERIFY(!units.convert(2, 1, 68).has_value());
        QVERIFY(!units.convert(1, 1, 5).has_value());
        QCOMPARE(units.availableConversions(1), QSet<uint> { 2 });
        QVERIFY(units.availableConversions(2).isEmpty());
        QCOMPARE(units.precisionAdjust(3, 4), 2);
        QCOMPARE(units.precisionAdjust(4, 3), 0);
        QCOMPARE(units.unitSymbol(3), QStringLiteral("kPa"));
        QCOMPARE(units.unitId(QStringLiteral("bar")), 4);
        QCOMPARE(units.unitId(QStringLiteral("BAR")), -1);
        QCOMPARE(units.unitSymbols().size(), 4);
    }

    void offsetsApplyInOrder()
    {
        // (value + pre) * multiplier + post: °F to °C as (F - 32) * 5/9.
        createTables({ QStringLiteral("2, 1, -32, 0.5, 0, -1") });
        UnitConversion units;
        QVERIFY(units.load(m_db));
        // (212 - 32) * 0.5 + 0 = 90; multiplying before adding the offset would give 212 * 0.5 -
        // 32 = 74.
        QCOMPARE(units.convert(2, 1, 212).value(), 90.0);
        QCOMPARE(units.precisionAdjust(2, 1), -1);
        const auto c = units.conversion(2, 1);
        QVERIFY(c.has_value());
        QCOMPARE(c->offsetPreMultiply, -32.0);
        QCOMPARE(c->offsetPostMultiply, 0.0);
    }

    void laterRowForSamePairWins()
    {
        createTables({ QStringLiteral("1, 2, 0, 1.8, 32, 0"), QStringLiteral("1, 2, 0, 2, 0, 1") });
        UnitConversion units;
        QVERIFY(units.load(m_db));
        // The second row gives 10 * 2 + 0 = 20; the first would give 10 * 1.8 + 32 = 50.
        QCOMPARE(units.convert(1, 2, 10).value(), 20.0);
        QCOMPARE(units.precisionAdjust(1, 2), 1);
        QCOMPARE(units.availableConversions(1).size(), 1);
    }

    void zeroMultiplierIsNoConversion()
    {
        // Only the row with multiplier 0 is skipped; the row after it still loads.
        createTables({ QStringLiteral("3, 4, 0, 0, 0, 2"), QStringLiteral("1, 2, 0, 1.8, 32, 0") });
        UnitConversion units;
        QVERIFY(units.load(m_db));
        QVERIFY(!units.convert(3, 4, 100).has_value());
        QVERIFY(units.availableConversions(3).isEmpty());
        QCOMPARE(units.convert(1, 2, 0).value(), 32.0);
    }

    void failedLoadKeepsEarlierTables()
    {
        createTables({ QStringLiteral("1, 2, 0, 1.8, 32, 0") });
        UnitConversion units;
        QVERIFY(units.load(m_db));

        exec(QStringLiteral("DROP TABLE unit_conversions_all"));
        // load fails without unit_conversions_all and leaves the earlier data in place, so 20
        // still converts to 68.
        QVERIFY(!units.load(m_db));
        QCOMPARE(units.convert(1, 2, 20).value(), 68.0);

        exec(QStringLiteral("DROP TABLE units"));
        QVERIFY(!units.loadUnits(m_db));
        QCOMPARE(units.unitSymbol(2), QStringLiteral("°F"));
    }
};

QTEST_GUILESS_MAIN(TestUnitConversion)
#include "tst_unitconversion.moc"
