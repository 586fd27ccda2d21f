// The live main window with nothing to do: on the network error page, which
// stands in for an unreachable page server, nothing keeps waking the GUI
// thread (the hidden spinner stands still, the failed page behind it is
// discarded, the web channel does not poll) and Retry still works; a slow
// page still arrives behind the error page; a later start's show request
// wakes the window without a poll, and is not lost when the later start still
// holds the byte's lock as the window first looks; a lock held past the
// window's retries, or one the window's own call cannot take, leaves it idle
// until the next request.
#include "app/brandconfig.h"
#include "cef/qcefcontext.h"
#include "common/instancesegment.h"
#include "shell/rurazevezadmainwindow.h"
#include "support/logcapture.h"
#include "support/readonlysegmentfile.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "support/webpages.h"
#include "web/cefbridge.h"
#include "web/cefviewwidget.h"
#include "widgets/networkerror.h"
#include "widgets/stdloading.h"

#include <QAbstractButton>
#include <QAtomicInt>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {
const QByteArray kPage = "<!doctype html><html><head><meta charset=\"utf-8\"></head><body>app</body></html>";
const QString kInstanceKey = QStringLiteral("ZintraWindowTest");

// The segment of a first start, kept in a private folder of the test's own.
struct OwnedSegment
{
    QTemporaryDir runtime;
    InstanceSegment owner{kInstanceKey, runtime.path()};

    bool claim()
    {
        const bool claimed = QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                       | QFileDevice::ExeOwner)
                             && owner.create() && owner.lock() && owner.setByte(kInstanceCreated);
        owner.unlock();
        return claimed;
    }
    char byte()
    {
        const char value = owner.lock() ? owner.byte() : 0;
        owner.unlock();
        return value;
    }
};
} // namespace

class MainWindowIdleTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void unreachablePageShowsErrorPageAndRetries();
    void slowPageStillArrivesBehindErrorPage();
    void laterStartShowsWindowWithoutPolling_data();
    void laterStartShowsWindowWithoutPolling();

private:
    void usePageServer(const QString &origin);

    TestHttpServer m_server;
    QCefContext *m_context = nullptr;
    QAtomicInt m_refusing;
};

void MainWindowIdleTest::initTestCase()
{
    QVERIFY(loadBrandConfig(QCoreApplication::applicationDirPath()));
    QVERIFY(m_server.start());
    m_server.route("/vocal-remover/*", HttpResponse::text(kPage, "text/html"));
    // Drops every connection until told to answer.
    m_server.route("/flaky/vocal-remover/*", [this](const RecordedRequest &) {
        HttpResponse response = HttpResponse::text(kPage, "text/html");
        response.dropConnection = m_refusing.loadAcquire() != 0;
        return response;
    });
    m_server.route("*", HttpResponse::text("{}", "application/json"));
    usePageServer(m_server.baseUrl());
    m_context = testsupport::startWebEngine();
    RurazEvezadMainWindow::setUpdateCheckDelayMs(3600 * 1000);
}

void MainWindowIdleTest::cleanupTestCase()
{
    delete CefBridge::instance();
    delete m_context;
}

