/*
 * Shows the site-browser tabs; each tab is a MultiCefBrowser around one CefViewWidget that gets a
 * fresh page id and is registered with the bridge before the tab is added. Tabs open on user
 * request, when the tab widget empties, on the bridge's createNewWebPage, and on a site's
 * new-window request if the address is a web link. A closed tab is cleared at once but queued. A
 * single-shot timer later hands all but the newest queued tab to the bridge and deletes them.
 * resizeEvent sets the area that later views are placed in.
 */
#include "web/cefbrowserwidget.h"

#include "app/appinfo.h"
#include "app/brandnames.h"
#include "cef/qcefsetting.h"
#include "common/logging.h"
#include "common/urlutils.h"
#include "web/cefbridge.h"
#include "web/cefviewwidget.h"
#include "web/multicefbrowser.h"
#include "web/pagetype.h"
#include "web/tabwidget.h"

#include <QMutexLocker>

namespace {
// The brand whose first tab keeps the page its view was made on.
constexpr const char *kExploreBrand = kBrandSapphel;
const int kViewTop = 76;
const int kFrameRate = 60;
} // namespace

CefBrowserWidget::CefBrowserWidget(QWidget *parent)
    : QWidget(parent)
{
    m_tabs = new TabWidget(this);
    m_closeTimer.setSingleShot(true);
    connect(m_tabs, &TabWidget::newTab, this, &CefBrowserWidget::onNewTab);
    connect(m_tabs, &TabWidget::tabWdClosed, this, &CefBrowserWidget::onTabWdClosed);
    connect(m_tabs, &TabWidget::tabWidgetIsEmpty, this, &CefBrowserWidget::onTabWidgetIsEmpty);
    connect(m_tabs, &TabWidget::currentWidgetChanged, this, &CefBrowserWidget::onCurrentWidgetChanged);
    connect(&m_closeTimer, &QTimer::timeout, this, &CefBrowserWidget::onCloseViewLater);
    // The first tab opens before the bridge signals are connected. With no bridge yet, onNewTab
    // does nothing and the widget starts with no tab.
    onNewTab();
    if (CefBridge *bridge = CefBridge::instance()) {
        connect(bridge, &CefBridge::createNewWebPage, this, &CefBrowserWidget::onCreateNewWebPage);
        connect(bridge, &CefBridge::sNewBrowser, this, &CefBrowserWidget::onNewBrowser);
    }
}

CefBrowserWidget::~CefBrowserWidget()
{
    // This is set before the child tab widget tears down its tabs, so onTabWdClosed then only
    // queues pages. Stopping the timer keeps onCloseViewLater from running on a widget being
    // destroyed.
    m_destroying = true;
    m_closeTimer.stop();
}

void CefBrowserWidget::openUrl(const QString &url, bool newTab)
{
    MultiCefBrowser *current = currentBrowser();
    // An address meant for the current tab reuses it only while that tab is blank. Every other
    // case goes through newBrowserTab, which at the tab limit returns the last tab, so the address
    // then replaces that tab's page.
    if (!url.isEmpty() && !newTab && current && current->isBlank()) {
        current->loadUrl(url, false);
        return;
    }
    MultiCefBrowser *page = newBrowserTab();
    if (!page || url.isEmpty())
        return;
    // For the explore brand, a new tab with add index 1 keeps the page its view was created on
    // instead of loading url.
    if (newTab && AppInfo::instance()->appName() == QLatin1String(kExploreBrand) && m_tabs->getTabAddIndex() == 1)
        return;
    page->loadUrl(url, newTab);
}

void CefBrowserWidget::onNewTab()
{
    if (CefBridge *bridge = CefBridge::instance())
        openUrl(bridge->pageUrl(PAGE_DOWNLOAD), true);
}

void CefBrowserWidget::onTabWidgetIsEmpty()
{
    onNewTab();
}

