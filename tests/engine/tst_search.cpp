// The site search service: search addresses per site and type, site
// detection, and searches, reports and thumbnails through the real engine
// library against the local test server.
#include "engine/search.h"

#include "app/brandconfig.h"
#include "app/brandnames.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "support/mediafiles.h"
#include "support/queuedsignalspy.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <atomic>
#include <QStandardPaths>
#include <QUrlQuery>

namespace {
// Fixed milliseconds passed to buildSearchUrl; the TikTok rows expect this exact number as their t
// parameter.
const qint64 kNow = 1700000000123;

// Two media on one page: what yt-dlp lists as a search result.
const QByteArray kListPage = "<html><head><title>Two clips</title></head><body>"
                             "<video src=\"/media/a.mp4\"></video><video src=\"/media/b.mp4\"></video></body></html>";

// Text that is not a JSON object gives an empty object, so lookups on it return empty values.
QJsonObject json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}
} // namespace

class SearchTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void searchUrls_data();
    void searchUrls();
    void siteDetection_data();
    void siteDetection();
    void linkHelpers();

    void keywordWithoutSearchIsRefused();
    void pastedLinkIsSearchedAndReported();
    void searchMarkNeverReachesSite();
    void repeatWhilePendingAndForce();
    void failedAnswersStillReachPages_data();
    void failedAnswersStillReachPages();

    void thumbnailIsCached();
    void missingThumbnailTriedTenTimes();
    void nonPictureDeliversNothing();

private:
    bool needsYtDlp();
    QString link(const QString &path) const { return m_server.url(path).toString(); }

    TestHttpServer m_server;
    Search *m_search = nullptr;
};

// Points the apiServer address at the local server, so the report a link search sends lands on its
// /onlineSearch route.
void SearchTest::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(loadBrandConfig());
    QJsonObject urls = appUrlJson();
    urls.insert("apiServer", m_server.baseUrl());
    setAppUrlJson(urls);
    // Search hands its work to this engine bridge, so every later test needs the library loaded.
    QVERIFY(Spindralutil::instance()->isLoaded());
    m_server.route("/onlineSearch", HttpResponse::json("{}"));
    // The list page carries two video tags, which come back as two items in
    // pastedLinkIsSearchedAndReported.
    m_server.route("/list.html", HttpResponse::text(kListPage, "text/html"));
    m_server.route("/media/*", HttpResponse::text(QByteArray(4000, 'm'), "video/mp4"));
    m_search = Search::instance();
    m_search->setImageReadDelay(20);
}

// Stops the search thread started by the tests and checks that it really ended.
void SearchTest::cleanupTestCase()
{
    m_search->stop();
    QVERIFY(!m_search->isRunning());
}

// True when yt-dlp is on PATH; the tests that search a link need it and skip without it.
bool SearchTest::needsYtDlp()
{
    return !QStandardPaths::findExecutable("yt-dlp").isEmpty();
}

