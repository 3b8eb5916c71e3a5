// Reading DBC files: the line rules and the data sets and enumerations they build. A file's bytes
// are read in dbcimportfile.cpp, and the blocks of the arenas the results are built on are kept in
// dbcimportarena.cpp.
#include "dbcimport.h"

#include "channelmanager.h"
#include "dbcimportdetail.h"
#include "dbcstartbit.h"
#include "messages.pb.h"

#include <array>
#include <charconv>
#include <cstring>
#include <google/protobuf/arena.h>
#include <string_view>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QStringConverter>
#include <QTextStream>

using DbcImportDetail::contentOf;
using DbcImportDetail::FileRoom;
using DbcImportDetail::newOnArena;
using DbcImportDetail::readDbcFile;

namespace {

// The ASCII classes of the line rules: \s, \d and \w. Each is a type of its own, so that the
// scans below are made once per class with the test inline rather than called per character.
constexpr auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };

constexpr auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

// By table: names are most of what the rules scan.
constexpr auto wordBytes = [] {
    std::array<bool, 256> word {};
    for (int c = 0; c < 256; ++c)
        word[size_t(c)] = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                (c >= 'A' && c <= 'Z') || c == '_';
    return word;
}();

constexpr auto isWord = [](char c) { return wordBytes[uchar(c)]; };

template<typename Class>
qsizetype skip(QByteArrayView text, qsizetype at, Class in)
{
    while (at < text.size() && in(text[at]))
        ++at;
    return at;
}

// One character or more of the class from `at` on: moves `at` past them and gives them in
// `field`.
template<typename Class>
bool takeSome(QByteArrayView text, qsizetype &at, Class in, QByteArrayView *field = nullptr)
{
    const qsizetype end = skip(text, at, in);
    if (end == at)
        return false;
    if (field)
        *field = text.sliced(at, end - at);
    at = end;
    return true;
}

// The character `c` at `at`: moves `at` past it.
bool takeChar(QByteArrayView text, qsizetype &at, char c)
{
    if (at == text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

// The first `c` at `from` or after, or -1. Mostly the end of a line is looked for, a few dozen
// bytes on: sixteen bytes at a time inline, as a call to memchr cost more than the search
// itself, twice per line.
qsizetype find(QByteArrayView text, char c, qsizetype from = 0)
{
    const char *const bytes = text.data();
    const qsizetype size = text.size();
    qsizetype at = from;
#ifdef __SSE2__
    const __m128i wanted = _mm_set1_epi8(c);
    for (; at + 16 <= size; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at));
        if (const int hits = _mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted)))
            return at + __builtin_ctz(unsigned(hits));
    }
#endif
    for (; at < size; ++at) {
        if (bytes[at] == c)
            return at;
    }
    return -1;
}

// The first `c` at `from` or after, or -1, byte by byte: for the few bytes a field spans,
// cheaper than a library call.
qsizetype findNear(QByteArrayView text, char c, qsizetype from)
{
    for (qsizetype at = from; at < text.size(); ++at) {
        if (text[at] == c)
            return at;
    }
    return -1;
}

// Whether the text begins with a rule's keyword, compared in place.
template<size_t Size>
bool begins(QByteArrayView text, const char (&keyword)[Size])
{
    return text.size() >= qsizetype(Size - 1) && std::memcmp(text.data(), keyword, Size - 1) == 0;
}

bool isAscii(QByteArrayView text)
{
    // Eight bytes at a time: a byte beyond ASCII has its high bit set.
    constexpr quint64 highBits = 0x8080808080808080;
    quint64 seen = 0;
    qsizetype at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        quint64 word;
        std::memcpy(&word, text.data() + at, sizeof word);
        seen |= word;
    }
    for (; at < text.size(); ++at)
        seen |= uchar(text[at]);
    return (seen & highBits) == 0;
}

