// The results pages from end to end: the per-site stack, the real search
// service and engine library, the real library database and download
// manager, the preview page under a real web engine, and the local test
// server standing in for a site with a 45-entry list page. Each step builds
// on the one before.
#include "app/config.h"
#include "classic/library/downloadbaselistwidget.h"
#include "classic/library/downloadedwd.h"
#include "classic/search/requestloginwd.h"
#include "classic/search/searchpage.h"
#include "classic/search/searchpageform.h"
#include "classic/search/searchpages.h"
#include "classic/search/searchresultlist.h"
#include "classic/searchheader/batchtitlewd.h"
#include "classic/searchheader/searchitemsharedstate.h"
#include "classic/searchrows/listitemprivatedata.h"
#include "classic/searchrows/searchlistitemwd.h"
#include "common/ganalytics.h"
#include "data/database.h"
#include "data/datamanage.h"
#include "engine/search.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "web/cefbridge.h"
#include "web/cefcookiesmanage.h"
#include "web/cefviewwidget.h"

#include "data/librarytestutil.h"
#include "support/logcapture.h"
#include "support/mediafiles.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWheelEvent>

namespace {
// Every count below follows from this: 20 entries arrive with the first reply, 45 after batch
// loading, and 46 once the new clip is added.
constexpr int kEntries = 45;
// Waits are long because listing and downloading run through the real engine and yt-dlp.
constexpr int kSearchWaitMs = 60000;
constexpr int kDownloadWaitMs = 180000;

// A list page as a site serves it: one video per entry, newest first once
// a new clip is added.
QByteArray listPage(const QString &title, bool withNewClip)
{
    QByteArray body = "<html><head><title>" + title.toUtf8() + "</title></head><body>";
    // The new clip is written before clip1, so once it is added it becomes row 0 and every older
    // clip moves down by one.
    if (withNewClip)
        body += "<video src=\"/media/new.mp4\"></video>";
    for (int i = 1; i <= kEntries; ++i)
        body += "<video src=\"/media/clip" + QByteArray::number(i) + ".mp4\"></video>";
    return body + "</body></html>";
}

// First and last "row" number of the rows the current list shows.
QPair<int, int> shownRange(SearchPage *page)
{
    DownloadBaseListWidget *list = page->currentListWidget();
    // Each row widget is looked up by its uuid in the list's items map and its stored "row" value
    // is read; a missing widget gives -1, and an empty list gives (-1, -1).
    auto rowOf = [&](int index) {
        auto *row = qobject_cast<SearchListItemWd *>(list->itemWidget(list->item(index)));
        return row ? page->currentList()->items.value(row->uuid()).value("row").toInt() : -1;
    };
    return list->count() == 0 ? qMakePair(-1, -1) : qMakePair(rowOf(0), rowOf(list->count() - 1));
}

// The user turns the wheel down with the list scrolled to its end.
void wheelDown(DownloadBaseListWidget *list)
{
    // The bar is moved to its maximum first so that the notch arrives with no rows left below; the
    // delta (0, -120) is one downward notch with no pixel delta.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    const QPoint at = list->viewport()->rect().center();
    QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
}

// Returns null when the item at that index has no SearchListItemWd widget.
SearchListItemWd *rowAt(SearchPage *page, int index)
{
    DownloadBaseListWidget *list = page->currentListWidget();
    return qobject_cast<SearchListItemWd *>(list->itemWidget(list->item(index)));
}

// A row counts as marked when any label inside its snapshot is visible relative to the row, so the
// check does not depend on the row being on screen.
bool hasVisibleBadge(SearchListItemWd *row)
{
    const auto *snapshot = row->findChild<QLabel *>("searchItemSnapshot");
    for (QLabel *label : snapshot->findChildren<QLabel *>()) {
        if (label->isVisibleTo(row))
            return true;
    }
    return false;
}
} // namespace

