// Parsing page links, page requests, searches and keyword history of the
// real engine library against the local test server (yt-dlp's generic
// extractor works offline on pages from 127.0.0.1).
#include "enginelibrary.h"

#include "support/testhttpserver.h"
#include "support/fixtures.h"
#include "support/testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
// Invalid JSON, or a top-level array, gives an empty object, so lookups on it return empty values.
QJsonObject json(const QByteArray &text) { return QJsonDocument::fromJson(text).object(); }

// The successful cases expect "0000". A reply without code.error gives an empty string, which
// searchOfUnknownSiteAnswersAnError also treats as a failure.
QString errorOf(const QJsonObject &root) { return root.value("code").toObject().value("error").toString(); }

// testsrc and sine run forever without a duration, so -t 2 ends the clip at 2 seconds. The 320x240
// size is why the tests expect a "240p" note and a quality of 240.
bool makeClip(const QString &path)
{
    const int rc = QProcess::execute("ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                                "testsrc=size=320x240:rate=10", "-f", "lavfi", "-i", "sine=frequency=440",
                                                "-t", "2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", path});
    return rc == 0;
}
} // namespace

class EngineParseTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(m_engine.load(), qPrintable(m_engine.errorString()));
        QVERIFY(m_server.start());
        QVERIFY(makeClip(m_dir.filePath("clip.mp4")));
        m_server.route("/media/clip.mp4", HttpResponse::file(m_dir.filePath("clip.mp4"), "video/mp4"));
        // The same clip served under a path without a file extension.
        m_server.route("/download", HttpResponse::file(m_dir.filePath("clip.mp4"), "video/mp4"));
        // Served as audio/mpeg but holds 2000 'x' bytes, not MP3 data. The tests only check its
        // URL and extension.
        m_server.route("/media/song.mp3", HttpResponse::text(QByteArray(2000, 'x'), "audio/mpeg"));
        m_server.route("/page.html", HttpResponse::text(testsupport::readFile(testsupport::fixturePath("engine/page.html")), "text/html; charset=utf-8"));
        m_server.route("/subs/clip.en.vtt", HttpResponse::text("WEBVTT\n\n00:00.000 --> 00:01.000\nHi\n", "text/vtt"));
        m_server.route("/plain.html", HttpResponse::text("<html><body><p>Nothing to see</p></body></html>", "text/html"));
        // The third argument sets the HTTP status: 403 here and 429 for /busy.html, used for the
        // refusal cases.
        m_server.route("/private.html", HttpResponse::text("<html>Sign in first</html>", "text/html", 403));
        m_server.route("/busy.html", HttpResponse::text("slow down", "text/html", 429));
        m_server.route("/list.html", HttpResponse::text(
            "<html><head><title>Two clips</title></head><body><video src=\"media/clip.mp4\"></video>"
            "<video src=\"download\"></video></body></html>", "text/html"));
    }

    void directMediaLink()
    {
        const QByteArray url = m_server.url("/media/clip.mp4").toEncoded();
        const int id = m_engine.parseUtubedlUrl(url.constData(), "");
        QVERIFY(id > 0);
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Parse, 60000));
        const EngineEvent reply = EngineLibrary::first(id, EngineEvent::Parse);
        // The reply must arrive with HTTP-style code 200 and not on the thread that called
        // parseUtubedlUrl.
        QCOMPARE(reply.code, 200);
        QVERIFY(!reply.onCallingThread);
        const QJsonObject root = json(reply.text);
        QCOMPARE(errorOf(root), QString("0000"));
        const QJsonObject data = root.value("data").toObject();
        const QJsonArray videos = data.value("videos").toArray();
        QCOMPARE(videos.size(), 1);
        const QJsonObject video = videos.first().toObject();
        QCOMPARE(video.value("url").toString(), QString(url));
        QCOMPARE(video.value("ext").toString(), QString("mp4"));
        // Both fields come from the clip itself: "240p" from its 240-pixel height and "00:02" from
        // its 2-second length in mm:ss. The title "clip" is the file name without its extension.
        QCOMPARE(video.value("formatNote").toString(), QString("240p"));
        QCOMPARE(video.value("hd").toBool(), false);
        QCOMPARE(video.value("audio_exist").toBool(), true);
        QVERIFY(!video.value("fileSize").toString().isEmpty());
        QCOMPARE(data.value("info").toObject().value("title").toString(), QString("clip"));
        QCOMPARE(data.value("info").toObject().value("duration").toString(), QString("00:02"));
        // The clip's sound stays inside the video entry, as audio_exist shows, so no separate
        // audio entry is expected.
        QVERIFY(data.value("audios").toArray().isEmpty());
    }

    void htmlPageWithOwnScan()
    {
        // The YtDlpChoice of "none" lives for the whole test, so this case is expected to be
        // answered by the engine's own page scan.
        YtDlpChoice off("none");
        const QByteArray url = m_server.url("/page.html").toEncoded();
        const int id = m_engine.parseUtubedlUrl(url.constData(), "");
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Parse, 60000));
        const EngineEvent reply = EngineLibrary::first(id, EngineEvent::Parse);
        QCOMPARE(reply.code, 200);
        const QJsonObject root = json(reply.text);
        QCOMPARE(errorOf(root), QString("0000"));
        const QJsonObject data = root.value("data").toObject();
        // Links in the page are expected as absolute URLs on this server, so every comparison
        // below prefixes the server's base URL.
        const QString base = m_server.baseUrl();

        const QJsonArray videos = data.value("videos").toArray();
        QCOMPARE(videos.size(), 1);
        QCOMPARE(videos.first().toObject().value("url").toString(), base + "/media/clip.mp4");
        QCOMPARE(videos.first().toObject().value("formatNote").toString(), QString("240p"));
        const QJsonArray audios = data.value("audios").toArray();
        QCOMPARE(audios.size(), 1);
        QCOMPARE(audios.first().toObject().value("url").toString(), base + "/media/song.mp3");
        QCOMPARE(audios.first().toObject().value("ext").toString(), QString("mp3"));

        QStringList images;
        for (const QJsonValue &v : data.value("images").toArray())
            images << v.toObject().value("url").toString();
        // The images must come in this exact order, and the cover also serves as info.thumbnail.
        QCOMPARE(images, QStringList({base + "/pictures/cover.jpg", base + "/pictures/photo.png"}));

        const QJsonArray subtitles = data.value("subtitles").toArray();
        QCOMPARE(subtitles.size(), 1);
        QCOMPARE(subtitles.first().toObject().value("abbr").toString(), QString("en"));
        QCOMPARE(subtitles.first().toObject().value("showname").toString(), QString("English"));
        QCOMPARE(subtitles.first().toObject().value("url").toString(), base + "/subs/clip.en.vtt");

        const QJsonObject info = data.value("info").toObject();
        QCOMPARE(info.value("title").toString(), QString("Evening & Lights"));
        QCOMPARE(info.value("thumbnail").toString(), base + "/pictures/cover.jpg");
        QCOMPARE(data.value("meta").toObject().value("title").toString(), QString("Evening & Lights"));
    }

    void htmlPageThroughYtDlp()
    {
        // The test is skipped when yt-dlp is not on PATH. It waits 120 s because an external
        // extractor runs.
        if (QStandardPaths::findExecutable("yt-dlp").isEmpty())
            QSKIP("yt-dlp is not installed");
        const QByteArray url = m_server.url("/page.html").toEncoded();
        const int id = m_engine.parseUtubedlUrl(url.constData(), "");
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Parse, 120000));
        const QJsonObject root = json(EngineLibrary::first(id, EngineEvent::Parse).text);
        QCOMPARE(errorOf(root), QString("0000"));
        const QJsonObject data = root.value("data").toObject();
        QStringList urls;
        for (const QJsonValue &v : data.value("videos").toArray())
            urls << v.toObject().value("url").toString();
        // Only membership is checked, because the extractor may list more entries than the page
        // scan. On failure the message prints the whole reply.
        QVERIFY2(urls.contains(m_server.baseUrl() + "/media/clip.mp4"), qPrintable(QJsonDocument(root).toJson()));
        const QJsonArray subtitles = data.value("subtitles").toArray();
        QCOMPARE(subtitles.size(), 1);
        QCOMPARE(subtitles.first().toObject().value("abbr").toString(), QString("en"));
        QCOMPARE(subtitles.first().toObject().value("url").toString(), m_server.baseUrl() + "/subs/clip.en.vtt");
    }

    void siteRefusalsAndFailures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<QString>("error");
        // A 403 from the site still yields reply code 200, with error "10003" in the JSON. A 404
        // yields reply code 404, and a page with no media yields 200 with "3008".
        QTest::newRow("forbidden asks for login") << "/private.html" << 200 << "10003";
        QTest::newRow("missing page") << "/gone.html" << 404 << "404";
        QTest::newRow("page without media") << "/plain.html" << 200 << "3008";
    }

    void siteRefusalsAndFailures()
    {
        QFETCH(QString, path);
        QFETCH(int, httpCode);
        QFETCH(QString, error);
        YtDlpChoice off("none");
        const QByteArray url = m_server.url(path).toEncoded();
        const int id = m_engine.parseUtubedlUrl(url.constData(), "");
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Parse, 60000));
        const EngineEvent reply = EngineLibrary::first(id, EngineEvent::Parse);
        QCOMPARE(reply.code, httpCode);
        const QJsonObject code = json(reply.text).value("code").toObject();
        QCOMPARE(code.value("error").toString(), error);
        // The server does not redirect, so source_url and redirect_url both equal the requested
        // URL.
        if (error == "10003") {
            QCOMPARE(code.value("source_url").toString(), QString(url));
            QCOMPARE(code.value("redirect_url").toString(), QString(url));
        }
    }

    void loginCodeAlsoWithYtDlp()
    {
        if (QStandardPaths::findExecutable("yt-dlp").isEmpty())
            QSKIP("yt-dlp is not installed");
        // The recorded requests are cleared first, so the count below covers only this parse.
        m_server.clearRequests();
        const QByteArray url = m_server.url("/private.html").toEncoded();
        const int id = m_engine.parseUtubedlUrl(url.constData(), "session=abc");
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Parse, 120000));
        const QJsonObject code = json(EngineLibrary::first(id, EngineEvent::Parse).text).value("code").toObject();
        QCOMPARE(code.value("error").toString(), QString("10003"));
        // The cookies reached the site as given, from the engine and from yt-dlp.
        const QList<RecordedRequest> requests = m_server.requests("/private.html");
        // At least two requests must arrive, and every one of them must carry exactly the cookie
        // string passed to parseUtubedlUrl.
        QVERIFY(requests.size() >= 2);
        for (const RecordedRequest &request : requests)
            QCOMPARE(request.header("Cookie"), QByteArray("session=abc"));
    }

    void rateLimitOpensThePage()
    {
        YtDlpChoice off("none");
        const QByteArray url = m_server.url("/busy.html").toEncoded();
        const int id = m_engine.parseUtubedlUrl(url.constData(), "");
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Parse, 60000));
        const EngineEvent reply = EngineLibrary::first(id, EngineEvent::Parse);
        QCOMPARE(reply.code, 429);
        // For a 429 the Parse text is the requested URL itself, not JSON.
        QCOMPARE(reply.text, url);
    }

    void pageRequestBuildsDownloadRequest()
    {
        YtDlpChoice off("none");
        // The packed form is the page URL followed by key*value pairs, each introduced by a '"':
        // quality, type, subtitleLan and param.
        const QString packed = m_server.baseUrl() + "/page.html\"quality*720p\"type*video\"subtitleLan*en\"param*4711";
        const int id = m_engine.requestFromRemoteWwebServer(packed.toUtf8().constData(), "");
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Remote, 60000));
        const EngineEvent reply = EngineLibrary::first(id, EngineEvent::Remote);
        QCOMPARE(reply.code, 200);
        const QJsonObject request = json(reply.text);
        QCOMPARE(request.value("param").toString(), QString("4711"));
        QCOMPARE(request.value("ext").toString(), QString("mp4"));
        QCOMPARE(request.value("name").toString(), QString("Evening & Lights"));
        // downloadUrl is the page URL with the packed pairs stripped, and name is the page title.
        QCOMPARE(request.value("downloadUrl").toString(), m_server.baseUrl() + "/page.html");
        QCOMPARE(request.value("subtitles").toString(), m_server.baseUrl() + "/subs/clip.en.vtt");
        const QJsonObject info = request.value("downloadInfo").toObject();
        QCOMPARE(info.value("bit").toInt(), 2);
        QCOMPARE(info.value("video").toObject().value("link").toString(), m_server.baseUrl() + "/media/clip.mp4");
        // The quality is 240 even though 720p was asked for, because the page's only video is the
        // 240-pixel clip.
        QCOMPARE(info.value("video").toObject().value("quality").toInt(), 240);
        QCOMPARE(info.value("code").toObject().value("error").toString(), QString("0000"));
    }

    void pageRequestFailures()
    {
        YtDlpChoice off("none");
        const QString forbidden = m_server.baseUrl() + "/private.html\"quality*320k\"type*music\"subtitleLan*none\"param*12#audiotrack:de";
        // Both requests are issued before either wait, so they are in flight together. param
        // carries a '#' suffix here.
        const int login = m_engine.requestFromRemoteWwebServer(forbidden.toUtf8().constData(), "");
        const QString missing = m_server.baseUrl() + "/gone.html\"quality*720\"type*video\"subtitleLan*none\"param*13";
        const int gone = m_engine.requestFromRemoteWwebServer(missing.toUtf8().constData(), "");
        QVERIFY(EngineLibrary::waitFor(login, EngineEvent::Remote, 60000));
        QVERIFY(EngineLibrary::waitFor(gone, EngineEvent::Remote, 60000));

        const EngineEvent loginReply = EngineLibrary::first(login, EngineEvent::Remote);
        QCOMPARE(loginReply.code, 200);
        const QJsonObject request = json(loginReply.text);
        QCOMPARE(request.value("ext").toString(), QString());
        // Only the part of param before '#' is echoed, so "12#audiotrack:de" comes back as "12". A
        // refused page still gets a JSON request, with an empty ext and error "10003" under
        // downloadInfo.code.
        QCOMPARE(request.value("param").toString(), QString("12"));
        const QJsonObject code = request.value("downloadInfo").toObject().value("code").toObject();
        QCOMPARE(code.value("error").toString(), QString("10003"));
        QCOMPARE(code.value("source_url").toString(), m_server.baseUrl() + "/private.html");

        const EngineEvent goneReply = EngineLibrary::first(gone, EngineEvent::Remote);
        QCOMPARE(goneReply.code, 404);
        // A missing page answers with code 404 and the plain text "404" instead of a JSON request.
        QCOMPARE(goneReply.text, QByteArray("404"));
    }

    void parseUrlAnswersWithItsTask()
    {
        YtDlpChoice off("none");
        const QByteArray url = m_server.url("/page.html").toEncoded();
        // This call answers with a Remote event, not a Parse event. The first argument 1 is
        // expected to give type "audio" and bit 1, picking song.mp3.
        const int id = m_engine.parseUrl(1, url.constData(), 128, "", "", "/music/", "", false, "77#audiotrack:fr");
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Remote, 60000));
        const QJsonObject request = json(EngineLibrary::first(id, EngineEvent::Remote).text);
        // As with requestFromRemoteWwebServer, the '#' suffix is dropped and the save location is
        // echoed unchanged.
        QCOMPARE(request.value("param").toString(), QString("77"));
        QCOMPARE(request.value("saveLocation").toString(), QString("/music/"));
        QCOMPARE(request.value("type").toString(), QString("audio"));
        const QJsonObject info = request.value("downloadInfo").toObject();
        QCOMPARE(info.value("bit").toInt(), 1);
        QCOMPARE(info.value("audio").toObject().value("link").toString(), m_server.baseUrl() + "/media/song.mp3");
    }

    void batchParsesCanBeDropped()
    {
        YtDlpChoice off("none");
        HttpResponse late = HttpResponse::text("<html><video src=\"a.mp4\"></video></html>", "text/html");
        late.delayMs = 1500;
        // Every page under /late/ is answered only after 1500 ms, so the six batch requests are
        // still pending when clearBatchParse runs.
        m_server.route("/late/*", late);
        QList<int> ids;
        for (int i = 0; i < 6; ++i) {
            const QString packed = m_server.baseUrl() + QString("/late/%1.html\"quality*720\"type*video\"subtitleLan*none\"param*%1").arg(i);
            ids << m_engine.requestFromRemoteWwebServer(packed.toUtf8().constData(), "");
        }
        // This parse is started before the clear and must still get its Parse event, so
        // clearBatchParse must not touch a single parse.
        const int single = m_engine.parseUtubedlUrl(m_server.url("/media/clip.mp4").toEncoded().constData(), "");
        m_engine.clearBatchParse();
        QVERIFY(EngineLibrary::waitFor(single, EngineEvent::Parse, 60000));
        // The test waits until the server has no open connections, then another 2 s, longer than
        // the 1500 ms delay. Only after that does it require that no batch id has any event at
        // all.
        QVERIFY(testsupport::waitUntil([&] { return m_server.openConnections() == 0; }, 10000));
        QTest::qWait(2000);
        for (int id : ids)
            QCOMPARE(EngineLibrary::events(id).size(), 0);
    }

    void searchListsAPage()
    {
        if (QStandardPaths::findExecutable("yt-dlp").isEmpty())
            QSKIP("yt-dlp is not installed");
        const int id = m_engine.search(m_server.url("/list.html").toEncoded().constData(), "");
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Search, 120000));
        const EngineEvent reply = EngineLibrary::first(id, EngineEvent::Search);
        QCOMPARE(reply.code, 200);
        const QJsonObject root = json(reply.text);
        QCOMPARE(errorOf(root), QString("0000"));
        const QJsonObject data = root.value("data").toObject();
        const QJsonArray items = data.value("items").toArray();
        // The two items follow page order. The second is row 1, so rows count from 0.
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).toObject().value("url").toString(), m_server.baseUrl() + "/media/clip.mp4");
        QCOMPARE(items.at(1).toObject().value("row").toInt(), 1);
        QCOMPARE(data.value("is_next_page").toBool(), false);
        QCOMPARE(data.value("header").toObject().value("title").toString(), QString("Two clips"));
    }

    // Without yt-dlp the list page cannot be searched. The reply must carry a non-empty error
    // other than "0000".
    void searchOfUnknownSiteAnswersAnError()
    {
        YtDlpChoice off("none");
        const int id = m_engine.search(m_server.url("/list.html").toEncoded().constData(), "");
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Search, 60000));
        const QJsonObject root = json(EngineLibrary::first(id, EngineEvent::Search).text);
        QVERIFY(errorOf(root) != "0000");
        QVERIFY(!errorOf(root).isEmpty());
    }

    void keywordHistoryInDataFolder()
    {
        QTemporaryDir data;
        // Start-up hands over "<data folder>/" '"' "<program folder>/python3.zip".
        const QByteArray handOver = QFile::encodeName(data.path() + "/\"" + QCoreApplication::applicationDirPath() + "/python3.zip");
        m_engine.checkUpdateYoutbueDl(handOver.constData());
        // The LoginInfo answer is reported under id 0. It holds a JSON array whose first element
        // is a two-element array.
        QVERIFY(EngineLibrary::waitFor(0, EngineEvent::LoginInfo));
        const QJsonArray sites = QJsonDocument::fromJson(EngineLibrary::first(0, EngineEvent::LoginInfo).text).array();
        QVERIFY(!sites.isEmpty());
        QCOMPARE(sites.first().toArray().size(), 2);

        m_engine.saveAssociateHistory("other song");
        m_engine.saveAssociateHistory("hello world");
        m_engine.saveAssociateHistory("say hello");
        m_engine.saveAssociateHistory("Hello World"); // moves to the front, once
        // Saving writes engine_keywords.json into the handed-over data folder at once.
        QVERIFY(QFile::exists(data.filePath("engine_keywords.json")));

        int id = m_engine.associateHistory();
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::History));
        // Newest entries come first. "Hello World" replaced "hello world" instead of adding to it,
        // so that comparison ignores case and three entries remain.
        QCOMPARE(QJsonDocument::fromJson(EngineLibrary::first(id, EngineEvent::History).text).array(),
                 QJsonArray({"Hello World", "say hello", "other song"}));

        id = m_engine.associate("hello");
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Associate));
        // Only entries containing "hello" in any case match, in history order. "other song" is
        // left out.
        QCOMPARE(QJsonDocument::fromJson(EngineLibrary::first(id, EngineEvent::Associate).text).array(),
                 QJsonArray({"Hello World", "say hello"}));

        // Erasing removes the one matching entry and keeps the order of the rest.
        m_engine.eraseAssociateHistory("say hello");
        id = m_engine.associateHistory();
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::History));
        QCOMPARE(QJsonDocument::fromJson(EngineLibrary::first(id, EngineEvent::History).text).array(),
                 QJsonArray({"Hello World", "other song"}));

        // The zip path alone is accepted too; it is only recorded.
        m_engine.checkUpdateYoutbueDl(QFile::encodeName(QCoreApplication::applicationDirPath() + "/python3.zip").constData());
        // Unzipping a path that does not exist must not leave a python3.zip in the program folder.
        m_engine.unzipfile("/nonexistent/python3.zip");
        QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/python3.zip"));
    }

    // Each row holds the expected answers of the three URL queries. No server is involved.
    void urlQueries_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<bool>("supported");
        QTest::newRow("video page") << "https://www.youtube.com/watch?v=abc" << false << false << true;
        QTest::newRow("video in a list") << "https://www.youtube.com/watch?v=abc&list=PL1" << false << true << true;
        QTest::newRow("playlist") << "https://www.youtube.com/playlist?list=PL1" << true << false << true;
        QTest::newRow("search") << "https://www.youtube.com/results?search_query=a+b" << true << false << true;
        QTest::newRow("tiktok account") << "https://www.tiktok.com/@someone" << true << false << true;
        QTest::newRow("tiktok video") << "https://www.tiktok.com/@someone/video/1" << false << false << true;
        QTest::newRow("direct file") << "http://example.org/a/b.mp3" << false << false << true;
        QTest::newRow("unknown page") << "http://example.org/about" << false << false << false;
        // A file URL is neither a list nor a mixed URL and is not supported.
        QTest::newRow("not web") << "file:///etc/passwd" << false << false << false;
    }

    void urlQueries()
    {
        QFETCH(QString, url);
        QFETCH(bool, list);
        QFETCH(bool, mixed);
        QFETCH(bool, supported);
        const QByteArray bytes = url.toUtf8();
        QCOMPARE(m_engine.isSearchlistUrl(bytes.constData()), list);
        QCOMPARE(m_engine.isSearchMixedUlr(bytes.constData()), mixed);
        QCOMPARE(m_engine.isUrlInSupportedSites(bytes.constData()), supported);
    }

    void loginCookies()
    {
        // A cookie domain with a leading dot and a www prefix still matches its site.
        QVERIFY(m_engine.isLoginCookiesTagMatched("youtube.com", "LOGIN_INFO"));
        QVERIFY(m_engine.isLoginCookiesTagMatched(".www.instagram.com", "sessionid"));
        // A known site with a cookie name that is not its login cookie fails, and so does an
        // unknown domain with a login cookie name.
        QVERIFY(!m_engine.isLoginCookiesTagMatched("youtube.com", "PREF"));
        QVERIFY(!m_engine.isLoginCookiesTagMatched("example.org", "sessionid"));
    }

    void performRemoteUrlReportsStatus()
    {
        m_server.route("/api/created", HttpResponse::json("{\"ok\":true}", 201));
        m_server.route("/api/broken", HttpResponse::json("{\"error\":\"bad\"}", 500));
        // With true the body is sent as a POST. With false the request is a GET, as the recorded
        // method below shows.
        const int created = m_engine.performRemoteUrl(m_server.url("/api/created").toEncoded().constData(), "{\"a\":1}", true);
        const int broken = m_engine.performRemoteUrl(m_server.url("/api/broken").toEncoded().constData(), "ignored", false);
        QVERIFY(EngineLibrary::waitFor(created, EngineEvent::Perform));
        QVERIFY(EngineLibrary::waitFor(broken, EngineEvent::Perform));
        // The server answered 201, yet the Perform event reports 200. The 500 is reported as it
        // came.
        QCOMPARE(EngineLibrary::first(created, EngineEvent::Perform).code, 200);
        QCOMPARE(EngineLibrary::first(created, EngineEvent::Perform).text, QByteArray("{\"ok\":true}"));
        QCOMPARE(EngineLibrary::first(broken, EngineEvent::Perform).code, 500);
        const RecordedRequest post = m_server.requests("/api/created").first();
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.body, QByteArray("{\"a\":1}"));
        QCOMPARE(m_server.requests("/api/broken").first().method, QByteArray("GET"));
    }

private:
    EngineLibrary m_engine;
    TestHttpServer m_server;
    QTemporaryDir m_dir;
};

ZINTRA_TEST_MAIN(EngineParseTest)
#include "tst_engineparse.moc"
