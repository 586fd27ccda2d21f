/*
 * Embeds a Qt WebEngine page in a widget and turns its events into the view's signals and
 * overridable hooks. init builds the page, a web channel bridge that turns page calls into
 * invokeMethod and cefQueryRequest signals, and the injected client scripts. It also wires the
 * page's signals and places a QWebEngineView in a margin-free layout. Loads, new windows,
 * downloads, clipboard calls and close requests reach virtual hooks that a derived view can
 * override. When the first URL has a fragment, later navigations are held until that load starts
 * or finishes.
 */
#include "cef/qcefview.h"

#include "cef/cefpage.h"
#include "cef/cefpagebridge.h"
#include "cef/qcefcontext.h"
#include "cef/qcefdownloaditem.h"
#include "common/logging.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineDownloadItem>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>

#include <atomic>
#include <utility>

namespace {
// Atomic, so views made on any thread get distinct ids; ids start at 1 and are not reused within a
// process.
std::atomic<int> s_nextBrowserId{1};

// Chromium's net::ERR_FAILED: Qt WebEngine does not say why a load failed.
const int kLoadFailed = -2;

QString bridgeObjectName()
{
    // Without a context, a default QCefConfig supplies the names "CefViewClient" and "CefView".
    if (QCefContext *context = QCefContext::instance())
        return context->cefConfig()->bridgeObjectName();
    return QCefConfig().bridgeObjectName();
}

QString builtinSchemeName()
{
    if (QCefContext *context = QCefContext::instance())
        return context->cefConfig()->builtinSchemeName();
    return QCefConfig().builtinSchemeName();
}

QUrl toUrl(const QString &text)
{
    const QUrl url(text);
    // Text that parses with a scheme loads as it is; otherwise fromUserInput guesses, so
    // "example.com" becomes an http URL.
    return url.isValid() && !url.scheme().isEmpty() ? url : QUrl::fromUserInput(text);
}
}

const QString QCefView::MainFrameID = QStringLiteral("main");

QCefView::QCefView(const QString &url, const QCefSetting *setting, QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, f), m_browserId(s_nextBrowserId++)
{
    init(setting);
    navigateToUrl(url);
    // Set after navigateToUrl, so the first URL itself loads; only navigations after it are held,
    // until releaseDeferredLoad runs.
    m_firstLoadPending = toUrl(url.trimmed()).hasFragment();
}

QCefView::QCefView(QWidget *parent, Qt::WindowFlags f) : QWidget(parent, f), m_browserId(s_nextBrowserId++)
{
    init(nullptr);
}

QCefView::~QCefView()
{
    // Derived views are gone by now; nothing the page does may reach them.
    disconnect(m_page, nullptr, this, nullptr);
    disconnect(QCefContext::profile(), nullptr, this, nullptr);
    // Each tracked download is cancelled; cancel does nothing for one already finished.
    for (const auto &item : qAsConst(m_downloads))
        item->cancel();
    // The page is detached from the widget first, so the widget never holds the deleted page.
    m_view->setPage(nullptr);
    delete m_page;
}

