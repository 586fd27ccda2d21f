/*
 * Runs the main window's middle area: a left menu of page buttons and a right area whose direct
 * children are the pages (home, search, browse, downloading, downloaded, products and a lazily
 * built help view). Signals from the bridge, page router, data manager, engine, cookie manager and
 * user singletons all end in onSwitchToPage, which treats page ids as bit flags to check buttons
 * and show pages, and keeps a history list that drives the back and forward signals. At startup
 * the home page is shown, the library loads after a short delay, and a repeating timer checks
 * downloaded files only while nothing is downloading. Framed web pages run modally and are deleted
 * when their run ends.
 */
#include "classic/mainwindow/mainmidwidget.h"

#include "app/brandnames.h"
#include "engine/engineresult.h"
#include "ui_mainmidwidget.h"

#include "account/user.h"
#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/appurl.h"
#include "app/config.h"
#include "app/doveltranslatormanage.h"
#include "classic/downloading/downloadingwd.h"
#include "classic/home/howtodownload10.h"
#include "classic/home/howtodownloadforsites10.h"
#include "classic/home/musichomepage.h"
#include "classic/library/downloadedmainwd.h"
#include "common/desktoputils.h"
#include "common/ganalytics.h"
#include "common/logging.h"
#include "common/urlutils.h"
#include "data/datamanage.h"
#include "data/playlistloadmananger.h"
#include "dialogs/downloadcompletetips.h"
#include "engine/pages.h"
#include "engine/search.h"
#include "engine/spindralutil.h"
#include "settings/settingdialog.h"
#include "shell/openframewebview.h"
#include "web/cefbridge.h"
#include "web/cefbrowserwidget.h"
#include "web/cefcookiesmanage.h"
#include "web/cefviewwidget.h"
#include "web/jsliteral.h"
#include "web/pagetype.h"
#include "widgets/autoclosefloattip.h"
#include "widgets/ballwd.h"
#include "widgets/menubutton.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

// Points at the most recently constructed instance; the destructor clears it only if it still
// points at that instance.
MainMidWidget *MainMidWidget::currentMidWidget = nullptr;
int MainMidWidget::s_invalidFileCheckMs = MainMidWidget::kInvalidFileCheckMs;

void MainMidWidget::setInvalidFileCheckMs(int ms)
{
    // Zero or negative falls back to the default, so setInvalidFileCheckMs(0) or (-5) both give
    // kInvalidFileCheckMs. The timer reads this value only when the constructor starts it, so a
    // later call does not change an existing instance's timer.
    s_invalidFileCheckMs = ms > 0 ? ms : kInvalidFileCheckMs;
}

namespace {
constexpr int kFrameRate = 60;
// Counts at or above this show "99+" with the smaller-font badge style.
constexpr int kBadgeLimit = 100;
constexpr int kGermanBadgeX = 150;
constexpr int kNewWindowSwitchMs = 500;
constexpr int kLibraryLoadMs = 500;
// URLs shorter than this many characters are ignored by openFrame.
constexpr int kMinFrameUrl = 10;
// Used by placeFrame to lift a top-level frame above this widget and to give it a minimum size.
constexpr int kFrameTopOffset = 48;
constexpr int kFrameExtraHeight = 70;
constexpr int kFrameMinHeight = 720;
constexpr int kHttpTooManyRequests = 429;
constexpr int kHttpOk = 200;
// Two badge styles that differ only in font size (12px under the limit, 10px for "99+"); %1 is the
// badge color and %2 the text color.
constexpr char kBadgeSmall[] = "background-color: %1; border-radius: 11px;  font-size: 12px; font-family: 'Open "
                               "Sans';color: %2";
constexpr char kBadgeLarge[] = "background-color: %1; border-radius: 11px;  font-size: 10px;font-family: 'Open "
                               "Sans'; color: %2";

// Menu label, marked for translation, with resource paths of the normal and checked icons.
struct MenuEntry
{
    const char *text;
    const char *normal;
    const char *checked;
};
} // namespace

