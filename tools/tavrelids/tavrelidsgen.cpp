// Writes the QML singleton TavrelIds from a channel database: the raw id of every fixed channel
// and event by name, the instance indices, the device kinds and the enumeration values by name.
//
//   lumaret-tavrelids-gen --db CHANNELS_DB --out TavrelIds.qml [--prefix display_]

#include "enumparser.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

namespace {

// Ends the program with exit code 1, so code after a failed check may rely on the condition it
// tested. The output only takes its final name at commit() near the end of main, so a failure on
// the way leaves an earlier output file as it was.
[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "lumaret-tavrelids-gen: %s\n", qPrintable(message));
    std::exit(1);
}

// "Brake Temperature FL" -> "BrakeTemperatureFL", "2D Fix" -> "2DFix": ASCII letters and digits
// of each word, each word starting with a capital.
QString identifierPart(const QString &text)
{
    QString result;
    bool wordStart = true;
    for (const QChar ch : text) {
        const bool keep = (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') ||
                (ch >= u'0' && ch <= u'9');
        // A character outside this set is dropped and also ends the word: "Driver's" gives
        // "DriverS". Text without a single kept character gives an empty result.
        if (!keep) {
            wordStart = true;
            continue;
        }
        // Only the first character of a word is raised, so "ABS active" gives "ABSActive". A
        // leading digit is fine because main puts a word such as "id" or "enum" in front.
        result += wordStart ? ch.toUpper() : ch;
        wordStart = false;
    }
    return result;
}

// Prints QML properties and remembers the names it used. id() and number() share that memory
// through line(), so one Writer has to serve the whole object: QML rejects two properties of the
// same name.
class Writer
{
public:
    explicit Writer(QTextStream &out) : m_out(out) { }

    void id(const QString &name, qint64 value)
    {
        // A QML int has 32 bits, so an id above 2147483647 would not fit. A var holds it as a
        // JavaScript number, exact up to 2^53.
        line("    readonly property var %1: %2", name, value);
    }
    void number(const QString &name, qint64 value)
    {
        line("    readonly property int %1: %2", name, value);
    }

    void comment(const QString &text) { m_out << "    // " << text << '\n'; }
    void raw(const char *text) { m_out << text << '\n'; }

private:
    // Names are made unique by a numeric suffix should two labels come out the same.
    void line(const char *format, const QString &name, qint64 value)
    {
        QString unique = name;
        // The second "idOilTemp" becomes "idOilTemp_2" and the third "idOilTemp_3"; the first
        // keeps its plain name.
        for (int n = 2; m_used.contains(unique); ++n)
            unique = name + u'_' + QString::number(n);
        m_used.insert(unique);
        m_out << QString::fromLatin1(format).arg(unique).arg(value) << '\n';
    }

    QTextStream &m_out;
    QSet<QString> m_used;
};

QSqlQuery run(const QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    // Takes effect only if set before exec(). Callers step through the rows once with next(), so
    // the driver need not cache them.
    query.setForwardOnly(true);
    if (!query.exec(statement))
        fail(QStringLiteral("%1\n%2").arg(statement, query.lastError().text()));
    return query;
}

}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption dbOption(QStringLiteral("db"), QStringLiteral("Channel database."),
                                      QStringLiteral("file"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("QML file to write."),
                                       QStringLiteral("file"));
    // Unlike the other two this option has a default, which makes the channel query below read
    // from "display_base".
    const QCommandLineOption prefixOption(QStringLiteral("prefix"),
                                          QStringLiteral("Channel view prefix."),
                                          QStringLiteral("prefix"), QStringLiteral("display_"));
    parser.addOptions({ dbOption, outOption, prefixOption });
    parser.process(app);
    if (!parser.isSet(dbOption) || !parser.isSet(outOption))
        fail(QStringLiteral("--db and --out are required"));
    if (!QFileInfo::exists(parser.value(dbOption)))
        fail(QStringLiteral("no database at %1").arg(parser.value(dbOption)));

    const QString outPath = parser.value(outOption);
    // QSaveFile puts its temporary file beside the target, so the directory must exist before
    // open().
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    QSaveFile file(outPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        fail(QStringLiteral("cannot write %1").arg(outPath));

    {
        // The block makes sure that the connection object and all queries on it are destroyed
        // before removeDatabase() below, which must not run while any of them is alive.
        QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ids"));
        db.setDatabaseName(parser.value(dbOption));
        // Must come before open(). Read-only also keeps SQLite from creating an empty database
        // when the file is missing.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            fail(db.lastError().text());
        // Runs before the first SELECT, so that views in the database cannot call SQL functions
        // that SQLite does not mark as innocuous.
        run(db, QStringLiteral("PRAGMA trusted_schema=OFF"));

        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        out << "// Generated from the channel database by lumaret-tavrelids-gen; edits are "
               "overwritten.\n"
               "pragma Singleton\n"
               "import QtQml\n\n"
               "QtObject {\n";
        Writer w(out);

        // The prefix is a build option of ours, not outside text.
        QSqlQuery channels = run(db,
                                 QStringLiteral("SELECT qualified_id, name FROM %1base")
                                         .arg(parser.value(prefixOption)));
        while (channels.next())
            w.id(QStringLiteral("id") + identifierPart(channels.value(1).toString()),
                 channels.value(0).toLongLong());

        w.raw("\n    // Instance Indices");
        QSqlQuery instances = run(
                db,
                QStringLiteral(
                        "SELECT instance_index, name FROM instance_names ORDER BY instance_index"));
        while (instances.next())
            w.number(QStringLiteral("index") + identifierPart(instances.value(1).toString()),
                     instances.value(0).toLongLong());

        w.raw("\n    // Devices");
        QSqlQuery devices =
                run(db, QStringLiteral("SELECT id, name FROM device_kinds ORDER BY id"));
        while (devices.next())
            w.number(QStringLiteral("device") + identifierPart(devices.value(1).toString()),
                     devices.value(0).toLongLong());

        w.raw("\n    // Enum Channel Values");
        QSqlQuery enums =
                run(db, QStringLiteral("SELECT id, name, definition FROM enums ORDER BY id"));
        while (enums.next()) {
            const std::vector<EnumParser::Entry> entries =
                    EnumParser::parse(enums.value(2).toString().trimmed());
            // Skipped before the heading is written, so an enumeration without entries leaves no
            // empty section.
            if (entries.empty())
                continue;
            QString enumName = enums.value(1).toString().trimmed();
            // Enumeration 7 without a name is headed "Enum 7", and its label "On" becomes
            // "enumEnum7On".
            if (enumName.isEmpty())
                enumName = QStringLiteral("Enum %1").arg(enums.value(0).toLongLong());
            w.comment(enumName);
            for (const EnumParser::Entry &e : entries) {
                QString label = identifierPart(e.name);
                // A label made of symbols only leaves nothing to name the property by, so its
                // value steps in: 3 gives "Value3".
                if (label.isEmpty())
                    label = QStringLiteral("Value%1").arg(e.value);
                w.number(QStringLiteral("enum") + identifierPart(enumName) + label, e.value);
            }
        }
        out << "}\n";
        // Hands the buffered text to the file, which has to hold all of it before commit().
        out.flush();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ids"));
    // Also reports a write that failed earlier, since QSaveFile remembers the error and then
    // refuses to replace the target.
    if (!file.commit())
        fail(QStringLiteral("cannot write %1").arg(outPath));
    return 0;
}
