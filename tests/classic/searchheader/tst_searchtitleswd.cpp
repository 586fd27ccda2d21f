// The results header: heights of its pages, the site's search-type tabs kept
// in line through the real search service, the channel and account tab
// rewrites, the batch and filter buttons, collection pages with counts (as
// text) and pictures fetched through the real thumbnail thread from the local
// test server, and the button widths after a language change.
#include "classic/searchheader/searchtitleswd.h"

#include "app/appsource.h"
#include "app/brandconfig.h"
#include "app/doveltranslatormanage.h"
#include "common/ganalytics.h"
#include "common/ganalyticsworker.h"
#include "engine/search.h"
#include "program/startup.h"
#include "widgets/textmetrics.h"

#include "support/mediafiles.h"
#include "support/queuedsignalspy.h"
#include "support/remotemarkup.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>

namespace {
// Copies the named label's pixmap into an image; a label with no pixmap gives a null image, which
// the clearAvatars check relies on.
QImage labelImage(SearchTitlesWd &header, const char *name)
{
    return header.findChild<QLabel *>(QLatin1String(name))->pixmap(Qt::ReturnByValue).toImage();
}

// Finds a search-type tab by its visible text in the header's button group, or returns null if no
// tab has that text.
QPushButton *tab(SearchTitlesWd &header, const QString &text)
{
    for (QAbstractButton *button : header.searchTypeGroup()->buttons()) {
        if (button->text() == text)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

// Translator that answers only two SearchTitlesWd strings: Bulk Download with the text given to
// it, and Download Channel with a long fixed German text. Every other lookup gets an empty string,
// so the source text is used.
class LongTexts : public QTranslator
{
public:
    explicit LongTexts(QString bulk)
        : m_bulk(std::move(bulk))
    {
    }
    // Overridden to false because this translator loads no file yet still answers lookups.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) != QLatin1String("SearchTitlesWd"))
            return QString();
        if (QLatin1String(source) == QLatin1String("Bulk Download"))
            return m_bulk;
        if (QLatin1String(source) == QLatin1String("Download Channel"))
            return QStringLiteral("Herunterladen des ganzen Kanals mit allen Videos");
        return QString();
    }

private:
    QString m_bulk;
};
} // namespace

class SearchTitlesWdTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;

private slots:
    void initTestCase()
    {
        // The local HTTP server serves the cover and avatar pictures that later tests route.
        QVERIFY(m_server.start());
        QVERIFY(loadBrandConfig());
        AppSource::load(AppSource::instance());
        Search::instance()->setImageReadDelay(10);
        // The hover picture for the filter button must exist, since filterButtonHoverAndPress
        // compares against it.
        QVERIFY(!QPixmap(":/image/filter_h_zintra.png").isNull());
    }

    void heightsFollowPageAndFilterBar()
    {
        SearchTitlesWd header;
        auto *stack = header.findChild<QStackedWidget *>("stack_widget");
        // Expected heights: 60 bare, 120 with the filter bar, 122 on PlaylistPage, 168 on
        // ChannelPage and AccountPage, and back to 120 on NormalPage while the bar is still on.
        QCOMPARE(header.height(), 60);
        QVERIFY(!header.isFilterBarVisible());
        header.setFilterBarVisible(true);
        QCOMPARE(header.height(), 120);
        QVERIFY(header.isFilterBarVisible());
        header.setHeaderPage(SearchTitlesWd::PlaylistPage);
        QCOMPARE(header.height(), 122);
        QCOMPARE(stack->currentIndex(), 1);
        header.setHeaderPage(SearchTitlesWd::ChannelPage);
        QCOMPARE(header.height(), 168);
        header.setHeaderPage(SearchTitlesWd::AccountPage);
        QCOMPARE(header.height(), 168);
        // Value 7 is not one of the named pages used here; the header is still expected to switch,
        // to stack index 3 and a height of 110.
        header.setHeaderPage(7);
        QCOMPARE(header.height(), 110);
        QCOMPARE(stack->currentIndex(), 3);
        header.setHeaderPage(SearchTitlesWd::NormalPage);
        QCOMPARE(header.height(), 120);
        header.setFilterBarVisible(false);
        QCOMPARE(header.height(), 60);
    }

