#pragma once

#include <memory>

#include <QByteArrayView>
#include <QList>
#include <QString>

/// Replaces several files, each as a whole, without making the writer wait for the disk file by
/// file: each file's new contents go to a temporary file beside it as they come, and the files
/// take their names at commit, once the disk holds every one. Until then, and for a file whose
/// write failed, the old file stays exactly as it was.
class WholeFileBatch
{
public:
    WholeFileBatch();
    /// Removes the temporary files of what was not committed.
    ~WholeFileBatch();

    WholeFileBatch(const WholeFileBatch &) = delete;
    WholeFileBatch &operator=(const WholeFileBatch &) = delete;

    /// Writes the new contents of the file at path apart; false (nothing added) on failure.
    /// A thread of the batch's own waits for them to reach the disk while the caller goes on.
    bool add(const QString &path, QByteArrayView data);
    /// Waits until the disk holds every file, then gives each file its name, in the order added.
    /// Returns how many took their names; after a failure the rest are dropped and keep their
    /// old files. The batch is empty afterwards.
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
    class Writeback;

    void drop(qsizetype from);

    QList<Pending> m_pending;
    std::unique_ptr<Writeback> m_writeback;
    QString m_error;
};
