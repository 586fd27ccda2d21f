// The real engine library against a hostile local server: replies past
// their cap, playlists built to confuse the joiner, and the program's own
// link marks, which no site may see.
#include "enginelibrary.h"

#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
// MIME type sent with every playlist route in this file, so the engine sees each reply as an HLS
// playlist.
const QByteArray kPlaylistType = "application/vnd.apple.mpegurl";

QString errorOf(const QByteArray &reply)
{
    // Reads the string at code.error in the reply's JSON; if the reply is not JSON or lacks either
    // level, Qt's empty defaults make it return an empty string, which never equals an expected
    // code.
    return QJsonDocument::fromJson(reply).object().value("code").toObject().value("error").toString();
}

// A VOD playlist of at least minBytes.
QByteArray vodPlaylist(int minBytes)
{
    QByteArray text = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-PLAYLIST-TYPE:VOD\n";
    const QByteArray signature = "?sig=" + QByteArray(200, 's');
    // The test is on size before each entry is added, so the loop stops as soon as minBytes is
    // reached or passed.
    for (int i = 0; text.size() < minBytes; ++i)
        text += "#EXTINF:2.000,\nsegment-" + QByteArray::number(i) + ".ts" + signature + '\n';
    // The end tag is appended after the size loop, so every playlist built here is a finished VOD
    // whatever its length.
    return text + "#EXT-X-ENDLIST\n";
}

// True if any State event of the task carries code 64, the code every test in this file treats as
// a failed download.
bool hasFailedState(int id)
{
    for (const EngineEvent &e : EngineLibrary::events(id, EngineEvent::State)) {
        if (e.code == 64)
            return true;
    }
    return false;
}

// Counts only Done events with code -1, the whole-task end; Done events for single connections
// carry their own index and are not counted.
int countDone(int id)
{
    int count = 0;
    for (const EngineEvent &e : EngineLibrary::events(id, EngineEvent::Done))
        count += e.code == -1 ? 1 : 0;
    return count;
}
} // namespace

class EngineParseHostileTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The whole class depends on the library and server started here; a load failure stops the
        // run and prints the library's own error text.
        QVERIFY2(m_engine.load(), qPrintable(m_engine.errorString()));
        QVERIFY(m_server.start());
        // Two random segments of different sizes (3000 and 4000 bytes), so a joined file also
        // proves the order of its parts.
        m_segments = {randomBytes(3000, 71), randomBytes(4000, 72)};
        m_server.route("/hls/a.ts", HttpResponse::text(m_segments.at(0), "video/mp2t"));
        m_server.route("/hls/b.ts", HttpResponse::text(m_segments.at(1), "video/mp2t"));
    }

    void playlistSizes_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("error");
        // About 53,000 segments: a playlist far larger than a page may be, but still under the
        // playlist cap, and expected to parse.
        QTest::newRow("long VOD past the page cap") << 12 * 1024 * 1024 << "0000";
        // One byte past 64 MiB, so the reply must carry error 3008 instead of a result.
        QTest::newRow("past the playlist cap") << 64 * 1024 * 1024 + 1 << "3008";
    }

    void playlistSizes()
    {
        QFETCH(int, bytes);
        QFETCH(QString, error);
        // Lives until the function returns, so its setting covers the parse below.
        YtDlpChoice off("none");
        m_server.route("/sized/index.m3u8", HttpResponse::text(vodPlaylist(bytes), kPlaylistType));
        const int id = m_engine.parseUtubedlUrl(m_server.url("/sized/index.m3u8").toEncoded().constData(), "");
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Parse, 60000));
        const EngineEvent reply = EngineLibrary::first(id, EngineEvent::Parse);
        // The reply's own code is 200 in both rows; success or the cap error is read from the JSON
        // inside it.
        QCOMPARE(reply.code, 200);
        QCOMPARE(errorOf(reply.text), error);
        // Only the successful row has data to inspect.
        if (error == "0000") {
            const QJsonObject data = QJsonDocument::fromJson(reply.text).object().value("data").toObject();
            // All those segments still make a single video entry.
            QCOMPARE(data.value("videos").toArray().size(), 1);
            // The end marker was read: a VOD with its full duration, not a live stream.
            QVERIFY(data.value("info").toObject().value("duration").toString().count(':') == 2);
        }
    }

    void playlistPastTheCapFailsItsDownload()
    {
        // Same size as the capped row of playlistSizes, but handed straight to a download instead
        // of a parse.
        m_server.route("/huge/index.m3u8", HttpResponse::text(vodPlaylist(64 * 1024 * 1024 + 1), kPlaylistType));
        const QString target = m_dir.filePath("huge.ts");
        const int id = m_engine.downloadFile(m_server.url("/huge/index.m3u8").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 2 | 4, 0, "");
        // A failed task ends with a State event, so that is the event awaited, not a Done.
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &e) { return e.id == id && e.type == EngineEvent::State; }, 60000));
        QVERIFY(hasFailedState(id));
        QCOMPARE(countDone(id), 0);
        QCOMPARE(m_server.requestCount("/hls/a.ts"), 0);
    }

    void pagePastItsCapIsNoVideo()
    {
        YtDlpChoice off("none");
        // The page starts like a good one; only its whole text counts.
        const QByteArray page = "<html><body><video src=\"/media/a.mp4\"></video>" + QByteArray(9 * 1024 * 1024, ' ') + "</body></html>";
        m_server.route("/big.html", HttpResponse::text(page, "text/html"));
        const int id = m_engine.parseUtubedlUrl(m_server.url("/big.html").toEncoded().constData(), "");
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Parse, 60000));
        const EngineEvent reply = EngineLibrary::first(id, EngineEvent::Parse);
        // Over 9 MiB of page text is past the page cap, so the video tag at its start is ignored
        // and the reply carries error 3008.
        QCOMPARE(errorOf(reply.text), QString("3008"));
        // No string in the reply ends with the page's own link, so the page is not offered as a
        // result either.
        QVERIFY(!reply.text.contains("big.html\""));
    }

    void hostilePlaylistDownloads_data()
    {
        QTest::addColumn<QByteArray>("playlist");
        QTest::addColumn<bool>("joined");
        // The UTF-8 byte-order mark before #EXTM3U must be skipped; this is the only row expected
        // to join both segments.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF#EXTM3U\n#EXTINF:2,\na.ts\n#EXTINF:2,\nb.ts\n#EXT-X-ENDLIST\n") << true;
        QTest::newRow("map without URI") << QByteArray("#EXTM3U\n#EXT-X-MAP:BYTERANGE=\"64@0\"\n#EXTINF:2,\na.ts\n#EXT-X-ENDLIST\n") << false;
        QTest::newRow("no segments") << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-ENDLIST\n") << false;
        // 9223372036854775807 is the largest signed 64-bit value, so the range's length plus its
        // offset cannot be computed without overflow.
        QTest::newRow("byte range past 64 bits") << QByteArray("#EXTM3U\n#EXTINF:2,\n#EXT-X-BYTERANGE:9223372036854775807@9223372036854775807\na.ts\n#EXT-X-ENDLIST\n")
                                                 << false;
        // The second segment's sequence number would be one past the largest signed 64-bit value.
        QTest::newRow("media sequence at the top") << QByteArray("#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:9223372036854775807\n#EXTINF:2,\na.ts\n#EXTINF:2,\nb.ts\n#EXT-X-ENDLIST\n")
                                                   << false;
    }

    void hostilePlaylistDownloads()
    {
        QFETCH(QByteArray, playlist);
        QFETCH(bool, joined);
        // Each row replaces the playlist at the same path, so later rows never see an earlier
        // row's text.
        m_server.route("/hls/index.m3u8", HttpResponse::text(playlist, kPlaylistType));
        // The data tag names the file, with spaces made dashes, e.g. hostile-byte-order-mark.ts,
        // so rows never share a target.
        const QString target = m_dir.filePath(QString("hostile-%1.ts").arg(QTest::currentDataTag()).replace(' ', '-'));
        const int id = m_engine.downloadFile(m_server.url("/hls/index.m3u8").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 2 | 4, 0, "");
        // Either a State event (failure) or the whole-task Done (success) ends the wait; the
        // checks below decide which was right.
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &e) {
            return e.id == id && (e.type == EngineEvent::State || (e.type == EngineEvent::Done && e.code == -1));
        }, 30000));
        // A row must fail exactly when it is not expected to join, and a failed row must report no
        // whole-task Done.
        QCOMPARE(hasFailedState(id), !joined);
        QCOMPARE(countDone(id), joined ? 1 : 0);
        const QByteArray written = testsupport::readFile(target);
        // Never the playlist text in the media file, never an empty success.
        QVERIFY(!written.contains("#EXT"));
        if (joined)
            QCOMPARE(written, m_segments.at(0) + m_segments.at(1));
    }

    void ownMarksNeverReachTheSite_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QByteArray>("seen");
        QTest::newRow("search mark after a query") << "/marked.html?v=1&QuillarSearch=1" << QByteArray("/marked.html?v=1");
        // Spaces around the equals sign must not hide the mark.
        QTest::newRow("search mark with spaces") << "/marked.html?v=2&QuillarSearch = 1" << QByteArray("/marked.html?v=2");
        // With the mark removed from the front, the query keeps its question mark and the next
        // item with no stray ampersand.
        QTest::newRow("list mark before another item") << "/marked.html?QuillarList=1&v=3" << QByteArray("/marked.html?v=3");
        QTest::newRow("both marks") << "/marked.html?v=4&QuillarList=1&QuillarSearch=1" << QByteArray("/marked.html?v=4");
        // A parameter whose value differs from the mark's is passed on unchanged.
        QTest::newRow("a look-alike item stays") << "/marked.html?QuillarSearch=10" << QByteArray("/marked.html?QuillarSearch=10");
    }

    void ownMarksNeverReachTheSite()
    {
        QFETCH(QString, link);
        QFETCH(QByteArray, seen);
        // The page holds one video tag, so every row can parse successfully.
        m_server.route("/marked.html", HttpResponse::text("<html><video src=\"/hls/a.ts\"></video></html>", "text/html"));
        // Drops requests from earlier rows, so the loop below judges only this row's fetches.
        m_server.clearRequests();
        // The engine's own fetch and, where it is installed, yt-dlp's.
        const int id = m_engine.parseUtubedlUrl((m_server.baseUrl() + link).toUtf8().constData(), "");
        // Two minutes, as yt-dlp, where installed, may run too.
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Parse, 120000));
        QCOMPARE(errorOf(EngineLibrary::first(id, EngineEvent::Parse).text), QString("0000"));
        const QList<RecordedRequest> requests = m_server.requests("/marked.html");
        // Without at least one request the loop below would pass with nothing checked.
        QVERIFY(!requests.isEmpty());
        for (const RecordedRequest &request : requests)
            QCOMPARE(request.target, seen);
    }

    void ownMarksNeverReachASearchedSite()
    {
        // This test needs yt-dlp on the PATH; without it the test is skipped, not failed.
        if (QStandardPaths::findExecutable("yt-dlp").isEmpty())
            QSKIP("yt-dlp is not installed");
        m_server.route("/list.html", HttpResponse::text("<html><title>Two</title><video src=\"/hls/a.ts\"></video>"
                                                        "<video src=\"/hls/b.ts\"></video></html>", "text/html"));
        m_server.clearRequests();
        // Both marks after a real item, so the site must see the link with only p=1.
        const QString link = m_server.baseUrl() + "/list.html?p=1&QuillarList=1&QuillarSearch=1";
        const int id = m_engine.search(link.toUtf8().constData(), "");
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Search, 120000));
        QCOMPARE(errorOf(EngineLibrary::first(id, EngineEvent::Search).text), QString("0000"));
        const QList<RecordedRequest> requests = m_server.requests("/list.html");
        QVERIFY(!requests.isEmpty());
        for (const RecordedRequest &request : requests)
            QCOMPARE(request.target, QByteArray("/list.html?p=1"));
    }

private:
    EngineLibrary m_engine;
    TestHttpServer m_server;
    QTemporaryDir m_dir;
    // The plain segment bytes, kept for comparison with joined files.
    QList<QByteArray> m_segments;
};

ZINTRA_TEST_MAIN(EngineParseHostileTest)
#include "tst_engineparsehostile.moc"
