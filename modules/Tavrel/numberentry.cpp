/*
 * Tells a number the user typed from the one the validator put in its place, and words a note
 * where they differ. Edits gather in m_typed until the end of editing compares them with the final
 * text, so edited must come before finished. The held value is not changed here: a new number goes
 * out through the taken signal, and setValue brings it back.
 */
#include "numberentry.h"

#include "numbernotes.h"

#include <algorithm>
#include <cmath>

#include <QLocale>

void NumberEntry::setLabel(const QString &label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit rangeChanged();
}

void NumberEntry::setMinimum(double minimum)
{
    if (m_minimum == minimum)
        return;
    m_minimum = minimum;
    emit rangeChanged();
}

void NumberEntry::setMaximum(double maximum)
{
    if (m_maximum == maximum)
        return;
    m_maximum = maximum;
    emit rangeChanged();
}

void NumberEntry::setDecimals(int decimals)
{
    if (m_decimals == decimals)
        return;
    m_decimals = decimals;
    // The shown text depends on the places, and the note on that text.
    emit rangeChanged();
    emit valueChanged();
    emit noteChanged();
}

void NumberEntry::setValue(double value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
    emit noteChanged();
}

QString NumberEntry::note() const
{
    // Compared as text: a note made for "5" is hidden once the field shows "6", and returns if "5"
    // does while the note is kept.
    return !m_note.isEmpty() && m_noteShownWith == shown() ? m_note : QString();
}

QString NumberEntry::format(double number) const
{
    return m_decimals >= 0 ? QString::number(number, 'f', m_decimals)
                           : QString::number(number, 'g', QLocale::FloatingPointShortest);
}

void NumberEntry::edited(const QString &text, bool acceptable, bool focused)
{
    // Made as the keys leave a field the user only passed through, it is no edit at all.
    if (!focused && m_typed.isEmpty()) {
        m_passedThrough = true;
        return;
    }
    // The validator's fix-up of a number outside the range arrives as an edit as well: it leaves
    // the number the user typed as the one the note names.
    bool typedNumber = false;
    const double before = m_typed.trimmed().toDouble(&typedNumber);
    const int places = std::clamp(m_decimals >= 0 ? m_decimals : 17, 0, 16);
    // With a range of -5 to 5 and no places, "312.5" followed by "5" is a fix-up, so m_typed stays
    // "312.5".
    const bool fixUp = typedNumber && acceptable && before != text.toDouble()
            && text == QString::number(std::clamp(before, m_minimum, m_maximum), 'f', places);
    if (fixUp)
        return;
    m_typed = text;
    setNote(QString(), QString());
}

void NumberEntry::finished(const QString &text)
{
    const QString entered = m_passedThrough ? QString() : m_typed.trimmed();
    m_typed.clear();
    m_passedThrough = false;
    bool isNumber = false;
    const double number = text.trimmed().toDouble(&isNumber);
    if (entered.isEmpty() || !isNumber || !std::isfinite(number))
        return;
    bool enteredNumber = false;
    const double typed = entered.toDouble(&enteredNumber);
    // Typed "312.5" and final "5" give a note tied to "5"; typed "5.0" equals 5 and gives none.
    if (enteredNumber && typed != number) {
        const QString range = NumberNotes::rangeText(
                m_label, std::isfinite(m_minimum) ? format(m_minimum) : QString(),
                std::isfinite(m_maximum) ? format(m_maximum) : QString());
        setNote(NumberNotes::changed(entered, format(number), range), format(number));
    }
    // A number equal to the held one is not handed on, though its note is still set. The number is
    // stored before the signal, so that a handler can read it.
    if (number != m_value) {
        m_takenNumber = number;
        emit takenNumberChanged();
        emit taken();
    }
}

void NumberEntry::left()
{
    m_typed.clear();
    m_passedThrough = false;
}

void NumberEntry::setNote(const QString &note, const QString &shownWith)
{
    if (m_note == note && m_noteShownWith == shownWith)
        return;
    m_note = note;
    m_noteShownWith = shownWith;
    emit noteChanged();
}

#include "moc_numberentry.cpp"
