// The step worker delivers posted codes one by one, in order, each after its
// delay, and can be stopped and deleted in any phase.
#include "classic/player/playlistthread.h"

#include "support/testmain.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSignalSpy>

namespace {
// Codes and the moments they left the worker, taken on the worker thread so
// the test's own event loop adds no delay.
struct Deliveries
{
    QMutex mutex;
    QList<int> codes;
    QList<qint64> times;
    QElapsedTimer clock;

    void attach(PlaylistThread *worker)
    {
        clock.start();
        QObject::connect(worker, &PlaylistThread::playlistOperate, worker, [this](int op) {
            QMutexLocker lock(&mutex);
            codes << op;
            times << clock.elapsed();
        }, Qt::DirectConnection);
    }
    QList<int> taken()
    {
        QMutexLocker lock(&mutex);
        return codes;
    }
};
} // namespace

class PlaylistThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void deliversInOrderAfterTheDelay()
    {
        PlaylistThread worker;
        Deliveries got;
        got.attach(&worker);
        worker.startThread();
        worker.addOperate(PlaylistThread::Next);
        worker.addOperate(PlaylistThread::Previous);
        QTRY_COMPARE_WITH_TIMEOUT(got.taken().size(), 2, 5000);
        QCOMPARE(got.taken(), (QList<int>{1, 2}));
        QVERIFY2(got.times[0] >= PlaylistThread::kDefaultDelayMs, qPrintable(QString::number(got.times[0])));
        QVERIFY2(got.times[1] - got.times[0] >= PlaylistThread::kDefaultDelayMs,
                 qPrintable(QString::number(got.times[1] - got.times[0])));
    }

    void repeatsAndUnknownCodesPassThrough()
    {
        PlaylistThread worker;
        worker.setDelayMs(20);
        Deliveries got;
        got.attach(&worker);
        // Posted before the start: kept and delivered once it runs.
        worker.addOperate(1);
        worker.addOperate(1);
        worker.startThread();
        worker.addOperate(1);
        worker.addOperate(7);
        QTRY_COMPARE_WITH_TIMEOUT(got.taken().size(), 4, 5000);
        QCOMPARE(got.taken(), (QList<int>{1, 1, 1, 7}));
    }

    void reachesItsOwnerQueued()
    {
        PlaylistThread worker;
        worker.setDelayMs(20);
        QThread *receivedOn = nullptr;
        QObject owner;
        connect(&worker, &PlaylistThread::playlistOperate, &owner,
                [&receivedOn](int) { receivedOn = QThread::currentThread(); });
        worker.startThread();
        worker.addOperate(1);
        QTRY_VERIFY(receivedOn);
        QCOMPARE(receivedOn, QThread::currentThread());
    }

    void stopWhileWaitingEndsAtOnce()
    {
        PlaylistThread worker;
        Deliveries got;
        got.attach(&worker);
        worker.startThread();
        QTRY_VERIFY(worker.isRunning());
        QElapsedTimer clock;
        clock.start();
        worker.stopThread();
        QVERIFY(worker.wait(2000));
        QVERIFY2(clock.elapsed() < PlaylistThread::kDefaultDelayMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(got.taken().isEmpty());
    }

    void stopWhileSleepingDeliversOnlyTheTakenCode()
    {
        PlaylistThread worker;
        worker.setDelayMs(1000);
        Deliveries got;
        got.attach(&worker);
        worker.startThread();
        worker.addOperate(1);
        // The idle worker takes the code at once and sleeps on it.
        QTRY_COMPARE(worker.pendingCount(), 0);
        worker.addOperate(2);
        worker.stopThread();
        QVERIFY(got.taken().isEmpty());
        QVERIFY(worker.wait(5000));
        QCOMPARE(got.taken(), (QList<int>{1}));
    }

    void deletingASleepingWorkerWaitsForIt()
    {
        // Destroying a running QThread aborts the process; the worker must
        // end its loop first, also in the middle of its delay.
        Deliveries got;
        auto *worker = new PlaylistThread;
        worker->setDelayMs(300);
        got.attach(worker);
        worker->startThread();
        worker->addOperate(1);
        QTRY_COMPARE(worker->pendingCount(), 0);
        delete worker;
        QCOMPARE(got.taken(), (QList<int>{1}));
    }
};

ZINTRA_TEST_MAIN(PlaylistThreadTest)
#include "tst_playlistthread.moc"
