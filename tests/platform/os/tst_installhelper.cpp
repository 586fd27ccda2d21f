// The root helper kept apart from its caller, with the stand-ins of
// helperfixture.h: nothing the caller's process holds (its process group,
// output channels, working folder, timers, resource limits, scheduling, OOM
// score, signals, umask, descriptors, environment) reaches apt-get or ends
// the run; apt-get reports to root's own log; one install runs at a time,
// with a bounded wait that no one else can stretch; and a copy an install
// still reads stays.
#include "helperfixture.h"

#include "os/elevatedinstall.h"
#include "os/installhelperstatus.h"
#include "support/capabilities.h"
#include "support/testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>

#include <algorithm>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace helpertest;

namespace {
// What an install root starts from a login shell has (Debian 12).
constexpr rlim_t kOpenFilesHard = 524288;

bool isRoot()
{
    return ::geteuid() == 0;
}

// Whether /proc/locks shows `pid` waiting for a flock on the file `path`.
bool waitsForLockOn(qint64 pid, const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    const QByteArray inode = ":" + QByteArray::number(qulonglong(info.st_ino)) + " ";
    for (const QByteArray &line : testsupport::readFile("/proc/locks").split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 5 && fields.at(1) == "->" && fields.at(2) == "FLOCK"
            && fields.at(5) == QByteArray::number(pid) && line.contains(inode))
            return true;
    }
    return false;
}
} // namespace

class InstallHelperTest : public HelperTestBase
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void helperOutlivesSignalsToTheCallersGroup_data();
    void helperOutlivesSignalsToTheCallersGroup();
    void helperOutlivesTheCallersClosedPipe();
    void aptGetReportsToRootsLogAlone_data();
    void aptGetReportsToRootsLogAlone();
    void helperCopiesPastTheCallersFileSizeLimit_data();
    void helperCopiesPastTheCallersFileSizeLimit();
    void aptGetRunsAsRootsOwnInstall_data();
    void aptGetRunsAsRootsOwnInstall();
    void aptGetGetsNothingOfTheCaller();
    void helperRemovesCopiesLeftBehind_data();
    void helperRemovesCopiesLeftBehind();
    void secondHelperWaitsForTheFirst();
    void waitingHelperTakesTheLockTheNameHolds();
    void helperIgnoresLocksOnDescriptorsOthersKept_data();
    void helperIgnoresLocksOnDescriptorsOthersKept();
    void helperGivesUpOnALockHeldPastItsWait();
    void copyStaysWhileItsInstallRuns();

private:
    QByteArray m_allProcessors; // Cpus_allowed_list of a process allowed every one
    QByteArray m_defaultIo;     // ionice's word for I/O class none
};

void InstallHelperTest::initTestCase()
{
    setUpHelper();
    if (QTest::currentTestFailed())
        return;
    CallerProcess defaults;
    defaults.rootDefaults = true;
    defaults.start("/bin/sh", {"-c", "sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/$$/status; ionice -p $$"});
    QVERIFY(defaults.waitForFinished(20000));
    const QList<QByteArray> seen = defaults.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(seen.size(), 2);
    m_allProcessors = seen.at(0);
    m_defaultIo = seen.at(1);
}

void InstallHelperTest::init()
{
    resetRecords();
}

void InstallHelperTest::cleanupTestCase()
{
    tearDownHelper();
}

void InstallHelperTest::helperOutlivesSignalsToTheCallersGroup_data()
{
    // What leads the process group the terminal's Ctrl+C goes to: the
    // helper itself, as a shell makes a command it starts, or its caller.
    QTest::addColumn<QStringList>("program");
    QTest::newRow("the helper leads the group") << QStringList();
    QTest::newRow("the helper's caller leads the group")
        << QStringList{"/bin/sh", "-c", "trap : INT; \"$@\"", "caller"};
}

