#include "textfielddoublevalidator.h"

#include <cmath>
#include <limits>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtGlobal>

namespace {

// A number as it is typed, or on its way to one: a sign, digits with one point, an exponent
// begun or whole.
const QRegularExpression &typedNumber()
{
    static const QRegularExpression pattern(
            QStringLiteral("^[+-]?([0-9]*)(?:\\.([0-9]*))?(?:[eE]([+-]?)([0-9]*))?$"));
    return pattern;
}

// The places of the number a match names: its digits after the separator, trailing zeros aside,
// less the exponent's shift ("1.5e-1" has two, "1.25e2" and "20e-1" none).
qlonglong placesOf(const QRegularExpressionMatch &match)
{
    const qlonglong shift = match.captured(4).toLongLong();
    const QString digits = match.captured(1) + match.captured(2);
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits.at(digits.size() - 1 - zeros) == u'0')
        ++zeros;
    return match.captured(2).size() - zeros
            + (match.captured(3) == QLatin1String("-") ? shift : -shift);
}

}

TextFieldDoubleValidator::TextFieldDoubleValidator(QObject *parent) : QDoubleValidator(parent)
{
}

QLocale TextFieldDoubleValidator::windowLocale() const
{
    if (const QQmlEngine *engine = qmlEngine(this); engine && !engine->uiLanguage().isEmpty())
        return QLocale(engine->uiLanguage());
    return locale();
}

void TextFieldDoubleValidator::setLabel(const QString &label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

void TextFieldDoubleValidator::setStepKeys(bool stepKeys)
{
    if (m_stepKeys == stepKeys)
        return;
    m_stepKeys = stepKeys;
    emit stepKeysChanged();
}

void TextFieldDoubleValidator::setRefusal(const QString &refusal)
{
    if (m_refusal == refusal)
        return;
    m_refusal = refusal;
    emit refusalChanged();
}

void TextFieldDoubleValidator::componentComplete()
{
    auto *field = qobject_cast<QQuickItem *>(parent());
    if (!field)
        return;
    field->installEventFilter(this);
    // The note stays while the field has the keys, so that a key refused amid others (the comma
    // of "2,5") is not lost from sight as the next one is typed.
    connect(field, &QQuickItem::activeFocusChanged, this, &TextFieldDoubleValidator::forgetRefusal);
}

void TextFieldDoubleValidator::forgetRefusal()
{
    setRefusal(QString());
}

bool TextFieldDoubleValidator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || watched != parent())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const QString typed = key->text();
    if (typed.isEmpty() || !typed.front().isPrint()
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QString text = watched->property("text").toString();
    const int start = watched->property("selectionStart").toInt();
    const int end = watched->property("selectionEnd").toInt();
    const int cursor = watched->property("cursorPosition").toInt();
    const int from = start < end ? start : cursor;
    const int to = start < end ? end : cursor;
    // The field's own + and - step its number where they are no text it takes.
    if (m_stepKeys && (key->key() == Qt::Key_Plus || key->key() == Qt::Key_Minus))
        return false;
    const QString note = refusalOf(text, text.left(from) + typed + text.mid(to));
    if (!note.isEmpty())
        setRefusal(note);
    // The field drops the key itself, as it drops every text its validator refuses.
    return false;
}

QString TextFieldDoubleValidator::plain(const QString &input) const
{
    QString text = input.trimmed();
    const QString separator = windowLocale().decimalPoint();
    if (!separator.isEmpty() && separator != QLatin1String("."))
        text.replace(separator, QLatin1String("."));
    return text;
}

QValidator::State TextFieldDoubleValidator::validate(QString &input, int &) const
{
    const QString text = plain(input);
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("+"))
        return Intermediate;
    const QRegularExpressionMatch match = typedNumber().match(text);
    if (!match.hasMatch())
        return Invalid;
    if (match.captured(1).isEmpty() && match.captured(2).isEmpty())
        return text.endsWith(u'.') && match.capturedStart(3) < 0 ? Intermediate : Invalid;
    // A negative count of places is none at all.
    if (decimals() >= 0 && placesOf(match) > decimals())
        return Invalid;
    // An exponent begun ("1e", "1e-") waits for its digits.
    if (match.capturedStart(3) >= 0 && match.captured(4).isEmpty())
        return Intermediate;

    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return Invalid;
    return value >= bottom() && value <= top() ? Acceptable : Intermediate;
}

void TextFieldDoubleValidator::fixup(QString &input) const
{
    bool ok = false;
    const double value = plain(input).toDouble(&ok);
    if (!ok)
        return;
    input = QString::number(qBound(bottom(), value, top()), 'f', qBound(0, decimals(), 16));
}

double TextFieldDoubleValidator::number(const QString &text) const
{
    bool ok = false;
    const double value = plain(text).toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

bool TextFieldDoubleValidator::takesTyping(const QString &text, int from, int to,
                                           const QString &typed) const
{
    QString after = text.left(from) + typed + text.mid(to);
    int position = 0;
    return validate(after, position) != Invalid;
}

QString TextFieldDoubleValidator::refusalOf(const QString &before, const QString &after) const
{
    QString typed = after;
    int position = 0;
    if (validate(typed, position) != Invalid)
        return QString();
    const QString &label = m_label;
    // Too many places, or no number at all.
    QString why;
    const QRegularExpressionMatch match = typedNumber().match(plain(after));
    if (match.hasMatch() && decimals() >= 0 && placesOf(match) > decimals()) {
        why = decimals() <= 0
                ? QCoreApplication::translate("NumberNotes", "%1 is a whole number").arg(label)
                : QCoreApplication::translate("NumberNotes", "%1 has at most %2 decimal places")
                          .arg(label)
                          .arg(decimals());
    } else {
        const QString separator = windowLocale().decimalPoint();
        QString separators = QStringLiteral("\".\"");
        if (!separator.isEmpty() && separator != QLatin1String("."))
            separators += QStringLiteral(" \"%1\"").arg(separator);
        why = QCoreApplication::translate("NumberNotes",
                                          "%1 is a number: digits, a sign, %2 and an exponent (e)")
                      .arg(label, separators);
    }
    return QCoreApplication::translate("NumberNotes", "Refused %1, kept %2: %3")
            .arg(after, before, why);
}

#include "moc_textfielddoublevalidator.cpp"