// UTF-8 decoded as a text stream decodes the middle of a file: invalid bytes replaced, and a
// byte-order mark kept as the character it is there.
QString decoded(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless |
                                   QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// Text between double quotes as stored: valid UTF-8.
std::string text(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return std::string(bytes.data(), size_t(bytes.size()));
    return decoded(bytes).toStdString();
}

// Decimal digits, after a minus sign at most, as a number; one that does not fit reads as 0.
template<typename Number>
Number toNumber(QByteArrayView digits)
{
    Number value = 0;
    const char *end = digits.data() + digits.size();
    const auto [last, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc() && last == end ? value : 0;
}

qint32 toInt32(QByteArrayView digits)
{
    return toNumber<qint32>(digits);
}

// A sign, digits with one point at most, and an exponent: the form nearly every file writes.
bool isPlainDecimal(QByteArrayView text)
{
    qsizetype i = text.startsWith('-') ? 1 : 0;
    const qsizetype integral = skip(text, i, isDigit);
    qsizetype fraction = integral;
    if (fraction < text.size() && text[fraction] == '.')
        fraction = skip(text, fraction + 1, isDigit);
    if (fraction - i - (fraction > integral ? 1 : 0) == 0)
        return false;
    i = fraction;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const qsizetype exponent = skip(text, i, isDigit);
        if (exponent == i)
            return false;
        i = exponent;
    }
    return i == text.size();
}

// C-locale conversion with surrounding white space ignored; text that does not convert reads
// as 0. Plain decimals take the short road (both roads round correctly); the rest, and what
// over- or underflows, take the text library's.
double toDouble(QByteArrayView number)
{
    if (isPlainDecimal(number)) {
        double value = 0;
        const auto [end, error] =
                std::from_chars(number.data(), number.data() + number.size(), value);
        if (error == std::errc() && end == number.data() + number.size())
            return value;
    }
    // As text: the byte array's conversion reads " inf" and the like otherwise.
    bool ok = false;
    const double value = decoded(number).toDouble(&ok);
    return ok ? value : 0.0;
}

struct MessageFields
{
    QByteArrayView id;
    QByteArrayView name;
    QByteArrayView length;
};

// BO_\s+(\d+)\s+(\w+)\s*:\s*(\d+)\s+(.+) tried at `at`.
bool messageAt(QByteArrayView line, qsizetype at, MessageFields &fields)
{
    qsizetype i = at + 3;
    if (!takeSome(line, i, isSpace) || !takeSome(line, i, isDigit, &fields.id)
        || !takeSome(line, i, isSpace) || !takeSome(line, i, isWord, &fields.name))
        return false;
    i = skip(line, i, isSpace);
    if (!takeChar(line, i, ':'))
        return false;
    i = skip(line, i, isSpace);
    if (!takeSome(line, i, isDigit, &fields.length))
        return false;
    const qsizetype j = skip(line, i, isSpace);
    // \s+ takes one blank at least and (.+) one character at least, a blank if need be.
    return j > i && (j < line.size() || j - i >= 2);
}

struct SignalFields
{
    QByteArrayView name;
    QByteArrayView start;
    QByteArrayView length;
    char byteOrder = '1';
    char sign = '+';
    QByteArrayView factor;
    QByteArrayView offset;
    QByteArrayView unit;
};

// SG_\s+(\w+)\s*:\s*(\d+)\|(\d+)@([01])([+-])\s*\(([^,]+),([^)]+)\)\s*\[([^\|]+)\|([^\]]+)\]
// \s*"([^"]*)"\s*(.*) tried at `at`; the range and the receivers are not kept. Sets `hopeless`
// when a character the rule needs is missing from the rest of the line: an attempt further on
// reaches that search no earlier, so none can match, and trying them all would cost the square
// of the line's length.
bool signalAt(QByteArrayView line, qsizetype at, SignalFields &fields, bool &hopeless)
{
    // Up to the next `end`, one character at least.
    const auto until = [&line, &hopeless](qsizetype &i, char end, QByteArrayView *field) {
        const qsizetype j = findNear(line, end, i);
        hopeless = j < 0;
        if (j <= i)
            return false;
        if (field)
            *field = line.sliced(i, j - i);
        i = j + 1;
        return true;
    };

    qsizetype i = at + 3;
    if (!takeSome(line, i, isSpace) || !takeSome(line, i, isWord, &fields.name))
        return false;
    i = skip(line, i, isSpace);
    if (!takeChar(line, i, ':'))
        return false;
    i = skip(line, i, isSpace);
    if (!takeSome(line, i, isDigit, &fields.start) || !takeChar(line, i, '|')
        || !takeSome(line, i, isDigit, &fields.length))
        return false;
    if (!takeChar(line, i, '@') || i == line.size() || (line[i] != '0' && line[i] != '1'))
        return false;
    fields.byteOrder = line[i++];
    if (i == line.size() || (line[i] != '+' && line[i] != '-'))
        return false;
    fields.sign = line[i++];
    i = skip(line, i, isSpace);
    if (!takeChar(line, i, '(') || !until(i, ',', &fields.factor) || !until(i, ')', &fields.offset))
        return false;
    i = skip(line, i, isSpace);
    if (!takeChar(line, i, '[') || !until(i, '|', nullptr) || !until(i, ']', nullptr))
        return false;
    i = skip(line, i, isSpace);
    if (!takeChar(line, i, '"'))
        return false;
    const qsizetype j = findNear(line, '"', i);
    if (j < 0) {
        hopeless = true;
        return false;
    }
    fields.unit = line.sliced(i, j - i);
    return true;
}

struct ValueTableFields
{
    QByteArrayView name;
    QByteArrayView values;
};

// VAL_\s+(\d+)\s+(\w+)\s+(.+); tried at `at`: the value list runs to the last semicolon.
bool valueTableAt(QByteArrayView line, qsizetype at, qsizetype lastSemicolon,
                  ValueTableFields &fields)
{
    qsizetype i = at + 4;
    if (!takeSome(line, i, isSpace) || !takeSome(line, i, isDigit) || !takeSome(line, i, isSpace)
        || !takeSome(line, i, isWord, &fields.name))
        return false;
    const qsizetype j = skip(line, i, isSpace);
    // \s+ gives back blanks to (.+) until a semicolon follows at least one character.
    const qsizetype from = qMin(j, lastSemicolon - 1);
    if (from <= i)
        return false;
    fields.values = line.sliced(from, lastSemicolon - from);
    return true;
}

// A value's name as the file holds it, not yet made text.
using ValuePair = std::pair<qint32, QByteArrayView>;

// Every match of (-?\d+)\s+"([^"]*)" in the value list, left to right, into `pairs`. The list
// is the caller's, kept from table to table, and the names point into the line: reading a table
// allocates nothing.
void readValuePairs(QByteArrayView list, std::vector<ValuePair> &pairs)
{
    pairs.clear();
    qsizetype i = 0;
    while (i < list.size()) {
        const bool minus = list[i] == '-' && i + 1 < list.size() && isDigit(list[i + 1]);
        if (!minus && !isDigit(list[i])) {
            ++i;
            continue;
        }
        const qsizetype digits = skip(list, minus ? i + 1 : i, isDigit);
        const qsizetype quote = skip(list, digits, isSpace);
        // A start inside the same digits ends at the same place, so the search goes on after.
        if (quote == digits || quote == list.size() || list[quote] != '"') {
            i = quote;
            continue;
        }
        const qsizetype close = findNear(list, '"', quote + 1);
        if (close < 0)
            break;
        pairs.emplace_back(toInt32(list.sliced(i, digits - i)),
                           list.sliced(quote + 1, close - quote - 1));
        i = close + 1;
    }
}

// The line without the white space at both ends, as QString::trimmed would leave it.
QByteArrayView trimmed(QByteArrayView line)
{
    // White space beyond ASCII, as QChar::isSpace has it, in UTF-8.
    static constexpr std::string_view wide[] = {
        "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
        "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
        "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
        "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"
    };
    const auto wideAtStart = [](QByteArrayView text) -> qsizetype {
        for (const std::string_view space : wide) {
            if (text.startsWith(QByteArrayView(space.data(), qsizetype(space.size()))))
                return qsizetype(space.size());
        }
        return 0;
    };
    const auto wideAtEnd = [](QByteArrayView text) -> qsizetype {
        for (const std::string_view space : wide) {
            if (text.endsWith(QByteArrayView(space.data(), qsizetype(space.size()))))
                return qsizetype(space.size());
        }
        return 0;
    };
    while (!line.isEmpty()) {
        if (isSpace(line.front()))
            line = line.sliced(1);
        else if (const qsizetype size = uchar(line.front()) >= 0x80 ? wideAtStart(line) : 0)
            line = line.sliced(size);
        else
            break;
    }
    while (!line.isEmpty()) {
        if (isSpace(line.back()))
            line.chop(1);
        else if (const qsizetype size = uchar(line.back()) >= 0x80 ? wideAtEnd(line) : 0)
            line.chop(size);
        else
            break;
    }
    return line;
}

// Windows tools write DBC files in Windows-1252: text that is not valid UTF-8 is read as that,
// so that a degree sign stays one. Empty when the text is valid UTF-8 already.
QByteArray fromWindows1252(QByteArrayView bytes)
{
    // Checked in place: decoding a large file only to check it doubled the import's memory.
    if (isAscii(bytes) || bytes.isValidUtf8())
        return {};
    QStringDecoder windows1252("windows-1252");
    if (!windows1252.isValid())
        return {};
    return QString(windows1252.decode(bytes)).toUtf8();
}

// The lines of a DBC file, trimmed, in UTF-8, as a text stream reads them: it takes the bytes as
// they are, reads UTF-8 unless a byte-order mark names another encoding (or the text is not
// UTF-8 at all: then Windows-1252), drops every carriage return of the decoded text in text mode,
// and ends lines at line feeds. Only lines whose first byte `wanted` accepts are handled, each with
// its number in the file (from 1): the others fit none of the caller's rules, and a return within
// a line never is its first byte.
template<typename Wanted, typename Handle>
void forEachLine(const QByteArray &bytes, bool textMode, Wanted wanted, Handle handle)
{
    const auto encoding = QStringConverter::encodingForData(bytes);
    if (encoding && *encoding != QStringConverter::Utf8) {
        QTextStream in(bytes);
        QString line;
        int number = 0;
        while (in.readLineInto(&line)) {
            ++number;
            if (textMode)
                line.remove(u'\r');
            // A line holding half a UTF-16 character fits no rule, as no regular expression
            // searches such text.
            if (!QStringView(line).isValidUtf16())
                continue;
            const QByteArray utf8 = line.toUtf8();
            const QByteArrayView text = trimmed(utf8);
            if (!text.isEmpty() && wanted(text.front()))
                handle(text, number);
        }
        return;
    }

    QByteArrayView rest(bytes);
    QByteArray converted;
    bool ascii = false;
    if (rest.startsWith("\xEF\xBB\xBF")) {
        rest = rest.sliced(3);
    } else if (isAscii(rest)) {
        ascii = true;
    } else {
        converted = fromWindows1252(rest);
        if (!converted.isNull())
            rest = converted;
    }
    // Dropping the carriage return bytes is the same as dropping the characters, unless one
    // stands within a broken multi-byte sequence; text beyond ASCII is decoded first. In ASCII
    // text a return is white space that trimming drops, so only returns within a line's text
    // are left to drop, line by line, without copying the whole text.
    QByteArray withoutReturns;
    bool returnsWithin = false;
    if (textMode && find(rest, '\r') >= 0) {
        if (ascii || isAscii(rest)) {
            returnsWithin = true;
        } else {
            withoutReturns = decoded(rest).remove(u'\r').toUtf8();
            rest = withoutReturns;
        }
    }
    QByteArray lineWithoutReturns;
    int number = 0;
    while (!rest.isEmpty()) {
        ++number;
        const qsizetype end = find(rest, '\n');
        QByteArrayView line = trimmed(end < 0 ? rest : rest.first(end));
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.isEmpty() || !wanted(line.front()))
            continue;
        if (returnsWithin && find(line, '\r') >= 0) {
            lineWithoutReturns = line.toByteArray();
            lineWithoutReturns.removeIf([](char c) { return c == '\r'; });
            line = lineWithoutReturns;
        }
        handle(line, number);
    }
}


