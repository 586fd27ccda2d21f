// HLS downloads of the real engine library against the local test server:
// the audio of a master playlist, connections added while a capped server
// pays for them with the file written in order, the first segment asked
// for first, and keys that do not decrypt.
#include "enginelibrary.h"
#include "hlsencryption.h"

#include "support/fixtures.h"
#include "support/testhome.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

namespace {
// Kind flags passed to downloadFile: an HLS download that wants audio, or one that wants video.
constexpr int kAudioHls = SPINDRAL_KIND_AUDIO | SPINDRAL_KIND_HLS;
constexpr int kVideoHls = SPINDRAL_KIND_VIDEO | SPINDRAL_KIND_HLS;
const QByteArray kPlaylistType = "application/vnd.apple.mpegurl";

// True once the task has any State event, or the Done event with code -1. The wait therefore stops
// on success and on failure alike, so callers check finished() or failed() afterwards to tell
// which.
bool ended(int id)
{
    for (const EngineEvent &e : EngineLibrary::events(id)) {
        if (e.type == EngineEvent::State || (e.type == EngineEvent::Done && e.code == -1))
            return true;
    }
    return false;
}

// Done with code -1 stands for the whole task; other Done codes are counted per connection in the
// capped test below.
bool finished(int id)
{
    for (const EngineEvent &e : EngineLibrary::events(id, EngineEvent::Done)) {
        if (e.code == -1)
            return true;
    }
    return false;
}

bool failed(int id)
{
    for (const EngineEvent &e : EngineLibrary::events(id, EngineEvent::State)) {
        if (e.code == SPINDRAL_STATE_FAILED)
            return true;
    }
    return false;
}

// A media playlist of count segments under prefix; returns the segments
// joined.
QByteArray routeSegments(TestHttpServer &server, const QString &prefix, int count, int size, quint32 seed)
{
    QByteArray joined;
    QByteArray media = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n";
    // Each segment is drawn with seed + i, and the joined bytes are exactly what a correct
    // download writes.
    for (int i = 0; i < count; ++i) {
        const QByteArray segment = randomBytes(size, seed + quint32(i));
        joined += segment;
        server.route(QString("%1/seg%2.ts").arg(prefix).arg(i), HttpResponse::text(segment, "video/mp2t"));
        // Segment URIs are relative, so they resolve against the playlist's own folder under
        // prefix.
        media += "#EXTINF:1.0,\nseg" + QByteArray::number(i) + ".ts\n";
    }
    media += "#EXT-X-ENDLIST\n";
    server.route(prefix + "/index.m3u8", HttpResponse::text(media, kPlaylistType));
    return joined;
}
} // namespace

class EngineHlsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(m_engine.load(), qPrintable(m_engine.errorString()));
        QVERIFY(m_server.start());
        QVERIFY(m_dir.isValid());
        m_engine.setDownloadTask(6);
    }

    void audioOfAMasterIsItsDefaultRendition()
    {
        // The audio-only variant carries other sound than the rendition a
        // viewer hears by default.
        const QByteArray variant = routeSegments(m_server, "/ma/variant", 2, 5000, 10);
        // Two segments of 6000 bytes make 12000, against 10000 for the audio-only variant, so the
        // size comparison alone tells them apart.
        const QByteArray english = routeSegments(m_server, "/ma/en", 2, 6000, 20);
        // The German and video renditions are routed too, so a wrong choice downloads other bytes
        // instead of failing on a missing route.
        routeSegments(m_server, "/ma/de", 2, 7000, 30);
        routeSegments(m_server, "/ma/video", 2, 8000, 40);
        // Both variants use audio group a, in which English is the only rendition with
        // DEFAULT=YES.
        m_server.route("/ma/master.m3u8", HttpResponse::text(
            "#EXTM3U\n"
            "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a\",LANGUAGE=\"de\",NAME=\"Deutsch\",DEFAULT=NO,URI=\"de/index.m3u8\"\n"
            "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a\",LANGUAGE=\"en\",NAME=\"English\",DEFAULT=YES,URI=\"en/index.m3u8\"\n"
            "#EXT-X-STREAM-INF:BANDWIDTH=2000000,RESOLUTION=1280x720,CODECS=\"avc1.4d401f,mp4a.40.2\",AUDIO=\"a\"\n"
            "video/index.m3u8\n"
            "#EXT-X-STREAM-INF:BANDWIDTH=128000,CODECS=\"mp4a.40.2\",AUDIO=\"a\"\nvariant/index.m3u8\n",
            kPlaylistType));
        const QString target = m_dir.filePath("master-audio.aac");
        const int id = m_engine.downloadFile(m_server.url("/ma/master.m3u8").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, kAudioHls, 0, "");
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &) { return ended(id); }, 60000));
        QVERIFY(finished(id));
        QCOMPARE(testsupport::readFile(target).size(), english.size());
        QVERIFY(testsupport::readFile(target) == english);
        // The audio-only variant's playlist must not even be fetched.
        QCOMPARE(m_server.requestCount("/ma/variant/index.m3u8"), 0);
        // Guards the size comparison above: it only tells the renditions apart while their sizes
        // differ.
        QVERIFY(variant.size() != english.size());
    }

    void connectionsRiseOnACappedServerWritingInOrder()
    {
        // Each connection is capped, so more of them make it faster. An
        // answer lasts at least 250 ms at the cap: the requests that begin
        // within a shorter window are all under way at its end.
        constexpr int kSegmentBytes = 48 * 1024;
        // At this cap a 48 KiB answer takes 250 ms, which is longer than the 200 ms window.
        constexpr int kCap = 192 * 1024;
        constexpr qint64 kWindowMs = 200;
        // Shared with route handlers that may run on other threads than the test. The mutex guards
        // ms, and shared_ptr keeps the struct alive as long as any route holds it.
        struct Starts
        {
            QMutex mutex;
            QElapsedTimer clock;
            QList<qint64> ms;
        };
        const auto starts = std::make_shared<Starts>();
        starts->clock.start();
        QByteArray joined;
        QByteArray media = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n";
        for (int i = 0; i < 64; ++i) {
            const QByteArray segment = randomBytes(kSegmentBytes, 100 + quint32(i));
            joined += segment;
            m_server.route(QString("/capped/seg%1.ts").arg(i), [starts, segment](const RecordedRequest &) {
                {
                    QMutexLocker lock(&starts->mutex);
                    // The time is read under the lock, so ms stays in nondecreasing order, which
                    // the window count below relies on.
                    starts->ms << starts->clock.elapsed();
                }
                HttpResponse response = HttpResponse::text(segment, "video/mp2t");
                response.bytesPerSecond = kCap;
                return response;
            });
            media += "#EXTINF:1.0,\nseg" + QByteArray::number(i) + ".ts\n";
        }
        media += "#EXT-X-ENDLIST\n";
        m_server.route("/capped/index.m3u8", HttpResponse::text(media, kPlaylistType));
        const QString target = m_dir.filePath("capped.ts");
        const int id = m_engine.downloadFile(m_server.url("/capped/index.m3u8").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, kVideoHls, 0, "");
        bool inOrder = true;
        // Polling instead of waiting on events lets the file be sampled again and again while it
        // grows. A single sample that is not a prefix of joined leaves inOrder false for good.
        QVERIFY(QTest::qWaitFor(
            [&] {
                // What is in the file is always the start of the whole.
                inOrder = inOrder && joined.startsWith(testsupport::readFile(target));
                return ended(id);
            },
            120000));
        QVERIFY(finished(id));
        QVERIFY(inOrder);
        QVERIFY(testsupport::readFile(target) == joined);
        int peak = 0;
        {
            QMutexLocker lock(&starts->mutex);
            QCOMPARE(starts->ms.size(), 64);
            // For each start, counts it and the following starts less than 200 ms after it. For
            // example, starts at 0, 50, 120 and 260 ms give 3 for the first. The largest count is
            // how many requests were under way together.
            for (int i = 0; i < starts->ms.size(); ++i) {
                int within = 0;
                for (int j = i; j < starts->ms.size() && starts->ms.at(j) - starts->ms.at(i) < kWindowMs; ++j)
                    ++within;
                peak = qMax(peak, within);
            }
        }
        // More than 4 shows that connections were added; 16 is the most the test accepts.
        QVERIFY2(peak > 4 && peak <= 16, qPrintable(QString::number(peak)));
        // Every connection the task used reports, and ends once.
        QSet<int> threads;
        // Progress events with a code of 1 or more are taken as connection numbers.
        for (const EngineEvent &e : EngineLibrary::events(id, EngineEvent::Progress)) {
            if (e.code >= 1)
                threads.insert(e.code);
        }
        QVERIFY2(threads.size() > 4 && threads.size() <= 16, qPrintable(QString::number(threads.size())));
        // Each connection number must appear on exactly one Done event.
        for (const int thread : threads) {
            int done = 0;
            for (const EngineEvent &e : EngineLibrary::events(id, EngineEvent::Done))
                done += e.code == thread ? 1 : 0;
            QCOMPARE(done, 1);
        }
    }

    void firstSegmentIsAskedForFirst()
    {
        // The first segment answers late; no later one may be asked for
        // before its bytes are in the file.
        struct Seen
        {
            QMutex mutex;
            QList<qint64> sizes;
        };
        const QString target = m_dir.filePath("first.ts");
        const auto seen = std::make_shared<Seen>();
        QByteArray joined;
        QByteArray media = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n";
        for (int i = 0; i < 8; ++i) {
            const QByteArray segment = randomBytes(64 * 1024, 300 + quint32(i));
            joined += segment;
            m_server.route(QString("/first/seg%1.ts").arg(i), [seen, target, i, segment](const RecordedRequest &) {
                HttpResponse response = HttpResponse::text(segment, "video/mp2t");
                if (i == 0) {
                    // Segment 0 waits 300 ms and then needs about 250 ms for its 64 KiB at 256
                    // KiB/s, which leaves time for later segments to be asked for too early.
                    response.delayMs = 300;
                    response.bytesPerSecond = 256 * 1024;
                } else {
                    QMutexLocker lock(&seen->mutex);
                    // Records how much of the file existed when a later segment was asked for;
                    // QFileInfo gives 0 while the file does not exist.
                    seen->sizes << QFileInfo(target).size();
                }
                return response;
            });
            media += "#EXTINF:1.0,\nseg" + QByteArray::number(i) + ".ts\n";
        }
        media += "#EXT-X-ENDLIST\n";
        m_server.route("/first/index.m3u8", HttpResponse::text(media, kPlaylistType));
        // Cleared so that request 0 is the playlist and request 1 must be the first segment.
        m_server.clearRequests();
        const int id = m_engine.downloadFile(m_server.url("/first/index.m3u8").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, kVideoHls, 0, "");
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &) { return ended(id); }, 60000));
        QVERIFY(finished(id));
        QVERIFY(testsupport::readFile(target) == joined);
        QStringList asked;
        for (const RecordedRequest &r : m_server.requests())
            asked << r.path;
        QCOMPARE(asked.value(1), QString("/first/seg0.ts"));
        QMutexLocker lock(&seen->mutex);
        // One size for each of segments 1 to 7.
        QCOMPARE(seen->sizes.size(), 7);
        for (const qint64 size : seen->sizes)
            QVERIFY2(size > 0, "a later segment was asked for before the first one's bytes came");
    }

    void failedDecryptionLeavesNothing_data()
    {
        QTest::addColumn<bool>("wrongKey"); // else the cipher text is cut short of a block
        QTest::newRow("wrong key") << true;
        QTest::newRow("cipher text cut") << false;
    }

    void failedDecryptionLeavesNothing()
    {
        QFETCH(bool, wrongKey);
        const QString prefix = wrongKey ? "/crypt/key" : "/crypt/cut";
        const QByteArray key = randomBytes(16, 500);
        const QByteArray iv = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        // A clear segment goes into the file first; the encrypted one fails.
        const QByteArray clear = randomBytes(300 * 1024, 501);
        // 200 KiB + 5 = 204805 bytes pad to 204816; chopping 7 leaves 204809, which is not a
        // multiple of 16.
        const QByteArray secret = randomBytes(200 * 1024 + 5, 502);
        QByteArray cipher = aes128Cbc(secret, key, iv);
        if (!wrongKey)
            cipher.chop(7);
        m_server.route(prefix + "/seg0.ts", HttpResponse::text(clear, "video/mp2t"));
        m_server.route(prefix + "/seg1.ts", HttpResponse::text(cipher, "video/mp2t"));
        // In the wrong-key row the key served is drawn with another seed, so it does not match the
        // one seg1 was sealed with. In the other row the key is right and only the length is bad.
        m_server.route(prefix + "/key.bin", HttpResponse::text(wrongKey ? randomBytes(16, 503) : key, "application/octet-stream"));
        // The KEY tag sits between the two segments, so seg0 is clear and only seg1 is encrypted,
        // with an explicit IV equal to iv above.
        m_server.route(prefix + "/index.m3u8", HttpResponse::text(
            "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4,\nseg0.ts\n"
            "#EXT-X-KEY:METHOD=AES-128,URI=\"key.bin\",IV=0x00112233445566778899aabbccddeeff\n#EXTINF:4,\nseg1.ts\n"
            "#EXT-X-ENDLIST\n",
            kPlaylistType));
        const QString target = m_dir.filePath(wrongKey ? "wrongkey.ts" : "cut.ts");
        const int id = m_engine.downloadFile(m_server.url(prefix + "/index.m3u8").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, kVideoHls, 0, "");
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &) { return ended(id); }, 60000));
        QVERIFY(failed(id));
        QVERIFY(!finished(id));
        // The 300 KiB clear segment, already written before seg1 failed, must not remain in the
        // file.
        QCOMPARE(QFileInfo(target).size(), qint64(0));

        // Put right on the server, a retry by hand starts over and gives
        // the whole file.
        m_server.route(prefix + "/key.bin", HttpResponse::text(key, "application/octet-stream"));
        m_server.route(prefix + "/seg1.ts", HttpResponse::text(aes128Cbc(secret, key, iv), "video/mp2t"));
        // Without clearing, ended() would see the earlier failure's State event and the wait would
        // return at once.
        EngineLibrary::clearEvents();
        // Resumes the same id, which must start over rather than keep seg0's bytes and append to
        // them.
        m_engine.goonDownload(id);
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &) { return ended(id); }, 60000));
        QVERIFY(finished(id));
        QVERIFY(testsupport::readFile(target) == clear + secret);
    }

    void ivLongerThan128BitsIsRefused()
    {
        m_server.route("/iv/index.m3u8",
                       HttpResponse::text(testsupport::readFile(testsupport::fixturePath("engine/hls-long-iv.m3u8")), kPlaylistType));
        m_server.route("/iv/a.ts", HttpResponse::text(randomBytes(4096, 600), "video/mp2t"));
        m_server.route("/iv/key.bin", HttpResponse::text(randomBytes(16, 601), "application/octet-stream"));
        m_server.clearRequests();
        const QString target = m_dir.filePath("longiv.ts");
        const int id = m_engine.downloadFile(m_server.url("/iv/index.m3u8").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, kVideoHls, 0, "");
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &) { return ended(id); }, 60000));
        QVERIFY(failed(id));
        QCOMPARE(EngineLibrary::first(id, EngineEvent::Begin).code, 3007);
        // Neither the segment nor the key is requested, so the playlist is refused before anything
        // it names is fetched.
        QCOMPARE(m_server.requestCount("/iv/a.ts"), 0);
        QCOMPARE(m_server.requestCount("/iv/key.bin"), 0);
        QCOMPARE(QFileInfo(target).size(), qint64(0));
    }

private:
    EngineLibrary m_engine;
    TestHttpServer m_server;
    QTemporaryDir m_dir;
};

ZINTRA_TEST_MAIN(EngineHlsTest)
#include "tst_enginehls.moc"
