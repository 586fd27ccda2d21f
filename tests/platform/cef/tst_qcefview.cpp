// Real Qt WebEngine views on pages from the local test server: page calls,
// scripts, load reports, cookies, downloads, new windows and script copies
// and prompts as the program's views rely on them.
#include "cef/cefclipboard.h"
#include "cef/qcefcontext.h"
#include "cef/qcefdownloaditem.h"
#include "cef/qcefview.h"
#include "support/logcapture.h"
#include "support/modalanswer.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "support/webpages.h"

#include <QClipboard>
#include <QInputDialog>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>

namespace {
// The fixed user agent given to the config; configReachesEngine checks that both the HTTP header
// and navigator.userAgent carry it exactly.
const char kUserAgent[] = "ZintraTest/1.0 (X11; Linux x86_64) Chrome/127.0.0.0";

// A view whose hooks record what reached them.
class HookView : public QCefView
{
public:
    using QCefView::QCefView;

    // One new-window request as the hook received it: the address and the disposition passed in.
    struct NewWindow
    {
        QString url;
        CefWindowOpenDisposition disposition = Unknown;
    };
    // New tabs and popups are recorded in separate lists, so a test can check that one kind never
    // takes the other's path.
    QList<NewWindow> newBrowsers;
    QList<NewWindow> popups;
    // The view onNewBrowserRequest returns; newTabReachesHook sets it and expects that view to
    // load the new tab's address.
    QCefView *newBrowserTarget = nullptr;
    // onPopupRequest returns this value; blockedPopupLoadsNothing sets it to true and expects no
    // window and no request.
    bool blockPopups = false;

    QList<QSharedPointer<QCefDownloadItem>> newItems;
    QStringList suggestedNames;
    QString downloadFolder;   // empty: leave the item alone
    // Counts every update report, while lastUpdated keeps the item from the latest one.
    int updates = 0;
    QSharedPointer<QCefDownloadItem> lastUpdated;

protected:
    QCefView *onNewBrowserRequest(const QString &, const QString &url, const QString &,
                                  CefWindowOpenDisposition disposition, QRect &, QCefSetting &) override
    {
        newBrowsers.append({url, disposition});
        return newBrowserTarget;
    }
    bool onPopupRequest(const QString &, const QString &url, const QString &, CefWindowOpenDisposition disposition,
                        QRect &, QCefSetting &) override
    {
        popups.append({url, disposition});
        return blockPopups;
    }
    void onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &suggestedName) override
    {
        newItems.append(item);
        suggestedNames.append(suggestedName);
        // The item is started only when a folder is set; otherwise it is left alone, which
        // downloadLeftAloneIsCanceled expects to end in cancellation.
        if (!downloadFolder.isEmpty())
            item->start(downloadFolder, false);
    }
    void onDownloadItemUpdated(const QSharedPointer<QCefDownloadItem> &item) override
    {
        ++updates;
        lastUpdated = item;
    }
};

QWidget *popupWindow()
{
    // A popup appears as a visible top-level widget named CefBrowserWindow; nullptr means no popup
    // window is open.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("CefBrowserWindow") && w->isVisible())
            return w;
    }
    return nullptr;
}
}

class QCefViewTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void configReachesEngine();
    void pageCallsReachInvokeMethod();
    void scriptReturnsResult_data();
    void scriptReturnsResult();
    void scriptRefusedWithoutFrameOrCode();
    void loadReportsAddressTitleIconConsole();
    void loadErrorReportedAsFailure_data();
    void loadErrorReportedAsFailure();
    void builtinSchemeRaisesUrlRequest();
    void cookieCopyFollowsStore();
    void downloadReachesHook();
    void downloadLeftAloneIsCanceled();
    void newTabReachesHook();
    void loadRightAfterCreationWins_data();
    void loadRightAfterCreationWins();
    void popupOpensWindow();
    void blockedPopupLoadsNothing();
    void pageCopiesUpToTheBound_data();
    void pageCopiesUpToTheBound();
    void otherPromptsReachTheUser();

