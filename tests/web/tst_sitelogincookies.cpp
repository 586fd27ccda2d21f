// Site logins through real Qt WebEngine pages: cookies set by sites reach the
// browser context's copy and the login check, a login completes the recorded
// engine operation, which the real engine repeats with the fresh cookies,
// and the older manager reads the browser's own cookie file. Site hosts are
// served by the local test server acting as the browser's and the engine's
// proxy.
#include "common/logging.h"
#include "cef/qcefcontext.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "support/testhttpserver.h"
#include "support/logcapture.h"
#include "support/testmain.h"
#include "support/webpages.h"
#include "web/cefcookiesmanage.h"
#include "web/cefviewwidget.h"
#include "web/cookiesmanage.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlDatabase>

#include <memory>

namespace {
HttpResponse html(const QByteArray &body, const QByteArray &setCookie = QByteArray())
{
    HttpResponse response = HttpResponse::page(QByteArray(), QByteArray(), body);
    if (!setCookie.isEmpty())
        response.withHeader("Set-Cookie", setCookie);
    return response;
}

const char kLoginValue[] = "secret-login-value";
const char kShareValue[] = "share-login-value";
} // namespace

Q_DECLARE_METATYPE(CookiesManageBase::SpindralOperate)

class SiteLoginCookiesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void serverCookieInCopyAndLogin();
    void publicSuffixKeepsSitesApart();
    void loginCycleRepeatsEngineParse();
    void cookieValuesStayOutOfLog();
    void olderManagerReadsBrowserCookieFile();
    void signInCookiesClearedThroughBrowser();

private:
    bool load(const QString &url);

    // Installed once the test runner has set up its own log handling.
    std::unique_ptr<LogCapture> m_log;
    QElapsedTimer m_clock;
    TestHttpServer m_server;
    QCefContext *m_context = nullptr;
    CefViewWidget *m_view = nullptr;
};