class TestSearchPagesFlow : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    // Holds the generated clip and favicon, and the clip's bytes in m_clip are what every
    // downloaded file must equal.
    QTemporaryDir m_media;
    QByteArray m_clip;
    // The library folder that downloads go to, and every finished file path must start with it.
    QString m_lib;
    // Read by the /list.html route on each request, so flipping it changes the next search's reply
    // without restarting the server.
    bool m_withNewClip = false;
    SearchPages *m_pages = nullptr;
    // The library's list of finished items, as the main window holds it.
    DownloadedWd *m_downloaded = nullptr;
    // Last count sent by the downloaded list, compared after each batch against the entries
    // expected.
    int m_downloadedCount = 0;

    QString link(const QString &path) const { return m_server.url(path).toString(); }
    // A search by URL of the local server's page is shown on the SiteNone page even though it is
    // started with SiteYouTube, so every step reads its results from there.
    SearchPage *page() const { return m_pages->page(SiteNone); }
    BatchTitleWd *batchHeader() const { return page()->form()->batchTitleWd; }

    // The playlist header's batch button: batch mode with automatic loading.
    void openBatchMode()
    {
        // The click waits until the button is both visible and enabled, since it only shows up
        // after a reply has arrived.
        auto *batch = page()->findChild<QPushButton *>("playlist_batch_down");
        QVERIFY(batch);
        QTRY_VERIFY(batch->isVisible() && batch->isEnabled());
        QTest::mouseClick(batch, Qt::LeftButton);
        QCOMPARE(page()->headerMode(), int(SearchPage::HeaderBatch));
    }

    void chooseMp4AndEverything()
    {
        batchHeader()->findChild<QComboBox *>("fmtCombox")->setCurrentText("MP4");
        batchHeader()->findChild<QComboBox *>("qualityCombox")->setCurrentText("Best");
        QPushButton *all = page()->form()->batch_title_all_btn;
        // The all button toggles, so it is clicked only when it is unchecked; clicking it while
        // checked would uncheck it.
        if (!all->isChecked())
            QTest::mouseClick(all, Qt::LeftButton);
        QVERIFY(all->isChecked());
    }

    // The library's finished rows whose source is one of our clips.
    QStringList finishedClips()
    {
        // Pending inserts are waited for first so that the separate reader opened on the database
        // file sees every finished row.
        Database::instance()->waitForPendingInserts(20000);
        librarytest::Peek peek(StoragePath::libraryDbFile());
        QStringList urls;
        // Only rows in state 3 whose source contains /media/ are counted, and each stored source
        // is turned back into its page URL for comparison.
        for (const QStringList &row :
             peek.rows("SELECT sourceUrl FROM library WHERE state = 3 AND sourceUrl LIKE ?", {"%/media/%"}))
            urls << DataManage::pageUrlOf(row.value(0));
        return urls;
    }

