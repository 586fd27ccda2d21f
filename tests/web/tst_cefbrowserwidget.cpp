// The tabbed site browser over real Qt WebEngine views: the first tab, the
// reuse and new-tab rules, window.open, the 30-tab rule, closing and late
// destruction, back to blank, the parse button with its tip, panel and
// playlist paths, page calls of tabs, the sign-in prompt and the ball.
// The brand's pages come from 127.0.0.1; "localhost" on the same server
// stands for outside sites. Every other host goes to the test server as the
// browser's proxy, so nothing reaches the internet.
#include "common/logging.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/servicedomains.h"
#include "cef/cefclipboard.h"
#include "cef/qcefcontext.h"
#include "engine/pages.h"
#include "support/framedthief.h"
#include "support/remotemarkup.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "support/webpages.h"
#include "web/cefbridge.h"
#include "web/cefbrowserwidget.h"
#include "web/cefviewwidget.h"
#include "web/jsliteral.h"
#include "web/multicefbrowser.h"
#include "web/parsepanel.h"
#include "web/signinprompt.h"
#include "web/tabheadbtncontainerwd.h"
#include "web/tabheaderbtnwd.h"
#include "web/tabwidget.h"
#include "widgets/arrowwidget.h"
#include "widgets/ballwd.h"
#include "widgets/focuslineedit.h"
#include "widgets/kitsupport.h"

#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMoveEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

namespace {
HttpResponse html(const QByteArray &title, const QByteArray &body = QByteArray())
{
    return HttpResponse::text("<!doctype html><html><head><meta charset=\"utf-8\"><title>" + title
                                  + "</title></head><body>" + body + "</body></html>",
                              "text/html");
}

const QByteArray kVideoSignIn =
    R"(<div id="masthead"><a id="signin" aria-label="Sign in" href="https://accounts.google.com/ServiceLogin?continue=x">Sign in</a></div>)";
const QByteArray kShortVideoSignIn = R"(<div><button id="top-header-login-button">Log in</button></div>)";

// The parse panel as the link-parsing front-end provides it: records what
// it is asked to parse.
class RecordingPanel : public ParsePanel
{
public:
    using ParsePanel::ParsePanel;
    void parseUrl(const QString &url) override { parsed << url; }
    QStringList parsed;
};

// Every place a widget is moved to, in order.
class MoveRecorder : public QObject
{
public:
    explicit MoveRecorder(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~MoveRecorder() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }
    QList<QPoint> places;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Move)
            places << static_cast<QMoveEvent *>(event)->pos();
        return false;
    }

private:
    QPointer<QWidget> m_widget;
};
} // namespace

class CefBrowserWidgetTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void firstTab();
    void reuseAndNewTabRules();
    void windowOpenOpensTabWithForeignPageCalls();
    void windowOpenOfOtherAddressesOpensNothing_data();
    void windowOpenOfOtherAddressesOpensNothing();
    void siteTitleShownAsText();
    void clipboardOnlyInOwnTabs();
    void outsideFrameInOwnTabGetsNoClipboard();
    void defaultSiteOfAnotherHostGetsNoOwnPageRights();
    void backToBlankThenLoadsThere();
    void returnInAddressField_data();
    void returnInAddressField();
    void parseButtonOnOwnAndOtherPages();
    void parseButtonTipPanelAndPlaylist();
    void onlyCurrentTabShowsFloatingWidgets();
    void tipWidth_data();
    void tipWidth();
    void tipAndButtonLayout();
    void closedTabDestroyedAfterLaterClosing();
    void closingOnlyTabOpensStartTab();
    void thirtyTabRule();
    void signInPrompt_data();
    void signInPrompt();
    void promptTextsEnterVerbatim();
    void ballNeedsMainWindow();

private:
    QString outside(const QString &path) const
    {
        return QStringLiteral("http://localhost:%1%2").arg(m_server.port()).arg(path);
    }
    MultiCefBrowser *tab(CefBrowserWidget *browser, int index) const;
    MultiCefBrowser *current() const { return m_browser->currentBrowser(); }
    // Waits until the tab's view reports an address containing part.
    bool showsAddress(MultiCefBrowser *page, const QString &part, int timeoutMs = 30000);
    bool loaded(MultiCefBrowser *page, const QString &part);
    QVariant evaluate(MultiCefBrowser *page, const QString &js);
    std::unique_ptr<CefBrowserWidget> makeBrowser();

    QElapsedTimer m_clock;
    TestHttpServer m_server;
    QCefContext *m_context = nullptr;
    CefBridge *m_bridge = nullptr;
    std::unique_ptr<CefBrowserWidget> m_browser;
    QList<QPointer<RecordingPanel>> m_panels;
};

