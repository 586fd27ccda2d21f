// The live main window on real Qt WebEngine views, its page served by the
// local test server as the page server: the frameless window, language
// reloads, pop-up windows only for web pages, the full-frame overlay that
// heeds only its own page's calls, the tray choice of the close path, an
// exit that waits for the library rows still queued, and the update notice
// and floating tips placed over the window. The network error page and the
// idle window are in tst_mainwindowidle.

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "cef/qcefcontext.h"
#include "data/database.h"
#include "data/datamanage.h"
#include "shell/fullframewebview.h"
#include "shell/openframewebview.h"
#include "shell/rurazevezadmainwindow.h"
#include "shell/updatehooks.h"
#include "support/framedthief.h"
#include "support/logcapture.h"
#include "support/modalanswer.h"
#include "support/queuedsignalspy.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "support/webpages.h"
#include "update/updatetimings.h"
#include "update/upgradelatestversion.h"
#include "web/cefbridge.h"
#include "web/cefviewwidget.h"
#include "widgets/autoclosefloattip.h"
#include "widgets/kitsupport.h"
#include "widgets/stdmessagebox.h"

#include "../data/librarytestutil.h"
#include "../update/updatefixture.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QWindow>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
const QByteArray kPage = R"(<!doctype html><html><head><meta charset="utf-8"><script>
window.languages = [];
window.languageChange = function (code) { window.languages.push(code); };
</script></head><body>app</body></html>)";

const QByteArray kPastePage = R"(<!doctype html><html><body><textarea id="box"></textarea></body></html>)";
// Whether the paste ran, then what it put in the box.
const char kPasteScript[] = "(function () { var box = document.getElementById('box'); box.value = ''; box.focus();"
                            " var done = document.execCommand('paste'); return JSON.stringify([done, box.value]); })()";
const QString kSecret = QStringLiteral("secret on the clipboard");
} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void frameAndTitle();
    void languageReloadsTheApplication_data();
    void languageReloadsTheApplication();
    void clipboardOnlyForOwnPages_data();
    void clipboardOnlyForOwnPages();
    void outsideFrameGetsNoClipboard_data();
    void outsideFrameGetsNoClipboard();
    void newWindowsOnlyForWebPages_data();
    void newWindowsOnlyForWebPages();
    void overlayHeedsOnlyItsOwnPage_data();
    void overlayHeedsOnlyItsOwnPage();
    void closeHidesToTrayWhenChosen();
    void upToDateNoticeAndTipsSitOverTheWindow();
    // Last: their exits quit the application, and no modal loop runs after that.
    void closeAsksWhileABatchRuns_data();
    void closeAsksWhileABatchRuns();
    void exitWaitsForQueuedLibraryRows();

private:
    void usePageServer(const QString &origin);
    void inSurface(const QString &surface, const QString &url, const std::function<void(CefViewWidget *)> &check);

    TestHttpServer m_server;
    // Another site's server.
    TestHttpServer m_outside;
    QCefContext *m_context = nullptr;
};

void MainWindowTest::initTestCase()
{
    QVERIFY(loadBrandConfig(QCoreApplication::applicationDirPath()));
    QVERIFY(m_server.start());
    QVERIFY(m_outside.start());
    m_server.route("/vocal-remover/*", HttpResponse::text(kPage, "text/html"));
    m_server.route("/de/vocal-remover/*", HttpResponse::text(kPage, "text/html"));
    m_server.route("/popup.html", HttpResponse::text("<html><body>popup</body></html>", "text/html"));
    m_server.route("/paste.html", HttpResponse::text(kPastePage, "text/html"));
    m_server.route("*", HttpResponse::text("{}", "application/json"));
    usePageServer(m_server.baseUrl());
    m_context = testsupport::startWebEngine();
    RurazEvezadMainWindow::setUpdateCheckDelayMs(3600 * 1000);
}

