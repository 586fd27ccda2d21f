#include "app/brandconfig.h"
#include "classic/library/downloadbaselistwidget.h"
#include "classic/home/howtodownloadforsearch.h"
#include "classic/search/requestloginwd.h"
#include "classic/search/searchlistnextwd.h"
#include "classic/search/searchloadingwd.h"
#include "classic/search/searchnofoundbase.h"
#include "classic/search/searchpage.h"
#include "classic/search/searchpageform.h"
#include "classic/search/searchresultlist.h"
#include "classic/searchheader/basesearchitemobject.h"
#include "classic/searchheader/batchtitlewd.h"
#include "classic/searchheader/searchtitleswd.h"
#include "classic/searchrows/listitemprivatedata.h"
#include "classic/searchrows/searchinslistitemwd.h"
#include "classic/searchrows/searchlistitemwd.h"
#include "common/ganalytics.h"
#include "data/datamanage.h"
#include "web/cefcookiesmanage.h"
#include "common/ganalyticsworker.h"
#include "engine/search.h"
#include "settings/settingdialog.h"
#include "web/cefbridge.h"
#include "widgets/kitsupport.h"
#include "widgets/stdlabel.h"

#include "searchpagetestutil.h"
#include "support/analyticsqueue.h"
#include "support/logcapture.h"
#include "support/modalanswer.h"
#include "support/testmain.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

using namespace searchpagetest;

namespace {
// The "row" numbers of the rows the current list shows, top to bottom.
QList<int> shownRows(SearchPage *page)
{
    QList<int> rows;
    DownloadBaseListWidget *list = page->currentListWidget();
    for (int i = 0; i < list->count(); ++i) {
        auto *row = qobject_cast<BaseSearchItemObject *>(list->itemWidget(list->item(i)));
        rows << (row ? page->currentList()->items.value(row->uuid()).value("row").toInt() : -1);
    }
    return rows;
}

QList<int> range(int from, int to)
{
    QList<int> list;
    for (int i = from; i <= to; ++i)
        list << i;
    return list;
}

// Announces a search for the page's site and answers it, as the search
// service does.
void answer(SearchPage *page, int requestId, const QString &response, const QString &searchType,
            int httpcode = 200, bool keyword = true, const QString &url = QString(), int datetime = 0)
{
    Search *search = Search::instance();
    emit search->sToSource(SiteType(page->siteType()), datetime == 0, keyword, false, searchType, requestId);
    emit search->sSearchResult(keyword, datetime, page->siteType(), httpcode, response, searchType,
                               url.isEmpty() ? QString("https://www.youtube.com/results?q=anna") : url, requestId);
}
}

class TestSearchPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        CefBridge::init();
        GAnalytics::instance()->setSendingEnabled(false);
        SearchPage::setDelays(10, 50);
    }

    void init() { Search::instance()->setSearching(false); }

    // The batch requests went to the real download manager; stop its loop.
    void cleanupTestCase() { DataManage::releaseInstance(); }

    void firstPageFillsTheList()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        QCOMPARE(page->currentList()->searchType, QString("Music"));
        emit Search::instance()->sChangeSearchType(SiteYouTube, "Videos");
        QCOMPARE(page->currentList()->searchType, QString("Videos"));
        answer(page, 11, reply(items(1, 3), "page-2"), "Videos");
        QVERIFY(page->isVisible());
        QCOMPARE(page->currentList()->itemCount(), 3);
        QCOMPARE(page->currentList()->nextPage, QString("page-2"));
        QCOMPARE(shownRows(page), range(1, 3));
        QCOMPARE(page->headerMode(), int(SearchPage::HeaderResults));
        QVERIFY(page->loadingOverlay()->isHidden());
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
        QSignalSpy types(Search::instance(), &Search::sChangeSearchType);
        const int queued = GAnalytics::instance()->worker()->queueSize();
        answer(page, 31, response, searchType, httpcode, keyword,
               keyword ? QString() : QString("https://www.youtube.com/watch?v=gone"));
        QCOMPARE(page->currentList()->itemCount(), 0);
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
        const QJsonObject header{{"title", title}, {"videoCount", "3"},
                                 {"cover", QJsonArray{QJsonObject{{"url", ""}}}}};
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
        const int next = SearchPage::nextParsedUuid();
        answer(page, 51, reply(QJsonArray(), QString(), {{"info", info}}, {{"source_url", "https://x.example/v"}}),
               "Music", 200, false, "https://x.example/v");
        QCOMPARE(page->currentListWidget()->count(), 1);
        auto *row = qobject_cast<SearchListItemWd *>(page->currentListWidget()->itemWidget(page->currentListWidget()->item(0)));
        QVERIFY(row);
        QCOMPARE(row->uuid(), next);
        QCOMPARE(SearchPage::nextParsedUuid(), next - 1);
        QCOMPARE(row->title(), QString("A clip"));
        QCOMPARE(row->url(), QString("https://x.example/v"));
        // Not stored: the list keeps no item for it.
        QCOMPARE(page->currentList()->itemCount(), 0);
        QVERIFY(row->itemData());
        QCOMPARE(row->itemData()->parent(), row);
    }

    void loginAndAccessRoutes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("searchType");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("loginPage");
        QTest::addColumn<bool>("listHidden");
        QTest::addColumn<QString>("noAccessLine");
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
        answer(page, 61,
               errorReply(code, {{"redirect_url", "https://accounts.example/login"},
                                 {"source_url", "https://www.youtube.com/watch?v=private"}}),
               searchType);
        auto *login = page->findChild<RequestLoginWd *>("requestLoginWd");
        QCOMPARE(login->isVisible(), panel);
        QCOMPARE(login->isLoginPageShown(), loginPage);
        QCOMPARE(page->form()->listWidgetContainer->isHidden(), listHidden);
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
        answer(page, 71, errorReply("10003", {{"redirect_url", "https://one.example/login"}, {"source_url", "s1"}}),
               "Videos");
        answer(page, 72, errorReply("10003", {{"redirect_url", "https://two.example/login"}, {"source_url", "s2"}}),
               "Videos");
        QTest::mouseClick(page->findChild<QPushButton *>("loginBtn"), Qt::LeftButton);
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
        answer(page, 81, reply(items(1, 100)), "Music");
        QCOMPARE(page->currentList()->itemCount(), 100);
        QCOMPARE(shownRows(page), range(1, 20));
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
        answer(page, 91, reply(items(1, 3)), "Music");
        QSignalSpy requests(Search::instance(), &Search::sToSource);
        page->onListWidgetScrollBarMax();
        QVERIFY(page->form()->nomoreLabel->isVisible());
        QCOMPARE(requests.count(), 0);
    }

    void heldBackBeyondTheLimit()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        answer(page, 101, reply(items(1, 999), "p2"), "Music");
        QCOMPARE(page->currentList()->itemCount(), 999);
        page->onShowBatchList(false);
        // The automatic loader's page: one more fits, 49 are held back.
        Search::instance()->setSearching(true);
        page->handleNextPageResult(reply(items(1000, 50), "p3"), "Music");
        QCOMPARE(page->currentList()->itemCount(), 1000);
        QCOMPARE(page->currentList()->heldItems.size(), 49);
        QVERIFY(page->form()->showAll->isVisible());
        QVERIFY(!Search::instance()->isSearching());
        QVERIFY(page->form()->batchTitleWd->findChild<QPushButton *>("batch_title_download_btn")->isEnabled());

        const int uuid = SearchPage::nextItemUuid();
        page->onShowAllPage();
        QCOMPARE(page->currentList()->itemCount(), 1049);
        QVERIFY(page->currentList()->heldItems.isEmpty());
        QVERIFY(page->currentList()->items.contains(uuid + 48));
        // Released items follow the format announcements like the others.
        ListItemPrivateData *released = page->currentList()->itemData(uuid + 48);
        QVERIFY(released);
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
        page->handleNextPageResult("not json", "Music");
        QVERIFY(page->form()->loadingErrorWd->isVisible());
        QVERIFY(!Search::instance()->isSearching());
        QCOMPARE(page->requestId(), -1);
        // An empty page ends the loading too instead of leaving it on.
        Search::instance()->setSearching(true);
        page->setAutoLoading(true);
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
        answer(page, 116, reply(items(1, 3)), "Music");
        DownloadBaseListWidget *list = page->currentListWidget();
        QPointer<BaseSearchItemObject> row = qobject_cast<BaseSearchItemObject *>(list->itemWidget(list->item(0)));
        QVERIFY(row && row->listItem());
        answer(page, 117, reply(items(4, 3)), "Music");
        QVERIFY(row);
        QCOMPARE(row->listItem(), nullptr);
        page->onShowBatchList(false);
        QTRY_VERIFY(!row);
        page->onBatchClose();
    }

    void batchRequest()
    {
        PageFixture f(SiteYouTube);
        SearchPage *page = f.page;
        answer(page, 121, reply(items(1, 3)), "Music");
        page->onShowBatchList(false);
        QCOMPARE(page->form()->batchTitleWd->height(), 141);
        page->currentList()->setAllChecked(false);
        page->currentList()->itemData(page->currentList()->items.keys().at(0))->setChecked(true);
        page->currentList()->itemData(page->currentList()->items.keys().at(2))->setChecked(true);
        LogCapture log;
        page->onBatchDownload(3, "8640p", QString());
        const QString line = log.lines().filter("[DataManage::batchDownload]").value(0);
        QVERIFY2(!line.isEmpty(), qPrintable(log.text()));
        const QString json = line.mid(line.indexOf('{'), line.lastIndexOf('}') - line.indexOf('{') + 1);
        const QJsonArray entries = QJsonDocument::fromJson(json.toUtf8()).object().value("url").toArray();
        QCOMPARE(entries.size(), 2);
        const QJsonObject first = entries.at(0).toObject();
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
        page->updateSelectionCount();
        QCOMPARE(page->form()->batch_title_number_label->text(), QString("(0/0)"));
        answer(page, 141, reply(items(1, 5)), "Music");
        page->onShowBatchList(false);
        page->currentList()->setAllChecked(false);
        const QList<int> uuids = page->currentList()->items.keys();
        for (int i = 0; i < 3; ++i)
            page->currentList()->itemData(uuids.at(i))->setChecked(true);
        page->form()->batch_title_all_btn->setChecked(true);
        page->updateSelectionCount();
        QCOMPARE(page->form()->batch_title_number_label->text(), QString("(3/5)"));
        QVERIFY(page->form()->batch_title_all_btn->isChecked());
        page->onBatchClose();
    }
};

ZINTRA_TEST_MAIN(TestSearchPage)
#include "tst_searchpage.moc"
