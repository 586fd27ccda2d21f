// The high-speed mode: which running downloads the switch reaches, as the
// engine bridge's wrappers and reports keep the set, and what the real
// engine does with it (more Range connections to the server).
#include "engine/highspeedregistry.h"
#include "engine/spindralutil.h"

#include "support/queuedsignalspy.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QTemporaryDir>

using Calls = QList<QPair<int, bool>>;
Q_DECLARE_METATYPE(Calls)

class HighSpeedRegistryTest : public QObject
{
    Q_OBJECT

private slots:
    void switchReachesRunningDownloads_data()
    {
        // Steps: "s<id>" started, "e<id>" ended, "p<id>" progress, "on", "off".
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Calls>("expected");
        QTest::newRow("off: nothing is switched") << QStringList{"s1", "p1", "p1"} << Calls{};
        QTest::newRow("on switches the running ones")
            << QStringList{"s1", "s2", "on"} << Calls{{1, true}, {2, true}};
        QTest::newRow("started while on is switched at once, once")
            << QStringList{"on", "s3", "p3", "p3"} << Calls{{3, true}};
        QTest::newRow("off switches back")
            << QStringList{"s1", "on", "off"} << Calls{{1, true}, {1, false}};
        QTest::newRow("ended downloads are left alone")
            << QStringList{"s1", "s2", "e1", "on", "p1"} << Calls{{2, true}};
        QTest::newRow("resumed after off is switched at its next progress")
            << QStringList{"s1", "on", "off", "on", "p1"} << Calls{{1, true}, {1, false}, {1, true}};
        QTest::newRow("progress of an unknown download changes nothing")
            << QStringList{"on", "p9"} << Calls{};
        QTest::newRow("a failed start is not kept") << QStringList{"s-1", "on"} << Calls{};
    }

    void switchReachesRunningDownloads()
    {
        QFETCH(QStringList, steps);
        QFETCH(Calls, expected);
        Calls calls;
        HighSpeedRegistry registry([&calls](int id, bool on) { calls.append({id, on}); });
        for (const QString &step : steps) {
            if (step == "on" || step == "off")
                registry.setOn(step == "on");
            else if (step.startsWith('s'))
                registry.onStarted(step.mid(1).toInt());
            else if (step.startsWith('e'))
                registry.onEnded(step.mid(1).toInt());
            else
                registry.onProgress(step.mid(1).toInt());
        }
        QCOMPARE(calls, expected);
    }

    // Through the engine bridge and the real engine: a running download
    // switched to high speed opens more connections; the end of the
    // download takes it out of the set.
    void runningTransferGainsConnections()
    {
        TestHttpServer server;
        QVERIFY(server.start());
        Spindralutil *bridge = Spindralutil::instance();
        QVERIFY(bridge->isLoaded());
        QByteArray body(6 * 1024 * 1024, 'z');
        HttpResponse slow = HttpResponse::text(body, "application/octet-stream");
        slow.bytesPerSecond = 1024 * 1024;
        server.route("/big.bin", slow);
        QTemporaryDir dir;
        QueuedSignalSpy progress(bridge, &Spindralutil::sDownloading);
        QueuedSignalSpy done(bridge, &Spindralutil::sDownloadDone);

        const int id = bridge->downloadFile(server.url("/big.bin").toString(), dir.filePath("big.bin"), QString(),
                                            false, 0, 0);
        QVERIFY(id >= 1);
        QVERIFY(bridge->highSpeedDownloads().contains(id));
        QVERIFY(!bridge->highSpeedDownloads().isMarked(id));
        QVERIFY(progress.wait(10000));
        const int before = server.requestCount("/big.bin");
        bridge->setHighSpeedMode(true);
        QVERIFY(bridge->isHighSpeedMode());
        QVERIFY(bridge->highSpeedDownloads().isMarked(id));
        QVERIFY2(server.waitForRequests(before + 1, 10000, "/big.bin"), "no further connection was opened");
        bool ranged = false;
        for (const RecordedRequest &request : server.requests("/big.bin"))
            ranged = ranged || !request.header("Range").isEmpty();
        QVERIFY(ranged);

        QTRY_VERIFY_WITH_TIMEOUT(!bridge->highSpeedDownloads().contains(id), 30000);
        // The bridge leaves the set before it reports the end, which reaches
        // this thread a little later.
        auto wholeDone = [&] {
            for (const QList<QVariant> &args : qAsConst(done)) {
                if (args.at(0).toInt() == id && args.at(1).toInt() == -1)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(wholeDone(), 10000);
        bridge->setHighSpeedMode(false);
    }
};

ZINTRA_TEST_MAIN(HighSpeedRegistryTest)
#include "tst_highspeedregistry.moc"
