/*
 * Hosts one web page in a frameless dialog. loadUrl creates the page view, registers it with the
 * web bridge and lays it over the whole dialog; the destructor asks the bridge to close it again.
 * Script calls arrive through the bridge's webJsNotify and are kept only when they come from this
 * view's page; they can close the dialog or hide its fallback close button. A finished load also
 * hides that button, while a failed load closes the dialog.
 */
#include "shell/fullframewebview.h"
#include "ui_fullframewebview.h"

#include "common/logging.h"
#include "web/cefbridge.h"
#include "web/cefviewwidget.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
constexpr char kPageClose[] = "main-full-page-close";
constexpr char kHideClose[] = "hide-webview-close";
constexpr int kCloseRightGap = 10;
constexpr int kFrameRate = 60;
} // namespace

FullFrameWebview::FullFrameWebview(QWidget *parent) : QDialog(parent), m_ui(new Ui::FullFrameWebview)
{
    m_ui->setupUi(this);
    // The window is frameless, so moving it is left to the mouse handlers below.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    m_ui->webView->setStyleSheet(QStringLiteral("background: transparent;"));
    connect(m_ui->closeBtn, SIGNAL(clicked()), this, SLOT(onCloseBtnClicked()));
    if (CefBridge *bridge = CefBridge::instance())
        connect(bridge, &CefBridge::webJsNotify, this,
                [this](const QString &key, const QJsonValue &value, int pageId, bool) {
                    onPageCall(key, value, pageId);
                });
}

FullFrameWebview::~FullFrameWebview()
{
    if (m_view) {
        const int pageId = m_view->pageId();
        if (CefBridge *bridge = CefBridge::instance())
            bridge->closeAppView(pageId, -1);
        // Not registered (no bridge): the view goes with its parent widget.
    }
    delete m_ui;
}

QWidget *FullFrameWebview::closeButton() const
{
    return m_ui->closeBtn;
}

void FullFrameWebview::loadUrl(QString url, bool backgroundTrans, PAGE_TYPE pageType)
{
    // Each dialog holds one page; a second call only logs.
    if (m_view) {
        qCWarning(lcShell) << "[FullFrameWebview] already shows a page; second page refused:" << url;
        return;
    }
    m_pageType = pageType;
    m_backgroundTrans = backgroundTrans;
    // The page is drawn on a fully transparent background at kFrameRate frames per second, with
    // clipboard access for scripts.
    QCefSetting setting;
    setting.setBackgroundColor(QColor(255, 255, 255, 0));
    setting.setWindowlessFrameRate(kFrameRate);
    setting.setJavascriptAccessClipboard(true);
    CefBridge *bridge = CefBridge::instance();
    // Without a bridge, the view gets page id -1 and is neither registered nor connected to the
    // bridge's call handler.
    const int pageId = bridge ? bridge->newPageId(false) : -1;
    // The view is created without a parent; adding it to webView's layout places it inside that
    // widget.
    m_view = new CefViewWidget(url, &setting, pageType, nullptr);
    if (bridge)
        connect(m_view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    m_view->setPageId(pageId);
    auto *layout = new QVBoxLayout(m_ui->webView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    if (bridge)
        bridge->addAppView(m_view);
    connect(m_view, &CefViewWidget::sLoadFinished, this, &FullFrameWebview::onWebviewLoadFinish);
    // The page area covers the whole overlay; the fallback button must stay
    // reachable above it while the page loads.
    m_ui->closeBtn->raise();
}

void FullFrameWebview::onCloseBtnClicked()
{
    close();
}

void FullFrameWebview::onPageCall(const QString &key, const QJsonValue &value, int pageId)
{
    // Any page can send these keys: a site in another view must not close the
    // exit banner or take away its close button. The overlay's page itself
    // may be an outside site (an ad's page), so its own-page flag is not asked.
    if (!m_view || pageId == kNoPageId || pageId != m_view->pageId()) {
        qCDebug(lcShell) << "[FullFrameWebview] call from another page ignored:" << key << pageId;
        return;
    }
    onWebJsNotify(key, value);
}

void FullFrameWebview::onWebJsNotify(QString key, QJsonValue)
{
    // Unknown keys are ignored.
    if (key == QLatin1String(kPageClose))
        close();
    else if (key == QLatin1String(kHideClose))
        m_ui->closeBtn->hide();
}

void FullFrameWebview::onWebviewLoadFinish(bool ok)
{
    // A loaded page takes over closing, so the fallback button hides; a failed load closes the
    // whole dialog.
    if (ok)
        m_ui->closeBtn->hide();
    else
        close();
}

void FullFrameWebview::onCloseGiftWindow()
{
    close();
}

void FullFrameWebview::onMainWindowSizeChange(QRect geo)
{
    setGeometry(geo);
}

void FullFrameWebview::mousePressEvent(QMouseEvent *event)
{
    // Dragging is off when the background is transparent. Release always ends a drag, whatever
    // that flag is.
    if (!m_backgroundTrans)
        m_drag.press(event);
}

void FullFrameWebview::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.release();
}

void FullFrameWebview::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_backgroundTrans)
        m_drag.move(this, event);
}

void FullFrameWebview::resizeEvent(QResizeEvent *event)
{
    // The overlay parts are laid out before the base handler runs, with kCloseRightGap passed as
    // the close button's gap.
    layoutOverlay(this, m_ui->webView, m_ui->openFrameWebNav, m_ui->closeBtn, kCloseRightGap);
    QDialog::resizeEvent(event);
}
