/*
 * Turns enumeration texts into entries and back, in a pair format and in a JSON format. parse
 * tries JSON first, then the pairs, and gives no entries when neither fits; toMap builds on it.
 * The format tests look at the whole text, whereas parseText and parseJson skip single bad items,
 * so calling them directly is more lenient than parse.
 */
#include "enumparser.h"

#include <limits>

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// The database writes line breaks as a backslash and "n"; line feeds, tabs and commas also occur
// between pairs. All of them separate words only.
QString normalised(QString text)
{
    // This replaces the two characters backslash and n, the next line a real line feed.
    text.replace(QLatin1String("\\n"), QLatin1String(" "));
    text.replace(u'\n', u' ');
    text.replace(u'\t', u' ');
    text.replace(u',', u' ');
    return text;
}

}

std::vector<EnumParser::Entry> EnumParser::parse(const QString &text)
{
    if (text.isEmpty())
        return {};
    if (isJsonFormat(text))
        return parseJson(text);
    if (isTextFormat(text))
        return parseText(text);
    qWarning() << "EnumParser: Unable to detect format for enum text:" << text;
    return {};
}

QMap<int, QString> EnumParser::toMap(const QString &text)
{
    QMap<int, QString> map;
    for (const Entry &e : parse(text))
        map.insert(e.value, e.name);
    return map;
}

bool EnumParser::isJsonFormat(const QString &text)
{
    // The cheap look at the first character spares other texts a JSON parse.
    if (!text.trimmed().startsWith(u'['))
        return false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    return error.error == QJsonParseError::NoError && doc.isArray();
}

bool EnumParser::isTextFormat(const QString &text)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    // Digits, an equals sign and a nonempty name, repeated after semicolons, with one more
    // semicolon allowed at the end. "0=Off;1=On;" fits; "-1=Off", "0=" and "0=a=b" do not, and one
    // bad pair refuses the whole text.
    static const QRegularExpression pairs(
            QStringLiteral("^\\d+\\s*=\\s*[^;=]+(?:;\\s*\\d+\\s*=\\s*[^;=]+)*\\s*;?\\s*$"));
    // Runs of white space shrink to one space for the test only; parseText keeps them inside
    // names, so "0=Off, cold" gives "Off  cold" with two spaces.
    const QString collapsed = normalised(text).split(whitespace, Qt::SkipEmptyParts).join(u' ');
    return pairs.match(collapsed).hasMatch();
}

std::vector<EnumParser::Entry> EnumParser::parseText(const QString &text)
{
    std::vector<Entry> entries;
    const QStringList pieces = normalised(text).split(u';');
    for (const QString &rawPiece : pieces) {
        const QString piece = rawPiece.trimmed();
        if (piece.isEmpty())
            continue;
        const QStringList parts = piece.split(u'=');
        if (parts.size() != 2)
            continue;
        bool ok = false;
        const uint value = parts[0].trimmed().toUInt(&ok);
        // A number can pass the format test and still fail here: 4294967296 is one too many for 32
        // bits, and its pair is dropped.
        if (!ok)
            continue;
        Entry e;
        // Values above 2147483647 turn negative: 4294967295 becomes -1. toText casts back, so the
        // text survives a round trip.
        e.value = int(value);
        e.name = parts[1].trimmed();
        entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<EnumParser::Entry> EnumParser::parseJson(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isArray()) {
        qWarning() << "EnumParser: JSON enum is not an array";
        return {};
    }
    std::vector<Entry> entries;
    const QJsonArray array = doc.array();
    for (const QJsonValue &item : array) {
        if (!item.isObject())
            continue;
        const QJsonObject object = item.toObject();
        const QJsonValue value = object.value(QLatin1String("value"));
        // Only whole numbers count; 2.5 or "3" read as missing.
        int number = -1;
        if (value.isDouble()) {
            const double d = value.toDouble();
            if (d == double(qint64(d)) && d >= std::numeric_limits<int>::min() &&
                d <= std::numeric_limits<int>::max())
                number = int(d);
        }
        Entry e;
        e.value = number;
        e.name = object.value(QLatin1String("name")).toString();
        e.description = object.value(QLatin1String("description")).toString();
        e.shortName = object.value(QLatin1String("shortName")).toString();
        // Negative values are dropped along with missing ones, as -1 stands for missing. So are
        // entries whose name is empty or no string.
        if (e.value >= 0 && !e.name.isEmpty())
            entries.push_back(std::move(e));
    }
    return entries;
}

QString EnumParser::toText(const std::vector<Entry> &entries)
{
    QStringList pieces;
    pieces.reserve(qsizetype(entries.size()));
    // The unsigned cast writes -1 as 4294967295, since the pair format knows no minus sign. Both
    // arguments are filled in at once, so a "%1" within a name stays as it is.
    for (const Entry &e : entries)
        pieces.append(QStringLiteral("%1=%2").arg(QString::number(uint(e.value)), e.name));
    return pieces.join(u';');
}

QString EnumParser::toJson(const std::vector<Entry> &entries)
{
    QJsonArray array;
    for (const Entry &e : entries) {
        QJsonObject object;
        object.insert(QLatin1String("value"), e.value);
        object.insert(QLatin1String("name"), e.name);
        // Empty optional fields are left out; parseJson reads a missing key as an empty string
        // again.
        if (!e.shortName.isEmpty())
            object.insert(QLatin1String("shortName"), e.shortName);
        if (!e.description.isEmpty())
            object.insert(QLatin1String("description"), e.description);
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}
