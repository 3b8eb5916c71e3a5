#pragma once

// The DBC line rules as the regular expressions they are written as, over lines read by a text
// stream and trimmed as text: the reference the byte-level reader is compared with. Slow, and
// without the catalogue binding.

#include "dbcstartbit.h"
#include "messages.pb.h"

#include <QIODevice>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringConverter>
#include <QTextStream>

namespace DbcReference {

inline qint32 toInt32(QStringView digits)
{
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : 0;
}

inline double toDouble(QStringView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

/// The lines of the kinds a reading reads that it passed over, and the number of the first.
struct Skipped
{
    int count = 0;
    int first = 0;

    // A line that begins with a keyword of the reader's and not with a longer one (BO_TX_BU_).
    void note(const QString &line, int number)
    {
        static const QRegularExpression keyword(QStringLiteral("^(BO_|SG_|VAL_)(?![A-Za-z_])"));
        if (!keyword.match(line).hasMatch())
            return;
        if (count++ == 0)
            first = number;
    }
};

// Each line trimmed, with its number from 1.
template<typename Handle>
void forEachLine(QIODevice &device, Handle handle)
{
    // Text that names no encoding by a byte-order mark and is not valid UTF-8 is Windows-1252,
    // read as a text stream reads: carriage returns dropped in text mode.
    const bool textMode = device.isTextModeEnabled();
    device.setTextModeEnabled(false);
    const QByteArray bytes = device.peek(device.bytesAvailable());
    device.setTextModeEnabled(textMode);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8.decode(bytes);
    if (!QStringConverter::encodingForData(bytes) && utf8.hasError()) {
        device.readAll();
        QString text = QStringDecoder("windows-1252").decode(bytes);
        if (device.isTextModeEnabled())
            text.remove(u'\r');
        QTextStream in(&text, QIODevice::ReadOnly);
        QString line;
        int number = 0;
        while (in.readLineInto(&line))
            handle(line.trimmed(), ++number);
        return;
    }
    QTextStream in(&device);
    QString line;
    int number = 0;
    while (in.readLineInto(&line))
        handle(line.trimmed(), ++number);
}

/// The messages of a device open for reading in text mode, and the message and signal lines
/// passed over (a signal before the first message among them).
inline QList<api::CanTxConfig> messages(QIODevice &device, Skipped *skipped = nullptr)
{
    Skipped ignored;
    if (!skipped)
        skipped = &ignored;
    static const QRegularExpression messagePattern(
            QStringLiteral(R"(BO_\s+(\d+)\s+(\w+)\s*:\s*(\d+)\s+(.+))"));
    static const QRegularExpression signalPattern(QStringLiteral(
            R"(SG_\s+(\w+)\s*:\s*(\d+)\|(\d+)@([01])([+-])\s*\(([^,]+),([^)]+)\)\s*\[([^\|]+)\|([^\]]+)\]\s*\"([^\"]*)\"\s*(.*))"));
    QList<api::CanTxConfig> found;
    forEachLine(device, [&](const QString &line, int number) {
        if (line.startsWith(QLatin1StringView("BO_"))) {
            const QRegularExpressionMatch match = messagePattern.match(line);
            if (!match.hasMatch()) {
                skipped->note(line, number);
                return;
            }
            bool ok = false;
            const uint id = match.capturedView(1).toUInt(&ok);
            api::CanTxConfig message;
            message.set_canid(qint32(ok ? id : 0u));
            message.set_name(match.captured(2).toStdString());
            message.set_length(toInt32(match.capturedView(3)));
            message.set_triggertype(api::Periodic50Hz);
            found.append(message);
        } else if (line.startsWith(QLatin1StringView("SG_"))) {
            const QRegularExpressionMatch match = signalPattern.match(line);
            if (!match.hasMatch() || found.isEmpty()) {
                skipped->note(line, number);
                return;
            }
            api::SignalConfig *signal = found.last().add_signalconfigs();
            const qint32 start = toInt32(match.capturedView(2));
            const qint32 length = toInt32(match.capturedView(3));
            const bool bigEndian = match.capturedView(4) == u'0';
            signal->set_bitstart(bigEndian ? DbcStartBit::fromDbc(start, length) : start);
            signal->set_length(length);
            signal->set_endianness(bigEndian ? api::BigEndian : api::LittleEndian);
            signal->set_issigned(match.capturedView(5) == u'-');
            const double factor = toDouble(match.capturedView(6));
            signal->set_factor(factor == 0 ? 1.0 : 1.0 / factor);
            const double offset = -toDouble(match.capturedView(7));
            signal->set_offset(offset == 0 ? 0.0 : offset);
            signal->set_dbcsignalname(match.captured(1).toStdString());
            signal->set_dbcunits(match.captured(10).toStdString());
        }
    });
    return found;
}

/// The value tables of a device open for reading in text mode, as (name, [(value, text)]), the
/// later table of a name replacing the earlier one in its place; and the value table lines
/// passed over, those without a value among them.
inline QList<std::pair<QString, QList<std::pair<qint32, QString>>>>
valueTables(QIODevice &device, Skipped *skipped = nullptr)
{
    Skipped ignored;
    if (!skipped)
        skipped = &ignored;
    static const QRegularExpression tablePattern(QStringLiteral(R"(VAL_\s+(\d+)\s+(\w+)\s+(.+);)"));
    static const QRegularExpression pairPattern(QStringLiteral(R"((-?\d+)\s+\"([^\"]*)\")"));
    QList<std::pair<QString, QList<std::pair<qint32, QString>>>> tables;
    forEachLine(device, [&](const QString &line, int number) {
        if (!line.startsWith(QLatin1StringView("VAL_")))
            return;
        const QRegularExpressionMatch match = tablePattern.match(line);
        if (!match.hasMatch()) {
            skipped->note(line, number);
            return;
        }
        QList<std::pair<qint32, QString>> values;
        QRegularExpressionMatchIterator pairs = pairPattern.globalMatch(match.capturedView(3));
        while (pairs.hasNext()) {
            const QRegularExpressionMatch pair = pairs.next();
            values.append({ toInt32(pair.capturedView(1)), pair.captured(2) });
        }
        if (values.isEmpty()) {
            skipped->note(line, number);
            return;
        }
        for (auto &table : tables) {
            if (table.first == match.captured(2)) {
                table.second = values;
                return;
            }
        }
        tables.append({ match.captured(2), values });
    });
    return tables;
}

}
