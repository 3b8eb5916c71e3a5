/*
 * Feeds the enum parser text and JSON spellings of value-name lists and compares what comes back,
 * then checks the map, the format recognisers and the writers. Qt Test calls parse once for each
 * row of parse_data, and the row's warns flag decides whether the warning about an unknown format
 * must appear or whether a warning fails the row. The remaining slots use fixed inputs and keep no
 * state between them.
 */
#include "enumparser.h"

#include <QtTest>

using Pairs = QList<std::pair<int, QString>>;
// Lets addColumn and QFETCH carry the list through Qt's meta-type system.
Q_DECLARE_METATYPE(Pairs)

class TestEnumParser : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Pairs>("expected");
        QTest::addColumn<bool>("warns");

        QTest::newRow("pairs") << QStringLiteral("0=Off;1=On")
                               << Pairs { { 0, "Off" }, { 1, "On" } } << false;
        QTest::newRow("spaces and trailing ;") << QStringLiteral(" 0 = Off ; 1 = On ; ")
                                               << Pairs { { 0, "Off" }, { 1, "On" } } << false;
        // The doubled backslash puts a backslash and the letter n into the text, two characters,
        // so this row differs from the next one, which holds a real line feed and a tab.
        QTest::newRow("written line breaks")
                << QStringLiteral("0=Off;\\n1=Low Speed;\\n2=High Speed")
                << Pairs { { 0, "Off" }, { 1, "Low Speed" }, { 2, "High Speed" } } << false;
        QTest::newRow("tab and line feed")
                << QStringLiteral("0=Off;\n\t1=On") << Pairs { { 0, "Off" }, { 1, "On" } } << false;
        // The comma becomes a space and the space after it stays, so "Low, slow" comes out with
        // two spaces.
        QTest::newRow("comma inside label") << QStringLiteral("0=Low, slow;1=High")
                                            << Pairs { { 0, "Low  slow" }, { 1, "High" } } << false;
        QTest::newRow("duplicates kept in order")
                << QStringLiteral("1=a;1=b") << Pairs { { 1, "a" }, { 1, "b" } } << false;
        // 4294967296 is 2 to the power of 32, one more than 32 bits can hold; its pair is dropped
        // without a warning and the next pair survives.
        QTest::newRow("too large for 32 bits")
                << QStringLiteral("4294967296=Big;1=On") << Pairs { { 1, "On" } } << false;
        QTest::newRow("empty") << QString() << Pairs {} << false;
        QTest::newRow("only spaces") << QStringLiteral("   ") << Pairs {} << true;
        QTest::newRow("commas between pairs") << QStringLiteral("0=Off,1=On") << Pairs {} << true;
        QTest::newRow("empty piece") << QStringLiteral("0=Off;;1=On") << Pairs {} << true;
        QTest::newRow("negative") << QStringLiteral("-1=Error") << Pairs {} << true;
        QTest::newRow("label with =") << QStringLiteral("0=a=b") << Pairs {} << true;
        QTest::newRow("pairs without ;") << QStringLiteral("0=Off\n1=On") << Pairs {} << true;
        QTest::newRow("broken json") << QStringLiteral("[{\"value\":1,") << Pairs {} << true;

        QTest::newRow("json")
                << QStringLiteral(
                           R"([{"value":1,"name":"On","shortName":"1"},{"value":0,"name":"Off"}])")
                << Pairs { { 1, "On" }, { 0, "Off" } } << false;
        // One bad entry costs only itself: a negative value, a missing value, a bare number, a
        // fraction, a value given as text and an empty name are skipped, leaving 6.
        QTest::newRow("json skips invalid entries")
                << QStringLiteral(
                           R"([{"value":-1,"name":"x"},{"name":"only"},3,{"value":2.5,"name":"half"},)"
                           R"({"value":"4","name":"text"},{"value":5,"name":""},{"value":6,"name":"ok"}])")
                << Pairs { { 6, "ok" } } << false;
        QTest::newRow("json leading space")
                << QStringLiteral("  [{\"value\":7,\"name\":\"Seven\"}]")
                << Pairs { { 7, "Seven" } } << false;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(Pairs, expected);
        QFETCH(bool, warns);
        // Both calls must come before parse, because they set up what happens to messages logged
        // later; an ignored message that fails to arrive also fails the row.
        if (warns)
            QTest::ignoreMessage(
                    QtWarningMsg,
                    QRegularExpression(QStringLiteral("^EnumParser: Unable to detect format")));
        else
            QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

        Pairs actual;
        for (const EnumParser::Entry &e : EnumParser::parse(text))
            actual.append({ e.value, e.name });
        QCOMPARE(actual, expected);
    }

    void jsonKeepsShortNameAndDescription()
    {
        const auto entries = EnumParser::parse(QStringLiteral(
                R"([{"value":3,"name":"Critical","shortName":"CRIT","description":"Stop now"}])"));
        QCOMPARE(entries.size(), size_t(1));
        QCOMPARE(entries[0].shortName, QStringLiteral("CRIT"));
        QCOMPARE(entries[0].description, QStringLiteral("Stop now"));
        QVERIFY(EnumParser::parse(QStringLiteral("0=Off")).front().shortName.isEmpty());
    }

    void mapTakesLastName()
    {
        // The value 0 occurs twice; the parser keeps both entries, but a map holds one name per
        // key, so "Idle" replaces "Off".
        const QMap<int, QString> map = EnumParser::toMap(QStringLiteral("0=Off;1=On;0=Idle"));
        QCOMPARE(map, (QMap<int, QString> { { 0, "Idle" }, { 1, "On" } }));
    }

    void recognisers()
    {
        QVERIFY(EnumParser::isTextFormat(QStringLiteral("0=Off;1=On")));
        QVERIFY(!EnumParser::isTextFormat(QStringLiteral("[1]")));
        QVERIFY(EnumParser::isJsonFormat(QStringLiteral("[]")));
        QVERIFY(!EnumParser::isJsonFormat(QStringLiteral("{\"value\":1}")));
        QTest::ignoreMessage(QtWarningMsg, "EnumParser: JSON enum is not an array");
        QVERIFY(EnumParser::parseJson(QStringLiteral("{}")).empty());
    }

    void writesBothForms()
    {
        const std::vector<EnumParser::Entry> entries {
            { 0, QStringLiteral("Off"), QString(), QString() },
            { 1, QStringLiteral("On"), QStringLiteral("Lit"), QStringLiteral("ON") }
        };
        QCOMPARE(EnumParser::toText(entries), QStringLiteral("0=Off;1=On"));
        // Keys come out in alphabetical order, and a description or shortName that is empty is
        // left out, as in the first object.
        QCOMPARE(
                EnumParser::toJson(entries),
                QStringLiteral(
                        R"([{"name":"Off","value":0},{"description":"Lit","name":"On","shortName":"ON","value":1}])"));
        const auto back = EnumParser::parse(EnumParser::toJson(entries));
        QCOMPARE(back.size(), size_t(2));
        QCOMPARE(back[1].shortName, QStringLiteral("ON"));
    }
};

QTEST_GUILESS_MAIN(TestEnumParser)
#include "tst_enumparser.moc"
