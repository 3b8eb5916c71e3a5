/*
 * Reads and writes INI text in the manner of QSettings, between bytes and a map from full keys to
 * variants. Reading cuts the text into logical lines, keeps the current group as a key prefix,
 * undoes the escapes of key and value and then interprets typed values that start with "@".
 * Writing collects the entries by the first segment of their key and takes the same steps
 * backwards, so each escape or typed form has a reading and a writing half that must change
 * together. A malformed line makes the reading report failure but does not stop it, so the entries
 * around it still arrive.
 */
#include "inisettings.h"

#include <array>

#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

namespace {

// What a byte does to the reading of a line: blanks are passed over before a line, and the
// special bytes end a line, start a comment, quote, escape or separate key from value.
enum : uchar { Blank = 1, Special = 2 };

// Filled at compile time, so the scan for line ends tests one table entry per byte. Line breaks
// have both traits: they are passed over before a line and end it afterwards.
constexpr std::array<uchar, 256> byteTraits = [] {
    std::array<uchar, 256> traits {};
    traits['\t'] = Blank;
    traits[' '] = Blank;
    traits['\n'] = Blank | Special;
    traits['\r'] = Blank | Special;
    for (const char c : { '"', ';', '=', '\\' })
        traits[uchar(c)] = Special;
    return traits;
}();

// The cast matters where char is signed: a byte from 0x80 up would otherwise be a negative index.
bool isBlank(char c)
{
    return byteTraits[uchar(c)] & Blank;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int octalValue(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// The range is tested first because narrowing could make a digit of another character: U+0130
// would become '0'.
bool isHexDigit(char16_t c)
{
    return c < 0x80 && hexValue(char(c)) >= 0;
}

// Refers to the parsed text by position and copies nothing, so it is valid only as long as that
// text. All positions count from the start of the whole text, not of the line.
struct Line
{
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1; // in the text, -1 when the line has no unquoted '='
};

// The next line from pos on. A line break within double quotes or after a backslash continues
// the line, an unquoted ';' ends it (the rest is a comment), and blank and comment lines are
// passed over. False at the end of the text.
bool nextLine(QByteArrayView text, qsizetype &pos, Line &line)
{
    const qsizetype size = text.size();
    bool inQuotes = false;
    line.equals = -1;
    qsizetype start = pos;
    while (start < size && isBlank(text[start]))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char c = text[i++];
        if (!(byteTraits[uchar(c)] & Special))
            continue;
        if (c == '=') {
            // Only the first one separates: "a=b=c" has the key a and the value "b=c".
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                // The break stays unread; the next call passes over it with the leading blanks.
                --i;
                break;
            }
        } else if (c == '\\') {
            // The byte after a backslash is consumed unexamined, so an escaped quote does not open
            // or close quoting. A two-byte line break counts as one escaped break.
            if (i < size) {
                const char escaped = text[i++];
                if (i < size &&
                    ((escaped == '\n' && text[i] == '\r') || (escaped == '\r' && text[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (i == start + 1) { // ';' opening a comment line
            // The line begins anew after the comment. Nothing has been noted for it yet, so
            // neither the quote state nor the position of '=' needs a reset.
            while (i < size && text[i] != '\n' && text[i] != '\r')
                ++i;
            while (i < size && isBlank(text[i]))
                ++i;
            start = i;
        } else if (!inQuotes) {
            // The semicolon stays unread, so the next call finds it first and skips the comment:
            // "a=1;note" gives "a=1" now and nothing for the rest.
            --i;
            break;
        }
    }
    pos = i;
    line.start = start;
    line.length = i - start;
    // A line found has at least one byte, so a length of zero means that the text is used up.
    return line.length > 0;
}

bool equalsIgnoringCase(QByteArrayView bytes, const char *word)
{
    const qsizetype size = qsizetype(qstrlen(word));
    // The sizes must match first: the view need not end in a null, and a mere prefix would
    // otherwise count as equal.
    return bytes.size() == size && qstrnicmp(bytes.data(), word, size_t(size)) == 0;
}

// A key as the file writes it: "\" stands for "/", "%XX" and "%UXXXX" for other characters.
void appendUnescapedKey(QByteArrayView bytes, QString &result)
{
    // Keys of ASCII without escapes are appended as they stand; the others are decoded from UTF-8
    // first, so that escapes are read in characters, not bytes.
    bool plain = true;
    for (const char c : bytes) {
        if (uchar(c) >= 0x80 || c == '%' || c == '\\') {
            plain = false;
            break;
        }
    }
    if (plain) {
        result += QLatin1StringView(bytes);
        return;
    }
    const QString key = QString::fromUtf8(bytes);
    const qsizetype size = key.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = key.at(i);
        if (c == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        // A percent sign at the very end has nothing to introduce and stands for itself.
        if (c != u'%' || i == size - 1) {
            result += c;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        qsizetype digits = 2;
        if (key.at(first) == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        // "%20" gives a blank and "%U20AC" a euro sign. When the digits are too few or do not
        // parse, only the percent sign is taken as text and reading goes on right after it, so
        // "%zz" stays "%zz".
        const ushort code = first + digits <= size
                ? QStringView(key).sliced(first, digits).toUShort(&ok, 16)
                : 0;
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

void appendUtf8(QByteArrayView bytes, QString &text)
{
    if (isAscii(bytes))
        text += QLatin1StringView(bytes);
    else
        text += QString::fromUtf8(bytes);
}

// Never cuts below limit, which lets the caller protect blanks that were escaped or quoted.
void chopBlanks(QString &text, qsizetype limit)
{
    qsizetype end = text.size();
    while (end > limit && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t'))
        --end;
    text.truncate(end);
}

// Zero means that c is no simple escape. The digit 0 is not among the cases, so a null character
// goes through the octal branch of unescapeValue.
char simpleEscape(char c)
{
    switch (c) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return c;
    default:
        return 0;
    }
}

// A value as the file writes it: C escapes, double quotes that keep blanks and commas, and
// unquoted commas between the items of a list. Returns whether it was a list (in items; text
// otherwise). Unquoted blanks at both ends of each item are dropped.
bool unescapeValue(QByteArrayView bytes, QString &text, QStringList &items)
{
    text.clear();
    items.clear();
    const qsizetype size = bytes.size();
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < size && (bytes[i] == ' ' || bytes[i] == '\t'))
            ++i;
    };
    // The last item has no comma after it, so it joins the list here. Every way out of the loop
    // must pass through this, or a list would lose its end.
    const auto finish = [&] {
        if (isList)
            items.append(text);
        return isList;
    };

    skipBlanks();
    // Blanks before this length of the text are kept: they were escaped or quoted.
    qsizetype keptLength = 0;
    while (i < size) {
        const char c = bytes[i];
        if (c == '\\') {
            // A backslash with nothing after it is dropped.
            if (++i >= size)
                return finish();
            // An escape that fits none of the branches adds nothing: "\q" disappears, and of "\xg"
            // only the g remains, read as ordinary text.
            const char escape = bytes[i++];
            if (const char simple = simpleEscape(escape)) {
                text += QLatin1Char(simple);
            } else if ((escape == 'x' && i < size && hexValue(bytes[i]) >= 0) ||
                       octalValue(escape) >= 0) {
                // Takes all the digits that follow, however many, and keeps the low 16 bits:
                // "\x41" and "\101" both give 'A', while "\x12345" gives 0x2345. An octal escape
                // already has its first digit in escape, a hexadecimal one starts from zero.
                const bool hex = escape == 'x';
                char16_t code = hex ? 0 : char16_t(octalValue(escape));
                for (int digit;
                     i < size && (digit = hex ? hexValue(bytes[i]) : octalValue(bytes[i])) >= 0;
                     ++i)
                    code = char16_t((code << (hex ? 4 : 3)) + digit);
                text += QChar(code);
                if (i >= size)
                    return finish();
            } else if (escape == 'x' && i >= size) {
                return finish();
            } else if (escape == '\n' || escape == '\r') {
                // An escaped line break continues the value on the next line.
                if (i < size && (bytes[i] == '\n' || bytes[i] == '\r') && bytes[i] != escape)
                    ++i;
            }
            keptLength = text.size();
        } else if (c == '"') {
            // Quotes only switch the state, so quoted and bare pieces join into one text. Blanks
            // after a closing quote are skipped right here, because an item that had quotes is not
            // chopped later.
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                keptLength = text.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!quoted)
                chopBlanks(text, keptLength);
            // The first unquoted comma turns the value into a list, even with nothing after it:
            // "a," gives the two items "a" and an empty one.
            isList = true;
            items.append(text);
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
            keptLength = 0;
        } else {
            // A comma within quotes is text too: the run goes on over it.
            qsizetype end = i + 1;
            while (end < size && bytes[end] != '\\' && bytes[end] != '"' &&
                   (inQuotes || bytes[end] != ','))
                ++end;
            // The whole run is decoded at once. It can end only at an ASCII byte, which never
            // occurs inside a UTF-8 sequence, so no character is split.
            appendUtf8(bytes.sliced(i, end - i), text);
            i = end;
        }
    }
    if (!quoted)
        chopBlanks(text, keptLength);
    return finish();
}

// The numbers of "@Rect(1 2 3 4)" and its kind, from the opening parenthesis at open on.
QStringList splitArguments(const QString &text, qsizetype open)
{
    QStringList arguments;
    QString item;
    // Each single blank ends an item, so two in a row give an empty one. The callers then see a
    // wrong count and leave the value as plain text.
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u')') {
            arguments.append(item);
        } else if (c == u' ') {
            arguments.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    return arguments;
}

// The inverse of streamedText: each character stands for one byte, and the version must be the one
// the same kind is written with, since the encoding depends on it.
QVariant streamedValue(const QString &text, qsizetype offset, QDataStream::Version version)
{
    QByteArray bytes = QStringView(text).sliced(offset).toLatin1();
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    stream.setVersion(version);
    QVariant value;
    stream >> value;
    return value;
}

// A value's text: "@" starts a typed value, "@@" an "@" of the text.
QVariant valueOfText(const QString &text)
{
    if (!text.startsWith(u'@'))
        return text;
    if (text.endsWith(u')')) {
        // The slices drop the opening tag, here 11 characters, and the closing parenthesis:
        // "@ByteArray(abc)" leaves the bytes abc.
        if (text.startsWith(QLatin1StringView("@ByteArray(")))
            return QStringView(text).sliced(11).chopped(1).toLatin1();
        if (text.startsWith(QLatin1StringView("@String(")))
            return QStringView(text).sliced(8).chopped(1).toString();
        if (text.startsWith(QLatin1StringView("@Variant(")))
            return streamedValue(text, 9, QDataStream::Qt_4_0);
        if (text.startsWith(QLatin1StringView("@DateTime(")))
            return streamedValue(text, 10, QDataStream::Qt_5_6);
        if (text.startsWith(QLatin1StringView("@Rect("))) {
            // The second argument is the index of the parenthesis. With a count other than four
            // the value falls through to the end and stays text; an argument that is no number
            // counts as 0.
            const QStringList numbers = splitArguments(text, 5);
            if (numbers.size() == 4)
                return QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(),
                             numbers[3].toInt());
        } else if (text.startsWith(QLatin1StringView("@Size("))) {
            const QStringList numbers = splitArguments(text, 5);
            if (numbers.size() == 2)
                return QSize(numbers[0].toInt(), numbers[1].toInt());
        } else if (text.startsWith(QLatin1StringView("@Point("))) {
            const QStringList numbers = splitArguments(text, 6);
            if (numbers.size() == 2)
                return QPoint(numbers[0].toInt(), numbers[1].toInt());
        } else if (text == QLatin1StringView("@Invalid()")) {
            return QVariant();
        }
    }
    // Undoes the doubling of textOfValue: "@@home" is the text "@home".
    if (text.startsWith(QLatin1StringView("@@")))
        return text.sliced(1);
    // An unknown or incomplete typed value is kept as the text it is.
    return text;
}

// A list: texts, unless one item is a typed value; then every item is taken as a value.
QVariant valueOfList(const QStringList &items)
{
    // The copy loses its doubled "@" as the loop goes on, while items stays untouched, because
    // valueOfText must see the original spelling if a typed value turns up later.
    QStringList texts = items;
    for (QString &item : texts) {
        if (!item.startsWith(u'@'))
            continue;
        if (item.startsWith(QLatin1StringView("@@"))) {
            item.remove(0, 1);
            continue;
        }
        // With the items "@@a" and "@Size(1 2)" the result is a list of variants: the text "@a"
        // and a size.
        QVariantList values;
        values.reserve(items.size());
        for (const QString &original : items)
            values.append(valueOfText(original));
        return values;
    }
    return texts;
}

QString streamedText(const QVariant &value, const char *kind, QDataStream::Version version)
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(version);
        stream << value;
    }
    // Turns each byte into the character of the same number, which streamedValue maps back with
    // toLatin1.
    return QLatin1StringView(kind) + QLatin1StringView(bytes) + u')';
}

// The text a value is written as, before escaping.
QString textOfValue(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        return QLatin1StringView("@ByteArray(") + QLatin1StringView(value.toByteArray()) + u')';
    case QMetaType::QKeySequence:
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        // Numbers and booleans are written as bare text without their type, so they read back as
        // strings: 5 returns as "5".
        QString text = value.toString();
        if (text.contains(QChar::Null))
            return QLatin1StringView("@String(") + text + u')';
        // Keeps a text such as "@home" from being taken for a typed value when it is read.
        if (text.startsWith(u'@'))
            text.prepend(u'@');
        return text;
    }
    case QMetaType::QRect: {
        const QRect rect = value.toRect();
        // Writes width and height rather than the far corner, in the order in which valueOfText
        // passes them to the constructor.
        return QString::asprintf("@Rect(%d %d %d %d)", rect.x(), rect.y(), rect.width(),
                                 rect.height());
    }
    case QMetaType::QSize: {
        const QSize size = value.toSize();
        return QString::asprintf("@Size(%d %d)", size.width(), size.height());
    }
    case QMetaType::QPoint: {
        const QPoint point = value.toPoint();
        return QString::asprintf("@Point(%d %d)", point.x(), point.y());
    }
    case QMetaType::QDateTime:
        return streamedText(value, "@DateTime(", QDataStream::Qt_5_6);
    default:
        return streamedText(value, "@Variant(", QDataStream::Qt_4_0);
    }
}

// Inverse of appendUnescapedKey: "a b/ü" becomes "a%20b\%FC". Characters above 0xFF take the
// four-digit form, so a surrogate pair is written as two escapes.
void appendEscapedKey(QStringView key, QByteArray &out)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    for (const QChar c : key) {
        const char16_t code = c.unicode();
        if (code == u'/') {
            out += '\\';
        } else if ((code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z') ||
                   (code >= u'0' && code <= u'9') || code == u'_' || code == u'-' || code == u'.') {
            out += char(code);
        } else if (code <= 0xFF) {
            out += '%';
            out += hexDigits[code >> 4];
            out += hexDigits[code & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hexDigits[(code >> shift) & 0xF];
        }
    }
}

// A text with C escapes; in double quotes when it holds ';', ',' or '=' or has a blank at
// either end. Typed values made of bytes escape every byte beyond ASCII; other text is UTF-8. A
// hexadecimal digit right after a numeric escape is escaped too, so it cannot extend it.
void appendEscapedText(const QString &text, QByteArray &out)
{
    const bool bytes = text.startsWith(QLatin1StringView("@ByteArray(")) ||
            text.startsWith(QLatin1StringView("@Variant(")) ||
            text.startsWith(QLatin1StringView("@DateTime("));
    // out may already hold the key and earlier items; the quotes at the end must enclose only what
    // is added from here on.
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeDigit = false;
    const auto appendCode = [&out](char16_t code) {
        out += "\\x";
        out += QByteArray::number(code, 16);
    };
    const qsizetype size = text.size();
    const char16_t *const characters = reinterpret_cast<const char16_t *>(text.constData());
    // Printable ASCII other than the quote and the backslash stands for itself.
    const auto plain = [](char16_t code) {
        return code >= 0x20 && code < 0x7F && code != u'"' && code != u'\\';
    };
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t code = characters[i];
        // Only the first character of a run can follow a numeric escape, so the digit test is not
        // needed inside the run.
        if (plain(code) && !(escapeDigit && isHexDigit(code))) {
            escapeDigit = false;
            qsizetype end = i;
            while (end < size && plain(characters[end])) {
                const char16_t c = characters[end];
                needsQuotes = needsQuotes || c == u';' || c == u',' || c == u'=';
                ++end;
            }
            const qsizetype at = out.size();
            out.resize(at + (end - i));
            char *into = out.data() + at;
            for (qsizetype k = i; k < end; ++k)
                *into++ = char(characters[k]);
            // The loop's own increment then moves on to the first character after the run.
            i = end - 1;
            continue;
        }
        if (code == u';' || code == u',' || code == u'=')
            needsQuotes = true;
        // The flag stays set, as this is a numeric escape again: the character 1 followed by "ab"
        // becomes "\x1\x61\x62". Written bare, "\x1ab" would read back as a single character.
        if (escapeDigit && isHexDigit(code)) {
            appendCode(code);
            continue;
        }
        escapeDigit = false;
        switch (code) {
        case u'\0':
            out += "\\0";
            escapeDigit = true;
            break;
        case u'\a':
            out += "\\a";
            break;
        case u'\b':
            out += "\\b";
            break;
        case u'\f':
            out += "\\f";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        case u'\v':
            out += "\\v";
            break;
        case u'"':
        case u'\\':
            out += '\\';
            out += char(code);
            break;
        default:
            // Typed bytes cannot go out raw: the reader decodes unescaped runs as UTF-8, so a lone
            // 0xE9 would not come back as the same byte.
            if (code <= 0x1F || (code >= 0x7F && bytes)) {
                appendCode(code);
                escapeDigit = true;
            } else if (code >= 0x80) {
                // A run of characters beyond ASCII at once, surrogate pairs kept together.
                qsizetype end = i + 1;
                while (end < size && text.at(end).unicode() >= 0x80)
                    ++end;
                out += QStringView(text).sliced(i, end - i).toUtf8();
                i = end - 1;
            } else {
                out += char(code);
            }
        }
    }
    // The reader drops bare blanks at the ends of an item, so they need quotes. Looking for spaces
    // is enough, because a tab has been written as an escape by now.
    if (needsQuotes ||
        (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

void appendValue(const QVariant &value, QByteArray &out)
{
    const int type = value.metaType().id();
    // A list of one value is written as that value, typed: the text of one item would read
    // back as a plain text.
    if (type == QMetaType::QStringList ||
        (type == QMetaType::QVariantList && value.toList().size() != 1)) {
        // An empty list has no items to write and comes back as an invalid variant.
        const QVariantList items = value.toList();
        if (items.isEmpty())
            out += "@Invalid()";
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i != 0)
                out += ", ";
            // Each item is escaped and quoted by itself, so the items "x,y" and "z" are written as
            // "x,y", z and the inner comma does not split the first. The reader skips the blank
            // after the separating comma.
            appendEscapedText(textOfValue(items.at(i)), out);
        }
        return;
    }
    appendEscapedText(textOfValue(value), out);
}

// Gives the text to put before each key of a group: nothing for [General] in any case, "General/"
// for [%General], and "My App/" for [My%20App].
QString groupPrefix(QByteArrayView name)
{
    if (equalsIgnoringCase(name, "general"))
        return QString();
    QString group;
    if (equalsIgnoringCase(name, "%general"))
        group = QLatin1StringView(name.sliced(1));
    else
        appendUnescapedKey(name, group);
    group += u'/';
    return group;
}

}

namespace IniSettings {

// Adds to map without clearing it, so entries already there stay unless the text names the same
// key; of repeated keys the last one wins.
bool parse(QByteArrayView text, QSettings::SettingsMap &map)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    bool ok = true;
    QString prefix;
    QString key;
    QString value;
    QStringList items;
    qsizetype pos = 0;
    Line line;
    while (nextLine(text, pos, line)) {
        const QByteArrayView bytes = text.sliced(line.start, line.length);
        if (bytes.startsWith('[')) {
            qsizetype close = bytes.indexOf(']');
            // Without a closing bracket the rest of the line is taken as the name, so the keys
            // that follow still get a group, but the result reports the error.
            if (close < 0) {
                ok = false;
                close = bytes.size();
            }
            prefix = groupPrefix(bytes.first(close).sliced(1).trimmed());
            continue;
        }
        if (line.equals < 0) {
            if (!bytes.startsWith(';'))
                ok = false;
            continue;
        }
        // The position counts from the start of the text and is made relative to the line here.
        const qsizetype equals = line.equals - line.start;
        key = prefix;
        // Blanks around the key are trimmed before unescaping, so those written as "%20" survive.
        // After [Net], the line "port = 80" gives the key "Net/port" with the text "80".
        appendUnescapedKey(bytes.first(equals).trimmed(), key);
        const bool isList = unescapeValue(bytes.sliced(equals + 1), value, items);
        map.insert(key, isList ? valueOfList(items) : valueOfText(value));
    }
    return ok;
}

QByteArray text(const QSettings::SettingsMap &map)
{
    // Holds iterators instead of copies, which stay valid because map is not changed here. The
    // empty group name sorts first, so [General] leads the text.
    QMap<QString, QList<QSettings::SettingsMap::const_iterator>> groups;
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        const qsizetype slash = entry.key().indexOf(u'/');
        groups[slash < 0 ? QString() : entry.key().first(slash)].append(entry);
    }

    QByteArray out;
    QByteArray header;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        if (group != groups.cbegin())
            out += '\n';
        header.clear();
        appendEscapedKey(group.key(), header);
        // A group that is really called general, in any case, needs the percent sign, because
        // groupPrefix reads the bare name as no group at all.
        if (header.isEmpty())
            out += "[General]";
        else if (equalsIgnoringCase(header, "general"))
            out += "[%General]";
        else
            out += '[' + header + ']';
        out += '\n';
        for (const auto &entry : group.value()) {
            const QString &key = entry.key();
            const qsizetype slash = key.indexOf(u'/');
            // Only the first slash separates group and key; later ones stay in the key and are
            // written as backslashes, so "a/b/c" becomes "b\c" under [a].
            appendEscapedKey(slash < 0 ? QStringView(key) : QStringView(key).sliced(slash + 1),
                             out);
            out += '=';
            appendValue(entry.value(), out);
            out += '\n';
        }
    }
    return out;
}

}