void SearchTest::searchUrls_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("url");

    // Keywords are trimmed and inner runs of spaces collapse, as "  red   hot " gives red%20hot;
    // whether a space becomes "+" or "%20" depends on the site and type.
    QTest::newRow("music joins with plus") << "red hot" << 1 << "Music" << ""
                                           << "https://music.youtube.com/search?q=red+hot";
    QTest::newRow("videos keep %20") << "  red   hot " << 1 << "Videos" << ""
                                     << "https://www.youtube.com/results?search_query=red%20hot&type=All";
    // A filter path replaces the plain search path, and "&type=All" is still appended after it.
    QTest::newRow("videos with filter") << "red" << 1 << "Videos" << "/results?search_query=red&sp=EgIQAQ"
                                        << "https://www.youtube.com/results?search_query=red&sp=EgIQAQ&type=All";
    QTest::newRow("shorts") << "a&b c" << 1 << "Shorts" << ""
                            << "https://www.youtube.com/results?search_query=a%26b+c&type=Shorts";
    QTest::newRow("4shared keeps & and # in the query")
        << "rock & roll #1" << 2 << "Videos" << "" << "https://www.4shared.com/web/q#query=rock%20%26%20roll%20%231&category=1";
    // Quotes and angle brackets are dropped from the keyword before encoding, as the apostrophe is
    // in the TikTok live row.
    QTest::newRow("archive cleaned") << "say \"hi\" <b>" << 3 << "Videos" << ""
                                     << "https://archive.org/search.php?query=say%20hi%20b";
    QTest::newRow("soundcloud") << "a=b" << 4 << "Videos" << "" << "https://soundcloud.com/search/sounds?q=a%3Db";
    QTest::newRow("jamendo") << "lo fi" << 5 << "Videos" << "" << "https://www.jamendo.com/search/tracks?q=lo%20fi";
    QTest::newRow("tiktok live") << "cat's toy" << 7 << "tiktok_live" << ""
                                 << "https://www.tiktok.com/search/live?q=cats%20toy&t=1700000000123";
    QTest::newRow("tiktok videos") << "cats" << 7 << "tiktok_videos" << ""
                                   << "https://www.tiktok.com/search/video?q=cats&t=1700000000123";
    QTest::newRow("tiktok other type") << "cats" << 7 << "Videos" << ""
                                       << "https://www.tiktok.com/search/?q=cats&t=1700000000123";
    QTest::newRow("pornhub") << "a b" << 8 << "Pornhub" << "" << "https://www.pornhub.com/video/search?search=a+b";
    QTest::newRow("xvideos") << "a b" << 8 << "XVideos" << "" << "https://www.xvideos.com/?k=a+b";
    QTest::newRow("xhamster") << "a b" << 8 << "xHamster" << "" << "https://xhamster.com/search/a+b";
    QTest::newRow("xnxx") << "a b" << 8 << "XNXX" << "" << "https://www.xnxx.com/search/a+b";
    QTest::newRow("youporn") << "a b" << 8 << "YouPorn" << "" << "https://www.youporn.com/search/?query=a+b";
    QTest::newRow("redtube") << "a b" << 8 << "RedTube" << "" << "https://www.redtube.com/?search=a+b";
    // An unknown type within site 8's group falls back to the group's first address.
    QTest::newRow("unknown group type") << "a b" << 8 << "Music" << ""
                                        << "https://www.pornhub.com/video/search?search=a+b";
    // Site 6 has no search address, and neither do site 0 and an unknown number; all three give an
    // empty string.
    QTest::newRow("instagram has none") << "cats" << 6 << "Videos" << "" << "";
    QTest::newRow("no site") << "cats" << 0 << "Videos" << "" << "";
    QTest::newRow("unknown site") << "cats" << 42 << "Videos" << "" << "";
}

void SearchTest::searchUrls()
{
    QFETCH(QString, keyword);
    QFETCH(int, site);
    QFETCH(QString, type);
    QFETCH(QString, filter);
    QFETCH(QString, url);
    QCOMPARE(searchsites::buildSearchUrl(keyword, site, type, filter, kNow), url);
}

void SearchTest::siteDetection_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("site");
    QTest::newRow("youtube") << "https://www.youtube.com/watch?v=1" << 1;
    QTest::newRow("short link") << "https://youtu.be/abc" << 1;
    QTest::newRow("music") << "https://music.youtube.com/watch?v=1" << 1;
    QTest::newRow("4shared") << "https://www.4shared.com/web/q" << 2;
    QTest::newRow("archive") << "https://archive.org/details/x" << 3;
    QTest::newRow("soundcloud") << "https://soundcloud.com/a/b" << 4;
    QTest::newRow("jamendo") << "https://www.jamendo.com/track/1" << 5;
    QTest::newRow("instagram") << "https://www.instagram.com/p/x/" << 6;
    QTest::newRow("tiktok") << "https://www.tiktok.com/@a/video/1" << 7;
    QTest::newRow("redtube") << "https://www.redtube.com/1" << 8;
    QTest::newRow("xnxx with www") << "https://www.xnxx.com/video-1" << 8;
    QTest::newRow("xnxx without www") << "https://xnxx.com/video-1" << 0;
    QTest::newRow("case matters") << "https://www.YouTube.com/watch" << 0;
    // The rules are tried in order, so a YouTube address wins even with a SoundCloud address in
    // its query.
    QTest::newRow("first rule wins") << "https://www.youtube.com/redirect?q=https://soundcloud.com/" << 1;
    QTest::newRow("unknown") << "http://127.0.0.1:8080/list.html" << 0;
    QTest::newRow("empty") << "" << 0;
}

void SearchTest::siteDetection()
{
    QFETCH(QString, url);
    QFETCH(int, site);
    QCOMPARE(int(searchsites::detectSite(url)), site);
}

