#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The words of the note a number field shows when it took another number than the one typed, or
/// kept its own, the same on every page and in every dialog: "Changed 312.5 to 5: Signal Midpoint
/// (V) must be -5 to 5", "Refused 0x1FF, kept 0x12: PID (hex) must be 0x00 to 0xFF". The numbers
/// come as the field writes them. A module below this one (the colour picker's) asks for the same
/// texts under this class's name.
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
    /// The number typed was not taken: the field kept its own, and why.
    Q_INVOKABLE static QString refused(const QString &typed, const QString &kept,
                                       const QString &why);
};
