// The program's web view on real pages from the local test server: page
// calls with the view's kind and id, load notices, the cookie visit after
// each page, favicons, the resize loader, pop-ups, the download table and
// script clipboard access.
#include "app/brandconfig.h"
#include "cef/qcefcontext.h"
#include "cef/qcefdownloaditem.h"
#include "support/framedthief.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "support/webpages.h"
#include "web/cefviewwidget.h"

#include <QClipboard>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>

#include <algorithm>
#include <memory>

namespace {
// A page with a text box and a text; scripts below paste into the box and
// copy the text the way a page without a user's gesture can.
const QByteArray kClipboardBody = R"(<textarea id="box"></textarea><span id="text">copied-by-page</span>)";
const char kPasteScript[] = R"JS((function () {
    var box = document.getElementById('box');
    box.value = '';
    box.focus();
    var done = document.execCommand('paste');
    return JSON.stringify([done, box.value]);
})())JS";
// Leaves "read:" and the text, or the error's name, in window.readResult.
const char kReadTextScript[] = R"JS((function () {
    window.readResult = '';
    navigator.clipboard.readText().then(function (text) { window.readResult = 'read:' + text; },
                                        function (e) { window.readResult = e.name; });
    return true;
})())JS";

const QByteArray kPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");

// Keeps what reached the download hook and whether the table held it after.
class RecordingView : public CefViewWidget
{
public:
    using CefViewWidget::CefViewWidget;
    QList<QSharedPointer<QCefDownloadItem>> items;
    bool inTableAfterAdd = false;

protected:
    void onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &name) override
    {
        items.append(item);
        CefViewWidget::onNewDownloadItem(item, name);
        inTableAfterAdd = DownloadManager::instance()->contains(item->id());
    }
};

QWidget *visiblePopup()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("CefBrowserWindow") && w->isVisible())
            return w;
    }
    return nullptr;
}

// Answers the save dialog of the next download the way a user would.
void answerSaveDialog(const QString &path)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->accept();
        }
    });
    timer->start(20);
}
}

class CefViewWidgetTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void pageCallCarriesKindAndId();
    void loadNoticesAndCookieVisit();
    void loadErrorReportedAsFailure();
    void favicon();
    void resizeShowsLoaderBriefly();
    void newWindowBecomesSignal();
    void popupCentredOverView();
    void downloadTable_data();
    void downloadTable();
    void clipboardOnlyForOwnPages_data();
    void clipboardOnlyForOwnPages();
    void outsideFrameGetsNoClipboard();

private:
    bool load(const QString &path);
    QVariant evaluate(const QString &js);

    TestHttpServer m_server;
    // Another origin: an outside site.
    TestHttpServer m_outside;
    QCefContext *m_context = nullptr;
    RecordingView *m_view = nullptr;
};

void CefViewWidgetTest::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(m_outside.start());
    // The test server is the brand's page and web-application server.
    QJsonObject urls = appUrlJson();
    urls.insert("jsServer", m_server.baseUrl());
    urls.insert("pageServer", m_server.baseUrl());
    setAppUrlJson(urls);
    QCefConfig config;
    m_context = new QCefContext(qApp, 0, nullptr, &config);
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(true);
    m_view = new RecordingView(QStringLiteral("about:blank"), &setting, 2);
    m_view->resize(900, 700);
    m_view->move(100, 80);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void CefViewWidgetTest::cleanupTestCase()
{
    delete m_view;
    delete m_context;
}

void CefViewWidgetTest::init()
{
    m_server.clearRoutes();
    m_server.clearRequests();
}

bool CefViewWidgetTest::load(const QString &path)
{
    return testsupport::loadPage(m_view, m_server.url(path).toString());
}

QVariant CefViewWidgetTest::evaluate(const QString &js)
{
    return testsupport::evaluateInPage(m_view, js);
}

void CefViewWidgetTest::pageCallCarriesKindAndId()
{
    m_server.route("/call.html", HttpResponse::page("call"));
    QVERIFY(load("/call.html"));
    QCOMPARE(m_view->pageType(), 2);
    QCOMPARE(m_view->pageId(), -1);

    QSignalSpy calls(m_view, &CefViewWidget::sWebCall);
    m_view->runJavaScript("CefViewClient.invokeMethod('{\"key\":\"close\",\"value\":true}', 1, 2)");
    QVERIFY(calls.wait(10000));
    m_view->setPageId(0x10000001);
    m_view->runJavaScript("CefViewClient.invokeMethod('{\"key\":\"second\",\"value\":0}')");
    QVERIFY(testsupport::waitUntil([&] { return calls.size() == 2; }, 10000));

    // The text is the whole message; extra arguments are dropped.
    QCOMPARE(calls.at(0), (QVariantList{"{\"key\":\"close\",\"value\":true}", 2, -1}));
    QCOMPARE(calls.at(1), (QVariantList{"{\"key\":\"second\",\"value\":0}", 2, 0x10000001}));
    m_view->setPageId(-1);
}

