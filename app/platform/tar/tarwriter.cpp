/*
 * Builds each tar entry in memory and appends it to the caller's array as header, data and
 * padding. Name and size are checked before anything is appended, so a refused entry leaves the
 * archive unchanged. finish belongs after the last addFile, since TarReader stops at the first
 * zero block.
 */
#include "tarwriter.h"

#include "tarformat.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

#include <QDebug>

namespace {

using TarFormat::blockSize;
// Eleven octal digits is all the size field holds.
constexpr qsizetype largestEntry = 077777777777;

// snprintf ends the text with a zero byte inside the width, so a field of 12 holds at most 11
// digits.
void putOctal(char *field, std::size_t width, unsigned long long value, const char *format)
{
    std::snprintf(field, width, format, value);
}

}

TarWriter::TarWriter(QByteArray *archive, QStringList documents)
    : m_archive(archive), m_documents(std::move(documents))
{
}

bool TarWriter::addFile(const QString &name, QByteArrayView data)
{
    switch (TarMemberName::check(name, m_documents)) {
    case TarMemberName::Verdict::Accepted:
        break;
    case TarMemberName::Verdict::TooLong:
        qInfo() << "Archive entry name too long:" << name;
        return false;
    case TarMemberName::Verdict::Unlisted:
    case TarMemberName::Verdict::Refused:
        qInfo() << "Refused archive entry name:" << name;
        return false;
    }
    if (data.size() > largestEntry) {
        qInfo() << "Archive entry too large:" << name;
        return false;
    }

    std::array<char, blockSize> header {};
    const QByteArray encoded = name.toUtf8();
    // check allows at most 99 bytes, so the 100-byte name field keeps a terminating zero.
    std::memcpy(header.data(), encoded.constData(), std::size_t(encoded.size()));
    putOctal(header.data() + 100, 8, 0664, "%llo");
    putOctal(header.data() + 108, 8, 0, "%llo");
    putOctal(header.data() + 124, 12, static_cast<unsigned long long>(data.size()), "%llo");
    putOctal(header.data() + 136, 12, 0, "%llo");
    header[156] = '0';

    // The checksum counts its own field as eight spaces.
    std::memset(header.data() + 148, ' ', 8);
    unsigned long long sum = 0;
    for (const char c : header)
        sum += static_cast<unsigned char>(c);
    // The sum is at most 512 * 255, octal 377000, so six digits suffice. The terminating zero
    // falls on byte 154 and the space set next on byte 155.
    putOctal(header.data() + 148, 8, sum, "%06llo");
    header[155] = ' ';

    // 700 bytes need 512 - 188 = 324 more; the outer remainder turns 512 into 0 when the data
    // already fills whole blocks.
    const qsizetype padding = (blockSize - data.size() % blockSize) % blockSize;
    m_archive->append(header.data(), blockSize);
    m_archive->append(data);
    m_archive->append(padding, '\0');
    return true;
}

void TarWriter::finish()
{
    m_archive->append(2 * blockSize, '\0');
}
