// The batch page with the real batch header, the download manager, the
// engine and the local test server: rows in order, the counter and
// select-all without echo, the request of both row kinds, and a download
// that lands in the library.
#include "classic/parsing/batchpage.h"

#include "classic/parsing/batchlistinsitemwd.h"
#include "classic/parsing/batchmidwd.h"
#include "classic/searchheader/batchtitlewd.h"
#include "data/datamanage.h"
#include "data/librarytestutil.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "support/mediafiles.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Two minutes is the wait for the one real download in checkedRowsDownload, which goes from the
// local server through the engine into the library.
constexpr int kLongWaitMs = 120000;

// One result row as the batch page reads it. Its viewCount and publishedAt make the row label "12K
// views - 1 day ago" that loadGivesRowsInOrder expects, and its duration returns as
// checkedDuration "02:00".
QJsonObject item(const QString &title, const QString &url, int bit = 2)
{
    return QJsonObject{{"title", title},      {"url", url},          {"bit", bit},
                       {"viewCount", "12K"},  {"publishedAt", "1 day ago"},
                       {"duration", "02:00"}, {"thumbnail", ""}};
}

QJsonObject post(const QString &title, int bit, bool parsed, const QString &media)
{
    QJsonObject p = item(title, "https://www.instagram.com/p/" + title + "/", bit);
    p.insert("isParsed", parsed);
    const QJsonArray list{QJsonObject{{"url", "https://cdn.example/first"}}, QJsonObject{{"url", media}}};
    p.insert("download_info", QJsonObject{{bit == 4 ? "images" : "videos", list}});
    return p;
}
} // namespace

// Each test builds its own BatchPage on the stack, so every test starts with fresh rows and a
// fresh counter.
class BatchPageTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    // The directory handed to testmedia::serve for clip.mp4; it lives as long as the test object,
    // so /clip.mp4 stays served for the whole run.
    QTemporaryDir m_media;

    // Reads the header's count label as "(checked/total)"; for example, unchecking one of three
    // checked rows gives "(2/3)".
    static QString counter(BatchPage &page) { return page.findChild<QLabel *>("batch_title_number_label")->text(); }
    // The page's BatchMidWd, whose select-all state and sAllToggled signal the tests watch.
    static BatchMidWd *bar(BatchPage &page) { return page.findChild<BatchMidWd *>(); }

    // n plain rows titled "Item 0" to "Item n-1", with matching site.example URLs, so row order
    // can be checked by title.
    QJsonArray items(int n)
    {
        QJsonArray list;
        for (int i = 0; i < n; ++i)
            list.append(item(QString("Item %1").arg(i), QString("https://site.example/v/%1").arg(i)));
        return list;
    }

