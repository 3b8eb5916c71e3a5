#pragma once

#include <limits>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// What a number field a page keeps itself (not a field of the configuration) does with what is
/// typed, as the configuration's number fields do: any number may be typed, the validator
/// bringing one outside the range into it as the field is left (its fix-up); the number taken is
/// handed on (`taken`), and `note` says which number was typed and why another was taken, while
/// the field holds that one. The field reports its edits and the end of its editing.
class NumberEntry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// What the number is, as the note names it ("Decimal Places").
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY rangeChanged)
    /// The range; an infinite end is open.
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY rangeChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)
    /// The places shown and typed: 0 for whole numbers, -1 for a number shown as it is held.
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY rangeChanged)
    /// The number the field holds, and as it shows it.
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString shown READ shown NOTIFY valueChanged)
    /// The number the last `taken` handed on.
    Q_PROPERTY(double takenNumber READ takenNumber NOTIFY takenNumberChanged)
    Q_PROPERTY(QString note READ note NOTIFY noteChanged)

public:
    using QObject::QObject;

    QString label() const { return m_label; }
    void setLabel(const QString &label);
    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);
    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    double value() const { return m_value; }
    void setValue(double value);
    QString shown() const { return format(m_value); }
    double takenNumber() const { return m_takenNumber; }
    QString note() const;

    /// A number as the field shows it: at its places, or as short as it reads back the same.
    Q_INVOKABLE QString format(double number) const;
    /// The field's text changed, typed or fixed up by the validator as the field is left.
    Q_INVOKABLE void edited(const QString &text, bool acceptable, bool focused);
    /// Editing ended with a text the validator accepts.
    Q_INVOKABLE void finished(const QString &text);
    /// The field lost the keys: what was typed and not taken is dropped.
    Q_INVOKABLE void left();

signals:
    void rangeChanged();
    void valueChanged();
    void noteChanged();
    void takenNumberChanged();
    /// A number was typed and taken, within the range: `takenNumber`.
    void taken();

private:
    void setNote(const QString &note, const QString &shownWith);

    QString m_label;
    double m_minimum = -std::numeric_limits<double>::infinity();
    double m_maximum = std::numeric_limits<double>::infinity();
    int m_decimals = 0;
    double m_value = 0;
    double m_takenNumber = 0;
    // What the user typed since the field last took a number; the field was only passed
    // through (the validator's fix-up as the keys left it is no edit then).
    QString m_typed;
    bool m_passedThrough = false;
    // The note, shown while the field shows the number it speaks of.
    QString m_note;
    QString m_noteShownWith;
};
