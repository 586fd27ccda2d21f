// A thread holding a library connection that ends while the process tears
// down its static objects, after Qt's connection registry is gone: its
// connection is let go without reaching into that registry. The test starts
// itself again as that process.
#include "data/database.h"

#include "support/testhome.h"
#include "support/testmain.h"

#include <QProcess>
#include <QSemaphore>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {
constexpr char kChildVariable[] = "ZINTRA_TEST_DB_EXIT_CHILD";
constexpr char kEndedMark[] = "worker ended after the registry";
constexpr int kChildRuns = 5;
constexpr int kChildExitMs = 30000;

QSemaphore s_finish;
QThread *s_worker = nullptr;

// Registered before the registry exists, so it runs after the registry's
// own clean-up: the worker ends here, in the middle of the tear-down.
void endWorkerLate()
{
    s_finish.release();
    if (s_worker && s_worker->wait(10000))
        std::fprintf(stdout, "%s\n", kEndedMark);
    std::fflush(stdout);
}

int runChild(int argc, char *argv[])
{
    std::atexit(endWorkerLate);
    TestHome home;
    {
        QCoreApplication app(argc, argv);
        Database *db = Database::instance();
        if (!db->acquireConnection().isOpen())
            return 2;
        QSemaphore opened;
        bool ok = false;
        s_worker = QThread::create([&] {
            ok = Database::instance()->acquireConnection().isOpen();
            opened.release();
            s_finish.acquire();
        });
        s_worker->start();
        opened.acquire();
        if (!ok)
            return 3;
    }
    return 0;
}
} // namespace

class DatabaseExitTest : public QObject
{
    Q_OBJECT

private slots:
    void threadEndingAfterTheRegistryLetsItsConnectionGo()
    {
        for (int run = 0; run < kChildRuns; ++run) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(kChildVariable, "1");
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), QStringList());
            QVERIFY(child.waitForFinished(kChildExitMs));
            const QByteArray err = child.readAllStandardError();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit, err.constData());
            QVERIFY2(child.exitCode() == 0, qPrintable(QStringLiteral("exit code %1: %2").arg(child.exitCode()).arg(QString::fromLocal8Bit(err))));
            QVERIFY(child.readAllStandardOutput().contains(kEndedMark));
        }
    }
};

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsEmpty(kChildVariable))
        return runChild(argc, argv);
    TestHome testHome;
    QCoreApplication app(argc, argv);
    DatabaseExitTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_databaseexit.moc"
