// The classic window built directly on real WebEngine views, the local test
// server as page server, the real library database and engine: Home with
// the index page, page switches and the visit list, the download badge,
// page messages (only the program's own pages act), search routing, the
// language menu, socket messages, the wake byte, the close path and an exit
// that waits for queued library rows.
#include "classic/downloading/downloadingwd.h"
#include "classic/home/musichomepage.h"
#include "classic/library/downloadedmainwd.h"
#include "classic/library/librarylistpage.h"
#include "classic/parsing/pasteurldialog.h"
#include "classic/player/playerwidget.h"
#include "classic/player/playlistwd.h"
#include "classic/player/volumewd.h"
#include "classic/search/howtodownloadforsearch.h"
#include "classic/search/searchmusichistorylist.h"
#include "classic/search/searchpage.h"
#include "classic/search/searchpages.h"
#include "classic/mainwindow/mainmidwidget.h"
#include "classic/mainwindow/maintitlewd.h"
#include "classic/mainwindow/mainwindow.h"

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/doveltranslatormanage.h"
#include "app/fontfallbacks.h"
#include "classic/player/mediaplayeradapter.h"
#include "common/instancesegment.h"
#include "common/ipcclient.h"
#include "data/playlist.h"
#include "dialogs/downloadcompletetips.h"
#include "engine/pages.h"
#include "program/instanceguard.h"
#include "program/startup.h"
#include "settings/settingdialog.h"
#include "cef/qcefcontext.h"
#include "data/database.h"
#include "data/datamanage.h"
#include "engine/search.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "shell/closetipdialog.h"
#include "shell/vocalmaintitlewd.h"
#include "support/mediafiles.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "support/webpages.h"
#include "web/cefbridge.h"
#include "web/cefbrowserwidget.h"
#include "web/cefcookiesmanage.h"
#include "web/multicefbrowser.h"
#include "web/tabwidget.h"
#include "web/cefviewwidget.h"
#include "web/pagetype.h"
#include "widgets/focuslineedit.h"
#include "widgets/iconredpointbutton.h"
#include "widgets/imagebutton.h"
#include "widgets/kitsupport.h"
#include "widgets/menubutton.h"
#include "widgets/stdmessagebox.h"

#include "classicwindowtest.h"
#include "desktoptray.h"

#include "../../data/librarytestutil.h"
#include "../library/libraryfixture.h"
#include "support/modalanswer.h"
#include "support/queuedsignalspy.h"

#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSlider>
#include <QTranslator>

#include <chrono>
#include <future>
#include <thread>
#include <utility>

namespace {
// Records the calls the program makes into the page and sends messages.
const QByteArray kAppPage = R"(<!doctype html><html><head><meta charset="utf-8"><script>
window.calls = [];
['searchResult', 'changeLocation', 'downloadLocation', 'languageChange'].forEach(function (name) {
    window[name] = function () { window.calls.push([name].concat(Array.prototype.slice.call(arguments))); };
});
window.send = function (key, value) { CefViewClient.invokeMethod(JSON.stringify({key: key, value: value})); };
// The index page reports its own height.
window.addEventListener('load', function () {
    if (location.hash.indexOf('#/index') === 0)
        window.send('browse-page-height', {height: document.body.scrollHeight});
});
</script></head><body style="margin:0;height:2600px">index</body></html>)";
// Mixes both quote kinds, a closing script tag, a literal backslash-n, the U+2028 line separator
// and a call statement; the keyword and folder case checks that the page gets it back character
// for character.
const QString kHostile = QString::fromUtf8("it's \"x\" </script>\\n\u2028'); alert(1); ('");
// Upper bound for a whole download through the real engine.
constexpr int kLongWaitMs = 60000;
} // namespace

// Cases run in declaration order against the one window opened in initTestCase; most switch back
// to Home unrecorded at their end so the next case starts there, and the last case makes the
// window exit.
class ClassicMainWindowTest : public ClassicWindowTest
{
    Q_OBJECT

private:
    // Owns the library rows made before the window opens; deleted after the window in
    // cleanupTestCase.
    libraryfixture::Library *m_library = nullptr;
    // A member, so the tray selection is held through every case and released only with the test
    // object.
    DesktopTray m_tray;
    // File ids the fixture returned, used to look the rows up in the pages later.
    int m_keptSong = 0;
    int m_unfinished = 0;

    // The name a language menu shows for a code.
    static QString languageName(const QString &code)
    {
        // Each language's name in its own script, as the menus show it; a code not listed gives an
        // empty string.
        static const QHash<QString, QString> names{
            {"en", "English"}, {"it", "Italiano"}, {"de", "Deutsch"}, {"fr", QString::fromUtf8("Français")},
            {"pt", QString::fromUtf8("Português")}, {"pl", "Polski"}, {"es", QString::fromUtf8("Español")},
            {"ja", QString::fromUtf8("日本語")}, {"ko", QString::fromUtf8("한국어")},
            {"zh-cn", QString::fromUtf8("中文简体")}, {"zh-tw", QString::fromUtf8("中文繁體")}};
        return names.value(code);
    }

    QVariant evaluate(CefViewWidget *view, const QString &js)
    {
        return testsupport::evaluateInPage(view, js);
    }

private slots:
    // Order matters: server and engine first, then the library rows, the file-check interval and
    // the tray, and the window last, so that its start-up load finds the rows.
    void initTestCase()
    {
        // The program's fonts, so texts measure as they do in the program.
        installFontFallbacks();
        startServerAndWebEngine(kAppPage);
        // A QVERIFY failing inside the helper only returns from the helper, so the failure is
        // checked here.
        if (QTest::currentTestFailed())
            return;
        // What the window finds at start: a song on disk, a clip whose file
        // is gone and a download that did not finish.
        m_library = new libraryfixture::Library;
        // Music with a written file: the only row expected on the finished page.
        m_keptSong = m_library->add("Kept song", FILE_TYPE_MUSIC, "mp3");
        libraryfixture::Entry gone;
        gone.title = "Gone clip";
        // No file on disk, so the start-up load is expected to leave it off the finished page.
        gone.writeFile = false;
        m_library->add(gone);
        libraryfixture::Entry unfinished;
        unfinished.title = "Still loading";
        // The downloading bit puts this row in the queue rather than the finished list; it is the
        // badge's 1.
        unfinished.mediaLocation = FILE_TYPE_DOWNLOADING | FILE_TYPE_VIDEO;
        unfinished.writeFile = false;
        m_unfinished = m_library->add(unfinished);
        // 100 ms instead of the minute, so the 350 ms wait in the start-up case spans several
        // checks.
        MainMidWidget::setInvalidFileCheckMs(100);
        // The display has no tray of its own; a desktop that has one is
        // what the close path's tray cases need.
        if (!m_tray.start())
            QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        // The tray started here may be seen only after its X events arrive, hence the retry.
        QTRY_VERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        openWindow();
    }
    // The window, bridge and engine go first; the library fixture after the window that reads it.
    void cleanupTestCase()
    {
        closeAll();
        delete m_library;
    }

