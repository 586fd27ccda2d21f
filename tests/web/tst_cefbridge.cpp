// The page bridge over real Qt WebEngine views on pages from the local test
// server: page calls with their page ids and own-page flag, scripts routed by
// id and kind with hostile text arriving intact, guarded view tables, the
// index page's wheel relay and size debounce, downloads, and the web board.
// The brand's web application is served from 127.0.0.1; "localhost" on the
// same server stands for an outside site.
#include "common/logging.h"
#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "cef/qcefcontext.h"
#include "support/framedthief.h"
#include "support/logcapture.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "support/webpages.h"
#include "shell/openframewebview.h"
#include "web/bridgenotifyworker.h"
#include "web/cefbridge.h"
#include "web/cefviewwidget.h"
#include "web/dovelwebboard.h"
#include "web/webfunctions.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {
// Every page function the program calls records its arguments.
const QByteArray kRecorder = R"(<script>
window.calls = [];
['languageChange', 'downloadSubtitles', 'downloadDefaultQuality', 'getUserInfo', 'setVideoData', 'gtagClientEvent', 'searchResult',
 'saveLocation', 'popup'].forEach(function (name) {
    window[name] = function () { window.calls.push([name].concat(Array.prototype.slice.call(arguments))); };
});
</script>)";
// Tall enough to scroll.
const QByteArray kTallBody = R"(<div style="height: 3000px"></div>)";

// Quotes, a closing script tag, backslashes and line separators.
const QString kHostile = QString::fromUtf8("it's \"x\" </script><b>\\n\\\u2028\u2029'); alert(1); ('");

// Ends the run with a message when the guarded scope does not end in time:
// a call that deadlocks fails the test instead of holding it.
class Watchdog
{
public:
    Watchdog(const char *what, std::chrono::seconds limit)
        : m_thread([this, what, limit] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_ended.wait_for(lock, limit, [this] { return m_done; })) {
                std::fprintf(stderr, "FAIL! %s did not return within %lld s\n", what, (long long)limit.count());
                std::abort();
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_thread;
};
} // namespace

class CefBridgeTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void pageCallsCarryPageIdAndOrigin();
    void callThenNavigateStaysForeign();
    void oversizedPageMessageDropped();
    void scriptsReachChosenViews();
    void hostileTextArrivesIntact();
    void deletedViewIsNotReached();
    void closeAppViewsByKind();
    void closingAViewThatReleasesAnother();
    void wheelRelayKeepsPageCalls();
    void indexSizeDebounced();
    void downloadReachesHook();
    void webBoard();
    void webBoardFrameGetsNoClipboard();
    void settingsReachPages();

private:
    CefViewWidget *makeView(int pageType, bool appView);
    bool load(CefViewWidget *view, const QString &url);
    QVariant evaluate(CefViewWidget *view, const QString &js);
    QJsonArray calls(CefViewWidget *view);

    QElapsedTimer m_clock;
    TestHttpServer m_server;
    QCefContext *m_context = nullptr;
    CefBridge *m_bridge = nullptr;
    QList<QPointer<CefViewWidget>> m_views;
    CefViewWidget *m_search = nullptr;   // app view, kind 2, own page
    CefViewWidget *m_index = nullptr;    // app view, index kind, own page
    CefViewWidget *m_tab = nullptr;      // site-browser tab on an outside site
};

void CefBridgeTest::initTestCase()
{
    m_clock.start();
    QVERIFY(m_server.start());
    m_server.route("/app.html", HttpResponse::page("app", kRecorder, kTallBody));
    m_server.route("/site.html", HttpResponse::page("site", kRecorder, kTallBody));
    m_server.route("/get/file", HttpResponse::text(QByteArray(1000, 'f'), "application/octet-stream")
                                    .withHeader("Content-Disposition", "attachment; filename=\"file.bin\""));
    setAppUrlJson(QJsonObject{{"jsServer", m_server.baseUrl()}, {"jsServerDirectory", "/client-zintra/11.0.0"}});

    m_context = testsupport::startWebEngine();
    m_bridge = CefBridge::instance();
    QVERIFY(m_bridge);
    // Fresh counters: the documented first ids.
    QCOMPARE(m_bridge->newPageId(false), 0x10000004);
    QCOMPARE(m_bridge->newPageId(true), 0x08000004);
    QCOMPARE(m_bridge->newPageId(false), 0x10000005);

    m_search = makeView(PAGE_SEARCH, true);
    m_index = makeView(PAGE_INDEX, true);
    m_tab = makeView(PAGE_HOME, false);
    QVERIFY(load(m_search, m_server.url("/app.html").toString()));
    QVERIFY(load(m_index, m_server.url("/app.html?index").toString()));
    QVERIFY(load(m_tab, QStringLiteral("http://localhost:%1/site.html").arg(m_server.port())));
}

