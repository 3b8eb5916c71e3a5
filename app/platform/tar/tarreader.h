#pragma once

#include "tarmembername.h"

#include <limits>
#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

/// Reads the regular-file entries of a tar archive held in memory (version-7 header layout).
/// The walk ends at the end-of-archive block or at the first header that cannot be read, and tells
/// which (see ending); entries whose names TarMemberName does not accept are left out and logged.
class TarReader
{
public:
    /// Where the walk ended.
    enum class Ending {
        /// At the end-of-archive block: every entry the archive holds was walked.
        EndOfArchive,
        /// At a header that cannot be read (its checksum or size field is damaged).
        UnreadableHeader,
        /// The bytes ran out before the end-of-archive block, or within an entry: the archive
        /// was cut short and entries may be missing.
        CutShort,
        /// At a regular file larger than the reader's bound (see oversized).
        Oversized,
    };

    struct Entry
    {
        QString name;
        qsizetype offset = 0;
        qsizetype size = 0;
    };

    /// A regular file larger than `maxEntryBytes` ends the walk, and the archive is to be
    /// refused (see oversized).
    explicit TarReader(QByteArray archive,
                       const QStringList &documents = TarMemberName::configArchiveDocuments(),
                       qint64 maxEntryBytes = std::numeric_limits<qint64>::max());

    /// The accepted entries in archive order.
    const QList<Entry> &entries() const { return m_entries; }

    /// The first regular file larger than the reader's bound, by the name its header gives, if
    /// the walk met one; the entries before it are read, the rest not.
    const std::optional<Entry> &oversized() const { return m_oversized; }

    Ending ending() const { return m_ending; }

    QByteArray data(const Entry &entry) const;
    /// The entry's bytes where they lie in the archive; valid while the reader lives.
    QByteArrayView view(const Entry &entry) const;

    /// The bytes of the first entry with this name, if there is one.
    std::optional<QByteArray> file(const QString &name) const;

private:
    QByteArray m_archive;
    QList<Entry> m_entries;
    std::optional<Entry> m_oversized;
    Ending m_ending = Ending::CutShort;
};