    void searchTypeTabsFollowTheSite()
    {
        SearchTitlesWd header;
        header.setSearchTypeTabs(1);
        // Calling twice must not add buttons: three tabs remain for site 1, with Videos checked.
        header.setSearchTypeTabs(1);
        QCOMPARE(header.searchTypeGroup()->buttons().size(), 3);
        QCOMPARE(tab(header, "Videos")->isChecked(), true);
        QCOMPARE(tab(header, "Music")->isChecked(), false);
        // The key property is what the brand style sheet matches on (see tabsTakeTheBrandLook).
        QCOMPARE(tab(header, "Videos")->property("key").toString(), QStringLiteral("tabs"));
        header.setSearchTypeTabs(6);
        // Site 6 builds one tab with none checked; site 42 builds none.
        QCOMPARE(header.searchTypeGroup()->buttons().size(), 1);
        QVERIFY(!header.searchTypeGroup()->checkedButton());
        header.setSearchTypeTabs(42);
        QVERIFY(header.searchTypeGroup()->buttons().isEmpty());
        header.setSearchTypeTabsVisible(false);
    }

    // The tabs carry no style of their own: the brand style sheet picks the
    // search-type tabs by their "key" property and the channel and account
    // tabs by name.
    void tabsTakeTheBrandLook()
    {
        QVERIFY(applyBrandStyleSheet());
        // The guard clears the application style sheet even if a QCOMPARE returns early, so later
        // tests are not styled.
        const auto plainAgain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        SearchTitlesWd header;
        header.resize(917, 168);
        header.setSearchTypeTabs(1);
        header.show();
        const QColor dark(16, 20, 23);
        // Samples the grabbed button 3 px from its left edge at mid-height, where the face colour
        // shows rather than text.
        const auto face = [](QWidget *button) { return button->grab().toImage().pixelColor(3, button->height() / 2); };
        // Checked tabs are expected dark and unchecked ones white; after setChannelTab(2) the live
        // tab must be the dark one.
        QCOMPARE(face(tab(header, "Videos")), dark);
        QCOMPARE(face(tab(header, "Music")), QColor(Qt::white));
        header.setHeaderPage(SearchTitlesWd::ChannelPage);
        header.setChannelTab(2);
        QCOMPARE(face(header.findChild<QPushButton *>("channel_live_btn")), dark);
        QCOMPARE(face(header.findChild<QPushButton *>("channel_video_btn")), QColor(Qt::white));
        header.setHeaderPage(SearchTitlesWd::AccountPage);
        QCOMPARE(face(header.findChild<QPushButton *>("account_videos_btn")), dark);
        QCOMPARE(face(header.findChild<QPushButton *>("account_liked_btn")), QColor(Qt::white));
        // Removing the sheet changes the checked tab's face, which shows the colour came from the
        // sheet.
        qApp->setStyleSheet(QString());
        QVERIFY(face(tab(header, "Videos")) != dark);
    }

    void pressingATabAnnouncesItsKey_data()
    {
        QTest::addColumn<int>("site");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("filterBar");
        // Rows give the site, the tab text, the key announced through Search and whether the
        // filter bar is visible after the press. Only Videos on site 1 turns the bar on.
        QTest::newRow("youtube videos shows the filters") << 1 << "Videos" << "Videos" << true;
        QTest::newRow("youtube music") << 1 << "Music" << "Music" << false;
        QTest::newRow("youtube shorts") << 1 << "Shorts" << "Shorts" << false;
        QTest::newRow("tiktok live announces the key") << 7 << "Live" << "tiktok_live" << false;
        QTest::newRow("tiktok videos") << 7 << "Videos" << "tiktok_videos" << false;
    }

