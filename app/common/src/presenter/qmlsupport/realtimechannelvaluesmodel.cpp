#include "realtimechannelvaluesmodel.h"

#include <QQmlPropertyMap>

RealtimeChannelValuesModel::RealtimeChannelValuesModel(QObject *parent)
    : QObject(parent), m_channelValues(new QQmlPropertyMap(this))
{
}

QString RealtimeChannelValuesModel::keyOf(TavrelId id)
{
    return QStringLiteral("id") + QString::number(id.raw());
}

void RealtimeChannelValuesModel::updateChannelValues(qulonglong, const LiveValues &newValues)
{
    // Every key the map has not held yet rebuilds its meta-object, so a batch's new keys go in
    // with one insert, which rebuilds it once; the known ones are set one by one.
    QVariantHash added;
    QList<std::pair<TavrelId::Raw, QString>> newKeys;
    for (const auto &[id, value] : newValues) {
        if (const auto known = m_keys.constFind(id.raw()); known != m_keys.cend()) {
            m_channelValues->insert(*known, value);
        } else {
            const QString key = keyOf(id);
            added.insert(key, value);
            newKeys.append({ id.raw(), key });
        }
    }
    if (!added.isEmpty()) {
        m_channelValues->insert(added);
        for (const auto &[raw, key] : std::as_const(newKeys))
            m_keys.insert(raw, key);
    }
    emit channelValuesChanged(m_channelValues);
}
