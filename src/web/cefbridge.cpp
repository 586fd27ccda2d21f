/*
 * Routes between the program and its embedded browser views. Two registries keyed by page id,
 * m_pages for site-browser tabs and m_appViews for the program's own views, each under its own
 * mutex, serve lookups, navigation and script runs. Requests such as runJs or loadUrl are emitted
 * as signals to this object's onX slots, so they run at once on the bridge's thread and are queued
 * from any other thread. Page calls go through onWebCall into a BridgeNotifyWorker with the
 * caller's own-page verdict and come back as webJsNotify; the index page's size is debounced and
 * its wheel scrolling arrives through invokeMethod.
 */
#include "web/cefbridge.h"

#include "app/config.h"
#include "common/logging.h"
#include "web/bridgenotifyworker.h"
#include "web/cefviewwidget.h"
#include "web/jsliteral.h"
#include "web/webfunctions.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>

namespace {
// A guarded pointer: once the parent deletes the bridge, instance() returns null and init can make
// a new one.
QPointer<CefBridge> s_bridge;

const int kSizeDebounceMs = 1000;
// Index heights from 8000 up are not recorded: a 9000-high report keeps the last size and starts
// no timer.
const qreal kMaxIndexHeight = 8000;
const QString kDefaultLanguage = QStringLiteral("en");

// The index page reports wheel scrolling through the page-call object the
// browser context gives every page. A second web channel on the page's
// transport would take it over and silence that object.
const char kScrollMethod[] = "pageScrolled";
// The __wheelRelay flag keeps a second run in the same document from adding a second listener.
// Downward wheel (deltaY > 0) reports -1 and upward reports 1, together with the vertical scroll
// offset.
const char kWheelScript[] = R"JS((function () {
    if (window.__wheelRelay)
        return;
    window.__wheelRelay = true;
    document.addEventListener('wheel', function (event) {
        var direction = event.deltaY > 0 ? -1 : 1;
        var position = window.pageYOffset || document.documentElement.scrollTop;
        if (window.CefViewClient)
            window.CefViewClient.invokeMethod('pageScrolled', direction, position);
    });
})();)JS";

// Hides the body's scrollbars through a style sheet; a document with no head is left as it is.
const char kHideScrollBarsScript[] = R"JS((function () {
    var style = document.createElement('style');
    style.type = 'text/css';
    style.appendChild(document.createTextNode('body::-webkit-scrollbar { display: none; }'));
    var head = document.getElementsByTagName('head')[0];
    if (head)
        head.appendChild(style);
})();)JS";

struct EventNames
{
    const char *element;
    const char *group;
};

// Gives the analytics element and group of a client event; the language event's element is filled
// in by sendGtagClientEvent, and an unknown event yields two empty texts.
EventNames eventNames(int element)
{
    switch (element) {
    case CLIENT_EVENT_PREVIOUS_PAGE: return {"previous_page", "header"};
    case CLIENT_EVENT_NEXT_PAGE: return {"next_page", "header"};
    case CLIENT_EVENT_USER_BOX: return {"user_box", "header"};
    case CLIENT_EVENT_LIB_MUSIC: return {"lib_music", "lib"};
    case CLIENT_EVENT_LIB_VIDEO: return {"lib_video", "lib"};
    case CLIENT_EVENT_LIB_DOWNLOADING: return {"lib_downloading", "lib"};
    case CLIENT_EVENT_PLAY_MUSIC: return {"play_music", "play"};
    case CLIENT_EVENT_PLAY_VIDEO: return {"play_video", "play"};
    case CLIENT_EVENT_LANGUAGE: return {"", "language"};
    default: return {"", ""};
    }
}
} // namespace

void CefBridge::init(QObject *parent)
{
    // A second call while a bridge lives keeps the first one and ignores the new parent.
    if (!s_bridge)
        s_bridge = new CefBridge(parent);
}

CefBridge *CefBridge::instance()
{
    return s_bridge.data();
}

