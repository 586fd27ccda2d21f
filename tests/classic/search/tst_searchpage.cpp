/*
 * Drives the search results page through the Search service's signals, as the service would.
 * sToSource announces a request and its id, and sSearchResult delivers the reply for that id; the
 * page takes only a reply that matches the request and site it awaits. Each test takes its page
 * from a PageFixture for one site and checks what the page stores, which rows and panels it shows,
 * and which analytics events it queues. It also checks what the page asks of the service, the
 * cookie manager or the download manager, whose batch requests are read back from the log.
 * initTestCase points every report at a local HTTP server and shortens the page's delays; init
 * clears the service's searching flag before each test.
 */
#include "app/brandconfig.h"
#include "classic/library/downloadbaselistwidget.h"
#include "classic/search/howtodownloadforsearch.h"
#include "classic/search/requestloginwd.h"
#include "classic/search/searchlistnextwd.h"
#include "classic/search/searchloadingwd.h"
#include "classic/search/searchnofoundbase.h"
#include "classic/search/searchpage.h"
#include "classic/search/searchpageform.h"
#include "classic/search/searchresultlist.h"
#include "classic/search/sourcelist.h"
#include "classic/searchheader/basesearchitemobject.h"
#include "classic/searchheader/batchtitlewd.h"
#include "classic/searchheader/filteritembtn.h"
#include "classic/searchheader/filterlist.h"
#include "classic/searchheader/filterwd.h"
#include "classic/searchheader/searchtitleswd.h"
#include "classic/searchrows/listitemprivatedata.h"
#include "classic/searchrows/searchinslistitemwd.h"
#include "classic/searchrows/searchlistitemwd.h"
#include "common/ganalytics.h"
#include "data/datamanage.h"
#include "web/cefcookiesmanage.h"
#include "common/ganalyticsworker.h"
#include "engine/search.h"
#include "engine/storagepath.h"
#include "app/config.h"
#include "settings/settingdialog.h"
#include "web/cefbridge.h"
#include "widgets/kitsupport.h"
#include "widgets/stdlabel.h"
#include "widgets/toastbase.h"

#include "searchpagetestutil.h"
#include "support/analyticsqueue.h"
#include "support/logcapture.h"
#include "support/modalanswer.h"
#include "support/testhome.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "support/webpages.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSignalSpy>

using namespace searchpagetest;

namespace {
// The "row" numbers of the rows the current list shows, top to bottom.
QList<int> shownRows(SearchPage *page)
{
    // Maps each shown row back to its stored item through the row's uuid and reads that item's
    // "row" field. A widget that is not a BaseSearchItemObject counts as -1.
    QList<int> rows;
    DownloadBaseListWidget *list = page->currentListWidget();
    for (int i = 0; i < list->count(); ++i) {
        auto *row = qobject_cast<BaseSearchItemObject *>(list->itemWidget(list->item(i)));
        rows << (row ? page->currentList()->items.value(row->uuid()).value("row").toInt() : -1);
    }
    return rows;
}

// Inclusive at both ends: range(1, 3) is {1, 2, 3}.
QList<int> range(int from, int to)
{
    QList<int> list;
    for (int i = from; i <= to; ++i)
        list << i;
    return list;
}

// Reads every toast that runs while it lives, and closes it.
class ToastReader : public QObject
{
public:
    ToastReader()
    {
        // Polls every 10 ms for the active modal widget and reads it only if it is a ToastBase.
        // The label texts are joined with spaces and recorded, then the toast is closed so the
        // next one can become modal.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *toast = qobject_cast<ToastBase *>(QApplication::activeModalWidget());
            if (!toast)
                return;
            QStringList texts;
            for (QLabel *label : toast->findChildren<QLabel *>())
                texts << label->text();
            shown << texts.join(QLatin1Char(' ')).trimmed();
            toast->close();
        });
        m_timer.start(10);
    }
    QStringList shown;

private:
    QTimer m_timer;
};

QJsonObject photoRow(const QString &title, const QString &media, int bit)
{
    // Builds on the shared test item as an already parsed row with a single format pointing at
    // media. bit 4 gives a jpg listed under images; any other value gives an mp4 under videos.
    QJsonObject item = searchpagetest::item(0, title);
    item.insert("bit", bit);
    item.insert("isParsed", true);
    item.insert("ext", bit == 4 ? "jpg" : "mp4");
    const QJsonObject format{{"ext", bit == 4 ? "jpg" : "mp4"}, {"fileSize", "100"}, {"formatNote", "1080"},
                             {"url", media}, {"hd", false}, {"audio_exist", true}};
    item.insert("download_info", QJsonObject{{bit == 4 ? "images" : "videos", QJsonArray{format}}});
    return item;
}

// Announces a search for the page's site and answers it, as the search
// service does.
void answer(SearchPage *page, int requestId, const QString &response, const QString &searchType,
            int httpcode = 200, bool keyword = true, const QString &url = QString(), int datetime = 0)
{
    // sToSource goes first so the page takes requestId as the request it awaits; sSearchResult
    // then carries the reply under the same id. The address defaults to a YouTube results address,
    // as for a keyword search.
    Search *search = Search::instance();
    emit search->sToSource(SiteType(page->siteType()), datetime == 0, keyword, false, searchType, requestId);
    emit search->sSearchResult(keyword, datetime, page->siteType(), httpcode, response, searchType,
                               url.isEmpty() ? QString("https://www.youtube.com/results?q=anna") : url, requestId);
}
}

