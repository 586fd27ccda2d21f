// The crash handler as it runs: the cut-down start path of crashprobe (real
// handler, real report, real message window, real instance claim) crashed
// again and again on the threads where crashes hurt most: one inside the
// allocator, the GUI thread, an engine worker, a double free inside free(),
// and a thread stuck while another holds the loader's lock. Every run must
// end by its signal, leave its report and let the next start show a window.
// Also what the handler names and where it writes: the local time of the
// crash in any time zone, and a fallback when the working folder cannot take
// the report.
#include "support/testmain.h"
#include "x11windows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// Window title that waitForWindow looks for among the viewable windows belonging to the probe's
// pid.
constexpr char kProbeTitle[] = "Zintra crash probe";
// The tests expect the handler's output to be this exact text followed directly by the report path
// (kMessageHead + path). The CR LF and the space after the colon must therefore match byte for
// byte.
constexpr char kMessageHead[] = "I'm so sorry, but the program crashed.\r\ndump file : ";
// How long a crashed run may take to end before it counts as hung; the
// handler's own watchdog ends it after 5 s whatever happens.
constexpr int kHangMs = 20000;

QString probePath()
{
    // crashprobe and libloaderhold.so are expected next to the test binary itself, whatever the
    // working folder is.
    return QCoreApplication::applicationDirPath() + "/crashprobe";
}

// The thread of pid named `name`, or 0.
qint64 threadNamed(qint64 pid, const QString &name)
{
    // Each entry under /proc/<pid>/task is a thread id. If the process has already ended, the
    // listing is empty and the function returns 0.
    const QString tasks = QString("/proc/%1/task").arg(pid);
    for (const QString &entry : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A comm file holds the thread name with a trailing newline, so it is trimmed before it is
        // compared with the UTF-8 bytes of `name`. The first matching thread wins.
        if (testsupport::readFile(tasks + "/" + entry + "/comm").trimmed() == name.toUtf8())
            return entry.toLongLong();
    }
    return 0;
}

// The process whose command line is exactly `arguments`, or 0.
qint64 processWithArguments(const QStringList &arguments)
{
    // /proc/<pid>/cmdline holds each argument followed by a NUL. So {"a", "b"} must read "a\0b\0",
    // which is why a NUL is appended after the join. A process with any extra argument does not
    // match.
    const QByteArray wanted = arguments.join(QChar(0)).toLocal8Bit() + '\0';
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        // Non-numeric entries under /proc fail the conversion and are skipped.
        const qint64 pid = entry.toLongLong(&isPid);
        if (isPid && testsupport::readFile("/proc/" + entry + "/cmdline") == wanted)
            return pid;
    }
    return 0;
}

// The report names of every second from `from` to `to` in a time zone
// `offset` seconds east of UTC.
QStringList namesBetween(const QDateTime &from, const QDateTime &to, int offset)
{
    QStringList names;
    // The range is widened by one second on each side. Shifting the UTC time by `offset` makes its
    // printed fields read as the local clock of that zone. Example: from 10:00:00 UTC, to
    // 10:00:02, offset 3600 gives five names, 20xx…_105959.dmp through _110003.dmp, and the date
    // part rolls with the shift.
    for (QDateTime t = from.toUTC().addSecs(offset - 1); t <= to.toUTC().addSecs(offset + 1); t = t.addSecs(1))
        names << t.toString("yyyyMMdd_hhmmss") + ".dmp";
    return names;
}

