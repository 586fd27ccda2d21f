#pragma once

#include <QString>
#include <QVariant>

class QCefView;

namespace testsupport {
// Navigates the view and waits for the end of the load; true when it loaded.
bool loadPage(QCefView *view, const QString &url, int timeoutMs = 30000);
// Runs js in the view's page and waits for its result (invalid on time-out).
QVariant evaluateInPage(QCefView *view, const QString &js, int timeoutMs = 10000);
}