private:
    bool load(QCefView *view, const QString &path);

    // One server, config, context and view are shared by all slots; initTestCase creates them and
    // cleanupTestCase deletes them.
    TestHttpServer m_server;
    QCefConfig m_config;
    QCefContext *m_context = nullptr;
    HookView *m_view = nullptr;
};

void QCefViewTest::initTestCase()
{
    QVERIFY(m_server.start());
    m_config.setUserAgent(QString::fromLatin1(kUserAgent));
    m_config.setRemoteDebuggingPort(9000);
    m_config.addCommandLineSwitchWithValue(QStringLiteral("autoplay-policy"), QStringLiteral("no-user-gesture-required"));
    m_config.addCommandLineSwitch(QStringLiteral("disable-pinch"));
    m_config.setCachePath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/Cache");
    // The context is created only after every config setting is made; instance() must then return
    // it.
    m_context = new QCefContext(qApp, 0, nullptr, &m_config);
    QCOMPARE(QCefContext::instance(), m_context);

    QCefSetting setting;
    // Script clipboard access is enabled so that pageCopiesUpToTheBound can call
    // navigator.clipboard.writeText.
    setting.setJavascriptAccessClipboard(true);
    m_view = new HookView(QStringLiteral("about:blank"), &setting);
    m_view->resize(800, 600);
    m_view->show();
    // Waiting for exposure makes sure the view is on screen before any page is loaded into it.
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void QCefViewTest::cleanupTestCase()
{
    // The view is deleted first; deleting the context afterwards must clear instance().
    delete m_view;
    delete m_context;
    QCOMPARE(QCefContext::instance(), nullptr);
}

void QCefViewTest::init()
{
    // Routes and recorded requests are reset before each slot, so request counts only see the
    // current test.
    m_server.clearRoutes();
    m_server.clearRequests();
}

bool QCefViewTest::load(QCefView *view, const QString &path)
{
    // Resolves the path against the local server's address and returns whether the shared helper
    // reports the load as done.
    return testsupport::loadPage(view, m_server.url(path).toString());
}

void QCefViewTest::configReachesEngine()
{
    m_server.route("/ua.html", HttpResponse::page("ua"));
    QVERIFY(load(m_view, "/ua.html"));
    // value(0) gives an empty request if none was recorded, so a missing request fails the
    // comparison instead of crashing.
    QCOMPARE(m_server.requests("/ua.html").value(0).header("User-Agent"), QByteArray(kUserAgent));

    QSignalSpy results(m_view, &QCefView::reportJavascriptResult);
    QVERIFY(m_view->executeJavascriptWithResult(QCefView::MainFrameID, "navigator.userAgent", QString(), "ua"));
    QVERIFY(results.wait(10000));
    // Column 3 of reportJavascriptResult holds the script's result.
    QCOMPARE(results.at(0).at(3).toString(), QString::fromLatin1(kUserAgent));

    // The configured switches reach the engine through QTWEBENGINE_CHROMIUM_FLAGS in this
    // process's environment.
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    QVERIFY2(flags.contains("--autoplay-policy=no-user-gesture-required"), flags.constData());
    QVERIFY2(flags.contains("--disable-pinch"), flags.constData());
    // A configured port alone never opens the debugging endpoint.
    if (qEnvironmentVariableIsEmpty("ZINTRA_REMOTE_DEBUGGING_PORT"))
        QVERIFY(qEnvironmentVariableIsEmpty("QTWEBENGINE_REMOTE_DEBUGGING"));
    // Creating the context leaves the configured cache path as an existing folder.
    QVERIFY(QFileInfo(m_config.cachePath()).isDir());
}

void QCefViewTest::pageCallsReachInvokeMethod()
{
    // The first call runs while the document is parsed, before the web channel
    // can be up; it must still arrive, and first.
    const QByteArray head = "<script>"
                            "CefViewClient.invokeMethod('{\"key\":\"early\",\"value\":1}');"
                            "try { window.CefViewClient = null; } catch (e) {}"
                            "window.addEventListener('load', function () {"
                            "  CefViewClient.invokeMethod('{\"key\":\"late\",\"value\":\"x\"}', 5, 'two', {a: [1, 2]});"
                            "  CefViewClient.invokeMethod({key: 'object', value: true});"
                            "  cefViewQuery({request: 'ask'});"
                            "});"
                            "</script>";
    // The script sits in the head, so the first call runs during parsing; it then tries to replace
    // window.CefViewClient, and the calls made on load must still arrive.
    m_server.route("/invoke.html", HttpResponse::page("invoke", head));
    QSignalSpy calls(m_view, &QCefView::invokeMethod);
    QSignalSpy queries(m_view, &QCefView::cefQueryRequest);
    QVERIFY(load(m_view, "/invoke.html"));
    // The wait is for at least three calls and one query, and then exactly three calls are
    // required, so none was lost or duplicated.
    QVERIFY(testsupport::waitUntil([&] { return calls.size() >= 3 && queries.size() >= 1; }, 15000));
    QCOMPARE(calls.size(), 3);

    QCOMPARE(calls.at(0).at(2).toString(), QStringLiteral("{\"key\":\"early\",\"value\":1}"));
    // A call made with only a message has an empty argument list in column 3.
    QVERIFY(calls.at(0).at(3).toList().isEmpty());
    QCOMPARE(calls.at(1).at(2).toString(), QStringLiteral("{\"key\":\"late\",\"value\":\"x\"}"));
    // Extra arguments arrive in order as a list: a number, a string, and an object whose array
    // becomes a QVariantList.
    const QVariantList args = calls.at(1).at(3).toList();
    QCOMPARE(args.size(), 3);
    QCOMPARE(args.at(0).toInt(), 5);
    QCOMPARE(args.at(1).toString(), QStringLiteral("two"));
    QCOMPARE(args.at(2).toMap().value("a").toList(), (QVariantList{1, 2}));
    // A message given as an object still arrives as its JSON text.
    const QJsonObject object = QJsonDocument::fromJson(calls.at(2).at(2).toString().toUtf8()).object();
    QCOMPARE(object.value("key").toString(), QStringLiteral("object"));
    QCOMPARE(object.value("value").toBool(), true);
    // Every call carries the same browser id in column 0 and comes from the main frame.
    for (const auto &call : calls) {
        QCOMPARE(call.at(0).toInt(), calls.at(0).at(0).toInt());
        QCOMPARE(call.at(1).toString(), QCefView::MainFrameID);
    }
    // The object passed to cefViewQuery arrives as a QCefQuery whose request is the object's
    // request field.
    QCOMPARE(queries.at(0).at(2).value<QCefQuery>().request(), QStringLiteral("ask"));
}

void QCefViewTest::scriptReturnsResult_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("number") << "6 * 7" << QVariant(42);
    QTest::newRow("text") << "'a' + \"b\"" << QVariant("ab");
    QTest::newRow("page state") << "document.title" << QVariant("script");
    QTest::newRow("object") << "({list: [1, 'y']})" << QVariant(QVariantMap{{"list", QVariantList{1, "y"}}});
}