// Runs crashprobe inside an isolated home and collects its merged output. The destructor kills a
// run that is still going, so an early QVERIFY return leaves no process behind.
class Probe
{
public:
    Probe(const QString &home, const QString &workDir, const QStringList &extraEnvironment = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Every per-user folder points inside `home`, so each test function starts with no config,
        // data or runtime state from earlier tests. TMPDIR is where reportGoesToTheFallbackFolder
        // looks for its report.
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_DATA_HOME", home + "/data");
        env.insert("XDG_CACHE_HOME", home + "/cache");
        env.insert("XDG_RUNTIME_DIR", home + "/run");
        env.insert("TMPDIR", home + "/tmp");
        // The xcb platform is forced because windows are found through X11.
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("QT_LOGGING_RULES", "zintra.*.debug=false");
        // Each pair is split at its first '=', so "TZ=UTC0" sets TZ to UTC0, and any later '='
        // stays in the value.
        for (const QString &pair : extraEnvironment)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(workDir);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // All output is appended for the whole life of the process. The signal is only delivered
        // while an event loop runs, which the qWaitFor calls provide.
        QObject::connect(&m_process, &QProcess::readyRead, [this] { m_output += m_process.readAll(); });
    }
    ~Probe()
    {
        if (running()) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    void start(const QStringList &arguments) { m_process.start(probePath(), arguments); }
    bool waitForOutput(const QString &needle, int timeoutMs = 30000)
    {
        // The wait ends early if the process exits. The second check then decides, so output that
        // arrives before the exit still counts.
        return QTest::qWaitFor([&] { return output().contains(needle) || !running(); }, timeoutMs)
               && output().contains(needle);
    }
    bool waitForWindow(int timeoutMs = 30000)
    {
        // Gives false when the process ended before its window appeared, even though the wait
        // itself stopped early.
        return QTest::qWaitFor([&] { return !running() || x11::findViewable(pid(), kProbeTitle).id != 0; }, timeoutMs)
               && running();
    }
    bool waitForExit(int timeoutMs) { return QTest::qWaitFor([&] { return !running(); }, timeoutMs); }
    void write(const QByteArray &line) { m_process.write(line); }
    // The Starting state also counts as running.
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    qint64 pid() const { return m_process.processId(); }
    QString output() const { return QString::fromLocal8Bit(m_output); }
    bool crashedWith(int sig) const
    {
        // True only for a crash exit whose exit code equals `sig`.
        return m_process.exitStatus() == QProcess::CrashExit && m_process.exitCode() == sig;
    }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

// Itself means the probe crashes by its own action once it reads "go\n", so there is no thread to
// signal. Gui targets the main thread, whose id equals the pid.
enum class Target { Allocating, Gui, Engine, Itself };

// Tallies over all runs of one data row. A hang counts both in hangs and in failures.
struct RunFigures
{
    int runs = 0;
    int hangs = 0;
    int failures = 0;
    QList<qint64> endMs;  // from the signal to the end of the process
    QList<qint64> runMs;  // from the start to the message window
    // Only the first failure is kept, for the QVERIFY2 message; every failure still goes to the
    // warning log.
    QString firstFailure;
};
} // namespace

// Lets Target be used as a QTest data column.
Q_DECLARE_METATYPE(Target)

class CrashRunsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void runsInARowEachEndAndReport_data();
    void runsInARowEachEndAndReport();
    void stuckReportEndsByTheWatchdog();
    void reportNameIsTheLocalTime_data();
    void reportNameIsTheLocalTime();
    void reportGoesToTheFallbackFolder_data();
    void reportGoesToTheFallbackFolder();

private:
    QString home() const { return m_home->path(); }
    QString newWorkDir();
    // One start, crash and check; false (with the reason) when the run did
    // not end, report or show its message. The message window is closed.
    bool crashOnce(Target target, const QStringList &arguments, const QStringList &environment, int sig,
                   const QString &threadName, RunFigures &figures, bool checkMessageWindow);

    // Replaced in init before each test function and each data row. m_runCounter is never reset,
    // so work folder numbers keep rising across the whole test case.
    QScopedPointer<QTemporaryDir> m_home;
    int m_runCounter = 0;
};