void InstallHelperTest::helperOutlivesSignalsToTheCallersGroup()
{
    QFETCH(QStringList, program);
    QVERIFY(testsupport::writeFile(path("apt-wait"), QByteArray()));
    // A group of the test's making, so that the test does not stop itself.
    CallerProcess caller;
    caller.ownGroup = true;
    QVERIFY(startHelper(caller, program));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("apt-started")), 20000);
    QCOMPARE(::kill(-pid_t(caller.processId()), SIGINT), 0);
    QVERIFY(testsupport::writeFile(path("apt-go"), QByteArray()));
    QCOMPARE(statusOf(caller), int(kHelperInstalled));
    QCOMPARE(testsupport::readFile(path("apt-bytes")), m_bytes);
    QCOMPARE(copiesLeft(), QStringList());
}

void InstallHelperTest::helperOutlivesTheCallersClosedPipe()
{
    // The program started as `zintra | tee log` and stopped with Ctrl+C:
    // its output, and so the helper's, is a pipe whose reader is gone
    // while apt-get runs and reports plenty.
    int pipe[2];
    QCOMPARE(::pipe2(pipe, O_CLOEXEC), 0);
    QVERIFY(testsupport::writeFile(path("apt-wait"), QByteArray()));
    QVERIFY(testsupport::writeFile(path("apt-chatter"), QByteArray()));
    CallerProcess caller;
    caller.output = pipe[1];
    const bool started = startHelper(caller);
    ::close(pipe[1]);
    QVERIFY(started);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("apt-started")), 20000);
    ::close(pipe[0]);
    QVERIFY(testsupport::writeFile(path("apt-go"), QByteArray()));

    QCOMPARE(statusOf(caller), int(kHelperInstalled));
    QCOMPARE(testsupport::readFile(path("apt-bytes")), m_bytes);
    const QByteArray log = testsupport::readFile(logFile());
    QVERIFY(log.contains("apt-get stand-in output line 0\n"));
    QVERIFY(log.contains("apt-get stand-in output line 1999\n"));
    QVERIFY(log.contains("apt-get stand-in error line 1999\n"));
    QVERIFY(log.contains("zintra-install-update: ends with status 0\n"));
    QCOMPARE(copiesLeft(), QStringList());
}

void InstallHelperTest::aptGetReportsToRootsLogAlone_data()
{
    // How the log folder and the log stand; whether apt-get's report is
    // kept there, or, when the log is not one only root could have left,
    // goes nowhere (and what the helper says is wrong).
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("problem");
    QTest::newRow("made afresh") << "none" << true << QString();
    QTest::newRow("added to") << "earlier" << true << QString();
    QTest::newRow("moved aside past 1 MiB") << "full" << true << QString();
    QTest::newRow("folder writable by others: closed") << "folder 777" << true << QString();
    QTest::newRow("folder a symlink") << "folder link" << false << "not root's own folder";
    QTest::newRow("folder of another owner") << "folder owner" << false << "not root's own folder";
    QTest::newRow("log a symlink") << "log link" << false << "cannot open the install log";
    QTest::newRow("log a FIFO") << "log fifo" << false << "cannot open the install log";
    QTest::newRow("log with a second name") << "log second name" << false << "not a file only root writes";
    QTest::newRow("log of another owner") << "log owner" << false << "not a file only root writes";
    QTest::newRow("log writable by others") << "log 646" << false << "not a file only root writes";
}

