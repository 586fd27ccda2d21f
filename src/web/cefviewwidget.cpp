/*
 * Implements the program's web view over QCefView. The constructors wire the view's own browser
 * signals to handlers that keep the address, title, load state and draggable regions, and pass
 * them on as the s-prefixed signals. Page method calls become sWebCall, tagged with the page kind
 * and id. New-window requests go up through sNewBrowser, and popups are found and centred over the
 * view by a 50 ms polling timer. Downloads go to a process-wide DownloadManager, which starts each
 * item and drops it once it is complete or cancelled.
 */
#include "web/cefviewwidget.h"

#include "cef/qcefcontext.h"
#include "cef/qcefdownloaditem.h"
#include "common/logging.h"
#include "web/cefbridge.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QTimerEvent>
#include <QWindow>

namespace {
// Popup windows are found by this object name among the top-level widgets; kCentredProperty marks
// one already moved, so it is moved only once.
const char kPopupWindowName[] = "CefBrowserWindow";
const char kCentredProperty[] = "cefCentred";

// A short spinner over the page while the view changes size.
const char kLoaderScript[] = R"JS((function () {
    if (!document.body || !document.head)
        return;
    var loader = document.createElement('div');
    loader.id = 'customLoader';
    loader.style.cssText = 'position: fixed; top: 50%; left: 50%; transform: translate(-50%, -50%);'
        + ' width: 1px; height: 1px; border: 1px solid #f3f3f3; border-top: 1px solid #f3f3f3;'
        + ' border-radius: 50%; animation: spin 1s linear infinite; z-index: 9999;';
    document.body.appendChild(loader);
    var style = document.createElement('style');
    style.textContent = '@keyframes spin { 0% { transform: rotate(0deg); } 100% { transform: rotate(360deg); } }';
    document.head.appendChild(style);
    setTimeout(function () {
        var element = document.getElementById('customLoader');
        if (element)
            element.remove();
    }, 500);
})();)JS";

// Writes one download's state as a multi-line debug entry; the byte figures show the total before
// the received count, e.g. "40%, 1000/400".
void logItem(const char *heading, const QCefDownloadItem &item)
{
    qCDebug(lcWeb).noquote() << QString::fromLatin1(heading) + QStringLiteral("\n  id: ") + QString::number(item.id())
                              + QStringLiteral("\n  name: ") + item.suggestedFileName()
                              + QStringLiteral("\n  path: ") + item.fullPath()
                              + QStringLiteral("\n  percent: ") + QString::number(item.percentComplete())
                              + QStringLiteral("%, ") + QString::number(item.totalBytes()) + QLatin1Char('/')
                              + QString::number(item.receivedBytes())
                              + QStringLiteral("\n  canceled: ") + (item.isCanceled() ? "true" : "false")
                              + QStringLiteral("\n  complete: ") + (item.isComplete() ? "true" : "false");
}
}

CefViewWidget::CefViewWidget(QWidget *parent) : QCefView(parent)
{
    // Both constructor paths end in connectBase, so every view tracks the same signals.
    connectBase();
}

CefViewWidget::CefViewWidget(const QString &url, QCefSetting *setting, QWidget *parent)
    : CefViewWidget(url, setting, -1, parent)
{
}

CefViewWidget::CefViewWidget(const QString &url, QCefSetting *setting, int pageType, QWidget *parent)
    : QCefView(url, setting, parent)
{
    // A kind of -1 leaves m_pageType at its default, which is also -1.
    if (pageType != -1)
        m_pageType = pageType;
    qCDebug(lcWeb) << "url::" << url;
    connectBase();
}

CefViewWidget::~CefViewWidget()
{
    qCDebug(lcWeb) << "~CefViewWidget :" << static_cast<void *>(this);
    // Each connection is undone here, so no handler of this class is called while the base class
    // is torn down.
    for (const auto &connection : qAsConst(m_baseConnections))
        disconnect(connection);
}

void CefViewWidget::connectBase()
{
    // Each connection is kept so the destructor can undo exactly these, the browser-context one
    // below included.
    m_baseConnections = {
        connect(this, &QCefView::nativeBrowserCreated, this, &CefViewWidget::onNativeBrowserWindowCreated),
        connect(this, &QCefView::loadingStateChanged, this, &CefViewWidget::onLoadingStateChanged),
        connect(this, &QCefView::loadStart, this, &CefViewWidget::onLoadStart),
        connect(this, &QCefView::loadEnd, this, &CefViewWidget::onLoadEnd),
        connect(this, &QCefView::loadError, this, &CefViewWidget::onLoadError),
        connect(this, &QCefView::draggableRegionChanged, this, &CefViewWidget::onDraggableRegionChanged),
        connect(this, &QCefView::addressChanged, this, &CefViewWidget::onAddressChanged),
        connect(this, &QCefView::titleChanged, this, &CefViewWidget::onTitleChanged),
        connect(this, &QCefView::faviconURLChanged, this, &CefViewWidget::onFaviconURLChanged),
        connect(this, &QCefView::fullscreenModeChanged, this, &CefViewWidget::onFullscreenModeChanged),
        connect(this, &QCefView::statusMessage, this, &CefViewWidget::onStatusMessage),
        connect(this, &QCefView::consoleMessage, this, &CefViewWidget::onConsoleMessage),
        connect(this, &QCefView::loadingProgressChanged, this, &CefViewWidget::onLoadingProgressChanged),
        connect(this, &QCefView::cefUrlRequest, this, &CefViewWidget::onCefUrlRequest),
        connect(this, &QCefView::cefQueryRequest, this, &CefViewWidget::onCefQueryRequest),
        connect(this, &QCefView::invokeMethod, this, &CefViewWidget::onInvokeMethod),
        connect(this, &QCefView::reportJavascriptResult, this, &CefViewWidget::onReportJavascriptResult),
    };
    // The context may not exist yet; a view made before it gets no cookie-completion connection.
    if (QCefContext *context = QCefContext::instance())
        m_baseConnections << connect(context, &QCefContext::sGetUrlCookiesComplete, this,
                                     &CefViewWidget::onGetUrlCookiesComplete);
}