void CefBrowserWidgetTest::initTestCase()
{
    m_clock.start();
    QVERIFY(m_server.start());
    QVERIFY(loadBrandConfig());
    m_server.route("/client-zintra/*", html("Start"));
    m_server.route("/site.html", html("Site page", "<p>outside</p>"));
    m_server.route("/clip.html", html("Clip", "<video src=\"/clip.mp4\"></video>"));
    m_server.route("/start", html("Front page"));
    m_server.route("/go", html("Short video"));
    m_server.route("/opener.html", html("Opener"));
    m_server.route("/youtube/signin.html", html("Video site", kVideoSignIn));
    m_server.route("/YouTube/signin.html", html("Other case", kVideoSignIn));
    m_server.route("/plain/signin.html", html("Plain", kVideoSignIn));
    m_server.route("/tiktok/signin.html", html("Short video site", kShortVideoSignIn));
    m_server.route("/youtube-tiktok/signin.html", html("Both", kShortVideoSignIn + kVideoSignIn));
    QJsonObject urls = appUrlJson();
    urls.insert("jsServer", m_server.baseUrl());
    urls.insert("jsServerDirectory", "/client-zintra/11.0.0");
    urls.insert("pageServer", m_server.baseUrl());
    setAppUrlJson(urls);

    QCefConfig config;
    config.addCommandLineSwitchWithValue("proxy-server", m_server.baseUrl());
    m_context = new QCefContext(qApp, 0, nullptr, &config);
    CefBridge::init();
    m_bridge = CefBridge::instance();
    QVERIFY(m_bridge);

    MultiCefBrowser::setShakeDelay(300);
    SignInPrompt::setDelay(100);
    setParsePanelFactory([this](QWidget *parent) {
        auto *panel = new RecordingPanel(parent);
        m_panels << panel;
        return panel;
    });
    m_browser = makeBrowser();
}

void CefBrowserWidgetTest::cleanupTestCase()
{
    m_browser.reset();
    setParsePanelFactory(nullptr);
    m_bridge->closeAllPages();
    QTest::qWait(200);
    delete m_bridge;
    delete m_context;
    qCInfo(lcWeb) << "web test time" << m_clock.elapsed() << "ms";
}

std::unique_ptr<CefBrowserWidget> CefBrowserWidgetTest::makeBrowser()
{
    auto browser = std::make_unique<CefBrowserWidget>();
    browser->setCloseDelay(400);
    browser->resize(1200, 800);
    browser->show();
    return browser;
}

MultiCefBrowser *CefBrowserWidgetTest::tab(CefBrowserWidget *browser, int index) const
{
    return qobject_cast<MultiCefBrowser *>(browser->tabWidget()->getTabWidget(index));
}

bool CefBrowserWidgetTest::showsAddress(MultiCefBrowser *page, const QString &part, int timeoutMs)
{
    return testsupport::waitUntil([&] { return page->view() && page->view()->url().contains(part); }, timeoutMs);
}

bool CefBrowserWidgetTest::loaded(MultiCefBrowser *page, const QString &part)
{
    return showsAddress(page, part) && testsupport::waitUntil([&] { return page->view()->isLoaded(); }, 30000);
}

QVariant CefBrowserWidgetTest::evaluate(MultiCefBrowser *page, const QString &js)
{
    return testsupport::evaluateInPage(page->view(), js);
}

void CefBrowserWidgetTest::firstTab()
{
    TabWidget *tabs = m_browser->tabWidget();
    QCOMPARE(tabs->count(), 1);
    MultiCefBrowser *first = current();
    QVERIFY(first);
    QCOMPARE(tabs->headContainer()->tabButton(0)->shownTitle(), QString("All Sites"));
    QVERIFY(first->addressField()->text().isEmpty());
    QVERIFY(loaded(first, "/client-zintra/11.0.0/download2/#/index"));
    QVERIFY(m_server.requestCount("/client-zintra/11.0.0/download2/") >= 1);
    // Registered with the bridge as a browser-tab page under its id.
    QVERIFY(first->pageId() >= 0x10000000);
    QCOMPARE(m_bridge->pageView(first->pageId()), first->view());
    QCOMPARE(first->view()->pageType(), int(PAGE_HOME));
    QCOMPARE(m_browser->currentPageId(), -1);
    // The page's title reaches its header; the brand's own page has no parse button.
    QTRY_COMPARE_WITH_TIMEOUT(tabs->headContainer()->tabButton(0)->shownTitle(), QString("Start"), 10000);
    QTest::qWait(400);
    QVERIFY(!first->parseButton()->isVisible());
}

void CefBrowserWidgetTest::reuseAndNewTabRules()
{
    TabWidget *tabs = m_browser->tabWidget();
    QVERIFY(showsAddress(current(), "/client-zintra/"));
    const int before = tabs->count();

    // The current tab shows a page: a new tab opens on the address.
    const QString site = outside("/site.html?rule=new");
    m_browser->openUrl(site, false);
    QCOMPARE(tabs->count(), before + 1);
    MultiCefBrowser *opened = current();
    QCOMPARE(opened, tab(m_browser.get(), before));
    QVERIFY(loaded(opened, "rule=new"));
    QCOMPARE(opened->addressField()->text(), site);
    QTRY_COMPARE_WITH_TIMEOUT(tabs->headContainer()->tabButton(before)->shownTitle(), QString("Site page"), 10000);

    // No address, new tab: a tab that keeps its creation page.
    m_browser->openUrl(QString(), true);
    QCOMPARE(tabs->count(), before + 2);
    MultiCefBrowser *empty = current();
    QVERIFY(empty != opened);
    QVERIFY(empty->addressField()->text().isEmpty());
    QVERIFY(loaded(empty, "/client-zintra/"));

    // Every tab is its own view under its own page id.
    QVERIFY(opened->pageId() != empty->pageId());
    QCOMPARE(m_bridge->pageView(empty->pageId()), empty->view());
}