void CrashRunsTest::initTestCase()
{
    // Without a display the whole test case is skipped, not failed.
    if (!x11::holdDisplay())
        QSKIP("needs an X display (run under xvfb-run)");
    QVERIFY2(QFile::exists(probePath()), "build crashprobe first");
}

void CrashRunsTest::init()
{
    // Resetting the pointer deletes the previous temporary home before the new one is made.
    m_home.reset(new QTemporaryDir);
    QVERIFY(m_home->isValid());
    // These match the folders Probe sets in its environment, plus "work" as the parent of
    // newWorkDir's folders.
    for (const char *folder : {"config", "data", "cache", "tmp", "run", "work"})
        QVERIFY(QDir().mkpath(home() + "/" + folder));
    // The runtime folder is made owner-only, as XDG_RUNTIME_DIR is required to be; Qt warns about
    // a runtime folder with wider rights.
    QVERIFY(QFile::setPermissions(home() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QString CrashRunsTest::newWorkDir()
{
    // Each call makes a new numbered folder, e.g. the third call gives home/work/3, so every run
    // starts with an empty folder for its report.
    const QString dir = home() + QString("/work/%1").arg(++m_runCounter);
    QDir().mkpath(dir);
    return dir;
}

bool CrashRunsTest::crashOnce(Target target, const QStringList &arguments, const QStringList &environment, int sig,
                              const QString &threadName, RunFigures &figures, bool checkMessageWindow)
{
    ++figures.runs;
    // Records the reason and always returns false, so each check can end the run with `return
    // fail(...)`.
    const auto fail = [&](const QString &why) {
        ++figures.failures;
        qWarning().noquote() << "run" << figures.runs << why;
        if (figures.firstFailure.isEmpty())
            figures.firstFailure = QString("run %1: %2").arg(figures.runs).arg(why);
        return false;
    };
    QElapsedTimer run;
    run.start();
    const QString work = newWorkDir();
    Probe probe(home(), work, environment);
    probe.start(arguments);
    if (!probe.waitForWindow())
        return fail("no window: " + probe.output());

    // The main thread's id equals the pid. Other targets poll /proc for up to 10 s because the
    // named thread may start after the window shows; the wait's result is ignored since tid itself
    // is checked next.
    qint64 tid = 0;
    if (target == Target::Gui)
        tid = probe.pid();
    else if (target != Target::Itself)
        (void)QTest::qWaitFor([&] { return (tid = threadNamed(probe.pid(), threadName)) != 0; }, 10000);
    if (target != Target::Itself && tid == 0)
        return fail("no thread named " + threadName);

    QElapsedTimer end;
    // Starts just before the signal, so endMs covers only the handler's work and the process
    // ending.
    end.start();
    if (target == Target::Itself)
        probe.write("go\n");
    else if (::syscall(SYS_tgkill, pid_t(probe.pid()), pid_t(tid), sig) != 0)
        return fail("tgkill failed");
    // On a hang the process is killed here, so the Probe destructor does not wait on it again.
    if (!probe.waitForExit(kHangMs)) {
        ++figures.hangs;
        probe.kill();
        return fail("hung after the signal");
    }
    // Recorded before the exit kind is checked, so the end times also include runs that fail a
    // later check; runMs holds only runs that passed every check.
    figures.endMs << end.elapsed();
    if (!probe.crashedWith(sig))
        return fail(QString("did not end by signal %1: %2").arg(sig).arg(probe.output()));

    // Each run has its own empty work folder, so anything other than exactly one .dmp file is a
    // failure.
    const QStringList reports = QDir(work).entryList({"*.dmp"}, QDir::Files);
    if (reports.size() != 1)
        return fail(QString("%1 reports").arg(reports.size()));
    const QString path = work + "/" + reports.first();
    const QString report = QString::fromUtf8(testsupport::readFile(path));
    // The trailing space stops a partial match; for sig 1, "signal: 1 " does not match a report
    // saying "signal: 11 …".
    const QString signalLine = QString("signal: %1 ").arg(sig);
    if (!report.contains(signalLine) || !report.contains("backtrace:\n"))
        return fail("report lacks its signal or backtrace: " + report);
    // For the Gui row, tid is the pid and the name is "crashprobe", matching the main thread's
    // name in the data row.
    if (tid != 0 && !report.contains(QString("thread: %1 %2\n").arg(tid).arg(threadName)))
        return fail("report names another thread: " + report);
    if (!probe.output().contains(kMessageHead + path))
        return fail("no message on standard error: " + probe.output());

    // After the crash a second crashprobe is expected to run with exactly these arguments. It is
    // found by its exact command line within 10 s.
    const QStringList messageRun{probePath(), "--crash-message", path};
    qint64 messagePid = 0;
    (void)QTest::qWaitFor([&] { return (messagePid = processWithArguments(messageRun)) != 0; }, 10000);
    if (messagePid == 0)
        return fail("no message window process");
    // Only the first run of a row (checkMessageWindow) waits up to 20 s for the window; later runs
    // just need the process to exist.
    const bool shown = !checkMessageWindow
                       || QTest::qWaitFor([&] { return x11::findViewable(messagePid).id != 0; }, 20000);
    // The status head is read before SIGTERM so a failure message can show the message process's
    // state.
    const QByteArray messageState = testsupport::readFile(QString("/proc/%1/status").arg(messagePid)).left(80);
    ::kill(pid_t(messagePid), SIGTERM);
    if (!shown)
        return fail("the message window did not show: " + QString::fromLatin1(messageState));
    figures.runMs << run.elapsed();
    return true;
}

void CrashRunsTest::runsInARowEachEndAndReport_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("sig");
    QTest::addColumn<QString>("threadName");
    QTest::addColumn<int>("runs");
    // The first three rows start the probe with this variable set; the double-free row runs with
    // no extra environment, no thread name and only 10 runs.
    const QStringList allocating{"ZINTRA_TEST_ALLOCATING_THREAD=1"};
    QTest::newRow("thread inside the allocator") << Target::Allocating << QStringList() << allocating << SIGSEGV
                                                 << "zt-allocator" << 50;
    QTest::newRow("GUI thread, allocator busy") << Target::Gui << QStringList() << allocating << SIGSEGV
                                                << "crashprobe" << 50;
    QTest::newRow("engine worker") << Target::Engine << QStringList{"--engine"} << allocating << SIGBUS
                                   << "spindral-work" << 50;
    QTest::newRow("double free inside free()") << Target::Itself << QStringList{"--double-free"} << QStringList()
                                               << SIGABRT << "" << 10;
}

void CrashRunsTest::runsInARowEachEndAndReport()
{
    QFETCH(Target, target);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, sig);
    QFETCH(QString, threadName);
    QFETCH(int, runs);
    RunFigures figures;
    for (int i = 0; i < runs; ++i)
        crashOnce(target, arguments, environment, sig, threadName, figures, i == 0);

    // The figures go to the log, for the record of how the handler behaves.
    std::sort(figures.endMs.begin(), figures.endMs.end());
    std::sort(figures.runMs.begin(), figures.runMs.end());
    // After sorting, this takes the upper middle: 4 values give index 2. An empty list gives -1,
    // and last() is the maximum.
    const auto median = [](const QList<qint64> &values) { return values.isEmpty() ? -1 : values.at(values.size() / 2); };
    qInfo().noquote() << QString("%1: %2 runs, %3 hangs, %4 failed; signal to end median %5 ms, max %6 ms; "
                                 "whole run median %7 ms, max %8 ms")
                             .arg(QTest::currentDataTag())
                             .arg(figures.runs)
                             .arg(figures.hangs)
                             .arg(figures.failures)
                             .arg(median(figures.endMs))
                             .arg(figures.endMs.isEmpty() ? -1 : figures.endMs.last())
                             .arg(median(figures.runMs))
                             .arg(figures.runMs.isEmpty() ? -1 : figures.runMs.last());
    // All figures are logged before this check, so they appear even when runs failed.
    QVERIFY2(figures.failures == 0, qPrintable(figures.firstFailure));

    // The last crash left nothing that keeps the next start out.
    Probe next(home(), newWorkDir());
    // The home is the same as the crashed runs', so anything the last crash left under it would be
    // met here.
    next.start({});
    QVERIFY2(next.waitForWindow(), qPrintable(next.output()));
}

void CrashRunsTest::stuckReportEndsByTheWatchdog()
{
    const QString module = QCoreApplication::applicationDirPath() + "/libloaderhold.so";
    // The module's path is passed to the probe with --hold-loader.
    QVERIFY(QFile::exists(module));
    const QString work = newWorkDir();
    Probe probe(home(), work);
    probe.start({"--hold-loader", module});
    // Signalling only after "loader held" makes sure the other thread already has the lock when
    // the handler starts.
    QVERIFY2(probe.waitForOutput("loader held"), qPrintable(probe.output()));
    QVERIFY(probe.waitForWindow());
    // Naming the frames needs the loader's lock, which the other thread keeps.
    QCOMPARE(::syscall(SYS_tgkill, pid_t(probe.pid()), pid_t(probe.pid()), SIGSEGV), 0L);
    // The handler's 5 s watchdog has to end the process well within kHangMs.
    QVERIFY2(probe.waitForExit(kHangMs), "the watchdog did not end the process");
    QVERIFY(probe.crashedWith(SIGSEGV));
    const QStringList reports = QDir(work).entryList({"*.dmp"}, QDir::Files);
    QCOMPARE(reports.size(), 1);
    const QString report = QString::fromUtf8(testsupport::readFile(work + "/" + reports.first()));
    QVERIFY2(report.contains("signal: 11 SIGSEGV"), qPrintable(report));
    // This exact line shows that the report was cut short by the watchdog rather than completed.
    QVERIFY2(report.contains("(report stopped here: it took too long)"), qPrintable(report));
    QVERIFY(probe.output().contains(kMessageHead + work + "/" + reports.first()));
    // There is no wait for the message process here; if it has not started yet, nothing is killed.
    const qint64 messagePid = processWithArguments({probePath(), "--crash-message", work + "/" + reports.first()});
    if (messagePid)
        ::kill(pid_t(messagePid), SIGTERM);

    Probe next(home(), newWorkDir());
    next.start({});
    QVERIFY2(next.waitForWindow(), qPrintable(next.output()));
}

void CrashRunsTest::reportNameIsTheLocalTime_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("offset");
    QTest::newRow("UTC") << "UTC0" << QStringList() << 0;
    // POSIX TZ offsets count west of UTC, so "XST-5:45" is 5 h 45 min east (offset 20700 s) and
    // "YST+11" is 11 h west (-39600 s).
    QTest::newRow("east, quarter hours") << "XST-5:45" << QStringList() << (5 * 3600 + 45 * 60);
    QTest::newRow("west, the day before") << "YST+11" << QStringList() << -11 * 3600;
    // The zone changes while the program runs (as at a daylight saving switch).
    QTest::newRow("changed after start") << "UTC0" << QStringList{"--later-tz", "ZST-13"} << 13 * 3600;
}

