#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

/// Replaces several files, each as a whole, with one flush of the disk for all of them instead
/// of one per file: each file's new contents go to a temporary file beside it as they come, and
/// the files take their names at commit, once the disk holds every one. Until then, and for a
/// file whose write failed, the old file stays exactly as it was.
class WholeFileBatch
{
public:
    WholeFileBatch() = default;
    /// Removes the temporary files of what was not committed.
    ~WholeFileBatch();

    WholeFileBatch(const WholeFileBatch &) = delete;
    WholeFileBatch &operator=(const WholeFileBatch &) = delete;

    /// Writes the new contents of the file at path apart; false (nothing added) on failure.
    bool add(const QString &path, QByteArrayView data);
    /// Flushes every file system the files lie on, then gives each file its name, in the order
    /// added. Returns how many took their names; after a failure the rest are dropped and keep
    /// their old files. The batch is empty afterwards.
    qsizetype commit();
    /// Drops every new file; the old ones stay.
    void discard();

    qsizetype size() const { return m_pending.size(); }
    bool isEmpty() const { return m_pending.isEmpty(); }
    /// The path the file at index was added under.
    QString path(qsizetype index) const { return m_pending.at(index).path; }
    QString errorString() const { return m_error; }

private:
    struct Pending
    {
        QString path;
        QString target;
        QString temporaryPath;
    };
    void drop(qsizetype from);

    QList<Pending> m_pending;
    QString m_error;
};
