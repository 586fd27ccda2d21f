#pragma once

#include "cef/cefclipboard.h"
#include "cef/qcefquery.h"
#include "cef/qcefsetting.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QWidget>

class QWebEngineDownloadItem;
class QWebEngineView;
class QWindow;
class CefPage;
class CefNewWindowPage;
class QCefDownloadItem;

// A browser view: one Qt WebEngine page in a widget, with the signals,
// commands and hooks the program's web surfaces use. Pages reach the program
// through window.<bridge object>.invokeMethod(...) (see QCefConfig), which
// arrives as invokeMethod. Only the main frame is reported and scriptable.
class QCefView : public QWidget
{
    Q_OBJECT
public:
    // Mirrors Chromium's window-open dispositions.
    enum CefWindowOpenDisposition {
        Unknown = 0,
        CurrentTab,
        SingletonTab,
        NewForegroundTab,
        NewBackgroundTab,
        NewPopup,
        NewWindow,
        SaveToDisk,
        OffTheRecord,
        IgnoreAction,
    };
    Q_ENUM(CefWindowOpenDisposition)

    // Frame id of the main frame, the only frame reported or scripted.
    static const QString MainFrameID;

    QCefView(const QString &url, const QCefSetting *setting, QWidget *parent = nullptr,
             Qt::WindowFlags f = Qt::WindowFlags());
    explicit QCefView(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~QCefView() override;

    void navigateToUrl(const QString &url);
    void browserGoBack();
    void browserGoForward();
    void browserReload();
    bool browserCanGoBack();
    bool browserCanGoForward();

    // Runs code in the frame; the result comes back as reportJavascriptResult
    // with context. False when nothing was run (unknown frame, no code).
    bool executeJavascriptWithResult(const QString &frameId, const QString &code, const QString &url,
                                     const QString &context);

    // Whether things may be dragged into the page.
    void setAllowDrag(bool allow);

    // For a hidden view whose page is not worth keeping (a failed load
    // behind something that stands in for it): lets the page's renderer go,
    // so nothing of it runs or draws any more. The next navigation, or
    // showing the view, brings up a fresh one. False, and nothing done,
    // while the view is visible.
    bool discardPage();
    bool isPageDiscarded() const;

signals:
    void nativeBrowserCreated(QWindow *window);
    void loadingStateChanged(int browserId, bool isLoading, bool canGoBack, bool canGoForward);
    void loadStart(int browserId, const QString &frameId, bool isMainFrame, int transitionType);
    // httpStatusCode is 200 for every successful load: the engine reports
    // success or failure only.
    void loadEnd(int browserId, const QString &frameId, bool isMainFrame, int httpStatusCode);
    // A failed load raises this instead of loadEnd.
    void loadError(int browserId, const QString &frameId, bool isMainFrame, int errorCode,
                   const QString &errorMsg, const QString &failedUrl);
    // Qt WebEngine has no draggable regions; declared for callers, never raised.
    void draggableRegionChanged(const QRegion &draggableRegion, const QRegion &nonDraggableRegion);
    void addressChanged(const QString &frameId, const QString &url);
    void titleChanged(const QString &title);
    void faviconURLChanged(const QStringList &urls);
    void fullscreenModeChanged(bool fullscreen);
    void statusMessage(const QString &message);
    void consoleMessage(const QString &message, int level);
    void loadingProgressChanged(double progress);
    void cefUrlRequest(int browserId, const QString &frameId, const QString &url);
    void cefQueryRequest(int browserId, const QString &frameId, const QCefQuery &query);
    void invokeMethod(int browserId, const QString &frameId, const QString &method,
                      const QVariantList &arguments);
    void reportJavascriptResult(int browserId, const QString &frameId, const QString &context,
                                const QVariant &result);

protected:
    // A page asked for a new tab or window. Return a view to load the address
    // in, or null to drop the request.
    virtual QCefView *onNewBrowserRequest(const QString &sourceFrameId, const QString &url, const QString &name,
                                          QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect,
                                          QCefSetting &settings);
    // A page opened a pop-up (window.open with window features). Return true
    // to block it; otherwise it opens as a top-level window named
    // "CefBrowserWindow".
    virtual bool onPopupRequest(const QString &sourceFrameId, const QString &url, const QString &name,
                                QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect,
                                QCefSetting &settings);
    // Start or cancel the item here; one left alone is cancelled.
    virtual void onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &suggestedName);
    virtual void onDownloadItemUpdated(const QSharedPointer<QCefDownloadItem> &item);
    // The page called window.close(). Return true when the owner takes care of
    // it; false closes the view's window.
    virtual bool onCloseRequest();
    // Whether scripts from this address may use the clipboard, when the
    // view's settings allow clipboard access at all. Asked at every script
    // paste or copy, both for the origin of the frame that asks and for the
    // page the view shows; the base allows every address.
    virtual bool mayAccessClipboard(const QUrl &url) const;

    void showEvent(QShowEvent *event) override;

private:
    friend class CefPage;
    friend class CefNewWindowPage;

    void init(const QCefSetting *setting);
    void releaseDeferredLoad();
    void onPageLoadStarted();
    void onPageLoadFinished(bool ok);
    void onDownloadRequested(QWebEngineDownloadItem *item);
    void decideNewWindow(CefNewWindowPage *page, const QUrl &url);
    // A script paste or copy of the page (see CefClipboard); false refuses.
    bool answerClipboardCall(const QUrl &origin, CefClipboard::Call call, const QString &text, QString *result);

    int m_browserId;
    CefPage *m_page = nullptr;
    QWebEngineView *m_view = nullptr;
    QCefSetting m_setting;
    int m_transitionType = 0;
    QString m_loadingUrl;
    // Qt WebEngine drops a load asked for before the first load of a fresh
    // page has started when that first address has a fragment; such a load
    // waits for the start and then goes ahead.
    bool m_firstLoadPending = false;
    QString m_deferredUrl;
    QString m_builtinScheme;
    bool m_nativeReported = false;
    QHash<quint32, QSharedPointer<QCefDownloadItem>> m_downloads;
};