void QCefViewTest::scriptReturnsResult()
{
    QFETCH(QString, code);
    QFETCH(QVariant, expected);
    // The script page is loaded once for all rows, and a dynamic property on the view records that
    // it was.
    if (m_view->property("scriptPageLoaded").isNull()) {
        m_server.route("/script.html", HttpResponse::page("script"));
        QVERIFY(load(m_view, "/script.html"));
        m_view->setProperty("scriptPageLoaded", true);
    }
    QSignalSpy results(m_view, &QCefView::reportJavascriptResult);
    // The context text differs per row, so each result can be matched to its call.
    QVERIFY(m_view->executeJavascriptWithResult(QCefView::MainFrameID, code, QString(), "ctx-" + code));
    QVERIFY(results.wait(10000));
    QCOMPARE(results.at(0).at(1).toString(), QCefView::MainFrameID);
    QCOMPARE(results.at(0).at(2).toString(), "ctx-" + code);
    QVariant got = results.at(0).at(3);
    // An integer result is converted to int before comparing, since a script number may not arrive
    // as an int.
    if (expected.type() == QVariant::Int)
        got = got.toInt();
    QCOMPARE(got, expected);
}

void QCefViewTest::scriptRefusedWithoutFrameOrCode()
{
    // A frame id other than the main frame, or empty code, is refused at once with false.
    QVERIFY(!m_view->executeJavascriptWithResult(QStringLiteral("sub-frame"), "1", QString(), QString()));
    QVERIFY(!m_view->executeJavascriptWithResult(QCefView::MainFrameID, QString(), QString(), QString()));
}

