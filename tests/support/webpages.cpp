#include "webpages.h"

#include "cef/qcefview.h"
#include "testhome.h"

#include <QSignalSpy>

namespace testsupport {

bool loadPage(QCefView *view, const QString &url, int timeoutMs)
{
    QSignalSpy ended(view, &QCefView::loadEnd);
    QSignalSpy failed(view, &QCefView::loadError);
    view->navigateToUrl(url);
    waitUntil([&] { return !ended.isEmpty() || !failed.isEmpty(); }, timeoutMs);
    return !ended.isEmpty();
}

QVariant evaluateInPage(QCefView *view, const QString &js, int timeoutMs)
{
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

} // namespace testsupport