void CefBridgeTest::cleanupTestCase()
{
    for (const auto &view : qAsConst(m_views))
        delete view.data();
    delete m_bridge;
    delete m_context;
    qCInfo(lcWeb) << "web test time" << m_clock.elapsed() << "ms";
}

CefViewWidget *CefBridgeTest::makeView(int pageType, bool appView)
{
    QCefSetting setting;
    auto *view = new CefViewWidget("about:blank", &setting, pageType);
    view->setPageId(m_bridge->newPageId(false));
    connect(view, &CefViewWidget::sWebCall, m_bridge, &CefBridge::onWebCall);
    if (appView) {
        m_bridge->addAppView(view);
    } else {
        m_bridge->addPage(view);
        connect(view, &CefViewWidget::sLoadFinished, m_bridge, &CefBridge::onLoadFinished);
    }
    view->resize(500, 400);
    view->show();
    m_views << view;
    return view;
}

bool CefBridgeTest::load(CefViewWidget *view, const QString &url)
{
    return testsupport::loadPage(view, url);
}

QVariant CefBridgeTest::evaluate(CefViewWidget *view, const QString &js)
{
    return testsupport::evaluateInPage(view, js);
}

QJsonArray CefBridgeTest::calls(CefViewWidget *view)
{
    const QString text = evaluate(view, "JSON.stringify(window.calls || [])").toString();
    return QJsonDocument::fromJson(text.toUtf8()).array();
}

void CefBridgeTest::pageCallsCarryPageIdAndOrigin()
{
    QSignalSpy notes(m_bridge, &CefBridge::webJsNotify);
    m_search->runJavaScript(R"(CefViewClient.invokeMethod(JSON.stringify({key: "download", value: {url: "u"}})))");
    m_tab->runJavaScript(R"(CefViewClient.invokeMethod(JSON.stringify({key: "download", value: 7}), 1, 2))");
    QVERIFY(testsupport::waitUntil([&] { return notes.size() == 2; }, 15000));
    QVariantList fromApp = notes.at(0).at(2).toInt() == m_search->pageId() ? notes.at(0) : notes.at(1);
    QVariantList fromSite = notes.at(0).at(2).toInt() == m_tab->pageId() ? notes.at(0) : notes.at(1);
    QCOMPARE(fromApp.at(0).toString(), QStringLiteral("download"));
    QCOMPARE(fromApp.at(1).value<QJsonValue>(), QJsonValue(QJsonObject{{"url", "u"}}));
    QCOMPARE(fromApp.at(2).toInt(), m_search->pageId());
    QCOMPARE(fromApp.at(3).toBool(), true);
    QCOMPARE(fromSite.at(1).value<QJsonValue>(), QJsonValue(7));
    QCOMPARE(fromSite.at(2).toInt(), m_tab->pageId());
    QCOMPARE(fromSite.at(3).toBool(), false);
    QVERIFY(m_bridge->isOwnPage(m_index->pageId()));
    QVERIFY(!m_bridge->isOwnPage(m_tab->pageId()));
}

void CefBridgeTest::callThenNavigateStaysForeign()
{
    // An outside page that calls and at once moves to one of ours gains nothing.
    QSignalSpy notes(m_bridge, &CefBridge::webJsNotify);
    QSignalSpy finished(m_tab, &CefViewWidget::sLoadFinished);
    m_tab->runJavaScript(QStringLiteral(R"(CefViewClient.invokeMethod('{"key":"open","value":1}');
                                           location.href = '%1';)")
                             .arg(m_server.url("/app.html?moved").toString()));
    QVERIFY(notes.wait(15000));
    QCOMPARE(notes.at(0).at(3).toBool(), false);
    QVERIFY(finished.wait(30000));
    QVERIFY(m_bridge->isOwnPage(m_tab->pageId()));
    QVERIFY(load(m_tab, QStringLiteral("http://localhost:%1/site.html").arg(m_server.port())));
}