void QCefViewTest::loadReportsAddressTitleIconConsole()
{
    // Image bytes served as the page icon at /icon.png.
    const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
    m_server.route("/icon.png", HttpResponse::text(png, "image/png"));
    m_server.route("/signals.html",
                   HttpResponse::page("Signals Page", "<link rel=\"icon\" href=\"/icon.png\">",
                                      "<script>console.log('hello console');</script>"));
    QSignalSpy starts(m_view, &QCefView::loadStart);
    QSignalSpy states(m_view, &QCefView::loadingStateChanged);
    QSignalSpy addresses(m_view, &QCefView::addressChanged);
    QSignalSpy titles(m_view, &QCefView::titleChanged);
    QSignalSpy icons(m_view, &QCefView::faviconURLChanged);
    QSignalSpy console(m_view, &QCefView::consoleMessage);
    QSignalSpy progress(m_view, &QCefView::loadingProgressChanged);
    QSignalSpy errors(m_view, &QCefView::loadError);
    QSignalSpy ends(m_view, &QCefView::loadEnd);
    QVERIFY(load(m_view, "/signals.html"));

    // There is one load start and one load end for the main frame, and the end carries HTTP status
    // 200 in column 3.
    QCOMPARE(starts.size(), 1);
    QCOMPARE(starts.at(0).at(1).toString(), QCefView::MainFrameID);
    QVERIFY(starts.at(0).at(2).toBool());
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.at(0).at(3).toInt(), 200);
    QVERIFY(errors.isEmpty());
    // The loading state goes true and then false; column 2 of the last report is true because an
    // earlier page exists, as browserCanGoBack confirms.
    QVERIFY(states.size() >= 2);
    QCOMPARE(states.first().at(1).toBool(), true);
    QCOMPARE(states.last().at(1).toBool(), false);
    QVERIFY(states.last().at(2).toBool());   // back to the earlier pages
    QCOMPARE(addresses.last().at(1).toString(), m_server.url("/signals.html").toString());
    // Title, icon and console reports can come after the load end, so they are awaited separately.
    QVERIFY(testsupport::waitUntil([&] { return !titles.isEmpty() && !icons.isEmpty() && !console.isEmpty(); }, 10000));
    QCOMPARE(titles.last().at(0).toString(), QStringLiteral("Signals Page"));
    QCOMPARE(icons.last().at(0).toStringList(), QStringList{m_server.url("/icon.png").toString()});
    QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("hello console"));
    QCOMPARE(console.at(0).at(1).toInt(), 1);
    QVERIFY(!progress.isEmpty());
    // Progress ends at 1.0, which makes it a fraction and not a percentage.
    QCOMPARE(progress.last().at(0).toDouble(), 1.0);
    QVERIFY(m_view->browserCanGoBack());
}

void QCefViewTest::loadErrorReportedAsFailure_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("connection dropped") << "drop";
    QTest::newRow("nothing listening") << "closed";
}

void QCefViewTest::loadErrorReportedAsFailure()
{
    QFETCH(QString, kind);
    QString url;
    if (kind == "drop") {
        // In the drop case the server closes the connection without answering.
        HttpResponse dropped;
        dropped.dropConnection = true;
        m_server.route("/drop.html", dropped);
        url = m_server.url("/drop.html").toString();
    } else {
        // In the closed case a free local port is taken, its number kept and the socket closed, so
        // nothing answers at that address.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        url = QStringLiteral("http://127.0.0.1:%1/gone.html").arg(probe.serverPort());
        probe.close();
    }
    QSignalSpy errors(m_view, &QCefView::loadError);
    QSignalSpy ends(m_view, &QCefView::loadEnd);
    m_view->navigateToUrl(url);
    QVERIFY(errors.wait(30000));
    QCOMPARE(errors.at(0).at(1).toString(), QCefView::MainFrameID);
    QVERIFY(errors.at(0).at(2).toBool());
    // A failed load reports a negative code and the failed address in column 5, and it never
    // reports a load end.
    QVERIFY(errors.at(0).at(3).toInt() < 0);
    QCOMPARE(errors.at(0).at(5).toString(), url);
    QVERIFY(ends.isEmpty());
}