    void homeShowsTheIndexPageWhoseHeightGrowsTheBlock()
    {
        // The global pointer must be the window opened here.
        QCOMPARE(mainWindowPointer, m_window);
        QVERIFY(mid()->homePage()->isVisible());
        QVERIFY(mid()->menuButton(MainMidWidget::PageHome)->isChecked());
        QVERIFY(mid()->visitList().isEmpty());
        // Waits for the index page to load; its load handler then reports the body's 2600 px
        // height.
        QVERIFY(testsupport::loadPage(indexView(), indexView()->url()));
        QVERIFY(indexView()->url().contains("/client-zintra/11.0.0/download2/#/index"));
        auto *block = mid()->homePage()->findChild<QWidget *>("homeBlockWd");
        // The block's minimum height follows the page's report; 2600 is the body's style height.
        QTRY_COMPARE_WITH_TIMEOUT(block->minimumHeight(), 2600, 15000);
        QVERIFY(mid()->homePage()->findChild<QWidget *>("cef_view_wid")->isVisible());
        // A height report from the page itself counts too.
        sendFromPage(indexView(), "browse-page-height", QJsonObject{{"height", 5400.9}});
        QTRY_COMPARE_WITH_TIMEOUT(block->minimumHeight(), 5400, 10000);
        // A height that is no number is ignored; flushMessages proves it was handled before the
        // check.
        sendFromPage(indexView(), "browse-page-height", QJsonObject{{"height", "tall"}});
        flushMessages();
        QCOMPARE(block->minimumHeight(), 5400);
    }

    // The start-up load splits the library over the two pages; the queue's
    // count reaches the badge; the minute's file check waits for an empty
    // queue.
    void startupLibraryReachesThePagesAndTheBadge()
    {
        DownloadingWd *queue = mid()->downloadingPage();
        auto *finished = qobject_cast<LibraryListPage *>(mid()->downloadedPage()->listPage(0));
        // Waits for the start-up load; only the unfinished row reaches the queue.
        QTRY_COMPARE_WITH_TIMEOUT(queue->recordCount(), 1, 10000);
        QVERIFY(queue->findRow(m_unfinished));
        // The gone clip is left out and the kept song stays.
        QTRY_COMPARE(finished->libraryItems().size(), 1);
        QCOMPARE(finished->libraryItems().first()->title, QStringLiteral("Kept song"));
        QLabel *badge = mid()->downloadBadge();
        QCOMPARE(mid()->downloadingCount(), 1);
        QVERIFY(badge->isVisibleTo(mid()));
        QCOMPARE(badge->text(), QStringLiteral("1"));

        mid()->menuButton(MainMidWidget::PageDownloading)->click();
        QVERIFY(mid()->pageWidget("mid_downloadingwd")->isVisible());
        // Pausing all sets the paused bit in the queued row's progress state.
        m_window->onPauseAll();
        QVERIFY(queue->findRow(m_unfinished)->item->progressState() & PROGRESS_STATE_PAUSED);
        mid()->menuButton(MainMidWidget::PageDownloaded)->click();
        QVERIFY(mid()->pageWidget("main_downloadedwd")->isVisible());

        // Deletes the kept song's file while the queue still has a row; the 350 ms wait spans
        // several 100 ms checks, and the row must stay because the queue is not empty.
        QVERIFY(QFile::remove(finished->libraryItems().first()->filePath));
        QTest::qWait(350);
        QCOMPARE(finished->libraryItems().size(), 1);
        // Removing the queued row empties the queue and hides the badge, after which a check drops
        // the song whose file is gone.
        queue->onOperateWdRemoveItem(m_unfinished);
        QCOMPARE(mid()->downloadingCount(), 0);
        QVERIFY(!badge->isVisibleTo(mid()));
        QTRY_VERIFY(finished->libraryItems().isEmpty());
        // Unrecorded, so the visit list is left alone for later cases.
        mid()->onSwitchToPage(MainMidWidget::PageHome, false);
    }

    // The Downloading page in the classic window, in the program's style
    // sheet: the delete-all and folder buttons show their pictures (drawn
    // at half size: a quarter of the picture's stroke pixels, fewer where
    // smoothing mixes them with the background).
    void downloadingPageButtonsShowTheirPictures()
    {
        // The style sheet is set on the whole application and cleared at the end, so later cases
        // see the default style.
        QVERIFY(applyBrandStyleSheet());
        mid()->onSwitchToPage(MainMidWidget::PageDownloading, false);
        DownloadingWd *queue = mid()->downloadingPage();
        for (const char *name : {"downloading_emptyAllBtn", "openFileBtn"}) {
            auto *button = queue->findChild<QPushButton *>(QLatin1String(name));
            QVERIFY(button && button->isVisible());
            // The picture follows the button and its state: n when enabled, d when disabled.
            const QString stem = QLatin1String(name) == QLatin1String("openFileBtn") ? "open_folder" : "delete";
            const QImage picture =
                QImage(QStringLiteral(":/image/download_list_widget/%1_%2.png").arg(stem, button->isEnabled() ? "n" : "d"))
                    .convertToFormat(QImage::Format_ARGB32);
            QVERIFY(!picture.isNull());
            QHash<QRgb, int> counts;
            // Counts each fully opaque colour; the most frequent one is taken as the stroke
            // colour.
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (qAlpha(picture.pixel(x, y)) == 255)
                        ++counts[picture.pixel(x, y)];
            // Colour 0 has alpha 0, so it is never counted and any opaque colour beats it.
            QRgb stroke = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (it.value() > counts.value(stroke))
                    stroke = it.key();
            const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            int drawn = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    drawn += (shown.pixel(x, y) | 0xff000000) == (stroke | 0xff000000);
            // Half size leaves about a quarter of the stroke pixels and smoothing removes more, so
            // a sixteenth is required: 160 stroke pixels need at least 10 drawn.
            QVERIFY2(drawn * 16 >= counts.value(stroke),
                     qPrintable(QStringLiteral("%1: %2 of %3").arg(name).arg(drawn).arg(counts.value(stroke))));
        }
        qApp->setStyleSheet(QString());
        mid()->onSwitchToPage(MainMidWidget::PageHome, false);
    }

