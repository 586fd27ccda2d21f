#pragma once

#include "widgets/basedialog.h"

#include <QJsonValue>
#include <QSystemTrayIcon>
#include <QTimer>

namespace Ui {
class MainWindow;
}
class DownloadWarningWd;
class MainMidWidget;
class MainTitleWd;
class PlayerWidget;
class PlaylistWd;
class VolumeWd;
class QMenu;
class InstanceSegment;
class SearchMusicHistoryList;

// The classic shell's top-level window: title bar, middle area and player
// bar in a frameless, resizable dialog, with the tray, the close and exit
// path, update and disk notices, and the routing of searches and messages.
class MainWindow : public BaseDialog
{
    Q_OBJECT
public:
    static constexpr int kWakeTimerMs = 500;
    static constexpr int kUpdateCheckDelayMs = 30000;
    static constexpr int kVersionEventDelayMs = 5000;
    static constexpr int kVersionTagWatchMs = 5000;
    // Longest wait at exit for queued library writes and batch work.
    static constexpr int kExitWaitMs = 10000;

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The start-up code's single-instance segment, polled for wake requests.
    void setInstanceSegment(InstanceSegment *segment) { m_instanceSegment = segment; }
    MainTitleWd *titleBar() const;
    MainMidWidget *midWidget() const;
    QWidget *playerRow() const;
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QMenu *trayMenu() const { return m_trayMenu; }
    bool isExitWithoutAsking() const { return m_exitWithoutAsking; }
    bool isExiting() const { return m_exiting; }
    QTimer *wakeTimer() { return &m_wakeTimer; }
    PlayerWidget *playerBar() const;
    PlaylistWd *playlistPopup() const { return m_playlistWd; }
    VolumeWd *volumePopup() const { return m_volumeWd; }
    // Reached through the main-window pointer by the download ball.
    Q_INVOKABLE QPoint redBallAnimationEndPoint() const;
    // The site type a link belongs to, by the domains it contains.
    static int siteTypeOfUrl(const QString &link);
    // Test seams; the defaults stay the fixed values above.
    static void setUpdateCheckDelayMs(int ms);
    static void setVersionTagWatchMs(int ms);

public slots:
    void onAbout();
    void onPasteLink();
    void onPauseAll();
    void onStartAll();
    void onCheckForUpdates();
    void onCheckUpdate();
    void onHelpCenter();
    void onEmail();
    void onOpenFileLocation();
    void onTwitter();
    void onFacebook();
    void onYoutube();
    void onNeedUpgrade();
    void onOpenAboutDialog();
    void onShowUpgradeChecking();
    void showNoFreeDiskTips();
    void onPlaylistShow();
    void onPlaylistHide();
    void onVoiceCtrlClicked();
    void onShowPlayer(bool show);
    void onShowLargeDownloadTipWd(bool visible);
    void onShowTrayWindow();
    void onTrayClose();
    void onShowTrayIcon();

    // Messages and search routing.
    void onDataReceived(QString data);
    void on500Timeout();
    void onWebJsNotify(const QString &key, const QJsonValue &value, int pageId, bool ownPage);
    void onSearchKeyword(const QString &keyword);
    void showAssociate(const QString &jsonString, bool isSearchHistory);
    void onShowAssociate(bool show);
    void onHistorySearchText(const QString &text);
    void onLoginBtnClicked();
    void onOpenLoginDialog(const QString &email = QString());
    void onOpenSignupDialog();
    void onOpenForgetPwdDialog();
    void onOpenChangePwdDialog();
    void onUserChangePwd();
    void onOpenFullWebviewUrl(const QString &url);

signals:
    void sMainWindowSizeChange(QRect geometry);
    void sOpenLoginDialog(QString email);
    void sOpenSignupDialog();
    void sOpenForgetPwdDialog();
    // The exit is about to end the application.
    void sExiting();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    static QString quitWhileDownloadingQuestion();
    bool confirmQuitWhileDownloading(bool force);
    void startExit();
    void finishExit();
    void placeDownloadWarning();
    void placePlaylist();
    void centerDialog(QWidget *dialog);
    void openFullFrameWebview(const QString &url);
    void startVersionTagWatch();
    bool readVersionTag();
    void buildTray();
    int shadowMarginNow() const;

    InstanceSegment *m_instanceSegment = nullptr;
    Ui::MainWindow *m_ui;
    SearchMusicHistoryList *m_associateList = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_trayMenu = nullptr;
    bool m_downloadsConfirmed = false;
    QTimer m_wakeTimer;
    bool m_changePwdOpen = false;
    bool m_updateCheckStarted = false;
    qint64 m_lastAccountRefresh = 0;
    bool m_exitWithoutAsking = false;
    PlaylistWd *m_playlistWd = nullptr;
    VolumeWd *m_volumeWd = nullptr;
    DownloadWarningWd *m_downloadWarning = nullptr;
    bool m_playerShown = false;
    bool m_exiting = false;
    QTimer *m_versionTagTimer = nullptr;
};