void QCefViewTest::builtinSchemeRaisesUrlRequest()
{
    m_server.route("/scheme.html", HttpResponse::page("scheme"));
    QVERIFY(load(m_view, "/scheme.html"));
    QSignalSpy requests(m_view, &QCefView::cefUrlRequest);
    // Navigating to the built-in scheme raises cefUrlRequest instead of loading the address.
    m_view->executeJavascriptWithResult(QCefView::MainFrameID, "location.href = 'CefView://settings/open?x=1'",
                                        QString(), QString());
    QVERIFY(requests.wait(10000));
    QCOMPARE(requests.at(0).at(1).toString(), QCefView::MainFrameID);
    // The reported address has a lower-case scheme, so CefView becomes cefview.
    QCOMPARE(requests.at(0).at(2).toString(), QStringLiteral("cefview://settings/open?x=1"));
    // The page stays where it was.
    QSignalSpy results(m_view, &QCefView::reportJavascriptResult);
    m_view->executeJavascriptWithResult(QCefView::MainFrameID, "location.pathname", QString(), "where");
    // The wait is for the result tagged "where", so an earlier result cannot be mistaken for it.
    QVERIFY(testsupport::waitUntil([&] { return !results.isEmpty() && results.last().at(2) == "where"; }, 10000));
    QCOMPARE(results.last().at(3).toString(), QStringLiteral("/scheme.html"));
}

void QCefViewTest::cookieCopyFollowsStore()
{
    // The login page sets sid for the whole site and pref only under /sub.
    m_server.route("/login.html", [](const RecordedRequest &) {
        return HttpResponse::page("login")
            .withHeader("Set-Cookie", "sid=abc123; Path=/; HttpOnly")
            .withHeader("Set-Cookie", "pref=dark; Path=/sub");
    });
    // Max-Age=0 makes the browser delete sid.
    m_server.route("/logout.html", [](const RecordedRequest &) {
        return HttpResponse::page("logout")
            .withHeader("Set-Cookie", "sid=gone; Path=/; Max-Age=0");
    });
    QVERIFY(load(m_view, "/login.html"));
    // Callers ask by the last two labels of the host, with a dot in front.
    QVERIFY(testsupport::waitUntil([&] { return m_context->getUrlCookiesCache(".0.1").contains("sid=abc123"); }, 10000));
    QVERIFY(m_context->getUrlCookiesCache(".0.1").contains("pref=dark"));
    // A key for another site returns nothing.
    QVERIFY(m_context->getUrlCookiesCache(".example.com").isEmpty());

    QSignalSpy visited(m_context, &QCefContext::sGetUrlCookiesComplete);
    const QString root = m_server.url("/").toString();
    const QString sub = m_server.url("/sub/page").toString();
    QVERIFY(m_context->VisitUrlCookies(root));
    QVERIFY(m_context->VisitUrlCookies(sub));
    QVERIFY(visited.isEmpty());   // answers come from the event loop
    QVERIFY(testsupport::waitUntil([&] { return visited.size() == 2; }));
    QCOMPARE(visited.at(0).at(0).toString(), root);
    QCOMPARE(visited.at(0).at(1).toString(), QStringLiteral("sid=abc123"));
    // For /sub/page both cookies apply, and pref comes first because its path /sub is longer than
    // /.
    QCOMPARE(visited.at(1).at(1).toString(), QStringLiteral("pref=dark; sid=abc123"));
    // Text with no host is refused with false.
    QVERIFY(!m_context->VisitUrlCookies(QStringLiteral("no host here")));

    QSignalSpy all(m_context, &QCefContext::sGetAllCookiesComplete);
    QVERIFY(m_context->VisitAllCookies());
    QVERIFY(all.wait(5000));

    // A cookie set by the page's own script is copied as well.
    m_view->executeJavascriptWithResult(QCefView::MainFrameID, "document.cookie = 'js=1; path=/'", QString(), QString());
    // Here the cache is asked by the full host name, 127.0.0.1.
    QVERIFY(testsupport::waitUntil([&] { return m_context->getUrlCookiesCache("127.0.0.1").contains("js=1"); }, 10000));

    QVERIFY(load(m_view, "/logout.html"));
    // After logout only sid disappears, and pref stays.
    QVERIFY(testsupport::waitUntil([&] { return !m_context->getUrlCookiesCache(".0.1").contains("sid="); }, 10000));
    QVERIFY(m_context->getUrlCookiesCache(".0.1").contains("pref=dark"));
}