private slots:
    void initTestCase()
    {
        // The test is skipped rather than failed, because no step can list the page without
        // yt-dlp.
        if (QStandardPaths::findExecutable("yt-dlp").isEmpty())
            QSKIP("the engine lists pages through yt-dlp, which is not installed");
        QVERIFY(m_server.start());
        QVERIFY(testmedia::make(m_media.filePath("clip.mp4"), 1));
        m_clip = testsupport::readFile(m_media.filePath("clip.mp4"));
        QVERIFY(!m_clip.isEmpty());
        // The route captures this, so each request reads the current m_withNewClip.
        m_server.route("/list.html", [this](const RecordedRequest &) {
            return HttpResponse::text(listPage(m_withNewClip ? "Clips" : "Forty-five clips", m_withNewClip),
                                      "text/html");
        });
        m_server.route("/media/*", HttpResponse::text(m_clip, "video/mp4"));
        // Pages behind a sign-in.
        m_server.route("/private-*", HttpResponse::text("sign in first", "text/plain", 403));
        m_server.route("/onlineSearch", HttpResponse::json("{}"));
        QImage icon(16, 16, QImage::Format_RGB32);
        icon.fill(Qt::darkCyan);
        QVERIFY(icon.save(m_media.filePath("favicon.png")));
        m_server.route("/favicon.ico", HttpResponse::file(m_media.filePath("favicon.png"), "image/png"));
        // Points the API base at the local test server.
        QVERIFY(librarytest::useLocalApiServer(m_server.baseUrl()));
        QVERIFY(Spindralutil::instance()->isLoaded());
        CefBridge::init();
        GAnalytics::instance()->setSendingEnabled(false);
        // Shortened page delays and image read delay keep the scrolling and loading steps quick.
        SearchPage::setDelays(10, 50);
        Search::instance()->setImageReadDelay(20);

        DataManage::instance();
        StoragePath::instance()->setAnnounceDelayMs(10);
        m_lib = QDir::homePath() + QStringLiteral("/lib/");
        QDir().mkpath(m_lib);
        StoragePath::instance()->setGlobalLocation(m_lib);
        // Skipping is off for the first batch so that all 45 clips download; a later step turns it
        // on through the checkbox and checks that the box started unchecked.
        Config::instance()->setSkipDownloadedNew(false);
        // A user who keeps videos: the downloaded marks follow this format.
        Config::instance()->setDownloadFormat("mp4");

        // The downloaded list is built before the pages, and its count is copied into
        // m_downloadedCount on every change.
        m_downloaded = new DownloadedWd;
        connect(m_downloaded, &DownloadedWd::sDownloadedCountChange, this, [this](int count) { m_downloadedCount = count; });
        m_pages = new SearchPages;
        m_pages->resize(900, 900);
        m_pages->show();
    }

    void cleanupTestCase()
    {
        // Widgets are deleted before the search engine stops and the data manager is released.
        delete m_pages;
        delete m_downloaded;
        Search::instance()->stop();
        DataManage::releaseInstance();
    }

    void urlSearchFillsTheSiteZeroPage()
    {
        Search::instance()->startSearch(link("/list.html"), SiteYouTube, "Videos");
        // currentList can be null until the first reply arrives, so it is checked before
        // itemCount.
        QTRY_VERIFY_WITH_TIMEOUT(page()->currentList() && page()->currentList()->itemCount() > 0, kSearchWaitMs);
        QVERIFY(page()->isVisible());
        for (SearchPage *other : m_pages->pages()) {
            if (other != page())
                QVERIFY(other->isHidden());
        }
        // The unknown site keeps one list; the reply still names a playlist.
        SearchResultList *list = page()->currentList();
        QCOMPARE(list->searchType, QString("Videos"));
        QVERIFY(page()->findChild<QPushButton *>("playlist_batch_down")->isVisible());
        // The first reply holds 20 of the 45 entries plus a non-empty next-page token, so rows 1
        // to 20 are shown.
        QCOMPARE(list->itemCount(), 20);
        QVERIFY(!list->nextPage.isEmpty());
        QCOMPARE(shownRange(page()), qMakePair(1, 20));
        SearchListItemWd *first = rowAt(page(), 0);
        QCOMPARE(first->url(), link("/media/clip1.mp4"));
        // A row's title is the page title plus the entry number, while each item's data keeps the
        // bare playlist title.
        QCOMPARE(first->title(), QString("Forty-five clips (1)"));
        QCOMPARE(list->items.first().value("playlistTitle").toString(), QString("Forty-five clips"));
    }

    void scrollingAndBatchLoadingReachAllEntries()
    {
        DownloadBaseListWidget *list = page()->currentListWidget();
        // Scrolling past the stored results asks for the next page.
        QElapsedTimer clock;
        clock.start();
        // A notch is sent only while no results are awaited, so each turn asks for at most one
        // page; the loop ends once row 40 is shown or the wait runs out.
        while (shownRange(page()).second < 40 && clock.elapsed() < kSearchWaitMs) {
            if (!page()->isResultsAwaited())
                wheelDown(list);
            QTest::qWait(20);
        }
        // The arriving page added one row to the full window.
        QCOMPARE(shownRange(page()), qMakePair(20, 40));
        QCOMPARE(page()->currentList()->itemCount(), 40);

        // Batch mode loads the rest by itself.
        openBatchMode();
        // Automatic loading must end with all 45 entries stored and no next-page token left.
        QTRY_VERIFY_WITH_TIMEOUT(!page()->isAutoLoading(), kSearchWaitMs);
        QCOMPARE(page()->currentList()->itemCount(), kEntries);
        QVERIFY(page()->currentList()->nextPage.isEmpty());
        QVERIFY(batchHeader()->findChild<QPushButton *>("batch_title_download_btn")->isEnabled());
        for (int i = 0; i < 10; ++i)
            wheelDown(list);
        // Ten more notches reach the end, where the window shows rows 25 to 45 (21 rows, the same
        // width as 20 to 40) and ends on clip45.
        QCOMPARE(shownRange(page()), qMakePair(25, kEntries));
        QCOMPARE(rowAt(page(), list->count() - 1)->url(), link("/media/clip45.mp4"));
    }

    void batchDownloadFilesEveryEntry()
    {
        chooseMp4AndEverything();
        // The label shows checked rows over total rows, so choosing everything gives 45 of 45.
        QCOMPARE(page()->form()->batch_title_number_label->text(), QString("(45/45)"));
        QSignalSpy finished(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        QTest::mouseClick(batchHeader()->findChild<QPushButton *>("batch_title_download_btn"), Qt::LeftButton);
        // The spy waits until at least one archive signal per entry has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= kEntries, kDownloadWaitMs);

        QSet<QString> files;
        for (const QList<QVariant> &args : finished) {
            const LibraryItemPtr item = args.at(0).value<LibraryItemPtr>();
            // Each file must lie under the library folder and hold exactly the served clip bytes,
            // and 45 distinct paths show that no entry overwrote another.
            QVERIFY2(item->filePath.startsWith(m_lib), qPrintable(item->filePath));
            QCOMPARE(testsupport::readFile(item->filePath), m_clip);
            files.insert(item->filePath);
        }
        QCOMPARE(files.size(), kEntries);
        QStringList expected;
        for (int i = 1; i <= kEntries; ++i)
            expected << link(QStringLiteral("/media/clip%1.mp4").arg(i));
        // The database must list the same 45 page URLs in any order, so both lists are sorted
        // before they are compared.
        QStringList stored = finishedClips();
        stored.sort();
        expected.sort();
        QCOMPARE(stored, expected);
        QTRY_COMPARE(m_downloadedCount, kEntries);
        // Closing the batch header returns the page to its results header for the next step.
        QTest::mouseClick(batchHeader()->findChild<QPushButton *>("batch_title_close_btn"), Qt::LeftButton);
        QCOMPARE(page()->headerMode(), int(SearchPage::HeaderResults));
    }

    void searchingAgainSkipsWhatIsDownloaded()
    {
        // The site added a clip on top of its list meanwhile.
        m_withNewClip = true;
        Search::instance()->startSearch(link("/list.html"), SiteYouTube, "Videos");
        // Row 0 being new.mp4 is what tells the new reply apart from the list left by the previous
        // step.
        QTRY_VERIFY_WITH_TIMEOUT(page()->currentList()->itemCount() > 0
                                     && rowAt(page(), 0)->url() == link("/media/new.mp4"),
                                 kSearchWaitMs);
        QCOMPARE(page()->currentList()->itemCount(), 20);
        // Row 0 is the new clip, which was never downloaded, so it has no mark; rows 1 to 19 are
        // clip1 to clip19, all downloaded as mp4 earlier, so each must show one.
        QVERIFY(!hasVisibleBadge(rowAt(page(), 0)));
        for (int i = 1; i < 20; ++i)
            QVERIFY2(hasVisibleBadge(rowAt(page(), i)), qPrintable(rowAt(page(), i)->url()));

        openBatchMode();
        QTRY_VERIFY_WITH_TIMEOUT(!page()->isAutoLoading(), kSearchWaitMs);
        QCOMPARE(page()->currentList()->itemCount(), kEntries + 1);
        chooseMp4AndEverything();
        auto *skip = batchHeader()->findChild<QCheckBox *>("skipDownCheckbox");
        QVERIFY(!skip->isChecked());
        // The click must write the setting through to Config, which is checked right after.
        QTest::mouseClick(skip, Qt::LeftButton);
        QVERIFY(Config::instance()->isSkipDownloadedNew());

        LogCapture log;
        QSignalSpy finished(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        QTest::mouseClick(batchHeader()->findChild<QPushButton *>("batch_title_download_btn"), Qt::LeftButton);
        // With skipping on, each of the 45 clips already downloaded logs one skip line when the
        // button is clicked, which leaves one entry to queue.
        QCOMPARE(log.lines().filter("@skip download title").size(), kEntries);
        const QString line = log.lines().filter("[DataManage::batchDownload]").value(0);
        QVERIFY2(!line.isEmpty(), qPrintable(log.text()));
        // The JSON is cut from the first '{' to the last '}' of the log line, and its url array
        // must hold only the new clip's entry.
        const QString json = line.mid(line.indexOf('{'), line.lastIndexOf('}') - line.indexOf('{') + 1);
        const QJsonArray entries = QJsonDocument::fromJson(json.toUtf8()).object().value("url").toArray();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().toObject().value("checkedUrl").toString(), link("/media/new.mp4"));
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= 1, kDownloadWaitMs);
        QCOMPARE(DataManage::pageUrlOf(finished.first().at(0).value<LibraryItemPtr>()->sourceUrl), link("/media/new.mp4"));
        // The batch must end before the database is read, so that the count of 46 (45 earlier
        // files plus the new one) is not taken from a run still in progress.
        QTRY_VERIFY_WITH_TIMEOUT(!DataManage::instance()->isBatchDownloading(), kDownloadWaitMs);
        QCOMPARE(finishedClips().size(), kEntries + 1);
        QTRY_COMPARE(m_downloadedCount, kEntries + 1);
        // The page learns of the new file and marks its row too.
        QTRY_VERIFY(hasVisibleBadge(rowAt(page(), 0)));
        QTest::mouseClick(batchHeader()->findChild<QPushButton *>("batch_title_close_btn"), Qt::LeftButton);
    }

    void previewPlaysTheRowsMedia()
    {
        CefViewWidget *view = m_pages->playerView();
        QTRY_VERIFY_WITH_TIMEOUT(view->isLoaded(), 20000);
        // Script results arrive through reportJavascriptResult, and its fourth argument carries
        // the value.
        QSignalSpy results(view, &QCefView::reportJavascriptResult);
        auto videoSource = [&]() {
            // Old results are cleared first so an earlier call's late answer is not read, and a
            // timeout returns "(no answer)", which never equals an expected source.
            results.clear();
            view->executeJavascriptWithResult(QCefView::MainFrameID,
                                              "document.getElementById('player').getAttribute('src') || ''",
                                              QString(), "src");
            return results.wait(5000) ? results.first().at(3).toString() : QString("(no answer)");
        };
        // Before anything plays, the player element has no src, so the script's fallback gives an
        // empty string.
        QCOMPARE(videoSource(), QString());

        SearchListItemWd *row = rowAt(page(), 0);
        const QString media = link("/media/new.mp4");
        QCOMPARE(row->url(), media);
        // The click goes through the row's own play button, which must make this row the player's
        // host and show the shared container.
        QTest::mouseClick(row->findChild<QPushButton *>("searchItemPlayBtn"), Qt::LeftButton);
        QVERIFY(row->isPlayerShown());
        QCOMPARE(m_pages->sharedState()->playerHost, static_cast<BaseSearchItemObject *>(row));
        QVERIFY(m_pages->sharedState()->playerWidget->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(videoSource(), media, 10000);

        // Another source stops the preview and empties the player.
        m_pages->onUseSource("jamendo");
        QTRY_COMPARE_WITH_TIMEOUT(videoSource(), QString(), 10000);
        QVERIFY(!row->isPlayerShown());
    }

    void loginPageAsksWithTheLatestReply()
    {
        QSignalSpy replies(Search::instance(), &Search::sSearchResult);
        QSignalSpy started(Search::instance(), &Search::sToSource);
        QSignalSpy opened(CefCookiesManage::instance(), &CefCookiesManage::toWebLogin);
        auto *login = page()->findChild<RequestLoginWd *>("requestLoginWd");
        // Two sign-in searches run back to back, and the login must then target the second URL, so
        // the later search replaces the earlier pending one.
        for (const QString &path : {QString("/private-a.html"), QString("/private-b.html")}) {
            replies.clear();
            started.clear();
            Search::instance()->startSearch(link(path), SiteYouTube, "Videos");
            // startSearch emits sToSource once per call, and because started is cleared on each
            // pass it ends up holding the second search's signal.
            QCOMPARE(started.count(), 1);
            QVERIFY(replies.wait(kSearchWaitMs));
            QTRY_VERIFY(page()->isVisible() && login->isVisible());
            QVERIFY(login->isLoginPageShown());
            // While the sign-in page is shown, the result list container stays hidden.
            QVERIFY(page()->form()->listWidgetContainer->isHidden());
        }
        QTest::mouseClick(login->findChild<QPushButton *>("loginBtn"), Qt::LeftButton);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().at(0).toString(), link("/private-b.html"));
        // The search waiting for the login is the latest one.
        const QSharedPointer<CookieInfo> pending =
            CefCookiesManage::instance()->getCookieInfo(CookiesManageBase::siteHost(link("/")));
        QCOMPARE(pending->webUrl, link("/private-b.html"));
        QCOMPARE(pending->op, CookiesManageBase::SpindralSearch);
        // The first ';' field of the pending param must equal the sixth argument of the second
        // search's sToSource signal, which ties the login to that search.
        QCOMPARE(pending->param.section(';', 0, 0).toInt(), started.first().at(5).toInt());
        // After the click the login box hides and the page counts as awaiting results again.
        QVERIFY(login->isHidden());
        QVERIFY(page()->isResultsAwaited());
    }
};

ZINTRA_WEB_TEST_MAIN(TestSearchPagesFlow)
#include "tst_searchpagesflow.moc"
