#pragma once

#include <QString>

namespace TestSupport {

/// While it lives, the disk under one folder is full: every write of this process into a file
/// below the folder fails as a full disk fails it, with ENOSPC ("No space left on device"),
/// whichever code writes (ours, Qt's, SQLite's). Files can still be made there, as on a full
/// disk with entries to spare. One may live at a time.
///
/// A program that uses it writes through this library's write functions instead of the C
/// library's (they stand in front of them for the whole program, and pass every other write
/// on as it is).
class FullDisk
{
public:
    explicit FullDisk(const QString &folder);
    ~FullDisk();

    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    /// False when the folder could not be resolved; nothing is refused then.
    bool active() const { return m_active; }

private:
    bool m_active = false;
};

}
