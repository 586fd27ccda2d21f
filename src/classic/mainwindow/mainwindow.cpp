/*
 * Builds the classic main window as a frameless, resizable BaseDialog whose frame holds the title
 * bar, the middle area and the player row. The constructor wires those parts to each other and to
 * app-wide singletons, sets a web-cache flag in Config that the destructor resets, schedules the
 * update check, a version event and login, and starts the wake timer and the tray. The playlist,
 * volume control and large-download banner are placed from the window size whenever it resizes or
 * they are shown. Closing runs the close reminder and the download questions, then either hides
 * the window to the tray or calls startExit. After a bounded wait, finishExit stops the player and
 * quits the app.
 */
#include "classic/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/appurl.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/doveltranslatormanage.h"
#include "classic/mainwindow/mainmidwidget.h"
#include "classic/mainwindow/maintitlewd.h"
#include "classic/player/playerwidget.h"
#include "classic/player/playlistwd.h"
#include "classic/player/volumewd.h"
#include "classic/search/searchmusichistorylist.h"
#include "classic/search/searchpage.h"
#include "common/desktoputils.h"
#include "common/ipcclient.h"
#include "common/ganalytics.h"
#include "common/logging.h"
#include "common/systeminfo.h"
#include "data/datamanage.h"
#include "data/playlist.h"
#include "engine/spindralutil.h"
#include "account/user.h"
#include "dialogs/diskfulldialog.h"
#include "dialogs/downloadwarningwd.h"
#include "engine/pages.h"
#include "engine/storagepath.h"
#include "shell/ad.h"
#include "shell/aboutdialog.h"
#include "shell/boundedexit.h"
#include "shell/mainwindowclose.h"
#include "shell/rurazevezadmainwindow.h"
#include "shell/updatehooks.h"
#include "web/cefbridge.h"
#include "widgets/autoclosefloattip.h"
#include "widgets/customshadoweffect.h"
#include "widgets/kitsupport.h"
#include "widgets/stdmessagebox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QPointer>
#include <QScreen>
#include <QSslSocket>

namespace {
// %1 and %2 are the left and right colours of a horizontal gradient, taken from AppColor.
constexpr char kTitleSheet[] = "QWidget#mainTitleWd { background:qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 "
                               "%1,stop:1 %2); }";
// This key is set to "1" while a window exists and back to "0" in the destructor.
constexpr char kWebCacheFlag[] = "cache/clear_web_cache_flag";
// The top 59 pixels act as the window's drag band.
constexpr int kCaptionHeight = 59;
// The shadow margin is 20 pixels on each side, dropped to 0 by shadowMarginNow when the window
// spans the screen's width.
constexpr int kShadowMargin = 20;
constexpr int kPlayerRowHeight = 60;
constexpr int kLoginDelayMs = 10;
// The volume control is placed 167 pixels left of, and 300 pixels up from, the frame's
// bottom-right corner; when maximized both offsets shrink by 18.
constexpr int kVolumeFromRight = 167;
constexpr int kVolumeFromBottom = 300;
constexpr int kMaximizedVolumeShift = 18;

// This is read once, in the constructor, so setUpdateCheckDelayMs must be called before a window
// is built to affect it.
int s_updateCheckDelayMs = MainWindow::kUpdateCheckDelayMs;
} // namespace

void MainWindow::setUpdateCheckDelayMs(int ms)
{
    // Zero or negative values restore the default; for example, setUpdateCheckDelayMs(0) gives
    // kUpdateCheckDelayMs.
    s_updateCheckDelayMs = ms > 0 ? ms : kUpdateCheckDelayMs;
}

