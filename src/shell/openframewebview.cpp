/*
 * A frameless dialog that hosts one web page. The CEF view is created on the first loadUrl and
 * registered with the bridge so the page's calls reach the program. The view lives until the
 * dialog is destroyed, or is released at close when releaseOnClose was set. OverlayDrag moves the
 * dialog by its surface, and layoutOverlay refits the page and close button on every resize.
 */
#include "shell/openframewebview.h"
#include "ui_openframewebview.h"

#include "web/cefbridge.h"
#include "web/cefviewwidget.h"
#include "web/pagetype.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr char kFramedSheet[] = "QFrame#frame{border-width: 1px 1px 1px 1px;background-color: #ffffff;"
                                "border-style: solid;border-color: #cccccc;border-radius:6px;}";
// Delay before the close button is pinned to the top-right corner, after the first layout has
// given the dialog its size.
constexpr int kCornerSettleMs = 300;
constexpr int kCloseRightGap = 27;
constexpr int kFrameRate = 60;
} // namespace

OpenFrameWebview::OpenFrameWebview(QWidget *parent, bool releaseOnClose)
    : QDialog(parent), m_ui(new Ui::OpenFrameWebView), m_releaseOnClose(releaseOnClose)
{
    m_ui->setupUi(this);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    setWindowTitle(QString());
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(m_ui->webView);
    layout->setContentsMargins(0, 0, 0, 0);
    m_ui->closeBtn->clearFocus();
    connect(m_ui->closeBtn, SIGNAL(clicked()), this, SLOT(onCloseBtnClicked()));
    // Uses the width the dialog has when the timer fires, not at construction.
    QPointer<OpenFrameWebview> self(this);
    QTimer::singleShot(kCornerSettleMs, this, [self] {
        if (self)
            self->m_ui->closeBtn->move(self->width() - self->m_ui->closeBtn->width(), 0);
    });
}

OpenFrameWebview::~OpenFrameWebview()
{
    releaseView();
    delete m_ui;
}

QWidget *OpenFrameWebview::closeButton() const
{
    return m_ui->closeBtn;
}

void OpenFrameWebview::releaseView()
{
    // Returns when no page was ever loaded, or when the view is already gone, since QPointer reads
    // null after its widget is deleted.
    if (!m_view)
        return;
    // With a bridge, the view is handed back to it by page id; only when there is no bridge is it
    // deleted here.
    if (CefBridge *bridge = CefBridge::instance())
        bridge->closeAppView(m_view->pageId(), PAGE_FRAME);
    else
        delete m_view.data();
}

void OpenFrameWebview::loadUrl(QString url, bool backgroundTrans)
{
    m_ui->closeBtn->show();
    m_backgroundTrans = backgroundTrans;
    // Only the first call creates the view; later calls keep the page already loaded and change
    // only the style and button, so their url goes unused.
    if (!m_view) {
        QCefSetting setting;
        setting.setWindowlessFrameRate(kFrameRate);
        setting.setJavascriptAccessClipboard(true);
        CefBridge *bridge = CefBridge::instance();
        // The page id is -1 when there is no bridge.
        const int pageId = bridge ? bridge->newPageId(false) : -1;
        m_view = new CefViewWidget(url, &setting, PAGE_FRAME, m_ui->webView);
        if (bridge)
            connect(m_view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
        m_view->setPageId(pageId);
        m_ui->webView->layout()->addWidget(m_view);
        if (bridge)
            bridge->addAppView(m_view);
    }
    // Transparent mode drops the white bordered panel and hides the close button that was shown at
    // the top of this method.
    setStyleSheet(backgroundTrans ? QString() : QString::fromLatin1(kFramedSheet));
    m_ui->closeBtn->setVisible(!backgroundTrans);
}

void OpenFrameWebview::onCloseBtnClicked()
{
    close();
    // The dialog closes first; when releaseOnClose is false the page is kept, and a later loadUrl
    // reuses it.
    if (m_releaseOnClose)
        releaseView();
}

void OpenFrameWebview::mousePressEvent(QMouseEvent *event)
{
    // A transparent overlay cannot be dragged; release still clears any drag state.
    if (!m_backgroundTrans)
        m_drag.press(event);
}

void OpenFrameWebview::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.release();
}

void OpenFrameWebview::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_backgroundTrans)
        m_drag.move(this, event);
}

void OpenFrameWebview::resizeEvent(QResizeEvent *event)
{
    // The frame fills the dialog, and the close button sits 27 pixels from the right edge.
    m_ui->frame->setGeometry(rect());
    layoutOverlay(this, m_ui->webView, m_ui->openFrameWebNav, m_ui->closeBtn, kCloseRightGap);
    QDialog::resizeEvent(event);
}
