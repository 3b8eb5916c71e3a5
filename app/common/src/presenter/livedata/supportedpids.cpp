/*
 * Turns the 32-bit support masks held by the realtime store into a sorted list of PIDs. Each input
 * (the store, the mask channels, the service) has a setter that ends in read(), as does a change
 * of the store's values. read() fetches one mask per range, pidsOf() decodes them, and pidsChanged
 * goes out only when the resulting list differs.
 */
#include "supportedpids.h"

#include <QStringList>

#include <cmath>

QList<int> SupportedPids::pidsOf(const QList<std::optional<quint32>> &masks)
{
    QList<int> pids;
    for (qsizetype range = 0; range < masks.size(); ++range) {
        if (!masks.at(range))
            continue;
        const quint32 mask = *masks.at(range);
        for (int bit = 0; bit < 32; ++bit) {
            // Bits are taken from the top down, which keeps the result ascending: mask 0x00100000
            // in range 0 matches at bit 11 and gives PID 12 (0x0C); the lowest bit of range 1
            // gives 0x20 + 31 + 1 = 0x40.
            if (mask & (0x80000000u >> bit))
                pids.append(int(range) * 0x20 + bit + 1);
        }
    }
    return pids;
}

SupportedPids::SupportedPids(QObject *parent) : QObject(parent)
{
}

void SupportedPids::setRealTimeDataSource(RealtimeChannelData *store)
{
    if (m_store == store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (store)
        connect(store, &RealtimeChannelData::realtimeChannelValuesChanged, this,
                &SupportedPids::read);
    emit realTimeDataSourceChanged();
    read();
}

void SupportedPids::setMaskChannels(const QList<int> &channels)
{
    if (m_maskChannels == channels)
        return;
    m_maskChannels = channels;
    emit maskChannelsChanged();
    read();
}

void SupportedPids::setService(int service)
{
    if (m_service == service)
        return;
    m_service = service;
    emit serviceChanged();
    read();
}

QString SupportedPids::text() const
{
    QStringList texts;
    for (int pid : m_pids)
        texts.append(QStringLiteral("0x") + QString::number(pid, 16).toUpper().rightJustified(2, u'0'));
    return texts.join(QStringLiteral(", "));
}

void SupportedPids::read()
{
    // A mask without a value is still appended, as nullopt: a mask's position decides its range,
    // so skipping one would shift the PIDs of the ranges after it.
    QList<std::optional<quint32>> masks;
    const bool served = m_service >= 0 && m_service < 16;
    for (int channel : std::as_const(m_maskChannels)) {
        const TavrelId id = TavrelId(TavrelId::Raw(channel)).withIndex(quint8(m_service + 1));
        const QVariant value =
                m_store && served && channel != 0 ? m_store->getChannelValue(id.raw()) : QVariant();
        // The mask's 32 bits, whatever number type the value arrived in.
        masks.append(value.isValid()
                             ? std::optional<quint32>(quint32(qint64(std::trunc(value.toDouble()))))
                             : std::nullopt);
    }
    const QList<int> pids = pidsOf(masks);
    if (pids == m_pids)
        return;
    m_pids = pids;
    emit pidsChanged();
}

#include "moc_supportedpids.cpp"