class TestSearchPage : public QObject
{
    Q_OBJECT
    TestHttpServer m_server;

private slots:
    void initTestCase()
    {
        // The brand configuration must load before any page is built.
        QVERIFY(loadBrandConfig());
        // Searches the page starts reach no site: without yt-dlp the engine
        // answers them with an error at once, and reports go to this server.
        qputenv("SPINDRAL_YTDLP", "none");
        QVERIFY(m_server.start());
        // Every path on the local server answers with an empty JSON object.
        m_server.route("*", HttpResponse::text("{}", "application/json"));
        testsupport::useServersAt(m_server.baseUrl());
        CefBridge::init();
        GAnalytics::instance()->setSendingEnabled(false);
        // Shortens the page's timed steps so they finish within the tests' waits; the download tip
        // test relies on this.
        SearchPage::setDelays(10, 50);
    }

    // Several tests set the service's searching flag; clearing it here keeps one test's flag from
    // reaching the next.
    void init() { Search::instance()->setSearching(false); }

    // The batch requests went to the real download manager; stop its loop.
    void cleanupTestCase() { DataManage::releaseInstance(); }

    void firstPageFillsTheList()
    {
        // A new page's list starts as Music. A type change through the service switches the
        // current list to Videos before any reply comes.
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        QCOMPARE(page->currentList()->searchType, QString("Music"));
        emit Search::instance()->sChangeSearchType(SiteYouTube, "Videos");
        QCOMPARE(page->currentList()->searchType, QString("Videos"));
        // Three items with a next-page token: all three are stored and shown as rows 1 to 3, the
        // header switches to results, and the loading overlay hides.
        answer(page, 11, reply(items(1, 3), "page-2"), "Videos");
        QVERIFY(page->isVisible());
        QCOMPARE(page->currentList()->itemCount(), 3);
        QCOMPARE(page->currentList()->nextPage, QString("page-2"));
        QCOMPARE(shownRows(page), range(1, 3));
        QCOMPARE(page->headerMode(), int(SearchPage::HeaderResults));
        QVERIFY(page->loadingOverlay()->isHidden());
        // A reply without the photo marker is shown with SearchListItemWd rows.
        QVERIFY(qobject_cast<SearchListItemWd *>(page->currentListWidget()->itemWidget(page->currentListWidget()->item(0))));
        // The stored item carries what the page added.
        const QJsonObject stored = page->currentList()->items.first();
        QCOMPARE(stored.value("searchType").toString(), QString("Videos"));
        QCOMPARE(stored.value("row").toInt(), 1);
        QVERIFY(stored.value("uuid").toInt() > 0);
    }

    // The download tip's settings link opens the settings on the Download
    // page, also with no classic window around.
    void downloadTipOpensTheDownloadSettings()
    {
        PageFixture f(SiteYouTube);
        QVERIFY(!mainWindowPointer);
        bool opened = false;
        SettingDialog::Page shown = SettingDialog::GeneralPage;
        // whenModal handles the settings dialog once it runs modally: it records which page the
        // dialog opened on, then cancels it.
        whenModal<SettingDialog>(this, [&](SettingDialog *dialog) {
            opened = true;
            shown = dialog->currentPage();
            dialog->onCancelClicked();
        });
        emit f.page->downloadTip()->sOpenSettings();
        QVERIFY(opened);
        QCOMPARE(shown, SettingDialog::DownloadPage);
    }