void QCefViewTest::downloadReachesHook()
{
    QByteArray body;
    // A 20000-byte body of repeated digits, so receivedBytes and the saved file can be compared
    // exactly.
    for (int i = 0; i < 20000; ++i)
        body += QByteArray::number(i % 10);
    m_server.route("/files/report", [body](const RecordedRequest &) {
        return HttpResponse::text(body, "application/octet-stream")
            .withHeader("Content-Disposition", "attachment; filename=\"report.bin\"");
    });
    const QString folder = QDir::homePath() + "/saved";
    QVERIFY(QDir().mkpath(folder));
    // With downloadFolder set, the hook starts the item in that folder.
    m_view->downloadFolder = folder;
    m_view->newItems.clear();
    m_view->updates = 0;
    m_view->navigateToUrl(m_server.url("/files/report").toString());
    QVERIFY(testsupport::waitUntil([&] { return !m_view->newItems.isEmpty(); }, 30000));
    const auto item = m_view->newItems.first();
    // The suggested name comes from the Content-Disposition filename.
    QCOMPARE(m_view->suggestedNames.first(), QStringLiteral("report.bin"));
    QVERIFY(testsupport::waitUntil([&] { return item->isComplete(); }, 30000));
    QVERIFY(m_view->updates > 0);
    QCOMPARE(m_view->lastUpdated, item);
    QCOMPARE(item->percentComplete(), 100);
    QCOMPARE(item->receivedBytes(), qint64(body.size()));
    QVERIFY(!item->isCanceled());
    // The file is saved as the folder plus the suggested name and holds exactly the body.
    QCOMPARE(item->fullPath(), folder + "/report.bin");
    QCOMPARE(testsupport::readFile(item->fullPath()), body);
    // Cleared so that later downloads are left alone again.
    m_view->downloadFolder.clear();
}

void QCefViewTest::downloadLeftAloneIsCanceled()
{
    m_server.route("/files/ignored", HttpResponse::text("data", "application/octet-stream")
                                         .withHeader("Content-Disposition", "attachment; filename=ignored.bin"));
    m_view->newItems.clear();
    m_view->lastUpdated.reset();
    // downloadFolder is empty here, so the hook never starts the item.
    m_view->navigateToUrl(m_server.url("/files/ignored").toString());
    QVERIFY(testsupport::waitUntil([&] { return !m_view->newItems.isEmpty(); }, 30000));
    const auto item = m_view->newItems.first();
    QVERIFY(testsupport::waitUntil([&] { return item->isCanceled(); }, 10000));
    QCOMPARE(m_view->lastUpdated, item);
    QVERIFY(!item->isComplete());
    // Nothing was written to the default download folder either.
    QVERIFY(!QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + "/ignored.bin"));
}

void QCefViewTest::loadRightAfterCreationWins_data()
{
    QTest::addColumn<QString>("first");
    // First addresses with a fragment, with a query, and about:blank; each must lose to the
    // navigation made right after construction.
    QTest::newRow("with fragment") << "/first.html#/index?language=en";
    QTest::newRow("plain") << "/first.html?plain";
    QTest::newRow("blank") << "about:blank";
}