void CefBrowserWidgetTest::windowOpenOpensTabWithForeignPageCalls()
{
    TabWidget *tabs = m_browser->tabWidget();
    m_browser->openUrl(outside("/opener.html"), true);
    MultiCefBrowser *opener = current();
    QVERIFY(loaded(opener, "/opener.html"));
    const int before = tabs->count();

    evaluate(opener, QStringLiteral("window.open('%1'); true").arg(outside("/site.html?popup")));
    QTRY_COMPARE_WITH_TIMEOUT(tabs->count(), before + 1, 15000);
    MultiCefBrowser *popup = current();
    QVERIFY(popup != opener);
    QVERIFY(loaded(popup, "popup"));
    QCOMPARE(m_bridge->pageView(popup->pageId()), popup->view());

    // A tab's page call carries its page id and is not one of our pages.
    QSignalSpy notes(m_bridge, &CefBridge::webJsNotify);
    popup->view()->runJavaScript(R"(CefViewClient.invokeMethod(JSON.stringify({key: "download", value: 3})))");
    QVERIFY(testsupport::waitUntil([&] { return notes.size() >= 1; }, 15000));
    QCOMPARE(notes.first().at(0).toString(), QString("download"));
    QCOMPARE(notes.first().at(2).toInt(), popup->pageId());
    QCOMPARE(notes.first().at(3).toBool(), false);
}

void CefBrowserWidgetTest::windowOpenOfOtherAddressesOpensNothing_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("data") << "data:text/html,<title>made by the site</title><h1>Sign in</h1>";
    QTest::newRow("file") << "file:///etc/hostname";
}

// A site opened a page of its own making (a data: address) as a new tab.
void CefBrowserWidgetTest::windowOpenOfOtherAddressesOpensNothing()
{
    QFETCH(QString, address);
    TabWidget *tabs = m_browser->tabWidget();
    m_browser->openUrl(outside("/opener.html?other"), true);
    MultiCefBrowser *opener = current();
    QVERIFY(loaded(opener, "/opener.html?other"));
    const int before = tabs->count();
    evaluate(opener, QStringLiteral("window.open(%1); true").arg(jsStringLiteral(address)));
    // A web address opened after it shows the request was handled in order.
    evaluate(opener, QStringLiteral("window.open('%1'); true").arg(outside("/site.html?after-other")));
    QTRY_COMPARE_WITH_TIMEOUT(tabs->count(), before + 1, 15000);
    QVERIFY(loaded(current(), "after-other"));
    QCOMPARE(tabs->count(), before + 1);
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY(!tab(m_browser.get(), i)->view() || !tab(m_browser.get(), i)->view()->url().startsWith(address.left(5)));
}

// A site's <title> with markup drew a local picture in its tab header.
void CefBrowserWidgetTest::siteTitleShownAsText()
{
    RemoteMarkup markup;
    const QString title = markup.text(QStringLiteral("Site"));
    m_server.route("/markup.html", html(title.toUtf8()));
    m_browser->openUrl(outside("/markup.html"), true);
    MultiCefBrowser *page = current();
    QVERIFY(loaded(page, "/markup.html"));
    TabWidget *tabs = m_browser->tabWidget();
    const int index = tabs->getTabWidgetIndex(page);
    QTRY_COMPARE_WITH_TIMEOUT(tabs->headContainer()->tabButton(index)->shownTitle(), title, 10000);
    QVERIFY(!markup.drawnIn(tabs->headContainer()->tabButton(index)));
}

// Site tabs are made with clipboard access; only the brand's pages use it.
void CefBrowserWidgetTest::clipboardOnlyInOwnTabs()
{
    const QByteArray body = R"(<textarea id="box"></textarea>)";
    // 127.0.0.1 is the brand's server, "localhost" an outside site.
    m_server.route("/paste.html", html("Paste", body));
    const QString paste = QStringLiteral(
        "(function () { var box = document.getElementById('box'); box.value = ''; box.focus();"
        " var done = document.execCommand('paste'); return JSON.stringify([done, box.value]); })()");
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString secret = QStringLiteral("secret on the clipboard");
    for (const QString &address : {m_server.url("/paste.html").toString(), outside("/paste.html")}) {
        m_browser->openUrl(address, true);
        MultiCefBrowser *page = current();
        QVERIFY(loaded(page, "paste.html"));
        clipboard->setText(secret);
        const bool own = address.startsWith(m_server.baseUrl());
        const QString pasted = evaluate(page, paste).toString();
        const QJsonArray answer = QJsonDocument::fromJson(pasted.toUtf8()).array();
        QVERIFY2(answer.size() == 2, qPrintable(pasted));
        // Tests running beside this one share the display's clipboard: what
        // it holds now counts as well as what this test put there.
        const QString value = answer.at(1).toString();
        if (own)
            QVERIFY2(answer.at(0).toBool() && (value == secret || value == clipboard->text()), qPrintable(pasted));
        else
            QVERIFY2(!answer.at(0).toBool() && value.isEmpty(), qPrintable(pasted));
    }
}

