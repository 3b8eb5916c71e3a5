#include "textfielddoublevalidator.h"

#include <QLocale>
#include <QtGlobal>

TextFieldDoubleValidator::TextFieldDoubleValidator(QObject *parent) : QDoubleValidator(parent)
{
}

QValidator::State TextFieldDoubleValidator::validate(QString &input, int &) const
{
    if (input.isEmpty() || input == QLatin1String("-"))
        return Intermediate;

    const QString decimalPoint = locale().decimalPoint();
    if (!decimalPoint.isEmpty()) {
        const qsizetype separator = input.indexOf(decimalPoint.back());
        if (separator >= 0 && input.size() - separator - 1 > decimals())
            return Invalid;
    }

    bool ok = false;
    const double value = input.toDouble(&ok);
    if (!ok)
        return Invalid;
    return value >= bottom() && value <= top() ? Acceptable : Intermediate;
}

void TextFieldDoubleValidator::fixup(QString &input) const
{
    bool ok = false;
    const double value = input.toDouble(&ok);
    if (!ok)
        return;
    input = QString::number(qBound(bottom(), value, top()), 'f', qBound(0, decimals(), 16));
}

#include "moc_textfielddoublevalidator.cpp"