CefBridge::CefBridge(QObject *parent) : QObject(parent)
{
    m_notifyWorker = new BridgeNotifyWorker(this);
    // Same-object connections: each request runs directly when emitted on the bridge's thread and
    // is queued from another thread.
    connect(this, &CefBridge::toRunJs, this, &CefBridge::onRunJs);
    connect(this, &CefBridge::toRunJsEx, this, &CefBridge::onRunJsEx);
    connect(this, &CefBridge::toLoadUrl, this, &CefBridge::onLoadUrl);
    connect(this, &CefBridge::toReload, this, &CefBridge::onReload);
    // The worker emits on its own thread, so this relay is queued to the bridge's thread before
    // webJsNotify is emitted again here.
    connect(m_notifyWorker, &BridgeNotifyWorker::webJsNotify, this, &CefBridge::webJsNotify);
    m_notifyWorker->startWorker();

    m_sizeTimer = new QTimer(this);
    // Single-shot with a restart on every new size, so only the last size in a quiet second is
    // emitted.
    m_sizeTimer->setSingleShot(true);
    m_sizeTimer->setInterval(kSizeDebounceMs);
    connect(m_sizeTimer, &QTimer::timeout, this, &CefBridge::onTimeSizeChange);

    // Saved settings reach the pages, and the end of the program releases
    // the site-browser tabs, before the settings store's call returns.
    Config *config = Config::instance();
    connect(config, &Config::toDownloadDefaultQuality, this, &WebFunctions::downloadDefaultQuality,
            Qt::DirectConnection);
    connect(config, &Config::toDownloadSubtitles, this, &WebFunctions::downloadSubtitles, Qt::DirectConnection);
    connect(config, &Config::toCloseAllPages, this, &CefBridge::closeAllPages, Qt::DirectConnection);
}

CefBridge::~CefBridge()
{
    stopNotifyWorker();
}

void CefBridge::stopNotifyWorker()
{
    m_notifyWorker->stopWorker();
    // Joins the loop after asking it to stop, so no notification is emitted once this returns.
    m_notifyWorker->wait();
}

void CefBridge::runJs(int page, const QString &js, bool allPage)
{
    emit toRunJs(page, js, allPage);
}

void CefBridge::runJsEx(int page, int viewid, const QString &js, bool allPage)
{
    emit toRunJsEx(page, viewid, js, allPage);
}

void CefBridge::loadUrl(CefViewWidget *view, int pageId, const QString &url)
{
    emit toLoadUrl(view, pageId, url, false);
}

void CefBridge::reload(int pageId)
{
    emit toReload(pageId);
}

int CefBridge::openUrl(CefViewWidget *view, const QString &url, bool second, bool bnew)
{
    QString text = url;
    text.replace(QLatin1String("\\u003d"), QLatin1String("="));
    text.replace(QLatin1String("\\u0026"), QLatin1String("&"));
    // Tolerant parsing, then the fully decoded form, with no percent-escapes left.
    const QString address = QUrl(text, QUrl::TolerantMode).toString(QUrl::FullyDecoded);
    const int id = newPageId(second);
    emit toLoadUrl(view, id, address, bnew);
    return id;
}

void CefBridge::loadPage(CefViewWidget *view, int pageType)
{
    const QString url = pageUrl(pageType);
    qCDebug(lcWeb) << "[WebBridge LoadUrl]" << url;
    // The page type doubles as the page id, so the load goes to the page registered under that
    // number.
    emit toLoadUrl(view, pageType, url, false);
}

void CefBridge::addPage(CefViewWidget *view)
{
    if (!view)
        return;
    QMutexLocker lock(&m_pageMutex);
    // A second view under the same id replaces the first in the registry.
    m_pages.insert(view->pageId(), view);
}

void CefBridge::addAppView(CefViewWidget *view)
{
    if (!view)
        return;
    // UniqueConnection keeps a view that is added again from raising sNewAppBrowser twice.
    connect(view, &CefViewWidget::sNewBrowser, this, &CefBridge::sNewAppBrowser, Qt::UniqueConnection);
    QMutexLocker lock(&m_appViewMutex);
    m_appViews.insert(view->pageId(), view);
}

