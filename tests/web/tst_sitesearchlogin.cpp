// A site search that needs a sign-in, end to end over the real engine, a real
// site-browser tab and the site-login cookies: the engine's "10003" answer is
// relayed and the search stays pending; the login page opens in a tab; the
// sign-in sets the site's login cookie; the engine repeats the search with
// it and the answer is accepted under the first id. Site hosts are served by
// the local test server acting as the browser's and the engine's proxy.
#include "app/brandconfig.h"
#include "cef/qcefcontext.h"
#include "engine/search.h"
#include "engine/spindralutil.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "support/webpages.h"
#include "web/cefbridge.h"
#include "web/cefbrowserwidget.h"
#include "web/cefcookiesmanage.h"
#include "web/cefviewwidget.h"
#include "web/multicefbrowser.h"
#include "web/tabwidget.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {
HttpResponse html(const QByteArray &body, const QByteArray &setCookie = QByteArray())
{
    HttpResponse response = HttpResponse::text("<!doctype html><html><body>" + body + "</body></html>", "text/html");
    if (!setCookie.isEmpty())
        response.withHeader("Set-Cookie", setCookie);
    return response;
}

const char kLoginValue[] = "search-login-value";
const QByteArray kListPage = "<html><head><title>Two clips</title></head><body>"
                             "<video src=\"/media/a.mp4\"></video><video src=\"/media/b.mp4\"></video></body></html>";

QJsonObject code(const QString &response)
{
    return QJsonDocument::fromJson(response.toUtf8()).object().value("code").toObject();
}
} // namespace

class SiteSearchLoginTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void searchAfterSignInIsAccepted();

private:
    TestHttpServer m_server;
    QCefContext *m_context = nullptr;
};

void SiteSearchLoginTest::initTestCase()
{
    if (QStandardPaths::findExecutable("yt-dlp").isEmpty())
        QSKIP("yt-dlp is not installed");
    QVERIFY(m_server.start());
    QVERIFY(loadBrandConfig());
    // The list answers only a signed-in visitor.
    m_server.route("/list.html", [](const RecordedRequest &request) {
        if (request.header("Cookie").contains(QByteArray("Login=") + kLoginValue))
            return HttpResponse::text(kListPage, "text/html");
        return HttpResponse::text("<html><body>sign in first</body></html>", "text/html", 401);
    });
    m_server.route("/media/*", HttpResponse::text(QByteArray(4000, 'm'), "video/mp4"));
    m_server.route("/web/login", html("<form>password</form>"));
    m_server.route("/web/login/done", html("welcome", QByteArray("Login=") + kLoginValue + "; Path=/; Max-Age=3600"));
    m_server.route("/client-zintra/*", html("start"));
    m_server.route("/onlineSearch", HttpResponse::json("{}"));
    QJsonObject urls = appUrlJson();
    urls.insert("apiServer", m_server.baseUrl());
    urls.insert("jsServer", m_server.baseUrl());
    urls.insert("jsServerDirectory", "/client-zintra/11.0.0");
    setAppUrlJson(urls);

    QCefConfig config;
    config.addCommandLineSwitchWithValue("proxy-server", m_server.baseUrl());
    m_context = new QCefContext(qApp, 0, nullptr, &config);
    CefBridge::init();
    Spindralutil *engine = Spindralutil::instance();
    QVERIFY(engine->isLoaded());
    engine->setProxyServer(QStringLiteral("127.0.0.1:%1").arg(m_server.port()), QString());
    CefCookiesManage::instance()->setCompletionDelay(200);
}

void SiteSearchLoginTest::cleanupTestCase()
{
    Spindralutil::instance()->setProxyServer(QString(), QString());
    if (CefBridge *bridge = CefBridge::instance()) {
        bridge->closeAllPages();
        QTest::qWait(200);
        delete bridge;
    }
    delete m_context;
}

void SiteSearchLoginTest::searchAfterSignInIsAccepted()
{
    CefBrowserWidget browser;
    browser.resize(1000, 700);
    browser.show();
    // A first tab still without its page would count as blank and be reused.
    QVERIFY(testsupport::waitUntil([&] { return browser.currentBrowser()->view()->isLoaded(); }, 30000));
    // As the middle area does for a login request.
    CefCookiesManage *cookies = CefCookiesManage::instance();
    connect(cookies, &CefCookiesManage::toWebLogin, &browser, [&](const QString &url) { browser.openUrl(url, false); });

    Search *search = Search::instance();
    QSignalSpy results(search, &Search::sSearchResult);
    const QString link = "http://www.4shared.com/list.html";
    const int id = search->search(link, Site4shared, false);
    QVERIFY(id > 0);
    QVERIFY(results.wait(120000));
    QVariantList first = results.takeFirst();
    QCOMPARE(first.at(2).toInt(), int(Site4shared));
    QCOMPARE(first.at(3).toInt(), 200);
    QCOMPARE(code(first.at(4).toString()).value("error").toString(), QString("10003"));
    QCOMPARE(first.at(7).toInt(), id);
    const QString loginUrl = code(first.at(4).toString()).value("redirect_url").toString();
    QCOMPARE(QUrl(loginUrl).host(), QString("www.4shared.com"));
    // Still pending: the same search again is not sent.
    QCOMPARE(search->searchUrl(first.at(6).toString(), false, false, false, Site4shared, "Videos", false),
             int(Search::kAlreadySearching));

    // The pages ask for the sign-in; the proxy here carries plain http.
    QUrl login(loginUrl);
    login.setScheme("http");
    QString param;
    CookiesManageBase::appendParamNumber(id, param);
    CookiesManageBase::appendParamNumber(first.at(1).toInt(), param);
    CookiesManageBase::appendParamNumber(Site4shared, param);
    const int tabsBefore = browser.tabWidget()->count();
    cookies->requestWebLogin(login.toString(), first.at(6).toString(), param, CookiesManageBase::SpindralSearch, id);
    QTRY_VERIFY_WITH_TIMEOUT(browser.currentBrowser()->view()->url().contains("/web/login"), 30000);
    QCOMPARE(browser.tabWidget()->count(), tabsBefore + 1);
    QVERIFY(testsupport::waitUntil([&] { return browser.currentBrowser()->view()->isLoaded(); }, 30000));
    QTest::qWait(500);
    QVERIFY(results.isEmpty());

    // The user signs in; the engine searches again with the login cookie.
    browser.currentBrowser()->view()->runJavaScript("location.href = '/web/login/done'");
    QVERIFY(results.wait(120000));
    const QVariantList second = results.takeFirst();
    QCOMPARE(second.at(7).toInt(), id);
    QCOMPARE(second.at(3).toInt(), 200);
    const QJsonObject root = QJsonDocument::fromJson(second.at(4).toString().toUtf8()).object();
    QCOMPARE(root.value("code").toObject().value("error").toString(), QString("0000"));
    QCOMPARE(root.value("data").toObject().value("items").toArray().size(), 2);
    const QList<RecordedRequest> fetched = m_server.requests("/list.html");
    QVERIFY(fetched.last().header("Cookie").contains(QByteArray("Login=") + kLoginValue));
    // Accepted, so no longer pending: the same search goes out again.
    const int again = search->searchUrl(first.at(6).toString(), false, false, false, Site4shared, "Videos", false);
    QVERIFY(again > 0 && again != id);
    QVERIFY(results.wait(120000));
    search->stop();
}

ZINTRA_WEB_TEST_MAIN(SiteSearchLoginTest)
#include "tst_sitesearchlogin.moc"