void QCefView::init(const QCefSetting *setting)
{
    // Without a setting the defaults stay: no clipboard script and the engine's default
    // background.
    if (setting)
        m_setting = *setting;
    m_builtinScheme = builtinSchemeName();

    QWebEngineProfile *profile = QCefContext::profile();
    m_page = new CefPage(profile, this);
    QWebEngineSettings *settings = m_page->settings();
    // These hold for every frame of the page, those of other sites too, so
    // they stay off; own pages get the clipboard through CefClipboard.
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    // Each request is accepted in the fullScreenRequested handler below and reported through
    // fullscreenModeChanged.
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    if (m_setting.backgroundColor().isValid())
        m_page->setBackgroundColor(m_setting.backgroundColor());

    // The bridge is a child of the page and goes with it; its callbacks capture this, and the view
    // deletes the page in its destructor.
    auto *bridge = new CefPageBridge(m_page);
    bridge->onInvoke = [this](const QString &method, const QVariantList &arguments) {
        emit invokeMethod(m_browserId, MainFrameID, method, arguments);
    };
    bridge->onQuery = [this](const QString &request, qint64 id) {
        emit cefQueryRequest(m_browserId, MainFrameID, QCefQuery(request, id));
    };
    auto *channel = new QWebChannel(m_page);
    channel->registerObject(CefPageBridge::ChannelName, bridge);
    m_page->setWebChannel(channel);

    QWebEngineScript client;
    client.setName(QStringLiteral("cefViewClient"));
    client.setInjectionPoint(QWebEngineScript::DocumentCreation);
    client.setWorldId(QWebEngineScript::MainWorld);
    // Main frame only: subframes get no bridge, which is why the signals can always name
    // MainFrameID.
    client.setRunsOnSubFrames(false);
    client.setSourceCode(CefPageBridge::clientScript(bridgeObjectName()));
    m_page->scripts().insert(client);
    // Added only when the setting allows; answerClipboardCall checks the same setting again for
    // each call.
    if (m_setting.javascriptAccessClipboard()) {
        QWebEngineScript clipboard;
        clipboard.setName(QStringLiteral("cefViewClipboard"));
        clipboard.setInjectionPoint(QWebEngineScript::DocumentCreation);
        clipboard.setWorldId(QWebEngineScript::MainWorld);
        clipboard.setRunsOnSubFrames(false);
        clipboard.setSourceCode(CefClipboard::clientScript());
        m_page->scripts().insert(clipboard);
    }

    connect(m_page, &QWebEnginePage::loadStarted, this, &QCefView::onPageLoadStarted);
    connect(m_page, &QWebEnginePage::loadFinished, this, &QCefView::onPageLoadFinished);
    // Progress arrives as a percentage, is clamped to 0..100, then scaled, so 45 becomes 0.45.
    connect(m_page, &QWebEnginePage::loadProgress, this,
            [this](int percent) { emit loadingProgressChanged(qBound(0, percent, 100) / 100.0); });
    connect(m_page, &QWebEnginePage::urlChanged, this,
            [this](const QUrl &url) { emit addressChanged(MainFrameID, url.toString()); });
    connect(m_page, &QWebEnginePage::titleChanged, this, &QCefView::titleChanged);
    // An empty icon URL is not reported.
    connect(m_page, &QWebEnginePage::iconUrlChanged, this, [this](const QUrl &url) {
        if (!url.isEmpty())
            emit faviconURLChanged(QStringList{url.toString()});
    });
    connect(m_page, &QWebEnginePage::linkHovered, this, &QCefView::statusMessage);
    connect(m_page, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
        request.accept();
        emit fullscreenModeChanged(request.toggleOn());
    });
    connect(m_page, &QWebEnginePage::windowCloseRequested, this, [this] {
        // True from onCloseRequest means a derived view handled it; otherwise the whole top-level
        // window closes, not just this view.
        if (!onCloseRequest())
            window()->close();
    });
    // The profile is shared by all views, so each view hears every download; onDownloadRequested
    // keeps only this page's.
    connect(profile, &QWebEngineProfile::downloadRequested, this, &QCefView::onDownloadRequested);

    m_view = new QWebEngineView(this);
    m_view->setPage(m_page);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
}

void QCefView::navigateToUrl(const QString &url)
{
    if (url.trimmed().isEmpty())
        return;
    // While held, only the latest URL is kept; earlier ones are dropped.
    if (m_firstLoadPending) {
        m_deferredUrl = url.trimmed();
        return;
    }
    m_page->load(toUrl(url.trimmed()));
}

void QCefView::browserGoBack()
{
    m_page->triggerAction(QWebEnginePage::Back);
}

void QCefView::browserGoForward()
{
    m_page->triggerAction(QWebEnginePage::Forward);
}

void QCefView::browserReload()
{
    m_page->triggerAction(QWebEnginePage::Reload);
}

bool QCefView::browserCanGoBack()
{
    return m_page->history()->canGoBack();
}

bool QCefView::browserCanGoForward()
{
    return m_page->history()->canGoForward();
}