void CefBridge::closePage(int pageId)
{
    qCDebug(lcWeb) << "closePage :" << pageId;
    QMutexLocker lock(&m_pageMutex);
    const auto found = m_pages.find(pageId);
    if (found == m_pages.end())
        return;
    // An entry whose view is already gone is just removed.
    if (found.value())
        found.value()->deleteLater();
    m_pages.erase(found);
}

void CefBridge::closeAppView(int pageId, int pageType)
{
    // With an id, only that view is removed and deleted at once; with kNoPageId, every view of
    // pageType is deleted later and entries whose view is gone are swept out.
    if (pageId != kNoPageId) {
        QPointer<CefViewWidget> view;
        {
            QMutexLocker lock(&m_appViewMutex);
            const auto found = m_appViews.find(pageId);
            if (found == m_appViews.end())
                return;
            view = found.value();
            m_appViews.erase(found);
        }
        // Deleted outside the lock: what the view owns may release its own
        // views through the bridge while it goes.
        delete view.data();
        return;
    }
    QMutexLocker lock(&m_appViewMutex);
    for (auto it = m_appViews.begin(); it != m_appViews.end();) {
        if (!it.value()) {
            // The view behind this entry is gone, so the entry goes too.
            it = m_appViews.erase(it);
        } else if (it.value()->pageType() == pageType) {
            it.value()->deleteLater();
            it = m_appViews.erase(it);
        } else {
            ++it;
        }
    }
}

void CefBridge::closeAllPages()
{
    QMutexLocker lock(&m_pageMutex);
    // Reached directly from the settings store's signal, on that thread, under the page lock.
    for (const auto &view : qAsConst(m_pages)) {
        if (view)
            view->deleteLater();
    }
    m_pages.clear();
}

CefViewWidget *CefBridge::pageView(int pageId)
{
    if (pageId == kNoPageId)
        return nullptr;
    QMutexLocker lock(&m_pageMutex);
    return m_pages.value(pageId).data();
}

CefViewWidget *CefBridge::appView(int pageId, int pageType)
{
    QMutexLocker lock(&m_appViewMutex);
    // By id when one is given; otherwise the first live view of pageType found.
    if (pageId != kNoPageId)
        return m_appViews.value(pageId).data();
    for (const auto &view : qAsConst(m_appViews)) {
        if (view && view->pageType() == pageType)
            return view.data();
    }
    return nullptr;
}

bool CefBridge::isPageLoaded(int pageId)
{
    CefViewWidget *view = pageView(pageId);
    return view && view->isLoaded();
}

int CefBridge::viewPageId(CefViewWidget *view)
{
    return view ? view->pageId() : kNoPageId;
}

void CefBridge::goBack(int pageId)
{
    CefViewWidget *view = pageView(pageId);
    if (!view)
        return;
    view->browserGoBack();
    // The history flag follows only the current page; any other page gets false.
    emit sShowCurrentPageHistory(pageId, pageId == m_currentPageId ? m_currentPageFlag : false);
}

void CefBridge::goForward(int pageId)
{
    CefViewWidget *view = pageView(pageId);
    if (!view)
        return;
    view->browserGoForward();
    emit sShowCurrentPageHistory(pageId, pageId == m_currentPageId ? m_currentPageFlag : false);
}

bool CefBridge::canGoBack(int pageId)
{
    CefViewWidget *view = pageView(pageId);
    return view && view->browserCanGoBack();
}

bool CefBridge::canGoForward(int pageId)
{
    CefViewWidget *view = pageView(pageId);
    return view && view->browserCanGoForward();
}

QUrl CefBridge::pageAddress(int pageId)
{
    CefViewWidget *view = pageView(pageId);
    return view ? QUrl(view->url()) : QUrl();
}

void CefBridge::showCurrentPageHistory(int pageId, bool bShow)
{
    m_currentPageId = pageId;
    m_currentPageFlag = bShow;
    emit sShowCurrentPageHistory(pageId, bShow);
}

int CefBridge::currentPageId() const
{
    return m_currentPageId;
}

