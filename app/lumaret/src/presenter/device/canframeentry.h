#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantList>

/// A CAN frame as the monitor's send form gives it: the bus, the identifier and the data bytes,
/// or why the form makes no frame (`error`, empty for a frame that can be sent).
class CanFrameEntry
{
    Q_GADGET
    Q_PROPERTY(QString bus MEMBER bus)
    Q_PROPERTY(int address MEMBER address)
    Q_PROPERTY(QVariantList data MEMBER data)
    Q_PROPERTY(QString error MEMBER error)

public:
    QString bus;
    int address = 0;
    QVariantList data;
    QString error;

    /// The frame of the form's texts: an identifier of at most 29 bits and up to eight bytes
    /// apart by spaces or commas, each in hexadecimal or in decimal digits.
    static CanFrameEntry parse(const QString &bus, const QString &addressText,
                               const QString &dataText, bool hexadecimal);
};

Q_DECLARE_METATYPE(CanFrameEntry)
