/*
 * Builds the home page: a search box, a how-to-download tip shown on the first two constructions,
 * banners, and an embedded web view of the index page inside a scroll area. The web view stays
 * hidden until the bridge reports the page's content size or a fallback timer supplies a fixed
 * height. That size becomes the block's minimum height, and wheel reports from the page move the
 * outer scroll bar. retranslate redoes the form texts, the search buttons, the broadcasts and the
 * sites title.
 */
#include "classic/home/musichomepage.h"

#include "ui_musichomepage.h"

#include "account/user.h"
#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/brandnames.h"
#include "app/config.h"
#include "classic/home/musichomesitesblockwd.h"
#include "common/logging.h"
#include "engine/pages.h"
#include "shell/ad.h"
#include "web/cefbridge.h"
#include "web/cefviewwidget.h"
#include "web/pagetype.h"

#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr char kHowTextSheet[] = "border: 0; font-size: 14px;font-weight:460; color: %1;";
constexpr char kHowTextColor[] = "#797979";
constexpr int kFrameRate = 60;
// The first-run tip shows on the first two constructions of the page.
constexpr int kTipShowings = 2;
// Below this height a smaller index page may shrink the block again.
constexpr qreal kShrinkBelowHeight = 1000;

// Shared by all pages; setFallbackSizeMs changes it for pages built afterwards.
int s_fallbackSizeMs = MusicHomePage::kFallbackSizeMs;
} // namespace

void MusicHomePage::setFallbackSizeMs(int ms)
{
    // Zero or a negative value restores the default.
    s_fallbackSizeMs = ms > 0 ? ms : kFallbackSizeMs;
}

MusicHomePage::MusicHomePage(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::MusicHomePage)
{
    m_ui->setupUi(this);
    m_ui->homeNetworkWd->hide();
    m_ui->homeAdWd->hide();
    m_ui->widget_4->hide();
    m_ui->label_how_text->setStyleSheet(QString::fromLatin1(kHowTextSheet).arg(QLatin1String(kHowTextColor)));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocus();

    setUpSearchBox();
    // The link comes from the advertising list: opened through the web-link
    // filter (connectBanners), never handed to the desktop as it stands.
    m_ui->bannerLab->setOpenExternalLinks(false);
    m_ui->bannerLab->hide();
    updateSitesTitle();
    connectSearchBox();
    connect(m_ui->homeHowToDownloadBtn, &StdWidget::sClicked, this, &MusicHomePage::onHomeHowToDownloadBtnClicked);
    connect(m_ui->popularSitesLabel, &StdWidget::sClicked, this, &MusicHomePage::onPopularSitesLabelClicked);
    connect(m_ui->homeNetworkWd, &NetworkError::sRetry, this, &MusicHomePage::onRetry);
    connectBanners();
    connect(Config::instance(), &Config::sHideHomeAdultChange, this, &MusicHomePage::onHideHomeAdultChange);
    connect(m_ui->howToDownloadTip, &StdLabel::sClicked, this, &MusicHomePage::onHowToDownloadTipClicked);
    hideNetworkError();
    connect(m_ui->homeSitesBlockWd, &MusicHomeSitesBlockWd::sShowNetworkError, this,
            &MusicHomePage::showNetworkError);
    connect(m_ui->homeSitesBlockWd, &MusicHomeSitesBlockWd::sHideNetworkError, this,
            &MusicHomePage::hideNetworkError);

    Config *config = Config::instance();
    const int tipShown = config->firstTimeShowHomeHowToDownloadTooltip();
    // A stored 0 shows the tip and stores 1, a 1 shows it and stores 2, and from 2 on it stays
    // hidden.
    if (tipShown >= kTipShowings)
        m_ui->widget_tip->hide();
    else
        config->setFirstTimeShowHomeHowToDownloadTooltip(tipShown + 1);

    // Without a bridge the page gets no size or scroll reports, so only the fallback timer shows
    // the view.
    if (CefBridge *bridge = CefBridge::instance()) {
        connect(bridge, &CefBridge::sContentsSizeChanged, this, &MusicHomePage::onContentsSizeChanged);
        connect(bridge, &CefBridge::sPageScrolled, this, &MusicHomePage::onPageScrolled);
    }
    // The grid stays hidden and so never asks the server.
    m_ui->homeSitesBlockWd->hide();
    initWebView();
    loadHomeBanners();
}

MusicHomePage::~MusicHomePage()
{
    delete m_ui;
}

QScrollArea *MusicHomePage::scrollArea() const
{
    return m_ui->scrollArea;
}