void InstallHelperTest::aptGetReportsToRootsLogAlone()
{
    QFETCH(QString, setup);
    QFETCH(bool, kept);
    QFETCH(QString, problem);
    if ((setup == "folder owner" || setup == "log owner") && !isRoot())
        QSKIP("giving a file to another user needs root");
    const QString folder = path("log");
    const QByteArray log = QFile::encodeName(logFile());
    const QByteArray earlier = "an earlier run\n";
    QByteArray full;
    while (full.size() <= 1024 * 1024)
        full += "a line of a full log\n";
    QFile::remove(path("stolen"));
    QFile::remove(path("second-name"));
    QDir(path("elsewhere-log")).removeRecursively();
    if (setup != "none" && setup != "folder link") {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7755)));
    }
    if (setup == "earlier" || setup == "log second name" || setup == "log owner" || setup == "log 646") {
        QVERIFY(testsupport::writeFile(logFile(), earlier));
        QCOMPARE(::chmod(log.constData(), setup == "log 646" ? 0646 : 0640), 0);
    }
    if (setup == "full") {
        QVERIFY(testsupport::writeFile(logFile(), full));
        QVERIFY(testsupport::writeFile(logFile() + ".1", "the oldest run\n"));
    } else if (setup == "folder 777") {
        QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7777)));
    } else if (setup == "folder link") {
        QVERIFY(QDir().mkpath(path("elsewhere-log")));
        QVERIFY(QFile::link(path("elsewhere-log"), folder));
    } else if (setup == "folder owner") {
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
    } else if (setup == "log link") {
        QVERIFY(testsupport::writeFile(path("stolen"), earlier));
        QVERIFY(QFile::link(path("stolen"), logFile()));
    } else if (setup == "log fifo") {
        QCOMPARE(::mkfifo(log.constData(), 0600), 0);
    } else if (setup == "log second name") {
        QCOMPARE(::link(log.constData(), QFile::encodeName(path("second-name")).constData()), 0);
    } else if (setup == "log owner") {
        QCOMPARE(::chown(log.constData(), kNobody, kNobody), 0);
    }

    QByteArray said;
    QCOMPARE(runHelper(helperArguments(m_package, m_bytes), {}, &said), int(kHelperInstalled));
    QCOMPARE(testsupport::readFile(path("apt-bytes")), m_bytes);
    QCOMPARE(copiesLeft(), QStringList());
    // Never to the caller's channels.
    QVERIFY2(!said.contains("apt-get stand-in"), said.constData());
    if (!kept) {
        QVERIFY2(said.contains(problem.toUtf8()), said.constData());
        QVERIFY2(said.contains("apt-get's report is not kept"), said.constData());
        QCOMPARE(QDir(path("elsewhere-log")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        if (setup == "log link")
            QCOMPARE(testsupport::readFile(path("stolen")), earlier);
        if (setup == "log second name" || setup == "log owner" || setup == "log 646")
            QCOMPARE(testsupport::readFile(logFile()), earlier);
        return;
    }
    struct stat info;
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_mode & 07777, mode_t(0755));
    QCOMPARE(::lstat(log.constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    QCOMPARE(info.st_uid, ::geteuid());
    const QByteArray written = testsupport::readFile(logFile());
    const QByteArray header = " installs the package with SHA-256 " + sha256(m_bytes).toHex() + "\n";
    QVERIFY2(written.startsWith(setup == "earlier" ? earlier + "\n== " : QByteArray("\n== ")), written.constData());
    QVERIFY2(written.contains(header), written.constData());
    QVERIFY(written.indexOf(header) < written.indexOf("apt-get stand-in: reads " + QFile::encodeName(path("private"))
                                                      + "/install-"));
    QVERIFY(written.contains("apt-get stand-in: a warning on stderr\n"));
    QVERIFY(written.endsWith("zintra-install-update: ends with status 0\n"));
    if (setup == "full") {
        QCOMPARE(testsupport::readFile(logFile() + ".1"), full);
        QVERIFY(!written.contains("a line of a full log"));
    }
}

void InstallHelperTest::helperCopiesPastTheCallersFileSizeLimit_data()
{
    // A file size limit below the package's size, as the caller set it.
    QTest::addColumn<bool>("hardLimitToo");
    QTest::newRow("soft limit") << false;
    QTest::newRow("soft and hard limit") << true;
}

void InstallHelperTest::helperCopiesPastTheCallersFileSizeLimit()
{
    QFETCH(bool, hardLimitToo);
    QVERIFY(QDir(path("private")).removeRecursively());
    const rlim_t limit = rlim_t(m_bytes.size() / 3);
    CallerProcess caller;
    caller.limits << qMakePair(int(RLIMIT_FSIZE), rlimit{limit, hardLimitToo ? limit : RLIM_INFINITY});
    QVERIFY(startHelper(caller, {}, true));
    // Root lifts any limit. Without the right to (no root, or root in a
    // container without CAP_SYS_RESOURCE) a hard limit stays, and the
    // helper ends before it makes its folder or copies a byte, never
    // halfway through an unpack.
    const bool installs = !hardLimitToo || testsupport::hasCapability(CAP_SYS_RESOURCE);
    QCOMPARE(statusOf(caller), int(installs ? kHelperInstalled : kHelperLimits));
    const QByteArray said = caller.readAll();
    QCOMPARE(QFile::exists(path("apt-args")), installs);
    if (installs) {
        QCOMPARE(testsupport::readFile(path("apt-bytes")), m_bytes);
        QCOMPARE(copiesLeft(), QStringList());
    } else {
        QVERIFY2(said.contains("the hard file size limit the caller set (" + QByteArray::number(qulonglong(limit))
                               + ") is below what an install needs (unlimited)"),
                 said.constData());
        QVERIFY(!QFileInfo::exists(path("private")));
    }
}

void InstallHelperTest::aptGetRunsAsRootsOwnInstall_data()
{
    // What the caller set in its own process before it ran the helper. None
    // of it reaches apt-get, which runs from /, as an install root starts
    // from a login shell would.
    QTest::addColumn<QString>("setting");
    QTest::newRow("interval timer") << "timer";
    QTest::newRow("open files (soft)") << "open files";
    QTest::newRow("open files (soft and hard)") << "open files hard";
    QTest::newRow("stack (soft)") << "stack";
    QTest::newRow("nice 19") << "nice";
    QTest::newRow("one processor") << "processor";
    QTest::newRow("OOM score 500") << "oom";
    QTest::newRow("idle scheduling") << "idle";
    QTest::newRow("idle I/O class") << "idle io";
    QTest::newRow("all but the timer at once") << "all";
}

void InstallHelperTest::aptGetRunsAsRootsOwnInstall()
{
    QFETCH(QString, setting);
    const bool all = setting == "all";
    const bool liftsHard = testsupport::hasCapability(CAP_SYS_RESOURCE);
    if (!isRoot() && setting != "timer" && setting != "open files" && setting != "stack")
        QSKIP("resetting what the caller lowered needs root");
    rlimit openFiles{};
    rlimit stack{};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &openFiles) == 0 && ::getrlimit(RLIMIT_STACK, &stack) == 0);
    if (openFiles.rlim_max < 1024 || (stack.rlim_max != RLIM_INFINITY && stack.rlim_max < 8 * 1024 * 1024))
        QSKIP("this test's own hard limits are below an install's");
    cpu_set_t mine;
    QCOMPARE(::sched_getaffinity(0, sizeof mine, &mine), 0);
    if ((setting == "processor" || all) && CPU_COUNT(&mine) < 2)
        QSKIP("this test may run on one processor only");

    CallerProcess caller;
    caller.setWorkingDirectory(m_dir.path());
    // Would end the helper three seconds after its start.
    if (setting == "timer")
        caller.realTimer = {{0, 500000}, {3, 0}};
    if (setting == "open files" || all)
        caller.limits << qMakePair(int(RLIMIT_NOFILE), rlimit{64, openFiles.rlim_max});
    if (setting == "open files hard")
        caller.limits << qMakePair(int(RLIMIT_NOFILE), rlimit{64, 64});
    if (setting == "stack" || all)
        caller.limits << qMakePair(int(RLIMIT_STACK), rlimit{1024 * 1024, stack.rlim_max});
    if (setting == "nice" || all)
        caller.nice = 19;
    for (int processor = 0; (setting == "processor" || all) && caller.onlyProcessor < 0; ++processor)
        if (CPU_ISSET(processor, &mine))
            caller.onlyProcessor = processor;
    if (setting == "oom" || all)
        caller.oomScore = 500;
    caller.idleScheduling = setting == "idle" || all;
    caller.idleIo = setting == "idle io" || all;
    if (setting == "timer")
        QVERIFY(testsupport::writeFile(path("apt-wait"), QByteArray()));
    QElapsedTimer since;
    since.start();
    QVERIFY(startHelper(caller, {}, true));
    if (setting == "timer") {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("apt-started")), 20000);
        // Past the moment the caller's timer would have gone off.
        QTest::qWait(int(qMax<qint64>(0, 4000 - since.elapsed())));
        QVERIFY(testsupport::writeFile(path("apt-go"), QByteArray()));
    }
    const int status = statusOf(caller);
    const QByteArray said = caller.readAll();

    if (setting == "open files hard" && !liftsHard) {
        // Past what root may raise here: nothing starts.
        QCOMPARE(status, int(kHelperLimits));
        QVERIFY2(said.contains("the hard open files limit the caller set (64)"), said.constData());
        QVERIFY(!QFile::exists(path("apt-args")));
        return;
    }
    QCOMPARE(status, int(kHelperInstalled));
    QCOMPARE(testsupport::readFile(path("apt-bytes")), m_bytes);
    // Root's own hard limit where it may set it; else the one it has, which
    // what an install needs fits under.
    const bool ownOpenFilesHard = (liftsHard || openFiles.rlim_max >= kOpenFilesHard)
                                  && testsupport::readFile("/proc/sys/fs/nr_open").trimmed().toULongLong()
                                         >= kOpenFilesHard;
    QCOMPARE(aptState("nofile"), QByteArray("1024"));
    QCOMPARE(aptState("nofile-hard"),
             QByteArray::number(qulonglong(ownOpenFilesHard ? kOpenFilesHard : openFiles.rlim_max)));
    QCOMPARE(aptState("stack"), QByteArray("8192"));
    QCOMPARE(aptState("stack-hard"), liftsHard || stack.rlim_max == RLIM_INFINITY
                                         ? QByteArray("unlimited")
                                         : QByteArray::number(qulonglong(stack.rlim_max / 1024)));
    QCOMPARE(aptState("fsize"), QByteArray("unlimited"));
    QCOMPARE(aptState("nice"), QByteArray("0"));
    QCOMPARE(aptState("policy"), QByteArray("0"));
    QCOMPARE(aptState("io"), m_defaultIo);
    QCOMPARE(aptState("cpus"), m_allProcessors);
    QCOMPARE(aptState("oom"), QByteArray("0"));
    QCOMPARE(aptState("cwd"), QByteArray("/"));
    // Each was reset as it should be: nothing to say.
    QVERIFY2(!said.contains("cannot"), said.constData());
    QCOMPARE(copiesLeft(), QStringList());
}