MultiCefBrowser *CefBrowserWidget::newBrowserTab()
{
    // At kMaxTabs no tab is made. The last tab is brought forward and returned, or null is
    // returned when it is not a MultiCefBrowser.
    if (m_tabs->count() >= kMaxTabs) {
        auto *last = qobject_cast<MultiCefBrowser *>(m_tabs->lastTabWidget());
        if (last)
            m_tabs->setCurrentTabWd(last);
        return last;
    }
    CefBridge *bridge = CefBridge::instance();
    if (!bridge)
        return nullptr;
    QCefSetting settings;
    settings.setWindowlessFrameRate(kFrameRate);
    settings.setJavascriptAccessClipboard(true);
    addBrowserTab(bridge->pageUrl(PAGE_HOME), &settings);
    return qobject_cast<MultiCefBrowser *>(m_tabs->lastTabWidget());
}

void CefBrowserWidget::addBrowserTab(const QString &url, QCefSetting *settings)
{
    CefBridge *bridge = CefBridge::instance();
    if (!bridge)
        return;
    // The id is taken and set on the view before addPage, because the bridge files views under
    // their page id.
    const int id = bridge->newPageId(false);
    // The view is always made as the PAGE_HOME kind, whatever address it opens. It takes its
    // geometry from the area the last resize computed.
    auto *view = new CefViewWidget(url, settings, PAGE_HOME, this);
    m_lastView = view;
    connect(view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    view->setGeometry(m_viewArea);
    view->setPageId(id);
    bridge->addPage(view);
    auto *page = new MultiCefBrowser(view, m_tabs);
    connectBrowser(page, view);
    m_tabs->addNewTab(page);
}

void CefBrowserWidget::connectBrowser(MultiCefBrowser *page, CefViewWidget *view)
{
    if (page) {
        connect(page, &MultiCefBrowser::titleChanged, this, &CefBrowserWidget::onTitleChanged);
        connect(page, &MultiCefBrowser::iconChanged, this, &CefBrowserWidget::onIconChanged);
        connect(page, &MultiCefBrowser::pageLoaded, this, &CefBrowserWidget::onPageLoaded);
        connect(page, &MultiCefBrowser::backToBlank, this, &CefBrowserWidget::onPageBackToBlank);
        connect(page, &MultiCefBrowser::showHelp, this, &CefBrowserWidget::showHelp);
        connect(page, &MultiCefBrowser::searchUrl, this, &CefBrowserWidget::searchUrl);
        connect(this, &CefBrowserWidget::sBallAnimation, page, &MultiCefBrowser::onBallAnimation);
    }
    CefBridge *bridge = CefBridge::instance();
    if (view && bridge) {
        connect(view, &CefViewWidget::sLoadFinished, bridge, &CefBridge::onLoadFinished);
        connect(view, &CefViewWidget::sLoadProgress, bridge, &CefBridge::onLoadProgress);
        connect(view, &CefViewWidget::sLoadStarted, bridge, &CefBridge::onLoadStarted);
        connect(view, &CefViewWidget::sIconChanged, bridge, &CefBridge::onIconChanged);
        connect(view, &CefViewWidget::sTitleChanged, bridge, &CefBridge::onTitleChanged);
        connect(view, &CefViewWidget::sUrlChanged, bridge, &CefBridge::onUrlChanged);
        connect(view, &CefViewWidget::sWindowCloseRequested, bridge, &CefBridge::senderView);
        connect(view, &CefViewWidget::sContentsSizeChanged, bridge, &CefBridge::onContentsSizeChanged);
        connect(view, &CefViewWidget::sNewBrowser, bridge, &CefBridge::sNewBrowser);
    }
}

void CefBrowserWidget::onNewBrowser(const QString &, const QString &url, const QString &,
                                    QCefView::CefWindowOpenDisposition, QRect &, QCefSetting &settings)
{
    // A site may open web pages in a tab, never data:, file: or script
    // addresses that would run or show as a page of its own making.
    if (!isWebLink(url)) {
        qCWarning(lcWeb) << "[SiteBrowser] new tab refused for a" << QUrl(url).scheme() << "address";
        return;
    }
    // The new view uses the settings carried by the site's request.
    addBrowserTab(url, &settings);
}

void CefBrowserWidget::onCreateNewWebPage(CefViewWidget *page)
{
    if (!page)
        return;
    // The view passed in is only checked for null. The request switches to the site pages, then
    // opens a tab unless the current one is still blank.
    emit switchToSitePage();
    MultiCefBrowser *current = currentBrowser();
    if (!current || !current->isBlank())
        newBrowserTab();
}

MultiCefBrowser *CefBrowserWidget::currentBrowser() const
{
    return qobject_cast<MultiCefBrowser *>(m_tabs->currentWidget());
}

void CefBrowserWidget::setGuideWdVisible(bool visible)
{
    Q_UNUSED(visible)
}

void CefBrowserWidget::onCurrentWidgetChanged(int index)
{
    m_currentIndex = index;
    auto *page = qobject_cast<MultiCefBrowser *>(m_tabs->getTabWidget(index));
    if (!page)
        return;
    const bool blank = page->isBlank();
    setGuideWdVisible(blank);
    if (blank)
        page->setParseButtonVisible(false);
}

void CefBrowserWidget::onPageLoaded()
{
    if (sender() && sender() == currentBrowser())
        setGuideWdVisible(false);
}

void CefBrowserWidget::onTitleChanged(int page, const QString &title)
{
    Q_UNUSED(page)
    if (auto *site = qobject_cast<QWidget *>(sender()))
        m_tabs->setTabTitle(site, title);
}

void CefBrowserWidget::onIconChanged(const QIcon &url)
{
    if (auto *site = qobject_cast<QWidget *>(sender()))
        m_tabs->setTabIcon(site, url);
}

void CefBrowserWidget::onPageBackToBlank()
{
    // This re-runs the current-tab handling for the index last reported as current, then clears
    // that tab's title and icon by index.
    onCurrentWidgetChanged(m_currentIndex);
    m_tabs->setTabTitle(m_currentIndex, QString());
    m_tabs->setTabIcon(m_currentIndex, QIcon());
}

void CefBrowserWidget::onTabWdClosed(QWidget *page)
{
    auto *site = qobject_cast<MultiCefBrowser *>(page);
    if (!site)
        return;
    // The tab is queued before clearPage, so it stays alive until the delayed close. During
    // destruction it is only queued.
    queueClosedPage(site);
    if (!m_destroying)
        site->clearPage();
}

void CefBrowserWidget::queueClosedPage(QWidget *page)
{
    QMutexLocker lock(&m_mutex);
    m_closedPages.append(page);
    // Each closing restarts the timer, so a burst of closes is handled once, m_closeDelayMs after
    // the last of them.
    m_closeTimer.start(m_closeDelayMs);
}

int CefBrowserWidget::closedPageCount()
{
    QMutexLocker lock(&m_mutex);
    return m_closedPages.size();
}

void CefBrowserWidget::onCloseViewLater()
{
    QMutexLocker lock(&m_mutex);
    // The latest closed tab stays until a later closing.
    while (m_closedPages.size() >= 2) {
        // With three tabs queued, the two oldest are released and the third waits. Each released
        // tab's view is removed from the bridge by its page id before the tab is scheduled for
        // deletion.
        QWidget *page = m_closedPages.takeFirst();
        auto *site = qobject_cast<MultiCefBrowser *>(page);
        if (CefBridge *bridge = CefBridge::instance(); bridge && site)
            bridge->closePage(CefBridge::viewPageId(site->view()));
        page->deleteLater();
    }
}

void CefBrowserWidget::setFullScreen(bool on)
{
    if (MultiCefBrowser *page = currentBrowser())
        page->setFullScreen(on);
}

void CefBrowserWidget::resetParseButton()
{
    if (MultiCefBrowser *page = currentBrowser())
        page->setParseButtonState(false);
}

QRect CefBrowserWidget::helpButtonRect() const
{
    MultiCefBrowser *page = currentBrowser();
    return page ? page->helpButtonRect() : QRect();
}

QRect CefBrowserWidget::parseButtonRect() const
{
    MultiCefBrowser *page = currentBrowser();
    return page ? page->parseButtonRect() : QRect();
}

void CefBrowserWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_tabs->setGeometry(rect());
    // Views are placed below the top kViewTop pixels. Only views created after this resize take
    // the new area; existing views are not moved here.
    m_viewArea = rect();
    m_viewArea.setTop(kViewTop);
}