MainMidWidget::MainMidWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::MainMidWidget)
{
    // Set before anything else so code reached during construction can already find this instance.
    currentMidWidget = this;
    m_dataManage = DataManage::instance(this);
    m_dataManage->setMainWindow(window());
    CefCookiesManage *cookies = CefCookiesManage::instance();
    cookies->visitAllCookies();
    m_ui->setupUi(this);
    m_ballWidget = new BallWd(this);
    m_ballWidget->setTarget(m_ui->mid_downloadingbtn);
    m_ui->mid_prodsbtn->setVisible(AppUrl::instance()->showProductTab());
    m_ui->mid_eraserbtn->hide();
    // First-time menu setup puts the buttons into the exclusive group and checks Home before any
    // click handler is connected.
    updateMenu(true);

    // These five buttons share one slot that tells them apart by sender(); Browse and Products
    // have their own slots that also send an analytics event.
    for (MenuButton *button : {m_ui->mid_homebtn, m_ui->mid_searchbtn, m_ui->mid_downloadingbtn,
                               m_ui->mid_downloadedbtn, m_ui->mid_eraserbtn})
        connect(button, &QPushButton::clicked, this, &MainMidWidget::onSwitchBtnClicked);
    connect(m_ui->mid_sitesbtn, &QPushButton::clicked, this, &MainMidWidget::onSitesBtnClicked);
    connect(m_ui->mid_prodsbtn, &QPushButton::clicked, this, &MainMidWidget::onProductsBtnClicked);
    connect(m_ui->mid_downloadingwd, &DownloadingWd::sDownloadingCountChanged, this,
            &MainMidWidget::onDownloadingCountChanged);
    connect(m_ui->mid_home_page, &MusicHomePage::searchKeywordOrUrl, this, &MainMidWidget::searchKeyword);
    connect(m_ui->mid_home_page, &MusicHomePage::updateSearchKeyWord, this, &MainMidWidget::updateSearchKeyWord);
    connect(m_ui->mid_home_page, &MusicHomePage::sHomeHowToDownload, this, &MainMidWidget::onShowHowToDownload);
    CefBrowserWidget *browser = m_ui->mid_siteswd;
    connect(browser, &CefBrowserWidget::switchToHome, this, &MainMidWidget::onSwitchToHome);
    connect(browser, &CefBrowserWidget::switchToDownloadView, this, &MainMidWidget::onSwitchToDownloadView);
    connect(browser, &CefBrowserWidget::sBallAnimation, this, &MainMidWidget::sMidViewBallAnimation);
    connect(browser, &CefBrowserWidget::showHelp, this, &MainMidWidget::onHelpBtnClicked);
    connect(browser, &CefBrowserWidget::searchUrl, this, &MainMidWidget::onSearchKeyword);
    connect(browser, &CefBrowserWidget::switchToSitePage, this, &MainMidWidget::onSwitchToSitePage);
    // Without a bridge instance these connections are skipped and the widget still builds.
    if (CefBridge *bridge = CefBridge::instance()) {
        connect(bridge, &CefBridge::webJsNotify, this, &MainMidWidget::onWebJsNotify);
        connect(bridge, &CefBridge::sNewAppBrowser, this, &MainMidWidget::onNewAppBrowser);
    }
    Spindralutil *engine = Spindralutil::instance();
    connect(engine, &Spindralutil::sParseUtubedlUrl, this, &MainMidWidget::onParseUtubedlUrl);
    connect(engine, &Spindralutil::sRequestFromRemoteWwebServer, this, &MainMidWidget::onRequestFromRemoteWwebServer);
    connect(m_dataManage, &DataManage::sAllTaskComplete, this, &MainMidWidget::onAllTaskFinished);
    connect(m_dataManage, QOverload<QPoint>::of(&DataManage::sShowBallAnimation), this,
            &MainMidWidget::onShowBallAnimation);
    connect(m_dataManage, &DataManage::sViewSourceLink, this, &MainMidWidget::onViewSourceLink);
    connect(m_dataManage, &DataManage::sAllLibraryData, this, &MainMidWidget::onAllLibraryData);
    Pages *pages = Pages::instance();
    connect(pages, &Pages::sBrowseFirstPage, this, &MainMidWidget::onViewBrowserFirstPage);
    connect(pages, &Pages::sSearchPlaylistUrl, this, &MainMidWidget::updateSearchKeyWord);
    connect(pages, &Pages::sOpenFrameUrl, this, &MainMidWidget::onOpenFrameUrl);
    connect(pages, &Pages::sGotoHome, this, &MainMidWidget::onGotoHome);
    connect(pages, &Pages::sGotoDownloaded, this, &MainMidWidget::onGotoDownloaded);
    // QOverload picks the two-argument onSwitchToPage, since a one-argument overload also exists.
    connect(pages, &Pages::sSwitchToPage, this, QOverload<int, bool>::of(&MainMidWidget::onSwitchToPage));
    connect(pages, &Pages::sGotoHelp, this, &MainMidWidget::toHelp);
    connect(pages, &Pages::sBrowseUrl, this, &MainMidWidget::onViewSourceLink);
    connect(User::instance(), &User::sUserInfoUpdate, this, &MainMidWidget::onUserInfoUpdate);
    connect(cookies, &CefCookiesManage::toWebLogin, this, &MainMidWidget::onToWebLogin);
    connect(cookies, &CefCookiesManage::toPage, this, &MainMidWidget::onToPage);
    connect(cookies, &CefCookiesManage::toDownloadingWindow, this, &MainMidWidget::onGotoDownloading);
    // The widget's own signal loops back into page switching; onNewAppBrowser emits it from a
    // delayed timer.
    connect(this, QOverload<int, bool>::of(&MainMidWidget::sSwitchToPage), this,
            QOverload<int, bool>::of(&MainMidWidget::onSwitchToPage));
    connect(&m_invalidFileTimer, &QTimer::timeout, this, &MainMidWidget::onCheckInvalidFiles);
    m_ui->mid_adwd->hide();

    // The start page is shown without a history entry, so the back and forward signals stay unsent
    // until a page is switched with insertQueue set.
    onSwitchToPage(PageHome, false);
    // The library loads after a delay; the sAllLibraryData connection above is already in place,
    // so its reply reaches onAllLibraryData.
    QTimer::singleShot(kLibraryLoadMs, this, [this] {
        User::instance()->startupHook();
        m_dataManage->loadAllLibrary();
    });
    m_invalidFileTimer.start(s_invalidFileCheckMs);
    // The help view created later by ensureToPageView adds itself to this layout, so the layout
    // must exist first.
    auto *toPageLayout = new QVBoxLayout(m_ui->mid_topage_wd);
    toPageLayout->setContentsMargins(0, 0, 0, 0);
    createProductsView();
}

