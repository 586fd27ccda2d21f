// The classic home page on real WebEngine views and the local test server:
// the first-run tip counter, the index block that follows the page's
// height, wheel forwarding, the search box and its search types, and the
// banners from the advertising service or the URL configuration.
#include "classic/home/musichomepage.h"
#include "classic/search/searchmusichistorylist.h"

#include "app/brandconfig.h"
#include "app/config.h"
#include "app/configkeys.h"
#include "cef/qcefcontext.h"
#include "engine/search.h"
#include "engine/storagepath.h"
#include "shell/ad.h"
#include "support/logcapture.h"
#include "support/mediafiles.h"
#include "support/modalanswer.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "support/webpages.h"
#include "web/cefbridge.h"
#include "widgets/focuslineedit.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

namespace {
// Size of the generated PNG pictures the server returns for the banner routes.
const QSize kBannerSize(60, 30);

// Builds one broadcast for the Home bar. Keys in extra are merged over the defaults, so a row can
// add keys or replace any of them. width and x go into BroadcastRect: for example,
// homeBroadcast({{"showBanner", false}}) gives Width "500", Height "100" and a top-left point of
// (40,12).
QJsonObject homeBroadcast(const QJsonObject &extra, const QString &width = "500", int x = 40)
{
    QJsonObject broadcast{{"Picture", ""},
                          {"Text", "home"},
                          {"Behavior", QJsonObject{{"ClickType", "explorer"}, {"Url", "https://www.zintra.example/home"}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        broadcast.insert(it.key(), it.value());
    return QJsonObject{{"Broadcasts", QJsonArray{broadcast}},
                       {"BroadcastRect", QJsonObject{{"Bar", "Home"},
                                                     {"Width", width},
                                                     {"Height", "100"},
                                                     {"Pos", QJsonObject{{"Direction", "LeftTop"},
                                                                         {"Point", QJsonObject{{"X", x}, {"Y", 12}}}}}}}};
}

} // namespace

class MusicHomePageTest : public QObject
{
    Q_OBJECT

private:
    // Serves an index page whose body is 3000 pixels tall under /client-zintra/, "{}" as JSON for
    // any other path, and whatever routes single tests add.
    TestHttpServer m_server;
    QCefContext *m_context = nullptr;
    // The URL configuration that points every service at the local server; cleanup() restores it
    // after each test.
    QJsonObject m_urls;

    // Copies the base configuration and replaces only homePageAd, so the other service URLs keep
    // pointing at the local server.
    void useHomePageAd(const QJsonObject &homePageAd)
    {
        QJsonObject urls = m_urls;
        urls.insert("homePageAd", homePageAd);
        setAppUrlJson(urls);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(loadBrandConfig(QCoreApplication::applicationDirPath()));
        QVERIFY(m_server.start());
        m_server.route("/client-zintra/*", HttpResponse::text("<html><body style='height:3000px'>index</body></html>",
                                                              "text/html"));
        m_server.route("*", HttpResponse::text("{}", "application/json"));
        m_urls = testsupport::useServersAt(m_server.baseUrl());
        m_context = testsupport::startWebEngine();
        // The fallback delay is set to an hour so ordinary tests never reach it; only the fallback
        // test shortens it.
        MusicHomePage::setFallbackSizeMs(3600 * 1000);
    }
    void cleanupTestCase()
    {
        // The bridge is deleted before the WebEngine context it was created on.
        delete CefBridge::instance();
        delete m_context;
    }
    void cleanup() { setAppUrlJson(m_urls); }

    // Starting from an empty counter, the first two pages show the tip and raise the counter to 1
    // and then 2. The third page hides it and leaves the counter at 2. After another reset,
    // clicking the tip label hides the tip on that page.
    void tipShowsOnTheFirstTwoPagesOnly()
    {
        Config *config = Config::instance();
        config->setConfigKeyValue(ConfigKeys::kFirstTimeShowHomeHowToDownloadTooltip, QString());
        const QList<QPair<bool, int>> expected{{true, 1}, {true, 2}, {false, 2}};
        for (const auto &step : expected) {
            MusicHomePage page;
            QCOMPARE(!page.findChild<QWidget *>("widget_tip")->isHidden(), step.first);
            QCOMPARE(config->firstTimeShowHomeHowToDownloadTooltip(), step.second);
        }
        MusicHomePage page;
        config->setConfigKeyValue(ConfigKeys::kFirstTimeShowHomeHowToDownloadTooltip, QString());
        MusicHomePage shown;
        QTest::mouseClick(shown.findChild<QLabel *>("howToDownloadTip"), Qt::LeftButton);
        QVERIFY(shown.findChild<QWidget *>("widget_tip")->isHidden());
    }

    // A report from a page type other than the index is ignored. From the index, 3000 sets the
    // minimum height to 3000, a later 2500 leaves it at 3000, and 900 brings it down to 900. The
    // first index report also shows the view container. QTRY waits for the layout to apply the
    // height.
    void blockFollowsTheIndexPageHeight()
    {
        MusicHomePage page;
        page.resize(916, 800);
        page.show();
        auto *block = page.findChild<QWidget *>("homeBlockWd");
        auto *container = page.findChild<QWidget *>("cef_view_wid");
        QVERIFY(container->isHidden());
        // Another page's size is only logged.
        page.onContentsSizeChanged(4, QSizeF(0, 9000));
        QVERIFY(container->isHidden());
        const QList<QPair<int, int>> reports{{3000, 3000}, {2500, 3000}, {900, 900}};
        for (const auto &report : reports) {
            page.onContentsSizeChanged(MusicHomePage::kIndexPageType, QSizeF(0, report.first));
            QCOMPARE(block->minimumHeight(), report.second);
            QTRY_VERIFY(block->height() >= report.second);
        }
        QVERIFY(!container->isHidden());
        // After a report the fallback does nothing.
        page.forceWebViewSize();
        QCOMPARE(block->minimumHeight(), 900);
    }

    void pageThatNeverReportsGetsTheFallbackHeight()
    {
        // The short delay must be in place while the page is constructed and is reset right after,
        // so only this page uses it.
        MusicHomePage::setFallbackSizeMs(50);
        MusicHomePage page;
        MusicHomePage::setFallbackSizeMs(3600 * 1000);
        // No view here reports a size through the page bridge: the block
        // takes the fallback's height and the view shows.
        auto *block = page.findChild<QWidget *>("homeBlockWd");
        QVERIFY(page.findChild<QWidget *>("cef_view_wid")->isHidden());
        // With no report ever arriving, the fallback gives the block a minimum height of 4700.
        QTRY_COMPARE(block->minimumHeight(), 4700);
        QVERIFY(!page.findChild<QWidget *>("cef_view_wid")->isHidden());
    }

    void wheelTurnsOverTheViewScrollTheColumn()
    {
        MusicHomePage page;
        page.resize(916, 600);
        page.show();
        // A 3000-pixel index report makes the column scrollable, which the wheel test needs.
        page.onContentsSizeChanged(MusicHomePage::kIndexPageType, QSizeF(0, 3000));
        QScrollBar *bar = page.scrollArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 100);
        // A -1 step moves the bar down by 25. Two +1 steps stop at 0, and a -1 step at the bottom
        // stays at the maximum, so the value is clamped at both ends.
        page.onPageScrolled(-1, 0);
        QCOMPARE(bar->value(), 25);
        page.onPageScrolled(1, 0);
        page.onPageScrolled(1, 0);
        QCOMPARE(bar->value(), 0);
        bar->setValue(bar->maximum());
        page.onPageScrolled(-1, 0);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void searchBoxSendsSimplifiedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("searched");
        // Only the simplified text is searched. Text that is blank or empty sends nothing.
        QTest::newRow("blanks around and between") << "  two    words " << "two words";
        QTest::newRow("blank only") << "   " << "";
        QTest::newRow("empty") << "" << "";
    }
    void searchBoxSendsSimplifiedText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, searched);
        MusicHomePage page;
        QSignalSpy search(&page, &MusicHomePage::searchKeywordOrUrl);
        QSignalSpy follow(&page, &MusicHomePage::updateSearchKeyWord);
        QSignalSpy type(Search::instance(), &Search::sSearchTypeChange);
        auto *edit = page.findChild<FocusLineEdit *>("homeSearchEdit");
        edit->setText(typed);
        page.onSearchEditTextChange(typed);
        // The clear button is hidden whenever the trimmed text is empty, including the blank-only
        // row.
        QCOMPARE(page.findChild<QPushButton *>("homeSearchClearBtn")->isHidden(), typed.trimmed().isEmpty());
        page.onSearchEditReturnPressed();
        QCOMPARE(search.count(), searched.isEmpty() ? 0 : 1);
        // The keyword-follow signal fires exactly as often as the search itself.
        QCOMPARE(follow.count(), search.count());
        if (!searched.isEmpty()) {
            QCOMPARE(search.first().at(0).toString(), searched);
            // The checked type goes with the search.
            QCOMPARE(type.last().at(0).toString(), page.currentSearchType());
        }
    }