private slots:
    void initTestCase()
    {
        // Set before the engine is checked as loaded on the next lines.
        qputenv("SPINDRAL_YTDLP", "none");
        QVERIFY(m_server.start());
        QVERIFY(Spindralutil::instance()->isLoaded());
        QVERIFY(testmedia::serve(m_server, m_media.path(), "clip.mp4", 2));
        // A page whose title is "Batch Clip" and whose only video is /clip.mp4; it is the source
        // of the download in checkedRowsDownload.
        m_server.route("/page.html", HttpResponse::text("<html><head><title>Batch Clip</title></head><body>"
                                                        "<video src=\"/clip.mp4\"></video></body></html>",
                                                        "text/html"));
        QVERIFY(librarytest::useLocalApiServer(m_server.baseUrl()));
        StoragePath::instance()->setAnnounceDelayMs(10);
        const QString lib = QDir::homePath() + "/lib/";
        // The folder is made before it becomes the global location, so finished downloads have
        // somewhere to land.
        QVERIFY(QDir().mkpath(lib));
        StoragePath::instance()->setGlobalLocation(lib);
    }

    void loadGivesRowsInOrder()
    {
        BatchPage page;
        // An empty list gives no rows and a counter of "(0/0)".
        page.loadItems(QJsonArray());
        QCOMPARE(page.rowCount(), 0);
        QCOMPARE(counter(page), QString("(0/0)"));
        // Select-all is turned on before the reload, which shows that newly loaded rows still
        // arrive unchecked.
        bar(page)->setAllChecked(true);
        page.loadItems(items(3));
        QCOMPARE(page.rowCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(page.row(i)->title(), QString("Item %1").arg(i));
            QVERIFY(!page.row(i)->isChecked());
        }
        QCOMPARE(counter(page), QString("(0/3)"));
        // The select-all button keeps what it showed.
        QVERIFY(bar(page)->isAllChecked());
        // The view count and age are joined as "<views> views - <age>".
        QCOMPARE(page.row(0)->findChild<QLabel *>("batchItemViews")->text(), QString("12K views - 1 day ago"));
    }

    void checkingRowsOneByOne()
    {
        BatchPage page;
        page.loadItems(items(3));
        QSignalSpy all(bar(page), &BatchMidWd::sAllToggled);
        for (int i = 0; i < 3; ++i)
            page.row(i)->setChecked(true);
        QVERIFY(bar(page)->isAllChecked());
        QCOMPARE(counter(page), QString("(3/3)"));
        page.row(1)->setChecked(false);
        QVERIFY(!bar(page)->isAllChecked());
        QCOMPARE(counter(page), QString("(2/3)"));
        // The bar's state changed twice above, yet sAllToggled fired zero times, so following the
        // rows does not go out as a toggle that would set every row again.
        QCOMPARE(all.count(), 0);
    }

    void selectAllSetsEveryRow()
    {
        BatchPage page;
        page.loadItems(items(4));
        // One row is checked beforehand: the first click checks all four rather than flipping row
        // 2, and the second click clears all four.
        page.row(2)->setChecked(true);
        auto *button = page.findChild<QPushButton *>("batch_title_all_btn");
        button->click();
        QCOMPARE(counter(page), QString("(4/4)"));
        for (int i = 0; i < 4; ++i)
            QVERIFY(page.row(i)->isChecked());
        button->click();
        QCOMPARE(counter(page), QString("(0/4)"));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!page.row(i)->isChecked());
    }

    void plainRequest_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("ext");
        // Request type 3 maps to "video"/"mp4" and type 1 to "music"/"mp3" in each entry.
        QTest::newRow("MP4 choice") << 3 << "video" << "mp4";
        QTest::newRow("MP3 choice") << 1 << "music" << "mp3";
    }

    void plainRequest()
    {
        QFETCH(int, type);
        QFETCH(QString, word);
        QFETCH(QString, ext);
        BatchPage page;
        QJsonArray list = items(2);
        // The third row's URL has no path; with rows 0 and 2 checked, the request has two entries
        // in row order.
        list.append(item("No path", "http://a"));
        page.loadItems(list);
        page.row(0)->setChecked(true);
        page.row(2)->setChecked(true);
        const QJsonArray entries = page.batchRequest(type, "720p", QString()).value("url").toArray();
        QCOMPARE(entries.size(), 2);
        const QJsonObject first = entries.at(0).toObject();
        QCOMPARE(first.value("checkedTitle").toString(), QString("Item 0"));
        QCOMPARE(first.value("checkedUrl").toString(), QString("https://site.example/v/0"));
        QCOMPARE(first.value("checkedType").toString(), word);
        QCOMPARE(first.value("checkedExt").toString(), ext);
        QCOMPARE(first.value("checkedQuality").toString(), QString("720p"));
        QCOMPARE(first.value("checkedFavicon").toString(), QString("https://site.example/favicon.ico"));
        // The defaults true and "x" make these checks pass only when the key is present and holds
        // false or an empty string.
        QCOMPARE(first.value("needChangeLocation").toBool(true), false);
        QCOMPARE(first.value("checkedLocation").toString("x"), QString());
        QCOMPARE(first.value("checkedNeedSubtitles").toBool(true), false);
        QCOMPARE(first.value("checkedDuration").toString(), QString("02:00"));
        QCOMPARE(entries.at(1).toObject().value("checkedFavicon").toString("x"), QString());
        // Passing a location sets needChangeLocation and copies the path into checkedLocation.
        const QJsonObject moved = page.batchRequest(type, "720p", "/media/x/").value("url").toArray().at(0).toObject();
        QCOMPARE(moved.value("needChangeLocation").toBool(), true);
        QCOMPARE(moved.value("checkedLocation").toString(), QString("/media/x/"));
    }

    void instagramRequest()
    {
        BatchPage page;
        page.setInstagramMode(true);
        page.loadItems(QJsonArray{post("photo", 4, true, "https://cdn.example/photo.jpg"),
                                  post("clip", 2, true, "https://cdn.example/clip.mp4"),
                                  post("unparsed", 4, false, "https://cdn.example/never.jpg"),
                                  post("odd", 9, false, "")});
        QCOMPARE(qobject_cast<BatchListInsItemWd *>(page.row(0))->mediaUrl(), QString("https://cdn.example/photo.jpg"));
        page.findChild<QPushButton *>("batch_title_all_btn")->click();
        // Type 1 with "320k" is requested, yet the clip comes back as video/mp4, because Instagram
        // rows take their type from the post's bit rather than from the chosen format.
        const QJsonArray entries = page.batchRequest(1, "320k", QString()).value("url").toArray();
        // The unparsed photo post has nothing to fetch and is left out.
        QCOMPARE(entries.size(), 3);
        const QJsonObject photo = entries.at(0).toObject();
        // A parsed photo sends its media URL, while the parsed clip sends the post's own page URL.
        QCOMPARE(photo.value("checkedUrl").toString(), QString("https://cdn.example/photo.jpg"));
        QCOMPARE(photo.value("checkedType").toString(), QString("image"));
        QCOMPARE(photo.value("checkedExt").toString(), QString("jpg"));
        const QJsonObject clip = entries.at(1).toObject();
        QCOMPARE(clip.value("checkedUrl").toString(), QString("https://www.instagram.com/p/clip/"));
        QCOMPARE(clip.value("checkedType").toString(), QString("video"));
        QCOMPARE(clip.value("checkedExt").toString(), QString("mp4"));
        // Its own type gives no extension; none is carried over from the row before.
        const QJsonObject odd = entries.at(2).toObject();
        QVERIFY(!odd.contains("checkedType"));
        QCOMPARE(odd.value("checkedExt").toString("x"), QString());
    }

    void nothingCheckedSendsNothing()
    {
        BatchPage page;
        page.loadItems(items(2));
        DataManage *dm = DataManage::instance();
        QSignalSpy count(dm, &DataManage::sBatchNewItemCount);
        QSignalSpy ball(dm, qOverload<>(&DataManage::sShowBallAnimation));
        // The header asks for a download with no row checked; after 200 ms there is still no count
        // signal, no ball animation and no batch download running.
        emit page.findChild<BatchTitleWd *>()->sDownload(3, "720p", QString());
        QTest::qWait(200);
        QCOMPARE(count.count(), 0);
        QCOMPARE(ball.count(), 0);
        QVERIFY(!dm->isBatchDownloading());
    }

    void checkedRowsDownload()
    {
        BatchPage page;
        QSignalSpy closed(&page, &BatchPage::sClose);
        page.loadItems(QJsonArray{item("Batch Clip", m_server.url("/page.html").toString())});
        page.row(0)->setChecked(true);
        DataManage *dm = DataManage::instance();
        QSignalSpy finished(dm, &DataManage::sArchivesLibraryItem);
        emit page.findChild<BatchTitleWd *>()->sDownload(3, "720p", QString());
        // The real path runs through the download manager until sArchivesLibraryItem delivers the
        // finished item, whose file must be non-empty.
        QVERIFY(testsupport::waitUntil([&] { return !finished.isEmpty(); }, kLongWaitMs));
        const LibraryItemPtr done = finished.first().at(0).value<LibraryItemPtr>();
        QVERIFY(QFileInfo(done->filePath).size() > 0);
        // The header's close is forwarded as exactly one sClose from the page.
        emit page.findChild<BatchTitleWd *>()->sClose();
        QCOMPARE(closed.count(), 1);
    }
};

ZINTRA_TEST_MAIN(BatchPageTest)
#include "tst_batchpage.moc"