    void pressingATabAnnouncesItsKey()
    {
        QFETCH(int, site);
        QFETCH(QString, label);
        QFETCH(QString, key);
        QFETCH(bool, filterBar);
        SearchTitlesWd header;
        SearchTitlesWd other;
        header.setSearchTypeTabs(site);
        other.setSearchTypeTabs(site);
        // The bar starts opposite to the expected result, so the press has to change it.
        header.setFilterBarVisible(!filterBar);
        // The announcement goes through the shared Search instance, so the second header for the
        // same site must also check its tab.
        QSignalSpy announced(Search::instance(), &Search::sChangeSearchType);
        // A press alone must do the work, since every check runs before the release is sent at the
        // end.
        QTest::mousePress(tab(header, label), Qt::LeftButton);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.first(), (QList<QVariant>{site, key}));
        QCOMPARE(header.isFilterBarVisible(), filterBar);
        QVERIFY(tab(header, label)->isChecked());
        QVERIFY(tab(other, label)->isChecked());
        QTest::mouseRelease(tab(header, label), Qt::LeftButton);
    }

    void typeAnnouncedElsewhereChecksOnlyItsSite()
    {
        SearchTitlesWd youtube;
        SearchTitlesWd tiktok;
        youtube.setSearchTypeTabs(1);
        tiktok.setSearchTypeTabs(7);
        // An announcement for site 1 checks Shorts in the site 1 header and leaves Videos checked
        // in the site 7 one; the lower-case key shorts changes nothing, and Shorts stays checked.
        emit Search::instance()->sChangeSearchType(1, "Shorts");
        QVERIFY(tab(youtube, "Shorts")->isChecked());
        QVERIFY(tab(tiktok, "Videos")->isChecked());
        emit Search::instance()->sChangeSearchType(1, "shorts");
        QVERIFY(tab(youtube, "Shorts")->isChecked());
    }

    void brandWithoutTabsBuildsNone()
    {
        // App info is swapped for one with a different appName, then restored right after the
        // header is built.
        const QJsonObject info = appInfoJson();
        QJsonObject other = info;
        other.insert("appName", "Sapphel");
        setAppInfoJson(other);
        SearchTitlesWd header;
        header.setSearchTypeTabs(1);
        setAppInfoJson(info);
        // The group exists but holds no buttons for that app name.
        QVERIFY(header.searchTypeGroup());
        QVERIFY(header.searchTypeGroup()->buttons().isEmpty());
    }

    void channelRewrites_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("rewritten");
        const QString c = "https://www.youtube.com/@abc";
        // Rows give the page URL, the tab key and the expected rewrite. A trailing tab part is
        // replaced, a bare channel URL gets one appended, trailing slashes and the search marker
        // with its value are dropped, a query after the path is kept, and an empty URL gives the
        // tab part alone.
        QTest::newRow("shorts replaces videos") << c + "/videos" << "yt_channel_shorts" << c + "/shorts";
        QTest::newRow("live appends streams") << c << "yt_channel_streams" << c + "/streams";
        QTest::newRow("trailing slash") << c + "/" << "yt_channel_videos" << c + "/videos";
        QTest::newRow("marker removed") << c + "/shorts&quillarsearch=1" << "yt_channel_videos" << c + "/videos";
        QTest::newRow("marker with slash") << c + "/&QuillarSearch=1" << "yt_channel_shorts" << c + "/shorts";
        // Only the final videos segment is replaced; the one in the channel name stays.
        QTest::newRow("channel named videos survives")
            << "https://www.youtube.com/c/videos/videos" << "yt_channel_shorts" << "https://www.youtube.com/c/videos/shorts";
        QTest::newRow("query kept after the path") << c + "/streams?app=desktop" << "yt_channel_videos"
                                                   << c + "/videos?app=desktop";
        QTest::newRow("no page url") << "" << "yt_channel_videos" << "/videos";
    }

    void channelRewrites()
    {
        QFETCH(QString, url);
        QFETCH(QString, key);
        QFETCH(QString, rewritten);
        QCOMPARE(SearchTitlesWd::channelTabUrl(url, key), rewritten);
    }

    void accountRewrites_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("rewritten");
        const QString a = "https://www.tiktok.com/@user";
        // Account rewrites put the tab part before any query, map the liked key to like, and treat
        // likeable as a name rather than a tab, so videos is appended after it.
        QTest::newRow("liked before lang") << a + "?lang=en" << "tiktok_account_liked" << a + "/like?lang=en";
        QTest::newRow("favorites to videos") << a + "/favorites" << "tiktok_account_videos" << a + "/videos";
        QTest::newRow("like to favorites") << a + "/like" << "tiktok_account_favorites" << a + "/favorites";
        QTest::newRow("likeable survives") << a + "/likeable" << "tiktok_account_videos" << a + "/likeable/videos";
        QTest::newRow("trailing slash and marker") << a + "/&quillarsearch=1/" << "tiktok_account_liked" << a + "/like";
    }

    void accountRewrites()
    {
        QFETCH(QString, url);
        QFETCH(QString, key);
        QFETCH(QString, rewritten);
        QCOMPARE(SearchTitlesWd::accountTabUrl(url, key), rewritten);
    }

    void tabPressesReportTheRewrittenUrl()
    {
        SearchTitlesWd header;
        // The page URL is set by hand; a press emits the key and the rewritten URL, but the stored
        // page URL stays as set.
        header.setPageUrl("https://www.youtube.com/@abc/videos");
        QSignalSpy changed(&header, &SearchTitlesWd::sChannelSearchTypeChange);
        QTest::mousePress(header.findChild<QPushButton *>("channel_short_btn"), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last(), (QList<QVariant>{"yt_channel_shorts", "https://www.youtube.com/@abc/shorts"}));
        QCOMPARE(header.pageUrl(), QStringLiteral("https://www.youtube.com/@abc/videos"));

        header.setPageUrl("https://www.tiktok.com/@user");
        auto *liked = header.findChild<QPushButton *>("account_liked_btn");
        QTest::mousePress(liked, Qt::LeftButton);
        QCOMPARE(changed.last(), (QList<QVariant>{"tiktok_account_liked", "https://www.tiktok.com/@user/like"}));
        // Checking the videos tab in code does not stick: the test waits for liked to be checked
        // again.
        header.findChild<QPushButton *>("account_videos_btn")->setChecked(true);
        QTRY_VERIFY(liked->isChecked());
    }

    void batchButtonsAskForTheBatchList()
    {
        SearchTitlesWd header;
        QSignalSpy batch(&header, &SearchTitlesWd::sShowBatchList);
        // Each button name is paired with the value the batch-list signal should carry: false only
        // for the normal page's button.
        const std::pair<const char *, bool> buttons[] = {{"normal_batch_down", false},
                                                         {"playlist_batch_down", true},
                                                         {"channel_batch_down", true},
                                                         {"account_batch_down", true}};
        for (const auto &button : buttons)
            header.findChild<QPushButton *>(button.first)->click();
        QCOMPARE(batch.count(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(batch.at(i).first().toBool(), buttons[i].second);
        // Queued analytics are joined into one string and searched for each button's event.
        const QString queued = GAnalytics::instance()->worker()->queueToStringList().join(' ');
        for (const char *event : {"dl_batch_button_normal", "dl_batch_button_playlist", "dl_batch_button_channel",
                                  "dl_batch_button_account"})
            QVERIFY2(queued.contains(event), event);
        // Index 2 is expected to disable the channel button; index 9 changes nothing, so the
        // account button stays enabled.
        header.setBatchDownloadEnabled(2, false);
        QVERIFY(!header.findChild<QPushButton *>("channel_batch_down")->isEnabled());
        header.setBatchDownloadEnabled(9, false);
        QVERIFY(header.findChild<QPushButton *>("account_batch_down")->isEnabled());
    }

    void filterButtonHoverAndPress()
    {
        SearchTitlesWd header;
        header.setFilterBarVisible(true);
        QWidget *button = header.findChild<QWidget *>("filter_btn");
        auto *text = header.findChild<QLabel *>("normal_filter_text");
        QSignalSpy show(&header, &SearchTitlesWd::sShowFilterWd);
        QSignalSpy leave(&header, &SearchTitlesWd::sFilterLeave);
        QEvent enter(QEvent::Enter);
        // Enter on the filter button must ask for the filter popup at once, turn its text to the
        // accent colour and swap the icon to the hover picture; Leave must emit the leave signal
        // and restore grey text and the normal icon.
        QCoreApplication::sendEvent(button, &enter);
        QCOMPARE(show.count(), 1);
        QVERIFY(text->styleSheet().contains("rgba(90, 72, 243, 1)"));
        QCOMPARE(labelImage(header, "filterIcon"), QPixmap(":/image/filter_h_zintra.png").toImage());
        QEvent out(QEvent::Leave);
        QCoreApplication::sendEvent(button, &out);
        QCOMPARE(leave.count(), 1);
        QVERIFY(text->styleSheet().contains("rgba(92, 92, 92, 1)"));
        QCOMPARE(labelImage(header, "filterIcon"), QPixmap(":/image/filter_n.png").toImage());
        // A press asks for the popup again; the icon label lets mouse events through to the
        // button.
        QTest::mousePress(button, Qt::LeftButton);
        QCOMPARE(show.count(), 2);
        QVERIFY(header.findChild<QLabel *>("filterIcon")->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void countsShowAndHide()
    {
        SearchTitlesWd header;
        header.show();
        auto *count = header.findChild<QLabel *>("playlist_video_cnt");
        // An empty count hides the count label; a count of 25 shows "25  videos", with two spaces.
        header.setCollectionInfo(true, "Mix", QString(), QString());
        QVERIFY(count->isHidden());
        header.setCollectionInfo(true, "Mix", QString(), "25");
        QVERIFY(!count->isHidden());
        QCOMPARE(count->text(), QStringLiteral("25  videos"));
        header.setCollectionInfo(false, "Channel", QString(), QString());
        QVERIFY(header.findChild<QLabel *>("channel_video_cnt")->isHidden());
        // The account count label is not hidden on an empty count: it shows the suffix alone.
        header.setAccountInfo("Someone", QString(), QString());
        QCOMPARE(header.findChild<QLabel *>("account_video_cnt")->text(), QStringLiteral("  videos"));
        QVERIFY(!header.findChild<QLabel *>("account_video_cnt")->isHidden());
        const QString longTitle(200, QLatin1Char('w'));
        // A 200-character title must be elided with an ellipsis, with the full title kept in the
        // tooltip.
        header.setCollectionInfo(true, longTitle, QString(), "1");
        auto *title = header.findChild<QLabel *>("playlist_title_text");
        QVERIFY(title->text().contains(QChar(0x2026)));
        QVERIFY(title->toolTip().contains(longTitle));
    }

    // A video count with markup from the site drew a local picture.
    void countsAreShownAsText()
    {
        RemoteMarkup markup;
        SearchTitlesWd header;
        const QString count = markup.text("25");
        header.setCollectionInfo(true, "Mix", QString(), count);
        header.setCollectionInfo(false, "Channel", QString(), count);
        header.setAccountInfo("Someone", QString(), count);
        for (const char *name : {"playlist_video_cnt", "channel_video_cnt", "account_video_cnt"}) {
            auto *label = header.findChild<QLabel *>(name);
            QCOMPARE(label->text(), count + "  videos");
            QVERIFY2(markup.shownAsPlainText(label), name);
        }
    }

    void coversAreCentredOnTheirCanvas_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("bar");
        // Rows give the source size, a point that must hold the cover colour, and a point that
        // must hold the background bar, or -1,-1 when no bar is expected. A 400x200 cover fills
        // the 180x100 canvas and is cut at the sides; a 100x100 one leaves bars at left and right.
        QTest::newRow("wide cover cut at both sides") << QSize(400, 200) << QPoint(1, 50) << QPoint(-1, -1);
        QTest::newRow("square cover with bars") << QSize(100, 100) << QPoint(45, 50) << QPoint(35, 50);
    }

    void coversAreCentredOnTheirCanvas()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, bar);
        const QString path = QStringLiteral("/cover-%1.png").arg(size.width());
        // The path carries the width, so the two rows fetch different pictures.
        m_server.route(path, HttpResponse::text(testmedia::imageBytes(size, QColor(200, 10, 10)), "image/png"));
        SearchTitlesWd header;
        header.setCollectionInfo(true, "Mix", m_server.url(path).toString(), "3");
        // Polls for up to 30 seconds, since the picture arrives through the thumbnail thread.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QImage shown = labelImage(header, "playlist_avatar");
                return shown.size() == QSize(180, 100) && shown.pixelColor(inside) == QColor(200, 10, 10);
            },
            30000));
        const QImage cover = labelImage(header, "playlist_avatar");
        QCOMPARE(cover.size(), QSize(180, 100));
        if (bar.x() >= 0) {
            QCOMPARE(cover.pixelColor(bar), QColor(245, 246, 247));
            // The bars are mirrored: x is reflected across the 180-wide canvas, so 35 pairs with
            // 144.
            QCOMPARE(cover.pixelColor(179 - bar.x(), bar.y()), QColor(245, 246, 247));
        } else {
            // With no bar, the cover reaches the right edge.
            QCOMPARE(cover.pixelColor(178, 50), QColor(200, 10, 10));
        }
    }

    void onlyTheLatestPictureIsShown()
    {
        const QSize avatar(80, 80);
        m_server.route("/old-avatar.png", HttpResponse::text(testmedia::imageBytes(avatar, Qt::blue), "image/png"));
        m_server.route("/new-avatar.png", HttpResponse::text(testmedia::imageBytes(avatar, Qt::green), "image/png"));
        SearchTitlesWd header;
        // The queued spy records every image delivery from Search with its request id and picture,
        // so the stale one can be sent again below.
        QueuedSignalSpy arrived(Search::instance(), &Search::sUpdateImage);
        header.setCollectionInfo(false, "Channel", m_server.url("/old-avatar.png").toString(), "1");
        // Two requests back to back: only the second picture may end up on the label.
        header.setCollectionInfo(false, "Channel", m_server.url("/new-avatar.png").toString(), "1");
        QVERIFY(QTest::qWaitFor([&] { return arrived.count() >= 2; }, 30000));
        QTRY_COMPARE(labelImage(header, "channel_avatar").pixelColor(40, 40), QColor(Qt::green));
        // Rounded to a circle: the corner is clear.
        QCOMPARE(labelImage(header, "channel_avatar").pixelColor(0, 0).alpha(), 0);
        // The older request's picture arriving late changes nothing.
        for (const QList<QVariant> &args : arrived) {
            const QImage picture = args.at(1).value<QImage>();
            // Emits the blue picture again with its own id; the header must ignore it because a
            // newer request replaced it.
            if (picture.pixelColor(40, 40) == QColor(Qt::blue))
                emit Search::instance()->sUpdateImage(args.at(0).toInt(), picture);
        }
        QCOMPARE(labelImage(header, "channel_avatar").pixelColor(40, 40), QColor(Qt::green));
        // Unknown ids, with a real or a null image, leave the avatar as it is.
        header.onUpdateImage(123456, QImage(QSize(10, 10), QImage::Format_ARGB32));
        header.onUpdateImage(123457, QImage());
        QCOMPARE(labelImage(header, "channel_avatar").pixelColor(40, 40), QColor(Qt::green));
        // clearAvatars must empty both avatar labels.
        header.clearAvatars();
        QVERIFY(labelImage(header, "channel_avatar").isNull());
        QVERIFY(labelImage(header, "playlist_avatar").isNull());
    }

    void languageChangeFitsTheBatchButtons()
    {
        SearchTitlesWd header;
        auto *bulk = header.findChild<QPushButton *>("normal_batch_down");
        auto *channel = header.findChild<QPushButton *>("channel_batch_down");
        LongTexts longer(QStringLiteral("Alle Ergebnisse auf einmal herunterladen bitte"));
        // Installing the translator triggers the language change; QTRY_COMPARE waits until the new
        // text appears.
        QCoreApplication::installTranslator(&longer);
        QTRY_COMPARE(bulk->text(), QStringLiteral("Alle Ergebnisse auf einmal herunterladen bitte"));
        // After a change, each batch button is its text width plus 16.
        QCOMPARE(bulk->width(), textPixelWidth(bulk->text(), bulk->font()) + 16);
        QCOMPARE(channel->width(), textPixelWidth(channel->text(), channel->font()) + 16);
        QCoreApplication::removeTranslator(&longer);
        LongTexts shorter(QStringLiteral("Los"));
        QCoreApplication::installTranslator(&shorter);
        QTRY_COMPARE(bulk->text(), QStringLiteral("Los"));
        // A short text does not shrink the button below 125.
        QCOMPARE(bulk->width(), 125);
        QCoreApplication::removeTranslator(&shorter);
    }

    // A header made while a language is already in force gets no
    // language-change event and fits its texts all the same: each batch
    // button holds its word with room on both sides (or keeps its least
    // width), the filter chip its word and icon inside its round ends.
    void headerMadeInALanguageFitsItsTexts_data()
    {
        QTest::addColumn<QString>("code");
        // One row per language code, loaded before the header is built.
        for (const char *code : {"ja", "de", "fr", "ko"})
            QTest::newRow(code) << code;
    }

    void headerMadeInALanguageFitsItsTexts()
    {
        QFETCH(QString, code);
        DovelTranslatorManage::instance()->load(code);
        QCOMPARE(DovelTranslatorManage::instance()->language(), code);
        // Restores English however the test ends, since the translator manager is shared.
        const auto english = qScopeGuard([] { DovelTranslatorManage::instance()->load(QStringLiteral("en")); });
        SearchTitlesWd header;
        header.resize(917, 120);
        header.setFilterBarVisible(true);
        header.show();
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        // Least widths: 125 for the normal page's button and 159 for the other three.
        const std::pair<const char *, int> buttons[] = {{"normal_batch_down", 125}, {"channel_batch_down", 159},
                                                        {"playlist_batch_down", 159}, {"account_batch_down", 159}};
        for (const auto &entry : buttons) {
            auto *button = header.findChild<QPushButton *>(entry.first);
            const int word = button->fontMetrics().horizontalAdvance(button->text());
            // Passes if the button leaves at least 16 px beyond its text, or keeps its least width
            // with the text fitting inside it.
            QVERIFY2(button->width() >= word + 16 || (button->width() == entry.second && word <= entry.second),
                     qPrintable(QStringLiteral("%1: %2 px for %3 px of text").arg(button->text()).arg(button->width()).arg(word)));
        }
        QWidget *chip = header.findChild<QWidget *>("filter_btn");
        auto *word = header.findChild<QLabel *>("normal_filter_text");
        QWidget *icon = header.findChild<QWidget *>("widget_2");
        // The chip must hold the word width plus 30 and 24 px; the icon must end more than 8 px
        // before the chip's right edge, and the word must start at least 8 px in.
        QVERIFY(chip->width() >= word->fontMetrics().horizontalAdvance(word->text()) + 30 + 24);
        // QTRY_VERIFY2 because the chip's layout may settle only after the first show.
        QTRY_VERIFY2(icon->geometry().right() < chip->width() - 8,
                     qPrintable(QStringLiteral("%1: icon ends at %2 of %3").arg(word->text()).arg(icon->geometry().right()).arg(chip->width())));
        QVERIFY(word->geometry().left() >= 8);
    }
};

ZINTRA_TEST_MAIN(SearchTitlesWdTest)
#include "tst_searchtitleswd.moc"