    void settingsOpenOverTheMiddleArea_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::newRow("title bar") << "title";
        QTest::newRow("download manager") << "downloads";
        QTest::newRow("page hub") << "pages";
    }
    void settingsOpenOverTheMiddleArea()
    {
        QFETCH(QString, sender);
        bool shown = false;
        // The handler records whether the dialog sits on the middle area on the General page, then
        // rejects it so the emit below can return.
        whenModal<SettingDialog>(this, [&](SettingDialog *dialog) {
            shown = dialog->parentWidget() == mid() && dialog->currentPage() == SettingDialog::GeneralPage;
            dialog->reject();
        });
        // Each of the three senders must reach the same dialog.
        if (sender == "title")
            emit m_window->titleBar()->sShowSettingPage();
        else if (sender == "downloads")
            emit DataManage::instance()->sShowSettingPage();
        else
            emit Pages::instance()->sShowSettingPage();
        QVERIFY(shown);
    }

    void playerBarQueueAndVolume()
    {
        QWidget *row = m_window->playerRow();
        QVERIFY(!row->isVisible());
        // The player row follows the playlist's signal.
        emit Playlist::instance()->sShowPlayer(true);
        QVERIFY(row->isVisible());
        PlayerWidget *player = m_window->playerBar();
        QCOMPARE(player->parentWidget(), row);

        emit player->playlistShow();
        PlaylistWd *queue = m_window->playlistPopup();
        QVERIFY(queue->isVisible());
        // The popup sits 20 px in from the right and bottom, plus 60 px more above the bottom,
        // except when the window fills the screen width, where the margin is 0; e.g. a 1000x700
        // window and a 300x400 popup give (680, 220).
        const int margin = m_window->width() == QGuiApplication::primaryScreen()->size().width() ? 0 : 20;
        QCOMPARE(queue->pos(), QPoint(m_window->width() - queue->width() - margin,
                                      m_window->height() - queue->height() - margin - 60));
        emit player->playlistHide();
        QVERIFY(!queue->isVisible());

        emit player->sVoiceCtrlClicked();
        VolumeWd *volume = m_window->volumePopup();
        QVERIFY(volume->isVisible());
        // Top-left of the volume popup: 167 px left of the window's right edge and 300 px above
        // its bottom.
        QCOMPARE(volume->mapToGlobal(QPoint(0, 0)),
                 QPoint(m_window->geometry().right() - 167, m_window->geometry().bottom() - 300));
        // The slider drives the player's volume, and a history volume from the player drives the
        // slider back.
        volume->slider()->setValue(37);
        QCOMPARE(player->mediaPlayer()->volume(), 37);
        emit player->notifyHistoryVolume(64);
        QCOMPARE(volume->slider()->value(), 64);
        volume->hide();

        emit Playlist::instance()->sShowPlayer(false);
        QVERIFY(!row->isVisible());
    }

    // Socket messages and the library's paste guide reach the window
    // through the socket client; the download ball asks the window for its
    // end point by name.
    void socketClientAndDownloadBall()
    {
        bool pasteOpened = false;
        whenModal<PasteUrlDialog>(this, [&](PasteUrlDialog *dialog) {
            pasteOpened = true;
            dialog->reject();
        });
        // Raw socket text as the client delivers it; parsing and dispatch are the window's.
        emit IPCClient::instance()->sDataReceived(R"({"type":"showParsePage"})");
        QVERIFY(pasteOpened);

        QPoint end;
        // Called by name, as the ball does; DirectConnection runs it at once so end is filled when
        // invokeMethod returns.
        QVERIFY(QMetaObject::invokeMethod(mainWindowPointer, "redBallAnimationEndPoint", Qt::DirectConnection,
                                          Q_RETURN_ARG(QPoint, end)));
        // The end point is the window's left edge at the top of the middle area, in global
        // coordinates.
        QCOMPARE(end, QPoint(m_window->mapToGlobal(QPoint(0, 0)).x(), mid()->mapToGlobal(QPoint(0, 0)).y()));
    }

    // A new link of a supported site marks the paste button and, unless the
    // user turned that off, opens the paste dialog once; the same links
    // again do neither.
    void clipboardWatchOpensThePasteDialogOnce()
    {
        MainTitleWd *title = m_window->titleBar();
        QWidget *mark = title->pasteButton()->redPoint();
        int opened = 0;
        auto answer = [&](PasteUrlDialog *dialog) {
            ++opened;
            dialog->reject();
        };
        // Plain words mark nothing.
        QApplication::clipboard()->setText("plain words");
        title->checkClipboard();
        QVERIFY(!mark->isVisible());
        // A short watch: opened must still be 0 after the wait below, since auto-open is off.
        whenModal<PasteUrlDialog>(this, answer, 300);
        QApplication::clipboard()->setText("look https://www.youtube.com/watch?v=aaaaaaaaaaa");
        title->checkClipboard();
        QVERIFY(mark->isVisible());
        // Waits past the watch so a late dialog would have been counted.
        QTest::qWait(350);
        QCOMPARE(opened, 0);

        // No event runs between turning the dialog on and the check, so no
        // tick of the window's own watch sees the shared clipboard meanwhile.
        QApplication::clipboard()->setText("look https://www.youtube.com/watch?v=dQw4w9WgXcQ");
        // Auto-open on with a link not seen before: the check opens the dialog once.
        Config::instance()->setPasteUrlNoAutoClipboard(false);
        whenModal<PasteUrlDialog>(this, answer);
        title->checkClipboard();
        QCOMPARE(opened, 1);
        // Checking the same link again opens nothing, and the mark is gone afterwards.
        whenModal<PasteUrlDialog>(this, answer, 300);
        title->checkClipboard();
        // Back to off, as openWindow set it, so the window's own watch leaves later cases alone.
        Config::instance()->setPasteUrlNoAutoClipboard(true);
        QCOMPARE(opened, 1);
        QVERIFY(!mark->isVisible());
        QTest::qWait(350);
    }

    // Engine suggestions fill the drop-down under the focused search edit;
    // a picked row is searched and put into the edit.
    void suggestionsAndPickedRow()
    {
        auto *list = m_window->findChild<SearchMusicHistoryList *>();
        QVERIFY(list);
        FocusLineEdit *edit = m_window->titleBar()->searchEdit();
        // Other programs on the shared display can take the focus back.
        QTRY_VERIFY_WITH_TIMEOUT((m_window->activateWindow(), edit->setFocus(), edit->hasFocus()), 30000);
        edit->setText("ab");
        // Suggestions come as a JSON array of strings.
        emit Spindralutil::instance()->sAssociate(1, R"(["abba","abc"])");
        QTRY_VERIFY(list->isVisible());
        // The drop-down is as wide as the edit.
        QCOMPARE(list->width(), edit->width());
        QSignalSpy changed(Search::instance(), &Search::sChangeSearchType);
        // A picked row causes exactly one search type change, hides the list and puts its text
        // into the edit.
        emit list->sSearchText("abba");
        QCOMPARE(changed.count(), 1);
        QVERIFY(!list->isVisible());
        QCOMPARE(edit->text(), QStringLiteral("abba"));
        mid()->onSwitchToPage(MainMidWidget::PageHome, false);
    }

    // A results page's first-run download tip hides the suggestions, and the
    // tip's settings link opens the Download settings over this window.
    void downloadTipHidesSuggestionsAndOpensDownloadSettings()
    {
        auto *list = m_window->findChild<SearchMusicHistoryList *>();
        QVERIFY(list);
        FocusLineEdit *edit = m_window->titleBar()->searchEdit();
        // Other programs on the shared display can take the focus back.
        QTRY_VERIFY_WITH_TIMEOUT((m_window->activateWindow(), edit->setFocus(), edit->hasFocus()), 30000);
        edit->setText("ab");
        emit Spindralutil::instance()->sAssociate(1, R"(["abba","abc"])");
        QTRY_VERIFY(list->isVisible());
        auto *results = qobject_cast<SearchPages *>(mid()->pageWidget("mid_search_page"));
        QVERIFY(results);
        SearchPage *page = results->page(SiteYouTube);
        QVERIFY(page);
        // The first-run flag is on only for this call and off right after, so later searches show
        // no tip.
        Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(true);
        page->showDownloadTip(SiteYouTube);
        QVERIFY(!list->isVisible());
        Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(false);

        QWidget *parent = nullptr;
        SettingDialog::Page shown = SettingDialog::GeneralPage;
        whenModal<SettingDialog>(this, [&](SettingDialog *dialog) {
            parent = dialog->parentWidget();
            shown = dialog->currentPage();
            dialog->onCancelClicked();
        });
        // Unlike the settings case, the parent must be the window itself, and the page must be
        // Download.
        emit page->downloadTip()->sOpenSettings();
        QCOMPARE(parent, static_cast<QWidget *>(m_window));
        QCOMPARE(shown, SettingDialog::DownloadPage);
        edit->clear();
    }

    // Links for the site browser from the pages, the sign-in cycle, the hub
    // and a parse reply open there and show the Browse page; a parse reply
    // that names no web page opens nothing.
    void siteBrowserTakesTheLinks_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("opens");
        QTest::newRow("page message") << "page" << true;
        QTest::newRow("site sign-in") << "login" << true;
        QTest::newRow("navigation hub") << "hub" << true;
        // A parse reply with 429 carries a link to open for the user; one that is a javascript:
        // URL must open nothing.
        QTest::newRow("too many requests") << "429" << true;
        QTest::newRow("too many requests, no web page") << "429-script" << false;
    }
    void siteBrowserTakesTheLinks()
    {
        QFETCH(QString, source);
        QFETCH(bool, opens);
        CefBrowserWidget *browser = mid()->siteBrowser();
        mid()->onSwitchToPage(MainMidWidget::PageHome, false);
        const QString url = m_server.url("/site.html?from=" + source).toString();
        // Every source but 429-script passes the server page, tagged with its source so each row's
        // tab address differs.
        const QString link = source == "429-script" ? QStringLiteral("javascript:alert(1)") : url;
        if (source == "page")
            mid()->onWebJsNotify("openBrowser", QJsonObject{{"link", link}, {"new_tab", "true"}}, 5, true);
        else if (source == "login")
            emit CefCookiesManage::instance()->toWebLogin(link);
        else if (source == "hub")
            Pages::instance()->browseUrl(link, true);
        else
            emit Spindralutil::instance()->sParseUtubedlUrl(1, 429, link, 0, 0);
        // Looks through every tab for the address; a tab that is not a MultiCefBrowser is skipped.
        auto openedAt = [&](const QString &address) {
            for (int i = 0; i < browser->tabWidget()->count(); ++i) {
                auto *tab = qobject_cast<MultiCefBrowser *>(browser->tabWidget()->getTabWidget(i));
                if (tab && tab->address() == address)
                    return true;
            }
            return false;
        };
        // Rows that open retry until the tab appears; the javascript row passes at once when no
        // tab has it.
        QTRY_COMPARE(openedAt(link), opens);
        QCOMPARE(mid()->pageWidget("mid_siteswd")->isVisible(), opens);
        QCOMPARE(mid()->menuButton(MainMidWidget::PageBrowse)->isChecked(), opens);
        if (!opens)
            return;
        // The browser sends the user home again.
        emit browser->switchToHome();
        QVERIFY(mid()->homePage()->isVisible());
        // The switch home is recorded: Home ends the visit list.
        QCOMPARE(mid()->visitList().last(), int(MainMidWidget::PageHome));
    }

    void pageSwitchesAndVisitList_data()
    {
        QTest::addColumn<QList<int>>("switches");
        QTest::addColumn<QList<bool>>("recorded");
        QTest::addColumn<QList<int>>("visits");
        QTest::addColumn<QString>("visiblePage");
        QTest::addColumn<QList<bool>>("flags");
        using L = QList<int>;
        using B = QList<bool>;
        // As the expected pages show, 4 brings up mid_siteswd, 128 mid_downloadingwd and 4096
        // main_downloadedwd. A recorded revisit of 4 drops its earlier entry and appends it:
        // 1,4,128,4 gives 1,128,4; flags are the last hasPreQueue and hasBackQueue values.
        QTest::newRow("revisit moves to the end") << L{1, 4, 128, 4} << B{true, true, true, true} << L{1, 128, 4}
                                                  << "mid_siteswd" << B{true, false};
        // The last switch is unrecorded, so 4 keeps its middle place and the list stays 1,4,128,
        // with both flags true.
        QTest::newRow("middle entry without history") << L{1, 4, 128, 4} << B{true, true, true, false}
                                                      << L{1, 4, 128} << "mid_siteswd" << B{true, true};
        // An unrecorded last switch leaves the list and emits no hasPreQueue; empty flags means
        // pre must stay silent.
        QTest::newRow("unrecorded page") << L{1, 4096} << B{true, false} << L{1} << "main_downloadedwd" << B{};
        // 0x10000 hides every listed page, so none matches the empty name.
        QTest::newRow("suggestions hide every page") << L{1, 0x10000} << B{true, false} << L{1} << "" << B{};
        // 16 leaves the page of the switch before it showing.
        QTest::newRow("16 changes nothing") << L{128, 16} << B{true, false} << L{128} << "mid_downloadingwd" << B{};
    }
    void pageSwitchesAndVisitList()
    {
        QFETCH(QList<int>, switches);
        QFETCH(QList<bool>, recorded);
        QFETCH(QList<int>, visits);
        QFETCH(QString, visiblePage);
        QFETCH(QList<bool>, flags);
        MainMidWidget *area = mid();
        // Const is cast away so each row starts from an empty list.
        const_cast<QVector<int> &>(area->visitList()).clear();
        QSignalSpy pre(area, &MainMidWidget::hasPreQueue);
        QSignalSpy back(area, &MainMidWidget::hasBackQueue);
        for (int i = 0; i < switches.size(); ++i) {
            // Spies are cleared before each switch, so what remains came from the last switch
            // alone.
            pre.clear();
            back.clear();
            area->onSwitchToPage(switches.at(i), recorded.at(i));
        }
        QCOMPARE(QList<int>(area->visitList().begin(), area->visitList().end()), visits);
        // Exactly the expected page among these eight is visible, or none for the empty name.
        for (const char *name : {"mid_siteswd", "mid_downloadingwd", "main_downloadedwd", "mid_topage_wd",
                                 "mid_products_page_wd", "mid_home_page", "mid_search_home", "mid_search_page"})
            QCOMPARE(area->pageWidget(name)->isVisible(), visiblePage == QLatin1String(name));
        if (flags.isEmpty()) {
            QCOMPARE(pre.count(), 0);
        } else {
            QCOMPARE(pre.last().at(0).toBool(), flags.at(0));
            QCOMPARE(back.last().at(0).toBool(), flags.at(1));
        }
        area->onSwitchToPage(MainMidWidget::PageHome, false);
    }

    // "Click to check >" on the download-complete toast shows the finished
    // downloads as a recorded switch: the page shown before stays behind it
    // in the visit list, and the window reports a page to go back to.
    void downloadCompleteToastRecordsItsSwitch()
    {
        MainMidWidget *area = mid();
        // Home then Downloading, both recorded, is the history the toast's switch extends.
        const_cast<QVector<int> &>(area->visitList()).clear();
        area->onSwitchToPage(MainMidWidget::PageHome, true);
        area->onSwitchToPage(MainMidWidget::PageDownloading, true);
        QSignalSpy pre(area, &MainMidWidget::hasPreQueue);
        QSignalSpy back(area, &MainMidWidget::hasBackQueue);
        // With this setting on, finishing all tasks pops the toast as a top-level window.
        Config::instance()->setShowNotificationWhenDownloaded(true);
        area->onAllTaskFinished();
        // QPointer turns null when the toast is deleted after the click.
        QPointer<DownloadCompleteTips> toast;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<DownloadCompleteTips *>(top); found && found->isVisible())
                toast = found;
        }
        QVERIFY(toast);
        toast->findChild<QPushButton *>("downloadcompletetips_checkBtn")->click();
        QCOMPARE(QList<int>(area->visitList().begin(), area->visitList().end()),
                 (QList<int>{MainMidWidget::PageHome, MainMidWidget::PageDownloading, MainMidWidget::PageDownloaded}));
        QVERIFY(area->pageWidget("main_downloadedwd")->isVisible());
        QVERIFY(area->menuButton(MainMidWidget::PageDownloaded)->isChecked());
        // One hasPreQueue emission, from the toast's switch, since the spies start after the first
        // two switches.
        QCOMPARE(pre.size(), 1);
        QCOMPARE(pre.last().at(0).toBool(), true);
        QCOMPARE(back.last().at(0).toBool(), false);
        QTRY_VERIFY(toast.isNull());
        area->onSwitchToPage(MainMidWidget::PageHome, false);
    }

    void downloadBadge_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fontSize");
        QTest::newRow("none") << 0 << "" << "";
        QTest::newRow("99") << 99 << "99" << "font-size: 12px";
        // Counts above 99 read 99+ in a 10 px font; up to 99 the count itself shows at 12 px.
        QTest::newRow("100") << 100 << "99+" << "font-size: 10px";
    }
    void downloadBadge()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QFETCH(QString, fontSize);
        mid()->onDownloadingCountChanged(count);
        QLabel *badge = mid()->downloadBadge();
        QCOMPARE(badge->isVisible(), count != 0);
        if (count != 0) {
            QCOMPARE(badge->text(), text);
            QVERIFY(badge->styleSheet().contains(fontSize));
        }
    }

    void dispatcherActsOnlyForOwnPages_data()
    {
        QTest::addColumn<bool>("own");
        QTest::newRow("own page") << true;
        QTest::newRow("outside page") << false;
    }
    void dispatcherActsOnlyForOwnPages()
    {
        QFETCH(bool, own);
        MainMidWidget *area = mid();
        area->onSwitchToPage(MainMidWidget::PageHome, false);
        const int index = area->downloadIndex();
        QSignalSpy searched(area, &MainMidWidget::searchTextUpdate);
        // The last argument says whether the message comes from one of the program's own pages.
        area->onWebJsNotify("download-index", QJsonObject{{"index", 77}}, 5, own);
        // Trimmed at both ends; the inner space stays.
        area->onWebJsNotify("to-search", QJsonObject{{"search", "  two words  "}}, 5, own);
        QCOMPARE(area->downloadIndex(), own ? 77 : index);
        QCOMPARE(searched.count(), own ? 1 : 0);
        if (own) {
            QCOMPARE(searched.first().at(0).toString(), QStringLiteral("two words"));
            QCOMPARE(area->pendingKeyword(), QStringLiteral("two words"));
            QVERIFY(area->menuButton(MainMidWidget::PageSearch)->isChecked());
        }
        // to-sites shows the Browse page only for an own page.
        area->onWebJsNotify("to-sites", QJsonValue(), 5, own);
        QCOMPARE(area->pageWidget("mid_siteswd")->isVisible(), own);
        // An empty history array leaves the Browse page as it was.
        area->onWebJsNotify("search-history", QJsonArray(), 5, own);
        QCOMPARE(area->pageWidget("mid_siteswd")->isVisible(), own);
        // A non-empty history leaves the Browse page hidden in both rows.
        area->onWebJsNotify("search-history", QJsonArray{"a"}, 5, own);
        QVERIFY(!area->pageWidget("mid_siteswd")->isVisible());
        area->onSwitchToPage(MainMidWidget::PageHome, false);
    }

    void mailLinkCarriesTheProgramsDetails_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("greeting");
        // Both heads end at body=: the details join an existing body, or a body field is added
        // when the link has none.
        QTest::newRow("with body") << "mailto:help@zintra.example?subject=Hi&body=Hello there" << "mailto:help@zintra.example?subject=Hi&body=" << "Hello there";
        QTest::newRow("without body marker") << "mailto:help@zintra.example" << "mailto:help@zintra.example?body=" << "";
    }
    void mailLinkCarriesTheProgramsDetails()
    {
        QFETCH(QString, link);
        QFETCH(QString, head);
        QFETCH(QString, greeting);
        const QString mail = MainMidWidget::mailLinkWithDetails(link);
        QVERIFY(mail.startsWith(head));
        // Everything after the head must be percent-encoded.
        const QString encoded = mail.mid(head.size());
        // Nothing but unreserved characters and escapes: the body cannot add
        // fields or recipients.
        QVERIFY2(QRegularExpression("^[A-Za-z0-9%._~-]*$").match(encoded).hasMatch(), qPrintable(encoded));
        // Decoded, the body is the greeting, then the details one per line.
        const QString body = QUrl::fromPercentEncoding(encoded.toUtf8());
        QVERIFY(body.startsWith(greeting + "\nProduct: " + AppInfo::instance()->appName() + " "));
        QVERIFY(body.contains("\nOs Version: "));
        QVERIFY(body.contains("\nCountry: "));

        // catcher.urls gathers the links the window hands out for these schemes; of the four calls
        // below, two must reach it.
        UrlCatcher catcher({"mailto", "https", "http", "file"});
        mid()->onWebJsNotify("mail-to", QJsonObject{{"link", link}}, 5, true);
        // A mail-to whose link is not mailto, and a file link to open outside, reach nothing; only
        // the mail link and the https page come through, in that order.
        mid()->onWebJsNotify("mail-to", QJsonObject{{"link", "https://elsewhere.example/?&body=x"}}, 5, true);
        mid()->onWebJsNotify("open-outside-browser", "file:///etc/passwd", 5, true);
        mid()->onWebJsNotify("open-outside-browser", "https://zintra.example/page", 5, true);
        QTRY_COMPARE(catcher.urls.size(), 2);
        QCOMPARE(catcher.urls.at(0).scheme(), QStringLiteral("mailto"));
        QCOMPARE(catcher.urls.at(1), QUrl("https://zintra.example/page"));
    }

    void downloadFromTheIndexPageLandsInTheLibrary()
    {
        DataManage *downloads = DataManage::instance();
        QSignalSpy inserted(downloads, &DataManage::sInsertLibraryItem);
        QSignalSpy finished(downloads, &DataManage::sArchivesLibraryItem);
        // The request as a page sends it: extension, name and a video at the server's clip.
        const QJsonObject request{
            {"ext", "mp4"},
            {"name", "Index Clip"},
            {"downloadInfo",
             QJsonObject{{"bit", 2}, {"video", QJsonObject{{"link", m_server.url("/clip.mp4").toString()}, {"quality", 120}}}}}};
        // The same request from a page of another site is not acted on.
        CefViewWidget *outside = ownView(QStringLiteral("http://localhost:%1/site.html").arg(m_server.port()), 4);
        QVERIFY(testsupport::loadPage(outside, outside->url()));
        sendFromPage(outside, "download", request);
        // flushMessages proves the outside request was handled before the count is checked.
        flushMessages();
        QCOMPARE(inserted.count(), 0);
        delete outside;

        sendFromPage(indexView(), "download", request);
        // The archive signal carries the finished item; its file must hold the clip's exact bytes.
        QVERIFY(testsupport::waitUntil([&] { return !finished.isEmpty(); }, kLongWaitMs));
        const LibraryItemPtr item = finished.first().at(0).value<LibraryItemPtr>();
        QVERIFY(QFileInfo(item->filePath).isFile());
        QCOMPARE(testsupport::readFile(item->filePath), m_clip);
    }

    void keywordAndFolderReachThePageUnchanged()
    {
        // A search view of the program's own pages, loaded so window.calls exists.
        CefViewWidget *search = ownView(m_server.url("/client-zintra/11.0.0/download2/").toString(), PAGE_SEARCH);
        QVERIFY(testsupport::loadPage(search, search->url()));
        const QString folder = QDir::homePath() + "/" + kHostile;
        QDir().mkpath(folder);
        // The picker returns the folder without a dialog.
        MainMidWidget::setFolderPicker([folder](QWidget *, const QString &) { return folder; });
        // Two calls are expected: searchResult with the keyword, then downloadLocation with the
        // folder and a trailing slash.
        mid()->onSearchKeyword(kHostile);
        sendFromPage(search, "download-location", QJsonValue());
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(search, "window.calls.length").toInt(), 2, 10000);
        const QJsonArray calls = QJsonDocument::fromJson(evaluate(search, "JSON.stringify(window.calls)").toString().toUtf8()).array();
        QCOMPARE(calls.at(0).toArray(), (QJsonArray{"searchResult", kHostile}));
        QCOMPARE(calls.at(1).toArray(), (QJsonArray{"downloadLocation", folder + "/"}));
        // A cancelled picker changes nothing.
        MainMidWidget::setFolderPicker([](QWidget *, const QString &) { return QString(); });
        sendFromPage(search, "change-location", QJsonValue());
        flushMessages();
        // Still two: a cancelled picker sends no changeLocation.
        QCOMPARE(evaluate(search, "window.calls.length").toInt(), 2);
        delete search;
    }

    void searchRouting_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("siteType");
        QTest::addColumn<QString>("searchType");
        // Every row searches Videos; a plain keyword keeps its inner space.
        QTest::newRow("keyword keeps its spaces") << "two words" << "two words" << 1 << "Videos";
        QTest::newRow("short link") << "https://youtu.be/abc" << "https://youtube.com/watch?v=abc" << 1 << "Videos";
        // The link names two known domains; the first one in the site table's order decides,
        // giving 3.
        QTest::newRow("first domain in table order") << "https://soundcloud.com/a?from=archive.org" << "https://soundcloud.com/a?from=archive.org" << 3 << "Videos";
        // The space in the path is percent-encoded before the search, and the encoded form maps to
        // the same site.
        QTest::newRow("encoded link") << "https://www.xnxx.com/a b" << "https://www.xnxx.com/a%20b" << 8 << "Videos";
    }
    void searchRouting()
    {
        QFETCH(QString, typed);
        QFETCH(QString, target);
        QFETCH(int, siteType);
        QFETCH(QString, searchType);
        QSignalSpy changed(Search::instance(), &Search::sChangeSearchType);
        m_window->onSearchKeyword(typed);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toInt(), siteType);
        QCOMPARE(changed.first().at(1).toString(), searchType);
        // Search mode 1 after every routed search.
        QCOMPARE(mid()->searchMode(), 1);
        auto *results = qobject_cast<SearchPages *>(mid()->pageWidget("mid_search_page"));
        QVERIFY(results && results->isVisible());
        QTRY_VERIFY(results->page(siteType)->isVisible());
        // siteTypeOfUrl gives the link's site, and 0 for a plain keyword.
        QCOMPARE(MainWindow::siteTypeOfUrl(target), typed.contains("://") ? siteType : 0);
        mid()->onSwitchToPage(MainMidWidget::PageHome, false);
    }

    void languageMenuAndLanguageFile()
    {
        MainTitleWd *title = m_window->titleBar();
        const auto entries = title->languageActions();
        // Eleven languages; sv and nl have no entry although the title bar has slots for them.
        QCOMPARE(entries.size(), 11);
        QStringList codes;
        for (const auto &entry : entries)
            codes << entry.second;
        QVERIFY(!codes.contains("sv") && !codes.contains("nl"));
        // Traditional Chinese is the last entry.
        QCOMPARE(entries.at(10).first->text(), QString::fromUtf8("中文繁體"));
        int separators = 0;
        for (QAction *action : title->languageMenu()->actions())
            separators += action->isSeparator();
        // Ten separators for eleven entries.
        QCOMPARE(separators, 10);

        // Choosing German stores the code and switches the translator.
        title->onMenuLangDe();
        QCOMPARE(StoragePath::readLanguage(), QStringLiteral("de"));
        QCOMPARE(DovelTranslatorManage::instance()->language(), QStringLiteral("de"));
        title->onOptBtnClicked();
        // Only the chosen entry carries an icon.
        for (const auto &entry : entries)
            QCOMPARE(entry.first->icon().isNull(), entry.second != QLatin1String("de"));
        title->optionMenu()->hide();
        // The German badge sits further right.
        mid()->onDownloadingCountChanged(3);
        QCOMPARE(mid()->downloadBadge()->x(), 150);
        // Resizing the window leaves the chosen language alone.
        const QMenu *menu = title->optionMenu();
        // Resizing must not rebuild the options menu: the same pointer is kept.
        m_window->resize(m_window->width() + 40, m_window->height());
        QCOMPARE(title->optionMenu(), menu);
        QCOMPARE(DovelTranslatorManage::instance()->language(), QStringLiteral("de"));

        // The socket's and the pages' languages count only when shipped.
        m_window->onDataReceived(R"({"type":"lan","value":"xx"})");
        mid()->onWebJsNotify("multi-language", QJsonObject{{"language", "../../etc"}}, 5, true);
        QCOMPARE(StoragePath::readLanguage(), QStringLiteral("de"));
        m_window->onDataReceived(R"({"type":"lan","value":"fr"})");
        QCOMPARE(StoragePath::readLanguage(), QStringLiteral("fr"));
        title->onMenuLangEng();
        // English is stored as an empty code.
        QCOMPARE(StoragePath::readLanguage(), QString());
        mid()->onDownloadingCountChanged(0);
    }

    // A language chosen in the classic window's own menu, or in the live
    // window's options menu, retranslates the open classic window: title
    // bar and its menu, side menu, Home and the open library page. The texts
    // are what the program's catalogue of that language gives.
    void languageChoiceRetranslatesTheOpenWindow_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("menu");
        // ja and es go through the live window's menu, the rest through the classic one.
        for (const char *code : {"de", "ja", "fr", "it", "pt", "pl", "es", "ko", "zh-cn", "zh-tw"})
            QTest::newRow(code) << code << (QByteArray(code) == "ja" || QByteArray(code) == "es" ? "live" : "classic");
        // Without an entry in the classic menu: its slots, and the live menu.
        QTest::newRow("sv") << "sv" << "live";
        // nl has only the classic title bar's slot, sv only the live window's.
        QTest::newRow("nl") << "nl" << "classic";
        QTest::newRow("en") << "en" << "classic";
    }

    void languageChoiceRetranslatesTheOpenWindow()
    {
        QFETCH(QString, code);
        QFETCH(QString, menu);
        MainTitleWd *title = m_window->titleBar();
        mid()->menuButton(MainMidWidget::PageDownloaded)->click();
        DownloadedMainWd *library = mid()->downloadedPage();
        QVERIFY(library->isVisible());

        if (menu == QLatin1String("live")) {
            // A live title bar made only for this row; its first resize must end before its menu
            // is used.
            VocalMainTitleWd live;
            live.resize(1000, 48);
            live.show();
            QTRY_VERIFY(!VocalMainTitleWd::isFirstResizePending());
            if (code == QLatin1String("sv")) {
                live.onMenuLangSv();
            } else {
                QAction *entry = nullptr;
                for (QAction *action : live.languageMenu()->actions())
                    entry = action->text() == languageName(code) ? action : entry;
                QVERIFY(entry);
                entry->trigger();
            }
        } else if (code == QLatin1String("nl")) {
            title->onMenuLangNe();
        } else {
            QAction *entry = nullptr;
            // Picks the entry whose code matches; its text must be the own-language name too.
            for (const auto &choice : title->languageActions())
                entry = choice.second == code ? choice.first : entry;
            QVERIFY(entry);
            QCOMPARE(entry->text(), languageName(code));
            entry->trigger();
        }
        QCOMPARE(DovelTranslatorManage::instance()->language(), code);

        QTranslator catalogue;
        // The same catalogue file the program loads for this code.
        QVERIFY(catalogue.load(QString::fromLatin1(kTranslationPathTemplate).arg(QLatin1String(kBrandKey), code)));
        // The catalogue's translation, or the source when there is none; for every code but en a
        // missing one fails the case. The inner lambda lets QVERIFY2 return from it, since text
        // itself returns a QString.
        const auto text = [&](const char *context, const char *source) {
            const QString translated = catalogue.translate(context, source);
            if (code != QLatin1String("en"))
                [&] { QVERIFY2(!translated.isEmpty(), source); }();
            return translated.isEmpty() ? QString::fromUtf8(source) : translated;
        };
        // Title bar and its options menu.
        QCOMPARE(title->pasteButton()->text(), text("TitleWd", "Paste URL"));
        QCOMPARE(title->searchEdit()->placeholderText(), text("TitleWd", "Search or Paste URL"));
        title->onOptBtnClicked();
        QStringList entries;
        // Non-separator entries of the options menu, in order.
        for (QAction *action : title->optionMenu()->actions()) {
            if (!action->isSeparator())
                entries << action->text();
        }
        title->optionMenu()->hide();
        QCOMPARE(entries, QStringList({text("MainTitleWd", "Language"), text("MainTitleWd", "Settings"),
                                       text("MainTitleWd", "Help Center"), text("MainTitleWd", "Check for Updates"),
                                       text("MainTitleWd", "About")}));
        // Side menu: every title fits its entry whole.
        const struct {
            int page;
            const char *title;
        } sideEntries[] = {{MainMidWidget::PageHome, "Home"}, {MainMidWidget::PageSearch, "Search"},
                       {MainMidWidget::PageBrowse, "Browse"}, {MainMidWidget::PageDownloading, "Downloading"},
                       {MainMidWidget::PageDownloaded, "Downloaded"}};
        for (const auto &entry : sideEntries) {
            QLabel *label = mid()->menuButton(entry.page)->titleLabel();
            QTRY_COMPARE(label->text(), text("MainMidWidget", entry.title));
            // The drawn title must fit its label, and the label must end inside its button.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
            QVERIFY(label->geometry().right() <= label->parentWidget()->width());
        }
        // Home, behind the library page.
        MusicHomePage *home = mid()->homePage();
        QCOMPARE(home->findChild<QLabel *>("howToDownloadTip")->text(), text("MusicHomePage", "Get a quick start guide"));
        QCOMPARE(home->findChild<QLineEdit *>("homeSearchEdit")->placeholderText(),
                 text("MusicHomePage", "Search by keywords or paste URL here"));
        // The open library page: tab words keep their counts.
        const struct {
            int fileType;
            const char *word;
        } tabs[] = {{0, "All"}, {FILE_TYPE_MUSIC, "Music"}, {FILE_TYPE_IMAGE, "Image"}};
        for (const auto &tab : tabs) {
            const QString shown = library->tabButton(tab.fileType)->text();
            const QString word = text("DownloadedMainWd", tab.word);
            // The tab shows the word alone or followed by a count in parentheses, e.g. "Music
            // (3)".
            QVERIFY2(shown == word || shown.startsWith(word + QStringLiteral(" (")), qPrintable(shown));
        }
        QCOMPARE(library->listPage(0)->findChild<QLineEdit *>("downloaded_searchEdit")->placeholderText(),
                 text("DownloadedWd", "Find local files"));
        mid()->onSwitchToPage(MainMidWidget::PageHome, false);
    }

    void socketMessagesAndWakeByte()
    {
        m_window->showMinimized();
        QTRY_VERIFY(m_window->isMinimized());
        // A show message restores the minimized window.
        m_window->onDataReceived(R"({"type":"show"})");
        QTRY_VERIFY(!m_window->isMinimized());
        // Unknown types and text that is no JSON do nothing.
        m_window->onDataReceived(R"({"type":"format-disk"})");
        m_window->onDataReceived("not json");
        QVERIFY(m_window->isVisible());

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A segment in a temporary folder of its own.
        InstanceSegment segment(QStringLiteral("zintra-classic-test"), folder.path());
        QVERIFY2(segment.create(), qPrintable(segment.errorString()));
        auto byte = [&segment]() {
            segment.lock();
            const char value = segment.byte();
            segment.unlock();
            return value;
        };
        segment.lock();
        // The window answers o by writing c and showing itself, even after being hidden.
        segment.setByte('o');
        segment.unlock();
        m_window->setInstanceSegment(&segment);
        m_window->hide();
        QTRY_COMPARE(byte(), 'c');
        QTRY_VERIFY(m_window->isVisible());
        // Detached before segment goes out of scope.
        m_window->setInstanceSegment(nullptr);
    }

    void closePath_data()
    {
        QTest::addColumn<bool>("hideReminder");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<QString>("reminderAnswer");
        QTest::addColumn<bool>("stillVisible");
        // Rejected reminder: the window stays. Reminder picks the tray: it hides though the
        // setting says quit. No reminder with the tray setting: it hides without a question.
        QTest::newRow("reminder rejected") << false << true << "reject" << true;
        QTest::newRow("reminder picks the tray") << false << false << "tray" << false;
        QTest::newRow("no reminder, tray") << true << true << "" << false;
    }
    void closePath()
    {
        QFETCH(bool, hideReminder);
        QFETCH(bool, tray);
        QFETCH(QString, reminderAnswer);
        QFETCH(bool, stillVisible);
        // Without a tray, rows that expect hiding would exit the window.
        if (!QSystemTrayIcon::isSystemTrayAvailable() && !stillVisible)
            QSKIP("no system tray on this display: the window exits instead of hiding");
        Config::instance()->setHideCloseTipDialog(hideReminder);
        Config::instance()->setUseSystemTrayWhenClose(tray);
        m_window->show();
        // A running download would add a question when quitting.
        QVERIFY(!DataManage::instance()->hasActiveDownloads());
        bool asked = false;
        QString otherDialog;
        // Any other question would leave the close waiting: it is declined
        // and named. The watch ends with the case.
        QObject answers;
        // The watch is owned by answers, a QObject local to the case.
        whenModal<QDialog>(&answers, [&](QDialog *dialog) {
            auto *reminder = qobject_cast<CloseTipDialog *>(dialog);
            if (!reminder) {
                otherDialog = QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
                return;
            }
            asked = true;
            if (reminderAnswer == "reject") {
                reminder->reject();
                return;
            }
            reminder->findChild<QAbstractButton *>("trayCheckBtn")->setChecked(true);
            reminder->findChild<QAbstractButton *>("okBtn")->click();
        }, hideReminder ? 500 : 5000);
        // close returns false in every row: the window hides or stays.
        QVERIFY(!m_window->close());
        QVERIFY2(otherDialog.isEmpty(), qPrintable(otherDialog));
        QCOMPARE(asked, !hideReminder);
        QCOMPARE(m_window->isVisible(), stillVisible);
        // No answer here quits.
        QVERIFY(!m_window->isExiting());
        m_window->show();
    }

    // With a download running or a batch waiting to be queued, a close to
    // the tray hides the window and the work goes on; only a close that
    // quits asks about it, and "No" keeps the window and the work, and
    // offers the reminder at the next close.
    void runningWorkAskedAboutOnlyWhenQuitting_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<bool>("hideReminder");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("reminderPicksTray");
        QTest::addColumn<bool>("asked");
        // Four rows per kind of work: two end behind the tray with no question, two quit and are
        // asked.
        for (const char *work : {"download", "batch"}) {
            const auto row = [work](const char *name) { return QByteArray(work) + ", " + name; };
            QTest::newRow(row("tray setting, no reminder").constData()) << work << true << true << false << false;
            QTest::newRow(row("reminder picks the tray").constData()) << work << false << false << true << false;
            QTest::newRow(row("reminder picks quitting").constData()) << work << false << true << false << true;
            QTest::newRow(row("quit setting, no reminder").constData()) << work << true << false << false << true;
        }
    }
    void runningWorkAskedAboutOnlyWhenQuitting()
    {
        QFETCH(QString, work);
        QFETCH(bool, hideReminder);
        QFETCH(bool, tray);
        QFETCH(bool, reminderPicksTray);
        QFETCH(bool, asked);
        DataManage *downloads = DataManage::instance();
        LibraryItemPtr item;
        std::function<void()> endWork;
        // Declared after item and endWork, so it runs while both exist, and the work is stopped
        // however the case ends, a failed check included.
        auto endWorkAtLast = qScopeGuard([&] {
            if (endWork)
                endWork();
        });
        if (work == "download") {
            // A download that trickles for far longer than the case runs.
            HttpResponse trickle = HttpResponse::text(QByteArray(8 << 20, 'v'), "video/mp4");
            trickle.bytesPerSecond = 4096;
            m_server.route("/endless.mp4", trickle);
            QSignalSpy inserted(downloads, &DataManage::sInsertLibraryItem);
            const QJsonObject video{{"link", m_server.url("/endless.mp4").toString()}, {"quality", 120}};
            downloads->addDownloadTask(QJsonObject{{"ext", "mp4"}, {"name", "Endless"},
                                                   {"downloadInfo", QJsonObject{{"bit", 2}, {"video", video}}}},
                                       false);
            // The task's item is inserted during addDownloadTask itself.
            QCOMPARE(inserted.count(), 1);
            item = inserted.first().at(0).value<LibraryItemPtr>();
            endWork = [&] {
                downloads->removeDownloadingItems({item->fileId});
                QTRY_VERIFY_WITH_TIMEOUT(!downloads->hasActiveDownloads(), 30000);
            };
            QTRY_VERIFY_WITH_TIMEOUT(downloads->hasActiveDownloads(), 30000);
        } else {
            // The batch's item is made, and held before it is announced.
            downloads->setHoldQueue(true);
            QueuedSignalSpy made(downloads, &DataManage::sBatchNewItemCount);
            const QJsonObject entry{{"checkedTitle", "Held"},
                                    {"checkedUrl", m_server.url("/site.html?held").toString()},
                                    {"checkedType", "video"},
                                    {"checkedQuality", "720p"}};
            downloads->batchDownload(QJsonObject{{"url", QJsonArray{entry}}}, false);
            // Stop the batch, wake the task loop so it sees the stop, then lift the hold, and wait
            // for the batch to end.
            endWork = [&] {
                downloads->setStopBatch(true);
                downloads->wakeTaskLoop();
                downloads->setHoldQueue(false);
                QTRY_VERIFY_WITH_TIMEOUT(!downloads->isBatchDownloading(), 30000);
            };
            // The count signal means the item exists.
            QVERIFY(made.wait(30000));
            QVERIFY(downloads->isBatchDownloading());
        }

        Config::instance()->setHideCloseTipDialog(hideReminder);
        Config::instance()->setUseSystemTrayWhenClose(tray);
        m_window->show();
        bool reminded = false;
        QString question;
        QStringList others;
        // The watches end with the case.
        QObject answers;
        // The question about downloads, when it comes, is declined.
        const auto answerQuestion = [&](QDialog *dialog) {
            if (auto *box = qobject_cast<StdMessageBox *>(dialog)) {
                for (QLabel *label : box->findChildren<QLabel *>())
                    question += label->text();
                box->reject();
                return;
            }
            others << QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        };
        whenModal<QDialog>(&answers, [&](QDialog *dialog) {
            auto *reminder = qobject_cast<CloseTipDialog *>(dialog);
            if (!reminder) {
                answerQuestion(dialog);
                return;
            }
            reminded = true;
            // Picking quit brings the question next, so a second watch is set before OK is
            // clicked.
            if (!reminderPicksTray)
                whenModal<QDialog>(&answers, answerQuestion, 5000);
            reminder->findChild<QAbstractButton *>(reminderPicksTray ? "trayCheckBtn" : "exitCheckBtn")
                ->setChecked(true);
            reminder->findChild<QAbstractButton *>("okBtn")->click();
        }, hideReminder && !asked ? 500 : 5000);
        QVERIFY(!m_window->close());
        QVERIFY2(others.isEmpty(), qPrintable(others.join(", ")));
        QCOMPARE(reminded, !hideReminder);
        QCOMPARE(!question.isEmpty(), asked);
        if (asked)
            QVERIFY2(question.contains("Download in progress."), qPrintable(question));
        // The window stays visible only when asked and answered No.
        QCOMPARE(m_window->isVisible(), asked);
        QVERIFY(!m_window->isExiting());
        QVERIFY(!m_window->isExitWithoutAsking());
        // Behind the tray, or after "No", the work goes on.
        if (item) {
            QVERIFY(!item->isPaused());
            QVERIFY(downloads->hasActiveDownloads());
        } else {
            // A short wait, so a stopped batch would show.
            QTest::qWait(100);
            QVERIFY(downloads->isBatchDownloading());
        }
        m_window->show();
    }

    // Last: the exit ends what the other tests need. The lock is held from
    // a thread of its own: a library write of the window's thread (a setting
    // stored meanwhile) waits for it, and must not keep it from ending.
    void trayExitWaitsForQueuedLibraryRows()
    {
        // Reminder on, to show that the tray's Exit skips it.
        Config::instance()->setHideCloseTipDialog(false);
        Database *db = Database::instance();
        // What earlier cases queued is written first, so only this row waits on the lock.
        QVERIFY(db->waitForPendingInserts(20000));
        // The previous case's guard stopped its batch; this waits for it to end.
        QTRY_VERIFY_WITH_TIMEOUT(!DataManage::instance()->isBatchDownloading(), 20000);
        std::promise<bool> locked;
        std::promise<void> startHold;
        // Holds the write lock from its own connection: BEGIN IMMEDIATE takes it at once, locked
        // reports whether it did, and the lock is kept until startHold is set, then 400 ms more
        // before COMMIT.
        std::thread holder([&, path = db->databaseFile()] {
            librarytest::Peek blocker(path);
            const bool ok = blocker.exec("BEGIN IMMEDIATE");
            locked.set_value(ok);
            startHold.get_future().wait();
            if (ok) {
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                blocker.exec("COMMIT");
            }
        });
        // Blocks until the holder has tried the lock.
        const bool holding = locked.get_future().get();
        bool holdStarted = false;
        // A promise can be set only once; std::exchange makes beginHold set it on the first call
        // alone.
        auto beginHold = [&] {
            if (!std::exchange(holdStarted, true))
                startHold.set_value();
        };
        // However the case ends, the holder is released and joined, so the thread never outlives
        // the case.
        auto endHold = qScopeGuard([&] {
            beginHold();
            holder.join();
        });
        QVERIFY(holding);
        // Queued while the lock is held; key is the row's insert_time, as the query below uses it.
        const int key = db->libraryWithSnapshotInsert("", "", 0, 0, 0, "queued at exit", 1, "mp3", "", 1, 1, "r", "", "",
                                                      "src", 0, 3, "");
        QVERIFY(key > 0);
        bool rowAtExit = false;
        // At sExiting, reads the file through a fresh connection: the queued row must already be
        // written.
        connect(m_window, &MainWindow::sExiting, this, [&] {
            librarytest::Peek peek(db->databaseFile());
            rowAtExit = peek.value("SELECT count(*) FROM library WHERE insert_time = ?", {key}).toInt() == 1;
        });
        QSignalSpy exiting(m_window, &MainWindow::sExiting);
        // "Exit" from the tray skips the reminder.
        m_window->onTrayClose();
        QVERIFY(m_window->isExiting());
        // Releases the holder, which keeps the lock 400 ms longer.
        beginHold();
        QTest::qWait(100);
        // 100 ms in the lock is still held, so the exit is still waiting for the queued row.
        QCOMPARE(exiting.count(), 0);
        // Waits for the lock on this thread until the holder lets go.
        Config::instance()->setPathTip(!Config::instance()->isPathTip());
        // The exit ends once the holder commits.
        QTRY_COMPARE_WITH_TIMEOUT(exiting.count(), 1, 15000);
        QVERIFY(rowAtExit);
    }
};

ZINTRA_WEB_TEST_MAIN(ClassicMainWindowTest)
#include "tst_classicmainwindow.moc"