void InstallHelperTest::aptGetGetsNothingOfTheCaller()
{
    // The caller leaves a descriptor open, umask 0, signals ignored, and an
    // environment that would steer root's own crypto
    // library to a configuration that fails.
    const QString strayConfig = path("stray-openssl.cnf");
    QVERIFY(testsupport::writeFile(strayConfig, "config_diagnostics = 1\nopenssl_conf = init\n[init]\n"
                                                "providers = providers\n[providers]\nstray = stray\n[stray]\n"
                                                "module = /nonexistent/stray-provider.so\nactivate = 1\n"));
    CallerProcess caller;
    caller.strayFile = QFile::encodeName(m_package);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("OPENSSL_CONF", strayConfig);
    env.insert("ZINTRA_STRAY", "from the caller");
    caller.setProcessEnvironment(env);
    QVERIFY(startHelper(caller, {"/bin/sh", "-c", "trap '' PIPE HUP TERM; exec \"$@\"", "caller"}));
    QCOMPARE(statusOf(caller), int(kHelperInstalled));

    QCOMPARE(testsupport::readFile(path("apt-umask")).trimmed(), QByteArray("0022"));
    // Only its fixed environment (the shell of the stand-in adds PWD).
    QList<QByteArray> seen = testsupport::readFile(path("apt-env")).trimmed().split('\n');
    seen.erase(std::remove_if(seen.begin(), seen.end(), [](const QByteArray &line) { return line.startsWith("PWD="); }),
               seen.end());
    std::sort(seen.begin(), seen.end());
    QCOMPARE(seen, (QList<QByteArray>{"DEBIAN_FRONTEND=noninteractive", "LC_ALL=C.UTF-8",
                                      "PATH=/usr/sbin:/usr/bin:/sbin:/bin"}));
    // No signal ignored or blocked, not even those the helper ignores for
    // itself.
    QCOMPARE(testsupport::readFile(path("apt-signals")),
             QByteArray("SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n"));
    // Standard input is /dev/null, the output root's log; above 2 only the
    // copy's folder as 3, whose lock apt-get holds, and the listing's own
    // folder.
    const QByteArray copy = testsupport::readFile(path("apt-args")).split('\n').value(2);
    const QByteArray copyFolder = copy.left(copy.lastIndexOf('/'));
    QVERIFY2(copyFolder.startsWith(QFile::encodeName(path("private/install-"))), copy.constData());
    QMap<int, QByteArray> targets;
    for (const QByteArray &line : testsupport::readFile(path("apt-fds")).split('\n')) {
        const int arrow = line.indexOf(" -> ");
        if (arrow < 0)
            continue;
        const int number = line.left(arrow).mid(line.left(arrow).lastIndexOf(' ') + 1).toInt();
        targets.insert(number, line.mid(arrow + 4));
    }
    QCOMPARE(targets.value(0), QByteArray("/dev/null"));
    QCOMPARE(aptState("out"), QFile::encodeName(logFile()));
    QCOMPARE(aptState("err"), QFile::encodeName(logFile()));
    QCOMPARE(targets.value(3), copyFolder);
    for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
        if (it.key() > 3)
            QVERIFY2(it.value().startsWith("/proc/") && it.value().endsWith("/fd"), it.value().constData());
    }
}

