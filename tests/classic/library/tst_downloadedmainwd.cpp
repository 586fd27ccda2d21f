// The Downloaded page on a real library: the load split over its four lists
// with the counts in the tabs, new marks kept in step between the lists and
// the database, a real download arriving at the top, tab order and the
// configured anchor.
#include "classic/library/downloadedmainwd.h"
#include "classic/library/nofilesyet.h"

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "widgets/imagebutton.h"
#include "widgets/kitsupport.h"
#include "widgets/stdlabel.h"

#include "listpages.h"

#include "data/librarytestutil.h"
#include "support/modalanswer.h"
#include "engine/spindralutil.h"
#include "support/mediafiles.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace listpages;
using libraryfixture::Library;

namespace {
// Reads the captions in the fixed kind order All (kind 0), Music, Video, Image, not in on-screen
// order, so the comparisons hold whatever layout the brand picks.
QStringList tabTexts(const DownloadedMainWd &page)
{
    QStringList texts;
    for (int kind : {0, int(FILE_TYPE_MUSIC), int(FILE_TYPE_VIDEO), int(FILE_TYPE_IMAGE)})
        texts << page.tabButton(kind)->text();
    return texts;
}

// qobject_cast yields nullptr when the page for a kind is not a LibraryListPage, so a wrong kind
// fails at the first use of the result.
LibraryListPage *list(const DownloadedMainWd &page, int kind)
{
    return qobject_cast<LibraryListPage *>(page.listPage(kind));
}

// An undefined value removes the "target" key from the app URL settings; any other value is stored
// as target.downloaded. Each test calls it before it builds its page.
void setAnchorTarget(const QJsonValue &downloaded)
{
    QJsonObject urls = appUrlJson();
    if (downloaded.isUndefined())
        urls.remove("target");
    else
        urls["target"] = QJsonObject{{"downloaded", downloaded}};
    setAppUrlJson(urls);
}
} // namespace

// One Library fixture and one local HTTP server serve the whole run. init empties the library
// before each test, and cleanup puts back the anchor target and the default brand name.
class DownloadedMainWdTest : public QObject
{
    Q_OBJECT

