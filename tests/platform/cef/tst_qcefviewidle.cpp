// A Qt WebEngine view that shows nothing changing costs the program nothing:
// a hidden view gives its page's renderer up and gets a fresh one with the
// next navigation, and an idle page's web channel does not poll.
#include "cef/qcefcontext.h"
#include "cef/qcefview.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "support/webpages.h"

#include <QSignalSpy>

class QCefViewIdleTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void hiddenViewDiscardsItsPage();
    void idlePageLeavesTheEventLoopAlone();

private:
    bool load(QCefView *view, const QString &path);

    TestHttpServer m_server;
    QCefContext *m_context = nullptr;
};

void QCefViewIdleTest::initTestCase()
{
    QVERIFY(m_server.start());
    QCefConfig config;
    m_context = new QCefContext(qApp, 0, nullptr, &config);
}

void QCefViewIdleTest::cleanupTestCase()
{
    delete m_context;
}

bool QCefViewIdleTest::load(QCefView *view, const QString &path)
{
    return testsupport::loadPage(view, m_server.url(path).toString());
}

void QCefViewIdleTest::hiddenViewDiscardsItsPage()
{
    m_server.route("/kept.html", HttpResponse::page("kept"));
    m_server.route("/again.html", HttpResponse::page("again"));
    QWidget window;
    window.resize(600, 400);
    auto *view = new QCefView(&window);
    view->resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(load(view, "/kept.html"));

    // A page on screen keeps running.
    QVERIFY(!view->discardPage());
    QVERIFY(!view->isPageDiscarded());

    view->hide();
    QVERIFY(view->discardPage());
    QVERIFY(view->isPageDiscarded());
    // A script sent to it meanwhile is dropped without harm.
    view->executeJavascriptWithResult(QCefView::MainFrameID, "1", QString(), "dropped");

    // A navigation brings the page back, hidden or not, and loads only the
    // address asked for.
    m_server.clearRequests();
    QSignalSpy errors(view, &QCefView::loadError);
    QVERIFY(load(view, "/again.html"));
    QVERIFY(!view->isPageDiscarded());
    QVERIFY(errors.isEmpty());
    QCOMPARE(m_server.requestCount("/kept.html"), 0);
    QCOMPARE(testsupport::evaluateInPage(view, "document.title").toString(), QStringLiteral("again"));

    // So does showing the view again.
    QVERIFY(view->discardPage());
    view->show();
    QTRY_VERIFY_WITH_TIMEOUT(!view->isPageDiscarded(), 10000);
}

void QCefViewIdleTest::idlePageLeavesTheEventLoopAlone()
{
    // Calls the program once loaded, so the page's channel is up.
    m_server.route("/idle.html",
                   HttpResponse::page("idle", QByteArray(),
                                      "<script>window.addEventListener('load', function () {"
                                      "  CefViewClient.invokeMethod(JSON.stringify({key: 'up'})); });</script>"));
    QWidget window;
    window.resize(600, 400);
    auto *view = new QCefView(&window);
    view->resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy calls(view, &QCefView::invokeMethod);
    QVERIFY(load(view, "/idle.html"));
    QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 15000);

    // Nothing wakes the program while nothing happens: the bridge
    // publishes no property a page could follow, so the web channel has
    // nothing to look for.
    const QStringList wakes = testsupport::idleWakes();
    QVERIFY2(wakes.isEmpty(), qPrintable(wakes.join(", ")));

    // Page calls still arrive.
    calls.clear();
    view->executeJavascriptWithResult(QCefView::MainFrameID, "CefViewClient.invokeMethod(JSON.stringify({key: 'again'}))",
                                      QString(), QString());
    QVERIFY(calls.wait(10000));
    QCOMPARE(calls.at(0).at(2).toString(), QStringLiteral("{\"key\":\"again\"}"));
}

ZINTRA_WEB_TEST_MAIN(QCefViewIdleTest)
#include "tst_qcefviewidle.moc"