// A frame of another site inside the brand's page in a tab shared the tab's
// clipboard access and read the clipboard at load.
void CefBrowserWidgetTest::outsideFrameInOwnTabGetsNoClipboard()
{
    // Loopback addresses bypass the browser's proxy: the frame's own server.
    TestHttpServer outsideSite;
    QVERIFY(outsideSite.start());
    FramedThief thief(m_server, outsideSite);
    m_browser->openUrl(thief.pageUrl(), true);
    MultiCefBrowser *page = current();
    QVERIFY(loaded(page, "framed-thief"));
    thief.verifyShutOut(page->view(), true);
}

// A served configuration may put the default site page on any host. Shown
// in a site tab (made with clipboard access, as every tab is) from a host
// that is not one of the brand's page servers, it gets nothing of our pages:
// its page calls arrive as foreign, so no handler acts on them; its scripts
// neither read nor write the clipboard; and its clipboard asks raise no
// dialog.
void CefBrowserWidgetTest::defaultSiteOfAnotherHostGetsNoOwnPageRights()
{
    const QJsonObject before = appUrlJson();
    const auto restore = qScopeGuard([&before] { setAppUrlJson(before); });
    m_server.route("/default-site.html",
                   html("Default site", R"(<textarea id="box"></textarea><span id="text">copied-by-the-site</span>)"));
    // A deployment's default site on the brand's own http server; the
    // served one moves it to another host.
    QJsonObject inForce = appUrlJson();
    inForce.insert("sitesDefaultUrl", m_server.url("/start").toString());
    const QString address = outside("/default-site.html");
    QStringList refused;
    setAppUrlJson(checkServedAddresses(QJsonObject{{"sitesDefaultUrl", address}}, inForce, &refused));
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join(' ')));
    QCOMPARE(m_bridge->pageUrl(PAGE_FRAME), address);

    m_browser->openUrl(m_bridge->pageUrl(PAGE_FRAME), true);
    MultiCefBrowser *page = current();
    QVERIFY(loaded(page, "/default-site.html"));
    QVERIFY(!m_bridge->isOwnPage(page->pageId()));

    QSignalSpy notes(m_bridge, &CefBridge::webJsNotify);
    page->view()->runJavaScript(R"(CefViewClient.invokeMethod(JSON.stringify({key: "download", value: {url: "u"}})))");
    QVERIFY(testsupport::waitUntil([&] { return notes.size() >= 1; }, 15000));
    QCOMPARE(notes.first().at(0).toString(), QString("download"));
    QCOMPARE(notes.first().at(2).toInt(), page->pageId());
    QCOMPARE(notes.first().at(3).toBool(), false);

    int dialogs = 0;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&dialogs] {
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            ++dialogs;
            dialog->reject();
        }
    });
    answer.start(20);
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString secret = QStringLiteral("secret on the clipboard");
    clipboard->setText(secret);
    const QJsonArray pasted = FramedThief::scriptPaste(page->view());
    const QByteArray pastedText = QJsonDocument(pasted).toJson(QJsonDocument::Compact);
    QVERIFY2(pasted.size() == 2 && !pasted.at(0).toBool() && pasted.at(1).toString().isEmpty(), pastedText.constData());
    QVERIFY(!FramedThief::scriptCopy(page->view()));
    // The view's own clipboard asks, by hand and through the clipboard API.
    const QString tries = QStringLiteral(R"JS(
        window.tries = null;
        (function () {
            var got = {};
            got.asked = prompt(%1, '');
            got.toldToWrite = prompt(%2, 'written-by-the-site');
            var clipboard = navigator.clipboard;
            if (!clipboard) {
                got.read = 'refused';
                got.wrote = false;
                window.tries = JSON.stringify(got);
                return;
            }
            clipboard.readText()
                .then(function (text) { got.read = 'read:' + text; }, function () { got.read = 'refused'; })
                .then(function () { return clipboard.writeText('written-by-the-site'); })
                .then(function () { got.wrote = true; }, function () { got.wrote = false; })
                .then(function () { window.tries = JSON.stringify(got); });
        })();
        true)JS")
                              .arg(jsStringLiteral(CefClipboard::promptText(CefClipboard::Call::Read)),
                                   jsStringLiteral(CefClipboard::promptText(CefClipboard::Call::Write)));
    QVERIFY(evaluate(page, tries).toBool());
    QString triesText;
    QVERIFY(testsupport::waitUntil([&] {
        triesText = evaluate(page, QStringLiteral("window.tries")).toString();
        return !triesText.isEmpty();
    }, 15000));
    const QJsonObject got = QJsonDocument::fromJson(triesText.toUtf8()).object();
    QVERIFY2(got.value("asked").isNull() && got.value("toldToWrite").isNull(), qPrintable(triesText));
    QVERIFY2(got.value("read").toString() == QLatin1String("refused"), qPrintable(triesText));
    QVERIFY2(!got.value("wrote").toBool(), qPrintable(triesText));
    QCOMPARE(dialogs, 0);
    QVERIFY(clipboard->text() != QLatin1String("written-by-the-site"));
    QVERIFY(clipboard->text() != QLatin1String("copied-by-the-site"));
}

