/*
 * Builds the translated sentences of a number field's note; the range text serves as the reason in
 * the other two.
 */
#include "numbernotes.h"

QString NumberNotes::rangeText(const QString &label, const QString &minimum,
                               const QString &maximum)
{
    if (!minimum.isEmpty() && !maximum.isEmpty())
        return tr("%1 must be %2 to %3").arg(label, minimum, maximum);
    if (!minimum.isEmpty())
        return tr("%1 must be %2 or more").arg(label, minimum);
    return tr("%1 must be %2 or less").arg(label, maximum);
}

QString NumberNotes::changed(const QString &typed, const QString &taken, const QString &why)
{
    // One arg call fills all the places, so a "%2" within the typed text stays as typed.
    return tr("Changed %1 to %2: %3").arg(typed, taken, why);
}

QString NumberNotes::refused(const QString &typed, const QString &kept, const QString &why)
{
    return tr("Refused %1, kept %2: %3").arg(typed, kept, why);
}

#include "moc_numbernotes.cpp"