void CefViewWidgetTest::loadNoticesAndCookieVisit()
{
    m_server.route("/notices.html", [](const RecordedRequest &) {
        return HttpResponse::page("Notices").withHeader("Set-Cookie", "session=s1; Path=/");
    });
    QSignalSpy started(m_view, &CefViewWidget::sLoadStarted);
    QSignalSpy progress(m_view, &CefViewWidget::sLoadProgress);
    QSignalSpy urls(m_view, &CefViewWidget::sUrlChanged);
    QSignalSpy titles(m_view, &CefViewWidget::sTitleChanged);
    QSignalSpy cookies(m_context, &QCefContext::sGetUrlCookiesComplete);
    QVERIFY(load("/notices.html"));

    const QString address = m_server.url("/notices.html").toString();
    QCOMPARE(started.size(), 1);
    QCOMPARE(progress.last().at(0).toInt(), 100);
    QCOMPARE(urls.last().at(0).toUrl(), QUrl(address));
    QCOMPARE(m_view->url(), address);
    QVERIFY(m_view->isLoaded());
    QVERIFY(testsupport::waitUntil([&] { return !titles.isEmpty(); }, 10000));
    QCOMPARE(m_view->title(), QStringLiteral("Notices"));
    // The finished page's cookies are asked for, for the site-login check.
    QVERIFY(testsupport::waitUntil([&] {
        for (const auto &c : cookies)
            if (c.at(0).toString() == address && c.at(1).toString().contains("session=s1"))
                return true;
        return false;
    }, 10000));
}

void CefViewWidgetTest::loadErrorReportedAsFailure()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort());
    probe.close();
    QSignalSpy finished(m_view, &CefViewWidget::sLoadFinished);
    m_view->navigateToUrl(url);
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(!m_view->isLoaded());
}

void CefViewWidgetTest::favicon()
{
    m_server.route("/good.png", HttpResponse::text(kPng, "image/png"));
    // The engine fetches an icon before it reports it; the view's own fetch
    // comes second, and this one fails.
    auto served = std::make_shared<QAtomicInt>(0);
    m_server.route("/flaky.png", [served](const RecordedRequest &) {
        return served->fetchAndAddOrdered(1) == 0 ? HttpResponse::text(kPng, "image/png")
                                                  : HttpResponse::text("gone", "text/plain", 404);
    });
    m_server.route("/icon-a.html", HttpResponse::page("a", "<link rel=\"icon\" href=\"/good.png\">"));
    m_server.route("/icon-b.html", HttpResponse::page("b", "<link rel=\"icon\" href=\"/flaky.png\">"));
    m_server.route("/icon-c.html", HttpResponse::page("c", "<link rel=\"icon\" href=\"/good.png?c\">"));

    QSignalSpy reported(m_view, &QCefView::faviconURLChanged);
    QSignalSpy icons(m_view, &CefViewWidget::sIconChanged);
    QVERIFY(load("/icon-a.html"));
    QVERIFY(testsupport::waitUntil([&] { return icons.size() == 1; }, 10000));
    QVERIFY(!icons.at(0).at(0).value<QIcon>().isNull());

    // A failed fetch gives an empty icon and ends favicon fetching for the view.
    QVERIFY(load("/icon-b.html"));
    QVERIFY(testsupport::waitUntil([&] { return icons.size() == 2; }, 10000));
    QVERIFY(icons.at(1).at(0).value<QIcon>().isNull());
    const int before = reported.size();
    QVERIFY(load("/icon-c.html"));
    QVERIFY(testsupport::waitUntil([&] { return reported.size() > before; }, 10000));
    QTest::qWait(500);
    QCOMPARE(icons.size(), 2);
}

void CefViewWidgetTest::resizeShowsLoaderBriefly()
{
    m_server.route("/resize.html", HttpResponse::page("resize"));
    QVERIFY(load("/resize.html"));
    m_view->resize(m_view->width() - 40, m_view->height());
    QVERIFY(evaluate("!!document.getElementById('customLoader')").toBool());
    QVERIFY(testsupport::waitUntil([&] { return evaluate("!!document.getElementById('customLoader')") == false; }, 5000));
    m_view->resize(m_view->width() + 40, m_view->height());
}