// A line that starts with BO_ as a new message at the end of `messages`; false when the line
// fits no message. The rule is tried at its start first, then at each later BO_.
bool readMessage(QByteArrayView line,
                 google::protobuf::RepeatedPtrField<api::CanTxConfig> *messages)
{
    MessageFields fields;
    qsizetype at = 0;
    while (at >= 0 && !messageAt(line, at, fields))
        at = line.indexOf("BO_", at + 1);
    if (at < 0)
        return false;
    const quint32 id = toNumber<quint32>(fields.id);
    api::CanTxConfig *message = messages->Add();
    // The identifier's 32-bit pattern, bit 31 (the extended-frame mark) included.
    message->set_canid(qint32(id));
    message->set_name(fields.name.data(), size_t(fields.name.size()));
    message->set_length(toInt32(fields.length));
    message->set_triggertype(api::Periodic50Hz);
    return true;
}

// A line that starts with SG_ as a new signal of `message`, tried as readMessage tries its
// rule; `binder` may be null (nothing is bound then). False when the line fits no signal.
bool readSignal(QByteArrayView line, const ChannelManager *binder, api::CanTxConfig *message)
{
    SignalFields fields;
    bool hopeless = false;
    qsizetype at = 0;
    while (at >= 0 && !signalAt(line, at, fields, hopeless))
        at = hopeless ? -1 : line.indexOf("SG_", at + 1);
    if (at < 0)
        return false;
    api::SignalConfig *signal = message->add_signalconfigs();
    const qint32 start = toInt32(fields.start);
    const qint32 length = toInt32(fields.length);
    const bool bigEndian = fields.byteOrder == '0';
    signal->set_bitstart(bigEndian ? DbcStartBit::fromDbc(start, length) : start);
    signal->set_length(length);
    signal->set_endianness(bigEndian ? api::BigEndian : api::LittleEndian);
    signal->set_issigned(fields.sign == '-');
    // The configuration keeps the encoding direction: the reciprocal factor, the negated offset.
    const double factor = toDouble(fields.factor);
    signal->set_factor(factor == 0 ? 1.0 : 1.0 / factor);
    // A DBC offset of 0 is stored as +0, not -0, which would serialise as a set field.
    const double offset = -toDouble(fields.offset);
    signal->set_offset(offset == 0 ? 0.0 : offset);
    const TavrelId::Raw channel = binder
            ? binder->findChannelIdByVariableName(QString::fromLatin1(fields.name))
            : TavrelId::Raw(0);
    if (channel != 0) {
        signal->set_channelid(channel);
    } else {
        signal->mutable_dbcsignalname()->assign(fields.name.data(), size_t(fields.name.size()));
        // An empty unit is what the field holds unset; setting it would only take room.
        if (!fields.unit.isEmpty())
            signal->set_dbcunits(text(fields.unit));
    }
    return true;
}