void SearchTest::linkHelpers()
{
    const QString mark = "&QuillarSearch=1";
    // The search mark is added only to Instagram links and TikTok photo links; TikTok videos and
    // YouTube links stay unchanged.
    QCOMPARE(searchsites::markedLink("https://www.instagram.com/p/x/"), QString("https://www.instagram.com/p/x/" + mark));
    QCOMPARE(searchsites::markedLink("https://www.tiktok.com/@a/photo/1"), QString("https://www.tiktok.com/@a/photo/1" + mark));
    QCOMPARE(searchsites::markedLink("https://www.tiktok.com/@a/video/1"), QString("https://www.tiktok.com/@a/video/1"));
    QCOMPARE(searchsites::markedLink("https://www.youtube.com/watch?v=1"), QString("https://www.youtube.com/watch?v=1"));

    // The brand's first search site, as the search and the classic window's home and title bar take it.
    QCOMPARE(int(searchsites::brandSearchSite(QLatin1String(kBrandSapphel))), int(SiteTikTok));
    QCOMPARE(int(searchsites::brandSearchSite(QLatin1String(kBrandGrastow))), int(SiteAdult));
    QCOMPARE(int(searchsites::brandSearchSite(QStringLiteral("Zintra"))), int(SiteYouTube));

    QVERIFY(Search::isTikTokWebUrl("https://www.tiktok.com/@a"));
    // Only the www host counts as a TikTok web address; the m. host does not.
    QVERIFY(!Search::isTikTokWebUrl("https://m.tiktok.com/@a"));
    const QStringList kept{"https://www.tiktok.com/@a/video", "https://www.tiktok.com/@a/like",
                           "https://www.tiktok.com/@a/favorites"};
    // Profile links already ending in /video, /like or /favorites are left unchanged, while a bare
    // profile gets /videos appended.
    for (QString url : kept) {
        const QString before = url;
        Search::appendVideosPath(url);
        QCOMPARE(url, before);
    }
    QString user = "https://www.tiktok.com/@a";
    Search::appendVideosPath(user);
    QCOMPARE(user, QString("https://www.tiktok.com/@a/videos"));
}

void SearchTest::keywordWithoutSearchIsRefused()
{
    QSignalSpy sources(m_search, &Search::sToSource);
    QueuedSignalSpy engine(Spindralutil::instance(), &Spindralutil::sSearchResult);
    QSignalSpy cleared(m_search, &Search::sClearFilter);
    // Site 6 has no search address, so a keyword search there only clears the filter and starts
    // nothing.
    m_search->startSearch("cats", SiteInstagram, "Videos");
    QCOMPARE(cleared.size(), 1);
    // Site 42 and an empty URL are refused with -1 before any work starts.
    QCOMPARE(m_search->search("cats", 42, false), -1);
    QCOMPARE(m_search->searchUrl(QString(), false, true, false, 0, "Videos", false), -1);
    // Queued signals would still arrive during this wait, so the zero counts below mean nothing
    // was started at all.
    QTest::qWait(300);
    QCOMPARE(sources.size(), 0);
    QCOMPARE(engine.size(), 0);
}

void SearchTest::pastedLinkIsSearchedAndReported()
{
    if (!needsYtDlp())
        QSKIP("yt-dlp is not installed");
    m_server.clearRequests();
    QSignalSpy sources(m_search, &Search::sToSource);
    QSignalSpy results(m_search, &Search::sSearchResult);
    const QString page = link("/list.html");
    m_search->startSearch(page, SiteYouTube, "Videos");

    // sToSource is emitted at once, before the engine answers, and carries the search id that the
    // result repeats later.
    QCOMPARE(sources.size(), 1);
    const QVariantList source = sources.first();
    QCOMPARE(source.at(0).value<SiteType>(), SiteNone);
    QCOMPARE(source.at(1).toBool(), true);   // a new search asked for on the first site
    QCOMPARE(source.at(2).toBool(), false);  // a link, not a keyword
    QCOMPARE(source.at(3).toBool(), false);
    QCOMPARE(source.at(4).toString(), QString("Videos"));
    const int id = source.at(5).toInt();
    QVERIFY(id > 0);
    QCOMPARE(m_search->searchText(), page);

    // The engine runs yt-dlp against the local page, so the wait is generous.
    QVERIFY(results.wait(120000));
    const QVariantList result = results.first();
    QCOMPARE(result.at(0).toBool(), false);
    QCOMPARE(result.at(2).toInt(), 0);
    QCOMPARE(result.at(3).toInt(), 200);
    const QJsonObject root = json(result.at(4).toString());
    QCOMPARE(root.value("code").toObject().value("error").toString(), QString("0000"));
    QCOMPARE(root.value("data").toObject().value("items").toArray().size(), 2);
    QCOMPARE(result.at(5).toString(), QString("Videos"));
    QCOMPARE(result.at(6).toString(), page);
    QCOMPARE(result.at(7).toInt(), id);

    // Besides answering, a link search sends a form POST to the apiServer set in initTestCase,
    // naming the product and the URL searched.
    QVERIFY(m_server.waitForRequests(1, 10000, "/onlineSearch"));
    const RecordedRequest report = m_server.requests("/onlineSearch").first();
    QCOMPARE(report.method, QByteArray("POST"));
    QVERIFY(report.header("Content-Type").startsWith("application/x-www-form-urlencoded"));
    QUrlQuery form(QString::fromUtf8(report.body));
    QCOMPARE(form.queryItemValue("product", QUrl::FullyDecoded), QString("zintra"));
    QCOMPARE(form.queryItemValue("url", QUrl::FullyDecoded), page);
    QVERIFY(!form.queryItemValue("system", QUrl::FullyDecoded).isEmpty());
    QCOMPARE(form.queryItemValue("application", QUrl::FullyDecoded), QString("3.1.0"));
}