void QCefViewTest::loadRightAfterCreationWins()
{
    QFETCH(QString, first);
    m_server.route("/first.html", HttpResponse::page("first"));
    m_server.route("/second.html", HttpResponse::page("second"));
    const QString firstUrl = first.startsWith('/') ? m_server.url(first).toString() : first;
    QCefSetting setting;
    QCefView view(firstUrl, &setting);
    QSignalSpy titles(&view, &QCefView::titleChanged);
    // A tab is made on one address and told at once to show another.
    view.navigateToUrl(m_server.url(QString("/second.html?") + QTest::currentDataTag()).toString());
    QVERIFY(testsupport::waitUntil([&] { return !titles.isEmpty() && titles.last().at(0).toString() == "second"; },
                                   15000));
    // After "second" appears, a short wait checks that a late first load does not replace it.
    QTest::qWait(300);
    QCOMPARE(titles.last().at(0).toString(), QString("second"));
    // Later loads go straight through.
    view.navigateToUrl(m_server.url("/first.html?later").toString());
    QVERIFY(testsupport::waitUntil([&] { return titles.last().at(0).toString() == "first"; }, 15000));
}

void QCefViewTest::newTabReachesHook()
{
    m_server.route("/opener.html",
                   HttpResponse::page("opener", "", "<a id=\"tab\" target=\"_blank\" href=\"/target.html\">t</a>"));
    m_server.route("/target.html", HttpResponse::page("target"));
    QVERIFY(load(m_view, "/opener.html"));

    // A second view, created without settings, receives the new tab.
    HookView second(QStringLiteral("about:blank"), nullptr);
    m_view->newBrowsers.clear();
    m_view->newBrowserTarget = &second;
    QSignalSpy secondEnds(&second, &QCefView::loadEnd);
    m_view->executeJavascriptWithResult(QCefView::MainFrameID, "document.getElementById('tab').click()", QString(),
                                        QString());
    QVERIFY(testsupport::waitUntil([&] { return !m_view->newBrowsers.isEmpty(); }, 15000));
    // The target is reset at once, so later requests cannot reuse this view.
    m_view->newBrowserTarget = nullptr;
    QCOMPARE(m_view->newBrowsers.size(), 1);
    QCOMPARE(m_view->newBrowsers.at(0).url, m_server.url("/target.html").toString());
    // A target=_blank click is reported as NewForegroundTab through onNewBrowserRequest and not
    // through onPopupRequest.
    QCOMPARE(m_view->newBrowsers.at(0).disposition, QCefView::NewForegroundTab);
    // The view the hook named loads the address; the opener stays put.
    QVERIFY(secondEnds.wait(30000));
    // Exactly one request reaches the server for target.html, and it comes from the second view.
    QCOMPARE(m_server.requestCount("/target.html"), 1);
    QVERIFY(m_view->popups.isEmpty());
}

void QCefViewTest::popupOpensWindow()
{
    m_server.route("/popper.html", HttpResponse::page("popper"));
    m_server.route("/popup.html", HttpResponse::page("popup"));
    QVERIFY(load(m_view, "/popper.html"));
    m_view->popups.clear();
    m_view->newBrowsers.clear();
    m_view->blockPopups = false;
    // window.open with size features goes to onPopupRequest as NewPopup; the returned handle is
    // kept in window.popped so the page can close it later.
    m_view->executeJavascriptWithResult(QCefView::MainFrameID,
                                        "window.popped = window.open('/popup.html', 'p', 'width=320,height=240')",
                                        QString(), QString());
    QVERIFY(testsupport::waitUntil([&] { return popupWindow() != nullptr; }, 15000));
    QCOMPARE(m_view->popups.size(), 1);
    QCOMPARE(m_view->popups.at(0).url, m_server.url("/popup.html").toString());
    QCOMPARE(m_view->popups.at(0).disposition, QCefView::NewPopup);
    // The popup page is fetched once the window has opened.
    QVERIFY(m_server.waitForRequests(1, 30000, "/popup.html"));
    QVERIFY(m_view->newBrowsers.isEmpty());

    // The opener keeps its handle: closing it from the page closes the window.
    QPointer<QWidget> window = popupWindow();
    m_view->executeJavascriptWithResult(QCefView::MainFrameID, "window.popped.close()", QString(), QString());
    // The window may be deleted or only hidden, and either counts as closed.
    QVERIFY(testsupport::waitUntil([&] { return window.isNull() || !window->isVisible(); }, 15000));
}

