/*
 * Runs a child program without a shell and collects its output on the calling thread. runProcess
 * opens two close-on-exec pipes, spawnChild starts the program with stdin from /dev/null and the
 * pipes' write ends as stdout and stderr, and the parent then closes its own write ends so
 * end-of-file can arrive. A loop alternates pumpOnce, which polls and feeds OutputReader, with
 * checks for cancellation and timeout, killing the child with SIGKILL when either trips. Once both
 * pipes close or the child was killed, it reaps the child with waitpid and turns the status into
 * an exit code.
 */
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
    // fds[0] is the read end and fds[1] the write end; -1 marks an end that is closed or was never
    // opened, so closing twice does nothing.
    int fds[2] = {-1, -1};
    // O_CLOEXEC keeps these descriptors from passing into the child on exec; the child gets its
    // own copies on 1 and 2 through dup2, which does not carry the flag over.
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

// The result holds each host environ entry whose name matches no extra variable, followed by the
// extras as name=value. Example: a host PATH=/bin with the extra (PATH, /opt) yields a single
// PATH=/opt at the end. An entry without '=' gets indexOf -1, so left(-1) takes the whole line as
// its name.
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

// A NULL-terminated char* list over texts it keeps alive.
class CStrings
{
public:
    // The pointers address bytes inside m_texts, so m_texts must not change after construction;
    // the member initializer fills it before the loop runs.
    explicit CStrings(std::vector<QByteArray> texts) : m_texts(std::move(texts))
    {
        for (QByteArray &text : m_texts)
            m_pointers.push_back(text.data());
        m_pointers.push_back(nullptr);
    }
    char **data() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_texts;
    std::vector<char *> m_pointers;
};

// Starts program with stdin from /dev/null, stdout and stderr into the
// pipes and default signal handling whatever the host program set; -1 when
// it could not start.
pid_t spawnChild(const QByteArray &program, const QStringList &arguments, const ProcessOptions &options, int outFd,
                 int errFd)
{
    // argv[0] is the encoded program path itself, followed by each argument as UTF-8.
    std::vector<QByteArray> argBytes{program};
    for (const QString &arg : arguments)
        argBytes.push_back(arg.toUtf8());
    CStrings argv(std::move(argBytes));
    CStrings envp(buildEnvironment(options));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 0 opens /dev/null read-only, so a child that reads stdin sees end-of-file at once
    // instead of blocking.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // These four signals go back to their default action in the child even if the host ignores or
    // handles them; the set only takes effect with POSIX_SPAWN_SETSIGDEF below.
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // An empty mask means the child starts with no signals blocked, whatever the spawning thread
    // blocks.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = -1;
    // posix_spawn returns an error number rather than setting errno; any nonzero value becomes -1.
    // argv and envp stay alive until this call returns.
    const int spawned = posix_spawn(&pid, program.constData(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return spawned == 0 ? pid : -1;
}

// Collects a child's output up to the limit and hands out stdout lines.
class OutputReader
{
public:
    // Keeps references to the options and the result, so it must not outlive the locals of
    // runProcess.
    OutputReader(const ProcessOptions &options, ProcessResult &result) : m_options(options), m_result(result) {}

    // Reads once from fd; false at its end.
    bool read(int fd, bool isOut)
    {
        // n < 0 with EINTR counts as still open; any other error, or 0 at end-of-file, closes the
        // stream.
        char buffer[65536];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            return true;
        if (n <= 0)
            return false;
        QByteArray &sink = isOut ? m_result.out : m_result.err;
        // A chunk that would pass maxOutput is dropped whole, while a smaller later chunk may
        // still fit; the line callback still gets every byte.
        if (sink.size() + n <= m_options.maxOutput)
            sink.append(buffer, int(n));
        if (isOut && m_options.onOutputLine) {
            // Bytes wait here until a newline arrives; each full line goes to onOutputLine without
            // its '\n'. Example: chunks "ab\nc" and "d\n" yield "ab" and then "cd". A '\r' before
            // the newline stays in the line.
            m_pendingLine.append(buffer, int(n));
            int newline;
            while ((newline = m_pendingLine.indexOf('\n')) >= 0) {
                m_options.onOutputLine(m_pendingLine.left(newline));
                m_pendingLine.remove(0, newline + 1);
            }
        }
        return true;
    }

    // Sends trailing text that never got a newline as one last line; it belongs after both pipes
    // have ended.
    void finish()
    {
        if (m_options.onOutputLine && !m_pendingLine.isEmpty())
            m_options.onOutputLine(m_pendingLine);
    }

private:
    const ProcessOptions &m_options;
    ProcessResult &m_result;
    QByteArray m_pendingLine;
};

// Waits on both pipes a short while and reads what is there.
void pumpOnce(int outFd, int errFd, bool &outOpen, bool &errOpen, OutputReader &reader)
{
    // Only open streams are polled. With none left, poll gets no descriptors and acts as a 50 ms
    // sleep, so the caller's loop keeps checking for the exit without spinning.
    pollfd fds[2];
    int count = 0;
    if (outOpen)
        fds[count++] = {outFd, POLLIN, 0};
    if (errOpen)
        fds[count++] = {errFd, POLLIN, 0};
    const int ready = ::poll(count ? fds : nullptr, nfds_t(count), count ? 100 : 50);
    for (int i = 0; i < count && ready > 0; ++i) {
        // POLLHUP and POLLERR also lead to a read, which then returns 0 or an error and marks that
        // stream closed.
        if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        const bool isOut = fds[i].fd == outFd;
        if (!reader.read(fds[i].fd, isOut))
            (isOut ? outOpen : errOpen) = false;
    }
}
} // namespace

ProcessResult runProcess(const QString &program, const QStringList &arguments, const ProcessOptions &options,
                         const Cancelled &cancelled)
{
    ProcessResult result;
    Pipe out;
    Pipe err;
    // If a pipe cannot be made, the result comes back with started false, and the Pipe destructors
    // close whatever did open.
    if (!out.open() || !err.open())
        return result;
    const pid_t pid = spawnChild(QFile::encodeName(program), arguments, options, out.fds[1], err.fds[1]);
    // The parent's write ends must close, or the read ends would never reach end-of-file while the
    // parent holds them.
    out.closeWrite();
    err.closeWrite();
    if (pid < 0)
        return result;
    result.started = true;

    const auto started = std::chrono::steady_clock::now();
    OutputReader reader(options, result);
    bool outOpen = true;
    bool errOpen = true;
    bool killed = false;
    int status = 0;
    for (;;) {
        pumpOnce(out.fds[0], err.fds[0], outOpen, errOpen, reader);
        if (!killed) {
            // This runs on each pass, at intervals of up to about 100 ms. A timeoutMs of 0 or less
            // means no timeout, and cancellation takes precedence, so timedOut stays false when
            // both hold.
            const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
            result.cancelled = cancelled && cancelled();
            result.timedOut = !result.cancelled && options.timeoutMs > 0 && elapsed > options.timeoutMs;
            killed = result.cancelled || result.timedOut;
            if (killed)
                ::kill(pid, SIGKILL);
        }
        // Once the output is closed, or the child was killed (its own
        // children may hold the pipes), wait for the exit itself.
        if (killed || (!outOpen && !errOpen)) {
            // WNOHANG keeps the loop pumping output while the child still runs; the loop ends on
            // the reap or on a waitpid error other than EINTR.
            const pid_t done = ::waitpid(pid, &status, WNOHANG);
            if (done == pid || (done < 0 && errno != EINTR))
                break;
        }
    }
    reader.finish();
    // A child ended by a signal, including the SIGKILL above, reports -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace spindral