// A line that starts with VAL_, tried as readMessage tries its rule: the signal's name, and the
// pairs of its value list in `pairs` (there may be none); false when the line fits no table.
bool readValueTable(QByteArrayView line, QByteArrayView *signalName, std::vector<ValuePair> &pairs)
{
    const qsizetype lastSemicolon = line.lastIndexOf(';');
    ValueTableFields fields;
    qsizetype at = 0;
    while (at >= 0 && !valueTableAt(line, at, lastSemicolon, fields))
        at = line.indexOf("VAL_", at + 1);
    if (at < 0)
        return false;
    *signalName = fields.name;
    readValuePairs(fields.values, pairs);
    return true;
}

// Whether a line that begins with a rule's keyword is a line of that kind, one the rule should
// have read: the keyword stands alone, not as the start of a longer one (BO_TX_BU_, SG_MUL_VAL_,
// VAL_TABLE_ are other kinds of line).
template<size_t Size>
bool isKindOf(QByteArrayView line, const char (&)[Size])
{
    const qsizetype after = qsizetype(Size - 1);
    if (line.size() == after)
        return true;
    const char next = line[after];
    return !((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || next == '_');
}

void noteSkipped(DbcImportReport *report, int lineNumber)
{
    if (!report)
        return;
    if (report->skippedLines++ == 0)
        report->firstSkippedLine = lineNumber;
}

// The messages of a file's bytes with their signals, in file order.
void readMessages(const QByteArray &bytes, bool textMode, ChannelManagerCommon *catalogue,
                  google::protobuf::RepeatedPtrField<api::CanTxConfig> *messages,
                  DbcImportReport *report)
{
    const auto *binder = qobject_cast<const ChannelManager *>(catalogue);
    const auto messageOrSignal = [](char first) { return first == 'B' || first == 'S'; };
    forEachLine(bytes, textMode, messageOrSignal, [&](QByteArrayView line, int number) {
        if (begins(line, "BO_")) {
            if (!readMessage(line, messages) && isKindOf(line, "BO_"))
                noteSkipped(report, number);
        } else if (begins(line, "SG_")) {
            // Signals belong to the last message read; those before the first one are dropped.
            const bool read = !messages->empty()
                    && readSignal(line, binder, messages->Mutable(messages->size() - 1));
            if (!read && isKindOf(line, "SG_"))
                noteSkipped(report, number);
        }
    });
}

// An info line of the import, made directly and handed to the message handler as qInfo hands
// it: the names it holds are ASCII word characters, which a debug stream would quote as they
// are, and making the line through a debug stream or a format to expand cost more than reading
// the file. The line is put together as bytes and widened to text once; both are kept between
// lines, so that they are allocated once.
class InfoLine
{
public:
    InfoLine &text(std::string_view text)
    {
        m_bytes.append(text);
        return *this;
    }
    InfoLine &quoted(const std::string &name)
    {
        m_bytes.push_back('"');
        m_bytes.append(name);
        m_bytes.push_back('"');
        return *this;
    }
    InfoLine &number(qint64 value)
    {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, value);
        m_bytes.append(digits, written.ptr);
        return *this;
    }
    void log()
    {
        m_line.resize(qsizetype(m_bytes.size()));
        char16_t *out = reinterpret_cast<char16_t *>(m_line.data());
        for (const char c : m_bytes)
            *out++ = uchar(c);
        const QMessageLogContext context(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE,
                                         QT_MESSAGELOG_FUNC, "default");
        qt_message_output(QtInfoMsg, context, m_line);
        m_bytes.clear();
    }

private:
    std::string m_bytes;
    QString m_line;
};

