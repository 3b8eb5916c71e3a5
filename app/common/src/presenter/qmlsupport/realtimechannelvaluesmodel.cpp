#include "realtimechannelvaluesmodel.h"

#include <private/qqmldata_p.h>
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
    // written by its property index, and only when it changed; channels new to the map are
    // added together once the known ones are written.
    indexNewKeys();
    QList<qsizetype> fresh;
    for (qsizetype position = 0; position < newValues.size(); ++position) {
        const auto &[id, value] = newValues.at(position);
        if (const int index = m_properties.find(position, id.raw()); index >= 0)
            write(index, value);
        else
            fresh.append(position);
    }
    if (!fresh.isEmpty())
        addChannels(newValues, fresh);
    emit channelValuesChanged(m_channelValues);
}

void RealtimeChannelValuesModel::write(int index, const QVariant &value)
{
    if (m_store->value(index) != value)
        m_store->setValue(index, value);
}

void RealtimeChannelValuesModel::addChannels(const LiveValues &newValues,
                                             const QList<qsizetype> &positions)
{
    // Writing the known values may have run bindings that made keys of their own.
    indexNewKeys();
    // Each new channel once, where it first stands; its value is its last in the batch.
    QHash<TavrelId::Raw, qsizetype> last;
    last.reserve(positions.size());
    QList<qsizetype> first;
    QList<QByteArray> names;
    for (const qsizetype position : positions) {
        const TavrelId::Raw id = newValues.at(position).first.raw();
        if (const int index = m_properties.find(position, id); index >= 0) {
            write(index, newValues.at(position).second);
            continue;
        }
        if (const auto seen = last.find(id); seen != last.end()) {
            *seen = position;
            continue;
        }
        last.insert(id, position);
        char key[16] = { 'i', 'd' };
        const auto end = std::to_chars(key + 2, key + sizeof key, id).ptr;
        names.append(QByteArray(key, end - key));
        first.append(position);
    }
    if (names.isEmpty())
        return;

    // One rebuild of the map's meta-object for all of them, the properties in batch order so
    // that later batches walk the store front to back. Bindings that already hold the map must
    // learn its new properties, as they do when the map's own insert makes them.
    QQmlOpenMetaObjectType *type = m_store->type();
    const int start = type->propertyCount();
    type->createProperties(names);
    if (QQmlData *data = QQmlData::get(m_channelValues, false))
        data->propertyCache.reset();
    m_indexed = start + int(names.size());
    for (qsizetype i = 0; i < first.size(); ++i)
        m_properties.insert(first.at(i), newValues.at(first.at(i)).first.raw(), start + int(i));
    for (qsizetype i = 0; i < first.size(); ++i) {
        const TavrelId::Raw id = newValues.at(first.at(i)).first.raw();
        m_store->setValue(start + int(i), newValues.at(last.value(id)).second);
    }
    // A channel twice in the batch stands at its later places too.
    for (const qsizetype position : positions)
        m_properties.find(position, newValues.at(position).first.raw());
}

void RealtimeChannelValuesModel::indexNewKeys()
{
    const QQmlOpenMetaObjectType *type = m_store->type();
    for (; m_indexed < type->propertyCount(); ++m_indexed) {
        const QByteArray key = type->propertyName(m_indexed);
        const char *const end = key.constData() + key.size();
        TavrelId::Raw raw = 0;
        // "id" and a decimal without leading zeros: a binding's "id007" is not channel 7.
        if (key.startsWith("id") && key.size() > 2 && (key.at(2) != '0' || key.size() == 3)) {
            const auto [last, error] = std::from_chars(key.constData() + 2, end, raw);
            if (error == std::errc() && last == end)
                m_properties.insert(-1, raw, m_indexed);
        }
    }
}

#include "moc_realtimechannelvaluesmodel.cpp"