void SearchTest::searchMarkNeverReachesSite()
{
    if (!needsYtDlp())
        QSKIP("yt-dlp is not installed");
    m_server.clearRequests();
    QSignalSpy sources(m_search, &Search::sToSource);
    QSignalSpy results(m_search, &Search::sSearchResult);
    // The photo site's name in the query gets the program's search mark.
    const QString page = link("/list.html?from=instagram.com");
    m_search->startSearch(page, SiteYouTube, "Videos");
    QCOMPARE(sources.first().at(0).value<SiteType>(), SiteInstagram);
    QVERIFY(results.wait(120000));
    // The result reports the marked link, but each request the server saw carries the query
    // without the mark.
    QCOMPARE(results.first().at(6).toString(), page + "&QuillarSearch=1");
    const QList<RecordedRequest> fetched = m_server.requests("/list.html");
    QVERIFY(!fetched.isEmpty());
    for (const RecordedRequest &request : fetched)
        QCOMPARE(request.target, QByteArray("/list.html?from=instagram.com"));
}

void SearchTest::repeatWhilePendingAndForce()
{
    if (!needsYtDlp())
        QSKIP("yt-dlp is not installed");
    HttpResponse slow = HttpResponse::text(kListPage, "text/html");
    // The delay keeps the first search pending while the next two calls are made.
    slow.delayMs = 1500;
    m_server.route("/slow.html", slow);
    m_server.clearRequests();
    QSignalSpy results(m_search, &Search::sSearchResult);
    QueuedSignalSpy engine(Spindralutil::instance(), &Spindralutil::sSearchResult);
    const QString page = link("/slow.html");

    const int first = m_search->searchUrl(page, false, false, false, 0, "Videos", false);
    QVERIFY(first > 0);
    // The same URL while a search for it is pending returns kAlreadySearching and starts nothing.
    QCOMPARE(m_search->searchUrl(page, false, false, false, 0, "Videos", false), int(Search::kAlreadySearching));
    // Forcing starts a new engine search under a newer id, even though the first is still pending.
    const int forced = m_search->searchUrl(page, false, false, false, 0, "Videos", true);
    QVERIFY(forced > first);

    // Both engine searches have to finish before the counts are checked; the short wait after
    // catches a result that arrives late.
    QVERIFY(testsupport::waitUntil([&] { return engine.size() >= 2; }, 120000));
    QVERIFY(testsupport::waitUntil([&] { return results.size() >= 1; }, 5000));
    QTest::qWait(200);
    // Two engine searches, not three; only the newer one reaches the pages.
    QCOMPARE(m_server.requestCount("/slow.html"), 2);
    // The older result is dropped, so the pages receive one result, carrying the forced search's
    // id.
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().at(7).toInt(), forced);
}

void SearchTest::failedAnswersStillReachPages_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("httpCode");
    QTest::addColumn<bool>("json");
    // A 404 page arrives as HTTP code 200 with a JSON error answer, while a 429 keeps its status
    // and a body that is not JSON.
    QTest::newRow("not found") << 404 << 200 << true;
    QTest::newRow("rate limited") << 429 << 429 << false;
}

void SearchTest::failedAnswersStillReachPages()
{
    if (!needsYtDlp())
        QSKIP("yt-dlp is not installed");
    QFETCH(int, status);
    QFETCH(int, httpCode);
    QFETCH(bool, json);
    const QString path = QString("/failing-%1.html").arg(status);
    m_server.route(path, HttpResponse::text("<html><body>no</body></html>", "text/html", status));
    QSignalSpy results(m_search, &Search::sSearchResult);
    const int id = m_search->searchUrl(link(path), false, false, false, 0, "Videos", false);
    QVERIFY(results.wait(120000));
    QCOMPARE(results.first().at(7).toInt(), id);
    QCOMPARE(results.first().at(3).toInt(), httpCode);
    QJsonParseError error;
    // Only the parse error is used; json is true when the body is valid JSON.
    QJsonDocument::fromJson(results.first().at(4).toString().toUtf8(), &error);
    QCOMPARE(error.error == QJsonParseError::NoError, json);
    if (json)
        QVERIFY(::json(results.first().at(4).toString()).value("code").toObject().value("error").toString() != "0000");
}