// The messages of a file's bytes as a list.
QList<api::CanTxConfig> messagesOf(const QByteArray &bytes, bool textMode,
                                   ChannelManagerCommon *catalogue, DbcImportReport *report)
{
    google::protobuf::RepeatedPtrField<api::CanTxConfig> messages;
    readMessages(bytes, textMode, catalogue, &messages, report);
    return QList<api::CanTxConfig>(std::make_move_iterator(messages.begin()),
                                   std::make_move_iterator(messages.end()));
}


// A data set named as given, or after the file's name up to its first dot.
template<typename Group>
std::shared_ptr<Group> newDataSet(const QString &filePath, qint64 fileSize,
                                  const QString &groupName)
{
    auto group = newOnArena<Group>(fileSize);
    // The base name is the path's text alone: no look at the file.
    group->set_name(
            (groupName.isEmpty() ? QFileInfo(filePath).baseName() : groupName).toStdString());
    return group;
}

// The messages of a file's bytes (null when it could not be read) that are to become a data
// set, on the data set's arena; a file without any is reported.
bool readDataSet(const QString &filePath, const QByteArray &bytes, ChannelManagerCommon *catalogue,
                 google::protobuf::RepeatedPtrField<api::CanTxConfig> *messages,
                 DbcImportReport *report)
{
    if (bytes.isNull() && report && !report->tooLarge)
        report->opened = false;
    if (!bytes.isNull())
        readMessages(bytes, true, catalogue, messages, report);
    if (!messages->empty())
        return true;
    qWarning() << "Failed to parse DBC file:" << filePath;
    return false;
}

