// Idle benchmark: the processor time the program spends on its network error
// page while nothing on screen changes, beside a bare Qt WebEngine window
// showing its own error page for the same address, both over the same
// minute. The program (build/bin/zintra, its own home, every service
// pointed at a closed local port) and the bare window run side by side.
// Once the program's error page is up and its start-up work (the update
// check 30 s in) is done, the bench checks that the screen stands still
// (three captures over 1.6 s) and reads the run time of every thread of
// each and of their child processes (renderer, zygotes) from /proc
// (schedstat, in nanoseconds) at the start and end of the window. Prints
// both figures as a share of one core, the busiest threads and the ratio,
// per round. Run under an X display:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/bench_idle [seconds] [rounds] [--analytics-answered]
// With every service unreachable the program re-posts its queued analytics
// events every 3 s (they wait up to four hours); --analytics-answered points
// the analytics service at a local server that takes them, to see the
// program without that.
#include "support/programrun.h"
#include "support/testhttpserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace {
const char kErrorPageShown[] = "network error page shown";
const int kErrorPageWaitMs = 120000;
const int kSettleMs = 10000;
// The window's one automatic update check runs 30 s after it is built; the
// measurement starts after it, since it is start-up work, not idling.
const int kStartUpWorkMs = 40000;
const int kTopThreads = 5;

struct ThreadTime
{
    QString name;
    qint64 ns = 0;
};

// Run time of every thread of pid and of its descendants, by "pid/tid".
QHash<QString, ThreadTime> treeTimes(qint64 root)
{
    // Parent of every process, to find the descendants.
    QHash<qint64, QList<qint64>> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.read(4096);
        const int close = line.lastIndexOf(')');
        if (close < 0)
            continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() > 1)
            children[fields.at(1).toLongLong()].append(pid);
    }
    QHash<QString, ThreadTime> out;
    QList<qint64> pending{root};
    while (!pending.isEmpty()) {
        const qint64 pid = pending.takeFirst();
        pending += children.value(pid);
        const QStringList tids =
            QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &tid : tids) {
            const QString task = QStringLiteral("/proc/%1/task/%2/").arg(pid).arg(tid);
            QFile comm(task + "comm");
            QFile schedstat(task + "schedstat");
            if (!comm.open(QIODevice::ReadOnly) || !schedstat.open(QIODevice::ReadOnly))
                continue;
            ThreadTime time;
            time.name = QString::fromUtf8(comm.read(64)).trimmed();
            time.ns = schedstat.read(256).split(' ').value(0).toLongLong();
            out.insert(QStringLiteral("%1/%2").arg(pid).arg(tid), time);
        }
    }
    return out;
}

struct Usage
{
    double percent = 0; // of one core
    QList<QPair<double, QString>> threads;
};

// Threads that ended inside the window are not counted; the program and
// the bare window start none while idle.
Usage usageBetween(const QHash<QString, ThreadTime> &before, const QHash<QString, ThreadTime> &after,
                   double seconds)
{
    Usage usage;
    qint64 total = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const qint64 spent = it.value().ns - before.value(it.key()).ns;
        if (spent <= 0)
            continue;
        total += spent;
        usage.threads.append({100.0 * double(spent) / 1e9 / seconds, it.key() + QLatin1Char(' ') + it.value().name});
    }
    std::sort(usage.threads.begin(), usage.threads.end(),
              [](const QPair<double, QString> &a, const QPair<double, QString> &b) { return a.first > b.first; });
    usage.percent = 100.0 * double(total) / 1e9 / seconds;
    return usage;
}

// A port nothing listens on: every load from it is refused at once.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

// Three captures 0.8 s apart: a spinner or caret that moves shows up in one
// of them. The bench runs no event loop, and a still screen sends nothing
// to wait for.
bool screenStandsStill()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QImage first = screen->grabWindow(0).toImage();
    for (int i = 0; i < 2; ++i) {
        QThread::msleep(800);
        if (screen->grabWindow(0).toImage() != first)
            return false;
    }
    return true;
}

// The bench runs no event loop, so QProcess's own state lags; the kernel's
// word counts.
bool alive(const QProcess &process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process.processId()));
    if (process.processId() <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.read(4096);
    const int close = line.lastIndexOf(')');
    const char state = close > 0 && close + 2 < line.size() ? line.at(close + 2) : 'X';
    return state != 'Z' && state != 'X';
}

void endProcess(QProcess &process)
{
    // Never pid 0: that would signal the whole process group.
    if (process.processId() <= 0 || process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
    }
}

// The output goes to a file, so a child is never held up by a full pipe
// while the bench sleeps.
bool waitForText(QProcess &process, const QString &logFile, const char *text, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs && alive(process)) {
        QFile log(logFile);
        if (log.open(QIODevice::ReadOnly) && log.read(1 << 20).contains(text))
            return true;
        process.waitForFinished(500);
    }
    return false;
}

QByteArray tail(const QString &path)
{
    const qint64 kTailBytes = 4096;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    file.seek(qMax<qint64>(0, file.size() - kTailBytes));
    return file.read(kTailBytes);
}