MainMidWidget::~MainMidWidget()
{
    // Page loaders are deleted first, then the static pointer is cleared only if it still refers
    // to this object.
    PlaylistLoadMananger::instance()->deleteAllLoaders();
    if (currentMidWidget == this)
        currentMidWidget = nullptr;
    delete m_ui;
}

MusicHomePage *MainMidWidget::homePage() const
{
    return m_ui->mid_home_page;
}

OpenFrameWebview *MainMidWidget::frameView() const
{
    return m_frameView.data();
}

QLabel *MainMidWidget::downloadBadge() const
{
    return m_ui->mid_download_number;
}

CefBrowserWidget *MainMidWidget::siteBrowser() const
{
    return m_ui->mid_siteswd;
}

DownloadingWd *MainMidWidget::downloadingPage() const
{
    return m_ui->mid_downloadingwd;
}

DownloadedMainWd *MainMidWidget::downloadedPage() const
{
    return m_ui->main_downloadedwd;
}

QWidget *MainMidWidget::pageWidget(const QString &objectName) const
{
    // Only direct children of the right area are searched; an unknown name gives nullptr.
    return m_ui->mid_rightwd->findChild<QWidget *>(objectName, Qt::FindDirectChildrenOnly);
}

MenuButton *MainMidWidget::menuButton(int pageId) const
{
    // Only exact ids of the six menu pages map to a button; combined flags, PageToPage and any
    // other value give nullptr.
    switch (pageId) {
    case PageHome:
        return m_ui->mid_homebtn;
    case PageSearch:
        return m_ui->mid_searchbtn;
    case PageBrowse:
        return m_ui->mid_sitesbtn;
    case PageDownloading:
        return m_ui->mid_downloadingbtn;
    case PageDownloaded:
        return m_ui->mid_downloadedbtn;
    case PageProducts:
        return m_ui->mid_prodsbtn;
    default:
        return nullptr;
    }
}

// Search, the parse button and the bridge pages are stopped before the widget schedules its own
// deletion, so none of them runs against a widget already gone.
void MainMidWidget::prepareToQuit()
{
    Search::instance()->stop();
    m_ui->mid_siteswd->resetParseButton();
    if (CefBridge *bridge = CefBridge::instance()) {
        bridge->stopNotifyWorker();
        bridge->closeAllPages();
    }
    deleteLater();
}

void MainMidWidget::startAllDownloads()
{
    m_ui->mid_downloadingwd->onStartall();
}

void MainMidWidget::pauseAllDownloads()
{
    m_ui->mid_downloadingwd->onPauseAll();
}

QString MainMidWidget::currentSearchType() const
{
    return m_ui->mid_home_page->currentSearchType();
}