void InstallHelperTest::helperRemovesCopiesLeftBehind_data()
{
    QTest::addColumn<bool>("signedWell");
    QTest::newRow("then installs") << true;
    QTest::newRow("then refuses the signature") << false;
}

void InstallHelperTest::helperRemovesCopiesLeftBehind()
{
    QFETCH(bool, signedWell);
    if (!signedWell)
        QVERIFY(testsupport::writeFile(signature(), testcrypto::SigningKey().sign(m_bytes)));
    // As a run stopped midway leaves its copy, and its lock file.
    QVERIFY(QDir().mkpath(path("private/install-Left01")));
    QVERIFY(QFile::setPermissions(path("private"), QFile::Permissions(0x7700)));
    QVERIFY(testsupport::writeFile(path("private/install-Left01/update.deb"), m_bytes));
    QVERIFY(testsupport::writeFile(path("private/lock"), QByteArray()));
    QVERIFY(QFile::setPermissions(path("private/lock"), QFile::Permissions(0x6000)));
    QCOMPARE(runHelper(helperArguments(m_package, m_bytes)), int(signedWell ? kHelperInstalled : kHelperNotSigned));
    QCOMPARE(copiesLeft(), QStringList());
}

void InstallHelperTest::secondHelperWaitsForTheFirst()
{
    QVERIFY(testsupport::writeFile(path("apt-wait"), QByteArray()));
    CallerProcess first;
    QVERIFY(startHelper(first));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("apt-started")), 20000);
    const QStringList firstCopy = copies();
    QCOMPARE(firstCopy.size(), 1);
    // The second one waits for the lock file, and does not take the first
    // one's copy for one left behind.
    CallerProcess second;
    QVERIFY(startHelper(second, {}, true));
    QTRY_VERIFY_WITH_TIMEOUT(waitsForLockOn(second.processId(), path("private/lock")), 20000);
    QCOMPARE(copies(), firstCopy);
    QVERIFY(QFile::exists(path("private/") + firstCopy.first() + "/update.deb"));
    QVERIFY(testsupport::writeFile(path("apt-go"), QByteArray()));
    QCOMPARE(statusOf(first), int(kHelperInstalled));
    QCOMPARE(statusOf(second), int(kHelperInstalled));
    const QByteArray said = second.readAll();
    QCOMPARE(said.count("another install is running; this one waits up to "), 1);
    QCOMPARE(testsupport::readFile(path("apt-bytes")), m_bytes);
    QCOMPARE(copiesLeft(), QStringList());
}