void MainWindowTest::cleanupTestCase()
{
    delete CefBridge::instance();
    delete m_context;
}

void MainWindowTest::usePageServer(const QString &origin)
{
    QJsonObject urls = appUrlJson();
    for (const char *key : {"pageServer", "apiServer", "jsServer", "analyticsServer", "geolocationServer"})
        urls.insert(key, m_server.baseUrl());
    urls.insert("pageServer", origin);
    setAppUrlJson(urls);
}

void MainWindowTest::frameAndTitle()
{
    {
        RurazEvezadMainWindow window;
        QCOMPARE(mainWindowWidget, &window);
        QCOMPARE(mainWindowPointer, static_cast<QWidget *>(&window));
    }
    QCOMPARE(mainWindowPointer, nullptr);
    RurazEvezadMainWindow window;
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window.minimumSize(), QSize(1280, 720));
    QCOMPARE(window.windowTitle(), AppInfo::instance()->appName());
    QVERIFY(window.webView());
    QCOMPARE(window.webView()->pageType(), int(PAGE_MAIN));
    QCOMPARE(CefBridge::instance()->appView(window.webView()->pageId(), PAGE_MAIN), window.webView());
}

void MainWindowTest::languageReloadsTheApplication_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("path");
    QTest::newRow("German") << "de" << "/de/vocal-remover/";
    QTest::newRow("English") << "en" << "/vocal-remover/";
    QTest::newRow("empty is English") << "" << "/vocal-remover/";
}

void MainWindowTest::languageReloadsTheApplication()
{
    QFETCH(QString, language);
    QFETCH(QString, path);
    RurazEvezadMainWindow window;
    window.show();
    QSignalSpy loaded(window.webView(), &CefViewWidget::sLoadFinished);
    QVERIFY(loaded.wait(30000));
    m_server.clearRequests();
    loaded.clear();
    // From a page of another language first, so every row reloads.
    window.onChangeWebLanguage("it");
    QVERIFY(loaded.wait(30000));
    m_server.clearRequests();
    window.onChangeWebLanguage(language);
    QVERIFY(m_server.waitForRequests(1, 30000, path));
    QCOMPARE(m_server.requests(path).first().url.query(), QStringLiteral("device=client"));
    QCOMPARE(window.webAppUrl(language), m_server.baseUrl() + path + "?device=client");
}

void MainWindowTest::clipboardOnlyForOwnPages_data()
{
    QTest::addColumn<QString>("surface");
    QTest::addColumn<bool>("own");
    for (const char *surface : {"pop-up", "full frame", "framed"}) {
        QTest::addRow("%s, own page", surface) << surface << true;
        QTest::addRow("%s, outside site", surface) << surface << false;
    }
}

// Opens url in one of the live window's web surfaces and hands its view to
// check once the page has loaded, while the surface is up: the pop-up runs
// modally, so its check runs from inside its run.
void MainWindowTest::inSurface(const QString &surface, const QString &url,
                               const std::function<void(CefViewWidget *)> &check)
{
    if (surface == QLatin1String("pop-up")) {
        RurazEvezadMainWindow window;
        bool checked = false;
        QTimer poll;
        QTimer giveUp;
        poll.setInterval(50);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            CefViewWidget *view = dialog ? dialog->findChild<CefViewWidget *>() : nullptr;
            if (!view || !view->isLoaded())
                return;
            poll.stop();
            giveUp.stop();
            checked = true;
            check(view);
            dialog->reject();
        });
        poll.start();
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, this, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        giveUp.start(60000);
        QRect rect;
        QCefSetting settings;
        window.onNewBrowser(QString(), url, QString(), QCefView::NewForegroundTab, rect, settings);
        QVERIFY2(checked, "the pop-up never showed its page");
        return;
    }
    if (surface == QLatin1String("main view")) {
        RurazEvezadMainWindow window;
        window.show();
        // The start page first, so its end is not taken for this page's.
        QVERIFY(testsupport::waitUntil([&window] { return window.webView()->isLoaded(); }, 30000));
        QVERIFY(testsupport::loadPage(window.webView(), url));
        check(window.webView());
        return;
    }
    std::unique_ptr<FullFrameWebview> fullFrame;
    std::unique_ptr<OpenFrameWebview> framed;
    CefViewWidget *view = nullptr;
    QWidget *shown = nullptr;
    if (surface == QLatin1String("full frame")) {
        fullFrame = std::make_unique<FullFrameWebview>(nullptr);
        fullFrame->loadUrl(url, true);
        view = fullFrame->view();
        shown = fullFrame.get();
    } else {
        framed = std::make_unique<OpenFrameWebview>(nullptr, true);
        framed->loadUrl(url, false);
        view = framed->view();
        shown = framed.get();
    }
    shown->resize(800, 500);
    shown->show();
    QVERIFY(view);
    QVERIFY(testsupport::waitUntil([view] { return view->isLoaded(); }, 30000));
    check(view);
}

