/*
 * Declares the middle area that MainWindow embeds below the title bar. The widget owns the
 * side-menu button group, the visit history of page ids, the download count, the pending search
 * keyword, a timer for the invalid-file check, and two lazily made web views: one for pages opened
 * by URL and one for products. MainWindow drives it through slots such as onSwitchToPage,
 * startAllDownloads and prepareToQuit. It answers through signals that the title bar and window
 * consume. The static setters change the pickers and the check interval for every instance at
 * once.
 */
#pragma once

#include "app/languagenotify.h"
#include "cef/qcefview.h"
#include "data/libraryitem.h"

#include <QButtonGroup>
#include <QJsonValue>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <functional>

namespace Ui {
class MainMidWidget;
}
class BallWd;
class CefBrowserWidget;
class CefViewWidget;
class DataManage;
class DownloadedMainWd;
class DownloadingWd;
class MenuButton;
class QLabel;
class MusicHomePage;
class OpenFrameWebview;

// Body of the classic main window: the side menu on the left and the stack
// of pages on the right (home, search, site browser, downloads, library,
// web pages). It switches pages by page id, keeps the visit list, shows the
// download count, splits the library at start and dispatches the messages
// of the program's web pages.
class MainMidWidget : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    // Each id is a distinct power of two, so a page can be tested as a single bit.
    enum PageId : int {
        PageHome = 1,
        PageSearch = 2,
        PageBrowse = 4,
        PageNone = 16,
        PageDownloading = 0x80,
        PageToPage = 0x100,
        PageDownloaded = 0x1000,
        PageProducts = 0x2000,
        PageSuggestions = 0x10000,
        PageSearchHistory = 0x20000,
    };
    // 60000 ms is one minute between invalid-file checks, unless setInvalidFileCheckMs has stored
    // another value in s_invalidFileCheckMs.
    static constexpr int kInvalidFileCheckMs = 60000;
    static constexpr int kMissingFilesDelayMs = 1000;
    static constexpr int kPageFrameDelayMs = 1200;

    explicit MainMidWidget(QWidget *parent = nullptr);
    ~MainMidWidget() override;

    // The one middle area; the download-complete toast shows the library here.
    static MainMidWidget *currentMidWidget;

    // MainWindow::finishExit calls this after stopping the player and before hiding the window.
    void prepareToQuit();
    // MainWindow's onStartAll and onPauseAll forward here, so the window's menu and the
    // downloading page act on the same tasks.
    void startAllDownloads();
    void pauseAllDownloads();
    QString currentSearchType() const;
    // The mode is stored as given, with no range check.
    void setSearchMode(int mode) { m_searchMode = mode; }
    int searchMode() const { return m_searchMode; }
    void retranslate() override;

    MusicHomePage *homePage() const;
    MenuButton *menuButton(int pageId) const;
    QWidget *pageWidget(const QString &objectName) const;
    // The result is a reference to the live history, so a later page switch changes what a held
    // reference shows.
    const QVector<int> &visitList() const { return m_history; }
    int downloadingCount() const { return m_downloadingCount; }
    QString pendingKeyword() const { return m_pendingKeyword; }
    int downloadIndex() const { return m_downloadIndex; }
    QLabel *downloadBadge() const;
    DownloadingWd *downloadingPage() const;
    DownloadedMainWd *downloadedPage() const;
    // This stays null until the to-page view is first created.
    CefViewWidget *toPageView() const { return m_toPageView; }
    CefBrowserWidget *siteBrowser() const;
    OpenFrameWebview *frameView() const;
    // Test seams: the folder and file pickers of the page messages.
    using FolderPicker = std::function<QString(QWidget *parent, const QString &start)>;
    using FilePicker = std::function<QString(QWidget *parent, const QString &proposedName)>;
    static void setFolderPicker(FolderPicker picker);
    static void setFilePicker(FilePicker picker);
    // Test seam for the file check; the default stays kInvalidFileCheckMs.
    static void setInvalidFileCheckMs(int ms);
    // The mail link a "mail-to" message opens: the program's details are
    // added to its body, which is percent-encoded.
    static QString mailLinkWithDetails(const QString &link);

