#include "subprocess.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace spindral {

namespace {
struct Pipe
{
    int fds[2] = {-1, -1};
    bool open() { return ::pipe2(fds, O_CLOEXEC) == 0; }
    void closeRead()
    {
        if (fds[0] >= 0)
            ::close(fds[0]);
        fds[0] = -1;
    }
    void closeWrite()
    {
        if (fds[1] >= 0)
            ::close(fds[1]);
        fds[1] = -1;
    }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
};

std::vector<QByteArray> buildEnvironment(const ProcessOptions &options)
{
    std::vector<QByteArray> env;
    for (char **entry = environ; entry && *entry; ++entry) {
        const QByteArray line(*entry);
        const QByteArray name = line.left(line.indexOf('='));
        bool overridden = false;
        for (const auto &extra : options.environment)
            overridden = overridden || extra.first == name;
        if (!overridden)
            env.push_back(line);
    }
    for (const auto &extra : options.environment)
        env.push_back(extra.first + '=' + extra.second);
    return env;
}
} // namespace

ProcessResult runProcess(const QString &program, const QStringList &arguments, const ProcessOptions &options,
                         const Cancelled &cancelled)
{
    ProcessResult result;
    Pipe out;
    Pipe err;
    if (!out.open() || !err.open())
        return result;

    const QByteArray programBytes = QFile::encodeName(program);
    std::vector<QByteArray> argBytes;
    argBytes.push_back(programBytes);
    for (const QString &arg : arguments)
        argBytes.push_back(arg.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &arg : argBytes)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> envBytes = buildEnvironment(options);
    std::vector<char *> envp;
    for (QByteArray &entry : envBytes)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err.fds[1], 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Start with default signal handling whatever the host program set.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, programBytes.constData(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    out.closeWrite();
    err.closeWrite();
    if (spawned != 0)
        return result;
    result.started = true;

    const auto started = std::chrono::steady_clock::now();
    QByteArray pendingLine;
    bool outOpen = true;
    bool errOpen = true;
    bool killed = false;
    bool reaped = false;
    int status = 0;
    char buffer[65536];
    while (!reaped) {
        pollfd fds[2];
        int count = 0;
        if (outOpen)
            fds[count++] = {out.fds[0], POLLIN, 0};
        if (errOpen)
            fds[count++] = {err.fds[0], POLLIN, 0};
        const int ready = ::poll(count ? fds : nullptr, nfds_t(count), count ? 100 : 50);
        for (int i = 0; i < count && ready > 0; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const bool isOut = fds[i].fd == out.fds[0];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                if (n < 0 && errno == EINTR)
                    continue;
                (isOut ? outOpen : errOpen) = false;
                continue;
            }
            QByteArray &sink = isOut ? result.out : result.err;
            if (sink.size() + n <= options.maxOutput)
                sink.append(buffer, int(n));
            if (isOut && options.onOutputLine) {
                pendingLine.append(buffer, int(n));
                int newline;
                while ((newline = pendingLine.indexOf('\n')) >= 0) {
                    options.onOutputLine(pendingLine.left(newline));
                    pendingLine.remove(0, newline + 1);
                }
            }
        }
        if (!killed) {
            const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
            if (cancelled && cancelled()) {
                result.cancelled = true;
                killed = true;
            } else if (options.timeoutMs > 0 && elapsed > options.timeoutMs) {
                result.timedOut = true;
                killed = true;
            }
            if (killed)
                ::kill(pid, SIGKILL);
        }
        // Once the output is closed, or the child was killed (its own
        // children may hold the pipes), wait for the exit itself.
        if (killed || (!outOpen && !errOpen)) {
            const pid_t done = ::waitpid(pid, &status, WNOHANG);
            reaped = done == pid || (done < 0 && errno != EINTR);
        }
    }
    if (options.onOutputLine && !pendingLine.isEmpty())
        options.onOutputLine(pendingLine);

    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace spindral