void MainMidWidget::updateMenu(bool firstTime)
{
    // The eraser entry reuses the Downloading icons.
    const struct
    {
        MenuButton *button;
        MenuEntry entry;
    } entries[] = {
        {m_ui->mid_homebtn, {QT_TR_NOOP("Home"), ":/image/home_menu/home@2x.png", ":/image/home_menu/home_active@2x.png"}},
        {m_ui->mid_sitesbtn,
         {QT_TR_NOOP("Browse"), ":/image/home_menu/Sites@2x.png", ":/image/home_menu/Sites_active@2x.png"}},
        {m_ui->mid_searchbtn,
         {QT_TR_NOOP("Search"), ":/image/home_menu/Search@2x.png", ":/image/home_menu/Search_active@2x.png"}},
        {m_ui->mid_prodsbtn,
         {QT_TR_NOOP("Products"), ":/image/home_menu/Products.png", ":/image/home_menu/Products_active.png"}},
        {m_ui->mid_eraserbtn,
         {QT_TR_NOOP("Erase Watermark"), ":/image/home_menu/Downloading@2x.png",
          ":/image/home_menu/Downloading_active@2x.png"}},
        {m_ui->mid_downloadingbtn,
         {QT_TR_NOOP("Downloading"), ":/image/home_menu/Downloading@2x.png",
          ":/image/home_menu/Downloading_active@2x.png"}},
        {m_ui->mid_downloadedbtn,
         {QT_TR_NOOP("Downloaded"), ":/image/home_menu/Downloaded@2x.png",
          ":/image/home_menu/Downloaded_active@2x.png"}},
    };
    // Buttons join the exclusive group only once; a later call with firstTime false would
    // otherwise add them again.
    if (firstTime) {
        m_menuGroup.setExclusive(true);
        for (const auto &item : entries)
            m_menuGroup.addButton(item.button);
    }
    // Runs on every call: QT_TR_NOOP only marks the texts, and tr() translates them in the current
    // language, which is how retranslate refreshes the labels.
    for (const auto &item : entries) {
        item.button->setTitle(tr(item.entry.text));
        item.button->setHeadPixmaps(QPixmap(QLatin1String(item.entry.normal)), QPixmap(QLatin1String(item.entry.checked)));
    }
    if (firstTime) {
        // The count position on the downloading button and the hidden badge are set up once;
        // onDownloadingCountChanged shows the badge when the count becomes non-zero.
        m_ui->mid_downloadingbtn->setNumberGeometry(QRect(139, 10, 24, 13));
        m_ui->mid_download_number->hide();
    }
    m_ui->ai_label->setPixmap(QPixmap(QStringLiteral(":/image/home_menu/ai.png")));
    if (firstTime)
        m_ui->mid_homebtn->setChecked(true);
}

void MainMidWidget::onSwitchToPage(int pageId)
{
    onSwitchToPage(pageId, false);
}

void MainMidWidget::onSwitchToPage(int pageId, bool insertQueue)
{
    AutoCloseFloatTip::closeBrowserDownloadTip();
    AutoCloseFloatTip::closeMultiSelectTip();
    // The bridge is told about every page except None, Suggestions and SearchHistory, and this
    // happens before the early return for PageNone.
    if (pageId != PageNone && pageId != PageSuggestions && pageId != PageSearchHistory) {
        if (CefBridge *bridge = CefBridge::instance())
            bridge->showCurrentPageHistory(pageId, false);
    }
    if (pageId == PageNone)
        return;
    // Ids are tested as bit flags, so an id holding several flags checks several buttons and shows
    // several pages; Products alone is compared for equality. Search stays checked while the help
    // view (PageToPage) is open.
    m_ui->mid_homebtn->setChecked(pageId & PageHome);
    m_ui->mid_searchbtn->setChecked((pageId & PageSearch) || (pageId & PageToPage));
    m_ui->mid_sitesbtn->setChecked(pageId & PageBrowse);
    m_ui->mid_prodsbtn->setChecked(pageId == PageProducts);
    m_ui->mid_downloadingbtn->setChecked(pageId & PageDownloading);
    m_ui->mid_downloadedbtn->setChecked(pageId & PageDownloaded);
    if ((pageId & PageDownloaded) && AppUrl::instance()->targetDownloaded().value(QLatin1String("open")).toVariant().toInt() != 0)
        GAnalytics::instance()->sendEventByName(QStringLiteral("ad_view_downloaded_anchor"));

    m_ui->mid_downloadingwd->setVisible(pageId & PageDownloading);
    m_ui->main_downloadedwd->setVisible(pageId & PageDownloaded);
    m_ui->mid_siteswd->setVisible(pageId & PageBrowse);
    m_ui->mid_topage_wd->setVisible(pageId & PageToPage);
    m_ui->mid_products_page_wd->setVisible(pageId == PageProducts);
    m_ui->mid_erase_watermark_page->hide();
    // Only search mode 0 shows the search home and only mode 1 the search page; any other mode
    // shows neither.
    m_ui->mid_search_home->setVisible(m_searchMode == 0 && (pageId & PageSearch));
    m_ui->mid_search_page->setVisible(m_searchMode == 1 && (pageId & PageSearch));
    m_ui->mid_home_page->setVisible(pageId & PageHome);

    // The first visit to Browse, while the config flag is still set, opens the help guide once and
    // clears the flag; the float tip is shown on every visit, anchored 8 pixels left of the
    // top-right corner.
    if (pageId & PageBrowse) {
        Config *config = Config::instance();
        if (config->isShowSitesDownloadTip()) {
            config->setShowSitesDownloadTip(false);
            onHelpBtnClicked();
        }
        AutoCloseFloatTip::showBrowserDownloadTip(mapToGlobal(QPoint(width() - 8, 0)));
    }
    // The page is moved to the end: with history [Home, Browse], switching to Home gives [Browse,
    // Home], index 1, so hasPreQueue(true) and hasBackQueue(false).
    if (insertQueue) {
        m_history.removeAll(pageId);
        m_history.append(pageId);
    }
    // A page switched without insertQueue and never inserted before gives -1, and neither signal
    // is sent.
    const int index = m_history.indexOf(pageId);
    if (index < 0)
        return;
    emit hasPreQueue(index > 0);
    emit hasBackQueue(index < m_history.size() - 1);
}