void CefBridge::setLanguage(const QString &code)
{
    // An empty code falls back to "en"; the quoted code then goes to every app view and every
    // page.
    m_language = code.isEmpty() ? kDefaultLanguage : code;
    const QString script = QStringLiteral("window.languageChange (%1);").arg(jsStringLiteral(m_language));
    emit toRunJsEx(kNoPageId, kNoPageId, script, true);
    emit toRunJs(kNoPageId, script, true);
}

QString CefBridge::language() const
{
    return m_language.isEmpty() ? kDefaultLanguage : m_language;
}

void CefBridge::sendGtagClientEvent(int element, const QString &language)
{
    const EventNames names = eventNames(element);
    // The language event reports the language text itself as its element.
    const QString elementText = element == CLIENT_EVENT_LANGUAGE ? language : QString::fromLatin1(names.element);
    const QString script = QStringLiteral("window.gtagClientEvent(%1, %2, 'surface')")
                               .arg(jsStringLiteral(elementText), jsStringLiteral(QString::fromLatin1(names.group)));
    // Only the index app view receives the event.
    emit toRunJsEx(kNoPageId, PAGE_INDEX, script, false);
}

void CefBridge::setVideoData(const QString &json)
{
    const QString script = QStringLiteral("window.setVideoData(%1)").arg(jsStringLiteral(json));
    emit toRunJsEx(kNoPageId, PAGE_PLAYER, script, false);
}

void CefBridge::setPageContentsSize(const QSizeF &size, int pageType)
{
    acceptContentsSize(appView(kNoPageId, pageType), size);
}

void CefBridge::onContentsSizeChanged(const QSizeF &size)
{
    acceptContentsSize(senderView(), size);
}

void CefBridge::acceptContentsSize(CefViewWidget *view, const QSizeF &size)
{
    // Only index views count; any other sender or a missing view is ignored.
    if (!view || view->pageType() != PAGE_INDEX)
        return;
    qCDebug(lcWeb) << "Current date and time:" << QDateTime::currentDateTime();
    if (size.height() < kMaxIndexHeight) {
        m_contentsSize = size;
        // Setting the interval of a running timer restarts it: reports at 0, 400 and 900 ms give
        // one emit at about 1900 ms with the last size.
        if (m_sizeTimer->isActive())
            m_sizeTimer->setInterval(kSizeDebounceMs);
        else
            m_sizeTimer->start();
    }
    // Only the first accepted report runs the script; the flag stays set for the bridge's life.
    if (!m_scrollBarsHidden) {
        m_scrollBarsHidden = true;
        view->runJavaScript(QString::fromUtf8(kHideScrollBarsScript));
    }
}

void CefBridge::onTimeSizeChange()
{
    emit sContentsSizeChanged(PAGE_INDEX, m_contentsSize);
}

CefViewWidget *CefBridge::senderView()
{
    // Null when the call did not come from a view's signal.
    return qobject_cast<CefViewWidget *>(sender());
}

CefViewWidget *CefBridge::findView(int pageId)
{
    if (pageId == kNoPageId)
        return nullptr;
    // App views are searched first, so an id found in both registries resolves to the app view.
    if (CefViewWidget *view = appView(pageId, kNoPageId))
        return view;
    return pageView(pageId);
}

bool CefBridge::isOwnPage(int pageId)
{
    CefViewWidget *view = findView(pageId);
    return view && isOwnPageUrl(view->url());
}

void CefBridge::onWebCall(const QString &data, int viewid, int pageid)
{
    Q_UNUSED(viewid)
    if (data == QLatin1String(kScrollMethod))
        return;   // the index page's wheel relay, answered by onViewInvokeMethod
    // Judged now, while the view still shows the page that called: a page
    // that calls and then navigates to one of ours gains nothing.
    CefViewWidget *view = senderView();
    // Falls back to the page id when the call did not come straight from a view.
    if (!view)
        view = findView(pageid);
    const bool own = view && isOwnPageUrl(view->url());
    // push returns false when the worker drops the message; nothing more happens to it here.
    m_notifyWorker->push(WebJsMessage{data, pageid, own});
}