bool QCefView::executeJavascriptWithResult(const QString &frameId, const QString &code, const QString &url,
                                           const QString &context)
{
    Q_UNUSED(url)
    if (code.isEmpty() || (!frameId.isEmpty() && frameId != MainFrameID))
        return false;
    // Copies and a QPointer are captured because the result arrives later; a view gone by then
    // emits nothing.
    const int browserId = m_browserId;
    QPointer<QCefView> self(this);
    m_page->runJavaScript(code, QWebEngineScript::MainWorld, [self, browserId, frameId, context](const QVariant &result) {
        if (self)
            emit self->reportJavascriptResult(browserId, frameId, context, result);
    });
    return true;
}

void QCefView::setAllowDrag(bool allow)
{
    m_view->setAcceptDrops(allow);
}

// Base answers: no new view, pop-ups allowed.
QCefView *QCefView::onNewBrowserRequest(const QString &, const QString &, const QString &, CefWindowOpenDisposition,
                                        QRect &, QCefSetting &)
{
    return nullptr;
}

bool QCefView::onPopupRequest(const QString &, const QString &, const QString &, CefWindowOpenDisposition, QRect &,
                              QCefSetting &)
{
    return false;
}

void QCefView::onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &, const QString &) {}

void QCefView::onDownloadItemUpdated(const QSharedPointer<QCefDownloadItem> &) {}

bool QCefView::onCloseRequest()
{
    return false;
}

bool QCefView::mayAccessClipboard(const QUrl &) const
{
    // The base answer lets any origin through; the per-view setting must still allow the
    // clipboard.
    return true;
}

bool QCefView::answerClipboardCall(const QUrl &origin, CefClipboard::Call call, const QString &text,
                                   QString *result)
{
    // The origin is the engine's word on the frame that asked. The page shown
    // must qualify as well, so a frame of ours inside another site's page
    // gets nothing either.
    if (!m_setting.javascriptAccessClipboard() || !mayAccessClipboard(origin) || !mayAccessClipboard(m_page->url())) {
        qCWarning(lcPlatform) << "[QCefView] clipboard refused to" << origin.toString() << "in view" << m_browserId;
        return false;
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (call == CefClipboard::Call::Read) {
        *result = clipboard->text(QClipboard::Clipboard);
        return true;
    }
    // Reads have no size limit; text longer than kMaxWriteLength characters is refused whole, not
    // cut.
    if (text.size() > CefClipboard::kMaxWriteLength) {
        qCWarning(lcPlatform) << "[QCefView] clipboard text of" << text.size() << "characters refused, more than"
                              << CefClipboard::kMaxWriteLength << "in view" << m_browserId;
        return false;
    }
    clipboard->setText(text, QClipboard::Clipboard);
    // A successful write answers with empty text.
    result->clear();
    return true;
}

void QCefView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Reported once per view, on the first show that finds a native window; later shows never
    // report again.
    if (!m_nativeReported && window()->windowHandle()) {
        m_nativeReported = true;
        emit nativeBrowserCreated(window()->windowHandle());
    }
}

void QCefView::releaseDeferredLoad()
{
    if (!m_firstLoadPending)
        return;
    // Cleared before loading, so navigateToUrl loads instead of deferring again.
    m_firstLoadPending = false;
    if (m_deferredUrl.isEmpty())
        return;
    // Outside the engine's notification, which is still running.
    QTimer::singleShot(0, this, [this, url = std::exchange(m_deferredUrl, QString())] { navigateToUrl(url); });
}

void QCefView::onPageLoadStarted()
{
    releaseDeferredLoad();
    // Remembered so loadError in onPageLoadFinished can name the URL this load was after.
    m_loadingUrl = m_page->requestedUrl().toString();
    emit loadingStateChanged(m_browserId, true, browserCanGoBack(), browserCanGoForward());
    emit loadStart(m_browserId, MainFrameID, true, m_transitionType);
}

