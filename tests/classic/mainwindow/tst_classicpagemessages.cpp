// The classic window's answers to its pages and to the engine, on real
// WebEngine views with the local test server as page server, the real
// engine library and the real download manager: the ready notices and the
// user information they let through, the page messages that open pages,
// views, guides, dialogs and downloads, a re-parse reply that becomes a
// download or a failure (or starts the queue again when the browser holds
// the sign-in it asks for), and pages asking for a new window.
#include "classic/downloading/downloadingwd.h"
#include "classic/home/howtodownload10.h"
#include "classic/home/musichomepage.h"
#include "classic/mainwindow/mainmidwidget.h"
#include "classic/mainwindow/mainwindow.h"

#include "account/user.h"
#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "cef/qcefcontext.h"
#include "data/datamanage.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "shell/fullframewebview.h"
#include "shell/openframewebview.h"
#include "support/framedthief.h"
#include "support/mediafiles.h"
#include "support/modalanswer.h"
#include "support/queuedsignalspy.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "support/webpages.h"
#include "update/upgradechecking.h"
#include "web/cefbridge.h"
#include "web/cefbrowserwidget.h"
#include "web/cefcookiesmanage.h"
#include "web/cefviewwidget.h"
#include "web/multicefbrowser.h"
#include "web/pagetype.h"
#include "web/tabwidget.h"
#include "web/webfunctions.h"
#include "widgets/menubutton.h"

#include "../../update/updatefixture.h"
#include "classicwindowtest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkCookie>
#include <QPushButton>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QSignalSpy>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

#include <functional>

namespace {
// Records the calls the program makes into the page and sends messages.
const QByteArray kAppPage = R"(<!doctype html><html><head><meta charset="utf-8"><script>
window.calls = [];
['searchResult', 'getUserInfo', 'hideAdult', 'userReload'].forEach(function (name) {
    window[name] = function () { window.calls.push([name].concat(Array.prototype.slice.call(arguments))); };
});
window.send = function (key, value) { CefViewClient.invokeMethod(JSON.stringify({key: key, value: value})); };
</script></head><body>page</body></html>)";
// Served at /detail.html; its title is the text the parse reply is checked to contain, and its
// address is the one used for batch and re-parse items.
const QByteArray kVideoPage = R"(<html><head><title>Detail Clip</title></head><body>
<video controls><source src="/clip.mp4" type="video/mp4"></video></body></html>)";
// Upper bound for waits that go through engine parsing, real downloads or a chain of modal steps.
constexpr int kLongWaitMs = 60000;

// Steps run one after the other, each once its condition holds, from the
// event loop: the only way to act inside a modal dialog's own loop.
class StepChain : public QObject
{
public:
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;
    // Steps run in the order they are added, and the reference return lets calls be chained.
    StepChain &then(Condition condition, Action action)
    {
        m_steps.append({std::move(condition), std::move(action)});
        return *this;
    }
    // Out of time, a modal dialog still open is closed (or `giveUp` runs),
    // so a failed step fails the test instead of holding it.
    void start(int timeoutMs, Action giveUp = Action())
    {
        // The timer ticks every 20 ms, so the budget is counted in ticks: 60000 ms gives 3000
        // ticks. A timeout under 20 ms gives 0 ticks, so the first tick that leaves a step undone
        // gives up.
        m_left = timeoutMs / 20;
        m_giveUp = std::move(giveUp);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Several steps can run in one tick when their conditions already hold. The first
            // false condition stops the pass, and later steps are not even checked until it holds.
            while (m_next < m_steps.size() && m_steps.at(m_next).first()) {
                m_steps.at(m_next).second();
                ++m_next;
            }
            // Checked after the steps ran, so a tick that finishes the last step stops the timer
            // instead of using up budget.
            if (done()) {
                m_timer.stop();
            } else if (--m_left <= 0) {
                m_timer.stop();
                // Set before `giveUp` runs, so ended() is already true whatever the callback does.
                m_gaveUp = true;
                if (m_giveUp)
                    m_giveUp();
                else if (QWidget *modal = QApplication::activeModalWidget())
                    modal->close();
            }
        });
        // The 20 ms period must match the divisor used for the tick budget.
        m_timer.start(20);
    }
    // Also true for a chain with no steps.
    bool done() const { return m_next == m_steps.size(); }
    // Done, or out of time.
    bool ended() const { return done() || m_gaveUp; }
    // Index of the first step whose condition never held; the test prints it when the chain fails.
    int reached() const { return m_next; }

private:
    // Each entry pairs a condition with the action that runs once it holds.
    QList<QPair<Condition, Action>> m_steps;
    QTimer m_timer;
    Action m_giveUp;
    bool m_gaveUp = false;
    int m_next = 0;
    int m_left = 0;
};
} // namespace