void CefViewWidget::runJavaScript(const QString &js)
{
    executeJavascriptWithResult(QCefView::MainFrameID, js, QString(), QString());
}

void CefViewWidget::onScreenChanged(QScreen *screen)
{
    Q_UNUSED(screen)
}

void CefViewWidget::onNativeBrowserWindowCreated(QWindow *window)
{
    m_nativeBrowserWindow = window;
    // The top-level window may have no native handle yet; then no screen tracking is set up, and
    // UniqueConnection stops a second creation from adding a duplicate.
    if (window && this->window()->windowHandle())
        connect(this->window()->windowHandle(), &QWindow::screenChanged, this, &CefViewWidget::onScreenChanged,
                Qt::UniqueConnection);
}

void CefViewWidget::onDraggableRegionChanged(const QRegion &draggableRegion, const QRegion &nonDraggableRegion)
{
    m_draggableRegion = draggableRegion;
    m_nonDraggableRegion = nonDraggableRegion;
}

void CefViewWidget::onLoadingStateChanged(int, bool, bool, bool) {}

void CefViewWidget::onLoadStart(int, const QString &, bool, int)
{
    // Cleared at each start so resizeEvent runs no script into a document that is still loading.
    m_loaded = false;
    emit sLoadStarted();
}

void CefViewWidget::onLoadEnd(int, const QString &, bool, int)
{
    // The site-login cookies hear about every finished page this way.
    if (QCefContext *context = QCefContext::instance())
        context->VisitUrlCookies(m_url);
    // Set after the cookie request, which uses the address last reported by onAddressChanged.
    m_loaded = true;
    emit sLoadFinished(true);
}

void CefViewWidget::onLoadError(int, const QString &, bool isMainFrame, int, const QString &errorMsg,
                                const QString &failedUrl)
{
    // Only a main-frame error ends the load for owners; a failing sub-frame is only logged.
    qCWarning(lcWeb) << "CefViewWidget onLoadError:" << m_pageType << "::" << errorMsg << "::" << failedUrl;
    // Owners wait for the end of a load; a failed page must not look loaded.
    if (isMainFrame)
        emit sLoadFinished(false);
}

void CefViewWidget::onAddressChanged(const QString &, const QString &url)
{
    m_url = url;
    qCDebug(lcWeb) << "url::" << url;
    emit sUrlChanged(QUrl(m_url));
}

void CefViewWidget::onTitleChanged(const QString &title)
{
    m_title = title;
    emit sTitleChanged(title);
}

void CefViewWidget::onFaviconURLChanged(const QStringList &urls)
{
    // One icon fetch at a time: a later favicon update is dropped while one is in flight, and only
    // the first URL of a list is tried.
    if (m_faviconBusy || urls.isEmpty())
        return;
    m_faviconBusy = true;
    // Each fetch gets its own manager, parented to the view; the finished handler deletes it
    // together with the reply.
    auto *network = new QNetworkAccessManager(this);
    QNetworkRequest request{QUrl(urls.first())};
    // Redirects are followed only when they do not go from HTTPS to plain HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = network->get(request);
    reply->setParent(this);
    // Answered from the event loop rather than a nested one: the view may be
    // closed while the icon is on its way.
    connect(reply, &QNetworkReply::finished, this, [this, reply, network] {
        QIcon icon;
        // On an error an empty icon is still emitted, so listeners always hear back.
        if (reply->error() == QNetworkReply::NoError) {
            QPixmap pixmap;
            pixmap.loadFromData(reply->readAll());
            icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
            m_faviconBusy = false;
        }
        emit sIconChanged(icon);
        reply->deleteLater();
        network->deleteLater();
    });
}

void CefViewWidget::onFullscreenModeChanged(bool) {}

void CefViewWidget::onStatusMessage(const QString &message)
{
    qCDebug(lcWeb) << "CefViewWidget onStatusMessage:" << m_pageType << "::" << message;
}