void MainWindowIdleTest::usePageServer(const QString &origin)
{
    QJsonObject urls = appUrlJson();
    for (const char *key : {"pageServer", "apiServer", "jsServer", "analyticsServer", "geolocationServer"})
        urls.insert(key, m_server.baseUrl());
    urls.insert("pageServer", origin);
    setAppUrlJson(urls);
}
void MainWindowIdleTest::unreachablePageShowsErrorPageAndRetries()
{
    usePageServer(m_server.baseUrl() + "/flaky");
    m_refusing = 1;
    RurazEvezadMainWindow window;
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(window.networkErrorPage()->isVisible(), 30000);
    QVERIFY(!window.webView()->isVisible());
    // Nothing on the idle error page wakes the program: the hidden spinner
    // does not tick and the failed page behind it has no renderer left.
    StdLoading *spinner = window.networkErrorPage()->spinner();
    QVERIFY(!spinner->isVisible());
    QVERIFY(!spinner->isAnimating());
    QVERIFY(window.webView()->isPageDiscarded());
    const QStringList wakes = testsupport::idleWakes();
    QVERIFY2(wakes.isEmpty(), qPrintable(wakes.join(", ")));

    // A Retry that fails again ends where it began.
    QSignalSpy retried(window.networkErrorPage(), &NetworkError::sRetry);
    auto *retry = window.networkErrorPage()->findChild<QAbstractButton *>("retryBtn");
    QSignalSpy finished(window.webView(), &CefViewWidget::sLoadFinished);
    retry->click();
    QCOMPARE(retried.count(), 1);
    QVERIFY(spinner->isAnimating());
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.last().at(0).toBool(), false);
    QVERIFY(window.networkErrorPage()->isVisible());
    QVERIFY(!spinner->isAnimating());
    QVERIFY(window.webView()->isPageDiscarded());

    m_refusing = 0;
    retry->click();
    QCOMPARE(retried.count(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(window.webView()->isVisible(), 30000);
    QVERIFY(!window.networkErrorPage()->isVisible());
    QVERIFY(!window.webView()->isPageDiscarded());
    usePageServer(m_server.baseUrl());
}

void MainWindowIdleTest::slowPageStillArrivesBehindErrorPage()
{
    // Answers after the watchdog has given up on it.
    m_server.route("/slow/vocal-remover/*", [](const RecordedRequest &) {
        HttpResponse response = HttpResponse::text(kPage, "text/html");
        response.delayMs = 4000;
        return response;
    });
    usePageServer(m_server.baseUrl() + "/slow");
    RurazEvezadMainWindow::setPageLoadTimeoutMs(1000);
    RurazEvezadMainWindow window;
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(window.networkErrorPage()->isVisible(), 30000);
    // The load goes on behind the error page, so its page is kept.
    QVERIFY(!window.webView()->isPageDiscarded());
    QTRY_VERIFY_WITH_TIMEOUT(window.webView()->isVisible(), 30000);
    QVERIFY(!window.networkErrorPage()->isVisible());
    RurazEvezadMainWindow::setPageLoadTimeoutMs(0);
    usePageServer(m_server.baseUrl());
}

void MainWindowIdleTest::laterStartShowsWindowWithoutPolling_data()
{
    QTest::addColumn<QString>("lock");
    QTest::newRow("lock let go at once") << "free";
    // Letting go of the lock does not change the file: nothing else wakes the
    // window, which has to look again by itself.
    QTest::newRow("lock still held when the write wakes the window") << "held";
    // A start that hangs with the lock: the window stops looking, and the
    // next request's write starts it again.
    QTest::newRow("lock held past the window's retries") << "held past retries";
    // No holder to wait for: nothing is looked at again until the next
    // request, and the failure is warned of once.
    QTest::newRow("window's own descriptor cannot take the lock") << "unusable";
}

void MainWindowIdleTest::laterStartShowsWindowWithoutPolling()
{
    QFETCH(QString, lock);
    OwnedSegment segment;
    QVERIFY(segment.claim());
    // Short enough for the test, long enough for its first look.
    RurazEvezadMainWindow::setInstanceRetryLimitMs(lock == "held past retries" ? 300 : 0);
    RurazEvezadMainWindow window;
    window.setInstanceSegment(&segment.owner);
    window.hide();
    // Idle, the window runs no repeating timer: a request wakes it itself.
    for (QTimer *timer : window.findChildren<QTimer *>())
        QVERIFY2(!timer->isActive() || timer->isSingleShot(), qPrintable(timer->objectName()));

    LogCapture log;
    std::unique_ptr<ReadOnlySegmentFile> readOnly;
    if (lock == "unusable") {
        readOnly = std::make_unique<ReadOnlySegmentFile>(segment.owner);
        QVERIFY(readOnly->isValid());
    }
    InstanceSegment later(kInstanceKey, segment.runtime.path());
    QVERIFY(later.attach());
    QVERIFY(later.lock());
    QVERIFY(later.setByte(kInstanceShowRequest));
    if (lock == "held" || lock == "held past retries") {
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("[Instance] the segment's lock is taken"), 10000);
        QVERIFY(!window.isVisible());
    }
    if (lock == "held past retries") {
        QTRY_VERIFY_WITH_TIMEOUT(log.warned("[Instance] the segment's lock stayed taken for 300 ms"), 10000);
        // The window no longer looks: the lock let go alone does not show it.
        later.unlock();
        const QStringList wakes = testsupport::idleWakes();
        QVERIFY2(wakes.isEmpty(), qPrintable(wakes.join(", ")));
        QVERIFY(!window.isVisible());
        QVERIFY(later.lock());
        QVERIFY(later.setByte(kInstanceShowRequest));
    }
    if (lock == "unusable") {
        later.unlock();
        QTRY_VERIFY_WITH_TIMEOUT(log.warned("[Instance] cannot look for a show request"), 10000);
        // A second request wakes it again: still no retries, no second warning.
        QVERIFY(later.lock());
        QVERIFY(later.setByte(kInstanceShowRequest));
        later.unlock();
        const QStringList wakes = testsupport::idleWakes();
        QVERIFY2(wakes.isEmpty(), qPrintable(wakes.join(", ")));
        QCOMPARE(log.warnings().filter("[Instance] cannot look for a show request").size(), 1);
        QVERIFY(!log.contains("[Instance] the segment's lock is taken"));
        QVERIFY(!window.isVisible());
        readOnly.reset();
        QVERIFY(later.lock());
        QVERIFY(later.setByte(kInstanceShowRequest));
    }
    later.unlock();
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
    // The request was taken, and is not looked for again.
    QCOMPARE(segment.byte(), kInstanceCreated);
    const QStringList wakes = testsupport::idleWakes();
    QVERIFY2(wakes.isEmpty(), qPrintable(wakes.join(", ")));
    window.setInstanceSegment(nullptr);
    RurazEvezadMainWindow::setInstanceRetryLimitMs(0);
}

ZINTRA_WEB_TEST_MAIN(MainWindowIdleTest)
#include "tst_mainwindowidle.moc"