void CefViewWidgetTest::clipboardOnlyForOwnPages_data()
{
    // Where the view goes, in order: "own:" and "outside:" load a page of
    // that server; "try:" only asks for an own address that never shows.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("own page") << QStringList{"outside:/clip.html", "own:/clip.html"} << true;
    QTest::newRow("outside site") << QStringList{"own:/clip.html", "outside:/clip.html"} << false;
    QTest::newRow("back to an own page") << QStringList{"own:/clip.html", "outside:/clip.html", "own:/clip.html"}
                                         << true;
    QTest::newRow("own address sent outside") << QStringList{"own:/clip.html", "own:/away"} << false;
    QTest::newRow("own address without a page") << QStringList{"outside:/clip.html", "try:/nothing"} << false;
}

// An outside site in a view made with clipboard access read the clipboard
// without asking. Access now follows the page the view shows.
void CefViewWidgetTest::clipboardOnlyForOwnPages()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, allowed);
    for (TestHttpServer *server : {&m_server, &m_outside})
        server->route("/clip.html", HttpResponse::page("clip", QByteArray(), kClipboardBody));
    m_server.route("/away", [this](const RecordedRequest &) {
        HttpResponse moved = HttpResponse::text("", "text/plain", 302);
        return moved.withHeader("Location", m_outside.url("/clip.html?sent").toString().toUtf8());
    });
    m_server.route("/nothing", HttpResponse::text("", "text/plain", 204));
    for (const QString &step : steps) {
        const QString where = step.section(':', 0, 0);
        const QString path = step.section(':', 1);
        if (where == QLatin1String("try")) {
            const int before = m_server.requestCount(path);
            m_view->navigateToUrl(m_server.url(path).toString());
            QVERIFY(m_server.waitForRequests(before + 1, 10000, path));
            // The answer is in; the old page stays.
            QVERIFY(testsupport::waitUntil([&] { return evaluate("document.readyState") == "complete"; }, 10000));
            continue;
        }
        TestHttpServer *server = where == QLatin1String("own") ? &m_server : &m_outside;
        QVERIFY(testsupport::loadPage(m_view, server->url(path).toString()));
    }
    QVERIFY(evaluate("!!document.getElementById('box')").toBool());

    // Tests running beside this one share the display's clipboard, so what
    // it holds may change under this one: a paste counts when it ran and
    // brought this test's text or the clipboard's current one.
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString secret = QStringLiteral("secret on the clipboard");
    clipboard->setText(secret);
    const QString pasted = evaluate(QString::fromLatin1(kPasteScript)).toString();
    const QJsonArray answer = QJsonDocument::fromJson(pasted.toUtf8()).array();
    QVERIFY2(answer.size() == 2, qPrintable(pasted));
    QVERIFY(evaluate(QString::fromLatin1(kReadTextScript)).toBool());
    QString read;
    QVERIFY(testsupport::waitUntil([&] { return !(read = evaluate("window.readResult").toString()).isEmpty(); }, 10000));
    const bool copied = FramedThief::scriptCopy(m_view);
    if (allowed) {
        QVERIFY2(answer.at(0).toBool(), qPrintable(pasted));
        const QString value = answer.at(1).toString();
        QVERIFY2(value == secret || value == clipboard->text(), qPrintable(pasted));
        QVERIFY2(read == "read:" + secret || read == "read:" + clipboard->text(), qPrintable(read));
        QVERIFY(copied);
        QTRY_COMPARE(clipboard->text(), QStringLiteral("copied-by-page"));
    } else {
        QCOMPARE(pasted, QStringLiteral(R"([false,""])"));
        QCOMPARE(read, QStringLiteral("NotAllowedError"));
        QVERIFY(!copied);
        QVERIFY(clipboard->text() != QLatin1String("copied-by-page"));
    }
}

// The engine's clipboard switches hold for the whole page: a frame of another
// site inside one of our pages read the clipboard at load. Now it gets
// nothing and reaches no bridge, while the page's own paste and copy and the
// user's Ctrl+V go on working.
void CefViewWidgetTest::outsideFrameGetsNoClipboard()
{
    FramedThief thief(m_server, m_outside);
    QSignalSpy calls(m_view, &CefViewWidget::sWebCall);
    QVERIFY(testsupport::loadPage(m_view, thief.pageUrl()));
    thief.verifyShutOut(m_view, true);
    if (QTest::currentTestFailed())
        return;
    // The page's own call came through the bridge; the frame's never did.
    QTRY_VERIFY(std::any_of(calls.cbegin(), calls.cend(),
                            [](const QList<QVariant> &call) { return call.at(0).toString().contains("framed-page"); }));
    for (const QList<QVariant> &call : qAsConst(calls))
        QVERIFY2(!call.at(0).toString().contains("thief"), qPrintable(call.at(0).toString()));
    // The page's copy without a gesture still reaches the clipboard.
    QVERIFY(FramedThief::scriptCopy(m_view));
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("copied-by-page"));
}

