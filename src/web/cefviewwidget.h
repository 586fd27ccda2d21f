/*
 * Declares the web view class and the download table. A CefViewWidget keeps what its browser last
 * reported (address, title, load state, draggable regions, native window) and offers it through
 * getters and s-prefixed signals. Its protected overrides are QCefView's callbacks for new
 * windows, popups, downloads, closing and clipboard access. DownloadManager is a single instance,
 * reached through instance(), that holds shared pointers to running downloads by id.
 */
#pragma once

#include "cef/qcefview.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMetaObject>
#include <QRegion>
#include <QSharedPointer>
#include <QSizeF>
#include <QUrl>

class QScreen;
class QWindow;
class QCefDownloadItem;

// The program's one kind of web view: a QCefView with a page kind (the
// "viewid" of its page calls) and a page id (the key of the bridge's tables).
// Owners connect sWebCall to the bridge and register the view themselves.
class CefViewWidget : public QCefView
{
    Q_OBJECT
public:
    explicit CefViewWidget(QWidget *parent = nullptr);
    CefViewWidget(const QString &url, QCefSetting *setting, QWidget *parent = nullptr);
    // A pageType of -1 leaves the kind unset; the two-argument constructor passes -1.
    CefViewWidget(const QString &url, QCefSetting *setting, int pageType, QWidget *parent = nullptr);
    ~CefViewWidget() override;

    int pageType() const { return m_pageType; }
    void setPageType(int pageType) { m_pageType = pageType; }
    // -1 until the owner calls setPageId.
    int pageId() const { return m_pageId; }
    void setPageId(int pageId) { m_pageId = pageId; }
    // The address the browser last reported, not the one the view was created with; empty until
    // the first report.
    QString url() const { return m_url; }
    QString title() const { return m_title; }
    // Set false by onLoadStart and true by onLoadEnd.
    bool isLoaded() const { return m_loaded; }

    // Runs js in the main frame; the result is not read.
    void runJavaScript(const QString &js);

signals:
    // ok is false only for a main-frame load error.
    void sLoadFinished(bool ok);
    // A percentage, 0 to 100, cut down from the browser's fraction.
    void sLoadProgress(int progress);
    void sLoadStarted();
    void sIconChanged(const QIcon &icon);
    void sTitleChanged(const QString &title);
    void sUrlChanged(const QUrl &url);
    void sWindowCloseRequested();
    void sContentsSizeChanged(const QSizeF &size);
    // rect and settings are the browser's own objects, passed by reference, so a directly
    // connected receiver sees and may change them.
    void sNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                     QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings);
    void sGetUrlCookiesComplete(const QString &url, const QString &Cookies);
    // data carries the called method's name, viewid the page kind and pageid the page id.
    void sWebCall(const QString &data, int viewid, int pageid);

public slots:
    void onScreenChanged(QScreen *screen);
    void onNativeBrowserWindowCreated(QWindow *window);
    void onDraggableRegionChanged(const QRegion &draggableRegion, const QRegion &nonDraggableRegion);
    void onLoadingStateChanged(int browserId, bool isLoading, bool canGoBack, bool canGoForward);
    void onLoadStart(int browserId, const QString &frameId, bool isMainFrame, int transitionType);
    void onLoadEnd(int browserId, const QString &frameId, bool isMainFrame, int httpStatusCode);
    void onLoadError(int browserId, const QString &frameId, bool isMainFrame, int errorCode, const QString &errorMsg,
                     const QString &failedUrl);
    void onAddressChanged(const QString &frameId, const QString &url);
    void onTitleChanged(const QString &title);
    void onFaviconURLChanged(const QStringList &urls);
    void onFullscreenModeChanged(bool fullscreen);
    void onStatusMessage(const QString &message);
    void onConsoleMessage(const QString &message, int level);
    void onLoadingProgressChanged(double progress);
    void onCefUrlRequest(int browserId, const QString &frameId, const QString &url);
    void onCefQueryRequest(int browserId, const QString &frameId, const QCefQuery &query);
    void onInvokeMethod(int browserId, const QString &frameId, const QString &method, const QVariantList &arguments);
    void onReportJavascriptResult(int browserId, const QString &frameId, const QString &context,
                                  const QVariant &result);
    void onGetUrlCookiesComplete(const QString &url, const QString &Cookies);
    void onGetAllCookiesComplete();

protected:
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    QCefView *onNewBrowserRequest(const QString &sourceFrameId, const QString &url, const QString &name,
                                  QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect,
                                  QCefSetting &settings) override;
    bool onPopupRequest(const QString &sourceFrameId, const QString &url, const QString &name,
                        QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect,
                        QCefSetting &settings) override;
    void onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &suggestedName) override;
    void onDownloadItemUpdated(const QSharedPointer<QCefDownloadItem> &item) override;
    bool onCloseRequest() override;
    // Only the program's own pages may use the clipboard from scripts.
    bool mayAccessClipboard(const QUrl &url) const override;

private:
    void connectBase();

    QWindow *m_nativeBrowserWindow = nullptr;
    QRegion m_draggableRegion;
    QRegion m_nonDraggableRegion;
    // For both the kind and the id, -1 means not set.
    int m_pageType = -1;
    int m_pageId = -1;
    QString m_url;
    QString m_title;
    bool m_loaded = false;
    // Id of the popup-centring timer, or -1 when none runs, so onPopupRequest never starts a
    // second one.
    int m_popupTimerId = -1;
    // True while a favicon fetch is in flight; further favicon updates are ignored meanwhile.
    bool m_faviconBusy = false;
    // The connections made by connectBase, undone in the destructor.
    QList<QMetaObject::Connection> m_baseConnections;
};

// The downloads pages started, by item id, from their start until they are
// complete or cancelled. One table per process; items still in it at exit
// are cancelled.
class DownloadManager
{
public:
    static DownloadManager *instance();
    ~DownloadManager();

    void AddNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item);
    void UpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item);
    // True only while the item is unfinished, since finished and cancelled items are removed.
    bool contains(quint32 id) const { return m_items.contains(id); }

private:
    DownloadManager() = default;
    // The shared pointers keep each item alive for as long as it is listed.
    QHash<quint32, QSharedPointer<QCefDownloadItem>> m_items;
};