// A site sent one 32 MB message, and it was queued like any other. Now one
// over the bound is dropped with a warning and the next message still
// arrives. Four times the bound shows it through a real page; the 32 MB
// call itself is in tst_pagemessages (Chromium alone takes half a minute to
// carry it here).
void CefBridgeTest::oversizedPageMessageDropped()
{
    QStringList keys;
    // Goes with this function, also when a check below fails.
    QObject receiver;
    connect(m_bridge, &CefBridge::webJsNotify, &receiver,
            [&keys](const QString &key, const QJsonValue &, int, bool) { keys << key; });
    LogCapture log;
    m_tab->runJavaScript(QStringLiteral(R"(
        CefViewClient.invokeMethod(JSON.stringify({key: "huge", value: "x".repeat(%1)}));
        CefViewClient.invokeMethod('{"key":"after","value":0}');)")
                             .arg(4 * BridgeNotifyWorker::MaxMessageChars));
    QVERIFY(testsupport::waitUntil([&] { return keys.contains(QStringLiteral("after")); }, 60000));
    QCOMPARE(keys, QStringList{"after"});
    QVERIFY(log.warned(QStringLiteral("page message dropped")));
}

void CefBridgeTest::scriptsReachChosenViews()
{
    // A later app view of the same kind, never loaded: it is not the first.
    CefViewWidget *second = makeView(PAGE_SEARCH, true);
    QVERIFY(load(second, m_server.url("/app.html?second").toString()));
    const auto marks = [this](CefViewWidget *view) { return evaluate(view, "String(window.mark)").toString(); };

    m_bridge->runJsEx(-1, PAGE_SEARCH, "window.mark = 'first-of-kind'", false);
    m_bridge->runJsEx(m_index->pageId(), 999, "window.mark = 'by-id'", false);
    m_bridge->runJs(PAGE_HOME, "window.mark = 'tabs-of-kind'", true);
    m_bridge->runJs(-1, "window.mark = 'nowhere'", false);
    m_bridge->runJsEx(5, -1, "window.mark = 'nowhere'", true);
    QTRY_COMPARE_WITH_TIMEOUT(marks(m_search), QStringLiteral("first-of-kind"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(marks(m_index), QStringLiteral("by-id"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(marks(m_tab), QStringLiteral("tabs-of-kind"), 10000);
    QCOMPARE(marks(second), QStringLiteral("undefined"));

    m_bridge->runJsEx(-1, -1, "window.mark = 'all-apps'", true);
    QTRY_COMPARE_WITH_TIMEOUT(marks(second), QStringLiteral("all-apps"), 10000);
    QCOMPARE(marks(m_tab), QStringLiteral("tabs-of-kind"));
    m_bridge->closeAppView(second->pageId(), PAGE_SEARCH);
    QVERIFY(!m_bridge->appView(second->pageId(), PAGE_SEARCH));
}

void CefBridgeTest::hostileTextArrivesIntact()
{
    m_bridge->setLanguage(kHostile);
    const QJsonArray expected{"languageChange", kHostile};
    QTRY_COMPARE_WITH_TIMEOUT(calls(m_search).last().toArray(), expected, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(calls(m_tab).last().toArray(), expected, 10000);
    QCOMPARE(m_bridge->language(), kHostile);
    m_bridge->setLanguage(QString());
    QTRY_COMPARE_WITH_TIMEOUT(calls(m_index).last().toArray(), (QJsonArray{"languageChange", "en"}), 10000);

    m_bridge->sendGtagClientEvent(CLIENT_EVENT_LANGUAGE, kHostile);
    QTRY_COMPARE_WITH_TIMEOUT(calls(m_index).last().toArray(), (QJsonArray{"gtagClientEvent", kHostile, "language", "surface"}),
                              10000);

    WebFunctions::setSearchPageReady(true);
    WebFunctions::downloadSubtitles(kHostile);
    QTRY_COMPARE_WITH_TIMEOUT(calls(m_search).last().toArray(), (QJsonArray{"downloadSubtitles", kHostile}), 10000);
    WebFunctions::popup(kHostile, "b");   // no update-info view: goes nowhere
    WebFunctions::setSitesPageReady(true);
    const QJsonObject user{{"name", kHostile}, {"id", 7}};
    WebFunctions::getUserInfo(QString::fromUtf8(QJsonDocument(user).toJson(QJsonDocument::Compact)));
    QTRY_COMPARE_WITH_TIMEOUT(calls(m_index).last().toArray(), (QJsonArray{"getUserInfo", user}), 10000);
    WebFunctions::getUserInfo("{\"name\": 1}); alert(1); ({");
    QTest::qWait(300);
    QCOMPARE(calls(m_index).last().toArray(), (QJsonArray{"getUserInfo", user}));
    WebFunctions::resetState();
}

void CefBridgeTest::deletedViewIsNotReached()
{
    CefViewWidget *doomed = makeView(PAGE_FRAME, true);
    const int id = doomed->pageId();
    QCOMPARE(m_bridge->appView(id, PAGE_FRAME), doomed);
    // Its owner deletes it without telling the bridge.
    delete doomed;
    QVERIFY(!m_bridge->appView(id, PAGE_FRAME));
    QVERIFY(!m_bridge->appView(-1, PAGE_FRAME));
    QVERIFY(!m_bridge->isOwnPage(id));
    m_bridge->runJsEx(-1, -1, "window.alive = true", true);
    m_bridge->runJsEx(id, -1, "window.alive = true", false);
    m_bridge->closeAppView(id, PAGE_FRAME);
    m_bridge->closeAppView(-1, PAGE_FRAME);
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(m_search, "window.alive === true").toBool(), 10000);
}

void CefBridgeTest::closeAppViewsByKind()
{
    QPointer<CefViewWidget> a = makeView(PAGE_FULL_FRAME, true);
    QPointer<CefViewWidget> b = makeView(PAGE_FULL_FRAME, true);
    m_bridge->closeAppView(-1, PAGE_FULL_FRAME);
    QTRY_VERIFY_WITH_TIMEOUT(a.isNull() && b.isNull(), 5000);
    QVERIFY(m_bridge->appView(m_search->pageId(), PAGE_SEARCH));
    m_bridge->closeAppView(0x10000999, PAGE_SEARCH);   // not registered: nothing
    QVERIFY(m_bridge->appView(-1, PAGE_SEARCH));
}

// A view whose destruction releases another view through the bridge (a
// framed pop-up open over it) is closed by its id: the call returns, and
// both views are deleted and out of the bridge's reach.
void CefBridgeTest::closingAViewThatReleasesAnother()
{
    QPointer<CefViewWidget> host = makeView(PAGE_FULL_FRAME, true);
    const int hostId = host->pageId();
    auto *frame = new OpenFrameWebview(host, true);
    frame->loadUrl(m_server.url("/app.html").toString(), false);
    QPointer<CefViewWidget> inner = frame->view();
    QVERIFY(inner);
    const int innerId = inner->pageId();
    QCOMPARE(m_bridge->appView(innerId, PAGE_FRAME), inner.data());
    {
        Watchdog watchdog("closeAppView", std::chrono::seconds(20));
        m_bridge->closeAppView(hostId, PAGE_FULL_FRAME);
    }
    QVERIFY(host.isNull());
    QVERIFY(inner.isNull());
    QVERIFY(!m_bridge->appView(hostId, kNoPageId));
    QVERIFY(!m_bridge->appView(innerId, kNoPageId));
    QVERIFY(m_bridge->appView(m_search->pageId(), PAGE_SEARCH));
}

void CefBridgeTest::wheelRelayKeepsPageCalls()
{
    // The index page's wheel relay goes through the page-call object; page
    // calls keep working afterwards.
    connect(m_index, &CefViewWidget::sLoadFinished, m_bridge, &CefBridge::onLoadFinished, Qt::UniqueConnection);
    QVERIFY(load(m_index, m_server.url("/app.html?wheel").toString()));
    QSignalSpy scrolled(m_bridge, &CefBridge::sPageScrolled);
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(m_index, "window.__wheelRelay === true").toBool(), 10000);
    m_index->runJavaScript("window.scrollTo(0, 150); document.dispatchEvent(new WheelEvent('wheel', {deltaY: 120}))");
    QVERIFY(scrolled.wait(10000));
    QCOMPARE(scrolled.at(0), (QVariantList{-1, 150}));
    m_index->runJavaScript("document.dispatchEvent(new WheelEvent('wheel', {deltaY: -50}))");
    QTRY_COMPARE_WITH_TIMEOUT(scrolled.size(), 2, 10000);
    QCOMPARE(scrolled.at(1).at(0).toInt(), 1);

    QSignalSpy notes(m_bridge, &CefBridge::webJsNotify);
    m_index->runJavaScript(R"(CefViewClient.invokeMethod('{"key":"after-wheel","value":null}'))");
    QVERIFY(notes.wait(10000));
    QCOMPARE(notes.at(0).at(0).toString(), QStringLiteral("after-wheel"));
}

void CefBridgeTest::indexSizeDebounced()
{
    QSignalSpy sizes(m_bridge, &CefBridge::sContentsSizeChanged);
    QElapsedTimer clock;
    m_bridge->setPageContentsSize(QSizeF(800, 8000), PAGE_INDEX);   // too tall: ignored
    for (int height : {1000, 2000, 7999}) {
        m_bridge->setPageContentsSize(QSizeF(800, height), PAGE_INDEX);
        clock.start();
        QTest::qWait(300);
    }
    m_bridge->setPageContentsSize(QSizeF(800, 500), PAGE_SEARCH);    // not the index page
    QVERIFY(sizes.wait(5000));
    QVERIFY(clock.elapsed() >= 900);
    QTest::qWait(300);
    QCOMPARE(sizes.size(), 1);
    QCOMPARE(sizes.at(0), (QVariantList{PAGE_INDEX, QSizeF(800, 7999)}));
    // The scroll bars were hidden once.
    QCOMPARE(evaluate(m_index, "document.head.getElementsByTagName('style').length").toInt(), 1);
}

void CefBridgeTest::downloadReachesHook()
{
    bool dialogShown = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->reject();
        }
    });
    answer.start(20);
    m_search->navigateToUrl(m_server.url("/get/file").toString());
    QVERIFY(testsupport::waitUntil([&] { return dialogShown; }, 30000));
    QVERIFY(m_server.requestCount("/get/file") >= 1);
}

