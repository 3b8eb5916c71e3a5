#include "crashdump.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

// Everything below that runs at the moment of a crash keeps to async-signal-safe calls: no
// allocation, no stdio, no locks. Text is formatted by hand into a stack buffer.

namespace {

char g_prefix[crashDumpPathSize] = {};
std::atomic<bool> g_prefixFits { false };
std::atomic<bool> g_writing { false };

constexpr int fatalSignals[] = { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT };

// A stack overflow leaves no stack to run the handler on.
alignas(16) char g_alternateStack[64 * 1024];

// Writes a number in decimal, padded on the left to width, into any sink with put(char).
template<typename Sink>
void putDecimal(Sink &sink, long long value, int width = 0, char pad = ' ')
{
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (negative)
        digits[n++] = '-';
    for (int i = n; i < width; ++i)
        sink.put(pad);
    while (n)
        sink.put(digits[--n]);
}

bool writeAll(int fd, const char *data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

/// Collects text in a fixed buffer and writes it to a file descriptor when full or asked.
class DumpWriter
{
public:
    explicit DumpWriter(int fd) : m_fd(fd) { }
    ~DumpWriter() { flush(); }
    DumpWriter(const DumpWriter &) = delete;
    DumpWriter &operator=(const DumpWriter &) = delete;

    void put(char c)
    {
        if (m_used == sizeof m_buffer)
            flush();
        m_buffer[m_used++] = c;
    }

    void text(const char *s)
    {
        while (*s)
            put(*s++);
    }

    void decimal(long long value, int width = 0, char pad = ' ')
    {
        putDecimal(*this, value, width, pad);
    }

    void hex(std::uintptr_t value)
    {
        text("0x");
        char digits[2 * sizeof value];
        for (std::size_t i = 0; i < sizeof digits; ++i) {
            digits[sizeof digits - 1 - i] = "0123456789abcdef"[value & 0xF];
            value >>= 4;
        }
        for (char c : digits)
            put(c);
    }

    /// Copies a file as it is, after what was collected so far.
    void file(const char *path)
    {
        flush();
        const int in = ::open(path, O_RDONLY | O_CLOEXEC);
        if (in < 0)
            return;
        char block[4096];
        for (;;) {
            const ssize_t n = ::read(in, block, sizeof block);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0 || !writeAll(m_fd, block, std::size_t(n)))
                break;
        }
        ::close(in);
    }

    void flush()
    {
        writeAll(m_fd, m_buffer, m_used);
        m_used = 0;
    }

    int fd() const { return m_fd; }

private:
    int m_fd;
    char m_buffer[1024];
    std::size_t m_used = 0;
};

/// Builds a terminated string in a fixed buffer; remembers when the text did not fit.
struct NameBuilder
{
    char *buffer;
    std::size_t size;
    std::size_t used = 0;
    bool overflow = false;