// One enumeration per signal name with a value table, from a file's bytes. Each table goes
// straight into its enumeration: a later table of a name refills the enumeration the name's
// first table made.
std::shared_ptr<api::UserEnums> userEnumsOf(const QByteArray &bytes, bool textMode,
                                            quint32 firstId, DbcImportReport *report)
{
    const std::shared_ptr<api::UserEnums> enums = newOnArena<api::UserEnums>(bytes.size());
    // The keys point to the enumerations' own names, which stay where they are.
    QHash<QByteArrayView, api::UserEnum *> enumOfName;
    enumOfName.reserve(64);
    std::vector<ValuePair> pairs;
    const auto valueTable = [](char first) { return first == 'V'; };
    forEachLine(bytes, textMode, valueTable, [&](QByteArrayView line, int number) {
        if (!begins(line, "VAL_"))
            return;
        QByteArrayView name;
        if (!readValueTable(line, &name, pairs) || pairs.empty()) {
            if (isKindOf(line, "VAL_"))
                noteSkipped(report, number);
            return;
        }
        api::UserEnum *userEnum = enumOfName.value(name);
        if (userEnum) {
            userEnum->clear_values();
        } else {
            userEnum = enums->add_enums();
            userEnum->set_id(firstId + quint32(enums->enums_size() - 1));
            userEnum->set_name(name.data(), size_t(name.size()));
            enumOfName.insert(QByteArrayView(userEnum->name()), userEnum);
        }
        google::protobuf::RepeatedPtrField<api::EnumValue> *values = userEnum->mutable_values();
        values->Reserve(int(pairs.size()));
        for (const auto &[value, valueName] : pairs) {
            api::EnumValue *enumValue = values->Add();
            enumValue->set_value(value);
            if (isAscii(valueName))
                enumValue->set_name(valueName.data(), size_t(valueName.size()));
            else
                enumValue->set_name(text(valueName));
        }
    });

    InfoLine line;
    for (const api::UserEnum &userEnum : enums->enums()) {
        // As the debug stream writes it: a space between the parts, the name quoted.
        line.text("Extracted enum: ")
                .quoted(userEnum.name())
                .text(" with ")
                .number(userEnum.values_size())
                .text(" values (ID: ")
                .number(userEnum.id())
                .text(" )")
                .log();
    }
    return enums;
}

}

