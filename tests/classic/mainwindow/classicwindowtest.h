#pragma once

#include "support/testhttpserver.h"

#include <QByteArray>
#include <QJsonValue>
#include <QObject>
#include <QTemporaryDir>

class CefViewWidget;
class MainMidWidget;
class MainWindow;
class QCefContext;

// What the classic window's tests set up alike: the local test server as
// page server (the program's own pages show `appPage`, a short clip at
// /clip.mp4), real WebEngine views, the window itself, and sending page
// messages as the pages send them.
class ClassicWindowTest : public QObject
{
protected:
    // Failures are reported through QVERIFY; the caller checks
    // QTest::currentTestFailed().
    void startServerAndWebEngine(const QByteArray &appPage);
    // Tips and guides that would open over the window on their own are
    // turned off first.
    void openWindow();
    void closeAll();

    MainMidWidget *mid() const;
    CefViewWidget *indexView() const;
    // Runs a message through the page bridge as the page itself sends it.
    void sendFromPage(CefViewWidget *view, const QString &key, const QJsonValue &value = QJsonValue());
    // A later message from an own page proves every earlier one was handled.
    void flushMessages();
    // One more view of the program's own, at `url`.
    CefViewWidget *ownView(const QString &url, int pageType);

    TestHttpServer m_server;
    QCefContext *m_context = nullptr;
    MainWindow *m_window = nullptr;
    QTemporaryDir m_media;
    QByteArray m_clip;
};