    Library *m_library = nullptr;
    // Started once in initTestCase, where its base URL also becomes the API server for the library
    // helpers.
    TestHttpServer m_server;
    // Holds the generated media file that the server hands out in the download test.
    QTemporaryDir m_media;

private slots:
    // The brand configuration has to load before any page reads the brand. The server has to be
    // running before its base URL is registered.
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        m_library = new Library;
        kit::setFeedbackDelayScale(0.01);
        QVERIFY(m_server.start());
        QVERIFY(librarytest::useLocalApiServer(m_server.baseUrl()));
    }

    // Frees the fixture made in initTestCase; the server and the temporary folder go with the test
    // object.
    void cleanupTestCase() { delete m_library; }

    // Each test starts from an empty library, so its ids, orders and counts come only from its own
    // adds.
    void init() { Library::clear(); }

    // Removes any anchor target and sets the brand back to "Zintra", so a test that changed either
    // leaves nothing behind for the next.
    void cleanup()
    {
        setAnchorTarget(QJsonValue::Undefined);
        QJsonObject info = appInfoJson();
        info["appName"] = "Zintra";
        setAppInfoJson(info);
    }

    // Downloading items reach no list; music that is also video is music;
    // a subtitle is listed under All only; every list keeps the load's order.
    void loadSplitsOverTheLists()
    {
        // The adds run in the reverse of the order the lists are expected to show, so the expected
        // orders below show that the load's order is kept.
        m_library->add("Subtitle", FILE_TYPE_SUBTITLE, "srt");
        // Carries the video bit, but because it is still downloading it is expected in no list at
        // all, not even Video.
        m_library->add("Still loading", FILE_TYPE_DOWNLOADING | FILE_TYPE_VIDEO, "mp4");
        m_library->add("Picture", FILE_TYPE_IMAGE, "jpg");
        // Both bits are set; it is expected under All and Music but not under Video.
        m_library->add("Music video", FILE_TYPE_MUSIC | FILE_TYPE_VIDEO, "mp4");
        m_library->add("Clip B", FILE_TYPE_VIDEO, "mp4");
        m_library->add("Clip A", FILE_TYPE_VIDEO, "mp4");
        m_library->add("Song", FILE_TYPE_MUSIC, "mp3");
        DownloadedMainWd page;
        // Before any load the tabs show plain names with no count.
        QCOMPARE(tabTexts(page), QStringList({"All", "Music", "Video", "Image"}));
        // The load's result goes straight to the page, without the data manager in between.
        page.onAllLibraryData(Library::load());

        // All takes every non-downloading item, the subtitle included, so its count below is 6
        // while the three kind tabs add up to 5.
        QCOMPARE(titles(*list(page, 0), false),
                 QStringList({"Song", "Clip A", "Clip B", "Music video", "Picture", "Subtitle"}));
        QCOMPARE(titles(*list(page, FILE_TYPE_MUSIC), false), QStringList({"Song", "Music video"}));
        QCOMPARE(titles(*list(page, FILE_TYPE_VIDEO), false), QStringList({"Clip A", "Clip B"}));
        QCOMPARE(titles(*list(page, FILE_TYPE_IMAGE), false), QStringList({"Picture"}));
        QCOMPARE(tabTexts(page), QStringList({"All (6)", "Music (2)", "Video (2)", "Image (1)"}));

        // Counts of other kinds change no tab; big counts have no separator.
        page.onUpdateTableWidgetCount(FILE_TYPE_SUBTITLE, 9);
        // A count of 1234 is shown as "1234", with no grouping separator, and only the Image tab
        // changes.
        page.onUpdateTableWidgetCount(FILE_TYPE_IMAGE, 1234);
        QCOMPARE(tabTexts(page), QStringList({"All (6)", "Music (2)", "Video (2)", "Image (1234)"}));

        // A second load replaces every list; an empty one empties them.
        page.onAllLibraryData({});
        // The empty load sets every tab back to 0, Image included, so the 1234 set by hand does
        // not survive a reload.
        QCOMPARE(tabTexts(page), QStringList({"All (0)", "Music (0)", "Video (0)", "Image (0)"}));
        for (int kind : {0, int(FILE_TYPE_MUSIC), int(FILE_TYPE_VIDEO), int(FILE_TYPE_IMAGE)}) {
            QCOMPARE(list(page, kind)->mainList()->count(), 0);
            // isVisibleTo is used because the page is never shown, and isVisible would be false
            // for every child.
            QVERIFY(list(page, kind)->emptyPage()->isVisibleTo(list(page, kind)));
        }
    }

    // A click in one list clears the mark in the other and in the database.
    void newMarksKeptInStep_data()
    {
        // Kind 0 stands for the All list; the two rows click in one list and check the mark in the
        // other.
        QTest::addColumn<int>("clickedIn");
        QTest::addColumn<int>("other");
        QTest::newRow("music clears all") << int(FILE_TYPE_MUSIC) << 0;
        QTest::newRow("all clears music") << 0 << int(FILE_TYPE_MUSIC);
    }

    void newMarksKeptInStep()
    {
        QFETCH(int, clickedIn);
        QFETCH(int, other);
        const int id = m_library->add("Song", FILE_TYPE_MUSIC, "mp3");
        m_library->add("Clip", FILE_TYPE_VIDEO, "mp4");
        DownloadedMainWd page;
        page.onAllLibraryData(Library::load());
        // The song was added before the clip, so it is row 0 in Music but row 1 in All, where the
        // later clip comes first.
        DownloadedOperateWd *clicked = list(page, clickedIn)->rowAt(false, clickedIn ? 0 : 1);
        DownloadedOperateWd *mirrored = list(page, other)->rowAt(false, other ? 0 : 1);
        // Both rows must carry the same stored id before the click, or the mirrored check would
        // prove nothing.
        QCOMPARE(clicked->fileId(), id);
        QCOMPARE(mirrored->fileId(), id);
        QVERIFY(clicked->isNewMarked() && mirrored->isNewMarked());
        // Clicks at (5, 5) inside the row; that one click must reach the twin row in the other
        // list as well as the database.
        QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!clicked->isNewMarked());
        QVERIFY(!mirrored->isNewMarked());
        // Read back from the database, not from the widget, so the stored state is checked
        // directly.
        QCOMPARE(Library::storedState(id), int(FILE_STATE_OPENED));
        // The other item keeps its mark.
        QVERIFY(list(page, 0)->rowAt(false, 0)->isNewMarked());
    }

    // A download from the local server comes in at the top of All and of its
    // own list, marked new and counted.
    void finishedDownloadArrivesOnTop()
    {
        // The real download path needs the engine loaded; without it the task could not finish.
        QVERIFY(Spindralutil::instance()->isLoaded());
        QVERIFY(testmedia::make(m_media.filePath("clip.mp4"), 1));
        // The server returns the generated file's bytes as video/mp4 at a path the request below
        // points to.
        m_server.route("/clip.mp4", HttpResponse::text(testsupport::readFile(m_media.filePath("clip.mp4")), "video/mp4"));
        // Two older videos give the new item something to land above.
        m_library->addMany("Old", 2, FILE_TYPE_VIDEO, "mp4");
        DownloadedMainWd page;
        page.onAllLibraryData(Library::load());
        QCOMPARE(tabTexts(page).at(0), QStringLiteral("All (2)"));

        // The spy is made before the task is added, so a fast finish cannot be missed.
        QSignalSpy finished(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        const QJsonObject request{
            {"ext", "mp4"},
            {"name", "Fresh clip"},
            {"downloadInfo",
             QJsonObject{{"bit", 2},
                         {"video", QJsonObject{{"link", m_server.url("/clip.mp4").toString()}, {"quality", 720}}}}}};
        DataManage::instance()->addDownloadTask(request, true);
        // Polls for up to 120000 ms, that is two minutes, for the finish signal.
        QVERIFY(testsupport::waitUntil([&] { return !finished.isEmpty(); }, 120000));
        // The first argument of the first emission is the stored item, carrying the id and path
        // the lists should show.
        const LibraryItemPtr item = finished.first().first().value<LibraryItemPtr>();
        QVERIFY(QFileInfo(item->filePath).isFile());

        for (int kind : {0, int(FILE_TYPE_VIDEO)}) {
            LibraryListPage *target = list(page, kind);
            // The new item is row 0 in both All and Video without any reload of the page.
            QCOMPARE(target->rowAt(false, 0)->fileId(), item->fileId);
            QVERIFY(target->rowAt(false, 0)->isNewMarked());
            // The older rows follow in their previous order.
            QCOMPARE(titles(*target, false).mid(1), names("Old", 0, 2));
            // Numbering starts again from the top, so the two old rows move from 01 and 02 to 02
            // and 03.
            QCOMPARE(numbers(*target, false), QStringList({"01", "02", "03"}));
        }
        QCOMPARE(list(page, FILE_TYPE_MUSIC)->mainList()->count(), 0);
        // The counts follow the arrival too (All and Video 2 → 3), and Music stays at 0.
        QCOMPARE(tabTexts(page), QStringList({"All (3)", "Music (0)", "Video (3)", "Image (0)"}));
    }

    void tabOrderFollowsTheBrand_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("ours") << "Zintra" << QStringList{"allButton", "musicBtn", "videoBtn", "imageBtn"};
        // With this brand name the Video tab is expected before Music, and All stays first.
        QTest::newRow("video first") << "Sapphel" << QStringList{"allButton", "videoBtn", "musicBtn", "imageBtn"};
    }

    // The brand is set before the page is built, because the page is what lays out the tabs.
    void tabOrderFollowsTheBrand()
    {
        QFETCH(QString, brand);
        QFETCH(QStringList, order);
        QJsonObject info = appInfoJson();
        info["appName"] = brand;
        setAppInfoJson(info);
        DownloadedMainWd page;
        // Shown and exposed, so the buttons carry real x positions.
        page.resize(1000, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QList<ImageButton *> buttons;
        for (int kind : {0, int(FILE_TYPE_MUSIC), int(FILE_TYPE_VIDEO), int(FILE_TYPE_IMAGE)})
            buttons << page.tabButton(kind);
        // Sorts the buttons left to right and compares their object names, so only on-screen order
        // matters.
        std::sort(buttons.begin(), buttons.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        QStringList names;
        for (ImageButton *button : buttons)
            names << button->objectName();
        QCOMPARE(names, order);
    }

    void tabsSwitchPagesAndPlaceTheAnchor()
    {
        // A switched-on https target, so the anchor is present.
        setAnchorTarget(QJsonObject{{"open", 1}, {"url", "https://zintra.example/offer"},
                                    {"all_word", QJsonObject{{"en", "Get more"}}}});
        DownloadedMainWd page;
        page.resize(1100, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        StdLabel *anchor = page.anchor();
        // Expected home position while All is chosen.
        QCOMPARE(anchor->pos(), QPoint(135, 77));
        QVERIFY(page.tabButton(0)->isSelected());

        // Emits the tab's click signal directly, as a press of the button would.
        emit page.tabButton(FILE_TYPE_MUSIC)->sClicked();
        QCOMPARE(page.currentPage(), page.listPage(FILE_TYPE_MUSIC));
        QVERIFY(page.tabButton(FILE_TYPE_MUSIC)->isSelected());
        QVERIFY(!page.tabButton(0)->isSelected());
        auto *music = qobject_cast<MusicWd *>(page.listPage(FILE_TYPE_MUSIC));
        // Polled, because the anchor moves after the switch; on Music it follows the page's tip x
        // and sits at y 79, two pixels below home.
        QTRY_COMPARE(anchor->pos(), QPoint(music->tipPosition().x(), 79));
        // Beside the Music page's open-folder control, 24 pixels after it.
        QWidget *topbar = music->findChild<QWidget *>("topbar");
        QWidget *folder = music->findChild<QWidget *>("openfolderWidget");
        // The tip lies 24 pixels after the open-folder control's right edge, at the control's top,
        // both measured in topbar coordinates.
        QCOMPARE(music->tipPosition(), QPoint(folder->mapTo(topbar, QPoint(0, 0)).x() + folder->width() + 24,
                                              folder->mapTo(topbar, QPoint(0, 0)).y()));

        emit page.tabButton(FILE_TYPE_IMAGE)->sClicked();
        // Leaving Music brings the anchor straight back home, with no wait needed.
        QCOMPARE(anchor->pos(), QPoint(135, 77));
        QCOMPARE(page.currentPage(), page.listPage(FILE_TYPE_IMAGE));

        // Not from a tab: the anchor goes home, no tab stays chosen, the
        // page stays.
        QVERIFY(QMetaObject::invokeMethod(&page, "onClickTabbar"));
        // Invoked by name, so the slot runs with no tab as sender.
        QCOMPARE(page.currentPage(), page.listPage(FILE_TYPE_IMAGE));
        for (int kind : {0, int(FILE_TYPE_MUSIC), int(FILE_TYPE_VIDEO), int(FILE_TYPE_IMAGE)})
            QVERIFY(!page.tabButton(kind)->isSelected());
    }

    // The configured link: only a switched-on https address shows, its word
    // as plain text, and only that address reaches the desktop.
    void anchorFromTheConfiguration_data()
    {
        // Each row gives a stored target, whether the anchor should show, and the plain text it
        // should read.
        QTest::addColumn<QJsonValue>("target");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("word");
        const QString https = "https://zintra.example/offer";
        const QJsonObject words{{"en", "Get more"}};
        // An undefined value removes the key entirely, the same state cleanup leaves behind.
        QTest::newRow("no target") << QJsonValue(QJsonValue::Undefined) << false << "";
        QTest::newRow("switched off") << QJsonValue(QJsonObject{{"open", 0}, {"url", https}, {"all_word", words}})
                                      << false << "";
        QTest::newRow("switched on") << QJsonValue(QJsonObject{{"open", 1}, {"url", https}, {"all_word", words}})
                                     << true << "Get more";
        // Switched on but with no word for the current language: the anchor shows, with empty
        // text.
        QTest::newRow("no word for the language")
            << QJsonValue(QJsonObject{{"open", 1}, {"url", https}, {"all_word", QJsonObject{{"de", "Mehr"}}}}) << true
            << "";
        // Markup and "%1" in the word must come out literally, neither rendered nor filled in.
        QTest::newRow("markup in the word")
            << QJsonValue(QJsonObject{{"open", 1}, {"url", https}, {"all_word", QJsonObject{{"en", "<b>%1</b>"}}}})
            << true << "<b>%1</b>";
        // A script address is not shown even though it is switched on.
        QTest::newRow("script address")
            << QJsonValue(QJsonObject{{"open", 1}, {"url", "javascript:alert(1)"}, {"all_word", words}}) << false << "";
        // Only https counts; a plain http address is also kept hidden.
        QTest::newRow("plain http") << QJsonValue(QJsonObject{{"open", 1}, {"url", "http://zintra.example/offer"},
                                                                {"all_word", words}})
                                    << false << "";
    }

    void anchorFromTheConfiguration()
    {
        QFETCH(QJsonValue, target);
        QFETCH(bool, shown);
        QFETCH(QString, word);
        // Set before the page is built, since the anchor is made from it.
        setAnchorTarget(target);
        DownloadedMainWd page;
        page.show();
        StdLabel *anchor = page.anchor();
        QCOMPARE(anchor->isVisible(), shown);
        // Listens for all three schemes, so a script or http address passed on to the desktop
        // would be caught too.
        UrlCatcher catcher({"https", "http", "javascript"});
        // With no target, toObject() gives an empty object and the url an empty string, so the
        // emit below still has an argument.
        const QString url = target.toObject().value("url").toString();
        // Emitted by hand, as a click on the link would.
        emit anchor->linkActivated(url);
        if (!shown) {
            QVERIFY(catcher.urls.isEmpty());
            return;
        }
        // Exactly one URL, the configured one, reaches the desktop.
        QCOMPARE(catcher.urls, QList<QUrl>({QUrl(url)}));
        QTextDocument shownText;
        // Parsing the label as HTML and reading back plain text shows whether the word was
        // escaped; escaped markup returns as the literal "<b>%1</b>".
        shownText.setHtml(anchor->text());
        QCOMPARE(shownText.toPlainText(), word);
    }
};

ZINTRA_TEST_MAIN(DownloadedMainWdTest)
#include "tst_downloadedmainwd.moc"