// The live window's pop-up and the full-frame and framed views are made
// with clipboard access; an outside site in them read the clipboard.
void MainWindowTest::clipboardOnlyForOwnPages()
{
    QFETCH(QString, surface);
    QFETCH(bool, own);
    // 127.0.0.1 is the page server; "localhost" on the same server is not.
    const QString url = own ? m_server.baseUrl() + "/paste.html"
                            : QStringLiteral("http://localhost:%1/paste.html").arg(m_server.port());
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(kSecret);
    QString pasted = QStringLiteral("not asked");
    inSurface(surface, url, [&pasted](CefViewWidget *view) {
        pasted = testsupport::evaluateInPage(view, QString::fromLatin1(kPasteScript)).toString();
    });
    if (QTest::currentTestFailed())
        return;
    const QJsonArray answer = QJsonDocument::fromJson(pasted.toUtf8()).array();
    QVERIFY2(answer.size() == 2, qPrintable(pasted));
    const bool done = answer.at(0).toBool();
    const QString value = answer.at(1).toString();
    if (own) {
        // Tests running beside this one share the display's clipboard: what
        // it holds now counts as well as what this test put there.
        QVERIFY2(done && (value == kSecret || value == clipboard->text()), qPrintable(pasted));
    } else {
        QVERIFY2(!done && value.isEmpty(), qPrintable(pasted));
    }
}

void MainWindowTest::outsideFrameGetsNoClipboard_data()
{
    QTest::addColumn<QString>("surface");
    // Whether the surface lets its own pages paste from scripts.
    QTest::addColumn<bool>("scriptPaste");
    QTest::newRow("pop-up") << "pop-up" << true;
    QTest::newRow("full frame") << "full frame" << true;
    QTest::newRow("framed") << "framed" << true;
    QTest::newRow("main view") << "main view" << false;
}

// A frame of another site inside one of our pages read the clipboard at load
// wherever the surface gave its pages clipboard access: the engine's switches
// hold for the whole page. Now the frame gets nothing in any surface; the
// page's own script paste works where the surface allows it, the user's
// Ctrl+V everywhere.
void MainWindowTest::outsideFrameGetsNoClipboard()
{
    QFETCH(QString, surface);
    QFETCH(bool, scriptPaste);
    FramedThief thief(m_server, m_outside);
    inSurface(surface, thief.pageUrl(), [&](CefViewWidget *view) { thief.verifyShutOut(view, scriptPaste); });
}

void MainWindowTest::newWindowsOnlyForWebPages_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opens");
    QTest::newRow("http") << m_server.baseUrl() + "/popup.html" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
    QTest::newRow("no scheme") << "popup.html" << false;
}