QList<api::CanTxConfig> parseDbcMessages(QIODevice &device, ChannelManagerCommon *catalogue,
                                         DbcImportReport *report)
{
    const auto [bytes, textMode] = contentOf(device);
    return messagesOf(bytes, textMode, catalogue, report);
}

QList<api::CanTxConfig> parseDbcMessages(const QString &filePath, ChannelManagerCommon *catalogue,
                                         DbcImportReport *report)
{
    FileRoom room;
    const QByteArray bytes = readDbcFile(filePath, room, report);
    if (bytes.isNull()) {
        if (report && !report->tooLarge)
            report->opened = false;
        return {};
    }
    return messagesOf(bytes, true, catalogue, report);
}

std::shared_ptr<api::CanTxMessageGroup> importCanTxGroupFromDbc(const QString &filePath,
                                                                ChannelManagerCommon *catalogue,
                                                                const QString &groupName,
                                                                DbcImportReport *report)
{
    FileRoom room;
    const QByteArray bytes = readDbcFile(filePath, room, report);
    auto group = newDataSet<api::CanTxMessageGroup>(filePath, bytes.size(), groupName);
    if (!readDataSet(filePath, bytes, catalogue, group->mutable_configs(), report))
        return nullptr;
    InfoLine line;
    for (const api::CanTxConfig &message : group->configs()) {
        line.text("Added TX config: ")
                .quoted(message.name())
                .text(" Length: ")
                .number(message.length())
                .log();
    }
    return group;
}

