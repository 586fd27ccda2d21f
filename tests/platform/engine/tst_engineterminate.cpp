// After terminationAll no transfer runs and no callback comes.
#include "enginelibrary.h"

#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QTemporaryDir>

class EngineTerminateTest : public QObject
{
    Q_OBJECT
private slots:
    void terminationEndsEverything()
    {
        EngineLibrary engine;
        QVERIFY2(engine.load(), qPrintable(engine.errorString()));
        TestHttpServer server;
        QVERIFY(server.start());
        QTemporaryDir dir;
        // 2 MiB at 64 KiB/s takes about 32 seconds, so the transfer is still running when
        // everything is terminated.
        HttpResponse slow = HttpResponse::text(QByteArray(2 * 1024 * 1024, 's'), "application/octet-stream");
        slow.bytesPerSecond = 64 * 1024;
        server.route("/slow.bin", slow);
        HttpResponse late = HttpResponse::text("<html><video src=\"a.mp4\"></video></html>", "text/html");
        // The page is held back 3 seconds, so its parse is still pending at termination.
        late.delayMs = 3000;
        server.route("/late.html", late);

        const int transfer = engine.downloadFile(server.url("/slow.bin").toEncoded().constData(),
                                                 QFile::encodeName(dir.filePath("slow.bin")).constData(), false, 2, 0, "");
        const int parse = engine.parseUtubedlUrl(server.url("/late.html").toEncoded().constData(), "");
        QVERIFY(transfer > 0 && parse > 0);
        QVERIFY(EngineLibrary::waitFor(transfer, EngineEvent::Progress));
        // Terminating only after the parse request has reached the server makes sure it was in
        // flight.
        QVERIFY(server.waitForRequests(1, 10000, "/late.html"));

        engine.terminationAll();
        // Everything reported before or during termination is allowed; only events after this
        // count are checked.
        const int seen = EngineLibrary::events().size();
        QVERIFY(testsupport::waitUntil([&] { return server.openConnections() == 0; }, 10000));
        const qint64 size = QFileInfo(dir.filePath("slow.bin")).size();
        // Long enough for the delayed page and several progress periods.
        QTest::qWait(4000);
        QCOMPARE(EngineLibrary::events().size(), seen);
        // The pending parse never reports, not even when the delayed page arrives.
        QCOMPARE(EngineLibrary::events(parse).size(), 0);
        QCOMPARE(QFileInfo(dir.filePath("slow.bin")).size(), size);
        // After termination new work is refused at the call, with -1 and no task.
        QCOMPARE(engine.downloadFile(server.url("/slow.bin").toEncoded().constData(),
                                     QFile::encodeName(dir.filePath("again.bin")).constData(), false, 0, 0, ""), -1);
        QCOMPARE(engine.associateHistory(), -1);
        // A resume and a second termination after the checks must simply return without bringing a
        // task back.
        engine.goonDownload(transfer);
        engine.terminationAll();
    }
};

ZINTRA_TEST_MAIN(EngineTerminateTest)
#include "tst_engineterminate.moc"
