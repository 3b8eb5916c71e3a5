/*
 * Feeds data piece by piece into one xxHash state with seed 0 and gives the digest as text, or an
 * empty string when the state is not valid.
 */
#include "xxh64stream.h"

#include <xxhash.h>

Xxh64Stream::Xxh64Stream() : m_state(XXH64_createState())
{
    m_ok = m_state && XXH64_reset(m_state, 0) == XXH_OK;
}

Xxh64Stream::~Xxh64Stream()
{
    XXH64_freeState(m_state);
}

void Xxh64Stream::update(QByteArrayView data)
{
    if (isValid() && !data.isEmpty())
        m_ok = XXH64_update(m_state, data.data(), size_t(data.size())) == XXH_OK;
}

QString Xxh64Stream::hex() const
{
    return isValid() ? hexOf(XXH64_digest(m_state)) : QString();
}

QString Xxh64Stream::hexOf(quint64 digest)
{
    // Zero-padded to 16 lower-case digits: 0xAB ends in "ab" after fourteen zeros.
    return QStringLiteral("%1").arg(digest, 16, 16, QLatin1Char('0'));
}