std::shared_ptr<api::CanRxMessageGroup> importCanRxGroupFromDbc(const QString &filePath,
                                                                ChannelManagerCommon *catalogue,
                                                                const QString &groupName,
                                                                DbcImportReport *report)
{
    FileRoom room;
    const QByteArray bytes = readDbcFile(filePath, room, report);
    auto group = newDataSet<api::CanRxMessageGroup>(filePath, bytes.size(), groupName);
    auto *messages =
            google::protobuf::Arena::Create<google::protobuf::RepeatedPtrField<api::CanTxConfig>>(
                    group->GetArena());
    if (!readDataSet(filePath, bytes, catalogue, messages, report))
        return nullptr;
    group->mutable_configs()->Reserve(messages->size());
    for (api::CanTxConfig &message : *messages) {
        // A received message has no length and no transmit settings.
        api::CanRxConfig *received = group->add_configs();
        received->set_canid(message.canid());
        received->set_name(std::move(*message.mutable_name()));
        received->set_hasmultiplexor(message.hasmultiplexor());
        received->set_groupname_obsolete(std::move(*message.mutable_groupname_obsolete()));
        received->mutable_signalconfigs()->Swap(message.mutable_signalconfigs());
    }
    return group;
}

std::shared_ptr<api::UserEnums> importUserEnumsFromDbc(QIODevice &device, quint32 firstId,
                                                       DbcImportReport *report)
{
    const auto [bytes, textMode] = contentOf(device);
    return userEnumsOf(bytes, textMode, firstId, report);
}

std::shared_ptr<api::UserEnums> importUserEnumsFromDbc(const QString &filePath,
                                                       quint32 firstId, DbcImportReport *report)
{
    FileRoom room;
    const QByteArray bytes = readDbcFile(filePath, room, report);
    if (bytes.isNull()) {
        if (report && !report->tooLarge)
            report->opened = false;
        return std::make_shared<api::UserEnums>();
    }
    return userEnumsOf(bytes, true, firstId, report);
}

namespace {

template<typename Group>
void bindSignals(Group *group, ChannelManagerCommon *catalogue)
{
    const auto *binder = qobject_cast<const ChannelManager *>(catalogue);
    if (!binder)
        return;
    for (auto &message : *group->mutable_configs()) {
        for (api::SignalConfig &signal : *message.mutable_signalconfigs()) {
            if (signal.channelid() != 0 || signal.dbcsignalname().empty())
                continue;
            const std::string &name = signal.dbcsignalname();
            const TavrelId::Raw channel = binder->findChannelIdByVariableName(
                    QString::fromLatin1(name.data(), qsizetype(name.size())));
            if (channel == 0)
                continue;
            signal.set_channelid(channel);
            signal.clear_dbcsignalname();
            signal.clear_dbcunits();
        }
    }
}

}

void bindDbcSignals(api::CanRxMessageGroup *group, ChannelManagerCommon *catalogue)
{
    bindSignals(group, catalogue);
}

void bindDbcSignals(api::CanTxMessageGroup *group, ChannelManagerCommon *catalogue)
{
    bindSignals(group, catalogue);
}