// Handlers of router and cookie signals only switch the view, while those reacting to the browser
// also record the page in the history.
void MainMidWidget::onToPage(int pageId) { onSwitchToPage(pageId, false); }
void MainMidWidget::onGotoHome() { onSwitchToPage(PageHome, false); }
void MainMidWidget::onGotoDownloading() { onSwitchToPage(PageDownloading, false); }
void MainMidWidget::onGotoDownloaded() { onSwitchToPage(PageDownloaded, false); }
void MainMidWidget::onSwitchToHome() { onSwitchToPage(PageHome, true); }
void MainMidWidget::onSwitchToDownloadView() { onSwitchToPage(PageDownloading, true); }
void MainMidWidget::onSwitchToSitePage() { onSwitchToPage(PageBrowse, true); }
void MainMidWidget::onViewBrowserFirstPage() { onSwitchToPage(PageBrowse, true); }

void MainMidWidget::onSwitchBtnClicked()
{
    // Identifies which of the five connected buttons was clicked; the eraser button has no branch
    // here.
    QObject *button = sender();
    CefBridge *bridge = CefBridge::instance();
    if (button == m_ui->mid_homebtn) {
        onSwitchToPage(PageHome, true);
    } else if (button == m_ui->mid_searchbtn) {
        onSwitchToPage(PageSearch, true);
    } else if (button == m_ui->mid_prodsbtn) {
        onSwitchToPage(PageProducts, true);
    } else if (button == m_ui->mid_downloadingbtn) {
        if (bridge)
            bridge->sendGtagClientEvent(CLIENT_EVENT_LIB_DOWNLOADING, QString());
        onSwitchToPage(PageDownloading, true);
    } else if (button == m_ui->mid_downloadedbtn) {
        if (bridge)
            bridge->sendGtagClientEvent(9, QString());
        onSwitchToPage(PageDownloaded, true);
    }
}

void MainMidWidget::onSitesBtnClicked()
{
    GAnalytics::instance()->sendEventByName(QStringLiteral("browse_view"));
    onSwitchToPage(PageBrowse, true);
}

void MainMidWidget::onProductsBtnClicked()
{
    GAnalytics::instance()->sendEventByName(QStringLiteral("product_view"));
    onSwitchToPage(PageProducts, true);
}

void MainMidWidget::onSwitchPrePage()
{
    // Back and forward are handled by the bridge for its current page.
    if (CefBridge *bridge = CefBridge::instance())
        bridge->goBack(bridge->currentPageId());
}

void MainMidWidget::onSwitchNextPage()
{
    if (CefBridge *bridge = CefBridge::instance())
        bridge->goForward(bridge->currentPageId());
}

void MainMidWidget::onSearchKeyword(const QString &keyword)
{
    m_pendingKeyword = keyword;
    onSwitchToPage(PageSearch, true);
    // Only escapes are decoded: reading the keyword as an address would
    // re-encode its quotes and brackets, and the page would show another text.
    sendSearchResult(QUrl::fromPercentEncoding(keyword.toUtf8()));
}

void MainMidWidget::sendSearchResult(const QString &text)
{
    // The keyword reaches the page as a string literal, never as script.
    if (CefBridge *bridge = CefBridge::instance())
        bridge->runJsEx(-1, PAGE_SEARCH, QStringLiteral("window.searchResult(%1);").arg(jsStringLiteral(text)), false);
}

void MainMidWidget::onViewSourceLink(const QString &url, bool bNew)
{
    // The URL is opened before the switch, so the browser already holds the page when it becomes
    // visible.
    m_ui->mid_siteswd->openUrl(url, bNew);
    onSwitchToPage(PageBrowse, true);
}

void MainMidWidget::onToWebLogin(const QString &url)
{
    // Unlike onViewSourceLink, this switch adds no history entry and the URL always opens as a new
    // tab or page.
    onSwitchToPage(PageBrowse, false);
    m_ui->mid_siteswd->openUrl(url, true);
}

