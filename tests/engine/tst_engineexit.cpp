// A process that ends while the engine still parses stalled pages: the
// engine's workers are stopped and joined when the application object goes,
// so none of them runs into the static objects torn down after it. The test
// starts itself again as that process.
#include "engine/spindralutil.h"

#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <memory>

namespace {
// Set in the child.
constexpr char kChildVariable[] = "ZINTRA_TEST_STALLED_CHILD";
// More parses than the engine has parse threads, so some wait in its queue.
constexpr int kStalledParses = 8;
constexpr int kChildRuns = 6;
// Far below the engine's own transfer time-outs (a minute).
constexpr int kChildExitMs = 20000;
constexpr char kEndedMark[] = "engine ended with the application";

int threadCount() { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }

// The child: starts the parses against a server of its own, and ends the
// way a test ends, without asking the engine to stop: the server goes
// first, so the running parses fail and the queued ones start during exit.
int runStalledChild(int argc, char *argv[])
{
    TestHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SPINDRAL_YTDLP", "none");
    QString page;
    int before = 0;
    {
        QApplication app(argc, argv);
        TestHttpServer server;
        if (!server.start())
            return 2;
        HttpResponse stall = HttpResponse::text(QByteArray(4096, ' '), "text/html");
        stall.bytesPerSecond = 1;
        server.route("/stall*", stall);
        page = server.url("/stall.html").toString();
        Spindralutil *bridge = Spindralutil::instance();
        if (!bridge->isLoaded())
            return 3;
        before = threadCount();
        for (int i = 0; i < kStalledParses; ++i) {
            if (bridge->parseUtubedlUrl(page + QStringLiteral("?n=%1").arg(i), 0, 0) <= 0)
                return 4;
        }
        // The engine's workers are at work once their threads exist.
        if (!testsupport::waitUntil([&] { return server.requestCount() >= 3; }, 10000))
            return 5;
    }
    // The application object is gone: the engine takes no more work and
    // its parse threads have ended.
    if (Spindralutil::instance()->parseUtubedlUrl(page, 0, 0) > 0)
        return 6;
    if (threadCount() > before)
        return 7;
    fprintf(stdout, "%s\n", kEndedMark);
    fflush(stdout);
    return 0;
}
} // namespace

class EngineExitTest : public QObject
{
    Q_OBJECT

private slots:
    void exitWithStalledParsesInFlight()
    {
        for (int run = 0; run < kChildRuns; ++run) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(kChildVariable, "1");
            child.setProcessEnvironment(env);
            QElapsedTimer clock;
            clock.start();
            child.start(QCoreApplication::applicationFilePath(), QStringList());
            QVERIFY(child.waitForFinished(kChildExitMs));
            const QByteArray err = child.readAllStandardError();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit, err.constData());
            QVERIFY2(child.exitCode() == 0, qPrintable(QStringLiteral("exit code %1: %2").arg(child.exitCode()).arg(QString::fromLocal8Bit(err))));
            QVERIFY(child.readAllStandardOutput().contains(kEndedMark));
            QVERIFY2(clock.elapsed() < kChildExitMs, qPrintable(QString::number(clock.elapsed())));
        }
    }
};

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsEmpty(kChildVariable))
        return runStalledChild(argc, argv);
    TestHome testHome;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    EngineExitTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_engineexit.moc"