void MusicHomePage::updateSitesTitle()
{
    if (AppInfo::instance()->appName() == QLatin1String(kBrandOstrell))
        m_ui->popularSitesLabel_1->setText(tr("Browse on YouTube"));
}

void MusicHomePage::showNetworkError() {}

void MusicHomePage::hideNetworkError()
{
    m_ui->homeNetworkWd->hide();
    m_ui->homeNetworkWd->hideLoading();
    m_ui->homeBlockWd->show();
}

void MusicHomePage::onRetry() {}

void MusicHomePage::onHidePorn()
{
    Config *config = Config::instance();
    // setShowAdult is called only when the value actually changes.
    if (config->isShowAdult())
        config->setShowAdult(false);
    hideNetworkError();
}

void MusicHomePage::onHideHomeAdultChange()
{
    hideNetworkError();
}

void MusicHomePage::onHomeHowToDownloadBtnClicked()
{
    emit sHomeHowToDownload();
}

void MusicHomePage::onPopularSitesLabelClicked()
{
    Pages::instance()->browseFirstPage();
}

void MusicHomePage::onHowToDownloadTipClicked()
{
    m_ui->widget_tip->hide();
}

void MusicHomePage::initWebView()
{
    QCefSetting setting;
    setting.setWindowlessFrameRate(kFrameRate);
    CefBridge *bridge = CefBridge::instance();
    // Without a bridge, the view gets an empty URL and page id -1, and is neither connected nor
    // registered.
    const QString url = bridge ? bridge->pageUrl(kIndexPageType) : QString();
    m_indexView = new CefViewWidget(url, &setting, kIndexPageType, m_ui->cef_view_wid);
    m_indexView->setPageId(bridge ? bridge->newPageId(false) : -1);
    if (bridge) {
        connect(m_indexView, &CefViewWidget::sLoadFinished, bridge, &CefBridge::onLoadFinished);
        connect(m_indexView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    }
    auto *layout = new QVBoxLayout(m_ui->cef_view_wid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_indexView);
    if (bridge)
        bridge->addAppView(m_indexView);
    m_ui->cef_view_wid->hide();
    // If no size report has come by then, forceWebViewSize shows the view at the fallback height.
    QTimer::singleShot(s_fallbackSizeMs, this, &MusicHomePage::forceWebViewSize);
}

void MusicHomePage::onContentsSizeChanged(int pageId, const QSizeF &size)
{
    qCDebug(lcClassic) << "content" << size;
    // Reports for other ids are ignored. Any index report, however small, marks the size as known,
    // which cancels the fallback.
    if (pageId != kIndexPageType)
        return;
    m_contentsSizeKnown = true;
    m_contentsSize = size;
    // The view is shown on the first report. With the block 1500 high, a later report of 1400
    // leaves its minimum alone, while 900 or 1600 becomes the new minimum.
    m_ui->cef_view_wid->show();
    // The block grows with the page but shrinks only to small heights, so a
    // page that briefly reports less does not make the column jump.
    if (size.height() > m_ui->homeBlockWd->height() || size.height() < kShrinkBelowHeight)
        m_ui->homeBlockWd->setMinimumHeight(int(size.height()));
}

void MusicHomePage::forceWebViewSize()
{
    // Returns early once any size report has arrived.
    if (m_contentsSizeKnown)
        return;
    m_contentsSizeKnown = true;
    // Goes through the normal path, so the fallback height follows the same grow-or-small rule.
    onContentsSizeChanged(kIndexPageType, QSizeF(0, kFallbackHeight));
    m_ui->cef_view_wid->show();
}

void MusicHomePage::onPageScrolled(int direction, int position)
{
    Q_UNUSED(position)
    QScrollBar *bar = m_ui->scrollArea->verticalScrollBar();
    // A negative direction moves the bar down by kWheelStep; any other value moves it up.
    bar->setValue(direction < 0 ? bar->value() + kWheelStep : bar->value() - kWheelStep);
}

void MusicHomePage::onLanguageChangedNotify()
{
    retranslate();
}

void MusicHomePage::retranslate()
{
    m_ui->retranslateUi(this);
    m_ui->howToDownloadTip->setText(tr("Get a quick start guide"));
    retranslateSearchTypeButtons();
    // Broadcasts are reloaded only if the advertising service already exists, so retranslating
    // never creates it.
    if (Ad::exists())
        Ad::instance()->reloadBroadcasts();
    updateSitesTitle();
    // hideNetworkError also shows the block again.
    hideNetworkError();
}

void MusicHomePage::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
}