void CefBridgeTest::webBoard()
{
    DovelWebBoard board;
    QSignalSpy done(&board, &DovelWebBoard::loadFinished);
    QSignalSpy failed(&board, &DovelWebBoard::loadFailed);
    board.loadPage(PAGE_FRAME, m_server.url("/app.html").toString());
    board.navigateToUrl(m_server.url("/app.html").toString());
    QVERIFY(!board.webView());
    board.resize(400, 300);
    board.show();
    QWidget *container = board.findChild<QWidget *>("dovelWebView");
    QVERIFY(container && !container->isVisible());
    QTest::qWait(200);
    QVERIFY(done.isEmpty() && failed.isEmpty());

    board.initWebView();
    QVERIFY(board.webView());
    QCOMPARE(m_bridge->appView(board.webView()->pageId(), -1), board.webView());
    // A failed first load still shows the page area, and says so.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const QString closed = QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort());
    probe.close();
    board.navigateToUrl(closed);
    QVERIFY(failed.wait(30000));
    QVERIFY(container->isVisible());
    QVERIFY(done.isEmpty());

    board.loadPage(PAGE_FRAME, m_server.url("/app.html?board").toString());
    QVERIFY(done.wait(30000));
    QCOMPARE(board.webView()->pageType(), int(PAGE_FRAME));
    QCOMPARE(failed.size(), 1);
}