void MainMidWidget::toHelp()
{
    AppUrl *urls = AppUrl::instance();
    // With OEM site pages the help center opens either in the system browser or through the page
    // router, and the in-app help view is not touched.
    if (urls->useOemSitePage()) {
        const QString page = urls->oemHelpCenterPage();
        if (urls->useSysBrowseOemSitePage())
            openUrl(page);
        else
            Pages::instance()->browseUrl(page, false);
        return;
    }
    onSwitchToPage(PageToPage, false);
    CefBridge *bridge = CefBridge::instance();
    // Without a bridge the help view is navigated to an empty URL.
    openToPageUrl(bridge ? bridge->pageUrl(PAGE_HELP) : QString(), PAGE_HELP);
}

void MainMidWidget::onOpenHelpCenter()
{
    toHelp();
}

void MainMidWidget::onHelpBtnClicked()
{
    // The guide is given the help button's rectangle as its shrink target; step 2 wording depends
    // on the application name.
    const QRect helpButton = m_ui->mid_siteswd->helpButtonRect();
    auto *guide = new HowToDownloadForSites10(this);
    const QString name = AppInfo::instance()->appName();
    guide->setStep1Text(tr("Go to the website that interests you."));
    if (name == QLatin1String(kBrandCulmera) || name == QLatin1String(kBrandZandor))
        guide->setStep2Text(tr("Play the video or music you want to download."));
    else if (name == QLatin1String(kBrandGrastow) || name == QLatin1String(kBrandSapphel))
        guide->setStep2Text(tr("Play the video you want to download."));
    else
        guide->setStep2Text(tr("Play the music or video you want to download."));
    guide->setStep3Text(tr("Click Download and select the quality."));
    guide->setShrinkTarget(helpButton);
    guide->show();
}

void MainMidWidget::onShowHowToDownload()
{
    // Owned by this widget; asking for the help center from the dialog runs toHelp.
    auto *dialog = new HowToDownload10(this);
    connect(dialog, &HowToDownload10::sOpenHelpCenter, this, &MainMidWidget::onOpenHelpCenter);
    dialog->show();
}

void MainMidWidget::onSettingPageShow()
{
    SettingDialog::openPage(this, SettingDialog::GeneralPage);
}

void MainMidWidget::onDownloadingCountChanged(int count)
{
    // The count is kept so resize and retranslate can redraw the badge with the same value.
    m_downloadingCount = count;
    QLabel *badge = m_ui->mid_download_number;
    if (count == 0) {
        badge->hide();
        return;
    }
    badge->show();
    // Worked numbers: 99 shows "99" with the 12px style, 100 shows "99+" with the 10px style.
    badge->setText(count < kBadgeLimit ? QString::number(count) : QStringLiteral("99+"));
    const QString name = AppInfo::instance()->appName();
    const bool darkText = name == QLatin1String(kBrandSapphel) || name == QLatin1String(kBrandOstrell)
                          || name == QLatin1String(kBrandGrastow);
    const QString textColor = darkText ? QStringLiteral("rgba(16, 20, 23, 1)") : QStringLiteral("#FFFFFF");
    badge->setStyleSheet(QString::fromLatin1(count < kBadgeLimit ? kBadgeSmall : kBadgeLarge)
                             .arg(AppColor::instance()->badge(), textColor));
    // For German the badge moves to a fixed x, keeping its y; this is why resizeEvent and
    // retranslate call this method again.
    if (DovelTranslatorManage::instance()->language() == QLatin1String("de"))
        badge->move(kGermanBadgeX, badge->y());
}

void MainMidWidget::onAllTaskFinished()
{
    if (!Config::instance()->isShowNotificationWhenDownloaded())
        return;
    // The tip has no parent, so WA_DeleteOnClose is what frees it when it is closed.
    auto *tips = new DownloadCompleteTips;
    tips->setAttribute(Qt::WA_DeleteOnClose);
    tips->show();
}

void MainMidWidget::onAllLibraryData(QVector<LibraryItemPtr> vec)
{
    QList<LibraryItemPtr> unfinished;
    // Walking backwards reverses the order: vec [A downloading, B, C downloading] gives unfinished
    // [C, A].
    for (int i = vec.size() - 1; i >= 0; --i) {
        if (vec.at(i)->isDownloading())
            unfinished.append(vec.at(i));
    }
    QVector<LibraryItemPtr> present;
    QVector<LibraryItemPtr> missing;
    for (const LibraryItemPtr &item : qAsConst(vec)) {
        // Only finished items can have lost their file; an unfinished one
        // has none yet and goes back to the queue.
        if (item->isDownloading() || item->fileExists())
            present.append(item);
        else
            missing.append(item);
    }
    // The missing items go to the data manager after a delay; using it as the context object drops
    // the call if the manager is destroyed first, and the list is captured by value.
    QTimer::singleShot(kMissingFilesDelayMs, m_dataManage,
                       [manage = m_dataManage, missing] { manage->onLibraryData_GetDownloadedCallback(missing); });
    m_ui->mid_downloadingwd->loadAllDbLibraryItemVec(unfinished);
    m_ui->main_downloadedwd->onAllLibraryData(present);
}

