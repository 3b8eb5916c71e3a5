/*
 * Turns the texts of a send form into a CAN frame, or into one translated reason for refusing it.
 * The bus, the identifier, the number of bytes and each byte are checked in that order, and the
 * first failure returns with `error` set. `bus` and `address` are filled in last, while `data` may
 * already hold the bytes before a bad one, so `error` has to be looked at first.
 */
#include "canframeentry.h"

#include <optional>

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// A number of the form's base, digits only; nothing for any other text or one too large.
std::optional<quint64> numberOf(const QString &text, bool hexadecimal)
{
    if (text.isEmpty())
        return std::nullopt;
    // Checked by hand because toULongLong alone would also accept a 0x prefix in base 16.
    for (const QChar c : text) {
        const bool digit = c >= u'0' && c <= u'9';
        const bool hexLetter = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!digit && !(hexadecimal && hexLetter))
            return std::nullopt;
    }
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, hexadecimal ? 16 : 10);
    return ok ? std::optional<quint64>(value) : std::nullopt;
}

QString formText(const char *text)
{
    return QCoreApplication::translate("CanMonitorView", text);
}

}

CanFrameEntry CanFrameEntry::parse(const QString &bus, const QString &addressText,
                                   const QString &dataText, bool hexadecimal)
{
    CanFrameEntry frame;
    if (bus.isEmpty()) {
        frame.error = formText(QT_TRANSLATE_NOOP("CanMonitorView", "Choose a bus"));
        return frame;
    }
    const std::optional<quint64> address = numberOf(addressText.trimmed(), hexadecimal);
    // The largest 29-bit value, which also keeps the cast to int below within range.
    if (!address || *address > 0x1FFFFFFF) {
        frame.error = formText(QT_TRANSLATE_NOOP("CanMonitorView", "Invalid identifier"));
        return frame;
    }
    static const QRegularExpression apart(QStringLiteral("[\\s,]+"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    // Empty parts are skipped, so "1, 2,,3" gives three bytes and an empty text a frame without
    // data.
    const QStringList parts = dataText.trimmed().split(apart, Qt::SkipEmptyParts);
    if (parts.size() > 8) {
        frame.error = formText(QT_TRANSLATE_NOOP("CanMonitorView", "At most 8 data bytes"));
        return frame;
    }
    for (const QString &part : parts) {
        const std::optional<quint64> value = numberOf(part, hexadecimal);
        if (!value || *value > 255) {
            frame.error =
                    formText(QT_TRANSLATE_NOOP("CanMonitorView", "Invalid data byte: ")) + part;
            return frame;
        }
        frame.data.append(uint(*value));
    }
    frame.bus = bus;
    frame.address = int(*address);
    return frame;
}
