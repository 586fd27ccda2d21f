#include "os/crashhandler.h"

#include <QByteArray>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr char kMessageHead[] = "I'm so sorry, but the program crashed.\r\ndump file : ";
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int kMaxFrames = 128;
// A stack of its own, so a stack overflow still gets its report.
constexpr size_t kAltStackSize = 64 * 1024;

// Everything the handler needs is prepared at install: it may only call
// functions that are safe in a signal handler.
char s_fallbackFolder[PATH_MAX] = "/tmp";
// The program itself, started again to show the crash message in a window:
// nothing graphical can run inside the crashed process.
char s_program[PATH_MAX] = "";

void writeText(int fd, const char *text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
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

// Opens <folder>/<name>; false when the path would not fit or the file
// cannot be made.
int openReport(const char *folder, const char *name, char *path, size_t size)
{
    const int written = std::snprintf(path, size, "%s/%s", folder, name);
    if (written < 0 || size_t(written) >= size)
        return -1;
    return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

// fork and exec are safe in a signal handler; the window outlives this
// process, which ends right after.
void showMessageWindow(const char *dumpPath)
{
    if (s_program[0] == '\0')
        return;
    const pid_t child = ::fork();
    if (child == 0) {
        // The crash signal is blocked while its handler runs, and exec keeps the mask.
        sigset_t all;
        sigemptyset(&all);
        ::sigprocmask(SIG_SETMASK, &all, nullptr);
        ::execl(s_program, s_program, kCrashMessageArgument, dumpPath, static_cast<char *>(nullptr));
        ::_exit(127);
    }
}

void onFatalSignal(int sig, siginfo_t *info, void *)
{
    // A second fault while reporting ends the process at once.
    std::signal(sig, SIG_DFL);

    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::snprintf(name, sizeof name, "%04d%02d%02d_%02d%02d%02d.dmp", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);

    char folder[PATH_MAX];
    char path[PATH_MAX + 40];
    int fd = -1;
    if (::getcwd(folder, sizeof folder))
        fd = openReport(folder, name, path, sizeof path);
    if (fd < 0)
        fd = openReport(s_fallbackFolder, name, path, sizeof path);

    if (fd >= 0) {
        char line[256];
        std::snprintf(line, sizeof line, "Zintra crash report\nsignal: %d %s\naddress: %p\npid: %d\n\nbacktrace:\n",
                      sig, signalName(sig), info ? info->si_addr : nullptr, int(::getpid()));
        writeText(fd, line);
        void *frames[kMaxFrames];
        const int count = ::backtrace(frames, kMaxFrames);
        ::backtrace_symbols_fd(frames, count, fd);
        ::fsync(fd);
        ::close(fd);
    } else {
        path[0] = '\0';
    }

    char message[sizeof path + 80];
    std::snprintf(message, sizeof message, "%s%s\n", kMessageHead, fd >= 0 ? path : "(none written)");
    writeText(STDERR_FILENO, message);
    showMessageWindow(fd >= 0 ? path : "(none written)");

    // End by the same signal, so the exit status and core-dump policy stay
    // those of the crash; it is blocked while its handler runs.
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, sig);
    ::sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    ::raise(sig);
    ::_exit(128 + sig);
}
} // namespace

void installCrashHandler(bool install)
{
    if (!install)
        return;
    const QByteArray tmp = qgetenv("TMPDIR");
    const QByteArray folder = tmp.startsWith('/') ? tmp : QByteArray("/tmp");
    if (size_t(folder.size()) < sizeof s_fallbackFolder)
        std::memcpy(s_fallbackFolder, folder.constData(), size_t(folder.size()) + 1);

    const ssize_t length = ::readlink("/proc/self/exe", s_program, sizeof s_program - 1);
    s_program[length > 0 ? length : 0] = '\0';

    // backtrace() loads its unwinder on first use, which must not happen
    // inside the handler.
    void *warmUp[2];
    ::backtrace(warmUp, 2);

    static char *altStack = static_cast<char *>(std::malloc(kAltStackSize));
    if (altStack) {
        stack_t stack{};
        stack.ss_sp = altStack;
        stack.ss_size = kAltStackSize;
        ::sigaltstack(&stack, nullptr);
    }

    struct sigaction action{};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int sig : kFatalSignals)
        ::sigaction(sig, &action, nullptr);
}

QString crashDumpFileName(const QDateTime &localTime)
{
    return localTime.toString(QStringLiteral("yyyyMMdd_hhmmss")) + QStringLiteral(".dmp");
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
