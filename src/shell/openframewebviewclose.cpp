/*
 * A frameless dialog for exit pages that holds no web view of its own. loadUrl only records the
 * page type and transparency and picks the style; onWebJsNotify reacts to two page notifications.
 * Dragging and resize layout work as in OpenFrameWebview, but with the close button 10 pixels from
 * the right edge.
 */
#include "shell/openframewebviewclose.h"
#include "ui_openframewebviewclose.h"

#include <QMouseEvent>

namespace {
constexpr char kFramedSheet[] = "QFrame#frame{border-width: 1px 1px 1px 1px;background-color: #ffffff;"
                                "border-style: solid;border-color: #cccccc;border-radius:6px;}";
constexpr char kCloseExitPage[] = "close-exit-ads";
constexpr char kHideExitClose[] = "hide-exit-ads-x";
constexpr int kCloseRightGap = 10;
} // namespace

OpenFrameWebviewClose::OpenFrameWebviewClose(QWidget *parent) : QDialog(parent), m_ui(new Ui::OpenFrameWebViewClose)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

OpenFrameWebviewClose::~OpenFrameWebviewClose()
{
    delete m_ui;
}

QWidget *OpenFrameWebviewClose::closeButton() const
{
    return m_ui->closeBtn;
}

// The url is ignored; the page type is only stored for pageType().
void OpenFrameWebviewClose::loadUrl(QString, bool backgroundTrans, PAGE_TYPE pageType)
{
    m_pageType = pageType;
    m_backgroundTrans = backgroundTrans;
    setStyleSheet(backgroundTrans ? QString() : QString::fromLatin1(kFramedSheet));
}

void OpenFrameWebviewClose::onCloseBtnClicked()
{
    close();
}

// The two keys are checked separately; any other key does nothing, and the value is never read.
void OpenFrameWebviewClose::onWebJsNotify(QString key, QJsonValue)
{
    if (key == QLatin1String(kCloseExitPage))
        close();
    if (key == QLatin1String(kHideExitClose))
        m_ui->closeBtn->hide();
}

void OpenFrameWebviewClose::mousePressEvent(QMouseEvent *event)
{
    // The panel can be dragged only when it is not transparent.
    if (!m_backgroundTrans)
        m_drag.press(event);
}

void OpenFrameWebviewClose::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.release();
}

void OpenFrameWebviewClose::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_backgroundTrans)
        m_drag.move(this, event);
}

void OpenFrameWebviewClose::resizeEvent(QResizeEvent *event)
{
    m_ui->frame->setGeometry(rect());
    layoutOverlay(this, m_ui->webView, m_ui->openFrameWebNav, m_ui->closeBtn, kCloseRightGap);
    QDialog::resizeEvent(event);
}
