#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The words of the note a number field shows when it took another number than the one typed,
/// the same on every page: "Changed 312.5 to 5: Signal Midpoint (V) must be -5 to 5". The numbers
/// come as the field writes them.
class NumberNotes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The range in words; an empty bound is an open end.
    Q_INVOKABLE static QString rangeText(const QString &label, const QString &minimum,
                                         const QString &maximum);
    /// What became of the number typed, and why.
    Q_INVOKABLE static QString changed(const QString &typed, const QString &taken,
                                       const QString &why);
};
