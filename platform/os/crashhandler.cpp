#include "os/crashhandler.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

extern char **environ;

namespace {
constexpr char kMessageHead[] = "I'm so sorry, but the program crashed.\r\ndump file : ";
constexpr char kNoReport[] = "(none written)";
constexpr char kReportTitle[] = "Zintra crash report\n";
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int kMaxFrames = 128;
// A stack of its own, so a stack overflow still gets its report.
constexpr size_t kAltStackSize = 64 * 1024;
constexpr int kRefreshIntervalMs = 60 * 1000;
constexpr size_t kNameSize = 32;
constexpr size_t kReportPathSize = PATH_MAX + kNameSize;
constexpr long long kSecondsPerDay = 86400;
constexpr int kThreadNameSize = 16;

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<long>::is_always_lock_free,
              "the handler reads these atomics; they must not hide a lock");

// Everything the handler needs is prepared beforehand: it may only call
// functions that are safe in a signal handler, since the crashed thread may
// hold any lock (the allocator's above all).
char s_fallbackFolder[PATH_MAX] = "/tmp";
// The program itself, started again to show the crash message in a window:
// nothing graphical can run inside the crashed process.
char s_program[PATH_MAX] = "";
// The working folder, in two copies: the refresh writes the one the handler
// is not told to read, then switches.
char s_workFolders[2][PATH_MAX] = {};
std::atomic<int> s_workFolder{-1};
std::atomic<long> s_utcOffset{0};
// The environment for the message window, copied at install into memory of
// its own, away from the heap a crash may have spoilt.
char **s_environment = nullptr;

// Set by the one thread that reports; a second crashing thread waits.
std::atomic<int> s_reportingSignal{0};
std::atomic<int> s_reportFd{-1};
char s_reportPath[kReportPathSize];
void *s_frames[kMaxFrames];

// Text built in a fixed buffer without the allocator or stdio.
class Text
{
public:
    Text(char *buffer, size_t size) : m_buffer(buffer), m_size(size) { m_buffer[0] = '\0'; }

    Text &add(const char *text)
    {
        while (*text)
            put(*text++);
        return *this;
    }
    Text &number(long long value, int width = 0)
    {
        char digits[24];
        int count = 0;
        const bool negative = value < 0;
        unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
        do {
            digits[count++] = char('0' + rest % 10);
            rest /= 10;
        } while (rest > 0);
        if (negative)
            put('-');
        for (int pad = count; pad < width; ++pad)
            put('0');
        while (count > 0)
            put(digits[--count]);
        return *this;
    }
    Text &hex(uintptr_t value)
    {
        add("0x");
        for (int shift = int(sizeof value * 8) - 4; shift >= 0; shift -= 4)
            put("0123456789abcdef"[(value >> shift) & 0xf]);
        return *this;
    }
    bool fits() const { return !m_overflow; }
    const char *text() const { return m_buffer; }
    size_t length() const { return m_length; }

private:
    void put(char c)
    {
        if (m_length + 1 >= m_size) {
            m_overflow = true;
            return;
        }
        m_buffer[m_length++] = c;
        m_buffer[m_length] = '\0';
    }

    char *m_buffer;
    size_t m_size;
    size_t m_length = 0;
    bool m_overflow = false;
};

struct CivilTime
{
    long long year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

// Calendar date and time of seconds since 1970 (proleptic Gregorian),
// without the C library's time zone code, which may lock or allocate.
CivilTime civilTime(long long seconds)
{
    long long days = seconds / kSecondsPerDay;
    long long rest = seconds % kSecondsPerDay;
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    // Days counted from 1 March of year 0, in 400-year eras.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    CivilTime t{};
    t.day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    t.month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    t.year = yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0);
    t.hour = int(rest / 3600);
    t.minute = int(rest % 3600 / 60);
    t.second = int(rest % 60);
    return t;
}

bool formatReportName(char *out, size_t size, long long utcSeconds, long offsetSeconds)
{
    const CivilTime t = civilTime(utcSeconds + offsetSeconds);
    Text name(out, size);
    name.number(t.year, 4).number(t.month, 2).number(t.day, 2).add("_");
    name.number(t.hour, 2).number(t.minute, 2).number(t.second, 2).add(".dmp");
    return name.fits();
}

void writeAll(int fd, const char *text, size_t length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, text, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        length -= size_t(n);
    }
}

void writeText(int fd, const Text &text)
{
    writeAll(fd, text.text(), text.length());
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV (segmentation fault)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGFPE: return "SIGFPE (arithmetic error)";
    case SIGABRT: return "SIGABRT (abort)";
    default: return "fatal signal";
    }
}

