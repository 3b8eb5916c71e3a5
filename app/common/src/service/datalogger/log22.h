#pragma once

#include <utility>

#include <QByteArray>
#include <QHash>
#include <QList>

namespace log22 {

/// One record of a block log: a time stamp and (channel id, value) pairs.
struct Record
{
    quint32 timestamp = 0;
    QList<std::pair<quint32, double>> values;
};

/// Reader of the display's older block log format: a small header and one LZ4 block holding
/// records one after another. The body is decompressed on first use.
class Log
{
public:
    /// Bodies stated larger than this are refused rather than allocated.
    static constexpr quint32 maxBodySize = 256u * 1024u * 1024u;

    explicit Log(QByteArray block, QHash<quint32, quint32> idReplacements = {});

    /// The block's format byte; 255 when the block is too short to hold one.
    quint8 format() const;
    /// Whether the body decompressed to its stated size (decompresses it if not done yet).
    bool decompressed();
    /// Byte offset of the next record in the body.
    qsizetype position() const { return m_position; }
    void seek(qsizetype offset) { m_position = offset; }
    /// Reads the record at the current position and moves past it; false when no whole record
    /// is left.
    bool next(Record &record);

private:
    bool decompress();

    QByteArray m_block;
    QHash<quint32, quint32> m_replacements;
    QByteArray m_body;
    bool m_tried = false;
    bool m_ok = false;
    qsizetype m_position = 0;
};

}