void CrashRunsTest::reportNameIsTheLocalTime()
{
    QFETCH(QString, zone);
    QFETCH(QStringList, arguments);
    QFETCH(int, offset);
    const QString work = newWorkDir();
    Probe probe(home(), work, {"TZ=" + zone});
    probe.start(arguments);
    QVERIFY(probe.waitForWindow());
    // before and after bracket the crash; namesBetween adds a second on each side of them.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    QCOMPARE(::syscall(SYS_tgkill, pid_t(probe.pid()), pid_t(probe.pid()), SIGSEGV), 0L);
    QVERIFY(probe.waitForExit(kHangMs));
    const QDateTime after = QDateTime::currentDateTimeUtc();
    const QStringList reports = QDir(work).entryList({"*.dmp"}, QDir::Files);
    QCOMPARE(reports.size(), 1);
    QVERIFY2(namesBetween(before, after, offset).contains(reports.first()),
             qPrintable(reports.first() + " not in " + namesBetween(before, after, offset).join(' ')));
    const QString report = QString::fromUtf8(testsupport::readFile(work + "/" + reports.first()));
    const QString sign = offset < 0 ? "-" : "+";
    const int magnitude = qAbs(offset);
    // Builds the offset as ±HH:MM: 20700 gives "UTC+05:45", -39600 gives "UTC-11:00", and 0 gives
    // "UTC+00:00".
    const QString zoneText = QString("UTC%1%2:%3").arg(sign).arg(magnitude / 3600, 2, 10, QChar('0'))
                                 .arg(magnitude % 3600 / 60, 2, 10, QChar('0'));
    QVERIFY2(report.contains(zoneText), qPrintable(report));
    const qint64 messagePid = processWithArguments({probePath(), "--crash-message", work + "/" + reports.first()});
    if (messagePid)
        ::kill(pid_t(messagePid), SIGTERM);
}

