// Transfers of the real engine library against the local test server:
// progress, pause and resume with Range, cancel, failures, the limit of
// parallel tasks, HLS playlists and the target-path buffer.
#include "enginelibrary.h"
#include "hlsencryption.h"

#include "support/logcapture.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

namespace {
// Counts Done events whose code equals threadIdx: -1 for the whole task, 1 and up for a single
// connection.
int countDone(int id, int threadIdx)
{
    int count = 0;
    for (const EngineEvent &e : EngineLibrary::events(id, EngineEvent::Done))
        count += e.code == threadIdx ? 1 : 0;
    return count;
}

bool hasState(int id, int state)
{
    for (const EngineEvent &e : EngineLibrary::events(id, EngineEvent::State)) {
        if (e.code == state)
            return true;
    }
    return false;
}

// Events are kept in arrival order, so the last whole-task Progress (code -1) wins; -1 if there
// was none.
qint64 lastWholeProgress(int id)
{
    qint64 done = -1;
    for (const EngineEvent &e : EngineLibrary::events(id, EngineEvent::Progress)) {
        if (e.code == -1)
            done = e.done;
    }
    return done;
}
} // namespace

class EngineTransfersTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(m_engine.load(), qPrintable(m_engine.errorString()));
        QVERIFY(m_server.start());
        QVERIFY(m_dir.isValid());
        // 300 KiB small file, 20 MiB large file; the large one is also written to disk so it can
        // be served as a file.
        m_small = randomBytes(300 * 1024, 1);
        m_large = randomBytes(20 * 1024 * 1024, 2);
        QVERIFY(testsupport::writeFile(m_dir.filePath("large.bin"), m_large));
        m_server.route("/small.bin", HttpResponse::text(m_small, "application/octet-stream"));
        // Throttled per connection, so splitting is what makes it fast.
        HttpResponse large = HttpResponse::file(m_dir.filePath("large.bin"));
        large.bytesPerSecond = 8 * 1024 * 1024;
        m_server.route("/large.bin", large);
        HttpResponse slow = HttpResponse::text(m_small, "application/octet-stream");
        // 300 KiB at 100 KiB/s takes about three seconds, long enough to pause or cancel in the
        // middle.
        slow.bytesPerSecond = 100 * 1024;
        m_server.route("/slow.bin", slow);
        // At most six tasks run at once; limitOfParallelTasks lowers this and sets it back.
        m_engine.setDownloadTask(6);
    }

    void downloadReportsProgressAndEndsOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("split");
        QTest::newRow("one connection") << "/small.bin" << false;
        QTest::newRow("split across connections") << "/large.bin" << true;
    }

    void downloadReportsProgressAndEndsOnce()
    {
        QFETCH(QString, path);
        QFETCH(bool, split);
        const QByteArray &expected = split ? m_large : m_small;
        // Clears earlier requests so the Range count below covers only this row.
        m_server.clearRequests();
        // mid(1) drops the leading slash: outsmall.bin or outlarge.bin.
        const QString target = m_dir.filePath("out" + path.mid(1));
        const int id = m_engine.downloadFile(m_server.url(path).toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 0, 0, "");
        QVERIFY(id > 0);
        // The first Done may belong to one connection; the next wait is for the whole-task Done
        // with code -1.
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Done, 60000));
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &e) { return e.id == id && e.type == EngineEvent::Done && e.code == -1; }, 60000));

        const QList<EngineEvent> events = EngineLibrary::events(id);
        // The first event must be Begin, with status 200 and the full size as total.
        QCOMPARE(events.first().type, EngineEvent::Begin);
        QCOMPARE(events.first().code, 200);
        QCOMPARE(events.first().total, qint64(expected.size()));
        QCOMPARE(countDone(id, -1), 1);
        QCOMPARE(events.last().type, EngineEvent::Done);
        QCOMPARE(events.last().code, -1);
        QCOMPARE(lastWholeProgress(id), qint64(expected.size()));
        QSet<int> threads;
        for (const EngineEvent &e : events) {
            // Every callback must come from an engine thread, never from the test's own.
            QVERIFY2(!e.onCallingThread, "a callback ran on the caller's thread");
            // Progress codes of 1 and up name connections; they are collected to check each one
            // ends once.
            if (e.type == EngineEvent::Progress && e.code >= 1)
                threads.insert(e.code);
            if (e.type == EngineEvent::Progress && e.code == -1)
                QCOMPARE(e.total, qint64(expected.size()));
        }
        QVERIFY(threads.contains(1));
        for (int idx : threads)
            QCOMPARE(countDone(id, idx), 1);
        QCOMPARE(testsupport::readFile(target), expected);
        if (split) {
            QVERIFY2(threads.size() > 1, "a large file should use several connections");
            int ranged = 0;
            for (const RecordedRequest &r : m_server.requests(path))
                ranged += r.header("Range").startsWith("bytes=") ? 1 : 0;
            QVERIFY(ranged >= 1);
        }
    }

    void highSpeedOpensMoreConnections_data()
    {
        QTest::addColumn<int>("when"); // 0 never, 1 at the start, 2 once it began
        QTest::newRow("normal") << 0;
        QTest::newRow("on from the start") << 1;
        QTest::newRow("on while running") << 2;
    }

    void highSpeedOpensMoreConnections()
    {
        QFETCH(int, when);
        HttpResponse slow = HttpResponse::file(m_dir.filePath("large.bin"));
        // At 1 MiB/s per connection the 20 MiB file takes about 20 seconds on one connection, so
        // extra connections pay off clearly.
        slow.bytesPerSecond = 1024 * 1024;
        m_server.route("/large-slow.bin", slow);
        m_server.clearRequests();
        const QString target = m_dir.filePath(QString("speed%1.bin").arg(when));
        const int id = m_engine.downloadFile(m_server.url("/large-slow.bin").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 2, 720, "");
        QVERIFY(id > 0);
        // Turned on right after the call returns, before the task has begun.
        if (when == 1)
            m_engine.setHightSpeedDownload(id, true);
        if (when == 2) {
            // Turned on only after Begin, while the task is already running.
            QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Begin));
            m_engine.setHightSpeedDownload(id, true);
        }
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &e) { return e.id == id && e.type == EngineEvent::Done && e.code == -1; }, 60000));
        QCOMPARE(testsupport::readFile(target), m_large);
        QSet<int> threads;
        for (const EngineEvent &e : EngineLibrary::events(id, EngineEvent::Done))
            threads.insert(e.code);
        // -1 is the whole task, not a connection.
        threads.remove(-1);
        // A connection may go on with another range: more requests than
        // connections then.
        const int connections = m_server.requestCount("/large-slow.bin");
        QVERIFY(connections >= threads.size());
        if (when == 0) {
            // Without high speed the engine opens exactly four connections and makes no further
            // request.
            QCOMPARE(connections, 4);
            QCOMPARE(threads.size(), 4);
        } else {
            // Each connection capped far below what one takes uncapped: up
            // to sixteen at once.
            QVERIFY2(threads.size() > 8 && threads.size() <= 16, qPrintable(QString::number(threads.size())));
        }
    }

    void highSpeedMovesWorkOffASlowConnection()
    {
        // The first connection to ask for a range gets it at 64 KiB/s, all
        // others at 8 MiB/s. Connections that finish take half of its range
        // while it is large; then it gives the rest up to a new connection.
        const QByteArray data = randomBytes(48 * 1024 * 1024, 3);
        QVERIFY(testsupport::writeFile(m_dir.filePath("split.bin"), data));
        // Shared with the handler, which runs for each request; it starts at -1 and keeps the
        // start of the first ranged request only.
        auto slowStart = std::make_shared<std::atomic<qint64>>(-1);
        m_server.route("/split.bin", [this, slowStart](const RecordedRequest &request) {
            HttpResponse response = HttpResponse::file(m_dir.filePath("split.bin"));
            response.bytesPerSecond = 8 * 1024 * 1024;
            const QByteArray range = request.header("Range");
            // Reset on each call, so compare_exchange succeeds only while the shared value is
            // still -1, i.e. once.
            qint64 none = -1;
            if (range.startsWith("bytes=")
                && slowStart->compare_exchange_strong(none, range.mid(6, range.indexOf('-') - 6).toLongLong()))
                response.bytesPerSecond = 64 * 1024;
            return response;
        });
        // Collects the engine's log from here on; the slow connection is found through it below.
        LogCapture log;
        const QString target = m_dir.filePath("split-out.bin");
        const int id = m_engine.downloadFile(m_server.url("/split.bin").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 2, 720, "");
        QVERIFY(id > 0);
        m_engine.setHightSpeedDownload(id, true);
        // At 64 KiB/s alone the slow range would take minutes.
        QVERIFY(EngineLibrary::waitFor(
            [id](const EngineEvent &e) { return e.id == id && e.type == EngineEvent::Done && e.code == -1; }, 90000));
        QCOMPARE(testsupport::readFile(target), data);

        // The slow range must start inside the file, not at byte 0.
        QVERIFY(slowStart->load() > 0);
        const QString task = QString("task %1 connection ").arg(id);
        // Matches lines like "task 5 connection 3 asks for bytes N ", N the slow start; the last
        // match gives the slow connection's number.
        const QRegularExpression asks(QRegularExpression::escape(task) + "(\\d+) asks for bytes "
                                      + QString::number(slowStart->load()) + " ");
        QString slow;
        for (const QString &line : log.lines()) {
            const QRegularExpressionMatch m = asks.match(line);
            if (m.hasMatch())
                slow = m.captured(1);
        }
        QVERIFY2(!slow.isEmpty(), "the slow request's connection is not in the log");
        // \b keeps connection 1 from also matching connection 12.
        const QRegularExpression takenFromSlow("takes over bytes \\d+ to \\d+ from connection " + slow + "\\b");
        QVERIFY2(log.text().contains(takenFromSlow), "no connection took half of the slow range");
        QVERIFY2(log.contains(task + slow + " at "), "the slow connection kept its range");
    }

    void pauseAndResumeContinueWithRange()
    {
        m_server.clearRequests();
        const QString target = m_dir.filePath("paused.bin");
        const int id = m_engine.downloadFile(m_server.url("/slow.bin").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 2, 720, "");
        QVERIFY(id > 0);
        // Waits until over 50 KiB are done, so the pause leaves a partial file.
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &e) {
            return e.id == id && e.type == EngineEvent::Progress && e.code == -1 && e.done > 50 * 1024;
        }));
        m_engine.pauseDownload(id);
        // A State event with code 2 follows the pause; the file size is read only after it.
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &e) { return e.id == id && e.type == EngineEvent::State && e.code == 2; }));
        const qint64 before = QFileInfo(target).size();
        QVERIFY(before > 0 && before < m_small.size());
        QCOMPARE(countDone(id, -1), 0);

        // Clears events so the Begin read below is the resumed request's, not the first one.
        EngineLibrary::clearEvents();
        m_engine.goonDownload(id);
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &e) { return e.id == id && e.type == EngineEvent::Done && e.code == -1; }, 30000));
        // The resumed request is answered with 206, as a partial reply.
        QCOMPARE(EngineLibrary::first(id, EngineEvent::Begin).code, 206);
        QCOMPARE(testsupport::readFile(target), m_small);
        const QList<RecordedRequest> requests = m_server.requests("/slow.bin");
        // Exactly two requests: the first without Range, the resumed one starting past byte 0.
        QCOMPARE(requests.size(), 2);
        QVERIFY(requests.first().header("Range").isEmpty());
        const QByteArray range = requests.last().header("Range");
        QVERIFY2(range.startsWith("bytes=") && !range.startsWith("bytes=0-"), range.constData());
    }

    void cancelEndsTransferAndRemovesFile()
    {
        const QString target = m_dir.filePath("cancelled.bin");
        const int id = m_engine.downloadFile(m_server.url("/slow.bin").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 2, 720, "");
        // The cancel comes only once the transfer has reported progress.
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &e) { return e.id == id && e.type == EngineEvent::Progress; }));
        m_engine.cancelDownoad(id);
        QVERIFY(testsupport::waitUntil([&] { return !QFile::exists(target); }, 10000));
        QVERIFY(testsupport::waitUntil([&] { return m_server.openConnections() == 0; }, 10000));
        // The event count after cancel; nothing may be added to it afterwards.
        const int seen = EngineLibrary::events(id).size();
        // A cancelled task reports nothing more, not even after a resume.
        m_engine.goonDownload(id);
        QTest::qWait(800);
        QCOMPARE(EngineLibrary::events(id).size(), seen);
        QCOMPARE(countDone(id, -1), 0);
    }

    void cancelledTaskLeavesTheFileOfANewerTaskToTheSamePath()
    {
        // A cancelled running task ends a moment later; a new task to the
        // same target may have finished by then and keeps its file.
        const QString target = m_dir.filePath("reused.bin");
        HttpResponse stalled = HttpResponse::text(m_small, "application/octet-stream");
        // The answer is held back a minute, so the first task is still waiting when cancelled.
        stalled.delayMs = 60000;
        m_server.route("/stalled.bin", stalled);
        const int slow = m_engine.downloadFile(m_server.url("/stalled.bin").toEncoded().constData(),
                                               QFile::encodeName(target).constData(), false, 0, 0, "");
        QVERIFY(EngineLibrary::waitFor([slow](const EngineEvent &e) { return e.id == slow && e.type == EngineEvent::Progress; }));
        m_engine.cancelDownoad(slow);
        // Same target as the cancelled task, started before that task has finished ending.
        const int fresh = m_engine.downloadFile(m_server.url("/small.bin").toEncoded().constData(),
                                                QFile::encodeName(target).constData(), false, 0, 0, "");
        QVERIFY(EngineLibrary::waitFor(fresh, EngineEvent::Done));
        QVERIFY(testsupport::waitUntil([&] { return m_server.openConnections() == 0; }, 10000));
        // A moment for the cancelled task's late cleanup, which must leave the new file alone.
        QTest::qWait(300);
        QCOMPARE(testsupport::readFile(target), m_small);
    }

    void failuresReportCodeAndFailedState_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("code");
        // %1 is replaced with the server's base URL in the test below.
        QTest::newRow("missing file") << QString("%1/nothing-here.bin") << 404;
        // Nothing listens on this local port, so the connection itself fails.
        QTest::newRow("nobody listening") << QString("http://127.0.0.1:9/x.bin") << 7;
        QTest::newRow("no http") << QString("ftp://127.0.0.1/x.bin") << 1;
    }

    void failuresReportCodeAndFailedState()
    {
        QFETCH(QString, url);
        QFETCH(int, code);
        if (url.contains("%1"))
            url = url.arg(m_server.baseUrl());
        const QString target = m_dir.filePath("failed.bin");
        const int id = m_engine.downloadFile(url.toUtf8().constData(), QFile::encodeName(target).constData(), false, 0, 0, "");
        QVERIFY(id > 0);
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &e) { return e.id == id && e.type == EngineEvent::State; }));
        // The failure code is carried by the Begin event, e.g. the server's 404.
        QCOMPARE(EngineLibrary::first(id, EngineEvent::Begin).code, code);
        QVERIFY(hasState(id, 64));
        QCOMPARE(countDone(id, -1), 0);
    }

    void limitOfParallelTasks()
    {
        // 120 KiB at 200 KiB/s takes about 0.6 seconds per task, so four tasks overlap unless held
        // back.
        HttpResponse slow = HttpResponse::text(QByteArray(120 * 1024, 'm'), "application/octet-stream");
        slow.bytesPerSecond = 200 * 1024;
        // One route serves every /media/N.bin.
        m_server.route("/media/*", slow);
        m_engine.setDownloadTask(2);
        QList<int> ids;
        for (int i = 0; i < 4; ++i) {
            const QString target = m_dir.filePath(QString("limited%1.bin").arg(i));
            ids << m_engine.downloadFile(m_server.url(QString("/media/%1.bin").arg(i)).toEncoded().constData(),
                                         QFile::encodeName(target).constData(), false, 2, 720, "");
        }
        for (int id : ids)
            QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &e) { return e.id == id && e.type == EngineEvent::Done && e.code == -1; }, 60000));
        // Restores the limit of six for the tests that follow.
        m_engine.setDownloadTask(6);

        // Walk the events in order: never more than two media tasks between
        // their begin and their end.
        int running = 0;
        int peak = 0;
        // Walks events in arrival order: a Begin raises the running count, a whole-task Done
        // lowers it, and the highest count is kept.
        for (const EngineEvent &e : EngineLibrary::events()) {
            if (!ids.contains(e.id))
                continue;
            if (e.type == EngineEvent::Begin)
                peak = qMax(peak, ++running);
            else if (e.type == EngineEvent::Done && e.code == -1)
                --running;
        }
        // Exactly two: both slots were used, and never a third task at once.
        QCOMPARE(peak, 2);
    }

    void hlsPlaylistIsJoinedInOrder()
    {
        const QByteArray key = randomBytes(16, 7);
        QByteArray joined;
        QByteArray media = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n";
        for (int i = 0; i < 5; ++i) {
            // Sizes 40000 to 40004, so each segment is distinct in size and content.
            const QByteArray segment = randomBytes(40000 + i, 100 + i);
            joined += segment;
            const QString path = QString("/hls/720/seg%1.ts").arg(i);
            if (i == 3) {
                // One segment encrypted with AES-128, IV from the sequence number.
                QByteArray iv(16, '\0');
                iv[15] = char(i);
                // Relative to /hls/720/, so the key is fetched from /hls/key.bin.
                media += "#EXT-X-KEY:METHOD=AES-128,URI=\"../key.bin\"\n";
                m_server.route(path, HttpResponse::text(aes128Cbc(segment, key, iv), "video/mp2t"));
            } else {
                if (i == 4)
                    media += "#EXT-X-KEY:METHOD=NONE\n";
                m_server.route(path, HttpResponse::text(segment, "video/mp2t"));
            }
            media += "#EXTINF:2.0,\n" + QString("seg%1.ts").arg(i).toUtf8() + "\n";
        }
        media += "#EXT-X-ENDLIST\n";
        m_server.route("/hls/key.bin", HttpResponse::text(key, "application/octet-stream"));
        m_server.route("/hls/720/index.m3u8", HttpResponse::text(media, "application/vnd.apple.mpegurl"));
        // Its one segment has no route, so choosing the 360 variant would not join these bytes.
        m_server.route("/hls/360/index.m3u8", HttpResponse::text("#EXTM3U\n#EXTINF:2,\nnone.ts\n#EXT-X-ENDLIST\n", "application/vnd.apple.mpegurl"));
        m_server.route("/hls/master.m3u8", HttpResponse::text(
            "#EXTM3U\n"
            "#EXT-X-STREAM-INF:BANDWIDTH=800000,RESOLUTION=640x360,CODECS=\"avc1.4d401e,mp4a.40.2\"\n360/index.m3u8\n"
            "#EXT-X-STREAM-INF:BANDWIDTH=2400000,RESOLUTION=1280x720,CODECS=\"avc1.4d401f,mp4a.40.2\"\n720/index.m3u8\n",
            "application/vnd.apple.mpegurl"));

        const QString target = m_dir.filePath("joined.ts");
        const int id = m_engine.downloadFile(m_server.url("/hls/master.m3u8").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 2 | 4, 720, "");
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &e) { return e.id == id && (e.type == EngineEvent::State || (e.type == EngineEvent::Done && e.code == -1)); }, 30000));
        QVERIFY2(!hasState(id, 64), "the HLS download failed");
        QCOMPARE(EngineLibrary::first(id, EngineEvent::Begin).code, 200);
        QCOMPARE(countDone(id, -1), 1);
        QCOMPARE(testsupport::readFile(target), joined);
        // Progress must end at 200010 bytes, the plain sizes 40000 to 40004 added up.
        QCOMPARE(lastWholeProgress(id), qint64(joined.size()));
    }

    void liveHlsIsFollowedUntilStopped()
    {
        const QByteArray first = randomBytes(5000, 31);
        const QByteArray second = randomBytes(6000, 32);
        m_server.route("/live/a.ts", HttpResponse::text(first, "video/mp2t"));
        m_server.route("/live/b.ts", HttpResponse::text(second, "video/mp2t"));
        // No end tag, so the playlist is live, starting at sequence 7.
        m_server.route("/live/index.m3u8", HttpResponse::text(
            "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:7\n#EXTINF:1,\na.ts\n#EXTINF:1,\nb.ts\n",
            "application/vnd.apple.mpegurl"));
        const QString target = m_dir.filePath("live.ts");
        const int id = m_engine.downloadFile(m_server.url("/live/index.m3u8").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 2 | 4, 0, "");
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Begin));
        QCOMPARE(EngineLibrary::first(id, EngineEvent::Begin).code, 10200);
        // It keeps asking for the playlist while live.
        QVERIFY(m_server.waitForRequests(3, 20000, "/live/index.m3u8"));
        m_engine.pauseDownload(id); // a live stream cannot be paused
        // Returns 1 for a running live task and, once stopped, 0, as the last line checks.
        QCOMPARE(m_engine.stopDownload(id), 1);
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &e) { return e.id == id && e.type == EngineEvent::Done && e.code == -1; }));
        // The pause before the stop left no State event with code 2.
        QVERIFY(!hasState(id, 2));
        // The playlist was fetched at least three times, yet each segment is written only once.
        QCOMPARE(testsupport::readFile(target), first + second);
        QCOMPARE(m_engine.stopDownload(id), 0);
    }

    void targetPathMustFitTheBuffer()
    {
        const QByteArray url = m_server.url("/small.bin").toEncoded();
        // A buffer of 2160 bytes without a terminating NUL: the path was cut.
        QByteArray full(SPINDRAL_PATH_BUFFER, 'a');
        // A leading slash makes the path absolute; only the missing NUL is at fault.
        full[0] = '/';
        QCOMPARE(m_engine.downloadFile(url.constData(), full.constData(), false, 0, 0, ""), -1);

        // 2159 bytes fit; the name is too long for the file system, which
        // the engine reports as a failed task instead of writing elsewhere.
        QByteArray fits(SPINDRAL_PATH_BUFFER, '\0');
        // The first bytes up to SPINDRAL_PATH_BUFFER - 1 become 'b' and the last stays NUL, so the
        // path just fits.
        fits.replace(0, SPINDRAL_PATH_BUFFER - 1, QByteArray(SPINDRAL_PATH_BUFFER - 1, 'b'));
        fits[0] = '/';
        const int id = m_engine.downloadFile(url.constData(), fits.constData(), false, 0, 0, "");
        QVERIFY(id > 0);
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::State));
        QCOMPARE(EngineLibrary::first(id, EngineEvent::Begin).code, 98);
        // An empty URL is refused at the call with -1.
        QCOMPARE(m_engine.downloadFile("", "/tmp/x", false, 0, 0, ""), -1);
    }

    void proxyCarriesTransfers()
    {
        // The test server stands in for the proxy: it sees the full target
        // and the proxy credentials.
        m_server.clearRequests();
        // The test server itself is set as the proxy.
        const QByteArray proxy = "127.0.0.1:" + QByteArray::number(m_server.port());
        m_engine.setProxyServer(proxy.constData(), "user:pw");
        const QString target = m_dir.filePath("proxied.bin");
        // The .invalid host cannot be resolved, so the download can succeed only through the
        // proxy.
        const int id = m_engine.downloadFile("http://zintra-proxy-test.invalid/small.bin", QFile::encodeName(target).constData(),
                                             false, 0, 0, "");
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &e) { return e.id == id && (e.type == EngineEvent::State || (e.type == EngineEvent::Done && e.code == -1)); }));
        // Reset before the checks, since a failed QCOMPARE returns at once and would leave the
        // proxy set for later tests.
        m_engine.setProxyServer("", "");
        QCOMPARE(countDone(id, -1), 1);
        QCOMPARE(testsupport::readFile(target), m_small);
        const RecordedRequest request = m_server.requests("/small.bin").first();
        // The proxy is asked for the full absolute URL, not just the path.
        QCOMPARE(request.target, QByteArray("http://zintra-proxy-test.invalid/small.bin"));
        // The credentials arrive as Basic authentication, base64 of user:pw.
        QCOMPARE(request.header("Proxy-Authorization"), QByteArray("Basic ") + QByteArray("user:pw").toBase64());
    }

    void idsComeFromOneCounter()
    {
        const QString target = m_dir.filePath("counter.bin");
        const int a = m_engine.downloadFile(m_server.url("/small.bin").toEncoded().constData(),
                                            QFile::encodeName(target).constData(), false, 0, 0, "");
        const int b = m_engine.associateHistory();
        // Even a parse of a link it cannot fetch returns an id from the same counter.
        const int c = m_engine.parseUtubedlUrl("ftp://nowhere", "");
        QVERIFY(a > 0);
        QCOMPARE(b, a + 1);
        QCOMPARE(c, b + 1);
        QVERIFY(EngineLibrary::waitFor([a](const EngineEvent &e) { return e.id == a && e.type == EngineEvent::Done && e.code == -1; }));
        // Its Parse reply is awaited, so it is not still pending for later tests.
        QVERIFY(EngineLibrary::waitFor(c, EngineEvent::Parse));
    }

private:
    EngineLibrary m_engine;
    TestHttpServer m_server;
    QTemporaryDir m_dir;
    QByteArray m_small;
    QByteArray m_large;
};

ZINTRA_TEST_MAIN(EngineTransfersTest)
#include "tst_enginetransfers.moc"