void CefViewWidgetTest::newWindowBecomesSignal()
{
    m_server.route("/links.html", HttpResponse::page("links", "", "<a id=\"l\" target=\"_blank\" href=\"/new.html\">n</a>"));
    m_server.route("/new.html", HttpResponse::page("new"));
    QVERIFY(load("/links.html"));
    QStringList requested;
    auto connection = connect(m_view, &CefViewWidget::sNewBrowser, this,
                              [&](const QString &, const QString &url, const QString &,
                                  QCefView::CefWindowOpenDisposition, QRect &, QCefSetting &) { requested << url; });
    m_view->runJavaScript("document.getElementById('l').click()");
    QVERIFY(testsupport::waitUntil([&] { return !requested.isEmpty(); }, 15000));
    disconnect(connection);
    QCOMPARE(requested, QStringList{m_server.url("/new.html").toString()});
    // The owner opens it; the view itself loads nothing.
    QVERIFY(load("/links.html"));
    QCOMPARE(m_server.requestCount("/new.html"), 0);
    QCOMPARE(m_view->url(), m_server.url("/links.html").toString());
}

void CefViewWidgetTest::popupCentredOverView()
{
    m_server.route("/opener.html", HttpResponse::page("opener"));
    m_server.route("/popup.html", HttpResponse::page("popup"));
    QVERIFY(load("/opener.html"));
    m_view->runJavaScript("window.popped = window.open('/popup.html', 'p', 'left=0,top=0,width=300,height=200')");
    QVERIFY(testsupport::waitUntil([] { return visiblePopup() != nullptr; }, 15000));
    QPointer<QWidget> popup = visiblePopup();
    const QPoint origin = m_view->mapToGlobal(QPoint(0, 0));
    const QPoint expected(origin.x() + (m_view->width() - popup->frameGeometry().width()) / 2,
                          origin.y() + (m_view->height() - popup->frameGeometry().height()) / 2);
    QVERIFY(testsupport::waitUntil([&] { return popup->frameGeometry().topLeft() == expected; }, 10000));
    // The search ends once the window is placed: the user may move it.
    popup->move(5, 5);
    QTest::qWait(200);
    QCOMPARE(popup->frameGeometry().topLeft(), QPoint(5, 5));
    m_view->runJavaScript("window.popped.close()");
    QVERIFY(testsupport::waitUntil([&] { return popup.isNull() || !popup->isVisible(); }, 10000));
}

void CefViewWidgetTest::downloadTable_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("saved") << true;
    QTest::newRow("declined") << false;
}

void CefViewWidgetTest::downloadTable()
{
    QFETCH(bool, save);
    const QByteArray body(200000, 'z');
    m_server.route("/get/song", [body](const RecordedRequest &) {
        HttpResponse r = HttpResponse::text(body, "application/octet-stream")
                             .withHeader("Content-Disposition", "attachment; filename=\"song.mp3\"");
        r.bytesPerSecond = 400000;   // still running when the table is looked at
        return r;
    });
    const QString target = QDir::homePath() + QStringLiteral("/Music/song-%1.mp3").arg(save ? "kept" : "no");
    answerSaveDialog(save ? target : QString());
    m_view->items.clear();
    QSignalSpy ends(m_view, &QCefView::loadEnd);
    m_view->navigateToUrl(m_server.url("/get/song").toString());
    QVERIFY(testsupport::waitUntil([&] { return !m_view->items.isEmpty(); }, 30000));
    const auto item = m_view->items.first();
    QCOMPARE(item->suggestedFileName(), QStringLiteral("song.mp3"));
    DownloadManager *table = DownloadManager::instance();
    if (save) {
        QVERIFY(m_view->inTableAfterAdd);
        QVERIFY(testsupport::waitUntil([&] { return item->isComplete(); }, 30000));
        QVERIFY(testsupport::waitUntil([&] { return !table->contains(item->id()); }, 5000));
        QCOMPARE(item->fullPath(), target);
        QCOMPARE(testsupport::readFile(target), body);
    } else {
        QVERIFY(item->isCanceled());
        QVERIFY(!table->contains(item->id()));
        QVERIFY(!QFileInfo::exists(target));
    }
    QVERIFY(ends.isEmpty());   // a download is no page load
}

ZINTRA_WEB_TEST_MAIN(CefViewWidgetTest)
#include "tst_cefviewwidget.moc"
