#include "realtimechannelvaluesmodel.h"

#include <private/qqmlopenmetaobject_p.h>

#include <charconv>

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
    // meta-object, so a batch's new keys go into the store with one call, which rebuilds it
    // once; the keys are made as the store keeps them (UTF-8), not as text to be converted.
    QHash<QByteArray, QVariant> added;
    for (auto it = newValues.cbegin(); it != newValues.cend(); ++it) {
        const auto &[id, value] = *it;
        if (const auto known = m_properties.constFind(id.raw()); known != m_properties.cend()) {
            if (m_store->value(*known) != value)
                m_store->setValue(*known, value);
            continue;
        }
        if (added.isEmpty())
            added.reserve(newValues.cend() - it);
        char key[16] = { 'i', 'd' };
        const auto end = std::to_chars(key + 2, key + sizeof key, id.raw()).ptr;
        added.insert(QByteArray(key, end - key), value);
    }
    if (!added.isEmpty()) {
        m_store->setValues(added);
        // Keys take the next indexes in an order of the map's choosing; a binding that read a
        // key the map lacked made one too, before or during the insert.
        const QQmlOpenMetaObjectType *type = m_store->type();
        for (; m_indexed < type->propertyCount(); ++m_indexed) {
            const QByteArray key = type->propertyName(m_indexed);
            const char *const end = key.constData() + key.size();
            TavrelId::Raw raw = 0;
            // "id" and a decimal without leading zeros: a binding's "id007" is not channel 7.
            if (key.startsWith("id") && key.size() > 2 && (key.at(2) != '0' || key.size() == 3)) {
                const auto [last, error] = std::from_chars(key.constData() + 2, end, raw);
                if (error == std::errc() && last == end)
                    m_properties.insert(raw, m_indexed);
            }
        }
    }
    emit channelValuesChanged(m_channelValues);
}

#include "moc_realtimechannelvaluesmodel.cpp"