public slots:
    void onSwitchToPage(int pageId, bool insertQueue);
    void onSwitchToPage(int pageId);
    void onToPage(int pageId);
    void onGotoHome();
    void onGotoDownloading();
    void onGotoDownloaded();
    void onSwitchToHome();
    void onSwitchToDownloadView();
    void onSwitchToSitePage();
    void onViewBrowserFirstPage();
    void onSwitchBtnClicked();
    void onSitesBtnClicked();
    void onProductsBtnClicked();
    void onSwitchPrePage();
    void onSwitchNextPage();
    void onSearchKeyword(const QString &keyword);
    void onViewSourceLink(const QString &url, bool bNew);
    void onToWebLogin(const QString &url);
    void toHelp();
    void onOpenHelpCenter();
    void onHelpBtnClicked();
    void onShowHowToDownload();
    void onSettingPageShow();
    void onDownloadingCountChanged(int count);
    void onAllTaskFinished();
    void onAllLibraryData(QVector<LibraryItemPtr> vec);
    void onCheckInvalidFiles();
    void onUserInfoUpdate(int type);
    void onShowBallAnimation(QPoint point);
    void onOpenFrameUrl(const QString &url);
    void openFrame(const QString &url);
    void openFrame(const QString &url, bool backgroundTrans);
    void onNewAppBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                         QCefView::CefWindowOpenDisposition targetDisposition, QRect rect, QCefSetting settings);
    void onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void onRequestFromRemoteWwebServer(int callbackId, int httperror, QString response);
    void onWebJsNotify(const QString &key, const QJsonValue &value, int pageId, bool ownPage);
    void onAdInfoUpdate() {}
    void onAdPicClicked() {}
    void onProductsPageLoadFailed() {}
    void onKillSearchText() {}
    void onNotNewFile(int fileId) { Q_UNUSED(fileId) }
    void onUpdateSoftVersionToJs() {}

signals:
    // MainWindow connects hasPreQueue and hasBackQueue to the title bar's onPreBtnEnable and
    // onBackBtnEnable.
    void hasPreQueue(bool has);
    void hasBackQueue(bool has);
    void sMidViewBallAnimation();
    // MainWindow routes this to onSearchKeyword, the same slot that receives the title bar's
    // searchKeyword.
    void searchKeyword(const QString &keyword);
    // MainWindow connects this to the title bar's onOtherSearchTextChanged, which sets the edit's
    // text and drops its focus.
    void updateSearchKeyWord(const QString &keyword);
    void searchTextUpdate(const QString &text);
    // sSwitchToPage is overloaded, as is onSwitchToPage, so a pointer-to-member connect has to
    // pick an overload with qOverload.
    void sSwitchToPage(int pageId, bool insertQueue);
    void sChangeSearchText();
    void showAssociate(bool show, QString keyword, void *item, QRect rc);
    void sSwitchToPage(int pageId);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateMenu(bool firstTime);
    void placeFrame();
    void ensureToPageView();
    void openToPageUrl(const QString &url, int pageType);
    void createProductsView();
    void sendSearchResult(const QString &text);
    void askFolderAndRun(bool storeAsDownloadFolder, int askingPageId);
    void saveInfo(const QString &url);

    // The value is -1 until a download index is set.
    int m_downloadIndex = -1;
    DataManage *m_dataManage = nullptr;
    BallWd *m_ballWidget = nullptr;
    // The QPointer turns null by itself if the frame view is deleted elsewhere, so it must be
    // checked before each use.
    QPointer<OpenFrameWebview> m_frameView;
    Ui::MainMidWidget *m_ui;
    QVector<int> m_history;
    QButtonGroup m_menuGroup;
    int m_downloadingCount = 0;
    QString m_pendingKeyword;
    QTimer m_invalidFileTimer;
    // There is one value for all instances, read whenever the check interval is applied.
    static int s_invalidFileCheckMs;
    int m_searchMode = 0;
    // Both views start null and are created on first need by ensureToPageView and
    // createProductsView.
    CefViewWidget *m_toPageView = nullptr;
    CefViewWidget *m_productsView = nullptr;
};
