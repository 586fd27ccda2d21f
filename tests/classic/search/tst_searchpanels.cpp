/*
 * Checks the small panels of the search page: search types worked out from URLs, the empty-result
 * pages, the paged list footer, the login panel, the loading overlay and the home hints. Several
 * tests swap the brand through setAppInfoJson or the UI language through the translator, and put
 * the default back before they end so later slots start from our brand in English. Widgets are
 * reached by object name with findChild, so renaming a child in a form breaks these tests. QTRY
 * checks keep the event loop running because some language and brand changes show only after the
 * call returns.
 */
#include "app/brandconfig.h"
#include "app/doveltranslatormanage.h"
#include "classic/search/requestloginwd.h"
#include "classic/search/searchhome.h"
#include "classic/search/searchlistnextwd.h"
#include "classic/search/searchloadingwd.h"
#include "classic/search/searchnofoundbase.h"
#include "classic/search/searchtypes.h"
#include "engine/pages.h"
#include "program/startup.h"
#include "widgets/stdlabel.h"
#include "widgets/stdloading.h"

#include "support/testmain.h"
#include "support/uilanguage.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {
// Looks up a label by object name anywhere below w and returns its current text.
QString labelText(QWidget &w, const char *name)
{
    return w.findChild<QLabel *>(name)->text();
}

// Runs with another brand display name and puts ours back after.
struct Brand
{
    explicit Brand(const char *name) { setAppInfoJson(QJsonObject{{"appName", name}}); }
    ~Brand() { setAppInfoJson(QJsonObject{{"appName", "Zintra"}}); }
};
}

// Each private slot is one test; a slot with a _data twin runs once per row that the twin adds.
class TestSearchPanels : public QObject
{
    Q_OBJECT

private slots:
    // Later tests read brand settings, so the brand config must load first; a failure here stops
    // the whole run.
    void initTestCase() { QVERIFY(loadBrandConfig()); }