void CefBrowserWidgetTest::backToBlankThenLoadsThere()
{
    TabWidget *tabs = m_browser->tabWidget();
    // A tab opened by a page has no history before its address.
    m_browser->openUrl(outside("/opener.html?blank"), true);
    QVERIFY(loaded(current(), "blank"));
    const int before = tabs->count();
    evaluate(current(), QStringLiteral("window.open('%1'); true").arg(outside("/site.html?only")));
    QTRY_COMPARE_WITH_TIMEOUT(tabs->count(), before + 1, 15000);
    MultiCefBrowser *page = current();
    QVERIFY(loaded(page, "only"));
    const int id = page->pageId();
    const int index = tabs->currentIndex();
    QTRY_COMPARE_WITH_TIMEOUT(tabs->headContainer()->tabButton(index)->shownTitle(), QString("Site page"), 10000);

    // Nothing to go back to: the tab goes back to blank.
    QVERIFY(!page->findChild<QPushButton *>("link_prebtn")->isEnabled());
    QSignalSpy blank(page, &MultiCefBrowser::backToBlank);
    page->onBack();
    QCOMPARE(blank.size(), 1);
    QVERIFY(page->isBlank());
    QVERIFY(showsAddress(page, "about:blank"));
    QVERIFY(page->addressField()->text().isEmpty());
    QVERIFY(!page->findChild<QPushButton *>("link_prebtn")->isEnabled());
    QVERIFY(!page->findChild<QPushButton *>("link_forwardkbtn")->isEnabled());
    QVERIFY(!page->parseButton()->isVisible());
    QCOMPARE(tabs->headContainer()->tabButton(index)->shownTitle(), QString("All Sites"));
    // The view keeps its id and its place in the bridge.
    QCOMPARE(page->pageId(), id);
    QCOMPARE(m_bridge->pageView(id), page->view());

    // The blank tab is reused and loads the next address in its own view.
    m_browser->openUrl(outside("/site.html?again"), false);
    QCOMPARE(tabs->count(), before + 1);
    QCOMPARE(current(), page);
    QVERIFY(loaded(page, "again"));
    QVERIFY(!page->isBlank());
    QCOMPARE(page->addressField()->text(), outside("/site.html?again"));
    QTRY_VERIFY_WITH_TIMEOUT(page->parseButton()->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(page->findChild<QPushButton *>("link_prebtn")->isEnabled(), 10000);

    // Another tab without history, back to blank: typing loads there too.
    evaluate(page, QStringLiteral("window.open('%1'); true").arg(outside("/site.html?second-only")));
    QTRY_COMPARE_WITH_TIMEOUT(tabs->count(), before + 2, 15000);
    MultiCefBrowser *typed = current();
    QVERIFY(loaded(typed, "second-only"));
    typed->onBack();
    QVERIFY(typed->isBlank());
    QVERIFY(showsAddress(typed, "about:blank"));
    typed->addressField()->setText(QStringLiteral("localhost:%1/site.html?typed-after").arg(m_server.port()));
    QTest::keyClick(typed->addressField(), Qt::Key_Return);
    QVERIFY(loaded(typed, "typed-after"));
    QVERIFY(!typed->isBlank());
    QCOMPARE(tabs->count(), before + 2);
    QCOMPARE(current(), typed);
    QCOMPARE(m_bridge->pageView(typed->pageId()), typed->view());
}

void CefBrowserWidgetTest::returnInAddressField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("loads");
    const QString host = QStringLiteral("localhost:%1").arg(m_server.port());
    QTest::newRow("without scheme") << host + "/site.html?typed" << "http://" + host + "/site.html?typed";
    QTest::newRow("with scheme") << " http://" + host + "/site.html?full " << "http://" + host + "/site.html?full";
    QTest::newRow("empty is home") << "" << "/client-zintra/11.0.0/download2/#/index";
}

void CefBrowserWidgetTest::returnInAddressField()
{
    QFETCH(QString, typed);
    QFETCH(QString, loads);
    m_browser->openUrl(outside("/site.html?field"), true);
    MultiCefBrowser *page = current();
    QVERIFY(loaded(page, "field"));
    const int tabs = m_browser->tabWidget()->count();
    QSignalSpy loadedSignal(page, &MultiCefBrowser::pageLoaded);
    page->addressField()->setText(typed);
    QTest::keyClick(page->addressField(), Qt::Key_Return);
    QCOMPARE(loadedSignal.size(), 2);
    QVERIFY(showsAddress(page, loads));
    QCOMPARE(m_browser->tabWidget()->count(), tabs);
    QCOMPARE(current(), page);
    QVERIFY(page->address().contains(loads));
}

