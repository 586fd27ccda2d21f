// HLS downloads of the real engine library against the local test server:
// the audio of a master playlist and keys that do not decrypt.
#include "enginelibrary.h"
#include "hlsencryption.h"

#include "support/fixtures.h"
#include "support/testhome.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {
constexpr int kAudioHls = SPINDRAL_KIND_AUDIO | SPINDRAL_KIND_HLS;
constexpr int kVideoHls = SPINDRAL_KIND_VIDEO | SPINDRAL_KIND_HLS;
const QByteArray kPlaylistType = "application/vnd.apple.mpegurl";

bool ended(int id)
{
    for (const EngineEvent &e : EngineLibrary::events(id)) {
        if (e.type == EngineEvent::State || (e.type == EngineEvent::Done && e.code == -1))
            return true;
    }
    return false;
}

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

// A media playlist of count segments under prefix, each routed with the
// given answer; returns the segments joined.
QByteArray routeSegments(TestHttpServer &server, const QString &prefix, int count, int size, quint32 seed,
                         const std::function<void(HttpResponse &)> &shape = {})
{
    QByteArray joined;
    QByteArray media = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray segment = randomBytes(size, seed + quint32(i));
        joined += segment;
        HttpResponse response = HttpResponse::text(segment, "video/mp2t");
        if (shape)
            shape(response);
        server.route(QString("%1/seg%2.ts").arg(prefix).arg(i), response);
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
        const QByteArray english = routeSegments(m_server, "/ma/en", 2, 6000, 20);
        routeSegments(m_server, "/ma/de", 2, 7000, 30);
        routeSegments(m_server, "/ma/video", 2, 8000, 40);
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
        QCOMPARE(m_server.requestCount("/ma/variant/index.m3u8"), 0);
        QVERIFY(variant.size() != english.size());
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
        const QByteArray secret = randomBytes(200 * 1024 + 5, 502);
        QByteArray cipher = aes128Cbc(secret, key, iv);
        if (!wrongKey)
            cipher.chop(7);
        m_server.route(prefix + "/seg0.ts", HttpResponse::text(clear, "video/mp2t"));
        m_server.route(prefix + "/seg1.ts", HttpResponse::text(cipher, "video/mp2t"));
        m_server.route(prefix + "/key.bin", HttpResponse::text(wrongKey ? randomBytes(16, 503) : key, "application/octet-stream"));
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
        QCOMPARE(QFileInfo(target).size(), qint64(0));

        // Put right on the server, a retry by hand starts over and gives
        // the whole file.
        m_server.route(prefix + "/key.bin", HttpResponse::text(key, "application/octet-stream"));
        m_server.route(prefix + "/seg1.ts", HttpResponse::text(aes128Cbc(secret, key, iv), "video/mp2t"));
        EngineLibrary::clearEvents();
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
