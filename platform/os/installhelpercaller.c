/* What the root helper undoes of the process that started it, so that
 * nothing of the caller reaches root's install. */
#define _GNU_SOURCE
#include "installhelpercaller.h"

#include "installhelperreport.h"
#include "installhelperstatus.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/ioprio.h>
#include <sched.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

/* The limits of an install root starts from a login shell (Debian 12). */
#define INSTALL_STACK_BYTES (8 * 1024 * 1024)
#define INSTALL_OPEN_FILES 1024
#define INSTALL_OPEN_FILES_HARD 524288
/* Highest processor number a mask of all of them covers; the kernel keeps
 * the ones that exist. */
#define MOST_PROCESSORS 8192

/* setitimer's timers outlive exec: the caller's would end us, or apt-get
 * through dpkg, at a moment it chose. */
void clearTimers(void)
{
    static const int kTimers[] = {ITIMER_REAL, ITIMER_VIRTUAL, ITIMER_PROF};
    const struct itimerval none = {{0, 0}, {0, 0}};
    for (size_t i = 0; i < sizeof kTimers / sizeof kTimers[0]; ++i)
        setitimer(kTimers[i], &none, NULL);
}

/* A standard descriptor the caller closed would be taken by the first file
 * we open, and our messages would go into it. */
int standardDescriptors(void)
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        if (open("/dev/null", O_RDWR) != fd)
            return 0;
    }
    return 1;
}

int clearEnvironment(const char *const *names, size_t count)
{
    char *kept[KEPT_MOST];
    int ok = count <= KEPT_MOST;
    if (!ok)
        count = KEPT_MOST;
    for (size_t i = 0; i < count; ++i) {
        const char *value = getenv(names[i]);
        kept[i] = value ? strdup(value) : NULL;
        if (value && !kept[i])
            ok = 0;
    }
    if (clearenv() != 0)
        ok = 0;
    for (size_t i = 0; i < count; ++i) {
        if (kept[i] && setenv(names[i], kept[i], 1) != 0)
            ok = 0;
        free(kept[i]);
    }
    return ok;
}

/* The caller chose which signals we ignore or block; an ignored SIGCHLD, for
 * one, would lose apt-get's status. Our own writes may hit a pipe whose
 * reader is gone, or a file size limit: they fail and are reported instead
 * of ending the run with its copy behind and its status lost. */
void defaultSignals(void)
{
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber)
        signal(signalNumber, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, NULL);
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
}

/* Started from a terminal, the caller's Ctrl+C, or any signal sent to its
 * process group, would stop us, apt-get and dpkg halfway through an install.
 * A session of our own has no terminal and is in no one's group. A process
 * group leader cannot start one: then a child goes on in the new session,
 * and this process only waits for it, deaf to what reaches the caller's
 * group, and ends as it ended, for the caller waits for this one. */
int ownSession(void)
{
    if (setsid() >= 0)
        return 1;
    if (errno != EPERM)
        return 0;
    const pid_t child = fork();
    if (child < 0)
        return 0;
    if (child == 0)
        return setsid() >= 0;
    static const int kGroupSignals[] = {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU};
    for (size_t i = 0; i < sizeof kGroupSignals / sizeof kGroupSignals[0]; ++i)
        signal(kGroupSignals[i], SIG_IGN);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            _exit(kHelperInstallFailed);
    }
    if (WIFSIGNALED(status)) {
        signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : kHelperInstallFailed);
}

static const char *limitText(rlim_t value, char text[32])
{
    if (value == RLIM_INFINITY)
        return "unlimited";
    snprintf(text, 32, "%llu", (unsigned long long)value);
    return text;
}

/* The caller's resource limits would hold for root's install too: a low
 * file size limit ends the copy, or dpkg halfway through writing the
 * system's files; a time or memory limit ends apt-get or dpkg midway; a low
 * open file or stack limit breaks maintainer scripts. So the limits an
 * install that root starts from a login shell has, and no core file at all:
 * a dump of root's memory holds what root read, and a caller could have it
 * written where it likes. Without the right to raise a hard limit (root in
 * a container without CAP_SYS_RESOURCE; the test build) the hard limit
 * there stays as long as what the install needs fits under it; when it does
 * not, the run ends here, before anything is copied, and never midway
 * through an unpack. */
