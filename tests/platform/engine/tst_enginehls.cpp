// HLS downloads of the real engine library against the local test server:
// the audio of a master playlist.
#include "enginelibrary.h"
#include "hlsencryption.h"

#include "support/fixtures.h"
#include "support/testhome.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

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

private:
    EngineLibrary m_engine;
    TestHttpServer m_server;
    QTemporaryDir m_dir;
};

ZINTRA_TEST_MAIN(EngineHlsTest)
#include "tst_enginehls.moc"