void printUsage(const char *who, const Usage &usage)
{
    std::printf("  %-12s %6.2f %% of a core\n", who, usage.percent);
    for (int i = 0; i < qMin(kTopThreads, usage.threads.size()); ++i)
        std::printf("      %6.2f %%  %s\n", usage.threads.at(i).first, qPrintable(usage.threads.at(i).second));
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool analyticsAnswered = arguments.removeAll(QStringLiteral("--analytics-answered")) > 0;
    const int seconds = arguments.size() > 0 ? qMax(5, arguments.at(0).toInt()) : 60;
    const int rounds = arguments.size() > 1 ? qMax(1, arguments.at(1).toInt()) : 1;
    TestHttpServer analytics;
    if (analyticsAnswered) {
        if (!analytics.start())
            return 1;
        analytics.route("*", HttpResponse::text(QByteArray(), "text/plain", 204));
    }
    const QString dir = QCoreApplication::applicationDirPath();
    const QString program = dir + "/zintra";
    const QString bare = dir + "/bench_bare_webview";

    int failures = 0;
    QList<QPair<double, double>> results;
    for (int round = 1; round <= rounds; ++round) {
        QTemporaryDir home;
        for (const char *folder : {"config/zintra", "data", "cache", "tmp"})
            QDir().mkpath(home.path() + "/" + folder);
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
        QJsonObject deployment;
        for (const char *key : {"pageServer", "apiServer", "jsServer", "clientConfigServer", "geolocationServer",
                                "analyticsServer"})
            deployment.insert(key, origin);
        if (analyticsAnswered)
            deployment.insert("analyticsServer", analytics.baseUrl());
        const QString deploymentFile = home.path() + "/deployment.json";
        QFile file(deploymentFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(deployment).toJson()) <= 0)
            return 1;
        file.close();

        QProcessEnvironment env = ProgramRun::homeEnvironment(home.path());
        env.insert("ZINTRA_DEPLOYMENT_FILE", deploymentFile);
        // Only the line that says the error page is up.
        env.insert("QT_LOGGING_RULES", "*=false;zintra.shell.warning=true");

        const QString programLog = home.path() + "/program.log";
        QProcess programRun;
        programRun.setProcessEnvironment(env);
        programRun.setProcessChannelMode(QProcess::MergedChannels);
        programRun.setStandardOutputFile(programLog);
        programRun.start(program, QStringList());
        QProcess bareRun;
        bareRun.setProcessEnvironment(env);
        bareRun.setProcessChannelMode(QProcess::MergedChannels);
        bareRun.setStandardOutputFile(home.path() + "/bare.log");
        bareRun.start(bare, {origin + "/vocal-remover/?device=client"});
        programRun.waitForStarted();
        bareRun.waitForStarted();
        QElapsedTimer sinceStart;
        sinceStart.start();

        const bool errorPage = waitForText(programRun, programLog, kErrorPageShown, kErrorPageWaitMs);
        if (!errorPage || !alive(bareRun)) {
            std::printf("round %d: %s\n", round,
                        errorPage ? "the bare window ended early" : "the program's error page never showed");
            endProcess(programRun);
            endProcess(bareRun);
            ++failures;
            continue;
        }
        QThread::msleep(qMax<qint64>(kSettleMs, kStartUpWorkMs - sinceStart.elapsed()));
        const bool still = screenStandsStill();

        const auto programBefore = treeTimes(programRun.processId());
        const auto bareBefore = treeTimes(bareRun.processId());
        QElapsedTimer clock;
        clock.start();
        QThread::sleep(unsigned(seconds));
        const auto programAfter = treeTimes(programRun.processId());
        const auto bareAfter = treeTimes(bareRun.processId());
        const double elapsed = double(clock.elapsed()) / 1000.0;
        const bool stillAfter = screenStandsStill();
        const bool programRan = alive(programRun);
        const bool bareRan = alive(bareRun);
        endProcess(programRun);
        endProcess(bareRun);
        if (!programRan || !bareRan) {
            std::printf("round %d: the %s ended during the measurement (exit code %d); its output:\n%s\n", round,
                        programRan ? "bare window" : "program",
                        programRan ? bareRun.exitCode() : programRun.exitCode(),
                        tail(home.path() + (programRan ? "/bare.log" : "/program.log")).constData());
            ++failures;
            continue;
        }

        const Usage programUsage = usageBetween(programBefore, programAfter, elapsed);
        const Usage bareUsage = usageBetween(bareBefore, bareAfter, elapsed);
        std::printf("round %d: %.1f s idle on the error page, screen %s%s\n", round, elapsed,
                    still && stillAfter ? "still" : "CHANGING (figures not comparable)",
                    analyticsAnswered ? ", analytics answered" : "");
        printUsage("program", programUsage);
        printUsage("bare window", bareUsage);
        std::printf("  ratio %.2f\n", bareUsage.percent > 0 ? programUsage.percent / bareUsage.percent : 0.0);
        std::fflush(stdout);
        results.append({programUsage.percent, bareUsage.percent});
    }
    if (!results.isEmpty()) {
        QList<double> programs;
        QList<double> bares;
        for (const auto &r : results) {
            programs << r.first;
            bares << r.second;
        }
        std::sort(programs.begin(), programs.end());
        std::sort(bares.begin(), bares.end());
        std::printf("median over %d round(s): program %.2f %%, bare window %.2f %% of a core\n", int(results.size()),
                    programs.at(programs.size() / 2), bares.at(bares.size() / 2));
    }
    return failures == 0 ? 0 : 1;
}
