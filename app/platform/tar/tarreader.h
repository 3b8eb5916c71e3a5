#pragma once

#include "tarmembername.h"

#include <limits>
#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

/// Reads the regular-file entries of a tar archive held in memory (version-7 header layout).
/// The walk ends at the end-of-archive block or at the first header that cannot be read; entries
/// whose names TarMemberName does not accept are left out and logged.
class TarReader
{
public:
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

    QByteArray data(const Entry &entry) const;
    /// The entry's bytes where they lie in the archive; valid while the reader lives.
    QByteArrayView view(const Entry &entry) const;

    /// The bytes of the first entry with this name, if there is one.
    std::optional<QByteArray> file(const QString &name) const;

private:
    QByteArray m_archive;
    QList<Entry> m_entries;
    std::optional<Entry> m_oversized;
};
