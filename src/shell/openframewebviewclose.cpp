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

void OpenFrameWebviewClose::onWebJsNotify(QString key, QJsonValue)
{
    if (key == QLatin1String(kCloseExitPage))
        close();
    if (key == QLatin1String(kHideExitClose))
        m_ui->closeBtn->hide();
}

void OpenFrameWebviewClose::mousePressEvent(QMouseEvent *event)
{
    if (m_backgroundTrans)
        return;
    m_pressPos = event->pos();
    m_dragging = true;
}

void OpenFrameWebviewClose::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_backgroundTrans)
        m_dragging = false;
}

void OpenFrameWebviewClose::mouseMoveEvent(QMouseEvent *event)
{
    if (m_backgroundTrans || !m_dragging)
        return;
    move(pos() + event->pos() - m_pressPos);
}

void OpenFrameWebviewClose::resizeEvent(QResizeEvent *event)
{
    const QRect r = rect();
    m_ui->frame->setGeometry(r);
    m_ui->webView->setGeometry(r);
    m_ui->openFrameWebNav->setGeometry(m_ui->openFrameWebNav->x(), m_ui->openFrameWebNav->y(), r.width(),
                                       m_ui->openFrameWebNav->height());
    m_ui->closeBtn->move(r.width() - kCloseRightGap - m_ui->closeBtn->width() + 1, m_ui->closeBtn->y());
    QDialog::resizeEvent(event);
}