void CefViewWidget::onConsoleMessage(const QString &message, int)
{
    qCDebug(lcWeb) << "onConsoleMessage:" << message;
}

void CefViewWidget::onLoadingProgressChanged(double progress)
{
    // The browser reports 0.0 to 1.0 and the fraction is cut, not rounded: 0.375 becomes 37.
    emit sLoadProgress(int(progress * 100));
}

void CefViewWidget::onCefUrlRequest(int, const QString &, const QString &) {}

void CefViewWidget::onCefQueryRequest(int, const QString &, const QCefQuery &) {}

void CefViewWidget::onInvokeMethod(int, const QString &, const QString &method, const QVariantList &)
{
    // Only the method name reaches the bridge; the arguments are dropped.
    emit sWebCall(method, m_pageType, m_pageId);
}

void CefViewWidget::onReportJavascriptResult(int, const QString &, const QString &, const QVariant &) {}

void CefViewWidget::onGetUrlCookiesComplete(const QString &, const QString &) {}

void CefViewWidget::onGetAllCookiesComplete() {}

void CefViewWidget::timerEvent(QTimerEvent *event)
{
    // Runs every 50 ms once onPopupRequest has started the timer, looking for the first visible
    // popup not yet centred; while none is found, the timer keeps running.
    QWidget *popup = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(kPopupWindowName) && w->isVisible()
            && !w->property(kCentredProperty).toBool()) {
            popup = w;
            break;
        }
    }
    if (!popup)
        return;
    // The timer is killed by the event's own id, and m_popupTimerId is reset only when it is that
    // id.
    killTimer(event->timerId());
    if (event->timerId() == m_popupTimerId)
        m_popupTimerId = -1;
    popup->setProperty(kCentredProperty, true);
    const QRect frame = popup->frameGeometry();
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    // Centres the popup's frame on the view in global coordinates: an 800x600 view at (100,50) and
    // a 400x300 frame put the popup at (300,200).
    popup->move(topLeft.x() + (width() - frame.width()) / 2, topLeft.y() + (height() - frame.height()) / 2);
}

void CefViewWidget::mousePressEvent(QMouseEvent *event)
{
    // Goes straight to QWidget's handler, past any QCefView handling of the press.
    QWidget::mousePressEvent(event);
}

void CefViewWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The loader needs a finished document, so nothing runs between a load's start and its end.
    if (m_loaded)
        runJavaScript(QString::fromUtf8(kLoaderScript));
    qCDebug(lcWeb) << "CefViewWidget resize:" << m_pageType;
}

QCefView *CefViewWidget::onNewBrowserRequest(const QString &sourceFrameId, const QString &url, const QString &name,
                                             QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect,
                                             QCefSetting &settings)
{
    // The owner opens the address itself through sNewBrowser; this view makes no new view and
    // returns none.
    emit sNewBrowser(sourceFrameId, url, name, targetDisposition, rect, settings);
    qCDebug(lcWeb) << "url::" << url;
    return nullptr;
}

bool CefViewWidget::onPopupRequest(const QString &, const QString &url, const QString &,
                                   QCefView::CefWindowOpenDisposition, QRect &, QCefSetting &)
{
    // One search at a time: a second timer would keep pulling the window back.
    if (m_popupTimerId == -1)
        m_popupTimerId = startTimer(50, Qt::CoarseTimer);
    qCDebug(lcWeb) << "url::" << url;
    return false;
}

void CefViewWidget::onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &)
{
    // Downloads from every view share the one process-wide table.
    DownloadManager::instance()->AddNewDownloadItem(item);
}

void CefViewWidget::onDownloadItemUpdated(const QSharedPointer<QCefDownloadItem> &item)
{
    DownloadManager::instance()->UpdateDownloadItem(item);
}

bool CefViewWidget::onCloseRequest()
{
    emit sWindowCloseRequested();
    // The owner is told first; the view then answers true every time.
    return true;
}

bool CefViewWidget::mayAccessClipboard(const QUrl &url) const
{
    return CefBridge::isOwnPageUrl(url.toString());
}

DownloadManager *DownloadManager::instance()
{
    // A function-local static: made on first use and destroyed at exit, when its destructor
    // cancels what is left.
    static DownloadManager manager;
    return &manager;
}

DownloadManager::~DownloadManager()
{
    // Only unfinished items remain here, since UpdateDownloadItem drops those that are finished or
    // cancelled.
    for (const auto &item : qAsConst(m_items))
        item->cancel();
    m_items.clear();
}

void DownloadManager::AddNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item)
{
    if (!item)
        return;
    logItem("DownloadManager::AddNewDownloadItem:", *item);
    // Keyed by the item's id; an item whose id is already listed replaces the older entry.
    m_items.insert(item->id(), item);
    // Started at once, with no path given.
    item->start(QString(), true);
}

void DownloadManager::UpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item)
{
    if (!item)
        return;
    logItem("DownloadManager::UpdateDownloadItem:", *item);
    // Finished and cancelled items leave the table; any other update keeps the entry as it is.
    if (item->isCanceled() || item->isComplete())
        m_items.remove(item->id());
}
