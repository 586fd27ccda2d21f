#include "common/stdthread.h"
#include "common/threadrunclass.h"
#include "support/testmain.h"

#include <QAtomicInt>
#include <QSemaphore>

#include <thread>

namespace {
class Runner : public threadRunClass
{
public:
    void run() override
    {
        runs.fetchAndAddOrdered(1);
        entered.release();
        proceed.acquire();
        finishedBody.storeRelease(1);
    }
    void onThreadExit() override
    {
        exits.fetchAndAddOrdered(1);
        exitSawBodyFinished = finishedBody.loadAcquire() == 1 || runs.loadAcquire() == 0;
    }
    QAtomicInt runs;
    QAtomicInt exits;
    QAtomicInt finishedBody;
    bool exitSawBodyFinished = false;
    QSemaphore entered;
    QSemaphore proceed;
};
} // namespace

class StdthreadTest : public QObject
{
    Q_OBJECT
private slots:
    void neverStartedNotifiesRunnerOnce()
    {
        Runner r;
        {
            Stdthread t;
            t.setRunner(&r);
        }
        QCOMPARE(r.runs.loadAcquire(), 0);
        QCOMPARE(r.exits.loadAcquire(), 1);
    }

    void withoutRunnerDestroysQuietly()
    {
        Stdthread t;
        t.start();
        QVERIFY(t.wait(5000));
    }

    void destructorWaitsForRunningBody()
    {
        Runner r;
        auto *t = new Stdthread;
        t->setRunner(&r);
        t->start();
        QVERIFY(r.entered.tryAcquire(1, 5000));
        std::thread releaser([&r] {
            QThread::msleep(100);
            r.proceed.release();
        });
        delete t;
        releaser.join();
        QCOMPARE(r.runs.loadAcquire(), 1);
        QCOMPARE(r.exits.loadAcquire(), 1);
        QVERIFY(r.exitSawBodyFinished);
    }

    void restartRunsBodyAgain()
    {
        Runner r;
        Stdthread t;
        t.setRunner(&r);
        for (int i = 1; i <= 2; ++i) {
            r.proceed.release();
            t.start();
            QVERIFY(t.wait(5000));
            QCOMPARE(r.runs.loadAcquire(), i);
        }
        r.entered.acquire(2);
    }

    void stoppedThreadSkipsBody()
    {
        Runner r;
        Stdthread t;
        t.setRunner(&r);
        t.stop();
        t.start();
        QVERIFY(t.wait(5000));
        QCOMPARE(r.runs.loadAcquire(), 0);
    }
};

ZINTRA_TEST_MAIN(StdthreadTest)
#include "tst_stdthread.moc"