int installLimits(void)
{
    static const struct
    {
        int resource;
        const char *name;
        rlim_t soft;
        rlim_t hard;
    } kLimits[] = {
        {RLIMIT_FSIZE, "file size", RLIM_INFINITY, RLIM_INFINITY},
        {RLIMIT_CPU, "processor time", RLIM_INFINITY, RLIM_INFINITY},
        {RLIMIT_DATA, "data size", RLIM_INFINITY, RLIM_INFINITY},
        {RLIMIT_AS, "address space", RLIM_INFINITY, RLIM_INFINITY},
        {RLIMIT_STACK, "stack size", INSTALL_STACK_BYTES, RLIM_INFINITY},
        {RLIMIT_NOFILE, "open files", INSTALL_OPEN_FILES, INSTALL_OPEN_FILES_HARD},
        {RLIMIT_CORE, "core file size", 0, 0},
    };
    for (size_t i = 0; i < sizeof kLimits / sizeof kLimits[0]; ++i) {
        struct rlimit limit = {kLimits[i].soft, kLimits[i].hard};
        if (setrlimit(kLimits[i].resource, &limit) == 0)
            continue;
        struct rlimit current;
        if (getrlimit(kLimits[i].resource, &current) != 0) {
            sayf("cannot read the %s limit: %s", kLimits[i].name, strerror(errno));
            return 0;
        }
        const int fits = current.rlim_max == RLIM_INFINITY
                         || (kLimits[i].soft != RLIM_INFINITY && kLimits[i].soft <= current.rlim_max);
        limit.rlim_max = current.rlim_max;
        if (fits && setrlimit(kLimits[i].resource, &limit) == 0)
            continue;
        char have[32];
        char need[32];
        sayf("the hard %s limit the caller set (%s) is below what an install needs (%s) and cannot be "
             "raised, so nothing is installed",
             kLimits[i].name, limitText(current.rlim_max, have), limitText(kLimits[i].soft, need));
        return 0;
    }
    return 1;
}

/* The caller's nice value, policy, I/O class, processor mask and OOM score
 * would only slow the install or make it the first to be killed; one that
 * cannot be reset is said, and the install goes on. */
void defaultScheduling(void)
{
    if (setpriority(PRIO_PROCESS, 0, 0) != 0)
        say("cannot reset the nice value", strerror(errno));
    const struct sched_param normal = {0};
    if (sched_setscheduler(0, SCHED_OTHER, &normal) != 0)
        say("cannot reset the scheduling policy", strerror(errno));
    if (syscall(SYS_ioprio_set, IOPRIO_WHO_PROCESS, 0, IOPRIO_PRIO_VALUE(IOPRIO_CLASS_NONE, 0)) != 0)
        say("cannot reset the I/O class", strerror(errno));
    cpu_set_t *all = CPU_ALLOC(MOST_PROCESSORS);
    const size_t size = CPU_ALLOC_SIZE(MOST_PROCESSORS);
    if (!all || (memset(all, 0xff, size), sched_setaffinity(0, size, all) != 0))
        say("cannot allow every processor", strerror(errno));
    CPU_FREE(all);
    const int score = open("/proc/self/oom_score_adj", O_WRONLY | O_CLOEXEC);
    if (score < 0 || write(score, "0\n", 2) != 2)
        say("cannot reset the OOM score", strerror(errno));
    if (score >= 0)
        close(score);
}

/* Whatever the caller left open, up to the highest number it could have. */
void closeDescriptorsFrom(int first)
{
    if (close_range((unsigned)first, ~0U, 0) == 0)
        return;
    struct rlimit limit;
    const rlim_t kMostTried = 1 << 16;
    const rlim_t highest = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_max < kMostTried ? limit.rlim_max
                                                                                                  : kMostTried;
    for (rlim_t fd = (rlim_t)first; fd < highest; ++fd)
        close((int)fd);
}

