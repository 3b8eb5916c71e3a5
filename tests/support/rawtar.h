#pragma once

#include <cstdio>
#include <cstring>
#include <utility>

#include <QByteArray>

namespace TestSupport {

/// A version-7 tar header as other tar programs write it (zero-padded octal fields), with any
/// name bytes, so that tests can build archives holding names our own writer refuses.
inline QByteArray rawTarHeader(const QByteArray &name, qint64 size, char type = '0')
{
    QByteArray header(512, '\0');
    std::memcpy(header.data(), name.constData(), std::size_t(qMin<qsizetype>(name.size(), 100)));
    std::snprintf(header.data() + 100, 8, "%07o", 0644);
    std::snprintf(header.data() + 108, 8, "%07o", 0);
    std::snprintf(header.data() + 116, 8, "%07o", 0);
    std::snprintf(header.data() + 124, 12, "%011llo", static_cast<unsigned long long>(size));
    std::snprintf(header.data() + 136, 12, "%011o", 0);
    header[156] = type;
    std::memset(header.data() + 148, ' ', 8);
    unsigned sum = 0;
    for (const char c : std::as_const(header))
        sum += quint8(c);
    std::snprintf(header.data() + 148, 8, "%06o", sum);
    header[155] = ' ';
    return header;
}

/// A header and its data, padded to whole blocks.
inline QByteArray rawTarEntry(const QByteArray &name, const QByteArray &data, char type = '0')
{
    return rawTarHeader(name, data.size(), type) + data +
            QByteArray((512 - data.size() % 512) % 512, '\0');
}

/// The two zero blocks that end an archive.
inline QByteArray rawTarEnd()
{
    return QByteArray(1024, '\0');
}

}