// Builds on ClassicWindowTest for the window, the middle area, the index view, the local server
// and the sendFromPage/flushMessages helpers used throughout.
class ClassicPageMessagesTest : public ClassicWindowTest
{
    Q_OBJECT

private:
    // Reads the page's window.calls as JSON and keeps the entries whose first element is `name`.
    // Each entry is [name, arg1, ...], so at(1) is the first argument. If the page's answer is not
    // a JSON array, the result is empty.
    QJsonArray calls(CefViewWidget *view, const QString &name)
    {
        const QJsonArray all =
            QJsonDocument::fromJson(testsupport::evaluateInPage(view, "JSON.stringify(window.calls)").toString().toUtf8())
                .array();
        QJsonArray named;
        for (const QJsonValue &call : all)
            if (call.toArray().first().toString() == name)
                named.append(call);
        return named;
    }
    // Makes a view of the given page type at the server's client path.
    CefViewWidget *ownView(int pageType)
    {
        return ClassicWindowTest::ownView(m_server.url("/client-zintra/11.0.0/extra/").toString(), pageType);
    }
    // Finds the site browser tab whose address matches exactly. Tabs that are not MultiCefBrowser
    // are skipped. Returns nullptr when none matches, which the tests use both to wait for a tab
    // and to prove there is none.
    MultiCefBrowser *tabShowing(const QString &address) const
    {
        CefBrowserWidget *browser = mid()->siteBrowser();
        for (int i = 0; i < browser->tabWidget()->count(); ++i) {
            auto *tab = qobject_cast<MultiCefBrowser *>(browser->tabWidget()->getTabWidget(i));
            if (tab && tab->address() == address)
                return tab;
        }
        return nullptr;
    }

private slots:
    // Each stage returns early on failure, because the later ones need the server and the window
    // the earlier ones set up.
    void initTestCase()
    {
        startServerAndWebEngine(kAppPage);
        if (QTest::currentTestFailed())
            return;
        // The video page backs the detail, batch and re-parse tests.
        m_server.route("/detail.html", HttpResponse::text(kVideoPage, "text/html"));
        openWindow();
        if (QTest::currentTestFailed())
            return;
        // The index view must have loaded before tests send messages from it or read its
        // window.calls.
        QVERIFY(testsupport::loadPage(indexView(), indexView()->url()));
    }
    void cleanupTestCase() { closeAll(); }

    // Each ready notice marks its page ready; the search page gets the
    // pending keyword again, and the sites page the user information that
    // waited for it: the signed-in user's own, "{}" once signed out.
    void readyNoticesLetWaitingWorkThrough()
    {
        // The user singleton is shared with the window, so the states set here reach the window's
        // own handlers.
        User *user = User::instance();
        // The sign-in attempt at start offered "{}" before any page was ready.
        QTRY_VERIFY_WITH_TIMEOUT(!user->userInfoJson().isEmpty(), 10000);
        // Before any ready notice, the sites page is not ready and no user information has been
        // delivered.
        QVERIFY(!WebFunctions::isSitesPageReady());
        QVERIFY(calls(indexView(), "getUserInfo").isEmpty());

        // Both notices are sent, but only the sites notice releases the waiting user information,
        // so exactly one getUserInfo call is expected.
        sendFromPage(indexView(), "home_page_ready");
        sendFromPage(indexView(), "sites_page_ready");
        QTRY_COMPARE_WITH_TIMEOUT(calls(indexView(), "getUserInfo").size(), 1, 10000);
        QVERIFY(WebFunctions::isHomePageReady());
        QVERIFY(WebFunctions::isSitesPageReady());
        // No one is signed in yet, so the first delivery is an empty object.
        QCOMPARE(calls(indexView(), "getUserInfo").first().toArray().at(1).toObject(), QJsonObject());
        // The main window's own answer to the same notice.
        QTRY_COMPARE_WITH_TIMEOUT(calls(indexView(), "hideAdult").size(), 1, 10000);

        // Compared field by field with what the page receives once signed in.
        const QJsonObject info{{"email", "ada@mail.example"}, {"username", "Ada"}, {"token", "tok"}};
        const QString infoText = QString::fromUtf8(QJsonDocument(info).toJson());
        // The state is set before the signal is emitted because the handler reads it when it
        // decides what to offer.
        user->setUserState(USER_SIGNED_IN);
        emit user->sUserInfo(infoText);
        // Signed in, the page gets a second call that carries the full information.
        QTRY_COMPARE_WITH_TIMEOUT(calls(indexView(), "getUserInfo").size(), 2, 10000);
        QCOMPARE(calls(indexView(), "getUserInfo").last().toArray().at(1).toObject(), info);
        // Signed out, no page sees the account any more.
        user->setUserState(USER_SIGNED_OUT);
        emit user->sUserInfo(infoText);
        QTRY_COMPARE_WITH_TIMEOUT(calls(indexView(), "getUserInfo").size(), 4, 10000);
        const QJsonArray offered = calls(indexView(), "getUserInfo");
        // Starts at 2 so only the deliveries made after sign-out are checked.
        for (int i = 2; i < offered.size(); ++i)
            QCOMPARE(offered.at(i).toArray().at(1).toObject(), QJsonObject());

        // The search page is a separate view, so its ready flag and calls are its own.
        CefViewWidget *search = ownView(PAGE_SEARCH);
        QVERIFY(testsupport::loadPage(search, search->url()));
        // While the search page is not ready, the keyword is delivered once and kept pending.
        mid()->onSearchKeyword("two words");
        QTRY_COMPARE_WITH_TIMEOUT(calls(search, "searchResult").size(), 1, 10000);
        QVERIFY(!WebFunctions::isSearchPageReady());
        // The ready notice sends the pending keyword again, which is why the count goes from 1 to
        // 2.
        sendFromPage(search, "search_page_ready");
        QTRY_COMPARE_WITH_TIMEOUT(calls(search, "searchResult").size(), 2, 10000);
        QCOMPARE(calls(search, "searchResult").last().toArray().at(1).toString(), QStringLiteral("two words"));
        QVERIFY(WebFunctions::isSearchPageReady());
        // The view came from ownView and is deleted here. Returning home leaves the window as the
        // next test expects.
        delete search;
        mid()->onSwitchToPage(MainMidWidget::PageHome, false);
    }

