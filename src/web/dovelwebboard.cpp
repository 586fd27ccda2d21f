/*
 * Hosts one browser view in a translucent board and keeps the board's inner container hidden until
 * a load has ended. initWebView builds the view once on a blank page and registers it with the
 * bridge when there is one. It routes the view's end-of-load signal to onLoadFinished, which shows
 * the container and re-emits the result as loadFinished or loadFailed. loadPage and navigateToUrl
 * do nothing until initWebView has run.
 */
#include "web/dovelwebboard.h"

#include "ui_dovelwebboard.h"
#include "web/cefbridge.h"
#include "web/cefviewwidget.h"

#include <QTimer>
#include <QVBoxLayout>

namespace {
const int kLateRepaintMs = 200;
const int kFrameRate = 60;
const char kBlankPage[] = "about:blank";
} // namespace

DovelWebBoard::DovelWebBoard(QWidget *parent) : QWidget(parent), m_ui(new Ui::DovelWebBoard)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    // Stays hidden until onLoadFinished, so the empty view is never seen before its first load
    // ends.
    m_ui->dovelWebView->hide();
}

DovelWebBoard::~DovelWebBoard()
{
    delete m_ui;
}

void DovelWebBoard::initWebView()
{
    // Later calls keep the first view.
    if (m_webView)
        return;
    QCefSetting setting;
    setting.setWindowlessFrameRate(kFrameRate);
    setting.setJavascriptAccessClipboard(true);
    CefBridge *bridge = CefBridge::instance();
    m_webView = new CefViewWidget(QLatin1String(kBlankPage), &setting, PAGE_NONE, m_ui->dovelWebView);
    // Without a bridge the view keeps no page id and is never registered as an app view.
    if (bridge)
        m_webView->setPageId(bridge->newPageId(false));
    auto *layout = new QVBoxLayout(m_ui->dovelWebView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_webView);
    if (bridge)
        bridge->addAppView(m_webView);
    // The view's own end-of-load signal, failures included, so a page that
    // cannot load still shows the board and reports it.
    connect(m_webView, &CefViewWidget::sLoadFinished, this, &DovelWebBoard::onLoadFinished);
}

CefViewWidget *DovelWebBoard::webView() const
{
    return m_webView.data();
}

void DovelWebBoard::loadPage(PAGE_TYPE pageType, const QString &url)
{
    if (!m_webView)
        return;
    m_webView->navigateToUrl(url);
    m_webView->setPageType(pageType);
}

void DovelWebBoard::navigateToUrl(const QString &url)
{
    if (m_webView)
        m_webView->navigateToUrl(url);
}

void DovelWebBoard::repaintWd()
{
    repaint();
    // A second repaint of the inner container follows after 200 ms. The timer is bound to that
    // container, so it is dropped if the container goes first.
    QTimer::singleShot(kLateRepaintMs, m_ui->dovelWebView, qOverload<>(&QWidget::repaint));
}

void DovelWebBoard::onLoadFinished(bool ok)
{
    m_ui->dovelWebView->show();
    if (ok)
        emit loadFinished();
    else
        emit loadFailed();
}
