/*
 * Connects the QWebEngine page of a QCefView to its view. CefPage reports console lines and
 * transition codes and turns the built-in scheme into view signals instead of loads. It routes
 * clipboard prompts to the view and answers window requests with CefNewWindowPage. Such a page
 * refuses its first main-frame navigation, records the address once, and defers the view's
 * decision to the event loop. openAsPopup later gives it a top-level window of its own.
 */
#include "cef/cefpage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWebEngineView>

namespace {
// Chromium's page transition codes, as loadStart reports them.
int transitionCode(QWebEnginePage::NavigationType type)
{
    // Any navigation type not listed maps to 0, the same code as a clicked link.
    switch (type) {
    case QWebEnginePage::NavigationTypeLinkClicked: return 0;
    case QWebEnginePage::NavigationTypeTyped: return 1;
    case QWebEnginePage::NavigationTypeFormSubmitted: return 7;
    case QWebEnginePage::NavigationTypeReload: return 8;
    case QWebEnginePage::NavigationTypeBackForward: return 0x01000000;
    case QWebEnginePage::NavigationTypeRedirect: return 0x40000000;
    default: return 0;
    }
}
}

CefPage::CefPage(QWebEngineProfile *profile, QCefView *view) : QWebEnginePage(profile, view), m_view(view) {}

QWebEnginePage *CefPage::createWindow(WebWindowType type)
{
    // Without a view no page is created, so no new window opens.
    if (!m_view)
        return nullptr;
    return new CefNewWindowPage(profile(), m_view, type);
}

void CefPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                       const QString &sourceID)
{
    Q_UNUSED(lineNumber)
    Q_UNUSED(sourceID)
    // Chromium's severities: 1 info, 2 warning, 3 error.
    if (m_view)
        emit m_view->consoleMessage(message, int(level) + 1);
}

bool CefPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (!m_view)
        return false;
    const QString &scheme = m_view->m_builtinScheme;
    // Built-in scheme links never load; the view gets them as a URL request tagged with the main
    // frame id, even when a sub-frame asked. The scheme comparison ignores case.
    if (!scheme.isEmpty() && url.scheme().compare(scheme, Qt::CaseInsensitive) == 0) {
        emit m_view->cefUrlRequest(m_view->m_browserId, QCefView::MainFrameID, url.toString());
        return false;
    }
    const bool accepted = QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    // The transition code is stored only for accepted main-frame navigations.
    if (isMainFrame && accepted)
        m_view->m_transitionType = transitionCode(type);
    return accepted;
}

bool CefPage::javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                               QString *result)
{
    const CefClipboard::Call call = CefClipboard::callOf(msg);
    if (call == CefClipboard::Call::None)
        return QWebEnginePage::javaScriptPrompt(securityOrigin, msg, defaultValue, result);
    // Without a view the clipboard prompt is answered false, which cancels it.
    return m_view && m_view->answerClipboardCall(securityOrigin, call, defaultValue, result);
}

CefNewWindowPage::CefNewWindowPage(QWebEngineProfile *profile, QCefView *view, WebWindowType type)
    : QWebEnginePage(profile, view), m_view(view), m_type(type)
{
    // Once the pop-up is shown only its size follows the page: where it sits
    // is up to the opener's view (which centres it) and the user.
    connect(this, &QWebEnginePage::geometryChangeRequested, this, [this](const QRect &geometry) {
        // The requested geometry is always recorded. The window is resized only when the parent is
        // a top-level window and the size is at least 50 by 50.
        m_geometry = geometry;
        auto *window = qobject_cast<QWidget *>(parent());
        if (window && window->isWindow() && geometry.width() >= 50 && geometry.height() >= 50)
            window->resize(geometry.size());
    });
    // Some openings report the address only through the address change.
    connect(this, &QWebEnginePage::urlChanged, this, [this](const QUrl &url) {
        // about:blank is skipped, so only a real address counts as known.
        if (!url.isEmpty() && url != QUrl(QStringLiteral("about:blank")))
            addressKnown(url);
    });
}

bool CefNewWindowPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // The first main-frame navigation is refused and its address passed on. After that, including
    // the load openAsPopup starts, navigations go through the engine's normal handling.
    if (isMainFrame && !m_addressKnown) {
        // Nothing loads before the hooks decide: a blocked pop-up must not
        // reach its address, and a tab loads in the view the hook names.
        addressKnown(url);
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

void CefNewWindowPage::addressKnown(const QUrl &url)
{
    // Runs only once, whether reached from urlChanged or from the first navigation.
    if (m_addressKnown)
        return;
    m_addressKnown = true;
    // Hooks may run dialogs; never from inside the engine's callback.
    QTimer::singleShot(0, this, [this, url] {
        if (m_view)
            m_view->decideNewWindow(this, url);
        else
            deleteLater();
    });
}

void CefNewWindowPage::openAsPopup(const QRect &geometry, const QUrl &url)
{
    auto *window = new QWebEngineView;
    window->setObjectName(QStringLiteral("CefBrowserWindow"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The window owns the page and deletes itself on close, so closing the pop-up also frees the
    // page.
    setParent(window);
    window->setPage(this);
    connect(this, &QWebEnginePage::windowCloseRequested, window, &QWidget::close);
    connect(this, &QWebEnginePage::titleChanged, window, &QWidget::setWindowTitle);
    QRect area = geometry;
    // Invalid or smaller than 50 by 50 falls back to 800 by 600.
    if (!area.isValid() || area.width() < 50 || area.height() < 50)
        area.setSize(QSize(800, 600));
    window->resize(area.size());
    // A zero top-left is taken as no position, and the window manager places the window.
    if (!geometry.topLeft().isNull())
        window->move(geometry.topLeft());
    window->show();
    load(url);
}