void SiteLoginCookiesTest::initTestCase()
{
    m_clock.start();
    m_log = std::make_unique<LogCapture>();
    qRegisterMetaType<CookiesManageBase::SpindralOperate>();
    QVERIFY(m_server.start());
    m_server.route("/share/login", html("signed in", QByteArray("Login=") + kShareValue + "; Path=/; Max-Age=3600"));
    m_server.route("/share/page", html("page", "theme=dark; Path=/"));
    m_server.route("/bbc/set", html("bbc", "ckns=bbc-only; Domain=bbc.co.uk; Path=/"));
    m_server.route("/other/page", html("other"));
    m_server.route("/log_in", html("<form>password</form>"));
    m_server.route("/log_in/done", html("welcome", QByteArray("vimeo=") + kLoginValue + "; Path=/; Max-Age=3600"));
    m_server.route("/signin", html("google", "SID=google-sid; Domain=google.com; Path=/; Max-Age=3600"));
    m_server.route("/clip.mp4", HttpResponse::text(QByteArray(20000, 'v'), "video/mp4"));

    // Site hosts reach the test server through the browser's proxy; the
    // engine is given the same proxy below.
    // The engine bridge and its cookie manager come first here: the manager
    // must still hear the context made after it.
    Spindralutil *engine = Spindralutil::instance();
    QVERIFY(engine->isLoaded());
    QCefConfig config;
    config.addCommandLineSwitchWithValue("proxy-server", m_server.baseUrl());
    m_context = new QCefContext(qApp, 0, nullptr, &config);
    QVERIFY(CefCookiesManage::instance()->visitAllCookies());
    QTRY_VERIFY(CefCookiesManage::instance()->allCookiesVisited());
    engine->setProxyServer(QStringLiteral("127.0.0.1:%1").arg(m_server.port()), QString());
    CefCookiesManage::instance()->setCompletionDelay(200);

    QCefSetting setting;
    m_view = new CefViewWidget("about:blank", &setting, -1);
    m_view->resize(600, 400);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void SiteLoginCookiesTest::cleanupTestCase()
{
    Spindralutil::instance()->setProxyServer(QString(), QString());
    delete m_view;
    delete m_context;
    qCInfo(lcWeb) << "web test time" << m_clock.elapsed() << "ms";
}

bool SiteLoginCookiesTest::load(const QString &url)
{
    return testsupport::loadPage(m_view, url);
}

void SiteLoginCookiesTest::serverCookieInCopyAndLogin()
{
    CefCookiesManage *manager = CefCookiesManage::instance();
    QString cookies = "none";
    QVERIFY(load("http://www.4shared.com/share/page"));
    QVERIFY(testsupport::waitUntil([&] { return m_context->getUrlCookiesCache(".4shared.com").contains("theme=dark"); }));
    // A cookie, but not a login one.
    QVERIFY(!manager->getSiteLoginCookies("http://www.4shared.com/web/x", cookies));
    QCOMPARE(cookies, QStringLiteral("none"));

    QVERIFY(load("http://www.4shared.com/share/login"));
    QVERIFY(testsupport::waitUntil([&] { return m_context->getUrlCookiesCache(".4shared.com").contains(kShareValue); }));
    QVERIFY(manager->getSiteLoginCookies("https://WWW.4shared.com/web/x", cookies));
    // The whole cookie text of the site, not only the login cookie.
    QVERIFY(cookies.contains(QStringLiteral("Login=") + kShareValue));
    QVERIFY(cookies.contains("theme=dark"));
    QCOMPARE(manager->getCefCookiesInfo("4shared.com"), cookies);
}

void SiteLoginCookiesTest::publicSuffixKeepsSitesApart()
{
    QVERIFY(load("http://news.bbc.co.uk/bbc/set"));
    CefCookiesManage *manager = CefCookiesManage::instance();
    QVERIFY(testsupport::waitUntil([&] { return manager->getCefCookiesInfo("http://www.bbc.co.uk/").contains("bbc-only"); }));
    // Another site under the same public suffix never gets them.
    QVERIFY(load("http://www.other.co.uk/other/page"));
    QVERIFY(!manager->getCefCookiesInfo("http://www.other.co.uk/").contains("bbc-only"));
    QVERIFY(!manager->getCefCookiesInfo("co.uk").contains("bbc-only"));
}

void SiteLoginCookiesTest::loginCycleRepeatsEngineParse()
{
    CefCookiesManage *manager = CefCookiesManage::instance();
    Spindralutil *engine = Spindralutil::instance();
    // The shell shows the login page it is asked for.
    auto shows = connect(manager, &CefCookiesManage::toWebLogin, m_view, [this](const QString &url) { m_view->navigateToUrl(url); });
    QSignalSpy repeats(manager, &CefCookiesManage::toSpindralOpearate);
    QSignalSpy pages(manager, &CefCookiesManage::toPage);
    QStringList order;
    int newId = -1;
    connect(engine, &Spindralutil::sResetParseCallbackIdChange, this, [&](int id, int old) {
        order << QStringLiteral("reset %1").arg(old);
        newId = id;
    });
    connect(engine, &Spindralutil::sParseUtubedlUrl, this, [&](int id, int, const QString &, int page, int index) {
        order << QStringLiteral("parse %1 %2 %3").arg(id == newId ? "new" : "other").arg(page).arg(index);
    });

    // Every signed-in page load completes, most with nothing pending (the
    // earlier cases' sites may still have one due); only a completion that
    // carries an operation repeats anything.
    auto operations = [&repeats] {
        QList<QVariantList> carried;
        for (const QVariantList &repeat : qAsConst(repeats)) {
            if (repeat.at(2).value<CookiesManageBase::SpindralOperate>() != CookiesManageBase::SpindralNone)
                carried << repeat;
        }
        return carried;
    };

    QSignalSpy finished(m_view, &CefViewWidget::sLoadFinished);
    QString param;
    CookiesManageBase::appendParamNumber(0, param);
    CookiesManageBase::appendParamNumber(2, param);
    manager->requestWebLogin("http://vimeo.com/log_in", "http://vimeo.com/clip.mp4", param,
                             CookiesManageBase::SpindralParsePanel, 41);
    QVERIFY(finished.wait(30000));
    // Not signed in yet: nothing is repeated. A repeat made before the
    // sign-in would be the first one below, without the login cookie.
    QCOMPARE(operations().size(), 0);

    // The user signs in; the page that sets the login cookie ends the cycle.
    m_view->runJavaScript("location.href = '/log_in/done'");
    QTRY_VERIFY_WITH_TIMEOUT(!operations().isEmpty(), 30000);
    disconnect(shows);
    QCOMPARE(operations().size(), 1);
    const QVariantList repeat = operations().first();
    QCOMPARE(repeat.at(0).toString(), QStringLiteral("http://vimeo.com/clip.mp4"));
    QVERIFY(repeat.at(1).toString().contains(QStringLiteral("vimeo=") + kLoginValue));
    QCOMPARE(repeat.at(2).value<CookiesManageBase::SpindralOperate>(), CookiesManageBase::SpindralParsePanel);
    QCOMPARE(repeat.at(3).toString(), QStringLiteral("0;2"));
    QCOMPARE(repeat.at(4).toInt(), 41);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.at(0).at(0).toInt(), 4);

    // The engine parses the page again with the login cookies; the waiting
    // front-end learns the new id before the result.
    QVERIFY(testsupport::waitUntil([&] { return order.size() >= 2; }, 60000));
    QCOMPARE(order.mid(0, 2), (QStringList{"reset 41", "parse new 0 2"}));
    const QList<RecordedRequest> fetched = m_server.requests("/clip.mp4");
    QVERIFY(!fetched.isEmpty());
    QCOMPARE(fetched.first().target, QByteArray("http://vimeo.com/clip.mp4"));
    QVERIFY(fetched.first().header("Cookie").contains(QByteArray("vimeo=") + kLoginValue));

    // Completed once; another signed-in load repeats nothing that matters.
    repeats.clear();
    QVERIFY(load("http://vimeo.com/log_in"));
    QVERIFY(repeats.wait(10000));
    QCOMPARE(repeats.at(0).at(0).toString(), QString());
    QCOMPARE(repeats.at(0).at(2).value<CookiesManageBase::SpindralOperate>(), CookiesManageBase::SpindralNone);
    QVERIFY(operations().isEmpty());
    QCOMPARE(pages.size(), 1);
}

