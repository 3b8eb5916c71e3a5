#include "realtimechannelvaluesmodel.h"

#include <private/qqmlopenmetaobject_p.h>

RealtimeChannelValuesModel::RealtimeChannelValuesModel(QObject *parent)
    : QObject(parent),
      m_channelValues(new QQmlPropertyMap(this)),
      // A property map keeps its values in an open meta-object: its meta-object is that store.
      m_store(static_cast<QQmlOpenMetaObject *>(
              const_cast<QMetaObject *>(m_channelValues->metaObject())))
{
}

QString RealtimeChannelValuesModel::keyOf(TavrelId id)
{
    return QStringLiteral("id") + QString::number(id.raw());
}

void RealtimeChannelValuesModel::updateChannelValues(qulonglong, const LiveValues &newValues)
{
    // A batch of thousands of channels arrives many times a second. A known channel's value is
    // written by its property index, and only when it changed: inserting by key would convert
    // and hash the key's text for every value. Every key the map has not held yet rebuilds its
    // meta-object, so a batch's new keys go in with one insert, which rebuilds it once.
    QVariantHash added;
    for (const auto &[id, value] : newValues) {
        if (const auto known = m_properties.constFind(id.raw()); known != m_properties.cend()) {
            if (m_store->value(*known) != value)
                m_store->setValue(*known, value);
        } else {
            added.insert(keyOf(id), value);
        }
    }
    if (!added.isEmpty()) {
        m_channelValues->insert(added);
        // Keys take the next indexes in an order of the map's choosing; a binding that read a
        // key the map lacked made one too, before or during the insert.
        const QQmlOpenMetaObjectType *type = m_store->type();
        for (; m_indexed < type->propertyCount(); ++m_indexed) {
            const QByteArray key = type->propertyName(m_indexed);
            bool isId = key.startsWith("id");
            const TavrelId::Raw raw = isId ? key.sliced(2).toUInt(&isId) : 0;
            if (isId)
                m_properties.insert(raw, m_indexed);
        }
    }
    emit channelValuesChanged(m_channelValues);
}

#include "moc_realtimechannelvaluesmodel.cpp"