    // This page uses site type 1, and its type buttons appear in the order Music, Videos, Shorts.
    void searchTypesFollowTheSearchService()
    {
        MusicHomePage page;
        QCOMPARE(page.siteType(), 1);
        QStringList keys;
        for (QPushButton *button : page.searchTypeButtons())
            keys << button->property("key").toString();
        QCOMPARE(keys, (QStringList{"Music", "Videos", "Shorts"}));
        QCOMPARE(page.currentSearchType(), QStringLiteral("Videos"));
        QSignalSpy changed(Search::instance(), &Search::sChangeSearchType);
        // Clicking the third button selects Shorts and sends one change that carries 1 and
        // "Shorts".
        QTest::mouseClick(page.searchTypeButtons().at(2), Qt::LeftButton);
        QCOMPARE(page.currentSearchType(), QStringLiteral("Shorts"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toInt(), 1);
        QCOMPARE(changed.first().at(1).toString(), QStringLiteral("Shorts"));
        // Types of other sites leave the row as it is.
        Search::instance()->setSearchType("tiktok_videos");
        QCOMPARE(page.currentSearchType(), QStringLiteral("Shorts"));
        Search::instance()->setSearchType("Music");
        QCOMPARE(page.currentSearchType(), QStringLiteral("Music"));
        // The Search singleton is set back to Videos so later pages start from the default type.
        Search::instance()->setSearchType("Videos");
    }

    void suggestionsOnlyWhileTheEditHasTheFocus()
    {
        MusicHomePage page;
        page.resize(916, 700);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        auto *edit = page.findChild<FocusLineEdit *>("homeSearchEdit");
        // A valid JSON array of seven suggestions, used in every case where the list might show.
        const QString seven = R"(["a","b","c","d","e","f","g"])";
        // Without focus on the edit, the list stays hidden even with the flag set.
        page.showAssociateList(seven, true);
        QVERIFY(!page.historyList()->isVisible());
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->setText("   ");
        // With focus, blank text and the flag false, the list stays hidden; malformed JSON and an
        // empty array also leave it hidden.
        page.showAssociateList(seven, false);
        QVERIFY(!page.historyList()->isVisible());
        page.showAssociateList("not an array", true);
        page.showAssociateList("[]", true);
        QVERIFY(!page.historyList()->isVisible());
        // With focus and the flag true, the list shows even though the text is blank. It is as
        // wide as the edit and sits 5 pixels below the edit's bottom-left corner.
        page.showAssociateList(seven, true);
        QVERIFY(page.historyList()->isVisible());
        QCOMPARE(page.historyList()->width(), edit->width());
        QCOMPARE(page.historyList()->pos(), edit->mapTo(&page, edit->rect().bottomLeft()) + QPoint(0, 5));
        // Deleting the last character hides the list.
        page.onSearchEditTextChange(QString());
        QVERIFY(!page.historyList()->isVisible());
    }

    // A width of -1 means no picture strip is expected, 0 means the column width minus 40, and a
    // positive value means that exact width.
    void textLinkBannerOrPicture_data()
    {
        QTest::addColumn<QJsonObject>("broadcast");
        QTest::addColumn<bool>("textLink");
        QTest::addColumn<int>("width");
        QTest::newRow("neither") << homeBroadcast({{"showBanner", false}}) << false << -1;
        QTest::newRow("text link") << homeBroadcast({{"showBanner", true},
                                                     {"bannerUrl", "https://www.zintra.example/offer"},
                                                     {"allBannerUrlText", QJsonObject{{"en", "An <offer>"}}}})
                                   << true << -1;
        QTest::newRow("picture, column width") << homeBroadcast({{"showBanner", false}, {"newProductBannerUrl", "PICTURE"}},
                                                                "match-parent", 40)
                                               << false << 0;
        QTest::newRow("picture, own width") << homeBroadcast({{"showBanner", false}, {"newProductBannerUrl", "PICTURE"}},
                                                             "500", 40)
                                            << false << 500;
    }
    void textLinkBannerOrPicture()
    {
        QFETCH(QJsonObject, broadcast);
        QFETCH(bool, textLink);
        QFETCH(int, width);
        m_server.route("/home-banner.png",
                       HttpResponse::text(testmedia::imageBytes(kBannerSize, Qt::green), "image/png"));
        const QString picture = m_server.url("/home-banner.png").toString();
        // Removing any stored snapshot forces the picture to be downloaded from the server in this
        // row.
        QFile::remove(StoragePath::snapshotFile(picture));
        QJsonArray list = broadcast.value("Broadcasts").toArray();
        QJsonObject entry = list.first().toObject();
        if (entry.value("newProductBannerUrl") == QJsonValue("PICTURE"))
            entry.insert("newProductBannerUrl", picture);
        list.replace(0, entry);
        broadcast.insert("Broadcasts", list);

        MusicHomePage page;
        page.resize(1000, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Broadcasts are parsed after the page exists, so the page must react to the new list
        // rather than read it at construction.
        QVERIFY(Ad::instance()->parseBroadcasts(QJsonArray{broadcast}));
        auto *label = page.findChild<QLabel *>("bannerLab");
        auto *strip = page.findChild<QWidget *>("homeAdWd");
        if (width < 0) {
            QTRY_COMPARE(!label->isHidden(), textLink);
            QVERIFY(strip->isHidden());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!strip->isHidden(), 20000);
            const int column = page.findChild<QWidget *>("widget")->width();
            // The picture is centred in the column at y 12 and is 100 high. The strip is 112 high,
            // which is the 12-pixel offset plus the picture height.
            const int expected = width == 0 ? column - 40 : width;
            QCOMPARE(page.findChild<QLabel *>("homeAdPic")->geometry(), QRect((column - expected) / 2, 12, expected, 100));
            QCOMPARE(strip->height(), 112);
            QVERIFY(label->isHidden());
        }
        if (textLink) {
            const QString text = label->text();
            QVERIFY2(text.contains("href=\"https://www.zintra.example/offer\""), qPrintable(text));
            // The link text is shown as text, never as markup.
            QVERIFY2(text.contains("An &lt;offer&gt;"), qPrintable(text));
        }
    }

    // The advertising list named a local script as the text link's target,
    // and a click handed it to the desktop.
    void textLinkOpensOnlyWebPages_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("opened");
        QTest::newRow("web page") << "https://www.zintra.example/offer" << true;
        QTest::newRow("plain web page") << "http://www.zintra.example/offer" << true;
        QTest::newRow("local script") << "file:///tmp/zintra-banner/run.sh" << false;
        QTest::newRow("script address") << "javascript:alert(1)" << false;
        QTest::newRow("mail") << "mailto:someone@zintra.example" << false;
        QTest::newRow("other scheme") << "ftp://www.zintra.example/run.sh" << false;
    }
    // Only http and https targets are opened on a click. Every other scheme is refused with a
    // warning, and nothing reaches the desktop.
    void textLinkOpensOnlyWebPages()
    {
        QFETCH(QString, target);
        QFETCH(bool, opened);
        MusicHomePage page;
        page.resize(1000, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(Ad::instance()->parseBroadcasts(QJsonArray{homeBroadcast(
            {{"showBanner", true}, {"bannerUrl", target}, {"allBannerUrlText", QJsonObject{{"en", "Get the offer now"}}}})}));
        auto *label = page.findChild<QLabel *>("bannerLab");
        QTRY_VERIFY(!label->isHidden());
        // The catcher takes every listed scheme, so an opened URL is recorded instead of launched,
        // and a refused one leaves the list empty.
        UrlCatcher catcher({"http", "https", "file", "javascript", "mailto", "ftp"});
        LogCapture log;
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
        if (opened) {
            QTRY_COMPARE(catcher.urls, QList<QUrl>({QUrl(target)}));
        } else {
            QTRY_VERIFY(log.warned(QStringLiteral("banner link refused")));
            QCOMPARE(catcher.urls, QList<QUrl>());
        }
    }

    // Three configured banners go to homeAdPic_2 and homeAdPic_3 with their configured x, y, w and
    // h. The third banner's picture always returns 404.
    void configuredBannersAreFetchedOnceAndShown()
    {
        m_server.route("/banner1.png", HttpResponse::text(testmedia::imageBytes(kBannerSize, Qt::red), "image/png"));
        m_server.route("/banner2.png", HttpResponse::text(testmedia::imageBytes(kBannerSize, Qt::blue), "image/png"));
        m_server.route("/missing.png", HttpResponse::text("gone", "text/plain", 404));
        const QString first = m_server.url("/banner1.png").toString();
        const QString second = m_server.url("/banner2.png").toString();
        const QString missing = m_server.url("/missing.png").toString();
        QFile::remove(StoragePath::snapshotFile(first));
        QFile::remove(StoragePath::snapshotFile(second));
        useHomePageAd(QJsonObject{
            {"show", true},
            {"arry", QJsonArray{QJsonObject{{"url", "https://a.zintra.example"}, {"converUrl", first}, {"w", 120}, {"h", 60}, {"x", 10}, {"y", 5}},
                                QJsonObject{{"url", "https://b.zintra.example"}, {"converUrl", second}, {"w", 90}, {"h", 40}, {"x", 200}, {"y", 8}},
                                QJsonObject{{"url", "https://c.zintra.example"}, {"converUrl", missing}, {"w", 90}, {"h", 70}, {"x", 400}, {"y", 9}}}}});
        MusicHomePage page;
        page.show();
        auto *banner1 = page.findChild<QLabel *>("homeAdPic_2");
        auto *banner2 = page.findChild<QLabel *>("homeAdPic_3");
        QTRY_COMPARE_WITH_TIMEOUT(banner1->geometry(), QRect(10, 5, 120, 60), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(banner2->geometry(), QRect(200, 8, 90, 40), 10000);
        QVERIFY(!banner1->isHidden() && !banner2->isHidden());
        QVERIFY(QFile::exists(StoragePath::snapshotFile(first)));
        // The failing picture is asked for a bounded number of times.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount("/missing.png"), MusicHomePage::kMaxBannerAttempts, 10000);
        QTest::qWait(300);
        QCOMPARE(m_server.requestCount("/missing.png"), MusicHomePage::kMaxBannerAttempts);
        QCOMPARE(m_server.requestCount("/banner1.png"), 1);
        // Stored pictures need no download on the next page.
        MusicHomePage again;
        QCOMPARE(again.findChild<QLabel *>("homeAdPic_2")->geometry(), QRect(10, 5, 120, 60));
        QCOMPARE(m_server.requestCount("/banner1.png"), 1);
        // Hidden configured banners: nothing shown, nothing fetched.
        m_server.route("/never.png", HttpResponse::text(testmedia::imageBytes(kBannerSize, Qt::red), "image/png"));
        // With "show" false, the configured banner stays hidden, and 200 ms later its picture has
        // still not been requested.
        useHomePageAd(QJsonObject{{"show", false}, {"arry", QJsonArray{QJsonObject{{"converUrl", m_server.url("/never.png").toString()}}}}});
        MusicHomePage off;
        QVERIFY(off.findChild<QLabel *>("homeAdPic_2")->isHidden());
        QTest::qWait(200);
        QCOMPARE(m_server.requestCount("/never.png"), 0);
    }
};

ZINTRA_WEB_TEST_MAIN(MusicHomePageTest)
#include "tst_musichomepage.moc"
