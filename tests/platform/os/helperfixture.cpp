/*
 * Builds the fixture behind the elevated-install tests: a temporary folder holding shell scripts
 * that play pkexec and apt-get, environment variables that point the helper's test build at that
 * folder, and records the scripts leave there for the tests to read. setUpHelper must run once
 * before anything else, resetRecords before each test function and each data row, and
 * tearDownHelper once at the end. A test then reaches the helper through ElevatedInstall
 * (install), directly (runHelper), or under a CallerProcess whose inherited state it chooses
 * (startHelper, then statusOf). Afterwards it reads what apt-get saw (aptState, the record files)
 * and what the helper left in its private folder (copiesLeft, copies).
 */
#include "helperfixture.h"

#include "support/testhome.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace helpertest {

namespace {
// ioprio_set's own numbers (linux/ioprio.h).
constexpr int kIoprioWhoProcess = 1;
constexpr int kIoprioClassIdle = 3;
// The class sits above this shift in ioprio_set's value, so the idle class at level 0 is passed as
// 3 << 13 = 24576.
constexpr int kIoprioClassShift = 13;
// Bits in the all-ones affinity mask below: 8192 bits are 1024 bytes.
constexpr int kMostProcessors = 8192;
} // namespace

// Returns the raw 32 bytes, not text; callers call toHex where the helper's argument form is
// needed.
QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

