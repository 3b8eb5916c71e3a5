#pragma once

#include "tarmembername.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

/// Appends regular-file entries with version-7 tar headers to a byte array in memory.
class TarWriter
{
public:
    /// Appends to archive, which must outlive the writer. documents are the exact names besides
    /// assets that the archive may hold.
    explicit TarWriter(QByteArray *archive,
                       QStringList documents = TarMemberName::configArchiveDocuments());

    /// Appends one entry. A name that TarMemberName does not accept is logged and nothing is
    /// written; the result is then false.
    bool addFile(const QString &name, QByteArrayView data);

    /// Appends the two zero blocks that end the archive.
    void finish();

private:
    QByteArray *m_archive;
    QStringList m_documents;
};