void MainMidWidget::onCheckInvalidFiles()
{
    // Skipped whenever any download is counted, so file checks never run while a download is
    // writing.
    if (m_downloadingCount != 0)
        return;
    m_ui->main_downloadedwd->checkInvalidFiles();
}

void MainMidWidget::onUserInfoUpdate(int type)
{
    // Every user info update hides the ad widget, whatever its type.
    Q_UNUSED(type)
    m_ui->mid_adwd->hide();
}

void MainMidWidget::onShowBallAnimation(QPoint point)
{
    // The zero point selects the parameterless animation; any other point is passed to
    // animationV2.
    if (point == QPoint(0, 0))
        m_ballWidget->animation();
    else
        m_ballWidget->animationV2(point);
}

void MainMidWidget::onOpenFrameUrl(const QString &url)
{
    openFrame(url, false);
}

void MainMidWidget::openFrame(const QString &url)
{
    openFrame(url, false);
}

void MainMidWidget::openFrame(const QString &url, bool backgroundTrans)
{
    // URLs shorter than kMinFrameUrl characters are dropped, so "about:x" (7 characters) opens
    // nothing.
    if (url.size() < kMinFrameUrl)
        return;
    // Each framed page lives for its own modal run: deleting the frame
    // releases its view from the bridge. Guarded pointers, as a page message
    // handled inside the run may open the next frame, or the area may go.
    QPointer<OpenFrameWebview> frame = new OpenFrameWebview(this, false);
    m_frameView = frame;
    frame->loadUrl(url, backgroundTrans);
    // In the foreground case the frame becomes a top-level window keeping its flags, is sized by
    // placeFrame and runs modally until closed.
    if (!backgroundTrans) {
        frame->setParent(nullptr, frame->windowFlags());
        placeFrame();
        frame->exec();
        delete frame.data();
        return;
    }
    // In the background case the first frame stays a hidden child with a transparent load while a
    // second frame shows the same URL modally; both are deleted when that run ends.
    frame->hide();
    QPointer<OpenFrameWebview> second = new OpenFrameWebview(this, false);
    second->loadUrl(url, true);
    second->exec();
    delete second.data();
    delete frame.data();
}

void MainMidWidget::placeFrame()
{
    if (!m_frameView)
        return;
    // A frame that is still a child simply fills its owner.
    if (QWidget *owner = m_frameView->parentWidget()) {
        m_frameView->setGeometry(owner->rect());
        return;
    }
    // For a top-level frame: if this widget sits at y 0 in its parent, y is 48 and the frame
    // starts 48 pixels above this widget's top. Height is at least 720: a 600-high widget gives
    // 720, a 700-high one gives 770.
    const int y = parentWidget() ? mapTo(parentWidget(), QPoint(0, kFrameTopOffset)).y() : kFrameTopOffset;
    const QPoint topLeft = mapToGlobal(QPoint(0, -y));
    m_frameView->setGeometry(QRect(topLeft, QSize(width(), qMax(height() + kFrameExtraHeight, kFrameMinHeight))));
}

void MainMidWidget::onNewAppBrowser(const QString &, const QString &url, const QString &,
                                    QCefView::CefWindowOpenDisposition, QRect, QCefSetting settings)
{
    // A page may only open web pages in a new window.
    if (!isWebLink(url)) {
        qCWarning(lcClassic) << "[MainMidWidget] new window refused for" << url;
        return;
    }
    // In the active window the URL becomes a browser tab and the Browse page is selected after a
    // delay through sSwitchToPage; otherwise a modal frame on the stack shows it and is destroyed
    // when exec returns.
    if (window()->isActiveWindow()) {
        qCDebug(lcClassic) << "top win";
        QTimer::singleShot(kNewWindowSwitchMs, this, [this] { emit sSwitchToPage(PageBrowse, true); });
        m_ui->mid_siteswd->addBrowserTab(url, &settings);
        return;
    }
    OpenFrameWebview frame(this, true);
    frame.loadUrl(url, false);
    frame.setParent(nullptr, frame.windowFlags());
    frame.exec();
}

void MainMidWidget::onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx)
{
    Q_UNUSED(callbackId)
    Q_UNUSED(page)
    Q_UNUSED(downloadIdx)
    if (httpcode != kHttpTooManyRequests)
        return;
    // The reply names the page that lets the user through; only a web page.
    if (!isWebLink(response.trimmed())) {
        qCWarning(lcClassic) << "[MainMidWidget] 429 reply without a web page to open";
        return;
    }
    onSwitchToPage(PageBrowse, false);
    m_ui->mid_siteswd->openUrl(response.trimmed(), false);
}

