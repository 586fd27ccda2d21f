/*
 * Helpers for tests that drive a CEF view: they load a page, run script and read its result, start
 * the engine with its bridge, point the brand's servers at one local address, and list what keeps
 * waking an idle GUI thread. The page helpers wait with waitUntil on signals caught by spies, so
 * the test's thread keeps handling events while the engine answers.
 */
#include "webpages.h"

#include "app/brandconfig.h"
#include "cef/qcefcontext.h"
#include "cef/qcefview.h"
#include "testhome.h"
#include "web/cefbridge.h"

#include <QApplication>

#include <QHash>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace testsupport {

bool loadPage(QCefView *view, const QString &url, int timeoutMs)
{
    // The spies exist before navigating, so a load that ends or fails at once is still caught; a
    // failure ends the wait early but the call returns false.
    QSignalSpy ended(view, &QCefView::loadEnd);
    QSignalSpy failed(view, &QCefView::loadError);
    view->navigateToUrl(url);
    waitUntil([&] { return !ended.isEmpty() || !failed.isEmpty(); }, timeoutMs);
    return !ended.isEmpty();
}

QVariant evaluateInPage(QCefView *view, const QString &js, int timeoutMs)
{
    // Each call tags its request with a fresh context string, so a late result from an earlier
    // call that timed out is never taken for this one; the result is the fourth argument of the
    // signal carrying the matching context.
    static int serial = 0;
    const QString context = QStringLiteral("evaluate-%1").arg(++serial);
    QSignalSpy results(view, &QCefView::reportJavascriptResult);
    view->executeJavascriptWithResult(QCefView::MainFrameID, js, QString(), context);
    waitUntil([&] {
        for (const auto &r : results)
            if (r.at(2).toString() == context)
                return true;
        return false;
    }, timeoutMs);
    for (const auto &r : results)
        if (r.at(2).toString() == context)
            return r.at(3);
    return QVariant();
}

QCefContext *startWebEngine()
{
    QCefConfig config;
    config.setBridgeObjectName("CefViewClient");
    auto *context = new QCefContext(qApp, 0, nullptr, &config);
    CefBridge::init();
    return context;
}

QJsonObject useServersAt(const QString &baseUrl)
{
    QJsonObject urls = appUrlJson();
    for (const char *key : {"pageServer", "apiServer", "jsServer", "analyticsServer", "geolocationServer"})
        urls.insert(QLatin1String(key), baseUrl);
    urls.insert(QStringLiteral("jsServerDirectory"), QStringLiteral("/client-zintra/11.0.0"));
    setAppUrlJson(urls);
    return urls;
}


QStringList idleWakes()
{
    // Watches every event in the application for the span and keeps only timer events, by name.
    struct Census : QObject
    {
        QStringList wakes;
        // A single shot started again each time it fires polls as well.
        QHash<QTimer *, int> singleShots;
        bool eventFilter(QObject *receiver, QEvent *event) override
        {
            if (event->type() != QEvent::Timer)
                return false;
            auto *timer = qobject_cast<QTimer *>(receiver);
            // A repeating timer under one second counts at its first firing; a single shot counts
            // only from its second firing, which shows it being started again and so polling.
            if (timer && timer->interval() < 1000
                && (!timer->isSingleShot() || ++singleShots[timer] > 1)) {
                QObject *owner = timer->parent();
                wakes << QStringLiteral("QTimer %1 ms of %2")
                             .arg(timer->interval())
                             .arg(owner ? owner->metaObject()->className() : "no parent");
            } else if (qstrcmp(receiver->metaObject()->className(), "QMetaObjectPublisher") == 0) {
                wakes << QStringLiteral("web channel property check");
            }
            // Returning false in every case lets each event reach its receiver unchanged.
            return false;
        }
    } census;
    qApp->installEventFilter(&census);
    QTest::qWait(kIdleSpanMs);
    qApp->removeEventFilter(&census);
    census.wakes.removeDuplicates();
    return census.wakes;
}
} // namespace testsupport