void MainWindowTest::newWindowsOnlyForWebPages()
{
    QFETCH(QString, url);
    QFETCH(bool, opens);
    RurazEvezadMainWindow window;
    QPointer<QDialog> shown;
    int viewId = -1;
    QTimer closer;
    closer.setInterval(50);
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = dialog;
        if (auto *view = dialog->findChild<CefViewWidget *>())
            viewId = view->pageId();
        dialog->reject();
    });
    closer.start();
    QRect rect;
    QCefSetting settings;
    window.onNewBrowser(QString(), url, QString(), QCefView::NewForegroundTab, rect, settings);
    closer.stop();
    QCOMPARE(viewId != -1, opens);
    if (opens)
        QVERIFY(!CefBridge::instance()->appView(viewId, PAGE_NEW_WINDOW));
}

void MainWindowTest::overlayHeedsOnlyItsOwnPage_data()
{
    // Where the overlay's page comes from ("none": no page loaded yet).
    QTest::addColumn<QString>("overlayPage");
    // Which page calls: the overlay's own, or a view of ours or of an outside
    // site beside it.
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("acts");
    for (const char *key : {"main-full-page-close", "hide-webview-close"}) {
        QTest::addRow("%s from another view of ours", key) << "own" << "own view" << key << false;
        QTest::addRow("%s from an outside site", key) << "own" << "outside view" << key << false;
        QTest::addRow("%s before the overlay has a page", key) << "none" << "own view" << key << false;
        QTest::addRow("%s from its own page", key) << "own" << "overlay" << key << true;
        // An exit banner's page may be an ad's site: the overlay's own page
        // still counts.
        QTest::addRow("%s from its page on an outside site", key) << "outside" << "overlay" << key << true;
    }
}

// Any page could close the exit banner or hide its close button with these
// calls; now only the overlay's own page can.
void MainWindowTest::overlayHeedsOnlyItsOwnPage()
{
    QFETCH(QString, overlayPage);
    QFETCH(QString, sender);
    QFETCH(QString, key);
    QFETCH(bool, acts);
    const QString ownUrl = m_server.baseUrl() + "/popup.html";
    // 127.0.0.1 is the page server; "localhost" on the same server is not.
    const QString outsideUrl = QStringLiteral("http://localhost:%1/popup.html").arg(m_server.port());
    CefBridge *bridge = CefBridge::instance();

    FullFrameWebview overlay;
    // Connected after the overlay, on the same thread: a call seen here has
    // been handled by the overlay already.
    QObject seen;
    QList<QPair<int, bool>> calls;
    connect(bridge, &CefBridge::webJsNotify, &seen, [&](const QString &name, const QJsonValue &, int pageId, bool own) {
        if (name == key)
            calls.append({pageId, own});
    });
    overlay.resize(800, 500);
    const QString overlayUrl = overlayPage == QLatin1String("own") ? ownUrl : outsideUrl;
    if (overlayPage != QLatin1String("none")) {
        overlay.loadUrl(overlayUrl, true);
        overlay.show();
        // The loaded page hides the fallback button; shown again, a hide shows.
        QTRY_VERIFY_WITH_TIMEOUT(overlay.closeButton()->isHidden(), 30000);
        overlay.closeButton()->show();
    } else {
        overlay.show();
    }

    CefViewWidget *from = overlay.view();
    QString fromUrl = overlayUrl;
    QPointer<CefViewWidget> other;
    auto closeOther = qScopeGuard([&] {
        if (other)
            bridge->closeAppView(other->pageId(), -1);
    });
    if (sender != QLatin1String("overlay")) {
        fromUrl = sender == QLatin1String("own view") ? ownUrl : outsideUrl;
        QCefSetting setting;
        other = new CefViewWidget(fromUrl, &setting, PAGE_FULL_FRAME, nullptr);
        other->setPageId(bridge->newPageId(false));
        connect(other, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
        bridge->addAppView(other);
        other->resize(400, 300);
        other->show();
        QVERIFY(testsupport::waitUntil([&other] { return other && other->isLoaded(); }, 30000));
        from = other;
    }
    QVERIFY(from);
    from->runJavaScript(
        QStringLiteral("CefViewClient.invokeMethod(JSON.stringify({key: '%1', value: true}));").arg(key));
    QTRY_COMPARE_WITH_TIMEOUT(calls.size(), 1, 15000);
    QCOMPARE(calls.first().first, from->pageId());
    QCOMPARE(calls.first().second, fromUrl == ownUrl);

    const bool closes = acts && key == QLatin1String("main-full-page-close");
    const bool hides = acts && key == QLatin1String("hide-webview-close");
    QCOMPARE(overlay.isVisible(), !closes);
    QCOMPARE(overlay.closeButton()->isHidden(), hides);
}

void MainWindowTest::closeHidesToTrayWhenChosen()
{
    Config::instance()->setHideCloseTipDialog(true);
    Config::instance()->setUseSystemTrayWhenClose(true);
    RurazEvezadMainWindow window;
    QSignalSpy exiting(&window, &RurazEvezadMainWindow::sExiting);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.close());
    QVERIFY(!window.isVisible());
    QTest::qWait(200);
    QCOMPARE(exiting.count(), 0);
}

