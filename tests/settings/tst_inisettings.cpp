// The settings file's text against Qt's own INI format, which wrote every settings file so far
// and which older installations still read: the same values give the same bytes, and the same
// bytes read as the same values, whether Qt or the application wrote them or a person edited them.

#include "inisettings.h"
#include "rawfile.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QTimeZone>
#include <QUrl>

using Map = QSettings::SettingsMap;

namespace {

// A value with its type, as the debug stream shows it, so that differences read plainly.
QString described(const QVariant &value)
{
    QString text;
    // The temporary QDebug ends with this statement and flushes its stream into text, so the
    // return sees the whole output. An int 1 and a text "1" come out different, since the stream
    // names the variant's type.
    QDebug(&text).nospace() << value;
    return text;
}

// The map iterates in key order, so equal maps give equal lists whatever order they were filled
// in, and a failed comparison points at the first entry that differs.
QStringList described(const Map &map)
{
    QStringList lines;
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
        lines.append(entry.key() + QLatin1String(" = ") + described(entry.value()));
    return lines;
}

}

// Checks the application's INI writer and parser by running the same input through QSettings and
// comparing. The rows of values() start from a map: both sides write it, the bytes must match, and
// then both read those bytes. The rows of handWrittenText() start from text and compare only the
// reading. The last test leaves Qt out and checks that a written map survives the parser.
class TestIniSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    // Only ever grows. QtTest uses one object for all rows, so the names f1.ini, f2.ini and so on
    // never repeat within a run.
    int m_files = 0;

    // A path no QSettings has opened yet in this process: Qt keeps what it read of a file.
    QString freshPath() { return m_folder.filePath(QStringLiteral("f%1.ini").arg(++m_files)); }

    // What Qt's INI format writes for the values.
    QByteArray qtText(const Map &map)
    {
        // Kept in a variable because a second call to freshPath() would name another file than the
        // one written.
        const QString path = freshPath();
        {
            // The inner scope matters: the destructor of QSettings writes pending changes out, so
            // the file has its content only after the closing brace.
            QSettings settings(path, QSettings::IniFormat);
            for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
                settings.setValue(entry.key(), entry.value());
        }
        return TestSupport::readRaw(path);
    }

    // What Qt's INI format reads from the text.
    Map qtRead(const QByteArray &text)
    {
        const QString path = freshPath();
        // A failed write gives a map with a marker entry, because an empty map could pass for a
        // correct reading of a text without keys.
        if (!TestSupport::writeRaw(path, text))
            return { { QStringLiteral("<not written>"), true } };
        const QSettings settings(path, QSettings::IniFormat);
        Map map;
        for (const QString &key : settings.allKeys())
            map.insert(key, settings.value(key));
        return map;
    }