void MainMidWidget::onRequestFromRemoteWwebServer(int callbackId, int httperror, QString response)
{
    Q_UNUSED(callbackId)
    // The download manager turns the reply into its item's task or failure;
    // reading it here as well queued the task twice and counted failures as
    // downloads. What is left here: a sign-in the browser already holds lets
    // the waiting downloads start again.
    if (httperror != kHttpOk)
        return;
    // Any reply that is not a JSON object, or that has a non-empty "ext" value, is ignored.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(response.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonObject object = document.object();
    if (!object.value(QLatin1String("ext")).toString().isEmpty())
        return;
    const QJsonObject code =
        object.value(QLatin1String("downloadInfo")).toObject().value(QLatin1String("code")).toObject();
    // Restarts happen only when the error code is a login code, the "param" id names a queue item
    // and the cookie manager reports login cookies for the source URL; with an empty source URL
    // nothing restarts.
    if (!engineresult::isLoginCode(code.value(QLatin1String("error")).toVariant().toString()))
        return;
    // Only a reply about one of the queue's own items.
    if (!m_dataManage->getLibraryItem(object.value(QLatin1String("param")).toVariant().toInt(), true))
        return;
    const QString sourceUrl = code.value(QLatin1String("source_url")).toString();
    QString cookies;
    if (!sourceUrl.isEmpty() && CefCookiesManage::instance()->getSiteLoginCookies(sourceUrl, cookies))
        m_ui->mid_downloadingwd->restartIdleItems();
}

void MainMidWidget::ensureToPageView()
{
    // Built once, on first use; later calls only reuse it.
    if (m_toPageView)
        return;
    QCefSetting setting;
    setting.setWindowlessFrameRate(kFrameRate);
    setting.setJavascriptAccessClipboard(true);
    CefBridge *bridge = CefBridge::instance();
    // Without a bridge the view gets page id -1 and is neither wired to web calls nor registered.
    const int pageId = bridge ? bridge->newPageId(false) : -1;
    m_toPageView = new CefViewWidget(QStringLiteral("about:blank"), &setting, PageToPage, m_ui->mid_topage_wd);
    if (bridge)
        connect(m_toPageView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    m_toPageView->setPageId(pageId);
    // Relies on the layout created in the constructor for mid_topage_wd.
    m_ui->mid_topage_wd->layout()->addWidget(m_toPageView);
    if (bridge)
        bridge->addAppView(m_toPageView);
}

void MainMidWidget::openToPageUrl(const QString &url, int pageType)
{
    ensureToPageView();
    // The page type is set before navigation so the loaded page is handled as that type.
    m_toPageView->setPageType(pageType);
    m_toPageView->navigateToUrl(url);
}

void MainMidWidget::createProductsView()
{
    QCefSetting setting;
    setting.setWindowlessFrameRate(kFrameRate);
    CefBridge *bridge = CefBridge::instance();
    // Built at construction even though the page may be hidden; without a bridge the URL is empty
    // and the page id is -1.
    const QString url = bridge ? bridge->pageUrl(PAGE_PRODUCT_TAB) : QString();
    const int pageId = bridge ? bridge->newPageId(false) : -1;
    m_productsView = new CefViewWidget(url, &setting, PAGE_PRODUCT_TAB, m_ui->mid_products_page_wd);
    m_productsView->setPageId(pageId);
    if (bridge)
        connect(m_productsView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    auto *layout = new QVBoxLayout(m_ui->mid_products_page_wd);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_productsView);
    if (bridge)
        bridge->addAppView(m_productsView);
}

void MainMidWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The base resize runs first so placeFrame and the geometry below read the new size.
    placeFrame();
    onDownloadingCountChanged(m_downloadingCount);
    // Both columns are stretched to the bottom; the right column starts one pixel after the left
    // one and stops one pixel before the edge. Width 1000 with the left column ending at x 199
    // gives the right column x 200 to 998, 799 pixels wide.
    QRect left = m_ui->mid_leftwd->geometry();
    left.setBottom(rect().bottom());
    m_ui->mid_leftwd->setGeometry(left);
    QRect right = m_ui->mid_rightwd->geometry();
    right.setBottom(rect().bottom());
    right.setRight(rect().right() - 1);
    right.setLeft(m_ui->mid_leftwd->geometry().right() + 1);
    m_ui->mid_rightwd->setGeometry(right);
    const QRect page(QPoint(0, 0), right.size());
    // Every page in the right area gets the column's full size at its origin, so hidden pages are
    // already sized when shown.
    for (QWidget *child : m_ui->mid_rightwd->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->setGeometry(page);
}

void MainMidWidget::retranslate()
{
    // The generated texts are refreshed first, then the menu labels and the badge, since
    // updateMenu and the badge set their own texts and German placement.
    m_ui->retranslateUi(this);
    updateMenu(false);
    onDownloadingCountChanged(m_downloadingCount);
}