MainWindow::MainWindow(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::MainWindow)
{
    Config::instance()->setConfigKeyValue(QLatin1String(kWebCacheFlag), QStringLiteral("1"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    // The form's widgets are laid out inside m_mainFrame, not directly on the dialog.
    m_ui->setupUi(m_mainFrame);
    setResizable(true);
    setDragBand(kCaptionHeight);
    setDoubleClickMaximize(true);
    adjustToContent();
    m_playlistWd = new PlaylistWd(this);
    m_playlistWd->hide();
    m_ui->mainPlayerWd->hide();
    // The two globals point at this window until the destructor clears them.
    mainWindowPointer = this;
    mainWindowWidget = this;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle(AppInfo::instance()->appName());
    m_ui->mainTitleWd->setStyleSheet(QString::fromLatin1(kTitleSheet)
                                         .arg(AppColor::instance()->navGradientBegin(),
                                              AppColor::instance()->navGradientEnd()));
    m_volumeWd = new VolumeWd(this);
    m_volumeWd->hide();
    setCustomShadow(m_playlistWd);
    startVersionTagWatch();

    MainTitleWd *title = m_ui->titlewd;
    MainMidWidget *mid = m_ui->mainMidWd;
    connect(Playlist::instance(), &Playlist::sShowPlayer, this, &MainWindow::onShowPlayer);
    connect(this, &MainWindow::sOpenForgetPwdDialog, this, &MainWindow::onOpenForgetPwdDialog);
    connect(this, &MainWindow::sOpenLoginDialog, this, &MainWindow::onOpenLoginDialog);
    connect(this, &MainWindow::sOpenSignupDialog, this, &MainWindow::onOpenSignupDialog);
    connect(title, &MainTitleWd::prePageClicked, mid, &MainMidWidget::onSwitchPrePage);
    connect(title, &MainTitleWd::backPageCkciked, mid, &MainMidWidget::onSwitchNextPage);
    connect(title, &MainTitleWd::sLoginBtnClicked, this, &MainWindow::onLoginBtnClicked);
    connect(title, &MainTitleWd::sShowSettingPage, mid, &MainMidWidget::onSettingPageShow);
    connect(DataManage::instance(), &DataManage::sShowSettingPage, mid, &MainMidWidget::onSettingPageShow);
    connect(Pages::instance(), &Pages::sShowSettingPage, mid, &MainMidWidget::onSettingPageShow);
    connect(title, &MainTitleWd::sChangePwd, this, &MainWindow::onOpenChangePwdDialog);
    connect(title, &MainTitleWd::sKillSearchText, mid, &MainMidWidget::onKillSearchText);
    connect(mid, &MainMidWidget::hasPreQueue, title, &MainTitleWd::onPreBtnEnable);
    connect(mid, &MainMidWidget::hasBackQueue, title, &MainTitleWd::onBackBtnEnable);
    connect(title, &MainTitleWd::searchKeyword, this, &MainWindow::onSearchKeyword);
    connect(title, &MainTitleWd::showAssociate, this, &MainWindow::onShowAssociate);
    connect(mid, &MainMidWidget::updateSearchKeyWord, title, &MainTitleWd::onOtherSearchTextChanged);
    connect(mid, &MainMidWidget::searchKeyword, this, &MainWindow::onSearchKeyword);
    // A single suggestion list serves both typed suggestions and history. A chosen entry starts a
    // search and also fills the title bar's edit.
    auto *list = new SearchMusicHistoryList(this);
    list->setFocusPolicy(Qt::NoFocus);
    connect(list, &SearchMusicHistoryList::sSearchText, this, &MainWindow::onHistorySearchText);
    connect(list, &SearchMusicHistoryList::sSearchText, title, &MainTitleWd::onOtherSearchTextChanged);
    list->hide();
    m_associateList = list;
    // Only the search pages that already exist as children are connected; a page added later would
    // not hide the list.
    for (SearchPage *page : findChildren<SearchPage *>())
        connect(page, &SearchPage::sHideAssociate, list, &QWidget::hide);
    // Both answers go to showAssociate, with true marking the history list.
    connect(Spindralutil::instance(), &Spindralutil::sAssociate, this,
            [this](int, const QString &json) { showAssociate(json, false); });
    connect(Spindralutil::instance(), &Spindralutil::sAssociateHistory, this,
            [this](int, const QString &json) { showAssociate(json, true); });
    PlayerWidget *player = m_ui->playerwd;
    connect(player, &PlayerWidget::playlistShow, this, &MainWindow::onPlaylistShow);
    connect(player, &PlayerWidget::playlistHide, this, &MainWindow::onPlaylistHide);
    connect(player, &PlayerWidget::sVoiceCtrlClicked, this, &MainWindow::onVoiceCtrlClicked);
    connect(m_volumeWd, &VolumeWd::changeCurrentVolume, player, &PlayerWidget::onChangeCurrentVolume);
    connect(player, &PlayerWidget::notifyHistoryVolume, m_volumeWd, &VolumeWd::onNotifyHistoryVolume);
    // With no bridge, no page messages reach onWebJsNotify.
    if (CefBridge *bridge = CefBridge::instance())
        connect(bridge, &CefBridge::webJsNotify, this, &MainWindow::onWebJsNotify);
    connect(Pages::instance(), &Pages::sOpenFullWebviewUrl, this, &MainWindow::onOpenFullWebviewUrl);
    connect(Pages::instance(), &Pages::sSearchPlaylistUrl, this, &MainWindow::onSearchKeyword);
    connect(Pages::instance(), &Pages::sOpenAboutDialog, this, &MainWindow::onOpenAboutDialog);
    attachUpdateWindow(this);
    connect(User::instance(), &User::sUserChangePwd, this, &MainWindow::onUserChangePwd);
    connect(User::instance(), &User::sShowLoginWindow, this, &MainWindow::onLoginBtnClicked);
    connect(DataManage::instance(), &DataManage::sShowLargeDownloadTip, this, &MainWindow::onShowLargeDownloadTipWd);
    // The socket's messages and the library's paste guide arrive here.
    connect(IPCClient::instance(), &IPCClient::sDataReceived, this, &MainWindow::onDataReceived);

    // onCheckUpdate keeps a started flag, so a later menu or timer call does not start a second
    // silent check.
    QTimer::singleShot(s_updateCheckDelayMs, this, &MainWindow::onCheckUpdate);
    // Dots in the version become underscores, so a.b.c sends product_version_a_b_c.
    QTimer::singleShot(kVersionEventDelayMs, this, [] {
        GAnalytics::instance()->sendEventByName(
            QStringLiteral("product_version_%1").arg(AppInfo::instance()->version().replace(QLatin1Char('.'), QLatin1Char('_'))));
    });
    // Login runs 10 ms later on the event loop, after the constructor and its connections are
    // done.
    QTimer::singleShot(kLoginDelayMs, User::instance(), [] { User::instance()->tryLogin(); });
    m_lastAccountRefresh = QDateTime::currentSecsSinceEpoch();
    connect(&m_wakeTimer, &QTimer::timeout, this, &MainWindow::on500Timeout);
    m_wakeTimer.start(kWakeTimerMs);
    buildTray();

    // Hiding the window to the tray therefore does not quit the app; quitting happens through
    // finishExit.
    QApplication::setQuitOnLastWindowClosed(false);
    Ad::instance()->requestAds();
    Config::instance()->checkFirstInstall();
    qCDebug(lcClassic) << "[QSslSocket::supportsSsl()]" << QSslSocket::supportsSsl();
    qCDebug(lcClassic) << "[QSslSocket::sslLibraryBuildVersionString()]" << QSslSocket::sslLibraryBuildVersionString();
    installEventFilter(this);
}

// The tray icon is deleted before the Ui struct, and the cache flag is reset to "0".
MainWindow::~MainWindow()
{
    delete m_trayIcon;
    m_wakeTimer.stop();
    Config::instance()->setConfigKeyValue(QLatin1String(kWebCacheFlag), QStringLiteral("0"));
    // The globals are cleared only while they still point at this window.
    if (mainWindowPointer == this)
        mainWindowPointer = nullptr;
    // The live window's About dialog takes this pointer as its parent.
    if (mainWindowWidget == this)
        mainWindowWidget = nullptr;
    delete m_ui;
}

MainTitleWd *MainWindow::titleBar() const
{
    return m_ui->titlewd;
}

MainMidWidget *MainWindow::midWidget() const
{
    return m_ui->mainMidWd;
}

QWidget *MainWindow::playerRow() const
{
    return m_ui->mainPlayerWd;
}

PlayerWidget *MainWindow::playerBar() const
{
    return m_ui->playerwd;
}

void MainWindow::buildTray()
{
    const mainwindowclose::Tray tray =
        mainwindowclose::buildTray(this, [this] { onShowTrayWindow(); }, [this] { onTrayClose(); });
    m_trayIcon = tray.icon;
    m_trayMenu = tray.menu;
}

bool MainWindow::event(QEvent *event)
{
    // This calls QWidget::event directly, so the event skips the handlers of BaseDialog and
    // QDialog.
    return QWidget::event(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // When a modal window blocks this one, the mask layer is shown. A file dialog among the
    // top-level widgets, or a visible one whose m_bNoUseMaskLayer is "true", keeps the mask off.
    // The event is consumed in every case.
    if (watched == this && event->type() == QEvent::WindowBlocked) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->inherits("QFileDialog")
                || (top->isVisible() && top->property("m_bNoUseMaskLayer").toString() == QLatin1String("true")))
                return true;
        }
        setMaskLayerVisible(true, false);
        return true;
    }
    if (watched == this && event->type() == QEvent::WindowUnblocked) {
        // Unblocking always hides the mask, whatever showed it.
        setMaskLayerVisible(false, false);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

int MainWindow::shadowMarginNow() const
{
    // A window exactly as wide as the primary screen is drawn without a shadow margin.
    return width() == QGuiApplication::primaryScreen()->size().width() ? 0 : kShadowMargin;
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // The base resize runs first, so the floating pieces are placed from the new size.
    BaseDialog::resizeEvent(event);
    placePlaylist();
    AutoCloseFloatTip::closeBrowserDownloadTip();
    AutoCloseFloatTip::closeMultiSelectTip();
    emit sMainWindowSizeChange(m_mainFrame->geometry());
    placeDownloadWarning();
}

QPoint MainWindow::redBallAnimationEndPoint() const
{
    // The end point is the window's left edge at the height of the middle area's top, in global
    // coordinates.
    const QPoint local(0, m_ui->mainMidWd->mapTo(this, QPoint(0, 0)).y());
    return mapToGlobal(local);
}

void MainWindow::onAbout()
{
    openUrl(AppUrl::instance()->pageServer() + AppUrl::instance()->about());
}

void MainWindow::onPasteLink()
{
    m_ui->titlewd->onPasteAndQuery();
}

void MainWindow::onPauseAll()
{
    m_ui->mainMidWd->pauseAllDownloads();
}

void MainWindow::onStartAll()
{
    m_ui->mainMidWd->startAllDownloads();
}

void MainWindow::onCheckForUpdates()
{
    runUpdateCheckFromMenu(this);
}

void MainWindow::onCheckUpdate()
{
    if (m_updateCheckStarted)
        return;
    m_updateCheckStarted = true;
    runSilentUpdateCheck();
}

void MainWindow::onHelpCenter()
{
    m_ui->mainMidWd->toHelp();
}

void MainWindow::onEmail()
{
    openUrl(QStringLiteral("mailto:%1").arg(AppUrl::instance()->supportEmail()));
}

void MainWindow::onOpenFileLocation()
{
    CefBridge *bridge = CefBridge::instance();
    // The current page id is mapped to a folder kind: 32 gives 1, 64 gives 2, 2048 gives 4, and
    // anything else, including no bridge, gives 16.
    const int page = bridge ? bridge->currentPageId() : -1;
    int kind = 16;
    if (page == 32)
        kind = 1;
    else if (page == 64 || page == 2048)
        kind = page == 64 ? 2 : 4;
    StoragePath::instance()->openLocationFolder(kind);
}

void MainWindow::onTwitter()
{
    openUrl(AppUrl::instance()->shareTwitter());
}

void MainWindow::onFacebook()
{
    openUrl(AppUrl::instance()->shareFacebook());
}

void MainWindow::onYoutube()
{
    openUrl(AppUrl::instance()->shareYoutube());
}

void MainWindow::onNeedUpgrade()
{
    showUpdateOffer(this);
}

void MainWindow::onOpenAboutDialog()
{
    // The dialog's parent is the global mainWindowPointer, not necessarily this object.
    AboutDialog dialog(mainWindowPointer);
    dialog.exec();
    if (dialog.isCheckUpdateClicked())
        runUpdateCheckFromMenu(this);
}

void MainWindow::onShowUpgradeChecking()
{
    runUpdateCheckFromMenu(this);
}

void MainWindow::showNoFreeDiskTips()
{
    // The dialog is skipped if one is already showing, if the download location has enough space,
    // or if the user chose never to see it.
    if (DiskFullDialog::isShowing() || hasEnoughDiskSpace(StoragePath::instance()->globalLocation(false))
        || Config::instance()->isDiskFullNeverShow())
        return;
    DiskFullDialog dialog;
    // Accepting the dialog opens the settings page.
    if (dialog.exec() == QDialog::Accepted)
        m_ui->mainMidWd->onSettingPageShow();
}

void MainWindow::placePlaylist()
{
    const int margin = shadowMarginNow();
    // For a 1000 by 700 window, a 300 by 400 playlist and a margin of 20, the playlist lands at
    // (680, 220), 60 pixels above the player row.
    m_playlistWd->move(width() - m_playlistWd->width() - margin,
                       height() - m_playlistWd->height() - margin - kPlayerRowHeight);
}

void MainWindow::onPlaylistShow()
{
    m_playlistWd->show();
    m_playlistWd->raise();
    placePlaylist();
}

void MainWindow::onPlaylistHide()
{
    m_playlistWd->hide();
}

void MainWindow::onVoiceCtrlClicked()
{
    m_volumeWd->show();
    m_volumeWd->setFocus();
    const QRect frame = geometry();
    const int extra = isMaximizedState() ? kMaximizedVolumeShift : 0;
    // The point is computed in global coordinates from the frame and mapped into the window. With
    // the frame's right at 1199 and bottom at 799, and not maximized, the point is (1032, 499).
    const QPoint screenPoint(frame.right() - kVolumeFromRight + extra, frame.bottom() - kVolumeFromBottom + extra);
    m_volumeWd->move(mapFromGlobal(screenPoint));
    m_volumeWd->raise();
    m_volumeWd->setFocus();
}

void MainWindow::onShowPlayer(bool show)
{
    m_playerShown = show;
    m_ui->mainPlayerWd->setVisible(show);
    // Each show or hide clears the thumbnail. The banner is then placed again, because the player
    // row's height changes its position.
    m_ui->playerwd->setThumbnail(QPixmap());
    placeDownloadWarning();
}

void MainWindow::onShowLargeDownloadTipWd(bool visible)
{
    // The banner is created on first use and kept afterwards; only showing it sends the analytics
    // event.
    if (!m_downloadWarning)
        m_downloadWarning = new DownloadWarningWd(this);
    m_downloadWarning->setVisible(visible);
    if (visible)
        GAnalytics::instance()->sendEventByName(QStringLiteral("dl_batch_download_warning_300"));
    placeDownloadWarning();
}

void MainWindow::placeDownloadWarning()
{
    if (!m_downloadWarning)
        return;
    m_downloadWarning->adjustHeight();
    const int player = m_playerShown ? m_ui->mainPlayerWd->height() : 0;
    const int banner = m_downloadWarning->height();
    // Maximized, the banner spans the full width just above the player row. Otherwise it is inset
    // by 20 pixels; for example, 1000 by 700 with a 60-pixel player and a 40-pixel banner gives
    // (20, 580, 960, 40).
    if (isMaximizedState())
        m_downloadWarning->setGeometry(0, height() - player - banner, width(), banner);
    else
        m_downloadWarning->setGeometry(kShadowMargin, height() - player - banner - kShadowMargin,
                                       width() - 2 * kShadowMargin, banner);
}

void MainWindow::onShowTrayWindow()
{
    show();
    activateWindow();
}

void MainWindow::onTrayClose()
{
    // m_exitWithoutAsking tells closeEvent to skip the close reminder, so the tray's quit leads
    // straight to the exit path.
    m_exitWithoutAsking = true;
    close();
}

void MainWindow::onShowTrayIcon()
{
    // The tray icon is shown before the window hides, so the app stays reachable.
    m_trayIcon->show();
    hide();
}

QString MainWindow::quitWhileDownloadingQuestion()
{
    return tr("<html><p>Download in progress.<br/>Are you sure you want to quit? Some files may fail to download or "
              "retrieve data.</p></html>");
}

bool MainWindow::confirmQuitWhileDownloading(bool force)
{
    // Without force, an earlier confirmation is reused and no question is asked.
    if (!force && m_downloadsConfirmed)
        return true;
    if (!DataManage::instance()->hasActiveDownloads()) {
        // With no active downloads the earlier confirmation is forgotten, so later downloads are
        // asked about again.
        m_downloadsConfirmed = false;
        return true;
    }
    // The flag is set whatever the answer. After one question, non-forced calls pass until the
    // downloads are over.
    m_downloadsConfirmed = true;
    return StdMessageBox::question(quitWhileDownloadingQuestion(), tr("Yes"), tr("No"), this);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Once exit has started, further close requests are ignored.
    if (m_exiting) {
        event->ignore();
        return;
    }
    using mainwindowclose::CloseChoice;
    // Downloads go on behind the tray, so they are asked about only on the
    // way out. Desktops without a tray get none; the window then never hides
    // to it.
    CloseChoice choice = mainwindowclose::askCloseReminder(this, m_exitWithoutAsking, true);
    if (choice == CloseChoice::Exit) {
        // When the batch question leaves the decision open, the download question is asked in
        // forced form.
        choice = mainwindowclose::askAboutRunningBatch(this, quitWhileDownloadingQuestion());
        if (choice == CloseChoice::Undecided)
            choice = confirmQuitWhileDownloading(true) ? CloseChoice::Exit : CloseChoice::Stay;
        // Declined: the next close offers the reminder again.
        if (choice == CloseChoice::Stay)
            m_exitWithoutAsking = false;
    }
    // carryOut applies the choice to the event, calling startExit to quit or onShowTrayIcon to
    // hide to the tray.
    mainwindowclose::carryOut(choice, event, [this] { startExit(); }, [this] { onShowTrayIcon(); });
}

void MainWindow::startExit()
{
    if (m_exiting)
        return;
    m_exiting = true;
    qCInfo(lcClassic) << "[MainWindow] exiting";
    // The QPointer lets the completion skip finishExit if the window was deleted during the wait
    // of up to kExitWaitMs.
    QPointer<MainWindow> self(this);
    runBoundedExit(this, kExitWaitMs, [self] {
        if (self)
            self->finishExit();
    });
}

void MainWindow::finishExit()
{
    // The banner shows first, then playback and the middle area are shut down, the window hides,
    // sExiting is emitted, and Config ends the app.
    mainwindowclose::showExitBanner(this, m_mainFrame->geometry());
    DovelTranslatorManage::instance()->releaseTranslator();
    m_ui->playerwd->stopPlayer();
    m_ui->mainMidWd->prepareToQuit();
    hide();
    emit sExiting();
    Config::instance()->exitApp();
}
