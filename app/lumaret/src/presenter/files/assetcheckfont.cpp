// The check of a font file: every table it names lies whole in it, its first font reads, and the
// work the readers do with it, opening its first font as the window does, stays within what its
// bytes allow.

#include "assetcheck.h"
#include "assetcheckparts.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include <QHash>
#include <QList>
#include <QRawFont>

using namespace AssetCheckParts;

namespace {

/// The records of one table directory: where the first lies, and where the last ends.
struct RecordRun
{
    quint64 start;
    quint64 end;
};

/// Where a record of a table directory says its table ends.
quint64 tableEnd(QByteArrayView data, qsizetype record)
{
    return quint64(bigEndian32(data, record + 8)) + bigEndian32(data, record + 12);
}

/// Whether every table of every directory lies whole in the file: why not, or nothing. A
/// collection's fonts may all name one directory, or directories that overlap, so each record is
/// read once however many directories hold it: records 16 bytes apart that start at the same
/// place modulo 16 are the same records, whichever directory lists them. The directories are
/// judged in their order, as the fonts name them.
QString fontTablesShortfall(QByteArrayView data, const QList<qsizetype> &directories, Work &work)
{
    const quint64 size = quint64(data.size());
    std::array<std::vector<RecordRun>, 16> runs;
    for (const qsizetype at : directories) {
        if (at + 12 > data.size())
            break;
        const quint64 start = quint64(at) + 12;
        const quint64 end = start + quint64(bigEndian16(data, at + 4)) * 16;
        if (end > size)
            break;
        runs[start % 16].push_back({ start, end });
    }
    work.spend(quint64(directories.size()));
    // The records that name a table past the file's end, by where they lie.
    std::array<std::vector<quint64>, 16> beyond;
    for (size_t phase = 0; phase < runs.size(); ++phase) {
        std::vector<RecordRun> &inPhase = runs[phase];
        std::sort(inPhase.begin(), inPhase.end(),
                  [](const RecordRun &a, const RecordRun &b) { return a.start < b.start; });
        quint64 readUpTo = 0;
        for (const RecordRun &run : inPhase) {
            for (quint64 record = std::max(run.start, readUpTo); record < run.end; record += 16) {
                work.spend(1);
                if (tableEnd(data, qsizetype(record)) > size)
                    beyond[phase].push_back(record);
            }
            readUpTo = std::max(readUpTo, run.end);
        }
    }
    for (const qsizetype at : directories) {
        if (at + 12 > data.size())
            return endsBeforeItsEnd(data.size());
        const quint64 start = quint64(at) + 12;
        const quint64 end = start + quint64(bigEndian16(data, at + 4)) * 16;
        if (end > size)
            return endsBeforeItsEnd(data.size());
        const std::vector<quint64> &bad = beyond[start % 16];
        const auto first = std::lower_bound(bad.begin(), bad.end(), start);
        if (first == bad.end() || *first >= end)
            continue;
        // This directory's tables end furthest at its largest record's end.
        quint64 reach = end;
        for (quint64 record = start; record < end; record += 16)
            reach = std::max(reach, tableEnd(data, qsizetype(record)));
        return shorterThanItSays(data.size(), reach);
    }
    return {};
}

constexpr quint64 unbounded = std::numeric_limits<quint64>::max();

quint64 sum(quint64 a, quint64 b)
{
    return a > unbounded - b ? unbounded : a + b;
}

quint32 tagOf(const char (&text)[5])
{
    return qFromBigEndian<quint32>(text);
}

/// The tables a font's reader reads whole as it opens the font (the character map aside): its
/// header, metrics, names and kerning.
bool readOnOpening(quint32 tag)
{
    static const std::array<quint32, 11> tags { tagOf("head"), tagOf("hhea"), tagOf("hmtx"),
                                                tagOf("maxp"), tagOf("name"), tagOf("OS/2"),
                                                tagOf("post"), tagOf("vhea"), tagOf("vmtx"),
                                                tagOf("kern"), tagOf("gasp") };
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

/// The work of opening each font of a file, as FreeType and fontconfig do: each font's table
/// directory, the tables read on opening, and its character map, whose every encoding record
/// has its subtable validated (so one subtable named by many records is read as often), and
/// whose characters are walked, one step each. The check reads every directory, character map
/// and subtable once, however many fonts or records name it, and counts those reads in `work`.
class FontOpening
{
public:
    FontOpening(QByteArrayView data, Work &work) : m_data(data), m_work(work) { }

    /// The steps of opening the font whose directory lies at `at`; the directory lies whole in
    /// the file, as do the tables it names.
    quint64 font(qsizetype at)
    {
        if (const auto known = m_fonts.constFind(at); known != m_fonts.cend())
            return *known;
        const quint16 tables = bigEndian16(m_data, at + 4);
        m_work.spend(tables);
        quint64 steps = 12 + 16 * quint64(tables);
        for (qsizetype record = at + 12; record < at + 12 + 16 * qsizetype(tables); record += 16) {
            const quint32 tag = bigEndian32(m_data, record);
            const quint32 offset = bigEndian32(m_data, record + 8);
            const quint32 length = bigEndian32(m_data, record + 12);
            if (tag == tagOf("cmap"))
                steps = sum(steps, characterMap(offset, length));
            else if (readOnOpening(tag))
                steps = sum(steps, length);
        }
        m_fonts.insert(at, steps);
        return steps;
    }

private:
    struct Subtable
    {
        quint64 length;
        quint64 characters;
    };

    quint64 characterMap(quint32 at, quint32 length)
    {
        if (const auto known = m_maps.constFind(at); known != m_maps.cend())
            return *known;
        quint64 steps = length;
        if (length >= 4) {
            const quint64 records =
                    std::min<quint64>(bigEndian16(m_data, at + 2), (length - 4) / 8);
            m_work.spend(records);
            quint64 characters = 0;
            for (quint64 i = 0; i < records && m_work.within(); ++i) {
                const quint64 offset = quint64(at) + bigEndian32(m_data, at + 4 + 8 * i + 4);
                const Subtable subtable = subtableAt(offset);
                steps = sum(steps, sum(8, subtable.length));
                characters = std::max(characters, subtable.characters);
            }
            steps = sum(steps, characters);
        }
        m_maps.insert(at, steps);
        return steps;
    }

    /// A subtable's length (at most the bytes after it), and how many characters it maps where
    /// it maps ranges of them (formats 4, 12 and 13).
    Subtable subtableAt(quint64 at)
    {
        if (const auto known = m_subtables.constFind(at); known != m_subtables.cend())
            return *known;
        Subtable subtable { 0, 0 };
        const quint64 size = quint64(m_data.size());
        if (at + 8 <= size) {
            const quint16 format = bigEndian16(m_data, qsizetype(at));
            quint64 length = format >= 8 && format != 14 ? bigEndian32(m_data, qsizetype(at) + 4)
                    : format == 14                     ? bigEndian32(m_data, qsizetype(at) + 2)
                                                       : bigEndian16(m_data, qsizetype(at) + 2);
            length = std::min(length, size - at);
            subtable.length = length;
            subtable.characters = charactersOf(format, at, length);
        }
        m_work.spend(1);
        m_subtables.insert(at, subtable);
        return subtable;
    }

    quint64 charactersOf(quint16 format, quint64 at, quint64 length)
    {
        quint64 characters = 0;
        if (format == 4 && length >= 14) {
            const quint64 segments = std::min<quint64>(bigEndian16(m_data, qsizetype(at) + 6) / 2,
                                                       (length - 14) / 8);
            m_work.spend(2 * segments);
            for (quint64 i = 0; i < segments; ++i) {
                const quint16 end = bigEndian16(m_data, qsizetype(at + 14 + 2 * i));
                const quint16 start =
                        bigEndian16(m_data, qsizetype(at + 16 + 2 * segments + 2 * i));
                characters += end >= start ? quint64(end - start) + 1 : 0;
            }
            return std::min<quint64>(characters, 0x10000);
        }
        if ((format == 12 || format == 13) && length >= 16) {
            const quint64 groups =
                    std::min<quint64>(bigEndian32(m_data, qsizetype(at) + 12), (length - 16) / 12);
            m_work.spend(groups);
            for (quint64 i = 0; i < groups && characters < 0x110000; ++i) {
                const quint32 start = bigEndian32(m_data, qsizetype(at + 16 + 12 * i));
                const quint32 end = bigEndian32(m_data, qsizetype(at + 20 + 12 * i));
                characters += end >= start ? quint64(end - start) + 1 : 0;
            }
            return std::min<quint64>(characters, 0x110000);
        }
        return 0;
    }

    QByteArrayView m_data;
    Work &m_work;
    QHash<quint64, quint64> m_fonts;
    QHash<quint64, quint64> m_maps;
    QHash<quint64, Subtable> m_subtables;
};

QString fontTooCostly()
{
    return AssetCheck::tr("its font data would take far longer to read than a font of its size "
                          "can need");
}

}

namespace AssetCheckParts {

QString fontRefusal(QByteArrayView data, Work &work)
{
    // Every table the directory (or, in a collection, each font's directory) lists lies whole
    // in the file.
    static constexpr std::array<QByteArrayView, 4> versions { QByteArrayView("\0\1\0\0", 4),
                                                              "OTTO", "true", "typ1" };
    const QByteArrayView version = data.first(std::min<qsizetype>(4, data.size()));
    QList<qsizetype> directories;
    if (version == "ttcf") {
        if (data.size() < 12)
            return endsBeforeItsEnd(data.size());
        const quint32 fonts = bigEndian32(data, 8);
        if (12 + qsizetype(fonts) * 4 > data.size())
            return endsBeforeItsEnd(data.size());
        directories.reserve(fonts);
        for (quint32 i = 0; i < fonts; ++i)
            directories.append(bigEndian32(data, 12 + qsizetype(i) * 4));
    } else if (std::find(versions.begin(), versions.end(), version) != versions.end()) {
        directories.append(0);
    }
    if (QString shortfall = fontTablesShortfall(data, directories, work); !shortfall.isEmpty())
        return shortfall;
    if (directories.isEmpty())
        return AssetCheck::tr("it is not a readable font");
    // The first font is read here, as the window opens it: a gauge registers a collection's
    // first font alone and the Fonts page draws its sample in it, so the others are never opened.
    FontOpening opening(data, work);
    const quint64 first = opening.font(directories.first());
    if (!work.take(first))
        return fontTooCostly();
    if (!QRawFont(data.toByteArray(), 12).isValid())
        return AssetCheck::tr("it is not a readable font");
    return {};
}

}
