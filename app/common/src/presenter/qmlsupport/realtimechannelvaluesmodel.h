#pragma once

#include "liveslots.h"
#include "livevalues.h"

#include <QList>
#include <QObject>
#include <QQmlPropertyMap>
#include <QString>

class QQmlOpenMetaObject;

/// The latest live value of every channel as one QML property map, keyed "id" + the raw id.
class RealtimeChannelValuesModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlPropertyMap *channelValues READ channelValues NOTIFY channelValuesChanged)

public:
    explicit RealtimeChannelValuesModel(QObject *parent = nullptr);

    QQmlPropertyMap *channelValues() const { return m_channelValues; }
    /// The map's key of a channel: "id" and the raw id in decimal.
    static QString keyOf(TavrelId id);

signals:
    void channelValuesChanged(QQmlPropertyMap *channelValues);

public slots:
    void updateChannelValues(qulonglong timestampMonotonic, const LiveValues &newValues);

private:
    // Maps the keys a binding made (by reading a key the map lacked) that name a channel.
    void indexNewKeys();
    void write(int index, const QVariant &value);
    void addChannels(const LiveValues &newValues, const QList<qsizetype> &positions);

    QQmlPropertyMap *m_channelValues;
    // The map's own store of values, written by property index.
    QQmlOpenMetaObject *m_store;
    // The property index of each channel the map holds.
    LiveSlots m_properties;
    // The properties looked at so far, by index.
    int m_indexed = 0;
};