void MainWindowTest::closeAsksWhileABatchRuns_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("No keeps the window and the batch") << false;
    QTest::newRow("Yes stops the batch and quits") << true;
}

// The question comes before the reminder and the tray setting, which are
// not consulted either way.
void MainWindowTest::closeAsksWhileABatchRuns()
{
    QFETCH(bool, quit);
    Config::instance()->setHideCloseTipDialog(false);
    Config::instance()->setUseSystemTrayWhenClose(true);
    DataManage *downloads = DataManage::instance();
    // The batch's item is made, and held before it is announced.
    downloads->setHoldQueue(true);
    QueuedSignalSpy made(downloads, &DataManage::sBatchNewItemCount);
    const QJsonObject entry{{"checkedTitle", "Held"},
                            {"checkedUrl", m_server.baseUrl() + "/held.html"},
                            {"checkedType", "video"},
                            {"checkedQuality", "720p"}};
    downloads->batchDownload(QJsonObject{{"url", QJsonArray{entry}}}, false);
    auto release = qScopeGuard([downloads] {
        downloads->setStopBatch(true);
        downloads->wakeTaskLoop();
        downloads->setHoldQueue(false);
        QTRY_VERIFY_WITH_TIMEOUT(!downloads->isBatchDownloading(), 30000);
    });
    QVERIFY(made.wait(30000));
    QVERIFY(downloads->isBatchDownloading());

    RurazEvezadMainWindow window;
    QSignalSpy exiting(&window, &RurazEvezadMainWindow::sExiting);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString question;
    QStringList others;
    // The watch ends with the case.
    QObject answers;
    whenModal<QDialog>(&answers, [&](QDialog *dialog) {
        if (auto *box = qobject_cast<StdMessageBox *>(dialog)) {
            for (QLabel *label : box->findChildren<QLabel *>())
                question += label->text();
            if (quit)
                box->accept();
            else
                box->reject();
            return;
        }
        others << QString::fromLatin1(dialog->metaObject()->className());
        dialog->reject();
    });
    QVERIFY(!window.close());
    QVERIFY2(others.isEmpty(), qPrintable(others.join(", ")));
    QVERIFY2(question.contains("Download in progress."), qPrintable(question));
    if (!quit) {
        QVERIFY(window.isVisible());
        QTest::qWait(200);
        QVERIFY(downloads->isBatchDownloading());
        QCOMPARE(exiting.count(), 0);
        return;
    }
    // The batch stops, and the exit waits for it to end.
    QTRY_COMPARE_WITH_TIMEOUT(exiting.count(), 1, 30000);
    QVERIFY(!downloads->isBatchDownloading());
}

