/*
 * Checks the per-site results stack on its own: how a source name maps to a site and picker row,
 * that all nine pages start hidden and share the stack's state object, and how one preview player
 * moves into a result row and back out. The player steps need the local test server for the clip
 * link and a loaded web view before a row can hand over media. They run in order, and each step
 * relies on what the step before left in the view and in the shared state.
 */
#include "app/brandconfig.h"
#include "classic/search/searchpage.h"
#include "classic/search/searchpages.h"
#include "classic/search/sourcelist.h"
#include "classic/searchheader/basesearchitemobject.h"
#include "classic/searchheader/searchitemsharedstate.h"
#include "classic/searchrows/listitemprivatedata.h"
#include "classic/searchrows/searchlistitemwd.h"
#include "common/ganalytics.h"
#include "data/datamanage.h"
#include "web/cefbridge.h"
#include "web/cefviewwidget.h"

#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QJsonObject>

namespace {
// A search result whose media the preview can play.
QJsonObject resultItem(const QString &media)
{
    return QJsonObject{{"title", "Clip"}, {"url", media}, {"player", media}, {"duration", "0:01"}, {"bit", 2}};
}
} // namespace

class TestSearchPages : public QObject
{
    Q_OBJECT

private slots:
    // Brand config and the web bridge must be ready before any page is built, and analytics
    // sending is turned off so tests send no reports.
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        CefBridge::init();
        GAnalytics::instance()->setSendingEnabled(false);
    }

    // Releases the data manager singleton after all tests have run.
    void cleanupTestCase() { DataManage::releaseInstance(); }

    // Case variants of YouTube and an empty name all expect the YouTube pair (1, 0), while the
    // other three sources each expect their own site value and picker row.
    void sourceKeys_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("site");
        QTest::addColumn<int>("row");
        QTest::newRow("YouTube") << "YouTube" << 1 << 0;
        QTest::newRow("YOUTUBE") << "YOUTUBE" << 1 << 0;
        QTest::newRow("youtubeMusic") << "youtubeMusic" << 1 << 0;
        QTest::newRow("empty") << "" << 1 << 0;
        QTest::newRow("jamendo") << "jamendo" << 5 << 1;
        QTest::newRow("fourshared") << "fourshared" << 2 << 2;
        QTest::newRow("SoundCloud") << "SoundCloud" << 4 << 3;
    }

    void sourceKeys()
    {
        QFETCH(QString, source);
        QFETCH(int, site);
        QFETCH(int, row);
        // The pair is compared as (site, row), so jamendo must give (5, 1).
        QCOMPARE(SearchPages::sourceOf(source), qMakePair(site, row));
    }

    // One stack and one player view are shared by every step, so the order matters: load, play,
    // reject markup, toggle, then switch source.
    void stackAndSharedPlayer()
    {
        TestHttpServer server;
        QVERIFY(server.start());
        SearchPages pages;
        pages.resize(800, 800);
        pages.show();
        QCOMPARE(pages.pages().size(), 9);
        for (SearchPage *page : pages.pages()) {
            QVERIFY(page->isHidden());
            QCOMPARE(page->sharedState(), pages.sharedState());
        }
        QCOMPARE(pages.page(SiteInstagram)->objectName(), QString("instagramSearchListWd"));
        QCOMPARE(pages.page(SiteAdult)->siteType(), int(SiteAdult));
        QVERIFY(pages.page(SiteYouTube)->findResultList(SiteYouTube, "yt_channel_shorts"));
        QVERIFY(pages.page(SiteTikTok)->findResultList(SiteTikTok, "tiktok_account_liked"));
        // The player container is held by the shared state rather than by any page, and it starts
        // hidden at a fixed size.
        QWidget *container = pages.sharedState()->playerWidget;
        QVERIFY(container->isHidden());
        QCOMPARE(container->size(), QSize(688, 284));

        CefViewWidget *view = pages.playerView();
        // The view's title reads "empty" while no media is loaded, and the test watches the title
        // to see what the player holds.
        QTRY_VERIFY_WITH_TIMEOUT(view->isLoaded(), 20000);
        QCOMPARE(view->title(), QString("empty"));

        // A result row hands its media to the shared player.
        const QString media = server.url("/clip.mp4").toString();
        ListItemPrivateData data(resultItem(media));
        SearchListItemWd row(SiteYouTube, nullptr, &data, pages.page(SiteYouTube));
        // The row reaches the player through this shared state, which is why it is set before the
        // play click.
        row.setSharedState(pages.sharedState());
        row.setUrl(media);
        row.setPlayerUrl(media);
        // Playing moves the shared container into the row and records the row as the player's
        // host.
        row.onSearchItemPlayBtnClicked();
        QVERIFY(row.isPlayerShown());
        QVERIFY(row.isAncestorOf(container));
        QCOMPARE(pages.sharedState()->playerHost, static_cast<BaseSearchItemObject *>(&row));
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), media, 10000);

        // Markup is never taken for media.
        CefBridge::instance()->setVideoData("<img src=x onerror=alert(1)>");
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), QString("empty"), 10000);
        // The play button toggles: stop, then play again.
        row.onSearchItemPlayBtnClicked();
        QVERIFY(!row.isPlayerShown());
        row.onSearchItemPlayBtnClicked();
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), media, 10000);

        // Choosing a source stops the preview before the pages react, and
        // the TikTok page keeps its picker.
        pages.page(SiteTikTok)->sourceList()->setSelectedIndex(3);
        // jamendo maps to (5, 1): the preview stops, the YouTube picker moves to row 1, and the
        // jamendo page becomes the shown one.
        pages.onUseSource("jamendo");
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), QString("empty"), 10000);
        QVERIFY(!row.isPlayerShown());
        QCOMPARE(pages.page(SiteYouTube)->sourceList()->selectedIndex(), 1);
        QCOMPARE(pages.page(SiteTikTok)->sourceList()->selectedIndex(), 3);
        QVERIFY(pages.page(SiteJamendo)->isVisible());
        QVERIFY(pages.page(SiteYouTube)->isHidden());
    }
};

ZINTRA_WEB_TEST_MAIN(TestSearchPages)
#include "tst_searchpages.moc"