void InstallHelperTest::waitingHelperTakesTheLockTheNameHolds()
{
    // The run it waited for removed the lock file as it ended, and a third
    // run made and took a new one before this one woke: the file it holds
    // is no longer the lock, so it waits for the new one.
    QVERIFY(QDir().mkpath(path("private")));
    QVERIFY(QFile::setPermissions(path("private"), QFile::Permissions(0x7700)));
    const QByteArray lock = QFile::encodeName(path("private/lock"));
    const int old = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(old >= 0);
    QCOMPARE(::flock(old, LOCK_EX), 0);
    CallerProcess waiting;
    QVERIFY(startHelper(waiting, {}, true));
    QTRY_VERIFY_WITH_TIMEOUT(waitsForLockOn(waiting.processId(), path("private/lock")), 20000);
    QCOMPARE(::unlink(lock.constData()), 0);
    const int renewed = ::open(lock.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    QVERIFY(renewed >= 0);
    QCOMPARE(::flock(renewed, LOCK_EX), 0);
    ::close(old);
    QTRY_VERIFY_WITH_TIMEOUT(waitsForLockOn(waiting.processId(), path("private/lock")), 20000);
    QVERIFY(!QFile::exists(path("apt-args")));
    QCOMPARE(copies(), QStringList());
    ::close(renewed);
    QCOMPARE(statusOf(waiting), int(kHelperInstalled));
    QCOMPARE(testsupport::readFile(path("apt-bytes")), m_bytes);
    QCOMPARE(copiesLeft(), QStringList());
}

void InstallHelperTest::helperIgnoresLocksOnDescriptorsOthersKept_data()
{
    // Another user (nobody) opened it while its mode let them (an
    // administrator's umask 022, a restored backup), kept the descriptor
    // and holds a lock on it.
    QTest::addColumn<QString>("kept");
    QTest::newRow("the private folder") << "private";
    QTest::newRow("a lock file others could open") << "private/lock";
}

void InstallHelperTest::helperIgnoresLocksOnDescriptorsOthersKept()
{
    QFETCH(QString, kept);
    if (!isRoot())
        QSKIP("a process of another user needs root to start");
    QVERIFY(QDir().mkpath(path("private")));
    QVERIFY(QFile::setPermissions(path("private"), QFile::Permissions(0x7755)));
    if (kept == "private/lock") {
        QVERIFY(testsupport::writeFile(path("private/lock"), QByteArray()));
        QVERIFY(QFile::setPermissions(path("private/lock"), QFile::Permissions(0x6444)));
    }
    CallerProcess holder;
    holder.keptAsNobody = QFile::encodeName(path(kept));
    holder.setWorkingDirectory("/");
    holder.start("/bin/sh", {"-c", "flock -x 9 && echo held && exec sleep 120"});
    QVERIFY(holder.waitForReadyRead(20000));
    QCOMPARE(holder.readAllStandardOutput(), QByteArray("held\n"));

    QElapsedTimer took;
    took.start();
    QByteArray said;
    const int status = runHelper(helperArguments(m_package, m_bytes), {}, &said);
    const qint64 elapsed = took.elapsed();
    holder.kill();
    holder.waitForFinished(10000);
    QCOMPARE(status, int(kHelperInstalled));
    // Well within its wait for the lock.
    QVERIFY2(elapsed < kLockWaitMs / 3, qPrintable(QString::number(elapsed)));
    QVERIFY2(!said.contains("another install is running"), said.constData());
    QCOMPARE(testsupport::readFile(path("apt-bytes")), m_bytes);
    QCOMPARE(copiesLeft(), QStringList());
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(path("private")).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0700));
}