void CefBridge::notifyWebView(const QString &param)
{
    // The program's own input: no page id and not marked as an own page.
    m_notifyWorker->push(WebJsMessage{param, kNoPageId, false});
}

void CefBridge::pageScrolled(int direction, int position)
{
    emit sPageScrolled(direction, position);
}

void CefBridge::onViewInvokeMethod(int, const QString &, const QString &method, const QVariantList &arguments)
{
    // Fewer than two arguments are ignored; a non-number reads as 0.
    if (method == QLatin1String(kScrollMethod) && arguments.size() >= 2)
        pageScrolled(arguments.at(0).toInt(), arguments.at(1).toInt());
}

void CefBridge::installWheelRelay(CefViewWidget *view)
{
    // UniqueConnection keeps a view loaded again from being connected twice; the script itself
    // runs after every index load, since a new document starts without the listener.
    connect(view, &QCefView::invokeMethod, this, &CefBridge::onViewInvokeMethod, Qt::UniqueConnection);
    view->runJavaScript(QString::fromUtf8(kWheelScript));
}

void CefBridge::onRunJs(int page, const QString &js, bool allpage)
{
    // Without allpage, page is an id; with it, page is a type, and kNoPageId reaches every page.
    if (!allpage) {
        if (CefViewWidget *view = pageView(page))
            view->runJavaScript(js);
        return;
    }
    QMutexLocker lock(&m_pageMutex);
    for (const auto &view : qAsConst(m_pages)) {
        if (view && (page == kNoPageId || view->pageType() == page))
            view->runJavaScript(js);
    }
}

void CefBridge::onRunJsEx(int page, int viewid, const QString &js, bool allPage)
{
    // Without allPage, one app view by id or by type; with it, only kNoPageId reaches every app
    // view, and any other page does nothing.
    if (!allPage) {
        if (CefViewWidget *view = appView(page, viewid))
            view->runJavaScript(js);
        return;
    }
    if (page != kNoPageId)
        return;
    QMutexLocker lock(&m_appViewMutex);
    for (const auto &view : qAsConst(m_appViews)) {
        if (view)
            view->runJavaScript(js);
    }
}

void CefBridge::onLoadUrl(CefViewWidget *webView, int page, const QString &url, bool bnew)
{
    Q_UNUSED(webView)
    Q_UNUSED(bnew)
    CefViewWidget *view = pageView(page);
    // An unregistered page or an empty address is ignored.
    if (!view || url.isEmpty())
        return;
    view->navigateToUrl(url);
}

void CefBridge::onReload(int page)
{
    if (CefViewWidget *view = pageView(page))
        view->browserReload();
}

void CefBridge::onLoadFinished(bool ok)
{
    CefViewWidget *view = senderView();
    if (!view)
        return;
    emit loadFinished(view->pageId(), ok);
    if (view->pageType() == PAGE_INDEX)
        installWheelRelay(view);
}

void CefBridge::onLoadProgress(int progress)
{
    if (CefViewWidget *view = senderView())
        emit loadProgress(view->pageId(), progress);
}

void CefBridge::onLoadStarted()
{
    if (CefViewWidget *view = senderView())
        emit loadStarted(view->pageId());
}

void CefBridge::onIconChanged(const QIcon &icon)
{
    if (CefViewWidget *view = senderView())
        emit iconChanged(view->pageId(), icon);
}

void CefBridge::onTitleChanged(const QString &title)
{
    if (CefViewWidget *view = senderView())
        emit titleChanged(view->pageId(), title);
}

void CefBridge::onUrlChanged(const QUrl &url)
{
    CefViewWidget *view = senderView();
    if (!view)
        return;
    emit urlChanged(view->pageId(), url);
    // Two bits: 2 when the view can go back, 1 when it can go forward, so a view that can do both
    // reports 3.
    const int action = (view->browserCanGoBack() ? 2 : 0) + (view->browserCanGoForward() ? 1 : 0);
    emit pageActionChanged(view->pageId(), action);
}

void CefBridge::onScrollPositionChanged(const QPointF &position)
{
    Q_UNUSED(position)
}
