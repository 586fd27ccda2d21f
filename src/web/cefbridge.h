#pragma once

#include "web/cefviewwidget.h"
#include "web/pagetype.h"

#include <QIcon>
#include <QJsonValue>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QUrl>

class BridgeNotifyWorker;
class QTimer;

// Interface elements reported to the index page's analytics.
enum ClientEventElement : int {
    CLIENT_EVENT_PREVIOUS_PAGE = 1,
    CLIENT_EVENT_NEXT_PAGE = 2,
    CLIENT_EVENT_USER_BOX = 4,
    CLIENT_EVENT_LIB_MUSIC = 5,
    CLIENT_EVENT_LIB_VIDEO = 6,
    CLIENT_EVENT_LIB_DOWNLOADING = 8,
    CLIENT_EVENT_PLAY_MUSIC = 10,
    CLIENT_EVENT_PLAY_VIDEO = 11,
    CLIENT_EVENT_LANGUAGE = 12,
};

// The one object through which native code and the web pages talk. It keeps
// the registered views by page id (site-browser tabs and app views), runs
// scripts in views chosen by id or kind, relays tab load notices with their
// page ids and turns page calls into webJsNotify through its worker thread.
//
// The tables hold guarded pointers: a view its owner deleted without telling
// the bridge is skipped, never reached. Views belong to their windows; the
// bridge deletes one only in closePage, closeAppView and closeAllPages.
class CefBridge : public QObject
{
    Q_OBJECT
public:
    // Creates the bridge on the first call (GUI thread); later calls do nothing.
    static void init(QObject *parent = nullptr);
    // Null before init.
    static CefBridge *instance();
    ~CefBridge() override;

    // Scripts. Safe from any thread: the work is done on the bridge's thread.
    void runJs(int page, const QString &js, bool allPage = false);
    void runJsEx(int page, int viewid, const QString &js, bool allPage = false);
    void loadUrl(CefViewWidget *view, int pageId, const QString &url);
    void reload(int pageId);
    int openUrl(CefViewWidget *view, const QString &url, bool second = false, bool bnew = false);
    void loadPage(CefViewWidget *view, int pageType);

    // View tables.
    void addPage(CefViewWidget *view);
    void addAppView(CefViewWidget *view);
    void closePage(int pageId);
    void closeAppView(int pageId, int pageType);
    void closeAllPages();
    CefViewWidget *pageView(int pageId);
    // pageId -1: the first app view (by page id) of kind pageType; any other
    // id: the app view with that id, whatever its kind.
    CefViewWidget *appView(int pageId, int pageType);
    bool isPageLoaded(int pageId);
    static int viewPageId(CefViewWidget *view);

    // History of site-browser tabs.
    void goBack(int pageId);
    void goForward(int pageId);
    bool canGoBack(int pageId);
    bool canGoForward(int pageId);
    QUrl pageAddress(int pageId);
    void showCurrentPageHistory(int pageId, bool bShow);
    int currentPageId() const;

    // Interface language told to pages; "en" when none is set.
    void setLanguage(const QString &code);
    QString language() const;
    void sendGtagClientEvent(int element, const QString &language);
    void setVideoData(const QString &json);
    void setPageContentsSize(const QSizeF &size, int pageType);

    // Stops the notification worker and waits for its thread.
    void stopNotifyWorker();
    // The view that sent the running slot call, or null.
    CefViewWidget *senderView();

    // Page ids and routes.
    int newPageId(bool second = false);
    QString pageUrl(int pageType);
    QString webAppBase();

    // Whether an address is one of the program's own pages (the brand's web
    // application on the web-application or page server, or the local player
    // page) rather than an outside site.
    // Page messages carry this, judged when the page called.
    static bool isOwnPageUrl(const QString &url);
    // Whether the registered view with this id shows one of the own pages now.
    bool isOwnPage(int pageId);

signals:
    void toRunJs(int page, const QString &js, bool allPage);
    void toRunJsEx(int page, int viewid, const QString &js, bool allPage);
    void toLoadUrl(CefViewWidget *webView, int page, const QString &url, bool bnew = false);
    // pageId is the page id of the view that sent the message; ownPage says
    // whether it showed one of the program's own pages when it called.
    // Actions that download, open links or change settings act only on
    // messages with ownPage set.
    void webJsNotify(const QString &key, const QJsonValue &value, int pageId, bool ownPage);
    void toReload(int page);
    void loadFinished(int page, bool ok);
    void loadProgress(int page, int progress);
    void loadStarted(int page);
    void iconChanged(int page, const QIcon &icon);
    void titleChanged(int page, const QString &title);
    void urlChanged(int page, const QUrl &url);
    void sShowCurrentPageHistory(int pageId, bool bShow);
    void pageActionChanged(int page, int pageaction);
    void createNewWebPage(CefViewWidget *page);
    void sContentsSizeChanged(int pageId, const QSizeF &size);
    void sPageScrolled(int direction, int position);
    void sNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                     QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings);
    void sNewAppBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                        QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings);

public slots:
    void onLoadFinished(bool ok);
    void onLoadProgress(int progress);
    void onLoadStarted();
    void onIconChanged(const QIcon &icon);
    void onTitleChanged(const QString &title);
    void onUrlChanged(const QUrl &url);
    void onScrollPositionChanged(const QPointF &position);
    void onContentsSizeChanged(const QSizeF &size);
    void onTimeSizeChange();
    void onWebCall(const QString &data, int viewid, int pageid);
    void notifyWebView(const QString &param);
    void pageScrolled(int direction, int position);
    void onRunJs(int page, const QString &js, bool allpage = false);
    void onRunJsEx(int page, int viewid, const QString &js, bool allPage = false);
    void onLoadUrl(CefViewWidget *webView, int page, const QString &url, bool bnew = false);
    void onReload(int page);

private slots:
    void onViewInvokeMethod(int browserId, const QString &frameId, const QString &method,
                            const QVariantList &arguments);

private:
    explicit CefBridge(QObject *parent = nullptr);

    CefViewWidget *findView(int pageId);
    void acceptContentsSize(CefViewWidget *view, const QSizeF &size);
    void installWheelRelay(CefViewWidget *view);

    BridgeNotifyWorker *m_notifyWorker = nullptr;
    QTimer *m_sizeTimer = nullptr;
    QSizeF m_contentsSize{0, 0};
    bool m_scrollBarsHidden = false;
    QMutex m_pageMutex;
    QMutex m_appViewMutex;
    int m_mainIdCounter = kMainPageIdBase;
    int m_secondIdCounter = kSecondPageIdBase;
    QMap<int, QPointer<CefViewWidget>> m_pages;
    QMap<int, QPointer<CefViewWidget>> m_appViews;
    bool m_currentPageFlag = false;
    int m_currentPageId = kNoPageId;
    QString m_language;
};