    // The rows show that only the last path segment picks the type: shorts and streams choose
    // their channel types, liked and favorites their account types, and anything else falls back
    // to videos, including an empty segment after a trailing slash or a different case.
    // Backslashes count as separators and the query string is ignored, so favorites?lang=en still
    // gives the favorites type.
    void searchTypesFromUrls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("account");
        QTest::newRow("shorts") << "https://www.youtube.com/@anna/shorts" << "yt_channel_shorts"
                                << "tiktok_account_videos";
        QTest::newRow("streams") << "https://www.youtube.com/@anna/streams" << "yt_channel_streams"
                                 << "tiktok_account_videos";
        QTest::newRow("videos") << "https://www.youtube.com/@anna/videos" << "yt_channel_videos"
                                << "tiktok_account_videos";
        QTest::newRow("trailing slash") << "https://www.youtube.com/@shorts/" << "yt_channel_videos"
                                        << "tiktok_account_videos";
        QTest::newRow("backslashes") << "https:\\\\www.tiktok.com\\@anna\\liked" << "yt_channel_videos"
                                     << "tiktok_account_liked";
        QTest::newRow("favorites") << "https://www.tiktok.com/@anna/favorites?lang=en" << "yt_channel_videos"
                                   << "tiktok_account_favorites";
        QTest::newRow("only last part counts") << "https://www.tiktok.com/liked/@anna" << "yt_channel_videos"
                                               << "tiktok_account_videos";
        QTest::newRow("case sensitive") << "https://www.youtube.com/@anna/Shorts" << "yt_channel_videos"
                                        << "tiktok_account_videos";
    }

    // Both lookups run on the same URL, so each row checks the channel and the account mapping
    // together.
    void searchTypesFromUrls()
    {
        QFETCH(QString, url);
        QFETCH(QString, channel);
        QFETCH(QString, account);
        QCOMPARE(searchtypes::channelSearchType(url), channel);
        QCOMPARE(searchtypes::accountSearchType(url), account);
    }

    // Membership is exact: Playlist differs from playlist only in case and still is not a
    // collection, and the plain account type is an account type but not a collection.
    void searchTypeGroups()
    {
        QVERIFY(searchtypes::isCollectionSearchType("playlist"));
        QVERIFY(searchtypes::isCollectionSearchType("yt_channel_streams"));
        QVERIFY(!searchtypes::isCollectionSearchType("tiktok_tag"));
        QVERIFY(!searchtypes::isCollectionSearchType("tiktok_account"));
        QVERIFY(!searchtypes::isCollectionSearchType("Playlist"));
        QVERIFY(searchtypes::isAccountSearchType("tiktok_account"));
        QVERIFY(searchtypes::isAccountSearchType("tiktok_account_favorites"));
        QVERIFY(!searchtypes::isAccountSearchType("tiktok_tag"));
        QVERIFY(searchtypes::isHashtagSearchType("tiktok_tag"));
        QVERIFY(!searchtypes::isHashtagSearchType("playlist"));
    }

    // contact is whether the contact line should show: the channel and published-video types hide
    // it, while liked, favorites, unknown and empty types keep it, each with its own title or the
    // default one.
    void noFoundUrlTitles_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("contact");
        QTest::newRow("channel videos") << "yt_channel_videos" << "This channel has no videos." << false;
        QTest::newRow("channel streams") << "yt_channel_streams" << "This channel has no videos." << false;
        QTest::newRow("account videos") << "tiktok_account_videos" << "This user has not published any videos."
                                        << false;
        QTest::newRow("liked") << "tiktok_account_liked" << "This user's liked videos are private or empty." << true;
        QTest::newRow("favorites") << "tiktok_account_favorites" << "This user's favorites are empty." << true;
        QTest::newRow("other") << "Videos" << "No results found" << true;
        QTest::newRow("empty") << "" << "No results found" << true;
    }

    void noFoundUrlTitles()
    {
        QFETCH(QString, type);
        QFETCH(QString, title);
        QFETCH(bool, contact);
        // A fresh page shows the default title before any type is set.
        SearchNoFoundUrl page;
        page.show();
        QCOMPARE(page.title(), QString("No results found"));
        // The contact line is made visible first, so the next check shows that setSearchType
        // itself hides it for the types that need that.
        page.setContactVisible(true);
        page.setSearchType(type);
        QCOMPARE(page.title(), title);
        QCOMPARE(page.isContactShown(), contact);
        // A language change keeps the type's title and hides the contact again.
        page.setContactVisible(true);
        testsupport::changeLanguage(&page, "de");
        testsupport::changeLanguage(&page, "en");
        // The page updates after the language change, so this retries while the event loop runs.
        QTRY_COMPARE(page.isContactShown(), contact);
        QVERIFY(!page.title().isEmpty());
    }

    // A click on either page's contact label, with either mouse button, asks Pages to open help,
    // so the spy sees one request per page.
    void contactOpensHelp()
    {
        SearchNoFound keyword;
        SearchNoFoundUrl url;
        // The link text is HTML, so the > sign appears escaped as &gt;.
        QVERIFY(keyword.contactText().contains("contact us &gt;"));
        QVERIFY(keyword.contactText().contains("rgba(90, 72, 243, 1)"));
        QVERIFY(url.contactText().contains("invalid URL"));
        QSignalSpy help(Pages::instance(), &Pages::sGotoHelp);
        keyword.show();
        url.show();
        QTest::mouseClick(keyword.findChild<StdLabel *>("label_contact"), Qt::RightButton);
        QTest::mouseClick(url.findChild<StdLabel *>("label_contact"), Qt::LeftButton);
        QCOMPARE(help.count(), 2);
    }

    void footer()
    {
        // The footer starts in its loading state with the spinner already running.
        SearchListNextWd footer;
        footer.show();
        QVERIFY(footer.isLoadingShown());
        QVERIFY(!footer.isRetryShown());
        QVERIFY(footer.findChild<StdLoading *>("loadingLabel")->isRunning());
        // showRetry swaps the spinner for the retry button; a click on that button emits sRetry
        // once.
        footer.showRetry();
        QVERIFY(footer.isRetryShown() && !footer.isLoadingShown());
        QSignalSpy retry(&footer, &SearchListNextWd::sRetry);
        QTest::mouseClick(footer.findChild<QPushButton *>("retryBtn"), Qt::LeftButton);
        QCOMPARE(retry.count(), 1);

        auto *title = footer.findChild<QLabel *>("retryBtnTitle");
        // Hover enter tints the retry title and gives its icon a pixmap; leave puts back exactly
        // the plain grey style.
        footer.onRetryBtnEnter();
        QVERIFY(title->styleSheet().contains("rgba(90, 72, 243, 1)"));
        QVERIFY(!footer.findChild<QLabel *>("retryBtnIcon")->pixmap()->isNull());
        footer.onRetryBtnLeave();
        QCOMPARE(title->styleSheet(), QString("font-size: 14px; color: #9C9C9C; background: none; "));

        // Once setNoMore(true) hides the footer, neither showLoading nor clearing the flag shows
        // it again by itself.
        footer.setNoMore(true);
        QVERIFY(footer.isNoMore());
        QVERIFY(footer.isHidden());
        footer.showLoading();
        QVERIFY(footer.isHidden());
        footer.setNoMore(false);
        QVERIFY(!footer.isNoMore());
        QVERIFY(footer.isHidden());
    }

    // hover is the retry button background that the footer style sheet sets for each brand.
    void footerBrandStyles_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("hover");
        QTest::newRow("ours") << "Zintra" << "#E2F2FF";
        QTest::newRow("Ostrell") << "Ostrell" << "rgba(255,230,230,0.8)";
        QTest::newRow("Sapphel") << "Sapphel" << "rgba(255, 77, 111, 0.3)";
    }

    void footerBrandStyles()
    {
        QFETCH(QString, brand);
        QFETCH(QString, hover);
        // Declared before the footer, so the brand is set when the footer builds its style and is
        // put back only after the footer is gone.
        Brand scoped(qPrintable(brand));
        SearchListNextWd footer;
        QVERIFY(footer.findChild<QPushButton *>("retryBtn")->styleSheet().contains("background: " + hover));
    }

    // The panel opens on its login page with the default title; setLoginTitle replaces it until a
    // language change, which brings the default back in the new language.
    void loginPanel()
    {
        RequestLoginWd panel;
        panel.show();
        QVERIFY(panel.isLoginPageShown());
        QCOMPARE(labelText(panel, "label"), QString("This content is private or unavailable"));
        panel.setLoginTitle("Download requires login to the source site.");
        QCOMPARE(labelText(panel, "label"), QString("Download requires login to the source site."));
        // A language change puts the default title back.
        testsupport::changeLanguage(&panel, "de");
        QTRY_COMPARE(labelText(panel, "label"), QString::fromUtf8("Dieser Inhalt ist privat oder nicht verfügbar"));
        testsupport::changeLanguage(&panel, "en");
        QTRY_COMPARE(labelText(panel, "label"), QString("This content is private or unavailable"));

        // With the login page off, setNoAccessTexts fills both lines and makes the second one
        // visible.
        panel.showLoginPage(false);
        panel.setMixcloudHintVisible(true);
        QVERIFY(!panel.isLoginPageShown());
        panel.setNoAccessTexts("first", "second");
        QCOMPARE(labelText(panel, "label_5"), QString("first"));
        QCOMPARE(labelText(panel, "label_6"), QString("second"));
        QVERIFY(!panel.findChild<QLabel *>("label_6")->isHidden());

        // Our brand: the brand texts change nothing.
        panel.applyBrandTexts();
        QCOMPARE(labelText(panel, "label_5"), QString("first"));
    }

    // Only connections that exist at the time of a click receive sLogin: the click before any
    // connect reaches no one, and disconnecting every receiver of the signal drops the first
    // lambda before the second click.
    void loginReachesOnlyTheNewestReceiver()
    {
        RequestLoginWd panel;
        panel.show();
        QTest::mouseClick(panel.findChild<QPushButton *>("loginBtn"), Qt::LeftButton);
        int first = 0;
        int second = 0;
        connect(&panel, &RequestLoginWd::sLogin, [&] { ++first; });
        disconnect(&panel, &RequestLoginWd::sLogin, nullptr, nullptr);
        connect(&panel, &RequestLoginWd::sLogin, [&] { ++second; });
        QTest::mouseClick(panel.findChild<QPushButton *>("loginBtn"), Qt::LeftButton);
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);
    }

    // The form leaves the Login button plain; only the brand style sheet
    // gives it its blue face.
    void loginButtonTakesTheBrandLook()
    {
        // Loads the brand style sheet into the application; the scope guard clears it even when a
        // check below returns early, so later tests get no brand styling.
        QVERIFY(applyBrandStyleSheet());
        const auto plainAgain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        RequestLoginWd panel;
        panel.show();
        auto *login = panel.findChild<QPushButton *>("loginBtn");
        // Samples the button face 12 px in from the left, half way down.
        const QPoint clear(12, login->height() / 2);
        QCOMPARE(login->grab().toImage().pixelColor(clear), QColor(28, 141, 252));
        QCOMPARE(login->font().pixelSize(), 20);
        // Once the application style sheet is gone the same point loses that colour, which shows
        // the colour comes from the sheet and not the form.
        qApp->setStyleSheet(QString());
        QVERIFY(login->grab().toImage().pixelColor(clear) != QColor(28, 141, 252));
    }

    // Under another brand the panel first shows the generic access text and swaps in the brand
    // text some time after construction; the wait allows up to 4000 ms. The brand text hides the
    // second line, and a later setNoAccessTexts shows it again.
    void brandTextsAfterTwoSeconds()
    {
        Brand scoped("Sapphel");
        RequestLoginWd panel;
        QCOMPARE(labelText(panel, "label_5"), QString("Please kindly ask the uploader to grant you access, and"));
        QTRY_COMPARE_WITH_TIMEOUT(labelText(panel, "label_5"), QString("You can only download your own Favorites."),
                                  4000);
        QVERIFY(panel.findChild<QLabel *>("label_6")->isHidden());
        QCOMPARE(labelText(panel, "label_7"), QString("No access to this content"));
        panel.setNoAccessTexts("a", "b");
        QVERIFY(!panel.findChild<QLabel *>("label_6")->isHidden());
    }

    // The overlay is hidden when built, but its 48 by 48 spinner already runs, so showing the
    // overlay needs no start call.
    void loadingOverlaySpinsFromTheStart()
    {
        SearchLoadingWd overlay;
        QVERIFY(overlay.isHidden());
        QVERIFY(overlay.spinner()->isRunning());
        QCOMPARE(overlay.spinner()->size(), QSize(48, 48));
    }

    // Rows with empty tips check only positions. Brand names match exactly, so a lower-case brand
    // gets the default texts. Simplified Chinese moves the second tip down to y 215; the other
    // rows keep 210.
    void hintTexts_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tip1");
        QTest::addColumn<QString>("tip2");
        QTest::addColumn<int>("y");
        QTest::newRow("ours") << "Zintra" << "en" << "Search for any content you want to download."
                              << "Copy a music or video link, and click \"+ Paste URL\" to download." << 210;
        QTest::newRow("Grastow") << "Grastow" << "en" << "Search for any video you want to download."
                                 << "Copy a video link, and click \"+ Paste URL\" to download." << 210;
        QTest::newRow("Zandor") << "Zandor" << "en" << "Search for any video you want to download."
                                << "Copy a video or music link, and click \"+ Paste URL\" to download." << 210;
        QTest::newRow("case differs") << "grastow" << "en" << "Search for any content you want to download."
                                      << "Copy a music or video link, and click \"+ Paste URL\" to download." << 210;
        QTest::newRow("zh-cn") << "Zintra" << "zh-cn" << "" << "" << 215;
        QTest::newRow("ja") << "Zintra" << "ja" << "" << "" << 210;
    }

    void hintTexts()
    {
        QFETCH(QString, brand);
        QFETCH(QString, language);
        QFETCH(QString, tip1);
        QFETCH(QString, tip2);
        QFETCH(int, y);
        Brand scoped(qPrintable(brand));
        // The language loads before SearchHome is built, so its texts and layout follow it; the
        // last line puts English back for the following rows and slots.
        DovelTranslatorManage::instance()->load(language);
        SearchHome home;
        if (!tip1.isEmpty()) {
            QCOMPARE(labelText(home, "label_tip1"), tip1);
            QCOMPARE(labelText(home, "label_tip2"), tip2);
        }
        QCOMPARE(home.findChild<QLabel *>("label_tip2")->y(), y);
        // The first tip and the image stay the same whatever the brand and language.
        QCOMPARE(home.findChild<QLabel *>("label_tip1")->pos(), QPoint(50, 250));
        QVERIFY(!home.findChild<QLabel *>("label")->pixmap()->isNull());
        DovelTranslatorManage::instance()->load("en");
    }

    // Here the language changes after the page exists, and the second tip's y follows the change
    // in both directions.
    void hintFollowsALanguageChange()
    {
        DovelTranslatorManage::instance()->load("en");
        SearchHome home;
        home.show();
        QCOMPARE(home.findChild<QLabel *>("label_tip2")->y(), 210);
        testsupport::changeLanguage(&home, "zh-tw");
        QTRY_COMPARE(home.findChild<QLabel *>("label_tip2")->y(), 215);
        QCOMPARE(labelText(home, "label_tip1"), QString::fromUtf8("搜尋您想下載的任何內容。"));
        testsupport::changeLanguage(&home, "en");
        QCOMPARE(labelText(home, "label_tip1"), QString("Search for any content you want to download."));
        QTRY_COMPARE(home.findChild<QLabel *>("label_tip2")->y(), 210);
    }
};

ZINTRA_TEST_MAIN(TestSearchPanels)
#include "tst_searchpanels.moc"
