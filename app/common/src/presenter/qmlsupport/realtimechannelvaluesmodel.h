#pragma once

#include "livevalues.h"

#include <QObject>
#include <QQmlPropertyMap>


/// The latest live value of every channel as one QML property map, keyed "id" + the raw id.
class RealtimeChannelValuesModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlPropertyMap *channelValues READ channelValues NOTIFY channelValuesChanged)

public:
    explicit RealtimeChannelValuesModel(QObject *parent = nullptr);

    QQmlPropertyMap *channelValues() const { return m_channelValues; }

signals:
    void channelValuesChanged(QQmlPropertyMap *channelValues);

public slots:
    void updateChannelValues(qulonglong timestampMonotonic, const LiveValues &newValues);

private:
    QQmlPropertyMap *m_channelValues;
};
