#include "numberentry.h"

#include <limits>

#include <QSignalSpy>
#include <QTest>

/// What a page's own number field takes of what is typed, and what its note says: the field
/// reports each edit (typed, or the validator's fix-up as the keys leave it) and the end of its
/// editing, as a text field does.
class TestNumberEntry : public QObject
{
    Q_OBJECT

private slots:
    void takesAndTells_data();
    void takesAndTells();
};

void TestNumberEntry::takesAndTells_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("maximum");
    // Each edit as the field reports it: the text, "+" where the validator accepts it, "k"
    // where the field has the keys.
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("finished");
    QTest::addColumn<QVariant>("taken");
    QTest::addColumn<QString>("note");

    const double open = std::numeric_limits<double>::infinity();
    QTest::newRow("in the range") << 4.0 << 12.0 << QStringList { "7 +k" } << "7" << QVariant(7.0)
                                  << "";
    QTest::newRow("above, fixed up as the field is left")
            << 4.0 << 12.0 << QStringList { "1 +k", "13 k", "12 +" } << "12" << QVariant(12.0)
            << "Changed 13 to 12: Places must be 0 to 12";
    QTest::newRow("below, fixed up") << 4.0 << 12.0 << QStringList { "- k", "-3 k", "0 +" } << "0"
                                     << QVariant(0.0) << "Changed -3 to 0: Places must be 0 to 12";
    QTest::newRow("brought to the number it held")
            << 12.0 << 12.0 << QStringList { "2 +k", "20 k", "12 +" } << "12" << QVariant()
            << "Changed 20 to 12: Places must be 0 to 12";
    QTest::newRow("an open end") << 4.0 << open << QStringList { "-2 k", "0 +" } << "0"
                                 << QVariant(0.0) << "Changed -2 to 0: Places must be 0 or more";
    // A value out of the range that the keys only passed through: the fix-up is no edit.
    QTest::newRow("passed through") << 15.0 << 12.0 << QStringList { "12 +" } << "12" << QVariant()
                                    << "";
    QTest::newRow("the number shown, typed again")
            << 4.0 << 12.0 << QStringList { "4 +k" } << "4" << QVariant() << "";
}

void TestNumberEntry::takesAndTells()
{
    QFETCH(double, value);
    QFETCH(double, maximum);
    QFETCH(QStringList, edits);
    QFETCH(QString, finished);
    QFETCH(QVariant, taken);
    QFETCH(QString, note);

    NumberEntry entry;
    entry.setLabel(QStringLiteral("Places"));
    entry.setMinimum(0);
    entry.setMaximum(maximum);
    entry.setValue(value);
    QSignalSpy takes(&entry, &NumberEntry::taken);
    for (const QString &edit : edits) {
        const QString flags = edit.section(u' ', 1);
        entry.edited(edit.section(u' ', 0, 0), flags.contains(u'+'), flags.contains(u'k'));
    }
    entry.finished(finished);
    QCOMPARE(takes.size(), taken.isValid() ? 1 : 0);
    if (taken.isValid()) {
        QCOMPARE(entry.takenNumber(), taken.toDouble());
        entry.setValue(entry.takenNumber());
    }
    // The note shows while the field holds the number it speaks of, and no longer.
    QCOMPARE(entry.note(), note);
    entry.setValue(entry.value() + 1);
    QCOMPARE(entry.note(), QString());
}

QTEST_GUILESS_MAIN(TestNumberEntry)
#include "tst_numberentry.moc"
