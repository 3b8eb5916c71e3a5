/*
 * Walks a tar archive once, in the constructor, and records where each accepted file lies instead
 * of copying its bytes. Each header must pass its checksum before its size is used, and the size,
 * padded to whole blocks, leads to the next header. The accessors later slice the stored archive
 * by the recorded offsets, so an entry is only valid with the reader that produced it.
 */
#include "tarreader.h"

#include "tarformat.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include <QDebug>

namespace {

using TarFormat::blockSize;
constexpr int nameSize = 100;

// Octal text as tar writes it: optional leading spaces, at least one digit, then a zero byte, a
// space or the end of the field.
std::optional<qint64> parseOctal(const char *field, int width)
{
    int i = 0;
    while (i < width && field[i] == ' ')
        ++i;
    // The field "644 " gives 6, then 52, then 420.
    qint64 value = 0;
    int digits = 0;
    for (; i < width && field[i] >= '0' && field[i] <= '7'; ++i, ++digits) {
        // At the limit itself value * 8 + 7 is exactly the largest qint64; one more would
        // overflow.
        if (value > (std::numeric_limits<qint64>::max() >> 3))
            return std::nullopt;
        value = value * 8 + (field[i] - '0');
    }
    // Refuses an empty field and one with trailing text, such as "12x".
    if (digits == 0 || (i < width && field[i] != '\0' && field[i] != ' '))
        return std::nullopt;
    return value;
}

bool checksumMatches(const char *header)
{
    const auto stored = parseOctal(header + 148, 8);
    if (!stored)
        return false;
    qint64 sum = 0;
    // Bytes 148 to 155 are the checksum field, which counts as spaces because the sum is taken
    // before it is filled in. The cast keeps bytes above 127, as in UTF-8 names, from being added
    // as negative numbers.
    for (int i = 0; i < blockSize; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(header[i]);
    return sum == *stored;
}

// The entry name, or a null string (logged) when it cannot be accepted.
QString acceptedName(const char *header, const QStringList &documents)
{
    const auto *end = static_cast<const char *>(std::memchr(header, '\0', nameSize));
    const QByteArray raw(header, end ? end - header : nameSize);
    const QString name = QString::fromUtf8(raw);
    // This verdict is overruled below in two cases: no zero byte within the field means the name
    // may be cut, and bytes that do not survive decoding and encoding again are not valid UTF-8.
    auto verdict = TarMemberName::check(name, documents);
    if (!end)
        verdict = TarMemberName::Verdict::TooLong;
    else if (name.toUtf8() != raw)
        verdict = TarMemberName::Verdict::Refused;
    switch (verdict) {
    case TarMemberName::Verdict::Accepted:
        return name;
    case TarMemberName::Verdict::TooLong:
        qInfo() << "Archive entry name too long:" << name;
        break;
    case TarMemberName::Verdict::Unlisted:
        qInfo() << "Skipped archive entry, not a kind of file the device files hold:" << name;
        break;
    case TarMemberName::Verdict::Refused:
        qInfo() << "Skipped archive entry:" << name;
        break;
    }
    return {};
}

}

TarReader::TarReader(QByteArray archive, const QStringList &documents, qint64 maxEntryBytes)
    : m_archive(std::move(archive))
{
    const char *bytes = m_archive.constData();
    const qsizetype total = m_archive.size();
    qsizetype position = 0;
    // Bytes that run out before the end-of-archive block leave the ending at CutShort.
    while (total - position >= blockSize) {
        const char *header = bytes + position;
        // A readable checksum cannot start with a zero byte, so this is either the all-zero end
        // block or a damaged header.
        if (header[148] == '\0') {
            const bool zeros = std::all_of(header, header + blockSize,
                                           [](char c) { return c == '\0'; });
            m_ending = zeros ? Ending::EndOfArchive : Ending::UnreadableHeader;
            break;
        }
        if (!checksumMatches(header)) {
            m_ending = Ending::UnreadableHeader;
            break;
        }
        const auto size = parseOctal(header + 124, 12);
        if (!size) {
            m_ending = Ending::UnreadableHeader;
            break;
        }
        const qsizetype start = position + blockSize;
        // Compares with the bytes left instead of adding size to start, which could overflow. The
        // ending stays CutShort.
        if (*size > total - start)
            break;

        // Only regular files are entries; directories, links and extension records are stepped
        // over.
        const char type = header[156];
        // Old archives mark a regular file with a zero byte instead of '0'.
        if (type == '0' || type == '\0') {
            // Tested before the name, so an oversized file ends the walk even if its name would
            // have been skipped.
            if (*size > maxEntryBytes) {
                const auto *end = static_cast<const char *>(std::memchr(header, '\0', nameSize));
                m_oversized = Entry { QString::fromUtf8(header, end ? end - header : nameSize),
                                      start, qsizetype(*size) };
                qInfo() << "Archive entry too large:" << m_oversized->name << *size << "bytes";
                m_ending = Ending::Oversized;
                break;
            }
            const QString name = acceptedName(header, documents);
            if (!name.isNull())
                m_entries.append({ name, start, qsizetype(*size) });
        }
        // Rounds up to whole blocks: 0 stays 0, 1 and 512 give 512, 513 gives 1024.
        const qsizetype padded = (*size + blockSize - 1) / blockSize * blockSize;
        // Only the padding is missing here: the entry's data was complete and is already recorded,
        // but the ending stays CutShort.
        if (padded > total - start)
            break;
        position = start + padded;
    }
}

QByteArray TarReader::data(const Entry &entry) const
{
    // A copy, which unlike view may outlive the reader. sliced requires the range to lie inside
    // the archive, as the walk has checked for its own entries.
    return m_archive.sliced(entry.offset, entry.size);
}

QByteArrayView TarReader::view(const Entry &entry) const
{
    return QByteArrayView(m_archive).sliced(entry.offset, entry.size);
}

std::optional<QByteArray> TarReader::file(const QString &name) const
{
    for (const Entry &entry : m_entries) {
        if (entry.name == name)
            return data(entry);
    }
    return std::nullopt;
}
