// What a person sees after choosing another language: the classic window
// and its pages, the results page with an open row, its batch row's notes,
// the download queue with failed rows, the library, the site browser with
// its parse panel, and the live window's title bar, menu and dialogs are
// shown in English, then each language is chosen in turn and every shown
// text is checked against that language's catalogue. A text the extractor
// never saw, or one that kept its old language, names a word that no
// translation of the language has. The data shown is Greek, so that none
// of it passes for English.
#include "classic/downloading/downloadingoperatewd.h"
#include "classic/library/downloadbaselistwidget.h"
#include "classic/downloading/downloadingwd.h"
#include "classic/home/musichomepage.h"
#include "classic/mainwindow/mainmidwidget.h"
#include "classic/mainwindow/maintitlewd.h"
#include "classic/mainwindow/mainwindow.h"
#include "classic/parsing/webparsewd.h"
#include "classic/search/searchpage.h"
#include "classic/search/searchpageform.h"
#include "classic/search/searchpages.h"
#include "classic/search/searchresultlist.h"
#include "classic/searchrows/searchlistitemwd.h"

#include "app/brandconfig.h"
#include "app/config.h"
#include "app/doveltranslatormanage.h"
#include "app/fontfallbacks.h"
#include "cef/qcefcontext.h"
#include "data/datamanage.h"
#include "engine/search.h"
#include "engine/storagepath.h"
#include "shell/aboutdialog.h"
#include "shell/closetipdialog.h"
#include "shell/vocalmaintitlewd.h"
#include "support/mediafiles.h"
#include "support/showntexts.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "support/webpages.h"
#include "web/cefbridge.h"
#include "web/cefbrowserwidget.h"
#include "web/multicefbrowser.h"
#include "widgets/arrowwidget.h"
#include "widgets/autoclosefloattip.h"
#include "widgets/networkerror.h"
#include "widgets/stdlabel.h"

#include "../library/libraryfixture.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {
constexpr int kLongWaitMs = 60000;
const char *const kLanguages[] = {"de", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh-cn", "zh-tw"};

QString greek(int n)
{
    return QString::fromUtf8("Τραγούδι του δάσους %1").arg(n);
}

QJsonObject result(int n)
{
    return QJsonObject{{"title", greek(n)},
                       {"url", QString("http://127.0.0.1:9/watch?v=v%1").arg(n)},
                       {"thumbnail", QString()},
                       {"duration", "3:20"},
                       {"viewCount", "12"},
                       {"creator", QString::fromUtf8("Άννα")},
                       {"publishedAt", QString::fromUtf8("χθες")},
                       {"bit", 2}};
}

QJsonArray results(int from, int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(result(from + i));
    return list;
}

QString reply(const QJsonArray &list, const QString &nextPage = QString())
{
    const QJsonObject data{{"items", list}, {"is_next_page", !nextPage.isEmpty()}, {"next_page", nextPage}};
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", "0000"}}}, {"data", data}}).toJson(QJsonDocument::Compact));
}

// A parse reply with a stream of each kind, two audio tracks and two
// subtitles, all named in Greek.
QString parseReply()
{
    auto stream = [](const QString &ext, const QString &note, const QString &url) {
        return QJsonObject{{"ext", ext}, {"fileSize", "1.2MB"}, {"formatNote", note}, {"url", url}, {"hd", false}};
    };
    QJsonObject trackA = stream("m4a", "128k", "http://127.0.0.1:9/a1");
    trackA.insert("format_note", QString::fromUtf8("Ελληνικά"));
    QJsonObject trackB = stream("opus", "160k", "http://127.0.0.1:9/a2");
    trackB.insert("format_note", QString::fromUtf8("Κυπριακά"));
    const QJsonArray subtitles{
        QJsonObject{{"abbr", "el"}, {"showname", QString::fromUtf8("Ελληνικά")}, {"url", "http://127.0.0.1:9/el.vtt"}},
        QJsonObject{{"abbr", "cy"}, {"showname", QString::fromUtf8("Κυπριακά")}, {"url", "http://127.0.0.1:9/cy.vtt"}}};
    const QJsonObject info{{"title", greek(1)}, {"duration", "03:21"}};
    const QJsonObject data{{"info", info},
                           {"audios", QJsonArray{trackA, trackB}},
                           {"videos", QJsonArray{stream("mp4", "720p", "http://127.0.0.1:9/v")}},
                           {"subtitles", subtitles}};
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", "0000"}}}, {"data", data}}).toJson(QJsonDocument::Compact));
}

// Announces a search for the page's site and answers it, as the search
// service does.
void answer(SearchPage *page, int requestId, const QString &response)
{
    Search *search = Search::instance();
    emit search->sToSource(SiteType(page->siteType()), true, true, false, QStringLiteral("Music"), requestId);
    emit search->sSearchResult(true, 0, page->siteType(), 200, response, QStringLiteral("Music"),
                               QStringLiteral("https://www.youtube.com/results?q=x"), requestId);
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QTest::qWait(20);
}
} // namespace

class ShownLanguageTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    QTemporaryDir m_media;
    QCefContext *m_context = nullptr;
    MainWindow *m_window = nullptr;
    libraryfixture::Library *m_library = nullptr;
    int m_failedFetch = 0;
    int m_failedWrite = 0;
    std::unique_ptr<QWidget> m_live;
    QStringList m_data;

    MainMidWidget *mid() const { return m_window->midWidget(); }
    SearchPage *youTubePage() const
    {
        auto *pages = qobject_cast<SearchPages *>(mid()->pageWidget("mid_search_page"));
        return pages ? pages->page(SiteYouTube) : nullptr;
    }
    QString outside(const QString &path) const
    {
        // Not the page server's host: the browser treats it as a site.
        return QStringLiteral("http://localhost:%1%2").arg(m_server.port()).arg(path);
    }

    // Every shown window, checked in each language; `perLanguage` shows the
    // windows that open only after a language is chosen (modal dialogs),
    // which are closed again after the check.
    QStringList faultsInEveryLanguage(const std::function<QList<QWidget *>()> &perLanguage = {})
    {
        QStringList faults;
        for (const char *code : kLanguages) {
            DovelTranslatorManage::instance()->load(QLatin1String(code));
            if (DovelTranslatorManage::instance()->language() != QLatin1String(code))
                return {QStringLiteral("%1 did not load").arg(QLatin1String(code))};
            settle();
            testsupport::CatalogueWords words{QLatin1String(code)};
            if (!words.isLoaded())
                return {QStringLiteral("no catalogue for %1").arg(QLatin1String(code))};
            for (const QString &text : qAsConst(m_data))
                words.addData(text);
            QList<QWidget *> opened;
            if (perLanguage) {
                opened = perLanguage();
                settle();
            }
            QVector<testsupport::ShownText> shown;
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->isVisible())
                    shown += testsupport::shownTexts(window);
            }
            qDeleteAll(opened);
            for (const QString &fault : testsupport::strangeTexts(shown, words))
                faults << QLatin1String(code) + QLatin1String(": ") + fault;
        }
        DovelTranslatorManage::instance()->load(QStringLiteral("en"));
        settle();
        // Each on its own line: the failure message alone would cut them.
        for (const QString &fault : qAsConst(faults))
            qWarning("%s", qPrintable(fault));
        return faults;
    }

