#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QCefContext;
class QCefView;

namespace testsupport {
// Navigates the view and waits for the end of the load; true when it loaded.
bool loadPage(QCefView *view, const QString &url, int timeoutMs = 30000);
// Runs js in the view's page and waits for its result (invalid on time-out).
QVariant evaluateInPage(QCefView *view, const QString &js, int timeoutMs = 10000);
// Starts the web engine with the bridge object the program's pages call
// and the page bridge on it. Delete CefBridge::instance() before the context.
QCefContext *startWebEngine();
// Sends the brand's servers (pages, API, scripts, analytics, geolocation)
// to baseUrl, its script folder being "/client-zintra/11.0.0"; returns the
// addresses now in force.
QJsonObject useServersAt(const QString &baseUrl);

// How long a still page is watched for wakes: the checks asked for are
// repeating at 50 ms or less, so this span sees each of them many times
// over even on a busy machine.
constexpr int kIdleSpanMs = 1600;
// What keeps waking the GUI thread over kIdleSpanMs: the repeating
// sub-second timers that fire (a single shot too when it fires again) and
// the web channel's property check, by
// name. Chromium's own message pump is not counted; it runs in a bare
// Qt WebEngine window too. Nothing to wait for proves an absence, so this
// watches a fixed span.
QStringList idleWakes();
}