    void pageMessagesSwitchPages_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("recorded");
        // "to-page" shows the to-page view and records nothing in the visit list.
        QTest::newRow("to-page") << "to-page" << "mid_topage_wd" << false;
        // With no framed page open, "page-close" goes back: home shows and PageHome is recorded.
        QTest::newRow("page-close without a framed page") << "page-close" << "mid_home_page" << true;
    }
    void pageMessagesSwitchPages()
    {
        QFETCH(QString, key);
        QFETCH(QString, shown);
        QFETCH(bool, recorded);
        MainMidWidget *area = mid();
        // Starts on the downloading page so the switch can be seen (it must be hidden afterwards).
        area->onSwitchToPage(MainMidWidget::PageDownloading, false);
        // visitList() returns a const reference, so it is cast to clear it. That way, whatever the
        // list holds afterwards came from this message alone.
        const_cast<QVector<int> &>(area->visitList()).clear();
        // Cleared so that a true value after "page-close" shows the message set it.
        WebFunctions::setSearchPageReady(false);
        // The query carries the row's key, so each row asks for a different address.
        const QString link = m_server.url("/site.html?from=" + key).toString();
        sendFromPage(indexView(), key, QJsonObject{{"link", link}});
        QTRY_VERIFY_WITH_TIMEOUT(area->pageWidget(shown)->isVisible(), 10000);
        QVERIFY(!area->pageWidget("mid_downloadingwd")->isVisible());
        QCOMPARE(area->visitList().isEmpty(), !recorded);
        if (key == "to-page") {
            QVERIFY(area->menuButton(MainMidWidget::PageSearch)->isChecked());
            // The to-page view must exist before its address can be compared.
            QVERIFY(area->toPageView());
            QTRY_COMPARE_WITH_TIMEOUT(area->toPageView()->url(), link, 10000);
        } else {
            // The last visit recorded is home, the page "page-close" went back to.
            QCOMPARE(area->visitList().last(), int(MainMidWidget::PageHome));
            QVERIFY(WebFunctions::isSearchPageReady());
        }
        // Resets the shown page so the next row starts the same way.
        area->onSwitchToPage(MainMidWidget::PageHome, false);
    }

    // The view "to-page" opens is made with clipboard access, which a frame
    // of another site inside one of our pages shared.
    void toPageFrameGetsNoClipboard()
    {
        // A second server gives a different origin for the embedded frame.
        TestHttpServer outsideSite;
        QVERIFY(outsideSite.start());
        // FramedThief serves a page on the main server that frames the outside site; verifyShutOut
        // runs the clipboard check on the view.
        FramedThief thief(m_server, outsideSite);
        sendFromPage(indexView(), "to-page", QJsonObject{{"link", thief.pageUrl()}});
        // Waits for the to-page view to exist and to show the thief's page.
        QTRY_VERIFY_WITH_TIMEOUT(mid()->toPageView() && mid()->toPageView()->url() == thief.pageUrl(), 10000);
        thief.verifyShutOut(mid()->toPageView(), true);
        mid()->onSwitchToPage(MainMidWidget::PageHome, false);
    }

    // Full screen follows the page only while the site browser shows.
    void fullscreenAndCloseFollowTheSiteBrowser()
    {
        // A site of its own: the program's pages get no parse button.
        const QString link = QStringLiteral("http://localhost:%1/site.html?from=fullscreen").arg(m_server.port());
        // new_tab is sent as a string, the way a page sends it.
        sendFromPage(indexView(), "openBrowser", QJsonObject{{"link", link}, {"new_tab", "true"}});
        QTRY_VERIFY_WITH_TIMEOUT(tabShowing(link), 10000);
        MultiCefBrowser *tab = tabShowing(link);
        // Until the tab's page reports its address there is nothing to fill.
        QTRY_VERIFY_WITH_TIMEOUT(tab->parseButton()->isVisibleTo(tab) && !tab->isBlank(), 10000);
        // The parse button disappearing is how the test sees that the page fills the view.
        sendFromPage(indexView(), "fullscreen");
        QTRY_VERIFY_WITH_TIMEOUT(!tab->parseButton()->isVisibleTo(tab), 10000);
        // "close" brings the normal layout back.
        sendFromPage(indexView(), "close");
        QTRY_VERIFY_WITH_TIMEOUT(tab->parseButton()->isVisibleTo(tab), 10000);
        // Asked while another page shows, it is not kept for later: back
        // in the site browser, the next ask still fills the view.
        mid()->onSwitchToPage(MainMidWidget::PageHome, false);
        // flushMessages makes sure this ask is handled while home still shows, before the switch
        // back.
        sendFromPage(indexView(), "fullscreen");
        flushMessages();
        mid()->onSwitchToPage(MainMidWidget::PageBrowse, false);
        // The earlier ask left no trace, so the button is still there.
        QTRY_VERIFY_WITH_TIMEOUT(tab->parseButton()->isVisibleTo(tab), 10000);
        sendFromPage(indexView(), "fullscreen");
        QTRY_VERIFY_WITH_TIMEOUT(!tab->parseButton()->isVisibleTo(tab), 10000);
        sendFromPage(indexView(), "close");
        QTRY_VERIFY_WITH_TIMEOUT(tab->parseButton()->isVisibleTo(tab), 10000);
        mid()->onSwitchToPage(MainMidWidget::PageHome, false);
    }

    // The guide's help link must open the help center in the to-page view.
    void downloadGuideLeadsToTheHelpCenter()
    {
        sendFromPage(indexView(), "download-guide");
        HowToDownload10 *guide = nullptr;
        // The assignment inside the condition keeps the guide that was found for the steps that
        // follow.
        QTRY_VERIFY_WITH_TIMEOUT((guide = mid()->findChild<HowToDownload10 *>()) && guide->isVisible(), 10000);
        QVERIFY(guide->findChild<QLabel *>("stillHaveQuestionLabel")->text().contains("Have question?"));
        // Emits the signal directly, standing in for a click on the guide.
        emit guide->sOpenHelpCenter();
        // Checked without waiting: the switch happens inside the signal's handling.
        QVERIFY(mid()->pageWidget("mid_topage_wd")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(mid()->toPageView()->url().startsWith(m_server.baseUrl()), 10000);
        guide->close();
        // close() alone may only hide it, so the guide is deleted here.
        delete guide;
        mid()->onSwitchToPage(MainMidWidget::PageHome, false);
    }

    void checkUpdateOpensTheCheckOverTheWindow()
    {
        // The manifest comes only over https from the update host; the
        // running version keeps the answer a plain "up to date".
        UpdateChannel channel;
        // A local update channel stands in for the update host.
        QVERIFY(channel.start());
        // The manifest names the running version, so the check ends as "up to date" rather than
        // offering an upgrade.
        channel.server().route(kManifestRoute,
                               HttpResponse::json(updatetest::manifest(AppInfo::instance()->version())));
        // Points every service at the local server, then sends the script server and the Linux
        // manifest path to the update channel.
        QJsonObject urls = testsupport::useServersAt(m_server.baseUrl());
        urls.insert("jsServer", channel.server().baseUrl());
        urls.insert("upgradeJsonLinux", kManifestRoute);
        setAppUrlJson(urls);
        // Restores the service addresses when the test leaves, even after a failed check returns
        // early.
        const auto restore = qScopeGuard([this] { testsupport::useServersAt(m_server.baseUrl()); });
        QWidget *parent = nullptr;
        // Registered before the message, because the dialog runs its own loop. The callback
        // records the parent and closes the dialog.
        whenModal<UpgradeChecking>(this, [&](UpgradeChecking *checking) {
            parent = checking->parentWidget();
            checking->reject();
        }, 10000);
        sendFromPage(indexView(), "check-update");
        // Waits longer than the modal hook's own 10 s so that the hook can act first.
        QTRY_COMPARE_WITH_TIMEOUT(parent, static_cast<QWidget *>(m_window), 15000);
    }

    // A framed page opens 1200 ms after its message; "page-close" goes back
    // inside it, "user-renovate" with close shuts it. An address too short
    // to be a page, sent first, opens nothing: the first frame is the page's.
    void framedPageOpensGoesBackAndCloses()
    {
        // Both addresses are under the client path; the second exists only to give the frame a
        // history to go back through.
        const QString first = m_server.url("/client-zintra/11.0.0/frame-a").toString();
        const QString second = m_server.url("/client-zintra/11.0.0/frame-b").toString();
        // QPointer, because the frame deletes itself once its run ends.
        QPointer<OpenFrameWebview> frame;
        QString opened;
        bool topLevel = false;
        bool stored = false;
        StepChain steps;
        // The condition also captures the active modal frame for the steps that follow.
        steps.then([&] { return frame = qobject_cast<OpenFrameWebview *>(QApplication::activeModalWidget()); },
                   [&] {
                       // Recorded inside the modal loop, where the frame is still alive.
                       topLevel = frame->isWindow() && !frame->parentWidget();
                       stored = mid()->frameView() == frame;
                   })
            .then([&] { return frame && frame->view() && frame->view()->isLoaded(); },
                  [&] {
                      opened = frame->view()->url();
                      // Navigating to the second address gives "page-close" a page to go back
                      // from.
                      frame->view()->navigateToUrl(second);
                  })
            .then([&] { return frame && frame->view()->url() == second && frame->view()->isLoaded(); },
                  [&] { sendFromPage(indexView(), "page-close"); })
            .then([&] { return frame && frame->view()->url() == first; },
                  [&] { sendFromPage(indexView(), "user-renovate", QJsonObject{{"close", true}}); })
            // Left open, the frame would hold the test in its modal loop;
            // closed, it is deleted once its run ends.
            .then([&] { return frame.isNull() || !frame->isVisible(); }, [] {});
        // The chain runs from the timer, so it must start before the messages whose handling opens
        // the modal frame.
        steps.start(kLongWaitMs);
        // Too short to be a page, so this message opens nothing, and the first frame to appear is
        // the one for `first`.
        sendFromPage(indexView(), "page-frame", QJsonObject{{"url", "http://a"}});
        sendFromPage(indexView(), "page-frame", QJsonObject{{"url", first}});
        QTRY_VERIFY_WITH_TIMEOUT(steps.ended(), kLongWaitMs);
        // On failure, prints how many steps ran.
        QVERIFY2(steps.done(), qPrintable(QString::number(steps.reached())));
        QCOMPARE(opened, first);
        QVERIFY(topLevel);
        QVERIFY(stored);
        // Once the frame has closed, the home page shows again.
        QVERIFY(mid()->homePage()->isVisible());
    }

    // Framed pages, framed or transparent, opened and closed again and
    // again: each frame and its view are deleted when the page closes, and
    // the bridge reaches none of their views.
    void framedPagesReleaseTheirViews_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::newRow("framed") << false;
        QTest::newRow("transparent") << true;
    }
    void framedPagesReleaseTheirViews()
    {
        QFETCH(bool, transparent);
        // Same address in every round, so the rounds differ only in the frames they create.
        const QString url = m_server.url("/client-zintra/11.0.0/frame-c").toString();
        // The bridge is asked at the end whether it still reaches any of the views.
        CefBridge *bridge = CefBridge::instance();
        QList<QPointer<OpenFrameWebview>> frames;
        QList<QPointer<CefViewWidget>> views;
        QList<int> pageIds;
        // Keeps each frame only once, together with its view and page id. These are recorded now
        // because both are gone by the time of the checks.
        const auto keep = [&](OpenFrameWebview *frame) {
            if (!frame || frames.contains(frame))
                return;
            frames << frame;
            views << frame->view();
            pageIds << frame->view()->pageId();
        };
        // Closes the frame that runs, once it shows; the transparent road
        // also keeps a hidden frame, the one the area stores.
        QTimer closer;
        // openFrame blocks in the frame's modal run, so this timer closes each visible frame as
        // soon as it has a view.
        connect(&closer, &QTimer::timeout, this, [&] {
            for (QWidget *widget : QApplication::allWidgets()) {
                auto *frame = qobject_cast<OpenFrameWebview *>(widget);
                if (!frame || !frame->isVisible() || !frame->view())
                    continue;
                // On the transparent road, the area also stores a hidden frame, which is kept so
                // its release is checked too.
                keep(mid()->frameView());
                keep(frame);
                // Rejecting ends the modal run, and openFrame returns.
                frame->reject();
            }
        });
        closer.start(10);
        const int rounds = 3;
        // Each call returns only after the closer has rejected its frame.
        for (int i = 0; i < rounds; ++i)
            mid()->openFrame(url, transparent);
        closer.stop();
        // One frame per round when framed, two when transparent: 3 or 6.
        QCOMPARE(frames.size(), rounds * (transparent ? 2 : 1));
        for (int i = 0; i < frames.size(); ++i) {
            QVERIFY(frames.at(i).isNull());
            QVERIFY(views.at(i).isNull());
            QVERIFY(!bridge->appView(pageIds.at(i), kNoPageId));
        }
        // Besides the per-page checks, no view with the frame page type may remain.
        QVERIFY(!bridge->appView(kNoPageId, PAGE_FRAME));
        QVERIFY(!mid()->frameView());
    }

    void saveInfoAsksWhereAndDownloads_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<bool>("asked");
        // A web link with a chosen file: the picker is asked and the file is downloaded.
        QTest::newRow("chosen file") << "/clip.mp4?save=chosen" << true << true;
        // A web link where the picker is cancelled: it is asked, but nothing is fetched.
        QTest::newRow("cancelled") << "/clip.mp4?save=cancelled" << false << true;
        // A file link: the picker is never asked and nothing is fetched.
        QTest::newRow("not a web link") << "file:///etc/hostname" << true << false;
    }
    void saveInfoAsksWhereAndDownloads()
    {
        QFETCH(QString, link);
        QFETCH(bool, choose);
        QFETCH(bool, asked);
        // Relative links become server addresses; the file link stays as it is.
        const QString url = link.startsWith('/') ? m_server.url(link).toString() : link;
        // A hash of the link makes each row's target file different.
        const QString target = QDir::homePath() + "/saved-" + QString::number(qHash(link)) + ".jpg";
        QString proposed;
        bool pickerAsked = false;
        // Replaces the save dialog. It records whether it was asked for the middle area and what
        // name was proposed, and returns the target, or an empty string to stand for a cancel.
        MainMidWidget::setFilePicker([&](QWidget *parent, const QString &name) {
            pickerAsked = parent == mid();
            proposed = name;
            return choose ? target : QString();
        });
        m_server.clearRequests();
        sendFromPage(indexView(), "save-info", QJsonObject{{"url", url}});
        // The message is fully handled before the picker's record is read.
        flushMessages();
        QCOMPARE(pickerAsked, asked);
        if (asked)
            QCOMPARE(proposed, QStringLiteral("clip.mp4"));
        if (choose && asked) {
            // The saved bytes must equal the clip the server serves.
            QTRY_VERIFY_WITH_TIMEOUT(testsupport::readFile(target) == m_clip, kLongWaitMs);
        } else {
            // Gives a wrongly started download time to reach the server before counting requests.
            QTest::qWait(300);
            QCOMPARE(m_server.requestCount("/clip.mp4"), 0);
            QVERIFY(!QFileInfo::exists(target));
        }
        // Puts back a picker that always cancels, so later saves write nothing.
        MainMidWidget::setFilePicker([](QWidget *, const QString &) { return QString(); });
    }

    // "detail-url" parses the page's address with the current page (the
    // site browser counting as -1) and the index a page gave before.
    void detailUrlParsesWithPageAndIndex_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("page");
        // Each row pairs the page shown with the page number the reply must report.
        QTest::newRow("search page") << int(MainMidWidget::PageSearch) << 2;
        QTest::newRow("site browser") << int(MainMidWidget::PageBrowse) << -1;
    }
    void detailUrlParsesWithPageAndIndex()
    {
        QFETCH(int, current);
        QFETCH(int, page);
        mid()->onSwitchToPage(current, false);
        // The bridge must report the new page before the parse starts, because the parse reads the
        // current page.
        QTRY_COMPARE(CefBridge::instance()->currentPageId(), current);
        // Records the engine's parse replies; they may arrive well after the message.
        QueuedSignalSpy replies(Spindralutil::instance(), &Spindralutil::sParseUtubedlUrl);
        m_server.clearRequests();
        const QString tag = QString::number(current);
        // The index is sent first so that the detail parse picks up 7.
        sendFromPage(indexView(), "download-index", QJsonObject{{"index", 7}});
        // The query holds the row's tag followed by a percent-encoded suffix, and the fetch check
        // looks only at the prefix.
        sendFromPage(indexView(), "detail-url",
                     QJsonObject{{"url", m_server.url("/detail.html").toString() + "?row=" + tag + "%C3%A9"}});
        QTRY_VERIFY_WITH_TIMEOUT(!replies.isEmpty(), kLongWaitMs);
        // Reply arguments: 1 is the HTTP status, 2 the parsed text, 3 the page, 4 the index.
        QCOMPARE(replies.first().at(1).toInt(), 200);
        QCOMPARE(replies.first().at(3).toInt(), page);
        QCOMPARE(replies.first().at(4).toInt(), 7);
        QVERIFY2(replies.first().at(2).toString().contains("Detail Clip"), qPrintable(replies.first().at(2).toString()));
        bool fetched = false;
        for (const RecordedRequest &request : m_server.requests("/detail.html"))
            fetched = fetched || request.url.query().startsWith("row=" + tag);
        QVERIFY(fetched);
        mid()->onSwitchToPage(MainMidWidget::PageHome, false);
    }

    void batchDownloadMessageQueuesTheBatch()
    {
        DataManage *downloads = DataManage::instance();
        // The ball animation must play once for the whole batch, not once per entry.
        QSignalSpy ball(downloads, QOverload<QPoint>::of(&DataManage::sShowBallAnimation));
        QueuedSignalSpy inserted(downloads, &DataManage::sInsertLibraryItem);
        QJsonArray entries;
        // Two entries, each pointing at a different detail address.
        for (int i = 1; i <= 2; ++i)
            entries.append(QJsonObject{{"checkedTitle", QString("Batch %1").arg(i)},
                                       {"checkedUrl", m_server.url(QString("/detail.html?batch=%1").arg(i)).toString()},
                                       {"checkedType", "video"},
                                       {"checkedQuality", "720p"},
                                       {"checkedExt", "mp4"}});
        // "allPause" set to "yes" makes every inserted item start paused.
        sendFromPage(indexView(), "batch-download", QJsonObject{{"url", entries}, {"allPause", "yes"}});
        QTRY_COMPARE_WITH_TIMEOUT(inserted.size(), 2, kLongWaitMs);
        // Checked after both items arrived, so any per-item animation would have shown by now.
        QCOMPARE(ball.count(), 1);
        QVector<int> ids;
        for (const QList<QVariant> &args : qAsConst(inserted)) {
            const LibraryItemPtr item = args.at(0).value<LibraryItemPtr>();
            QVERIFY(item->title.startsWith("Batch "));
            QVERIFY(item->isPaused());
            ids << item->fileId;
        }
        // Waits for the batch to end before its items are removed.
        QTRY_VERIFY_WITH_TIMEOUT(!downloads->isBatchDownloading(), kLongWaitMs);
        downloads->removeDownloadingItems(ids);
    }

    // The page opens laid over the window's own area, and the message's
    // handling waits for it to close; only web pages open.
    void popPageOpensOverTheWindow()
    {
        // A web page under the client path, so the overlay must open it.
        const QString link = m_server.url("/client-zintra/11.0.0/pop").toString();
        QString shown;
        QWidget *parent = nullptr;
        QRect area;
        QPointer<FullFrameWebview> page;
        // Returns the window's overlay page only while it is visible, so a hidden leftover does
        // not count.
        const auto overlay = [this] {
            FullFrameWebview *found = m_window->findChild<FullFrameWebview *>();
            return found && found->isVisible() ? found : nullptr;
        };
        StepChain steps;
        steps.then([&] {
            page = overlay();
            // The overlay counts as shown only once its view has an address to compare.
            return page && page->view() && !page->view()->url().isEmpty();
        }, [&] {
            parent = page->parentWidget();
            area = page->geometry();
            shown = page->view()->url();
            // Rejecting ends the overlay's modal run, which ends the message's handling.
            page->reject();
        });
        // Out of time, rejects the overlay itself rather than closing whatever modal widget is
        // active.
        steps.start(kLongWaitMs, [&] {
            if (FullFrameWebview *open = overlay())
                open->reject();
        });
        sendFromPage(indexView(), "to-pop-page", QJsonObject{{"link", link}});
        QTRY_VERIFY_WITH_TIMEOUT(steps.ended(), kLongWaitMs);
        QVERIFY(steps.done());
        QCOMPARE(shown, link);
        QCOMPARE(parent, static_cast<QWidget *>(m_window));
        // Only the size is compared with the window's content area.
        QCOMPARE(area.size(), m_window->contentGeometry().size());
        QTRY_VERIFY(!overlay());

        // The overlay would run inside the message's handling, before the
        // next message is handled.
        bool opened = false;
        QTimer watch;
        // Polls every 5 ms, because a refused link would otherwise show and close an overlay
        // unseen.
        connect(&watch, &QTimer::timeout, this, [&] {
            if (FullFrameWebview *open = overlay()) {
                opened = true;
                open->reject();
            }
        });
        watch.start(5);
        sendFromPage(indexView(), "to-pop-page", QJsonObject{{"link", "javascript:alert(1)"}});
        // The overlay would open inside this handling, so once the flush returns, any overlay has
        // already run.
        flushMessages();
        QVERIFY(!opened);
    }

    // The engine's answer to a re-parse: a download task for the item it
    // names, or the item marked failed with the reason, never both, and
    // the download counted once.
    void reparseReplyBecomesATaskOrAFailure_data()
    {
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("downloads");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("redirect");
        // Builds a reply that carries an error code, a sign-in address and a source address, with
        // the item id left as a placeholder.
        const auto failure = [](const QString &code) {
            return QString::fromUtf8(QJsonDocument(QJsonObject{
                {"ext", ""},
                {"param", "@ID@"},
                {"downloadInfo", QJsonObject{{"code", QJsonObject{{"error", code},
                                                                   {"redirect_url", "https://login.example/in"},
                                                                   {"source_url", "https://site.example/v"}}}}}})
                                         .toJson(QJsonDocument::Compact));
        };
        // A valid task: an m3u8 link on the local server, named "Re-parsed", with placeholders for
        // the item id and the server address.
        const QString task = QString::fromUtf8(
            QJsonDocument(QJsonObject{{"ext", "m3u8"},
                                      {"param", "@ID@"},
                                      {"name", "Re-parsed"},
                                      {"downloadInfo", QJsonObject{{"bit", 2},
                                                                   {"video", QJsonObject{{"link", "@SERVER@/list.m3u8"},
                                                                                         {"quality", 720}}}}}})
                .toJson(QJsonDocument::Compact));
        // A task turns into a download, and the item keeps status 200.
        QTest::newRow("task") << 200 << task << true << 200 << "";
        // An HTTP 500 fails the item with that status.
        QTest::newRow("refused by the site") << 500 << "42" << false << 500 << "";
        // The sign-in error fails the item and keeps the sign-in address.
        QTest::newRow("sign-in needed") << 200 << failure("10003") << false << 10003 << "https://login.example/in";
        // Any other error fails the item with its code, but leaves the redirect empty.
        QTest::newRow("other error") << 200 << failure("20001") << false << 20001 << "";
        // A reply that is not JSON leaves the item preparing, with no status (0).
        QTest::newRow("no JSON") << 200 << "<html>busy</html>" << false << 0 << "";
    }
    void reparseReplyBecomesATaskOrAFailure()
    {
        QFETCH(int, httpCode);
        QFETCH(QString, reply);
        QFETCH(bool, downloads);
        QFETCH(int, status);
        QFETCH(QString, redirect);
        DataManage *manager = DataManage::instance();
        // A downloading video item waiting for a page, to stand for the entry the re-parse belongs
        // to.
        const LibraryItemPtr item = manager->insertLibrary(
            QString(), QString(), 720, 0, 0, "Waiting for a page", 0, QString(), QString(),
            m_server.url("/detail.html?reparse").toString(), "mp4", StoragePath::instance()->globalLocation(false),
            FILE_TYPE_DOWNLOADING | FILE_TYPE_VIDEO, 0, QString(), false, QString());
        QVERIFY(item);
        // Removes the item even when a check fails part-way.
        auto cleanup = qScopeGuard([&] { manager->removeDownloadingItems({item->fileId}); });
        item->setProgressState(PROGRESS_STATE_PREPARING);
        // Static, so each row gets a fresh id (987001, 987002, ...) and cannot pick up a previous
        // row's registration.
        static int requestId = 987000;
        ++requestId;
        item->setReparseId(requestId);
        // Registering maps the request id to the item, so the reply can find it.
        manager->registerReparseItem(requestId, item);
        m_server.clearRequests();
        // QString::replace works in place, so `reply` now names the real item and server.
        reply.replace("@ID@", QString::number(item->fileId)).replace("@SERVER@", m_server.baseUrl());

        // Emitted directly; the checks right after rely on the reply being handled inside the
        // emit.
        emit Spindralutil::instance()->sRequestFromRemoteWwebServer(requestId, httpCode, reply);
        // Every kind of reply clears the item's pending re-parse.
        QVERIFY(!item->hasReparseRequest());
        if (downloads) {
            QCOMPARE(item->downloadUrl, m_server.url("/list.m3u8").toString());
            QCOMPARE(item->title, QStringLiteral("Re-parsed"));
            // The stream kind is added once.
            QVERIFY(item->isM3u8());
            QVERIFY(!item->isMpd());
            QVERIFY(item->isVideo());
            // A download reports itself to the server's record path.
            QVERIFY(m_server.waitForRequests(1, kLongWaitMs, "/downloadRecord"));
        } else if (status != 0) {
            QCOMPARE(item->progressState(), int(PROGRESS_STATE_FAILED));
            QCOMPARE(item->statusCode(), status);
            QCOMPARE(item->redirectUrl, redirect);
        } else {
            QCOMPARE(item->progressState(), int(PROGRESS_STATE_PREPARING));
        }
        // Only a download is counted, and only once.
        QTest::qWait(300);
        // After the wait, a download has recorded exactly once and no other reply has recorded at
        // all.
        QCOMPARE(m_server.requestCount("/downloadRecord"), downloads ? 1 : 0);
    }

    // A reply that asks for sign-in on a site the browser is already signed
    // in to starts the queue's waiting items again at once.
    void signInHeldByTheBrowserRestartsTheQueue_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("restarted");
        // The first source is on the domain the login cookie below is set for; the second is not.
        QTest::newRow("browser signed in") << "https://www.youtube.com/watch?v=1" << true;
        QTest::newRow("browser not signed in") << "https://vimeo.com/1" << false;
    }
    void signInHeldByTheBrowserRestartsTheQueue()
    {
        QFETCH(QString, source);
        QFETCH(bool, restarted);
        // A login cookie for that domain, held by the WebEngine profile.
        QNetworkCookie login("SID", "sid-value");
        login.setDomain(".youtube.com");
        login.setPath("/");
        // The cookie store works asynchronously, hence the wait that follows.
        QCefContext::profile()->cookieStore()->setCookie(login);
        QString cookies;
        // The cookie manager must see the cookie before the reply arrives.
        QTRY_VERIFY_WITH_TIMEOUT(CefCookiesManage::instance()->getSiteLoginCookies("https://www.youtube.com/", cookies),
                                 10000);

        DataManage *manager = DataManage::instance();
        const LibraryItemPtr item = manager->insertLibrary(
            QString(), QString(), 720, 0, 0, "Waiting for a sign-in", 0, QString(), QString(),
            m_server.url("/detail.html?signin").toString(), "mp4", StoragePath::instance()->globalLocation(false),
            FILE_TYPE_DOWNLOADING | FILE_TYPE_VIDEO, 0, QString(), false, QString());
        QVERIFY(item);
        auto cleanup = qScopeGuard([&] { manager->removeDownloadingItems({item->fileId}); });
        // In the queue's list, as a new download is.
        emit manager->sInsertLibraryItem(item);
        QVERIFY(mid()->findChild<DownloadingWd *>()->findRow(item->fileId));
        item->setProgressState(PROGRESS_STATE_PREPARING);
        static int requestId = 988000;
        ++requestId;
        item->setReparseId(requestId);
        // Registered under a fresh id, as in the re-parse test.
        manager->registerReparseItem(requestId, item);
        const QJsonObject reply{
            {"ext", ""},
            {"param", QString::number(item->fileId)},
            {"downloadInfo", QJsonObject{{"code", QJsonObject{{"error", "10003"},
                                                               {"redirect_url", "https://login.example/in"},
                                                               {"source_url", source}}}}}};
        emit Spindralutil::instance()->sRequestFromRemoteWwebServer(
            requestId, 200, QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)));
        // The item keeps the sign-in status in both rows.
        QCOMPARE(item->statusCode(), 10003);
        // Tested as a flag: failed only when the browser holds no sign-in for the source.
        QCOMPARE(bool(item->progressState() & PROGRESS_STATE_FAILED), !restarted);
    }

    // A page's new window opens as a tab of the site browser while the
    // window is in front, else in a framed page of its own; only web pages.
    void newWindowRequests_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("opens");
        // The window in front: the request opens as a site browser tab.
        QTest::newRow("window in front") << "/site.html?window=front" << true << "tab";
        // The window behind: the request opens as a top-level framed page.
        QTest::newRow("window behind") << "/site.html?window=behind" << false << "frame";
        // Not a web page: nothing opens.
        QTest::newRow("local file") << "file:///etc/passwd" << true << "";
    }
    void newWindowRequests()
    {
        QFETCH(QString, link);
        QFETCH(bool, active);
        QFETCH(QString, opens);
        // Server-relative links become full addresses; the file link is used as it is.
        const QString url = link.startsWith('/') ? m_server.url(link).toString() : link;
        // Starts from home so that a tab switch, or its absence, shows.
        mid()->onSwitchToPage(MainMidWidget::PageHome, false);
        // Used only to take activation away from the main window.
        QWidget other;
        if (active) {
            // Other programs on the shared display can take the focus back.
            QTRY_VERIFY_WITH_TIMEOUT((m_window->activateWindow(), m_window->isActiveWindow()), 30000);
        } else {
            other.resize(200, 100);
            other.show();
            other.activateWindow();
            // Waits until the window manager has moved activation to the other window.
            QTRY_VERIFY(!m_window->isActiveWindow());
        }
        // The framed page runs while the request is handled; a refused
        // request opens nothing then.
        QString framed;
        bool frameTopLevel = false;
        QPointer<OpenFrameWebview> frame;
        StepChain steps;
        // Captures the framed page and closes it inside its modal run, recording its address and
        // whether it is top-level.
        steps.then([&] {
            frame = qobject_cast<OpenFrameWebview *>(QApplication::activeModalWidget());
            return frame && frame->view() && !frame->view()->url().isEmpty();
        }, [&] {
            framed = frame->view()->url();
            frameTopLevel = frame->isWindow() && !frame->parentWidget();
            frame->reject();
        });
        // Started before the request, because the framed page opens while it is handled.
        steps.start(kLongWaitMs);
        QRect rect;
        QCefSetting settings;
        // Emitted directly, as the bridge would for a page asking for a foreground tab.
        emit CefBridge::instance()->sNewAppBrowser(QString(), url, QString(), QCefView::NewForegroundTab, rect, settings);
        if (opens == "tab") {
            QTRY_VERIFY_WITH_TIMEOUT(tabShowing(url), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(mid()->pageWidget("mid_siteswd")->isVisible(), 10000);
            // Opening the tab records the site browser as the last visited page.
            QCOMPARE(mid()->visitList().last(), int(MainMidWidget::PageBrowse));
            QVERIFY(framed.isEmpty());
        } else if (opens == "frame") {
            QCOMPARE(framed, url);
            QVERIFY(frameTopLevel);
            QVERIFY(!tabShowing(url));
            // Framed or refused, the window stays on home.
            QVERIFY(mid()->homePage()->isVisible());
        } else {
            QVERIFY(framed.isEmpty());
            QVERIFY(!tabShowing(url));
            QVERIFY(mid()->homePage()->isVisible());
        }
        // Returns home for the next row.
        mid()->onSwitchToPage(MainMidWidget::PageHome, false);
    }
};

ZINTRA_WEB_TEST_MAIN(ClassicPageMessagesTest)
#include "tst_classicpagemessages.moc"
