#pragma once

#include "cef/qcefview.h"

#include <QElapsedTimer>
#include <QSystemTrayIcon>
#include <QWidget>

namespace Ui {
class RurazEvezadMainWindow;
}
class CefViewWidget;
class NetworkError;
class QCloseEvent;
class QFileSystemWatcher;
class QMenu;
class InstanceSegment;
class QTimer;

// The program's window of pages that the dialogs all over the program use as
// their parent; null until the main window is built. Like the widget kit's
// mainWindowPointer, it is cleared when that window goes.
extern QWidget *mainWindowWidget;

// The top-level window: a frameless window with the title bar on top and one
// web view of the brand's web application below. Tray, About, update offers,
// language reloads, pop-up windows and the close and exit paths are native.
// When the page server cannot be reached the network error page stands in
// for the view, with a Retry that loads it again.
class RurazEvezadMainWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kUpdateCheckDelayMs = 30000;
    // Used only where the segment's file cannot be watched.
    static constexpr int kInstancePollMs = 500;
    // A request met while its writer still held the byte's lock brings no
    // second change of the file; it is looked for again after this.
    static constexpr int kInstanceRetryMs = 100;
    // Longest span of those looks: a lock that stays taken longer belongs to
    // a start that hangs, and is looked at again at the file's next change.
    static constexpr int kInstanceRetryLimitMs = 5000;
    // How long a page load may take before the error page stands in.
    static constexpr int kPageLoadTimeoutMs = 20000;
    // Longest wait at exit for the download manager's batch work and the
    // library rows still queued for writing.
    static constexpr int kExitWaitMs = 10000;

    explicit RurazEvezadMainWindow(QWidget *parent = nullptr);
    ~RurazEvezadMainWindow() override;

    void setStartHidden(bool hidden) { m_startHidden = hidden; }
    bool isStartHidden() const { return m_startHidden; }
    // The single-instance segment; the window answers show requests in it.
    void setInstanceSegment(InstanceSegment *segment);
    InstanceSegment *instanceSegment() const { return m_instanceSegment; }
    // Whether the exit shows the "Exit" banner page (off for an end
    // requested by the session).
    void setExitBannerEnabled(bool enabled) { m_exitBannerEnabled = enabled; }

    CefViewWidget *webView() const { return m_webView; }
    NetworkError *networkErrorPage() const { return m_networkError; }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QMenu *trayMenu() const { return m_trayMenu; }
    bool isTrayExit() const { return m_trayExit; }
    // The application page for a language ("en" or empty: no language part).
    static QString webAppUrl(const QString &language);
    // Test seams; the defaults stay the fixed values above.
    static void setUpdateCheckDelayMs(int ms);
    static void setPageLoadTimeoutMs(int ms);
    static void setInstanceRetryLimitMs(int ms);

    void onNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                      QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings);
    void quitApplication(QCloseEvent *event);
    // An end asked for by the session (log-out, SIGTERM): the ordinary exit,
    // queued library rows written, but without the exit page, which waits
    // for a user who is leaving; one already on screen is closed.
    void endForSession();

public slots:
    void onTrayClose();
    void onShowTrayWindow();
    void onShowTrayIcon();
    void onOpenAboutDialog();
    void onCheckUpdate();
    void onNeedUpgrade();
    void onChangeWebLanguage(QString language);

signals:
    // The exit step is about to end the application.
    void sExiting();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWebView();
    void buildTray();
    void onPageLoadFinished(bool ok);
    void onPageLoadStarted();
    void showNetworkError();
    void retryPage();
    // A wake-up (the file changed, the watch began) looks afresh.
    void checkInstanceSegment();
    // The retries and the fallback poll go on within the span of the
    // series of looks that found the lock taken.
    void lookForShowRequest();
    void exitStep();

    Ui::RurazEvezadMainWindow *m_ui;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_trayMenu = nullptr;
    bool m_trayExit = false;
    bool m_updateCheckStarted = false;
    CefViewWidget *m_webView = nullptr;
    NetworkError *m_networkError = nullptr;
    QTimer *m_loadWatchdog = nullptr;
    QString m_pageUrl;
    bool m_startHidden = false;
    bool m_exitBannerEnabled = true;
    bool m_exiting = false;
    InstanceSegment *m_instanceSegment = nullptr;
    QFileSystemWatcher *m_instanceWatch = nullptr;
    QTimer *m_instanceTimer = nullptr;
    QTimer *m_instanceRetry = nullptr;
    QElapsedTimer m_instanceBusySince;
    bool m_instanceRetriesStopped = false;
};