// Opens <folder>/<name> into s_reportPath. An existing entry is reused only
// when it is this user's own regular file: a link, a pipe or another user's
// file in a shared folder is left alone (and a pipe cannot block the open).
int openReport(const char *folder, const char *name)
{
    if (folder[0] == '\0')
        return -1;
    Text path(s_reportPath, sizeof s_reportPath);
    path.add(folder);
    if (path.text()[path.length() - 1] != '/')
        path.add("/");
    path.add(name);
    if (!path.fits())
        return -1;
    const int fd = ::open(s_reportPath, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    struct stat status{};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()
        || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void addOffset(Text &text, long offset)
{
    text.add(offset < 0 ? "UTC-" : "UTC+");
    const long magnitude = offset < 0 ? -offset : offset;
    text.number(magnitude / 3600, 2).add(":").number(magnitude % 3600 / 60, 2);
}

void writeHeader(int fd, int sig, const siginfo_t *info, long long utcSeconds, long offset)
{
    char buffer[PATH_MAX + 512];
    Text text(buffer, sizeof buffer);
    text.add(kReportTitle).add("signal: ").number(sig).add(" ").add(signalName(sig)).add("\n");
    if (info && info->si_code <= 0)
        text.add("sent by: pid ").number(info->si_pid).add("\n");
    else
        text.add("address: ").hex(reinterpret_cast<uintptr_t>(info ? info->si_addr : nullptr)).add("\n");
    char threadName[kThreadNameSize + 1] = {};
    ::prctl(PR_GET_NAME, threadName, 0, 0, 0);
    text.add("pid: ").number(::getpid()).add("\n");
    text.add("thread: ").number(::syscall(SYS_gettid)).add(" ").add(threadName).add("\n");
    const CivilTime t = civilTime(utcSeconds + offset);
    text.add("time: ").number(t.year, 4).add("-").number(t.month, 2).add("-").number(t.day, 2).add(" ");
    text.number(t.hour, 2).add(":").number(t.minute, 2).add(":").number(t.second, 2).add(" ");
    addOffset(text, offset);
    text.add("\nprogram: ").add(s_program).add("\n");
    writeText(fd, text);
}

// Ends the process by the crash signal, so its exit status and core-dump
// policy stay those of the crash; the signal is blocked while its handler runs.
[[noreturn]] void endBySignal(int sig)
{
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(sig, &action, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, sig);
    ::sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    ::raise(sig);
    ::_exit(128 + sig);
}

// Runs on whichever thread takes the alarm when the report got stuck (for
// example on a lock another thread holds).
void onWatchdog(int)
{
    static constexpr char kStopped[] = "\n(report stopped here: it took too long)\n";
    const int fd = s_reportFd.load();
    if (fd >= 0)
        writeAll(fd, kStopped, sizeof kStopped - 1);
    writeAll(STDERR_FILENO, kStopped + 1, sizeof kStopped - 2);
    endBySignal(s_reportingSignal.load());
}

void startWatchdog()
{
    struct sigaction action{};
    action.sa_handler = onWatchdog;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK;
    ::sigaction(SIGALRM, &action, nullptr);
    sigset_t alarmOnly;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    ::sigprocmask(SIG_UNBLOCK, &alarmOnly, nullptr);
    ::alarm(kCrashWatchdogSeconds);
}

// The message window comes from a new process that only runs execve: a raw
// clone rather than fork(), because fork runs the C library's fork handlers,
// and those take the allocator's locks, which this very thread may hold. The
// window outlives this process, which ends right after.
void showMessageWindow(const char *report)
{
    if (s_program[0] == '\0')
        return;
    char *arguments[] = {s_program, const_cast<char *>(kCrashMessageArgument), const_cast<char *>(report), nullptr};
    const long child = ::syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0);
    if (child == 0) {
        // The fatal signals are blocked while the handler runs, and exec keeps the mask.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execve(s_program, arguments, s_environment ? s_environment : environ);
        ::_exit(127);
    }
}

void onFatalSignal(int sig, siginfo_t *info, void *)
{
    int idle = 0;
    if (!s_reportingSignal.compare_exchange_strong(idle, sig)) {
        // Another thread is reporting; it ends the process, or its watchdog does.
        for (;;)
            ::pause();
    }
    startWatchdog();

    struct timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long offset = s_utcOffset.load();
    char name[kNameSize];
    int fd = -1;
    if (formatReportName(name, sizeof name, now.tv_sec, offset)) {
        const int slot = s_workFolder.load();
        if (slot >= 0)
            fd = openReport(s_workFolders[slot], name);
        if (fd < 0)
            fd = openReport(s_fallbackFolder, name);
    }
    s_reportFd.store(fd);
    const char *shown = fd >= 0 ? s_reportPath : kNoReport;
    if (fd >= 0)
        writeHeader(fd, sig, info, now.tv_sec, offset);

    char message[sizeof kMessageHead + kReportPathSize + 2];
    Text line(message, sizeof message);
    line.add(kMessageHead).add(shown).add("\n");
    writeText(STDERR_FILENO, line);
    showMessageWindow(shown);

    // Last, since unwinding and naming the frames is what could get stuck.
    if (fd >= 0) {
        static constexpr char kBacktrace[] = "\nbacktrace:\n";
        writeAll(fd, kBacktrace, sizeof kBacktrace - 1);
        const int count = ::backtrace(s_frames, kMaxFrames);
        ::backtrace_symbols_fd(s_frames, count, fd);
        s_reportFd.store(-1);
        ::close(fd);
    }
    endBySignal(sig);
}

void copyInto(char *target, size_t size, const QByteArray &text)
{
    if (size_t(text.size()) < size)
        std::memcpy(target, text.constData(), size_t(text.size()) + 1);
}

void snapshotEnvironment()
{
    size_t count = 0;
    size_t bytes = 0;
    for (char **entry = environ; entry && *entry; ++entry) {
        ++count;
        bytes += std::strlen(*entry) + 1;
    }
    const size_t table = (count + 1) * sizeof(char *);
    void *area = ::mmap(nullptr, table + bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return;
    auto **list = static_cast<char **>(area);
    char *text = static_cast<char *>(area) + table;
    for (size_t i = 0; i < count; ++i) {
        const size_t length = std::strlen(environ[i]) + 1;
        std::memcpy(text, environ[i], length);
        list[i] = text;
        text += length;
    }
    list[count] = nullptr;
    s_environment = list;
}

void prepareOnce()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;

    const QByteArray tmp = qgetenv("TMPDIR");
    copyInto(s_fallbackFolder, sizeof s_fallbackFolder, tmp.startsWith('/') ? tmp : QByteArray("/tmp"));
    const ssize_t length = ::readlink("/proc/self/exe", s_program, sizeof s_program - 1);
    s_program[length > 0 ? length : 0] = '\0';
    snapshotEnvironment();

    // backtrace() loads its unwinder on first use, which must not happen
    // inside the handler.
    void *warmUp[2];
    ::backtrace(warmUp, 2);

    void *altStack = ::mmap(nullptr, kAltStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (altStack != MAP_FAILED) {
        stack_t stack{};
        stack.ss_sp = altStack;
        stack.ss_size = kAltStackSize;
        ::sigaltstack(&stack, nullptr);
    }
}
} // namespace

void installCrashHandler(bool install)
{
    if (!install)
        return;
    prepareOnce();
    refreshCrashHandlerState();

    struct sigaction action{};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    // A second fault on the reporting thread ends the process at once.
    sigemptyset(&action.sa_mask);
    for (int sig : kFatalSignals)
        sigaddset(&action.sa_mask, sig);
    for (int sig : kFatalSignals)
        ::sigaction(sig, &action, nullptr);
}

void refreshCrashHandlerState()
{
    ::tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local))
        s_utcOffset.store(local.tm_gmtoff);

    const int next = s_workFolder.load() == 0 ? 1 : 0;
    if (::getcwd(s_workFolders[next], sizeof s_workFolders[next]))
        s_workFolder.store(next);
    else
        s_workFolder.store(-1);
}

void keepCrashHandlerCurrent(QObject *context)
{
    auto *timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, timer, [] { refreshCrashHandlerState(); });
    timer->start(kRefreshIntervalMs);
}

QString crashDumpFileName(const QDateTime &localTime)
{
    char name[kNameSize];
    if (!formatReportName(name, sizeof name, localTime.toSecsSinceEpoch(), localTime.offsetFromUtc()))
        return QString();
    return QString::fromLatin1(name);
}

QString crashMessage(const QString &dumpPath)
{
    return QString::fromLatin1(kMessageHead) + dumpPath;
}

bool isCrashMessageRun(int argc, char **argv)
{
    return argc == 3 && std::strcmp(argv[1], kCrashMessageArgument) == 0;
}

QString crashFallbackFolder()
{
    return QString::fromLocal8Bit(s_fallbackFolder);
}