void QCefView::onPageLoadFinished(bool ok)
{
    releaseDeferredLoad();
    emit loadingStateChanged(m_browserId, false, browserCanGoBack(), browserCanGoForward());
    if (ok) {
        // Qt WebEngine gives no HTTP status, so every successful load reports 200.
        emit loadEnd(m_browserId, MainFrameID, true, 200);
        return;
    }
    const QString failed = m_loadingUrl.isEmpty() ? m_page->requestedUrl().toString() : m_loadingUrl;
    emit loadError(m_browserId, MainFrameID, true, kLoadFailed, QStringLiteral("net::ERR_FAILED"), failed);
}

void QCefView::onDownloadRequested(QWebEngineDownloadItem *item)
{
    // The profile is shared, so downloads started by other views' pages are skipped here.
    if (!item || item->page() != m_page)
        return;
    const quint32 id = item->id();
    auto shared = QSharedPointer<QCefDownloadItem>::create(item, this);
    // The map holds the view's strong reference and the connections hold weak ones, so the item
    // lives while tracked or while a hook keeps it.
    m_downloads.insert(id, shared);
    const QWeakPointer<QCefDownloadItem> weak = shared;
    connect(item, &QWebEngineDownloadItem::downloadProgress, this, [this, weak] {
        if (const auto strong = weak.toStrongRef()) {
            strong->refresh();
            onDownloadItemUpdated(strong);
        }
    });
    connect(item, &QWebEngineDownloadItem::stateChanged, this,
            [this, weak, id](QWebEngineDownloadItem::DownloadState state) {
                if (const auto strong = weak.toStrongRef()) {
                    strong->refresh();
                    onDownloadItemUpdated(strong);
                }
                // Completed, cancelled or interrupted downloads leave the map right after the hook
                // has had their last update.
                if (state != QWebEngineDownloadItem::DownloadInProgress
                    && state != QWebEngineDownloadItem::DownloadRequested)
                    m_downloads.remove(id);
            });

    onNewDownloadItem(shared, shared->suggestedFileName());

    // The engine cancels a request nobody took up; say so through the hooks.
    if (item->state() == QWebEngineDownloadItem::DownloadRequested)
        item->cancel();
}

void QCefView::decideNewWindow(CefNewWindowPage *page, const QUrl &url)
{
    QRect rect = page->requestedGeometry();
    QCefSetting settings = m_setting;
    const QString address = url.toString();
    // Dialog windows go to onPopupRequest: true means the view took them and the engine page is
    // dropped, false opens the page as a popup.
    if (page->windowType() == QWebEnginePage::WebDialog) {
        if (onPopupRequest(MainFrameID, address, QString(), NewPopup, rect, settings))
            page->deleteLater();
        else
            page->openAsPopup(rect, url);
        return;
    }
    CefWindowOpenDisposition disposition = NewForegroundTab;
    if (page->windowType() == QWebEnginePage::WebBrowserBackgroundTab)
        disposition = NewBackgroundTab;
    else if (page->windowType() == QWebEnginePage::WebBrowserWindow)
        disposition = NewWindow;
    // For tabs and windows the engine page is dropped in every case; a view returned by the hook
    // gets only the address and loads it anew.
    page->deleteLater();
    if (QCefView *target = onNewBrowserRequest(MainFrameID, address, QString(), disposition, rect, settings))
        target->navigateToUrl(address);
}

bool QCefView::discardPage()
{
    // Qt WebEngine keeps a visible page active; the view widget decides
    // visibility, the page follows it.
    if (m_view->isVisible() || m_page->isVisible())
        return false;
    // Hidden is not enough: Chromium's compositor at times goes on ticking
    // for a view hidden just as a load ended, waking the program many times
    // a second for a page nobody sees. Without a renderer it has nothing to
    // tick for.
    m_page->setLifecycleState(QWebEnginePage::LifecycleState::Discarded);
    qCDebug(lcPlatform) << "[QCefView] page of view" << m_browserId << "discarded while hidden";
    // Returns the state read back, rather than taking for granted that the request took effect.
    return isPageDiscarded();
}

bool QCefView::isPageDiscarded() const
{
    return m_page->lifecycleState() == QWebEnginePage::LifecycleState::Discarded;
}