void MainWindowTest::exitWaitsForQueuedLibraryRows()
{
    Config::instance()->setHideCloseTipDialog(true);
    Config::instance()->setUseSystemTrayWhenClose(false);
    Database *db = Database::instance();
    RurazEvezadMainWindow window;
    window.show();

    // A slow disk: another connection holds the write lock, so the row stays
    // queued until it lets go.
    auto blocker = std::make_unique<librarytest::Peek>(db->databaseFile());
    QVERIFY(blocker->exec("BEGIN IMMEDIATE"));
    const int key = db->libraryWithSnapshotInsert("", "", 0, 0, 0, "queued at exit", 1, "mp3", "", 1, 1, "r", "", "",
                                                  "src", 0, 3, "");
    QVERIFY(key > 0);
    bool rowAtExit = false;
    connect(&window, &RurazEvezadMainWindow::sExiting, this, [&] {
        librarytest::Peek peek(db->databaseFile());
        rowAtExit = peek.value("SELECT count(*) FROM library WHERE insert_time = ?", {key}).toInt() == 1;
    });
    QSignalSpy exiting(&window, &RurazEvezadMainWindow::sExiting);
    QVERIFY(!window.close());
    QTest::qWait(400);
    QCOMPARE(exiting.count(), 0);
    QVERIFY(blocker->exec("COMMIT"));
    blocker.reset();
    QTRY_COMPARE_WITH_TIMEOUT(exiting.count(), 1, 15000);
    QVERIFY(rowAtExit);
}

void MainWindowTest::upToDateNoticeAndTipsSitOverTheWindow()
{
    // The manifest comes only over https from the update host.
    UpdateChannel channel;
    QVERIFY(channel.start());
    QJsonObject urls = appUrlJson();
    urls.insert("jsServer", channel.server().baseUrl());
    urls.insert("upgradeJsonLinux", kManifestRoute);
    setAppUrlJson(urls);
    const QJsonObject manifest{{"forceUpdate", false}, {"version", AppInfo::instance()->version()},
                               {"date", "2026/01/15"}, {"remark", "Nothing new."}};
    channel.server().route(kManifestRoute, HttpResponse::json(QJsonDocument(manifest).toJson()));
    UpdateTimings::current().manifestReadDelayMs = 50;
    UpdateTimings::current().checkingTickMs = 20;

    RurazEvezadMainWindow window;
    // Away from the screen's centre, so centring on the screen shows.
    window.move(30, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area(window.mapToGlobal(QPoint(0, 0)), window.size());

    QRect notice;
    QString heading;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *latest = qobject_cast<UpgradeLatestVersion *>(QApplication::activeModalWidget());
        if (latest && latest->isVisible()) {
            notice = latest->frameGeometry();
            heading = latest->headingText();
            latest->close();
        }
    });
    watch.start(20);
    QTimer::singleShot(20000, this, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    runUpdateCheckFromMenu(&window);
    watch.stop();
    QCOMPARE(heading, QStringLiteral("You're up to date!"));
    QVERIFY2(qAbs(notice.center().x() - area.center().x()) <= 1 && qAbs(notice.center().y() - area.center().y()) <= 1,
             qPrintable(QString("notice %1,%2 window centre %3,%4").arg(notice.center().x()).arg(notice.center().y())
                            .arg(area.center().x()).arg(area.center().y())));

    // A floating tip belongs to the window, so it stays over it.
    AutoCloseFloatTip::showSelectTip(area.topLeft() + QPoint(400, 300));
    QPointer<AutoCloseFloatTip> tip = AutoCloseFloatTip::selectTip();
    QVERIFY(tip);
    QCOMPARE(tip->parentWidget(), static_cast<QWidget *>(&window));
    QVERIFY(QTest::qWaitForWindowExposed(tip));
    QCOMPARE(tip->windowHandle()->transientParent(), window.windowHandle());
    QVERIFY(area.contains(tip->frameGeometry()));
    AutoCloseFloatTip::closeSelectTip();
}

ZINTRA_WEB_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