private slots:
    void initTestCase()
    {
        qputenv("SPINDRAL_YTDLP", "none");
        installFontFallbacks();
        QVERIFY(loadBrandConfig(QCoreApplication::applicationDirPath()));
        QVERIFY(m_server.start());
        QVERIFY(testmedia::serve(m_server, m_media.path(), "clip.mp4", 2));
        m_server.route("/subs.vtt", HttpResponse::text("WEBVTT\n\n00:00.000 --> 00:01.000\n\xce\xb1\n", "text/vtt"));
        m_server.route("/clip.html",
                       HttpResponse::text(QByteArray("<html><head><title>\xce\x94\xce\xac\xcf\x83\xce\xbf\xcf\x82</title>"
                                                     "</head><body><video controls><source src=\"/clip.mp4\" "
                                                     "type=\"video/mp4\"><track kind=\"subtitles\" src=\"/subs.vtt\" "
                                                     "srclang=\"el\" label=\"\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac\"></video></body></html>"),
                                          "text/html"));
        m_server.route("*", HttpResponse::text("{}", "application/json"));
        testsupport::useServersAt(m_server.baseUrl());
        m_context = testsupport::startWebEngine();
        MainWindow::setUpdateCheckDelayMs(3600 * 1000);
        MusicHomePage::setFallbackSizeMs(3600 * 1000);
        SearchPage::setDelays(10, 50);
        // The site page's tip comes up soon, so it is up when languages change.
        MultiCefBrowser::setShakeDelay(100);
        Config::instance()->setShowSitesDownloadTip(false);
        Config::instance()->setPathTip(true);
        Config::instance()->setPasteUrlNoAutoClipboard(true);
        StoragePath::language(QString());

        m_library = new libraryfixture::Library;
        m_library->add(QString::fromUtf8("Νυχτερινό τραγούδι"), FILE_TYPE_MUSIC, "mp3");
        for (int *fileId : {&m_failedFetch, &m_failedWrite}) {
            libraryfixture::Entry unfinished;
            unfinished.title = greek(fileId == &m_failedFetch ? 7 : 8);
            unfinished.mediaLocation = FILE_TYPE_DOWNLOADING | FILE_TYPE_VIDEO;
            unfinished.writeFile = false;
            *fileId = m_library->add(unfinished);
        }
        // Texts of the test's own making the windows show.
        m_data << m_server.baseUrl() << outside("/clip.html") << QDir::homePath() << m_library->root()
               << QDir::tempPath();

        m_window = new MainWindow;
        m_window->resize(1180, 760);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_COMPARE_WITH_TIMEOUT(mid()->downloadingPage()->recordCount(), 2, 10000);
    }

    void cleanupTestCase()
    {
        m_live.reset();
        delete m_window;
        delete CefBridge::instance();
        delete m_context;
        delete m_library;
    }

    void homeAndItsMenu()
    {
        mid()->onSwitchToPage(MainMidWidget::PageHome, false);
        m_window->titleBar()->onOptBtnClicked();
        QTRY_VERIFY(m_window->titleBar()->optionMenu()->isVisible());
        const QStringList faults = faultsInEveryLanguage();
        m_window->titleBar()->optionMenu()->hide();
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " texts in no catalogue"));
    }

    // A row's panel open with its subtitle and audio-track choices.
    void resultsWithAnOpenRow()
    {
        mid()->setSearchMode(1);
        mid()->onSwitchToPage(MainMidWidget::PageSearch, false);
        SearchPage *page = youTubePage();
        QVERIFY(page);
        answer(page, 501, reply(results(1, 3), "p2"));
        QTRY_VERIFY(page->isVisible());
        QVERIFY(page->currentListWidget() && page->currentListWidget()->count() == 3);
        auto *row = qobject_cast<SearchListItemWd *>(
            page->currentListWidget()->itemWidget(page->currentListWidget()->item(0)));
        QVERIFY(row);
        row->applyParseResult(parseReply());
        QTRY_VERIFY(row->isDetailShown());
        const QStringList faults = faultsInEveryLanguage();
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " texts in no catalogue"));
    }

    // The batch row after a page of the automatic loading failed.
    void batchRowAfterAFailedPage()
    {
        SearchPage *page = youTubePage();
        answer(page, 502, reply(results(1, 3), "p2"));
        page->onShowBatchList(false);
        Search::instance()->setSearching(true);
        page->handleNextPageResult(QStringLiteral("not json"), QStringLiteral("Music"));
        QVERIFY(page->form()->loadingErrorWd->isVisible());
        const QStringList faults = faultsInEveryLanguage();
        page->onBatchClose();
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " texts in no catalogue"));
    }

    // The batch row holding results back beyond the list's limit.
    void batchRowHoldingResultsBack()
    {
        SearchPage *page = youTubePage();
        answer(page, 503, reply(results(1, SearchResultList::kHoldBackLimit - 1), "p2"));
        page->onShowBatchList(false);
        Search::instance()->setSearching(true);
        page->handleNextPageResult(reply(results(SearchResultList::kHoldBackLimit, 10), "p3"), QStringLiteral("Music"));
        QVERIFY(page->form()->showAll->isVisible());
        const QStringList faults = faultsInEveryLanguage();
        page->onBatchClose();
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " texts in no catalogue"));
    }

    void endOfTheResults()
    {
        SearchPage *page = youTubePage();
        answer(page, 504, reply(results(1, 3)));
        page->onListWidgetScrollBarMax();
        QVERIFY(page->form()->nomoreLabel->isVisible());
        const QStringList faults = faultsInEveryLanguage();
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " texts in no catalogue"));
    }

    // Two failed rows: one offered for a report, one for a retry.
    void queueWithFailedRows()
    {
        mid()->onSwitchToPage(MainMidWidget::PageDownloading, false);
        DownloadingWd *queue = mid()->downloadingPage();
        const struct
        {
            int fileId;
            int code;
        } failures[] = {{m_failedFetch, 22}, {m_failedWrite, 23}};
        for (const auto &failure : failures) {
            const DownloadingRowPtr record = queue->findRow(failure.fileId);
            QVERIFY(record && record->item);
            record->item->setStatusCode(failure.code);
            record->item->setProgressState(PROGRESS_STATE_FAILED);
            queue->onUpdateLibraryItem(record->item);
            QTRY_VERIFY(record->widget && record->widget->isVisible());
        }
        const QStringList faults = faultsInEveryLanguage();
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " texts in no catalogue"));
    }

    void library()
    {
        mid()->onSwitchToPage(MainMidWidget::PageDownloaded, false);
        const QStringList faults = faultsInEveryLanguage();
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " texts in no catalogue"));
    }

    // A site page with its parse button, then the parse panel open on it.
    void siteBrowserAndParsePanel()
    {
        CefBrowserWidget *browser = mid()->siteBrowser();
        mid()->onSwitchToPage(MainMidWidget::PageBrowse, false);
        browser->openUrl(outside("/clip.html"), true);
        MultiCefBrowser *site = browser->currentBrowser();
        QVERIFY(site);
        QTRY_VERIFY_WITH_TIMEOUT(site->address().contains("/clip.html"), kLongWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(site->parseButton()->isVisible(), kLongWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(site->tip()->isVisible(), kLongWaitMs);
        // The browser page's tip closes itself after a few seconds and is
        // not said again in another language while it is up.
        AutoCloseFloatTip::closeBrowserDownloadTip();
        QStringList faults = faultsInEveryLanguage();

        QTest::mouseClick(site->parseButton(), Qt::LeftButton);
        auto *panel = qobject_cast<WebParseWd *>(site->parsePanel());
        QVERIFY(panel && site->isPanelOpen());
        QTRY_COMPARE_WITH_TIMEOUT(panel->state(), WebParseWd::StateResult, kLongWaitMs);
        QVERIFY(panel->isVisible());
        faults += faultsInEveryLanguage();
        QTest::mouseClick(site->parseButton(), Qt::LeftButton);
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " texts in no catalogue"));
    }

    // The live window's title bar with its menu open, its network error
    // panel, and its About box and close question over it. The two dialogs
    // are modal in the program: no language changes while they are open,
    // so they open anew in each language.
    void liveWindowAndItsDialogs()
    {
        mid()->onSwitchToPage(MainMidWidget::PageHome, false);
        m_live.reset(new QWidget);
        auto *layout = new QVBoxLayout(m_live.get());
        auto *bar = new VocalMainTitleWd(m_live.get());
        layout->addWidget(bar);
        layout->addWidget(new NetworkError(m_live.get()));
        m_live->resize(1180, 720);
        m_live->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_live.get()));
        QTRY_VERIFY(!VocalMainTitleWd::isFirstResizePending());
        bar->onOptBtnClicked();
        QTRY_VERIFY(bar->optionMenu()->isVisible());
        const QStringList faults = faultsInEveryLanguage([this] {
            auto *about = new AboutDialog(m_live.get());
            about->show();
            auto *close = new CloseTipDialog(m_live.get());
            close->show();
            return QList<QWidget *>{about, close};
        });
        bar->optionMenu()->hide();
        m_live.reset();
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " texts in no catalogue"));
    }
};

ZINTRA_WEB_TEST_MAIN(ShownLanguageTest)
#include "tst_shownlanguage.moc"