void QCefViewTest::blockedPopupLoadsNothing()
{
    m_server.route("/popper.html", HttpResponse::page("popper"));
    m_server.route("/blocked.html", HttpResponse::page("blocked"));
    QVERIFY(load(m_view, "/popper.html"));
    m_view->popups.clear();
    m_view->blockPopups = true;
    m_view->executeJavascriptWithResult(QCefView::MainFrameID, "window.open('/blocked.html', 'b', 'width=300,height=200')",
                                        QString(), QString());
    QVERIFY(testsupport::waitUntil([&] { return !m_view->popups.isEmpty(); }, 15000));
    // Reset right after the hook has answered, so later tests see popups allowed again.
    m_view->blockPopups = false;
    QVERIFY(!popupWindow());
    // Give a wrongly started load the time to reach the server.
    QVERIFY(load(m_view, "/popper.html"));
    // No request for blocked.html reached the server.
    QCOMPARE(m_server.requestCount("/blocked.html"), 0);
}

void QCefViewTest::pageCopiesUpToTheBound_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("written");
    // The rows straddle CefClipboard::kMaxWriteLength: exactly that many characters are written,
    // and one more is refused.
    QTest::newRow("at the bound") << CefClipboard::kMaxWriteLength << true;
    QTest::newRow("one more") << CefClipboard::kMaxWriteLength + 1 << false;
}

// A page's copy is text from outside: too long a text is refused and said
// so, never cut to fit.
void QCefViewTest::pageCopiesUpToTheBound()
{
    QFETCH(int, length);
    QFETCH(bool, written);
    m_server.route("/copy.html", HttpResponse::page("copy"));
    QVERIFY(load(m_view, "/copy.html"));
    LogCapture log;
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The clipboard gets a known text, so a refused copy can be seen to leave it unchanged.
    clipboard->setText(QStringLiteral("before"));
    // The script stores the promise outcome in window.copied and returns true at once; the outcome
    // is polled below.
    const QString script = QStringLiteral("window.copied = 'pending';"
                                          " navigator.clipboard.writeText('%1'.repeat(%2)).then("
                                          "function () { window.copied = 'written'; },"
                                          " function (e) { window.copied = e.name; }); true")
                               .arg(written ? "w" : "r")
                               .arg(length);
    QVERIFY(testsupport::evaluateInPage(m_view, script).toBool());
    QString outcome;
    QVERIFY(testsupport::waitUntil([&] {
        outcome = testsupport::evaluateInPage(m_view, "window.copied").toString();
        return outcome != QLatin1String("pending");
    }, 10000));
    if (written) {
        QCOMPARE(outcome, QStringLiteral("written"));
        // QTRY_VERIFY retries because the clipboard may change after the promise has resolved.
        QTRY_VERIFY(clipboard->text() == QString(length, QLatin1Char('w')));
    } else {
        // A refused copy rejects with NotAllowedError, leaves no 'r' text on the clipboard, and
        // logs a warning that names the length.
        QCOMPARE(outcome, QStringLiteral("NotAllowedError"));
        QVERIFY(!clipboard->text().startsWith(QLatin1Char('r')));
        QVERIFY(log.warned(QStringLiteral("clipboard text of %1 characters refused").arg(length)));
    }
}

// Prompts of the page's own still ask the user.
void QCefViewTest::otherPromptsReachTheUser()
{
    m_server.route("/ask.html", HttpResponse::page("ask"));
    QVERIFY(load(m_view, "/ask.html"));
    QString label;
    // whenModal answers the dialog that prompt() opens: it records the label, enters Ann and
    // accepts.
    whenModal<QInputDialog>(this, [&label](QInputDialog *dialog) {
        label = dialog->labelText();
        dialog->setTextValue(QStringLiteral("Ann"));
        dialog->accept();
    }, 10000);
    // prompt returns the accepted text to the page, and the dialog's label is the prompt's
    // message.
    QCOMPARE(testsupport::evaluateInPage(m_view, "prompt('Your name?', 'guest')").toString(), QStringLiteral("Ann"));
    QCOMPARE(label, QStringLiteral("Your name?"));
}

ZINTRA_WEB_TEST_MAIN(QCefViewTest)
#include "tst_qcefview.moc"
