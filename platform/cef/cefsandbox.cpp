/*
 * Decides whether Chromium's sandbox can run in this process and, if not, gives the reason. The
 * no-argument chromiumSandboxOffReason gathers three facts once: the environment variable, an
 * effective uid of 0, and a user-namespace probe. It passes them to the overload that maps them to
 * text. The probe forks a child that unshares its namespaces and writes its id maps, and the
 * parent reads only the child's exit status.
 */
#include "cef/cefsandbox.h"

#include <QByteArray>

#include <cerrno>

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const char kDisableSandbox[] = "QTWEBENGINE_DISABLE_SANDBOX";

// Async-signal-safe: runs in the forked child of a threaded process.
bool writeWhole(const char *path, const char *text, size_t size)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A short write counts as failure, because each id map file must get its whole content in one
    // write.
    const bool ok = ::write(fd, text, size) == ssize_t(size);
    ::close(fd);
    return ok;
}
} // namespace

QString chromiumSandboxOffReason(bool disabledByEnvironment, bool root, bool userNamespaces)
{
    // Checked in this order, so the environment variable wins: with it set while running as root,
    // the text names the variable.
    if (disabledByEnvironment)
        return QStringLiteral("%1 is set").arg(QLatin1String(kDisableSandbox));
    if (root)
        return QStringLiteral("running as root");
    if (!userNamespaces)
        return QStringLiteral("unprivileged user namespaces are not available");
    return QString();
}

bool canCreateUserNamespaces()
{
    // Everything the child writes is made before fork: after it only
    // async-signal-safe calls are allowed.
    const QByteArray uidMap = "0 " + QByteArray::number(uint(::geteuid())) + " 1\n";
    const QByteArray gidMap = "0 " + QByteArray::number(uint(::getegid())) + " 1\n";
    static const char deny[] = "deny";
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // Writing "deny" to setgroups first is what lets an unprivileged process write gid_map.
        // Each map makes id 0 inside stand for the effective id outside, so euid 1000 gives "0
        // 1000 1".
        const bool ok = ::unshare(CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNET) == 0
                        && writeWhole("/proc/self/setgroups", deny, sizeof(deny) - 1)
                        && writeWhole("/proc/self/uid_map", uidMap.constData(), size_t(uidMap.size()))
                        && writeWhole("/proc/self/gid_map", gidMap.constData(), size_t(gidMap.size()));
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QString chromiumSandboxOffReason()
{
    // Computed on the first call and kept in a function-local static, whose initialisation C++
    // makes thread-safe.
    static const QString reason = [] {
        const bool environment = qEnvironmentVariableIsSet(kDisableSandbox);
        const bool root = ::geteuid() == 0;
        // The probe forks: skip it when the answer is known already.
        return chromiumSandboxOffReason(environment, root, environment || root || canCreateUserNamespaces());
    }();
    return reason;
}