// The board's view is made with clipboard access, which a frame of another
// site inside one of our pages shared.
void CefBridgeTest::webBoardFrameGetsNoClipboard()
{
    TestHttpServer outsideSite;
    QVERIFY(outsideSite.start());
    FramedThief thief(m_server, outsideSite);
    DovelWebBoard board;
    QSignalSpy done(&board, &DovelWebBoard::loadFinished);
    board.resize(500, 400);
    board.show();
    board.initWebView();
    board.loadPage(PAGE_FRAME, thief.pageUrl());
    QVERIFY(done.wait(30000));
    thief.verifyShutOut(board.webView(), true);
}

void CefBridgeTest::settingsReachPages()
{
    // Saved settings go to the search page once it is ready; the end of the
    // program closes the site-browser tabs.
    Config *config = Config::instance();
    config->setDownloadQuality(1080);
    QTest::qWait(200);
    QVERIFY(!calls(m_search).contains(QJsonArray{"downloadDefaultQuality", "1080"}));
    WebFunctions::setSearchPageReady(true);
    config->setDownloadQuality(720);
    QTRY_COMPARE_WITH_TIMEOUT(calls(m_search).last().toArray(), (QJsonArray{"downloadDefaultQuality", "720"}), 10000);
    config->setSubtitleLanguage("de");
    QTRY_COMPARE_WITH_TIMEOUT(calls(m_search).last().toArray(), (QJsonArray{"downloadSubtitles", "de"}), 10000);
    WebFunctions::resetState();

    QPointer<CefViewWidget> tab = m_tab;
    const int tabId = m_tab->pageId();
    m_tab = nullptr;
    emit config->toCloseAllPages();
    QTRY_VERIFY_WITH_TIMEOUT(tab.isNull(), 5000);
    QVERIFY(!m_bridge->pageView(tabId));
    QVERIFY(m_search && m_bridge->appView(m_search->pageId(), -1));
}

ZINTRA_WEB_TEST_MAIN(CefBridgeTest)
#include "tst_cefbridge.moc"
