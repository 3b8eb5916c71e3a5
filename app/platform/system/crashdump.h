#pragma once

#include <csignal>
#include <cstddef>
#include <ctime>

/// Crash dumps of this process: once installed, a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
/// SIGABRT) writes a small dump file named after the prefix and the UTC time of the crash, then
/// the signal's default action ends the process as if no handler were there. The dump holds the
/// signal, the faulting address, the registers, the crashing thread's return addresses and the
/// process's memory map, enough to symbolise the crash against the build that wrote it.

/// Room for the prefix and for a whole dump path, terminator included.
inline constexpr std::size_t crashDumpPathSize = 260;
/// "_YYYYMMDD_HHMMSS.dmp"
inline constexpr std::size_t crashDumpSuffixLength = 20;

/// Keeps the prefix (8-bit, at most crashDumpPathSize - 1 bytes are kept) and installs the
/// handlers for the process. Returns false when the prefix leaves no room for the suffix: the
/// handlers are still installed, but no dump is written.
bool installCrashDumpHandler(const char *prefix);

/// The signal handler itself: writes the dump, then hands the signal to its default action.
void crashDumpFilter(int signal, siginfo_t *info, void *context);

/// Writes a dump now, on the calling thread. Without signal information (info null) the dump
/// holds no exception part. Only async-signal-safe calls.
void writeMiniDump(const siginfo_t *info, const void *context);

/// Builds prefix + the suffix for the UTC time into buffer (of size bytes). False, with nothing
/// usable in buffer, when it does not fit. Async-signal-safe.
bool crashDumpFileName(char *buffer, std::size_t size, const char *prefix, std::time_t utc);