    void staleOrForeignRepliesChangeNothing()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        // Request 21 is announced. A reply tagged 20, and a SoundCloud reply tagged 21, must both
        // be ignored, leaving the list empty, the overlay up and 21 still awaited.
        emit Search::instance()->sToSource(SiteYouTube, true, true, false, "Music", 21);
        QVERIFY(page->loadingOverlay()->isVisible());
        emit Search::instance()->sSearchResult(true, 0, SiteYouTube, 200, reply(items(1, 2)), "Music", "q", 20);
        emit Search::instance()->sSearchResult(true, 0, SiteSoundCloud, 200, reply(items(1, 2)), "Music", "q", 21);
        QCOMPARE(page->currentList()->itemCount(), 0);
        QVERIFY(page->loadingOverlay()->isVisible());
        QCOMPARE(page->requestId(), 21);
    }

    void failures_data()
    {
        // Each row gives the reply body, HTTP status, whether the search was by keyword and the
        // list type. It also names the no-result panel that must show (none when empty) and the
        // analytics events that must be queued.
        QTest::addColumn<QString>("response");
        QTest::addColumn<int>("httpcode");
        QTest::addColumn<bool>("keyword");
        QTest::addColumn<QString>("searchType");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("not json") << "<html>busy</html>" << 200 << true << "Videos" << "searchNoFound"
                                  << QStringList{"search_keywords_failed", "search_keywords_YT_Videos_failed"};
        QTest::newRow("http 500") << reply(items(1, 2)) << 500 << true << "Shorts" << "searchNoFound"
                                  << QStringList{"search_keywords_failed", "search_keywords_YT_Shorts_failed"};
        QTest::newRow("no items") << reply(QJsonArray()) << 200 << true << "Videos" << "searchNoFound"
                                  << QStringList{"search_keywords_failed", "search_keywords_YT_Videos_failed"};
        QTest::newRow("url search") << errorReply("20001") << 200 << false << "Videos" << "searchNoFoundUrl"
                                    << QStringList{"search_url_failed"};
        // An empty Music result shows no panel; the page moves on to Videos instead, as checked
        // below.
        QTest::newRow("music finds nothing") << reply(QJsonArray()) << 200 << true << "Music" << ""
                                             << QStringList{"search_keywords_failed",
                                                            "search_keywords_YT_Music_failed"};
    }

    void failures()
    {
        QFETCH(QString, response);
        QFETCH(int, httpcode);
        QFETCH(bool, keyword);
        QFETCH(QString, searchType);
        QFETCH(QString, shown);
        QFETCH(QStringList, events);
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        emit Search::instance()->sChangeSearchType(SiteYouTube, searchType);
        // Spied after the test's own type change, so only a switch the page makes itself is
        // counted.
        QSignalSpy types(Search::instance(), &Search::sChangeSearchType);
        // Events already in the queue are skipped, so only those caused by this reply are
        // compared.
        const int queued = GAnalytics::instance()->worker()->queueSize();
        // A URL search carries a watch address; keyword searches use answer's default results
        // address.
        answer(page, 31, response, searchType, httpcode, keyword,
               keyword ? QString() : QString("https://www.youtube.com/watch?v=gone"));
        QCOMPARE(page->currentList()->itemCount(), 0);
        // Only the named panel is visible: when "searchNoFound" shows, the URL panel stays hidden,
        // and the other way round.
        QCOMPARE(page->findChild<SearchNoFound *>("searchNoFound")->isVisible(), shown == "searchNoFound");
        QCOMPARE(page->findChild<SearchNoFoundUrl *>("searchNoFoundUrl")->isVisible(), shown == "searchNoFoundUrl");
        QCOMPARE(testsupport::queuedAnalyticsEvents().mid(queued), events);
        QVERIFY(page->loadingOverlay()->isHidden());
        if (shown.isEmpty()) {
            // No music: the videos list is searched with the same text.
            QTRY_COMPARE(types.count(), 1);
            QCOMPARE(types.at(0).at(0).toInt(), int(SiteYouTube));
            QCOMPARE(types.at(0).at(1).toString(), QString("Videos"));
        }
    }

    void collections_data()
    {
        // The reply's type and the address together pick the list. A channel address ending in
        // /shorts selects yt_channel_shorts; a TikTok account address ending in /liked selects
        // tiktok_account_liked.
        QTest::addColumn<int>("site");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("title");
        QTest::newRow("playlist") << int(SiteYouTube) << "playlist"
                                  << "https://www.youtube.com/playlist?list=PL1" << "playlist" << "My list";
        QTest::newRow("channel shorts") << int(SiteYouTube) << "channel" << "https://www.youtube.com/@anna/shorts"
                                        << "yt_channel_shorts" << "";
        QTest::newRow("account liked") << int(SiteTikTok) << "tiktok_account" << "https://www.tiktok.com/@anna/liked"
                                       << "tiktok_account_liked" << "";
        QTest::newRow("hashtag") << int(SiteTikTok) << "tiktok_tag" << "https://www.tiktok.com/tag/cats"
                                 << "tiktok_tag" << "#cats";
    }

    void collections()
    {
        QFETCH(int, site);
        QFETCH(QString, type);
        QFETCH(QString, url);
        QFETCH(QString, list);
        QFETCH(QString, title);
        PageFixture f(site);
        SearchPage *page = f.page;
        // The header's title becomes each stored item's playlistTitle; an empty title stays empty.
        const QJsonObject header{{"title", title}, {"videoCount", "3"},
                                 {"cover", QJsonArray{QJsonObject{{"url", ""}}}}};
        // Answered as a URL search (keyword false) with the collection's address.
        answer(page, 41, reply(items(1, 3), QString(), {{"type", type}, {"header", header}}), "Videos", 200, false,
               url);
        QCOMPARE(page->currentList()->searchType, list);
        QCOMPARE(page->currentList()->itemCount(), 3);
        QCOMPARE(page->currentList()->items.first().value("searchType").toString(), list);
        QCOMPARE(page->currentList()->items.first().value("playlistTitle").toString(), title);
    }

    void parsedLinkShowsOneRow()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        const QJsonObject info{{"title", "A  clip"}, {"thumbnail", ""}, {"duration", "1:00"},
                               {"view_count", "5"}, {"publishedAt", "today"}, {"player", ""}};
        // Parsed rows take uuids from their own counter, which counts down: the row gets next and
        // the counter moves to next - 1.
        const int next = SearchPage::nextParsedUuid();
        // The reply holds no items, only an info object and the source address.
        answer(page, 51, reply(QJsonArray(), QString(), {{"info", info}}, {{"source_url", "https://x.example/v"}}),
               "Music", 200, false, "https://x.example/v");
        QCOMPARE(page->currentListWidget()->count(), 1);
        auto *row = qobject_cast<SearchListItemWd *>(page->currentListWidget()->itemWidget(page->currentListWidget()->item(0)));
        QVERIFY(row);
        QCOMPARE(row->uuid(), next);
        QCOMPARE(SearchPage::nextParsedUuid(), next - 1);
        // The doubled space in the title is shown as a single one.
        QCOMPARE(row->title(), QString("A clip"));
        QCOMPARE(row->url(), QString("https://x.example/v"));
        // Not stored: the list keeps no item for it.
        QCOMPARE(page->currentList()->itemCount(), 0);
        // The row owns its item data as a child, since the list stores no entry for it.
        QVERIFY(row->itemData());
        QCOMPARE(row->itemData()->parent(), row);
    }

    void loginAndAccessRoutes_data()
    {
        // For each error code the columns give: whether the login panel shows, whether it shows
        // its login page, and whether the results container hides. The last is a line the
        // no-access view must read (none when empty).
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("searchType");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("loginPage");
        QTest::addColumn<bool>("listHidden");
        QTest::addColumn<QString>("noAccessLine");
        // 10003 and 100032 show the login page over a hidden list. 10005 shows the panel without
        // it and keeps the list. 30005 on a liked-videos list also shows the authorization line.
        QTest::newRow("10003") << "10003" << "Videos" << true << true << true << "";
        QTest::newRow("100032") << "100032" << "Videos" << true << true << true << "";
        QTest::newRow("10005") << "10005" << "Videos" << true << false << false << "";
        QTest::newRow("30005") << "30005" << "tiktok_account_liked" << true << false << false
                               << "Authorize TikTok to enable in-app search and unlock";
    }

    void loginAndAccessRoutes()
    {
        QFETCH(QString, code);
        QFETCH(QString, searchType);
        QFETCH(bool, panel);
        QFETCH(bool, loginPage);
        QFETCH(bool, listHidden);
        QFETCH(QString, noAccessLine);
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        // The error reply carries a login address and the address that was searched.
        answer(page, 61,
               errorReply(code, {{"redirect_url", "https://accounts.example/login"},
                                 {"source_url", "https://www.youtube.com/watch?v=private"}}),
               searchType);
        auto *login = page->findChild<RequestLoginWd *>("requestLoginWd");
        QCOMPARE(login->isVisible(), panel);
        QCOMPARE(login->isLoginPageShown(), loginPage);
        QCOMPARE(page->form()->listWidgetContainer->isHidden(), listHidden);
        // In every route the loading overlay hides and the generic no-result panel stays hidden.
        QVERIFY(page->loadingOverlay()->isHidden());
        QVERIFY(!page->findChild<SearchNoFound *>("searchNoFound")->isVisible());
        if (!noAccessLine.isEmpty())
            QCOMPARE(login->findChild<QLabel *>("label_5")->text(), noAccessLine);
    }

    // Two login failures, one click: the cookie manager is asked with the
    // second failure's values only.
    void loginAsksWithTheLatestReply()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        CefCookiesManage *cookies = CefCookiesManage::instance();
        QSignalSpy opened(cookies, &CefCookiesManage::toWebLogin);
        // The second reply replaces the login and source addresses kept from the first.
        answer(page, 71, errorReply("10003", {{"redirect_url", "https://one.example/login"}, {"source_url", "s1"}}),
               "Videos");
        answer(page, 72, errorReply("10003", {{"redirect_url", "https://two.example/login"}, {"source_url", "s2"}}),
               "Videos");
        QTest::mouseClick(page->findChild<QPushButton *>("loginBtn"), Qt::LeftButton);
        // One click opens the web login once, with the second address. The page then awaits
        // results behind the loading overlay and hides the login panel.
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), QString("https://two.example/login"));
        QVERIFY(page->isResultsAwaited());
        QVERIFY(page->loadingOverlay()->isVisible());
        QVERIFY(page->findChild<RequestLoginWd *>("requestLoginWd")->isHidden());
    }

    void rowWindowSlides()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        // 100 items are stored, but only a window of 20 rows is built: rows 1 to 20.
        answer(page, 81, reply(items(1, 100)), "Music");
        QCOMPARE(page->currentList()->itemCount(), 100);
        QCOMPARE(shownRows(page), range(1, 20));
        // Each bottom-of-scrollbar call slides the window down one row, so five calls give rows 6
        // to 25; five top calls slide it back.
        for (int i = 0; i < 5; ++i)
            page->onListWidgetScrollBarMax();
        QCOMPARE(shownRows(page), range(6, 25));
        for (int i = 0; i < 5; ++i)
            page->onListWidgetScrollBarMin();
        QCOMPARE(shownRows(page), range(1, 20));
        // At the top nothing more comes.
        page->onListWidgetScrollBarMin();
        QCOMPARE(shownRows(page), range(1, 20));
    }

    void bottomWithoutNextPageSaysNoMore()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        // Three items and no next-page token.
        answer(page, 91, reply(items(1, 3)), "Music");
        QSignalSpy requests(Search::instance(), &Search::sToSource);
        // At the bottom with no token, the no-more label shows and no request goes to the service.
        page->onListWidgetScrollBarMax();
        QVERIFY(page->form()->nomoreLabel->isVisible());
        QCOMPARE(requests.count(), 0);
    }

    void heldBackBeyondTheLimit()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        // 999 items with a next-page token; batch mode is opened on them.
        answer(page, 101, reply(items(1, 999), "p2"), "Music");
        QCOMPARE(page->currentList()->itemCount(), 999);
        page->onShowBatchList(false);
        // The automatic loader's page: one more fits, 49 are held back.
        Search::instance()->setSearching(true);
        // Fifty more rows arrive while searching is set. Only one fits under the 1000-item limit,
        // so 49 are held back behind the show-all button. Searching ends, and batch download stays
        // usable.
        page->handleNextPageResult(reply(items(1000, 50), "p3"), "Music");
        QCOMPARE(page->currentList()->itemCount(), 1000);
        QCOMPARE(page->currentList()->heldItems.size(), 49);
        QVERIFY(page->form()->showAll->isVisible());
        QVERIFY(!Search::instance()->isSearching());
        QVERIFY(page->form()->batchTitleWd->findChild<QPushButton *>("batch_title_download_btn")->isEnabled());

        // The released items take the next item uuids in order, so the 49th held item gets uuid +
        // 48.
        const int uuid = SearchPage::nextItemUuid();
        page->onShowAllPage();
        QCOMPARE(page->currentList()->itemCount(), 1049);
        QVERIFY(page->currentList()->heldItems.isEmpty());
        QVERIFY(page->currentList()->items.contains(uuid + 48));
        // Released items follow the format announcements like the others.
        ListItemPrivateData *released = page->currentList()->itemData(uuid + 48);
        QVERIFY(released);
        // disconnect returns true only if the connection existed. That proves the released item
        // was wired to the page's repeat-download signal.
        QVERIFY(QObject::disconnect(page, &SearchPage::sUpdateRepeatDownState, released,
                                    &ListItemPrivateData::onUpdateRepeatDownState));
        page->onBatchClose();
    }

    void failedAutomaticPageOffersTryAgain()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        answer(page, 111, reply(items(1, 3), "p2"), "Music");
        page->onShowBatchList(false);
        Search::instance()->setSearching(true);
        // A body that is not JSON shows the loading error note, clears the searching flag, and
        // sets the awaited request id to -1.
        page->handleNextPageResult("not json", "Music");
        QVERIFY(page->form()->loadingErrorWd->isVisible());
        QVERIFY(!Search::instance()->isSearching());
        QCOMPARE(page->requestId(), -1);
        // An empty page ends the loading too instead of leaving it on.
        Search::instance()->setSearching(true);
        page->setAutoLoading(true);
        // An empty item list switches auto loading off and clears searching.
        page->handleNextPageResult(reply(QJsonArray()), "Music");
        QVERIFY(!page->isAutoLoading());
        QVERIFY(!Search::instance()->isSearching());
        page->onBatchClose();
    }

    // A fresh search clears the list at once but deletes its rows later;
    // the batch switch that can come first reaches them and must find no
    // deleted list entry.
    void clearedRowsLetGoOfTheirEntries()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        // The first search's first row is tracked with a QPointer, which turns null once the
        // widget is deleted.
        answer(page, 116, reply(items(1, 3)), "Music");
        DownloadBaseListWidget *list = page->currentListWidget();
        QPointer<BaseSearchItemObject> row = qobject_cast<BaseSearchItemObject *>(list->itemWidget(list->item(0)));
        QVERIFY(row && row->listItem());
        // After the second search the old row still exists but holds no list entry.
        answer(page, 117, reply(items(4, 3)), "Music");
        QVERIFY(row);
        QCOMPARE(row->listItem(), nullptr);
        page->onShowBatchList(false);
        // Opening batch mode reaches the old row without touching a deleted entry. The row is
        // deleted soon after, hence the retry.
        QTRY_VERIFY(!row);
        page->onBatchClose();
    }

    void batchRequest()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        answer(page, 121, reply(items(1, 3)), "Music");
        page->onShowBatchList(false);
        // The batch header for video results is 141 pixels tall; for photo results it is 113.
        QCOMPARE(page->form()->batchTitleWd->height(), 141);
        page->currentList()->setAllChecked(false);
        // Keys 0 and 2 are the first and third items, as the expected watch addresses v1 and v3
        // below show.
        page->currentList()->itemData(page->currentList()->items.keys().at(0))->setChecked(true);
        page->currentList()->itemData(page->currentList()->items.keys().at(2))->setChecked(true);
        // The batch request is read back from the log: the line tagged [DataManage::batchDownload]
        // carries it as JSON.
        LogCapture log;
        page->onBatchDownload(3, "8640p", QString());
        const QString line = log.lines().filter("[DataManage::batchDownload]").value(0);
        QVERIFY2(!line.isEmpty(), qPrintable(log.text()));
        // The JSON runs from the first '{' to the last '}' of the line. Its url array holds one
        // entry per checked item, so two here.
        const QString json = line.mid(line.indexOf('{'), line.lastIndexOf('}') - line.indexOf('{') + 1);
        const QJsonArray entries = QJsonDocument::fromJson(json.toUtf8()).object().value("url").toArray();
        QCOMPARE(entries.size(), 2);
        const QJsonObject first = entries.at(0).toObject();
        // Each entry records the chosen type, ext and quality. A non-Instagram video gets no
        // downloadUrl, and checkedDuration copies the item's own duration.
        QCOMPARE(first.value("checkedType").toString(), QString("video"));
        QCOMPARE(first.value("checkedExt").toString(), QString("mp4"));
        QCOMPARE(first.value("checkedQuality").toString(), QString("8640p"));
        QCOMPARE(first.value("isInstagram").toBool(), false);
        QCOMPARE(first.value("checkedNeedSubtitles").toBool(), false);
        QVERIFY(!first.contains("downloadUrl"));
        QCOMPARE(first.value("checkedFavicon").toString(), QString("http://127.0.0.1:9/favicon.ico"));
        QCOMPARE(first.value("checkedDuration").toString(), first.value("duration").toString());
        QCOMPARE(first.value("checkedUrl").toString(), QString("http://127.0.0.1:9/watch?v=v1"));
        QCOMPARE(entries.at(1).toObject().value("checkedUrl").toString(),
                 QString("http://127.0.0.1:9/watch?v=v3"));
        page->onBatchClose();
    }

    void photoLayoutAndItsBatchHeader()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        // cate_id 2 in reply's fourth argument switches the page to the photo layout with
        // SearchInsListItemWd rows.
        answer(page, 131, reply(items(1, 2), QString(), {}, {{"cate_id", 2}}), "Music");
        QVERIFY(page->isPhotoLayout());
        QVERIFY(qobject_cast<SearchInsListItemWd *>(
            page->currentListWidget()->itemWidget(page->currentListWidget()->item(0))));
        page->onShowBatchList(false);
        QCOMPARE(page->headerMode(), int(SearchPage::HeaderPhotoBatch));
        QCOMPARE(page->form()->batchTitleWd->height(), 113);
        page->onBatchClose();
    }

    void selectionCounter()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        // With no results, the counter reads (0/0).
        page->updateSelectionCount();
        QCOMPARE(page->form()->batch_title_number_label->text(), QString("(0/0)"));
        answer(page, 141, reply(items(1, 5)), "Music");
        page->onShowBatchList(false);
        page->currentList()->setAllChecked(false);
        const QList<int> uuids = page->currentList()->items.keys();
        for (int i = 0; i < 3; ++i)
            page->currentList()->itemData(uuids.at(i))->setChecked(true);
        // The all-button is set by hand. The count still reads three checked of five, and updating
        // it leaves the button as set.
        page->form()->batch_title_all_btn->setChecked(true);
        page->updateSelectionCount();
        QCOMPARE(page->form()->batch_title_number_label->text(), QString("(3/5)"));
        QVERIFY(page->form()->batch_title_all_btn->isChecked());
        page->onBatchClose();
    }

    // A channel tab whose list holds rows shows them; an empty one searches
    // the channel's address for its kind.
    void channelTabsShowOrSearch()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        const QString channel = "https://www.youtube.com/@anna";
        // The channel's videos tab is searched first and fills its own list with three rows.
        emit Search::instance()->sChangeSearchType(SiteYouTube, "yt_channel_videos");
        answer(page, 151, reply(items(1, 3)), "yt_channel_videos", 200, false, channel + "/videos");
        DownloadBaseListWidget *videos = page->currentListWidget();
        QCOMPARE(videos->count(), 3);
        SearchTitlesWd *header = page->form()->searchTitleWd2;
        QSignalSpy searches(Search::instance(), &Search::sToSource);
        QSignalSpy texts(Search::instance(), &Search::sSearchKeyword);
        // Switching to the empty shorts tab hides the videos list. It starts one search of type
        // yt_channel_shorts for the shorts address.
        emit header->sChannelSearchTypeChange("yt_channel_shorts", channel + "/shorts");
        QCOMPARE(page->currentList()->searchType, QString("yt_channel_shorts"));
        QVERIFY(!videos->isVisible());
        QCOMPARE(searches.count(), 1);
        QCOMPARE(searches.at(0).at(4).toString(), QString("yt_channel_shorts"));
        QCOMPARE(texts.at(0).at(0).toString(), channel + "/shorts");

        searches.clear();
        // Back on the filled videos tab, its list shows again with its three rows and no search
        // starts.
        emit header->sChannelSearchTypeChange("yt_channel_videos", channel + "/videos");
        QCOMPARE(searches.count(), 0);
        QCOMPARE(page->currentListWidget(), videos);
        QVERIFY(videos->isVisible());
        QCOMPARE(videos->count(), 3);
        // A kind the page keeps no list for changes nothing.
        emit header->sChannelSearchTypeChange("tiktok_tag", channel);
        QCOMPARE(page->currentListWidget(), videos);
        QCOMPARE(searches.count(), 0);
    }

    // Duration and date search the text again marked as coming from a
    // filter, so the list starts afresh; a new search resets them. The
    // site's own filter groups open in a popup of the page.
    void filtersSearchAgainFromAFreshList()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        emit Search::instance()->sChangeSearchType(SiteYouTube, "Videos");
        // The filters change no address: the search is answered (with the
        // engine's error) before it is asked again.
        QSignalSpy replied(Search::instance(), &Search::sSearchResult);
        Search::instance()->startSearch("anna", SiteYouTube, "Videos");
        QVERIFY(replied.wait(10000));
        // A filter chip in the site's reply format: labelled 4K, selected, and linking to a
        // results address.
        const QJsonObject chip{
            {"label", QJsonObject{{"simpleText", "4K"}}},
            {"status", "FILTER_STATUS_SELECTED"},
            {"navigationEndpoint",
             QJsonObject{{"commandMetadata",
                          QJsonObject{{"webCommandMetadata", QJsonObject{{"url", "/results?search_query=anna&sp=4k"}}}}}}}};
        // The chip travels in the reply's fit array.
        answer(page, 161, reply(items(1, 3), QString(), {{"fit", QJsonArray{chip}}}), "Videos");
        QCOMPARE(page->currentList()->itemCount(), 3);

        emit page->form()->searchTitleWd2->sShowFilterWd();
        auto *popup = page->findChild<filterWd *>();
        QVERIFY(popup && popup->isVisible());
        // The popup opens at (10, 100) in page coordinates. Its 4K button keeps the chip's
        // selected state and its address.
        QCOMPARE(popup->pos(), QPoint(10, 100));
        filterItemBtn *fourK = nullptr;
        for (filterItemBtn *each : popup->findChildren<filterItemBtn *>())
            fourK = each->text() == "4K" ? each : fourK;
        QVERIFY(fourK);
        QCOMPARE(fourK->state(), int(filterItemBtn::Selected));
        QVERIFY(fourK->url().endsWith("/results?search_query=anna&sp=4k"));
        // Asked again while it shows, the same popup stays.
        emit page->form()->searchTitleWd2->sShowFilterWd();
        QCOMPARE(page->findChildren<filterWd *>().size(), 1);

        QSignalSpy searches(Search::instance(), &Search::sToSource);
        // Duration index 2 and date index 1 start one search with its fourth argument true,
        // marking it as a filter search. The list empties at once.
        emit page->filterList()->sUseDurationAndDate(2, 1);
        QCOMPARE(searches.count(), 1);
        QVERIFY(searches.at(0).at(3).toBool());
        QCOMPARE(page->currentList()->itemCount(), 0);
        page->filterList()->setDurationIndex(2);
        // The clear-filter signal of a new search puts both indexes back to 0.
        emit Search::instance()->sClearFilter();
        QCOMPARE(page->filterList()->durationIndex(), 0);
        QCOMPARE(page->filterList()->dateIndex(), 0);
    }

    // A source picked in the page's picker goes to the stack, which tells
    // every page: the chosen site's page shows and searches the text there
    // when its list is empty; the other pages hide.
    void sourcePicker_data()
    {
        // Columns: the site the picker hands over, whether the page's list holds rows, whether a
        // duration filter was applied first, and how many searches must start.
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("rows");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<int>("searches");
        QTest::newRow("own site with rows") << int(SiteYouTube) << true << false << 0;
        QTest::newRow("own site, empty") << int(SiteYouTube) << false << false << 1;
        QTest::newRow("own site, empty, filtered") << int(SiteYouTube) << false << true << 1;
        QTest::newRow("another site") << int(SiteJamendo) << true << false << 0;
    }
    void sourcePicker()
    {
        QFETCH(int, source);
        QFETCH(bool, rows);
        QFETCH(bool, filtered);
        QFETCH(int, searches);
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        emit Search::instance()->sChangeSearchType(SiteYouTube, "Videos");
        // A search for the same address is refused while one runs: each
        // search here is answered (with the engine's error) before the next.
        QSignalSpy replied(Search::instance(), &Search::sSearchResult);
        Search::instance()->startSearch("anna", SiteYouTube, "Videos");
        QVERIFY(replied.wait(10000));
        // The filtered search is also answered before the picker is used.
        if (filtered) {
            emit page->filterList()->sUseDurationAndDate(1, 0);
            QVERIFY(replied.wait(10000));
        }
        // With rows, the list is answered with three. Without them, the page is hidden first, so
        // any showing must come from the pick.
        if (rows)
            answer(page, 171, reply(items(1, 3)), "Videos");
        else
            page->hide();
        QSignalSpy relayed(page, &SearchPage::sUseSource);
        page->sourceList()->show();
        // The picker relays the choice as sUseSource with the source's name.
        page->sourceList()->onJamendoBtnClicked();
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.at(0).at(0).toString(), QString("jamendo"));

        QSignalSpy started(Search::instance(), &Search::sToSource);
        // Index 3 is kept as the picker's selection. The picker hides, and the page shows only if
        // the chosen site is its own.
        page->onUseSource(SiteType(source), 3);
        QVERIFY(page->sourceList()->isHidden());
        QCOMPARE(page->sourceList()->selectedIndex(), 3);
        QCOMPARE(page->isVisible(), source == SiteYouTube);
        QCOMPARE(started.count(), searches);
        // A search started for an empty list keeps the filter flag in its fourth argument.
        if (searches)
            QCOMPARE(started.at(0).at(3).toBool(), filtered);
    }

    // The first-run tip points at the first row's download button, 2000 ms
    // after the first page (shortened here); never over photos.
    void downloadTipPointsAtTheFirstRow_data()
    {
        // Columns: the page's site, whether the reply is photos, whether the first-time flag is
        // set, and whether the tip must appear.
        QTest::addColumn<int>("site");
        QTest::addColumn<bool>("photos");
        QTest::addColumn<bool>("due");
        QTest::addColumn<bool>("shown");
        QTest::newRow("first results") << int(SiteYouTube) << false << true << true;
        QTest::newRow("seen before") << int(SiteYouTube) << false << false << false;
        QTest::newRow("photo results") << int(SiteYouTube) << true << true << false;
        QTest::newRow("Instagram") << int(SiteInstagram) << false << true << false;
    }
    void downloadTipPointsAtTheFirstRow()
    {
        QFETCH(int, site);
        QFETCH(bool, photos);
        QFETCH(bool, due);
        QFETCH(bool, shown);
        Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(due);
        // The flag is reset on every exit, so later tests see no tip.
        auto notDue = qScopeGuard([] { Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(false); });
        PageFixture f(site);
        SearchPage *page = f.page;
        answer(page, 181, reply(items(1, 3), QString(), {}, photos ? QJsonObject{{"cate_id", 2}} : QJsonObject()),
               page->currentList()->searchType);
        QCOMPARE(page->currentListWidget()->count(), 3);
        HowToDownloadForSearch *tip = page->downloadTip();
        if (!shown) {
            // A tip that must not show is checked after 200 ms, longer than either delay set in
            // initTestCase.
            QTest::qWait(200);
            QVERIFY(!tip->isVisible());
            return;
        }
        QTRY_VERIFY(tip->isVisible());
        auto *row = qobject_cast<SearchListItemWd *>(
            page->currentListWidget()->itemWidget(page->currentListWidget()->item(0)));
        // The tip's inner widget sits 68 pixels right of and 73 above the first row's anchor,
        // mapped into page coordinates.
        QCOMPARE(tip->findChild<QWidget *>("widget")->pos(), page->mapFromGlobal(row->tipAnchorPos()) + QPoint(68, -73));
        // The next search takes it away.
        emit Search::instance()->sToSource(SiteYouTube, true, true, false, "Videos", 182);
        QVERIFY(!tip->isVisible());
    }

    // "Try again" after a failed automatic page hides the note and asks
    // for the page again.
    void tryAgainAsksForThePageAgain()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        // The next-page token here is a full results address.
        answer(page, 191, reply(items(1, 3), "https://www.youtube.com/results?q=anna&page=2"), "Music");
        page->onShowBatchList(false);
        Search::instance()->setSearching(true);
        page->handleNextPageResult("not json", "Music");
        QVERIFY(page->form()->loadingErrorWd->isVisible());
        Search::instance()->setSearching(false);
        QSignalSpy asked(Search::instance(), &Search::sToSource);
        // Try again hides the note and turns auto loading on. Within 5 s it asks the service once
        // for the Music list, with the second argument false.
        emit page->form()->trayAgain->sClicked();
        QVERIFY(!page->form()->loadingErrorWd->isVisible());
        QVERIFY(page->isAutoLoading());
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, 5000);
        QCOMPARE(asked.at(0).at(4).toString(), QString("Music"));
        QVERIFY(!asked.at(0).at(1).toBool());
        page->onBatchClose();
    }

    // A batch with nothing to download says why: nothing checked, or every
    // checked result already downloaded while "Skip downloaded" is on.
    void batchWithNothingToDownloadSaysWhy_data()
    {
        // Columns: how many items are checked and marked as downloaded before, the skip-downloaded
        // setting, the toast expected (none when empty), and whether a request is made.
        QTest::addColumn<int>("checked");
        QTest::addColumn<bool>("skipDownloaded");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("requested");
        QTest::newRow("nothing checked") << 0 << true << "Select to download." << false;
        QTest::newRow("all checked downloaded") << 2 << true << "Files are already downloaded." << false;
        QTest::newRow("downloaded again when not skipped") << 2 << false << "" << true;
    }
    void batchWithNothingToDownloadSaysWhy()
    {
        QFETCH(int, checked);
        QFETCH(bool, skipDownloaded);
        QFETCH(QString, toast);
        QFETCH(bool, requested);
        // The setting is restored on every exit.
        const bool skipBefore = Config::instance()->isSkipDownloadedNew();
        Config::instance()->setSkipDownloadedNew(skipDownloaded);
        auto restore = qScopeGuard([&] { Config::instance()->setSkipDownloadedNew(skipBefore); });
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        answer(page, 201, reply(items(1, 3)), "Music");
        page->onShowBatchList(false);
        page->currentList()->setAllChecked(false);
        const QList<int> uuids = page->currentList()->items.keys();
        for (int i = 0; i < checked; ++i) {
            page->currentList()->itemData(uuids.at(i))->setChecked(true);
            // Marked as downloaded before, so with skip on these items are left out of the batch.
            page->currentList()->itemData(uuids.at(i))->setRepeatDownload(true);
        }
        ToastReader toasts;
        // A ball animation counts as the sign that a batch request went out.
        QSignalSpy balls(DataManage::instance(), QOverload<QPoint>::of(&DataManage::sShowBallAnimation));
        page->onBatchDownload(3, "720p", QString());
        QCOMPARE(balls.count(), requested ? 1 : 0);
        if (toast.isEmpty())
            QCOMPARE(toasts.shown, QStringList());
        else
            QCOMPARE(toasts.shown, QStringList{toast});
        page->onBatchClose();
    }

    // Checked photos of a photo batch are saved straight into the photo
    // folder and filed in the library with a toast; a photo the site
    // refuses is reported and leaves no file; the other checked posts go to
    // the download manager as one request.
    void photoBatchSavesPhotosAndQueuesThePosts()
    {
        // A 16x16 JPEG is served at one path and a 404 at another.
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkYellow);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(image.save(&buffer, "JPG"));
        m_server.route("/photo-ok.jpg", HttpResponse::text(jpeg, "image/jpeg"));
        m_server.route("/photo-gone.jpg", HttpResponse::text("gone", "text/plain", 404));
        const QString folder = QDir::homePath() + "/photos/";
        QVERIFY(QDir().mkpath(folder));
        // Photos are saved into a folder under the test home.
        StoragePath::instance()->setPhotoLocation(folder);
        PageFixture f(SiteInstagram);
        SearchPage *page = f.page;
        const QString reel = m_server.url("/reel.mp4").toString();
        // Two photo rows (bit 4) and one reel (bit 2), answered on an Instagram page.
        answer(page, 211,
               reply(QJsonArray{photoRow("Sunset", m_server.url("/photo-ok.jpg").toString(), 4),
                                photoRow("Gone", m_server.url("/photo-gone.jpg").toString(), 4),
                                photoRow("Reel", reel, 2)}),
               page->currentList()->searchType);
        QCOMPARE(page->currentListWidget()->count(), 3);
        page->onShowBatchList(false);
        QCOMPARE(page->headerMode(), int(SearchPage::HeaderPhotoBatch));
        // Checks all three rows.
        page->onBatchAllBtnClicked(true);

        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        ToastReader toasts;
        LogCapture log;
        // Exactly one request reaches the download manager. It holds only the reel, with its media
        // address and the Instagram flag.
        page->onBatchTitleDownloadBtnClicked();
        const QStringList requests = log.lines().filter("[DataManage::batchDownload]");
        QCOMPARE(requests.size(), 1);
        const QString line = requests.first();
        const QString json = line.mid(line.indexOf('{'), line.lastIndexOf('}') - line.indexOf('{') + 1);
        const QJsonArray entries = QJsonDocument::fromJson(json.toUtf8()).object().value("url").toArray();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).toObject().value("checkedType").toString(), QString("video"));
        QCOMPARE(entries.at(0).toObject().value("downloadUrl").toString(), reel);
        QVERIFY(entries.at(0).toObject().value("isInstagram").toBool());

        // The good photo is archived once, as an image at folder + Sunset.jpg, byte for byte the
        // served JPEG.
        QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, 30000);
        const LibraryItemPtr photo = archived.first().at(0).value<LibraryItemPtr>();
        QCOMPARE(QDir::cleanPath(photo->filePath), QDir::cleanPath(folder + "Sunset.jpg"));
        QCOMPARE(testsupport::readFile(folder + "Sunset.jpg"), jpeg);
        QVERIFY(photo->isImage());
        // Two toasts appear, one for the saved photo and one for the failed download. The refused
        // photo leaves no file.
        QTRY_COMPARE_WITH_TIMEOUT(toasts.shown.size(), 2, 30000);
        QVERIFY2(toasts.shown.filter("Photo Added to local folder: ").size() == 1, qPrintable(toasts.shown.join('|')));
        QVERIFY2(toasts.shown.filter("Download failed, please try again").size() == 1, qPrintable(toasts.shown.join('|')));
        QVERIFY(!QFileInfo::exists(folder + "Gone.jpg"));
        page->onBatchClose();
    }
};

ZINTRA_TEST_MAIN(TestSearchPage)
#include "tst_searchpage.moc"