void CefBrowserWidgetTest::parseButtonOnOwnAndOtherPages()
{
    // The brand's pages: no parse button, also after the shake.
    m_browser->openUrl(m_server.url("/client-zintra/11.0.0/other.html").toString(), true);
    MultiCefBrowser *own = current();
    QVERIFY(loaded(own, "other.html"));
    QTest::qWait(500);
    QVERIFY(!own->parseButton()->isVisible());

    // An outside site: offered at once, and still after the shake.
    m_browser->openUrl(outside("/clip.html?own"), true);
    MultiCefBrowser *site = current();
    QVERIFY(site->parseButton()->isVisible());
    const QPoint place = site->parseButton()->pos();
    // Every place the button is moved to, as it is moved.
    MoveRecorder moves(site->parseButton());
    QVERIFY(loaded(site, "clip.html"));
    // The shake: 12 pixels down at once, then between 12 up and 12 down,
    // never sideways, and back to its place at the end.
    const auto swung = [&](int sign) {
        return std::any_of(moves.places.cbegin(), moves.places.cend(),
                           [&](const QPoint &at) { return sign * (at.y() - place.y()) > 0; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(swung(1) && swung(-1), 4000);
    QTRY_COMPARE_WITH_TIMEOUT(site->parseButton()->pos(), place, 5000);
    QCOMPARE(moves.places.first(), place + QPoint(0, 12));
    QCOMPARE(moves.places.last(), place);
    for (const QPoint &at : qAsConst(moves.places)) {
        QCOMPARE(at.x(), place.x());
        QVERIFY2(qAbs(at.y() - place.y()) <= 12, qPrintable(QString::number(at.y() - place.y())));
    }
    QVERIFY(site->parseButton()->isVisible());
    QCOMPARE(site->parseButton()->property("state").toString(), QString("download"));
}

void CefBrowserWidgetTest::parseButtonTipPanelAndPlaylist()
{
    // A front page: the tip says there is nothing to parse, no panel.
    m_browser->openUrl(outside("/start"), true);
    MultiCefBrowser *page = current();
    QVERIFY(loaded(page, "/start"));
    // After the shake, which would hide the tip again.
    QTest::qWait(400);
    auto *panel = static_cast<RecordingPanel *>(page->parsePanel());
    QVERIFY(panel);
    QTest::mouseClick(page->parseButton(), Qt::LeftButton);
    QVERIFY(page->tip()->isVisible());
    QCOMPARE(page->tip()->text(), QString("Nothing to parse. Please play videos or audio files first."));
    QVERIFY(!panel->isVisible());
    QVERIFY(panel->parsed.isEmpty());
    QVERIFY(!page->isPanelOpen());

    // A single short video goes to the playlist search, no panel.
    QSignalSpy playlists(Pages::instance(), &Pages::sSearchPlaylistUrl);
    const QString shortVideo = outside("/go?to=tiktok.com/@someone/video/123");
    page->loadUrl(shortVideo, false);
    QVERIFY(loaded(page, "/go"));
    QTest::mouseClick(page->parseButton(), Qt::LeftButton);
    QCOMPARE(playlists.size(), 1);
    QCOMPARE(playlists.first().at(0).toString(), page->address());
    QVERIFY(!panel->isVisible());

    // Anything else opens the panel on the address; a second click closes it.
    page->loadUrl(outside("/clip.html?panel"), false);
    QVERIFY(loaded(page, "panel"));
    QTest::mouseClick(page->parseButton(), Qt::LeftButton);
    QVERIFY(page->isPanelOpen());
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->parsed, QStringList{outside("/clip.html?panel")});
    QCOMPARE(page->parseButton()->property("state").toString(), QString("close"));
    QVERIFY(page->parseButton()->styleSheet().contains("parse_btn_close@2x.png"));
    QVERIFY(page->parseButton()->toolTip().contains("Close"));
    QTest::mouseClick(page->parseButton(), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    QCOMPARE(page->parseButton()->property("state").toString(), QString("download"));
    QVERIFY(page->parseButton()->styleSheet().contains("parse_btn_download@2x_zintra.png"));

    // Open again; a download from the panel or a navigation closes it.
    QTest::mouseClick(page->parseButton(), Qt::LeftButton);
    QVERIFY(panel->isVisible());
    emit panel->sHideWd();
    QVERIFY(!panel->isVisible());
    QVERIFY(!page->isPanelOpen());
    QTest::mouseClick(page->parseButton(), Qt::LeftButton);
    QVERIFY(panel->isVisible());
    page->onReload();
    QVERIFY(!panel->isVisible());
    QCOMPARE(page->parseButton()->property("state").toString(), QString("download"));
    // The panel's own close stops and hides it.
    QTest::mouseClick(page->parseButton(), Qt::LeftButton);
    emit panel->sHideAndStopParse();
    QVERIFY(!panel->isVisible());
    QVERIFY(!page->isPanelOpen());
}

void CefBrowserWidgetTest::onlyCurrentTabShowsFloatingWidgets()
{
    TabWidget *tabs = m_browser->tabWidget();
    m_browser->openUrl(outside("/clip.html?first"), true);
    MultiCefBrowser *first = current();
    QVERIFY(loaded(first, "first"));
    QTest::mouseClick(first->parseButton(), Qt::LeftButton);
    QVERIFY(first->parsePanel()->isVisible());

    m_browser->openUrl(outside("/clip.html?second"), true);
    MultiCefBrowser *second = current();
    QVERIFY(loaded(second, "second"));
    QVERIFY(!first->isVisible());
    QVERIFY(!first->parseButton()->isVisible());
    QVERIFY(!first->parsePanel()->isVisible());
    QVERIFY(second->parseButton()->isVisible());
    // A hidden tab's shake shows neither its tip nor its button.
    QTest::qWait(500);
    QVERIFY(!first->parseButton()->isVisible());
    QVERIFY(!first->tip()->isVisible());

    // Back to the first tab: its open panel comes back with it.
    tabs->setCurrentTabWd(first);
    QVERIFY(first->parseButton()->isVisible());
    QVERIFY(first->parsePanel()->isVisible());
    QVERIFY(!second->parseButton()->isVisible());
    m_browser->resetParseButton();
    QVERIFY(!first->parsePanel()->isVisible());
    QVERIFY(!first->isPanelOpen());

    // Full screen: the panel covers the view and the button goes.
    m_browser->setFullScreen(true);
    QVERIFY(!first->parseButton()->isVisible());
    QCOMPARE(first->parsePanel()->geometry(), QRect(QPoint(0, 0), first->view()->size()));
    m_browser->setFullScreen(false);
    QVERIFY(first->parseButton()->isVisible());
    QCOMPARE(first->parsePanel()->size(), QSize(538, 475));
}

void CefBrowserWidgetTest::tipWidth_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    QTest::newRow("en") << "en" << 500;
    QTest::newRow("fr") << "fr" << 600;
    QTest::newRow("ja") << "ja" << 600;
    QTest::newRow("pl") << "pl" << 700;
    QTest::newRow("de") << "de" << 500;
}

void CefBrowserWidgetTest::tipWidth()
{
    QFETCH(QString, language);
    QFETCH(int, width);
    QCOMPARE(MultiCefBrowser::tipWidth(language), width);
}

void CefBrowserWidgetTest::tipAndButtonLayout()
{
    m_browser->openUrl(outside("/clip.html?layout"), true);
    MultiCefBrowser *page = current();
    QVERIFY(loaded(page, "clip.html?layout"));
    // Let the shake the load asked for (300 ms after the request) pass first.
    QTest::qWait(350);
    // Laid out in the middle of a shake: the button stays where the layout put it.
    QVERIFY(page->parseButton()->isVisible());
    page->onShakeWindow();
    QTest::qWait(100);
    page->layoutParseButton();
    page->layoutParsePanel();
    const QRect r = page->rect();
    const QRect button = page->parseButton()->geometry();
    QCOMPARE(button.size(), QSize(56, 56));
    QCOMPARE(button.right(), r.right() - 66);
    QCOMPARE(button.bottom(), r.bottom() + 15);
    const QRect tip = page->tip()->geometry();
    QCOMPARE(tip.right() + 1, button.left());
    QCOMPARE(tip.top(), button.top() - 45);
    QCOMPARE(tip.height(), 90);
    QCOMPARE(tip.width(), 500);
    QCOMPARE(page->parseButtonRect(), QRect(page->mapToGlobal(button.topLeft()), button.size()));
    const QRect panel = page->parsePanel()->geometry();
    QCOMPARE(panel.right(), button.left() - 15);
    QCOMPARE(panel.bottom(), button.bottom());
    QTest::qWait(300);
    QCOMPARE(page->parseButton()->geometry(), button);
}

void CefBrowserWidgetTest::closedTabDestroyedAfterLaterClosing()
{
    TabWidget *tabs = m_browser->tabWidget();
    m_browser->openUrl(outside("/site.html?closeA"), true);
    QPointer<MultiCefBrowser> a = current();
    QVERIFY(loaded(a, "closeA"));
    m_browser->openUrl(outside("/site.html?closeB"), true);
    QPointer<MultiCefBrowser> b = current();
    QVERIFY(loaded(b, "closeB"));
    const int idA = a->pageId();
    const int idB = b->pageId();
    QPointer<CefViewWidget> viewA = a->view();
    const int before = tabs->count();

    // Close A from its header: cleared and hidden at once, kept for now.
    QTest::mouseClick(tabs->headContainer()->tabButton(tabs->getTabWidgetIndex(a))
                          ->findChild<QPushButton *>("tabCloseBtn"),
                      Qt::LeftButton);
    QCOMPARE(tabs->count(), before - 1);
    QCOMPARE(tabs->getTabWidgetIndex(a), -1);
    QVERIFY(a->isHidden());
    QVERIFY(!a->parseButton()->isVisible());
    QVERIFY(showsAddress(a, "about:blank"));
    QCOMPARE(m_browser->closedPageCount(), 1);
    QTest::qWait(500);
    QVERIFY(a);
    QCOMPARE(m_bridge->pageView(idA), viewA.data());

    // A later closing lets the earlier one go, a moment after it.
    tabs->headContainer()->removeTab(tabs->getTabWidgetIndex(b));
    QCOMPARE(m_browser->closedPageCount(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!a, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!viewA, 5000);
    QVERIFY(!m_bridge->pageView(idA));
    QVERIFY(b);
    QCOMPARE(m_browser->closedPageCount(), 1);
    QCOMPARE(m_bridge->pageView(idB), b->view());
}

void CefBrowserWidgetTest::closingOnlyTabOpensStartTab()
{
    std::unique_ptr<CefBrowserWidget> browser = makeBrowser();
    TabWidget *tabs = browser->tabWidget();
    QCOMPARE(tabs->count(), 1);
    QPointer<MultiCefBrowser> only = tab(browser.get(), 0);
    QVERIFY(loaded(only, "/client-zintra/"));
    tabs->headContainer()->removeTab(0);
    QCOMPARE(tabs->count(), 1);
    MultiCefBrowser *fresh = browser->currentBrowser();
    QVERIFY(fresh && fresh != only);
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(loaded(fresh, "/client-zintra/11.0.0/download2/#/index"));
    QVERIFY(only);
    QVERIFY(showsAddress(only, "about:blank"));
    QCOMPARE(browser->closedPageCount(), 1);
    // A browser going away takes its pages with it, cleared or not.
    browser.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!only, 5000);
}

void CefBrowserWidgetTest::thirtyTabRule()
{
    TabWidget *tabs = m_browser->tabWidget();
    QPushButton *add = tabs->headContainer()->addButton();
    while (tabs->count() < CefBrowserWidget::kMaxTabs - 1)
        QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(tabs->count(), 29);
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(tabs->count(), 30);
    MultiCefBrowser *last = tab(m_browser.get(), 29);
    QVERIFY(loaded(last, "/client-zintra/"));

    // At 30 the last tab is reused: it becomes current and loads the start page.
    last->loadUrl(outside("/site.html?last"), false);
    QVERIFY(loaded(last, "last"));
    tabs->setCurrentTab(3);
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(tabs->count(), 30);
    QCOMPARE(current(), last);
    QVERIFY(showsAddress(last, "/client-zintra/11.0.0/download2/#/index"));
    m_browser->openUrl(outside("/site.html?thirty"), false);
    QCOMPARE(tabs->count(), 30);
    QVERIFY(showsAddress(last, "thirty"));

    // A page's new window is not limited.
    evaluate(last, QStringLiteral("window.open('%1'); true").arg(outside("/site.html?thirty-first")));
    QTRY_COMPARE_WITH_TIMEOUT(tabs->count(), 31, 15000);
    QVERIFY(loaded(current(), "thirty-first"));

    // Back to a few tabs for the rest.
    while (tabs->count() > 3)
        tabs->headContainer()->removeTab(tabs->count() - 1);
}

void CefBrowserWidgetTest::signInPrompt_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("prompt");
    const QString video = "Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, "
                          "and private content.";
    const QString shortVideo = "Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.";
    QTest::newRow("video site") << "/youtube/signin.html" << "#signin" << video;
    QTest::newRow("short-video site") << "/tiktok/signin.html" << "#top-header-login-button" << shortVideo;
    QTest::newRow("both marks: short-video") << "/youtube-tiktok/signin.html" << "#top-header-login-button" << shortVideo;
    QTest::newRow("other case: none") << "/YouTube/signin.html" << "#signin" << "";
}

void CefBrowserWidgetTest::signInPrompt()
{
    QFETCH(QString, path);
    QFETCH(QString, element);
    QFETCH(QString, prompt);
    Config::instance()->setYtTip(false);
    m_browser->openUrl(outside(path), true);
    MultiCefBrowser *page = current();
    QVERIFY(loaded(page, path));
    const QString boxText = QStringLiteral("(function(){var e = document.querySelector('%1');"
                                           "var box = e && e.lastElementChild;"
                                           "return box && box.tagName == 'DIV' ? box.firstChild.textContent + '|' "
                                           "+ box.querySelector('button').textContent + '|' + box.style.top + '|' "
                                           "+ getComputedStyle(box).backgroundColor : '';})()")
                                .arg(element);
    if (prompt.isEmpty()) {
        QTest::qWait(500);
        QCOMPARE(evaluate(page, boxText).toString(), QString());
        QCOMPARE(evaluate(page, "document.querySelectorAll('link[rel=stylesheet]').length").toInt(), 0);
        QVERIFY(!Config::instance()->isYtTip());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(Config::instance()->isYtTip(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(page, boxText).toString(), prompt + "|Log in|48px|rgb(90, 72, 243)", 10000);
    QVERIFY(evaluate(page, "document.head.querySelector('link[rel=stylesheet]').href").toString().contains(
        "/css2?family=Poppins:wght@400;500&display=swap"));
}

void CefBrowserWidgetTest::promptTextsEnterVerbatim()
{
    // A page that gets no prompt of its own.
    m_browser->openUrl(outside("/plain/signin.html?quoted"), true);
    MultiCefBrowser *page = current();
    QVERIFY(loaded(page, "quoted"));
    const QString hostile = QString::fromUtf8("Sign in's \"now\" </script>\\ \u2028 %2 %1");
    const QString button = QStringLiteral("Go '%3' \"");
    m_bridge->runJs(page->pageId(), SignInPrompt::script(SignInPrompt::VideoSite, hostile, button), false);
    const QString read = "(function(){var box = document.querySelector('#signin').lastElementChild;"
                         "return box.firstChild.textContent + '|' + box.querySelector('button').textContent;})()";
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(page, read).toString(), hostile + "|" + button, 10000);
}

void CefBrowserWidgetTest::ballNeedsMainWindow()
{
    QVERIFY(!mainWindowPointer);
    MultiCefBrowser *page = current();
    // Without a main window: no ball, and a flight is ignored.
    emit m_browser->sBallAnimation();
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<BallWd *>(top) && !top->findChild<BallWd *>());

    QWidget window;
    window.resize(800, 600);
    window.show();
    mainWindowPointer = &window;
    std::unique_ptr<CefBrowserWidget> browser = makeBrowser();
    emit browser->sBallAnimation();
    QPointer<BallWd> ball = window.findChild<BallWd *>();
    QVERIFY(ball);
    // The page flies its one ball again; the page's end deletes it.
    emit browser->sBallAnimation();
    QCOMPARE(window.findChildren<BallWd *>(), QList<BallWd *>{ball.data()});
    browser.reset();
    QVERIFY(ball.isNull());
    QVERIFY(!window.findChild<BallWd *>());
    mainWindowPointer = nullptr;
    QVERIFY(page);
}

ZINTRA_WEB_TEST_MAIN(CefBrowserWidgetTest)
#include "tst_cefbrowserwidget.moc"
