#pragma once

#include <optional>

#include <QtGlobal>

/// One reading of this process's processor time against a steady clock, in nanoseconds.
struct ProcessTimesSample
{
    qint64 clockNs = 0;
    qint64 cpuNs = 0; ///< user and kernel time of all threads together
};

/// The process's memory in bytes: what is resident, and the private (anonymous) part of it.
struct ProcessMemorySample
{
    qint64 residentBytes = 0;
    qint64 privateBytes = 0;
};

/// Reads the processor time and the steady clock now.
ProcessTimesSample readProcessTimes();

/// Reads the memory figures from /proc; nothing when they cannot be read.
std::optional<ProcessMemorySample> readProcessMemory();