void CrashRunsTest::reportGoesToTheFallbackFolder_data()
{
    // Two ways the working folder cannot take the report: it no longer exists, or every name the
    // report could take is already a symlink.
    QTest::addColumn<bool>("removeWorkDir");
    QTest::newRow("working folder removed") << true;
    QTest::newRow("links planted at the report's names") << false;
}

void CrashRunsTest::reportGoesToTheFallbackFolder()
{
    QFETCH(bool, removeWorkDir);
    const QString work = newWorkDir();
    // A file outside the work folder whose contents must survive the crash unchanged.
    const QString victim = home() + "/victim.txt";
    QVERIFY(testsupport::writeFile(victim, "keep me"));
    // With UTC0, report names are UTC times, matching namesBetween with offset 0.
    Probe probe(home(), work, {"TZ=UTC0"});
    probe.start({});
    QVERIFY(probe.waitForWindow());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (removeWorkDir) {
        QVERIFY(QDir(work).removeRecursively());
    } else {
        // Someone sharing the folder points every name of the next minute elsewhere.
        for (const QString &name : namesBetween(now, now.addSecs(60), 0))
            QVERIFY(QFile::link(victim, work + "/" + name));
    }
    QCOMPARE(::syscall(SYS_tgkill, pid_t(probe.pid()), pid_t(probe.pid()), SIGSEGV), 0L);
    QVERIFY(probe.waitForExit(kHangMs));
    QVERIFY(probe.crashedWith(SIGSEGV));

    // home/tmp is the TMPDIR that Probe sets.
    const QString fallback = home() + "/tmp";
    const QStringList reports = QDir(fallback).entryList({"*.dmp"}, QDir::Files);
    QCOMPARE(reports.size(), 1);
    QVERIFY(testsupport::readFile(fallback + "/" + reports.first()).contains("signal: 11 SIGSEGV"));
    QVERIFY2(probe.output().contains(kMessageHead + fallback + "/" + reports.first()), qPrintable(probe.output()));
    // The victim still holds its text, so the handler did not write through a planted link.
    QCOMPARE(testsupport::readFile(victim), QByteArray("keep me"));
    if (!removeWorkDir)
        QVERIFY(QFileInfo(work + "/" + reports.first()).isSymLink());
    const qint64 messagePid = processWithArguments({probePath(), "--crash-message", fallback + "/" + reports.first()});
    if (messagePid)
        ::kill(pid_t(messagePid), SIGTERM);
}

ZINTRA_TEST_MAIN(CrashRunsTest)
#include "tst_crashruns.moc"