private slots:
    // QtTest runs this first and skips the other tests if it fails, so a missing folder shows up
    // once here and not as a mismatch in row after row.
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    // QtTest finds this by the _data suffix and runs values() once per row. The column's name and
    // type must match the QFETCH there.
    void values_data()
    {
        QTest::addColumn<Map>("map");
        const QDateTime moment(QDate(2024, 1, 2), QTime(3, 4, 5), QTimeZone::utc());

        QTest::newRow("the presenter's properties") << Map {
            { "settings/objectName", QString() },
            { "settings/liveDrawerClosed", true },
            { "settings/liveDrawerWidth", 350.0 },
            { "settings/liveValuesListHeight", 412.5 },
            { "settings/configPath",
              QUrl::fromLocalFile("/home/u/Documents/Tavrel/Lumaret/Display Configs") },
            { "settings/canPath", QUrl::fromLocalFile("/tmp/Grüße, CAN;x=1") },
            { "settings/mathGroupIndex", 3 },
            { "settings/locale", "de_DE" }
        };
        QTest::newRow("window, release notes and services")
                << Map { { "window/x", -100 },
                         { "window/y", 0 },
                         { "window/width", 1250 },
                         { "window/state", 2 },
                         { "releaseNotes/manifestHash", "3f7a9c0e" },
                         { "services/crashReportKey", QString(64, u'a') },
                         { "services/mapTileUrl", "http://127.0.0.1:9/tiles/{z}/{x}/{y}.png" } };
        // These texts need quotes in the file. Without them, the comma in [1024,2048] would make
        // it read back as a list of two texts.
        QTest::newRow("free values of the pages")
                << Map { { "miscSetting/lastSqlQuery",
                           "SELECT \"name\", 'x' FROM channels WHERE id = 3; -- note\n\tAND a,b" },
                         { "miscSetting/liveplot1ids", "[1024,2048]" },
                         { "miscSetting/PIDSelectWidth", 240.5 } };
        // Each value would change if written bare: a semicolon starts a comment, a comma splits a
        // list, and blanks at either end are trimmed.
        QTest::newRow("separators, quotes and blanks") << Map { { "m/semicolon", "a;b" },
                                                                { "m/comma", "a,b" },
                                                                { "m/equals", "a=b" },
                                                                { "m/quote", "say \"hi\"" },
                                                                { "m/backslash", "C:\\dir\\x" },
                                                                { "m/leading", " lead" },
                                                                { "m/trailing", "trail " },
                                                                { "m/inner", "in ner" },
                                                                { "m/empty", "" },
                                                                { "m/tab", "\tx\t" } };
        // A hex escape in the file has no end mark, so a hex digit after it must be escaped too:
        // character 1 followed by "1f" becomes \x1\x31\x66. The C++ literal is split for the same
        // reason, or the compiler would take the digits into its own escape.
        QTest::newRow("control characters, and hex digits after an escape")
                << Map { { "m/controls",
                           "a\tb\nc\rd\x01"
                           "1f" },
                         { "m/bells", "\a\b\f\v" },
                         { "m/delete", QStringLiteral("x\u007fy") },
                         { "m/null", QStringLiteral("a") + QChar(0) + QStringLiteral("f1") } };
        // The emoji takes two UTF-16 code units where the other characters take one, so it shows
        // whether a writer keeps such pairs together.
        QTest::newRow("beyond ASCII") << Map { { "m/text", QString::fromUtf8("Grüße ☃ 😀 日本") },
                                               { "m/at the end", QString::fromUtf8("x☃") } };
        // A leading @ marks a typed value, so a text gets a second one: "@Invalid()" is written as
        // "@@Invalid()" and does not read back as an empty variant.
        QTest::newRow("texts that start with @")
                << Map { { "m/at", "@start" }, { "m/atat", "@@x" }, { "m/invalid", "@Invalid()" } };
        // The text cannot keep every list apart: a list with the single entry "one" is written
        // like the plain text and reads back as a text.
        QTest::newRow("lists") << Map { { "m/list", QStringList { "a", "b c", "d,e", " f" } },
                                        { "m/one", QStringList { "one" } },
                                        { "m/none", QStringList {} },
                                        { "m/blanks", QStringList { "", "" } },
                                        { "m/typed", QStringList { "@x", "y" } },
                                        { "ColorPicker/history",
                                          QStringList { "#ff0000", "#00ff00" } } };
        QTest::newRow("lists of values")
                << Map { { "m/mixed", QVariantList { 1, "x", QUrl("http://a") } },
                         { "m/one", QVariantList { 5 } },
                         { "m/none", QVariantList {} } };
        // The lengths are explicit because a zero byte would otherwise end the literal: three
        // escaped bytes and " abc" make 7. The lone \x80 is not valid UTF-8, so these bytes would
        // not survive a detour through decoded text.
        QTest::newRow("bytes") << Map { { "m/binary", QByteArray("\x00\x01\xff abc", 7) },
                                        { "m/high", QByteArray("\xc3\xbc\x7f\x80", 4) },
                                        { "m/empty", QByteArray("") },
                                        { "m/separators", QByteArray("a,b;c=d\"\\") } };
        // The larger integers each exceed a narrower type: 4000000000 does not fit a signed 32-bit
        // int, and 18000000000000000000 does not fit a signed 64-bit one.
        QTest::newRow("numbers of every kind")
                << Map { { "n/int", -5 },
                         { "n/uint", 4000000000u },
                         { "n/long", Q_INT64_C(-9000000000) },
                         { "n/ulong", Q_UINT64_C(18000000000000000000) },
                         { "n/float", 1.5f },
                         { "n/double", 0.1 },
                         { "n/huge", 1e300 },
                         { "n/false", false } };
        QTest::newRow("geometry, dates and other types") << Map {
            { "t/rect", QRect(1, 2, 3, 4) }, { "t/size", QSize(5, 6) },
            { "t/point", QPoint(-7, 8) },    { "t/moment", moment },
            { "t/date", QDate(2024, 1, 2) }, { "t/time", QTime(3, 4, 5) },
            { "t/nothing", QVariant() },     { "t/map", QVariantMap { { "k", 1 }, { "l", "x" } } }
        };
        // Keys without a group go under [General], so a group really called General is written as
        // [%General]. "ab" and "top" share that section although other groups sort between them.
        // Only the first slash separates the group; later ones become backslashes in the key.
        QTest::newRow("keys and groups that need escapes")
                << Map { { "top", "in [General]" },
                         { "keys/sp ace", 1 },
                         { "keys/a%b", 2 },
                         { "keys/a\\b", 3 },
                         { "keys/x/y/z", 4 },
                         { "keys/A.b-c_d", 5 },
                         { QString::fromUtf8("keys/ümlaut"), 6 },
                         { QString::fromUtf8("keys/☃snow"), 7 },
                         { "sec tion/k", 8 },
                         { QString::fromUtf8("ü/k"), 9 },
                         { "General/x", 10 },
                         { "general/y", 11 },
                         { "a/b", 12 },
                         { "ab", 13 },
                         { "B/c", 14 } };
    }

    void values()
    {
        QFETCH(Map, map);
        const QByteArray written = IniSettings::text(map);
        const QByteArray expected = qtText(map);
        QCOMPARE(written, expected);

        Map read;
        QVERIFY(IniSettings::parse(expected, read));
        // The reference is Qt's reading and not the original map, because plain text loses types:
        // 350.0 comes back as the text "350". Comparing descriptions is also stricter than
        // comparing variants, which can call an int and a double equal.
        QCOMPARE(described(read), described(qtRead(expected)));
    }

    void handWrittenText_data()
    {
        QTest::addColumn<QByteArray>("text");
        // What parse() must return for the row. The maps are compared in either case.
        QTest::addColumn<bool>("readable");

        QTest::newRow("comments and blank lines")
                << QByteArray("; note\n\n[sec]\n  key = spaced value  \n;x=1\n\n") << true;
        QTest::newRow("a comment after a value") << QByteArray("[s]\nk=v ; note\nl=w;x\n") << true;
        QTest::newRow("a quoted value with a tail")
                << QByteArray("[s]\nq = \"quoted ; semi\" tail\nr=\"a\"\"b\"\n") << true;
        // A line break inside quotes belongs to the value, and k=v after it must still be read as
        // a key of its own.
        QTest::newRow("a quoted value over two lines")
                << QByteArray("[s]\nq=\"first\nsecond\"\nk=v\n") << true;
        // A backslash before LF or CR LF carries the value on, so "c" belongs to cont and is not a
        // line without a value.
        QTest::newRow("an escaped line break") << QByteArray("[s]\ncont=a\\\nb\\\r\nc\n") << true;
        QTest::newRow("CR LF line endings") << QByteArray("[s]\r\nk=v\r\nl=w\r\n") << true;
        // Unless these three bytes are skipped, the first line does not begin with a bracket and
        // the group is missed.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[s]\nk=v\n") << true;
        QTest::newRow("no line feed at the end") << QByteArray("[s]\nk=v") << true;
        // No byte follows the backslash, so the parser has to stop there without looking further.
        QTest::newRow("a backslash at the end") << QByteArray("[s]\nt=abc\\") << true;
        // Key g has no prefix, while h reads as General/h.
        QTest::newRow("the general groups")
                << QByteArray("[General]\ng=1\n[%General]\nh=2\n[GENERAL]\ni=3\n[%general]\nj=4\n")
                << true;
        QTest::newRow("keys before any group") << QByteArray("a=1\n[s]\nb=2\n") << true;
        QTest::newRow("UTF-8 and Latin-1 in keys")
                << QByteArray("[s]\nraw\xc3\xbc=1\nlatin\xfc=2\n") << true;
        // %41 is the letter A and x\y reads as x/y. %4, %ZZ and the lone % are incomplete or not
        // hex at all.
        QTest::newRow("escapes in keys")
                << QByteArray("[s]\n%U2603=1\n%41=2\n%4=3\n%ZZ=4\nx\\y=5\n%=6\n") << true;
        // Octal 101 is 65, the letter A, as is hex 41, which stops at g because that is no hex
        // digit.
        QTest::newRow("octal and hex escapes")
                << QByteArray("[s]\no=\\101\\x41g\\x\nh=\\x263a!\nq=\\q\\?\\'\nz=\\0\\x00\n")
                << true;
        QTest::newRow("lists with quotes and blanks")
                << QByteArray("[s]\nl= a , \"b \" ,c\nm=\"x,y\"\nn=a,\no=,\n") << true;
        // @Point and @Size have the wrong number of arguments here, and @Unknown is no type Qt
        // knows; what counts is that both readers treat them alike.
        QTest::newRow("typed values by hand")
                << QByteArray("[s]\nr=@Rect(1 2 3 4)\nb=@ByteArray(abc)\ni=@Invalid()\n"
                              "p=@Point(1)\nq=@Size(1 2 3)\nu=@Unknown(x)\nv=@Variant(\\0)\n")
                << true;
        // The second [s] continues the first, and the later k=2 replaces k=1.
        QTest::newRow("the same group twice and a key twice")
                << QByteArray("[s]\nk=1\n[t]\nx=1\n[s]\nk=2\nl=3\n") << true;
        QTest::newRow("group names with blanks and escapes")
                << QByteArray("[ spaced ]\nz=1\n[a\\b]\nk=1\n[%41]\nm=2\n") << true;
        QTest::newRow("empty values") << QByteArray("[s]\ne=\nf=\"\"\ng= \n") << true;
        QTest::newRow("a line without a value") << QByteArray("[s]\nnoeq\nk=v\n") << false;
        QTest::newRow("a group without its bracket") << QByteArray("[open\nw=1\n") << false;
    }

    void handWrittenText()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, readable);
        Map read;
        QCOMPARE(IniSettings::parse(text, read), readable);
        QCOMPARE(described(read), described(qtRead(text)));
    }

    // Every key of a file the application wrote comes back with the same value through it.
    void writtenTextReadsBack()
    {
        const Map map { { "settings/configPath", QUrl::fromLocalFile("/a b/c") },
                        { "settings/liveDrawerWidth", 350.5 },
                        { "miscSetting/q", QString::fromUtf8("\"x\", y; z\n☃") },
                        { "m/list", QStringList { "a", "b,c" } },
                        { "m/bytes", QByteArray("\0\xff", 2) },
                        { "window/x", -3 } };
        Map read;
        QVERIFY(IniSettings::parse(IniSettings::text(map), read));
        QCOMPARE(read.value("settings/configPath"), map.value("settings/configPath"));
        // Numbers come back as text, hence the conversion before comparing here and for window/x.
        QCOMPARE(read.value("settings/liveDrawerWidth").toDouble(), 350.5);
        QCOMPARE(read.value("miscSetting/q"), map.value("miscSetting/q"));
        QCOMPARE(read.value("m/list"), map.value("m/list"));
        QCOMPARE(read.value("m/bytes"), map.value("m/bytes"));
        QCOMPARE(read.value("window/x").toInt(), -3);
        // Catches keys that were lost as well as ones the parser added, which the single lookups
        // above would miss.
        QCOMPARE(read.keys(), map.keys());
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestIniSettings)
#include "tst_inisettings.moc"