void SearchTest::thumbnailIsCached()
{
    m_server.route("/thumb.png", HttpResponse::text(testmedia::imageBytes(QSize(8, 6), Qt::red), "image/png"));
    const QString url = link("/thumb.png");
    QueuedSignalSpy images(m_search, &Search::sUpdateImage);
    QueuedSignalSpy paths(m_search, &Search::sUpdateImageV2);
    // The first request fetches the picture once and emits both signals: the image under
    // sUpdateImage and the stored path under sUpdateImageV2.
    const int first = m_search->requestImage(url);
    QVERIFY(paths.wait(20000));
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().at(0).toInt(), first);
    const QImage image = images.first().at(1).value<QImage>();
    QCOMPARE(image.size(), QSize(8, 6));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(paths.first().at(0).toInt(), first);
    const QString path = paths.first().at(1).toString();
    // The stored path is the snapshot cache name of the thumbnail URL.
    QCOMPARE(path, StoragePath::snapshotFile(url));
    QCOMPARE(m_server.requestCount("/thumb.png"), 1);

    // Asked again, also after the thread was stopped: the cache answers
    // from the thread, under a new id.
    m_search->stop();
    QVERIFY(!m_search->isRunning());
    // Written on the search thread, maybe after the spy has woken this one.
    std::atomic<QThread *> from{nullptr};
    // A direct connection runs the lambda on the emitting thread, which is what the later check
    // reads.
    connect(m_search, &Search::sUpdateImageV2, this, [&] { from = QThread::currentThread(); }, Qt::DirectConnection);
    // After the stop the request is answered from the cache, under a newer id, with the same path
    // and no further server request.
    const int second = m_search->requestImage(url);
    QVERIFY(second > first);
    QVERIFY(paths.wait(5000));
    QCOMPARE(paths.last().at(0).toInt(), second);
    QCOMPARE(paths.last().at(1).toString(), path);
    QTRY_VERIFY_WITH_TIMEOUT(from.load() != nullptr, 5000);
    // Search is a QThread, so comparing with m_search shows the answer was emitted from the search
    // thread.
    QCOMPARE(from.load(), static_cast<QThread *>(m_search));
    QCOMPARE(m_server.requestCount("/thumb.png"), 1);
    // Removes the lambda before from, a local, goes out of scope.
    disconnect(m_search, &Search::sUpdateImageV2, this, nullptr);
}

void SearchTest::missingThumbnailTriedTenTimes()
{
    const QString url = link("/missing.png");
    QueuedSignalSpy paths(m_search, &Search::sUpdateImageV2);
    const int id = m_search->requestImage(url);
    // A picture that is not found is asked for exactly kMaxImageAttempts times; the wait after the
    // last request gives room to see that no further attempt follows.
    QVERIFY(m_server.waitForRequests(Search::kMaxImageAttempts, 30000, "/missing.png"));
    QTest::qWait(400);
    QCOMPARE(m_server.requestCount("/missing.png"), Search::kMaxImageAttempts);
    // No path is ever reported for the failed id.
    for (const QVariantList &signal : qAsConst(paths))
        QVERIFY(signal.at(0).toInt() != id);
}

void SearchTest::nonPictureDeliversNothing()
{
    // Content that claims to be a PNG but cannot be decoded is retried kMaxImageAttempts times,
    // and then no image is delivered and nothing is stored in the cache.
    m_server.route("/fake.png", HttpResponse::text("<html>not a picture</html>", "image/png"));
    const QString url = link("/fake.png");
    QueuedSignalSpy images(m_search, &Search::sUpdateImage);
    m_search->requestImage(url);
    QVERIFY(m_server.waitForRequests(Search::kMaxImageAttempts, 30000, "/fake.png"));
    QTest::qWait(400);
    QCOMPARE(m_server.requestCount("/fake.png"), Search::kMaxImageAttempts);
    QCOMPARE(images.size(), 0);
    QVERIFY(!QFile::exists(StoragePath::snapshotFile(url)));
}

ZINTRA_TEST_MAIN(SearchTest)
#include "tst_search.moc"
