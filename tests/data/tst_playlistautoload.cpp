// The playlist auto-loader's requests and the loader queue: quality texts,
// one request per page with every entry of its own kind, the skip of
// finished downloads, and a queue that never waits on a stopped loader.
// The searches go to the real engine library against the local server.
#include "data/playlistautoload.h"
#include "data/playlistloadmananger.h"

#include "app/config.h"
#include "data/datamanage.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"

#include "support/queuedsignalspy.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

namespace {
// Builds one playlist item as the engine lists it. The title's extra spaces are there so the
// collapse to "An entry" can be checked, `parsed` fills isParsed, and `bit` is the kind flag the
// loader reads (2 for the parsed video, 4 for the image posts below).
QJsonObject element(const QString &url, bool parsed = false, int bit = 0)
{
    return QJsonObject{{"url", url}, {"title", "  An   entry "}, {"isParsed", parsed}, {"bit", bit},
                       {"duration", "01:02"}, {"thumbnail", "http://t/p.jpg"}};
}
} // namespace

class PlaylistAutoLoadTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    // The data manager singleton, taken in initTestCase and never deleted here; every placeholder
    // item is inserted through it.
    DataManage *m_dm = nullptr;

    // Inserts a playlist-load item for the link into the data manager and returns it, so each
    // loader has a real library item whose state, status and links the tests read back.
    LibraryItemPtr placeholder(const QString &url)
    {
        return m_dm->insertPlaylistLoadItem(url, false, QPoint());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        // Pages that take a while, so a loader is seen running.
        HttpResponse slow = HttpResponse::page("Empty");
        // Three seconds per answer keeps a loader running long enough for the queue test to stop
        // it or add behind it.
        slow.delayMs = 3000;
        // The trailing star lets one route answer /slow-first, /slow-second, /slow-third and
        // /slow-plain alike.
        m_server.route("/slow*", slow);
        m_dm = DataManage::instance();
        StoragePath::instance()->setAnnounceDelayMs(10);
        // The save folder lives under the home folder, and mkpath creates it on the first run; the
        // real library database and the skip check work against it.
        const QString lib = QDir::homePath() + QStringLiteral("/lib/");
        QDir().mkpath(lib);
        StoragePath::instance()->setGlobalLocation(lib);
    }

    void requestQuality_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("text");
        QTest::newRow("video 1080") << "MP4" << "1080" << "1080p";
        // A video quality outside the known list still gets a text; the expected "8640p" is what
        // the code under test returns.
        QTest::newRow("video unknown") << "mp4" << "1000" << "8640p";
        // Music with no quality falls back to "320k". A missing format counts as music, so "128"
        // becomes "128k", and a format that is neither video nor music gives an empty text.
        QTest::newRow("music none") << "MP3" << "" << "320k";
        QTest::newRow("music 192") << "mp3" << "192" << "192k";
        QTest::newRow("no format") << "" << "128" << "128k";
        QTest::newRow("other format") << "WAV" << "320" << "";
    }

    void requestQuality()
    {
        QFETCH(QString, format);
        QFETCH(QString, quality);
        QTEST(PlaylistAutoLoad::requestQuality(format, quality), "text");
    }

    void pageRequestEntries()
    {
        Config::instance()->setPasteUrlFormat("MP3");
        Config::instance()->setPasteUrlQuality("192");
        Config::instance()->setPasteUrlLang("de");
        Config::instance()->setSkipDownloadedNew(false);
        // Stopped before any page is asked for, so only the building of requests is exercised here
        // and no search is started.
        PlaylistAutoLoad loader("http://h/list", false, QPoint(), placeholder("http://h/list"), nullptr);
        loader.stop();
        // MP3 is the loader's own kind: entries that carry no kind of their own get music and mp3
        // from it, as entry 1 shows.
        loader.setFormat("MP3");
        QJsonObject imageInfo{{"images", QJsonArray{QJsonObject{{"url", "https://img.example/pic/1.jpg"}}}}};
        QJsonObject parsedImage = element("https://site.example/post/1", true, 4);
        parsedImage.insert("download_info", imageInfo);
        const QJsonArray items{element("https://site.example/v/1", true, 2), element("https://site.example/v/2"),
                               parsedImage, element("https://site.example/post/2", true, 4),
                               element("http://x")};
        // The arguments after the items are the playlist title and the search type; both are
        // copied into every entry, as the checks on entry 1 show.
        const QJsonObject request = loader.pageRequest(items, "Road", "playlist");
        QCOMPARE(request.value("paste_url_dl").toString(), QStringLiteral("yes"));
        // allPause only appears once setAllPause(true) is called, as the last check shows.
        QVERIFY(!request.contains("allPause"));
        const QJsonArray entries = request.value("url").toArray();
        QCOMPARE(entries.size(), 4); // the image without pictures is left out
        const QJsonObject parsedVideo = entries.at(0).toObject();
        QCOMPARE(parsedVideo.value("checkedType").toString(), QStringLiteral("video"));
        QCOMPARE(parsedVideo.value("checkedExt").toString(), QStringLiteral("mp4"));
        QVERIFY(parsedVideo.value("isInstagram").toBool());
        // The plain entry after a parsed video keeps the loader's own kind.
        const QJsonObject plain = entries.at(1).toObject();
        QCOMPARE(plain.value("checkedType").toString(), QStringLiteral("music"));
        QCOMPARE(plain.value("checkedExt").toString(), QStringLiteral("mp3"));
        QCOMPARE(plain.value("checkedTitle").toString(), QStringLiteral("An entry"));
        QCOMPARE(plain.value("checkedQuality").toString(), QStringLiteral("192k"));
        QCOMPARE(plain.value("subtitleLanguage").toString(), QStringLiteral("de"));
        QCOMPARE(plain.value("checkedFavicon").toString(), QStringLiteral("https://site.example/favicon.ico"));
        QCOMPARE(plain.value("playlistTitle").toString(), QStringLiteral("Road"));
        QCOMPARE(plain.value("searchType").toString(), QStringLiteral("playlist"));
        const QJsonObject image = entries.at(2).toObject();
        QCOMPARE(image.value("checkedType").toString(), QStringLiteral("image"));
        QCOMPARE(image.value("downloadUrl").toString(), QStringLiteral("https://img.example/pic/1.jpg"));
        QCOMPARE(image.value("checkedUrl").toString(), QStringLiteral("https://site.example/post/1"));
        QCOMPARE(image.value("checkedFavicon").toString(), QStringLiteral("https://img.example/favicon.ico"));
        QCOMPARE(entries.at(3).toObject().value("checkedFavicon").toString(), QString());

        // The same items asked again after setAllPause(true) only add the "yes" flag; the entries
        // are unchanged.
        loader.setAllPause(true);
        QCOMPARE(loader.pageRequest(items, "Road", "playlist").value("allPause").toString(), QStringLiteral("yes"));
    }

    void finishedDownloadsAreSkipped()
    {
        // With the skip on, an entry whose stored download matches is left out, but the request
        // still carries an empty "url" array.
        Config::instance()->setSkipDownloadedNew(true);
        LibraryItemPtr done(new LibraryItem);
        done->fileId = 880001;
        // The stored link is the entry's address followed by quality, type and subtitle fields;
        // the test expects these to match what the loader builds for this entry as MP3 at quality
        // 192, a quality still set by pageRequestEntries.
        done->sourceUrl = "https://site.example/v/9\"quality*192k\"type*music\"subtitleLan*none\"param*";
        done->format = "mp3";
        done->mediaLocation = FILE_TYPE_MUSIC;
        m_dm->addDownloadedItem(done);
        PlaylistAutoLoad loader("http://h/list", false, QPoint(), placeholder("http://h/list"), nullptr);
        loader.stop();
        loader.setFormat("MP3");
        const QJsonObject request = loader.pageRequest(QJsonArray{element("https://site.example/v/9")}, "", "");
        QVERIFY(request.contains("url"));
        QCOMPARE(request.value("url").toArray().size(), 0);
        Config::instance()->setSkipDownloadedNew(false);
        // The skip setting and the stored download are both undone, because the other tests share
        // the same config and database.
        m_dm->removeDownloadedItemById(880001);
    }

    void firstPageFailures_data()
    {
        QTest::addColumn<int>("httpcode");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("login");
        // A login answer carries the login page and the real list link. The loader copies both
        // into the item and resets its reparse id to -1.
        QTest::newRow("site wants a login")
            << 200
            << R"({"code":{"error":"100032","redirect_url":"https://site.example/login","source_url":"https://site.example/list"},"data":{}})"
            << 100032 << true;
        // An HTTP 500 fails the page even though the body reports success and lists an item; the
        // status stays 0.
        QTest::newRow("server error with a success code")
            << 500 << R"({"code":{"error":"0000"},"data":{"items":[{"url":"https://site.example/v/1"}]}})" << 0 << false;
        // Success with an empty or missing item list fails with kNoItemsStatus, not with the
        // reply's own code.
        QTest::newRow("first page without items") << 200 << R"({"code":{"error":"0000"},"data":{"items":[]}})"
                                                  << int(PlaylistAutoLoad::kNoItemsStatus) << false;
        QTest::newRow("first page without data") << 200 << R"({"code":{"error":"0000"}})"
                                                 << int(PlaylistAutoLoad::kNoItemsStatus) << false;
        // Any other engine code becomes the item's status as it is (3008 here). A body that is not
        // JSON leaves the status at 0.
        QTest::newRow("engine failure code") << 200 << R"({"code":{"error":"3008"},"data":{}})" << 3008 << false;
        QTest::newRow("reply that is no JSON") << 200 << "<html>busy</html>" << 0 << false;
    }

    // The engine's answer to the first page is handed to the loader as the
    // bridge hands it, for answers the local engine cannot be made to give.
    void firstPageFailures()
    {
        QFETCH(int, httpcode);
        QFETCH(QString, reply);
        QFETCH(int, status);
        QFETCH(bool, login);
        // No web address: the engine refuses it at once, so no search of
        // this case is left running for the later ones to wait behind. Its
        // own answer is queued and comes after the case's answers.
        const QString url = QStringLiteral("ftp://127.0.0.1/failing-list");
        const LibraryItemPtr item = placeholder(url);
        // Set to 55 so the test can see that only the login answer resets it.
        item->setReparseId(55);
        PlaylistAutoLoad loader(url, false, QPoint(), item, nullptr);
        // The uuid comes back as the first argument of sLoadPageFinish.
        loader.setUuid(7);
        QSignalSpy finished(&loader, &PlaylistAutoLoad::sLoadPageFinish);
        QSignalSpy updated(m_dm, &DataManage::sUpdateLibraryItem);
        QSignalSpy requested(m_dm, &DataManage::sBatchNewItemCount);
        loader.loadPage();
        QVERIFY(loader.isRunning());

        // An answer to another search changes nothing.
        emit Spindralutil::instance()->sSearchResult(int(loader.searchId()) + 1000, 0, 1000, httpcode, reply);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(item->progressState(), int(PROGRESS_STATE_WAITING));

        emit Spindralutil::instance()->sSearchResult(int(loader.searchId()), 0, 1000, httpcode, reply);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 7);
        QVERIFY(!loader.isRunning());
        QCOMPARE(item->statusCode(), status);
        QCOMPARE(item->progressState(), int(PROGRESS_STATE_FAILED));
        // Every failure updates the item through the data manager at least once.
        // sBatchNewItemCount stays silent because no entries were added.
        QVERIFY(updated.count() >= 1);
        QCOMPARE(updated.last().at(0).value<LibraryItemPtr>(), item);
        QCOMPARE(requested.count(), 0);
        if (login) {
            QCOMPARE(item->redirectUrl, QStringLiteral("https://site.example/login"));
            QCOMPARE(item->sourceUrl, QStringLiteral("https://site.example/list"));
            QCOMPARE(item->reparseId, -1);
        } else {
            QVERIFY(item->redirectUrl.isEmpty());
            QCOMPARE(item->sourceUrl, url);
            QCOMPARE(item->reparseId, 55);
        }
    }

    void refusedPageAsksForALogin()
    {
        // The real engine finds a list page that refuses it.
        m_server.route("/locked-list", HttpResponse::text("no entry", "text/html", 403));
        const QString url = m_server.url("/locked-list").toString();
        const LibraryItemPtr item = placeholder(url);
        PlaylistAutoLoad loader(url, false, QPoint(), item, nullptr);
        QSignalSpy finished(&loader, &PlaylistAutoLoad::sLoadPageFinish);
        loader.loadPage();
        // The real engine has up to a minute to answer.
        QVERIFY(finished.wait(60000));
        QCOMPARE(item->progressState(), int(PROGRESS_STATE_FAILED));
        // Unlike the injected login answer, the engine keeps the item's own link as its source but
        // still sets a redirect and resets the reparse id.
        QCOMPARE(item->statusCode(), 10003);
        QCOMPARE(item->sourceUrl, url);
        QVERIFY(!item->redirectUrl.isEmpty());
        QCOMPARE(item->reparseId, -1);
    }

    void queueNeverWaitsOnAStoppedLoader()
    {
        PlaylistLoadMananger *manager = PlaylistLoadMananger::instance();
        // Counts engine replies queued to the test thread, so the late answers of stopped searches
        // can be waited for.
        QueuedSignalSpy replies(Spindralutil::instance(), &Spindralutil::sSearchResult);
        const LibraryItemPtr first = placeholder(m_server.url("/slow-first").toString());
        const LibraryItemPtr second = placeholder(m_server.url("/slow-second").toString());
        manager->addLoader(first->title, false, QPoint(), first, "MP4");
        manager->addLoader(second->title, false, QPoint(), second, "MP4");
        // Adding an item that is already queued is ignored, so the count stays at 2.
        manager->addLoader(first->title, false, QPoint(), first, "MP4"); // already queued
        QCOMPARE(manager->loaderCount(), 2);
        // Only the first loader runs: its page is requested while /slow-second has no request yet.
        QVERIFY(m_server.waitForRequests(1, 30000, "/slow-first"));
        QCOMPARE(m_server.requestCount("/slow-second"), 0);

        // The first one is stopped: it leaves the queue and the next starts.
        manager->stopLoader(first->fileId);
        QCOMPARE(manager->loaderCount(), 1);
        QVERIFY(m_server.waitForRequests(1, 30000, "/slow-second"));

        const LibraryItemPtr third = placeholder(m_server.url("/slow-third").toString());
        manager->addLoader(third->title, false, QPoint(), third, "MP4");
        // The third loader never starts, because the queue is emptied while the second still waits
        // on its slow page.
        manager->deleteAllLoaders();
        QCOMPARE(manager->loaderCount(), 0);
        // Replies that come later find no loader and change nothing.
        QVERIFY(testsupport::waitUntil([&] { return replies.count() >= 2; }, 60000));
        QCOMPARE(first->progressState(), int(PROGRESS_STATE_WAITING));
        QCOMPARE(second->progressState(), int(PROGRESS_STATE_WAITING));
        QCOMPARE(m_server.requestCount("/slow-third"), 0);
    }

    void searchMarkOfPhotoAndInstagramPages_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("marked");
        QTest::newRow("instagram") << "https://www.instagram.com/someone/" << true;
        QTest::newRow("tiktok photo") << "https://www.tiktok.com/@someone/photo/123" << true;
        QTest::newRow("tiktok video") << "https://www.tiktok.com/@someone/video/123" << false;
        QTest::newRow("other site") << m_server.url("/slow-plain").toString() << false;
    }

    void searchMarkOfPhotoAndInstagramPages()
    {
        QFETCH(QString, url);
        QFETCH(bool, marked);
        // Site hosts reach only the local server, as the engine's proxy, up
        // to the end of this run: the searches started here may run late.
        Spindralutil::instance()->setProxyServer(QStringLiteral("127.0.0.1:%1").arg(m_server.port()), QString());
        PlaylistAutoLoad loader(url, false, QPoint(), placeholder(url), nullptr);
        loader.loadPage();
        // Only the marked pages get kQuillarSearchMark appended to the searched link; the local
        // page is searched as given.
        const QString searched = marked ? url + QLatin1String(kQuillarSearchMark) : url;
        QCOMPARE(loader.url(), searched);
        // Asked again from the start, the link keeps one mark.
        loader.onTryAgainLoadPage();
        QCOMPARE(loader.url(), searched);
        // Stopped before the loader goes out of scope; the search it began may still answer later
        // through the proxy.
        loader.stop();
    }
};

ZINTRA_TEST_MAIN(PlaylistAutoLoadTest)
#include "tst_playlistautoload.moc"
