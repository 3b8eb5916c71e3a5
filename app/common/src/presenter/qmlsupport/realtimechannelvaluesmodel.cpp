#include "realtimechannelvaluesmodel.h"

#include <QQmlPropertyMap>

RealtimeChannelValuesModel::RealtimeChannelValuesModel(QObject *parent)
    : QObject(parent), m_channelValues(new QQmlPropertyMap(this))
{
}

void RealtimeChannelValuesModel::updateChannelValues(qulonglong, const LiveValues &newValues)
{
    QString key;
    for (const auto &[id, value] : newValues) {
        key = QStringLiteral("id") + QString::number(id.raw());
        m_channelValues->insert(key, value);
    }
    emit channelValuesChanged(m_channelValues);
}