void SiteLoginCookiesTest::cookieValuesStayOutOfLog()
{
    const QString log = m_log->text();
    QVERIFY(log.contains("vimeo.com"));
    for (const char *secret : {kLoginValue, kShareValue, "bbc-only"})
        QVERIFY2(!log.contains(QLatin1String(secret)), secret);
}

void SiteLoginCookiesTest::olderManagerReadsBrowserCookieFile()
{
    // The browser writes its cookie file on its own schedule (about half a
    // minute after a change); the older manager reads what it wrote. Its
    // reads must never undo a write of the browser caught half-way: the
    // cookies would then never reach the file.
    QString cookies;
    QTRY_VERIFY_WITH_TIMEOUT(CookiesManage::instance()->getSiteLoginCookies("http://www.vimeo.com/", cookies), 120000);
    QCOMPARE(cookies, QStringLiteral("vimeo=") + kLoginValue);
    QVERIFY(CookiesManage::instance()->getSiteLoginCookies("http://www.4shared.com/", cookies));
    QVERIFY(cookies.contains(QStringLiteral("Login=") + kShareValue));
    QVERIFY(!cookies.contains("vimeo"));
}

void SiteLoginCookiesTest::signInCookiesClearedThroughBrowser()
{
    // The browser owns its cookie file while it runs: the sign-in provider's
    // cookies go through it, and other sites keep theirs.
    QVERIFY(load("http://accounts.google.com/signin"));
    QVERIFY(testsupport::waitUntil([&] { return m_context->getUrlCookiesCache(".google.com").contains("google-sid"); }));
    CefCookiesManage::instance()->clearSignInCookies();
    QVERIFY(testsupport::waitUntil([&] { return m_context->getUrlCookiesCache(".google.com").isEmpty(); }, 10000));
    QVERIFY(m_context->getUrlCookiesCache(".vimeo.com").contains(kLoginValue));
    QVERIFY(!QSqlDatabase::contains("cookies"));
}

ZINTRA_WEB_TEST_MAIN(SiteLoginCookiesTest)
#include "tst_sitelogincookies.moc"
