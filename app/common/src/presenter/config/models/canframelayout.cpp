/*
 * Works out which signal occupies each bit of a frame. A change of the root, the path, the byte
 * count or the list itself leads to read(), which computes the whole map anew through the static
 * ownersOf and announces it only when it differs.
 */
#include "canframelayout.h"

#include <QVariantMap>

#include <algorithm>

QList<int> CanFrameLayout::ownersOf(const QVariantList &signalList, int bytes)
{
    // A negative byte count gives an empty map.
    QList<int> owners(qsizetype(std::max(0, bytes)) * 8, -1);
    for (qsizetype s = 0; s < signalList.size(); ++s) {
        const QVariantMap signal = signalList.at(s).toMap();
        const QVariant endianness = signal.value(QStringLiteral("endianness"));
        // The byte order may come as the enumerator's name or as its number; 1 is big-endian.
        const bool big = endianness.typeId() == QMetaType::QString
                ? endianness.toString() == QLatin1String("BigEndian")
                : endianness.toInt() == 1;
        const int length = signal.value(QStringLiteral("length")).toInt();
        int bit = signal.value(QStringLiteral("bitStart")).toInt();
        // With bitStart 8 and length 16, a little-endian signal takes bits 8 to 23. A big-endian
        // one takes 8 to 15, then steps by 15 - 15 to bit 0 and ends at 7.
        for (int n = 0; n < length && bit >= 0 && bit < owners.size(); ++n) {
            owners[bit] = int(s);
            // A big-endian signal goes on from bit 7 of its byte at bit 0 of the byte before.
            if (!big || bit % 8 != 7)
                ++bit;
            else
                bit -= 15;
        }
    }
    return owners;
}

CanFrameLayout::CanFrameLayout(QObject *parent) : QObject(parent)
{
    connect(&m_signals, &ConfigVariantListModel::listChanged, this, &CanFrameLayout::read);
    connect(&m_signals, &ConfigVariantListModel::validChanged, this, &CanFrameLayout::read);
    read();
}

ConfigRoot *CanFrameLayout::root() const
{
    return m_signals.root();
}

void CanFrameLayout::setRoot(ConfigRoot *root)
{
    if (m_signals.root() == root)
        return;
    m_signals.setRoot(root);
    emit rootChanged();
    read();
}

QString CanFrameLayout::path() const
{
    return m_signals.path();
}

void CanFrameLayout::setPath(const QString &path)
{
    if (m_signals.set_path(path)) {
        emit pathChanged();
        read();
    }
}

void CanFrameLayout::setBytes(int bytes)
{
    if (m_bytes == bytes)
        return;
    m_bytes = bytes;
    emit bytesChanged();
    read();
}

void CanFrameLayout::read()
{
    // While the list is not valid, the frame counts as having no signals.
    const QList<int> owners =
            ownersOf(m_signals.valid() ? m_signals.list() : QVariantList(), m_bytes);
    if (owners == m_owners)
        return;
    m_owners = owners;
    emit ownersChanged();
}

#include "moc_canframelayout.cpp"