// Gives the owner alone read, write and execute, and tries that only once the write has succeeded;
// false when either step fails.
bool makeExecutable(const QString &path, const QByteArray &script)
{
    return testsupport::writeFile(path, script)
           && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A missing or unopenable path also counts as not free. The lock is tried on a new open file
// description, so any other description holding it, the caller's own included, makes the result
// false.
bool lockIsFree(const QString &path)
{
    // O_NONBLOCK keeps a read-only open of a fifo from waiting for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    // Closing the descriptor drops the lock just taken, so the check holds nothing afterwards.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// Runs in the forked child just before exec, so each step changes only the started process and
// what the exec'd program inherits. Failures are ignored except in the switch to nobody.
void CallerProcess::setupChildProcess()
{
    if (ownGroup)
        ::setpgid(0, 0);
    // Each pair is a resource number and the soft and hard limits given to setrlimit.
    for (const auto &limit : qAsConst(limits))
        ::setrlimit(limit.first, &limit.second);
    // The descriptor is neither kept nor closed; without O_CLOEXEC it stays open in the exec'd
    // program.
    if (!strayFile.isEmpty())
        ::open(strayFile.constData(), O_RDONLY);
    // Both standard output and error are replaced by the one descriptor, over what QProcess set
    // up.
    if (output >= 0) {
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
    }
    // Zero leaves the inherited niceness as it is.
    if (nice)
        ::setpriority(PRIO_PROCESS, 0, nice);
    if (onlyProcessor >= 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        // A set with that processor alone; 3 gives a mask with bit 3 only.
        CPU_SET(onlyProcessor, &one);
        ::sched_setaffinity(0, sizeof one, &one);
    }
    // No allocation here: the test's other threads may have held the
    // allocator's lock when it forked.
    if (oomScore) {
        // Any int fits: at most 11 characters with its sign, plus the terminator.
        char score[16];
        // The length excludes the terminator, so only the digits are written; -500 writes 4 bytes.
        const int length = snprintf(score, sizeof score, "%d", oomScore);
        // When the open fails the inherited score stays.
        const int fd = ::open("/proc/self/oom_score_adj", O_WRONLY);
        if (fd >= 0 && ::write(fd, score, size_t(length)) > 0)
            ::close(fd);
    }
    if (idleScheduling) {
        // SCHED_IDLE takes priority 0 and nothing else.
        const sched_param none{0};
        ::sched_setscheduler(0, SCHED_IDLE, &none);
    }
    if (idleIo)
        ::syscall(SYS_ioprio_set, kIoprioWhoProcess, 0, kIoprioClassIdle << kIoprioClassShift);
    if (rootDefaults) {
        // Static, so no allocation happens in the child; every one of the 8192 bits is set.
        static unsigned char all[kMostProcessors / 8];
        memset(all, 0xff, sizeof all);
        ::sched_setaffinity(0, sizeof all, reinterpret_cast<cpu_set_t *>(all));
        ::syscall(SYS_ioprio_set, kIoprioWhoProcess, 0, 0);
    }
    ::umask(0);
    // The file is opened before the switch, so descriptor 9 stays open even where nobody could not
    // open it. Groups, then group id, then user id: once the user id is nobody, the process can no
    // longer change the other two.
    if (!keptAsNobody.isEmpty()) {
        const int fd = ::open(keptAsNobody.constData(), O_RDONLY);
        // Any failure ends the child with 111 before exec, so the helper never runs with half the
        // switch made.
        if (fd < 0 || ::dup2(fd, 9) < 0 || ::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0
            || ::setuid(kNobody) != 0)
            ::_exit(111);
    }
    // Armed last: the time it runs begins just before the exec.
    if (realTimer.it_value.tv_sec || realTimer.it_value.tv_usec)
        ::setitimer(ITIMER_REAL, &realTimer, nullptr);
}

void HelperTestBase::setUpHelper()
{
    // QSignalSpy keeps the finished signal's Outcome argument in a QVariant, which needs the
    // registration; install() reads it back with value().
    qRegisterMetaType<ElevatedInstall::Outcome>();
    QVERIFY(m_dir.isValid());
    m_helper = QCoreApplication::applicationDirPath() + "/zintra-install-update-test";
    // The helper's test build must sit beside this test binary.
    QVERIFY2(QFileInfo(m_helper).isExecutable(), "build zintra-install-update-test first");
    // The folder path with a trailing slash is pasted inside single quotes into both scripts, so
    // every record lands in the test folder whatever the script's working folder.
    const QByteArray at = QFile::encodeName(m_dir.path()) + "/";
    // "$@" is the helper path and its arguments, written one per line. "allow" execs them,
    // "limited" first runs ulimit -f 64, and any other answer, such as "126", becomes the script's
    // exit status.
    QVERIFY(makeExecutable(path("pkexec"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + at + "pkexec-args'\n"
                                           "[ -e '" + at + "pkexec-says' ] && cat '" + at + "pkexec-says'\n"
                                           "answer=$(cat '" + at + "answer')\n"
                                           "case \"$answer\" in\n"
                                           "  allow) exec \"$@\" ;;\n"
                                           "  limited) ulimit -f 64; exec \"$@\" ;;\n"
                                           "  *) exit \"$answer\" ;;\n"
                                           "esac\n"));
    // With apt-wait there it says it started and waits, at most 30 s, for
    // apt-go; with apt-chatter there it then reports plenty. What it read
    // is added to apt-reads.
    QVERIFY(makeExecutable(
        path("apt-get"),
        "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + at + "apt-args'\n"
        "umask > '" + at + "apt-umask'\nenv > '" + at + "apt-env'\n"
        "ls -l /proc/self/fd > '" + at + "apt-fds'\n"
        "grep -E '^Sig(Ign|Blk)' /proc/$$/status > '" + at + "apt-signals'\n"
        "out=$(readlink /proc/$$/fd/1); err=$(readlink /proc/$$/fd/2)\n"
        "{\n"
        "  echo \"out=$out\"; echo \"err=$err\"\n"
        "  echo \"nofile=$(ulimit -n)\"; echo \"nofile-hard=$(ulimit -H -n)\"\n"
        "  echo \"stack=$(ulimit -s)\"; echo \"stack-hard=$(ulimit -H -s)\"; echo \"fsize=$(ulimit -f)\"\n"
        "  echo \"nice=$(nice)\"; echo \"cwd=$(readlink /proc/$$/cwd)\"\n"
        "  echo \"cpus=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/$$/status)\"\n"
        "  echo \"oom=$(cat /proc/$$/oom_score_adj)\"\n"
        "  echo \"policy=$(sed 's/.*) //' /proc/$$/stat | cut -d' ' -f39)\"\n"
        "  echo \"io=$(ionice -p $$)\"\n"
        "} > '" + at + "apt-state'\n"
        "echo \"apt-get stand-in: reads $3\"\necho 'apt-get stand-in: a warning on stderr' >&2\n"
        "if [ -e '" + at + "apt-wait' ]; then\n  : > '" + at + "apt-started'\n"
        "  i=0\n  while [ ! -e '" + at + "apt-go' ] && [ $i -lt 600 ]; do\n"
        "    sleep 0.05; i=$((i + 1))\n  done\nfi\n"
        "if [ -e '" + at + "apt-chatter' ]; then\n  i=0\n  while [ $i -lt 2000 ]; do\n"
        "    echo \"apt-get stand-in output line $i\"; echo \"apt-get stand-in error line $i\" >&2\n"
        "    i=$((i + 1))\n  done\nfi\n"
        "cp \"$3\" '" + at + "apt-bytes' || exit 99\n"
        "echo \"$3\" >> '" + at + "apt-reads'\n"
        "exit $(cat '" + at + "apt-status')\n"));
    // The five variables read by the helper's test build; tearDownHelper removes each.
    qputenv("ZINTRA_TEST_HELPER_APT_GET", QFile::encodeName(path("apt-get")));
    qputenv("ZINTRA_TEST_HELPER_FOLDER", QFile::encodeName(path("private")));
    qputenv("ZINTRA_TEST_HELPER_LOG_FOLDER", QFile::encodeName(path("log")));
    // Sent as text, 60000 giving "60000".
    qputenv("ZINTRA_TEST_HELPER_LOCK_WAIT_MS", QByteArray::number(kLockWaitMs));
    // resetRecords recreates the system root at this same path before each test.
    m_system.reset(new testsupport::SystemRoot(path("system")));
    qputenv("ZINTRA_TEST_SYSTEM_ROOT", QFile::encodeName(m_system->path()));
    // Both overrides are cleared again in tearDownHelper.
    ElevatedInstall::setPkexecPath(path("pkexec"));
    ElevatedInstall::setHelperPath(m_helper);
    m_package = path("zintra-linux.deb");
    // "!<arch>\n" is the ar header a .deb starts with; with 150 KiB of 'p' after it the package is
    // 153608 bytes.
    m_bytes = "!<arch>\n" + QByteArray(150 * 1024, 'p');
}

// Restores the state each test function and data row starts from: a package signed by m_key, a
// system file naming m_key, a prompt that allows, apt-get ending with 0, no records and no log
// folder.
void HelperTestBase::resetRecords()
{
    QVERIFY(testsupport::writeFile(m_package, m_bytes));
    // A test that writes another signature has it undone here.
    QVERIFY(testsupport::writeFile(signature(), m_key.sign(m_bytes)));
    // As root's: the folders and the file the administrator left.
    m_system.reset(new testsupport::SystemRoot(m_system->path()));
    QVERIFY(m_system->write({{"updatePublicKey", m_key.publicKeyBase64()}}));
    QVERIFY(testsupport::writeFile(path("answer"), "allow"));
    QVERIFY(testsupport::writeFile(path("apt-status"), "0"));
    // Removing records and trigger files makes every "exists" check later refer to this run alone;
    // removing a file that is not there just returns false.
    for (const char *record : {"pkexec-args", "pkexec-says", "apt-args", "apt-bytes", "apt-umask", "apt-env", "apt-fds",
                               "apt-signals", "apt-state", "apt-wait", "apt-started", "apt-go", "apt-chatter",
                               "apt-reads"})
        QFile::remove(path(record));
    const QString log = path("log");
    // A symlink in place of the log folder is removed as a link, so the folder it points to is not
    // emptied. removeRecursively also succeeds when no folder is there.
    QVERIFY(QFileInfo(log).isSymLink() ? QFile::remove(log) : QDir(log).removeRecursively());
}

// Undoes setUpHelper's environment and paths so later code in the process sees none of them.
void HelperTestBase::tearDownHelper()
{
    for (const char *variable : {"ZINTRA_TEST_HELPER_APT_GET", "ZINTRA_TEST_HELPER_FOLDER",
                                 "ZINTRA_TEST_HELPER_LOG_FOLDER", "ZINTRA_TEST_HELPER_LOCK_WAIT_MS",
                                 "ZINTRA_TEST_SYSTEM_ROOT"})
        qunsetenv(variable);
    ElevatedInstall::setPkexecPath(QString());
    ElevatedInstall::setHelperPath(QString());
}

QStringList HelperTestBase::helperArguments(const QString &file, const QByteArray &bytes) const
{
    // File path, signature path and the lowercase hex digest of `bytes`, 64 characters.
    return {file, signature(), QString::fromLatin1(sha256(bytes).toHex())};
}

ElevatedInstall::Outcome HelperTestBase::install(const QString &file, const QByteArray &digest)
{
    // The digest is passed raw; the program turns it into the hex the helper receives.
    ElevatedInstall *install = ElevatedInstall::start(file, signature(), digest);
    QSignalSpy finished(install, &ElevatedInstall::finished);
    // Outcome(-1) stands for no finished signal within 30 s or for more than one.
    if (!finished.wait(30000) || finished.size() != 1)
        return ElevatedInstall::Outcome(-1);
    return finished.first().first().value<ElevatedInstall::Outcome>();
}

int HelperTestBase::runHelper(const QStringList &arguments, const QProcessEnvironment &extra, QByteArray *output)
{
    QProcess helper;
    // The entries of `extra` override those of the same name in the test's own environment.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(extra);
    helper.setProcessEnvironment(env);
    // Merged channels let output collect both streams in order; otherwise the helper writes
    // straight to the test's terminal.
    helper.setProcessChannelMode(output ? QProcess::MergedChannels : QProcess::ForwardedChannels);
    helper.start(m_helper, arguments);
    const bool ended = helper.waitForFinished(30000);
    if (output) {
        *output = helper.readAllStandardOutput();
        // Echoed to stderr as well, so a failing check still shows what the helper said.
        fputs(output->constData(), stderr);
    }
    // -1 covers both a helper still running after 30 s and one ended by a signal.
    if (!ended || helper.exitStatus() != QProcess::NormalExit)
        return -1;
    return helper.exitCode();
}

bool HelperTestBase::startHelper(CallerProcess &caller, const QStringList &program, bool capture)
{
    caller.setProcessChannelMode(capture ? QProcess::MergedChannels : QProcess::ForwardedChannels);
    // The arguments always name m_package, its signature and the digest of m_bytes.
    const QStringList arguments = helperArguments(m_package, m_bytes);
    if (program.isEmpty())
        caller.start(m_helper, arguments);
    else
        caller.start(program.first(), program.mid(1) + QStringList(m_helper) + arguments);
    // Waits for the start alone; statusOf waits for the end.
    return caller.waitForStarted(10000);
}

int HelperTestBase::statusOf(CallerProcess &caller)
{
    // Generous: a caller may have left the helper idle-scheduled, which on
    // a busy machine runs little until the helper resets it.
    if (!caller.waitForFinished(120000) || caller.exitStatus() != QProcess::NormalExit)
        return -1;
    // A crash or a signal gives -1 above, so only a helper that exited by itself returns its code.
    return caller.exitCode();
}

QStringList HelperTestBase::copiesLeft() const
{
    // Hidden and system entries count too, so a leftover dotfile or socket shows; a missing folder
    // gives an empty list.
    return QDir(path("private")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QStringList HelperTestBase::copies() const
{
    // Only folders named install-*, which the helper makes for its copies.
    return QDir(path("private")).entryList({"install-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}

QByteArray HelperTestBase::aptState(const QByteArray &key) const
{
    // The first line starting with the key and "=" wins; the "=" keeps "nofile" from matching
    // "nofile-hard=...". "nice=5" gives "5".
    for (const QByteArray &line : testsupport::readFile(path("apt-state")).split('\n'))
        if (line.startsWith(key + "="))
            return line.mid(key.size() + 1);
    // Returned when apt-state is missing or has no such key, so a check against a real value then
    // fails.
    return "(not recorded)";
}

} // namespace helpertest