void InstallHelperTest::helperGivesUpOnALockHeldPastItsWait()
{
    // Another install that does not end: the lock file held meanwhile.
    QVERIFY(QDir().mkpath(path("private")));
    QVERIFY(QFile::setPermissions(path("private"), QFile::Permissions(0x7700)));
    const int held = ::open(QFile::encodeName(path("private/lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(held >= 0);
    QCOMPARE(::fchmod(held, 0600), 0);
    QCOMPARE(::flock(held, LOCK_EX), 0);
    constexpr int kWaitMs = 1500;
    QProcessEnvironment shortWait;
    shortWait.insert("ZINTRA_TEST_HELPER_LOCK_WAIT_MS", QString::number(kWaitMs));
    QElapsedTimer took;
    took.start();
    QByteArray said;
    const int status = runHelper(helperArguments(m_package, m_bytes), shortWait, &said);
    const qint64 elapsed = took.elapsed();
    // So the program says so, rather than "Installing..." for good.
    qputenv("ZINTRA_TEST_HELPER_LOCK_WAIT_MS", QByteArray::number(kWaitMs));
    const ElevatedInstall::Outcome outcome = install(m_package, sha256(m_bytes));
    qputenv("ZINTRA_TEST_HELPER_LOCK_WAIT_MS", QByteArray::number(kLockWaitMs));
    ::close(held);

    QCOMPARE(status, int(kHelperBusy));
    QVERIFY2(elapsed >= kWaitMs && elapsed < kWaitMs + 20000, qPrintable(QString::number(elapsed)));
    QCOMPARE(said.count("another install is running; this one waits up to "), 1);
    QVERIFY2(said.contains("another install is running: it held the lock past the wait"), said.constData());
    QCOMPARE(outcome, ElevatedInstall::Busy);
    QVERIFY(!QFile::exists(path("apt-args")));
    QCOMPARE(copiesLeft(), QStringList{"lock"});
}

void InstallHelperTest::copyStaysWhileItsInstallRuns()
{
    // The helper is killed while its apt-get runs: its lock ends with it,
    // but the copy apt-get installs from stays until apt-get ends.
    QVERIFY(testsupport::writeFile(path("apt-wait"), QByteArray()));
    CallerProcess first;
    QVERIFY(startHelper(first));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("apt-started")), 20000);
    const QStringList firstCopy = copies();
    QCOMPARE(firstCopy.size(), 1);
    const QString firstFolder = path("private/") + firstCopy.first();
    QCOMPARE(::kill(pid_t(first.processId()), SIGKILL), 0);
    QCOMPARE(statusOf(first), -1);

    // A second run, whose apt-get does not wait, keeps the first copy.
    QFile::remove(path("apt-wait"));
    QByteArray said;
    QCOMPARE(runHelper(helperArguments(m_package, m_bytes), {}, &said), int(kHelperInstalled));
    QVERIFY2(said.contains("keeps an earlier copy that an install still reads: " + firstCopy.first().toUtf8()),
             said.constData());
    QCOMPARE(copies(), firstCopy);
    QCOMPARE(testsupport::readFile(firstFolder + "/update.deb"), m_bytes);

    // The first apt-get still reads its copy afterwards.
    QVERIFY(testsupport::writeFile(path("apt-go"), QByteArray()));
    QTRY_VERIFY_WITH_TIMEOUT(testsupport::readFile(path("apt-reads")).contains(QFile::encodeName(firstFolder)), 20000);
    // Once it ended, a later run removes what is left.
    QTRY_VERIFY_WITH_TIMEOUT(lockIsFree(firstFolder), 20000);
    QCOMPARE(runHelper(helperArguments(m_package, m_bytes)), int(kHelperInstalled));
    QCOMPARE(copiesLeft(), QStringList());
}

ZINTRA_TEST_MAIN(InstallHelperTest)
#include "tst_installhelper.moc"
