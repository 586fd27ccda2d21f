#include "classicwindowtest.h"

#include "classic/home/musichomepage.h"
#include "classic/mainwindow/mainmidwidget.h"
#include "classic/mainwindow/mainwindow.h"

#include "app/brandconfig.h"
#include "app/config.h"
#include "cef/qcefcontext.h"
#include "cef/qcefsetting.h"
#include "web/cefbridge.h"
#include "web/cefviewwidget.h"
#include "support/mediafiles.h"
#include "support/testhome.h"
#include "support/webpages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

void ClassicWindowTest::startServerAndWebEngine(const QByteArray &appPage)
{
    // Searches routed here would reach the real sites through yt-dlp;
    // without it the engine answers them with an error at once.
    qputenv("SPINDRAL_YTDLP", "none");
    QVERIFY(loadBrandConfig(QCoreApplication::applicationDirPath()));
    QVERIFY(m_server.start());
    QVERIFY(testmedia::make(m_media.filePath("clip.mp4"), 2));
    m_clip = testsupport::readFile(m_media.filePath("clip.mp4"));
    m_server.route("/clip.mp4", HttpResponse::text(m_clip, "video/mp4"));
    m_server.route("/client-zintra/*", HttpResponse::text(appPage, "text/html"));
    m_server.route("/site.html", HttpResponse::text(appPage, "text/html"));
    m_server.route("*", HttpResponse::text("{}", "application/json"));
    testsupport::useServersAt(m_server.baseUrl());
    m_context = testsupport::startWebEngine();
    MainWindow::setUpdateCheckDelayMs(3600 * 1000);
    MusicHomePage::setFallbackSizeMs(3600 * 1000);
}

void ClassicWindowTest::openWindow()
{
    // The first visit to Browse would open the sites guide over the window.
    Config::instance()->setShowSitesDownloadTip(false);
    // So would the first download's location tip, five seconds after it
    // starts, over whichever case runs then on a slow machine; the
    // downloading page's tests cover it.
    Config::instance()->setPathTip(true);
    // The clipboard is the display's, shared with whatever else runs
    // there: only the watch's own test lets it open the paste dialog.
    Config::instance()->setPasteUrlNoAutoClipboard(true);
    m_window = new MainWindow;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void ClassicWindowTest::closeAll()
{
    delete m_window;
    m_window = nullptr;
    delete CefBridge::instance();
    delete m_context;
    m_context = nullptr;
}

MainMidWidget *ClassicWindowTest::mid() const
{
    return m_window->midWidget();
}

CefViewWidget *ClassicWindowTest::indexView() const
{
    return mid()->homePage()->indexView();
}

void ClassicWindowTest::sendFromPage(CefViewWidget *view, const QString &key, const QJsonValue &value)
{
    const QString arguments = QString::fromUtf8(QJsonDocument(QJsonArray{key, value}).toJson(QJsonDocument::Compact));
    view->runJavaScript(QStringLiteral("window.send.apply(window, %1);").arg(arguments));
}

void ClassicWindowTest::flushMessages()
{
    const int marker = mid()->downloadIndex() + 1;
    sendFromPage(indexView(), QStringLiteral("download-index"), QJsonObject{{"index", marker}});
    QTRY_COMPARE_WITH_TIMEOUT(mid()->downloadIndex(), marker, 10000);
}

CefViewWidget *ClassicWindowTest::ownView(const QString &url, int pageType)
{
    QCefSetting setting;
    auto *view = new CefViewWidget(url, &setting, pageType, nullptr);
    view->setPageId(CefBridge::instance()->newPageId(false));
    QObject::connect(view, &CefViewWidget::sWebCall, CefBridge::instance(), &CefBridge::onWebCall);
    CefBridge::instance()->addAppView(view);
    view->resize(400, 300);
    view->show();
    return view;
}
