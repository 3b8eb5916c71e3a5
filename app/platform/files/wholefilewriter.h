#pragma once

#include <QByteArrayView>
#include <QString>

/// Replaces a file as a whole: the new contents go to a temporary file in the same folder, reach
/// the disk, and only then take the old file's name. Until then, and after any failure (a full
/// disk, a size limit, an I/O error, a folder that cannot be written), the old file stays exactly
/// as it was and the temporary file is removed.
class WholeFileWriter
{
public:
    explicit WholeFileWriter(const QString &path);
    /// Removes the temporary file unless the new contents were committed.
    ~WholeFileWriter();

    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    /// Makes the temporary file; false when it cannot be made.
    bool open();
    /// Appends every byte or fails; after a failure every later call fails too.
    bool write(QByteArrayView data);
    /// The temporary file's descriptor, for encoders that write to it themselves (their errors
    /// are theirs to report); -1 unless open.
    int handle() const { return m_fd; }
    /// Where the new contents wait until commit, for a reader that checks them first.
    QString temporaryPath() const { return m_temporaryPath; }
    /// Puts the new contents in place of the old file; false (and the old file kept) when any
    /// step failed.
    bool commit();
    /// Drops the new contents; the old file stays.
    void discard();
    /// Ends the writing without waiting for the disk and hands the temporary file over to a
    /// caller that puts it in place once the disk holds it (WholeFileBatch): its path, and its
    /// still open descriptor to descriptor, which the caller then closes; empty, and the
    /// temporary removed, when any step failed.
    QString release(int *descriptor);

    /// The file that is replaced: the given path, or the target of the link it names.
    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

    /// Replaces the file at path by data; on failure the reason goes to error (when given).
    static bool replace(const QString &path, QByteArrayView data, QString *error = nullptr);
    /// Whether a file name is that of a temporary file of this class, for folder listings that
    /// must not take one for a finished file.
    static bool isTemporaryName(const QString &fileName);
    /// Why no file can be written in folder now, found by making a small one there as this class
    /// does and removing it again: the system's reason, empty when it could be written. Tells a
    /// full disk from a folder that cannot be written where a writer gave no reason of its own.
    static QString folderFailure(const QString &folder);
    /// Writes every byte of data to the open file fd and waits until the disk holds them, for a
    /// writer handed a new file that another part puts in place; false, with the reason in error
    /// (when given), when any byte was refused or the disk did not confirm them.
    static bool writeDurably(int fd, QByteArrayView data, QString *error = nullptr);

private:
    bool fail(const QString &error);
    bool failWithErrno();

    QString m_path;
    QString m_temporaryPath;
    QString m_error;
    int m_fd = -1;
    bool m_failed = false;
};
