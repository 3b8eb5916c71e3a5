#pragma once

#include "configvariantlistmodel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

/// The bits of a CAN or LIN frame, each by the signal of the list at `path` that occupies it: a
/// signal is named by its least significant bit ("bitStart"), from which a little-endian one runs
/// up into the next byte, a big-endian one up to bit 7 of its byte and on at bit 0 of the byte
/// before. Kept current by the root's change signals.
class CanFrameLayout : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    /// The frame's list of signals.
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(int bytes READ bytes WRITE setBytes NOTIFY bytesChanged)
    /// The index of the signal that occupies each bit of the frame (8 x byte + bit), -1 for a
    /// free one; where signals overlap, the later one.
    Q_PROPERTY(QList<int> owners READ owners NOTIFY ownersChanged)

public:
    /// The owners of the `bytes` x 8 bits of a frame of the signals (maps of their fields, as the
    /// document reads them). A bit a signal would reach outside the frame ends it there.
    static QList<int> ownersOf(const QVariantList &signalList, int bytes);

    explicit CanFrameLayout(QObject *parent = nullptr);

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const;
    void setPath(const QString &path);
    int bytes() const { return m_bytes; }
    void setBytes(int bytes);
    QList<int> owners() const { return m_owners; }

signals:
    void rootChanged();
    void pathChanged();
    void bytesChanged();
    void ownersChanged();

private:
    void read();

    ConfigVariantListModel m_signals;
    int m_bytes = 8;
    QList<int> m_owners;
};