    void put(char c)
    {
        if (used + 1 >= size) {
            overflow = true;
            return;
        }
        buffer[used++] = c;
        buffer[used] = '\0';
    }
    void text(const char *s)
    {
        while (*s)
            put(*s++);
    }
};

struct UtcTime
{
    long long year;
    int month, day, hour, minute, second;
};

// The proleptic Gregorian date of a count of days since 1970-01-01, without the C library's
// time-zone machinery, which is not safe in a signal handler.
UtcTime utcFromEpoch(std::time_t seconds)
{
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra =
            (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    UtcTime t {};
    t.day = int(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    t.month = int(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    t.year = yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0);
    t.hour = int(rest / 3600);
    t.minute = int(rest % 3600 / 60);
    t.second = int(rest % 60);
    return t;
}

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

void writeRegisters(DumpWriter &out, const void *context)
{
    if (!context)
        return;
    const auto *uc = static_cast<const ucontext_t *>(context);
    out.text("registers:\n");
#if defined(__x86_64__)
    static const struct
    {
        const char *name;
        int index;
    } registers[] = {
        { "rip", REG_RIP }, { "rsp", REG_RSP }, { "rbp", REG_RBP }, { "rax", REG_RAX },
        { "rbx", REG_RBX }, { "rcx", REG_RCX }, { "rdx", REG_RDX }, { "rsi", REG_RSI },
        { "rdi", REG_RDI }, { "r8", REG_R8 },   { "r9", REG_R9 },   { "r10", REG_R10 },
        { "r11", REG_R11 }, { "r12", REG_R12 }, { "r13", REG_R13 }, { "r14", REG_R14 },
        { "r15", REG_R15 }, { "eflags", REG_EFL },
    };
    for (const auto &r : registers) {
        out.text("  ");
        out.text(r.name);
        out.text(" ");
        out.hex(std::uintptr_t(uc->uc_mcontext.gregs[r.index]));
        out.text("\n");
    }
#elif defined(__aarch64__)
    out.text("  pc ");
    out.hex(std::uintptr_t(uc->uc_mcontext.pc));
    out.text("\n  sp ");
    out.hex(std::uintptr_t(uc->uc_mcontext.sp));
    out.text("\n");
    for (int i = 0; i < 31; ++i) {
        out.text("  x");
        out.decimal(i);
        out.text(" ");
        out.hex(std::uintptr_t(uc->uc_mcontext.regs[i]));
        out.text("\n");
    }
#else
    (void)uc;
#endif
}

}

bool crashDumpFileName(char *buffer, std::size_t size, const char *prefix, std::time_t utc)
{
    if (!buffer || size == 0)
        return false;
    buffer[0] = '\0';
    NameBuilder name { buffer, size };
    const UtcTime t = utcFromEpoch(utc);
    name.text(prefix);
    name.put('_');
    putDecimal(name, t.year, 4, ' ');
    putDecimal(name, t.month, 2, '0');
    putDecimal(name, t.day, 2, '0');
    name.put('_');
    putDecimal(name, t.hour, 2, '0');
    putDecimal(name, t.minute, 2, '0');
    putDecimal(name, t.second, 2, '0');
    name.text(".dmp");
    if (name.overflow)
        buffer[0] = '\0';
    return !name.overflow;
}

void writeMiniDump(const siginfo_t *info, const void *context)
{
    if (!g_prefixFits.load())
        return;
    if (g_writing.exchange(true)) {
        // Another thread is writing the dump of this crash: let it finish before this thread
        // goes on to end the process, but write nothing over it.
        for (int i = 0; i < 1000 && g_writing.load(); ++i) {
            const timespec pause { 0, 10 * 1000 * 1000 };
            nanosleep(&pause, nullptr);
        }
        return;
    }

    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    char path[crashDumpPathSize];
    if (crashDumpFileName(path, sizeof path, g_prefix, now.tv_sec)) {
        // The dump may hold memory contents: only the user may read it.
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            {
                DumpWriter out(fd);
                const UtcTime t = utcFromEpoch(now.tv_sec);
                out.text("crash dump 1\ntime: ");
                out.decimal(t.year, 4, '0');
                out.put('-');
                out.decimal(t.month, 2, '0');
                out.put('-');
                out.decimal(t.day, 2, '0');
                out.put(' ');
                out.decimal(t.hour, 2, '0');
                out.put(':');
                out.decimal(t.minute, 2, '0');
                out.put(':');
                out.decimal(t.second, 2, '0');
                out.text(" UTC\npid: ");
                out.decimal(getpid());
                out.text("\nthread: ");
                out.decimal(long(syscall(SYS_gettid)));
                out.put('\n');
                if (info) {
                    out.text("signal: ");
                    out.decimal(info->si_signo);
                    out.put(' ');
                    out.text(signalName(info->si_signo));
                    out.text("\ncode: ");
                    out.decimal(info->si_code);
                    out.text("\naddress: ");
                    out.hex(std::uintptr_t(info->si_addr));
                    out.put('\n');
                    writeRegisters(out, context);
                }
                out.text("backtrace:\n");
                out.flush();
                void *frames[64];
                const int depth = backtrace(frames, 64);
                backtrace_symbols_fd(frames, depth, fd);
                out.text("maps:\n");
                out.file("/proc/self/maps");
            }
            ::close(fd);
        }
    }
    g_writing.store(false);
}

void crashDumpFilter(int signal, siginfo_t *info, void *context)
{
    writeMiniDump(info, context);
    // The default action follows: a fault comes back when the handler returns, and a raised
    // signal (abort) is pending from here, blocked until then.
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    sigaction(signal, &defaultAction, nullptr);
    raise(signal);
}

bool installCrashDumpHandler(const char *prefix)
{
    std::size_t length = prefix ? std::strlen(prefix) : 0;
    if (length > crashDumpPathSize - 1)
        length = crashDumpPathSize - 1;
    std::memcpy(g_prefix, prefix ? prefix : "", length);
    g_prefix[length] = '\0';
    const bool fits = length + crashDumpSuffixLength < crashDumpPathSize;
    g_prefixFits.store(fits);

    // The unwinder loads its library on first use, which must not happen inside the handler.
    void *frame[1];
    backtrace(frame, 1);

    stack_t alternate {};
    alternate.ss_sp = g_alternateStack;
    alternate.ss_size = sizeof g_alternateStack;
    sigaltstack(&alternate, nullptr);

    struct sigaction action {};
    action.sa_sigaction = crashDumpFilter;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // A second fatal signal inside the handler ends the process instead of re-entering it.
    for (int signal : fatalSignals)
        sigaddset(&action.sa_mask, signal);
    for (int signal : fatalSignals)
        sigaction(signal, &action, nullptr);
    return fits;
}
